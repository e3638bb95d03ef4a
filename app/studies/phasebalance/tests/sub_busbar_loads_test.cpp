// The loads of a sub-busbar added up per phase for the circuit that feeds it:
// the factor of a two-phase load on a two-phase or three-phase sub-busbar,
// the load's kUtil and the feeder's simultaneity.
#include "three_phase_board_fixture.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/phasebalance/equil_run.h"
#include "studies/phasebalance/sub_busbars.h"

#include <cmath>

namespace fer::undotest {
namespace {

class SubBusbarLoads : public ThreePhaseBoardFixture {};

TEST_F(SubBusbarLoads, ALoadCountsOnItsPhasesWithTheFactorOfItsSubBusbar)
{
    const float half3 = std::sqrt(3.0f) / 2;
    const struct {
        const char* what;
        TContenu feeder;   // the sub-busbar's conductors
        TContenu load;
        const char* phases;
        float kutil;
        float perPhase[3]; // with IBC 10 A and the feeder's KSimult 0.8
    } cases[] = {
        // 10 × 0.5 × kUtil × KSimult on each of its two phases.
        {"two-phase on two-phase", TContenu::tc2P, TContenu::tc2P, "12", 1, {4, 4, 0}},
        {"two-phase on two-phase, kUtil 0.5", TContenu::tc2PT, TContenu::tc2PT, "23", 0.5f, {0, 2, 2}},
        // √3/2 on a three-phase sub-busbar.
        {"two-phase on three-phase", TContenu::tc3PN, TContenu::tc2P, "13", 1, {8 * half3, 0, 8 * half3}},
        {"single-phase on three-phase", TContenu::tc3PN, TContenu::tcPN, "2", 1, {0, 8, 0}},
        {"three-phase on three-phase", TContenu::tc3PN, TContenu::tc3PN, "123", 0.5f, {4, 4, 4}},
    };
    int feeder = 0, load = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir f = Circuit("F1", "B1", 10);
        f.DataSais.CabContenu = c.feeder;
        f.DataSais.KSimult = 0.8f;
        f.DataSais.CosPhi = 1;
        f.CtrlX2.JdBAval.setText("J1");
        TRecCir w = Circuit("C1", "B1", 5);
        w.DataSais.CabContenu = c.load;
        w.DataSais.CosPhi = 1;
        w.DataSais.kUtil = c.kutil;
        w.DataSais.KSimult = 1;
        w.DataSais.NbRecept = 1;
        w.DataSais.JdbAmont.setText("J1");
        w.DataResult.IBC = 10;
        w.DataHors.RepPh.setText(c.phases);
        if (feeder == 0) {
            feeder = Add(f);
            load = Add(w);
            ASSERT_GT(feeder, 0);
            ASSERT_GT(load, 0);
        } else {
            ASSERT_TRUE(window->EcritCir(feeder, f, false, nullptr));
            ASSERT_TRUE(window->EcritCir(load, w, false, nullptr));
        }
        TEquilRun run(*window);
        ConstruitListeDistrib(run, 1);
        int d = 0;
        for (int k = 1; k <= run.Lst.Count(); ++k)
            if (run.Lst.Items(k).Nom.text() == QLatin1String("B1"))
                d = k;
        ASSERT_GT(d, 0);
        TCumulLig cumul{};
        MajCircuitSousJdB(run, feeder, d, true, 1, cumul);
        for (int p = 0; p < 3; ++p)
            EXPECT_NEAR(cumul[p].ICosPhi, c.perPhase[p], 1e-4) << "phase " << p + 1;
        // Outside the power balance and without a confirmed window the sums
        // are made but the feeder is not written.
        TRecCir after{};
        ASSERT_TRUE(window->LitCir(feeder, after));
        EXPECT_EQ(after.DataResult.IBC, 0.0f);
    }
}

} // namespace
} // namespace fer::undotest
