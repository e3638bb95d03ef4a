/*
 * Drives a dataset whose rows are copied from and to packed records. The dataset learns the layout
 * by parsing a record declaration held as text and builds its fields from the parsed list; SetRec
 * then stores a record as a row, and GetRec writes a row back. Many tests compare raw bytes after
 * such a round trip, others check what lies on the way: blanks, cut texts, field values made late,
 * size refusals, pick lists, masks and event handlers. The declaration must be parsed before
 * SetRec, which throws when there is no list.
 */
#include "platform/dialogs/dialog_test_hook.h"
#include "controls/record_dataset.h"
#include "platform/dataset/real48.h"
#include "platform/rtl/format_settings.h"
#include "records/blank_values.h"
#include "records/packed_types.h"
#include "records/text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace fer {
namespace {

#pragma pack(push, 1)
// Mirrors the declaration text below member for member, without padding: MonnaieBase lies at 29
// and takes a length byte plus 20 characters, so TabAmont starts at 50. A change here needs the
// same change there, or offsets and sizes no longer agree. Members may be unaligned and cannot be
// bound to ordinary references.
struct [[gnu::packed]] TTestRec {
    std::int32_t Signature;
    std::int16_t NbCab;
    std::int32_t Count;
    float Ratio;
    double Precise;
    std::uint8_t Kind;
    std::int8_t Delta;
    std::uint16_t Code;
    Bool8 Flag;
    Bool16 WFlag;
    ShortString<20> MonnaieBase;
    WideText<26> TabAmont;
    std::uint8_t wfTxt[10];
    std::int16_t Arr[3];
    TDateTime Stamp;
    std::uint8_t Old[6];
};
#pragma pack(pop)

// Positions in this list count from 0 and are used as plain numbers by later tests: 1 is NbCab, 3
// is Ratio, 5 is Kind. Inserting a member before them shifts those numbers.
const char* kTestDecl = R"(TTestRec = packed record
  Signature: Integer;
  NbCab: SmallInt;
  Count: Integer;
  Ratio: Single;
  Precise: Double;
  Kind: Byte;
  Delta: ShortInt;
  Code: Word;
  Flag: Boolean;
  WFlag: WordBool;
  MonnaieBase: String[20];
  TabAmont: array[0..25] of Char;
  wfTxt: Array[0..9] of Byte;
  Arr: array[0..2] of smallint;
  Stamp: TDateTime;
  Old: Real48;
end;)";

// Records the plain messages shown while it lives.
class MessageCapture {
public:
    QStringList messages() const
    {
        QStringList out;
        for (const auto& d : platform::DialogTestHook::shown())
            if (d.kind == QLatin1String("plain"))
                out << d.content;
        return out;
    }

private:
    platform::ScopedDialogAnswers m_answers;
};

// Gives a test an open, empty dataset, built in the order the steps depend on: the declaration
// text, its parsed list, the fields made from that list, then Open.
class RecordDatasetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.Name = QStringLiteral("FerTest");
        ds.SetRecordType(QString::fromUtf8(kTestDecl));
        ASSERT_TRUE(ds.CreateRecordPas());
        ds.CreateFieldsFromRecordType();
        ds.Open();
    }
    // The values already have the form the dataset writes back, so a round trip can be compared
    // byte for byte. That includes the text tails, which is why the record is zeroed first.
    static TTestRec sample()
    {
        TTestRec r;
        std::memset(&r, 0, sizeof r);
        r.Signature = 0x24524424;
        r.NbCab = kBlankSmallInt;
        r.Count = kBlankInteger;
        r.Ratio = kBlankSingle;
        r.Precise = 1.0 / 3.0;
        r.Kind = 200;
        r.Delta = -5;
        r.Code = 65000;
        r.Flag = true;
        // True as the dataset writes a WordBool, with all bits set; a 1 here would come back as
        // 0xFFFF.
        r.WFlag.raw = 0xFFFF;
        r.MonnaieBase.setText(QStringLiteral("Euro €"));
        r.TabAmont.setText(QStringLiteral("TGBT-é"));
        for (int i = 0; i < 10; ++i)
            r.wfTxt[i] = std::uint8_t(i * 17);
        r.Arr[0] = -1;
        r.Arr[1] = 300;
        r.Arr[2] = kBlankSmallInt;
        r.Stamp = 45000.25;
        // 12.375 is a sum of powers of two and survives the change to Real48 and back exactly.
        platform::doubleToReal48(12.375, r.Old);
        return r;
    }
    TJvKprFerDataset ds;
    platform::FormatSettingsScope pointDecimals{platform::TFormatSettings::invariant()};
};

