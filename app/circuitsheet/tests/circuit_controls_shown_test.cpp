// The rules that show the circuit sheet's controls, and what they write back:
// a hidden option cleared, a value brought into range.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_form_model.h"

#include <memory>

namespace fer::circuittest {
namespace {

// These tests work on a live sheet model. FirstInit applies the rules while it loads, so anything
// a rule reads from the window has to be set before the load. The Update functions apply them
// again to the record as it then stands, so a test can change RecCir and call them without loading
// again.
class CircuitControlsShown : public CircuitFixture {
protected:
    // The circuit loaded into a sheet model of the fixture's project.
    std::unique_ptr<TCirFormModel> Load(const TRecCir& rec)
    {
        auto m = std::make_unique<TCirFormModel>(*window);
        m->FirstInit(rec, 1, false);
        return m;
    }
    // Conductor metal and consumption are filled in because a load reacts when they are missing:
    // AmeCable 0 is turned into 1 with a message, and an empty consumption sets UsePStd.
    static TRecCir Base(uint8_t kind, uint8_t prot)
    {
        TRecCir c = Circuit("C1", "TGBT", kind);
        c.DataSais.ProtBase = prot;
        c.DataSais.AmeCable = 1;
        c.DataSais.Consommation.setText("2 kW");
        return c;
    }
};

TEST_F(CircuitControlsShown, WithoutAProtectionTheDescriptionGoesAndTheShortCircuitGroupStays)
{
    TCirFormModel m(*window);
    m.FirstInit(Base(5, 1), 1, false);
    const TProtectionPanelShown breaker = UpdateProtectionPanel(m);
    EXPECT_TRUE(breaker.Description);
    EXPECT_TRUE(breaker.Icc);
    EXPECT_TRUE(breaker.Tempo);
    EXPECT_TRUE(breaker.GroupeCourtCircuit);
    EXPECT_TRUE(breaker.Ir);

    m.RecCir.DataSais.ProtBase = 15;
    // The previous result is passed in because protection 15 does not decide every member: Icc
    // comes back true as it was in breaker, while Description is decided anew and goes false.
    const TProtectionPanelShown none = UpdateProtectionPanel(m, breaker);
    EXPECT_FALSE(none.Description);
    EXPECT_TRUE(none.Icc) << "left as it was";
    EXPECT_TRUE(none.GroupeCourtCircuit);

    // A thermal-relay fuse outside the out-of-catalogue mode has no description button.
    for (const uint8_t fuse : {8, 9}) {
        m.RecCir.DataSais.ProtBase = fuse;
        m.RecCir.CtrlX1.ModeChoixProtec = 0;
        const TProtectionPanelShown s = UpdateProtectionPanel(m);
        EXPECT_FALSE(s.DescriptionButton) << int(fuse);
        EXPECT_TRUE(s.RelaisSurcharge) << int(fuse);
        // Same fuse, other mode: the button depends on the protection and the mode together, so a
        // change of either needs another UpdateProtectionPanel call.
        m.RecCir.CtrlX1.ModeChoixProtec = 3;
        EXPECT_TRUE(UpdateProtectionPanel(m).DescriptionButton) << int(fuse);
    }
    // Out of catalogue the catalogue reference and the lock are dropped; a
    // catalogue choice keeps them.
    for (const uint8_t mode : {0, 1, 3}) {
        m.RecCir.DataSais.ProtBase = 1;
        m.RecCir.CtrlX1.ModeChoixProtec = mode;
        // Lock and reference are set again on each pass, so that a mode is judged from a locked
        // "DZCX63" and not from what the previous mode left behind.
        TCirResultForc f = m.RecCir.DataForc;
        f.ProtecForce = true;
        f.RefInterne.setText(QStringLiteral("DZCX63"));
        m.RecCir.DataForc = f;
        UpdateProtectionPanel(m);
        const bool catalogue = mode != 3;
        EXPECT_EQ(bool(m.RecCir.DataForc.ProtecForce), catalogue) << int(mode);
        EXPECT_EQ(m.RecCir.DataForc.RefInterne.text(), catalogue ? QStringLiteral("DZCX63") : QString()) << int(mode);
    }
    // A stored mode above 3 is automatic.
    m.RecCir.CtrlX1.ModeChoixProtec = 7;
    // The result is dropped on purpose: the call is made for what it writes into RecCir, where the
    // stored 7 becomes 0.
    UpdateProtectionPanel(m);
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 0);
}

TEST_F(CircuitControlsShown, ADirectCurrentBatteryGivesCosPhiOneWhateverTheRecordHeld)
{
    // Source 8 is the DC battery. It must be in the window before FirstInit, because the load
    // itself already turns 0.8 and 0.3 into 1.
    window->FNormale->FData.NatSource = 8;
    TRecCir c = Base(5, 1);
    c.DataSais.CosPhi = 0.8f;
    c.CtrlX2.CosPhiD = 0.3f;
    TCirFormModel m(*window);
    m.FirstInit(c, 1, false);
    EXPECT_EQ(m.RecCir.DataSais.CosPhi, 1.f) << "at the load";
    EXPECT_EQ(m.RecCir.CtrlX2.CosPhiD, 1.f);
    EXPECT_TRUE(UpdateDCSourceControls(m).Batterie);
    EXPECT_TRUE(m.FForcerEnregistrement) << "what the load changed is stored";

    window->FNormale->FData.NatSource = 1;
    // The load left 1 here, so 0.8 is written again. Under another source the rule must leave it
    // alone, and a value other than 1 is needed to show that.
    m.RecCir.DataSais.CosPhi = 0.8f;
    EXPECT_FALSE(UpdateDCSourceControls(m).Batterie);
    EXPECT_EQ(m.RecCir.DataSais.CosPhi, 0.8f);
}

TEST_F(CircuitControlsShown, TheLoopedBoxBelongsToTheUnitedKingdomAndSeveralReceivers)
{
    // Standard, kind and receiver count must all agree. Kind 6 with four receivers stays without
    // the box even under the UK standards, and kind 3 needs at least a second receiver.
    const struct {
        bool uk;
        uint8_t kind;
        int16_t receivers;
        bool shown;
    } cases[] = {
        {true, 3, 1, false},  // one lighting point: not looped
        {true, 3, 2, true},   {true, 2, 4, true}, {true, 6, 4, false},
        {false, 3, 4, false}, // outside the UK standards
    };
    for (const auto& k : cases) {
        window->FRecCan.DefVar.IsNormeUK = k.uk;
        TRecCir c = Base(k.kind, 2);
        c.DataSais.NbRecept = k.receivers;
        c.CirBoucle = true;
        TCirFormModel m(*window);
        m.FirstInit(c, 1, false);
        const TReceiverCountShown s = UpdateReceiverCountControls(m);
        EXPECT_EQ(s.Boucle, k.shown) << k.uk << "/" << int(k.kind) << "/" << k.receivers;
        EXPECT_EQ(bool(m.RecCir.CirBoucle), k.shown) << "a hidden box leaves the circuit not looped";
        // The first-distance field follows the receiver count alone: in the last row four
        // receivers show it although the looped box is hidden.
        EXPECT_EQ(s.Dist1, k.receivers >= 2);
    }
}

TEST_F(CircuitControlsShown, ASwitchedOffInstantaneousTripKeepsNoThreshold)
{
    TRecCir c = Base(5, 1);
    c.CirEx.IInstantOnOff = false;
    // A threshold left over from when the trip was on: the load brings 500 down to 0 because the
    // switch is off.
    c.CirEx.IInstant = 500;
    auto m = Load(c);
    EXPECT_EQ(m->RecCir.CirEx.IInstant, 0.f) << "at the load";
    // The switch goes on together with the threshold before the update, since the update would
    // clear 500 again if it still found the trip off.
    m->RecCir.CirEx.IInstantOnOff = true;
    m->RecCir.CirEx.IInstant = 500;
    UpdateShortCircuitSettings(*m);
    EXPECT_EQ(m->RecCir.CirEx.IInstant, 500.f);
}

TEST_F(CircuitControlsShown, AVitalMotorOnASwitchNeedsAnOversizingOfTwo)
{
    // The first two rows meet all four conditions: standard 110, protection 10, position 4 and a
    // vital receiver. The factor then goes from 1.2 to 2 and loses its forced mark. Each later row
    // breaks one condition and keeps both 1.2 and the mark.
    const struct {
        uint8_t norme;
        uint8_t prot;
        uint8_t position;
        TTypeRecepteurVital vital;
        float expected;
        bool forced;
    } cases[] = {
        {110, 10, 4, TTypeRecepteurVital::trvSecurite, 2, false},
        {110, 10, 4, TTypeRecepteurVital::trvCritique, 2, false},
        {110, 10, 4, TTypeRecepteurVital::trvNeant, 1.2f, true},
        {110, 10, 3, TTypeRecepteurVital::trvSecurite, 1.2f, true},
        {110, 1, 4, TTypeRecepteurVital::trvSecurite, 1.2f, true},
        {13, 10, 4, TTypeRecepteurVital::trvSecurite, 1.2f, true},
    };
    for (const auto& k : cases) {
        window->FRecCan.DefVar.CODE_NORME = k.norme;
        TRecCir c = Base(1, k.prot);
        c.PosThermique = k.position;
        c.CirVital.VitalRecepteur = k.vital;
        // 1.2 lies above the general minimum of 1 checked at the end of the test, so a change here
        // can come only from the rule of 2.
        c.DataHors.KSurC = 1.2f;
        c.DataHors.KSurCForce = true;
        auto m = Load(c);
        EXPECT_FLOAT_EQ(m->RecCir.DataHors.KSurC, k.expected) << int(k.norme) << "/" << int(k.prot);
        EXPECT_EQ(bool(m->RecCir.DataHors.KSurCForce), k.forced) << int(k.norme) << "/" << int(k.prot);
    }
    // A record the load only raises the factor of is still to be stored.
    {
        window->FRecCan.DefVar.CODE_NORME = 110;
        TRecCir c = Base(1, 10);
        c.PosThermique = 4;
        c.CirVital.VitalRecepteur = TTypeRecepteurVital::trvSecurite;
        TRecCir loaded = Load(c)->RecCir; // every other correction made once
        // The first load has already raised the factor, so it is put back to 1.2. It is then the
        // one thing left for the second load to correct, and FForcerEnregistrement can have no
        // other cause.
        loaded.DataHors.KSurC = 1.2f;
        loaded.DataHors.KSurCForce = true;
        auto m = Load(loaded);
        EXPECT_FLOAT_EQ(m->RecCir.DataHors.KSurC, 2.f);
        EXPECT_TRUE(m->FForcerEnregistrement);
        // Loading must settle: a record that has been through the corrections once must not ask to
        // be stored again at the next load.
        auto again = Load(m->RecCir);
        EXPECT_FALSE(again->FForcerEnregistrement) << "nothing left to correct";
    }
    // Below 1 on any standard.
    window->FRecCan.DefVar.CODE_NORME = 13;
    TRecCir c = Base(5, 1);
    c.DataHors.KSurC = 0.5f;
    EXPECT_FLOAT_EQ(Load(c)->RecCir.DataHors.KSurC, 1.f);
}

TEST_F(CircuitControlsShown, AFsFactorThatCannotBeShownIsNotApplied)
{
    const struct {
        uint8_t norme;
        uint8_t kind;
        uint8_t calcule;
        bool fs;
    } cases[] = {
        {13, 5, 0, true},   {103, 6, 0, true}, {13, 10, 0, false}, // a busbar circuit
        {13, 6, 4, false},                                         // a board fed under another reference
        {5, 5, 0, false},                                          // no Fs in that standard
    };
    for (const auto& k : cases) {
        window->FRecCan.DefVar.CODE_NORME = k.norme;
        TRecCir c = Base(k.kind, 1);
        c.CirCalcule = TTypeCalcul(k.calcule);
        // The factor is switched on in every row, so a 0 after the load shows that the rule
        // cleared it.
        c.DataHors.AvecCoefDes = 1;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        auto m = Load(c);
        const TCoefficientsShown s = UpdateCoefficientsVisibility(*m);
        EXPECT_EQ(s.Fs, k.fs) << int(k.norme) << "/" << int(k.kind);
        EXPECT_EQ(m->RecCir.DataHors.AvecCoefDes, k.fs ? 1 : 0) << int(k.norme) << "/" << int(k.kind);
        // NeutreCharge goes false only for calculation type 4. The busbar circuit and the standard
        // without Fs keep it true, so it does not follow Fs.
        EXPECT_EQ(s.NeutreCharge, k.calcule != 4);
    }
}

} // namespace
} // namespace fer::circuittest
