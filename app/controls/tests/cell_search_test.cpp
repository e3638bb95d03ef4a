// The find dialog over a grid: wrapping both ways, flags, the not-found message once.
#include "controls/cell_search.h"
#include "controls/fspread8.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// SearchGrid lists this as its first base, so the application exists before the widget members are
// built; Qt cannot construct a QWidget without one.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// Three columns over six rows; "cuivre" at (2,2) and (3,5), "CUIVRE nu" at (1,4).
struct SearchGrid : AppInit, ::testing::Test {
    // Declared ahead of the other members and so destroyed after them: the directory is still
    // there while the dialog storage and the grid go away.
    QTemporaryDir registry; // the dialog's placement is stored here
    QWidget form;
    // The grid is a child of the form and also a member. Coming after the form, it is destroyed
    // first and leaves its parent's child list, so the form does not delete it a second time.
    TFSpread8 grid{&form};
    platform::ScopedDialogAnswers answers;
    TAppRegistryStorage storage{platform::HKEY::HKEY_CURRENT_USER, "Software\\FerlanTests\\Forms"};
    SearchGrid()
    {
        qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
        for (int i = 0; i < 3; ++i)
            grid.Columns()->Add()->cEdit()->SetMaxLength(20);
        grid.UpdateColumns();
        grid.SetMaxRows(10);
        grid.SetMaxCols(3);
        // Each text is "x", then the row, then the column: x12 is row 1, column 2. SetData takes
        // them the other way round, column first, as do the coordinates in the tests.
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t c = 1; c <= 3; ++c)
                grid.SetData(c, r, QStringLiteral("x%1%2").arg(r).arg(c));
        grid.SetData(2, 2, "cuivre");
        grid.SetData(3, 5, "cuivre");
        grid.SetData(1, 4, "CUIVRE nu");
        // Six rows hold data although the grid has ten; rows 7 to 10 stay empty.
        grid.SetMaxEditRows(6);
    }
    // Counts over all the dialogs the hook has recorded so far, so a second failure that stays
    // silent shows as an unchanged count, not as 0.
    int notFoundMessages() const
    {
        int n = 0;
        for (const auto& d : platform::DialogTestHook::shown())
            n += (d.instruction + d.content).contains("ne trouve pas");
        return n;
    }
    // Runs one search in a fresh dialog and returns the cell it ends on. The line break after the
    // text makes it a one-entry list of earlier texts, whose first entry the dialog takes as its
    // current text.
    TSS_CellCoord findFrom(TSS_CellCoord start, bool byColumn, bool caseSensitive, bool whole, const QString& text)
    {
        grid.SetActiveCell(start);
        std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, text + "\r\n", storage));
        d->dxPkEdSens->setCurrentIndex(byColumn ? 1 : 0);
        d->dxChkCasse->setChecked(caseSensitive);
        d->dxChkCellule->setChecked(whole);
        d->BtnSuivantClick();
        return grid.ActiveCell();
    }
};

struct FindCase {
    const char* name;
    TSS_CellCoord start;
    bool byColumn, caseSensitive, whole;
    const char* text;
    TSS_CellCoord expected;
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of its raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindTest : public SearchGrid, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, MovesToTheNextMatch)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(findFrom(c.start, c.byColumn, c.caseSensitive, c.whole, c.text), c.expected);
    EXPECT_EQ(notFoundMessages(), 0);
}

