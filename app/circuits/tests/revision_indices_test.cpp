// The revision indices as their dialog edits them: names kept unique, the
// renamings and removals carried into the circuits on OK only, the general
// index and the print date that follow.
#include "document/undo/tests/undo_fixture.h"

#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices.h"
#include "circuits/revision_indices_form.h"
#include "platform/rtl/date_time.h"

#include <QTableWidget>

using namespace fer;

namespace {

class RevisionIndices : public undotest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Names proposed in these tests then do not depend on a prefix the project starts with.
        window->Indices().UsedNumbers()->SetNamePrefix(QString());
    }
    void AddIndex(const char* name, double date, const char* objet)
    {
        TRecIndice r{};
        r.Data.Indice.setText(QString::fromLatin1(name));
        r.Data.Date = date;
        r.Data.Objet.setText(QString::fromUtf8(objet));
        Store().AddRecord(window->Indices(), &r);
    }
    void AddCircuit(const char* mark, const char* indice)
    {
        TRecCir c = Circuit(QString::fromLatin1(mark), QStringLiteral("TGBT"));
        c.DebR.tRec = 2;
        c.CtrlX2.Indice.setText(QString::fromLatin1(indice));
        Add(c);
    }
    // Looks the circuit up by mark and reads its record from the project, so a test sees what was
    // stored and not what a grid still holds.
    QString IndexOf(const char* mark)
    {
        TRecCir rec{};
        window->LitCir(window->Circuits().NoItem(QString::fromLatin1(mark)), rec);
        return rec.CtrlX2.Indice.text();
    }
    // B is the general index, with one index before it and one after. C3 names it in lower case,
    // so that a renaming has to match without letter case to reach that circuit.
    void ThreeIndices()
    {
        AddIndex("A", 46000, "Création");
        AddIndex("B", 46010, "Ajout TD1");
        AddIndex("C", 46020, "Reprise");
        window->FInfos.IndiceG.setText(QStringLiteral("B"));
        AddCircuit("C1", "A");
        AddCircuit("C2", "B");
        AddCircuit("C3", "b");
    }
};

TEST_F(RevisionIndices, TheListsTextsJoinTheEntriesWithoutATrailingBreak)
{
    AddIndex("A", 46000, "Création");
    AddIndex("B", 46010, "Ajout TD1");
    EXPECT_EQ(window->Indices().ListeIndiceRevision(), "A\r\nB");
    EXPECT_EQ(window->Indices().ListeObjetRevision(), "Création\r\nAjout TD1");
    EXPECT_EQ(window->Indices().ListeIndiceObjetRevision(), "A=Création\r\nB=Ajout TD1");
    EXPECT_EQ(window->Indices().IndexOf(QStringLiteral("b")), 2);
    EXPECT_EQ(window->Indices().IndexOf(QStringLiteral("Z")), -1);
    EXPECT_EQ(window->Indices().MaxItems(), 500);
}

TEST_F(RevisionIndices, PastRevisionsAreGreyedAndLockedUpToTheGeneralIndex)
{
    ThreeIndices();
    TIndicesGrid grid(*window, window->Indices());
    grid.PopulateSpread();
    // The general index B is at row 2, so only row 1 counts as past.
    EXPECT_EQ(grid.RowIndiceCourant(), 2);
    EXPECT_TRUE(grid.Locked(1));
    EXPECT_FALSE(grid.Locked(2));
    EXPECT_FALSE(grid.Locked(3));
    // An index that no row has gives 0 as the current row, and then all three rows count as past.
    window->FInfos.IndiceG.setText(QStringLiteral("Z"));
    grid.PopulateSpread();
    EXPECT_EQ(grid.RowIndiceCourant(), 0);
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(grid.Locked(r) && grid.Greyed(r)) << r;
}

TEST_F(RevisionIndices, ARenamingReachesEveryCircuitOnOkAndNothingOnCancel)
{
    ThreeIndices();
    const undotest::Snapshot before = Take();
    {
        TIndicesGrid grid(*window, window->Indices());
        grid.PopulateSpread();
        grid.SetIndice(2, QStringLiteral("B1"));
        // Gives back the name taken by the abandoned renaming. The second grid below expects to
        // get B1 unchanged, which needs the name to be free again.
        grid.ReleaseUniquesNames();
    }
    EXPECT_EQ(Take(), before) << "cancelled: nothing written";
    TIndicesGrid grid(*window, window->Indices());
    grid.PopulateSpread();
    EXPECT_EQ(grid.SetIndice(2, QStringLiteral("B1")), "B1");
    // The current row supplies the general index and the print date when the grid is collected:
    // here B1 and 46010.
    grid.SetCurrentRow(2);
    grid.CollecteSpread();
    EXPECT_EQ(IndexOf("C2"), "B1");
    EXPECT_EQ(IndexOf("C3"), "B1") << "the old name in another case";
    EXPECT_EQ(IndexOf("C1"), "A");
    EXPECT_EQ(window->Indices().ListeIndiceRevision(), "A\r\nB1\r\nC");
    EXPECT_EQ(window->FInfos.IndiceG.text(), "B1");
    EXPECT_EQ(window->FParamImp.DateDoc, 46010) << "the print date is the general index's";
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Indices de révision");
    // The list and the circuits were changed as one step, so a single undo brings both back.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(IndexOf("C2"), "B");
    EXPECT_EQ(window->Indices().ListeIndiceRevision(), "A\r\nB\r\nC");
}