TEST_F(RecordDatasetTest, LayoutEqualsTheStruct)
{
    const TListChamps& l = *ds.RecordPas();
    // The parsed offsets must equal those of offsetof. Old is the last member, so a wrong size
    // earlier in the list shifts it.
    EXPECT_EQ(l.RecordSize(), int(sizeof(TTestRec)));
    EXPECT_EQ(l.at(l.IndexOf(QStringLiteral("TabAmont"))).Offset, int(offsetof(TTestRec, TabAmont)));
    EXPECT_EQ(l.at(l.IndexOf(QStringLiteral("Old"))).Offset, int(offsetof(TTestRec, Old)));
    EXPECT_EQ(ds.FieldCount(), l.Count());
}

TEST_F(RecordDatasetTest, RoundTripKeepsEveryByteBlanksIncluded)
{
    const TTestRec in = sample();
    ASSERT_TRUE(ds.SetRec(-1, in));
    TTestRec out;
    // Cleared first, so equal bytes can come only from GetRec.
    std::memset(&out, 0, sizeof out);
    ASSERT_TRUE(ds.GetRec(0, out));
    EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
    EXPECT_EQ(ds.GetStringField(QStringLiteral("NbCab")), QString());
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Count")), QString());
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Ratio")), QString());
    EXPECT_EQ(ds.GetStringField(QStringLiteral("MonnaieBase")), QStringLiteral("Euro €"));
}

TEST_F(RecordDatasetTest, RandomRecordsRoundTripIntoTheSameRecord)
{
    // Any bytes: copying back into the record they came from changes nothing, except the
    // normalised Boolean forms and the text tails behind a terminator, which are made canonical first.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        TTestRec in;
        auto* b = reinterpret_cast<std::uint8_t*>(&in);
        for (size_t i = 0; i < sizeof in; ++i)
            b[i] = std::uint8_t(rng());
        // A Boolean comes back as 0 or 1 and a WordBool as 0 or 0xFFFF, so the random raw values
        // are brought to those forms.
        in.Flag.raw = in.Flag.raw & 1;
        in.WFlag.raw = (in.WFlag.raw & 1) ? 0xFFFF : 0;
        // A length above 20 would reach past the member; the remainder by 21 keeps it within 0 to
        // 20.
        in.MonnaieBase.len = in.MonnaieBase.len % 21;
        in.TabAmont.chars[25] = 0;
        // Passing through a double once gives the six bytes the form that a conversion from double
        // yields.
        platform::doubleToReal48(platform::real48ToDouble(in.Old), in.Old);
        // Dates outside the fields' range would come back as 0.
        in.Stamp = double(rng() % 100000);
        ASSERT_TRUE(ds.SetRec(-1, in));
        // Starting from a copy makes bytes the dataset does not write count as unchanged.
        TTestRec out = in;
        ASSERT_TRUE(ds.GetRec(ds.RecordCount() - 1, out));
        // Within the string[20], bytes past the length are the record's own and stay.
        EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0) << round;
    }
}

// A whole record's members are made into field values when first read; a
// list of members is copied at once. Both give every field the same value.
TEST_F(RecordDatasetTest, AWholeRecordReadsAsTheMembersCopiedAtOnce)
{
    // Gets the same rows through the member list, while ds takes them whole.
    TJvKprFerDataset once;
    ds.CopyStructureTo(once);
    once.Open();
    TChampsList all;
    for (int p = 0; p < ds.FieldCount(); ++p)
        all.push_back(std::uint16_t(p));
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        TTestRec in = sample();
        if (round > 0) {
            auto* b = reinterpret_cast<std::uint8_t*>(&in);
            for (size_t i = 0; i < sizeof in; ++i)
                b[i] = std::uint8_t(rng());
            in.Stamp = double(rng() % 100000);
        }
        ASSERT_TRUE(ds.SetRec(-1, in));
        ASSERT_TRUE(once.SetRec(-1, in, &all));
    }
    // Read row by row in another order than they were written, then again.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = ds.RecordCount(); r >= 1; --r) {
            // Record numbers count from 1 here, unlike the row numbers from 0 that SetRec and
            // GetRec take.
            ds.SetRecNo(r);
            once.SetRecNo(r);
            for (int p = ds.FieldCount() - 1; p >= 0; --p) {
                const QVariant a = ds.Field(p).Value(), b = once.Field(p).Value();
                // Random bytes make NaNs, which equal nothing.
                const bool nans = a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double &&
                                  std::isnan(a.toDouble()) && std::isnan(b.toDouble());
                EXPECT_TRUE(nans || a == b) << r << " " << p;
                // QVariant can compare equal across types after a conversion, so the type is
                // checked on its own.
                EXPECT_EQ(a.typeId(), b.typeId()) << r << " " << p;
                EXPECT_EQ(ds.Field(p).DisplayText(), once.Field(p).DisplayText()) << r << " " << p;
                EXPECT_EQ(ds.Field(p).IsNull(), once.Field(p).IsNull()) << r << " " << p;
            }
        }
}

