// Records through grid rows and back: every column kind and sub-type, blanks,
// clamping, cut texts, and nothing written outside the record.
#include "controls/fspread8.h"
#include "platform/dataset/db_error.h"
#include "platform/dataset/real48.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

using namespace fer;
using namespace platform::spread;

namespace {

// As the first base class of the fixtures below, it is constructed before their members, so the
// application exists by the time their QWidget and grid members are built.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// Builds a field of size bytes: a length byte, the characters, then zeros. With "C\xE2ble" and
// size 11, byte 0 is 5, bytes 1 to 5 hold the text and bytes 6 to 10 stay zero. The text must fit
// in size - 1 bytes, or the copy runs past the vector.
std::vector<uint8_t> shortString(const QByteArray& text, int size)
{
    std::vector<uint8_t> v(size_t(size), 0);
    v[0] = uint8_t(text.size());
    std::memcpy(v.data() + 1, text.constData(), size_t(text.size()));
    return v;
}

// The size is in bytes while the text counts 16-bit units. "abc" in 12 bytes takes 6, and the 6
// zero bytes left end the string. A text must leave at least one zero unit free to stay
// terminated.
std::vector<uint8_t> wide(const QString& text, int size)
{
    std::vector<uint8_t> v(size_t(size), 0);
    std::memcpy(v.data(), text.utf16(), size_t(text.size()) * 2);
    return v;
}

// Copies the value's own memory, so comparisons are bit for bit: a NaN or a blank pattern can be
// checked this way, where comparing floats with == could not tell a NaN from a failure. T has to
// be trivially copyable.
template <class T>
std::vector<uint8_t> bytesOf(T value)
{
    std::vector<uint8_t> v(sizeof(T));
    std::memcpy(v.data(), &value, sizeof(T));
    return v;
}

std::vector<uint8_t> real48(double value)
{
    std::vector<uint8_t> v(6);
    platform::doubleToReal48(value, v.data());
    return v;
}

// One column kind: how to set it up, a field, the text it shows, the field read back.
struct FieldCase {
    // The name becomes part of the gtest test name, so it must be unique in the table and use only
    // letters and digits.
    const char* name;
    std::function<void(TColumn*)> setup;
    // Its length must equal the FSize the column reports after setup; the test stops if the two
    // differ.
    std::vector<uint8_t> field;
    const char* text; // null: not compared (locale formats)
    // Differs from field where reading a row normalises the value: a check box field of 3 shows
    // "1" and comes back as 1.
    std::vector<uint8_t> back;
    bool clamped = false; // the shown value was written back into the record
};

// gtest finds this overload by argument lookup and prints the case name in its messages instead of
// a dump of the struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// The value a Single field carries for "no value". It is given by its bits because the comparison
// is on exact bytes, which a rounded decimal literal might miss.
const float kBlankSingle = std::bit_cast<float>(uint32_t(0x0122A9D3));

// Only builds data and closures. No column exists yet: each setup runs later, inside the test, on
// the column that test has just added.
std::vector<FieldCase> fieldCases()
{
    // The inner lambda captures by copy because sub and len are gone once edit returns, long
    // before the test calls the setup. The same holds for the three helpers below.
    auto edit = [](TChaines sub, int len) {
        return [=](TColumn* c) {
            c->cEdit()->SetSubType(sub);
            c->cEdit()->SetMaxLength(len);
        };
    };
    // The range lo to hi decides the clamping cases: 12.5 in a column of 0 to 10 with one decimal
    // shows "10.0", and a NaN in a column of 2 to 10 shows its minimum, "2".
    auto flt = [](TReals sub, int decimals, double lo, double hi, TStyleFloatSet style = 0) {
        return [=](TColumn* c) {
            c->SetColumnType(TColType::coFloat);
            c->cFloat()->SetSubType(sub);
            c->cFloat()->SetDecimals(decimals);
            c->cFloat()->SetMaxValue(hi);
            c->cFloat()->SetMinValue(lo);
            c->cFloat()->Style = style;
        };
    };
    auto integer = [](TInts sub, int32_t lo, int32_t hi) {
        return [=](TColumn* c) {
            c->SetColumnType(TColType::coInteger);
            c->cInt()->SetSubType(sub);
            c->cInt()->SetMaxValue(hi);
            c->cInt()->SetMinValue(lo);
        };
    };
    // The index in the record counts from 1, or from 0 when zero is set: 2 is "Aluminium" in the
    // first case and "Acier" in the second. An empty choice therefore reads back as 0 in a list
    // counted from 1, but as 255 in a zero-based byte field, where 0 is already "Cuivre". The
    // maximum length of 12 gives text fields of 13 bytes as a ShortString and 26 as wide text.
    auto combo = [](TComboStyle style, TTransfert sub, bool zero = false) {
        return [=](TColumn* c) {
            c->SetColumnType(TColType::coCombobox);
            c->cCombo()->Style = style;
            c->cCombo()->SetSubType(sub);
            c->cCombo()->ListBasedZero = zero;
            c->cCombo()->SetMaxLength(12);
            c->cCombo()->SetPickList({"Cuivre", "Aluminium", "Acier"});
        };
    };
    // One character of code 255 means blank and shows as empty text. Reading the row back sets the
    // length to 0 and leaves the old 255 behind it, which is why the expected bytes are 0, 255 and
    // zeros.
    const std::vector<uint8_t> blank255{1, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The accented literals are split after \xE2 because a hex escape takes every hex digit that
    // follows, and the b of "ble" is one. Numeric blanks must come back as the same blank value,
    // while clamped values come back as the limit.
    return {
        {"ShortString", edit(TChaines::etString, 10),
         shortString("C\xE2"
                     "ble",
                     11),
         "Câble",
         shortString("C\xE2"
                     "ble",
                     11)},
        {"ShortStringBlank", edit(TChaines::etString, 10), blank255, "", {0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"WideText", edit(TChaines::etPChar, 5), wide("abc", 12), "abc", wide("abc", 12)},
        {"WideTextBlank", edit(TChaines::etPChar, 5), wide(QString(QChar(255)), 12), "", wide("", 12)},
        {"Single", flt(TReals::ftSingle, 2, 0, 1000), bytesOf(3.25f), "3.25", bytesOf(3.25f)},
        {"SingleBlank", flt(TReals::ftSingle, 2, 0, 1000), bytesOf(kBlankSingle), "", bytesOf(kBlankSingle)},
        {"SingleClampedHigh", flt(TReals::ftSingle, 1, 0, 10), bytesOf(12.5f), "10.0", bytesOf(10.0f), true},
        {"SingleNaNIsMinimum", flt(TReals::ftSingle, 0, 2, 10), bytesOf(std::numeric_limits<float>::quiet_NaN()), "2",
         bytesOf(2.0f), true},
        {"SingleNoDecimalsWhole", flt(TReals::ftSingle, 2, 0, 100, fsNoDecimals), bytesOf(3.0f), "3", bytesOf(3.0f)},
        {"SingleNoDecimalsFraction", flt(TReals::ftSingle, 2, 0, 100, fsNoDecimals), bytesOf(3.25f), "3.25",
         bytesOf(3.25f)},
        {"Real48", flt(TReals::ftReal48, 3, -100, 100), real48(-1.5), "-1.500", real48(-1.5)},
        {"Real48Blank", flt(TReals::ftReal48, 3, -100, 100), real48(2.987654321e-38), "", real48(2.987654321e-38)},
        {"Double", flt(TReals::ftDouble, 2, 0, 1e6), bytesOf(1234.5), "1234.50", bytesOf(1234.5)},
        {"ShortInt", integer(TInts::itShortInt, -100, 100), {uint8_t(int8_t(-7))}, "-7", {uint8_t(int8_t(-7))}},
        {"Byte", integer(TInts::itByte, 0, 255), {200}, "200", {200}},
        {"SmallIntBlank", integer(TInts::itSmallInt, -1000, 1000), bytesOf(int16_t(-32767)), "",
         bytesOf(int16_t(-32767))},
        {"WordBlank", integer(TInts::itWord, 0, 1000), bytesOf(uint16_t(65535)), "", bytesOf(uint16_t(65535))},
        {"IntegerBlank", integer(TInts::itInteger, 0, 100), bytesOf(std::numeric_limits<int32_t>::min()), "",
         bytesOf(std::numeric_limits<int32_t>::min())},
        {"IntegerClampedTo100", integer(TInts::itInteger, 0, 100), bytesOf(int32_t(150)), "100", bytesOf(int32_t(100)),
         true},
        {"SmallIntClampedLow", integer(TInts::itSmallInt, 5, 100), bytesOf(int16_t(-3)), "5", bytesOf(int16_t(5)),
         true},
        {"CheckBoxOn", [](TColumn* c) { c->SetColumnType(TColType::coCHECKBOX); }, {3}, "1", {1}},
        {"CheckBoxOff", [](TColumn* c) { c->SetColumnType(TColType::coCHECKBOX); }, {0}, "0", {0}},
        {"ComboListTrueIndex", combo(TComboStyle::scDownList, TTransfert::trsShort), bytesOf(int16_t(2)), "Aluminium",
         bytesOf(int16_t(2))},
        {"ComboListZeroBased", combo(TComboStyle::scDownList, TTransfert::trsByte, true), {2}, "Acier", {2}},
        {"ComboListEmptyByte", combo(TComboStyle::scDownList, TTransfert::trsByte), {0}, "", {0}},
        {"ComboListEmptyZeroBased", combo(TComboStyle::scDownList, TTransfert::trsByte, true), {9}, "", {255}},
        {"ComboListText", combo(TComboStyle::scDownList, TTransfert::trsString), shortString("Acier", 13), "Acier",
         shortString("Acier", 13)},
        {"ComboFreeWide", combo(TComboStyle::scDown, TTransfert::trsPChar), wide("Zinc", 26), "Zinc", wide("Zinc", 26)},
        {"ComboFreeSingleWhole", combo(TComboStyle::scDown, TTransfert::trsSingle), bytesOf(16.0f), "16",
         bytesOf(16.0f)},
        {"ComboFreeSingleBlank", combo(TComboStyle::scDown, TTransfert::trsSingle), bytesOf(kBlankSingle), "",
         bytesOf(kBlankSingle)},
        {"Date",
         [](TColumn* c) {
             // With a null text the test only asks for a non-empty cell, so the proof lies in the
             // way back: all eight bytes of 46000.0 must survive the passage through the shown
             // text.
             c->SetColumnType(TColType::coDate);
             c->cDate()->SetSubType(TDates::dtDate);
         },
         bytesOf(46000.0), nullptr, bytesOf(46000.0)},
        {"Time",
         [](TColumn* c) {
             c->SetColumnType(TColType::coTime);
             c->cTime()->SetSubType(TTimes::ttTime);
         },
         bytesOf(0.5), nullptr, bytesOf(0.5)},
    };
}

class FieldRoundTrip : public AppInit, public ::testing::TestWithParam<FieldCase> {
protected:
    // Declared before the grid so that it is destroyed after it. In the reverse order the form
    // would delete its child grid, which is a member and not a heap object.
    QWidget form;
    TFSpread8 grid{&form};
};

// Transfers one field into row 1 with direction 2, compares the shown text, then reads the row
// into a second buffer with direction 1. Both directions must report the field size as the number
// of bytes handled.
TEST_P(FieldRoundTrip, RecordToRowAndBack)
{
    const FieldCase& c = GetParam();
    TColumn* col = grid.Columns()->Add();
    c.setup(col);
    grid.UpdateColumns();
    grid.SetMaxRows(5);
    // An ASSERT, because with a larger field the transfers below would work beyond the bytes the
    // case describes.
    ASSERT_EQ(size_t(col->FSize), c.field.size());
    // Guard bytes on both sides of the record catch any write outside it.
    std::vector<uint8_t> record(c.field.size() + 16, 0xCC);
    // The field starts at offset 8, leaving 8 guard bytes of 0xCC before it and 8 after it.
    std::memcpy(record.data() + 8, c.field.data(), c.field.size());
    EXPECT_EQ(grid.TransferRows(1, record.data() + 8, 2), c.field.size());
    if (c.text)
        EXPECT_EQ(grid.GetData(1, 1), QString::fromUtf8(c.text));
    else
        EXPECT_FALSE(grid.GetData(1, 1).isEmpty());
    // A clamped value is written back into the caller's record; nothing else changes.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 8, record.begin() + 8 + long(c.field.size())),
              c.clamped ? c.back : c.field);

    std::vector<uint8_t> back(c.field.size() + 16, 0xCC);
    std::memcpy(back.data() + 8, c.field.data(), c.field.size()); // fields read back over the old record
    EXPECT_EQ(grid.TransferRows(1, back.data() + 8, 1), c.field.size());
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + 8, back.begin() + 8 + long(c.back.size())), c.back);
    // Walks the guards from both ends. For a one-byte field the buffer has 17 bytes, so the second
    // index runs from 16 down to 9, just short of the field at 8.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(back[size_t(i)], 0xCC);
        EXPECT_EQ(back[back.size() - 1 - size_t(i)], 0xCC);
        EXPECT_EQ(record[record.size() - 1 - size_t(i)], 0xCC);
    }
}

