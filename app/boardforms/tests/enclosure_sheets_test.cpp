// The enclosure sheets between table Armoire and the enclosure dataset.
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/enclosure_sheets.h"
#include "platform/dataset/field.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

using platform::SqlConnection;

// Each test gets its own copy of the staged ModelAfr.cfg, opened as a database, and an empty open
// dataset for one enclosure sheet. A sheet travels both ways through TArmoireQry, which is first
// set on a GUID: ArmoireQry2FerDB fills the dataset from it and ArmoireFerDB2Qry writes the
// dataset back. The row with GUID '000' holds the defaults for new sheets. A record has to be
// appended or edited before its fields are set, and the tests that write a sheet post it first.
class EnclosureSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        const QString cfg = dir.filePath(QStringLiteral("p.cfg"));
        // Tests change rows, add columns and even drop the table, so they work on a copy. A failed
        // copy ends SetUp, and the test body is then not run.
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries over the permissions of the source, so a copy of a read-only file
        // could not be written to.
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<SqlConnection>(cfg);
        db->open();
        ds = CreateRecordDataset(QStringLiteral("FerArmoire"));
        ds->Open();
    }
    QVariant Stored(const QString& guid, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is placed in the text between double
        // quotes; the GUID is bound. A missing row gives a marker text, which keeps it apart from
        // a column that is null.
        auto rows = db->select(QStringLiteral("SELECT \"%1\" FROM Armoire WHERE GUID = ?").arg(column), {guid});
        return rows.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rows.value(0);
    }
    int Rows(const QString& guid)
    {
        return int(db->select(QStringLiteral("SELECT GUID FROM Armoire WHERE GUID = ?"), {guid}).rowCount());
    }
    int Int(const char* field) { return ds->FieldByName(QLatin1String(field)).Value().toInt(); }
    bool Bool(const char* field) { return ds->FieldByName(QLatin1String(field)).Value().toBool(); }

    // Members are destroyed in reverse order, so the dataset and the connection go before the
    // folder holding the database file is removed.
    QTemporaryDir dir;
    std::unique_ptr<SqlConnection> db;
    std::unique_ptr<TJvKprFerDataset> ds;
};

TEST_F(EnclosureSheets, ANewSheetTakesTheDefaultRowAndElseTheBuiltInValues)
{
    // The shipped default row, then an edited one, then none and two.
    db->execute(QStringLiteral("UPDATE Armoire SET IndiceIP = 54, Couleur = 3 WHERE GUID = '000'"));
    ds->Append();
    // Fills the record just appended without posting it, so Cancel can drop it and the next round
    // starts afresh.
    GetDefaultInfArmoire(*db, *ds);
    EXPECT_EQ(Int("IndiceIP"), 54);
    EXPECT_EQ(Int("Couleur"), 3);
    EXPECT_EQ(Int("Forme"), 4);
    ds->Cancel();

    // The order matters: the first statement removes the default row, so the second leaves exactly
    // two. Neither is then used: IndiceIP comes out as the built-in 1, not 65 or 66.
    for (const char* setup : {"DELETE FROM Armoire WHERE GUID = '000'",
                              "INSERT INTO Armoire (GUID, Repere, IndiceIP) VALUES ('000', 'DEFAULT', 65), ('000', 'DEFAULT', 66)"}) {
        db->execute(QLatin1String(setup));
        ds->Append();
        GetDefaultInfArmoire(*db, *ds);
        EXPECT_EQ(Int("Position"), 2) << setup;
        EXPECT_EQ(Int("Forme"), 4) << setup;
        EXPECT_EQ(Int("IndiceIP"), 1) << setup;
        EXPECT_EQ(Int("ReperageType"), 2) << setup;
        EXPECT_TRUE(Bool("Socle")) << setup;
        EXPECT_TRUE(Bool("TerreBorneIndif")) << setup;
        EXPECT_FALSE(Bool("TerreBorne")) << setup;
        // The built-in values leave this dimension null, not 0.
        EXPECT_TRUE(ds->FieldByName(QStringLiteral("DimensionH")).IsNull()) << setup;
        ds->Cancel();
    }
}

