/*
 * Selects, edits, writes, deletes and copies the rows of table Armoire, and supplies the values of
 * new ones. TArmoireQry carries one edit at a time: InitialiseQry selects the rows of a GUID, Edit
 * copies the current row into a buffer, SetValue changes the buffer and Post writes it as an
 * UPDATE or an INSERT. A new board sheet takes its values from the stored default row, or from a
 * built-in list when there is not exactly one such row. The exchange with datasets matches columns
 * by name, so those missing on either side are passed over.
 */
#include "document/enclosure_sheets.h"

#include "document/sheet_write_batch.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"

#include <QStringList>
#include <exception>

namespace fer {

namespace {

using platform::QuoteIdentifier;

// The columns from the third on: the first two (GUID, Repere) are a row's identity.
constexpr int kFirstSheetColumn = 2;

QString Table() { return QuoteIdentifier(QLatin1String(kArmoireTable)); }

platform::SqlRecordset SelectDefault(platform::SqlConnection& db)
{
    return db.select(QStringLiteral("SELECT * FROM %1 WHERE Repere = ? AND GUID = ?").arg(Table()),
                     {QLatin1String(kArmoireDefaultRepere), QLatin1String(kArmoireDefaultGuid)});
}

// A value as the table stores it: Booleans as 0/1, nulls kept.
QVariant StoredValue(const platform::TField& field)
{
    if (field.IsNull())
        return {};
    const QVariant v = field.Value();
    if (v.typeId() == QMetaType::Bool)
        return QVariant(qint64(v.toBool() ? 1 : 0));
    return v;
}

// The columns of `rows` as quoted identifiers (a double quote in a name
// doubled), each followed by `suffix`, separated by ", ": measured first and
// written into one string, a sheet having some eighty columns.
QString QuotedColumns(const platform::SqlRecordset& rows, const char* suffix)
{
    const QLatin1String after(suffix);
    const QList<platform::SqlColumn>& columns = rows.columns();
    // The count must match what the loop below writes, because the string is uninitialised and the
    // writes through p are not checked. With columns GUID and Repere and the suffix " = ?", the
    // first takes 4 + 2 + 4 = 10 characters and the second 2 + 6 + 2 + 4 = 14, so 24 in all.
    qsizetype length = 0;
    for (const platform::SqlColumn& c : columns)
        length += (length > 0 ? 2 : 0) + c.name.size() + c.name.count(QLatin1Char('"')) + 2 + after.size();
    QString out(length, Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            *p++ = QLatin1Char(',');
            *p++ = QLatin1Char(' ');
        }
        *p++ = QLatin1Char('"');
        for (const QChar ch : columns.at(i).name) {
            *p++ = ch;
            if (ch == QLatin1Char('"'))
                *p++ = ch;
        }
        *p++ = QLatin1Char('"');
        for (const char ch : after)
            *p++ = QLatin1Char(ch);
    }
    return out;
}

void Assign(platform::TField& field, const QVariant& value)
{
    if (value.isNull())
        field.Clear();
    else
        field.SetValue(value);
}

} // namespace

// ---------------------------------------------------------------- the query

void TArmoireQry::InitialiseQry(const QString& guid)
{
    Close();
    FGuid = guid;
    FRows = FDb.select(QStringLiteral("SELECT * FROM %1 WHERE GUID = ?").arg(Table()), {guid});
    FRows.first();
    FActive = true;
}

// Drops the selection and any edit not yet posted. FGuid is left in place, so that a later Edit
// can select the same rows again.
void TArmoireQry::Close()
{
    FRows = {};
    FActive = false;
    FEditing = false;
    FExisting = false;
    FBuffer.clear();
}

// A closed query is first selected again on FGuid. Calling this during an edit refills the buffer
// from the selection and loses the values set so far, so SetValue and SetDefaultValues check for
// an open edit first.
void TArmoireQry::Edit()
{
    if (!FActive)
        InitialiseQry(FGuid);
    if (FRows.columns().isEmpty()) {
        // An empty result still names its columns from the table.
        QList<platform::SqlColumn> columns = FDb.tableColumns(QLatin1String(kArmoireTable));
        // Without the column names the buffer would have no places, and SetValue would find no
        // column and drop each value.
        FRows = platform::SqlRecordset(columns, {});
    }
    FBuffer.clear();
    FExisting = !FRows.eof();
    FExistingGuid.clear();
    for (int i = 0; i < ColumnCount(); ++i)
        FBuffer << (FExisting ? FRows.value(i) : QVariant());
    // The GUID as stored is kept apart from the buffer, so that Post still finds the row after the
    // buffer's GUID has been changed.
    if (FExisting)
        FExistingGuid = FRows.value(QStringLiteral("GUID")).toString();
    FEditing = true;
}

