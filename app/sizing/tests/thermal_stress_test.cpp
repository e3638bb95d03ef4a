#include "verification_fixture.h"

#include "calcrules/disconnection_times.h"
#include "calcrules/earth_fault_kind.h"
#include "protection/choice_rounding.h"
#include "sizing/thermal_stress.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace fer::veriftest {
namespace {

// Sets the tolerance that decides whether a weak fault trips the breaker. With a magnetic
// threshold of 630 A and a factor of 1.2, a fault has to reach 756 A, which is why the tests use
// 700 A as a failing current and 1000 A as a passing one.
class ThermalStress : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        can().ProtFictiveCir = 1;
        can().TolCCDisj = 1.2;
    }
};

// The motor of the link sizing: Ik3 21.2 kA at its origin cleared in 10 ms,
// 1.00 kA at its end, copper XLPE k 143 (PVC 115).
TEST_F(ThermalStress, WorkedExampleOfTheMotorCircuit)
{
    // The section needed is √(I²t) / k: 2116 / 143 gives 14.8 mm², so 16 mm² is the next standard
    // size, and 2116 / 115 gives 18.4 mm², so 25 mm². The lines with pow turn the same formula
    // round to get the time a given section withstands.
    const double i = 21161, t = 0.010;
    EXPECT_NEAR(std::sqrt(i * i * t), 2116, 0.5);
    EXPECT_NEAR(std::sqrt(i * i * t) / 143, 14.8, 0.05) << "XLPE: 16 mm²";
    EXPECT_NEAR(std::sqrt(i * i * t) / 115, 18.4, 0.05) << "PVC: 25 mm²";
    EXPECT_NEAR(std::pow(143 * 10 / i, 2), 4.57e-3, 0.005e-3);
    EXPECT_NEAR(std::pow(143 * 16 / i, 2), 11.7e-3, 0.05e-3);
    EXPECT_NEAR(std::pow(143 * 16 / 1000.0, 2), 5.23, 0.005) << "at the end, capped at 5 s";

    // avecLim picks the quantity compared: false compares times, true compares I²t with k²S². The
    // rows pair both modes on the same sections, so the two ways must agree on which size is
    // enough.
    struct Case {
        bool avecLim;
        double k;
        float section;
        int state;
        const char* why;
    };
    const Case cases[] = {
        {false, 143, 10, kContrainteOrigine, "4.57 ms rounded up to 5 ms < 10 ms"},
        {false, 143, 16, kContrainteOk, "11.7 ms ≥ 10 ms"},
        {true, 143, 10, kContrainteOrigine, "I²t 4.48e6 > k²S² 2.04e6; no limitation curve keeps the failure"},
        {true, 143, 16, kContrainteOk, "k²S² 5.24e6 ≥ 4.48e6"},
        {false, 115, 16, kContrainteOrigine, "PVC 16 mm²: 7.56 ms"},
        {false, 115, 25, kContrainteOk, "PVC 25 mm²: 18.5 ms"},
        {true, 115, 16, kContrainteOrigine, "PVC 16 mm²: 3.39e6 < 4.48e6"},
        {true, 115, 25, kContrainteOk, "PVC 25 mm²: 8.27e6"},
    };
    for (const Case& c : cases) {
        window->FOptCalc.OptCalcProt.AvecLim = c.avecLim;
        // The coefficient is a fixture value read during the check, so it has to be set before the
        // call; the record carries the section but not k.
        k[1] = c.k;
        TRecCir rec = Motor(c.section);
        EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, c.section), c.state) << c.why;
    }
}

