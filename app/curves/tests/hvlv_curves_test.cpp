// The curve graph's axis helpers, its tags and their stored layout, and the
// HV/LV chart of a supply: the HV relay's and fuse's clearing times, the
// curves and tags it draws.
#include "curves/curve_functions.h"
#include "curves/graph_ht.h"
#include "curves/hvlv_curves.h"

#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace fer;

TEST(CurveFunctions, DecadesAndSignificantDigits)
{
    const std::pair<double, double> decades[] = {{1, 1}, {9.99, 1}, {10, 10}, {0.5, 0.1}, {0, 1}, {1234, 1000},
                                                 {0.0456, 0.01}, {-5, 1}};
    for (const auto& [x, d] : decades)
        EXPECT_DOUBLE_EQ(DecadeOf(x), d) << x;
    const platform::FormatSettingsScope point(platform::TFormatSettings::invariant());
    EXPECT_EQ(FormatSignificant(2, 1234), "1200");
    EXPECT_EQ(FormatSignificant(2, 0.0456), "0.046");
    EXPECT_EQ(FormatSignificant(1, 5), "5");
    EXPECT_EQ(FormatSignificant(1, 50), "50");
    EXPECT_EQ(FormatSignificant(1, 0.05), "0.05");
    EXPECT_EQ(FormatSignificantLinear(2, 4.7), "5");
    EXPECT_EQ(FormatSignificantLinear(2, 0.47), "0.5");
    EXPECT_EQ(LogValueToPixel(1, 100, 0), -1);
    EXPECT_EQ(LinValueToPixel(0, 10, -1), -1);
    EXPECT_EQ(LogValueToPixel(1, 100, 1000), 300);
    EXPECT_DOUBLE_EQ(LogPixelToValue(200, 1, 100), 100);
    TCurveFunction f;
    f.OnCalculate = [](double x) { return std::exp(x); };
    EXPECT_EQ(f.Calculate(1e6), std::numeric_limits<double>::max());
}

namespace {

TCurvePoints Line(double x0, double y0, double x1, double y1)
{
    TCurvePoints c;
    c.Add(x0, y0);
    c.Add(x1, y1);
    return c;
}

} // namespace

TEST(CurveGraph, RefusedCurvesAndScalesLeaveTheGraphAsItWas)
{
    platform::test_support::app();
    TGraphHT g(QSize(600, 400), static_cast<QByteArray*>(nullptr), true);
    TCurvePoints one;
    one.Add(1, 1);
    TCurveFunction none;
    EXPECT_THROW(g.AddCurve(nullptr, "a", "A", 0, 0, false, TAlignV::taAlignTop, 9), std::invalid_argument);
    EXPECT_THROW(g.AddCurve(&one, "a", "A", 0, 0, false, TAlignV::taAlignTop, 9), std::invalid_argument);
    EXPECT_THROW(g.AddCurve(&none, "a", "A", 0, 0, false, TAlignV::taAlignTop, 9), std::invalid_argument);
    EXPECT_TRUE(g.Curves().empty());
    g.SetScaleX(10, 1000, "I(A)");
    g.SetScaleX(100, 100, "I(A)");
    g.SetScaleX(100, 10, "I(A)");
    EXPECT_DOUBLE_EQ(g.xMin, 10);
    EXPECT_DOUBLE_EQ(g.xMax, 1000);
    // A blank text makes no tag.
    TCurvePoints c = Line(20, 100, 500, 0.1);
    g.AddCurve(&c, "c", "  ", 0, 0, false, TAlignV::taAlignTop, 9);
    EXPECT_EQ(g.Curves().size(), 1u);
    EXPECT_TRUE(g.Tags().empty());
}

