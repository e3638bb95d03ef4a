// Edited rows of the search results saved into the sample: a circuit's
// designation, revision index and harmonic kind in one undo step, a gone,
// locked or refused row left as the project holds it; a distribution's
// designation only when it differs by more than letter case.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "document/record_store.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/search_grid_editing.h"
#include "projectwindow/search_panel.h"
#include "projectwindow/search_row_save.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "sample_project_fixture.h"
#include "sample_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Works on the open project without a window. Tests prepare a circuit with Write, save a row over
// it and look at the result with Read, so what is checked is the project's own record and not the
// row that was passed in.
struct FoundRowSave : SampleProjectTest {
    // A missing circuit is reported with EXPECT because gtest's ASSERT macros need a void
    // function; the test then goes on with whatever the record holds.
    TRecCir Read(const char* mark)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), r)) << mark;
        return r;
    }
    // The whole record is read, changed and written back, so fields the change leaves alone keep
    // their values. It goes straight to the record store, which lets a test set up states without
    // the row-saving rules it is about to check. A failed ASSERT leaves only this helper, not the
    // calling test.
    void Write(const char* mark, const std::function<void(TRecCir&)>& change)
    {
        TListCircuits& cirs = doc->Circuits();
        const int i = cirs.NoItem(QString::fromLatin1(mark));
        ASSERT_GT(i, 0) << mark;
        TRecCir r;
        cirs.GetItems(i, r);
        change(r);
        ASSERT_TRUE(TRecordStore(*doc).WriteRecord(cirs, i, &r));
    }
    // The designation is read as UTF-8 because tests pass accented text such as "Changée"; marks
    // and indices here are plain ASCII.
    static TFoundCircuitRow Row(const char* mark, const char* designation, const char* index = "", int harmonic = 0)
    {
        return TFoundCircuitRow{QString::fromLatin1(mark), QString::fromLatin1(index), QString::fromUtf8(designation),
                                harmonic};
    }
};

} // namespace

TEST_F(FoundRowSave, ACircuitRowChangesItsDesignationInOneUndoStep)
{
    const QString before = Read("C3").DataSais.zDesiCir.text();
    TFoundCircuitRow row = Row("C3", "Pompe de relevage nord", "", 0);
    // The row takes the circuit's own harmonic kind, so the designation is the only prepared
    // difference.
    row.Harmonique = Read("C3").DataSais.TypeHarmoniq;
    ASSERT_EQ(SaveFoundCircuitRow(*doc, row, {}), TFoundRowSave::Saved);
    EXPECT_EQ(Read("C3").DataSais.zDesiCir.text(), "Pompe de relevage nord");
    EXPECT_EQ(SaveFoundCircuitRow(*doc, row, {}), TFoundRowSave::Unchanged) << "saved again: nothing differs";
    ASSERT_TRUE(doc->FProjectUndo);
    EXPECT_EQ(doc->FProjectUndo->Journal().ListeUndo().last(), "Saisie circuit");
    // One step back must be enough to restore the designation. The second save above returned
    // Unchanged, so the step on top is expected to be the first save's.
    doc->FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Read("C3").DataSais.zDesiCir.text(), before);
}

TEST_F(FoundRowSave, GoneLockedAndRefusedRowsLeaveTheProjectAsItIs)
{
    // No circuit has the mark C99, which stands for one deleted after the search listed it.
    TFoundCircuitRow gone = Row("C99", "x");
    EXPECT_EQ(SaveFoundCircuitRow(*doc, gone, {}), TFoundRowSave::Removed);

    // The lock is set in the stored record, not in the row: the save has to look at the circuit
    // itself to find it.
    Write("C2", [](TRecCir& r) { r.DataSais.Verrou = true; });
    const QString c2 = Read("C2").DataSais.zDesiCir.text();
    TFoundCircuitRow locked = Row("C2", "Changée");
    EXPECT_EQ(SaveFoundCircuitRow(*doc, locked, {}), TFoundRowSave::Locked);
    EXPECT_EQ(Read("C2").DataSais.zDesiCir.text(), c2);

    // An index the project lacks, its creation refused: the cell gets the
    // circuit's index back, the designation is still taken.
    Write("C1", [](TRecCir& r) { r.CtrlX2.Indice.setText(QString()); });
    TFoundCircuitRow refused = Row("C1", "Eclairage hall", "Z9");
    QString asked;
    // The callback receives the index the project lacks and returns whether it was created. Here
    // "Z9" is asked for and refused, the row's Indice goes back to the empty text C1 was given
    // above, and the new designation alone makes the result Saved. The row is therefore changed by
    // the call and cannot be a constant.
    EXPECT_EQ(SaveFoundCircuitRow(*doc, refused,
                                  [&asked](const QString& index) {
                                      asked = index;
                                      return false;
                                  }),
              TFoundRowSave::Saved);
    EXPECT_EQ(asked, "Z9");
    EXPECT_TRUE(refused.Indice.isEmpty());
    EXPECT_TRUE(Read("C1").CtrlX2.Indice.text().isEmpty());
    // An empty cell leaves the circuit's index.
    Write("C1", [](TRecCir& r) { r.CtrlX2.Indice.setText(QStringLiteral("A")); });
    // The designation is the one stored by the save just before, so the empty index against the
    // stored "A" is the difference under test. If the two texts drifted apart, the result would be
    // Saved for another reason.
    TFoundCircuitRow empty = Row("C1", "Eclairage hall");
    EXPECT_EQ(SaveFoundCircuitRow(*doc, empty, {}), TFoundRowSave::Unchanged);
    EXPECT_EQ(Read("C1").CtrlX2.Indice.text(), "A");
    EXPECT_EQ(Read("C1").DataSais.zDesiCir.text(), "Eclairage hall");
}

