// The renaming tool on the editing sample (TGBT with C1-C5 on SRC, TD1 with
// C6 and C7 on C5): which marks change, which stay, how every reference
// follows, and the dialog and command around a run.
#include "editing/tests/editing_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/rename_objects.h"
#include "projectwindow/rename_objects_dialog.h"

#include "boards/board_list.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/log_dial.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

using namespace fer;
using namespace fer::edittest;

namespace {

// Tests set flags in a TRenameChoice, run a TRenameRun on the fixture's window, then read the
// marks and records back to see what changed. SetUp fixes the prefixes, builds the sample and
// gives C1 to C7 cable marks that differ from their circuit marks. The window, its current
// distribution and the log are shared by the helpers, so a test picks the distribution with
// SetTabName before it runs anything. RenameTerminals builds on the same setup to check terminal
// numbering.
class RenameObjects : public EditFixture {
protected:
    void SetUp() override
    {
        // The dialog tests construct widgets, which Qt allows only once an application object
        // exists.
        platform::test_support::app();
        EditFixture::SetUp();
        TOptPrefix& p = window->FOptGen.OptPrefix;
        p.PrefixBase.PrefixCirs.setText("-");
        // The distribution name goes in front of the circuit prefix and the number: TD1, then "-",
        // then 01 gives TD1-01.
        p.PrefixBase.CirUseDistName = true;
        // Numbers are padded to two digits, hence TD1-01 and TD01; RenameTerminals sets 1 and gets
        // X1.
        p.PrefixBase.PrefixFormat = 2;
        p.PrefixBase.PrefixTableaux.setText("TD");
        p.PrefixBase.PrefixCanaPrefs.setText("KA");
        p.PrefixBase.PrefixJdb.setText("JB");
        p.PrefixEquip.CableIdentiqueCir = true;
        Sample();
        for (const char* c : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}) {
            TRecCir rec = Read(c);
            rec.DataSais.Longueur = 20;
            // The W keeps the cable mark apart from the circuit mark, so WC3 proves a cable was
            // left alone and TD1-01 proves it was renamed.
            rec.DataSais.RepereCable.setText(QStringLiteral("W") + QString::fromLatin1(c));
            Write(c, rec);
        }
        window->SetLogDial(&log);
        log.CurDoc = window.get();
        // The last choices outlive their dialog, so without this reset an earlier test would
        // decide which boxes start checked, and a click would uncheck instead of check.
        RememberedRenameChoice() = TRenameChoice{};
    }
    void TearDown() override
    {
        // The log is a member of this class and is destroyed before the base class's members, so
        // the window must drop its pointer first.
        window->SetLogDial(nullptr);
        EditFixture::TearDown();
    }
    TRecTab Board(const QString& name)
    {
        TTRec rec{};
        window->LitTabKan(name, rec);
        return rec.Tab;
    }
    void Run(TRenameChoice c)
    {
        TRenameRun run(*window, c);
        run.RenameObject();
    }
    // Reads the circuit index, which counts from 1, and not the records; tests that care about the
    // records read them separately. Renaming keeps the order, so mid(5) is what C6 and C7 have
    // become.
    QStringList Marks()
    {
        QStringList out;
        for (int i = 1; i <= window->Circuits().Count(); ++i)
            out << window->Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    TLogDial log;
};

TEST_F(RenameObjects, TheCurrentDistributionsCircuitsAndCablesTakeItsNameAndTheOthersStay)
{
    SetTabName(*window, "TD1");
    TRenameChoice c;
    c.Circuits = c.Cables = true;
    const undotest::Snapshot before = Take();
    Run(c);
    EXPECT_EQ(Marks(), (QStringList{"C1", "C2", "C3", "C4", "C5", "TD1-01", "TD1-02"}));
    for (const char* m : {"TD1-01", "TD1-02"}) {
        const TRecCir rec = Read(m);
        EXPECT_EQ(rec.DataSais.RepCir.text(), m) << "the record follows its index item";
        EXPECT_EQ(rec.DataSais.RepereCable.text(), m) << "cables are named as their circuits";
        EXPECT_EQ(rec.DataSais.TabAmont.text(), "TD1");
    }
    EXPECT_EQ(Read("C3").DataSais.RepereCable.text(), "WC3") << "another distribution keeps its cable marks";
    EXPECT_TRUE(DanglingReferences().isEmpty()) << DanglingReferences().join(", ").toStdString();
    EXPECT_TRUE(log.Lines().filter("Circuits renommés pour la distibution TD1").size() == 1) << log.Lines().join("\n").toStdString();
    EXPECT_EQ(log.Lines().filter("Câbles renommés pour la distibution TD1").size(), 1);
    EXPECT_NE(Take(), before);
}

TEST_F(RenameObjects, ALockedCircuitKeepsItsMarkAndItsNumberIsNotHandedOut)
{
    SetTabName(*window, "TD1");
    // C7 already bears the first name of the board and is locked.
    TRecCir c7 = Read("C7");
    // C7 keeps its mark, which leaves number 01 free for C6: the run gives TD1-01 and C7.
    c7.DataSais.Verrou = true;
    Write("C7", c7);
    {
        TRenameChoice c;
        c.Circuits = true;
        Run(c);
    }
    EXPECT_EQ(Marks().mid(5), (QStringList{"TD1-01", "C7"}));
    // Now the locked one carries TD1-01 itself: the other takes 02.
    TRecCir first = Read("TD1-01");
    // The lock moves from C7 to the circuit that now bears TD1-01. The next run must pass over 01,
    // because a circuit it does not rename holds it, and give C7 number 02.
    first.DataSais.Verrou = true;
    Write("TD1-01", first);
    TRecCir seven = Read("C7");
    seven.DataSais.Verrou = false;
    Write("C7", seven);
    TRenameChoice c;
    c.Circuits = true;
    Run(c);
    EXPECT_EQ(Marks().mid(5), (QStringList{"TD1-01", "TD1-02"}));
    // With locked ones not skipped, every circuit is numbered again.
    c.SkipLocked = false;
    // The current distribution limits the run to C1-C5. C5 feeds TD1 and becomes TGBT-05, so the
    // board's upstream circuit has to change with it, while the feeder still points to TD1.
    SetTabName(*window, "TGBT");
    Run(c);
    EXPECT_EQ(Marks().mid(0, 5), (QStringList{"TGBT-01", "TGBT-02", "TGBT-03", "TGBT-04", "TGBT-05"}));
    EXPECT_EQ(Board("TD1").TabData.CircAmontN.text(), "TGBT-05") << "the board follows its renamed feeder";
    EXPECT_EQ(Read("TGBT-05").CtrlX2.RepAval.text(), "TD1");
    EXPECT_TRUE(DanglingReferences().isEmpty()) << DanglingReferences().join(", ").toStdString();
}

TEST_F(RenameObjects, TheWholeProjectRenamesTheBoardsButTheMainOneAndEveryReferenceFollows)
{
    TRenameChoice c;
    c.Distribs = true;
    // 1 extends the run to the whole project, as the second button of RGEtendue does in the
    // dialog.
    c.Etendue = 1;
    SetTabName(*window, "TD1");
    // The run is kept in a variable, not made through Run(), because CurrentDistrib() is asked for
    // after the renaming.
    TRenameRun run(*window, c);
    run.RenameObject();
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD01"})) << "the board fed by the supply keeps its name";
    EXPECT_EQ(run.CurrentDistrib(), "TD01") << "the current distribution is followed";
    EXPECT_EQ(Board("TD01").TabData.RepTab.text(), "TD01");
    // Only the boards were chosen, so the feeder is still C5 although the board it feeds has a new
    // name.
    EXPECT_EQ(Board("TD01").TabData.CircAmontN.text(), "C5");
    const TRecCir c5 = Read("C5");
    EXPECT_EQ(c5.CtrlX2.RepAval.text(), "TD01") << "C5 feeds TD01";
    EXPECT_EQ(CircuitsOf("TD01"), (QStringList{"C6", "C7"}));
    EXPECT_EQ(Read("C6").DataSais.TabAmont.text(), "TD01");
    EXPECT_TRUE(DanglingReferences().isEmpty()) << DanglingReferences().join(", ").toStdString();
}

TEST_F(RenameObjects, OneUndoGivesEveryRecordBackByteForByte)
{
    SetTabName(*window, "TD1");
    const undotest::Snapshot before = Take();
    // The hook plays the user on the dialog that the command opens. Cancel is clicked after OK and
    // does not take the renaming back.
    SetRenameObjectsDialogHook([](TRenameObjects& dialog) {
        dialog.CBCircuit->click();
        dialog.CBDistribs->click();
        dialog.CBCables->click();
        dialog.RGEtendue->button(1)->click();
        dialog.BtnOK->click();
        dialog.BtnCancel->click();
    });
    ActOutilRenommer(*window);
    SetRenameObjectsDialogHook(nullptr);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    // The circuit mark carries the new board name, so within one run the boards must be named
    // before their circuits.
    EXPECT_TRUE(Marks().contains("TD01-01")) << Marks().join(",").toStdString();
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD01"}));
    // A single undo message must take back boards, circuits and cables together, since the whole
    // run counts as one step.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1"}));
}

TEST_F(RenameObjects, TheDialogIsWalkedAsAUserWouldAndRemembersItsLastRun)
{
    SetTabName(*window, "TD1");
    {
        TRenameObjects dialog(*window);
        dialog.show();
        EXPECT_FALSE(dialog.BtnOK->isEnabled()) << "no family checked";
        EXPECT_TRUE(dialog.CBTraiteCircuitsVerrouille->isChecked());
        EXPECT_TRUE(dialog.RGEtendue->button(0)->isChecked());
        dialog.CBRecepteurs->click();
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
        dialog.BtnSelectAll->click();
        EXPECT_TRUE(dialog.CBCircuit->isChecked() && dialog.CBJdb->isChecked() && dialog.CBCables->isChecked());
        dialog.BtnUnSelectAll->click();
        EXPECT_FALSE(dialog.BtnOK->isEnabled());
        dialog.CBCircuit->click();
        dialog.BtnOK->click();
        EXPECT_TRUE(dialog.Modified);
        EXPECT_EQ(window->FCurDistrib.FName, "TD1") << "the current distribution stays current";
        dialog.BtnCancel->click();
    }
    EXPECT_EQ(Marks().mid(5), (QStringList{"TD1-01", "TD1-02"}));
    // A new dialog starts from the choices in force when OK was clicked. CBRecepteurs was checked
    // for a while but cleared before that, so it comes back unchecked.
    TRenameObjects again(*window);
    EXPECT_TRUE(again.CBCircuit->isChecked()) << "the last run's choices";
    EXPECT_FALSE(again.CBRecepteurs->isChecked());
}

// TD1 numbers the power terminals of its circuits (protective conductors
// counted), C6 and C7 wired on terminals, blocks named X1, X2...
class RenameTerminals : public RenameObjects {
protected:
    void SetUp() override
    {
        // The base setup comes first: it builds the sample and sets a two-digit format, which is
        // then replaced here.
        RenameObjects::SetUp();
        window->FOptGen.OptPrefix.PrefixMateriel.PrefixBornier.setText("X");
        window->FOptGen.OptPrefix.PrefixBase.PrefixFormat = 1;
        window->MajPrefixes();
        TTRec td1{};
        window->LitTabKan("TD1", td1);
        td1.Tab.Schematique.BornierPuissance = true;
        td1.Tab.Schematique.BornierPE = true;
        window->EcritTabKan("TD1", td1);
        for (const char* c : {"C6", "C7"}) {
            TRecCir rec = Read(c);
            rec.Bornier.CablageBorne = true;
            Write(c, rec);
        }
        SetTabName(*window, "TD1");
    }
    QString Range(const char* c) { return Read(c).Bornier.BorneNum.text(); }
    QString Block(const char* c) { return Read(c).Bornier.NumBornier.text(); }
    void RunTerminals()
    {
        TRenameChoice c;
        c.Bornes = true;
        Run(c);
    }
};

TEST_F(RenameTerminals, ACircuitNeedsItsConductorsTimesItsCablesAndItsExtraTerminals)
{
    TRecCir c6 = Read("C6");
    c6.DataSais.CabContenu = TContenu::tc3PNT;
    Write("C6", c6);
    RunTerminals();
    EXPECT_EQ(Range("C6"), "1-5") << "3P+N+PE with the PE counted";
    // The run has written C6 since the last read, so the record is read again; writing the older
    // copy would put its old terminal data back.
    c6 = Read("C6");
    c6.DataResult.NbCab = 2;
    Write("C6", c6);
    RunTerminals();
    EXPECT_EQ(Range("C6"), "1-10") << "two cables in parallel";
    c6 = Read("C6");
    // The two cables need 5 x 2 = 10 terminals, then come 1 extra conductor and 2 extra terminals:
    // 13. Counting the extra conductor once per cable would give 14.
    c6.CirOptions.NbCondSup = 1;
    c6.Bornier.NbBornesSup = 2;
    Write("C6", c6);
    RunTerminals();
    EXPECT_EQ(Range("C6"), "1-13");
    EXPECT_EQ(Block("C6"), "X1") << "the first circuit of a distribution without block takes a new block 1";
    EXPECT_EQ(Block("C7"), "X1") << "a circuit without block takes the block of the one before it";
    EXPECT_EQ(Range("C7"), "14-16") << "P+N+PE";
}

TEST_F(RenameTerminals, RetainedRangesAreCheckedKeptAndNumberedAfter)
{
    // C6 locked with a forced range too short for its three terminals.
    TRecCir c6 = Read("C6");
    c6.DataSais.Verrou = true;
    c6.Bornier.NumBornier.setText("X1");
    // 4-5 holds two terminals where P+N+PE needs three. The shortfall is only logged, and C7, in
    // the same block, goes on at 6 although 1-3 are free.
    c6.Bornier.BorneNum.setText("4-5");
    Write("C6", c6);
    TRecCir c7 = Read("C7");
    c7.Bornier.NumBornier.setText("X1");
    Write("C7", c7);
    RunTerminals();
    EXPECT_EQ(Range("C6"), "4-5") << "a locked circuit keeps its numbers";
    EXPECT_EQ(Range("C7"), "6-8") << "numbered after the kept range";
    EXPECT_EQ(log.Lines().filter("Le nombre de bornes requises (3) est supérieur au nombre de bornes allouées (2)").size(), 1)
        << log.Lines().join("\n").toStdString();
    // A forced range that does not read is refused and registers nothing.
    c6 = Read("C6");
    // With no readable range to number after, C7 starts again at 1; its 6-8 from the previous run
    // is not retained because C7 is not locked.
    c6.Bornier.BorneNum.setText("abc");
    Write("C6", c6);
    RunTerminals();
    EXPECT_EQ(log.Lines().filter("Erreur de saisie, bornes forcées non reconnues \"abc\"").size(), 1);
    EXPECT_EQ(Range("C7"), "1-3");
}

TEST_F(RenameTerminals, ADistributionThatNumbersNothingLosesItsTerminalNumbers)
{
    RunTerminals();
    // Without numbers from a first run, the empty ranges checked below would prove nothing.
    ASSERT_FALSE(Range("C6").isEmpty());
    TTRec td1{};
    window->LitTabKan("TD1", td1);
    td1.Tab.Schematique.BornierPuissance = false;
    window->EcritTabKan("TD1", td1);
    RunTerminals();
    EXPECT_EQ(Range("C6"), "");
    EXPECT_EQ(Range("C7"), "");
    EXPECT_EQ(Block("C6"), "X1") << "the block names stay";
}

} // namespace
