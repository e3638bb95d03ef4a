// Every fault figure a supply hands down, for the supplies the dialog makes
// (one to three transformers in parallel, the LV network, a generator, the
// backup supply; with and without neutral and PE as the earthing system
// allows), against figures worked by hand from the impedances: the loop of
// one source and its link divided by the sources in service, the HV network
// once, the earthing system's factor.
#include "sources/tests/source_calc_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

// The impedances the figures are worked from (mΩ, standard C1510002, group
// A, 420 V at no load, U0 = 242.487 V, c max 1.05, c min 0.95; the HV
// protection clears within 30 ms, so the link is at one temperature for the
// least currents):
// - the 630 kVA transformer of uk 4 %: Z = 420² × 4 % / 630 kVA = 11.2,
//   Rt = 0.31 Z = 3.472, Xt = 0.95 Z = 10.64, the same reactance to the
//   neutral and to the PE (Dyn);
// - the HV network, 0.1 R and 0.995 X of 420² / S″kQ: at 500 MVA
//   0.03528 + j0.351036, at 125 MVA (least currents) 0.14112 + j1.404144;
//   a phase's share in a three-phase loop, twice it in every other loop;
// - the link: 10 m of two 240 mm² copper cables a conductor, 18.51 mΩ mm²/m
//   cold (0.385625 a conductor), 1.28 × that for the least currents
//   (0.4936), 0.08 mΩ/m in trefoil (0.4).
// The loops of one source and its link, without the network: three-phase
// Xt + x, 2 (Rt + r0); phase-phase (least) 2 (Xt + x), 2 (Rt + r1); to the
// neutral or the PE Xt + 2x, Rt + 2 r0 (largest) or Rt + 2 r1 (least).
// With n sources in service each is divided by n (NbSourceMax for the
// largest currents, NbSourceMin for the least, n - 1 for what an incomer
// breaks: the others feed a fault on its side), then the network is added
// once. The currents: Ik3 max = 1.05 U0 / |X, R/2| of the three-phase loop,
// Ik1 max = 1.05 U0 / |loop to the neutral|, IDG = 0.95 U / |the main board
// circuits' least loop| (TN: to the PE, else the neutral, else the
// phase-phase loop; IT with neutral twice the neutral's at U0; IT without
// neutral the phase-phase loop at U = 420 V, the double fault), IfMax =
// 1.05 U / |largest loop to the neutral (else twice the phases')|, Icu the
// largest of the three-phase, phase-neutral and fault currents through the
// others' loops (× 2/√3 for the fault current in IT without neutral), Icm
// their peaks by the factor of each current's range (2.0 to 20 kA, 2.1 to
// 50 kA, 2.2 above; the fault current's by the factor of IfMax).
struct TCase {
    const char* what;
    uint8_t nature;     // 1 transformer, 2 generator, 7 LV network
    bool backup;        // the backup supply of the main board
    double rt, xt;      // Ω, a transformer given by them (0: the 630 kVA of uk 4 %)
    int sources, least; // NbSourceMax, NbSourceMin
    uint8_t length;     // the link's length (m)
    int contents;       // 1 3PT, 2 3PNT, 3 3P, 4 3PN, 7 3PPEN
    uint8_t schema;     // 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral
    double ik3, ik1, idg, ifMax, icu; // A
    double icm;                       // kA
};

// The transformers of the project the breaking current was first checked
// on: a source and its link 5.437116 + j16.200744 mΩ (630 kVA) or
// 3.571405 + j10.354435 mΩ (1,000 kVA), given as Rt and Xt without a link.
constexpr double kR630 = 5.437115896199518e-3, kX630 = 16.20074445380956e-3;
constexpr double kR1000 = 3.5714051695855034e-3, kX1000 = 10.354435268626075e-3;

