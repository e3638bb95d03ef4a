// The charts of a circuit: the curves a selectivity chart holds (built for
// the calculation or drawn), greyed when its status says so, the labels of
// the fault currents; and the selectivity limit of two shipped breakers read
// through the curve files.
#include "calcrules/manufacturer_files.h"
#include "calculation/c_amont.h"
#include "curves/circuit_curve_charts.h"
#include "curves/orvo_chart.h"
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_curves.h"
#include "records/rec_cir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fer;

namespace {

// A tripping curve of (time s, current A) points.
TDataCourbe Curve(int num, std::initializer_list<std::pair<double, double>> ti)
{
    TDataCourbe c{};
    c.Num = num;
    c.Nom.setText("B");
    int k = 1;
    for (const auto& [t, i] : ti)
        c.PtData.set(k++, TPointCourbe{t, i});
    return c;
}

class SelectivityChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        doc->FAmont = std::make_unique<TCAmont>();
        TCAmont& a = *doc->Amont();
        // The upstream band drops at 630 A (non-tripping) and 1260 A (total clearing).
        a.DonCrbeTCMaxA = Curve(3, {{3600, 600}, {10, 1200}, {10, 1260}, {0.02, 1261}});
        a.DonCrbeTCMinA = Curve(3, {{3600, 300}, {10, 600}, {10, 630}, {0.01, 631}});
        TRecCan& can = doc->FRecCan;
        can.DonCrbeTCMax = Curve(1, {{3600, 50}, {10, 100}, {0.02, 400}, {0.01, 2000}});
        can.DonCrbeTCMin = Curve(1, {{3600, 40}, {10, 80}, {0.01, 200}, {0.005, 1000}});
        cir.TypeProt = 2;
        cir.Icu = 25;
        cir.Repere = "C4";
        cir.Familles = "DZCX 40A";
        cir.IkMaxAv = 5000;
        cir.IkMinAv = 1200;
        cir.IkMaxAm = 8000;
        up = cir;
        up.Repere = "TGBT";
        up.Familles = "DZCX 63A";
        none.TypeProt = 15;
    }
    void TearDown() override { FreeCourbesChart(); }
    std::vector<int> Roles() const
    {
        std::vector<int> roles;
        const TOrvoChart& c = *GCourbesChart();
        for (int i = 0; i < c.Count(); ++i)
            roles.push_back(c.Items(i).DataCrbes().Crbe);
        return roles;
    }
    std::unique_ptr<TMDIChild> doc;
    TProtGraphData cir, up, none;
};

} // namespace

// Built for the calculation: the circuit's maximum and the upstream minimum
// curves only; drawn: both bands, maxima first.
TEST_F(SelectivityChart, ABuildWithoutDrawingHoldsTheCurvesTheLimitsRead)
{
    ComposeSelectivite(*doc, TChartTarget{}, cir, 0, false, false, false, false, false, 0, 0, false,
                       platform::TRect{}, none, up);
    ASSERT_TRUE(GCourbesChart());
    EXPECT_EQ(GCourbesChart()->Canvas(), nullptr);
    EXPECT_EQ(Roles(), (std::vector<int>{5, 0}));
    // The limit of the two bands: the upstream non-tripping curve drops at 630 A.
    EXPECT_NEAR(GCourbesChart()->GetLimSelCC().X, 0.630, 0.630 * 0.01);
    FreeCourbesChart();
    {
        const THVLVCurvesScope hvlv;
        ComposeSelectivite(*doc, TChartTarget{}, cir, 0, false, false, false, false, false, 0, 0, false,
                           platform::TRect{}, none, up);
        EXPECT_EQ(Roles(), (std::vector<int>{1, 5, 0}));
    }
    FreeCourbesChart();
    platform::TMetafile page(700, 450);
    platform::TMetafileCanvas mc(page);
    TChartTarget t;
    t.Canvas = &mc.canvas();
    ComposeSelectivite(*doc, t, cir, 1, false, false, false, false, false, 0, 0, true, platform::TRect{0, 0, 700, 450},
                       none, up);
    EXPECT_EQ(Roles(), (std::vector<int>{1, 5, 4, 0}));
    mc.End();
    const QStringList texts = page.Texts();
    EXPECT_TRUE(texts.contains("Sélectivité branche N"));
    // The fault-current labels: IkMin and IkMax of the circuit, IkMax upstream.
    bool ikMin = false, ikMaxAm = false;
    for (const QString& s : texts) {
        ikMin = ikMin || s.startsWith("IkMin Av=");
        ikMaxAm = ikMaxAm || s.startsWith("IkMax Am=");
    }
    EXPECT_TRUE(ikMin);
    EXPECT_TRUE(ikMaxAm);
}

