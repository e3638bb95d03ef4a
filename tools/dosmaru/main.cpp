// Dosmaru: saves the user's configuration files of an installed product
// before an update and restores them after it. No window: a refused switch,
// a file that could not be copied or a save that found nothing to save is
// said on the error output and the exit code is 1; otherwise 0 (started
// without a switch it only says how it is started).
//   Dosmaru /P=<product> /V=<version> /L=<languages> /D=<data folder> /F=<kinds> /T=S|R
#include "user_files.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    try {
        QCoreApplication app(argc, argv);
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        dosmaru::TSwitches switches;
        if (!switches.ReadSwitches(arguments)) {
            // Nothing asked, nothing done; a user who starts it by hand is told how.
            std::fprintf(stderr, "%s\n",
                         QStringLiteral("Dosmaru : sauvegarde et restauration des fichiers de configuration "
                                        "d'un produit installé, à lancer ainsi : Dosmaru /P=<produit> "
                                        "/V=<version> /L=<langues> /D=<dossier de données> /F=<extensions> "
                                        "/T=S (sauvegarde) ou /T=R (restauration). Rien n'a été fait.")
                             .toLocal8Bit()
                             .constData());
            return 0;
        }
        dosmaru::TUserFiles files(switches);
        const bool done = files.Run();
        for (const QString& line : files.Notes)
            std::fprintf(stderr, "Dosmaru : %s\n", line.toLocal8Bit().constData());
        if (done)
            return 0;
        for (const QString& line : files.Errors)
            std::fprintf(stderr, "Dosmaru : %s\n", line.toLocal8Bit().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Dosmaru : %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Dosmaru : erreur inattendue.\n");
    }
    return 1;
}
