// The field filters of the folios: what a field prints when its stored text
// would not do, dispatched by the record kind of its dataset.
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"
#include "platform/testing/test_application.h"
#include "records/rec_tab.h"

#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

// Checks which fields of a board are replaced or blanked before printing, and which are left to
// their own text. A one-record dataset is built with a chosen record type, and a field of it is
// passed to the filter with a value that is visibly not blank. The result tells whether a filter
// formed the value; false leaves the text to the caller. The last test runs a whole list of fields
// through the same filters on a dataset shared by signature, which therefore has to be closed
// before and after use.
std::unique_ptr<TJvKprFerDataset> boardRow(const char* dataset, int recordType)
{
    auto ds = CreateRecordDataset(QString::fromLatin1(dataset));
    auto rec = std::make_unique<TRecTab>();
    rec->DebR.tRec = uint8_t(recordType);
    rec->TabData.UsTab = 400;
    rec->TabData.RepTab.setText(QStringLiteral("TGBT"));
    ds->SetRec(-1, &*rec, sizeof(TRecTab));
    return ds;
}

struct BlankCase {
    const char* dataset;
    int recordType;
    const char* field;
    bool blankOnFolio;
};

class DistributionBlanking : public ::testing::TestWithParam<BlankCase> {};

// The record type alone does not decide: with type 26, UsTab is blank in FerTabA but kept in
// FerTabs, so both the dataset and the type have to be given.
TEST_P(DistributionBlanking, FieldsThatMakeNoSenseForTheDistributionPrintBlankOnFoliosOnly)
{
    platform::test_support::app();
    const BlankCase c = GetParam();
    auto ds = boardRow(c.dataset, c.recordType);
    platform::TField* f = ds->FindField(QString::fromLatin1(c.field));
    ASSERT_NE(f, nullptr) << c.field;
    // Starting from "x" shows that the filter emptied the value itself.
    QString value = QStringLiteral("x");
    EXPECT_EQ(Filtrage(nullptr, *ds, f, nullptr, value, false), c.blankOnFolio) << c.dataset << " " << c.field;
    if (c.blankOnFolio) {
        EXPECT_TRUE(value.isEmpty());
    }
    // The blanking rule of the distributions leaves exports alone (the board
    // filter's own rules may still blank a field there).
    EXPECT_FALSE(DistributionBlank(*ds, *f, true));
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionBlanking,
                         ::testing::Values(BlankCase{"FerTabA", 26, "UsTab", true},
                                           BlankCase{"FerTabA", 26, "TabNeutre", true},
                                           BlankCase{"FerTabs", 26, "UsTab", false},
                                           BlankCase{"FerTabs", 26, "PTrBT", true},
                                           BlankCase{"FerTabs", 28, "ProtTabN", true},
                                           BlankCase{"FerTabs", 28, "ProtTabS", true},
                                           BlankCase{"FerTabs", 28, "UsTab", false},
                                           BlankCase{"FerTabs", 26, "RepTab", false}));

TEST(Filtrage, AMissingFieldIsBlankAndTheDictionaryPrintsItsOwnText)
{
    platform::test_support::app();
    auto tabs = boardRow("FerTabs", 26);
    QString value = QStringLiteral("x");
    // A null field counts as handled: the value is emptied and the result is true, so the caller
    // has no text to look for.
    EXPECT_TRUE(Filtrage(nullptr, *tabs, nullptr, nullptr, value, false));
    EXPECT_TRUE(value.isEmpty());
    auto ups = CreateRecordDataset(QStringLiteral("FerASI"));
    ups->Open();
    // The fields are read from a current row, so one blank record is posted first.
    ups->Append();
    ups->Post();
    for (int i = 0; i < ups->FieldCount(); ++i)
        EXPECT_FALSE(Filtrage(nullptr, *ups, &ups->Field(i), nullptr, value, false)) << ups->Field(i).FieldName.toStdString();
}

TEST(Filtrages, EachFieldIsFilledAndTheOnesNoFilterFormedAreCounted)
{
    platform::test_support::app();
    TJvKprFerDataset* tabs = GetTableFromSignature(QStringLiteral("TAB"));
    ASSERT_NE(tabs, nullptr);
    // The dataset belongs to the signature, not to this test, so rows left by earlier use are
    // dropped before row 0 is filled.
    tabs->Close();
    auto rec = std::make_unique<TRecTab>();
    rec->DebR.tRec = 26;
    rec->TabData.UsTab = 400;
    rec->TabData.RepTab.setText(QStringLiteral("TGBT"));
    tabs->SetRec(-1, &*rec, sizeof(TRecTab));
    std::vector<TChampsDef> fields;
    // The mark and the voltage fall back to their text, the transformer's power is blank.
    for (const char* name : {"RepTab", "UsTab", "PTrBT"}) {
        TChampsDef d;
        d.Table = tabs;
        d.ChpNum = FieldNameToChpNum(QString::fromLatin1(name), *tabs);
        fields.push_back(d);
    }
    // The result counts the fields no filter formed. RepTab and UsTab take their display text and
    // make 2; PTrBT is blanked by a filter, so it is not counted though it prints nothing.
    EXPECT_EQ(Filtrages(nullptr, fields, 0), 2);
    EXPECT_EQ(fields[0].Value, QStringLiteral("TGBT"));
    // The display text brings the unit with it, which the stored 400 does not have.
    EXPECT_EQ(fields[1].Value, QStringLiteral("400 V"));
    EXPECT_TRUE(fields[2].Value.isEmpty());
    // A row past the last one: the fields that fall back print nothing.
    EXPECT_EQ(Filtrages(nullptr, fields, 5), 2);
    // The value of the earlier call is overwritten, so "TGBT" does not reappear on a row that does
    // not exist.
    EXPECT_TRUE(fields[0].Value.isEmpty());
    tabs->Close();
}

} // namespace
