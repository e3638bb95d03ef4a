// The editing protocol: the pending row, its saving (refused saves included),
// default values of empty cells, leaving cells and rows.
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace platform::spread;

namespace {

// Plays the user by writing a cell and sending the notification the spreadsheet library would
// send, then checks which rows reach the host. A changed row becomes the pending one and is
// offered to the save handler when another row changes, when the row is left or when the focus
// goes. EditGrid copies accepted rows into a store as packed records and can be told to refuse
// them; TimeGrid has a time column whose empty cell makes a row unreadable. Both catch warnings
// through a static hook, which their destructors clear.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

#pragma pack(push, 1)
// Must match byte for byte the record the grid builds: 11 + 4 + 13 + 11 = 39 bytes. With normal
// alignment value would start at offset 12 instead of 11, and the length check in the save handler
// would fail.
struct [[gnu::packed]] Rec {
    uint8_t name[11]; // ShortString of 10
    int32_t value;    // 0..100
    // A length byte and the 12 characters allowed for the combo column.
    uint8_t metal[13];
    uint8_t code[11]; // numeric text
};
#pragma pack(pop)

// A record grid of four columns over five records, with a host that stores what it is given.
struct EditGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    std::vector<int32_t> saved;
    std::vector<Rec> store;
    std::vector<QString> warnings;
    // Read at each save, so a test can switch from refusing to accepting halfway.
    bool refuse = false;
    EditGrid()
    {
        grid.Columns()->Add()->cEdit()->SetMaxLength(10);
        TColumn* n = grid.Columns()->Add();
        n->SetColumnType(TColType::coInteger);
        n->cInt()->SetSubType(TInts::itInteger);
        n->cInt()->SetMaxValue(100);
        TColumn* c = grid.Columns()->Add();
        c->SetColumnType(TColType::coCombobox);
        c->cCombo()->SetMaxLength(12);
        c->cCombo()->SetPickList({"Cuivre", "Aluminium"});
        TColumn* code = grid.Columns()->Add();
        code->cEdit()->SetMaxLength(10);
        code->cEdit()->CharSet = TCharSet::ssCHRSET_NUM;
        grid.UpdateColumns();
        grid.SetMaxRows(20);
        grid.SetMaxCols(4);
        // Rows 1 to 5 are complete records. Tests that need a new, empty row start at row 6.
        for (int32_t r = 1; r <= 5; ++r) {
            grid.SetData(1, r, QStringLiteral("C%1").arg(r));
            grid.SetData(2, r, QString::number(r * 10));
            grid.SetData(3, r, "Cuivre");
            grid.SetData(4, r, "1");
        }
        grid.SetMaxEditRows(5);
        // Indexed by row number: rows 1 to 20 fit and slot 0 is unused.
        store.resize(21);
        grid.OnVSaveData = [this](TCustomFSpread8*, int32_t row, const void* data, uint16_t len) {
            // Noted before the refusal, so saved lists the offers and not the successes. Only
            // accepted rows reach the store.
            saved.push_back(row);
            if (refuse)
                return false;
            EXPECT_EQ(len, sizeof(Rec));
            std::memcpy(&store[size_t(row)], data, sizeof(Rec));
            return true;
        };
        TCustomFSpread8::s_warningHook = [this](const QString& t) { warnings.push_back(t); };
    }
    // The hook holds a pointer to this fixture, so it must be gone before the warnings list is.
    ~EditGrid() override { TCustomFSpread8::s_warningHook = nullptr; }
    // A change typed by the user, as the library reports it.
    void userChange(int32_t col, int32_t row, const QString& text)
    {
        // The text goes in first because the packet carries only the cell's position; the grid
        // reads the value back from the cell.
        grid.SetData(col, row, text);
        SS_CellPacket p{col, row};
        grid.spreadNotify(SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&p));
    }
    // The user moves from one cell to another; returns the packet's Cancel.
    bool leaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow)
    {
        // Cancel starts at 0 and the grid writes its answer into the packet. Nothing here moves
        // the active cell, so a test that depends on it sets it separately.
        SS_LeaveCellPacket p{col, row, newCol, newRow, 0};
        grid.spreadNotify(SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&p));
        return p.Cancel != 0;
    }
    static QString name(const Rec& r)
    {
        // The first byte is the length and the text starts at the second, without a terminator.
        return QString::fromLatin1(reinterpret_cast<const char*>(r.name + 1), r.name[0]);
    }
};

