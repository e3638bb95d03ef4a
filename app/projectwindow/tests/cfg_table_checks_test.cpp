// The tables of a project's configuration database that the tree check makes
// sure of: a missing table copied from the model and said, missing columns
// added, the folios and images of no distribution deleted, a folio without a
// GUID given one, and the duplicate images of a circuit; the enclosure sheets
// of the boards, and the rows that follow a board's new GUID.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/sheet_write_batch.h"
#include "controls/enclosure_info_form.h"
#include "editing/delete_distrib.h"
#include "editing/diagram_order.h"
#include "platform/dataset/dataset.h"
#include "platform/files/disk_lookups.h"
#include "platform/dataset/field.h"
#include "projectwindow/enclosure_sheet_edit.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "projectwindow/board_table_rows.h"
#include "projectwindow/cfg_table_checks.h"
#include "projectwindow/mdi_child.h"
#include "records/file_version.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "sample_project_fixture.h"
#include "services/folders.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// The model database the missing tables come from.
const QString kModel = QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg");

struct CfgTableChecks : ProjectFolderTest {
    std::unique_ptr<TMDIChild> doc;
    platform::SqlConnection* cfg = nullptr;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(CopySample(dir));
        // A file of this version, not a new project.
        doc->FOrigineVersion.Version = kFileVersion;
        doc->FOrigineVersion.Revision = kFileRevision;
        cfg = doc->CfgConnection();
        ASSERT_TRUE(cfg);
        cfg->open();
        // Every table of the model, whatever the sample was made with.
        CheckTablesAnnexes(*doc, kModel);
        for (const char* table : {"Armoire", "Folios", "ImagesDoc", "ArcFlash", "ArcFlashDetail", "ExchangeHistory"})
            ASSERT_TRUE(cfg->tableExists(QString::fromLatin1(table))) << table;
        shown.clear();
    }
    void TearDown() override
    {
        doc->SetAffModified(false);
        doc.reset();
        ProjectFolderTest::TearDown();
    }
    QString Guid(TAfrListItems& list, const QString& ref) { return list.GetIdx(list.NoItem(ref))->GUID.text(); }
    QStringList Column(const QString& sql)
    {
        QStringList out;
        platform::SqlRecordset r = cfg->select(sql);
        for (r.first(); !r.eof(); r.next())
            out << r.value(0).toString();
        return out;
    }
    bool HasColumn(const QString& table, const QString& column)
    {
        for (const platform::SqlColumn& c : cfg->tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    bool Said(const QString& table)
    {
        return std::any_of(shown.cbegin(), shown.cend(), [&](const QString& s) {
            return s.contains(QStringLiteral("La table \"%1\" n'a pas été trouvée").arg(table));
        });
    }
};

} // namespace

// The circuits-on-folios table: copied with its key when the project lacks
// it (said, unless the project was just converted), left alone when it is
// there, and nothing when the model has none.
TEST_F(CfgTableChecks, TheCircuitsOnFoliosTableIsRecreatedFromTheModel)
{
    const QString table = QStringLiteral("CirOnFolio");
    for (const bool fileUpdated : {false, true}) {
        cfg->execute(QStringLiteral("DROP TABLE IF EXISTS CirOnFolio"));
        shown.clear();
        doc->FileUpdated = fileUpdated;
        EXPECT_TRUE(CreationTableCirOnFolio(*doc, kModel));
        ASSERT_TRUE(cfg->tableExists(table));
        EXPECT_EQ(Said(table), !fileUpdated);
        // The key holds: one row per circuit GUID.
        cfg->execute(QStringLiteral("INSERT INTO CirOnFolio (CirGUID) VALUES ('{A}')"));
        EXPECT_ANY_THROW(cfg->execute(QStringLiteral("INSERT INTO CirOnFolio (CirGUID) VALUES ('{A}')")));
    }
    doc->FileUpdated = false;
    shown.clear();
    EXPECT_FALSE(CreationTableCirOnFolio(*doc, kModel));
    EXPECT_EQ(Column(QStringLiteral("SELECT CirGUID FROM CirOnFolio")), QStringList{QStringLiteral("{A}")});
    EXPECT_FALSE(Said(table));
    // A model without the table gives nothing.
    cfg->execute(QStringLiteral("DROP TABLE CirOnFolio"));
    EXPECT_FALSE(CreationTableCirOnFolio(*doc, dir.filePath(QStringLiteral("absent.cfg"))));
    EXPECT_FALSE(cfg->tableExists(table));
}