// During an edit the buffer answers, so values set but not yet posted are seen; otherwise the
// current row does. An unknown column gives a null during an edit, and so does an empty selection
// outside one.
QVariant TArmoireQry::Value(const QString& column) const
{
    if (FEditing) {
        const int i = FRows.indexOf(column);
        return i >= 0 ? FBuffer.value(i) : QVariant();
    }
    return FRows.eof() ? QVariant() : FRows.value(column);
}

// Opens an edit when none is open. A name that the table does not have is ignored, which lets the
// built-in values be offered without checking each column first.
void TArmoireQry::SetValue(const QString& column, const QVariant& value)
{
    if (!FEditing)
        Edit();
    const int i = FRows.indexOf(column);
    if (i >= 0)
        FBuffer[i] = value;
}

void TArmoireQry::SetValueAt(int index, const QVariant& value)
{
    if (!FEditing)
        Edit();
    if (index >= 0 && index < FBuffer.size())
        FBuffer[index] = value;
}

void TArmoireQry::Post(bool selectWritten)
{
    if (!FEditing)
        return;
    if (FExisting) {
        // The values follow the order of the columns in the SET list, and the stored GUID comes
        // last for the WHERE mark.
        QVariantList values = FBuffer;
        values << FExistingGuid;
        FDb.execute(QStringLiteral("UPDATE %1 SET %2 WHERE GUID = ?").arg(Table(), QuotedColumns(FRows, " = ?")),
                    values);
    } else {
        QString marks;
        marks.reserve(3 * ColumnCount());
        for (int i = 0; i < ColumnCount(); ++i)
            marks += i == 0 ? QLatin1String("?") : QLatin1String(", ?");
        FDb.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Table(), QuotedColumns(FRows, ""), marks),
                    FBuffer);
    }
    if (!selectWritten) {
        Close();
        return;
    }
    // The selection shows what was written.
    const QString written = FBuffer.value(FRows.indexOf(QStringLiteral("GUID"))).toString();
    // The buffer's GUID is used, as the edit may have changed it, and it is copied out first
    // because InitialiseQry clears the buffer.
    InitialiseQry(written);
}

// ---------------------------------------------------------------- default values

namespace {

// The built-in values of a sheet, given to `set` column by column.
void BuiltInValues(const std::function<void(const char* name, const QVariant& value)>& set)
{
    for (const char* n : {"MarqueApp", "TypeEnv", "Couleur", "Matiere", "Dimensions", "IndiceIP", "IndiceIK",
                          "IndiceService", "GaineCable", "Charniere", "Serrure", "Etiquette", "CoupureGeneral",
                          "Disjoncteurs", "Alimentation", "DepartCables", "BorniersPosition", "BorniersType",
                          "DispositionJdbHrz", "ImplantationMateriel"})
        set(n, 1);
    set("Position", 2);
    set("Forme", 4);
    set("ReperageType", 2);
    for (const char* n : {"DimensionH", "DimensionL", "DimensionP", "SeparationTrspt"})
        set(n, QVariant());
    for (const char* n : {"Socle", "Porte", "RepDepart", "RepGoulottes", "RepPlastrons", "RepCellules", "PortePlans",
                          "TerreBorneIndif", "CableIndif", "JdbRepartPhaseIndif", "RespectCCTP"})
        set(n, true);
    for (const char* n : {"ReperageFils", "ReperageDeparts", "ReperageMateriel", "TerreBorne", "TerreCollBarrette",
                          "CableToron", "CableGoulotte", "JdbRepartPhasePoly", "JdbRepartPhaseMultic",
                          "JdbRepartPhaseRepart"})
        set(n, false);
}

} // namespace

void SetBuiltInInfArmoire(platform::TDataSet& ds)
{
    BuiltInValues([&ds](const char* name, const QVariant& value) {
        if (platform::TField* f = ds.FindField(QLatin1String(name)))
            Assign(*f, value);
    });
}

