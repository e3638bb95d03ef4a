/*
 * Exercises TMemoryData, and through it the dataset base class, on small sets of rows. DataSetTest
 * opens a fresh three-field dataset for each test and fills it through add(). ApplyChangesTest
 * loads one dataset from another, so that edits on the copy can be checked in the source. Two
 * tests outside these fixtures build their own datasets, for field lookup and array fields.
 */
#include "platform/dataset/memory_dataset.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Counts the notifications by kind, so a test can tell how many arrived and not just that one did.
struct RecordingLink : TDataLink {
    int changed = 0, scrolled = 0, records = 0, layouts = 0, states = 0;
    void dataSetChanged(TDataSet&) override { ++changed; }
    void dataSetScrolled(TDataSet&) override { ++scrolled; }
    void recordChanged(TDataSet&, TField*) override { ++records; }
    void layoutChanged(TDataSet&) override { ++layouts; }
    void stateChanged(TDataSet&) override { ++states; }
};

// The tests address the fields by index: 0 Name, 1 Count, 2 Ratio. Name is limited to 10
// characters and Count to a small integer, which the range test relies on.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.Name = QStringLiteral("Ds");
        ds.FieldDefs = {{QStringLiteral("Name"), TFieldType::ftWideString, 10, {}},
                        {QStringLiteral("Count"), TFieldType::ftSmallint, 0, {}},
                        {QStringLiteral("Ratio"), TFieldType::ftFloat, 0, {}}};
        ds.Open();
    }
    // Leaves the dataset browsing with the new row current, so a test that needs another row has
    // to move first.
    void add(const QString& name, int count, double ratio)
    {
        ds.Append();
        ds.Field(0).SetAsString(name);
        ds.Field(1).SetAsInteger(count);
        ds.Field(2).SetAsFloat(ratio);
        ds.Post();
    }
    TMemoryData ds;
};

TEST_F(DataSetTest, AppendPostAndBrowse)
{
    add(QStringLiteral("b"), 2, 0.5);
    add(QStringLiteral("a"), 1, 1.5);
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.RecNo(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("name")).AsString(), QStringLiteral("b"));
    ds.Next();
    EXPECT_EQ(ds.Field(1).AsInteger(), 1);
    // Eof turns true only on the step past the last row, not on reaching it.
    ds.Next();
    EXPECT_TRUE(ds.Eof());
}

TEST_F(DataSetTest, RecNoOutsideRowsLeavesPosition)
{
    add(QStringLiteral("x"), 1, 0);
    add(QStringLiteral("y"), 2, 0);
    ds.SetRecNo(1);
    // Both ends are tried: 3 is one past the two rows and 0 is below the first, as RecNo counts
    // from 1.
    ds.SetRecNo(3);
    EXPECT_EQ(ds.RecNo(), 1);
    ds.SetRecNo(0);
    EXPECT_EQ(ds.RecNo(), 1);
}

TEST_F(DataSetTest, EditCancelKeepsOldValues)
{
    add(QStringLiteral("x"), 1, 0);
    ds.Edit();
    ds.Field(1).SetAsInteger(9);
    EXPECT_EQ(ds.Field(1).AsInteger(), 9);
    ds.Cancel();
    EXPECT_EQ(ds.Field(1).AsInteger(), 1);
}

TEST_F(DataSetTest, WritingWhileBrowsingFails)
{
    add(QStringLiteral("x"), 1, 0);
    EXPECT_THROW(ds.Field(1).SetAsInteger(3), EDatabaseError);
}

