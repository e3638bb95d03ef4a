/*
 * Project records are turned into datasets here, and the tests check the rows, the filters and the
 * errors that come out. Most tests share a fixture that builds a small network, then call
 * FillRecordDataset with a dataset, an optional second dataset, an optional list of board marks
 * and a kind number that has to suit the dataset. Others look up datasets by signature and write
 * the default elements of a model to a database table. The last one opens the configuration
 * database through the project window.
 */
#include "boards/list_distributions.h"
#include "helpers/tests/cfg_test_support.h"
#include "circuits/tests/circuit_fixture.h"
#include "controls/record_dataset_definitions.h"
#include "projectwindow/record_datasets_io.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::circuittest;

namespace {

// Network shared by the fill tests: C1 and C2 leave TGBT and feed TD1 and TD2, C3 and C4 hang on
// TD1, and C5 hangs on TD2. The expected counts come from this: five circuits in all, two under
// TD1, one under TD2. Adding a board or circuit here changes them.
class RecordDatasetsFill : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board(QStringLiteral("TD1"), QStringLiteral("C1")));
        Add(Board(QStringLiteral("TD2"), QStringLiteral("C2")));
        Add(Feeder(QStringLiteral("C1"), QStringLiteral("TGBT"), QStringLiteral("TD1")));
        Add(Feeder(QStringLiteral("C2"), QStringLiteral("TGBT"), QStringLiteral("TD2")));
        TRecCir a = Circuit(QStringLiteral("C3"), QStringLiteral("TD1"), 5);
        a.BorneIRVE.IrveDescription.setText(QStringLiteral("Borne; deux prises; 22 kW"));
        Add(a);
        TRecCir b = Circuit(QStringLiteral("C4"), QStringLiteral("TD1"), 3);
        // A description made only of separators checks that each one is replaced, not just the
        // first.
        b.BorneIRVE.IrveDescription.setText(QString(100, QLatin1Char(';')));
        Add(b);
        Add(Circuit(QStringLiteral("C5"), QStringLiteral("TD2"), 1));
        cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        conf = CreateRecordDataset(QStringLiteral("CirConf"));
        tabs = CreateRecordDataset(QStringLiteral("FerTabs"));
    }
    // Reads one field from every row in dataset order. It rewinds first, so it can be called
    // repeatedly on the same dataset, but it leaves the cursor at the end.
    QStringList column(TJvKprFerDataset& ds, const QString& field)
    {
        QStringList values;
        for (ds.First(); !ds.Eof(); ds.Next())
            values << ds.FieldByName(field).AsString();
        return values;
    }
    std::unique_ptr<TJvKprFerDataset> cirs, conf, tabs;
};

TEST_F(RecordDatasetsFill, BoardsByMarks)
{
    // The lower-case mark has to find TD2, so marks are matched without regard to case.
    const QStringList one{QStringLiteral("td2")};
    FillRecordDataset(*window, *tabs, nullptr, &one, 2, false, false);
    EXPECT_EQ(column(*tabs, QStringLiteral("RepTab")), QStringList{QStringLiteral("TD2")});
    const QStringList none;
    // An empty list means no filter, so both boards return. The count is 2 and not 3 because a
    // fill replaces the rows of the previous one.
    FillRecordDataset(*window, *tabs, nullptr, &none, 2, false, false);
    EXPECT_EQ(tabs->RecordCount(), 2);
}

