/*
 * Builds the names of the files beside a working copy, makes its configuration database from the
 * model, and prepares connections to such databases. The name functions only join texts; the disk
 * is touched when the model is copied and when a database name is chosen. The copy reports failure
 * by an empty name, while the choice between document and program database always gives a name,
 * even of a file that does not exist. A connection's sharing and flushing depend on the folder its
 * file stands in.
 */
#include "document/cfg_side_files.h"

#include "helpers/cfg_document.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

namespace {

// A working copy without a folder gives names in the current one ("./afrcfg.cfg"); one in the root
// keeps a single slash.
QString besideWorkingCopy(const QString& workingCopy, const QString& name)
{
    QString folder = QFileInfo(workingCopy).path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name;
}

// Makes two spellings of a folder comparable: "/srv/cfg//" and "/srv/x/../cfg" both give
// "/srv/cfg". A lone "/" stays.
QString withoutSeparator(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return QDir::cleanPath(folder);
}

} // namespace

QString GetCfgFileName(const QString& w) { return besideWorkingCopy(w, QStringLiteral("afrcfg.cfg")); }
QString GetStyFileName(const QString& w) { return besideWorkingCopy(w, QStringLiteral("afrsty.sty")); }
QString GetBibFileName(const QString& w) { return besideWorkingCopy(w, QStringLiteral("afrbib.bib")); }
QString GetDevFileName(const QString& w) { return besideWorkingCopy(w, QStringLiteral("afrDev.dev")); }
QString GetRapFileName(const QString& w) { return besideWorkingCopy(w, QStringLiteral("afrrap.rap")); }
QString GetCsfFolder(const QString& w) { return besideWorkingCopy(w, QStringLiteral("_csf")); }

QString ModelCfgFileName()
{
    QString path;
    Folders().GetModelAfrFileName(path);
    return path;
}

QString ProgramDatabaseFileName()
{
    QString folder = Folders().GetRepCFG();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Pravelo.fbt");
}

QString CopyModelCfgIfMissing(const QString& workingCopy, const QString& modelFile)
{
    if (workingCopy.isEmpty())
        return {};
    const QString name = GetCfgFileName(workingCopy);
    if (QFileInfo::exists(name))
        return name;
    try {
        // Nothing there: no model. Whatever stands there goes to the copy,
        // whose opening refuses (and names) what is no regular file.
        const platform::TPathLook model = platform::LookAtPath(modelFile);
        // A link that leads nowhere is not taken for a missing model: it goes on to the copy too.
        if (model.kind == platform::TPathKind::Missing && !model.IsLink())
            return {};
        // Copied under a temporary name, then renamed: the database appears whole or not at all.
        const QString tmp = name + QStringLiteral(".tmp");
        // Clears what an interrupted copy may have left under the temporary name.
        QFile::remove(tmp);
        if (!platform::CopyFileAtomically(modelFile, tmp))
            return {};
        // The database must be writable even when the model is read-only; set before the rename,
        // so that it appears with its final rights.
        QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // QFile::rename does not replace an existing file: a database made meanwhile stays, and
        // this copy is dropped.
        if (!QFile::rename(tmp, name)) {
            QFile::remove(tmp);
            return {};
        }
        return name;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        return {};
    }
}

QString GetCfgDatabaseName(TCfgDocument* document)
{
    QString name = ProgramDatabaseFileName();
    if (document)
        name = document->GetDBNameCFG();
    // Also covers a document whose own database is not there yet.
    if (!QFileInfo::exists(name))
        name = ProgramDatabaseFileName();
    return name;
}

std::unique_ptr<platform::SqlConnection> OpenCfgConnection(const QString& fileName)
{
    auto connection = std::make_unique<platform::SqlConnection>(fileName, platform::TConnectMode::cmShareDenyWrite);
    const QString folder = withoutSeparator(QFileInfo(fileName).absolutePath());
    const QString cfg = withoutSeparator(QFileInfo(Folders().GetRepCFG()).absoluteFilePath());
    // Only files directly in the configuration folder match, not those in its subfolders.
    if (folder.compare(cfg, Qt::CaseInsensitive) == 0) {
        const TMainWindowServices* main = MainWindowServices();
        // Without a main window the database is shared.
        connection->setMode(main && main->MDBExclusive() ? platform::TConnectMode::cmShareExclusive
                                                         : platform::TConnectMode::cmShareDenyNone);
    } else {
        connection->setMode(platform::TConnectMode::cmReadWrite);
        // A working copy: its lasting form is the project file written at saving.
        connection->setDiskSync(false);
    }
    return connection;
}

} // namespace fer
