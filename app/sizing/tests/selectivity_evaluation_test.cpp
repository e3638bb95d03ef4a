// The selectivity of a circuit's protection against its upstream protection,
// and the side kept between the normal and the backup upstream protection.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "curves/circuit_chart.h"
#include "curves/orvo_chart.h"
#include "curves/tests/shipped_breaker_bands.h"
#include "protection/selectivity_text.h"
#include "sizing/curve_limits_memo.h"
#include "sizing/selectivity_evaluation.h"
#include "sizing/selectivity_sides.h"

#include "platform/files/disk_lookups.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace fer::calctest {
namespace {

class Selectivity : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        fer().Amont = TTRec::from(TnBoard("TD1", ""));
    }
    void TearDown() override
    {
        LecteurCourbesSelectivite() = &LitLimitesCourbes;
        CalcFixture::TearDown();
    }
    TDonAmont& up() { return window->FAmont->FData; }
    int Messages(const QString& part) const
    {
        return int(std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(part); }));
    }
    // A modular breaker of curve C (kind 2) set at `in` A on a 3PNT circuit of TD1.
    TRecCir Breaker(float in)
    {
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 10);
        rec.DataSais.ProtBase = 2;
        rec.DataSais.Longueur = 100;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.ModeCir = 1;
        rec.DataForc.INSUR = in;
        rec.DataForc.INCC = 10 * in;
        rec.DataResult.ICCMaxAv = 2.1f;
        rec.DataResult.ICCMaxAm = 20.1f;
        return rec;
    }
};

TEST_F(Selectivity, ResidualCurrentBySensitivityAndDelay)
{
    const struct {
        uint8_t protUC; // the circuit's device (3: 30 mA)
        double irUp;     // mA
        int16_t tUp;     // ms
        uint8_t codeUp;
        uint8_t expected;
    } rows[] = {
        {3, 300, 150, 2, 4}, // 300 mA S over 30 mA
        {3, 300, 0, 2, 3},   // undelayed: only the sensitivity holds
        {3, 100, 0, 2, 3},   // 100 mA, equal delays
        {3, 30, 150, 2, 2},  // same sensitivity: none, C83
        {3, 30, 150, 1, 5},  // ... unless the upstream has no RCD of its own
        {1, 300, 150, 2, 5}, // no RCD on the circuit: not applicable
        {3, 0, 150, 2, 5},
    };
    for (const auto& r : rows) {
        shown.clear();
        TRecCir rec = Breaker(40);
        rec.DataSais.ProtUC = r.protUC;
        rec.CtrlX1.zzIrDiff = 30;
        rec.CtrlX1.zzTempoDiff = 0;
        up().IrDiffA = r.irUp;
        up().TpDiffASel = r.tUp;
        up().ProtUCA = r.codeUp;
        EXPECT_EQ(SelectiviteDifferentielle(*window, rec), r.expected) << r.irUp << " " << r.tUp;
        EXPECT_EQ(Messages("Sélectivité différentielle nulle"), r.expected == 2 ? 1 : 0);
    }
}

TEST(SelectivityRatios, ThermalRatioFuseRatioAndTimeDelay)
{
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 2, 40, 63), 1); // C63 over C40: 1.58
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 2, 40, 50), 2); // 1.25
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 2, 40, 56), 2) << "exactly 1.4 is not selective";
    EXPECT_EQ(RapportSelectiviteThermique(4, 4, 1, 40, 52), 1) << "two long-delay trip units: 1.2";
    EXPECT_EQ(RapportSelectiviteThermique(4, 4, 1, 40, 48), 2);
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 7, 16, 32), 1) << "gG: above 1.6 × 16";
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 7, 16, 25), 2);
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 11, 40, 63), 3);
    EXPECT_EQ(RapportSelectiviteThermique(0, 0, 2, 40, 0), 3);
    EXPECT_DOUBLE_EQ(RapportFusibleI2(4), 2.1);
    EXPECT_DOUBLE_EQ(RapportFusibleI2(10), 1.9);
    EXPECT_DOUBLE_EQ(RapportFusibleI2(16), 1.6);
    EXPECT_TRUE(IsSelChrono(1, 20, 60));
    EXPECT_FALSE(IsSelChrono(1, 20, 59));
    EXPECT_FALSE(IsSelChrono(7, 20, 200)) << "fuses are not graded by delay";
}

