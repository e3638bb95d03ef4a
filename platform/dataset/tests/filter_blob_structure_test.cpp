// Filters by expression, blob streams and the structure taken from another dataset.
#include "platform/dataset/memory_dataset.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Four posted rows shared by the filter tests. The last one has a lower-case name and no number,
// which lets the cases tell case-insensitive matching and null handling apart.
class FilteredDataSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.Name = QStringLiteral("Tabs");
        ds.FieldDefs = {{QStringLiteral("Repere"), TFieldType::ftWideString, 20, {}},
                        {QStringLiteral("In"), TFieldType::ftFloat, 0, {}},
                        {QStringLiteral("Nom Long"), TFieldType::ftWideString, 20, {}}};
        ds.Open();
        add("TD1", 63, "a");
        add("TGBT", 1250, "b");
        add("TD2", 40, "c");
        add("td3", QVariant(), "d");
    }
    void add(const char* rep, const QVariant& in, const char* nom)
    {
        ds.Append();
        ds.Field(0).SetAsString(QString::fromLatin1(rep));
        // An invalid variant leaves the field unassigned, so the row for td3 is stored with a null
        // In instead of 0.
        if (in.isValid())
            ds.Field(1).SetAsFloat(in.toDouble());
        ds.Field(2).SetAsString(QString::fromLatin1(nom));
        ds.Post();
    }
    // Collects the names by walking the cursor from the first row to the end, so the current row
    // is lost. A test that goes on to edit or read a row calls First again.
    QStringList visible()
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.Field(0).AsString();
        return out;
    }
    TMemoryData ds;
};

