/*
 * Helpers around a project window: the private root of the working folders, page and file-type
 * lookups, screen scaling, node records and log texts. WorkingFoldersRefusal and GetTempPathForAfr
 * start from the same parent folder, and the first calls the second, so asking for a refusal also
 * creates the folders. The root is accepted only after PrivateFolder has checked it.
 */
#include "document/project_window_routines.h"

#include "platform/version_info.h"
#include "document/project_document.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUuid>
#include <cmath>

namespace fer {

namespace {

// A folder of ours only: a real folder (not a link), owned by this user, that
// nobody else may enter (made 0700 when it was not).
bool PrivateFolder(const QString& path)
{
    // An existing entry is no failure yet: the checks below decide whether it can be used.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder fails S_ISDIR.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // 077 covers the group and other bits: 0755 leaves 055 and needs the chmod, 0700 leaves 0 and
    // does not.
    return (st.st_mode & 077) == 0 || ::chmod(native.constData(), 0700) == 0;
}

} // namespace

namespace {

// The folder that holds the working folders' root: the user's cache folder
// ($XDG_CACHE_HOME/Lumet), else the temporary folder's.
QString WorkingFoldersParent()
{
    // A shared /tmp is emptied at reboot, which would lose the working
    // copies the recovery panel offers back.
    QString temp = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (temp.isEmpty())
        temp = QDir::tempPath();
    return temp.isEmpty() ? QString() : temp + QStringLiteral("/Lumet");
}

} // namespace

QString WorkingFoldersRefusal()
{
    const QString parent = WorkingFoldersParent();
    if (parent.isEmpty())
        return QStringLiteral("aucun dossier de cache ni dossier temporaire");
    // Checked before GetTempPathForAfr, which returns only an empty string on failure and could
    // not name the folder in the way.
    if (const QString why = platform::FolderOnTheWayRefusal(parent); !why.isEmpty())
        return QStringLiteral("dossier %1").arg(why);
    if (GetTempPathForAfr().isEmpty())
        return QStringLiteral("le dossier « %1 » ne peut pas être écrit (%2)")
            .arg(QDir::toNativeSeparators(parent), platform::FileErrorText(EACCES));
    return QString();
}

QString GetTempPathForAfr()
{
    QString temp = WorkingFoldersParent();
    if (temp.isEmpty())
        return {};
    // The result is not tested: mkdir in PrivateFolder makes one level only, so a missing parent
    // fails there.
    QDir().mkpath(temp);
    // A name taken by someone else gives way to one that carries the user's number.
    QString root = QDir(temp).filePath(QStringLiteral("Pravelo ") + QStringLiteral(FERLAN_VERSION_KEY));
    if (!PrivateFolder(root)) {
        // User 1000 gets the suffix "-1000"; this second name must pass the same checks.
        root += QStringLiteral("-%1").arg(::getuid());
        if (!PrivateFolder(root))
            return {};
    }
    return QDir::toNativeSeparators(root) + QDir::separator();
}

int GetPageIndexByName(const QTabWidget* pages, const QString& name)
{
    // 0 is also the first page's index, so callers cannot tell a match there from no match.
    if (!pages)
        return 0;
    for (int i = 0; i < pages->count(); ++i) {
        const QWidget* page = pages->widget(i);
        if (page && QString::compare(page->objectName(), name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString GetFileTypeName(const QString& fileName)
{
    const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(QFileInfo(fileName).absoluteFilePath());
    // The default type is the generic one for unrecognised content, so it counts as unknown.
    if (!type.isValid() || type.isDefault())
        return {};
    return type.comment().left(80);
}

int ScaleToScreenDpi(int value)
{
    // Without a GUI application or screen, 96 leaves the value unchanged; at 120, 5 gives 6.25,
    // hence 6.
    int dpi = 96;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    // MulDiv: rounded to the nearest, halves away from zero.
    return static_cast<int>(std::lround(static_cast<double>(value) * dpi / 96.0));
}

TRecInfo* NewRecInfo()
{
    auto* info = new TRecInfo;
    // The caller receives ownership of the record.
    info->GUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return info;
}

void RecalcDistribsAdapter(TProjectDocument* child, const QString& repere, bool isNorm)
{
    if (child)
        child->RecalcDistribs(repere, isNorm, false);
}

// leftJustified never cuts: a longer head or body pushes the tabs right. A 4-character body gives
// 25 + 1 + 4 = 30, then 40 fills and the tab.
QString TraceRef(const QString& head, const QString& body, int width, QChar fill)
{
    return (head.leftJustified(25, QLatin1Char(' ')) + QLatin1Char('\t') + body).leftJustified(width, fill) +
           QLatin1Char('\t');
}

QString EtatCalculLabel(bool calcule)
{
    return calcule ? QCoreApplication::translate("fer", "Calculé") : QCoreApplication::translate("fer", "Non calculé");
}

QString EtatVerifLabel(bool verifie)
{
    return verifie ? QCoreApplication::translate("fer", "Vérifié") : QCoreApplication::translate("fer", "Non vérifié");
}

QString OuiNonLabel(bool oui)
{
    return oui ? QCoreApplication::translate("fer", "Oui") : QCoreApplication::translate("fer", "Non");
}

// The text is joined outside arg(), so a "%1" in it stays as it is.
QString StateChangeText(const QString& text, const QString& oldLabel, const QString& newLabel)
{
    return text + QStringLiteral("  (%1 -> %2)").arg(oldLabel, newLabel);
}

// One list for the whole process, never emptied here: lines left by one user are seen by the next.
QStringList& SharedScratchList()
{
    static QStringList list;
    return list;
}

} // namespace fer