// The last argument names each instance after its case, giving for example
// Kinds/FieldRoundTrip.RecordToRowAndBack/Real48 instead of a bare number.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldRoundTrip, ::testing::ValuesIn(fieldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct GridRecords : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
};

TEST_F(GridRecords, LongCellTextsAreCutToTheirFieldWithoutTouchingTheNextField)
{
    TColumn* shortText = grid.Columns()->Add();
    shortText->cEdit()->SetMaxLength(0); // unbounded: a 4-byte ShortString holds 3 characters
    TColumn* wideText = grid.Columns()->Add();
    wideText->cEdit()->SetSubType(TChaines::etPChar);
    wideText->cEdit()->SetMaxLength(5);
    TColumn* tail = grid.Columns()->Add();
    tail->SetColumnType(TColType::coCHECKBOX);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    // The offsets used below rest on these two sizes: the wide text starts at 4 and the check box
    // at 4 + 12 = 16. The 12 bytes are five characters and a terminator of two bytes each.
    ASSERT_EQ(shortText->FSize, 4);
    ASSERT_EQ(wideText->FSize, 12);
    grid.SetData(1, 1, "abcdef");
    grid.SetData(2, 1, "uvwxyz");
    grid.SetData(3, 1, "1");
    // Four bytes more than the record's 17, so that a write past its end shows up in rec[17].
    std::vector<uint8_t> rec(4 + 12 + 1 + 4, 0xCC);
    ASSERT_EQ(grid.TransferRows(1, rec.data(), 1), 17);
    EXPECT_EQ(rec[0], 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&rec[1]), 3), "abc");
    // fromUtf16 gets no length and stops at the first zero unit. The check thus also proves that
    // the cut text is terminated at bytes 14 and 15, before the check box byte.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(&rec[4])), "uvwxy");
    EXPECT_EQ(rec[16], 1);
    EXPECT_EQ(rec[17], 0xCC);
}

