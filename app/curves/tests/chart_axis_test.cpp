// The axis rule of the charts: the lines and labels of a logarithmic and of a
// linear range, the texts of the labels, the place of a value on an axis of
// whole units; and the drawn time-current chart, whatever the height of its
// box, labels its time axis from its top line down.
#include "curves/chart_axis.h"
#include "curves/orvo_chart.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

QStringList Labels(const std::vector<TAxisTick>& ticks)
{
    QStringList out;
    for (const TAxisTick& t : ticks)
        if (!t.Label.isEmpty())
            out << t.Label;
    return out;
}

} // namespace

TEST(ChartAxis, ALogarithmicRangeHasItsDecadesAndLabelsItsMajorLines)
{
    const struct {
        double min, max;
        const char* labels;
        int lines;
    } cases[] = {
        // The time axis of the circuit charts: seven decades, 63 lines.
        {0.001, 10000, "0.001 0.005 0.01 0.05 0.1 0.5 1 5 10 50 100 500 1000 5000 10000", 64},
        // A range that ends between two lines keeps the lines within it.
        {0.002, 700, "0.005 0.01 0.05 0.1 0.5 1 5 10 50 100 500", 51},
        // The current axis of the HV/LV chart.
        {100, 500000, "100 500 1000 5000 10000 50000 100000 500000", 32},
        // A range no larger than a decade.
        {1, 10, "1 5 10", 10},
        // The product of the decades of a range misses its ends by a hair.
        {0.001 * 1.0000000000001, 9999.9999999999, "0.001 0.005 0.01 0.05 0.1 0.5 1 5 10 50 100 500 1000 5000 10000",
         64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labels);
        const std::vector<TAxisTick> ticks = LogAxisTicks(c.min, c.max, TAxisLabelStyle::Plain);
        EXPECT_EQ(Labels(ticks).join(QLatin1Char(' ')), QString::fromLatin1(c.labels));
        EXPECT_EQ(int(ticks.size()), c.lines);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_LT(ticks[i - 1].Value, ticks[i].Value);
    }
    for (const auto& [min, max] : {std::pair{0.0, 10.0}, std::pair{10.0, 10.0}, std::pair{10.0, 1.0}})
        EXPECT_TRUE(LogAxisTicks(min, max, TAxisLabelStyle::Plain).empty()) << min << " " << max;
    // A line just below the range's start is not in it, however wide the range.
    EXPECT_EQ(LogAxisTicks(1e-5 * 1.01, 1e4, TAxisLabelStyle::Plain).front().Value, 2e-5);
}