TEST_F(ThermalStress, EnergyOfTheConductors)
{
    TRecCir rec = Motor(10);
    // The result is (k × n × S)², with n the fourth argument: (143 × 1 × 10)² = 2.04e6, and two
    // conductors of 16 mm² give (143 × 2 × 16)² = 2.09e7, four times the energy of one.
    EXPECT_NEAR(CalculK2S2(*window, rec, kConducteurPhase, 1, 10, false), 2.04e6, 0.005e6);
    EXPECT_NEAR(CalculK2S2(*window, rec, kConducteurPhase, 2, 16, false), 2.09e7, 0.005e7);
    // An unknown coefficient yields exactly zero energy, so a comparison against any real I²t
    // fails instead of passing on a default.
    k[1] = 0;
    EXPECT_EQ(CalculK2S2(*window, rec, kConducteurPhase, 1, 10, false), 0) << "k unknown";
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    rec.ReseauTerre.CP.Long = 10;
    rec.ReseauTerre.CP.Nbre = 1;
    // A network conductor of 25 mm² is filled in so that the zero expected below comes from the
    // coefficient and not from an absent section.
    rec.ReseauTerre.CP.SectionCu = 25;
    window->FOptCalc.OptCalcCab.KI2tTe = 0;
    EXPECT_EQ(CalculK2S2(*window, rec, kConducteurPE, 1, 10, true), 0) << "the options' k of 0 withstands nothing";
}

// A missing limitation curve is told once per circuit and never turns a
// failed check into a pass.
TEST_F(ThermalStress, MissingLimitationCurveIsToldOnceAndFails)
{
    window->FOptCalc.OptCalcProt.AvecLim = true;
    TRecCir rec = Motor(10);
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 10), kContrainteOrigine);
    // The second call has to return the same state as the first: suppressing the repeated message
    // must not suppress the failure.
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 10), kContrainteOrigine);
    EXPECT_EQ(Messages("La courbe de limitation est absente"), 1);
    TRecCir other = Motor(10);
    // The second circuit is built like the first except for its label, and that is enough for the
    // message to be given again.
    other.DataSais.RepCir.setText("M2");
    EtatContrainteThermique(*window, other, 1, 4, kConducteurPhase, 10);
    EXPECT_EQ(Messages("La courbe de limitation est absente"), 2) << "told again for another circuit";

    // 95 mm² withstands (143 × 95)² = 1.85e8 A²s, about forty times the 4.48e6 of the fault, so
    // the failure can come from nothing but the unknown energy.
    letThroughKnown = false;
    rec = Motor(95);
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 95), kContrainteOrigine)
        << "an energy that cannot be known fails even a large section";
}