TEST_F(RevisionIndices, ANameAnotherRowHasIsReplacedByTheNextFreeOne)
{
    ThreeIndices();
    TIndicesGrid grid(*window, window->Indices());
    grid.PopulateSpread();
    // Without its blanks and letter case this is the name of row 1. SetIndice returns the name it
    // really kept, and the recorded change must lead from C to that name, since the circuits are
    // renamed from it.
    const QString kept = grid.SetIndice(3, QStringLiteral(" a "));
    EXPECT_NE(kept.toUpper(), "A");
    EXPECT_FALSE(kept.isEmpty());
    ASSERT_FALSE(grid.Changes().empty());
    EXPECT_EQ(grid.Changes().back().OldName, "C");
    EXPECT_EQ(grid.Changes().back().NewName, kept);
}

TEST_F(RevisionIndices, TheCurrentRowCannotBeCutAndCutRowsLeaveTheirCircuitsWithoutIndex)
{
    ThreeIndices();
    TIndicesGrid grid(*window, window->Indices());
    grid.PopulateSpread();
    // The refusal concerns row 2 alone: row 1 is cut all the same, although the answer is false. B
    // keeps row number 2 until the grid is collected and the list is written without A.
    EXPECT_FALSE(grid.CutRows(1, 2)) << "row 2 holds the current index";
    EXPECT_EQ(grid.Row(2).Indice.text(), "B");
    grid.CollecteSpread();
    // C1 named the index that was cut, so its own index is emptied and not moved to another one.
    EXPECT_EQ(IndexOf("C1"), "");
    EXPECT_EQ(IndexOf("C2"), "B");
    EXPECT_EQ(window->Indices().ListeIndiceRevision(), "B\r\nC");
}

TEST_F(RevisionIndices, AnEmptyListLeavesNoGeneralIndexAndDatesThePrintNow)
{
    TIndicesGrid grid(*window, window->Indices());
    grid.PopulateSpread();
    // Read before the grid is collected, so the print date can be compared with a lower bound and
    // the test does not depend on how long the call takes.
    const double before = platform::Now();
    grid.CollecteSpread();
    EXPECT_TRUE(window->FInfos.IndiceG.isEmpty());
    EXPECT_GE(window->FParamImp.DateDoc, before);
}

TEST_F(RevisionIndices, TheDialogOpenedForANewIndexAddsItOnOk)
{
    ThreeIndices();
    bool seen = false;
    // The hook works on the form in the user's place, and its true stands for OK. `seen` is
    // checked afterwards because the expectations inside would go unnoticed if the hook were never
    // called.
    SetRevisionIndicesFormHook([&seen](TFormIndice& form) {
        seen = true;
        EXPECT_EQ(form.windowTitle(), "Indices de révision");
        // Items count from 0, so row 3 is the fourth row; columns 0, 1 and 2 hold the name, the
        // date and the object.
        EXPECT_EQ(form.FSpreadIndice()->item(3, 0)->text(), "D") << "the new row after the last one";
        EXPECT_FALSE(form.FSpreadIndice()->item(3, 1)->text().isEmpty()) << "dated today";
        form.FSpreadIndice()->item(3, 2)->setText(QStringLiteral("Tableau TD2"));
        return true;
    });
    EXPECT_TRUE(ShowRevisionIndices(*window, window->Indices(), QStringLiteral("D")));
    // The hook holds a reference to a local variable and must not outlive this test.
    SetRevisionIndicesFormHook({});
    EXPECT_TRUE(seen);
    EXPECT_EQ(window->Indices().ListeIndiceObjetRevision(), "A=Création\r\nB=Ajout TD1\r\nC=Reprise\r\nD=Tableau TD2");
    EXPECT_EQ(window->FInfos.IndiceG.text(), "B") << "the current index stays";
}

} // namespace