// What is set, cleared or put by a new row's defaults is never replaced by a
// value made later from the record; an edit keeps the values not yet read.
TEST_F(RecordDatasetTest, ValuesSetBeforeTheyAreReadAreKept)
{
    // A default for new rows; the record's 200 must win over this 3 when SetRec appends.
    ds.OnNewRecord = [](platform::TDataSet& d) { d.FieldByName(QStringLiteral("Kind")).SetAsInteger(3); };
    ASSERT_TRUE(ds.SetRec(-1, sample()));
    ds.OnNewRecord = nullptr;
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Kind")).AsInteger(), 200);
    // Two fields change before their record values were read; the texts checked after Post must
    // still come from the record.
    ds.Edit();
    ds.FieldByName(QStringLiteral("Code")).Clear();
    ds.FieldByName(QStringLiteral("Delta")).SetAsInteger(7);
    ds.Post();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Code")).IsNull());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Delta")).AsInteger(), 7);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MonnaieBase")).AsString(), QStringLiteral("Euro €"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TabAmont")).AsString(), QStringLiteral("TGBT-é"));
    // A cancelled edit leaves the row as it was.
    ds.Edit();
    ds.FieldByName(QStringLiteral("Precise")).SetAsFloat(2.5);
    ds.Cancel();
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Precise")).AsFloat(), 1.0 / 3.0);
    // Written back whole: the record of the edit.
    TTestRec out{};
    ASSERT_TRUE(ds.GetRec(0, out));
    TTestRec expected = sample();
    // The cleared Word is written as 0, while the members that held blanks in the sample still
    // hold them.
    expected.Code = 0;
    expected.Delta = 7;
    EXPECT_EQ(std::memcmp(&out, &expected, sizeof out), 0);
    // Another record over the row: none of the first one's values is left.
    TTestRec other = sample();
    other.Kind = 9;
    other.MonnaieBase.setText(QStringLiteral("Franc"));
    // Row 0 is replaced whole: the cleared Code is 65000 again and the edited Delta -5.
    ASSERT_TRUE(ds.SetRec(0, other));
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Kind")).AsInteger(), 9);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Code")).AsInteger(), 65000);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Delta")).AsInteger(), -5);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("MonnaieBase")).AsString(), QStringLiteral("Franc"));
}

// Searches, sorts, filters and another row's peek see the values of records
// whose fields were never read.
TEST_F(RecordDatasetTest, SearchesSortsAndFiltersSeeValuesNotYetRead)
{
    const char* boards[] = {"TD2", "TGBT", "TD1"};
    for (int i = 0; i < 3; ++i) {
        TTestRec r = sample();
        r.Code = std::uint16_t(30 - 10 * i);
        r.TabAmont.setText(QString::fromLatin1(boards[i]));
        ASSERT_TRUE(ds.SetRec(-1, r));
    }
    {
        const platform::TDataSet::TRowPeek peek(ds, 2);
        EXPECT_EQ(ds.FieldByName(QStringLiteral("TabAmont")).AsString(), QStringLiteral("TD1"));
    }
    EXPECT_EQ(ds.Lookup(QStringLiteral("TabAmont"), {QStringLiteral("TGBT")}, QStringLiteral("Code")).toInt(), 20);
    ASSERT_TRUE(ds.Locate(QStringLiteral("Code"), {10}));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TabAmont")).AsString(), QStringLiteral("TD1"));
    ds.SortOnFields(QStringLiteral("TabAmont"));
    QStringList order;
    for (ds.First(); !ds.Eof(); ds.Next())
        order << ds.FieldByName(QStringLiteral("TabAmont")).AsString();
    EXPECT_EQ(order, (QStringList{"TD1", "TD2", "TGBT"}));
    // The added sample has Code 65000, so the filter keeps 10 and 20 out of four rows.
    ASSERT_TRUE(ds.SetRec(-1, sample()));
    ds.SetFilter(QStringLiteral("Code < 25"));
    ds.SetFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 4);
}