TEST_F(SelectivityChart, AGreyedChartDrawsEveryCurveGrey)
{
    platform::TMetafile page(700, 450);
    platform::TMetafileCanvas mc(page);
    TChartTarget t;
    t.Canvas = &mc.canvas();
    ComposeSelectivite(*doc, t, cir, 0, true, false, false, false, false, 0, 0, true, platform::TRect{0, 0, 700, 450},
                       none, up);
    const TOrvoChart& c = *GCourbesChart();
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_EQ(c.Items(i).Attributs().Color, 0x808080u) << i;
    // With only the circuit, the upstream device is not drawn and the grid not shown.
    FreeCourbesChart();
    ComposeSelectivite(*doc, t, cir, 0, false, false, false, false, true, 0, 0, true, platform::TRect{0, 0, 700, 450},
                       none, up);
    EXPECT_EQ(Roles(), (std::vector<int>{5, 4}));
    EXPECT_FALSE(GCourbesChart()->Grid().FToDrawGrid);
    EXPECT_TRUE(GCourbesChart()->IsFixedScale());
}

TEST_F(SelectivityChart, AGenericCapableUpstreamDeviceWithoutCurveGetsGenericCurves)
{
    doc->Amont()->DonCrbeTCMaxA = TDataCourbe{};
    doc->Amont()->DonCrbeTCMinA = TDataCourbe{};
    up.TypeProt = 1;
    up.IrCC = 0.8;
    up.TolCRMax = up.TolCRMin = 20;
    up.TfInst = 0.03;
    up.Icu = 36;
    ComposeSelectivite(*doc, TChartTarget{}, cir, 0, false, false, false, false, false, 0, 0, false,
                       platform::TRect{}, none, up);
    const int n = GCourbesChart()->GetNumCrbe(0);
    ASSERT_GE(n, 0);
    EXPECT_TRUE(GCourbesChart()->Items(n).IsGeneric());
    // The generic minimum curve drops at 800 A less 20 %.
    EXPECT_NEAR(GCourbesChart()->Grid().GetWinXToX(GCourbesChart()->Items(n).Win(6).X), 0.64, 0.002);
}

// A chart that cannot show the selectivity says why after its "not dealt
// with" text, on the circuit's own device or the one upstream.
TEST_F(SelectivityChart, AChartWithoutTheSelectivityTellsWhy)
{
    const QString nonTraitee = QStringLiteral("Sélectivité par superposition de courbes non traitée : ");
    const struct {
        uint8_t kind, up;
        float icuUp; // kA
        const char* board;
        const char* why;
    } cases[] = {
        {2, 0, 0, "TGBT", "aucune protection en amont du circuit (le tableau TGBT n'a pas d'appareil d'arrivée)."},
        {2, 15, 0, "", "aucune protection en amont du circuit."},
        {2, 11, 0, "TGBT", "l'appareil amont Q0 ne déclenche pas sur surintensité."},
        {2, 1, 0, "TGBT", "le pouvoir de coupure de la protection amont Q0 n'est pas connu."},
        {15, 2, 25, "TGBT", "le circuit n'a pas d'appareil de protection."},
        {12, 2, 25, "TGBT", "l'appareil du circuit ne déclenche pas sur surintensité."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " under " << int(c.up));
        TDonAmont& a = doc->Amont()->FData;
        a.ProtA = c.up;
        a.IcuNomA = c.icuUp;
        a.RepereA = QStringLiteral("Q0");
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C4"));
        rec.DataSais.TabAmont.setText(QString::fromLatin1(c.board));
        rec.DataSais.ProtBase = c.kind;
        rec.DataSais.TypRecepteur = 4;
        platform::TMetafile page(700, 450);
        platform::TMetafileCanvas mc(page);
        TChartTarget t;
        t.Canvas = &mc.canvas();
        EXPECT_EQ(DrawCourbesCir(*doc, t, platform::TRect{0, 0, 700, 450}, false, false, false, false, 0, 0, 0, true,
                                 rec),
                  !((c.kind >= 11 && c.kind <= 15) || (c.up >= 11 && c.up <= 15)));
        mc.End();
        FreeCourbesChart();
        // The message's lines as the box breaks them.
        const QString drawn = page.Texts().join(QLatin1Char(' '));
        EXPECT_TRUE(drawn.contains(nonTraitee + QString::fromUtf8(c.why))) << drawn.toStdString();
    }
}

