#include "user_files_program.h"

#include "user_files.h"

namespace dosmaru {

int RunDosmaru(const QStringList& arguments, const std::function<void(const QString& line)>& say)
{
    TSwitches switches;
    if (!switches.ReadSwitches(arguments)) {
        // Nothing asked, nothing done; a user who starts it by hand is told how.
        say(QStringLiteral("sauvegarde et restauration des fichiers de configuration d'un produit installé, à lancer "
                           "ainsi : Dosmaru /P=<produit> /V=<version> /L=<langues> /D=<dossier de données> "
                           "/F=<extensions> /T=S (sauvegarde) ou /T=R (restauration). Rien n'a été fait."));
        return 0;
    }
    TUserFiles files(switches);
    const bool done = files.Run();
    for (const QString& line : files.Notes)
        say(line);
    if (done)
        return 0;
    for (const QString& line : files.Errors)
        say(line);
    return 1;
}

} // namespace dosmaru