TEST_F(RecordDatasetTest, SingleBlankHeldByADoubleIsBlankToo)
{
    TTestRec in = sample();
    // The blank of a single, widened to a double, must still read as empty, while a close
    // neighbour must show as a number: a tolerance wide enough to take in 2.9876544e-38 would hide
    // real values.
    in.Precise = double(kBlankSingle);
    ds.SetRec(-1, in);
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Precise")), QString());
    in.Precise = 2.9876544e-38; // near the blank, not the blank
    ds.SetRec(-1, in);
    EXPECT_NE(ds.GetStringField(QStringLiteral("Precise")), QString());
}

TEST_F(RecordDatasetTest, WordBoolIsWrittenBackAsAllBits)
{
    TTestRec in = sample();
    // 1 is true as well but does not come back as it was: GetRec writes true in the full form.
    in.WFlag.raw = 1;
    ds.SetRec(-1, in);
    TTestRec out{};
    ds.GetRec(0, out);
    EXPECT_EQ(+out.WFlag.raw, 0xFFFF); // copies: packed members are not aligned
}

TEST_F(RecordDatasetTest, TextsAreCutToTheirMembers)
{
    ds.SetRec(-1, sample());
    // The member has room for 26 characters, one of them the terminator, so 25 of the 40 remain;
    // the String[20] has a length byte instead and keeps 20 of 30.
    ds.SetFieldValue(QStringLiteral("TabAmont"), QString(40, QLatin1Char('x')));
    ds.SetFieldValue(QStringLiteral("MonnaieBase"), QString(30, QLatin1Char('y')));
    ds.Post();
    TTestRec out;
    // A nonzero fill makes sure that the terminator and the zero in wfTxt are really written.
    std::memset(&out, 0x55, sizeof out);
    ds.GetRec(0, out);
    EXPECT_EQ(out.TabAmont.text(), QString(25, QLatin1Char('x')));
    EXPECT_EQ(+out.TabAmont.chars[25], 0);
    EXPECT_EQ(out.MonnaieBase.text(), QString(20, QLatin1Char('y')));
    EXPECT_EQ(out.wfTxt[0], 0); // neighbours untouched by the cut
}

TEST_F(RecordDatasetTest, SetRecAppendsOrReplaces)
{
    TTestRec r = sample();
    ASSERT_TRUE(ds.SetRec(-1, r));
    r.Kind = 1;
    ds.SetRec(5, r); // past the end: appended as row 1
    r.Kind = 2;
    ds.SetRec(5, r);
    ASSERT_EQ(ds.RecordCount(), 3);
    r.Kind = 9;
    r.Code = 77;
    const TChampsList onlyKind{5};
    // Row 1 is replaced, not merged: Kind, the only listed member, takes 9, and Code takes neither
    // the 77 of the record nor its former value.
    ASSERT_TRUE(ds.SetRec(1, r, &onlyKind));
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.UpdateRec(1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Kind")).AsInteger(), 9);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Code")).IsNull()); // cleared, not kept from the old row
    EXPECT_EQ(ds.State(), platform::TDataSetState::dsBrowse);
    // -1 appends, but -3 is refused with false and no exception.
    EXPECT_FALSE(ds.SetRec(-3, r));
}

TEST_F(RecordDatasetTest, GetRecWithSelectedMembersLeavesTheOthers)
{
    ds.SetRec(-1, sample());
    TTestRec out;
    // The fill shows which bytes GetRec leaves: Code is not listed and stays 0xABAB.
    std::memset(&out, 0xAB, sizeof out);
    const TChampsList some{1, 5};
    ASSERT_TRUE(ds.GetRec(0, out, &some));
    EXPECT_EQ(+out.NbCab, kBlankSmallInt);
    EXPECT_EQ(out.Kind, 200);
    EXPECT_EQ(+out.Code, 0xABAB);
    const TChampsList outside{200};
    EXPECT_THROW(ds.GetRec(0, out, &outside), platform::EListError);
}

