/*
 * Checks what EcritCirSais, the commit of an edited circuit, does to the circuit, its associated
 * circuits and whatever hangs on its busbar. Each test builds a small project, makes a board
 * current, puts the circuit as it was into FRecFer.OldCur and passes the edited record. The commit
 * works from the difference between the two, so OldCur must be filled first. Tests that bracket
 * the commit with BeginUndo and EndUndo also compare snapshots, to show that one undo takes back
 * every side effect.
 */
#include "undo_fixture.h"
#include "helpers/fer_exceptions.h"

using namespace fer;
using namespace fer::undotest;

namespace {

class CircuitCommit : public ProjectFixture {
protected:
    // The result of LitCir is dropped, so an unknown name does not fail here; the expectations on
    // the returned record have to catch it. Prices come back in the display currency.
    TRecCir Read(const QString& rep)
    {
        TRecCir c{};
        window->LitCir(rep, c);
        return c;
    }
    // Busbar circuit B1 on TGBT feeds busbar JDB1 (with X1 on it); TD1 has a
    // busbar JDB1 of its own (busbar circuit B2). Busbar names: "JDB" + 3 digits.
    void CollidingBusbars()
    {
        TPreferencesAfr prefs = window->FOptGen;
        prefs.OptPrefix.PrefixBase.PrefixJdb.setText("JDB");
        prefs.OptPrefix.PrefixBase.PrefixFormat = 3;
        window->FOptGen = prefs;
        Add(Board("TGBT", ""));
        Add(Board("TD1", ""));
        // A busbar is a pair: a kind 10 circuit whose JdBAval holds the busbar's name, and an
        // associated circuit of that name whose RepAval points back to the kind 10 circuit. Both
        // links are needed for a move to find the item.
        auto busbar = [&](const QString& rep, const QString& tab, const QString& name) {
            TRecCir b = Circuit(rep, tab, 10);
            b.CtrlX2.JdBAval.setText(name);
            Add(b);
            TRecCir item = Circuit(name, tab, 12);
            item.CtrlX2.RepAval.setText(rep);
            ASSERT_GT(Store().AddRecord(window->CircuitsAsso(), &item), 0);
        };
        busbar("B1", "TGBT", "JDB1");
        busbar("B2", "TD1", "JDB1");
        TRecCir x = Circuit("X1", "TGBT", 2);
        x.DataSais.JdbAmont.setText("JDB1");
        Add(x);
        window->SetCurTabIdx({1, kRecTab});
    }
};

} // namespace

