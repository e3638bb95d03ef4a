// Copy, paste with tiling and record insertion, and the combo pick lists.
#include "controls/fspread8.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace fer;
using namespace platform::spread;

namespace {

// Drives a spreadsheet grid through the system clipboard and checks the cells, the save and insert
// callbacks and the warnings that follow. AppInit is the first base of both fixtures, so the
// application object exists before their widget members are built. ClipGrid fills six records of
// text and notes each row offered for saving, while ComboGrid holds one pick-list column. The
// key-state and warning hooks are static and so shared by all grids; a test that sets one has to
// clear it before its captured locals go away.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// Four text columns over six records "r.c".
struct ClipGrid : AppInit, ::testing::Test {
    // Declared before the grid, so it is destroyed after it: the grid then leaves its parent
    // first, and the form never tries to delete a member.
    QWidget form;
    TFSpread8 grid{&form};
    platform::ScopedDialogAnswers answers;
    std::vector<int32_t> saved;
    ClipGrid()
    {
        for (int i = 0; i < 4; ++i)
            grid.Columns()->Add()->cEdit()->SetMaxLength(20);
        grid.UpdateColumns();
        grid.SetMaxRows(12);
        grid.SetMaxCols(4);
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t c = 1; c <= 4; ++c)
                grid.SetData(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
        // Only six of the twelve rows are records. Rows 7 to 12 exist but stay empty, which the
        // tests that paste past the last record rely on.
        grid.SetMaxEditRows(6);
        for (int32_t c = 1; c <= 4; ++c)
            grid.SetData(c, SS_HEADER, QStringLiteral("H%1").arg(c));
        // Attached after the filling, so that saved holds only rows offered during the test
        // itself.
        grid.OnVSaveData = [this](TCustomFSpread8*, int32_t row, const void*, uint16_t) {
            saved.push_back(row);
            return true;
        };
    }
    // The hook is static: a lambda left behind by one test would go on answering for the grids of
    // the next ones.
    ~ClipGrid() override { TCustomFSpread8::s_keyState = nullptr; }
    static void setClipboard(const QString& t) { QGuiApplication::clipboard()->setText(t); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    // Reads the four cells as one tab-separated line. The trimming removes the line end, but also
    // the tabs of empty cells at either edge, so "a\tb\t\t\r\n" would come back as "a\tb".
    QString row(int32_t r) { return grid.ClipOut(1, r, 4, r).trimmed(); }
    bool warned() const
    {
        // Instruction and content are joined, so the text matches whichever of the two carries it.
        for (const auto& d : platform::DialogTestHook::shown())
            if ((d.instruction + d.content) == "Impossible de coller le presse-papier")
                return true;
        return false;
    }
};

TEST_F(ClipGrid, CopyWithShiftPutsTheHeadingsFirst)
{
    // Corners are given as column, then row. This block is columns 2 and 3 of rows 2 and 3.
    grid.SetSelectBlock({2, 2}, {3, 3});
    TCustomFSpread8::s_keyState = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
    ASSERT_TRUE(grid.CopyToClipBoard());
    EXPECT_EQ(clipboard(), "H2\tH3\r\n2.2\t2.3\r\n3.2\t3.3\r\n");
    TCustomFSpread8::s_keyState = [] { return Qt::KeyboardModifiers(); };
    ASSERT_TRUE(grid.CopyToClipBoard());
    EXPECT_EQ(clipboard(), "2.2\t2.3\r\n3.2\t3.3\r\n");
}

TEST_F(ClipGrid, CopyOfAWholeColumnStopsAtTheLastRecord)
{
    // Row -1 in both corners selects the whole column. The grid has twelve rows, yet the copy has
    // six line ends, one per record.
    grid.SetSelectBlock({2, -1}, {2, -1});
    TCustomFSpread8::s_keyState = [] { return Qt::KeyboardModifiers(); };
    ASSERT_TRUE(grid.Copy());
    EXPECT_EQ(clipboard().count("\r\n"), 6);
}

TEST_F(ClipGrid, PasteTilesTheBlock)
{
    setClipboard("a\tb\r\n");
    grid.SetActiveCell({1, 1});
    // The target is four by four and the text one row by two columns, so it fits four times down
    // and twice across.
    grid.SetSelectBlock({1, 1}, {4, 4});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(row(r), "a\tb\ta\tb");
    EXPECT_EQ(row(5), "5.1\t5.2\t5.3\t5.4");
    // Each pasted row is saved once, in order, and the last one too is saved before the paste
    // returns.
    EXPECT_EQ(saved, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(grid.inPaste());
    EXPECT_FALSE(warned());
}

TEST_F(ClipGrid, PasteThatDoesNotTileWarnsAndChangesNothing)
{
    setClipboard("a\tb\r\n");
    grid.SetActiveCell({1, 1});
    // Three columns are not a multiple of the two in the text. The paste is refused before the
    // first cell is written, so row 1 keeps its values.
    grid.SetSelectBlock({1, 1}, {3, 3});
    EXPECT_FALSE(grid.PasteFromClipBoard());
    EXPECT_TRUE(warned());
    EXPECT_EQ(row(1), "1.1\t1.2\t1.3\t1.4");
}

TEST_F(ClipGrid, PasteBeyondTheRecordsDoesNothingSilently)
{
    setClipboard("x\r\n");
    // Row 9 lies inside the grid but past record 6. The start row decides: a paste that starts on
    // row 6 may run on and add records.
    grid.SetActiveCell({1, 9});
    EXPECT_FALSE(grid.PasteFromClipBoard());
    EXPECT_FALSE(warned());
    EXPECT_EQ(grid.GetData(1, 9), "");
}

TEST_F(ClipGrid, PasteOfWholeRowsInsertsRecordsBeforeTheActiveRow)
{
    int asked = 0;
    grid.OnVInsData = [&](TCustomFSpread8*, int32_t r) {
        // Called once per pasted row, each time with the active row 3 and not with 3 and then 4.
        EXPECT_EQ(r, 3);
        ++asked;
        return true;
    };
    grid.SetPasteInsertRow(true);
    setClipboard("n1\tn2\tn3\tn4\r\nm1\tm2\tm3\tm4\r\n");
    grid.SetActiveCell({1, 3});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(grid.bCompleteRow());
    EXPECT_EQ(row(2), "2.1\t2.2\t2.3\t2.4");
    // The two lines keep their clipboard order although both insertions were asked at row 3. The
    // old row 3 moves down to 5, and the record count goes from 6 to 8.
    EXPECT_EQ(row(3), "n1\tn2\tn3\tn4");
    EXPECT_EQ(row(4), "m1\tm2\tm3\tm4");
    EXPECT_EQ(row(5), "3.1\t3.2\t3.3\t3.4");
    EXPECT_EQ(grid.MaxEditRows(), 8);
}

TEST_F(ClipGrid, RefusedRecordInsertionWarns)
{
    // A refusal leaves row 3 where it was and, unlike a start past the records, shows the dialog.
    grid.OnVInsData = [](TCustomFSpread8*, int32_t) { return false; };
    grid.SetPasteInsertRow(true);
    setClipboard("n1\tn2\tn3\tn4\r\n");
    grid.SetActiveCell({1, 3});
    EXPECT_FALSE(grid.PasteFromClipBoard());
    EXPECT_TRUE(warned());
    EXPECT_EQ(row(3), "3.1\t3.2\t3.3\t3.4");
}

TEST_F(ClipGrid, QuotedFieldsAreDequotedAndLockedCellsKept)
{
    grid.SetLock(2, 1, true);
    // The outer quotes go and the doubled quote becomes one, giving a"b. The second field, z,
    // falls on the locked cell (2, 1) and is dropped without failing the paste.
    setClipboard("\"a\"\"b\"\tz\r\n");
    grid.SetActiveCell({1, 1});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    EXPECT_EQ(grid.GetData(1, 1), "a\"b");
    EXPECT_EQ(grid.GetData(2, 1), "1.2");
}

TEST_F(ClipGrid, HostConvertsPastedValues)
{
    grid.OnPasteValue = [](TCustomFSpread8* g, int32_t col, int32_t row, QString& value) {
        // The handler stores the value itself and answers true, so the raw "abc" is not written
        // over it.
        g->SetData(col, row, value.toUpper());
        return true;
    };
    setClipboard("abc\r\n");
    grid.SetActiveCell({2, 2});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    EXPECT_EQ(grid.GetData(2, 2), "ABC");
}

TEST_F(ClipGrid, RowsTheHostRefusesAreReportedAndTheLastStaysPending)
{
    std::vector<QString> warnings;
    TCustomFSpread8::s_warningHook = [&](const QString& t) { warnings.push_back(t); };
    grid.OnVSaveData = [this](TCustomFSpread8*, int32_t row, const void*, uint16_t) {
        // Noted before the answer is given, so refused rows are in saved as well.
        saved.push_back(row);
        return row != 2 && row != 3;
    };
    setClipboard("p\r\nq\r\nr\r\n");
    grid.SetActiveCell({1, 1});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    // Events run before the count, as a queued warning would not have arrived yet.
    QCoreApplication::processEvents();
    ASSERT_EQ(warnings.size(), 1u);
    // Both refused rows share a single warning and the paste still answers true. Only the last of
    // them, row 3, stays as the row to save.
    EXPECT_TRUE(warnings[0].contains("2, 3"));
    EXPECT_EQ(grid.RowToSave(), 3);
    TCustomFSpread8::s_warningHook = nullptr;
}

TEST_F(ClipGrid, APasteStartedDuringAPasteIsIgnored)
{
    // Starts at -1 so that a handler that never ran can be told from a nested paste that answered
    // false.
    int nested = -1;
    grid.OnPasteValue = [&](TCustomFSpread8* g, int32_t, int32_t, QString&) {
        nested = g->PasteFromClipBoard() ? 1 : 0;
        return false;
    };
    setClipboard("x\r\n");
    grid.SetActiveCell({1, 1});
    ASSERT_TRUE(grid.PasteFromClipBoard());
    EXPECT_EQ(nested, 0);
}

TEST_F(ClipGrid, AGridDeletedDuringItsPasteEndsThePasteQuietly)
{
    // The guarded pointer turns null when the grid dies. If the deletion never ran, the form would
    // still own the grid and free it.
    QPointer<TFSpread8> other = new TFSpread8(&form);
    other->Columns()->Add()->cEdit()->SetMaxLength(20);
    other->UpdateColumns();
    other->SetMaxRows(12);
    other->SetMaxCols(1);
    other->SetMaxEditRows(3);
    int saves = 0;
    other->OnVSaveData = [&](TCustomFSpread8*, int32_t, const void*, uint16_t) {
        ++saves;
        return true;
    };
    setClipboard("a\r\nb\r\nc\r\n");
    other->SetActiveCell({1, 1});
    // The window goes away while the paste lets events run.
    QTimer::singleShot(0, &form, [&] { delete other.data(); });
    // The zero timer can fire only while this call runs events. The paste must then notice that
    // its own object is gone, answer false and save none of the three rows.
    EXPECT_FALSE(other->PasteFromClipBoard());
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(saves, 0);
}

TEST_F(ClipGrid, UndoIsAlwaysOffered)
{
    // No edit has been made here, so the answer does not depend on there being something to undo.
    EXPECT_TRUE(grid.CanUndo());
    grid.SetSelectBlock({1, 1}, {2, 2});
    EXPECT_TRUE(grid.CanUndo());
}

TEST_F(ClipGrid, CellAvailTextCountsRowsAndColumns)
{
    int32_t r = 0, c = 0;
    // Text without a final line end still counts as a row: one row of three columns. In the next
    // text the final line end closes row 2 and does not open a third.
    const QString one = "a\tb\tc";
    EXPECT_TRUE(TCustomFSpread8::GetCellAvailTxt(&one, r, c));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 3);
    const QString two = "a\r\nb\r\n";
    EXPECT_TRUE(TCustomFSpread8::GetCellAvailTxt(&two, r, c));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);
    // A null text answers false instead of being read.
    EXPECT_FALSE(TCustomFSpread8::GetCellAvailTxt(nullptr, r, c));
}

struct ComboGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    ComboGrid()
    {
        TColumn* c = grid.Columns()->Add();
        c->SetColumnType(TColType::coCombobox);
        c->cCombo()->SetSubType(TTransfert::trsShort);
        c->cCombo()->SetPickList({"Un", "Deux", "Trois"});
        grid.UpdateColumns();
        grid.SetMaxRows(5);
        grid.SetData(1, 1, "Deux");
    }
};

