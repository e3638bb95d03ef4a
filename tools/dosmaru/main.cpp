// Dosmaru: saves the user's configuration files of an installed product
// before an update and restores them after it. No window; the exit code is
// always 0 (an installer runs it and goes on whatever happens).
//   Dosmaru /P=<product> /V=<version> /L=<languages> /D=<data folder> /F=<kinds> /T=S|R
#include "user_files.h"

#include <QCoreApplication>

#include <exception>

int main(int argc, char** argv)
{
    try {
        QCoreApplication app(argc, argv);
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        dosmaru::TSwitches switches;
        if (switches.ReadSwitches(arguments))
            dosmaru::TUserFiles(switches).Run();
    } catch (...) {
        // Nothing is shown and the installer goes on.
    }
    return 0;
}
