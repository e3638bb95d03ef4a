// A circuit whose protective path is a bare-copper earth network.
#include "verification_fixture.h"

#include "calculation/earth_network.h"
#include "sizing/bare_copper_earth.h"

namespace fer::veriftest {
namespace {

// Starts the tests from a 16 mm² motor circuit whose earth path is a single bare-copper run of 80
// m at 25 mm². Tests that need another situation change this circuit or a copy of it.
class BareCopperEarth : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        window->FOptCalc.OptCalcCab.KI2tTe = 143;
        rec = Motor(16);
        rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
        rec.ReseauTerre.CP = Run(80, 1, 25);
        rec.CtrlX1.ID = 2000;
        rec.DataForc.INCC = 630;
        can().TolCCDisj = 1;
        can().ProtFictiveCir = 1;
    }
    // The arguments are the length, the number of conductors, the section and the reactance per
    // unit length. The expected values below divide that reactance by 1000 before multiplying it
    // by the length.
    static TElementResTerre Run(int16_t length, int16_t n, float section, float x = 0.08f)
    {
        return TElementResTerre{length, n, section, x};
    }
    // Resistivity scaled so that Rho() × length / section compares directly with Rte.
    double Rho() { return can().DefVar.R0_20_CU / 1000.0; }
    TRecCir rec{};
};

TEST_F(BareCopperEarth, MeanModelOfTheRuns)
{
    TResTerre res{};
    res.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    res.CPP1 = Run(100, 1, 25, 0.1f);
    res.CPP2 = Run(50, 2, 35, 0.2f);
    res.SteTheo = 10;
    CalculRXResTerreMoyen(*window, res);
    // 3 conductors over 2 runs: a mean of 1 (whole division).
    EXPECT_NEAR(res.Rte, Rho() * 150 / 1 / 10, 1e-6);
    // The two reactances, 0.1 and 0.2, are averaged without regard to the lengths of their runs:
    // 150 × 0.15 / 1000 = 0.0225.
    EXPECT_NEAR(res.Xte, 150 * (0.15 / 1000) / 1, 1e-7);
    res.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    res.Rte = 7;
    CalculRXResTerreMoyen(*window, res);
    EXPECT_EQ(res.Rte, 7) << "a measured network is left as it is";
}

TEST_F(BareCopperEarth, LimitingRunTakesTheTrialSection)
{
    TResTerre res{};
    res.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    res.CP = Run(100, 1, 25);
    res.CPP2 = Run(50, 1, 25);
    res.CPP1 = Run(30, 2, 35);
    res.SteTheo = 10;
    CalculRXResTerreTheo(*window, res);
    // CP and CPP2 tie at 25 mm²: CP only takes the trial section.
    EXPECT_NEAR(res.Rte, Rho() * (100.0 / 10 + 50.0 / 25 + 30.0 / 70), 1e-6);
    // Parallel conductors divide the reactance, so the 30 m run with 2 conductors counts as 15 m:
    // 0.08e-3 × 165 = 0.0132. The same run counts as 2 × 35 = 70 mm² in the resistance above.
    EXPECT_NEAR(res.Xte, 0.08e-3 * (100 + 50 + 15), 1e-7);
}

TEST_F(BareCopperEarth, TimeTheNetworkWithstands)
{
    struct Case {
        float k;
        double current, expected;
    };
    // (143 × 25 / I)², at most 5 s; no current: 5 s; k 0 withstands nothing.
    for (const Case c : {Case{143, 1000, 5}, Case{143, 10000, 0.12780625}, Case{143, 0, 5}, Case{0, 10000, 0}}) {
        window->FOptCalc.OptCalcCab.KI2tTe = c.k;
        EXPECT_NEAR(TempsAdmTerre(*window, rec, c.current), c.expected, 1e-9) << c.k << " " << c.current;
    }
    // Only the case with k at 0 may raise this message; a current of 0 is an ordinary case.
    EXPECT_EQ(Messages("coefficient k du conducteur de terre nu non disponible"), 1);
}