TEST_F(RecordDatasetsFill, CircuitsFedByTheMarkedBoardWithoutSemicolons)
{
    const QStringList marks{QStringLiteral("TD1")};
    FillRecordDataset(*window, *cirs, conf.get(), &marks, 4, false, false);
    // C1 is absent although it feeds TD1: the marks select circuits by the board they leave from,
    // and C1 leaves from TGBT.
    EXPECT_EQ(column(*cirs, QStringLiteral("RepCir")), (QStringList{QStringLiteral("C3"), QStringLiteral("C4")}));
    EXPECT_EQ(conf->RecordCount(), 2);
    for (const QString& d : column(*cirs, QStringLiteral("IrveDescription")))
        EXPECT_FALSE(d.contains(QLatin1Char(';'))) << d.toStdString();
    // Each semicolon becomes one space, so 100 characters stay 100 and the length is kept.
    EXPECT_EQ(column(*cirs, QStringLiteral("IrveDescription")).at(1), QString(100, QLatin1Char(' ')));
    // The records of the project keep their description.
    TRecCir c3{};
    circuits().GetItems(circuits().NoItem(QStringLiteral("C3")), c3);
    EXPECT_EQ(c3.BorneIRVE.IrveDescription.text(), QStringLiteral("Borne; deux prises; 22 kW"));
    // Without marks all five circuits are returned, and the second dataset may be null.
    FillRecordDataset(*window, *cirs, nullptr, nullptr, 4, false, false);
    EXPECT_EQ(cirs->RecordCount(), 5);
}

TEST_F(RecordDatasetsFill, SuppliesWithoutABackupGiveOneRow)
{
    auto gen = CreateRecordDataset(QStringLiteral("FerGen"));
    FillRecordDataset(*window, *gen, nullptr, nullptr, 1, false, false);
    EXPECT_EQ(gen->RecordCount(), 1);
}

TEST_F(RecordDatasetsFill, JouleLossStudiesOfEachCircuit)
{
    const QString cfg = dir.filePath(QStringLiteral("afrcfg.cfg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/ModelAfr.cfg"), cfg));
    // QFile::copy carries the permissions over, so a read-only model would give a read-only copy,
    // and the fill has to write to it.
    QFile::setPermissions(cfg, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto pj = CreateRecordDataset(QStringLiteral("FerPJ"));
    FillRecordDataset(*window, *pj, nullptr, nullptr, 8, false, false);
    EXPECT_EQ(pj->RecordCount(), 5);
    // The fill stores the studies in the PertesJoule table as well, one row per circuit, not only
    // in the dataset.
    EXPECT_EQ(fer::testing::rowCount(cfg, QStringLiteral("PertesJoule")), 5);
    EXPECT_EQ(column(*pj, QStringLiteral("CirGUID")).first(), QStringLiteral("{G-C1}"));
}

TEST_F(RecordDatasetsFill, ReceiverLines)
{
    auto nr = CreateRecordDataset(QStringLiteral("FerNomRecept"));
    const QStringList marks{QStringLiteral("TD2")};
    FillRecordDataset(*window, *nr, nullptr, &marks, 9, false, false);
    // TD2 feeds C5 alone, hence a single row.
    ASSERT_EQ(nr->RecordCount(), 1);
    EXPECT_EQ(column(*nr, QStringLiteral("TypeRecept")), QStringList{QStringLiteral("1")});
}

TEST_F(RecordDatasetsFill, FailuresComeBackAsImportExportErrors)
{
    auto pj = CreateRecordDataset(QStringLiteral("FerPJ")); // no configuration database
    EXPECT_THROW(FillRecordDataset(*window, *pj, nullptr, nullptr, 8, false, false), EImpExpException);
    // A dataset whose declaration is not the record's refuses the rows.
    EXPECT_THROW(FillRecordDataset(*window, *tabs, nullptr, nullptr, 4, false, false), EImpExpException);
}

