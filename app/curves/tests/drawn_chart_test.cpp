// A drawn time-current chart: the decades its grid chooses from its curves,
// the picture recorded (lines, labels, curves), the labels' placement, the
// cursor values, the selection by the mouse, and the constructions of the
// breaker curves in multiples of their settings.
#include "curves/orvo_chart.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace fer;

namespace {

// A chart drawing on a recorded page of 800 × 500 pixels.
struct TPage {
    TPage() : page(800, 500), mc(page)
    {
        platform::test_support::app();
        target.Canvas = &mc.canvas();
    }
    std::unique_ptr<TOrvoChart> Chart(bool fixed)
    {
        TAttributsGril a;
        a.FontName = QStringLiteral("Arial");
        return std::make_unique<TOrvoChart>(target, a, fixed, false, QPoint(0, 0), false, 40, 10, 60, 120, true,
                                            platform::TRect{0, 0, 800, 500});
    }
    platform::TMetafile page;
    platform::TMetafileCanvas mc;
    TChartTarget target;
};

TDataCourbe Points(std::initializer_list<std::pair<double, double>> ti, int role = 5, int fnc = 0)
{
    TDataCourbe c{};
    c.Num = 1;
    c.Nom.setText("T");
    c.fnc = fnc;
    c.Crbe = std::uint8_t(role);
    int k = 1;
    for (const auto& [t, i] : ti)
        c.PtData.set(k++, TPointCourbe{t, i});
    return c;
}

TProtGraphData Device(double irthMin, double icu)
{
    TProtGraphData d;
    d.TypeProt = 1;
    d.IrthMin = irthMin;
    d.Calibre = irthMin;
    d.Icu = icu;
    d.Repere = QStringLiteral("C4");
    d.Familles = QStringLiteral("DZM TM 63A");
    return d;
}

} // namespace

// The decades of a chart whose scale follows its curves: the smallest thermal
// setting asks for the lower bound, the largest breaking capacity the upper one.
TEST(DrawnChart, TheGraphSpansTheDecadesOfItsCurves)
{
    struct Case {
        double irth, icu, left, right; // A, kA; the graph's ends in kA
    } cases[] = {
        {8, 100, 0.001, 100},   // asks 5 A: from 1 A; 60 kA asked: to 100 kA
        {8, 101, 0.001, 500},   // above 100 kA: to 500 kA
        {400, 36, 0.1, 100},    // asks 200 A: from 100 A (Nice(1, 100))
        {0.5, 50, 0.0001, 100}, // below 1 A: 0.5 A asked, from 0.1 A
    };
    for (const Case& c : cases) {
        TPage p;
        auto chart = p.Chart(false);
        chart->Add(1, Device(c.irth, c.icu), Points({{100, 2 * c.irth}, {0.01, 20 * c.irth}}), TAttributsCrbe{});
        chart->ResizeGrille();
        const TChartGrid& g = chart->Grid();
        EXPECT_NEAR(g.GetWinXToX(g.Left), c.left, c.left * 1e-9) << c.irth << " " << c.icu;
        // The window units per decade are rounded (by half a unit at most):
        // the right end within that over the decades shown.
        const double decades = std::log10(c.right / c.left);
        const double perDecade = (g.Right - g.Left) / decades;
        const double slack = std::pow(10, decades * 0.5 / (perDecade - 0.5)) - 1;
        EXPECT_NEAR(g.GetWinXToX(g.Right) / c.right, 1, slack) << c.irth << " " << c.icu;
        EXPECT_FALSE(g.FFataleError);
    }
}

TEST(DrawnChart, ThePicturePlaysTheGridCurvesAndLabels)
{
    TPage p;
    auto chart = p.Chart(true);
    TAttributsCrbe a;
    a.AffEtiq = true;
    a.Color = a.BaseColor = 0xFF0000;
    a.LineWidth = 2;
    chart->Add(1, Device(63, 36), Points({{3600, 70}, {10, 200}, {0.1, 315}, {0.01, 630}}), a);
    chart->PaintGraph(300, 200);
    p.mc.End();
    const QStringList texts = p.page.Texts();
    // Axis titles, value labels with a 1 or a 5 only, the curve's label.
    EXPECT_TRUE(texts.contains("Ik(kA)"));
    EXPECT_TRUE(texts.contains("T(s)"));
    EXPECT_TRUE(texts.contains("0.01")) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("0.02"));
    EXPECT_FALSE(texts.contains("3"));
    EXPECT_TRUE(texts.contains("C4\nDZM TM 63A") || (texts.contains("C4") && texts.contains("DZM TM 63A")))
        << texts.join('|').toStdString();
    int polylines = 0;
    for (const platform::TMetaRecord& r : p.page.Records())
        if (r.Type == platform::emr::POLYLINE || r.Type == platform::emr::POLYLINE16)
            ++polylines;
    EXPECT_GE(polylines, 1);
    EXPECT_FALSE(p.page.DrawnBounds().IsEmpty());
}

