// The calculation of a supply: no-load voltages, HV network, transformer and
// generator impedances, the link, the currents at the terminals and at the
// main board, against values worked by hand from the rated data.
#include "sources/tests/source_calc_fixture.h"

#include "sources/source_short_circuit.h"
#include "sources/source_values_check.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/log_dial.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

#include <cmath>

namespace fer::calctest {
namespace {

TEST_F(SourceCalc, TransformerWorkedExample)
{
    ASSERT_TRUE(Calcule()) << window->FRecCan.IErrDon;
    const TRecSource& r = src().FData;
    EXPECT_EQ(r.UaVide, 420);
    EXPECT_EQ(r.UVideTransfo, 420) << "410 V of the rating does not enter";
    EXPECT_3SF(r.INTransfo, 909.);
    // Network seen from the LV side: 420² / 500 MVA = 0.353 mΩ, no factor c.
    EXPECT_3SF(r.XQMin, 0.351e-3);
    EXPECT_3SF(r.RQMin, 0.0353e-3);
    // Transformer: Zd = 420² × 4 % / 630 kVA = 11.2 mΩ, the default split.
    EXPECT_3SF(r.Rt, 3.47e-3);
    EXPECT_3SF(r.Xt, 10.6e-3);
    // Link: 10 m × 18.51 / (2 × 240) and 10 m × 0.08 mΩ/m / 2.
    EXPECT_3SF(src().FR0PhPhC / 2, 0.386e-3);
    EXPECT_3SF(src().FXPhC, 0.400e-3);
    // At the main board: 1.05 × 242.5 V / |3.88 + j11.4 mΩ|.
    EXPECT_3SF(r.ICCMaxG, 21.2e3);
    EXPECT_3SF(src().FIpPh, 2.1 * r.ICCMaxG);
    EXPECT_3SF(src().FIpPh, 44.4e3);
    EXPECT_NEAR(r.DUG, 0.25, 0.005);
    EXPECT_FALSE(r.ARecalculer);
    // The record's loop impedances, the network included, for the circuits downstream.
    EXPECT_3SF(r.R0PhPhG, 2 * (3.47e-3 + 0.386e-3) + 0.0353e-3);
    EXPECT_3SF(r.XPhG, 10.6e-3 + 0.400e-3 + 0.351e-3);
    // The main board holds the currents on its normal side.
    const TRecTab t = MainBoard();
    EXPECT_FLOAT_EQ(t.NSData.ICCMaxTabTriN, r.ICCMaxG);
    EXPECT_FLOAT_EQ(t.TabEx.IpN, src().FIpPh);
    EXPECT_FLOAT_EQ(t.NSData.DUamontTabN, r.DUG);
    EXPECT_FLOAT_EQ(t.NSData.ICCMaxTabMonoN, r.ICCMaxMonoG);
    EXPECT_FLOAT_EQ(t.IfMinN, r.IDG);
    EXPECT_EQ(t.TabData.UsTab, 400);
    EXPECT_EQ(t.TabData.U0Tab, 420);
    EXPECT_EQ(t.TabData.TabNeutre, 3);
    EXPECT_GT(r.ICCMaxMonoG, 0);
    EXPECT_GT(r.IDG, 0);
    EXPECT_GT(r.IfMaxG, r.IDG);
    EXPECT_GE(r.IkForIcu, r.ICCMaxG) << "one source: the breaking capacity sees at least Ik3 max";
}

TEST_F(SourceCalc, TransformerTerminalsWithoutLink)
{
    src().FData.LTRTGBT = 0;
    ASSERT_TRUE(Calcule());
    // 1.05 × 242.5 V / |3.49 + j11.0 mΩ| (half the network's R in the loop).
    EXPECT_3SF(src().FData.ICCMaxG, 22.1e3);
    EXPECT_FLOAT_EQ(src().FData.DUG, 0);
}

// A transformer or a generator without a link ("Aucune") is worked from its
// own data as at its terminals, whatever loops its record held before (none,
// here: as a TT supply leaves them).
TEST_F(SourceCalc, ASourceWithoutLinkIsWorkedFromItsOwnData)
{
    const struct {
        const char* what;
        uint8_t nature;
    } cases[] = {{"a transformer", 1}, {"a generator", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRecSource r = Transformer630();
        r.NatSource = c.nature;
        if (c.nature == 2) {
            r.CaractSource = 2;
            r.PSource = 250;
            r.UccOuXd = 22;
            r.Xo = 5;
        }
        r.LTRTGBT = 0;
        src().FData = r;
        ASSERT_TRUE(Calcule());
        const TRecSource terminals = src().FData;
        ASSERT_GT(terminals.ICCMaxG, 0);
        r.LiaisonTrTGBT = TLiaison::tlNeant;
        r.R0PhPhG = r.R1PhPhG = r.XPhPhG = r.XPhG = 0;
        r.R0PhNG = r.R1PhNG = r.XPhNG = r.XPhNGMin = 0;
        r.R0PhPeG = r.R1PhPeG = r.XPhPeG = r.XPhPeMinG = 0;
        src().FData = r;
        ASSERT_TRUE(Calcule());
        const TRecSource& alone = src().FData;
        EXPECT_FLOAT_EQ(alone.ICCMaxG, terminals.ICCMaxG);
        EXPECT_FLOAT_EQ(alone.ICCMaxMonoG, terminals.ICCMaxMonoG);
        EXPECT_FLOAT_EQ(alone.IDG, terminals.IDG);
        EXPECT_FLOAT_EQ(alone.IfMaxG, terminals.IfMaxG);
        EXPECT_FLOAT_EQ(alone.R0PhPhG, terminals.R0PhPhG);
        EXPECT_FLOAT_EQ(alone.XPhPeG, terminals.XPhPeG);
    }
}

TEST_F(SourceCalc, GroupBStandardSplitsByTheLoadLosses)
{
    can().DefVar.CODE_NORME = 101;
    ASSERT_TRUE(Calcule());
    const TRecSource& r = src().FData;
    // With c max: 1.05 × 420² / 500 MVA.
    EXPECT_3SF(std::hypot(r.XQMin, r.RQMin), 0.372e-3);
    // 6500 W / (3 × 866²) and √(11.2² − 2.89²).
    EXPECT_3SF(r.Rt, 2.89e-3);
    EXPECT_3SF(r.Xt, 10.8e-3);
    EXPECT_3SF(r.ICCMaxG, 21.1e3);
    src().FData = Transformer630();
    src().FData.LTRTGBT = 0;
    ASSERT_TRUE(Calcule());
    EXPECT_3SF(src().FData.ICCMaxG, 22.0e3);
}

TEST_F(SourceCalc, GeneratorByItsTransientReactance)
{
    TRecSource& r = src().FData;
    r.NatSource = 2;
    r.CaractSource = 2;
    r.PSource = 250;
    r.UccOuXd = 22;
    r.Xo = 5;
    r.XSubt = 14;
    r.LTRTGBT = 0;
    can().DefVar.RefCalculIk.setText("IEC 60909");
    ASSERT_TRUE(Calcule());
    // Zb = 400² / 250 kVA = 0.640 Ω, x = 22 % Zb = 0.141 Ω, no resistance.
    EXPECT_3SF(src().FXPhPhG, 2 * 0.1408);
    EXPECT_3SF(r.ICCMaxG, 1.81e3);
    // Phase to neutral through (2x + x0) / 3.
    EXPECT_3SF(r.ICCMaxMonoG, 2.44e3);
    // Under a calculation guide edition the subtransient reactance gives the phase reactance.
    can().DefVar.RefCalculIk.setText("C15 500 (2018)");
    src().CalculImpedGroupe();
    EXPECT_3SF(src().FXPhG, 0.640 * 0.14);
    r.XSubt = 0;
    src().CalculImpedGroupe();
    EXPECT_3SF(src().FXPhG, 0.640 * 0.22);
}

TEST_F(SourceCalc, HvNetworkOfAZeroPowerIsAMillionMva)
{
    TRecSource& r = src().FData;
    r.UaVide = 420;
    r.PccHTMin = 0;
    r.PccHTMax = 0;
    src().SetRXHT();
    const double z = 420.0 * 420.0 / 1e6 / 1e6;
    EXPECT_3SF(r.XQMax, 0.995 * z);
    EXPECT_3SF(r.RQMin, 0.1 * z);
    EXPECT_TRUE(std::isfinite(src().FXHTMax));
    // A group B standard keeps forced network impedances and copies them.
    can().DefVar.CODE_NORME = 101;
    r.RXQForce = true;
    r.UnQ = 20000;
    r.UVideTransfo = 420;
    r.RQMin = 1, r.XQMin = 2, r.RQMax = 3, r.XQMax = 4;
    src().SetRXHT();
    EXPECT_EQ(r.XQMax, 4);
    EXPECT_EQ(src().FRHTMin, 1);
    EXPECT_EQ(src().FXHTMin, 2);
    EXPECT_EQ(src().FRHTMax, 3);
    EXPECT_EQ(src().FXHTMax, 4);
}

TEST_F(SourceCalc, ItWithoutNeutralHalvesTheLargestFaultCurrent)
{
    TRecSource& r = src().FData;
    r.UaVide = r.UVideTransfo = 420;
    src().SetUVide(r.NatureAlim, r.Schema, r.UaVide);
    src().SetRXHT();
    src().CalculImpedTransfo();
    const float tn = src().FOldIkMaxPe;
    src().FXPhNG = 1;
    src().FX0PhNeG = 1;
    r.Schema = 1;
    src().SetUVide(r.NatureAlim, r.Schema, r.UaVide);
    src().CalculImpedTransfo();
    EXPECT_EQ(src().FXPhNG, 1) << "no neutral loop in IT without neutral";
    EXPECT_EQ(src().FX0PhNeG, 1);
    // U1 is then the phase-to-phase voltage, and the current is halved.
    EXPECT_3SF(src().FOldIkMaxPe, tn * 1.732050807 / 2);
}

// A TN-C main board (a Dyn transformer, the link's neutral a PEN): the fault
// loop to the PE is the phase-neutral loop, the HV network in it once, so
// the largest and the least fault currents are the phase-neutral ones, at
// the supply and on the board; one transformer or two, either standard family.
TEST_F(SourceCalc, ATnCMainBoardsFaultLoopIsItsPhaseNeutralLoop)
{
    struct TCase {
        int code;    // the standard's code: 13 group A, 101 group B
        int sources; // transformers in parallel
        double ifMax; // A, worked below from the loop
    };
    for (const TCase c : {TCase{13, 1, 26.7e3}, TCase{101, 1, 0}, TCase{13, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", " << c.sources << " transformer(s)");
        can().DefVar.CODE_NORME = uint8_t(c.code);
        TRecSource& r = src().FData;
        r = Transformer630();
        // 1250 kVA, uk 6 %, and a link of 10 m, five 240 mm² copper cables a conductor.
        r.PSource = 1250;
        r.UccOuXd = 6;
        r.Pkrt = 13;
        r.NatureAlim = TContenu::tc3PPEN;
        r.NbPHG = r.NbNEG = r.NBTG = 5;
        r.NbSourceMin = r.NbSourceMax = r.NbSources = int16_t(c.sources);
        ASSERT_TRUE(Calcule()) << window->FRecCan.IErrDon;
        // The record's phase-neutral loops hold the network once: the currents
        // at c max and c min of the no-load phase voltage over them.
        const double u1 = 420 / 1.732050807;
        const double ifMax = 1.05 * u1 / std::hypot(double(r.R0PhNG), double(r.XPhNGMin));
        EXPECT_3SF(r.IfMaxG, ifMax);
        if (c.ifMax > 0) {
            EXPECT_3SF(r.IfMaxG, c.ifMax);
        }
        EXPECT_FLOAT_EQ(r.IfMaxG, r.ICCMaxMonoG);
        EXPECT_FLOAT_EQ(r.IDG, r.ICCMonoG);
        EXPECT_LT(r.IDG, r.IfMaxG);
        const TRecTab t = MainBoard();
        EXPECT_FLOAT_EQ(t.NSData.IDTabN, t.NSData.ICCMaxTabMonoN);
        EXPECT_FLOAT_EQ(t.IfMinN, t.NSData.ICC1TabN);
    }
}

// A main board with a protective conductor of its own: the fault loop to the
// PE holds the HV network once, as the loops the supply's record hands to the
// circuits downstream do. Worked by hand from the parts of the loop (mΩ):
// the transformer (group A 3.472 + j10.64, group B by its load losses
// 2.889 + j10.82),
// the link out and back at the resistivity of the least currents (10 m, two
// 240 mm² cables a conductor: 1.234 + j0.80), the network at 125 MVA
// (0.141 + j1.404 a phase). TN-S: the supply's and link's part with the
// network's homopolar share (group A twice a phase's, group B two thirds of
// it), at 0.95 x 242.5 V. IT with its neutral: the double fault, the loop
// twice, the network's share with it in both groups, as the main board's
// circuits take it (group A 2 x (4.706 + 0.282) + j2 x (11.44 + 2.808)). A PE of the
// neutral's conductors gives the currents of the loop through the neutral,
// with one transformer or two in parallel; the main board takes the figure.
TEST_F(SourceCalc, AMainBoardsFaultLoopToItsPeHoldsTheNetworkOnce)
{
    struct TCase {
        const char* what;
        int code;     // the standard's code: 13 group A, 101 group B
        uint8_t schema;
        int sources;  // transformers in parallel
        double idg;   // A, worked by hand; 0: not worked, compared with the neutral's loop
    };
    const TCase cases[] = {
        {"TN-S, group A", 13, 3, 1, 15.26e3},       // |4.988 + j14.25|
        {"TN-S, group B", 101, 3, 1, 17.39e3},      // |4.217 + j12.56|
        {"IT with N, group A", 13, 4, 1, 7.630e3},  // |9.976 + j28.50|
        {"IT with N, group B", 101, 4, 1, 8.696e3}, // |8.433 + j25.11|
        {"TN-S, group A, two transformers", 13, 3, 2, 0},
        {"TN-S, group B, two transformers", 101, 3, 2, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        can().DefVar.CODE_NORME = uint8_t(c.code);
        TRecSource& r = src().FData;
        // The supply without its PE: the fault loop closes through the neutral.
        r = Transformer630();
        r.Schema = c.schema;
        r.NatureAlim = TContenu::tc3PN;
        r.NbSourceMin = r.NbSourceMax = r.NbSources = int16_t(c.sources);
        ASSERT_TRUE(Calcule()) << window->FRecCan.IErrDon;
        const float throughNeutral = r.IDG;
        // The same supply with a PE of the neutral's conductors.
        r = Transformer630();
        r.Schema = c.schema;
        r.NbSourceMin = r.NbSourceMax = r.NbSources = int16_t(c.sources);
        ASSERT_TRUE(Calcule()) << window->FRecCan.IErrDon;
        if (c.idg > 0) {
            EXPECT_3SF(r.IDG, c.idg);
        }
        EXPECT_FLOAT_EQ(r.IDG, throughNeutral);
        if (c.schema == 3) {
            EXPECT_FLOAT_EQ(r.IDG, r.ICCMonoG) << "the least phase-neutral current of the same loop";
        }
        EXPECT_LT(r.IDG, r.IfMaxG);
        EXPECT_FLOAT_EQ(MainBoard().IfMinN, r.IDG);
    }
}

// An impedant TN-S supply: its neutral earthed through Rn + jXn, in every
// fault loop to the PE, the least and the largest, at the supply and at the
// main board. Worked by hand (mΩ), group A: the least loop 4.988 + j14.25 (the
// transformer 3.472 + j10.64, the link out and back hot 1.234 + j0.80, the
// network at 125 MVA twice a phase's 0.282 + j2.808) at 0.95 x 242.49 V; the
// largest 4.314 + j12.14 (the link cold 0.771 + j0.80, the network at
// 500 MVA 0.0706 + j0.702) at 1.05 x 242.49 V; each with Rn + jXn.
TEST_F(SourceCalc, AnImpedantTnSuppliesFaultLoopsHoldTheNeutralsEarthingImpedance)
{
    struct TCase {
        double rn, xn;     // Ω
        double idg, ifMax; // A
    };
    const TCase cases[] = {
        {0, 0, 15.26e3, 19.76e3},         // |4.988 + j14.25|, |4.314 + j12.14|
        {0.020, 0.010, 6.616e3, 7.742e3}, // |24.99 + j24.25|, |24.31 + j22.14|
        {0.020, 0, 8.008e3, 9.369e3},     // |24.99 + j14.25|, |24.31 + j12.14|
        {0, 0.010, 9.305e3, 11.29e3},     // |4.988 + j24.25|, |4.314 + j22.14|
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rn " << c.rn << " Ω, Xn " << c.xn << " Ω");
        TRecSource& r = src().FData;
        r = Transformer630();
        r.IsTnsImpedant = c.rn > 0 || c.xn > 0;
        r.RnTns = float(c.rn);
        r.XnTns = float(c.xn);
        ASSERT_TRUE(Calcule()) << window->FRecCan.IErrDon;
        EXPECT_3SF(r.IDG, c.idg);
        EXPECT_3SF(r.IfMaxG, c.ifMax);
        const TRecTab t = MainBoard();
        EXPECT_FLOAT_EQ(t.IfMinN, r.IDG);
        EXPECT_FLOAT_EQ(t.NSData.IDTabN, r.IfMaxG);
    }
}

// An impedant TN supply given at its upstream board: its neutral earthing
// impedance (20 + j10 mΩ) is in its least fault current once. Given by its
// loops (3.47 + j10.6 mΩ to the PE): 0.95 x 242.49 V / |23.47 + j20.6 mΩ|.
// Given by its currents with the least fault current entered (4,000 A): that
// figure, which holds it already, at every calculation. Given by its
// currents without it: the phase-neutral loop of its least current (6,000 A,
// cos φ 0.7 of the table: 26.876 + j27.419 mΩ) with the impedance,
// 0.95 x 242.49 V / |46.876 + j37.419 mΩ|, and the next calculation keeps it.
TEST_F(SourceCalc, AnImpedantTnUpstreamBoardHoldsTheNeutralsEarthingImpedanceOnce)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    struct TCase {
        const char* what;
        uint8_t nature; // 3 by its currents, 4 by its loops
        float idgEntered;
        double idg; // A
    };
    const TCase cases[] = {
        {"given by its loops", 4, 0, 7376.7},
        {"given by its currents, its least fault current entered", 3, 4000, 4000},
        {"given by its currents, its least fault current not entered", 3, 0, 3840.7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TRecSource& r = src().FData;
        r = Transformer630();
        r.NatSource = c.nature;
        r.IsTnsImpedant = true;
        r.RnTns = 0.020f;
        r.XnTns = 0.010f;
        if (c.nature == 4) {
            r.R0PhPhG = r.R1PhPhG = 6.94e-3f;
            r.XPhPhG = 21.3e-3f;
            r.XPhG = r.XPhNG = r.XPhNGMin = r.XPhPeG = r.XPhPeMinG = 10.6e-3f;
            r.R0PhNG = r.R1PhNG = r.R0PhPeG = r.R1PhPeG = 3.47e-3f;
        } else {
            r.ICCMaxG = 10000;
            r.ICCMaxMonoG = 8000;
            r.ICCMonoG = 6000;
            r.IDG = c.idgEntered;
            r.IfMaxG = c.idgEntered > 0 ? 7000.0f : 0.0f;
        }
        ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
        EXPECT_NEAR(r.IDG, c.idg, c.idg * 1e-4);
        EXPECT_FLOAT_EQ(MainBoard().IfMinN, r.IDG);
        const float first = r.IDG, firstMax = r.IfMaxG;
        r.ARecalculer = true;
        ASSERT_TRUE(Calcule());
        EXPECT_FLOAT_EQ(r.IDG, first) << "a second calculation";
        EXPECT_FLOAT_EQ(r.IfMaxG, firstMax) << "a second calculation";
    }
    platform::DialogTestHook::reset();
}

// The PE loop of a link whose protective conductor is the PEN.
TEST_F(SourceCalc, PenLinkLoopByStandardFamily)
{
    TRecSource& r = src().FData;
    r.NatureAlim = TContenu::tc3PPEN;
    r.NBTG = 2;
    r.STG = 240;
    src().FreqX = 1;
    src().CalculImpedLiaison(false);
    const double r0 = src().FR0PhPhC / 2, x = src().FXPhC;
    EXPECT_NEAR(src().FR0PhPeC, 2 * r0, 1e-9) << "out and back through the phase conductors";
    EXPECT_NEAR(src().FXPhPeC, 2 * x, 1e-9);
    can().DefVar.CODE_NORME = 101;
    src().CalculImpedLiaison(false);
    EXPECT_NEAR(src().FR0PhPeC, src().FR0PhNC, 1e-9);
    EXPECT_NEAR(src().FXPhPeC, src().FXPhNC, 1e-9);
}

TEST_F(SourceCalc, UnbalanceFactorOfParallelCables)
{
    TRecSource& r = src().FData;
    r.ARecalculer = false;
    struct Case {
        uint8_t nb, coefDes;
        double kDesequil;
        uint8_t coefDesAfter;
    };
    for (const Case c : {Case{5, 1, 1.0, 2}, Case{3, 1, 0.8, 1}, Case{2, 2, 0.8, 2}, Case{1, 1, 1.0, 1}}) {
        r.NbPHG = c.nb;
        r.CoefDes = c.coefDes;
        src().UpdateCoefFs();
        EXPECT_DOUBLE_EQ(r.KDesequil, c.kDesequil) << int(c.nb);
        EXPECT_EQ(r.CoefDes, c.coefDesAfter) << int(c.nb);
        if (c.nb == 5) {
            src().UpdateCoefFs();
            EXPECT_DOUBLE_EQ(r.KDesequil, 0.8) << "5 cables: 0.8 once CoefDes is 2";
        }
    }
    // Nothing changes while the supply is to recalculate.
    r.ARecalculer = true;
    r.NbPHG = 3;
    r.KDesequil = 1;
    src().UpdateCoefFs();
    EXPECT_DOUBLE_EQ(r.KDesequil, 1.0);
}

TEST_F(SourceCalc, ContentsAllowedByEarthingSystem)
{
    TRecSource& r = src().FData;
    std::bitset<12> ex;
    r.Schema = 2;
    r.NatureAlim = TContenu::tc3PNT;
    EXPECT_EQ(src().ListPolarite(ex), TContenu::tc3PN);
    r.Schema = 3;
    for (int c = 0; c < 10; ++c) {
        r.NatureAlim = TContenu(c);
        EXPECT_EQ(src().ListPolarite(ex), TContenu(c)) << c;
    }
}

TEST_F(SourceCalc, TtSourceHasNoFaultCurrentToPe)
{
    src().FData.Schema = 2;
    src().FData.NatureAlim = TContenu::tc3PN;
    Calcule();
    const TRecSource& r = src().FData;
    EXPECT_EQ(r.IDG, 0);
    EXPECT_EQ(r.IfMaxG, 0);
    EXPECT_EQ(src().FIpPe, 0);
    EXPECT_EQ(src().FKAsymPe, 0);
    EXPECT_GT(r.ICCMaxG, 0);
}

TEST_F(SourceCalc, SinglePhaseSourceTakesItsPhaseNeutralCurrent)
{
    src().FData.NatureAlim = TContenu::tcPN;
    src().FData.UTransfo = 230;
    // 100 kVA at 230 V: 435 A, which the forced link carries.
    src().FData.PSource = 100;
    Calcule();
    EXPECT_GT(src().FData.ICCMaxMonoG, 0);
    EXPECT_FLOAT_EQ(src().FData.ICCMaxG, src().FData.ICCMaxMonoG);
    EXPECT_EQ(src().FData.Ik2MaxG, 0);
}

TEST_F(SourceCalc, CurrentOfALoop)
{
    EXPECT_NEAR(IkDepuisRX(0.004, 0.003, 230), 46000, 0.01);
    EXPECT_EQ(IkDepuisRX(0, 0, 230), 0);
    EXPECT_EQ(IkDepuisRX(1e-7, -1e-7, 230), 0);
}


TEST_F(SourceCalc, MonitoredPowerRatioLimits)
{
    can().DefVar.IsC15100France = true;
    TRecSource& r = src().FData;
    r.NatSource = 6;
    struct Case {
        int16_t power;
        float max;
    };
    for (const Case c : {Case{1000, 25}, Case{300, 83.33f}, Case{250, 100}, Case{100, 100}}) {
        r.PSource = c.power;
        EXPECT_FLOAT_EQ(src().RatioInMaxValue(), c.max) << c.power;
    }
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    r.PSource = 36;
    r.ARecalculer = false;
    EXPECT_EQ(src().GetRatioJaune(false, 50), 100) << "36 kVA is outside the rule";
    EXPECT_TRUE(r.ARecalculer);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(36 kVA à 250 kVA)")) << qPrintable(shown[0]);
    // Checking only: 400 kVA at 70 % is 280 kVA, the ratio to set is 62.5 %.
    shown.clear();
    r.PSource = 400;
    EXPECT_EQ(src().GetRatioJaune(true, 70), 70);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(280.000000 kVA)")) << qPrintable(shown[0]);
    EXPECT_TRUE(shown[0].contains("62.500000%")) << qPrintable(shown[0]);
    // Outside the French standard the ratio is the one proposed.
    can().DefVar.IsC15100France = false;
    EXPECT_EQ(src().RatioInMaxValue(), 100);
    EXPECT_EQ(src().GetRatioJaune(false, 70), 70);
    EXPECT_EQ(src().GetRatioJaune(false, 0), 100);
    platform::DialogTestHook::reset();
}

TEST_F(SourceCalc, MonitoredPowerWorkedExample)
{
    can().DefVar.IsC15100France = true;
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    src().FData.RatioIn = 100;
    src().InitTarifJaune(true);
    const TRecSource& r = src().FData;
    EXPECT_EQ(r.NatSource, 6);
    EXPECT_EQ(r.PSource, 1000);
    EXPECT_FLOAT_EQ(r.RatioIn, 25);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].contains("25.000000%")) << qPrintable(shown[0]);
    EXPECT_TRUE(shown[0].contains("250.000000 kVA")) << qPrintable(shown[0]);
    EXPECT_3SF(r.INTransfo, 1443.);
    EXPECT_3SF(r.InConso, 361.);
    ASSERT_TRUE(Calcule()) << can().IErrDon;
    // uk 6 %: Zd = 420² × 6 % / 1000 kVA = 10.6 mΩ.
    EXPECT_3SF(r.Rt, 3.28e-3);
    EXPECT_3SF(r.Xt, 10.1e-3);
    // 15 m of one 240 mm² aluminium multi-core cable.
    EXPECT_3SF(src().FR0PhPhC / 2, 1.84e-3);
    EXPECT_3SF(src().FXPhC, 1.20e-3);
    EXPECT_3SF(r.ICCMaxG, 20.1e3);
    platform::DialogTestHook::reset();
}

TEST_F(SourceCalc, EarthElectrodeOfATtSource)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TRecSource& r = src().FData;
    r.Schema = 2;
    r.ULMaxi = 1;
    src().FTabAval.NSData.IrDiffTN = 300;
    src().FTabAval.TabData.ProtUCN = 2;
    r.ResTerre = 100;
    src().VerifRA();
    EXPECT_TRUE(r.IsRaOk);
    EXPECT_TRUE(shown.isEmpty());
    r.ResTerre = 200;
    src().VerifRA();
    EXPECT_FALSE(r.IsRaOk);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("≤ à 250 mA, ou RA doit être ≤ 166.7 Ω")) << qPrintable(shown[0]);
    shown.clear();
    r.ResTerre = 0;
    src().VerifRA();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Aucune vérification n'a été faite sur RA"));
    platform::DialogTestHook::reset();
}

TEST_F(SourceCalc, MainBoardFedByTheNormalSupplyOnlyIsNotCompared)
{
    src().FData.Schema = 2;
    src().PrepareStandAloneCalcul();
    src().FTabAval.TabData.TabNeutre = 3;
    EXPECT_TRUE(src().ControleTableauAval(true));
    EXPECT_EQ(can().IErrDon, 0);
}

TEST_F(SourceCalc, MainBoardFedByTwoEarthingSystems)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TSource& s = *window->FSecours;
    s.FData = Transformer630();
    s.FData.TypeGen = 2;
    s.FData.Repere.setText("SECOURS");
    s.FData.Schema = 2;
    // TGBT is fed by both supplies.
    TRecTab t = MainBoard();
    t.TabData.CircAmontS.setText("SECOURS");
    t.TabData.TabNeutre = 3;
    t.TabData.UsTab = 400;
    t.HorsData.ContenuTab = TContenu::tc3PNT;
    t.HorsData.ModeTab = 2;
    window->EcritTabKan("TGBT", TTRec::from(t));
    s.PrepareStandAloneCalcul();
    EXPECT_FALSE(s.ControleTableauAval(true));
    EXPECT_EQ(can().IErrDon, 21);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].contains("(T2)"));
    platform::DialogTestHook::reset();
}