// The checks of a circuit's conductors share its least fault current while
// the circuit stays as the last calculation found it: the states and the
// circuit come out as when every check calculates that current afresh.
TEST_F(ThermalStress, ConductorChecksShareTheLeastFaultCurrentOfAnUnchangedCircuit)
{
    int calculations = 0;
    bool rewrites = false;
    bool marks = false;
    // 1 kA at the end; 700 A (below the magnetic threshold) beyond 100 m or
    // once the contents were rewritten, as an earth network rewrites them.
    VerifServices().IccMinProtection = [&](TProjectDocument&, TRecCir& rec, int32_t& kind, bool) {
        ++calculations;
        kind = 1;
        // Read before the contents are rewritten below, so the first calculation still answers
        // 1000 A and a later one on the same record answers 700 A.
        const bool rewritten = rec.DataSais.CabContenu == TContenu::tc3P;
        const double i = rec.DataSais.Longueur > 100 || rewritten ? 700 : 1000;
        if (rewrites)
            rec.DataSais.CabContenu = TContenu::tc3P;
        // The calculation also leaves its result in the record. A check that reuses a shared
        // current therefore has to reproduce these writes, not just the returned value.
        rec.CtrlX1.ID = rec.CtrlX1.ICC1 = float(i);
        if (marks) // a second field, far from the first, that the calculation leaves
            rec.DataSais.Longueur = int16_t(rec.DataSais.Longueur + 1);
        return i;
    };
    struct Step {
        int conducteur;
        int16_t longueur; // of the circuit as the check starts
    };
    struct Case {
        const char* why;
        bool rewrites;
        bool marks; // the calculation also writes the length, which each check sets back
        std::vector<Step> steps;
        std::vector<int> states;
        int calculations; // with the sharing; 0: not looked at
    };
    const int ok = kContrainteOk, fin = kContrainteFin;
    // The expected states follow from the 756 A threshold. Going from 80 m to 200 m drops the
    // current from 1000 A to 700 A, so a stale shared value would wrongly give ok for the neutral.
    // In the last case 200 m gives 700 A from the first check on, and the PE reports its own end
    // state.
    const Case cases[] = {
        {"an unchanged circuit",
         false,
         false,
         {{kConducteurPE, 80}, {kConducteurNeutre, 80}, {kConducteurPhase, 80}},
         {ok, ok, ok},
         1},
        {"a circuit lengthened between two checks",
         false,
         false,
         {{kConducteurPE, 80}, {kConducteurNeutre, 200}, {kConducteurPhase, 200}},
         {ok, fin, fin},
         0},
        {"a calculation that rewrites the circuit",
         true,
         false,
         {{kConducteurPE, 80}, {kConducteurNeutre, 80}, {kConducteurPhase, 80}},
         {ok, fin, fin},
         0},
        {"a circuit set back as the calculation found it, which then changed two fields",
         false,
         true,
         {{kConducteurPE, 200}, {kConducteurNeutre, 200}, {kConducteurPhase, 200}},
         {kContraintePEFin, fin, fin},
         1},
    };
    for (const Case& c : cases) {
        rewrites = c.rewrites;
        marks = c.marks;
        // Runs the steps of one case on a fresh circuit. A null partage makes each check calculate
        // the current itself; a non-null one is handed to all the checks of the run. The record is
        // returned so that its final contents can be compared too.
        const auto run = [&](TIccMinPartage* partage, std::vector<int>& states) {
            TRecCir rec = Motor(16);
            rec.CtrlX1.ID = rec.CtrlX1.ICC1 = 1000; // as the sizing left it
            // Reset at the start of a run, so the count read after the second run covers the
            // shared one alone.
            calculations = 0;
            for (const Step& s : c.steps) {
                rec.DataSais.Longueur = s.longueur;
                // Undoes the 700 A that the previous calculation wrote. Together with the length
                // set above, the circuit is again as that calculation found it, so its result may
                // be reused, but the reuse must write both the current and the length of 201 m
                // again.
                if (c.marks)
                    rec.CtrlX1.ID = rec.CtrlX1.ICC1 = 1000;
                states.push_back(EtatContrainteThermique(*window, rec, 1, 4, s.conducteur, 16, partage));
            }
            return rec;
        };
        std::vector<int> afresh, shared;
        const TRecCir expected = run(nullptr, afresh);
        // The unshared run is checked against the states written by hand first; otherwise two runs
        // wrong in the same way would still agree with each other.
        EXPECT_EQ(afresh, c.states) << c.why;
        // A new share for each case, so no current remembered from an earlier case can answer for
        // this one.
        TIccMinPartage partage;
        const TRecCir got = run(&partage, shared);
        EXPECT_EQ(shared, afresh) << c.why;
        // Comparing the whole record byte for byte catches a field that a reused result leaves
        // different even when the states agree.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof(TRecCir)), 0) << c.why;
        if (c.calculations > 0) {
            EXPECT_EQ(calculations, c.calculations) << c.why;
        }
    }
}

