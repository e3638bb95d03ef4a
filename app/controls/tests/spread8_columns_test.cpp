/*
 * Checks how a grid column turns its kind and sub-type into a record field size, and what the
 * spread control holds once the grid has applied its columns. A column is added through
 * Columns()->Add(), gets its kind from SetColumnType(), and its settings are then reached through
 * the accessor of that kind, such as cEdit() or cFloat(). Sizes, limits and digits are read from
 * the column at once, while cell types, headings and widths are read back from the grid after
 * UpdateColumns(). Columns() counts from zero; the grid's own columns and rows count from one.
 */
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

// The application exists before any widget member of a fixture.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// AppInit comes first in the base list because C++ builds bases from left to right and then the
// members, so the application is there when form is built. grid is declared after form and so is
// destroyed before it; a Qt parent deletes the children it still has, and form must not delete a
// member.
struct GridColumns : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    GridColumns() { grid.resize(800, 300); }
};

TEST_F(GridColumns, RecordFieldSizesFollowTheKindAndSubType)
{
    // setup runs on a freshly added column and size is the number of bytes expected in FSize. A
    // short text takes its length plus one (255 gives 256), while a length of 0 or 256 gives 4. A
    // PChar text doubles that sum: (25 + 1) * 2 = 52.
    struct Case {
        const char* name;
        std::function<void(TColumn*)> setup;
        int32_t size;
    };
    // The date text size is asked from TSpreadDate, so the case follows strSize() instead of
    // repeating a number.
    const int32_t dateStr = TSpreadDate::strSize();
    const Case cases[] = {
        {"new column", [](TColumn*) {}, 11},
        {"edit 255", [](TColumn* c) { c->cEdit()->SetMaxLength(255); }, 256},
        {"edit 256", [](TColumn* c) { c->cEdit()->SetMaxLength(256); }, 4},
        {"edit 0", [](TColumn* c) { c->cEdit()->SetMaxLength(0); }, 4},
        {"edit pchar",
         [](TColumn* c) {
             c->cEdit()->SetSubType(TChaines::etPChar);
             c->cEdit()->SetMaxLength(25);
         },
         52},
        {"check byte", [](TColumn* c) { c->SetColumnType(TColType::coCHECKBOX); }, 1},
        {"check word",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCHECKBOX);
             c->cCheck()->SetSubType(TTransfertCheck::trcWord);
         },
         2},
        {"combo string", [](TColumn* c) { c->SetColumnType(TColType::coCombobox); }, 11},
        {"combo pchar",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             // No length is set here, so 22 comes from a default length of 10: (10 + 1) * 2.
             c->cCombo()->SetSubType(TTransfert::trsPChar);
         },
         22},
        {"combo pchar 0",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             c->cCombo()->SetSubType(TTransfert::trsPChar);
             c->cCombo()->SetMaxLength(0);
         },
         4},
        {"combo short keeps size",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             c->cCombo()->SetSubType(TTransfert::trsShort);
             // The length plays no part in a numeric sub-type: a short stays at 2 bytes although
             // 40 is set.
             c->cCombo()->SetMaxLength(40);
         },
         2},
        {"combo byte",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             c->cCombo()->SetSubType(TTransfert::trsByte);
         },
         1},
        {"combo single",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             c->cCombo()->SetSubType(TTransfert::trsSingle);
         },
         4},
        {"float single", [](TColumn* c) { c->SetColumnType(TColType::coFloat); }, 4},
        {"float real48",
         [](TColumn* c) {
             c->SetColumnType(TColType::coFloat);
             c->cFloat()->SetSubType(TReals::ftReal48);
         },
         6},
        {"float double",
         [](TColumn* c) {
             c->SetColumnType(TColType::coFloat);
             c->cFloat()->SetSubType(TReals::ftDouble);
         },
         8},
        {"int shortint", [](TColumn* c) { c->SetColumnType(TColType::coInteger); }, 1},
        {"int word",
         [](TColumn* c) {
             c->SetColumnType(TColType::coInteger);
             c->cInt()->SetSubType(TInts::itWord);
         },
         2},
        {"int longint",
         [](TColumn* c) {
             c->SetColumnType(TColType::coInteger);
             c->cInt()->SetSubType(TInts::itLongInt);
         },
         4},
        {"date str", [](TColumn* c) { c->SetColumnType(TColType::coDate); }, dateStr},
        {"date date",
         [](TColumn* c) {
             c->SetColumnType(TColType::coDate);
             c->cDate()->SetSubType(TDates::dtDate);
         },
         8},
        {"time time", [](TColumn* c) { c->SetColumnType(TColType::coTime); }, 8},
        {"time str 12h",
         [](TColumn* c) {
             c->SetColumnType(TColType::coTime);
             // Twelve-hour text takes 9 bytes. Seconds add three (9 + 3 = 12) and the 24-hour
             // style takes three off (9 - 3 = 6), as the next two cases show.
             c->cTime()->SetSubType(TTimes::ttStr);
         },
         9},
        {"time str 12h seconds",
         [](TColumn* c) {
             c->SetColumnType(TColType::coTime);
             c->cTime()->SetSubType(TTimes::ttStr);
             c->cTime()->SetDispSeconds(true);
         },
         12},
        {"time str 24h",
         [](TColumn* c) {
             c->SetColumnType(TColType::coTime);
             c->cTime()->SetSubType(TTimes::ttStr);
             c->cTime()->SetStyle(TStyleTime::ts24HOUR);
         },
         6},
        {"pic mask",
         [](TColumn* c) {
             c->SetColumnType(TColType::coPic);
             // The mask sets the size: five characters plus one make 6.
             c->cPic()->SetMask("99-99");
         },
         6},
        {"edit to owner draw",
         [](TColumn* c) {
             c->cEdit()->SetMaxLength(30);
             // An owner-drawn column keeps the size already there, so 30 + 1 = 31 survives the
             // change of kind, as 7 + 1 = 8 does for the button below.
             c->SetColumnType(TColType::coOWNERDRAW);
         },
         31},
        {"edit to button",
         [](TColumn* c) {
             c->cEdit()->SetMaxLength(7);
             c->SetColumnType(TColType::coButton);
         },
         8},
        {"default is edit", [](TColumn* c) { c->SetColumnType(TColType::coDefault); }, 11},
    };
    for (const Case& cs : cases) {
        // The cases share one EXPECT line, so the trace is what names the failing case.
        SCOPED_TRACE(cs.name);
        // The columns pile up in the one grid, which does not matter here because FSize is read
        // from the column just added.
        TColumn* c = grid.Columns()->Add();
        cs.setup(c);
        EXPECT_EQ(c->FSize, cs.size);
    }
}