TEST_F(EditGrid, ChangingAnotherRowSavesThePendingRowFirst)
{
    userChange(1, 3, "Trois");
    EXPECT_EQ(grid.RowToSave(), 3);
    EXPECT_TRUE(saved.empty());
    // There is one pending row at a time: the change in row 5 forces row 3 out to the host, then
    // row 5 takes its place.
    userChange(1, 5, "Cinq");
    EXPECT_EQ(saved, (std::vector<int32_t>{3}));
    EXPECT_EQ(name(store[3]), "Trois");
    EXPECT_EQ(grid.RowToSave(), 5);
}

TEST_F(EditGrid, LeavingTheRowSavesItOnceAndEntersTheNewRow)
{
    std::vector<int32_t> left, entered;
    grid.OnLeaveRow = [&](TCustomFSpread8*, int32_t row, bool, bool changed, bool, int32_t, bool, bool&) {
        left.push_back(row);
        EXPECT_TRUE(changed);
    };
    grid.OnEnterRow = [&](TCustomFSpread8*, int32_t row, bool) { entered.push_back(row); };
    userChange(2, 2, "55");
    EXPECT_FALSE(leaveCell(2, 2, 2, 3));
    EXPECT_EQ(left, (std::vector<int32_t>{2}));
    EXPECT_EQ(saved, (std::vector<int32_t>{2}));
    EXPECT_EQ(store[2].value, 55);
    EXPECT_EQ(entered, (std::vector<int32_t>{3}));
    // 0 means that no row is waiting. The accepted save also clears the modified state.
    EXPECT_EQ(grid.RowToSave(), 0);
    EXPECT_FALSE(grid.ModifGlobale());
    EXPECT_EQ(grid.LastRowEdited, 3);
}

TEST_F(EditGrid, RefusedRowGetsNoDefaultsButIsStillLeftAndSaved)
{
    // A false answer only withholds the default values. The row is still left and saved, with its
    // cells empty.
    grid.OnTestCellsOK = [](TCustomFSpread8*, int32_t, int32_t) { return false; };
    bool leaveRaised = false;
    grid.OnLeaveRow = [&](TCustomFSpread8*, int32_t, bool, bool, bool, int32_t, bool, bool&) { leaveRaised = true; };
    userChange(1, 6, "Nouveau");
    leaveCell(1, 6, 1, 7);
    EXPECT_TRUE(leaveRaised);
    EXPECT_EQ(saved, (std::vector<int32_t>{6}));
    EXPECT_EQ(grid.GetData(2, 6), "");
    EXPECT_EQ(grid.GetData(3, 6), "");
}

TEST_F(EditGrid, AcceptedNewRowGetsTheDefaultsOfItsEmptyCells)
{
    userChange(1, 6, "Nouveau");
    leaveCell(1, 6, 1, 7);
    // Only column 1 was typed. On leaving, the integer becomes "0", the combo takes its first
    // entry and the numeric text becomes "0", all before the save, and the record count goes from
    // 5 to 6.
    EXPECT_EQ(grid.GetData(2, 6), "0");
    EXPECT_EQ(grid.GetData(3, 6), "Cuivre");
    EXPECT_EQ(grid.GetData(4, 6), "0");
    EXPECT_EQ(store[6].value, 0);
    EXPECT_EQ(grid.MaxEditRows(), 6);
}

TEST_F(EditGrid, CancelInLeaveRowKeepsTheUserOnTheRow)
{
    bool entered = false;
    // The cancel stops the move and the entry into row 4, but not the save of row 2.
    grid.OnLeaveRow = [](TCustomFSpread8*, int32_t, bool, bool, bool, int32_t, bool, bool& cancel) { cancel = true; };
    grid.OnEnterRow = [&](TCustomFSpread8*, int32_t, bool) { entered = true; };
    userChange(1, 2, "Deux");
    EXPECT_TRUE(leaveCell(1, 2, 1, 4));
    EXPECT_FALSE(entered);
    EXPECT_EQ(saved, (std::vector<int32_t>{2})); // saved also when cancelled
}

// One setting of ValidEmpty and the texts expected in columns 2 to 4 after column 1 of an empty
// row has changed.
struct DefaultCase {
    const char* name;
    bool validEmpty;
    const char* text2; // integer column
    const char* text3; // combo column
    const char* text4; // numeric edit column
};