// At the origin each conductor takes the upstream current of its own fault:
// the phases the three-phase one, the neutral the single-phase one, the PE
// the earth fault; 16 mm² withstand 21.2 kA for 10 ms, not 40 kA.
TEST_F(ThermalStress, AtTheOriginEachConductorTakesTheUpstreamCurrentOfItsOwnFault)
{
    struct Case {
        int conducteur;
        float ik3, ik1, ikEarth;
        int state;
    };
    const int ok = kContrainteOk, origin = kContrainteOrigine;
    // In each row the conductor's own current differs from the other two, so reading the wrong one
    // gives the opposite state. At 40 kA, 16 mm² withstands (143 × 16 / 40000)² = 3.27 ms, well
    // short of 10 ms.
    const Case cases[] = {
        {kConducteurNeutre, 21161, 40000, 21161, origin}, {kConducteurNeutre, 40000, 21161, 40000, ok},
        {kConducteurPE, 21161, 21161, 40000, origin},     {kConducteurPE, 40000, 40000, 21161, ok},
        {kConducteurPhase, 40000, 21161, 21161, origin},  {kConducteurPhase, 21161, 40000, 40000, ok},
    };
    for (const bool energy : {false, true}) {
        window->FOptCalc.OptCalcProt.AvecLim = energy;
        limitationCurve = true;
        for (const Case& c : cases) {
            TRecCir rec = Motor(16);
            rec.DataSais.CabContenu = TContenu::tc3PNT;
            // 1000 A is above the 756 A threshold, so the end of the circuit passes and the state
            // is settled by the origin.
            rec.CtrlX1.ICC1 = rec.CtrlX1.ID = 1000;
            ikAmont[1] = c.ik3;
            ikAmont[2] = c.ik1;
            ikAmont[3] = c.ikEarth;
            EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, c.conducteur, 16), c.state)
                << c.conducteur << " " << c.ik3 << " " << c.ik1 << " " << c.ikEarth << " energy " << energy;
        }
    }
}

// The check at the origin rounds the admissible time up to the millisecond
// only when it is below the clearing time: rounded up, a time never falls
// below what it was, and a time just below can reach the clearing time.
TEST(ThermalStressRounding, TheAdmissibleTimeRoundedUpNeverFallsBelowItself)
{
    // Multiplying by a factor just above 1 spreads the samples evenly over the magnitudes from 0.1
    // ms to 50 s and lands on values with no short decimal form. The neighbouring double is tried
    // too, since rounding errors show up in the last bit.
    for (double x = 1e-4; x < 50; x *= 1.0173) {
        EXPECT_GE(ArrondiSup(3, x), x) << x;
        const double next = std::nextafter(x, 100.0);
        EXPECT_GE(ArrondiSup(3, next), next) << next;
    }
    const double t2 = 0.0996;
    EXPECT_LT(0.0995, t2);
    EXPECT_FALSE(ArrondiSup(3, 0.0995) < t2) << "0.0995 s withstands a clearing in 0.0996 s once rounded up";
}