TEST_F(EnclosureSheets, ASheetIsInsertedThenUpdatedUnderItsGuidTakenLiterally)
{
    // A GUID carrying quotes and SQL goes in as a value, never as SQL text.
    const QString guid = QStringLiteral("{x'); DELETE FROM Armoire; --\"}");
    TArmoireQry qry(*db);
    qry.InitialiseQry(guid);
    // No row yet, so the write below must insert one.
    ASSERT_EQ(qry.RecordCount(), 0);
    ds->Append();
    ds->FieldByName(QStringLiteral("GUID")).SetAsString(guid);
    ds->FieldByName(QStringLiteral("Repere")).SetAsString(QStringLiteral("TD1"));
    // Called after the GUID and the mark are set, and it must not replace them with those of the
    // default row: the sheet is found below under its own GUID with mark TD1.
    GetDefaultInfArmoire(*db, *ds);
    // Set after the defaults, which would otherwise overwrite it.
    ds->FieldByName(QStringLiteral("IndiceIP")).SetAsInteger(54);
    ds->FieldByName(QStringLiteral("Observations")).SetAsString(QStringLiteral("Local technique"));
    ds->Post();
    ArmoireFerDB2Qry(qry, *ds);
    EXPECT_EQ(Rows(guid), 1);
    // The default row is still there, so the DELETE inside the GUID was not run.
    EXPECT_EQ(Rows(QStringLiteral("000")), 1);
    EXPECT_EQ(Stored(guid, QStringLiteral("IndiceIP")).toInt(), 54);
    EXPECT_EQ(Stored(guid, QStringLiteral("Repere")).toString(), QStringLiteral("TD1"));
    EXPECT_EQ(Stored(guid, QStringLiteral("Observations")).toString(), QStringLiteral("Local technique"));
    EXPECT_EQ(Stored(guid, QStringLiteral("Socle")).toInt(), 1);

    // Read back into an empty dataset, changed and written again: one row.
    auto again = CreateRecordDataset(QStringLiteral("FerArmoire"));
    TArmoireQry read(*db);
    read.InitialiseQry(guid);
    ASSERT_EQ(read.RecordCount(), 1);
    ArmoireQry2FerDB(read, *again);
    again->First();
    EXPECT_EQ(again->FieldByName(QStringLiteral("IndiceIP")).Value().toInt(), 54);
    again->Edit();
    again->FieldByName(QStringLiteral("IndiceIP")).SetAsInteger(65);
    again->FieldByName(QStringLiteral("DimensionH")).Clear();
    again->Post();
    // This query already found its row, so the same call now updates it and the count stays at 1.
    ArmoireFerDB2Qry(read, *again);
    EXPECT_EQ(Rows(guid), 1);
    EXPECT_EQ(Stored(guid, QStringLiteral("IndiceIP")).toInt(), 65);
    // A cleared field is stored as null, so the old value does not linger in the row.
    EXPECT_TRUE(Stored(guid, QStringLiteral("DimensionH")).isNull());
}

TEST_F(EnclosureSheets, ColumnsWhoseNamesNeedQuotingAreWrittenOnInsertAndUpdate)
{
    // Names with a space, a double quote and an SQL word: each is written as its own column.
    const char* const names[] = {"Note libre", "Cote \"A\"", "Order"};
    for (const char* n : names)
        db->execute(QStringLiteral("ALTER TABLE Armoire ADD COLUMN %1 TEXT")
                        .arg(platform::QuoteIdentifier(QString::fromUtf8(n))));
    const QString guid = QStringLiteral("{Q1}");
    // The first round finds no row and inserts; the second finds that row and updates it, through
    // the same calls.
    for (const char* round : {"insert", "update"}) {
        TArmoireQry qry(*db);
        qry.InitialiseQry(guid);
        qry.Edit();
        qry.SetValue(QStringLiteral("GUID"), guid);
        // Each value carries the name of the round, so a value left from the insert cannot pass
        // for the update.
        qry.SetValue(QStringLiteral("Repere"), QStringLiteral("TD-%1").arg(QLatin1String(round)));
        for (const char* n : names)
            qry.SetValue(QString::fromUtf8(n), QStringLiteral("%1 %2").arg(QLatin1String(round), QString::fromUtf8(n)));
        qry.SetValue(QStringLiteral("IndiceIP"), 44);
        qry.Post();
        EXPECT_EQ(Rows(guid), 1) << round;
        EXPECT_EQ(Stored(guid, QStringLiteral("Repere")).toString(), QStringLiteral("TD-%1").arg(QLatin1String(round)));
        EXPECT_EQ(Stored(guid, QStringLiteral("IndiceIP")).toInt(), 44) << round;
        for (const char* n : names) {
            // Stored only puts plain quotes around a column name, which would break on the one
            // that contains a double quote, so the name is quoted by QuoteIdentifier here.
            auto rows = db->select(QStringLiteral("SELECT %1 FROM Armoire WHERE GUID = ?")
                                       .arg(platform::QuoteIdentifier(QString::fromUtf8(n))),
                                   {guid});
            ASSERT_EQ(rows.rowCount(), 1) << round << n;
            EXPECT_EQ(rows.value(0).toString(), QStringLiteral("%1 %2").arg(QLatin1String(round), QString::fromUtf8(n)))
                << round;
        }
    }
    EXPECT_EQ(Rows(QStringLiteral("000")), 1);
}