// An accessor answers for the column's present kind and gives nullptr once the kind has changed,
// so a settings pointer has to be fetched again after SetColumnType().
TEST_F(GridColumns, SettersOfAnotherKindChangeNothing)
{
    TColumn* c = grid.Columns()->Add();
    TSpreadEdit* e = c->cEdit();
    c->SetColumnType(TColType::coFloat);
    EXPECT_EQ(c->cEdit(), nullptr);
    ASSERT_NE(c->cFloat(), nullptr);
    (void)e;
    // A new float column is a single of 4 bytes. The double makes it 8, and the change to static
    // text then keeps the 8.
    const int32_t size = c->FSize;
    c->cFloat()->SetSubType(TReals::ftDouble);
    c->SetColumnType(TColType::coStaticText);
    EXPECT_EQ(c->cFloat(), nullptr);
    EXPECT_EQ(c->FSize, 8);
    EXPECT_NE(size, 8);
}

TEST_F(GridColumns, IntegerLimitsAreClampedAndSwapped)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coInteger);
    TSpreadInt* n = c->cInt();
    n->SetSubType(TInts::itByte);
    // The byte sub-type holds 0 to 255, so -5 is raised to 0.
    n->SetMaxValue(-5);
    EXPECT_EQ(n->MaxValue(), 0);
    // 300 is first cut to 255. That lies above the maximum of 0, so the two limits change places
    // and become 0 and 255.
    n->SetMinValue(300);
    EXPECT_EQ(n->MinValue(), 0);
    EXPECT_EQ(n->MaxValue(), 255);
    n->SetMinValue(20);
    n->SetMaxValue(30);
    // The new maximum of 10 is below the minimum of 20, so the two are swapped and neither value
    // is lost.
    n->SetMaxValue(10);
    EXPECT_EQ(n->MinValue(), 10);
    EXPECT_EQ(n->MaxValue(), 20);
    n->SetSubType(TInts::itInteger);
    // The lowest limit is one above INT32_MIN, which leaves a range that reaches equally far on
    // both sides of zero.
    n->SetMinValue(INT32_MIN);
    EXPECT_EQ(n->MinValue(), -2147483647);
    // The stored form definitions give 1-byte columns a maximum of 32768: it is kept.
    n->SetSubType(TInts::itShortInt);
    // A signed byte ends at 127, yet the value is not cut here as it was for itByte.
    n->SetMaxValue(32768);
    EXPECT_EQ(n->MaxValue(), 32768);
}

TEST_F(GridColumns, FloatSubTypeResetsLimitsAndDigits)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coFloat);
    TSpreadFloat* f = c->cFloat();
    // Mantisse follows the digits before the decimal point: 12345.5 gives 5, and the later minimum
    // of -3 does not lower it.
    f->SetMaxValue(12345.5);
    f->SetMinValue(-3);
    EXPECT_EQ(f->Mantisse, 5);
    // A change of sub-type drops the limits, so code that wants to keep them has to set the
    // sub-type first.
    f->SetSubType(TReals::ftDouble);
    EXPECT_EQ(f->MaxValue(), 0);
    EXPECT_EQ(f->MinValue(), 0);
    EXPECT_EQ(f->Mantisse, 1);
}

