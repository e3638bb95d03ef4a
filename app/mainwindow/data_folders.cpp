/*
 * Decides whether a folder can serve for a given kind of program data, words the reason when it
 * cannot, and gets a usable one from the registry or the user. The checks that succeed rewrite the
 * folder they were given so that it ends in '/', and callers go on with the rewritten string.
 * BrowseDataFolder builds on the rest: it notes the refusal of the old folder, asks for another,
 * checks the answer with DataFolderUsable, then either registers it or starts the shutdown and
 * throws.
 */
#include "mainwindow/data_folders.h"

#include "catalogues/print_module.h"
#include "helpers/message_dialogs.h"
#include "services/creation_stages.h"
#include "mainwindow/splash_box.h"
#include "mainwindow/startup_configuration.h"
#include "platform/files/path_kind.h"
#include "platform/paths/stored_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace fer {

namespace {

// The texts hold accented letters and are read as UTF-8; the keys are plain ASCII, so a Latin-1
// comparison is enough for them.
struct TFolderKey {
    const char* key;
    const char* description;
    const char* title;
};

const TFolderKey kKeys[] = {
    {"AFR", "les fichiers d'affaire", "Répertoire des fichiers d'affaire"},
    {"CFG", "les fichiers de configuration", "Répertoire de configuration (CFG)"},
    {"BASE", "les fichiers de constructeurs", "Répertoire constructeurs (BASE)"},
    {"FOLIOS", "les fonds de folios", "Répertoire fonds de folios (FOLIOS)"},
    {"ORVOSCHEMA", "les Schémas annexes - type Pravelo", "Répertoire des schémas annexes - type Pravelo"},
    {"USERSCHEMA", "les Schémas annexes - type utilisateur", "Répertoire des schémas annexes - type utilisateur"},
    {"LABELS", "les logos et tampons", "Répertoire logos et tampons (LABELS)"},
    {"USERDOCS", "les documents annexes pour impression", "Répertoire documents utilisateur (DOCS)"},
    {"BASEOUVRAGE", "la base d'ouvrage", "Répertoire de la base d'ouvrage (BASEOUVRAGE)"},
    {"Normes", "les images des modes de pose", "Répertoire des images des modes de pose"},
};

const TFolderKey* findKey(const QString& key)
{
    for (const TFolderKey& k : kKeys)
        if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// An empty string would turn into "/", the root, so callers rule it out first.
QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// On success `folder` is rebuilt from the path of the file found, so it comes back absolute and in
// the spelling the search returned. On failure it is left as it was.
bool markerIn(QString& folder, const QString& marker)
{
    if (folder.isEmpty())
        return false;
    const QString found = platform::findPathIgnoringCase(QDir(folder).filePath(marker));
    // A directory that bears the marker's name does not count as the marker.
    if (found.isEmpty() || !QFileInfo(found).isFile())
        return false;
    folder = withSeparator(QFileInfo(found).absolutePath());
    return true;
}

} // namespace

QString DataFolderDescription(const QString& key)
{
    const TFolderKey* k = findKey(key);
    return k ? QString::fromUtf8(k->description) : QString();
}

QString DataFolderTitle(const QString& key)
{
    const TFolderKey* k = findKey(key);
    return k ? QString::fromUtf8(k->title) : QString();
}

// Why `folder` cannot serve as the data folder of `key`: what stands at its
// name or on its way (a special file, a file, a link leading nowhere ...),
// or what stands at its marker file's; empty when nothing says why (a
// missing marker file, a file that is no database, left to the callers).
QString FolderPathRefusal(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    QString path = QDir::fromNativeSeparators(folder);
    // Stopping at one character keeps the root "/" whole, while "/data//" becomes "/data".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const platform::TPathLook look = platform::LookAtPath(path);
    // Missing, or out of reach, because a folder on its way is none: that one is named.
    if (!look.IsLink() && (look.kind == platform::TPathKind::Missing || look.kind == platform::TPathKind::Unreachable))
        if (const QString onTheWay = platform::FolderOnTheWayRefusal(path); !onTheWay.isEmpty())
            return QStringLiteral("dossier %1").arg(onTheWay);
    // Nothing stands at the name and nothing on the way was to blame, so there is no reason to
    // give. A link that leads nowhere goes on to the next check, because the link itself does
    // stand there.
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QString();
    if (const QString why = platform::NotAReadableFolder(look); !why.isEmpty())
        return QStringLiteral("dossier « %1 » : %2").arg(QDir::toNativeSeparators(path), why);
    return QString();
}

QString DataFolderRefusal(const QString& key, const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    // The folder comes before its marker: when the folder itself is refused, that is the reason
    // worth showing.
    if (const QString why = FolderPathRefusal(folder); !why.isEmpty())
        return why;
    QString path = QDir::fromNativeSeparators(folder);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString marker = key.compare(QLatin1String("CFG"), Qt::CaseInsensitive) == 0    ? QStringLiteral("Pravelo.fbt")
                           : key.compare(QLatin1String("BASE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PraveloDB.inf")
                                                                                          : QString();
    if (marker.isEmpty())
        return QString();
    const QString found = platform::findPathIgnoringCase(QDir(path).filePath(marker));
    // When the search finds nothing, the marker's plain path is used, so the check below has a
    // name to look at in either case.
    const QString file = found.isEmpty() ? QDir(path).filePath(marker) : found;
    if (const QString why = platform::StandingFileRefusal(file); !why.isEmpty())
        return QStringLiteral("« %1 » : %2").arg(QDir::toNativeSeparators(file), why);
    return QString();
}

bool CheckBaseFolder(QString& folder) { return markerIn(folder, QStringLiteral("PraveloDB.inf")); }

bool CheckConfigFolder(QString& folder)
{
    // The work is done on a copy, so a marker that exists but is no valid database leaves the
    // caller's folder unchanged.
    QString candidate = folder;
    if (!markerIn(candidate, QStringLiteral("Pravelo.fbt")))
        return false;
    if (!TPrintModule1::IsFBTValide(candidate + QStringLiteral("Pravelo.fbt")))
        return false;
    folder = candidate;
    return true;
}

bool DataFolderUsable(const QString& key, QString& folder)
{
    // isDir follows links, so a link to a folder is accepted.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    if (key.compare(QLatin1String("CFG"), Qt::CaseInsensitive) == 0)
        return CheckConfigFolder(folder);
    if (key.compare(QLatin1String("BASE"), Qt::CaseInsensitive) == 0)
        return CheckBaseFolder(folder);
    // The remaining keys have no marker file; for them an existing folder is enough.
    folder = withSeparator(folder);
    return true;
}

bool ReadMachineFolder(const QString& key, QString& folder)
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(LanguageRegKey()) || !reg.ValueExists(key))
        return false;
    QString value;
    try {
        value = reg.ReadString(key);
    } catch (const platform::ERegistryException&) {
        return false;
    }
    // The check normalises the local `value`, and `folder` is assigned only after it passes, so
    // each false return leaves the caller's folder alone.
    if (!DataFolderUsable(key, value))
        return false;
    folder = value;
    return true;
}