// The layout of the tags kept as a document and read back by the next
// graph; a stored layout lacking a tag is dropped when that tag is made.
TEST(CurveGraph, TheStoredLayoutComesBackAndAStaleOneIsDropped)
{
    platform::test_support::app();
    QByteArray stream;
    TCurvePoints c = Line(20, 100, 500, 0.1);
    {
        TGraphHT g(QSize(600, 400), &stream, true);
        g.SetScaleX(10, 10000, "I(A)");
        g.SetScaleY(0.01, 1000, "t(s)");
        g.AddCurve(&c, "Prot", "Protection", 100, 1, false, TAlignV::taAlignTop, 40);
        g.AddTag("Ik3MaxBT", "Ik3", 255, 2000, TAlignH::taCenter, 50);
        g.Draw();
        TTag* t = g.GetTag("Prot");
        ASSERT_NE(t, nullptr);
        g.SetEditMode(true);
        EXPECT_FALSE(g.IsModified());
        t->Position = 0;
        t->ArrowLg = 77;
        t->Color = 0x00FF00;
        EXPECT_TRUE(g.IsModified());
        g.Scale.MinX = 20;
        g.SaveToStream();
    }
    ASSERT_FALSE(stream.isEmpty());
    {
        TGraphHT g(QSize(600, 400), &stream, true);
        EXPECT_DOUBLE_EQ(g.Scale.MinX, 100);
        g.LoadScale();
        EXPECT_DOUBLE_EQ(g.Scale.MinX, 20);
        g.AddCurve(&c, "Prot", "Protection", 100, 1, false, TAlignV::taAlignTop, 40);
        TTag* t = g.GetTag("Prot");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Position, 0);
        EXPECT_EQ(t->ArrowLg, 77);
        EXPECT_EQ(t->Color, 0x00FF00u);
        EXPECT_EQ(c.Color, 0x00FF00u);
        // A tag the layout does not know: the layout goes, the tag keeps its values.
        g.AddTag("Nouveau", "N", 255, 300, TAlignH::taCenter, 20);
        EXPECT_TRUE(stream.isEmpty());
        EXPECT_EQ(g.GetTag("Nouveau")->ArrowLg, 20);
    }
    // A malformed document changes nothing and is dropped.
    stream = "<Graph><scale><MinX><Value>abc";
    TGraphHT g(QSize(600, 400), &stream, true);
    g.LoadScale();
    EXPECT_DOUBLE_EQ(g.Scale.MinX, 100);
    g.AddCurve(&c, "Prot", "Protection", 100, 1, false, TAlignV::taAlignTop, 40);
    EXPECT_EQ(g.GetTag("Prot")->ArrowLg, 40);
}

namespace {

struct HVSupply {
    TRecSource src{};
    TRecSelectiviteHT sht{};
    HVSupply()
    {
        src.UnQ = 20000;
        src.UTransfo = 400;
        src.PccHTMax = 500;
        src.PccHTMin = 250;
        sht.TypeGen = 1;
        sht.IbTrHT = 18.2f;
    }
    TInterfaceFerlanBT Relay(int type, float iMin, float tMin, float iMax, float tMax)
    {
        sht.ProtHT.NatProtHT = TNatProtHT::pht_Disj;
        sht.ProtHT.TypeCourbeProtHT = std::uint8_t(type);
        sht.ProtHT.SeuilIHTMin = iMin;
        sht.ProtHT.SeuilTHTMin = tMin;
        sht.ProtHT.SeuilIHTMax = iMax;
        sht.ProtHT.SeuilTHTMax = tMax;
        return TInterfaceFerlanBT(src, sht);
    }
};

} // namespace

// A chart's scale is its own: changing one chart's changes neither another
// chart nor the clearing times the arc-flash study asks without a chart.
TEST(HVLVCurves, EachChartKeepsItsOwnScale)
{
    platform::test_support::app();
    HVSupply s;
    const double r = 50;
    QByteArray first, second;
    TInterfaceFerlanBT a(nullptr, s.src, s.sht, TRecTab{}, QSize(600, 400), &first);
    TInterfaceFerlanBT b(nullptr, s.src, s.sht, TRecTab{}, QSize(600, 400), &second);
    ASSERT_NE(a.GraphHT(), nullptr);
    a.GraphHT()->Scale.MaxY = 100;
    EXPECT_DOUBLE_EQ(b.Scale().MaxY, 10000);
    TInterfaceFerlanBT chartless = s.Relay(2, 20, 0.3f, 200, 0.05f);
    EXPECT_DOUBLE_EQ(chartless.TraitementAFSDisjHT(20 * r), 10000);
    // The document records the chart's own scale.
    a.GraphHT()->SaveToStream();
    TGraphHT back(QSize(600, 400), &first, true);
    back.LoadScale();
    EXPECT_DOUBLE_EQ(back.Scale.MaxY, 100);
}

TEST(HVLVCurves, RelayClearingTimesOnTheLowVoltageSide)
{
    HVSupply s;
    const double r = 50; // 20 kV / 400 V
    // Inverse time, type 2 (13.5, 1, 1.5): T> at ten times I>, 9 × T> at twice.
    TInterfaceFerlanBT inv = s.Relay(2, 20, 0.3f, 200, 0.05f);
    EXPECT_NEAR(inv.TraitementAFSDisjHT(10 * 20 * r), 0.3, 1e-6);
    EXPECT_NEAR(inv.TraitementAFSDisjHT(2 * 20 * r), 9 * 0.3, 1e-5);
    EXPECT_DOUBLE_EQ(inv.TraitementAFSDisjHT(20 * r), 10000); // "no trip": the scale's top
    EXPECT_DOUBLE_EQ(inv.Scale().MaxY, 10000);
    EXPECT_NEAR(inv.TraitementAFSDisjHT(300 * r), 0.05, 1e-7);
    // Definite time: exactly at r × I> gives T>.
    TInterfaceFerlanBT def = s.Relay(0, 20, 0.3f, 200, 0.05f);
    EXPECT_NEAR(def.TraitementAFSDisjHT(20 * r), 0.3, 1e-7);
    EXPECT_DOUBLE_EQ(def.TraitementAFSDisjHT(19 * r), 10000);
    EXPECT_NEAR(def.TraitementAFSDisjHT(201 * r), 0.05, 1e-7);
    // A threshold of 0: no time.
    EXPECT_DOUBLE_EQ(s.Relay(0, 0, 0.3f, 200, 0.05f).TraitementAFSDisjHT(1000), 0);
}