// The three columns get their widths in different ways: from a short heading, from a long heading
// and from SetWidth().
TEST_F(GridColumns, UpdateColumnsSendsTypesHeadingsAndWidths)
{
    TColumn* a = grid.Columns()->Add();
    a->SetText("Objet");
    TColumn* b = grid.Columns()->Add();
    b->SetColumnType(TColType::coFloat);
    b->cFloat()->SetDecimals(2);
    b->cFloat()->SetMaxValue(1000);
    b->SetText("Longueur câble");
    TColumn* d = grid.Columns()->Add();
    d->SetColumnType(TColType::coCombobox);
    d->cCombo()->SetPickList({"Cuivre", "Aluminium"});
    d->SetWidth(14);
    grid.UpdateColumns();
    EXPECT_EQ(grid.MaxCols(), 3);
    // Row 7 was never written; reading it shows that the type belongs to the whole column and not
    // to the first row alone.
    EXPECT_EQ(grid.GetCellType(2, 7).Typ, SS_TYPE_FLOAT);
    EXPECT_EQ(grid.GetCellType(2, 7).Float.Right, 2);
    EXPECT_EQ(grid.GetCellType(3, 1).ComboBox.Items, (QStringList{"Cuivre", "Aluminium"}));
    EXPECT_EQ(grid.GetData(1, SS_HEADER), "Objet");
    EXPECT_DOUBLE_EQ(grid.GetColWidth(1), 5);  // -2: the heading, at least 5
    EXPECT_DOUBLE_EQ(grid.GetColWidth(2), 14); // 14 characters of heading
    EXPECT_DOUBLE_EQ(grid.GetColWidth(3), 14);
    // A heading already in the cell is kept when the text changes.
    grid.SetData(1, SS_HEADER, "Titre posé");
    a->SetText("Autre");
    EXPECT_EQ(grid.GetData(1, SS_HEADER), "Titre posé");
}

TEST_F(GridColumns, HiddenColumnsAreNotCountedAsRecordColumns)
{
    for (int i = 0; i < 4; ++i)
        grid.Columns()->Add();
    // Items(1) is the second column, which the grid calls column 2.
    grid.Columns()->Items(1)->SetVisible(false);
    grid.UpdateColumns();
    EXPECT_EQ(grid.m_MaxEditCols, 3);
    EXPECT_TRUE(grid.IsColHidden(2));
    // Hiding the column twice must not count twice: the total stays at 4 - 1 = 3.
    grid.ShowCol(2, false); // already hidden
    EXPECT_EQ(grid.m_MaxEditCols, 3);
    EXPECT_EQ(grid.GetMaxEditCols(), 3); // no text in the first row: the count of visible columns
    // The handler receives the computed count, and its answer is what GetMaxEditCols() returns: 3
    // + 10 = 13.
    grid.OnGetMaxEditCols = [](TCustomFSpread8*, int32_t n) { return n + 10; };
    EXPECT_EQ(grid.GetMaxEditCols(), 13);
    grid.OnGetMaxEditCols = nullptr;
    grid.ShowCol(2, true);
    EXPECT_EQ(grid.m_MaxEditCols, 4);
}

TEST_F(GridColumns, ColumnIdsAreCaseSensitiveAndReachTheLibrary)
{
    TColumn* a = grid.Columns()->Add();
    grid.Columns()->Add()->SetColID("Ib");
    grid.UpdateColumns();
    // IndexOfID() gives -1 when nothing matches. It counts from zero and the library's lookup from
    // one, so the same column is 1 here and 2 there.
    EXPECT_EQ(grid.Columns()->IndexOfID("ib"), -1);
    EXPECT_EQ(grid.Columns()->IndexOfID("Ib"), 1);
    EXPECT_EQ(SSGetColFromID(grid.Handle(), "Ib"), 2);
    // Locking after UpdateColumns() reaches the cells without a second call, even in a row that
    // was never written.
    a->SetLocked(true);
    EXPECT_TRUE(grid.GetLock(1, 9));
}

TEST_F(GridColumns, DateColumnWithoutLimitsAcceptsTheWholeCalendar)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coDate);
    grid.UpdateColumns();
    // No limits were set on the column, so the cell type has to carry the widest ones, from the
    // year 1000 to the end of 9999.
    const TSS_CellType t = grid.GetCellType(1, 1);
    EXPECT_EQ(t.Date.Min.nYear, 1000);
    EXPECT_EQ(t.Date.Max.nYear, 9999);
    EXPECT_EQ(t.Date.Max.nDay, 31);
}