TEST_F(CfgTableChecks, AMissingTableIsCopiedFromTheModelAndSaidUnlessTheProjectIsNew)
{
    struct Case {
        const char* table;
        bool (*check)(TMDIChild&, const QString&);
    };
    for (const Case k : {Case{"Folios", &CheckTableFolios},
                         Case{"ExchangeHistory", &CheckTableExchangeHistory},
                         Case{"ArcFlash", &CheckTableArcFlash},
                         Case{"ArcFlashDetail", &CheckTableArcFlashDetail},
                         Case{"PertesJoule", &CheckTablePertesJoule},
                         Case{"ImagesDoc", &CheckTableImagesDoc}}) {
        const QString table = QString::fromLatin1(k.table);
        for (const bool fileUpdated : {false, true}) {
            cfg->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
            shown.clear();
            doc->FileUpdated = fileUpdated;
            EXPECT_FALSE(k.check(*doc, kModel));
            EXPECT_TRUE(cfg->tableExists(table)) << k.table;
            EXPECT_EQ(Said(table), !fileUpdated) << k.table << " an opening that repaired says nothing more";
        }
    }
    doc->FileUpdated = false;
    // The folio associations come silently; HV selectivity at every opening.
    for (const char* table : {"AssoPrtFolios", "SelectiviteHT"})
        cfg->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QString::fromLatin1(table)));
    shown.clear();
    EXPECT_FALSE(CheckTableAssoPrtFolios(*doc, kModel));
    EXPECT_TRUE(CheckTableSelectiviteHT(*doc, kModel));
    EXPECT_TRUE(cfg->tableExists("AssoPrtFolios"));
    EXPECT_TRUE(cfg->tableExists("SelectiviteHT"));
    EXPECT_FALSE(Said("AssoPrtFolios"));
    EXPECT_TRUE(Said("SelectiviteHT"));
    // A file of 4.9 is not below revision 5: the table comes through the failed read, said.
    cfg->execute("DROP TABLE Folios");
    doc->FOrigineVersion.Version = 4;
    doc->FOrigineVersion.Revision = 9;
    shown.clear();
    CheckTableFolios(*doc, kModel);
    EXPECT_TRUE(cfg->tableExists("Folios"));
    EXPECT_TRUE(Said("Folios"));
    // Copied outright for a file of 5.4, without its rows being looked at.
    cfg->execute("DROP TABLE Folios");
    doc->FOrigineVersion.Version = 5;
    doc->FOrigineVersion.Revision = 4;
    CheckTableFolios(*doc, kModel);
    EXPECT_TRUE(cfg->tableExists("Folios"));
}

TEST_F(CfgTableChecks, AnExistingTableGetsTheColumnsItLacksAndNothingIsSaid)
{
    cfg->execute("DROP TABLE IF EXISTS ExchangeHistory");
    cfg->execute("CREATE TABLE ExchangeHistory (IONum INTEGER, IOGUID TEXT)");
    cfg->execute("INSERT INTO ExchangeHistory VALUES (1, 'x')");
    CheckTableExchangeHistory(*doc, kModel);
    for (const char* column : {"IOType", "IONomFichier", "IODate", "IOCanceled"})
        EXPECT_TRUE(HasColumn("ExchangeHistory", QString::fromLatin1(column))) << column;
    EXPECT_EQ(Column("SELECT IOGUID FROM ExchangeHistory"), QStringList{"x"}) << "the rows stay";
    EXPECT_FALSE(Said("ExchangeHistory"));
}

// The save history is made whole, its note included; an older project's,
// without the note, has it added as the project opens.
TEST_F(CfgTableChecks, TheSaveHistoryHoldsTheNoteOfEachSaveInTheModelAndInAnOlderProjectOnceOpened)
{
    platform::SqlConnection model(kModel);
    model.open();
    bool modelNote = false;
    for (const platform::SqlColumn& c : model.tableColumns(QStringLiteral("SaveHistory")))
        modelNote = modelNote || c.name == QLatin1String("_Note");
    EXPECT_TRUE(modelNote);
    model.close();

    // The sample's history as an older version made it.
    ASSERT_TRUE(cfg->tableExists(QStringLiteral("SaveHistory")));
    if (HasColumn(QStringLiteral("SaveHistory"), QStringLiteral("_Note")))
        cfg->execute(QStringLiteral("ALTER TABLE SaveHistory DROP COLUMN _Note"));
    cfg->setUserVersion(4);
    ASSERT_FALSE(HasColumn(QStringLiteral("SaveHistory"), QStringLiteral("_Note")));
    QString same;
    ASSERT_TRUE(doc->WriteFile(same));
    const QString file = doc->FileName();
    doc.reset();
    // Opened as the program opens it, with its model database.
    const QString programModel = Folders().ModelAfrFileNameSet();
    Folders().SetModelAfrFileName(kModel);
    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(file);
    Folders().SetModelAfrFileName(programModel);
    cfg = doc->CfgConnection();
    ASSERT_TRUE(cfg);
    cfg->open();
    EXPECT_TRUE(HasColumn(QStringLiteral("SaveHistory"), QStringLiteral("_Note")));
}