// From (3,5) by rows, the rest of row 5 and row 6 hold no match, so the search restarts at row 1
// and stops at (2,2). From (2,2) by columns, it finishes column 2 and goes down column 3 to row 5.
// The case names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Directions, FindTest,
    ::testing::Values(FindCase{"ByRowsNext", {1, 1}, false, false, true, "cuivre", {2, 2}},
                      FindCase{"ByRowsWrapsToTheTop", {3, 5}, false, false, true, "cuivre", {2, 2}},
                      FindCase{"ByColumnsNext", {2, 2}, true, false, true, "cuivre", {3, 5}},
                      FindCase{"ByColumnsWrapsToTheLeft", {3, 5}, true, false, true, "cuivre", {2, 2}},
                      FindCase{"PartOfACell", {1, 3}, false, false, false, "cuivre", {1, 4}},
                      FindCase{"CaseSensitiveSkipsUpperCase", {1, 3}, false, true, false, "cuivre", {3, 5}},
                      FindCase{"AnyCaseWholeCell", {1, 1}, false, false, true, "CUIVRE", {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchGrid, NoMatchShowsTheMessageOncePerText)
{
    // A failed search leaves the active cell where it started.
    EXPECT_EQ(findFrom({1, 1}, false, false, true, "fusible"), (TSS_CellCoord{1, 1}));
    EXPECT_EQ(notFoundMessages(), 1);
    // After a success with the same text, a failed search shows nothing.
    grid.SetActiveCell({1, 1});
    std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, "x11\r\n", storage));
    d->dxChkCellule->setChecked(true);
    d->BtnSuivantClick(); // x11 itself is found again after the wrap
    EXPECT_TRUE(d->FFounded);
    // Removes the only x11. The dialog is the same one, with FFounded still set from the success,
    // so this failure adds no message to the one counted above.
    grid.SetData(1, 1, "autre");
    d->BtnSuivantClick();
    EXPECT_EQ(notFoundMessages(), 1);
    // Editing the text clears FFounded, since the earlier success belonged to the former text.
    d->MRUFind->setEditText("x12 ");
    EXPECT_FALSE(d->FFounded);
}

TEST_F(SearchGrid, EarlierTextsComeBackWithTheLatestFirst)
{
    std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, "cuivre\r\nalu\r\n", storage));
    EXPECT_EQ(d->MRUFind->currentText(), "cuivre");
    // "alu" is already second in the list; searching for it moves it to the front without listing
    // it twice.
    d->MRUFind->setEditText("alu");
    d->BtnSuivantClick();
    EXPECT_EQ(d->EarlierTexts(), "alu\r\ncuivre\r\n");
}

TEST_F(SearchGrid, CloseDuringASearchOnlyStopsIt)
{
    std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, "fusible\r\n", storage));
    // Set by hand to stand for a search in progress: Close then raises bFin and leaves the
    // dialog's result alone.
    d->FRechercheEncours = true;
    d->BtnCloseClick();
    EXPECT_TRUE(d->bFin);
    EXPECT_EQ(d->result(), 0);
    d->FRechercheEncours = false;
    d->BtnSuivantClick(); // a new search starts afresh
    EXPECT_FALSE(d->bFin);
}

TEST_F(SearchGrid, FindNextWithoutEarlierTextShowsTheDialog)
{
    QString texts;
    bool shown = false;
    // Queued beforehand because FindNext returns only once its dialog is closed. The timer fires
    // in the dialog's own event loop, notes that it is visible and rejects it.
    QTimer::singleShot(0, [&]() {
        shown = CellSearch && CellSearch->isVisible();
        if (CellSearch)
            CellSearch->reject();
    });
    TCellSearch::FindNext(nullptr, &grid, texts, storage);
    EXPECT_TRUE(shown);
    EXPECT_EQ(CellSearch, nullptr);
}

TEST_F(SearchGrid, DialogShowsItsCaptions)
{
    std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, QString(), storage));
    d->show();
    const QPixmap shot = d->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(d->windowTitle(), "Rechercher");
    EXPECT_EQ(d->BtnSuivant->text(), "Sui&vant");
    EXPECT_EQ(d->BtnClose->text(), "Fermer");
    EXPECT_EQ(d->dxPkEdSens->itemText(1), "Par colonne");
}

TEST_F(SearchGrid, StoredPlacementKeepsTheActiveControl)
{
    {
        // The inner block destroys the first dialog before the second is created, so the focused
        // control can only come back through the storage.
        std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, "cuivre\r\n", storage));
        d->RestoreFormPlacement();
        d->show();
        EXPECT_EQ(d->focusWidget(), d->MRUFind); // the text list first
        d->dxChkCellule->setFocus();
        d->hide();
        d->SaveFormPlacement();
    }
    std::unique_ptr<TCellSearch> d(TCellSearch::CreateDlg(nullptr, &grid, "cuivre\r\n", storage));
    d->RestoreFormPlacement();
    d->show();
    EXPECT_EQ(d->focusWidget(), d->dxChkCellule);
}

} // namespace
