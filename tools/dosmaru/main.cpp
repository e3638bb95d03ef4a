// Dosmaru: saves the user's configuration files of an installed product
// before an update and restores them after it. No window: a refused switch,
// a file that could not be copied or a save that found nothing to save is
// said on the error output and the exit code is 1; otherwise 0 (started
// without a switch it only says how it is started).
//   Dosmaru /P=<product> /V=<version> /L=<languages> /D=<data folder> /F=<kinds> /T=S|R
#include "user_files_program.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        QCoreApplication app(argc, argv);
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        return dosmaru::RunDosmaru(arguments, [](const QString& line) {
            std::fprintf(stderr, "Dosmaru : %s\n", line.toLocal8Bit().constData());
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Dosmaru : %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Dosmaru : erreur inattendue.\n");
    }
    return 1;
}