TEST_F(CfgTableChecks, FoliosAndImagesOfNoDistributionGoAndAFolioWithoutGuidGetsOne)
{
    const QString tgbt = Guid(doc->Tableaux(), "TGBT"), td1 = Guid(doc->Tableaux(), "TD1");
    ASSERT_FALSE(tgbt.isEmpty());
    cfg->execute("DROP TABLE IF EXISTS Folios");
    cfg->execute("CREATE TABLE Folios (FolioGUID TEXT, DistribAttache TEXT, RepereFolio TEXT)");
    cfg->execute("INSERT INTO Folios VALUES ('{F1}', ?, 'F1')", {tgbt.toLower()});
    cfg->execute("INSERT INTO Folios VALUES ('', ?, 'F2')", {td1});
    cfg->execute("INSERT INTO Folios VALUES ('{F3}', '{GONE}', 'F3')");
    cfg->execute("INSERT INTO Folios VALUES ('{F4}', '', 'F4')");
    CheckTableFolios(*doc, kModel);
    EXPECT_EQ(Column("SELECT RepereFolio FROM Folios ORDER BY RepereFolio"), (QStringList{"F1", "F2"}));
    const QString given = Column("SELECT FolioGUID FROM Folios WHERE RepereFolio = 'F2'").value(0);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F-]{36}\\}$").match(given).hasMatch()) << given.toStdString();
    EXPECT_TRUE(HasColumn("Folios", "NumPage")) << "the declaration's columns come too";

    cfg->execute("DELETE FROM ImagesDoc");
    cfg->execute("INSERT INTO ImagesDoc (Num, DistributionGUID, FileName) VALUES (1, ?, 'a.png')", {tgbt});
    cfg->execute("INSERT INTO ImagesDoc (Num, DistributionGUID, FileName) VALUES (2, '{GONE}', 'b.png')");
    CheckTableImagesDoc(*doc, kModel);
    EXPECT_EQ(Column("SELECT FileName FROM ImagesDoc"), QStringList{"a.png"});
}

TEST_F(CfgTableChecks, TheImagesOfNoCircuitAndTheRepeatedImagesOfACircuitGo)
{
    const QString tgbt = Guid(doc->Tableaux(), "TGBT");
    const QString c3 = Guid(doc->Circuits(), "C3"), c5 = Guid(doc->Circuits(), "C5");
    ASSERT_FALSE(c3.isEmpty());
    const auto image = [&](int num, const QString& cir, const char* file, int x0, double proportion) {
        cfg->execute("INSERT INTO ImagesDoc (Num, DistributionGUID, CircuitGUID, FileName, Height, Width, x0, y0, "
                     "noArrSymboles, ProportionX) VALUES (?, ?, ?, ?, 10, 20, ?, 3, 0, ?)",
                     {num, tgbt, cir, QString::fromLatin1(file), x0, proportion});
    };
    cfg->execute("DELETE FROM ImagesDoc");
    // One row: left alone, its circuit or not.
    image(1, "{GONE}", "a.png", 5, 1);
    CheckImagesUnifTab(*doc);
    EXPECT_EQ(Column("SELECT Num FROM ImagesDoc"), QStringList{"1"});
    image(2, c3, "p.png", 5, 1);
    image(3, c3.toLower(), "P.PNG", 5, 2); // the same picture at the same place
    image(4, c3, "p.png", 6, 1);           // elsewhere
    image(5, c5, "p.png", 5, 1);           // another circuit
    image(6, c3, "p.png", 5, 3);           // the same again
    CheckImagesUnifTab(*doc);
    EXPECT_EQ(Column("SELECT Num FROM ImagesDoc ORDER BY Num"), (QStringList{"2", "4", "5"}));
}

TEST_F(CfgTableChecks, TheTreeCheckWithTheTablesCompletesThemAndTheSilentOneLeavesThem)
{
    cfg->execute("DROP TABLE ExchangeHistory");
    cfg->execute("CREATE TABLE ExchangeHistory (IONum INTEGER, IOGUID TEXT)");
    EXPECT_FALSE(doc->VerifArbo(2, false));
    EXPECT_FALSE(HasColumn("ExchangeHistory", "IOModele"));
    doc->VerifArbo(0, true);
    EXPECT_TRUE(HasColumn("ExchangeHistory", "IOModele"));
}

