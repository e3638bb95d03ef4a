/*
 * Tests the grid model without a window: what a cell accepts and gives back for its type, which
 * addresses are refused, and how blocks, colours, spans and rows behave when the grid changes. Two
 * readings of a cell run through the type tests: data() is the text as shown, value() the plain
 * form without formatting. The table from roundTrips() is sent through both in both directions.
 * The remaining tests build a small grid each and check it cell by cell.
 */
#include "platform/spread/spread_sheet.h"

#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

// Starts from the default cell type and clears the style, so a case carries only the options it
// sets itself.
TSS_CellType typed(uint8_t typ)
{
    TSS_CellType t = defaultCellType();
    t.Typ = typ;
    t.Style = 0;
    return t;
}

struct RoundTrip {
    const char* name;
    TSS_CellType type;
    QString dataIn;   // written with setData
    QString dataOut;  // read back with data()
    QString valueOut; // read back with value()
};

// Variants are copied from an earlier type and changed in one or two fields; the upper case edit,
// for one, keeps the length of 5.
std::vector<RoundTrip> roundTrips()
{
    std::vector<RoundTrip> v;
    TSS_CellType edit = typed(SS_TYPE_EDIT);
    edit.Edit.Len = 5;
    v.push_back({"edit", edit, "abc", "abc", "abc"});
    v.push_back({"edit cut to length", edit, "abcdefgh", "abcde", "abcde"});
    TSS_CellType upper = edit;
    upper.Edit.ChrCase = 2;
    v.push_back({"edit upper case", upper, "ab", "AB", "AB"});
    TSS_CellType integer = typed(SS_TYPE_INTEGER);
    integer.Integer.Min = -100;
    integer.Integer.Max = 100;
    v.push_back({"integer", integer, " -42 ", "-42", "-42"});
    TSS_CellType flt = typed(SS_TYPE_FLOAT);
    flt.Float.Right = 2;
    flt.Float.Min = -1000;
    flt.Float.Max = 1000;
    v.push_back({"float", flt, "12.5", "12.50", "12.5"});
    // Without the separator style a comma is taken as the decimal sign, so "3,25" is 3.25. With
    // the style, below, commas group thousands.
    v.push_back({"float comma", flt, "3,25", "3.25", "3.25"});
    TSS_CellType sep = flt;
    // The limit has to rise with it: 1,234,567.5 would not fit the 1000 of the copied type.
    sep.Float.Max = 1e9;
    sep.Style = FS_SEPARATOR;
    v.push_back({"float separators", sep, "1,234,567.5", "1,234,567.50", "1234567.5"});
    TSS_CellType combo = typed(SS_TYPE_COMBOBOX);
    combo.ComboBox.Items = {"Cuivre", "Aluminium"};
    // The value of a combo box is the position in its list counted from 0, so the second item
    // gives "1". Typed text is matched without regard to case and shown as the list spells it.
    v.push_back({"combo", combo, "Aluminium", "Aluminium", "1"});
    v.push_back({"combo any case", combo, "cuivre", "Cuivre", "0"});
    TSS_CellType check = typed(SS_TYPE_CHECKBOX);
    v.push_back({"check on", check, "1", "1", "1"});
    v.push_back({"check off", check, "0", "0", "0"});
    v.push_back({"static", typed(SS_TYPE_STATICTEXT), "Titre", "Titre", "Titre"});
    TSS_CellType button = typed(SS_TYPE_BUTTON);
    v.push_back({"button", button, "...", "...", "..."});
    v.push_back({"picture", typed(SS_TYPE_PICTURE), "logo", "logo", "logo"});
    TSS_CellType date = typed(SS_TYPE_DATE);
    date.Date.Format = {1, u'/', IDF_DDMMYY, 0};
    // The value is year, month, day whatever the shown order: both date cases give 20240705.
    v.push_back({"date", date, "05/07/2024", "05/07/2024", "20240705"});
    TSS_CellType ymd = date;
    ymd.Date.Format = {1, u'-', IDF_YYMMDD, 0};
    v.push_back({"date year first", ymd, "2024-07-05", "2024-07-05", "20240705"});
    TSS_CellType time = typed(SS_TYPE_TIME);
    time.Time.Format = {1, 1, u':', 0};
    v.push_back({"time", time, "13:05:09", "13:05:09", "130509"});
    TSS_CellType t12 = time;
    t12.Time.Format = {0, 0, u':', 0};
    // Values are on the 24-hour clock with seconds: 01:05 PM becomes 130500.
    v.push_back({"time 12 hours", t12, "01:05 PM", "01:05 PM", "130500"});
    TSS_CellType pic = typed(SS_TYPE_PIC);
    pic.Mask = "99-AA";
    v.push_back({"mask", pic, "12-ab", "12-ab", "12-ab"});
    v.push_back({"owner draw", typed(SS_TYPE_OWNERDRAW), "x", "x", "x"});
    return v;
}

