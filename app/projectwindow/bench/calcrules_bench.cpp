// Times the per-circuit calculation rules over 10,000 circuits of two boards:
// conductor impedances, three-phase and phase-to-neutral short-circuit
// currents, voltage drop and the maximum disconnection time. Goal: under 20 ms.
// Then the fault currents of the same circuits (upstream references, earth
// fault, minimum currents, maximum currents). Goal: under 30 ms.
#include "calcrules/disconnection_times.h"
#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/impedances.h"
#include "calcrules/standards_file.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "projectwindow/mdi_child.h"
#include "sources/source.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

using Clock = std::chrono::steady_clock;

// Builds a supply board whose neutral loop has the phase resistance but twice the reactance: TD1,
// given x = 0.00133, gets 0.00266.
TRecTab Board(const char* rep, float r, float x)
{
    TRecTab t{};
    t.DebR.tRec = 26;
    t.TabData.RepTab.setText(rep);
    t.TabData.UsTab = 400;
    t.TabData.U0Tab = 420;
    t.HorsData.TabPhase = TPhase::TetraPh;
    t.HorsData.ContenuTab = TContenu::tc3PNT;
    t.InfoData.R0PhPhAmN = r, t.InfoData.XPhAmN = x, t.InfoData.R0PhNeAmN = r, t.InfoData.XPhNAmN = 2 * x;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TMDIChild doc;
    doc.FNormale = TSource::CreateNormale();
    InitNormeDefaut(doc.FRecCan, &doc);
    // Set after the defaults are loaded and before the two calls below, which therefore run with
    // 13 already in place.
    doc.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(doc.FRecCan, 0);
    CopieCoefNorme(doc.FRecCan);
    doc.FAmont = std::make_unique<TCAmont>();
    doc.FAmont->FSchemaA = 3;
    // A reference into the object that doc owns, so FAmont must not be replaced while s is in use.
    TSrce& s = doc.FAmont->FSrceN;
    s.R0PhPh = s.R1PhPh = 0.00558f, s.X0PhPh = s.XPhPh = 0.0214f;
    s.R0PhNe = s.R1PhNe = 0.00278f, s.X0PhNe = s.XPhNe = 0.0106f;
    // Converted once here, so that the timed loop pays for an assignment and not for the
    // conversion.
    const TTRec boards[2] = {TTRec::from(Board("TD1", 0.00257f, 0.00133f)), TTRec::from(Board("TD2", 0.004f, 0.002f))};

    constexpr int kCircuits = 10000;
    std::vector<TRecCir> circuits(kCircuits);
    const float sections[] = {1.5f, 2.5f, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120};
    // The fields cycle with different periods to vary the cases: lengths run from 10 to 199 and
    // IBC from 5 to 104.
    for (int i = 0; i < kCircuits; ++i) {
        TRecCir& c = circuits[std::size_t(i)];
        c.DataSais.TypRecepteur = uint8_t(1 + i % 5);
        c.DataSais.ModeCir = 1;
        c.DataSais.Longueur = int16_t(10 + i % 190);
        // One circuit in three is tcPNT. As the 12 sections repeat on a multiple of 3, these
        // circuits only meet 1.5, 6, 25 and 70.
        c.DataSais.CabContenu = i % 3 == 0 ? TContenu::tcPNT : TContenu::tc3PNT;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.Pose.setText("13");
        c.DataSais.TypCable.setText("PR (90°C)");
        c.DataSais.AmeCable = 1;
        c.DataSais.ProtBase = 1;
        c.DataSais.NbRecept = 1;
        c.DataSais.CosPhi = 0.85f;
        c.DataResult.IBC = float(5 + i % 100);
        c.IsCalcDU = true;
        const float sec = sections[i % 12];
        c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = 1;
        c.DataForc.SPH = c.DataForc.SN = c.DataForc.SPE = sec;
        c.DataForc.INSUR = float(10 + i % 60);
    }
    // Each step over all circuits in turn, then all steps per circuit as the sizing runs them.
    double checksum = 0;
    // Runs a step over all the circuits five times and returns the fastest pass in ms. The step
    // gets the circuit itself, not a copy, so what it writes stays for later passes and later
    // steps. The checksum adds up over all five passes, so it is comparable only between builds
    // with the same pass and circuit counts.
    auto time = [&](auto&& step) {
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto t0 = Clock::now();
            for (int i = 0; i < kCircuits; ++i) {
                // The board changes twice a pass, at circuits 0 and 5,000. Setting it at 0 matters
                // from the second pass on, since the previous one ended on TD2.
                if (i == 0 || i == kCircuits / 2) // the circuits of one board, then of the other
                    doc.FRecFer.Amont = boards[i == 0 ? 0 : 1];
                step(circuits[std::size_t(i)]);
            }
            best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        return best;
    };
    // Adds nothing to the checksum, as its results go into the circuit. It comes before the
    // current and voltage drop steps, the order the combined step below also keeps.
    const double x = time([&](TRecCir& c) { CalculXCir(doc, c); });
    const double k3 = time([&](TRecCir& c) {
        // A fresh result for each circuit; adding it to the checksum, printed at the end, keeps
        // the calculation from being optimized away.
        TIkCircuit ik;
        CalculIk3Cir(doc, c, c.DataSais.Longueur, false, ik);
        checksum += ik.IkN;
    });
    const double k1 = time([&](TRecCir& c) {
        TIkCircuit ik;
        CalculIk1Cir(doc, c, c.DataSais.Longueur, false, ik);
        checksum += ik.IkN;
    });
    const double du = time([&](TRecCir& c) { checksum += ChuteTensionCir(doc, c.DataForc.NBCPH, c, c.DataForc.SPH); });
    const double tc = time([&](TRecCir& c) { checksum += TempsCoupureMax(doc, c, 230); });
    // This combined pass is the one held to the 20 ms goal; the five separate times above are only
    // printed, to show where the time goes.
    const double best = time([&](TRecCir& c) {
        CalculXCir(doc, c);
        TIkCircuit ik3, ik1;
        CalculIk3Cir(doc, c, c.DataSais.Longueur, false, ik3);
        CalculIk1Cir(doc, c, c.DataSais.Longueur, false, ik1);
        const double d = ChuteTensionCir(doc, c.DataForc.NBCPH, c, c.DataForc.SPH);
        const float t = TempsCoupureMax(doc, c, 230);
        checksum += ik3.IkN + ik1.IkN + d + t;
    });
    const double faults = time([&](TRecCir& c) {
        // Hands nothing back here, so whatever the following calls take from it passes through
        // doc: keep it first. The circuits still hold what the earlier steps wrote, as CalculXCir
        // is not run again.
        CalculZAmontCir(doc, c.DataSais.RepCir.text(), false, c.DataSais.CabContenu);
        CalculIDefautCir(doc, c, c.DataForc.NBCPH, c.DataForc.SPH, c.DataForc.NBCPE, c.DataForc.SPE);
        // Starts at 0 for each circuit, then the same variable is given to both the minimum and
        // the maximum calculation.
        int32_t code = 0;
        checksum += IccMinProtection(doc, c, code, true);
        checksum += CalculIccMaxCir(doc, c, code);
    });
    std::printf("CalculXCir %.2f ms, Ik3 %.2f ms, Ik1 %.2f ms, ChuteTensionCir %.2f ms, TempsCoupureMax %.2f ms\n", x,
                k3, k1, du, tc);
    std::printf("calculation rules: %d circuits in %.2f ms (best of 5; goal 20 ms)  [checksum %.3f]\n", kCircuits, best,
                checksum);
    std::printf("fault currents: %d circuits in %.2f ms (best of 5; goal 30 ms)\n", kCircuits, faults);
    // Both goals are strict: a best pass of exactly 20 ms or 30 ms gives exit code 1.
    return best < 20 && faults < 30 ? 0 : 1;
}