TEST_F(CfgTableChecks, TheTreeCheckGivesEachBoardItsSheetAndDropsTheSheetsOfNone)
{
    cfg->execute("DELETE FROM Armoire");
    // The default row of the project, a sheet of a board gone, TGBT's on the floor with a plinth.
    cfg->execute("INSERT INTO Armoire (GUID, Repere, Position, Forme, Socle) VALUES ('000', 'DEFAULT', 3, 2, 1)");
    cfg->execute("INSERT INTO Armoire (GUID, Repere, Position, Socle) VALUES ('{GONE}', 'OLD', 2, 1)");
    const QString tgbt = Guid(doc->Tableaux(), "TGBT"), td1 = Guid(doc->Tableaux(), "TD1");
    cfg->execute("INSERT INTO Armoire (GUID, Repere, Position, Socle) VALUES (?, 'TGBT', 1, 1)", {tgbt});
    CheckTableArmoire(*doc, kModel);
    EXPECT_EQ(Column("SELECT Repere FROM Armoire ORDER BY Repere"), (QStringList{"DEFAULT", "TD1", "TGBT"}));
    EXPECT_EQ(Column("SELECT Socle FROM Armoire WHERE Repere = 'TGBT'"), QStringList{"0"}) << "no plinth on the floor";
    // The new sheet takes the default row's values.
    EXPECT_EQ(Column("SELECT Position || '/' || Forme FROM Armoire WHERE GUID = '" + td1 + "'"), QStringList{"3/2"});
    // Without a default row, the built-in values.
    cfg->execute("DELETE FROM Armoire WHERE GUID <> ?", {tgbt});
    CheckTableArmoire(*doc, kModel);
    EXPECT_EQ(Column("SELECT Position || '/' || Forme || '/' || Socle FROM Armoire WHERE GUID = '" + td1 + "'"),
              QStringList{"2/4/1"});
}

TEST_F(CfgTableChecks, ABoardWrittenKeepsItsSheetUnderItsReferenceAndADeletedOneTakesItsRowsAlong)
{
    cfg->execute("DELETE FROM Armoire");
    const int td1 = doc->Tableaux().NoItem("TD1");
    const QString guid = Guid(doc->Tableaux(), "TD1");
    TRecTab rec{};
    ASSERT_TRUE(doc->LitTab(td1, rec));
    rec.TabData.DesiTab.setText("Atelier");
    doc->EcritTab(td1, rec);
    EXPECT_EQ(Column("SELECT Repere FROM Armoire WHERE GUID = '" + guid + "'"), QStringList{"TD1"});
    // Renamed: the sheet follows under the same GUID.
    cfg->execute("UPDATE Armoire SET Repere = 'OLD NAME', Forme = 3");
    MajInfArmoire(*doc, rec);
    EXPECT_EQ(Column("SELECT Repere || '/' || Forme FROM Armoire WHERE GUID = '" + guid + "'"),
              QStringList{"TD1/3"});
    // A sheet table that cannot be written: the board is written anyway.
    cfg->execute("ALTER TABLE Armoire RENAME TO ArmoireAside");
    cfg->execute("CREATE TABLE Armoire (Autre TEXT)");
    rec.TabData.DesiTab.setText("Atelier 2");
    doc->EcritTab(td1, rec);
    TRecTab read{};
    ASSERT_TRUE(doc->LitTab(td1, read));
    EXPECT_EQ(read.TabData.DesiTab.text(), "Atelier 2");
    cfg->execute("DROP TABLE Armoire");
    cfg->execute("ALTER TABLE ArmoireAside RENAME TO Armoire");
    // Deleted: its sheet and its folios go, the others stay.
    cfg->execute("DELETE FROM Folios");
    cfg->execute("INSERT INTO Folios (FolioGUID, DistribAttache) VALUES ('{F1}', ?)", {guid.toLower()});
    cfg->execute("INSERT INTO Folios (FolioGUID, DistribAttache) VALUES ('{F2}', ?)", {Guid(doc->Tableaux(), "TGBT")});
    EffaceArmoire(*doc, guid);
    EffaceFoliosDistrib(*doc, guid);
    EXPECT_TRUE(Column("SELECT GUID FROM Armoire WHERE GUID = '" + guid + "'").isEmpty());
    EXPECT_EQ(Column("SELECT FolioGUID FROM Folios"), QStringList{"{F2}"});
}

// Within a run a board written again finds its sheet as the database holds it:
// a row changed or removed since, or the next run, is looked at again.
TEST_F(CfgTableChecks, ABoardWrittenAgainWithinARunFindsItsSheetAsTheDatabaseHoldsIt)
{
    cfg->execute("DELETE FROM Armoire");
    const int td1 = doc->Tableaux().NoItem("TD1");
    const QString guid = Guid(doc->Tableaux(), "TD1");
    TRecTab rec{};
    ASSERT_TRUE(doc->LitTab(td1, rec));
    const auto repere = [&] { return Column("SELECT Repere FROM Armoire WHERE GUID = '" + guid + "'"); };
    {
        const platform::DiskLookupScope run;
        MajInfArmoire(*doc, rec);
        MajInfArmoire(*doc, rec);
        EXPECT_EQ(repere(), QStringList{"TD1"});
        cfg->execute("UPDATE Armoire SET Repere = 'OLD NAME'");
        MajInfArmoire(*doc, rec);
        EXPECT_EQ(repere(), QStringList{"TD1"}) << "a row renamed within the run";
        cfg->execute("DELETE FROM Armoire");
        MajInfArmoire(*doc, rec);
        EXPECT_EQ(repere(), QStringList{"TD1"}) << "a row deleted within the run";
        TRecTab renamed = rec;
        renamed.TabData.RepTab.setText("TD9");
        MajInfArmoire(*doc, renamed);
        EXPECT_EQ(repere(), QStringList{"TD9"}) << "the board renamed";
        MajInfArmoire(*doc, rec);
        EXPECT_EQ(repere(), QStringList{"TD1"});
    }
    // Written by another connection between two runs.
    {
        platform::SqlConnection other(cfg->databaseName());
        other.open();
        other.execute("UPDATE Armoire SET Repere = 'ELSEWHERE'");
    }
    const platform::DiskLookupScope next;
    MajInfArmoire(*doc, rec);
    EXPECT_EQ(repere(), QStringList{"TD1"}) << "the next run";
}

