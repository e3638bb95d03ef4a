#pragma once
// The enclosure sheets of the boards: rows of table Armoire of the project's
// configuration database, one per board GUID, and the default row (GUID
// "000", Repere "DEFAULT") that new sheets take their values from. The
// rows travel between the table and an in-memory dataset whose fields carry
// the columns' names; every GUID and mark goes into the SQL as a bound value.
#include "platform/sql/sql_recordset.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <QVariantList>

namespace platform {
class SqlConnection;
class TDataSet;
} // namespace platform

namespace fer {

inline constexpr const char* kArmoireTable = "Armoire";
inline constexpr const char* kArmoireDefaultGuid = "000";
inline constexpr const char* kArmoireDefaultRepere = "DEFAULT";

// The selection of table Armoire on one board's GUID, and the row being
// written back. An empty selection edits a new row.
class TArmoireQry {
public:
    explicit TArmoireQry(platform::SqlConnection& db) : FDb(db) {}

    // Selects every column of the rows whose GUID is `guid`.
    void InitialiseQry(const QString& guid);
    bool Active() const { return FActive; }
    void Close();
    int RecordCount() const { return FRows.rowCount(); }
    const platform::SqlRecordset& Rows() const { return FRows; }
    const QString& Guid() const { return FGuid; }

    // The current row into the edit buffer (an empty selection: a new row of nulls).
    void Edit();
    bool Editing() const { return FEditing; }
    int ColumnCount() const { return int(FRows.columns().size()); }
    QString ColumnName(int index) const { return FRows.column(index).name; }
    QVariant Value(const QString& column) const;
    void SetValue(const QString& column, const QVariant& value);
    // The same for the column at `index` of the selection.
    void SetValueAt(int index, const QVariant& value);
    // Writes the edit buffer: the selected row updated, or a new row inserted;
    // then selects what was written, unless the caller is done with the query.
    void Post(bool selectWritten = true);

private:
    platform::SqlConnection& FDb;
    platform::SqlRecordset FRows;
    QString FGuid;
    bool FActive = false;
    bool FEditing = false;
    bool FExisting = false;
    QString FExistingGuid;
    QVariantList FBuffer;
};

// Fills the current row of `dataset` (in edit or insert state) with the
// default row's sheet columns, or with the built-in values when the table
// holds no single default row. Nothing is posted.
void GetDefaultInfArmoire(platform::SqlConnection& db, platform::TDataSet& dataset);
// The built-in values alone (no default row).
void SetBuiltInInfArmoire(platform::TDataSet& dataset);
// The same into the edit buffer of a query (put in edit first when needed).
void GetDefaultInfArmoire(platform::SqlConnection& db, TArmoireQry& qry);
// The board of `guid` has its sheet named `repere`: the row's mark follows a
// new reference, a board without a row gets one with the default values.
// True when a row was written. Database errors go to the caller.
bool MajInfArmoire(platform::SqlConnection& db, const QString& guid, const QString& repere);
// The same for a caller that keeps the default row while nothing else writes
// the table: read into `defaults` when a new row first needs it, taken from
// there afterwards.
bool MajInfArmoire(platform::SqlConnection& db, const QString& guid, const QString& repere,
                   std::optional<platform::SqlRecordset>& defaults);
// Every sheet's reference by its board's GUID, read in one query; the
// default row and the GUIDs that more than one row bears (letter case
// ignored) are left out. Database errors go to the caller.
QHash<QString, QString> SheetReferencesByGuid(platform::SqlConnection& db);
// Deletes the (first) sheet row of `guid`.
void EffaceArmoire(platform::SqlConnection& db, const QString& guid);
// The sheet row of `oldGuid` takes `newGuid`; false, with nothing changed,
// when a row of `newGuid` exists already (the replacement was made).
bool RemplaceGUIDInfoArmoire(platform::SqlConnection& db, const QString& oldGuid, const QString& newGuid);
// Makes the sheet columns of the current row of `dataset` those of the
// default row, creating it when missing. A failure is swallowed: it never
// blocks the board operation that asked for it.
void SetDefaultInfArmoire(platform::SqlConnection& db, platform::TDataSet& dataset);
// The same from the stored sheet the query selected; a query without a row
// leaves the default row as it is (a sheet never written has nothing to give).
void SetDefaultInfArmoire(platform::SqlConnection& db, const TArmoireQry& sheet);

// Appends the query's current row to `ferDS` (columns matched by name); the
// row is posted only when its GUID is not empty.
void ArmoireQry2FerDB(const TArmoireQry& qry, platform::TDataSet& ferDS);
// Loads the stored sheet of board `guid` into `ferDS`, left open on its
// first row for the one who asked (the enclosure-sheet folio reads it).
void ArmoireDB2FerDB(platform::SqlConnection& db, const QString& guid, platform::TDataSet& ferDS);
// Copies the first row of `ferDS` into the query's edit buffer. A column
// that fails is reported to `report` and the copy goes on.
void GetArmoireFerDB2Qry(TArmoireQry& qry, platform::TDataSet& ferDS,
                         const std::function<void(const QString&)>& report = {});
// GetArmoireFerDB2Qry, then the row written when its GUID is not empty.
void ArmoireFerDB2Qry(TArmoireQry& qry, platform::TDataSet& ferDS,
                      const std::function<void(const QString&)>& report = {});

} // namespace fer