// The comparison at the origin answers as rounding the admissible time up
// and comparing does, whatever the two times: far apart, close together,
// a millisecond apart give or take the last bits, equal, or not numbers.
TEST(ThermalStressRounding, TheRoundedAdmissibleTimeIsBelowTheClearingTimeAsArrondiSupSays)
{
    // The reference answer. A NaN makes the first comparison false, so the result is false without
    // rounding it.
    const auto expected = [](double adm, double t2) { return adm < t2 && ArrondiSup(3, adm) < t2; };
    // Rounding up adds at most about a millisecond, so the answer can only hesitate when the gap
    // is below that. The offsets crowd around 0.001 and add a few far larger gaps, plus one
    // negative gap that puts the clearing time below the admissible one.
    const double offsets[] = {-1e-3, 0, 1e-9, 1e-4, 0.0009999, 0.001, 0.0010000001, 0.001001, 0.00101, 0.0101,
                              0.5, 1e4};
    // Among the pairs with adm below t2, rounded counts those where rounding up reaches t2 and
    // apart those where it stays below. They are checked after the sweeps to show that both
    // outcomes really occurred.
    int rounded = 0, apart = 0;
    for (double adm = 1e-6; adm < 2000; adm *= 1.0137) {
        for (const double off : offsets) {
            for (const double t2 : {adm + off, std::nextafter(adm + off, 0.0), std::nextafter(adm + off, 1e9)}) {
                ASSERT_EQ(AdmissibleArrondiSousTemps(adm, t2), expected(adm, t2)) << adm << " " << t2;
                if (adm < t2)
                    ++(ArrondiSup(3, adm) < t2 ? apart : rounded);
            }
        }
    }
    // Just above a millisecond, rounding up moves a time by almost a whole one.
    for (int ms = 1; ms < 200000; ms = ms * 3 / 2 + 1) {
        for (const double above : {1e-9, 1e-7, 1e-5, 2e-4}) {
            // With ms = 1 and above = 1e-9, adm is 0.001000001 and rounds up to 0.002, a move of
            // nearly a full millisecond. A clearing time equal to that rounded value does not
            // count as above it.
            const double adm = ms / 1000.0 + above, up = (ms + 1) / 1000.0;
            for (const double t2 : {up, std::nextafter(up, 0.0), std::nextafter(up, 1e9), up + 1e-9, adm + 0.00101,
                                    std::nextafter(adm + 0.00101, 0.0)}) {
                ASSERT_EQ(AdmissibleArrondiSousTemps(adm, t2), expected(adm, t2)) << adm << " " << t2;
                if (adm < t2)
                    ++(ArrondiSup(3, adm) < t2 ? apart : rounded);
            }
        }
    }
    // A clearing time of the very bits of the rounded time, or the next ones either side.
    for (double adm = 1e-6; adm < 2000; adm *= 1.00731) {
        // Taking the clearing time from the rounding itself tests exact equality: v is not below
        // v, so the answer is false, while the next double above v gives true.
        const double v = ArrondiSup(3, adm);
        for (const double t2 : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e9)})
            ASSERT_EQ(AdmissibleArrondiSousTemps(adm, t2), expected(adm, t2)) << adm << " " << t2;
    }
    EXPECT_GT(rounded, 1000) << "times that rounding up brings to the clearing time are in the table";
    EXPECT_GT(apart, 1000);
    struct Case {
        double adm, t2;
        bool below;
    };
    const double nan = std::nan("");
    // These answers are written by hand and do not depend on ArrondiSup. For instance 4.9995
    // rounds up to 5.000, which is not below 5, while 0.0995 rounds up to 0.100, which is below
    // 0.1006. Comparisons with NaN are false on either side.
    for (const Case& c : {Case{0.0995, 0.0996, false}, Case{0.0995, 0.1006, true}, Case{0.001, 0.002, true},
                          Case{0.0011, 0.002, false}, Case{0.004, 10000, true}, Case{5, 5, false},
                          Case{4.9995, 5, false}, Case{1500.0004, 1500.0008, false}, Case{1500.0004, 1500.01, true},
                          Case{nan, 1, false}, Case{0.001, nan, false}, Case{-0.5, 0.1, true}})
        EXPECT_EQ(AdmissibleArrondiSousTemps(c.adm, c.t2), c.below) << c.adm << " " << c.t2;
}

TEST_F(ThermalStress, EndOfTheCircuit)
{
    struct Case {
        double ikEnd;
        double clearingAtEnd;
        bool known; // at the end
        int prot;
        int state;
        const char* why;
    };
    const Case cases[] = {
        {1000, 0.010, true, 1, kContrainteOk, "5 s withstood at 1 kA"},
        {1000, 6.0, true, 1, kContrainteFin, "cleared in 6 s: beyond 5 s"},
        {1000, 0.010, false, 1, kContrainteFin, "a clearing time that cannot be read fails"},
        {700, 0.010, true, 1, kContrainteFin, "700 A below Im 630 × 1.2"},
        {755, 0.010, true, 1, kContrainteFin, "just below the threshold"},
        {757, 0.010, true, 1, kContrainteOk, "just above it"},
    };
    for (const Case& c : cases) {
        // The 2000 A limit lies between the end current, 1000 A at most, and the 21 kA at the
        // origin. The slow or unreadable time therefore applies to the end alone, and a failure
        // there cannot be mistaken for one at the origin.
        ikMin = c.ikEnd;
        iLongTime = 2000;
        longTime = c.clearingAtEnd;
        unknownBelow = c.known ? 0 : 2000;
        can().ProtFictiveCir = uint8_t(c.prot);
        TRecCir rec = Motor(16);
        EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 16), c.state) << c.why;
    }
}