TEST_F(RecordDatasetTest, SizeMismatchIsRefusedBeforeAnyCopy)
{
    std::uint8_t small[10] = {};
    try {
        ds.SetRec(-1, small, sizeof small);
        FAIL();
    } catch (const EFerDataBaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("FerTest: L'enregistrement transmis fait 10 octets")))
            << e.message().toStdString();
    }
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.SetRec(-1, sample());
    // One byte too short. The fill must be intact afterwards, which shows that the size is
    // compared before the first byte is copied.
    std::uint8_t guard[sizeof(TTestRec) - 1];
    std::memset(guard, 0x11, sizeof guard);
    EXPECT_THROW(ds.GetRec(0, guard, sizeof guard), EFerDataBaseError);
    for (auto b : guard)
        ASSERT_EQ(b, 0x11);
}

TEST_F(RecordDatasetTest, NoDeclarationAfterRecordTypeChanges)
{
    ds.SetRecordType(QString::fromUtf8(kTestDecl)); // run-time change: the parse is dropped
    try {
        ds.SetRec(-1, sample());
        FAIL();
    } catch (const EFerDataBaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("FerTest: L'enregistrement n'est pas défini pour FerTest"));
    }
    ds.RegenRecordPas();
    EXPECT_TRUE(ds.SetRec(-1, sample()));
}

TEST_F(RecordDatasetTest, UpdateRecBounds)
{
    ds.SetRec(-1, sample());
    ds.SetRec(-1, sample());
    // With two rows, 1 is the last; the number just past the end gives false, and one further
    // throws. -1 is accepted.
    EXPECT_TRUE(ds.UpdateRec(1));
    EXPECT_FALSE(ds.UpdateRec(2));
    EXPECT_THROW(ds.UpdateRec(3), EFerDataBaseError);
    EXPECT_TRUE(ds.UpdateRec(-1));
    EXPECT_EQ(ds.GetStr(5 - 4, QStringLiteral("Kind")), QStringLiteral("200"));
    EXPECT_EQ(ds.GetStr(2, 5), QString());
}

TEST_F(RecordDatasetTest, GetRecOnAnEmptyDatasetLeavesTheRecord)
{
    TTestRec out = sample();
    const TTestRec before = out;
    // With no row there is nothing to copy: the result is false, and the caller's record keeps its
    // bytes.
    EXPECT_FALSE(ds.GetRec(-1, out));
    EXPECT_EQ(std::memcmp(&before, &out, sizeof out), 0);
}

TEST_F(RecordDatasetTest, ValueAccessors)
{
    ds.SetRec(-1, sample());
    // Writing a value puts the dataset into edit by itself; the Post at the end closes that edit.
    ds.SetFieldValue(QStringLiteral("Count"), std::int32_t(300));
    EXPECT_EQ(ds.State(), platform::TDataSetState::dsEdit);
    std::uint8_t b = 0;
    ds.GetFieldValue(QStringLiteral("Count"), b);
    // 300 is cut to the low byte of the target: 300 - 256 = 44.
    EXPECT_EQ(b, 44);
    // Without a name the position counts, and 3 is Ratio.
    ds.SetFieldValue(QString(), 2.5f, 3);
    float f = 0;
    ds.GetFieldValue(QString(), f, 3);
    EXPECT_EQ(f, 2.5f);
    ShortString<3> code{};
    ds.SetFieldValue(QStringLiteral("MonnaieBase"), QStringLiteral("EURO"));
    ds.GetFieldValue(QStringLiteral("MonnaieBase"), code);
    EXPECT_EQ(code.text(), QStringLiteral("EUR"));
    EXPECT_THROW(ds.GetFieldValue(QStringLiteral("Nope"), f), platform::EDatabaseError);
    ds.Post();
}