const TCase kCases[] = {
    // Ik3 1.05 U0 / |3.8753 + j11.3910|; Ik1 / |4.3138 + j12.1421|; IDG
    // 0.95 U0 / |4.7414 + j14.2483|; one source: Icu = Ik3.
    {"one transformer, TN-S", 1, false, 0, 0, 1, 1, 10, 2, 3, 21160.87, 19759.37, 15340.65, 19759.37, 21160.87,
     44.4378},
    // Ik3 / |1.9465 + j5.8710|, the least currents with one source; Icu
    // through the other one, the network once: / |3.8753 + j11.3910|.
    {"two transformers, TN-S", 1, false, 0, 0, 2, 1, 10, 2, 3, 41164.07, 37520.56, 15340.65, 37520.56, 21160.87,
     44.4378},
    // Three in service for the least currents too: IDG / |1.7686 +
    // j6.6216|; Icu through the two others: / |1.9465 + j5.8710|.
    {"three transformers, TN-S", 1, false, 0, 0, 3, 3, 10, 2, 3, 60098.70, 53564.99, 33611.18, 53564.99, 41164.07,
     86.4445},
    // Icu / |5.4548 + j16.5518| = 17.4274 mΩ (the others' loop counted
    // twice and the network added again gave 27,605.7 A).
    {"two 630 kVA transformers given by Rt and Xt", 1, false, kR630, kX630, 2, 1, 0, 2, 3, 28661.80, 27573.99,
     11604.71, 27573.99, 14609.80, 30.0764},
    // Icu / |2.7362 + j8.4514| (75,805.5 A before, above all three together).
    {"three 630 kVA transformers given by Rt and Xt", 1, false, kR630, kX630, 3, 1, 0, 2, 3, 42186.25, 39868.91,
     11604.71, 39868.91, 28661.80, 60.1898},
    // Icu / |3.5890 + j10.7055| (41,367.7 A before).
    {"two 1,000 kVA transformers given by Rt and Xt", 1, false, kR1000, kX1000, 2, 1, 0, 2, 3, 43785.67, 41297.05,
     16796.11, 41297.05, 22549.80, 47.3546},
    // The PEN: the fault loop is the neutral's.
    {"one transformer, TN-C", 1, false, 0, 0, 1, 1, 10, 7, 3, 21160.87, 19759.37, 15340.65, 19759.37, 21160.87,
     44.4378},
    // No PE: the least fault current returns by the neutral.
    {"one transformer, TN, 3P+N", 1, false, 0, 0, 1, 1, 10, 4, 3, 21160.87, 19759.37, 15340.65, 19759.37, 21160.87,
     44.4378},
    // No PE nor neutral: the phase-phase loop, two in service: IDG
    // 0.95 U0 / |4.2478 + j13.8483|; IfMax twice the phases' loop.
    {"two transformers, TN, 3P", 1, false, 0, 0, 2, 2, 10, 3, 3, 41164.07, 0, 15903.39, 20563.50, 21160.87, 44.4378},
    // The double fault through two phases: IDG 0.95 × 420 / |8.2134 +
    // j24.8883| (Ik2 min itself, not its half); IfMax 1.05 × 420 /
    // |7.7858 + j22.7821|.
    {"one transformer, IT without neutral, 3P", 1, false, 0, 0, 1, 1, 10, 3, 1, 21160.87, 0, 15224.05, 18317.19,
     21160.87, 44.4378},
    {"two transformers, IT without neutral, 3P", 1, false, 0, 0, 2, 1, 10, 3, 1, 41164.07, 0, 15224.05, 35617.03,
     21160.87, 44.4378},
    // The double fault twice the neutral's loop: 0.95 U0 / |9.4829 + j28.4966|.
    {"one transformer, IT with neutral, 3P+N", 1, false, 0, 0, 1, 1, 10, 4, 4, 21160.87, 19759.37, 7670.33, 19759.37,
     21160.87, 44.4378},
    {"one transformer, TT, 3P+N", 1, false, 0, 0, 1, 1, 10, 4, 2, 21160.87, 19759.37, 0, 0, 21160.87, 44.4378},
    // The LV network's supply: the same parts.
    {"LV network, TN-S", 7, false, 0, 0, 1, 1, 10, 2, 3, 21160.87, 19759.37, 15340.65, 19759.37, 21160.87, 44.4378},
    // 250 kVA at 400 V: Zb 0.64 Ω, x'd 22 % (140.8), x0 5 % (32.0), to the
    // neutral (2 x'd + x0) / 3 = 104.5333; no network; the link one 240 mm²
    // a conductor (0.77125 cold, 0.9872 least, 0.8): Ik3 / |0.7712 +
    // j141.6|, Ik1 / |1.5425 + j106.1333|, IDG / |1.9744 + j106.1333|.
    {"generator, TN-S", 2, false, 0, 0, 1, 1, 10, 2, 3, 1798.08, 2398.72, 2170.13, 2398.72, 2398.72, 3.5981},
    {"two generators, TN-S", 2, false, 0, 0, 2, 1, 10, 2, 3, 3596.15, 4797.45, 2170.13, 4797.45, 2398.72, 3.5981},
    // The same generator as the main board's backup supply: its own loops.
    {"backup generator, TN-S", 2, true, 0, 0, 1, 1, 10, 2, 3, 1798.08, 2398.72, 2170.13, 2398.72, 2398.72, 3.5981},
};