TEST(DrawnChart, ALabelBeyondTheGraphIsPulledBackInside)
{
    TPage p;
    auto chart = p.Chart(true);
    chart->ResizeGrille();
    TChartText& t = chart->Etiquettes().Add();
    t.Lines << QStringLiteral("Un texte assez long pour dépasser le bord du graphe");
    t.FPosition = QPoint(chart->Grid().Right - 20, 100);
    t.FCible = QPoint(chart->Grid().Right - 30, 200);
    t.FWithLinking = true;
    t.DrawEtiquette();
    EXPECT_LE(t.FRectgle.Right, chart->Grid().Right);
    EXPECT_EQ(t.FCorner, TCornerPos::psBottomLeft);
    // The link line leaves from the box's bottom.
    EXPECT_EQ(t.FLineRect.Bottom, t.FRectgle.Bottom - 2);
    EXPECT_TRUE(t.PtInEtiquette(t.FRectgle.Left + 2, t.FRectgle.Top + 2));
    EXPECT_FALSE(t.PtInEtiquette(1, 1));
}

TEST(DrawnChart, CursorValuesAndTheirDecimals)
{
    struct Case {
        double v;
        const char* text;
    } cases[] = {{0.0005, "0,0005"}, {0.005, "0,005"}, {0.5, "0,50"}, {5, "5,0"}, {50, "50"}};
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope french(fr);
    for (const Case& c : cases)
        EXPECT_EQ(TOrvoChart::FormatVal(QString(), QString(), c.v), QString::fromLatin1(c.text)) << c.v;
    EXPECT_EQ(TOrvoChart::FormatVal(QStringLiteral("IkMax Av="), QStringLiteral("kA"), 12.34), "IkMax Av=12kA");
}

