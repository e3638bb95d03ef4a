// The calculation offering the list of conductor counts × sections.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/cable_commands.h"
#include "circuitsheet/circuit_form_model.h"

#include <stdexcept>

namespace fer::circuittest {
namespace {

// Exercises the calculation that offers a list of sections, and the box telling whether the PE
// lies against the phases. CalculListeSections receives the calculation as a callback, releases
// the forced values and raises the window's list flag around it, then settles both once the
// callback ends, even by an exception. The box is worked out from the guide's reference on the
// window together with the circuit's contents and KN.
class CableCommands : public CircuitFixture {};

TEST_F(CableCommands, TheListIsOfferedWithTheForcingsReleasedAndTheyComeBackWhenChosen)
{
    struct Case {
        bool forcee, choixManu, forceeApres;
    };
    // Forced values return if they were forced before (first case) or if the user chose from the
    // list (second case). With neither, the circuit stays free.
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.DataForc.SPHForce = c.forcee;
        rec.DataForc.NBCPHForce = c.forcee;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        // The window is shared by the three cases, so a choice left by the second would otherwise
        // reach the third.
        window->FRecCan.ChoixManu = false;
        bool appele = false;
        // The callback runs before the call returns, which is why it can capture locals by
        // reference. The flag and the released forcing can only be observed from inside it.
        CalculListeSections(m, [&] {
            appele = true;
            EXPECT_TRUE(window->FRecCan.AffListeSections);
            EXPECT_FALSE(m.RecCir.DataForc.SPHForce) << "sized afresh";
            window->FRecCan.ChoixManu = c.choixManu;
        });
        EXPECT_TRUE(appele);
        EXPECT_FALSE(window->FRecCan.AffListeSections);
        EXPECT_EQ(bool(m.RecCir.DataForc.SPHForce), c.forceeApres) << c.forcee << c.choixManu;
        EXPECT_EQ(bool(m.RecCir.DataForc.NBCPHForce), c.forceeApres);
    }
}

TEST_F(CableCommands, AFailedCalculationStillClearsTheListFlagAndALockedCircuitIsNotCalculated)
{
    TRecCir rec = Circuit("C3", "TGBT", 2);
    rec.DataForc.SPHForce = true;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    // The exception must reach the caller, but only after the list flag is lowered and the forced
    // section restored; otherwise the next ordinary calculation would still find the flag raised.
    EXPECT_THROW(CalculListeSections(m, [] { throw std::runtime_error("calcul"); }), std::runtime_error);
    EXPECT_FALSE(window->FRecCan.AffListeSections);
    EXPECT_TRUE(m.RecCir.DataForc.SPHForce);

    rec.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(rec, 3, false);
    bool appele = false;
    CalculListeSections(l, [&] { appele = true; });
    EXPECT_FALSE(appele);
}

// "PE jointif" follows the calculation guide of the standard: without an
// edition of it the box is hidden and the PE not laid against the phases;
// with one, its rule gives the box and the value for the circuit.
TEST_F(CableCommands, ThePEJointifBoxFollowsTheCalculationGuide)
{
    struct Case {
        const char* guide;
        TContenu contenu;
        float kn;
        bool visible, enabled, valeur;
    };
    // Rows two and four differ only by their contents: with tc3PNT the value is true though the
    // box is hidden, with tc3PN it is false.
    const Case cases[] = {
        {"", TContenu::tc3PNT, 1.0f, false, false, false},
        {"C15 500 (2015)", TContenu::tc3PNT, 1.0f, false, true, true},
        {"C 15-500 (2026)", TContenu::tc3PNT, 0.8f, true, true, false},
        {"C15 500 (2015)", TContenu::tc3PN, 1.0f, false, false, false},
    };
    for (const Case& c : cases) {
        window->FRecCan.DefVar.RefCalculIk.setText(QLatin1String(c.guide));
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.DataSais.CabContenu = c.contenu;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.KN = c.kn;
        // Starts as the opposite of the expected value, so a function that left the field alone
        // would fail in every row.
        rec.IsPEAccole = !c.valeur;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        const TPEAccole box = UpdatePEAccole(m);
        EXPECT_EQ(box.Visible, c.visible) << c.guide << " " << int(c.contenu) << " " << c.kn;
        EXPECT_EQ(box.Enabled, c.enabled) << c.guide;
        EXPECT_EQ(bool(m.RecCir.IsPEAccole), c.valeur) << c.guide;
    }
    // Checked by hand: to recalculate; never on a locked circuit.
    TRecCir rec = Circuit("C3", "TGBT", 2);
    // Starting from state 0 makes the 2 expected below the work of SetPEAccole.
    rec.DataResult.EtatCir = 0;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetPEAccole(m, true);
    EXPECT_TRUE(m.RecCir.IsPEAccole);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    rec.DataSais.Verrou = true;
    TCirFormModel v(*window);
    v.FirstInit(rec, 3, false);
    SetPEAccole(v, true);
    EXPECT_FALSE(v.RecCir.IsPEAccole);
}

} // namespace
} // namespace fer::circuittest