TEST_F(BareCopperEarth, ThermalCheckOfTheNetwork)
{
    struct Case {
        const char* what;
        float id;
        float length;
        bool clearingKnown, avecLim, letThroughKnown;
        // A peak value: 30000 / √2 gives the 21.2 kA named in the cases. At 0 the upstream check
        // has nothing to compare.
        float ifMax;
        float section;
        uint8_t protUC;
        // 0 is withstood, 5 fails on the earth-fault loop and 2 fails on the upstream short
        // circuit. Unknown clearing times and unknown energies must give 5, never 0.
        int expected;
    };
    const Case cases[] = {
        {"withstands 2 kA for 10 ms", 2000, 80, true, false, true, 0, 25, 1, 0},
        {"no earth-fault current", 0, 80, true, false, true, 0, 25, 1, 0},
        {"a line of 3 m", 2000, 3, true, false, true, 0, 25, 1, 0},
        {"below the magnetic threshold", 500, 80, true, false, true, 0, 25, 1, 5},
        {"... under a residual-current device", 500, 80, true, false, true, 0, 25, 3, 0},
        {"clearing time unknown", 2000, 80, false, false, true, 0, 25, 1, 5},
        {"energy route", 2000, 80, true, true, true, 0, 25, 1, 0},
        {"energy unknown", 2000, 80, true, true, false, 0, 25, 1, 5},
        {"upstream 21.2 kA, 25 mm² withstands 29 ms", 2000, 80, true, false, true, 30000, 25, 1, 0},
        {"upstream 21.2 kA, 10 mm² only 5 ms", 2000, 80, true, false, true, 30000, 10, 1, 2},
        {"upstream, energy route", 2000, 80, true, true, true, 30000, 10, 1, 2},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps a result written to the circuit from reaching the next case;
        // the settings held outside the circuit are set again for each case too.
        TRecCir r = rec;
        r.CtrlX1.ID = c.id;
        r.DataSais.Longueur = c.length;
        r.DataHors.IfMax = c.ifMax;
        r.DataSais.ProtUC = c.protUC;
        r.ReseauTerre.CP = Run(80, 1, c.section);
        clearingKnown = c.clearingKnown;
        letThroughKnown = c.letThroughKnown;
        window->FOptCalc.OptCalcProt.AvecLim = c.avecLim;
        EXPECT_EQ(VerifContrainteTerre(*window, r, 4), c.expected) << c.what;
    }
}

TEST_F(BareCopperEarth, MissingLimitationCurveNeverPasses)
{
    window->FOptCalc.OptCalcProt.AvecLim = true;
    limitationCurve = false;
    rec.DataHors.IfMax = 30000;
    rec.ReseauTerre.CP = Run(80, 1, 10);
    // Without the curve the check must fall back on the clearing time and still find 10 mm² too
    // small, with the same state 2 as in the table of cases above.
    EXPECT_EQ(VerifContrainteTerre(*window, rec, 4), 2) << "I² × t of the clearing time decides";
    // The second call must give the same state without showing the message again, which the count
    // below verifies.
    EXPECT_EQ(VerifContrainteTerre(*window, rec, 4), 2);
    EXPECT_EQ(Messages("La courbe de limitation est absente"), 1);
}