// A1 names M1 in RepAval, so it can only be found by the old name and board, although the record
// being committed already says M2 on TD1.
TEST_F(CircuitCommit, RenameAndMoveTakeTheAssociatedCircuits)
{
    Add(Board("TGBT", ""));
    Add(Board("TD1", ""));
    Add(Circuit("M1", "TGBT", 1));
    TRecCir ass = Circuit("A1", "TGBT", 11);
    ass.CtrlX2.RepAval.setText("M1");
    ASSERT_GT(Store().AddRecord(window->CircuitsAsso(), &ass), 0);
    window->SetCurTabIdx({1, kRecTab});
    const Snapshot before = Take();

    undo->BeginUndo("Saisie circuit");
    // Read before the edit: OldCur keeps the name M1 and the board TGBT, which rec loses just
    // below.
    window->FRecFer.OldCur = Read("M1");
    TRecCir rec = Read("M1");
    rec.DataSais.RepCir.setText("M2");
    rec.DataSais.TabAmont.setText("TD1");
    rec.DataSais.NbRecept = 3;
    window->EcritCirSais(rec, 0, false, false);
    undo->EndUndo();

    EXPECT_EQ(window->Circuits().NoItem("M1"), 0);
    const TRecCir m2 = Read("M2");
    EXPECT_EQ(m2.DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(m2.DataSais.NbRecept, 3);
    EXPECT_EQ(m2.DataUnif.WfStPage, 8);
    TRecCir a{};
    ASSERT_TRUE(window->LitCirAss(1, a));
    EXPECT_EQ(a.DataSais.TabAmont.text(), "TD1") << "found under the old name, moved with it";
    EXPECT_TRUE(window->FaTrier);
    EXPECT_TRUE(window->FaEquilibrer);

    undo->HandleUndoMessage(0);
    // One undo covers the rename, the move and the change to A1, because they were written inside
    // the same action.
    EXPECT_EQ(Take(), before);
}

TEST_F(CircuitCommit, NewCircuitGoesToTheCurrentDistribution)
{
    Add(Board("TGBT", ""));
    window->SetCurTabIdx({1, kRecTab});
    const Snapshot before = Take();
    undo->BeginUndo("Nouveau circuit");
    // A blank OldCur tells the commit that no circuit existed before; the empty board name in rec
    // is then filled from the current distribution, TGBT.
    window->FRecFer.OldCur = TRecCir{};
    TRecCir rec = Circuit("P1", "", 2);
    window->EcritCirSais(rec, 0, false, false);
    undo->EndUndo();
    const TRecCir p1 = Read("P1");
    EXPECT_EQ(p1.DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(p1.DebR.tRec, 2);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

// The first commit changes nothing, so SetIB stays uncalled while DistribARecalc still runs and
// its text is shown. The second raises the consumption from 100W to 200W: SetIB runs once and the
// 4.5 it puts into the record must reach the file.
TEST_F(CircuitCommit, CommitCallsTheEditingServices)
{
    Add(Board("TGBT", ""));
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.DataSais.Consommation.setText("100W");
    c.DataResult.IBC = 1.0f;
    Add(c);
    window->SetCurTabIdx({1, kRecTab});
    int setIB = 0, recalc = 0;
    window->EditServices.SetIB = [&](TRecCir& r) {
        ++setIB;
        r.DataResult.IBC = 4.5f;
    };
    window->EditServices.DistribARecalc = [&](const QString&, const QString&, bool, uint8_t) {
        ++recalc;
        return QString("A recalculer");
    };
    window->FRecFer.OldCur = Read("C1");
    TRecCir same = Read("C1");
    window->EcritCirSais(same, 0, false, true);
    EXPECT_EQ(setIB, 0) << "same consumption, receivers and current: no recomputation";
    EXPECT_EQ(recalc, 1);
    EXPECT_EQ(shown.last(), "A recalculer");

    window->FRecFer.OldCur = Read("C1");
    TRecCir more = Read("C1");
    more.DataSais.Consommation.setText("200W");
    window->EcritCirSais(more, 0, false, true);
    EXPECT_EQ(setIB, 1);
    EXPECT_FLOAT_EQ(Read("C1").DataResult.IBC, 4.5f);
}

// B1 brings its busbar JDB1 to TD1, where B2 already owns a JDB1. The moved busbar gets a new
// name, and three places must follow it: B1's JdBAval, X1's JdbAmont and the associated item. If
// X1 kept "JDB1" it would land on B2's busbar.
TEST_F(CircuitCommit, MovedBusbarTakesANameUniqueOnTheTargetBoard)
{
    CollidingBusbars();
    const Snapshot before = Take();

    undo->BeginUndo("Saisie circuit");
    window->FRecFer.OldCur = Read("B1");
    TRecCir rec = Read("B1");
    rec.DataSais.TabAmont.setText("TD1");
    window->EcritCirSais(rec, 0, false, false);
    undo->EndUndo();

    const TRecCir b1 = Read("B1");
    const QString name = b1.CtrlX2.JdBAval.text();
    EXPECT_EQ(b1.DataSais.TabAmont.text(), "TD1");
    EXPECT_FALSE(name.isEmpty());
    // Compared in upper case, so a new name that differs from JDB1 only by case would fail too.
    EXPECT_NE(name.toUpper(), "JDB1");
    EXPECT_EQ(Read("X1").DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(Read("X1").DataSais.JdbAmont.text(), name) << "the circuit stays on its busbar";
    EXPECT_GT(window->CircuitsAsso().NoItem(name, "TD1"), 0) << "the busbar item follows the new name";
    EXPECT_GT(window->CircuitsAsso().NoItem("JDB1", "TD1"), 0) << "the target's own busbar is untouched";
    EXPECT_EQ(Read("B2").CtrlX2.JdBAval.text(), "JDB1");

    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

// Here the circuit's own name changes together with the board. The unique busbar name chosen for
// the move must survive the writing of the renamed record, which was read while the busbar was
// still JDB1.
TEST_F(CircuitCommit, RenamedAndMovedBusbarKeepsItsNewUniqueName)
{
    CollidingBusbars();
    const Snapshot before = Take();

    undo->BeginUndo("Saisie circuit");
    window->FRecFer.OldCur = Read("B1");
    TRecCir rec = Read("B1");
    rec.DataSais.RepCir.setText("B9");
    rec.DataSais.TabAmont.setText("TD1");
    window->EcritCirSais(rec, 0, false, false);
    undo->EndUndo();

    const TRecCir b9 = Read("B9");
    const QString name = b9.CtrlX2.JdBAval.text();
    EXPECT_EQ(b9.DataSais.TabAmont.text(), "TD1");
    EXPECT_NE(name.toUpper(), "JDB1") << "two busbars of one board must not share a name";
    EXPECT_EQ(Read("X1").DataSais.JdbAmont.text(), name) << "the circuit stays on its busbar";
    EXPECT_GT(window->CircuitsAsso().NoItem(name, "TD1"), 0);
    const int item = window->Circuits().NoItem("B9");
    ASSERT_GT(item, 0);
    // The index item holds its own copy of JdBAval, so a write that updates only the record would
    // leave the two apart.
    EXPECT_EQ(window->Circuits().GetIdx(item)->Cir.JdBAval.text(), name) << "index item and record agree";

    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

// With a rate of 2 the stored 50 is read as 100. SetIB throws during the commit, EcritCirSais
// shows the message instead of letting the exception out, and the slot must still hold 50; a
// stored 100 would be read as 200 next time.
TEST_F(CircuitCommit, FailedCommitLeavesThePriceInTheBaseCurrency)
{
    window->FOptCalc.OptCalc.MonnaieTauxConv = 2.0f;
    Add(Board("TGBT", ""));
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.DataResult.PrixLiaison = 50.0f;
    Add(c);
    window->SetCurTabIdx({1, kRecTab});
    window->EditServices.SetIB = [](TRecCir&) { throw EFerError("Puissance inconnue"); };
    window->FRecFer.OldCur = Read("C1");
    TRecCir rec = Read("C1");
    ASSERT_FLOAT_EQ(rec.DataResult.PrixLiaison, 100.0f);
    rec.DataSais.Consommation.setText("200W");
    window->EcritCirSais(rec, 0, false, true);
    EXPECT_EQ(shown.last(), "Puissance inconnue");
    TRecCir stored{};
    // ReadRecord gives the raw stored price, whereas Read goes through LitCir and converts it.
    Store().ReadRecord(window->Circuits(), 1, &stored);
    EXPECT_FLOAT_EQ(stored.DataResult.PrixLiaison, 50.0f) << "the slot never holds a displayed price";
    EXPECT_FLOAT_EQ(Read("C1").DataResult.PrixLiaison, 100.0f);
}