TEST_F(ComboGrid, SameListTextChangesNothing)
{
    QString before;
    grid.GetPrimaryList(1, 1, before);
    // Differs from the current list only in letter case, so the list keeps its own spelling. The
    // next call changes one entry and replaces the list, whichever line ends the text uses.
    grid.ChangeListe(1, "UN\nDEUX\nTROIS");
    EXPECT_EQ(grid.Columns()->Items(0)->cCombo()->PickList(), (QStringList{"Un", "Deux", "Trois"}));
    grid.ChangeListe(1, "Un\r\nDeux\r\nQuatre\r\n");
    EXPECT_EQ(grid.Columns()->Items(0)->cCombo()->PickList(), (QStringList{"Un", "Deux", "Quatre"}));
    QString after;
    grid.GetPrimaryList(1, 2, after);
    EXPECT_EQ(after, "Un\tDeux\tQuatre\t");
    // Replacing the list leaves the cell's text alone.
    EXPECT_EQ(grid.GetData(1, 1), "Deux");
}

TEST_F(ComboGrid, MaskHidesEntriesOfOneCell)
{
    TByteSet hide;
    // Entries are counted from 1 in the mask: bit 2 hides "Deux", the second one, and not "Trois".
    hide.set(2);
    grid.SetLstMasque(1, 2, hide);
    QString items;
    grid.GetPrimaryList(1, 2, items);
    EXPECT_EQ(items, "Un\tTrois\t");
    grid.GetPrimaryList(1, 3, items);
    EXPECT_EQ(items, "Un\tDeux\tTrois\t");
    // The column's mask has the bit too, although cell (1, 3) still lists all three entries. A bit
    // set here does not mean that each cell hides the entry.
    EXPECT_TRUE(grid.Columns()->Items(0)->FLstMasque.test(2));
}

