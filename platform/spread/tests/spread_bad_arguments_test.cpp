// Every grid function called with addresses, counts and texts it cannot take:
// none may crash or touch memory it does not own, and each answers plainly
// (false, 0, an empty text) where the arguments make no sense.
#include "platform/spread/spread_sheet.h"
#include "platform/spread/ss_api.h"
#include "platform/spread/ss_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cctype>
#include <climits>
#include <functional>
#include <memory>
#include <ostream>

using namespace platform::spread;

namespace {

// The two sizes differ so that the axes can be told apart: kCols + 1 is 7, past the last column
// but still a valid row, while kRows + 1 is 9 and outside on both axes.
constexpr int32_t kCols = 6, kRows = 8;

// Addresses and counts no small grid can hold (-1 "all" and headers are tested apart).
const int32_t kBad[] = {0,      -2,    -3,        kCols + 1,     kRows + 1, 32001,        -32768,
                        -32766, 65536, INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1};
// Addresses with a meaning of their own: all, the header, valid edges.
const int32_t kSpecial[] = {-1, SS_HEADER, 1, kCols, kRows};

// Builds the grid that each odd number is tried on; the caller owns it. A cell holds row * 10 +
// column, so column 3 of row 2 holds "23", and with fewer than ten columns no two cells are filled
// with the same text.
std::unique_ptr<SpreadSheet> smallGrid()
{
    auto g = std::make_unique<SpreadSheet>();
    g->setMaxCols(kCols);
    g->setMaxRows(kRows);
    for (int32_t r = 1; r <= kRows; ++r)
        for (int32_t c = 1; c <= kCols; ++c)
            g->setData(c, r, QString::number(r * 10 + c));
    // Merges columns 2 to 3 of rows 2 to 3, so the block calls further down, which use corners
    // around 1 to 3, also meet a merged cell.
    g->addSpan(2, 2, 2, 2);
    return g;
}

// One call with one odd number in some place; the answer is checked by the
// case when it has a documented one.
struct Call {
    // Used in failure messages and as part of the test name. It need not be unique: "ranges" is
    // added four times.
    const char* name;
    // Also run with a null grid, so a body may hand the handle to SS functions but must check it
    // before using it as a pointer.
    std::function<void(HSS, int32_t)> run;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Call.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Call& c, std::ostream* os) { *os << c.name; }

// Runs while the tests are being registered, so it only builds closures; grids come into being
// when a test runs. A new grid function is covered by adding an entry here.
std::vector<Call> calls()
{
    std::vector<Call> v;
    auto add = [&](const char* n, std::function<void(HSS, int32_t)> f) { v.push_back({n, std::move(f)}); };
    // ---- single cells: the odd number as column, then as row
    add("SetData col", [](HSS h, int32_t x) { SSSetData(h, x, 1, "a"); });
    add("SetData row", [](HSS h, int32_t x) { SSSetData(h, 1, x, "a"); });
    add("GetData", [](HSS h, int32_t x) {
        (void)SSGetData(h, x, x);
        (void)SSGetDataLen(h, 1, x);
    });
    add("SetValue", [](HSS h, int32_t x) {
        SSSetValue(h, x, 2, "1");
        (void)SSGetValue(h, 2, x);
        (void)SSGetValueLen(h, x, 1);
    });
    add("Float", [](HSS h, int32_t x) {
        double d;
        SSSetFloat(h, x, 1, 1.5);
        SSGetFloat(h, 1, x, d);
    });
    add("Integer", [](HSS h, int32_t x) {
        int32_t i;
        SSSetInteger(h, 1, x, 7);
        SSGetInteger(h, x, 1, i);
    });
    add("Clear", [](HSS h, int32_t x) {
        SSClear(h, x, 1);
        SSClearData(h, 1, x);
    });
    add("CellType", [](HSS h, int32_t x) {
        TSS_CellType t;
        SSGetCellType(h, x, 1, &t);
        // Overwrites whatever the read above left in t, so the write below uses a valid type and
        // only its row is odd.
        SSSetTypeInteger(h, &t, 0, 10);
        SSSetCellType(h, 1, x, &t);
        // A null type and, on the next line, a null place for the answer have to be coped with as
        // well as the odd address.
        SSSetCellType(h, x, x, nullptr);
        SSGetCellType(h, 1, 1, nullptr);
    });
    add("Color", [](HSS h, int32_t x) {
        SSColor b, f;
        SSGetColor(h, x, 1, b, f);
        SSSetColor(h, 1, x, 1, 2);
    });
    add("Lock", [](HSS h, int32_t x) {
        SSGetLock(h, x, 1);
        SSSetLock(h, 1, x, true);
    });
    add("Border", [](HSS h, int32_t x) {
        int32_t t, s;
        SSColor c;
        int32_t st[4];
        SSColor co[4];
        SSGetBorder(h, x, 1, t, s, c);
        SSSetBorder(h, 1, x, x, x, 0);
        SSGetBorderEx(h, x, x, st, co);
    });
    add("Font", [](HSS h, int32_t x) {
        (void)SSGetFont(h, x, 1);
        SSSetFont(h, 1, x, QFont(), false);
    });
    add("PageBreak", [](HSS h, int32_t x) {
        SSGetColPageBreak(h, x);
        SSSetColPageBreak(h, x, true);
        SSGetRowPageBreak(h, x);
        SSSetRowPageBreak(h, x, true);
    });
    add("Hidden", [](HSS h, int32_t x) {
        SSIsRowHidden(h, x);
        SSIsColHidden(h, x);
        // Hides first and shows again afterwards, so both directions run with the same number.
        SSShowCol(h, x, false);
        SSShowRow(h, x, false);
        SSShowCol(h, x, true);
        SSShowRow(h, x, true);
    });
    add("Formula", [](HSS h, int32_t x) {
        QString f;
        SSSetFormula(h, x, 1, "A1+1", true);
        SSGetFormula(h, 1, x, f);
        SSGetFormulaLen(h, x, x);
        SSReCalcCell(h, x, 1);
    });
    add("ButtonText", [](HSS h, int32_t x) {
        QString t;
        SSGetButtonText(h, x, 1, t);
        SSSetButtonText(h, 1, x, "b");
    });
    add("CellNote", [](HSS h, int32_t x) {
        QString n;
        SSGetCellNote(h, x, 1, &n);
        SSGetCellNote(h, 1, x, nullptr);
        SSSetCellNote(h, x, x, "n");
    });
    add("ColID", [](HSS h, int32_t x) {
        QString id;
        SSGetColID(h, x, id);
        SSSetColID(h, x, "id");
    });
    add("UserResize", [](HSS h, int32_t x) {
        SSGetUserResizeCol(h, x);
        SSSetUserResizeCol(h, x, 1);
        SSGetUserResizeRow(h, x);
        // Narrowing to 16 bits changes many of the numbers: 65536 becomes 0, INT32_MAX becomes -1
        // and INT32_MIN + 1 becomes 1. Such calls therefore also see ordinary values, not just
        // extreme ones.
        SSSetUserResizeRow(h, x, int16_t(x));
    });
    add("ActiveCell", [](HSS h, int32_t x) {
        int32_t c, r;
        SSSetActiveCell(h, x, 1);
        SSSetActiveCell(h, 1, x);
        SSGetActiveCell(h, c, r);
        SSShowActiveCell(h, int16_t(x));
    });
    add("Freeze", [](HSS h, int32_t x) {
        int32_t c, r;
        SSSetFreeze(h, x, 0);
        SSSetFreeze(h, 0, x);
        SSGetFreeze(h, c, r);
    });
    add("StartingNumbers", [](HSS h, int32_t x) {
        int32_t c, r;
        // The header read at the end of this case asks for a header text while the odd starting
        // numbers are set, so storing them is not the only thing tried.
        SSSetStartingNumbers(h, x, x);
        SSGetStartingNumbers(h, c, r);
        (void)SSGetData(h, SS_HEADER, 1);
    });
    add("HeaderRows", [](HSS h, int32_t x) {
        SSSetColHeaderRows(h, x);
        SSSetRowHeaderCols(h, x);
        (void)SSGetData(h, 1, SS_HEADER);
        (void)SSGetData(h, SS_HEADER, SS_HEADER + 3);
    });
    add("AutoText", [](HSS h, int32_t x) {
        SSSetColHeadersAutoTextIndex(h, x);
        SSSetRowHeadersAutoTextIndex(h, x);
        (void)SSGetData(h, 1, SS_HEADER);
    });
    add("Settings by number", [](HSS h, int32_t x) {
        SSGetBool(h, int16_t(x));
        SSSetBool(h, int16_t(x), true);
    });
    add("Sizes", [](HSS h, int32_t x) {
        double d;
        int32_t p;
        SSSetColWidth(h, x, 12);
        SSGetColWidth(h, x, d);
        SSSetRowHeight(h, x, 20);
        SSGetRowHeight(h, x, d);
        SSSetColWidthInPixels(h, x, x);
        SSGetColWidthInPixels(h, x, p);
        SSSetRowHeightInPixels(h, x, x);
        SSGetRowHeightInPixels(h, x, p);
        // The column is valid from here on and only the size is odd, so the call cannot be turned
        // away for its address alone.
        SSSetColWidth(h, 1, double(x));
        SSSetRowHeight(h, 1, double(x));
        SSColWidthToLogUnits(h, double(x));
        SSRowHeightToLogUnits(h, x, double(x));
        SSLogUnitsToColWidth(h, int16_t(x), d);
        SSLogUnitsToRowHeight(h, x, int16_t(x), d);
    });
    add("MaxText", [](HSS h, int32_t x) {
        double w, hh;
        SSGetMaxTextColWidth(h, x, w);
        SSGetMaxTextRowHeight(h, x, hh);
        SSGetMaxTextCellSize(h, x, x, w, hh);
    });
    add("ShowCell and visible", [](HSS h, int32_t x) {
        SSShowCell(h, x, x, int16_t(x));
        SSGetVisible(h, x, 1, int16_t(x));
    });
    add("Pixels", [](HSS h, int32_t x) {
        // Both are passed by reference and start out odd, so the call also meets odd values in the
        // variables it is given.
        int32_t c = x, r = x;
        QRect rc;
        SSGetCellFromPixel(h, c, r, x, x);
        SSGetCellRect(h, x, x, rc);
    });
    add("UserData", [](HSS h, int32_t x) {
        int32_t d;
        SSSetColUserData(h, x, 1);
        SSGetColUserData(h, x, d);
        SSSetRowUserData(h, x, 1);
        SSGetRowUserData(h, x, d);
    });
    add("Spans", [](HSS h, int32_t x) {
        int32_t a, b, c, d;
        // The first two calls vary the anchor, the next two one count each, the fifth both counts.
        // The fixed anchors in row 5 keep clear of the span that smallGrid makes at (2, 2).
        SSAddCellSpan(h, x, 1, 2, 2);
        SSAddCellSpan(h, 1, x, 2, 2);
        SSAddCellSpan(h, 1, 5, x, 1);
        SSAddCellSpan(h, 1, 5, 1, x);
        SSAddCellSpan(h, 5, 5, x, x);
        SSGetCellSpan(h, x, x, a, b, c, d);
        SSRemoveCellSpan(h, x, x);
    });
    add("Selection", [](HSS h, int32_t x) {
        TSS_CellCoord ul{x, 1}, lr{1, x};
        SSSetSelectBlock(h, ul, lr);
        SSGetSelectBlock(h, ul, lr);
        TSS_SelBlock b{{x, x}, {x, x}};
        SSAddMultiSelBlocks(h, b);
        int16_t n = 0;
        (void)SSGetMultiSelBlocks(h, n);
        SSIsCellInSelection(h, x, x);
        // b is a single block, so the count must not exceed one. Positive numbers are replaced by
        // 0, and of the large negative ones INT32_MIN + 1 narrows to 1, which still fits.
        SSSetMultiSelBlocks(h, &b, int16_t(x < 0 ? x : 0));
        // A null array with a count of 3: the pointer has to be checked before the count is
        // believed.
        SSSetMultiSelBlocks(h, nullptr, 3);
        int32_t c, r;
        SSGetCurrSelBlockPos(h, c, r);
        SSDeSelectBlock(h);
    });
    add("Editor selection", [](HSS h, int32_t x) {
        QString t;
        SSSetSel(h, x, x);
        SSGetSelText(h, t);
        SSReplaceSel(h, "z");
        int32_t a, b;
        SSGetSel(h, a, b);
    });
    add("Combo messages", [](HSS h, int32_t x) {
        TSS_CellType t;
        SSSetTypeComboBox(h, &t, 0, "a\tb\t");
        SSSetCellType(h, 1, 1, &t);
        // CB_GETLBTEXT gets this buffer's address as an integer in its last parameter. The list
        // entries are one letter long, so 256 units leave ample room.
        char16_t buf[256];
        SSComboBoxSendMessage(h, 1, 1, CB_GETLBTEXT, x, intptr_t(buf));
        SSComboBoxSendMessage(h, 1, 1, CB_SETCURSEL, x, 0);
        // The same message with address 0, where there is no buffer to write to.
        SSComboBoxSendMessage(h, 1, 1, CB_GETLBTEXT, 0, 0);
        SSComboBoxSendMessage(h, 1, 1, CB_ADDSTRING, 0, 0);
        SSComboBoxSendMessage(h, x, 1, CB_GETCOUNT, 0, 0);
        SSComboBoxSendMessage(h, 1, x, CB_GETCURSEL, 0, 0);
        // Here the message number is odd too, and x stands where some messages expect an address.
        // Keep numbers that equal such a message, CB_GETLBTEXT for one, out of kBad and kSpecial,
        // or x would be taken for a buffer.
        SSComboBoxSendMessage(h, 1, 1, uint16_t(x), x, x);
    });
    add("Action keys", [](HSS h, int32_t x) {
        bool s, c;
        int16_t k;
        SSGetActionKey(h, int16_t(x), s, c, k);
        SSSetActionKey(h, int16_t(x), true, true, int16_t(x));
    });
    add("Cursor", [](HSS h, int32_t x) {
        SSGetCursor(h, int16_t(x));
        SSSetCursor(h, int16_t(x), 0);
    });
    add("User column action", [](HSS h, int32_t x) {
        SSSetUserColAction(h, int16_t(x));
        SSGetUserColAction(h);
        // userSort is a member function, so the run with a null grid has to skip it; the SS
        // functions receive the null handle themselves.
        if (h)
            h->userSort(x);
        SSGetUserSortCol(h);
    });
    // The settings pile up on one grid, so the page count and the cell read at the end are worked
    // out with all the odd values in force together.
    add("Grid settings", [](HSS h, int32_t x) {
        SSSetColHeaderDisplay(h, int16_t(x));
        SSSetRowHeaderDisplay(h, int16_t(x));
        SSSetGridType(h, x);
        SSSetOperationMode(h, int16_t(x));
        SSSetUnitType(h, int16_t(x));
        SSSetEditEnterAction(h, int16_t(x));
        SSSetSelBlockOptions(h, x);
        SSSetUserResize(h, x);
        SSSetButtonDrawMode(h, int16_t(x));
        SSSetTwoDigitYearMax(h, int16_t(x));
        SSSetRefStyle(h, int16_t(x));
        SSSetIteration(h, true, int16_t(x), double(x));
        SSSetAutoSizeVisible(h, x, x);
        SSSetTextTip(h, int16_t(x), x, nullptr, 0, 0);
        SSSetHighlightAlphaBlend(h, 0, int16_t(x));
        SSSetCellNoteIndicator(h, int16_t(x));
        (void)SSGetPrintPageCount(h);
        (void)SSGetData(h, 1, 1);
    });
    add("Virtual rows", [](HSS h, int32_t x) {
        int32_t s, o;
        SSVSetMax(h, x);
        SSVSetBufferSize(h, x, x);
        SSVGetBufferSize(h, s, o);
        SSVSetStyle(h, x);
        SSVGetPhysBufferSize(h);
        SSVGetPhysBufferTop(h);
    });
    add("Sheets", [](HSS h, int32_t x) {
        // Narrowed once for the whole case: 65536 tries sheet 0, while 32001 stays as it is and
        // asks for that many sheets. Later calls work on whatever sheets the earlier ones left.
        const auto s = int16_t(x);
        SSSetSheetCount(h, s);
        SSSetActiveSheet(h, s);
        SSSetSheet(h, s);
        SSSetTabStripLeftSheet(h, s);
        SSInsertSheets(h, s, 1);
        SSInsertSheets(h, 1, s);
        SSDeleteSheets(h, s, 1);
        SSDeleteSheets(h, 1, s);
        SSMoveSheets(h, s, 1, 1);
        SSMoveSheets(h, 1, s, 1);
        SSMoveSheets(h, 1, 1, s);
        SSResetSheet(h, s);
        (void)SSGetSheetName(h, s);
        SSSetSheetName(h, s, "n");
        SSGetSheetVisible(h, s);
        SSSetSheetVisible(h, s, false);
        SSSetTabStripRatio(h, double(x));
        (void)SSGetData(h, 1, 1);
    });
    // ---- blocks: the odd number in each corner
    for (int corner = 0; corner < 4; ++corner) {
        // corner is captured by value because the closure outlives the loop. The block is 1, 1 to
        // 3, 3 with one value replaced: corner 2 with x = 7 gives columns 1 to 7 of rows 1 to 3,
        // and corner 2 with x = -2 gives an end that lies before its start.
        auto block = [corner](int32_t x, int32_t& c, int32_t& r, int32_t& c2, int32_t& r2) {
            c = 1;
            r = 1;
            c2 = 3;
            r2 = 3;
            (corner == 0 ? c : corner == 1 ? r : corner == 2 ? c2 : r2) = x;
        };
        add("ranges", [block](HSS h, int32_t x) {
            int32_t c, r, c2, r2;
            block(x, c, r, c2, r2);
            TSS_CellType t;
            SSSetTypeEdit(h, &t, 0, 10, 0, 0);
            SSSetDataRange(h, c, r, c2, r2, "d");
            SSSetValueRange(h, c, r, c2, r2, "1");
            SSSetFloatRange(h, c, r, c2, r2, 2.5);
            SSSetIntegerRange(h, c, r, c2, r2, 3);
            SSSetCellTypeRange(h, c, r, c2, r2, &t);
            SSSetCellTypeRange(h, c, r, c2, r2, nullptr);
            SSSetColorRange(h, c, r, c2, r2, 1, 2);
            SSSetLockRange(h, c, r, c2, r2, true);
            SSSetBorderRange(h, c, r, c2, r2, 15, 1, 0);
            SSSetFontRange(h, c, r, c2, r2, QFont(), false);
            SSSetFormulaRange(h, c, r, c2, r2, "1+1", true);
            SSSetCellNoteRange(h, c, r, c2, r2, "n");
            (void)SSClipOut(h, c, r, c2, r2);
            (void)SSClipValueOut(h, c, r, c2, r2);
            SSClipIn(h, c, r, c2, r2, "a\tb\r\nc\td\r\n");
            SSClipValueIn(h, c, r, c2, r2, "1\t2\r\n");
            // One line of 100000 tabs means 100001 empty fields for a grid of six columns, so
            // pasting has to stop at the edge.
            SSClipIn(h, c, r, c2, r2, QString(100000, u'\t'));
            SSCopyRange(h, c, r, c2, r2, 1, 1);
            // Copy, move and swap each run twice: once with the odd block as source, once with a
            // valid source and the target taken from the block's corners.
            SSCopyRange(h, 1, 1, 2, 2, c, r);
            SSMoveRange(h, c, r, c2, r2, 4, 4);
            SSMoveRange(h, 1, 1, 2, 2, c2, r2);
            SSSwapRange(h, c, r, c2, r2, 4, 4);
            SSSwapRange(h, 1, 1, 2, 2, c, r2);
            TSS_Sort so;
            // The odd number serves as the first key's reference and, narrowed, as the second
            // key's order, so both have to be checked before they are used.
            so.Key1Reference = x;
            so.Key1Order = 1;
            so.Key2Reference = 1;
            so.Key2Order = int16_t(x);
            SSSort(h, c, r, c2, r2, so);
            so.SortBy = 1;
            SSSort(h, c, r, c2, r2, so);
            TSS_SortKEY keys[2] = {{x, 2}, {1, int16_t(x)}};
            SSSortEx(h, c, r, c2, r2, 0, keys, 2);
            // keys has two entries, so the count is never above 2: a number that is not negative
            // is replaced by 2, a negative one is passed on narrowed.
            SSSortEx(h, c, r, c2, r2, 1, keys, int16_t(x < 0 ? x : 2));
            // No key array at all, but a count of 3.
            SSSortEx(h, c, r, c2, r2, int16_t(x), nullptr, 3);
            QByteArray xml;
            (void)SSSaveBlockToBufferExt(h, c, r, c2, r2, false, true, true);
            SSExportRangeToXMLBuffer(h, c, r, c2, r2, "r", "c", xml, x, QString());
            // Clearing comes last; done earlier, it would leave the calls above with empty cells
            // to copy, sort and export.
            SSClearRange(h, c, r, c2, r2);
            SSClearDataRange(h, c, r, c2, r2);
        });
    }
    // ---- rows and columns: the odd number as start, then as end
    add("insert/delete", [](HSS h, int32_t x) {
        // All these calls change the same grid in turn, so a later one may meet fewer or more rows
        // and columns than smallGrid made. Changing the order changes what is tested.
        SSInsRow(h, x);
        SSDelRow(h, x);
        SSInsCol(h, x);
        SSDelCol(h, x);
        SSInsRowRange(h, x, 2);
        SSInsRowRange(h, 2, x);
        SSDelRowRange(h, x, 2);
        SSDelRowRange(h, 2, x);
        SSInsColRange(h, x, 2);
        SSInsColRange(h, 2, x);
        SSDelColRange(h, x, 2);
        SSDelColRange(h, 2, x);
        SSInsRowRange(h, x, x);
        SSDelColRange(h, x, x);
    });
    add("dimensions", [](HSS h, int32_t x) {
        // 32001 and 65536 still pass and give a large, almost empty grid that the calls below must
        // walk; 0 and the small negative numbers try sizes with nothing in them. INT32_MIN and
        // INT32_MAX stop here.
        if (x > 1000000 || x < -1000000)
            return; // a grid that large is allowed; filling it is not this test's business
        SSSetMaxCols(h, x);
        SSSetMaxRows(h, x);
        int32_t c, r;
        SSGetDataCnt(h, c, r);
        SSGetFirstValidCell(h, c, r);
        SSGetLastValidCell(h, c, r);
        SSGetTopLeftCell(h, c, r);
        SSGetBottomRightCell(h, c, r);
        (void)SSClipOut(h, -1, -1, -1, -1);
        (void)SSSaveToBuffer(h, false);
    });
    return v;
}

class BadArguments : public ::testing::TestWithParam<Call> {};

// Each Call is a test of its own and passes mainly by returning. The copy and save after each odd
// number walk the whole grid, so damage that the call left behind shows up here; their results are
// dropped.
TEST_P(BadArguments, NeverCrashAndLeaveAUsableGrid)
{
    const Call& c = GetParam();
    for (int32_t x : kBad) {
        // A new grid for each number, so that what one number did cannot hide or cause the failure
        // of the next.
        auto g = smallGrid();
        c.run(g.get(), x);
        // The grid still answers after the call.
        EXPECT_GE(SSGetMaxCols(g.get()), 0) << c.name << " with " << x;
        (void)SSClipOut(g.get(), -1, -1, -1, -1);
        (void)SSSaveToBuffer(g.get(), false);
        // The same call without a grid, for each number as well.
        c.run(nullptr, x);
    }
    // These have a meaning, so the call may well succeed and change the whole grid: -1 addresses
    // all rows or columns. Only survival is asked for.
    for (int32_t x : kSpecial) {
        auto g = smallGrid();
        c.run(g.get(), x);
        (void)SSClipOut(g.get(), -1, -1, -1, -1);
    }
}

// Builds the test name from the call's name and its index. GoogleTest wants names of letters,
// digits and underscores without duplicates: "insert/delete" starts as "insert_delete_", and the
// index keeps the four "ranges" entries apart.
INSTANTIATE_TEST_SUITE_P(AllFunctions, BadArguments, ::testing::ValuesIn(calls()),
                         [](const ::testing::TestParamInfo<Call>& i) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char may hold.
                             for (const char* c = i.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name + "_" + std::to_string(i.index);
                         });

// Writes to a cell outside the grid change nothing and are refused.
TEST(BadArgumentsAnswers, CellsOutsideTheGridAreRefused)
{
    // 0 and SS_HEADER + n address the headers; these address nothing on either axis.
    for (int32_t x : {-2, -3, kRows + 1, 32001, 65536, -32768, INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1}) {
        auto g = smallGrid();
        // The saved form stands for the whole state of the grid. Comparing it byte for byte at the
        // end catches a call that returns false but has already changed something.
        const QByteArray before = SSSaveToBuffer(g.get(), false);
        EXPECT_FALSE(SSSetData(g.get(), x, 1, "z")) << x;
        EXPECT_FALSE(SSSetData(g.get(), 1, x, "z")) << x;
        EXPECT_FALSE(SSSetFloat(g.get(), x, x, 1.0)) << x;
        EXPECT_TRUE(SSGetData(g.get(), x, 1).isEmpty()) << x;
        // For spans x is a count, not an address: 9 columns from column 1 run past column 6, and
        // negative counts cover nothing.
        EXPECT_FALSE(SSAddCellSpan(g.get(), 1, 1, x, 1)) << x;
        EXPECT_FALSE(SSAddCellSpan(g.get(), 5, 5, x, x)) << x;
        EXPECT_FALSE(SSInsRowRange(g.get(), x, 2)) << x;
        EXPECT_EQ(SSSaveToBuffer(g.get(), false), before) << x;
    }
}

// Damaged grid buffers and files are refused, never read past their end.
TEST(BadArgumentsAnswers, DamagedBuffersAreRefused)
{
    auto g = smallGrid();
    const QByteArray good = SSSaveToBuffer(g.get(), false);
    // The lengths and positions below are derived from this size, so an empty buffer would leave
    // nothing to damage.
    ASSERT_FALSE(good.isEmpty());
    std::vector<QByteArray> bad{QByteArray(), QByteArray(1, '\0'), QByteArray(64, '\xff'), QByteArray(4096, '\0')};
    // Cuts the buffer off at short lengths, in the middle and one byte before its end; the check
    // below drops lengths that would not shorten it.
    for (int n : {1, 4, 8, 12, 16, 20, 32, int(good.size()) / 2, int(good.size()) - 1})
        if (n > 0 && n < good.size())
            bad.push_back(good.left(n));
    // Damages roughly a hundred places spread over the buffer: 970 bytes give steps of 10. The
    // lower bound of 1 keeps a buffer shorter than 97 bytes from stepping by 0 and looping
    // forever.
    for (int at = 0; at < good.size(); at += std::max<int>(1, int(good.size()) / 97)) {
        // As signed bytes these are -1, 127, -128 and 0, so a count or length stored in the buffer
        // can turn negative, huge or zero.
        for (char b : {'\xff', '\x7f', '\x80', '\0'}) {
            // Works on a copy, so each damaged buffer differs from the good one in at most one
            // byte.
            QByteArray d = good;
            d[at] = b;
            bad.push_back(d);
        }
    }
    for (const QByteArray& d : bad) {
        // The load goes into a filled grid, and the copy and save after it check that a load given
        // up halfway leaves something that can still be walked.
        auto h = smallGrid();
        SSLoadFromBuffer(h.get(), d); // may succeed for a harmless change, never crash
        (void)SSClipOut(h.get(), -1, -1, -1, -1);
        (void)SSSaveToBuffer(h.get(), false);
    }
    EXPECT_FALSE(SSLoadFromBuffer(nullptr, good));
    EXPECT_FALSE(SSLoadFromBuffer(g.get(), QByteArray()));

    QTemporaryDir dir;
    // Only the name is made; no file is ever written under it, so each loader below has to report
    // failure by itself.
    const QString missing = dir.filePath("none.ss7");
    EXPECT_FALSE(SSLoadFromFile(g.get(), missing));
    EXPECT_FALSE(SSLoadTabFile(g.get(), missing));
    EXPECT_FALSE(SSLoadTextFile(g.get(), missing, "", "\t", "\r\n", 0, QString()));
    // The folder is missing here, while the next call has a folder that exists but no grid, so
    // each has just one reason to fail.
    EXPECT_FALSE(SSSaveToFile(g.get(), dir.filePath("no/such/dir/x.ss7"), false));
    EXPECT_FALSE(SSSaveToFile(nullptr, dir.filePath("x.ss7"), false));
    EXPECT_FALSE(SSIsExcelFile(missing));
    EXPECT_EQ(SSIsExcel2007File(missing), 0);
    QByteArray list;
    int16_t count = 0, wb = 0;
    EXPECT_FALSE(SSGetExcelSheetList(missing, list, count, QString(), wb));
    // The sheet list above was refused, so no workbook has been opened and none of these handles
    // can belong to one.
    for (int16_t handle : {int16_t(-1), int16_t(0), int16_t(64), int16_t(32767), int16_t(-32768)})
        EXPECT_FALSE(SSImportExcelSheet(g.get(), handle, 0, QString())) << handle;
    EXPECT_FALSE(SSOpenExcel2007File(g.get(), missing, QString(), -1, -1, QString()));
    // The answer is not compared, since a number may count as a column or not; the call only has
    // to come back.
    for (int32_t x : kBad)
        SSExportRangeToTextFile(g.get(), x, 1, x, 2, dir.filePath("r.txt"), "", "\t", "\r\n", x, QString());
}

// Huge and empty texts and odd cell types for the value they get.
TEST(BadArgumentsAnswers, TextsThatDoNotFitTheCellType)
{
    auto g = smallGrid();
    // 1 << 20 is 1048576 nines, far beyond any integer or double and long enough to overrun a
    // fixed buffer.
    const QString huge(1 << 20, u'9');
    // 1e400 is above the largest double, about 1.8e308, and twenty nines do not fit in 64 bits.
    // The text of three null characters has a length but would look empty to code that stops at
    // the first null.
    const QString texts[] = {QString(),
                             huge,
                             "abc",
                             "-",
                             "1e400",
                             "-1e400",
                             "nan",
                             "inf",
                             QString(3, QChar(0)),
                             "\t\r\n",
                             "99999999999999999999"};
    std::vector<TSS_CellType> types(6);
    SSSetTypeInteger(g.get(), &types[0], 0, 10);
    SSSetTypeFloat(g.get(), &types[1], 0, 3, 2, -5, 5);
    SSSetTypeComboBox(g.get(), &types[2], 0, "a\tb");
    SSSetTypeEdit(g.get(), &types[3], 0, 0, 0, 0);
    // The limits are reversed, 10 before -10, and in the last type 5 before -5, next to negative
    // or extreme digit counts.
    SSSetTypeNumber(g.get(), &types[4], 0, int16_t(-5), 10, -10, true);
    SSSetTypeFloat(g.get(), &types[5], 0, int16_t(-32768), int16_t(32767), 5, -5);
    for (const TSS_CellType& t : types) {
        // The type has to be accepted, the odd ones included; otherwise the texts would be tried
        // against the type set before.
        ASSERT_TRUE(SSSetCellType(g.get(), 1, 1, &t));
        for (const QString& s : texts) {
            // Whether a text is accepted depends on the type, so the answers are ignored. What
            // counts is that reading the cell as a number afterwards copes with whatever was kept.
            SSSetData(g.get(), 1, 1, s);
            SSSetValue(g.get(), 1, 1, s);
            double d;
            int32_t i;
            SSGetFloat(g.get(), 1, 1, d);
            SSGetInteger(g.get(), 1, 1, i);
            QString out;
            // Written out in full, 1e300 has 301 digits, while -1e-300 on the next line rounds to
            // zero at any usual number of decimals.
            SSFloatFormat(g.get(), &t, 1e300, out, false);
            SSFloatFormat(g.get(), &t, -1e-300, out, true);
            (void)SSGetData(g.get(), 1, 1);
        }
    }
    QString none;
    EXPECT_FALSE(SSFloatFormat(g.get(), nullptr, 1.0, none, false));
}

// A grid with no columns or rows answers for nothing and holds nothing.
TEST(BadArgumentsAnswers, ZeroSizedGrid)
{
    SpreadSheet g;
    // Zero must be accepted as a size, or the checks below would run on a grid that still has
    // cells.
    ASSERT_TRUE(SSSetMaxCols(&g, 0));
    ASSERT_TRUE(SSSetMaxRows(&g, 0));
    EXPECT_FALSE(SSSetData(&g, 1, 1, "a"));
    // -1 means all, and all of nothing is no cell, so the call has nothing to set and returns
    // false.
    EXPECT_FALSE(SSSetDataRange(&g, -1, -1, -1, -1, "a"));
    (void)SSClipOut(&g, -1, -1, -1, -1);
    int32_t c = 0, r = 0;
    SSGetDataCnt(&g, c, r);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r, 0);
    SSGetFirstValidCell(&g, c, r);
    SSGetLastValidCell(&g, c, r);
    // Cell (1, 1) does not exist here, and the inserts and the sort that follow have no row or
    // column to start from; they only have to return.
    SSSetActiveCell(&g, 1, 1);
    SSInsRow(&g, 1);
    SSInsCol(&g, 1);
    SSSort(&g, -1, -1, -1, -1, TSS_Sort{});
    const QByteArray b = SSSaveToBuffer(&g, false);
    // The empty grid's buffer is loaded into a grid of default size, so reading a saved size of
    // zero is tried as well as writing it.
    SpreadSheet back;
    SSLoadFromBuffer(&back, b);
}

} // namespace