TEST(RecordDatasetsFind, BySignatureInModuleOrder)
{
    platform::test_support::app();
    bool listKind = false;
    // The search ignores case, and listKind is an output: true for CI, false for IUT.
    TJvKprFerDataset* ci = FindRecordDataset(listKind, QStringLiteral("ci"));
    ASSERT_TRUE(ci);
    EXPECT_EQ(ci->Signature, QStringLiteral("CI"));
    EXPECT_TRUE(listKind);
    TJvKprFerDataset* iut = FindRecordDataset(listKind, QStringLiteral("IUT"));
    ASSERT_TRUE(iut);
    EXPECT_FALSE(listKind);
    EXPECT_EQ(iut->FieldCount(), CreateRecordDataset(QStringLiteral("FerImagesUnifTab"))->FieldCount());
    // Set to true beforehand so that a failed search that reset it would show; without a match the
    // flag must stay as it was.
    listKind = true;
    EXPECT_EQ(FindRecordDataset(listKind, QStringLiteral("';DROP")), nullptr);
    EXPECT_TRUE(listKind);
    EXPECT_EQ(IndexOfDatasetField(*ci, QStringLiteral("repcir")), IndexOfDatasetField(*ci, QStringLiteral("RepCir")));
    // Needed beside the comparison above, which would also hold if both searches returned -1.
    EXPECT_GE(IndexOfDatasetField(*ci, QStringLiteral("RepCir")), 0);
    EXPECT_EQ(IndexOfDatasetField(*ci, QStringLiteral("nope")), -1);
}

TEST(InsertDefaultModelElements, CircuitModelStartsWithGuid)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString db = fer::testing::makeDb(
        dir.filePath(QStringLiteral("Pravelo.fbt")),
        QStringLiteral("CREATE TABLE ElemImportExport (ID INTEGER, GlobalFieldName TEXT(50), Position INTEGER, "
                       "TableName TEXT(10), Extra TEXT(5));"));
    platform::SqlConnection c(db);
    bool listKind = false;
    TJvKprFerDataset* ci = FindRecordDataset(listKind, QStringLiteral("CI"));
    ASSERT_TRUE(ci);
    EXPECT_TRUE(InsertDefaultModelElements(&c, *ci, 7, QStringLiteral("CI"), true));
    // The connection is opened only now, so the insertion above has to work on one its caller has
    // not opened.
    c.open();
    platform::SqlRecordset r = c.select(QStringLiteral("SELECT * FROM ElemImportExport ORDER BY Position"));
    QStringList names;
    for (r.first(); !r.eof(); r.next()) {
        EXPECT_EQ(r.asInteger(QStringLiteral("ID")), 7);
        EXPECT_EQ(r.asString(QStringLiteral("TableName")), QStringLiteral("CI"));
        // The name is appended after this check, so the first row must have position 1, the second
        // 2, and so on without gaps.
        EXPECT_EQ(r.asInteger(QStringLiteral("Position")), names.size() + 1);
        names << r.asString(QStringLiteral("GlobalFieldName"));
    }
    // Stops the test before at(1) and at(2) could read past the end of a short list.
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.first(), QStringLiteral("GUID"));
    EXPECT_EQ(names.at(1), QStringLiteral("TabAmont"));
    EXPECT_EQ(names.at(2), QStringLiteral("RepCir"));
    // A kind without identification fields, or a hostile one, writes nothing.
    EXPECT_FALSE(InsertDefaultModelElements(&c, *ci, 8, QStringLiteral("ETD"), true));
    EXPECT_FALSE(InsertDefaultModelElements(&c, *ci, 8, QStringLiteral("CI';DROP TABLE ElemImportExport;--"), true));
    // The count still equals the rows written for model 7, so the refused calls added nothing and
    // the table still exists.
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM ElemImportExport")).rowCount(), names.size());
}

} // namespace

namespace {

TEST_F(RecordDatasetsFill, ProjectWindowOpensItsConfigurationDatabase)
{
    window->OpenCfgDatabase();
    // Ends the test on a null connection, which the next lines would dereference.
    ASSERT_TRUE(window->CfgConnection());
    EXPECT_TRUE(window->CfgConnection()->isOpen());
    EXPECT_EQ(window->CfgConnection()->databaseName(), dir.filePath(QStringLiteral("afrcfg.cfg")));
    EXPECT_EQ(window->CfgConnection()->mode(), platform::TConnectMode::cmReadWrite);
    EXPECT_TRUE(window->DB_CFG); // the catalogue code's connection to the same file
    window->OpenCfgDatabase();   // a second call keeps the connection
    EXPECT_TRUE(window->CfgConnection()->isOpen());
}

} // namespace