namespace {

// The default row's sheet columns (or the built-in values when `def` is not a
// single row) into the edit buffer of a query.
void SetDefaultValues(platform::SqlRecordset def, TArmoireQry& qry)
{
    // A second Edit would wipe what the caller has already put in the buffer, such as the GUID
    // that UpdateSheet sets before coming here.
    if (!qry.Editing())
        qry.Edit();
    if (def.rowCount() != 1) {
        // Booleans as the table stores them.
        BuiltInValues([&qry](const char* name, const QVariant& value) {
            qry.SetValue(QLatin1String(name),
                         value.typeId() == QMetaType::Bool ? QVariant(qint64(value.toBool() ? 1 : 0)) : value);
        });
        return;
    }
    // Copying starts at index 2, so the default row's own GUID and Repere never replace those of
    // the sheet being filled.
    def.first();
    // Both selections list the table's columns, most often in the same order:
    // the column at the same place is taken when it bears the name.
    for (int i = kFirstSheetColumn; i < def.fieldCount(); ++i) {
        const QString& name = def.column(i).name;
        if (i < qry.ColumnCount() && qry.Rows().column(i).name == name)
            qry.SetValueAt(i, def.value(i));
        else
            qry.SetValue(name, def.value(i));
    }
}

// The sheet of `guid` named `repere`; the default row, read only when a new
// row needs it, comes from `defaults`.
bool UpdateSheet(platform::SqlConnection& db, const QString& guid, const QString& repere,
                 const std::function<platform::SqlRecordset()>& defaults)
{
    if (guid.isEmpty())
        return false;
    TArmoireQry qry(db);
    qry.InitialiseQry(guid);
    if (qry.RecordCount() > 0) {
        // Letter case is ignored: with "TD1" stored, "td1" counts as the same reference and
        // nothing is written. A different reference rewrites the row with only its Repere changed.
        if (qry.Value(QStringLiteral("Repere")).toString().compare(repere, Qt::CaseInsensitive) == 0)
            return false;
        JoinSheetWriteBatch(db);
        qry.Edit();
    } else {
        JoinSheetWriteBatch(db);
        qry.Edit();
        qry.SetValue(QStringLiteral("GUID"), guid);
        SetDefaultValues(defaults(), qry);
    }
    qry.SetValue(QStringLiteral("Repere"), repere);
    // The query ends with this function, so selecting the written row again would be wasted work.
    qry.Post(false);
    return true;
}

} // namespace

void GetDefaultInfArmoire(platform::SqlConnection& db, TArmoireQry& qry) { SetDefaultValues(SelectDefault(db), qry); }

bool MajInfArmoire(platform::SqlConnection& db, const QString& guid, const QString& repere)
{
    return UpdateSheet(db, guid, repere, [&db] { return SelectDefault(db); });
}

bool MajInfArmoire(platform::SqlConnection& db, const QString& guid, const QString& repere,
                   std::optional<platform::SqlRecordset>& defaults)
{
    return UpdateSheet(db, guid, repere, [&db, &defaults] {
        // The optional tells a default not read yet from one read and found empty, so an absent
        // default row is not looked up again for each new sheet.
        if (!defaults)
            defaults = SelectDefault(db);
        return *defaults;
    });
}

QHash<QString, QString> SheetReferencesByGuid(platform::SqlConnection& db)
{
    QHash<QString, QString> references;
    QHash<QString, int> rowsOfGuid; // by the GUID in capitals
    platform::SqlRecordset rows = db.select(QStringLiteral("SELECT GUID, Repere FROM %1").arg(Table()));
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.value(0).isNull())
            continue;
        const QString guid = rows.value(0).toString();
        // Each row counts under its capitalised GUID, but only the first is entered. With "ab1"
        // then "AB1", "ab1" is entered, the count reaches 2 and the loop below takes the entry out
        // again.
        if (++rowsOfGuid[guid.toUpper()] == 1 && guid != QLatin1String(kArmoireDefaultGuid))
            references.insert(guid, rows.value(1).toString());
    }
    for (auto it = references.begin(); it != references.end();)
        it = rowsOfGuid.value(it.key().toUpper()) > 1 ? references.erase(it) : std::next(it);
    return references;
}

void EffaceArmoire(platform::SqlConnection& db, const QString& guid)
{
    // The rowid narrows the deletion to one row, even when several rows bear the GUID; with no row
    // nothing happens.
    platform::SqlRecordset rows =
        db.select(QStringLiteral("SELECT rowid FROM %1 WHERE GUID = ?").arg(Table()), {guid});
    if (rows.rowCount() > 0) {
        rows.first();
        db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Table()), {rows.value(0)});
    }
}

bool RemplaceGUIDInfoArmoire(platform::SqlConnection& db, const QString& oldGuid, const QString& newGuid)
{
    // Checked before the change, so that this call does not give newGuid to a second row.
    if (db.select(QStringLiteral("SELECT GUID FROM %1 WHERE GUID = ?").arg(Table()), {newGuid}).rowCount() > 0)
        return false;
    platform::SqlRecordset rows =
        db.select(QStringLiteral("SELECT rowid FROM %1 WHERE GUID = ?").arg(Table()), {oldGuid});
    if (rows.rowCount() > 0) {
        rows.first();
        db.execute(QStringLiteral("UPDATE %1 SET GUID = ? WHERE rowid = ?").arg(Table()), {newGuid, rows.value(0)});
    }
    // Also reached when oldGuid has no row: true means that newGuid was free, not that a row was
    // changed.
    return true;
}