// Within a run the boards' sheets are found by one reading of the table;
// every board then gets the rows it gets when each asks for its own: a sheet
// under its reference (letter case aside) left as it is, one under another
// reference renamed, a board without one given one, a GUID that two rows
// bear or that the table holds in other letters asked for as before.
TEST_F(CfgTableChecks, ARunWritesEveryBoardsSheetAsEachBoardAskingForItsOwnWould)
{
    // The sheets read only a board's GUID and reference.
    TRecTab model{};
    ASSERT_TRUE(doc->LitTab(1, model));
    std::vector<TRecTab> boards(5, model);
    for (int i = 0; i < 5; ++i) {
        boards[size_t(i)].TabEx.GUID.setText(QStringLiteral("{0000000%1-AAAA-BBBB-CCCC-DDDDDDDDDDDD}").arg(i));
        boards[size_t(i)].TabData.RepTab.setText(QStringLiteral("TD%1").arg(i));
    }
    const auto setUp = [&] {
        cfg->execute("DELETE FROM Armoire");
        cfg->execute("INSERT INTO Armoire (GUID, Repere, Position) VALUES ('000', 'DEFAULT', 3)");
        const auto row = [&](const QString& guid, const QString& repere) {
            cfg->execute("INSERT INTO Armoire (GUID, Repere, Position) VALUES (?, ?, 1)", {guid, repere});
        };
        const auto guid = [&](int i) { return boards[size_t(i)].TabEx.GUID.text(); };
        const auto name = [&](int i) { return boards[size_t(i)].TabData.RepTab.text(); };
        row(guid(0), name(0).toLower());
        row(guid(1), QStringLiteral("OLD NAME"));
        // None for the third.
        row(guid(3), QStringLiteral("OTHER"));
        row(guid(3), name(3));
        row(guid(4).replace(QLatin1Char('A'), QLatin1Char('a')), name(4));
    };
    const auto rows = [&] {
        QStringList all = Column("SELECT GUID || '/' || Repere || '/' || Position FROM Armoire");
        all.sort();
        return all;
    };
    setUp();
    for (const TRecTab& rec : boards)
        MajInfArmoire(*doc, rec);
    const QStringList eachAlone = rows();
    setUp();
    {
        const platform::DiskLookupScope run;
        for (int pass = 0; pass < 2; ++pass)
            for (const TRecTab& rec : boards)
                MajInfArmoire(*doc, rec);
    }
    EXPECT_EQ(rows(), eachAlone);
    EXPECT_TRUE(rows().contains(boards[1].TabEx.GUID.text() + '/' + boards[1].TabData.RepTab.text() + "/1"));
}