TEST_F(ComboGrid, DropDownSwitchAcceptsAnyText)
{
    // While the switch is on, the cell takes text that is not in its list. Switching it off clears
    // the style bit.
    grid.ComboCell2DropDown(1, 2, true);
    grid.SetData(1, 2, "Libre");
    EXPECT_EQ(grid.GetData(1, 2), "Libre");
    grid.ComboCell2DropDown(1, 2, false);
    EXPECT_EQ(grid.GetCellType(1, 2).Style & SS_CB_DROPDOWN, 0);
    // The selection index counts from 0, unlike the mask bits: "Deux" is 1, and setting 2 gives
    // "Trois".
    EXPECT_EQ(grid.GetSelComboBox(1, 1), 1);
    grid.SetSelComboBox(1, 3, 2);
    EXPECT_EQ(grid.GetData(1, 3), "Trois");
}

// Rows 6 to 8 pasted (7 and 8 past the six records); the host's change
// processing refuses row 7: row 6 is saved, row 7 stays with the user, row 8
// (added after it) goes again.
TEST_F(ClipGrid, ARowTheChangeProcessingRefusesStopsThePasteAndOnlyTheRowsAfterItGo)
{
    grid.OnChange = [](TCustomFSpread8*, int32_t, int32_t row) {
        if (row == 7)
            throw std::runtime_error("Valeur refusée");
    };
    setClipboard("a\r\nb\r\nc\r\n");
    grid.SetActiveCell({1, 6});
    // The handler's runtime error reaches the caller as the grid's own change error.
    EXPECT_THROW(grid.PasteFromClipBoard(), EDataChangeError);
    EXPECT_EQ(saved, (std::vector<int32_t>{6}));
    // Six records plus row 7. Row 8 had been added for the third line and is taken away again.
    EXPECT_EQ(grid.MaxEditRows(), 7);
    EXPECT_EQ(grid.GetData(1, 7), "b");
    EXPECT_EQ(grid.GetData(1, 8), "");
    EXPECT_EQ(grid.RowToSave(), 7);
    // The paste flag must fall on the exception path too, or later pastes would be ignored as
    // nested ones.
    EXPECT_FALSE(grid.inPaste());
}