TEST_F(GridColumns, DateOrderCodesFollowTheFirstLetter)
{
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("dd/MM/yyyy"), IDF_DDMMYY);
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("dd-MMM-yy"), IDF_DDMMYY);
    // A month name alone does not select the DDMONYY code: dd-MMM-yy above gives the plain
    // day-first code, while this pattern, which starts with ddd, gives the other.
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("ddd d MMM"), IDF_DDMONYY);
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("yyyy-MM-dd"), IDF_YYMMDD);
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("M/d/yy"), IDF_MMDDYY);
    // With no letter to go by, the month-first code is the fallback.
    EXPECT_EQ(TCustomFSpread8::DateOrderCode("--"), IDF_MMDDYY);
}

TEST_F(GridColumns, EveryColumnKindReadsBackWhatWasWritten)
{
    // data is what SetData() writes, shown is the text read back, and value is what GetValue()
    // gives for the same cell.
    struct Case {
        const char* name;
        std::function<void(TColumn*)> setup;
        QString data, shown, value;
    };
    const Case cases[] = {
        {"edit", [](TColumn* c) { c->cEdit()->SetMaxLength(20); }, "Départ 1", "Départ 1", "Départ 1"},
        {"edit upper", [](TColumn* c) { c->cEdit()->CharCase = TCharCase::ecUpperCase; }, "tgbt", "TGBT", "TGBT"},
        {"integer",
         [](TColumn* c) {
             c->SetColumnType(TColType::coInteger);
             c->cInt()->SetSubType(TInts::itSmallInt);
             c->cInt()->SetMaxValue(400);
         },
         "125", "125", "125"},
        {"float",
         [](TColumn* c) {
             c->SetColumnType(TColType::coFloat);
             c->cFloat()->SetMaxValue(1000);
             c->cFloat()->SetDecimals(1);
         },
         "230.5", "230.5", "230.5"},
        {"combo",
         [](TColumn* c) {
             c->SetColumnType(TColType::coCombobox);
             // A combo's value is the place in the pick list counted from zero, so IT, the third
             // entry, has the value 2.
             c->cCombo()->SetPickList({"TT", "TN-S", "IT"});
         },
         "IT", "IT", "2"},
        {"check", [](TColumn* c) { c->SetColumnType(TColType::coCHECKBOX); }, "1", "1", "1"},
        {"static", [](TColumn* c) { c->SetColumnType(TColType::coStaticText); }, "Total", "Total", "Total"},
        {"button",
         [](TColumn* c) {
             c->SetColumnType(TColType::coButton);
             c->cButton()->SetActif(true);
         },
         "…", "…", "…"},
        {"picture", [](TColumn* c) { c->SetColumnType(TColType::coPicture); }, "img", "img", "img"},
        {"mask",
         [](TColumn* c) {
             c->SetColumnType(TColType::coPic);
             // The dash of the mask is part of both the text and the value.
             c->cPic()->SetMask("AA-99");
         },
         "QF-12", "QF-12", "QF-12"},
        {"owner draw", [](TColumn* c) { c->SetColumnType(TColType::coOWNERDRAW); }, "x", "x", "x"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // A new grid for each case keeps the tested column at 1.
        TFSpread8 g(&form);
        TColumn* c = g.Columns()->Add();
        cs.setup(c);
        g.UpdateColumns();
        g.SetData(1, 1, cs.data);
        EXPECT_EQ(g.GetData(1, 1), cs.shown);
        EXPECT_EQ(g.GetValue(1, 1), cs.value);
        // Row 2 goes the other way: it is filled from the value and must show the same text as row
        // 1, so for the combo the value 2 gives IT again.
        ASSERT_TRUE(g.SetValue(1, 2, cs.value));
        EXPECT_EQ(g.GetData(1, 2), cs.shown);
    }
}

TEST_F(GridColumns, ButtonColumnGetsItsTypeWhenSwitchedOn)
{
    TColumn* c = grid.Columns()->Add();
    c->SetColumnType(TColType::coButton);
    c->cButton()->OptionalText = "Choisir";
    grid.UpdateColumns();
    EXPECT_NE(grid.GetCellType(1, 1).Typ, SS_TYPE_BUTTON);
    // Switching the button on applies the type at once; until then the cells have another type,
    // even after UpdateColumns().
    c->cButton()->SetActif(true);
    const TSS_CellType t = grid.GetCellType(1, 4);
    EXPECT_EQ(t.Typ, SS_TYPE_BUTTON);
    EXPECT_EQ(t.Button.Text, "Choisir");
    EXPECT_EQ(t.Button.Colors.Color, SysColorToRGB(clBtnFace));
    // The shift is done before the mask, so this tests the single bit 0x4000.
    EXPECT_EQ(t.Style & 0x1000 << 2, 0x1000 << 2); // text only
}

} // namespace