TEST_F(DataSetTest, FieldNotFoundNamesTheDataSet)
{
    // Caught by hand because the message is checked as well as the type; it starts with the
    // dataset's Name set in SetUp().
    try {
        ds.FieldByName(QStringLiteral("Nope"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ds: Field 'Nope' not found"));
    }
    EXPECT_THROW(ds.Field(3), EListError);
}

// Fields are found whatever the letter case, the first of equal names first,
// a field renamed by its new name only, and fields added later too.
TEST(DataSetFields, FoundByNameWhateverTheCaseAndAfterChanges)
{
    TMemoryData d;
    d.FieldDefs = {{QStringLiteral("RepCir"), TFieldType::ftWideString, 10, {}},
                   {QStringLiteral("Élan"), TFieldType::ftSmallint, 0, {}},
                   {QStringLiteral("repcir"), TFieldType::ftSmallint, 0, {}}};
    d.CreateFields();
    // Fields 0 and 2 differ only in case, so both fit REPCIR and the lower index must win.
    EXPECT_EQ(d.FindField(QStringLiteral("REPCIR")), &d.Field(0));
    EXPECT_EQ(d.FindField(QStringLiteral("éLAN")), &d.Field(1));
    EXPECT_EQ(d.FindField(QStringLiteral("RepCi")), nullptr);
    // The name is assigned directly to the member, so a lookup must not go on answering from names
    // gathered earlier.
    d.Field(1).FieldName = QStringLiteral("Consommation");
    EXPECT_EQ(d.FindField(QStringLiteral("consommation")), &d.Field(1));
    EXPECT_EQ(d.FindField(QStringLiteral("Élan")), nullptr);
    d.AddField(d.CreateFieldFromDef({QStringLiteral("Longueur"), TFieldType::ftFloat, 0, {}}));
    EXPECT_EQ(d.FindField(QStringLiteral("LONGUEUR")), &d.Field(3));
    d.ClearFields_Structure();
    EXPECT_EQ(d.FindField(QStringLiteral("RepCir")), nullptr);
}

TEST_F(DataSetTest, RangeOfSmallIntAndTruncatedText)
{
    ds.Append();
    // A 16-bit signed field ends at 32767. An out-of-range number raises, whereas 13 characters in
    // the 10-character field are cut without an error.
    EXPECT_THROW(ds.Field(1).SetAsInteger(40000), EDatabaseError);
    ds.Field(0).SetAsString(QStringLiteral("0123456789ABC"));
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("0123456789"));
    EXPECT_THROW(ds.Field(1).SetText(QStringLiteral("abc")), EConvertError);
}

TEST_F(DataSetTest, LocateAndLookup)
{
    add(QStringLiteral("Alpha"), 1, 0.1);
    add(QStringLiteral("Beta"), 2, 0.2);
    add(QStringLiteral("Gamma"), 2, 0.3);
    // Beta and Gamma both have Count 2, so the second key decides; gamma fits only because case is
    // ignored, as the next search without the option shows.
    EXPECT_TRUE(ds.Locate(QStringLiteral("Count;Name"), {2, QStringLiteral("gamma")}, loCaseInsensitive));
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.Locate(QStringLiteral("Name"), {QStringLiteral("gamma")}));
    EXPECT_TRUE(ds.Locate(QStringLiteral("Name"), {QStringLiteral("Be")}, loPartialKey));
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_DOUBLE_EQ(ds.Lookup(QStringLiteral("Name"), {QStringLiteral("Alpha")}, QStringLiteral("Ratio")).toDouble(),
                     0.1);
    EXPECT_FALSE(ds.Lookup(QStringLiteral("Name"), {QStringLiteral("Zeta")}, QStringLiteral("Ratio")).isValid());
}

TEST_F(DataSetTest, SortOnFieldsStableAndDescending)
{
    add(QStringLiteral("b"), 2, 1);
    add(QStringLiteral("A"), 1, 2);
    add(QStringLiteral("c"), 2, 3);
    ds.SortOnFields(QStringLiteral("Name"));
    ds.First();
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("A"));
    // The rows stand as A, b, c by now. Descending on Count gives b (2), c (2), A (1); reversing
    // an ascending sort would have put c before b.
    ds.SortOnFields(QStringLiteral("Count"), true, true);
    EXPECT_EQ(ds.Field(2).AsFloat(), 1.0); // b before c: equal keys keep their order
    ds.Next();
    EXPECT_EQ(ds.Field(2).AsFloat(), 3.0);
}

TEST_F(DataSetTest, EmptyTablePostsPendingEditsAndNotifies)
{
    RecordingLink link;
    ds.addDataLink(&link);
    add(QStringLiteral("x"), 1, 0);
    ds.Edit();
    ds.Field(1).SetAsInteger(5);
    const int before = link.changed;
    ds.EmptyTable();
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_GT(link.changed, before);
    // Taken off here because the link is a local and is destroyed before the fixture's dataset.
    ds.removeDataLink(&link);

    TMemoryData closed;
    closed.EmptyTable(); // nothing happens on a closed dataset
    EXPECT_FALSE(closed.Active());
}