TEST(ChartAxis, ALabelReadsInItsStyle)
{
    const platform::FormatSettingsScope french([] {
        platform::TFormatSettings s = platform::TFormatSettings::invariant();
        s.DecimalSeparator = QLatin1Char(',');
        s.ThousandSeparator = QChar(0x00A0);
        return s;
    }());
    const struct {
        double value;
        TAxisLabelStyle style;
        const char* text;
    } cases[] = {
        {0.001, TAxisLabelStyle::Plain, "0.001"},     {0.005, TAxisLabelStyle::Plain, "0.005"},
        {0.5, TAxisLabelStyle::Plain, "0.5"},         {5, TAxisLabelStyle::Plain, "5"},
        {10000, TAxisLabelStyle::Plain, "10000"},     {500000, TAxisLabelStyle::Plain, "500000"},
        {0.0001, TAxisLabelStyle::Plain, "0.0001"},   {1e-5, TAxisLabelStyle::Plain, "0.00001"},
        {0.001, TAxisLabelStyle::Significant, "0,001"}, {50000, TAxisLabelStyle::Significant, "50000"},
        {12500, TAxisLabelStyle::Grouped, "12\u00A0500"}, {400, TAxisLabelStyle::Grouped, "400"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisLabel(c.value, c.style), QString::fromUtf8(c.text)) << c.value;
}

TEST(ChartAxis, ALinearRangeIsCutInRoundSteps)
{
    const struct {
        double min, max;
        double step;
        const char* labels;
        double end;
    } cases[] = {
        {0, 31, 5, "5 10 15 20 25 30", 35},
        {0, 11, 2, "2 4 6 8 10", 12},
        {0, 16, 2, "2 4 6 8 10 12 14 16", 16},
        {0, 12345, 2000, "2000 4000 6000 8000 10000 12000", 14000},
        {0, 0.7, 0.1, "0.1 0.2 0.3 0.4 0.5 0.6 0.7", 0.7},
        {0, 79.5, 10, "10 20 30 40 50 60 70", 80},
        // From another start the end raised to the step asks a larger one.
        {3, 42.5, 5, "5 10 15 20 25 30 35 40", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_DOUBLE_EQ(LinearAxisStep(c.min, c.max, kLinearIntervals), c.step);
        const double end = LinearAxisEnd(c.min, c.max, kLinearIntervals);
        EXPECT_NEAR(end, c.end, 1e-9);
        // The axis that ends there has its top line.
        const std::vector<TAxisTick> ticks = LinearAxisTicks(c.min, end, kLinearIntervals, TAxisLabelStyle::Plain);
        ASSERT_FALSE(ticks.empty());
        EXPECT_NEAR(ticks.back().Value, end, 1e-9);
        EXPECT_EQ(Labels(LinearAxisTicks(c.min, c.max, kLinearIntervals, TAxisLabelStyle::Plain)).join(' '),
                  QString::fromLatin1(c.labels));
    }
    EXPECT_EQ(LinearAxisStep(5, 5, kLinearIntervals), 0);
    EXPECT_TRUE(LinearAxisTicks(5, 5, kLinearIntervals, TAxisLabelStyle::Plain).empty());
}

TEST(ChartAxis, AValueOfTheRangeStandsOnTheAxis)
{
    const struct {
        double exact;
        int length, offset;
    } cases[] = {{0, 300, 0}, {150.4, 300, 150}, {302.5, 300, 300}, {-1.5, 300, 0}, {299.5, 300, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(AxisOffset(c.exact, c.length), c.offset) << c.exact;
}

// The time-current chart on a recorded page: its time axis reads from
// 10000 s at the graph's top line down to 0.001 s whatever the height of the
// box (the decade scale is rounded to whole units, so that at some heights
// the top line's value lies a few units above the graph).
TEST(ChartAxis, TheDrawnTimeAxisIsLabelledFromItsTopLineAtEveryHeight)
{
    platform::test_support::app();
    const QStringList expected = QStringList{"0.001", "0.005", "0.01", "0.05", "0.1", "0.5", "1",
                                             "5",     "10",    "50",   "100",  "500", "1000", "5000", "10000"};
    for (int height = 400; height <= 414; ++height) {
        SCOPED_TRACE(height);
        platform::TMetafile page(800, height);
        platform::TMetafileCanvas mc(page);
        TChartTarget target;
        target.Canvas = &mc.canvas();
        TAttributsGril a;
        a.FontName = QStringLiteral("Arial");
        auto chart = std::make_unique<TOrvoChart>(target, a, true, false, QPoint(0, 0), false, 40, 10, 60, 120, true,
                                                  platform::TRect{0, 0, 800, height});
        chart->PaintGraph(0, 0);
        const TChartGrid& g = chart->Grid();
        QStringList times;
        int top = 0;
        for (const platform::TMetaRecord& r : page.Records()) {
            if (r.Type != platform::emr::EXTTEXTOUTW)
                continue;
            // The time labels stand left of the graph.
            if (r.P1.x() < g.Left && r.P1.y() <= g.Bottom && expected.contains(r.Text)) {
                times << r.Text;
                if (r.Text == QLatin1String("10000"))
                    top = r.P1.y();
            }
        }
        for (const QString& t : expected)
            EXPECT_TRUE(times.contains(t)) << t.toStdString() << " in " << times.join(' ').toStdString();
        // "10000" stands on the top line, centred on it.
        EXPECT_LE(top, g.Top);
        EXPECT_GE(top, g.Top - 20);
    }
}
