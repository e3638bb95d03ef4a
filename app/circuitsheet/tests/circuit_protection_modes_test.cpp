// The protection choice modes of a circuit as the circuit sheet switches them.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_protection_modes.h"

namespace fer::circuittest {
namespace {

// Follows CtrlX1.ModeChoixProtec through the ways the sheet changes it: the out-of-catalogue
// entry, the choice button, the lock and the criteria. Breaker supplies a circuit in a given mode,
// and TCirProtectionModes acts directly on the model's record. Its dialogs are replaced by
// callbacks that must be set before the action, and whose result means confirmed or cancelled.
// Modes 0 and 1 are the automatic and the user's choice, 2 the costing tool's and 3 out of
// catalogue.
class CircuitProtectionModes : public CircuitFixture {
protected:
    TRecCir Breaker(uint8_t mode)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = 2;
        c.CtrlX1.ModeChoixProtec = mode;
        c.CtrlX1.FicConst.setText(QStringLiteral("DISJ.CAT"));
        // Starts at 0 so that a later 2 shows that the tested action asked for a recalculation.
        c.DataResult.EtatCir = 0;
        TCirResultForc f = c.DataForc;
        f.ProtCalibre = 63;
        f.RefInterne.setText(QStringLiteral("DZCX63"));
        c.DataForc = f;
        return c;
    }
};

TEST_F(CircuitProtectionModes, ACancelledOutOfCatalogueEntryGivesTheModeBeforeBackAndChangesNothing)
{
    for (uint8_t before : {0, 1, 2}) {
        SCOPED_TRACE(int(before));
        TCirFormModel m(*window);
        m.FirstInit(Breaker(before), 3, false);
        // Taken after FirstInit, so anything the loading itself changes in the record is not
        // counted as a difference.
        const TRecCir loaded = m.RecCir;
        TCirProtectionModes modes(m);
        bool asked = false;
        modes.DialogueHorsCatalogue = [&](TRecCir& rec) {
            asked = true;
            // The callback edits the record it is given before cancelling, so the test fails
            // unless that edit is dropped too.
            rec.DataSais.ProtBase = 5; // typed in the dialog, then cancelled
            return false;
        };
        modes.ChoixHorsCatalogue();
        EXPECT_TRUE(asked);
        EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, before);
        // The comparison covers every byte of the record, which also catches changes to fields the
        // test does not name.
        EXPECT_EQ(std::memcmp(&m.RecCir, &loaded, sizeof(TRecCir)), 0) << "the record as it was";
    }
}

TEST_F(CircuitProtectionModes, AConfirmedOutOfCatalogueEntryDropsTheCatalogueFilesAndCodes)
{
    TCirFormModel m(*window);
    m.FirstInit(Breaker(0), 3, false);
    // Both codes are filled in first, otherwise finding them empty afterwards would prove nothing.
    m.RecCir.DataComplement.ProtCodeConstTKR.setText(QStringLiteral("ABC"));
    m.RecCir.DataComplement.CdeCodeConstTKR.setText(QStringLiteral("DEF"));
    TCirProtectionModes modes(m);
    modes.DialogueHorsCatalogue = [](TRecCir& rec) {
        TCirResultForc f = rec.DataForc;
        // The rating differs from the 63 of Breaker, so the setting of 40 checked below has to
        // come from this entry.
        f.ProtCalibre = 40;
        rec.DataForc = f;
        return true;
    };
    modes.ChoixHorsCatalogue();
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 3);
    EXPECT_TRUE(m.RecCir.CtrlX1.FicConst.isEmpty());
    EXPECT_TRUE(m.RecCir.DataComplement.ProtCodeConstTKR.isEmpty());
    EXPECT_TRUE(m.RecCir.DataComplement.CdeCodeConstTKR.isEmpty()) << "no second device";
    EXPECT_FLOAT_EQ(m.RecCir.DataForc.INSUR, 40) << "a modular breaker's setting is its rating";
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_FALSE(modes.VerrouVisible()) << "no lock outside the catalogue";
    EXPECT_FALSE(modes.RetardDDRVisible());
    EXPECT_EQ(modes.CaptionMode(), "Choix hors catalogue");
}

