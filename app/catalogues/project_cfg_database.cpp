/*
 * Opens a project's configuration database and leaves the document holding the connection.
 * OpenProjectCfgDatabase puts the file in place and opens it with a check; when it is damaged,
 * KeepUnreadableCfg copies it elsewhere before replaceByModel overwrites it. Missing tables and
 * the model's schema are added on a local connection, which is handed to the document just before
 * the cable tables are checked. Errors caught at the end are shown there, and an EFerError goes on
 * as EFerFileSilence so that it is not shown twice.
 */
#include "catalogues/project_cfg_database.h"
#include "helpers/data_file_faults.h"

#include "catalogues/database_open.h"
#include "document/side_files.h"
#include "document/cfg_side_files.h"
#include "catalogues/cfg_table_copies.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/standing_file.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace fer {

namespace {

QString freeName(const QString& folder, const QString& base)
{
    // For the base "affaire" this tries affaire.afrcfg.bad, then affaire.afrcfg(2).bad,
    // affaire.afrcfg(3).bad and so on, so a file kept earlier is not overwritten.
    QString name = QDir(folder).filePath(base + QStringLiteral(".afrcfg.bad"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QDir(folder).filePath(base + QStringLiteral(".afrcfg(%1).bad").arg(n));
    return name;
}

bool copyWhole(const QString& from, const QString& to)
{
    if (!platform::CopyFileAtomically(from, to))
        return false;
    // The copy is read back and compared byte for byte, because the original is overwritten once
    // this succeeds. A copy that differs is closed before it is removed, as some systems refuse to
    // delete an open file.
    QFile a(from), b(to);
    if (!platform::OpenFile(a, QIODevice::ReadOnly) || !platform::OpenFile(b, QIODevice::ReadOnly) || a.readAll() != b.readAll()) {
        b.close();
        QFile::remove(to);
        return false;
    }
    return true;
}

// The model copied over Target in one rename.
void replaceByModel(const QString& modelFile, const QString& target)
{
    if (!QFileInfo(modelFile).isFile()) {
        // Without a model: a new database with the tables the project keeps.
        if (!CopyModelCfg(target))
            throw EFerFile(QStringLiteral("Erreur de lecture du fichier de configuration de l'affaire."));
        return;
    }
    // The copy is made beside the target so that the rename stays on one volume and the target is
    // never half written. A leftover of the same name is removed first.
    const QString tmp = target + QStringLiteral(".model");
    QFile::remove(tmp);
    if (!platform::CopyFileAtomically(modelFile, tmp) ||
        std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(tmp);
        throw EFerFile(QStringLiteral("Erreur de lecture du fichier de configuration de l'affaire."));
    }
    // The new database is written to when tables and columns are added, so the owner gets write
    // access whatever permissions the copy came with.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Whether the configuration model reads whole (its schema and its pages).
bool modelReadsWhole(const QString& modelFile)
{
    try {
        platform::SqlConnection model(modelFile, platform::TConnectMode::cmRead);
        model.open(true);
        return true;
    } catch (const platform::ESqlError& e) {
        // An error other than damage, such as a lock, answers true, so that the caller rethrows it
        // instead of blaming the model.
        return !e.isDamaged();
    }
}

[[noreturn]] void refuseDamagedModel(const QString& modelFile)
{
    const QString text = QStringLiteral("Le modèle de configuration des affaires %1 est endommagé (base de "
                                        "données illisible) : il ne peut pas servir et l'affaire n'est "
                                        "pas ouverte. Remplacez ce fichier par celui de l'installation.")
                             .arg(QDir::toNativeSeparators(modelFile));
    ReportDataFileFault(text);
    throw EFerFile(text);
}

} // namespace

QString MsgCfgIllisible(const QString& keptCopy)
{
    return QStringLiteral(
               "Erreur de lecture du fichier de configuration de l'affaire.\rLes paramètres par défaut "
               "seront utilisés.\rLe fichier illisible a été conservé sous \"%1\".")
        .arg(QDir::toNativeSeparators(keptCopy));
}

QString KeepUnreadableCfg(const QString& cfgFile, const QString& projectFile, const QString& fallbackFolder)
{
    const QString base = projectFile.isEmpty() ? QStringLiteral("afrcfg") : QFileInfo(projectFile).completeBaseName();
    QStringList folders;
    if (!projectFile.isEmpty())
        folders << QFileInfo(projectFile).absolutePath();
    QString fallback = fallbackFolder;
    if (fallback.isEmpty())
        fallback = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!fallback.isEmpty())
        folders << fallback;
    const QString workFolder = QFileInfo(cfgFile).absolutePath();
    for (const QString& folder : folders) {
        // The working folder is passed over even when it is in the list, and a folder that cannot
        // be made gives its turn to the next one.
        if (QDir(folder).absolutePath() == QDir(workFolder).absolutePath() || !QDir().mkpath(folder))
            continue;
        const QString kept = freeName(folder, base);
        if (copyWhole(cfgFile, kept))
            return kept;
    }
    // Throwing here keeps the caller from replacing a file of which no copy could be made.
    throw EFerFile(
        QStringLiteral("Erreur de lecture du fichier de configuration de l'affaire.\rLe fichier illisible "
                       "n'a pu être conservé : l'affaire n'est pas ouverte."));
}

void OpenProjectCfgDatabase(TCfgDocument& document, const QString& workingCopy, const QString& projectFile,
                            bool& cfgInclus, const QString& modelFile, const QString& fallbackFolder,
                            bool* saveHistoryCreated)
{
    if (saveHistoryCreated)
        *saveHistoryCreated = false;
    // A connection that is already open is kept as it is, and cfgInclus then stays as the caller
    // set it.
    if (document.CfgConnection() && document.CfgConnection()->isOpen()) {
        if (saveHistoryCreated)
            *saveHistoryCreated = EnsureProjectCfgTables(*document.CfgConnection());
        return;
    }
    try {
        QString name = CopyModelCfgIfMissing(workingCopy, modelFile);
        // Tested before replaceByModel can create the file below, so a database made at that step
        // counts as not included.
        cfgInclus = !name.isEmpty() && QFileInfo::exists(name);
        if (name.isEmpty())
            name = GetCfgFileName(workingCopy);
        if (!QFileInfo::exists(name))
            replaceByModel(modelFile, name);
        auto connection = OpenCfgConnection(name);
        try {
            connection->open(true);
        } catch (const platform::ESqlError& e) {
            // Only a damaged file is replaced; a locked one is left as it is.
            if (!e.isDamaged())
                throw;
            // The connection is dropped first so that the damaged file is closed before it is
            // copied and replaced.
            connection.reset();
            const QString kept = KeepUnreadableCfg(name, projectFile, fallbackFolder);
            ShowMessageEx(MsgCfgIllisible(kept));
            replaceByModel(modelFile, name);
            connection = OpenCfgConnection(name);
            try {
                connection->open(true);
            } catch (const platform::ESqlError& again) {
                // The program's model is damaged too: it names itself.
                if (!again.isDamaged())
                    throw;
                refuseDamagedModel(modelFile);
            }
        }
        if (saveHistoryCreated)
            *saveHistoryCreated = EnsureProjectCfgTables(*connection);
        // Without a readable model the schema upgrade is skipped and the opening goes on with the
        // tables the project has.
        if (platform::ReadableFileOrTold(modelFile)) {
            bool upgraded = false;
            try {
                upgraded = platform::UpgradeSchemaFromModel(*connection, modelFile);
            } catch (const platform::ESqlError&) {
                // The model is attached to bring the project's tables up to
                // it: a model that does not read whole is named, never the
                // engine's words.
                if (!modelReadsWhole(modelFile))
                    refuseDamagedModel(modelFile);
                throw;
            }
            if (upgraded)
                document.SetFileUpdated(true);
        }
        // The document gets the connection once the upgrade is done. A failure before this point
        // destroys the local connection and leaves the document's own unchanged.
        document.SetCfgConnection(std::move(connection));
        const QString cables = CableDatabaseFile();
        if (platform::ReadableFileOrTold(cables))
            CheckCableTables(&document, name, document.CfgConnection(), cctAll, false);
    } catch (const EFerFileSilence&) {
        // Passed on untouched, since this type marks an error that has already been shown.
        throw;
    } catch (const platform::ERtlError& e) {
        ShowMessageEx(e.message());
        throw;
    } catch (const EFerError& e) {
        // Shown here, once: the callers end the opening without showing it again.
        ShowMessageEx(e.message());
        throw EFerFileSilence(e.message());
    }
}

} // namespace fer