TEST_F(BareCopperEarth, NoSearchWithoutBareCopperOrWhenAnRcdClearsTheFault)
{
    // Two ways of not searching are told apart: a network that is not bare copper keeps its
    // section of 12, whereas a residual-current device resets it to 0 because no section is
    // required.
    TRecCir measured = rec;
    measured.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    measured.ReseauTerre.SteTheo = 12;
    CalculSectionTerreTheo(*window, measured);
    EXPECT_EQ(measured.ReseauTerre.SteTheo, 12);
    TRecCir rcd = rec;
    rcd.DataSais.ProtUC = 3;
    rcd.ReseauTerre.SteTheo = 12;
    CalculSectionTerreTheo(*window, rcd);
    EXPECT_EQ(rcd.ReseauTerre.SteTheo, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(BareCopperEarth, SearchFindsTheLeastSectionThatPasses)
{
    // Criteria that pass once the network's copper section reaches 16.3 mm².
    const auto passe = [this](const TRecCir& r) { return SectionCuResTerre(*window, r.ReseauTerre) >= 16.3; };
    // Both criteria are replaced by simple thresholds, so the expected section is known exactly
    // and only the search itself is tested.
    VerifServices().CritereCourtCircuit = [&](TProjectDocument&, TRecCir& r, bool&, TErreursSignalees&) {
        return passe(r) ? 0 : 2;
    };
    VerifServices().CriterePersonnes = [&](TProjectDocument&, TRecCir& r, TErreursSignalees&, bool&) {
        return passe(r) ? 0 : 6;
    };
    TRecCir r = rec;
    CalculSectionTerreTheo(*window, r);
    EXPECT_NEAR(r.ReseauTerre.SteTheo, 16.3, 0.05);
    EXPECT_TRUE(shown.empty());

    // Criteria on the network's resistance: the mean model needs 24 mm², the
    // limiting-run model 18.1 mm²; the larger is kept.
    const double rMax = Rho() * 5;
    VerifServices().CriterePersonnes = [&](TProjectDocument&, TRecCir& c, TErreursSignalees&, bool&) {
        return c.ReseauTerre.Rte <= rMax ? 0 : 6;
    };
    // The short-circuit criterion now passes at every section, which leaves the resistance alone
    // to decide.
    VerifServices().CritereCourtCircuit = [](TProjectDocument&, TRecCir&, bool&, TErreursSignalees&) { return 0; };
    r = rec;
    // The runs now total 120 m with a mean of 1 conductor, since 3 / 2 is a whole division: 120 /
    // S ≤ 5 gives 24 mm². In the limiting-run model, 80 / S + 40 / 70 ≤ 5 gives 18.1 mm².
    r.ReseauTerre.CPP1 = Run(40, 2, 35);
    CalculSectionTerreTheo(*window, r);
    EXPECT_NEAR(r.ReseauTerre.SteTheo, 24, 0.05);
}

TEST_F(BareCopperEarth, SearchWithoutAnswerIsToldAndGivesNoSection)
{
    // A criterion that fails at every section leaves the search without a solution. It must end
    // with 0 and one message, not with the largest section tried.
    VerifServices().CritereCourtCircuit = [](TProjectDocument&, TRecCir&, bool&, TErreursSignalees&) { return 2; };
    TRecCir r = rec;
    CalculSectionTerreTheo(*window, r);
    EXPECT_EQ(r.ReseauTerre.SteTheo, 0);
    EXPECT_EQ(Messages("Résolution de S théorique impossible."), 1);
}

TEST_F(BareCopperEarth, SearchChangesOnlyTheTheoreticalSection)
{
    // Distinctive starting values, so that a search that forgets to restore one of them is
    // noticed. With 0 in IErrDon or R0TeCir, a mere reset would look like a restoration.
    window->FIgnorerAlerte = false;
    can().IErrDon = 7;
    can().R0TeCir = 0.25f;
    TRecCir r = rec;
    CalculSectionTerreTheo(*window, r);
    EXPECT_FALSE(can().IsCalcSteTheoEnCours);
    EXPECT_FALSE(window->FIgnorerAlerte);
    EXPECT_EQ(can().IErrDon, 7);
    EXPECT_EQ(can().R0TeCir, 0.25f);
    // The search may force values on the circuit while it tries sections; the caller must find its
    // own again.
    EXPECT_EQ(r.DataForc.SPHForce, rec.DataForc.SPHForce);
    EXPECT_EQ(r.DataForc.ProtecForce, rec.DataForc.ProtecForce);
    // Only the range is checked here, since the exact section is the subject of the search test
    // above.
    EXPECT_GE(r.ReseauTerre.SteTheo, 0);
    EXPECT_LE(r.ReseauTerre.SteTheo, 1200);
}

} // namespace
} // namespace fer::veriftest