TEST_F(ThermalStress, MissingServiceFailsAndIsReportedOnce)
{
    // With a large section the conductor itself is no reason to fail, so the state comes from the
    // absent service. The check is repeated to show that the report is given once while the
    // failure stays.
    VerifServices().TempsCoupure = nullptr;
    TRecCir rec = Motor(95);
    EXPECT_NE(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 95), kContrainteOk);
    EXPECT_NE(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 95), kContrainteOk);
    EXPECT_EQ(Messages("Vérification impossible"), 1);
}

TEST_F(ThermalStress, ChecksThatDoNotRun)
{
    // 1.5 mm² withstands 21 kA for (143 × 1.5 / 21161)² = 0.1 ms, far below 10 ms, so an ok state
    // proves that the check was skipped.
    TRecCir rec = Motor(1.5);
    rec.IsCalcCC = false;
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 1.5), kContrainteOk) << "check off";
    rec = Motor(1.5);
    rec.DataSais.Longueur = 3;
    can().DefVar.CODE_NORME = 1;
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 1.5), kContrainteOk) << "3 m";
    // The record is left as it was, so the change of standard alone turns the skipped check into a
    // failing one.
    can().DefVar.CODE_NORME = 120;
    EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPhase, 1.5), kContrainteOrigine)
        << "a 3 m circuit is tested under a safety-installation standard";
}

TEST_F(ThermalStress, ProtectiveConductorOnAnEarthFault)
{
    struct Case {
        float id;
        uint8_t protUC, protUCA;
        int state;
        const char* why;
    };
    // A residual-current device on the circuit or upstream replaces the magnetic threshold: 500 A
    // is below 756 A and fails without one, but passes with either. 2000 A trips the breaker
    // without help.
    const Case cases[] = {
        {500, 1, 1, kContraintePEFin, "500 A below the magnetic threshold, no RCD"},
        {500, 2, 1, kContrainteOk, "the circuit's 300 mA RCD clears it"},
        {500, 1, 3, kContrainteOk, "an upstream 30 mA RCD clears it"},
        {2000, 1, 1, kContrainteOk, "above the threshold, withstood"},
    };
    ikAmont[3] = 1500; // below nothing at the origin that fails: 25 mm² withstands 10 ms
    for (const Case& c : cases) {
        TRecCir rec = Motor(25);
        rec.CtrlX1.ID = c.id;
        rec.DataSais.ProtUC = c.protUC;
        window->FAmont->FData.ProtUCA = c.protUCA;
        EXPECT_EQ(EtatContrainteThermique(*window, rec, 1, 4, kConducteurPE, 25), c.state) << c.why;
    }
    EXPECT_EQ(codes.back(), 14) << "an earth fault is read on the earth-fault curve";
}

TEST_F(ThermalStress, UpstreamClearingTime)
{
    TCAmont& a = *window->FAmont;
    a.FDataDisjA.TDeclench = 20;
    // Trip times are held in milliseconds and returned in seconds, so 20 becomes 0.020.
    EXPECT_DOUBLE_EQ(TempsCoupureAmont(*window, 5000), 0.020) << "no delayed threshold";
    a.FData.IInstA = 10000;
    a.FData.INCCA = 2000;
    a.FTempoA = 100;
    a.FDataDisjA.TolInst = 10;
    a.FDataDisjA.Tolerance_CC = 10;
    struct Case {
        double i;
        double t;
    };
    // The 10 % tolerances lower both thresholds: the delayed one from 2000 A to 1800 A, the
    // instantaneous one from 10000 A to 9000 A. Hence 1799 A takes 10 s, 1801 A takes the 100 ms
    // delay and 9001 A trips in 20 ms.
    for (const Case c : {Case{5000, 0.100}, Case{1000, 10}, Case{1799, 10}, Case{1801, 0.1}, Case{9001, 0.020},
                         Case{20000, 0.020}})
        EXPECT_DOUBLE_EQ(TempsCoupureAmont(*window, c.i), c.t) << c.i << " A";
    a.FData.NbreMaxProtParalA = 2;
    EXPECT_DOUBLE_EQ(TempsCoupureAmont(*window, 4000), 0.100) << "2000 A through each of two devices";
    window->FAmont.reset();
    // A negative time means unknown, so a caller has to test the sign before comparing it with a
    // limit; taken as a number it would look like instant clearing.
    EXPECT_LT(TempsCoupureAmont(*window, 4000), 0) << "no upstream data: unknown";
}