// Sets the decimal point and the thousands comma explicitly, so expected texts such as
// "1,234,567.50" do not rest on the default format.
SpreadSheet sheetWithDot()
{
    SpreadSheet s;
    s.settings.defFloatFormat = {u'$', u'.', u','};
    return s;
}

TEST(SpreadSheetCells, DataAndValueReadBackForEveryCellType)
{
    for (const RoundTrip& rt : roundTrips()) {
        SCOPED_TRACE(rt.name);
        SpreadSheet s = sheetWithDot();
        ASSERT_TRUE(s.setCellType(2, 3, 2, 3, rt.type));
        ASSERT_TRUE(s.setData(2, 3, rt.dataIn));
        EXPECT_EQ(s.data(2, 3), rt.dataOut);
        EXPECT_EQ(s.value(2, 3), rt.valueOut);
        // The value written back gives the same cell.
        SpreadSheet t = sheetWithDot();
        t.setCellType(1, 1, 1, 1, rt.type);
        // Writing the value must rebuild the shown text: "12.5" gives "12.50" again, and "1" in
        // the combo box gives "Aluminium".
        ASSERT_TRUE(t.setValue(1, 1, rt.valueOut));
        EXPECT_EQ(t.data(1, 1), rt.dataOut);
        EXPECT_EQ(t.value(1, 1), rt.valueOut);
        // The shown text typed again gives the same cell.
        ASSERT_TRUE(t.setData(1, 1, t.data(1, 1)));
        EXPECT_EQ(t.value(1, 1), rt.valueOut);
    }
}

// Nothing is written to the cell beforehand, so a refused text must leave it empty. Two cases use
// the default limits: the integer has more digits than 32 bits can hold, and "nan" must fail
// although number parsers may accept it.
TEST(SpreadSheetCells, ValuesThatDoNotFitTheTypeAreRefusedAndKeepTheCell)
{
    struct Case {
        const char* name;
        TSS_CellType type;
        QString bad;
    };
    TSS_CellType integer = typed(SS_TYPE_INTEGER);
    integer.Integer.Min = 0;
    integer.Integer.Max = 10;
    TSS_CellType flt = typed(SS_TYPE_FLOAT);
    flt.Float.Min = 0;
    flt.Float.Max = 1;
    TSS_CellType combo = typed(SS_TYPE_COMBOBOX);
    combo.ComboBox.Items = {"A"};
    TSS_CellType pic = typed(SS_TYPE_PIC);
    pic.Mask = "99";
    const Case cases[] = {
        {"integer text", integer, "abc"},
        {"integer above", integer, "11"},
        {"integer overflow", typed(SS_TYPE_INTEGER), "99999999999"},
        {"float text", flt, "x1"},
        {"float above", flt, "1.5"},
        {"float nan", typed(SS_TYPE_FLOAT), "nan"},
        {"combo not listed", combo, "B"},
        {"check other", typed(SS_TYPE_CHECKBOX), "yes"},
        {"date", typed(SS_TYPE_DATE), "31/02/2024"},
        {"time", typed(SS_TYPE_TIME), "25:00"},
        {"mask", pic, "1a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadSheet s = sheetWithDot();
        s.setCellType(1, 1, 1, 1, c.type);
        EXPECT_FALSE(s.setData(1, 1, c.bad));
        EXPECT_TRUE(s.data(1, 1).isEmpty());
    }
}

// With 3 columns and 4 rows, the addresses lie just outside, far outside or below the headers. The
// span starts inside but would reach column 6, and the copy fails because its target is cell (0,
// 0).
TEST(SpreadSheetCells, OutsideAddressesAndNegativeCountsFailWithoutCrashing)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(4);
    EXPECT_FALSE(s.setData(4, 1, "x"));
    EXPECT_FALSE(s.setData(1, 5, "x"));
    EXPECT_FALSE(s.setData(-5, 1, "x"));
    EXPECT_TRUE(s.data(99, 99).isEmpty());
    EXPECT_FALSE(s.insertRows(1, -1));
    EXPECT_FALSE(s.deleteRows(9, 1));
    EXPECT_FALSE(s.insertCols(1, -2));
    EXPECT_FALSE(s.setColor(7, 7, 7, 7, 0, 0));
    EXPECT_FALSE(s.clipIn(9, 9, 9, 9, "a", false));
    EXPECT_FALSE(s.addSpan(2, 2, 5, 1));
    EXPECT_FALSE(s.setMaxRows(-1));
    EXPECT_FALSE(s.copyRange(1, 1, 2, 2, 0, 0, false));
}