TEST_F(DataSetTest, DisabledControlsHearOneChangeAtTheEnd)
{
    RecordingLink link;
    ds.addDataLink(&link);
    ds.DisableControls();
    add(QStringLiteral("x"), 1, 0);
    add(QStringLiteral("y"), 2, 0);
    // Two appends and posts would have raised several notifications; they are held back until
    // EnableControls() and arrive as a single changed.
    EXPECT_EQ(link.changed + link.records + link.states, 0);
    ds.EnableControls();
    EXPECT_EQ(link.changed, 1);
    ds.removeDataLink(&link);
}

TEST_F(DataSetTest, DeleteMovesToNextRow)
{
    add(QStringLiteral("x"), 1, 0);
    add(QStringLiteral("y"), 2, 0);
    add(QStringLiteral("z"), 3, 0);
    ds.SetRecNo(2);
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("z"));
}

TEST_F(DataSetTest, InsertPlacesTheRowBeforeTheCurrentOne)
{
    add(QStringLiteral("a"), 1, 0);
    add(QStringLiteral("c"), 3, 0);
    ds.SetRecNo(2);
    ds.Insert();
    ds.Field(0).SetAsString(QStringLiteral("b"));
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    ds.First();
    QStringList order;
    for (; !ds.Eof(); ds.Next())
        order << ds.Field(0).AsString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(DataSetTest, TextsFollowFormatsAndTheTextEvent)
{
    add(QStringLiteral("x"), 12, 0.5);
    auto& count = static_cast<TNumericField&>(ds.Field(1));
    count.DisplayFormat = QStringLiteral("0 m");
    EXPECT_EQ(count.DisplayText(), QStringLiteral("12 m"));
    EXPECT_EQ(count.Text(), QStringLiteral("12 m")); // no edit format: the display format serves
    count.EditFormat = QStringLiteral("0");
    EXPECT_EQ(count.Text(), QStringLiteral("12"));
    // The handler changes display text only, so AsString() below still gives the stored x.
    ds.Field(0).OnGetText = [](TField&, QString& text, bool display) {
        if (display)
            text = text.toUpper();
    };
    EXPECT_EQ(ds.Field(0).DisplayText(), QStringLiteral("X"));
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("x"));
    ds.Edit();
    // A null shows as empty text even though the format 0 m is set.
    ds.Field(1).Clear();
    EXPECT_EQ(count.DisplayText(), QString());
    ds.Cancel();
}

TEST_F(DataSetTest, LoadRecordsCopiesTheSourceRowsOnOpen)
{
    add(QStringLiteral("x"), 1, 0.25);
    add(QStringLiteral("y"), 2, 0.5);
    TMemoryData copy;
    // The copy has the fields in another order, ratio in another case and no Count, so only
    // matching by name can give these values.
    copy.FieldDefs = {{QStringLiteral("ratio"), TFieldType::ftFloat, 0, {}},
                      {QStringLiteral("Name"), TFieldType::ftWideString, 10, {}}};
    copy.Source = &ds;
    copy.LoadRecords = true;
    copy.Open();
    ASSERT_EQ(copy.RecordCount(), 2);
    EXPECT_EQ(copy.Field(1).AsString(), QStringLiteral("x"));
    EXPECT_EQ(copy.Field(0).AsFloat(), 0.25);
}

TEST(ArrayField, ElementsReadAndWriteTheirSlice)
{
    TMemoryData ds;
    TFieldDef arr{QStringLiteral("Arr"), TFieldType::ftArray, 3, {}};
    for (int i = 1; i <= 3; ++i)
        arr.ChildDefs << TFieldDef{QString::number(i), TFieldType::ftSmallint, 0, {}};
    ds.FieldDefs = {arr};
    ds.Open();
    ds.Append();
    auto& a = static_cast<TArrayField&>(ds.Field(0));
    ASSERT_EQ(a.ElementCount(), 3);
    a.Element(1).SetAsInteger(-2);
    a.Element(2).SetAsInteger(7);
    ds.Post();
    // Each element takes 2 bytes, so element 1 fills bytes 2 and 3. -2 is FFFE in hex and is
    // stored low byte first: FE, FF. Element 0 was not written and reads 0.
    const QByteArray raw = a.AsBytes();
    ASSERT_EQ(raw.size(), 6);
    EXPECT_EQ(quint8(raw[2]), 0xFE);
    EXPECT_EQ(quint8(raw[3]), 0xFF);
    EXPECT_EQ(a.Element(2).AsInteger(), 7);
    EXPECT_EQ(a.Element(0).AsInteger(), 0);
}

} // namespace
} // namespace platform