TEST_F(ThermalStress, DisconnectionOnAnEarthFault)
{
    TRecCir rec = Motor(16);
    rec.CtrlX1.ID = 1000;
    touchVoltage = 230;
    const double tmax = TempsCoupureMax(*window, rec, touchVoltage);
    // The clearing times below are fractions of this limit, so the test stops here if it is not
    // positive. Deriving them from the function keeps the test free of the limit's actual value.
    ASSERT_GT(tmax, 0);
    clearing = tmax / 2;
    EXPECT_TRUE(VerifTempsCoupureDefaut(*window, rec));
    EXPECT_FALSE(can().TfSupTAdmUC);
    EXPECT_FLOAT_EQ(can().TFonct_UC, float(tmax / 2));
    EXPECT_EQ(codes.back(), 3);
    clearing = tmax * 1.25;
    EXPECT_FALSE(VerifTempsCoupureDefaut(*window, rec));
    EXPECT_TRUE(can().TfSupTAdmUC);
    // The time goes back to half the limit, so the next failure is due to the 700 A current alone.
    // The steps after it also change one thing at a time from the state before them.
    clearing = tmax / 2;
    rec.CtrlX1.ID = 700;
    EXPECT_FALSE(VerifTempsCoupureDefaut(*window, rec)) << "below the magnetic threshold without RCD";
    rec.DataSais.ProtUC = 3;
    EXPECT_TRUE(VerifTempsCoupureDefaut(*window, rec)) << "with an RCD";
    clearingKnown = false;
    EXPECT_FALSE(VerifTempsCoupureDefaut(*window, rec)) << "a time that cannot be read is not in time";
    EXPECT_TRUE(can().TfSupTAdmUC);
}

TEST_F(ThermalStress, TimesShownOnTheCircuit)
{
    TRecCir rec = Motor(16);
    rec.CtrlX1.ID = 1000;
    touchVoltage = 230;
    ikAmont[1] = ikAmont[2] = ikAmont[3] = 20000;
    CalculTempsCir(*window, rec);
    // PE and phases at 20 kA: (143 × 16 / 20000)² = 13.1 ms.
    EXPECT_EQ(rec.CtrlX1.tUC, int(std::nearbyint(TempsCoupureMax(*window, rec, touchVoltage) * 1000)));
    EXPECT_EQ(rec.CtrlX1.tPE, 13);
    EXPECT_EQ(rec.CtrlX1.tPH, 13);
    EXPECT_EQ(rec.CtrlX1.tNE, 0) << "no neutral";
    // The absent neutral's time of 0 is not taken as a limit: the value stays at the 13 ms of the
    // PE and phases.
    EXPECT_EQ(rec.CtrlX1.tMaxProt, 13);

    rec = Motor(16);
    rec.DataSais.CabContenu = TContenu::tc3P;
    // 123 and 45 are marker values. They tell a field that was left alone from one that was
    // cleared, which is what separates this case from the next, where the same markers must become
    // 0.
    rec.CtrlX1.tUC = 123;
    rec.CtrlX1.tPE = 45;
    CalculTempsCir(*window, rec);
    EXPECT_EQ(rec.CtrlX1.tUC, 123) << "no PE, no earth network: left as it was";
    EXPECT_EQ(rec.CtrlX1.tPE, 45);

    rec = Motor(16);
    rec.IsCalcCC = rec.IsCalcCI = false;
    rec.CtrlX1.tUC = 123;
    rec.CtrlX1.tPE = 45;
    CalculTempsCir(*window, rec);
    EXPECT_EQ(rec.CtrlX1.tUC, 0) << "a PE but no check";
    EXPECT_EQ(rec.CtrlX1.tPE, 0);
    EXPECT_EQ(rec.CtrlX1.tPH, 0);
}