TEST_F(RecordDatasetTest, TextsOfPickListsAndRows)
{
    ds.SetRec(-1, sample());
    auto& kind = ds.FieldByName(QStringLiteral("Kind"));
    ASSERT_TRUE(ds.ChangeList(&kind, QStringLiteral("A\nB\nC")));
    // The same lines with other line ends and a trailing break count as no change.
    EXPECT_FALSE(ds.ChangeList(&kind, QStringLiteral("A\r\nB\r\nC\r\n")));
    ds.SetFieldValue(QStringLiteral("Kind"), std::uint8_t(2));
    EXPECT_EQ(ds.GetFieldAsText(QStringLiteral("Kind")), QStringLiteral("B")); // BaseZero false: line v - 1
    ds.SetFieldValue(QStringLiteral("Kind"), std::uint8_t(9));
    EXPECT_EQ(ds.GetFieldAsText(QStringLiteral("Kind")), QStringLiteral("9"));
    // From here the value is the line's index counted from 0, and 2 moves from B to C.
    dynamic_cast<IBaseZeroField&>(kind).SetBaseZero(true);
    ds.SetFieldValue(QStringLiteral("Kind"), std::uint8_t(2));
    EXPECT_EQ(ds.GetFieldAsText(QStringLiteral("Kind")), QStringLiteral("C"));
    auto& flag = ds.FieldByName(QStringLiteral("Flag"));
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Flag")), QStringLiteral("True"));
    // A list changes the plain text of the Boolean from True to its number, which then picks the
    // line counted from 0: 1 gives Oui.
    ds.ChangeList(&flag, QStringLiteral("Non\nOui"));
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Flag")), QStringLiteral("1"));
    EXPECT_EQ(ds.GetFieldAsText(QStringLiteral("Flag")), QStringLiteral("Oui"));
    ds.Post();

    TJvKprFerDataset two;
    two.FieldDefs = {{QStringLiteral("A"), platform::TFieldType::ftWideString, 5, {}},
                     {QStringLiteral("B"), platform::TFieldType::ftWideString, 5, {}}};
    two.Open();
    two.Append();
    two.Post();
    // Both fields are null, and a semicolon follows each of them, the last included.
    EXPECT_EQ(two.GetStringFields(), QStringLiteral(";;"));
}

TEST_F(RecordDatasetTest, DateOutsideTheFieldRangeBecomesZero)
{
    TTestRec r = sample();
    // A number of days far outside the dates a field can hold is stored as 0, and the record is
    // still accepted.
    r.Stamp = -1e9;
    ASSERT_TRUE(ds.SetRec(-1, r));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Stamp")).AsDateTime(), 0.0);
}

