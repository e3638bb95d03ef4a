/*
 * Makes the default files that go with a project. For the copied ones the old target is removed,
 * the original copied whole and the mode reset. The configuration database then gets its history
 * table: one overload opens the file and hands the connection to the other, which checks and
 * creates.
 */
#include "document/side_files.h"

#include "services/folders.h"
#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"

#include <QFile>
#include <QFileInfo>

namespace fer {

QByteArray EmptyStyleFile()
{
    QByteArray b("STY", 4); // "STY" and its zero byte
    const int32_t sixteen = 16;
    // The number goes out in the machine's byte order: on a little-endian one the file is 53 54 59
    // 00 10 00 00 00, 8 bytes.
    b.append(reinterpret_cast<const char*>(&sixteen), 4);
    return b;
}

bool CopyConfigFile(const QString& name, const QString& target)
{
    const QString source = Folders().GetRepCFG() + name;
    if (!QFileInfo(source).isFile())
        return false;
    // A whole copy with the usual mode: a read-only original gives a writable copy.
    QFile::remove(target);
    if (!platform::CopyFileAtomically(source, target))
        return false;
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

namespace {

const char kSaveHistoryTable[] =
    "CREATE TABLE SaveHistory (IDVersion INTEGER PRIMARY KEY AUTOINCREMENT, ExeVersion TEXT, "
    "SaveType INTEGER, IndiceG TEXT, DateMaj REAL, Advancement INTEGER, UserName TEXT, "
    "UserInitials TEXT, _Note TEXT)";

} // namespace

bool EnsureProjectCfgTables(platform::SqlConnection& connection)
{
    try {
        // SQLite takes table names without regard to case, so "savehistory" must count as found,
        // or CREATE TABLE would fail on it.
        const platform::SqlRecordset found = connection.select(QStringLiteral(
            "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = 'SaveHistory' COLLATE NOCASE"));
        if (!found.isEmpty())
            return false;
        connection.executeScript(QString::fromLatin1(kSaveHistoryTable));
        return true;
    } catch (const platform::ESqlError&) {
        return false;
    }
}

bool EnsureProjectCfgTables(const QString& cfgFile, bool workingCopy)
{
    try {
        platform::SqlConnection db(cfgFile);
        // When no model was copied, this is what lets the opening create the database.
        db.setCreateIfMissing(true);
        db.setDiskSync(!workingCopy);
        db.open();
        return EnsureProjectCfgTables(db);
    } catch (const platform::ESqlError&) {
        return false;
    }
}

bool CopyModelCfg(const QString& target)
{
    QString model;
    Folders().GetModelAfrFileName(model);
    QFile::remove(target);
    // Whatever stands at the model's name goes to the copy, whose opening
    // refuses (and names) what is no regular file.
    const platform::TPathLook look = platform::LookAtPath(model);
    if (look.kind != platform::TPathKind::Missing || look.IsLink()) {
        if (!platform::CopyFileAtomically(model, target))
            return false;
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The result is not used, since false also means that the table was there already. Success is
    // judged by the size: a database in which nothing was created has 0 bytes.
    EnsureProjectCfgTables(target);
    return QFileInfo(target).size() > 0;
}

} // namespace fer
