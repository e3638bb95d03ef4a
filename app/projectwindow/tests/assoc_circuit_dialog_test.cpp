// The associated-circuit dialog: its neighbours, the reference and the cable
// reference that follows it, the length, and OK's refusals.
#include "circuits/tests/circuit_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/assoc_circuit_dialog.h"

#include <QRadioButton>
#include <QTableWidget>

namespace fer::circuittest {
namespace {

// TGBT: circuits C1, C2, the busbar B1 named "JDB1"; associated circuits A1
// (beside C1, its cable reference following its own) and A2.
class AssocDialog : public CircuitFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the window and Add used below depend on it.
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        Add(Circuit("C1", "TGBT"));
        Add(Circuit("C2", "TGBT"));
        Add(Busbar("B1", "TGBT", "JDB1"));
        a1 = Associated("A1", "TGBT", "C1");
        // The cable reference equals the circuit's own reference, which is what makes it count as
        // derived in the tests below.
        a1.DataSais.RepereCable.setText("A1");
        a1.DataSais.Longueur = 12;
        Add(a1);
        Add(Associated("A2", "TGBT", "C1", 2));
        TPreferencesAfr prefs = window->FOptGen;
        prefs.OptPrefix.PrefixEquip.CableIdentiqueCir = true;
        window->SetOptGen(prefs);
        // From here on message boxes are answered without a user, and their texts collect in
        // shown.
        platform::AnswerDialogsFrom(shown, answer);
    }
    void TearDown() override
    {
        // The hook works with shown and answer, members of this fixture, so it is removed before
        // the teardown goes on.
        platform::DialogTestHook::reset();
        CircuitFixture::TearDown();
    }
    TRecCir a1{};
    QStringList shown;
    int answer = 1;
};

TEST_F(AssocDialog, TheNeighboursAreOfferedAndTheCheckedOneBecomesTheBase)
{
    // The neighbours arrive as tab-separated fields: the empty second one leaves no previous
    // circuit, the third offers C2 as the next. The base C1 comes from the record itself.
    TCirAssoForm form(window.get(), a1, "\t\tC2");
    EXPECT_TRUE(form.OrgCir->isChecked());
    EXPECT_EQ(form.OrgCir->text(), "C1");
    EXPECT_TRUE(form.PredCir->isHidden()) << "no previous circuit";
    EXPECT_FALSE(form.SuccCir->isHidden());
    form.SuccCir->setChecked(true);
    // The chosen base is checked in Data once the closing query has accepted the form; the
    // receiver kind must come through the change of base untouched.
    ASSERT_TRUE(form.FormCloseQuery());
    EXPECT_EQ(form.Data.CtrlX2.RepAval.text(), "C2");
    EXPECT_EQ(form.Data.DataSais.TypRecepteur, a1.DataSais.TypRecepteur);

    // Kind 12: the base circuit alone, and none of the circuit's rows.
    TRecCir k12 = a1;
    k12.DataSais.TypRecepteur = 12;
    // Both neighbours are given this time, so their buttons are hidden because of the kind and not
    // for want of a name.
    TCirAssoForm twelve(window.get(), k12, "\tC0\tC2");
    EXPECT_TRUE(twelve.PredCir->isHidden());
    EXPECT_TRUE(twelve.SuccCir->isHidden());
    EXPECT_FALSE(twelve.OrgCir->isHidden());
    // Rows are named by constants, and LineOf turns each into its line in the table.
    EXPECT_TRUE(twelve.ViewData->isRowHidden(twelve.LineOf(TCirAssoForm::rowLongueur))) << "length";
    EXPECT_TRUE(twelve.ViewData->isRowHidden(twelve.LineOf(TCirAssoForm::rowRepCable))) << "cable reference";
    EXPECT_FALSE(twelve.ViewData->isRowHidden(twelve.LineOf(TCirAssoForm::rowRepCir))) << "reference";
    EXPECT_FALSE(twelve.ViewData->isRowHidden(twelve.LineOf(TCirAssoForm::rowRepRecepteur))) << "receiver mark";
}