TEST_F(FoundRowSave, TheHarmonicKindCountsOnlyForThreePhaseWithNeutralAndMarksTheCircuitToCalculate)
{
    struct Case {
        int content;
        bool taken;
    };
    for (const Case& c : {Case{2, true}, Case{4, true}, Case{7, true}, Case{1, false}, Case{3, false}}) {
        // Each round starts again from kind 1 and state 0. Without this, content 4 would find the
        // kind 3 left by content 2 and report Unchanged.
        Write("C4", [&c](TRecCir& r) {
            r.DataSais.CabContenu = TContenu(c.content);
            r.DataSais.TypeHarmoniq = 1;
            r.DataResult.EtatCir = 0;
        });
        TFoundCircuitRow row = Row("C4", "");
        // Copying the stored designation keeps it from causing a Saved result by itself.
        row.Designation = Read("C4").DataSais.zDesiCir.text();
        row.Harmonique = 3;
        const TFoundRowSave saved = SaveFoundCircuitRow(*doc, row, {});
        const TRecCir after = Read("C4");
        // With content 4 the kind goes from 1 to 3, the state from 0 to 2, and the result is
        // Saved; with content 3 the kind stays 1, the state 0, and the result is Unchanged.
        EXPECT_EQ(saved, c.taken ? TFoundRowSave::Saved : TFoundRowSave::Unchanged) << c.content;
        EXPECT_EQ(after.DataSais.TypeHarmoniq, c.taken ? 3 : 1) << c.content;
        EXPECT_EQ(after.DataResult.EtatCir, c.taken ? 2 : 0) << c.content;
    }
}

TEST_F(FoundRowSave, ADistributionsDesignationChangedOnlyInLetterCaseIsNotSaved)
{
    TListTableaux& boards = doc->Tableaux();
    const int i = boards.NoItem("TD1");
    ASSERT_GT(i, 0);
    TRecTab before{};
    boards.GetItems(i, before);
    // A designation with mixed case is stored first, so that toUpper gives "TABLEAU 1", which
    // differs from it in case alone.
    before.TabData.DesiTab.setText(QStringLiteral("Tableau 1"));
    ASSERT_TRUE(TRecordStore(*doc).WriteRecord(boards, i, &before));
    const QString desi = QStringLiteral("Tableau 1");
    // The board's own plan number is passed back, so nothing else differs. The result is true
    // although the designation is kept: true does not mean that a text was replaced.
    EXPECT_TRUE(SaveFoundDistributionRow(*doc, "TD1", desi.toUpper(), before.TabOptions.NumeroPlan.text()));
    TRecTab after{};
    boards.GetItems(i, after);
    EXPECT_EQ(after.TabData.DesiTab.text(), desi);

    // The two fields are judged separately in one call: the plan number is stored while the
    // designation, again different only in case, stays.
    EXPECT_TRUE(SaveFoundDistributionRow(*doc, "TD1", desi.toUpper(), "pl-12"));
    boards.GetItems(i, after);
    EXPECT_EQ(after.TabOptions.NumeroPlan.text(), "pl-12") << "a plan number is taken as typed";
    EXPECT_EQ(after.TabData.DesiTab.text(), desi);
    EXPECT_TRUE(SaveFoundDistributionRow(*doc, "TD1", "Atelier", "pl-12"));
    boards.GetItems(i, after);
    EXPECT_EQ(after.TabData.DesiTab.text(), "Atelier");

    // An unknown mark is what gives false.
    EXPECT_FALSE(SaveFoundDistributionRow(*doc, "TDX", "Atelier", ""));
}

namespace {

// Needs the real window, since SaveFoundRow reads the cells of the results grid and may take the
// row out of it.
struct FoundRowGrid : SampleWindowTest {};

} // namespace

TEST_F(FoundRowGrid, AnEditedDesignationCellReachesTheCircuitAndAGoneCircuitsRowGoes)
{
    TSearchPanel* panel = SearchPanelOf(w->Document());
    ASSERT_TRUE(panel);
    panel->SearchField()->setCurrentIndex(panel->SearchField()->findData(QStringLiteral("zDesiCir")));
    panel->FindEdit()->setText(QStringLiteral("pompe"));
    panel->OkButton()->click();
    TCustomFSpread8& g = *w->Document().FSprFindCir;
    // Only C3 matches "pompe", so row 1 is C3 in all that follows.
    ASSERT_EQ(g.MaxRows(), 1);
    const int desi = g.GetColFromID("zDesiCir");
    EXPECT_FALSE(g.GetLock(desi, 1)) << "the designation is edited in place";
    EXPECT_TRUE(g.GetLock(g.GetColFromID("Repere"), 1));
    g.SetData(desi, 1, QStringLiteral("Pompe arrosage"));
    EXPECT_TRUE(SaveFoundRow(w->Document(), g, 1));
    TRecCir c3{};
    ASSERT_TRUE(w->Document().LitCir(QStringLiteral("C3"), c3));
    EXPECT_EQ(c3.DataSais.zDesiCir.text(), "Pompe arrosage");

    // The lock on this cell stops the user, not the code. The row finds its circuit by this mark,
    // so writing C99 makes it a row whose circuit is gone.
    g.SetData(g.GetColFromID("Repere"), 1, QStringLiteral("C99"));
    EXPECT_TRUE(SaveFoundRow(w->Document(), g, 1));
    // The row is dropped from the grid, from one row to none, and the call still returns true.
    EXPECT_EQ(g.MaxRows(), 0);
}