TEST_F(RecordDatasetTest, CopyStructureGivesAWorkingDataset)
{
    auto& ratio = static_cast<platform::TNumericField&>(ds.FieldByName(QStringLiteral("Ratio")));
    // Format, pick list, mask and signature are set after the fields were made, so they can reach
    // the copy only from the live fields and dataset, not from the declaration.
    ratio.DisplayFormat = QStringLiteral("0.00 A");
    ds.ChangeList(&ds.FieldByName(QStringLiteral("Kind")), QStringLiteral("x\ny"));
    ds.SetLstMasque(QStringLiteral("Kind"), 5);
    ds.Signature = QStringLiteral("TST");
    TJvKprFerDataset copy;
    ds.CopyStructureTo(copy);
    ASSERT_EQ(copy.FieldCount(), ds.FieldCount());
    EXPECT_EQ(copy.Signature, QStringLiteral("TST"));
    ASSERT_NE(copy.RecordPas(), nullptr);
    EXPECT_EQ(static_cast<platform::TNumericField&>(copy.Field(3)).DisplayFormat, QStringLiteral("0.00 A"));
    auto& kind = dynamic_cast<IPickListField&>(copy.FieldByName(QStringLiteral("Kind")));
    EXPECT_EQ(kind.PickList(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(kind.LstMask(), 5);
    copy.Open();
    const TTestRec in = sample();
    ASSERT_TRUE(copy.SetRec(-1, in));
    TTestRec out{};
    copy.GetRec(0, out);
    EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
}

TEST_F(RecordDatasetTest, SetLstMasquePostsAndKeepsEditing)
{
    ds.SetRec(-1, sample());
    EXPECT_FALSE(ds.SetLstMasque(QStringLiteral("Kind"), 0)); // same mask
    ds.SetFieldValue(QStringLiteral("Code"), std::uint16_t(12));
    // The mask change posts the pending 12 and opens a fresh edit, so the later Cancel has nothing
    // of it to undo.
    ASSERT_TRUE(ds.SetLstMasque(QStringLiteral("Kind"), 3));
    EXPECT_EQ(ds.State(), platform::TDataSetState::dsEdit);
    EXPECT_FALSE(ds.Modified());
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Code")).AsInteger(), 12); // posted before the change
    // Integer fields take value lists but no mask.
    auto& count = ds.FieldByName(QStringLiteral("Count"));
    EXPECT_TRUE(TJvKprFerDataset::ChangeList(&count, QStringLiteral("a\nb")));
    EXPECT_FALSE(TJvKprFerDataset::SetLstMasque(&count, 1));
}

TEST_F(RecordDatasetTest, MajPosCleanAndFillArray)
{
    TJvKprFerDataset::MajPosInDS(ds, QStringLiteral("Count")); // empty: nothing
    for (int i = 0; i < 3; ++i)
        ds.SetRec(-1, sample());
    TJvKprFerDataset::MajPosInDS(ds, QStringLiteral("Count"));
    ds.First();
    for (int i = 1; i <= 3; ++i, ds.Next())
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Count")).AsInteger(), i);
    ds.First();
    ds.Edit();
    // The array has three elements: 4, 5 and 6 are stored and the 7 finds no place. The caller
    // opens and posts the edit.
    TJvKprFerDataset::FillArrayField(ds, std::vector<std::int32_t>{4, 5, 6, 7}, QStringLiteral("Arr"), 9);
    ds.Post();
    auto& arr = static_cast<platform::TArrayField&>(ds.FieldByName(QStringLiteral("Arr")));
    EXPECT_EQ(arr.Element(2).AsInteger(), 6);
    MessageCapture capture;
    TJvKprFerDataset::CleanDataSet(ds);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(RecordDatasetDeclaration, FailingMemberIsShownAndEarlierMembersServe)
{
    MessageCapture capture;
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerMonnaie");
    ds.SetRecordType(QStringLiteral("TRecMonnaie = packed record\nCode: String[3];\nTaux: Currency;\nend;"));
    // The unknown type is reported once, but the member before it is kept and the call succeeds.
    EXPECT_TRUE(ds.CreateRecordPas());
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(capture.messages().front(),
              QStringLiteral("CreateRecordPas : FerMonnaie: Field 'Taux' is of an unknown type"));
    ds.CreateFieldsFromRecordType();
    ds.Open();
    // Four bytes are Code, a length of 3 and its characters; the other eight stand where the
    // failing member would be.
    std::uint8_t rec[12] = {3, 'E', 'U', 'R'};
    ASSERT_TRUE(ds.SetRec(-1, rec, sizeof rec));
    EXPECT_EQ(ds.GetStringField(QStringLiteral("Code")), QStringLiteral("EUR"));
    std::uint8_t back[12] = {};
    ASSERT_TRUE(ds.GetRec(0, back, sizeof back));
    EXPECT_EQ(std::memcmp(rec, back, 4), 0);
    EXPECT_EQ(back[4], 0); // the failing member has no room: nothing written
}

TEST(RecordDatasetDeclaration, NoRecordLineMeansNoList)
{
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerWork");
    ds.SetRecordType(QStringLiteral("A: Byte;\nB: Byte;"));
    EXPECT_FALSE(ds.CreateRecordPas());
    EXPECT_EQ(ds.RecordPas(), nullptr);
    std::uint8_t rec[2] = {};
    EXPECT_THROW(ds.SetRec(-1, rec, 2), EFerDataBaseError);
}

TEST(RecordDatasetDeclaration, GeneratorAsksAndReportsUnknownMembers)
{
    MessageCapture capture;
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerX");
    ds.SetRecordType(QStringLiteral("R = record\nA: Byte;\nB: array[0..3] of Word;\nZ: NullField;\nend;"));
    ds.Designing = true;
    QString asked;
    ds.ConfirmHook = [&](const QString& q) {
        asked = q;
        return true;
    };
    // The property works as a trigger: setting it asks, rebuilds FieldDefs and falls back to
    // false. Z is reported and left out, while A and B stay.
    ds.SetRecupFields(true);
    EXPECT_EQ(asked, QStringLiteral("Ecraser tous les champs de FerX ?"));
    EXPECT_FALSE(ds.RecupFields());
    ASSERT_EQ(ds.FieldDefs.size(), 2);
    EXPECT_EQ(ds.FieldDefs[0].DataType, platform::TFieldType::ftBytes);
    EXPECT_EQ(ds.FieldDefs[1].DataType, platform::TFieldType::ftArray);
    EXPECT_EQ(ds.FieldDefs[1].ChildDefs.size(), 4);
    EXPECT_EQ(ds.FieldDefs[1].ChildDefs[3].Name, QStringLiteral("4"));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(capture.messages().front(), QStringLiteral("Z : FerX: Field 'Z' is of an unknown type"));
    EXPECT_EQ(ds.RecordPas(), nullptr);
}

} // namespace
} // namespace fer

namespace fer {
namespace {

// Counts what a bound control would hear: calls for the whole dataset and calls for one record.
struct CountingLink : platform::TDataLink {
    int changes = 0, records = 0;
    void dataSetChanged(platform::TDataSet&) override { ++changes; }
    void recordChanged(platform::TDataSet&, platform::TField*) override { ++records; }
};

TEST(RecordDatasetEvents, HandlersReplaceTheCopyAndControlsHearOnce)
{
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerEv");
    ds.SetRecordType(QStringLiteral("R = packed record\nA: SmallInt;\nB: Byte;\nend;"));
    ds.Loaded();
    ds.CreateFieldsFromRecordType();
    ds.Open();
    CountingLink link;
    ds.addDataLink(&link);
    std::uint8_t rec[3] = {5, 0, 7};
    ASSERT_TRUE(ds.SetRec(-1, rec, sizeof rec));
    // Two fields were filled, but listeners get one call for the row and none for the fields.
    EXPECT_EQ(link.changes, 1);
    EXPECT_EQ(link.records, 0);

    // A handler that posts part of its work and leaves the rest unposted.
    ds.OnSetRec = [](TJvKprFerDataset& d, void* value, std::size_t) {
        // With a handler set, the dataset does not copy by itself: 5 * 10 gives the 50 below, and
        // B is not taken from the record.
        d.Field(0).SetAsInteger(static_cast<std::uint8_t*>(value)[0] * 10);
        d.Post();
        d.Edit();
        d.Field(1).SetAsInteger(99);
        return true;
    };
    ASSERT_TRUE(ds.SetRec(0, rec, sizeof rec));
    // SetRec returns to browse state even after a handler that stays in edit; the open edit is
    // cancelled, not posted, so 99 is lost.
    EXPECT_EQ(ds.State(), platform::TDataSetState::dsBrowse);
    EXPECT_EQ(ds.Field(0).AsInteger(), 50);
    EXPECT_TRUE(ds.Field(1).IsNull()); // the unposted change was dropped
    ds.OnGetRec = [](TJvKprFerDataset&, void* value, std::size_t size) {
        std::memset(value, 0x42, size);
        return false;
    };
    std::uint8_t out[3] = {};
    // The handler's result is passed on, and its bytes reach the caller even though it is false.
    EXPECT_FALSE(ds.GetRec(0, out, sizeof out));
    EXPECT_EQ(out[2], 0x42);
    // The link was declared after the dataset and is destroyed first, so it must be taken off the
    // dataset before that.
    ds.removeDataLink(&link);
}

// A defined dataset's array of one-byte elements is one bytes field without
// children; wider elements keep their array with one child each.
TEST(DefinedFieldDefs, ArraysByTheirElements)
{
    struct Case {
        const char* member;
        platform::TFieldType type;
        int size;
        int children;
    };
    // For arrays Size counts elements, not bytes, as the Word case shows: 4, not 8. The bounds are
    // both included, so 1..4 and 0..3 have four elements.
    const Case cases[] = {
        {"A: array[0..25] of Byte;", platform::TFieldType::ftBytes, 26, 0},
        {"A: array[1..4] of Boolean;", platform::TFieldType::ftBytes, 4, 0},
        {"A: array[0..0] of Byte;", platform::TFieldType::ftBytes, 1, 0},
        {"A: array[0..3] of Word;", platform::TFieldType::ftArray, 4, 4},
        {"A: array[0..2] of Single;", platform::TFieldType::ftArray, 3, 3},
        {"A: array[0..1] of Double;", platform::TFieldType::ftArray, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const TDeclarationParse p = ParseRecordDeclaration(
            QStringList{QStringLiteral("R = record"), QString::fromLatin1(c.member), QStringLiteral("end;")}, QString());
        ASSERT_TRUE(p.list);
        ASSERT_EQ(p.list->Count(), 1);
        const platform::TFieldDef d = DefinedFieldDef(p.list->at(0));
        EXPECT_EQ(d.Name, QStringLiteral("A"));
        EXPECT_EQ(d.DataType, c.type);
        EXPECT_EQ(d.Size, c.size);
        ASSERT_EQ(d.ChildDefs.size(), c.children);
        // back() on an empty list is not allowed. The last child is named with the count, as names
        // start at 1.
        if (c.children) {
            EXPECT_EQ(d.ChildDefs.back().Name, QString::number(c.children));
        }
    }
}

} // namespace
} // namespace fer