class SupplyFaultFigures : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsWith(shown, mrOk);
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    TRecSource Record(const TCase& c) const
    {
        TRecSource r = Transformer630();
        r.NatSource = c.nature;
        r.TFoncHTMax = r.TFoncHTMin = 30;
        if (c.nature == 2) {
            // By its reactances: x'd, x0, x″d (% of Zb).
            r.CaractSource = 2;
            r.PSource = 250;
            r.UccOuXd = 22;
            r.Xo = 5;
            r.XSubt = 14;
            r.NbPHG = r.NbNEG = r.NBTG = 1;
        }
        if (c.rt > 0) {
            r.CaractSource = 5;
            r.Rt = float(c.rt);
            r.Xt = float(c.xt);
        }
        r.LTRTGBT = c.length;
        r.NatureAlim = TContenu(c.contents);
        r.Schema = c.schema;
        r.NbSourceMax = r.NbSources = int16_t(c.sources);
        r.NbSourceMin = int16_t(c.least);
        return r;
    }
    // The backup supply of TGBT, which both supplies feed, the normal one
    // the 630 kVA transformer, calculated first.
    TSource& Backup(const TCase& c)
    {
        src().FData = Record(kCases[0]);
        src().FData.Schema = c.schema;
        src().FData.NatureAlim = TContenu(c.contents);
        EXPECT_TRUE(Calcule(src()));
        TSource& s = *window->FSecours;
        s.FData = Record(c);
        s.FData.TypeGen = 2;
        s.FData.Repere.setText("SECOURS");
        TRecTab t = MainBoard();
        t.TabData.CircAmontS.setText("SECOURS");
        t.TabData.ProtTabS = 15;
        t.HorsData.ModeTab = 2;
        window->EcritTabKan("TGBT", TTRec::from(t));
        return s;
    }
    QStringList shown;
};

TEST_F(SupplyFaultFigures, EveryFigureOfEverySupplyIsItsLoopWorkedByHand)
{
    auto near = [](double value, double expected) { return std::fabs(value - expected) <= 1e-5 * expected + 0.01; };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TSource& s = c.backup ? Backup(c) : src();
        if (!c.backup)
            s.FData = Record(c);
        ASSERT_TRUE(Calcule(s)) << can().IErrDon << qPrintable(shown.join("\n"));
        const TRecSource& r = s.FData;
        EXPECT_PRED2(near, r.ICCMaxG, c.ik3);
        EXPECT_PRED2(near, r.ICCMaxMonoG, c.ik1);
        EXPECT_PRED2(near, r.IDG, c.idg);
        EXPECT_PRED2(near, r.IfMaxG, c.ifMax);
        EXPECT_PRED2(near, r.IkForIcu, c.icu);
        EXPECT_PRED2(near, s.FIpForIcm, c.icm);
        // The main board takes the supply's figures on the supply's side.
        const TRecTab t = MainBoard();
        EXPECT_FLOAT_EQ(c.backup ? t.IfMinS : t.IfMinN, r.IDG);
        EXPECT_FLOAT_EQ(c.backup ? t.NSData.ICCMaxTabTriS : t.NSData.ICCMaxTabTriN, r.ICCMaxG);
        if (c.backup) {
            // The normal side keeps the transformer's.
            EXPECT_PRED2(near, t.IfMinN, kCases[0].idg);
        }
    }
}

} // namespace
} // namespace fer::calctest