TEST_F(SourceCalc, MoreThanFourCablesInParallelAreReported)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    src().FData.NbPHG = src().FData.NbNEG = src().FData.NBTG = 5;
    can().DefVar.Famille.setText("C15100");
    Calcule();
    EXPECT_EQ(shown.filter("(C75)").size(), 1) << qPrintable(shown.join("\n"));
    shown.clear();
    src().FData = Transformer630();
    src().FData.NbPHG = 5;
    can().DefVar.Famille.setText("CEI60364");
    Calcule();
    EXPECT_EQ(shown.filter("Au delà de 4 conducteurs").size(), 1);
    platform::DialogTestHook::reset();
}

TEST_F(SourceCalc, AdmissibleTimesOfTheLinkUnderAGroupBStandard)
{
    ASSERT_TRUE(Calcule());
    EXPECT_EQ(src().FData.TAdmisPh, 0) << "group A: not computed";
    can().DefVar.CODE_NORME = 101;
    src().FData = Transformer630();
    ASSERT_TRUE(Calcule());
    const TRecSource& r = src().FData;
    const double k = src().CalculKCondLiaison(1, 1, 480);
    EXPECT_EQ(k, 143) << "copper, XLPE: 90 °C to 250 °C";
    // One source: the current at the terminals through the link, (k n S)² / Ik² in ms:
    // two 240 mm² a phase at 21.1 kA give (143 × 480)² / 21 124² s = 10 559 ms.
    EXPECT_NEAR(r.ICCMaxG, 21100, 100) << "A";
    EXPECT_NEAR(r.TAdmisPh, 1000 * std::pow(143.0 * 480 / r.ICCMaxG, 2), 1.0) << "ms";
    EXPECT_NEAR(r.TAdmisPh, 10560, 30) << "ms";
    EXPECT_NEAR(r.TAdmisPh, r.TAdmisNe, r.TAdmisPh * 1e-6) << "the same conductors";
}