TEST_F(GridRecords, NoDecimalsColumnShowsEachTransferredValueWithItsOwnDecimals)
{
    // The cell's decimals change with the value: the cell takes a type of its
    // own on the way, and the same row is transferred again and again.
    TColumn* len = grid.Columns()->Add();
    len->SetColumnType(TColType::coFloat);
    len->cFloat()->SetSubType(TReals::ftSingle);
    len->cFloat()->SetDecimals(2);
    len->cFloat()->SetMaxValue(1000);
    len->cFloat()->Style = fsNoDecimals;
    TColumn* name = grid.Columns()->Add();
    name->cEdit()->SetMaxLength(5);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
#pragma pack(push, 1)
    // Packed to match the grid's record, whose fields follow each other without gaps: 4 + 6 = 10
    // bytes. Natural alignment would pad the struct to 12 and the size check would fail.
    struct [[gnu::packed]] Rec {
        float len;
        uint8_t name[6];
    };
#pragma pack(pop)
    // Whole values lose their decimals and the others show both, so 0.5 is "0.50". 2.125 is exact
    // in binary, a true tie, and is shown rounded up as "2.13".
    const struct {
        float value;
        const char* shown;
    } steps[] = {{3.0f, "3"}, {3.25f, "3.25"}, {12.0f, "12"}, {0.5f, "0.50"}, {1000.0f, "1000"}, {2.125f, "2.13"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        Rec r{step.value, {2, 'T', '1'}};
        ASSERT_EQ(grid.TransferRows(1, &r, 2), sizeof(Rec));
        EXPECT_EQ(grid.GetData(1, 1), step.shown);
        EXPECT_EQ(grid.GetData(2, 1), "T1");
        Rec back{};
        grid.TransferRows(1, &back, 1);
        // The value comes back from the shown text, not from the record that was sent: 2.125
        // returns as 2.13.
        EXPECT_EQ(back.len, std::stof(step.shown));
    }
}

TEST_F(GridRecords, ColumnWithoutFieldIsSkipped)
{
    grid.Columns()->Add()->SetColumnType(TColType::coCHECKBOX);
    TColumn* none = grid.Columns()->Add();
    none->cEdit()->SetMaxLength(8);
    // A size of zero means that the column has no place in the record. The record is then two
    // bytes long, with rec[0] for column 1 and rec[1] for column 3, and the text in column 2 must
    // stay as it was.
    none->FSize = 0;
    grid.Columns()->Add()->SetColumnType(TColType::coCHECKBOX);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    grid.SetData(2, 1, "keep");
    uint8_t rec[2] = {1, 0};
    EXPECT_EQ(grid.TransferRows(1, rec, 2), 2);
    EXPECT_EQ(grid.GetData(1, 1), "1");
    EXPECT_EQ(grid.GetData(2, 1), "keep");
    EXPECT_EQ(grid.GetData(3, 1), "0");
}

TEST_F(GridRecords, ShownRecordsFollowTheirDefinitionWhenColumnsCarryIds)
{
    TColumn* a = grid.Columns()->Add();
    a->SetColumnType(TColType::coCHECKBOX);
    TColumn* b = grid.Columns()->Add();
    b->SetColumnType(TColType::coInteger);
    b->cInt()->SetSubType(TInts::itByte);
    b->cInt()->SetMaxValue(255);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    // The same ID goes to the sheet column and to its definition. It is the link that lets a field
    // find its column after a move.
    grid.SetColID(1, "CHK");
    grid.SetColID(2, "NUM");
    a->SetColID("CHK");
    b->SetColID("NUM");
    grid.MoveCol(2, 1); // the number column moves to the left
    ASSERT_EQ(grid.GetColFromID("NUM"), 1);
    // Still in the order of definition, check box first, although the number now stands on the
    // left. Going by position would put 1 under "NUM" and 42 in the check box.
    uint8_t rec[2] = {1, 42};
    grid.TransferRows(1, rec, 2);
    EXPECT_EQ(grid.GetData(1, 1), "42");
    EXPECT_EQ(grid.GetData(2, 1), "1");
    uint8_t value = 0;
    EXPECT_EQ(grid.GetFieldValueByID("NUM", 1, &value), 1);
    EXPECT_EQ(value, 42);
}

TEST_F(GridRecords, UnknownColumnIdNamesTheGrid)
{
    grid.Columns()->Add();
    grid.UpdateColumns();
    grid.setObjectName("Grid1");
    try {
        grid.GetColFromID("XYZ");
        // FAIL leaves the test at once, so a call that throws nothing cannot pass by skipping the
        // catch block.
        FAIL() << "no error";
    } catch (const platform::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Grid1: Champ 'XYZ' non trouvé");
    }
    // Without an object name the message must lose the whole "Grid1: " prefix, colon included.
    grid.setObjectName(QString());
    try {
        grid.GetColFromID("XYZ");
        FAIL() << "no error";
    } catch (const platform::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Champ 'XYZ' non trouvé");
    }
    EXPECT_EQ(grid.GetDataByID("XYZ", 1), QString()); // silently nothing
}

TEST_F(GridRecords, WholeGridTransferUsesTheCountWord)
{
    TColumn* n = grid.Columns()->Add();
    n->SetColumnType(TColType::coInteger);
    n->cInt()->SetSubType(TInts::itSmallInt);
    n->cInt()->SetMaxValue(1000);
    grid.Columns()->Add()->SetColumnType(TColType::coCHECKBOX);
    grid.UpdateColumns();
    grid.SetMaxRows(10);
#pragma pack(push, 1)
    // Packed to 3 bytes, so the block is 4 + 3 * 3 = 13 bytes, the size Transfer has to return.
    struct [[gnu::packed]] Rec {
        int16_t n;
        uint8_t flag;
    };
    struct [[gnu::packed]] Block {
        int32_t count;
        Rec rows[3];
    };
#pragma pack(pop)
    // The leading count sets how many rows are in use: 3 of the 10. The -32767 in the second
    // record is the blank of this sub-type. It shows as an empty cell and must return as -32767
    // for the final memcmp to hold.
    Block in{3, {{10, 1}, {-32767, 0}, {30, 1}}};
    EXPECT_EQ(grid.Transfer(&in, 2), 4 + 9);
    EXPECT_EQ(grid.m_MaxEditRows, 3);
    EXPECT_EQ(grid.GetData(1, 2), "");
    Block out{};
    EXPECT_EQ(grid.Transfer(&out, 1), 4 + 9);
    EXPECT_EQ(out.count, 3);
    EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
    EXPECT_EQ(grid.Transfer(nullptr, 1), 0);
}

TEST_F(GridRecords, EmptyTimeCellRaisesTheConversionError)
{
    TColumn* t = grid.Columns()->Add();
    t->SetColumnType(TColType::coTime);
    t->cTime()->SetSubType(TTimes::ttTime);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    // The row was never filled and direction 1 reads it, so the empty text reaches the time
    // conversion, which throws rather than storing a default.
    double v = 0.25;
    EXPECT_THROW(grid.TransferRows(1, &v, 1), platform::EConvertError);
}

TEST_F(GridRecords, CellDataQuestions)
{
    grid.Columns()->Add()->cEdit()->SetMaxLength(4);
    TColumn* n = grid.Columns()->Add();
    n->SetColumnType(TColType::coInteger);
    grid.Columns()->Add()->SetColumnType(TColType::coStaticText);
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    grid.SetMaxCols(3);
    EXPECT_EQ(grid.GetDataLen(1, 1), 0);  // an empty edit cell: the library's length
    EXPECT_EQ(grid.GetDataLen(2, 1), -1); // an empty number cell counts as empty
    // Four characters plus the length byte. Column 0 has no field, hence 0 on the next line.
    EXPECT_EQ(grid.GetDataFieldLen(1, 1), 5);
    EXPECT_EQ(grid.GetDataFieldLen(0, 1), 0);
    EXPECT_TRUE(grid.IswbTransfer(2, 1));
    EXPECT_FALSE(grid.IswbTransfer(3, 1));
    int32_t cols = 0, rows = 0;
    EXPECT_FALSE(grid.GetDataCnt(cols, rows));
    grid.SetData(1, 2, "x");
    EXPECT_TRUE(grid.GetDataCnt(cols, rows));
    // This is the last row holding data, not the number of filled rows: only row 2 has a text, and
    // the answer is 2.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(grid.IsRowEmpty(1));
    EXPECT_FALSE(grid.IsRowEmpty(2));
}

TEST_F(GridRecords, ComboTrueIndexSkipsHiddenEntries)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coCombobox);
    c->cCombo()->SetSubType(TTransfert::trsShort);
    c->cCombo()->SetPickList({"Un", "Deux", "Trois"});
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    // Three ways of counting meet here. The mask and the record count entries from 1, so 2 hides
    // "Deux" and 3 is "Trois". TrueIndexToListIndex takes and returns positions from 0, so "Trois"
    // goes from 2 to 1 and the hidden "Deux", 1, gives -1.
    TByteSet hide;
    hide.set(2);
    grid.SetLstMasque(1, -1, hide);
    EXPECT_EQ(grid.TrueIndexToListIndex(1, 1, 2), 1); // "Trois" is the second visible item
    EXPECT_EQ(grid.TrueIndexToListIndex(1, 1, 1), -1);
    int16_t third = 3;
    grid.TransferRows(1, &third, 2);
    EXPECT_EQ(grid.GetData(1, 1), "Trois");
    int16_t back = 0;
    grid.TransferRows(1, &back, 1);
    EXPECT_EQ(back, 3);
    // When the handler returns true its index replaces the search in the list: "Un" gives 77,
    // which is no position in it.
    grid.OnComboGetTrueIndex = [](TCustomFSpread8*, int32_t, const QString&, int32_t& index) {
        index = 77;
        return true;
    };
    EXPECT_EQ(grid.ListTextToTrueIndex(1, 1, "Un"), 77);
}