namespace platform {
namespace {

// folios starts as a copy of source with a two-field key. source is declared first and so
// destroyed last, which keeps the Source pointer in folios valid throughout.
class ApplyChangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const TFieldDefs defs = {{QStringLiteral("DistribAttache"), TFieldType::ftWideString, 20, {}},
                                 {QStringLiteral("FolioID"), TFieldType::ftInteger, 0, {}},
                                 {QStringLiteral("Titre"), TFieldType::ftWideString, 40, {}}};
        source.FieldDefs = defs;
        source.Open();
        for (int i = 1; i <= 3; ++i) {
            source.Append();
            source.Field(0).SetAsString(QStringLiteral("TGBT"));
            source.Field(1).SetAsInteger(i);
            source.Field(2).SetAsString(QStringLiteral("folio %1").arg(i));
            source.Post();
        }
        folios.FieldDefs = defs;
        folios.Source = &source;
        folios.LoadRecords = true;
        folios.ApplyMode = TApplyMode::amMerge;
        folios.KeyFieldNames = QStringLiteral("DistribAttache;FolioID");
        folios.Open();
    }
    // Gives an empty text for a row that is not there, which is why the deletion check tests
    // isValid() instead.
    QString titleOf(int id)
    {
        return source
            .Lookup(QStringLiteral("DistribAttache;FolioID"), {QStringLiteral("TGBT"), id}, QStringLiteral("Titre"))
            .toString();
    }
    TMemoryData source, folios;
};

TEST_F(ApplyChangesTest, InsertedChangedAndDeletedRowsReachTheSource)
{
    EXPECT_FALSE(folios.HasChanges());
    // Three kinds of change: FolioID 2 becomes 20, row 3 is deleted, row 4 is added. The source
    // must then have 3 - 1 + 1 = 3 rows, with the edited one found by its loaded key 2.
    folios.SetRecNo(2);
    folios.Edit();
    folios.Field(1).SetAsInteger(20); // a key changes too
    folios.Field(2).SetAsString(QStringLiteral("changed"));
    folios.Post();
    folios.SetRecNo(3);
    folios.Delete();
    folios.Append();
    folios.Field(0).SetAsString(QStringLiteral("TGBT"));
    folios.Field(1).SetAsInteger(4);
    folios.Field(2).SetAsString(QStringLiteral("new"));
    folios.Post();
    EXPECT_TRUE(folios.HasChanges());
    folios.ApplyChanges();
    EXPECT_FALSE(folios.HasChanges());
    EXPECT_EQ(source.RecordCount(), 3);
    EXPECT_EQ(titleOf(1), QStringLiteral("folio 1"));
    EXPECT_EQ(titleOf(20), QStringLiteral("changed"));
    EXPECT_FALSE(
        source.Lookup(QStringLiteral("DistribAttache;FolioID"), {QStringLiteral("TGBT"), 3}, QStringLiteral("Titre"))
            .isValid());
    EXPECT_EQ(titleOf(4), QStringLiteral("new"));
}

TEST_F(ApplyChangesTest, AppendModeWritesInsertedRowsOnly)
{
    folios.ApplyMode = TApplyMode::amAppend;
    // The first row is deleted here but must stay in the source: 3 rows plus the one appended make
    // 4.
    folios.First();
    folios.Delete();
    folios.Append();
    folios.Field(0).SetAsString(QStringLiteral("TD1"));
    folios.Field(1).SetAsInteger(1);
    folios.Post();
    folios.ApplyChanges();
    EXPECT_EQ(source.RecordCount(), 4);
}

} // namespace
} // namespace platform