TEST(HVLVCurves, AFuseTableGivesTheFirstRatingNotBelowTheTarget)
{
    QTemporaryDir dir;
    TInterfaceFerlanBT::FuseFolder() = dir.path();
    {
        QFile f(QDir(dir.path()).filePath("HT.fsh"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (double rating : {16.0, 25.0, 40.0}) {
            TDataCourbe c{};
            c.Nom.setText(QString::number(rating));
            c.PtData.set(1, TPointCourbe{100, 2 * rating});
            c.PtData.set(2, TPointCourbe{0.01, 20 * rating});
            f.write(reinterpret_cast<const char*>(&c), sizeof c);
        }
    }
    HVSupply s;
    s.sht.ProtHT.NatProtHT = TNatProtHT::pht_Fus;
    s.sht.ProtHT.FicFusHT.setText("HT.xls");
    s.sht.ProtHT.CalibreFusHT = 0; // below IbTrHT 18.2 A: the first rating from 18.2 A, 25 A
    TInterfaceFerlanBT f(s.src, s.sht);
    // 25 A: 50 A at 100 s on the HV side, 2500 A on the LV side.
    EXPECT_NEAR(f.TraitementAFSFusHT(2 * 25 * 50), 100, 0.01);
    EXPECT_FLOAT_EQ(f.RecSelectiviteHT().ProtHT.CalibreFusHT, 25);
    // No rating as large as the target: no time, which the arc-flash study reports as missing.
    s.sht.ProtHT.CalibreFusHT = 63;
    EXPECT_DOUBLE_EQ(TInterfaceFerlanBT(s.src, s.sht).TraitementAFSFusHT(5000), 0);
    s.sht.ProtHT.FicFusHT.setText("Absent.fsh");
    EXPECT_DOUBLE_EQ(TInterfaceFerlanBT(s.src, s.sht).TraitementAFSFusHT(5000), 0);
    TInterfaceFerlanBT::FuseFolder().clear();
}

TEST(HVLVCurves, TheChartOfASupplyHoldsItsCurvesAndAxisTags)
{
    platform::test_support::app();
    HVSupply s;
    s.sht.ProtHT.NatProtHT = TNatProtHT::pht_Disj;
    s.sht.ProtHT.TypeCourbeProtHT = 0;
    s.sht.ProtHT.SeuilIHTMin = 20;
    s.sht.ProtHT.SeuilTHTMin = 0.3f;
    s.sht.ProtHT.SeuilIHTMax = 200;
    s.sht.ProtHT.SeuilTHTMax = 0.05f;
    s.sht.TransfoHT.NeHT = 10;
    s.sht.TransfoHT.TeHT = 0.1f;
    s.sht.CableHT.Coeff_K = 143;
    s.sht.CableHT.SCableHT = 50;
    s.sht.CableHT.NbrCondHT = 1;
    TRecTab tab{};
    tab.NSData.ICCMaxTabTriN = 20000;
    QByteArray stream;
    TInterfaceFerlanBT ht(nullptr, s.src, s.sht, TRecTab(tab), QSize(900, 600), &stream);
    TGraphHT* g = ht.GraphHT();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->GetCurveHT("Transfo"), nullptr);
    EXPECT_NE(g->GetCurveHT("ProtHT1"), nullptr);
    EXPECT_NE(g->GetCurveHT("CThCableHT"), nullptr);
    EXPECT_NE(g->GetTag("Ik3MaxHT"), nullptr);
    EXPECT_NE(g->GetTag("Ik3MaxBT"), nullptr);
    EXPECT_EQ(g->GetTag("Ik1MaxBT"), nullptr); // no single-phase current
    // Ik3MaxHT = 500 MVA / (√3 × 20 kV) on the LV side: the X scale to the next decade but one.
    EXPECT_NEAR(ht.scaleMaxXBase, 500e6 / (std::sqrt(3.0) * 20000) * 50, 1);
    EXPECT_DOUBLE_EQ(ht.Scale().MaxX, 1e7);
    EXPECT_DOUBLE_EQ(g->Scale.MaxX, 1e7);
    g->Draw();
    EXPECT_FALSE(g->Buffer().isNull());
    // The definite-time relay's curve has pixels on the graph.
    EXPECT_FALSE(g->GetCurveHT("ProtHT1")->Pixels.empty());
}
