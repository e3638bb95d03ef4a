// The calculation offering the list of conductor counts × sections.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/cable_commands.h"
#include "circuitsheet/circuit_form_model.h"

#include <stdexcept>

namespace fer::circuittest {
namespace {

class CableCommands : public CircuitFixture {};

TEST_F(CableCommands, TheListIsOfferedWithTheForcingsReleasedAndTheyComeBackWhenChosen)
{
    struct Case {
        bool forcee, choixManu, forceeApres;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.DataForc.SPHForce = c.forcee;
        rec.DataForc.NBCPHForce = c.forcee;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        window->FRecCan.ChoixManu = false;
        bool appele = false;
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

} // namespace
} // namespace fer::circuittest
