// The analysis views of the synoptic: node colours by state, unbalance and
// available current, the report lines, and the settings kept between charts.
#include "generaldiagram/synoptic_chart.h"
#include "generaldiagram/synoptic_views.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The fields not set here keep the record's defaults, so a test using this helper depends on the
// two counts and the calculated flag only.
TNodeRec Node(const char* name, int total, int notCalc, bool calc)
{
    TNodeRec r;
    r.NameDist = QString::fromLatin1(name);
    r.NbCirTotal = total;
    r.NbCirNonCalc = notCalc;
    r.DistIsCalc = calc;
    return r;
}

// The unbalance is computed from the same three currents, which keeps the record consistent. Tests
// that need an exact value at the threshold overwrite it afterwards.
TNodeRec Phases(float i1, float i2, float i3)
{
    TNodeRec r;
    r.NameDist = QStringLiteral("TD1");
    r.I1Tab = i1;
    r.I2Tab = i2;
    r.I3Tab = i3;
    r.Desequilibre = PhaseUnbalance(i1, i2, i3);
    return r;
}

} // namespace

// Three states are told apart: a distribution that is not calculated, one calculated with no
// circuit missing, and one calculated while some circuits are not, here 2 of 5.
TEST(SynopticViews, TheStateViewColoursByWhatIsCalculated)
{
    const TSynopticSettings s;
    using V = TSynopticView;
    EXPECT_EQ(NodeColour(V::EtatDist, s, Node("TGBT", 5, 5, false), false, false), s.ClrDistribErronee);
    EXPECT_EQ(NodeColour(V::EtatDist, s, Node("TGBT", 5, 0, true), false, false), s.ClrDistribCalculee);
    EXPECT_EQ(NodeColour(V::EtatDist, s, Node("TGBT", 5, 2, true), false, false), s.ClrDistribCalcCirErrones);
    // The supply at the root follows its own record.
    EXPECT_EQ(NodeColour(V::EtatDist, s, Node("SOURCE", 1, 0, false), true, true), s.ClrDistribErronee);
    // Both supply records have DistIsCalc false and no missing circuit, so the change of colour
    // comes from the last argument alone.
    EXPECT_EQ(NodeColour(V::EtatDist, s, Node("SOURCE", 1, 0, false), true, false), s.ClrDistribCalculee);
    EXPECT_EQ(s.ClrDistribErronee, 0xD7D7FFu); // RGB 255, 215, 215
    // The line break after the total stays even when no second line follows it.
    EXPECT_EQ(NodeValuesText(V::EtatDist, Node("TGBT", 5, 0, true), false), QStringLiteral("Nb circuits:5\r\n"));
    EXPECT_EQ(NodeValuesText(V::EtatDist, Node("TD1", 2, 1, true), false),
              QStringLiteral("Nb circuits:2\r\n  non calculés:1"));
    // An empty result means the view gives the node no colour of its own, even for a node the
    // state view would mark.
    EXPECT_FALSE(NodeColour(V::Standard, s, Node("TGBT", 5, 5, false), false, false));
}

TEST(SynopticViews, ThePhaseViewColoursOnlyAboveTheAcceptedUnbalance)
{
    TSynopticSettings s;
    s.ValDesequilibre = 10;
    // The currents must not be zero: a node without current gets no colour, whatever its unbalance
    // says.
    TNodeRec at = Phases(100, 100, 100);
    at.Desequilibre = 10.0f;
    TNodeRec above = at;
    above.Desequilibre = 10.01f;
    // The limit itself is accepted: 10.0 against 10 stays plain, 10.01 is coloured.
    EXPECT_FALSE(NodeColour(TSynopticView::RepartPhase, s, at, false, false));
    EXPECT_EQ(NodeColour(TSynopticView::RepartPhase, s, above, false, false), s.ClrDesequilibre);
    TNodeRec nan = at;
    // Every ordered comparison with NaN is false, so a plain "greater than the limit" test would
    // leave this node uncoloured. An unbalance that is not a number has to count as above the
    // limit.
    nan.Desequilibre = std::nanf("");
    EXPECT_EQ(NodeColour(TSynopticView::RepartPhase, s, nan, false, false), s.ClrDesequilibre);
    // No current: no colour and no text.
    EXPECT_FALSE(NodeColour(TSynopticView::RepartPhase, s, Phases(0, 0, 0), false, false));
    EXPECT_TRUE(NodeValuesText(TSynopticView::RepartPhase, Phases(0, 0, 0), false).isEmpty());
    // At 0 nothing is coloured, but the report marks every unbalance as an error.
    s.ValDesequilibre = 0;
    EXPECT_FALSE(NodeColour(TSynopticView::RepartPhase, s, above, false, false));
    // Kind 1 marks an error line and 2 a good one. With a limit of 0, currents of 10, 9 and 10 are
    // already an error, while three equal currents pass.
    EXPECT_EQ(VerifyLine(TSynopticView::RepartPhase, s, Phases(10, 9, 10))->Kind, 1);
    EXPECT_EQ(VerifyLine(TSynopticView::RepartPhase, s, Phases(10, 10, 10))->Kind, 2);
}