TEST_F(CircuitProtectionModes, TheDescriptionsChoiceButtonPicksInTheListOrGoesOutOfCatalogueWithoutProtection)
{
    struct Case {
        uint8_t protBase, before;
        const char* asked; // "liste", "hors" or ""
        uint8_t during;    // the mode while the choice runs
    };
    // Mode 3 or protection kind 15 leads to the out-of-catalogue entry, mode 2 to nothing, and the
    // other rows to the list.
    const Case cases[] = {
        {2, 0, "liste", 1}, // an automatic choice becomes the user's
        {2, 1, "liste", 1},
        {15, 0, "hors", 3}, // no protection: out of catalogue
        {15, 1, "hors", 3},
        {2, 3, "hors", 3},
        {2, 2, "", 2}, // the costing tool: none here, the mode stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.protBase) << " " << int(c.before));
        TRecCir rec = Breaker(c.before);
        rec.DataSais.ProtBase = c.protBase;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        TCirProtectionModes modes(m);
        QString asked;
        // No mode is negative, so -1 cannot pass for one if neither callback runs.
        int during = -1;
        modes.ChoixProtection = [&] {
            asked = QStringLiteral("liste");
            // The mode is read inside the callback because it has to be switched before the choice
            // opens: 0 is already 1 here.
            during = m.RecCir.CtrlX1.ModeChoixProtec;
        };
        modes.DialogueHorsCatalogue = [&](TRecCir&) {
            asked = QStringLiteral("hors");
            during = m.RecCir.CtrlX1.ModeChoixProtec;
            return false;
        };
        modes.ChoixParBouton();
        EXPECT_EQ(asked, QLatin1String(c.asked));
        if (*c.asked) {
            EXPECT_EQ(during, c.during);
        }
        // FModeChoix keeps the starting mode, 0 in the first row although the record then says 1,
        // so that a choice without result has something to return to.
        EXPECT_EQ(modes.FModeChoix, c.before) << "the mode before is kept for a choice that takes nothing";
        // The list case is left out, as its callback reports no result and the record's mode is
        // not put back by the button itself.
        if (QLatin1String(c.asked) != QLatin1String("liste")) {
            EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, c.before) << "a cancelled entry gives the mode back";
        }
    }
    // A locked circuit: nothing is chosen.
    TRecCir locked = Breaker(0);
    // The circuit's own lock, Verrou, is distinct from the device's lock, ProtecForce, tested
    // further on; this one blocks the whole choice.
    locked.DataSais.Verrou = true;
    TCirFormModel m(*window);
    m.FirstInit(locked, 3, false);
    TCirProtectionModes modes(m);
    bool asked = false;
    modes.ChoixProtection = [&] { asked = true; };
    modes.ChoixParBouton();
    EXPECT_FALSE(asked);
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 0);
}

TEST_F(CircuitProtectionModes, TheLockMakesTheDeviceTheUsersChoiceAndTheCostingToolStaysOff)
{
    TCirFormModel m(*window);
    m.FirstInit(Breaker(0), 3, false);
    TCirProtectionModes modes(m);
    EXPECT_TRUE(modes.VerrouVisible());
    modes.SetVerrou(true);
    EXPECT_TRUE(m.RecCir.DataForc.ProtecForce);
    // Locking an automatically chosen device moves the mode from 0 to 1, so the choice counts as
    // the user's; unlocking below returns it to 0.
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 1);
    EXPECT_EQ(m.RecCir.DataForc.RefInterne.text(), "DZCX63") << "the device stays";
    EXPECT_FALSE(modes.BoutonModeActif()) << "a locked device keeps its mode";
    modes.SetVerrou(false);
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 0);
    // The costing tool's choice is not offered.
    EXPECT_FALSE(TCirProtectionModes::TKRDisponible());
    modes.ChoixTechniqueTKR();
    // Asking for the costing tool while it is unavailable must leave the mode at 0 and not set it
    // to 2.
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 0);
}

TEST_F(CircuitProtectionModes, UncheckingADelayCriterionClearsItsDelayAndAFreeChoiceGoesBackToAutomatic)
{
    using C = TCirProtectionModes::TCritere;
    struct Case {
        const char* what;
        C which;
        bool checked;
        uint8_t mode;
        bool locked;
        int16_t tempo, tempoDiff;
        uint8_t modeAfter;
    };
    // In the first row, unchecking the short-circuit delay takes Tempo from 100 to 0, leaves
    // zzTempoDiff at 150 and turns mode 1 into 0. The fourth row differs by its locked device,
    // which keeps mode 1.
    const Case cases[] = {
        {"short circuit unchecked", C::RetardCC, false, 1, false, 0, 150, 0},
        {"residual current unchecked", C::RetardDDR, false, 2, false, 100, 0, 0},
        {"checked: nothing cleared", C::RetardCC, true, 0, false, 100, 150, 0},
        {"a locked user choice stays", C::RetardDDR, true, 1, true, 100, 150, 1},
        {"parallel conductors", C::DeuxConParPole, true, 1, false, 100, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir rec = Breaker(c.mode);
        // Both delays start above zero, so each case shows which one was cleared and that the
        // other was left alone.
        rec.CtrlX1.Tempo = 100;
        rec.CtrlX1.zzTempoDiff = 150;
        TCirResultForc f = rec.DataForc;
        f.ProtecForce = c.locked;
        rec.DataForc = f;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        TCirProtectionModes modes(m);
        modes.SetCritere(c.which, c.checked);
        EXPECT_EQ(m.RecCir.CtrlX1.Tempo, c.tempo);
        EXPECT_EQ(m.RecCir.CtrlX1.zzTempoDiff, c.tempoDiff);
        EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, c.modeAfter);
        // Expected in every row, even where no delay was cleared and the mode did not move.
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    }
}

TEST_F(CircuitProtectionModes, ALockedCircuitSwitchesNoMode)
{
    TRecCir rec = Breaker(1);
    rec.DataSais.Verrou = true;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    TCirProtectionModes modes(m);
    bool asked = false;
    // The assignment both records the call and returns true, so a dialog opened by mistake would
    // be confirmed and would change the mode.
    modes.DialogueHorsCatalogue = [&](TRecCir&) { return asked = true; };
    modes.ChoixFerlan();
    modes.ChoixHorsCatalogue();
    // Were the lock accepted, ProtecForce would become true, as it does for a circuit that is not
    // locked.
    modes.SetVerrou(true);
    EXPECT_FALSE(asked);
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 1);
    EXPECT_FALSE(m.RecCir.DataForc.ProtecForce);
}

} // namespace
} // namespace fer::circuittest