TEST_F(GridRecords, NameValueListsMapCodesToTexts)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coCombobox);
    c->cCombo()->Style = TComboStyle::scDownListName_Value;
    c->cCombo()->SetSubType(TTransfert::trsByte);
    c->cCombo()->SetPickList({"10=Dix", "20=Vingt"});
    grid.UpdateColumns();
    grid.SetMaxRows(3);
    // Only the texts go into the cell's list; the codes before the equals signs stay in the pick
    // list. Code 20 is then found at position 1, counted from 0, and texts are matched without
    // regard to case. An unknown text gives 0.
    grid.ChangeListeCell(1, -1, "Dix\r\nVingt\r\n");
    EXPECT_EQ(grid.TrueIndexToListIndex(1, 1, 20), 1);
    EXPECT_EQ(grid.ListTextToTrueIndex(1, 1, "vingt"), 20);
    EXPECT_EQ(grid.ListTextToTrueIndex(1, 1, "Trente"), 0);
}

TEST_F(GridRecords, ShownRecordGridHasBlankFieldsEmptyAndClampedValues)
{
    form.resize(420, 200);
    grid.resize(420, 200);
    TColumn* name = grid.Columns()->Add();
    name->SetText("Repère");
    name->cEdit()->SetMaxLength(10);
    TColumn* pct = grid.Columns()->Add();
    pct->SetText("Taux");
    pct->SetColumnType(TColType::coInteger);
    pct->cInt()->SetSubType(TInts::itSmallInt);
    pct->cInt()->SetMaxValue(100);
    TColumn* len = grid.Columns()->Add();
    len->SetText("Longueur");
    len->SetColumnType(TColType::coFloat);
    len->cFloat()->SetMaxValue(1000);
    len->cFloat()->SetDecimals(1);
    grid.UpdateColumns();
    grid.SetMaxRows(5);
    grid.SetMaxCols(3);
#pragma pack(push, 1)
    struct [[gnu::packed]] Rec {
        uint8_t name[11];
        int16_t pct;
        float len;
    };
#pragma pack(pop)
    // The 150 exceeds the column's maximum of 100, so the transfer shows 100 and also stores it in
    // a.pct. Record b holds the blank of each number column, which must be left empty and not
    // clamped.
    Rec a{{2, 'C', '1'}, 150, 12.5f};
    Rec b{{2, 'C', '2'}, -32767, std::bit_cast<float>(uint32_t(0x0122A9D3))};
    grid.TransferRows(1, &a, 2);
    grid.TransferRows(2, &b, 2);
    form.show();
    grid.View()->refreshNow();
    const QImage shot = grid.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(grid.GetData(2, 1), "100");
    EXPECT_EQ(a.pct, 100);
    EXPECT_EQ(grid.GetData(2, 2), "");
    EXPECT_EQ(grid.GetData(3, 2), "");
    // The model counts rows and columns from 0, while GetData takes the column first and counts
    // from 1: index(0, 1) is the cell of GetData(2, 1).
    EXPECT_EQ(grid.View()->model()->data(grid.View()->model()->index(0, 1)).toString(), "100");
    EXPECT_EQ(grid.View()->model()->data(grid.View()->model()->index(1, 1)).toString(), "");
}

} // namespace