TEST(SynopticViews, TheConsumptionViewColoursANegativeAvailableCurrent)
{
    const TSynopticSettings s;
    TNodeRec r;
    r.IAutorise = 100;
    r.SigmaI = 120;
    r.IDispo = -20;
    EXPECT_EQ(NodeColour(TSynopticView::Consommation, s, r, false, false), s.ClrDispoNegatif);
    EXPECT_EQ(VerifyLine(TSynopticView::Consommation, s, r)->Kind, 1);
    // SigmaI stays at 120 against 100 allowed, yet the node is no longer coloured: the view goes
    // by the sign of IDispo and does not work out the difference again.
    r.IDispo = 20;
    EXPECT_FALSE(NodeColour(TSynopticView::Consommation, s, r, false, false));
    EXPECT_EQ(VerifyLine(TSynopticView::Consommation, s, r)->Kind, 2);
    // Without an allowed current there is nothing to judge, so the line is neither an error nor
    // good, though IDispo is still 20.
    r.IAutorise = 0;
    EXPECT_EQ(VerifyLine(TSynopticView::Consommation, s, r)->Kind, 0);
    // With the last argument true, as for the supply, the allowed current is the only figure
    // shown.
    EXPECT_EQ(NodeValuesText(TSynopticView::Consommation, r, true), QStringLiteral("Autorisé:0.00A"));
}

// The node's figures and the report's read with the decimal comma in a French interface.
TEST(SynopticViews, TheFiguresReadWithTheWindowsDecimalSeparator)
{
    // The comma belongs to this test alone; the other tests here expect a point, as in "0.00A".
    const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
    // 11.5 and 9.25 are exact in binary, so the two decimals expected below do not hang on
    // rounding.
    TNodeRec r = Phases(10, 11.5, 9.25);
    EXPECT_EQ(NodeValuesText(TSynopticView::RepartPhase, r, false),
              QStringLiteral("Phase 1:10,00A\r\nPhase 2:11,50A\r\nPhase 3:9,25A"));
    r.IAutorise = 63;
    r.SigmaI = 41.25;
    r.IDispo = 21.75;
    EXPECT_EQ(NodeValuesText(TSynopticView::Consommation, r, false),
              QStringLiteral("Autorisé:63,00A\r\nConsommé:41,25A\r\nDisponible:21,75A"));
    const TSynopticSettings s;
    // The report pads its figures on the left to line them up, unlike the text in the node, where
    // the number follows the colon directly.
    EXPECT_TRUE(VerifyLine(TSynopticView::Consommation, s, r)->Text.contains(QStringLiteral("Consommé :      41,25 A")));
}

TEST(SynopticViews, TheStateReportListsTheNodesBelowTheRootWithTheirCounts)
{
    const TSynopticSettings s;
    // The file name and the date are passed in, so the expected lines do not depend on the clock.
    // Five lines come out: two of heading, one for each of the two nodes, and the closing rule.
    const QStringList report =
        VerifyReport(TSynopticView::EtatDist, s, QStringLiteral("copy.afr"), QStringLiteral("30/12/2026 04:00"),
                     {Node("TGBT", 5, 0, true), Node("TD1", 2, 2, false)});
    ASSERT_EQ(report.size(), 5);
    EXPECT_EQ(report.at(0), QStringLiteral("copy.afr"));
    EXPECT_TRUE(report.at(1).startsWith(QStringLiteral("Vérification effectuée le : 30/12/2026")));
    // The calculated count is the total less the missing ones: 5 - 0 = 5.
    EXPECT_EQ(report.at(2), QStringLiteral("TGBT\tNombre de circuits de la distribution :    5,\tcircuits calculés :    "
                                           "5,\tcircuits non calculés :    0"));
    EXPECT_TRUE(report.at(3).startsWith(QStringLiteral("TD1\t")));
    EXPECT_EQ(report.last(), QStringLiteral("------------"));
    EXPECT_EQ(VerifyLine(TSynopticView::EtatDist, s, Node("TD1", 2, 2, false))->Kind, 1);
    // A calculated distribution with one circuit missing is neither an error nor good, hence 0.
    // The one above is an error because it is not calculated itself.
    EXPECT_EQ(VerifyLine(TSynopticView::EtatDist, s, Node("TD1", 2, 1, true))->Kind, 0);
    // The phase report states the accepted unbalance first.
    TSynopticSettings p;
    p.ValDesequilibre = 15;
    const QStringList phases = VerifyReport(TSynopticView::RepartPhase, p, "a", "b", {Phases(10, 10, 10)});
    // This extra line moves the nodes down by one: the first is at index 3 here, at index 2 in the
    // state report.
    EXPECT_EQ(phases.at(2), QStringLiteral("Déséquilibrage des phases accepté : 15 %"));
    EXPECT_TRUE(phases.at(3).contains(QStringLiteral("Phase 1:      10.00 A")));
}