TEST_F(Selectivity, SelectiveLength)
{
    const struct {
        TContenu contents;
        float limit; // A
        int expected;
    } rows[] = {
        {TContenu::tc3PNT, 6000, 27}, // round(100 × 2.1 × 14.1 / (6 × 18.0))
        {TContenu::tc3PNT, 0, 0},
        {TContenu::tc3PNT, 25000, 0}, // above the upstream current: selective for no length
    };
    for (const auto& r : rows) {
        TRecCir rec = Breaker(40);
        rec.DataSais.CabContenu = r.contents;
        rec.CtrlX1.LimSelect = r.limit;
        EXPECT_EQ(LongueurSelective(*window, rec, QString()), r.expected) << r.limit;
    }
    TRecCir rec = Breaker(40);
    rec.DataSais.CabContenu = TContenu::tcPNT;
    rec.CtrlX1.ICC1max = 2000;
    rec.DataHors.IfMax = 1000;
    up().Ik1MaxA = 10000;
    rec.CtrlX1.LimSelect = 5000;
    EXPECT_EQ(LongueurSelective(*window, rec, QString()), 25) << "100 × 2 × (10 − 5) / (5 × (10 − 2))";
}

TEST_F(Selectivity, ThermalSelectivityWithoutACurveAndTheC82Warning)
{
    const struct {
        double upstream;
        uint8_t thermal;
        int c82;
    } rows[] = {{63, 1, 0}, {50, 2, 1}};
    for (const auto& r : rows) {
        shown.clear();
        TRecCir rec = Breaker(40);
        up().ProtA = 2;
        up().INSurA = r.upstream;
        up().INCCA = float(10 * r.upstream);
        can().ProtFictiveCir = 2;
        bool tables = false, courbes = false;
        EvalueSelectiviteCir(*window, rec, nullptr, true, tables, courbes);
        EXPECT_TRUE(courbes);
        EXPECT_EQ(rec.CtrlX1.SelTherm, r.thermal) << r.upstream;
        EXPECT_EQ(Messages("Sélectivité thermique nulle au-delà de 50A    (C82)"), r.c82) << r.upstream;
        EXPECT_EQ(rec.CirConformite.TypeSelCC, 3)
            << "no chart could be read: the short circuit is not determined, never selective";
        EXPECT_NE(rec.DataResult.Selectivite.text(), "1");
    }
}

TEST_F(Selectivity, UnreadableCurvesAreNotDeterminedAndReadLimitsDecide)
{
    up().ProtA = 2;
    up().INSurA = 100;
    up().INCCA = 1000;
    const struct {
        bool read;
        double th, cc; // kA, or the codes 0, −1, −2
        uint8_t cc_code;
        float limit; // A
        const char* text;
    } rows[] = {
        {false, 0, 0, 3, 0, "3"}, // "3": not determined
        {true, 0, -1, 3, 0, "3"},
        {true, 0, 0, 1, 0, "1"},     // no crossing at all
        {true, 0, 30, 1, 0, "1"},    // crossing beyond the circuit's maximum
        {true, 0, -2, 2, 0, "0"},    // not selective
        {true, 0, 1.5, 1, 1500, "I<1.50kA"},
        {true, 0, 1.125, 1, 1125, "I<1.13kA"}, // an exact tie is rounded up
        {true, 0, 1.005, 1, 1005, "I<1.00kA"}, // just below its tie
    };
    for (const auto& r : rows) {
        LecteurCourbesSelectivite() = [&](TProjectDocument&, const TRecCir&) {
            TLimitesCourbes l;
            l.Lues = r.read;
            l.LimTh = r.th;
            l.LimCC = r.cc;
            return l;
        };
        TRecCir rec = Breaker(40);
        bool tables = false, courbes = false;
        EvalueSelectiviteCir(*window, rec, nullptr, false, tables, courbes);
        EXPECT_EQ(rec.CirConformite.TypeSelCC, r.cc_code) << r.read << " " << r.cc;
        EXPECT_NEAR(rec.CtrlX1.LimSelect, r.limit, 0.5) << r.cc;
        EXPECT_EQ(rec.DataResult.Selectivite.text(), r.text) << r.cc;
    }
}