// Two shipped modular breakers of curve C read through the curve files: the
// band's minimum is the non-tripping bound, the maximum the total-clearing
// one, both in amperes (5 and 10 times the rating at 0.1 s).
TEST(StagedSelectivity, TheShippedBandsOfDZCX63AndDZCX40)
{
    platform::test_support::app();
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath("share/ferlan/Base") + "/";
    TNameCons nc{};
    nc.PdjFichier.setText("DiziModulaires25kA.dmi");
    TDtaCons dta;
    VerifFichiersConstructeur(dta, nc, base);
    TCourbesEnMemoire mem;
    const auto read = [&](const char* ref, double rating) {
        TProtCurvesInput in;
        in.Kind = 2;
        in.File = "DiziModulaires25kA.dmi";
        in.Ref = ref;
        in.Rating = rating;
        in.UpstreamVoltage = 400;
        if (const TTypDIS* d = DisjoncteurParRef(dta, 2, in.Ref))
            in.Setting = ReglageCourbe(*d, 2, rating, rating, 10 * rating, 0, GetKImagPercent(TDefVarSi{}, 2));
        return GetICCTableau(mem, base, dta, in);
    };
    const TProtCurves up = read("DZCX63", 63), down = read("DZCX40", 40);
    ASSERT_TRUE(up.CrbesTCOk);
    ASSERT_TRUE(down.CrbesTCOk);
    EXPECT_DOUBLE_EQ(up.TCMin.PtData.at(3).x, 315);
    EXPECT_DOUBLE_EQ(up.TCMin.PtData.at(3).y, 0.1);
    EXPECT_DOUBLE_EQ(down.TCMax.PtData.at(3).x, 400);
    TProtGraphData d;
    d.TypeProt = 2;
    d.Icu = 25;
    // The upstream maximum clears 630 A within 0.1 s.
    TOrvoChart upper;
    upper.FExtrapoler = true;
    upper.Add(2, d, up.TCMax, TAttributsCrbe{});
    upper.BuildCourbes();
    EXPECT_NEAR(upper.GetATFonc(0.63), 0.1, 0.001);
}

// A 63 A curve-C non-tripping bound over a 40 A total-clearing one that keep
// apart in the overload zone: the short-circuit limit lies where the upstream
// bound drops, 5 x 63 = 315 A (within the window's resolution).
TEST(StagedSelectivity, TheLimitLiesAtTheUpstreamNonTrippingDrop)
{
    TOrvoChart chart;
    chart.FExtrapoler = true;
    TProtGraphData d;
    d.TypeProt = 2;
    d.Icu = 25;
    TDataCourbe min = Curve(1, {{10000, 71.19}, {1000, 90}, {20, 150}, {5, 200}, {3, 315}, {0.01, 315}});
    TDataCourbe max = Curve(2, {{3600, 58}, {100, 80}, {30, 102}, {3, 200}, {0.1, 400}, {0.01, 400}});
    min.Crbe = 0;
    max.Crbe = 5;
    chart.Add(2, d, min, TAttributsCrbe{});
    chart.Add(2, d, max, TAttributsCrbe{});
    chart.BuildCourbes();
    const TPointD lim = chart.GetLimSelCC();
    EXPECT_NEAR(lim.X, 0.315, 0.315 * 0.01);
    // The downstream total clearing at 315 A: 3 s x (315 / 200)^(lg(0.1 / 3) / lg 2) = 0.32 s.
    EXPECT_NEAR(lim.Y, 0.32, 0.32 * 0.05);
}