TEST(SpreadSheetCells, ClipboardTextRoundTripsABlock)
{
    SpreadSheet s;
    // With -1 for the end, the block takes its size from the text: two by two, so it ends at (3,
    // 3). The last line end closes row 3 and starts no further row.
    ASSERT_TRUE(s.clipIn(2, 2, -1, -1, "a\tb\r\nc\td\r\n", false));
    EXPECT_EQ(s.data(2, 2), "a");
    EXPECT_EQ(s.data(3, 3), "d");
    EXPECT_EQ(s.clipOut(2, 2, 3, 3, false), "a\tb\r\nc\td\r\n");
}

TEST(SpreadSheetCells, ColumnSettingOverridesOlderCellSettings)
{
    SpreadSheet s;
    s.setColor(2, 2, 2, 2, 0x0000FF, 0);
    // The latest setting wins. Row -1 means the whole column, so green replaces the older red of
    // cell (2, 2), and the cell coloured after it keeps its own colour.
    EXPECT_TRUE(s.setColor(2, -1, 2, -1, 0x00FF00, 0));
    SSColor back, fore;
    s.color(2, 2, back, fore);
    EXPECT_EQ(back, 0x00FF00);
    s.setColor(2, 5, 2, 5, 0xFF0000, 0);
    s.color(2, 5, back, fore);
    EXPECT_EQ(back, 0xFF0000);
}

TEST(SpreadSheetRows, InsertAndDeleteMoveContentsSpansAndRowHeaders)
{
    SpreadSheet s;
    s.setMaxRows(10);
    for (int r = 1; r <= 5; ++r)
        s.setData(1, r, QString::number(r));
    s.setData(SS_HEADER, 3, "h3");
    ASSERT_TRUE(s.addSpan(2, 4, 2, 2));
    // Two rows go in before row 2, so what was at row 2 or below moves down by two: text "2" to
    // row 4, header h3 to row 5, the span from row 4 to row 6.
    ASSERT_TRUE(s.insertRows(2, 2));
    EXPECT_EQ(s.data(1, 4), "2");
    EXPECT_EQ(s.data(SS_HEADER, 5), "h3");
    CellSpan sp;
    ASSERT_TRUE(s.spanAt(2, 6, sp));
    EXPECT_EQ(sp.row, 6);
    // The header of the first row after the deleted block moves up with it.
    s.setData(SS_HEADER, 4, "h4");
    ASSERT_TRUE(s.setColor(SS_HEADER, 4, SS_HEADER, 4, 0x0000FF, 0));
    // Removes rows 1 to 3, so row 4 becomes row 1 with its text, header and header colour, and h3
    // moves from row 5 to row 2.
    ASSERT_TRUE(s.deleteRows(1, 3));
    EXPECT_EQ(s.data(1, 1), "2");
    EXPECT_EQ(s.data(SS_HEADER, 1), "h4");
    SSColor back = 0, fore = 0;
    s.color(SS_HEADER, 1, back, fore);
    EXPECT_EQ(back, 0x0000FF);
    EXPECT_EQ(s.data(SS_HEADER, 2), "h3");
}

TEST(SpreadSheetRows, InsertingKeepsTheDataOfTheLastRows)
{
    SpreadSheet s;
    s.setMaxRows(3);
    s.setData(1, 3, "last");
    ASSERT_TRUE(s.insertRows(1, 1));
    // The grid grows from 3 to 4 rows instead of pushing the last one out.
    EXPECT_EQ(s.maxRows(), 4);
    EXPECT_EQ(s.data(1, 4), "last");
}

TEST(SpreadSheetRows, SortOrdersNumbersAndTextsWithEmptyCellsLast)
{
    SpreadSheet s;
    const char* vals[] = {"10", "9", "", "100"};
    for (int r = 0; r < 4; ++r) {
        s.setData(1, r + 1, vals[r]);
        // The letters tag the rows, so the result shows that whole rows moved and not just the key
        // column.
        s.setData(2, r + 1, QString(QChar(u'a' + r)));
    }
    ASSERT_TRUE(s.sort(1, 1, 2, 4, true, {{1, 1}}));
    // Compared as numbers, 9 comes before 10 and 100; as texts it would come last. The empty cell
    // goes to the end.
    EXPECT_EQ(s.clipOut(1, 1, 2, 4, false), "9\tb\r\n10\ta\r\n100\td\r\n\tc\r\n");
}

} // namespace