// The same paste by the keyboard (Shift+Insert): reported, nothing raised past the grid.
TEST_F(ClipGrid, APasteByTheKeyboardReportsTheRefusedRow)
{
    std::vector<QString> warnings;
    TCustomFSpread8::s_warningHook = [&](const QString& t) { warnings.push_back(t); };
    grid.OnChange = [](TCustomFSpread8*, int32_t, int32_t row) {
        if (row == 7)
            throw std::runtime_error("Valeur refusée");
    };
    grid.SetAutoClipboard(false);
    setClipboard("a\r\nb\r\n");
    grid.SetActiveCell({1, 6});
    // The key code is in the low 16 bits, 0x2D for Insert, and the modifiers are above it, 1 for
    // Shift: 0x1002D in all.
    const intptr_t shiftInsert = 0x2D | (intptr_t(1) << 16);
    EXPECT_NO_THROW(grid.spreadNotify(SpreadMessage::KeyDown, shiftInsert));
    QCoreApplication::processEvents();
    TCustomFSpread8::s_warningHook = nullptr;
    ASSERT_EQ(warnings.size(), 1u);
    // The user sees the handler's own message, once. Row 7 keeps the pasted "b" but is not saved.
    EXPECT_EQ(warnings[0], QStringLiteral("Valeur refusée"));
    EXPECT_EQ(saved, (std::vector<int32_t>{6}));
    EXPECT_EQ(grid.GetData(1, 7), "b");
}

} // namespace