TEST_F(EnclosureSheets, ARowWithoutGuidIsNeitherPostedNorWritten)
{
    db->execute(QStringLiteral("INSERT INTO Armoire (GUID, Repere, IndiceIP) VALUES ('', 'X', 20)"));
    TArmoireQry qry(*db);
    qry.InitialiseQry(QString());
    ASSERT_EQ(qry.RecordCount(), 1);
    ArmoireQry2FerDB(qry, *ds);
    // The values are copied, but the record stays in insert state because it has no GUID to be
    // posted under.
    EXPECT_EQ(ds->State(), platform::TDataSetState::dsInsert);
    ds->Cancel();

    TArmoireQry none(*db);
    none.InitialiseQry(QStringLiteral("NOBOARD"));
    ds->Append();
    ds->FieldByName(QStringLiteral("IndiceIP")).SetAsInteger(30);
    ds->Post();
    // All rows are counted, since a row written without a GUID could not be looked up by one.
    const int before = int(db->select(QStringLiteral("SELECT GUID FROM Armoire")).rowCount());
    ArmoireFerDB2Qry(none, *ds);
    EXPECT_EQ(int(db->select(QStringLiteral("SELECT GUID FROM Armoire")).rowCount()), before);
}

TEST_F(EnclosureSheets, TheDefaultRowIsCreatedOrReplacedAndAFailureIsSwallowed)
{
    ds->Append();
    ds->FieldByName(QStringLiteral("GUID")).SetAsString(QStringLiteral("G1"));
    ds->FieldByName(QStringLiteral("Repere")).SetAsString(QStringLiteral("TD1"));
    SetBuiltInInfArmoire(*ds);
    // 44 differs from the built-in 1, so the default row can only have taken it from this record.
    ds->FieldByName(QStringLiteral("IndiceIP")).SetAsInteger(44);
    ds->Post();
    // The shipped default row replaced, then a missing one created.
    for (const bool missing : {false, true}) {
        const char* setup = missing ? "missing" : "present";
        if (missing)
            db->execute(QStringLiteral("DELETE FROM Armoire WHERE GUID = '000'"));
        // The current record becomes the default row under '000' and DEFAULT. Its own GUID and
        // mark are not carried over, so no G1 row appears.
        SetDefaultInfArmoire(*db, *ds);
        EXPECT_EQ(Rows(QStringLiteral("000")), 1) << setup;
        EXPECT_EQ(Stored(QStringLiteral("000"), QStringLiteral("IndiceIP")).toInt(), 44) << setup;
        EXPECT_EQ(Stored(QStringLiteral("000"), QStringLiteral("Repere")).toString(), QStringLiteral("DEFAULT"));
        EXPECT_EQ(Rows(QStringLiteral("G1")), 0);
    }
    // With the table gone, SQL on it fails, and the error must not reach the caller.
    db->execute(QStringLiteral("DROP TABLE Armoire"));
    EXPECT_NO_THROW(SetDefaultInfArmoire(*db, *ds));
}

TEST_F(EnclosureSheets, ABoardsSheetIsLoadedForPrintingAndAnUnknownBoardLeavesTheDatasetEmpty)
{
    db->execute(QStringLiteral("INSERT INTO Armoire (GUID, Repere, IndiceIP) VALUES ('{B1}', 'TD1', 54)"));
    // Closed first, so that the load itself has to leave the dataset open.
    ds->Close();
    ArmoireDB2FerDB(*db, QStringLiteral("{B1}"), *ds);
    ASSERT_TRUE(ds->Active());
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Repere")).AsString(), QStringLiteral("TD1"));
    EXPECT_EQ(Int("IndiceIP"), 54);
    auto other = CreateRecordDataset(QStringLiteral("FerArmoire"));
    ArmoireDB2FerDB(*db, QStringLiteral("{NONE}"), *other);
    // An unknown board still opens the dataset, so a caller can tell it by the record count of 0.
    EXPECT_TRUE(other->Active());
    EXPECT_EQ(other->RecordCount(), 0);
}

} // namespace
} // namespace fer