TEST(DrawnChart, AClickSelectsTheCurveUnderTheMouseAndTurnsItRed)
{
    TPage p;
    auto chart = p.Chart(true);
    TAttributsCrbe a;
    a.Color = a.BaseColor = 0x800000;
    chart->Add(1, Device(63, 36), Points({{100, 100}, {100, 10000}}, 5), a);
    a.Color = a.BaseColor = 0xFF0000;
    chart->Add(1, Device(63, 36), Points({{1, 100}, {1, 10000}}, 0), a);
    chart->PaintGraph(0, 0);
    const TWinPoint p1 = chart->Items(1).Win(1), p2 = chart->Items(1).Win(2);
    chart->MouseDown((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
    ASSERT_EQ(chart->FElemSelect, &chart->Items(1));
    EXPECT_EQ(chart->Items(1).Attributs().Color, 255u);
    EXPECT_EQ(chart->Items(0).Attributs().Color, 0x800000u);
    chart->MouseDown(2, 2);
    EXPECT_EQ(chart->FElemSelect, nullptr);
    EXPECT_EQ(chart->Items(1).Attributs().Color, 0xFF0000u);
    // Swap: the last curve comes first, the one in front selected.
    chart->Swap(false);
    EXPECT_EQ(chart->Items(0).DataCrbes().Crbe, 0);
    EXPECT_EQ(chart->FElemSelect, &chart->Items(0));
}

// A modular curve in multiples of its settings: the thermal part cut at the
// magnetic threshold with its tolerance, the instantaneous part from there.
TEST(CurveConstruction, AModularCurveIsLaidOnTheSettings)
{
    TOrvoChart chart;
    chart.FExtrapoler = true;
    TProtGraphData d = Device(40, 10);
    d.TypeProt = 2;
    d.IrCC = 0.4; // 10 In
    d.TolCRMax = 20;
    d.ReglINIr = 0;
    TDataCourbe c = Points({{3600, 1.13}, {3600, 1.45}, {60, 2.55}, {30, 3}, {10, 4}, {5, 5}, {0.1, 10}, {0.05, 12},
                            {0.01, 15}, {0.005, 20}},
                           5, 6);
    chart.Add(2, d, c, TAttributsCrbe{});
    chart.BuildCourbes();
    const TCourbes& k = chart.Items(0);
    // The threshold 10 In × 1.2 = 480 A: where the thermal part ends.
    const int last = k.GetLastPointWin();
    ASSERT_GT(last, 6);
    EXPECT_NEAR(chart.Grid().GetWinXToX(k.Win(6).X), 0.48, 0.002);
    // The curve reaches the breaking capacity.
    EXPECT_NEAR(chart.Grid().GetWinXToX(k.Win(last).X), 10, 0.05);
    // Times read on it: the thermal part at 100 A, the instantaneous one at 1 kA.
    EXPECT_GT(chart.GetATFonc(0.1), 5);
    EXPECT_LT(chart.GetATFonc(1), 0.06);
}

TEST(CurveConstruction, AnAdjustableCurveWithoutThermalPointsStartsAtItsShortTimePart)
{
    TOrvoChart chart;
    chart.FExtrapoler = true;
    TProtGraphData d = Device(630, 50);
    d.IrCC = 3.15;
    d.IInst = 6.3;
    TDataCourbe c = Points({{0, 0}, {0, 0}, {0, 0}, {100, 1}, {100, 1.5}, {0.2, 5}, {0.2, 8}, {0.02, 10}, {0.01, 20}},
                           5, 1);
    chart.Add(1, d, c, TAttributsCrbe{});
    chart.BuildCourbes();
    const TCourbes& k = chart.Items(0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(k.Win(i).X, 0) << i;
    EXPECT_GT(k.GetLastPointWin(), 5);
}

// Adjustable curves (functions 1 and 7) of two points only: their multiples
// of the thermal setting are laid on it, in amperes.
TEST(CurveConstruction, AShortAdjustableCurveIsLaidOnItsThermalSetting)
{
    for (int fnc : {1, 7}) {
        TOrvoChart chart;
        chart.FExtrapoler = true;
        TProtGraphData d = Device(100, 50);
        d.IrCC = 0.8;
        d.IInst = 1.5;
        chart.Add(1, d, Points({{1000, 1.2}, {100, 2}}, 5, fnc), TAttributsCrbe{});
        chart.BuildCourbes();
        const TCourbes& k = chart.Items(0);
        ASSERT_GT(k.Win(1).X, 0) << fnc;
        EXPECT_NEAR(chart.Grid().GetWinXToX(k.Win(1).X), 0.12, 0.002) << fnc;
        EXPECT_NEAR(chart.Grid().GetWinXToX(k.Win(2).X), 0.2, 0.003) << fnc;
        // Its times stay its own: 1000 s at 120 A.
        EXPECT_NEAR(chart.Grid().GetWinYToY(k.Win(1).Y), 1000, 30) << fnc;
    }
}

// The HV dependent-time relay: an inverse-time curve up to its short-time
// pickup, then the definite times.
TEST(CurveConstruction, AnHVRelayStopsAtItsShortTimePickup)
{
    THTDependant r;
    r.FTypeCrbe = 1;
    r.SetParam();
    r.FIrs = 1;
    r.FIrLR = 100;
    r.FTLR = 0.1;
    r.FIRCR = 110; // 1.1 × the long-time pickup
    r.FTCR = 200;
    r.FIrInst = 1000;
    r.FTInst = 50;
    const TDataCourbe c = r.Curve();
    EXPECT_DOUBLE_EQ(c.PtData.at(1).x, 100.5);
    EXPECT_DOUBLE_EQ(c.PtData.at(2).x, 103);
    EXPECT_DOUBLE_EQ(c.PtData.at(3).x, 110);
    EXPECT_DOUBLE_EQ(c.PtData.at(4).y, 0.2); // the short-time delay
    EXPECT_DOUBLE_EQ(c.PtData.at(7).x, 100000);
    // RI: multiple and multiplier clamped.
    THTDependant ri;
    ri.FTypeCrbe = 11;
    ri.FTLR = 50; // clamped to 10
    ri.SetParam();
    ri.FIrs = 1;
    EXPECT_NEAR(ri.TimeAt(100), 10 / (0.339 - 0.236 / 20), 1e-9);
    EXPECT_NEAR(ri.TimeAt(1), 10 / (0.339 - 0.236 / 1.1), 1e-9);
}