TEST_F(FilteredDataSet, ExpressionsSelectRows)
{
    struct Case {
        const char* filter;
        TFilterOptions options;
        QStringList rows;
    };
    // Null fails a comparison but satisfies "is null": td3 is missing from "In > 50" and present
    // in the fifth case. There TD2 also passes, since 40 <= 40 holds and "not" reverses a false
    // "<>". The star matches a prefix unless foNoPartialCompare is set; then it is an ordinary
    // character and no name equals it.
    const Case cases[] = {
        {"In > 50", 0, {"TD1", "TGBT"}},
        {"Repere = 'TD*'", 0, {"TD1", "TD2"}},
        {"Repere = 'TD*'", foCaseInsensitive, {"TD1", "TD2", "td3"}},
        {"Repere = 'TD*'", foNoPartialCompare, {}},
        {"In is null or (In <= 40 and not Repere <> 'TD2')", 0, {"TD2", "td3"}},
        {"[Nom Long] >= 'c'", 0, {"TD2", "td3"}},
        {"In <> 63 and In is not null", 0, {"TGBT", "TD2"}},
        {"", 0, {"TD1", "TGBT", "TD2", "td3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        ds.SetFilterOptions(c.options);
        ds.SetFilter(QString::fromLatin1(c.filter));
        ds.SetFiltered(true);
        EXPECT_EQ(visible(), c.rows);
        EXPECT_EQ(ds.RecordCount(), c.rows.size());
        // Switching the filter off at the end of each pass checks that hidden rows still exist,
        // and lets the next case start from all four.
        ds.SetFiltered(false);
        EXPECT_EQ(ds.RecordCount(), 4);
    }
    // Unfiltered, the rows are back in their order.
    EXPECT_EQ(visible(), (QStringList{"TD1", "TGBT", "TD2", "td3"}));
}

TEST_F(FilteredDataSet, ABadExpressionIsRefusedAndTheOldFilterStays)
{
    ds.SetFilter(QStringLiteral("In > 50"));
    ds.SetFiltered(true);
    // Three ways to fail: a comparison without its right side, an unknown field name and a string
    // without its closing quote. Each must throw while the earlier filter is active, and leave
    // both its text and its selection in force.
    EXPECT_THROW(ds.SetFilter(QStringLiteral("In > ")), EDatabaseError);
    EXPECT_THROW(ds.SetFilter(QStringLiteral("Missing = 1")), EDatabaseError);
    EXPECT_THROW(ds.SetFilter(QStringLiteral("Repere = 'x")), EDatabaseError);
    EXPECT_EQ(ds.Filter(), QStringLiteral("In > 50"));
    EXPECT_EQ(visible(), (QStringList{"TD1", "TGBT"}));
}

TEST_F(FilteredDataSet, APostedRowThatNoLongerMatchesIsHiddenAndNothingIsLost)
{
    ds.SetFilter(QStringLiteral("In > 50"));
    ds.SetFiltered(true);
    ds.First();
    ds.Edit();
    // The current row is TD1 with 63, which passes the filter. Storing 10 makes it fail, so Post
    // hides the row just edited.
    ds.Field(1).SetAsFloat(10);
    ds.Post();
    EXPECT_EQ(visible(), QStringList{"TGBT"});
    ds.SetFiltered(false);
    EXPECT_EQ(visible(), (QStringList{"TD1", "TGBT", "TD2", "td3"}));
    ds.First();
    EXPECT_EQ(ds.Field(1).AsFloat(), 10.0);
    // Emptying the table removes the hidden rows too.
    ds.SetFiltered(true);
    // Called while the filter shows only TGBT. The count is read after the filter is off, because
    // a filtered count of 0 would not prove that the three hidden rows are gone.
    ds.EmptyTable();
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 0);
}

TEST_F(FilteredDataSet, AppliedChangesIncludeHiddenRows)
{
    TMemoryData target;
    target.FieldDefs = ds.FieldDefs;
    target.Open();
    TMemoryData copy;
    copy.Source = &target;
    // The copy has no field definitions of its own and takes the three fields of the target when
    // it opens, so Source and LoadStructure are set before Open.
    copy.LoadStructure = true;
    copy.ApplyMode = TApplyMode::amAppend;
    copy.Open();
    EXPECT_EQ(copy.FieldCount(), 3);
    EXPECT_EQ(copy.Field(2).FieldName, QStringLiteral("Nom Long"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        copy.Append();
        for (int i = 0; i < 3; ++i)
            copy.Field(i).SetValue(ds.Field(i).Value());
        copy.Post();
    }
    // The filter comes after the four rows are posted, so TD2 (40) and td3 (null) are pending
    // changes that are hidden when ApplyChanges runs. The target must still receive 4 rows while
    // the copy shows 2.
    copy.SetFilter(QStringLiteral("In > 50"));
    copy.SetFiltered(true);
    copy.ApplyChanges();
    EXPECT_EQ(target.RecordCount(), 4);
    EXPECT_EQ(copy.RecordCount(), 2);
    EXPECT_FALSE(copy.HasChanges());
}

TEST(FilterBeforeOpening, IsParsedWhenTheFieldsExist)
{
    TMemoryData ds;
    ds.FieldDefs = {{QStringLiteral("N"), TFieldType::ftInteger, 0, {}}};
    // No field exists yet when this is set, so the name N can be resolved only once the dataset
    // opens. The row with 1 is then hidden as it is posted, leaving 2 and 3.
    ds.SetFilter(QStringLiteral("N >= 2"));
    ds.SetFiltered(true);
    ds.Open();
    for (int n : {1, 2, 3}) {
        ds.Append();
        ds.Field(0).SetAsInteger(n);
        ds.Post();
    }
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.Field(0).AsInteger(), 2);
}

TEST(BlobStreams, ReadWriteAndRefuse)
{
    TMemoryData ds;
    ds.FieldDefs = {{QStringLiteral("Data"), TFieldType::ftBlob, 0, {}},
                    {QStringLiteral("Note"), TFieldType::ftMemo, 0, {}},
                    {QStringLiteral("N"), TFieldType::ftInteger, 0, {}}};
    ds.Open();
    ds.Append();
    {
        auto w = ds.CreateBlobStream(ds.Field(0), TBlobStreamMode::bmWrite);
        // The length is given because the data starts with a zero byte, which would end a C string
        // at once and store nothing.
        w->write(QByteArray("\x00\x01\xff", 3));
        auto m = ds.CreateBlobStream(ds.Field(1), TBlobStreamMode::bmWrite);
        // The memo's bytes are one per character: the single byte E9 reads back as "é" through
        // AsString, and unchanged through a read stream.
        m->write(QByteArray("caf\xe9"));
        m->close();
    }
    ds.Post();
    auto r = ds.CreateBlobStream(ds.Field(0), TBlobStreamMode::bmRead);
    EXPECT_EQ(r->readAll(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(ds.Field(1).AsString(), QStringLiteral("café"));
    auto rm = ds.CreateBlobStream(ds.Field(1), TBlobStreamMode::bmRead);
    EXPECT_EQ(rm->readAll(), QByteArray("caf\xe9"));
    // Writing needs an edited row; a number field has no blob stream.
    EXPECT_THROW(ds.CreateBlobStream(ds.Field(0), TBlobStreamMode::bmWrite), EDatabaseError);
    EXPECT_THROW(ds.CreateBlobStream(ds.Field(2), TBlobStreamMode::bmRead), EDatabaseError);
    // Read-write keeps the bytes and appends.
    ds.Edit();
    {
        auto rw = ds.CreateBlobStream(ds.Field(0), TBlobStreamMode::bmReadWrite);
        // Moves past the three stored bytes, so the write makes a fourth instead of replacing one.
        rw->seek(rw->size());
        rw->write("!");
    }
    ds.Post();
    EXPECT_EQ(ds.Field(0).AsBytes(), QByteArray("\x00\x01\xff!", 4));
}

TEST(LoadStructure, TakesTheSourceFieldsOnOpening)
{
    TMemoryData src;
    src.FieldDefs = {
        {QStringLiteral("Id"), TFieldType::ftInteger, 0, {}},
        {QStringLiteral("Txt"), TFieldType::ftWideString, 12, {}},
        {QStringLiteral("Arr"),
         TFieldType::ftArray,
         2,
         {{QStringLiteral("1"), TFieldType::ftSmallint, 0, {}}, {QStringLiteral("2"), TFieldType::ftSmallint, 0, {}}}}};
    TMemoryData ds;
    // This definition must give way to those of the source: after opening, Old can't be found. The
    // source itself is never opened, so its definitions alone are enough.
    ds.FieldDefs = {{QStringLiteral("Old"), TFieldType::ftFloat, 0, {}}};
    ds.Source = &src;
    ds.LoadStructure = true;
    ds.Open();
    ASSERT_EQ(ds.FieldCount(), 3);
    EXPECT_EQ(ds.Field(1).DataType(), TFieldType::ftWideString);
    EXPECT_EQ(ds.Field(1).Size(), 12);
    // The nested definitions must come across too, giving a real array field with its two elements
    // and not just a field of that type.
    auto* arr = dynamic_cast<TArrayField*>(&ds.Field(2));
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(arr->ElementCount(), 2);
    EXPECT_FALSE(ds.FindField(QStringLiteral("Old")));
}

} // namespace
} // namespace platform