TEST(SynopticViews, SettingsComeBackFromTheStoreAndDefaultOnAFirstStart)
{
    QTemporaryDir dir;
    // The store is pointed at an empty temporary folder before the first load, so that load finds
    // nothing saved and has to return the defaults.
    qputenv("FERLAN_REGISTRY_DIR", dir.path().toLocal8Bit());
    const QString key = QStringLiteral("Software\\FerlanTests\\Dialogs\\SynoptiqueForm");
    const TSynopticSettings first = LoadSynopticSettings(key);
    EXPECT_EQ(first.ValDesequilibre, 0);
    EXPECT_TRUE(first.SizeSuivantISource);
    EXPECT_FALSE(first.DispDispoNegatif);
    EXPECT_EQ(first.ClrDistribCalcCirErrones, 0xEAD5B9u);
    TSynopticSettings changed = first;
    changed.ValDesequilibre = 15;
    changed.ClrPhase1 = 0x123456;
    changed.DispDispoNegatif = true;
    ASSERT_TRUE(SaveSynopticSettings(changed, key));
    // A second load under the same key, not the object just saved, shows that the values went
    // through the store.
    const TSynopticSettings again = LoadSynopticSettings(key);
    EXPECT_EQ(again.ValDesequilibre, 15);
    EXPECT_EQ(again.ClrPhase1, 0x123456u);
    EXPECT_TRUE(again.DispDispoNegatif);
    qunsetenv("FERLAN_REGISTRY_DIR");
}

TEST(SynopticViews, ANodeIsDrawnInItsViewsColourWithItsNameOverTheBars)
{
    platform::test_support::app();
    QImage image(200, 100, QImage::Format_RGB32);
    // Black differs from the colour expected below, so the check cannot pass on a pixel left
    // undrawn.
    image.fill(Qt::black);
    {
        // The painter ends with the inner block, so the drawing is complete before the image is
        // read.
        QPainter p(&image);
        TSynopticSettings s;
        TNodeRec r = Node("TGBT", 5, 5, false);
        DrawSynopticNode(p, TSynopticView::EtatDist, s, r, QRectF(0, 0, 199, 99), false, false, 0, false, nullptr,
                         QStringLiteral("TGBT"));
    }
    // A corner inside the frame shows the not-calculated colour.
    EXPECT_EQ(image.pixelColor(150, 40), QColor(255, 215, 215));
}

TEST(SynopticHints, EachViewHintsItsOwnFiguresUnderTheNodesName)
{
    TNodeRec board;
    board.NameDist = "TD1";
    board.TypeDist = kNodeBoard;
    board.IAutorise = 63;
    // Neither value is exact as a float: 12.345f lies just above 12.345 and shows as 12.35, while
    // 50.655f lies just below 50.655 and shows as 50.65. Changing the type or the rounding would
    // change the expected hints.
    board.SigmaI = 12.345f;
    board.IDispo = 50.655f;
    board.NbCirTotal = 5;
    board.I1Tab = 10;
    board.I2Tab = 11.5f;
    board.I3Tab = 9.25f;
    TNodeRec uncalculated = board;
    uncalculated.DistIsCalc = true;
    // Missing circuits add a second count line to the state hint.
    uncalculated.NbCirNonCalc = 2;
    TNodeRec idle = board;
    idle.I1Tab = idle.I2Tab = 0;
    // A current this small counts as none. A test for exactly zero would list three phases at 0.00
    // A.
    idle.I3Tab = 1e-11f;
    // The supply keeps all the board's figures, so its shorter hints come from its type: the
    // allowed current alone for consumption, and only the name for state and phases.
    TNodeRec supply = board;
    supply.NameDist = "SOURCE";
    supply.TypeDist = kNodeSupply;
    struct Case {
        const TNodeRec* rec;
        TSynopticView view;
        const char* hint;
    };
    const Case cases[] = {
        {&board, TSynopticView::Standard, "TD1"},
        {&board, TSynopticView::Consommation, "TD1\nI autorisé : 63.00 A\nI consommé : 12.35 A\nI disponible: 50.65 A"},
        {&supply, TSynopticView::Consommation, "SOURCE\nI autorisé : 63.00 A"},
        {&board, TSynopticView::EtatDist, "TD1\nNb de circuits : 5"},
        {&uncalculated, TSynopticView::EtatDist, "TD1\nNb de circuits : 5\nNb de circuits non calculés : 2"},
        {&supply, TSynopticView::EtatDist, "SOURCE"},
        {&board, TSynopticView::RepartPhase, "TD1\nPhase 1: 10.00 A\nPhase 2: 11.50 A\nPhase 3: 9.25 A"},
        {&idle, TSynopticView::RepartPhase, "TD1"},
        {&supply, TSynopticView::RepartPhase, "SOURCE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SynopticHint(*c.rec, c.view), QString::fromUtf8(c.hint)) << c.hint;
}