void GetDefaultInfArmoire(platform::SqlConnection& db, platform::TDataSet& dataset)
{
    platform::SqlRecordset def = SelectDefault(db);
    if (def.rowCount() != 1) {
        SetBuiltInInfArmoire(dataset);
        return;
    }
    def.first();
    for (int i = kFirstSheetColumn; i < def.fieldCount(); ++i)
        if (platform::TField* f = dataset.FindField(def.column(i).name))
            Assign(*f, def.value(i));
}

void SetDefaultInfArmoire(platform::SqlConnection& db, platform::TDataSet& dataset)
{
    try {
        TArmoireQry qry(db);
        qry.InitialiseQry(QLatin1String(kArmoireDefaultGuid));
        // The default row is the one named DEFAULT among the rows of GUID "000".
        qry.Edit();
        // Columns that the dataset lacks keep what Edit loaded: the stored default's value, or
        // null in a new row.
        for (int i = kFirstSheetColumn; i < qry.ColumnCount(); ++i)
            if (platform::TField* f = dataset.FindField(qry.ColumnName(i)))
                qry.SetValue(qry.ColumnName(i), StoredValue(*f));
        qry.SetValue(QStringLiteral("Repere"), QLatin1String(kArmoireDefaultRepere));
        qry.SetValue(QStringLiteral("GUID"), QLatin1String(kArmoireDefaultGuid));
        qry.Post();
    } catch (const std::exception&) {
        // A failing default never blocks the board operation.
    }
}

void SetDefaultInfArmoire(platform::SqlConnection& db, const TArmoireQry& sheet)
{
    try {
        if (!sheet.Active() || sheet.RecordCount() == 0)
            return;
        TArmoireQry qry(db);
        qry.InitialiseQry(QLatin1String(kArmoireDefaultGuid));
        qry.Edit();
        for (int i = kFirstSheetColumn; i < qry.ColumnCount(); ++i)
            if (sheet.Rows().hasField(qry.ColumnName(i)))
                qry.SetValue(qry.ColumnName(i), sheet.Value(qry.ColumnName(i)));
        qry.SetValue(QStringLiteral("Repere"), QLatin1String(kArmoireDefaultRepere));
        qry.SetValue(QStringLiteral("GUID"), QLatin1String(kArmoireDefaultGuid));
        qry.Post();
    } catch (const std::exception&) {
        // A failing default never blocks the board operation.
    }
}

// ---------------------------------------------------------------- query <-> dataset

void ArmoireQry2FerDB(const TArmoireQry& qry, platform::TDataSet& ferDS)
{
    if (!ferDS.Active())
        ferDS.Open();
    ferDS.First();
    ferDS.Append();
    const platform::SqlRecordset& rows = qry.Rows();
    for (int i = 0; i < rows.fieldCount(); ++i)
        if (platform::TField* f = ferDS.FindField(rows.column(i).name))
            Assign(*f, qry.Value(rows.column(i).name));
    platform::TField* guid = ferDS.FindField(QStringLiteral("GUID"));
    if (guid && !guid->AsString().isEmpty())
        ferDS.Post();
}

void ArmoireDB2FerDB(platform::SqlConnection& db, const QString& guid, platform::TDataSet& ferDS)
{
    if (!ferDS.Active())
        ferDS.Open();
    TArmoireQry qry(db);
    qry.InitialiseQry(guid);
    if (qry.RecordCount() > 0)
        ArmoireQry2FerDB(qry, ferDS);
    qry.Close();
    ferDS.First();
}

void GetArmoireFerDB2Qry(TArmoireQry& qry, platform::TDataSet& ferDS, const std::function<void(const QString&)>& report)
{
    // Edit comes first because it fills in the column names of an empty selection; without them
    // the loop would have nothing to copy.
    qry.Edit();
    if (!ferDS.Active())
        ferDS.Open();
    ferDS.First();
    // Unlike the default-row copies, this goes through every column, GUID and Repere included; the
    // GUID copied here decides in ArmoireFerDB2Qry whether the row is written.
    for (int i = 0; i < qry.ColumnCount(); ++i) {
        const QString name = qry.ColumnName(i);
        // The try sits inside the loop so that a failing column keeps the value Edit loaded and
        // the ones after it are still copied.
        try {
            if (platform::TField* f = ferDS.FindField(name))
                qry.SetValue(name, StoredValue(*f));
        } catch (const std::exception& e) {
            if (report)
                report(QStringLiteral("%1 : %2").arg(name, QString::fromUtf8(e.what())));
        }
    }
}

void ArmoireFerDB2Qry(TArmoireQry& qry, platform::TDataSet& ferDS, const std::function<void(const QString&)>& report)
{
    GetArmoireFerDB2Qry(qry, ferDS, report);
    // With an empty GUID nothing is written and the query stays in edit, its buffer filled.
    if (!qry.Value(QStringLiteral("GUID")).toString().isEmpty())
        qry.Post();
}

} // namespace fer