// The main board's UPS follows the board: one out of catalogue takes the
// board's voltage, earthing and contents; a catalogue one is made again for
// the board with its counts; a board without UPS leaves no UPS named.
TEST_F(SourceCalc, MainBoardUpsFollowsTheBoard)
{
    TSource& s = src();
    s.FTabAval = MainBoard();
    s.FTabAval.TabEx.GUID.setText("{B0A4D}");
    s.FTabAval.TabData.UsTab = 400;
    s.FTabAval.TabData.TabNeutre = 3;
    s.FTabAval.HorsData.ContenuTab = TContenu::tc3PNT;
    TOptCalcul opt = window->FOptCalc;
    opt.NameCons.CatalogueASI.setText("Onduleurs");
    window->SetOptCalc(opt);
    struct Case {
        bool asi, horsCatalogue;
    } cases[] = {{true, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        s.FTabAval.HorsData.ASI_Oui = c.asi;
        s.FAsiAval = TRecASI{};
        TDataAsi a{};
        a.GUIDTab.setText("{B0A4D}");
        a.HorsCataLogue = c.horsCatalogue;
        a.ASI_Reference.setText("UPS-80");
        a.ASI_Un = 230;
        a.ASI_Nbre = 2, a.ASI_NbreMin = 1, a.ASI_NbreMax = 3;
        a.WithIsoGalva = true;
        s.FAsiAval.AsiData = a;
        s.FAsiAvalChanged = false;
        s.MajAsiAval();
        const TDataAsi b = s.FAsiAval.AsiData;
        EXPECT_TRUE(s.FAsiAvalChanged);
        if (!c.asi) {
            EXPECT_TRUE(b.GUIDTab.isEmpty()) << "no UPS left for a board without one";
            continue;
        }
        EXPECT_EQ(b.ASI_Un, 400) << c.horsCatalogue;
        EXPECT_EQ(b.RegNeSortie, 3);
        EXPECT_EQ(b.ContenuEntree, TContenu::tc3PNT);
        EXPECT_EQ(b.ContenuSortie, TContenu::tc3PNT);
        EXPECT_EQ(b.ASI_Nbre, 2);
        EXPECT_EQ(b.ASI_NbreMax, 3);
        EXPECT_TRUE(b.WithIsoGalva);
        EXPECT_EQ(b.GUIDTab.text(), "{B0A4D}");
        if (c.horsCatalogue) {
            EXPECT_EQ(b.ASI_Reference.text(), "UPS-80") << "its own data stay";
        } else {
            EXPECT_EQ(b.ASI_Catalogue.text(), "Onduleurs");
            EXPECT_EQ(b.RepTab.text(), "TGBT");
            EXPECT_TRUE(b.ASI_Reference.isEmpty()) << "a catalogue UPS is chosen again for the board";
        }
    }
}

// Calculated on its own while the main window logs every calculation, the
// supply opens a section of the log headed by its reference; within the
// global calculation it writes into the run's section.
TEST_F(SourceCalc, CalculatedOnItsOwnTheSupplyOpensItsLogSection)
{
    TLogDial log;
    log.CurDoc = window.get();
    window->SetLogDial(&log);
    TOptCalcAuto calcAuto = services.GetCalcAuto();
    calcAuto.AvecRapport = true;
    services.SetCalcAuto(calcAuto);
    struct Case {
        bool seul, rapport;
        int sections;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        log.Clear();
        calcAuto.AvecRapport = c.rapport;
        services.SetCalcAuto(calcAuto);
        src().FData.ARecalculer = true;
        src().IsStandAloneCalcul = !c.seul;
        src().fnCalcul(nullptr);
        EXPECT_EQ(log.Lines().filter(QRegularExpression("^SOURCE$")).size(), c.sections)
            << c.seul << c.rapport << qPrintable(log.Lines().join("\n"));
    }
    src().IsStandAloneCalcul = false;
    window->SetLogDial(nullptr);
}

// An upstream board given by its three-phase current only (its record still
// naming the cable link of a former nature): no link, the other currents
// default from Ik3, the fault currents to PE are never left at 10 A or below.
TEST_F(SourceCalc, AnUpstreamBoardByIkDefaultsItsFaultCurrents)
{
    struct Case {
        TContenu contenu;
    } cases[] = {{TContenu::tc3PT}, {TContenu::tc3PNT}};
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    for (const Case& c : cases) {
        TRecSource& r = src().FData;
        r = Transformer630();
        r.NatSource = 3;
        r.NatureAlim = c.contenu;
        r.ICCMaxG = 10000;
        r.ICCMaxMonoG = r.ICCMonoG = r.Ik2MinG = r.IDG = r.IfMaxG = 0;
        Calcule();
        EXPECT_EQ(can().IErrDon, 0) << int(c.contenu) << qPrintable(shown.join("\n"));
        EXPECT_GT(r.IfMaxG, 10) << int(c.contenu);
        EXPECT_LE(r.IfMaxG, r.ICCMaxG) << int(c.contenu);
        EXPECT_GT(r.IDG, 10) << int(c.contenu);
        EXPECT_TRUE(std::isfinite(r.IfMaxG));
    }
}

// An upstream board given by its currents: the least fault current entered
// for it is the board's, in TN and in IT with its neutral (where its
// loops hold half of the double fault's).
TEST_F(SourceCalc, AnUpstreamBoardByIkKeepsTheFaultCurrentEnteredForIt)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    for (const uint8_t schema : {uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(testing::Message() << "earthing " << int(schema));
        TRecSource& r = src().FData;
        r = Transformer630();
        r.NatSource = 3;
        r.Schema = schema;
        r.ICCMaxG = 10000;
        r.ICCMaxMonoG = 8000;
        r.ICCMonoG = 6000;
        r.IDG = 4000;
        r.IfMaxG = 7000;
        Calcule();
        EXPECT_EQ(can().IErrDon, 0) << qPrintable(shown.join("\n"));
        EXPECT_3SF(r.IDG, 4000);
        EXPECT_FLOAT_EQ(MainBoard().IfMinN, r.IDG);
    }
}

// An upstream board given by its currents, with or without its fault
// currents to the PE entered: a second calculation gives every loop and
// every current again. A fault current left out is filled from the neutral's
// loop (else from Ik3) and its loop then worked from it as from an entered
// one, which is what the next calculation finds.
TEST_F(SourceCalc, AnUpstreamBoardByIkGivesItsLoopsAgainAtASecondCalculation)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    struct TCase {
        uint8_t schema;
        TContenu contenu;
        float idg, ifMax; // entered; 0: left out
    };
    const TCase cases[] = {
        {3, TContenu::tc3PNT, 0, 0},    {3, TContenu::tc3PNT, 4000, 7000}, {3, TContenu::tc3PNT, 4000, 0},
        {4, TContenu::tc3PNT, 0, 0},    {4, TContenu::tc3PNT, 0, 7000},    {4, TContenu::tcPNT, 0, 0},
        {3, TContenu::tc3PT, 0, 0},     {1, TContenu::tc3PT, 0, 0},        {1, TContenu::tc3PT, 4000, 7000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "earthing " << int(c.schema) << ", conductors " << int(c.contenu)
                                        << ", entered " << c.idg << " / " << c.ifMax);
        TRecSource& r = src().FData;
        r = Transformer630();
        r.NatSource = 3;
        r.Schema = c.schema;
        r.NatureAlim = c.contenu;
        r.ICCMaxG = 10000;
        r.ICCMaxMonoG = 8000;
        r.ICCMonoG = 6000;
        r.Ik2MinG = 0;
        r.IDG = c.idg;
        r.IfMaxG = c.ifMax;
        ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
        if (c.idg > 0) {
            EXPECT_FLOAT_EQ(r.IDG, c.idg) << "as entered";
        }
        if (c.ifMax > 0) {
            EXPECT_FLOAT_EQ(r.IfMaxG, c.ifMax) << "as entered";
        }
        EXPECT_GT(r.IDG, 10);
        EXPECT_FLOAT_EQ(MainBoard().IfMinN, r.IDG);
        const TRecSource first = r;
        r.ARecalculer = true;
        ASSERT_TRUE(Calcule());
        // The record's fields are packed: read by name, never through a pointer to one.
        const auto figures = [](const TRecSource& s) {
            return std::array<float, 19>{s.R0PhPhG, s.R1PhPhG,     s.XPhPhG,   s.XPhG,    s.R0PhNG,
                                         s.R1PhNG,  s.XPhNG,       s.XPhNGMin, s.R0PhPeG, s.R1PhPeG,
                                         s.XPhPeG,  s.XPhPeMinG,   s.IDG,      s.IfMaxG,  s.ICCMaxG,
                                         s.Ik2MinG, s.ICCMaxMonoG, s.ICCMonoG, s.IkForIcu};
        };
        for (size_t i = 0; i < figures(r).size(); ++i) {
            const float now = figures(r)[i], then = figures(first)[i];
            EXPECT_EQ(now, then) << "figure " << i << " at a second calculation";
        }
    }
    platform::DialogTestHook::reset();
}