// A circuit with an earth network on a supply that has one: its times are
// worked out without the tables of the earth network's own times, and the
// options are as they were afterwards; without an earth network, with them.
TEST_F(ThermalStress, TimesShownOnACircuitWithAnEarthNetworkLeaveTheOptionsAsTheyWere)
{
    ASSERT_TRUE(window->SourceNormale());
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    window->SourceNormale()->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    touchVoltage = 230;
    ikAmont[1] = ikAmont[2] = ikAmont[3] = 20000;
    for (const bool tables : {false, true}) {
        for (const TTypeReseauTerre network : {TTypeReseauTerre::rt_MesureTe, TTypeReseauTerre::rt_SansResTe}) {
            window->FOptCalc.OptCalc.TfMaxUC_Tab4AB = tables;
            const TOptCalcul before = window->FOptCalc;
            TRecCir rec = Motor(16);
            rec.CtrlX1.ID = 1000;
            rec.DataSais.ModeCir = 1;
            rec.ReseauTerre.TypeResTerre = network;
            // The expected time is worked out under the options that the calculation should use:
            // with an earth network, the tables switched off; without one, unchanged.
            TOptCalcul asUsed = before;
            if (network != TTypeReseauTerre::rt_SansResTe)
                asUsed.OptCalc.TfMaxUC_Tab4AB = false;
            window->SetOptCalcTemp(asUsed);
            const int expected = int(std::nearbyint(TempsCoupureMax(*window, rec, touchVoltage) * 1000));
            // The options must be put back before the call, so that CalculTempsCir starts from the
            // original ones and the byte comparison below shows whether it restored them itself.
            window->SetOptCalcTemp(before);
            CalculTempsCir(*window, rec);
            EXPECT_EQ(rec.CtrlX1.tUC, expected) << tables << " " << int(network);
            EXPECT_EQ(std::memcmp(&window->FOptCalc, &before, sizeof before), 0) << tables << " " << int(network);
        }
    }
}

TEST_F(ThermalStress, EarthFaultKindOfTheCircuit)
{
    struct Case {
        TContenu contents;
        float spe;
        uint8_t protUC;
        uint8_t schema;
        bool calcCC;
        int kind;
        const char* why;
    };
    // The first row gives kind 4 and each later row changes one field of it. Switching off the
    // short-circuit check gives 3; an RCD, a PE section of 0, contents without PE or the TT scheme
    // is each enough for 1.
    const Case cases[] = {
        {TContenu::tc3PT, 16, 1, 3, true, 4, "TN, PE, no RCD: cleared by the breaker"},
        {TContenu::tc3PT, 16, 1, 3, false, 3, "... with the short-circuit check off"},
        {TContenu::tc3PT, 16, 2, 3, true, 1, "an RCD"},
        {TContenu::tc3PT, 0, 1, 3, true, 1, "no PE section"},
        {TContenu::tc3P, 16, 1, 3, true, 1, "contents without PE"},
        {TContenu::tc3PT, 16, 1, 2, true, 1, "TT without RCD delay"},
    };
    for (const Case& c : cases) {
        TRecCir rec = Motor(16);
        rec.DataSais.CabContenu = c.contents;
        rec.DataForc.SPE = c.spe;
        rec.DataSais.ProtUC = c.protUC;
        rec.IsCalcCC = c.calcCC;
        window->FAmont->FSchemaA = c.schema;
        EXPECT_EQ(TypeProtDefaut(*window, rec), c.kind) << c.why;
    }
}

} // namespace
} // namespace fer::veriftest