// New sheets written within a run take the default row as the table holds it
// at each write: a default changed within the run, or none left, is seen by
// the next new sheet, and the default row's own sheet is never taken for it.
TEST_F(CfgTableChecks, NewSheetsWithinARunTakeTheDefaultRowAsItStands)
{
    cfg->execute("DELETE FROM Armoire");
    cfg->execute("INSERT INTO Armoire (GUID, Repere, Position, Forme, Socle) VALUES ('000', 'DEFAULT', 3, 2, 1)");
    const auto board = [&](const char* name) {
        TRecTab rec{};
        EXPECT_TRUE(doc->LitTab(doc->Tableaux().NoItem(name), rec));
        return rec;
    };
    const auto sheet = [&](const char* name) {
        return Column("SELECT Repere || '/' || Position || '/' || Forme FROM Armoire WHERE GUID = '" +
                      Guid(doc->Tableaux(), name) + "'");
    };
    const platform::DiskLookupScope run;
    MajInfArmoire(*doc, board("TGBT"));
    MajInfArmoire(*doc, board("TD1"));
    EXPECT_EQ(sheet("TGBT"), QStringList{"TGBT/3/2"});
    EXPECT_EQ(sheet("TD1"), QStringList{"TD1/3/2"});
    // Another writer changes the default row within the run.
    cfg->execute("UPDATE Armoire SET Forme = 5 WHERE GUID = '000'");
    cfg->execute("DELETE FROM Armoire WHERE GUID <> '000'");
    MajInfArmoire(*doc, board("TD1"));
    EXPECT_EQ(sheet("TD1"), QStringList{"TD1/3/5"});
    // No default row left: the built-in values.
    cfg->execute("DELETE FROM Armoire");
    MajInfArmoire(*doc, board("TGBT"));
    EXPECT_EQ(sheet("TGBT"), QStringList{"TGBT/2/4"});
    // The table gone within the run: a board written is not taken for one whose table is known.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    cfg->execute("DROP TABLE Armoire");
    MajInfArmoire(*doc, board("TD1"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
}

TEST_F(CfgTableChecks, ANewBoardGuidMovesItsSheetFoliosAndArcFlashRowsUnlessTheSheetIsThereAlready)
{
    const QString oldGuid = Guid(doc->Tableaux(), "TD1");
    const QString newGuid = QStringLiteral("{NEW}");
    const auto fill = [&] {
        for (const char* t : {"Armoire", "Folios", "ArcFlash", "ArcFlashDetail"})
            cfg->execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        cfg->execute("INSERT INTO Armoire (GUID, Repere) VALUES (?, 'TD1')", {oldGuid});
        cfg->execute("INSERT INTO Folios (FolioGUID, DistribAttache) VALUES ('{F1}', ?)", {oldGuid});
        cfg->execute("INSERT INTO ArcFlash (Num, TabGUID, TabRep) VALUES (1, ?, 'X')", {oldGuid});
        cfg->execute("INSERT INTO ArcFlashDetail (Num, TabGUID) VALUES (1, ?)", {oldGuid});
    };
    fill();
    // The board list gives the board its new GUID first.
    TIdx* item = doc->Tableaux().GetIdx(doc->Tableaux().NoItem("TD1"));
    item->GUID.setText(newGuid);
    doc->RemplaceGUIDFromTab(oldGuid, newGuid);
    EXPECT_EQ(Column("SELECT GUID FROM Armoire"), QStringList{newGuid});
    EXPECT_EQ(Column("SELECT DistribAttache FROM Folios"), QStringList{newGuid});
    EXPECT_EQ(Column("SELECT TabGUID || ' ' || TabRep FROM ArcFlash"), QStringList{newGuid + " TD1"});
    EXPECT_EQ(Column("SELECT TabGUID FROM ArcFlashDetail"), QStringList{newGuid});
    // A sheet under the new GUID already: nothing else moves.
    fill();
    cfg->execute("INSERT INTO Armoire (GUID, Repere) VALUES (?, 'TD1')", {newGuid});
    doc->RemplaceGUIDFromTab(oldGuid, newGuid);
    EXPECT_EQ(Column("SELECT DistribAttache FROM Folios"), QStringList{oldGuid});
    EXPECT_EQ(Column("SELECT TabGUID FROM ArcFlash"), QStringList{oldGuid});
    item->GUID.setText(oldGuid);
}

TEST_F(CfgTableChecks, DeletingABoardTakesItsSheetFoliosAndPlacementsAlongAndLeavesTheOthers)
{
    const QString td1 = Guid(doc->Tableaux(), "TD1"), tgbt = Guid(doc->Tableaux(), "TGBT");
    cfg->execute("DELETE FROM Armoire");
    cfg->execute("DELETE FROM Folios");
    if (!cfg->tableExists("CirOnFolio"))
        cfg->execute("CREATE TABLE CirOnFolio (CirGUID TEXT PRIMARY KEY, DistributionGUID TEXT)");
    cfg->execute("DELETE FROM CirOnFolio");
    for (const QString& g : {td1, tgbt}) {
        cfg->execute("INSERT INTO Armoire (GUID, Repere) VALUES (?, 'X')", {g});
        cfg->execute("INSERT INTO Folios (FolioGUID, DistribAttache) VALUES (?, ?)", {"F" + g, g.toLower()});
        cfg->execute("INSERT INTO CirOnFolio (DistributionGUID, CirGUID) VALUES (?, ?)", {g, "C" + g});
    }
    ASSERT_TRUE(EffaceTab(*doc, QStringLiteral("TD1"), true));
    ASSERT_EQ(doc->Tableaux().NoItem("TD1"), 0);
    EXPECT_EQ(Column("SELECT GUID FROM Armoire"), QStringList{tgbt});
    EXPECT_EQ(Column("SELECT upper(DistribAttache) FROM Folios"), QStringList{tgbt.toUpper()});
    EXPECT_EQ(Column("SELECT DistributionGUID FROM CirOnFolio"), QStringList{tgbt});
}

TEST_F(CfgTableChecks, PicturesKeptInTheRecordsOfAnOldFileJoinTheImagesTableAfterItsRows)
{
    const int td1 = doc->Tableaux().NoItem("TD1"), c3 = doc->Circuits().NoItem("C3");
    TRecTab board{};
    doc->Tableaux().GetItems(td1, board);
    board.ImgN.FileName.setText("plan.png");
    board.ImgN.x0 = 12;
    board.ImgS.FileName.setText("secours.png"); // no backup feeder: no row
    board.TabData.CircAmontS.setText("");
    TRecordStore(*doc).WriteRecord(doc->Tableaux(), td1, &board);
    TRecCir cir{};
    doc->Circuits().GetItems(c3, cir);
    cir.Img.FileName.setText("pompe.png");
    TRecordStore(*doc).WriteRecord(doc->Circuits(), c3, &cir);
    cfg->execute("DELETE FROM ImagesDoc");
    cfg->execute("INSERT INTO ImagesDoc (Num, DistributionGUID, CircuitGUID, FileName) VALUES (4, 'D', 'C', 'x.png')");
    // A file of 5.4 takes the table outright; the table is there already.
    doc->FOrigineVersion.Version = 5;
    doc->FOrigineVersion.Revision = 4;
    CheckTableImagesDoc(*doc, kModel);
    const QString feeder = Guid(doc->Circuits(), board.TabData.CircAmontN.text());
    const QString c3Board = Guid(doc->Tableaux(), cir.DataSais.TabAmont.text());
    EXPECT_EQ(Column("SELECT Num || ' ' || DistributionGUID || ' ' || CircuitGUID || ' ' || FileName || ' ' || "
                     "noArrSymboles || ' ' || x0 || ' ' || CaptionVisible FROM ImagesDoc WHERE Num > 4 ORDER BY Num"),
              (QStringList{"5 " + Guid(doc->Tableaux(), "TD1") + " " + feeder + " plan.png 1 12 1",
                           "6 " + c3Board + " " + Guid(doc->Circuits(), "C3") + " pompe.png 0 0 1"}));
    EXPECT_EQ(Column("SELECT FileName FROM ImagesDoc WHERE Num = 4"), QStringList{"x.png"});
}

TEST_F(CfgTableChecks, TheEnclosureFormWritesTheCurrentBoardsSheetOnOkAndItsDefaultBoxMakesItTheDefaultRow)
{
    const QString td1 = Guid(doc->Tableaux(), "TD1");
    cfg->execute("DELETE FROM Armoire");
    cfg->execute("INSERT INTO Armoire (GUID, Repere, IndiceIP) VALUES ('000', 'DEFAULT', 20)");
    cfg->execute("INSERT INTO Armoire (GUID, Repere, IndiceIP) VALUES (?, 'TD1', 30)", {td1});
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
    const auto edit = [&](bool ok, bool asDefault, int ip) {
        InformationsArmoire(*doc, nullptr, [&](TInfosArmoireForm& form, platform::TDataSet& sheet) {
            EXPECT_EQ(sheet.RecordCount(), 1);
            EXPECT_EQ(sheet.FieldByName("IndiceIP").Value().toInt(), 30) << "the stored sheet is shown";
            // As the grid leaves it: the row being edited.
            sheet.Edit();
            sheet.FieldByName("IndiceIP").SetAsInteger(ip);
            form.CHKDefaultOpts->setChecked(asDefault);
            return ok;
        });
    };
    const auto ip = [&](const QString& guid) {
        return Column("SELECT IndiceIP FROM Armoire WHERE GUID = '" + guid + "'");
    };
    // Cancelled with the default box checked: the sheet as stored becomes the default.
    doc->SetAffModified(false);
    edit(false, true, 55);
    EXPECT_EQ(ip(td1), QStringList{"30"});
    EXPECT_EQ(ip("000"), QStringList{"30"});
    EXPECT_FALSE(doc->AffModified());
    // OK: the sheet is written and the project modified; the default stays.
    edit(true, false, 65);
    EXPECT_EQ(ip(td1), QStringList{"65"});
    EXPECT_EQ(Column("SELECT count(*) FROM Armoire"), QStringList{"2"});
    EXPECT_EQ(ip("000"), QStringList{"30"});
    EXPECT_TRUE(doc->AffModified());
}

// The sheets a batch writes are the rows written without one, read back on the
// connection as they stand, and committed together as the batch ends.
TEST_F(CfgTableChecks, SheetsWrittenInABatchAreTheSameRowsCommittedAtItsEnd)
{
    const auto board = [&](const char* name) {
        TRecTab rec{};
        EXPECT_TRUE(doc->LitTab(doc->Tableaux().NoItem(name), rec));
        return rec;
    };
    const QString rows = QStringLiteral("SELECT * FROM Armoire ORDER BY rowid");
    const auto dump = [&] {
        QStringList out;
        platform::SqlRecordset r = cfg->select(rows);
        for (r.first(); !r.eof(); r.next()) {
            QStringList row;
            for (int i = 0; i < r.fieldCount(); ++i)
                row << r.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    };
    const auto reset = [&] {
        cfg->execute("DELETE FROM Armoire");
        cfg->execute("INSERT INTO Armoire (GUID, Repere, Position, Forme, Socle) VALUES ('000', 'DEFAULT', 3, 2, 1)");
        cfg->execute("INSERT INTO Armoire (GUID, Repere, Forme) VALUES (?, 'OLD NAME', 3)",
                     {Guid(doc->Tableaux(), "TD1")});
    };
    reset();
    {
        const platform::DiskLookupScope run;
        MajInfArmoire(*doc, board("TGBT"));
        MajInfArmoire(*doc, board("TD1"));
    }
    const QStringList direct = dump();
    ASSERT_EQ(direct.size(), 3);

    reset();
    {
        const platform::DiskLookupScope run;
        const TSheetWriteBatch batch;
        EXPECT_FALSE(cfg->inTransaction()) << "nothing begun before a sheet is written";
        MajInfArmoire(*doc, board("TGBT"));
        {
            const TSheetWriteBatch inner;
            MajInfArmoire(*doc, board("TD1"));
        }
        EXPECT_TRUE(cfg->inTransaction()) << "an inner batch commits nothing";
        EXPECT_EQ(dump(), direct) << "read back as written";
    }
    EXPECT_FALSE(cfg->inTransaction());
    EXPECT_EQ(dump(), direct);
    {
        platform::SqlConnection other(cfg->databaseName());
        other.open();
        EXPECT_EQ(other.select("SELECT GUID FROM Armoire").rowCount(), 3) << "committed";
    }
    // A flushed batch has committed what it held and stays open: the next
    // sheet begins another transaction, committed at its end.
    reset();
    {
        const platform::DiskLookupScope run;
        const TSheetWriteBatch batch;
        MajInfArmoire(*doc, board("TGBT"));
        FlushSheetWriteBatch();
        EXPECT_FALSE(cfg->inTransaction()) << "flushed";
        {
            platform::SqlConnection other(cfg->databaseName());
            other.open();
            EXPECT_EQ(other.select("SELECT GUID FROM Armoire").rowCount(), 3) << "the flushed sheet is committed";
        }
        MajInfArmoire(*doc, board("TD1"));
        EXPECT_TRUE(cfg->inTransaction()) << "the next sheet joins a new transaction";
    }
    EXPECT_FALSE(cfg->inTransaction());
    EXPECT_EQ(dump(), direct);
    // A batch that writes nothing leaves no transaction, and a sheet written
    // after it goes at once.
    {
        const TSheetWriteBatch idle;
        MajInfArmoire(*doc, board("TGBT"));
    }
    EXPECT_FALSE(cfg->inTransaction());
    cfg->execute("DELETE FROM Armoire WHERE Repere = 'TGBT'");
    MajInfArmoire(*doc, board("TGBT"));
    EXPECT_FALSE(cfg->inTransaction());
    EXPECT_EQ(Column("SELECT Repere FROM Armoire WHERE Repere = 'TGBT'"), QStringList{"TGBT"});
}

// A batch whose commit fails tells it as a failed sheet write is told (a
// warning), writes none of its sheets and leaves the connection out of any
// transaction: the next sheet goes at once.
TEST_F(CfgTableChecks, ABatchWhoseCommitFailsIsToldAndLeavesNoTransactionOpen)
{
    const auto board = [&](const char* name) {
        TRecTab rec{};
        EXPECT_TRUE(doc->LitTab(doc->Tableaux().NoItem(name), rec));
        return rec;
    };
    cfg->execute("DELETE FROM Armoire");
    // A row that breaks a deferred foreign key: the statement passes, the
    // commit that carries it fails.
    cfg->execute("PRAGMA foreign_keys = ON");
    cfg->execute("CREATE TABLE Parent (Id INTEGER PRIMARY KEY)");
    cfg->execute("CREATE TABLE Child (ParentId INTEGER REFERENCES Parent(Id) DEFERRABLE INITIALLY DEFERRED)");
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    {
        const platform::DiskLookupScope run;
        const TSheetWriteBatch batch;
        MajInfArmoire(*doc, board("TGBT"));
        ASSERT_TRUE(cfg->inTransaction());
        cfg->execute("INSERT INTO Child (ParentId) VALUES (99)");
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(cfg->inTransaction());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().startsWith(QStringLiteral("Fiches armoire : "))) << warnings.front().toStdString();
    EXPECT_TRUE(Column("SELECT Repere FROM Armoire").isEmpty()) << "nothing of the batch written";
    EXPECT_TRUE(Column("SELECT ParentId FROM Child").isEmpty());
    cfg->execute("PRAGMA foreign_keys = OFF");
    {
        const platform::DiskLookupScope next;
        MajInfArmoire(*doc, board("TGBT"));
    }
    EXPECT_FALSE(cfg->inTransaction());
    EXPECT_EQ(Column("SELECT Repere FROM Armoire"), QStringList{"TGBT"});
}
