/*
 * Appends rows to and reads rows from the SaveHistory table of a project's configuration database.
 * Both AppendSaveHistory overloads end in AppendRows, which sees the database only through the
 * three closures that On() binds to a connection. The overload taking a file name gets that
 * connection from WithDatabase for one call, the other borrows the caller's. Errors raised while
 * rows are appended come back as false, with a text from the closures, whereas
 * CompleteSaveHistoryTable lets ESqlError reach its caller.
 */
#include "document/save_history.h"

#include "platform/rtl/date_time.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sql_recordset.h"

#include <QFileInfo>
#include <QVariant>

#include <functional>

namespace fer {

namespace {

// Runs `body` on a private connection to `file` (one that does not wait for
// the disk when `noDiskSync`); the default answer when it cannot be opened.
template <typename F>
auto WithDatabase(const QString& file, F body, bool noDiskSync = false)
    -> decltype(body(std::declval<platform::SqlConnection&>()))
{
    using R = decltype(body(std::declval<platform::SqlConnection&>()));
    // The try covers `body` as well as the opening: an ESqlError that leaves `body` also ends in
    // R{}, that is false or an empty list. A caller that must tell the two cases apart has to note
    // for itself that `body` was entered.
    try {
        platform::SqlConnection db(file);
        db.setDiskSync(!noDiskSync);
        db.open();
        return body(db);
    } catch (const platform::ESqlError&) {
        return R{};
    }
}

QString VersionText(int v, int r, int i) { return QStringLiteral("%1.%2.%3").arg(v).arg(r).arg(i); }

// IDVersion is not in the list, so the table numbers the row itself. The order of the columns is
// the order in which the insert closure of On() binds its values: change both together.
const char kInsertRow[] = "INSERT INTO SaveHistory (ExeVersion, SaveType, IndiceG, DateMaj, Advancement, "
                          "UserName, UserInitials) VALUES (?, ?, ?, ?, ?, ?, ?)";
// A table that holds nothing but a row with IDVersion 0 counts as empty, in line with
// ReadSaveHistory, which skips that row too.
const char kCountRows[] = "SELECT COUNT(*) FROM SaveHistory WHERE IDVersion <> 0";

// What the history needs of a database: the steps on a connection, private
// or held open by the caller.
struct THistoryDatabase {
    std::function<bool()> hasTable;
    // The number of rows, or -1 with `error` set.
    std::function<int(QString* error)> countRows;
    std::function<bool(const TSaveHistoryRow&, QString* error)> insert;
};

// Adds one to three rows, oldest first, so that reading by IDVersion gives them in the order of
// the project's life. The first insert that fails ends the call.
bool AppendRows(const THistoryDatabase& db, const TSaveHistoryEvent& e, QString* error, TSaveHistoryWrite how)
{
    if (how.tableOptional && !db.hasTable())
        return true;
    // Counted before any insert, since the rows added below would make the history look as if it
    // had already been started.
    const int count = db.countRows(error);
    if (count < 0)
        return false;
    const bool empty = count == 0;
    // Take an existing project with no rows, created by 5.1.0 and last written by 5.4.2, now saved
    // as sMaj: it gets an sNew row "5.1.0", an sMaj row "5.4.2", then the row of this save. With
    // one row already there, only the last is added.
    if (!e.newDocument && empty && (e.saveType == sConvert || e.saveType == sMaj)) {
        TSaveHistoryRow creation;
        creation.exeVersion = VersionText(e.origin.OrgVersion, e.origin.OrgRevision, e.origin.OrgIndice);
        creation.saveType = sNew;
        creation.dateMaj = e.dateCreation;
        if (!db.insert(creation, error))
            return false;
        // The file's own date stands for the previous save, so this has to run before the project
        // file is rewritten, or the row would carry the date of the new save. With no such file on
        // disk the row is left out.
        if (QFileInfo(e.fileName).isFile()) {
            TSaveHistoryRow last;
            last.exeVersion = VersionText(e.origin.Version, e.origin.Revision, e.origin.Indice);
            last.saveType = sMaj;
            last.indiceG = e.indiceG;
            last.dateMaj = platform::QDateTimeToDateTime(QFileInfo(e.fileName).lastModified());
            if (!db.insert(last, error))
                return false;
        }
    }
    TSaveHistoryRow row;
    row.exeVersion = e.exeVersion;
    // newDocument wins over saveType: a new document whose event says sMaj is still recorded as
    // sNew.
    row.saveType = e.newDocument ? sNew : e.saveType;
    row.indiceG = e.indiceG;
    row.dateMaj = platform::Now();
    row.advancement = e.status;
    row.userName = e.userName;
    row.userInitials = e.userInitials;
    return db.insert(row, error);
}

// A text as the private connection binds it: a null string goes in as NULL.
QVariant Text(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

// The closures keep a reference to `db`, so the result must not outlive the connection.
THistoryDatabase On(platform::SqlConnection& db)
{
    THistoryDatabase h;
    h.hasTable = [&db] {
        try {
            // Looks in the main schema only, whatever the case of the name, so a temporary or
            // attached table called SaveHistory does not count.
            return !db.select(QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND "
                                             "name = 'SaveHistory' COLLATE NOCASE"))
                        .isEmpty();
        } catch (const platform::ESqlError&) {
            // A failed query reads as no table: with tableOptional set, AppendRows then reports
            // success and writes nothing.
            return false;
        }
    };
    h.countRows = [&db](QString* error) {
        try {
            const platform::SqlRecordset r = db.select(QString::fromLatin1(kCountRows));
            return r.isEmpty() ? 0 : int(r.value(0).toLongLong());
        } catch (const platform::ESqlError& e) {
            if (error)
                *error = e.message();
            return -1;
        }
    };
    h.insert = [&db](const TSaveHistoryRow& row, QString* error) {
        try {
            // A date of 0 means not set and goes in as NULL; ReadSaveHistory turns that NULL back
            // into 0.
            db.execute(QString::fromLatin1(kInsertRow),
                       {Text(row.exeVersion), row.saveType, Text(row.indiceG),
                        row.dateMaj == 0 ? QVariant() : QVariant(double(row.dateMaj)), row.advancement,
                        Text(row.userName), Text(row.userInitials)});
            return true;
        } catch (const platform::ESqlError& e) {
            if (error)
                *error = e.message();
            return false;
        }
    };
    return h;
}

} // namespace

bool CompleteSaveHistoryTable(platform::SqlConnection& connection)
{
    // SQLite column names ignore case, so a column "_note" must count as present: adding "_Note"
    // beside it would be an error.
    for (const platform::SqlColumn& c : connection.tableColumns(QStringLiteral("SaveHistory")))
        if (c.name.compare(QLatin1String("_Note"), Qt::CaseInsensitive) == 0)
            return false;
    connection.execute(QStringLiteral("ALTER TABLE SaveHistory ADD COLUMN _Note TEXT"));
    return true;
}

bool HasSaveHistoryTable(const QString& cfgFile)
{
    return WithDatabase(cfgFile, [](platform::SqlConnection& db) { return db.tableExists(QStringLiteral("SaveHistory")); });
}

bool AppendSaveHistory(const QString& cfgFile, const TSaveHistoryEvent& e, QString* error, TSaveHistoryWrite how)
{
    // With the table optional, a database that is absent or cannot be opened
    // has no history to keep, as one without the table.
    if (!QFileInfo(cfgFile).isFile()) {
        if (how.tableOptional)
            return true;
        if (error)
            *error = QStringLiteral("%1: base de configuration absente").arg(cfgFile);
        return false;
    }
    // Tells a database that could not be opened from one that opened but refused the row, as
    // WithDatabase answers false for both. With tableOptional, the first is a success and the
    // second stays a failure.
    bool opened = false;
    const bool ok = WithDatabase(
        cfgFile,
        [&](platform::SqlConnection& db) {
            opened = true;
            return AppendRows(On(db), e, error, how);
        },
        how.workingCopy);
    return ok || (!opened && how.tableOptional);
}

bool AppendSaveHistory(platform::SqlConnection& connection, const TSaveHistoryEvent& e, QString* error,
                       TSaveHistoryWrite how)
{
    // Only how.tableOptional has an effect on this path; AppendRows does not look at workingCopy.
    return AppendRows(On(connection), e, error, how);
}

std::vector<TSaveHistoryRow> ReadSaveHistory(const QString& cfgFile)
{
    // An error on the way, a missing table included, gives an empty list and not the rows read so
    // far.
    return WithDatabase(cfgFile, [](platform::SqlConnection& db) {
        std::vector<TSaveHistoryRow> rows;
        platform::SqlRecordset q = db.select(QStringLiteral(
            "SELECT ExeVersion, SaveType, IndiceG, DateMaj, Advancement, UserName, UserInitials FROM SaveHistory "
            "WHERE IDVersion <> 0 ORDER BY IDVersion"));
        for (q.first(); !q.eof(); q.next()) {
            TSaveHistoryRow r;
            r.exeVersion = q.value(0).toString();
            r.saveType = q.value(1).toInt();
            r.indiceG = q.value(2).toString();
            r.dateMaj = q.value(3).toDouble();
            r.advancement = q.value(4).toInt();
            r.userName = q.value(5).toString();
            r.userInitials = q.value(6).toString();
            rows.push_back(r);
        }
        return rows;
    });
}

} // namespace fer