QString FolderForDialog(const QString& folder)
{
    QString out = folder;
    while (out.size() > 1 && (out.endsWith(QLatin1Char('\\')) || out.endsWith(QLatin1Char('/'))))
        out.chop(1);
    // "C:\Data\" has become "C:\Data" by now, but "C:\" has been cut to "C:", which on Windows
    // means the current folder of that drive. The backslash is put back so that the root is meant.
    if (out.size() > 1 && out.endsWith(QLatin1Char(':')))
        out += QLatin1Char('\\');
    return out;
}

// Returns true or throws, never false. Failures inside the try, including the exceptions it throws
// itself, meet in the one handler, so the exit code, the message, the stopping of the stores and
// the quit go together.
bool BrowseDataFolder(const QString& key, QString& folder, const std::function<void()>& stopStores)
{
    // The folder that could not serve, and why, said when no other is chosen.
    const QString refusal = DataFolderRefusal(key, folder);
    try {
        QString chosen = FolderForDialog(folder);
        const bool picked = StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(key, chosen);
        // The user's choice has to pass the same test as a registered folder. DataFolderUsable
        // also normalises `chosen`, so the value written below already ends in '/'.
        if (!picked || !DataFolderUsable(key, chosen))
            throw EOpenFerReinstall(
                refusal.isEmpty()
                    ? QStringLiteral("Pravelo n'a pas été installé correctement\nVeuillez réinstaller le produit.")
                    : QStringLiteral("Pravelo n'a pas été installé correctement (%1)\nVeuillez réinstaller le produit.")
                          .arg(refusal));
        platform::TRegistry reg(CfgRoot);
        if (!reg.OpenKey(LanguageRegKey(), true))
            throw EOpenFerReinstall(QStringLiteral("Impossible d'enregistrer le dossier %1").arg(chosen));
        reg.WriteString(key, withSeparator(chosen));
        // The caller's folder changes only after the registry write, so a write that throws leaves
        // it as it was.
        folder = withSeparator(chosen);
        return true;
    } catch (const std::exception& e) {
        StartupCode = 1001;
        TSplashBox::FreeSplash();
        // The program's own exceptions carry a QString message; others offer only what(), which is
        // read as UTF-8.
        const auto* fer = dynamic_cast<const EFerError*>(&e);
        const QString message = fer ? fer->message() : QString::fromUtf8(e.what());
        MessageDlgEx(QStringLiteral("%1 (Code: %2)").arg(message).arg(1001), mtError, btn(mbOK),
                     QStringLiteral("Erreur: Chemin non trouvé ou incorrect pour \"%1\"").arg(key));
        // The callback is optional, and calling an empty std::function would throw out of this
        // handler before the quit is posted.
        if (stopStores)
            stopStores();
        // quit() does nothing while no event loop is running, so it is queued to run when the loop
        // next handles events.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // Whatever was caught leaves as this one type, so callers have a single exception to
        // handle.
        throw EOpenFerReinstall(message);
    }
}

uint8_t RegRootToStorageRoot(platform::HKEY root)
{
    // Classes root 0, users 3, current configuration 5 and dynamic data 6 are
    // roots the registry layer does not have.
    return root == platform::HKEY::HKEY_LOCAL_MACHINE ? 2 : 1;
}

} // namespace fer