TEST_F(AssocDialog, ACableReferenceDerivedFromTheReferenceFollowsItAndOneTypedByHandStays)
{
    TCirAssoForm form(window.get(), a1, "");
    // The tab and the blank around the name are dropped before it is stored, so both references
    // become "A9".
    form.ViewDataChange(TCirAssoForm::rowRepCir, "\tA9 ");
    EXPECT_EQ(form.Data.DataSais.RepCir.text(), "A9");
    EXPECT_EQ(form.Data.DataSais.RepereCable.text(), "A9");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowRepCable), "A9");

    // The blank inside "W 12" stays and the tab at its end goes. The cable reference now differs
    // from the circuit's, which is why the next rename leaves it alone.
    form.ViewDataChange(TCirAssoForm::rowRepCable, "W 12\t");
    EXPECT_EQ(form.Data.DataSais.RepereCable.text(), "W 12");
    form.ViewDataChange(TCirAssoForm::rowRepCir, "A10");
    EXPECT_EQ(form.Data.DataSais.RepCir.text(), "A10");
    EXPECT_EQ(form.Data.DataSais.RepereCable.text(), "W 12");

    // An emptied reference comes back.
    form.ViewDataChange(TCirAssoForm::rowRepCir, " \t ");
    // Blanks and tabs alone count as empty, so the cell shows the last accepted reference and the
    // record keeps it.
    EXPECT_EQ(form.Cell(TCirAssoForm::rowRepCir), "A10");
    EXPECT_EQ(form.Data.DataSais.RepCir.text(), "A10");
}

TEST_F(AssocDialog, ALengthOfZeroReleasesTheCableReferenceAndLocksIt)
{
    TCirAssoForm form(window.get(), a1, "");
    // The record starts with a length of 12, so the row is open before the length is set to 0.
    EXPECT_FALSE(form.RowLocked(TCirAssoForm::rowRepCable));
    form.ViewDataChange(TCirAssoForm::rowLongueur, "0");
    EXPECT_TRUE(form.Data.DataSais.RepereCable.isEmpty());
    EXPECT_EQ(form.Cell(TCirAssoForm::rowRepCable), "");
    EXPECT_TRUE(form.RowLocked(TCirAssoForm::rowRepCable));
    EXPECT_EQ(form.Data.DataSais.Longueur, 0);
    // A length again: a cable reference from the circuit's.
    form.ViewDataChange(TCirAssoForm::rowLongueur, "25");
    // The cable reference emptied above is built anew from the circuit's reference, "A1", and its
    // row opens again.
    EXPECT_EQ(form.Data.DataSais.Longueur, 25);
    EXPECT_EQ(form.Data.DataSais.RepereCable.text(), "A1");
    EXPECT_FALSE(form.RowLocked(TCirAssoForm::rowRepCable));
    // Not a number: the length stays.
    form.ViewDataChange(TCirAssoForm::rowLongueur, "abc");
    // The cell returns to the last accepted length, 25, not to the 12 the form was opened with.
    EXPECT_EQ(form.Cell(TCirAssoForm::rowLongueur), "25");
}

TEST_F(AssocDialog, OkRefusesABusbarsReferenceAndAnotherAssociatedCircuitsOne)
{
    TCirAssoForm form(window.get(), a1, "");
    // Typed in lower case against the busbar's "JDB1": the comparison must ignore case.
    form.ViewDataChange(TCirAssoForm::rowRepCir, "jdb1");
    EXPECT_FALSE(form.FormCloseQuery());
    EXPECT_EQ(shown, QStringList({"|Repère de jeux de barres existant (C79)"}));

    // Cleared so that the check for silence below concerns the second refusal alone.
    shown.clear();
    form.ViewDataChange(TCirAssoForm::rowRepCir, "a2");
    EXPECT_FALSE(form.FormCloseQuery());
    EXPECT_TRUE(shown.isEmpty()) << "refused without a message";
    // After this refusal the record and the cell are both back at the reference the form was
    // opened with.
    EXPECT_EQ(form.Data.DataSais.RepCir.text(), "A1");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowRepCir), "A1");

    // Its own reference in another case is its own.
    form.ViewDataChange(TCirAssoForm::rowRepCir, "a1");
    // The circuit is left out of its own duplicate check, and the new letter case is kept as
    // typed.
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_EQ(form.Data.DataSais.RepCir.text(), "a1");
}