// The verdict of pairs of shipped breakers, from their bands read through the
// curve files of the stage to the words every window states: the evaluation
// of the circuit (its stored text, thermal code and limit) and the one
// verdict read from them, worked out by hand from the bands.
TEST_F(Selectivity, TheVerdictOfEachPairOfShippedBreakersIsTheOneItsBandsGive)
{
    const QString totale = QStringLiteral("Sélectivité totale");
    const QString nulle = QStringLiteral("Aucune sélectivité (les deux protections amont et aval déclenchent)");
    const auto partielle = [](const char* a) {
        return QStringLiteral("Sélectivité partielle (limite de sélectivité: %1)").arg(QString::fromUtf8(a));
    };
    // The bands (A, s): a modular C of rating In trips within (1.45 In, 1 h),
    // (2.55 In, 60 s; 120 s above 32 A), (10 In, 0.1 s), (15 In, 5 ms) and
    // does not trip before (1.13 In, 1 h), (2.55 In, 1 s), (5 In, 0.1 s),
    // (7.5 In, 5 ms), straight lines between on log scales. A moulded-case
    // thermal-magnetic unit of Ir = In does not trip before 1.05 Ir for
    // 1 h, 20 s at 3 Ir falling as 1/I², down to 0.8 × its short-circuit
    // setting Im, where it falls to some ms.
    const struct {
        const char* what;
        test::TShippedBreaker up, down;
        double ikMax, ikEnd; // kA: at the upstream end (the circuit's origin), at the circuit's end
        const char* text;    // the stored selectivity text
        uint8_t thermal;     // SelTherm
        double limit;        // A, 0 none
        QString verdict;
    } cases[] = {
        // Modular under modular, C16 under C40: the C16 band clears 102 A in
        // 60 × (102 / 40.8)^-4.68 = 0.82 s where the C40 holds for 1 s, and
        // ends at 240 A in 5 ms, still under the C40 bound (0.1 s at 200 A
        // falling to 5 ms at 300 A: 0.026 s at 240 A). Past the end of the
        // C16 band both may trip from the C40's instantaneous threshold,
        // 5 × 40 = 200 A, below the 2.1 kA fault at the circuit's end.
        {"C16 under C40", {2, "DZCX40", 40, 400}, {2, "DZCX16", 16, 160}, 20.1, 2.1, "I<0.20kA", 1, 200,
         partielle("200 A")},
        // Modular under moulded-case, the pair of a small sub-board: a C10
        // under a 16 A thermal-magnetic unit set to Im = 5 In = 80 A. The
        // unit's bound holds 11.25 s at 4 Ir = 64 A, and falls there (0.8 ×
        // 80 A) to its instantaneous time; the C10 still needs 60 × (64 /
        // 25.5)^-4.68 = 0.81 s at 64 A. The bands part at 64 A in the overload
        // zone: selective up to 64 A (the C82 warning's figure), not on a
        // short circuit (C81, text "0").
        {"C10 under a 16 A moulded-case set to 80 A", {1, "DZM16", 16, 80}, {2, "DZCX10", 10, 100}, 1.1, 0.43, "0",
         2, 64, partielle("64 A")},
        // No crossing: C10 under C63 for a fault of 120 A, within both bands
        // (at 120 A the C10 clears in 0.1 × (120 / 100)^-7.39 = 0.026 s, the
        // C63 holds for 1 s and more): selective for every current.
        {"C10 under C63, the fault within both bands", {2, "DZCX63", 63, 630}, {2, "DZCX10", 10, 100}, 0.12, 0.12,
         "1", 1, 0, totale},
        // Both trip: a C16 under a C10. The C10's bound (11.3 A for 1 h, 25.5 A
        // for 1 s) lies left of the C16's total clearing (23.2 A within 1 h,
        // 40.8 A within 60 s) all along: the upstream trips first at any
        // current, no limit.
        {"C16 under C10", {2, "DZCX10", 10, 100}, {2, "DZCX16", 16, 160}, 3, 1, "0", 2, 0, nulle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TProtCurves up = test::ShippedBand(c.up), down = test::ShippedBand(c.down);
        ASSERT_TRUE(up.CrbesTCOk);
        ASSERT_TRUE(down.CrbesTCOk);
        TCAmont& a = *window->FAmont;
        a.FData.ProtA = uint8_t(c.up.kind);
        a.FData.IcuNomA = 25;
        a.FData.INSurA = c.up.rating;
        a.FData.CalibreA = c.up.rating;
        a.FData.INCCA = float(c.up.magnetic);
        a.FData.CrbesTCOkA = true;
        a.DonCrbeTCMinA = up.TCMin;
        a.DonCrbeTCMaxA = up.TCMax;
        a.DonCrbeRthMinA = a.DonCrbeRthMaxA = TDataCourbe{};
        TRecCan& k = can();
        k.DonCrbeTCMin = down.TCMin;
        k.DonCrbeTCMax = down.TCMax;
        k.DonCrbeRthMin = k.DonCrbeRthMax = TDataCourbe{};
        k.CrbesTCOk = true;
        can().ProtFictiveCir = 2;
        TRecCir rec = MultiCoreCircuit("C8", "TD1", 2.5f);
        rec.DataSais.ProtBase = uint8_t(c.down.kind);
        rec.DataSais.Longueur = 30;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.ModeCir = 1;
        rec.DataForc.INSUR = c.down.rating;
        rec.DataForc.INCC = float(c.down.magnetic);
        rec.DataForc.ProtCalibre = c.down.rating;
        rec.CtrlX1.PCProtection = 25;
        rec.DataResult.ICCMaxAm = float(c.ikMax);
        rec.DataResult.ICCMaxAv = float(c.ikEnd);
        shown.clear();
        bool tables = false, courbes = false;
        EvalueSelectiviteCir(*window, rec, nullptr, true, tables, courbes);
        EXPECT_TRUE(courbes) << "told by the curves";
        EXPECT_EQ(rec.DataResult.Selectivite.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(rec.CtrlX1.SelTherm, c.thermal);
        EXPECT_NEAR(rec.CtrlX1.LimSelect, c.limit, std::max(1.0, 0.02 * c.limit));
        const TVerdictSelectivite v = VerdictSelectivite(rec.DataResult.Selectivite.text(), rec.CtrlX1.LimSelect);
        // The limit is told in whole amperes: the figure read on the chart rounds to the one worked by hand.
        TVerdictSelectivite exact = v;
        exact.Limite = c.limit;
        EXPECT_EQ(exact.Texte(), c.verdict);
        EXPECT_EQ(v.Nature, exact.Nature);
        if (c.thermal == 2) {
            // The report says it as the verdict does: thermal selectivity up
            // to the limit only, and none on a short circuit.
            const QString c82 = QStringLiteral("Sélectivité thermique nulle au-delà de %1A").arg(c.limit, 0, 'f', 0);
            bool told = false;
            for (const QString& s : shown)
                told = told || (c.limit > 0 && s.contains(c82));
            EXPECT_EQ(told, c.limit > 0) << shown.join('|').toStdString();
        }
    }
}

// A curve record of (time s, current A) points.
TDataCourbe CurveOf(std::initializer_list<std::pair<double, double>> points)
{
    TDataCourbe c{};
    c.Num = 1;
    c.Nom.setText("T");
    int k = 1;
    for (const auto& [t, i] : points)
        c.PtData.set(k++, TPointCourbe{t, i});
    return c;
}

TEST_F(Selectivity, TheLimitsReadOnTheRolesTheyNeedAreThoseOfTheWholeChart)
{
    // Each role gets a curve of its own, so that a role left out or taken
    // for another moves the answers.
    const TDataCourbe upMin = CurveOf({{1000, 100}, {100, 200}, {10, 1000}, {0.02, 4000}, {0.004, 50000}});
    const TDataCourbe upMax = CurveOf({{3000, 140}, {300, 300}, {30, 1500}, {0.05, 6000}, {0.01, 60000}});
    const TDataCourbe upRthMax = CurveOf({{5000, 130}, {500, 320}, {50, 700}, {8, 1800}});
    const TDataCourbe upRthMin = CurveOf({{3000, 110}, {300, 250}, {30, 600}, {5, 1500}});
    const TDataCourbe cirMin = CurveOf({{500, 42}, {50, 60}, {5, 150}, {0.005, 300}, {0.002, 15000}});
    const TDataCourbe cirMax = CurveOf({{1000, 50}, {100, 80}, {10, 200}, {0.01, 400}, {0.005, 20000}});
    const TDataCourbe cirRthMax = CurveOf({{2000, 45}, {200, 90}, {20, 250}, {2, 600}});
    const TDataCourbe cirRthMin = CurveOf({{1500, 43}, {150, 70}, {15, 180}, {1.5, 500}});
    const struct {
        int upKind, cirKind;
        bool upCurves; // else the upstream's generic curves from its settings
        float ikMax;   // kA at the upstream end
    } rows[] = {
        {2, 2, true, 20.1f},  {2, 2, true, 1.2f},   {6, 2, true, 20.1f}, {2, 8, true, 20.1f},
        {9, 6, true, 3.5f},   {2, 2, false, 20.1f}, {6, 9, false, 8.f},  {7, 2, true, 20.1f},
        {2, 7, true, 0.2f},
    };
    int limits = 0;
    for (const auto& r : rows) {
        TCAmont& a = *window->FAmont;
        a.FData.ProtA = r.upKind;
        a.FData.IcuNomA = 50;
        a.FData.INSurA = 100;
        a.FData.CalibreA = 100;
        a.FData.INCCA = 1000;
        a.DonCrbeTCMinA = r.upCurves ? upMin : TDataCourbe{};
        a.DonCrbeTCMaxA = r.upCurves ? upMax : TDataCourbe{};
        a.DonCrbeRthMaxA = upRthMax;
        a.DonCrbeRthMinA = upRthMin;
        TRecCan& can = window->FRecCan;
        can.DonCrbeTCMin = cirMin;
        can.DonCrbeTCMax = cirMax;
        can.DonCrbeRthMax = cirRthMax;
        can.DonCrbeRthMin = cirRthMin;
        TRecCir rec = Breaker(40);
        rec.DataSais.ProtBase = uint8_t(r.cirKind);
        rec.CtrlX1.PCProtection = 10;
        rec.IkLimMax = r.ikMax;

        TOrvoChart whole(false);
        const bool drawn = DrawCourbesCir(whole, *window, rec);
        const TLimitesCourbes lean = LitLimitesCourbes(*window, rec);
        ASSERT_EQ(lean.Lues, drawn) << r.upKind << " " << r.cirKind;
        if (!drawn)
            continue;
        const double th = whole.GetLimSelTh().X, cc = whole.GetLimSelCC().X;
        EXPECT_EQ(lean.LimTh, th) << r.upKind << " " << r.cirKind << " " << r.upCurves;
        EXPECT_EQ(lean.LimCC, cc) << r.upKind << " " << r.cirKind << " " << r.upCurves;
        EXPECT_EQ(lean.WithLimit, whole.FWithLimit) << r.upKind << " " << r.cirKind;
        EXPECT_EQ(lean.TempsAval, std::nearbyint(whole.GetTfonc(5, r.ikMax) * 1000)) << r.upKind << " " << r.cirKind;
        EXPECT_EQ(lean.TempsAmont, std::nearbyint(whole.GetTfonc(0, r.ikMax) * 1000)) << r.upKind << " " << r.cirKind;
        limits += cc > 0 || th > 0;
    }
    EXPECT_GE(limits, 3) << "the cases cross";
}

// A modular breaker upstream (kind 2) set at 100 A, 1000 A magnetic, 50 kA.
void UpstreamBreaker(TCAmont& a)
{
    a.FData.ProtA = 2;
    a.FData.IcuNomA = 50;
    a.FData.INSurA = 100;
    a.FData.CalibreA = 100;
    a.FData.INCCA = 1000;
}

bool SameLimits(const TLimitesCourbes& a, const TLimitesCourbes& b)
{
    return a.Lues == b.Lues && a.LimTh == b.LimTh && a.LimCC == b.LimCC && a.WithLimit == b.WithLimit &&
           a.TempsAval == b.TempsAval && a.TempsAmont == b.TempsAmont;
}

// Within a calculation run the limits of a chart are kept: the same chart
// again is answered at once, and a chart that differs in one device figure,
// one curve or the fault current gets its own answer, the one it gets
// outside a run.
TEST_F(Selectivity, TheLimitsKeptDuringARunAreThoseOfTheirOwnChart)
{
    const TDataCourbe upMin = CurveOf({{1000, 100}, {100, 200}, {10, 1000}, {0.02, 4000}, {0.004, 50000}});
    const TDataCourbe upMin2 = CurveOf({{1000, 60}, {100, 90}, {10, 400}, {0.02, 2500}, {0.004, 50000}});
    const TDataCourbe upRthMin = CurveOf({{3000, 110}, {300, 250}, {30, 600}, {5, 1500}});
    const TDataCourbe cirMax = CurveOf({{1000, 50}, {100, 80}, {10, 200}, {0.01, 400}, {0.005, 20000}});
    const TDataCourbe cirMax2 = CurveOf({{1000, 50}, {100, 80}, {10, 200}, {0.01, 400}, {0.008, 20000}});
    TCAmont& a = *window->FAmont;
    TRecCan& can = window->FRecCan;
    TRecCir rec;
    const auto base = [&] {
        UpstreamBreaker(a);
        a.DonCrbeTCMinA = a.DonCrbeTCMaxA = upMin;
        a.DonCrbeRthMinA = a.DonCrbeRthMaxA = upRthMin;
        can.DonCrbeTCMin = can.DonCrbeTCMax = cirMax;
        rec = Breaker(40);
        rec.CtrlX1.PCProtection = 10;
        rec.IkLimMax = 20.1f;
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"fault current", [&] { rec.IkLimMax = 1.2f; }},
        {"upstream curve", [&] { a.DonCrbeTCMinA = upMin2; }},
        {"upstream kind", [&] { a.FData.ProtA = 6; }},
        {"circuit curve", [&] { can.DonCrbeTCMax = cirMax2; }},
        {"circuit kind", [&] { rec.DataSais.ProtBase = 12; }}, // a switch: no short-circuit limit
    };
    base();
    const TLimitesCourbes first = LitLimitesCourbes(*window, rec);
    ASSERT_TRUE(first.Lues);
    for (const auto& c : cases) {
        base();
        c.change();
        const TLimitesCourbes own = LitLimitesCourbes(*window, rec); // outside a run: nothing kept
        ASSERT_FALSE(SameLimits(own, first)) << c.what << ": the case moves no answer";
        const platform::DiskLookupScope run;
        base();
        EXPECT_TRUE(SameLimits(LitLimitesCourbes(*window, rec), first)) << c.what;
        EXPECT_NE(LimitesCourbesGardees(CourbesCirChart(*window, rec, true, false), rec.IkLimMax), nullptr)
            << c.what << ": the same chart again is kept";
        c.change();
        EXPECT_TRUE(SameLimits(LitLimitesCourbes(*window, rec), own)) << c.what;
    }
    // A run keeps nothing for the next one, and nothing is kept outside a run.
    base();
    {
        const platform::DiskLookupScope run;
        LitLimitesCourbes(*window, rec);
    }
    const TCourbesCirChart chart = CourbesCirChart(*window, rec, true, false);
    EXPECT_EQ(LimitesCourbesGardees(chart, rec.IkLimMax), nullptr);
    const platform::DiskLookupScope next;
    EXPECT_EQ(LimitesCourbesGardees(chart, rec.IkLimMax), nullptr);
}

// Boards fed by devices of the same figures: the chart of a circuit under
// the second is the one kept for the first, whatever the devices' marks.
TEST_F(Selectivity, UpstreamDevicesAlikeButForTheirMarksShareTheLimitsKept)
{
    TCAmont& a = *window->FAmont;
    UpstreamBreaker(a);
    a.DonCrbeTCMinA = CurveOf({{1000, 100}, {100, 200}, {10, 1000}, {0.02, 4000}, {0.004, 50000}});
    window->FRecCan.DonCrbeTCMax = CurveOf({{1000, 50}, {100, 80}, {10, 200}, {0.01, 400}, {0.005, 20000}});
    TRecCir rec = Breaker(40);
    rec.CtrlX1.PCProtection = 10;
    rec.IkLimMax = 20.1f;
    const platform::DiskLookupScope run;
    a.FData.RepereA = QStringLiteral("C1");
    a.FData.DesignA = QStringLiteral("Départ TD1");
    a.FData.FicProtA = QStringLiteral("MAKER1");
    const TLimitesCourbes first = LitLimitesCourbes(*window, rec);
    a.FData.RepereA = QStringLiteral("C7");
    a.FData.DesignA = QStringLiteral("Départ TD2");
    a.FData.FicProtA = QStringLiteral("MAKER2");
    EXPECT_NE(LimitesCourbesGardees(CourbesCirChart(*window, rec, true, false), rec.IkLimMax), nullptr);
    EXPECT_TRUE(SameLimits(LitLimitesCourbes(*window, rec), first));
    a.FData.INSurA = 80; // another figure: a chart of its own
    EXPECT_EQ(LimitesCourbesGardees(CourbesCirChart(*window, rec, true, false), rec.IkLimMax), nullptr);
}

// A short circuit not selective is told with the side of the upstream device.
TEST_F(Selectivity, TheShortCircuitFailureIsToldForItsSide)
{
    up().ProtA = 2;
    up().INSurA = 100;
    up().INCCA = 1000;
    LecteurCourbesSelectivite() = [](TProjectDocument&, const TRecCir&) {
        TLimitesCourbes l;
        l.Lues = true;
        l.LimTh = 0;
        l.LimCC = -2;
        return l;
    };
    const struct {
        bool backup;
        uint8_t mode;
        const char* side;
    } rows[] = {{false, 1, " "}, {true, 1, "Normal"}, {true, 3, "Secours"}};
    for (const auto& r : rows) {
        shown.clear();
        if (r.backup) {
            window->FAmontS = std::make_unique<TCAmont>();
            window->FAmontS->FData = up();
        }
        TRecCir rec = Breaker(40);
        rec.DataSais.ModeCir = r.mode;
        bool tables = false, courbes = false;
        EvalueSelectiviteCir(*window, rec, nullptr, true, tables, courbes);
        EXPECT_EQ(rec.CirConformite.TypeSelCC, 2) << r.side;
        EXPECT_EQ(Messages(QStringLiteral("Sélectivité sur court-circuit nulle avec l'amont %1 (C81)").arg(r.side)), 1)
            << r.side << " " << shown.join('|').toStdString();
    }
}

TEST_F(Selectivity, GradeOfAResult)
{
    up().ProtA = 2;
    const struct {
        const char* text;
        uint8_t calc, cc, thermal;
        float limit;
        int grade;
    } rows[] = {
        {"1", 1, 1, 0, 0, 60}, {"1", 1, 1, 6, 0, 62}, {"1+", 1, 1, 0, 0, 50}, {"1", 2, 1, 1, 0, 71},
        {"2", 1, 1, 0, 0, 100}, {"0", 1, 2, 2, 0, 143}, {"I<1.50kA", 6, 1, 3, 1500, 114},
        {"1", 7, 1, 0, 0, 30}, {"3", 6, 3, 3, 0, 204},
    };
    for (const auto& r : rows) {
        TRecCir rec{};
        rec.DataResult.Selectivite.setText(r.text);
        rec.CirConformite.TypeCalcSel = r.calc;
        rec.CirConformite.TypeSelCC = r.cc;
        rec.CtrlX1.SelTherm = r.thermal;
        rec.CtrlX1.LimSelect = r.limit;
        EXPECT_EQ(NoteSelectiviteCir(*window, rec), r.grade) << r.text << " " << int(r.calc);
    }
    up().ProtA = 15;
    EXPECT_EQ(NoteSelectiviteCir(*window, TRecCir{}), 10) << "no upstream device";
}

TEST_F(Selectivity, BothUpstreamSidesTheWorseKeptAndTheNormalDataBack)
{
    window->FAmontS = std::make_unique<TCAmont>();
    TCAmont* normal = window->FAmont.get();
    TCAmont* backup = window->FAmontS.get();
    normal->FData.ProtA = 2;
    normal->FData.INSurA = 63; // thermally selective
    normal->FData.INCCA = 630;
    backup->FData.ProtA = 2;
    backup->FData.INSurA = 50; // not selective beyond a current
    backup->FData.INCCA = 500;
    // The chart answers by the upstream setting it is drawn with.
    LecteurCourbesSelectivite() = [](TProjectDocument& d, const TRecCir&) {
        TLimitesCourbes l;
        l.Lues = true;
        l.LimTh = d.Amont()->FData.INSurA > 60 ? 0 : 0.5;
        l.LimCC = 0;
        return l;
    };
    TRecCir rec = Breaker(40);
    rec.DataSais.ModeCir = 2;
    CalculSelectiviteAmonts(*window, rec, nullptr);
    EXPECT_EQ(window->FAmont.get(), normal) << "the normal upstream data are back in place";
    EXPECT_EQ(window->FAmontS.get(), backup);
    EXPECT_EQ(rec.DataSais.ModeCir, 2);
    EXPECT_EQ(rec.ModeSelI, 3) << "the backup side is the worse one and is kept";
    EXPECT_EQ(rec.CtrlX1.SelTherm, 2);

    // A normal side without selectivity established never evaluates the backup side.
    LecteurCourbesSelectivite() = [](TProjectDocument&, const TRecCir&) { return TLimitesCourbes{}; };
    TRecCir other = Breaker(40);
    other.DataSais.ModeCir = 2;
    CalculSelectiviteAmonts(*window, other, nullptr);
    EXPECT_EQ(other.ModeSelI, 0);
    EXPECT_EQ(window->FAmont.get(), normal);
}

TEST_F(Selectivity, AnExceptionWhileTheBackupSideIsEvaluatedPutsTheUpstreamDataBack)
{
    window->FAmontS = std::make_unique<TCAmont>();
    TCAmont* normal = window->FAmont.get();
    normal->FData.ProtA = 2;
    normal->FData.INSurA = 100;
    normal->FData.INCCA = 1000;
    window->FAmontS->FData = normal->FData;
    int calls = 0;
    LecteurCourbesSelectivite() = [&](TProjectDocument&, const TRecCir&) -> TLimitesCourbes {
        if (++calls > 1)
            throw std::runtime_error("chart");
        TLimitesCourbes l;
        l.Lues = true;
        l.LimTh = 0;
        l.LimCC = 0;
        return l;
    };
    TRecCir rec = Breaker(40);
    rec.DataSais.ModeCir = 2;
    EXPECT_THROW(CalculSelectiviteAmonts(*window, rec, nullptr), std::runtime_error);
    EXPECT_EQ(window->FAmont.get(), normal);
    EXPECT_EQ(rec.DataSais.ModeCir, 2) << "the closing ran";
}

} // namespace
} // namespace fer::calctest