// An incoming supply (nature 9) and a UPS's (10) are given by the loops
// their record holds at the main board: the calculation takes them as they
// stand, the neutral's two reactances each as given, an impedant TN's
// neutral earthing impedance in the fault currents only, and a second
// calculation gives every figure again. The least fault current is the PE
// loop's at 0.95 U0 (420 V / √3, a phase and neutral supply's 420 V),
// through the loop twice in IT with its neutral, the neutral earthing
// impedance once: 0.95 U0 = IDG x |loop| in every case but IT without
// neutral.
TEST_F(SourceCalc, AnIncomingSupplyKeepsItsLoopsAsGiven)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    struct TCase {
        uint8_t nature;
        uint8_t schema;
        TContenu contenu;
        bool tns;
    };
    const TCase cases[] = {
        {9, 3, TContenu::tc3PNT, false}, {9, 3, TContenu::tc3PNT, true}, {9, 4, TContenu::tc3PNT, false},
        {9, 1, TContenu::tc3PT, false},  {10, 3, TContenu::tc3PNT, false}, {10, 3, TContenu::tcPNT, true},
        {10, 4, TContenu::tcPNT, false}, {4, 3, TContenu::tc3PNT, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "nature " << int(c.nature) << ", earthing " << int(c.schema)
                                        << ", conductors " << int(c.contenu) << (c.tns ? ", impedant" : ""));
        TRecSource& r = src().FData;
        r = Transformer630();
        r.NatSource = c.nature;
        r.Schema = c.schema;
        r.NatureAlim = c.contenu;
        r.LiaisonTrTGBT = TLiaison::tlNeant;
        r.LTRTGBT = 0;
        r.IsTnsImpedant = c.tns;
        r.RnTns = 0.020f;
        r.XnTns = 0.010f;
        r.R0PhPhG = 6.94e-3f, r.R1PhPhG = 8.3e-3f, r.XPhPhG = 21.3e-3f, r.XPhG = 10.6e-3f;
        r.R0PhNG = 3.47e-3f, r.R1PhNG = 4.2e-3f, r.XPhNG = 11.4e-3f, r.XPhNGMin = 10.6e-3f;
        r.R0PhPeG = 3.6e-3f, r.R1PhPeG = 4.4e-3f, r.XPhPeG = 11.6e-3f, r.XPhPeMinG = 10.8e-3f;
        const TRecSource given = r;
        ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
        // The record's fields are packed: read by name, never through a pointer to one.
        const auto loops = [](const TRecSource& s) {
            return std::array<float, 12>{s.R0PhPhG, s.R1PhPhG,  s.XPhPhG,  s.XPhG,    s.R0PhNG, s.R1PhNG,
                                         s.XPhNG,   s.XPhNGMin, s.R0PhPeG, s.R1PhPeG, s.XPhPeG, s.XPhPeMinG};
        };
        // The loops the conductors use (a single-phase supply has no
        // phase-to-phase loop, a three-phase one without neutral no neutral's).
        const bool phases = c.contenu != TContenu::tcPNT, neutre = c.contenu != TContenu::tc3PT;
        for (size_t i = 0; i < loops(r).size(); ++i) {
            if (i < 4 ? phases : i < 8 ? neutre : true) {
                    const float now = loops(r)[i], then = loops(given)[i];
                EXPECT_EQ(now, then) << "loop " << i << " as given";
            }
        }
        ASSERT_GT(r.IDG, 0);
        EXPECT_FLOAT_EQ(MainBoard().IfMinN, r.IDG);
        if (c.schema != 1) {
            const double twice = c.schema == 4 ? 2 : 1, rn = c.tns ? 0.020 : 0, xn = c.tns ? 0.010 : 0;
            const double z = std::hypot(twice * double(given.R1PhPeG) + rn, twice * double(given.XPhPeG) + xn);
            const double u = 0.95 * (c.contenu == TContenu::tcPNT ? 420 : 420 / std::sqrt(3.0));
            EXPECT_NEAR(r.IDG * z, u, u * 1e-5);
        }
        const TRecSource first = r;
        r.ARecalculer = true;
        ASSERT_TRUE(Calcule());
        // The record's fields are packed: read by name, never through a pointer to one.
        const auto figures = [](const TRecSource& s) {
            return std::array<float, 7>{s.IDG, s.IfMaxG, s.ICCMaxG, s.Ik2MinG, s.ICCMaxMonoG, s.ICCMonoG, s.IkForIcu};
        };
        for (size_t i = 0; i < loops(r).size(); ++i) {
            const float now = loops(r)[i], then = loops(first)[i];
            EXPECT_EQ(now, then) << "loop " << i << " at a second calculation";
        }
        for (size_t i = 0; i < figures(r).size(); ++i) {
            const float now = figures(r)[i], then = figures(first)[i];
            EXPECT_EQ(now, then) << "figure " << i << " at a second calculation";
        }
    }
    platform::DialogTestHook::reset();
}

// A link whose cable family the catalogue does not hold (a converted
// project's designation with its temperature) cannot be sized: the supply is
// not calculated, and the loop impedances it leaves in its record are never
// negative (the link's part is not taken off sums that were never made), so
// the next calculation is not refused on an impossible value.
TEST_F(SourceCalc, AnUnknownLinkCableLeavesNoNegativeImpedance)
{
    for (const char* family : {"XLPE-1KV  (70\u00B0C)", "INCONNU"}) {
        src().FData = Transformer630();
        src().FData.TypKanTr.setText(QString::fromUtf8(family));
        for (int pass = 1; pass <= 2; ++pass) {
            src().FData.ARecalculer = true;
            Calcule();
            const TRecSource& r = src().FData;
            EXPECT_FALSE(SourceInputFault(r).has_value())
                << family << " pass " << pass << ": " << qPrintable(SourceInputFault(r)->field) << " = "
                << SourceInputFault(r)->value;
            for (float v : {r.R0PhPhG, r.R1PhPhG, r.R0PhNG, r.R1PhNG, r.R1PhPeG, r.R0PhPeG})
                EXPECT_GE(v, 0) << family << " pass " << pass;
        }
    }
}

} // namespace
} // namespace fer::calctest