TEST_F(AssocDialog, TheCircuitsRowsShowWithTheirLocksAndTheTerminalBlockRowsFollowTheWiring)
{
    // The pole arrangement is set to 4 on purpose: with ProtBase 15 the form must reset it to 0
    // when it opens, whereas the device set up further down keeps its 5.
    TRecCir rec = a1;
    rec.DataSais.ProtBase = 15;
    rec.CtrlX1.ProtNeutre = 4;
    rec.DataSais.zDesiCir.setText("Eclairage");
    TBorniers b = rec.Bornier;
    b.CablageBorne = true;
    b.NumBornier.setText("X1");
    b.BorneNum.setText("3");
    b.NbBornesSup = 2;
    rec.Bornier = b;
    TCirAssoForm form(window.get(), rec, "");
    EXPECT_EQ(form.Data.CtrlX1.ProtNeutre, 0) << "no device, no poles";
    EXPECT_EQ(form.ViewData->item(form.LineOf(TCirAssoForm::rowRepCir), 0)->text(), "Repère Circuit");
    EXPECT_EQ(form.ViewData->item(form.LineOf(TCirAssoForm::rowRepRecepteur), 0)->text(), "Repère récepteur");
    EXPECT_EQ(form.ViewData->item(form.LineOf(TCirAssoForm::rowCirInterne), 0)->text(), "Circuit interne");
    // These rows stay in the table but hidden, so they are reached through LineOf like the visible
    // ones.
    for (const int hidden : {1, 6})
        EXPECT_TRUE(form.ViewData->isRowHidden(form.LineOf(hidden))) << hidden;
    EXPECT_EQ(form.Cell(TCirAssoForm::rowDesignation), "Eclairage");
    // The eight rows from 7 to 14 depend on a protection or a second device; this record has
    // neither, so each must be locked.
    for (int row = 7; row <= 14; ++row)
        EXPECT_TRUE(form.RowLocked(row)) << "no protection, no second device: row " << row;
    EXPECT_FALSE(form.RowLocked(TCirAssoForm::rowBornier));
    EXPECT_EQ(form.Cell(TCirAssoForm::rowBornier), "X1");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowBornesSup), "2");

    // No wiring on a terminal block: its rows locked and emptied.
    form.ViewDataChange(TCirAssoForm::rowCablageBornier, "0");
    // The loop relies on the row constants from rowForcageBornes to rowBornesSup following one
    // another without a gap.
    for (int row = TCirAssoForm::rowForcageBornes; row <= TCirAssoForm::rowBornesSup; ++row)
        EXPECT_TRUE(form.RowLocked(row)) << row;
    // Number cells fall back to "0" and text cells to nothing; the block name and terminal number
    // are emptied in the record too, not just on screen.
    EXPECT_EQ(form.Cell(TCirAssoForm::rowForcageBornes), "0");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowBornier), "");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowBornesSup), "0");
    EXPECT_TRUE(form.Data.Bornier.NumBornier.isEmpty());
    EXPECT_TRUE(form.Data.Bornier.BorneNum.isEmpty());
    form.ViewDataChange(TCirAssoForm::rowCablageBornier, "1");
    // Wiring switched on again opens the block row.
    EXPECT_FALSE(form.RowLocked(TCirAssoForm::rowBornier));

    // A tab inside the designation becomes a blank, where in the references above an outer tab was
    // simply dropped.
    form.ViewDataChange(TCirAssoForm::rowDesignation, "Prises\tbureau");
    EXPECT_EQ(form.Data.DataSais.zDesiCir.text(), "Prises bureau");
    form.ViewDataChange(TCirAssoForm::rowNbRecept, "x");
    EXPECT_EQ(form.Cell(TCirAssoForm::rowNbRecept), QString::number(rec.DataSais.NbRecept)) << "not a number";
    form.ViewDataChange(TCirAssoForm::rowRepRecepteur, " M1 ");
    EXPECT_EQ(form.Data.CtrlX2.RepRecept.text(), "M1");

    // A device of its own keeps a pole arrangement already set.
    rec.DataSais.ProtBase = 1;
    rec.CtrlX1.ProtNeutre = 5;
    TCirAssoForm withDevice(window.get(), rec, "");
    EXPECT_EQ(withDevice.Data.CtrlX1.ProtNeutre, 5);
    EXPECT_FALSE(withDevice.RowLocked(TCirAssoForm::rowCalibreProtection));

    // A locked circuit: every row read-only.
    rec.DataSais.Verrou = true;
    TCirAssoForm locked(window.get(), rec, "");
    EXPECT_TRUE(locked.RowLocked(TCirAssoForm::rowRepCir));
    // The cell's own flag is checked beside RowLocked, so the table must refuse typing and not
    // merely report the lock.
    EXPECT_FALSE(locked.ViewData->item(locked.LineOf(TCirAssoForm::rowRepCir), 1)->flags() & Qt::ItemIsEditable);
}

} // namespace
} // namespace fer::circuittest