// Found by the test framework through the argument's type, so that a failure prints the case's
// name instead of its bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class ChangeDefaultsTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ChangeDefaultsTest, EmptyCellsOfTheChangedRow)
{
    // The fixture is abstract until TestBody is defined. The empty body lets a test with its own
    // parameterised fixture create an EditGrid as a plain local.
    struct Host : EditGrid {
        void TestBody() override {}
    } h;
    const DefaultCase& c = GetParam();
    // Items counts from 0, so 1 to 3 are columns 2 to 4. Column 1 receives the typed text and
    // needs no default.
    for (int k = 1; k < 4; ++k)
        h.grid.Columns()->Items(k)->ValidEmpty = c.validEmpty;
    // With this on, the defaults come with the change itself; the row need not be left first.
    h.grid.SetControlDataOnChange(true);
    h.userChange(1, 8, "Huit");
    EXPECT_EQ(h.grid.GetData(2, 8), c.text2);
    EXPECT_EQ(h.grid.GetData(3, 8), c.text3);
    EXPECT_EQ(h.grid.GetData(4, 8), c.text4);
}

INSTANTIATE_TEST_SUITE_P(Defaults, ChangeDefaultsTest,
                         ::testing::Values(DefaultCase{"AllColumns", false, "0", "Cuivre", "0"},
                                           DefaultCase{"ValidEmptyColumns", true, "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditGrid, EmptyTextCellsGetTheLetterA)
{
    grid.SetControlDataOnChange(true);
    userChange(2, 9, "12");
    // Column 1 is free text and gets a letter, while column 4 is limited to digits and gets "0".
    EXPECT_EQ(grid.GetData(1, 9), "A");
    EXPECT_EQ(grid.GetData(4, 9), "0");
}

TEST_F(EditGrid, ProgramFillingSendsNoChangeAndNoEditEvents)
{
    int changes = 0, exits = 0;
    grid.OnChange = [&](TCustomFSpread8*, int32_t, int32_t) { ++changes; };
    grid.OnExitCell = [&](TCustomFSpread8*, int32_t, int32_t) { ++exits; };
    int32_t v = 42;
    grid.SetInitializeSpread(true);
    // Returns the size of the field it read, 4 bytes for the 32-bit integer. Between the two
    // switches the value is stored but no event is raised.
    EXPECT_EQ(grid.SetFieldValue(2, 1, &v), 4);
    grid.SetInitializeSpread(false);
    EXPECT_EQ(grid.GetData(2, 1), "42");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(exits, 0);
    v = 43;
    // The same call outside the switches counts as an edit: one change, one exit, and row 1
    // becomes pending.
    grid.SetFieldValue(2, 1, &v);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(grid.RowToSave(), 1);
}

TEST_F(EditGrid, EndFocusAnswersTrueEvenWhenTheHostCancels)
{
    grid.OnLeaveRow = [](TCustomFSpread8*, int32_t, bool, bool, bool, int32_t newRow, bool, bool& cancel) {
        // No row follows when the focus leaves the grid, hence -1.
        EXPECT_EQ(newRow, -1);
        cancel = true;
    };
    grid.SetActiveCell({1, 2});
    userChange(1, 2, "x");
    EXPECT_TRUE(grid.EndFocus());
}

TEST_F(EditGrid, RefusedSaveKeepsTheEditPendingUntilTheHostTakesIt)
{
    refuse = true;
    userChange(1, 3, "Refusé");
    // The refusal answers as a cancel and keeps three things alive: the pending row, the modified
    // state and the refused flag. CanClose stays false until a save is accepted.
    EXPECT_TRUE(leaveCell(1, 3, 1, 4)); // kept on the row as a cancel does
    EXPECT_EQ(grid.RowToSave(), 3);
    EXPECT_TRUE(grid.ModifGlobale());
    EXPECT_TRUE(grid.SaveRefused());
    grid.SetActiveCell({1, 3});
    EXPECT_FALSE(grid.CanClose());
    EXPECT_EQ(grid.RowToSave(), 3);
    refuse = false;
    EXPECT_FALSE(leaveCell(1, 3, 1, 4)); // offered again at the next leave
    // Refused offers are counted too; only the last of the four was accepted.
    EXPECT_EQ(saved, (std::vector<int32_t>{3, 3, 3, 3}));
    EXPECT_EQ(name(store[3]), "Refusé");
    EXPECT_EQ(grid.RowToSave(), 0);
    EXPECT_TRUE(grid.CanClose());
}

TEST_F(EditGrid, FocusLossOffersARefusedRowAgain)
{
    refuse = true;
    userChange(1, 3, "Trois");
    leaveCell(1, 3, 1, 4);
    refuse = false;
    // No new edit is needed: losing the focus is enough to offer the pending row once more.
    grid.spreadCommand(SpreadCommand::KillFocus);
    EXPECT_EQ(grid.RowToSave(), 0);
    EXPECT_EQ(name(store[3]), "Trois");
}

TEST_F(EditGrid, WithoutSaveHandlerThePendingRowIsDroppedAndTheGridStaysModified)
{
    grid.OnVSaveData = nullptr;
    userChange(1, 3, "Trois");
    EXPECT_FALSE(leaveCell(1, 3, 1, 4));
    EXPECT_EQ(grid.RowToSave(), 0);
    // Nobody took the data, so the grid still counts as modified. With no row pending, this does
    // not keep it from closing.
    EXPECT_TRUE(grid.ModifGlobale());
    EXPECT_TRUE(grid.CanClose());
}

TEST_F(EditGrid, EachRowChangeThroughTheWindowIsLeftAndSavedOnce)
{
    form.resize(400, 300);
    grid.resize(400, 300);
    int leaves = 0;
    grid.OnLeaveRow = [&](TCustomFSpread8*, int32_t, bool, bool, bool, int32_t, bool, bool&) { ++leaves; };
    SpreadView* view = grid.View();
    view->refreshNow();
    auto* m = view->tableModel();
    // Model indexes count from 0, so index (1, 0) is row 2, column 1.
    view->setCurrentIndex(m->index(1, 0));
    // Placing the cursor may itself raise a leave, so the counters start afresh here.
    saved.clear();
    leaves = 0;
    ASSERT_TRUE(m->setData(m->index(1, 0), "Edité", Qt::EditRole));
    view->setCurrentIndex(m->index(2, 0));
    // Both the edit and the cursor move go through the grid's notifications, yet together they
    // give one leave and one save.
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(saved, (std::vector<int32_t>{2}));
    EXPECT_EQ(name(store[2]), "Edité");
}

// Column 2 is a time column that starts empty. A row cannot be read as a record until that cell
// has a time, which is how these tests provoke a change error.
struct TimeGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    std::vector<QString> warnings;
    TimeGrid()
    {
        grid.Columns()->Add()->cEdit()->SetMaxLength(10);
        TColumn* t = grid.Columns()->Add();
        t->SetColumnType(TColType::coTime);
        t->cTime()->SetSubType(TTimes::ttTime);
        grid.UpdateColumns();
        grid.SetMaxRows(10);
        TCustomFSpread8::s_warningHook = [this](const QString& t) { warnings.push_back(t); };
    }
    ~TimeGrid() override { TCustomFSpread8::s_warningHook = nullptr; }
};

TEST_F(TimeGrid, ProgramChangeThatCannotBeReadRaisesTheChangeError)
{
    // A one-character text: the length byte, then the letter.
    uint8_t name[11] = {1, 'x'};
    EXPECT_THROW(grid.SetFieldValue(1, 1, name), EDataChangeError);
    // With the time filled in, the same call on the same row goes through, so the first error was
    // not kept.
    grid.SetTime(2, 1, 0.5);
    EXPECT_NO_THROW(grid.SetFieldValue(1, 1, name)); // no stale error left behind
}

TEST_F(TimeGrid, UserChangeThatCannotBeReadIsShownAndNotLeftForLater)
{
    grid.SetData(1, 2, "y");
    SS_CellPacket p{1, 2};
    grid.spreadNotify(SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&p));
    // A failed user change has no caller to catch it and becomes a warning, so events are run
    // before it is counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(warnings.size(), 1u);
    // Row 3 is readable, so an exception below could only be the error of row 2 coming out late.
    grid.SetTime(2, 3, 0.25);
    uint8_t name[11] = {1, 'z'};
    EXPECT_NO_THROW(grid.SetFieldValue(1, 3, name));
}

} // namespace
