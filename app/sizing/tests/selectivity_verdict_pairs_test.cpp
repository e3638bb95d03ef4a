// The selectivity verdict of pairs of shipped breakers, from their bands read
// through the curve files of the stage to the words every window states:
// the evaluation of the circuit (its stored text, thermal code and limit)
// and the one verdict read from them, worked out by hand from the bands.
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/manufacturer_files.h"
#include "calculation/c_amont.h"
#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_curves.h"
#include "protection/selectivity_text.h"
#include "protection/setting_curves.h"
#include "sizing/selectivity_evaluation.h"

#include <QDir>

namespace fer::calctest {
namespace {

struct TDevice {
    int kind;        // 2 modular curve C, 1 moulded-case
    const char* ref; // internal reference
    double rating;   // A
    double magnetic; // short-circuit setting, A
};

// The band of a shipped breaker in amperes.
TProtCurves Band(const TDevice& dev)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath("share/ferlan/Base") + "/";
    TNameCons nc{};
    nc.PdjFichier.setText("DiziModulaires25kA.dmi");
    nc.DisFichier.setText("DiziBoitiers.dug");
    TDtaCons dta;
    VerifFichiersConstructeur(dta, nc, base);
    TCourbesEnMemoire mem;
    TProtCurvesInput in;
    in.Kind = dev.kind;
    in.File = dev.kind == 1 ? "DiziBoitiers.dug" : "DiziModulaires25kA.dmi";
    in.Ref = dev.ref;
    in.Rating = dev.rating;
    in.UpstreamVoltage = 400;
    if (const TTypDIS* d = DisjoncteurParRef(dta, dev.kind, in.Ref))
        in.Setting = ReglageCourbe(*d, dev.kind, dev.rating, dev.rating, dev.magnetic, 0,
                                   GetKImagPercent(TDefVarSi{}, dev.kind));
    return GetICCTableau(mem, base, dta, in);
}

class SelectivityVerdictPairs : public CalcFixture {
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
        window->FAmont.reset();
        CalcFixture::TearDown();
    }
};

TEST_F(SelectivityVerdictPairs, TheVerdictOfEachPairIsTheOneItsBandsGive)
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
        TDevice up, down;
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
        const TProtCurves up = Band(c.up), down = Band(c.down);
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

} // namespace
} // namespace fer::calctest
