// The power factor a balancing run finds for the board balanced in its
// window: a three-phase board B1 (400 V) with a three-phase load of 10 A at
// cos φ 0.6 (active 3 × 10 × 0.6 = 18, reactive 3 × 10 × 0.8 = 24 phase-
// amperes) and one circuit of each kind beside it; the kind decides how many
// phase-amperes its current counts on the three-phase board.
#include "three_phase_board_fixture.h"
#include "document/balance_state.h"
#include "studies/phasebalance/network_balancing.h"

namespace fer::undotest {
namespace {

class BalancingPowerFactor : public ThreePhaseBoardFixture {
protected:
    TRecCir Load(const QString& ref, TContenu contents, std::uint8_t kind, float ib, float cos)
    {
        TRecCir c = Circuit(ref, "B1", kind);
        c.DebR.tRec = 5;
        c.DataSais.CabContenu = contents;
        c.DataSais.CosPhi = cos;
        c.DataSais.NbRecept = 1;
        c.DataSais.kUtil = c.DataSais.KSimult = c.DataSais.KFoison = 1;
        c.DataResult.IBC = ib;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

// cos φ = 1 / √(1 + (reactive / active)²), the circuit counting n phase-amperes
// per ampere: 1 for a phase and neutral, √3 for two phases, 3 for three; a
// capacitor bank takes n × its current off the reactive part.
TEST_F(BalancingPowerFactor, EachCircuitKindCountsItsOwnPhaseAmperes)
{
    const struct {
        const char* what;
        TContenu contents;
        std::uint8_t kind;
        float cos;
    } cases[] = {
        // (18 + 30) active, 24 reactive: 1 / √(1 + 0.5²)
        {"phase, neutral and earth", TContenu::tcPNT, 5, 0.894427f},
        {"phase and neutral without earth", TContenu::tcPN, 5, 0.894427f},
        // (18 + 30√3) active, 24 reactive
        {"two phases and earth", TContenu::tc2PT, 5, 0.945891f},
        {"two phases", TContenu::tc2P, 5, 0.945891f},
        // (18 + 90) active, 24 reactive
        {"three phases, neutral and earth", TContenu::tc3PNT, 5, 0.976187f},
        {"three phases", TContenu::tc3P, 5, 0.976187f},
        // 18 active, 24 − 3 × 5 reactive
        {"a three-phase capacitor bank", TContenu::tc3P, 8, 0.894427f},
        // 18 active, 24 − 5 reactive
        {"a phase-and-neutral capacitor bank", TContenu::tcPN, 8, 0.687745f},
    };
    ASSERT_GT(Add(Load("REF", TContenu::tc3PNT, 5, 10, 0.6f)), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 30 A at cos φ 1 for a load, 5 A for a bank.
        const float ib = c.kind == 8 ? 5 : 30;
        const TRecCir load = Load("X", c.contents, c.kind, ib, 1);
        const int no = window->Circuits().IndexOf("X");
        if (no > 0) {
            ASSERT_TRUE(window->EcritCir(no, load, false, nullptr));
        } else {
            ASSERT_GT(Add(load), 0);
        }
        BalanceState(*window).DistribEquilName = QStringLiteral("B1");
        window->SetaEquilibrer(true);
        EquilibreReseau(*window, false, false, false, true);
        EXPECT_NEAR(BalanceState(*window).CosPhiCurDist, c.cos, 1e-4f);
    }
}

} // namespace
} // namespace fer::undotest
