// The part of a page a grid's print fills, in the grid's pixels: the page
// less its margins, at 96 pixels per inch, over the zoom of a zoomed print.
#include "platform/print/print_test_hook.h"
#include "platform/spread/spread_print.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

// A zoom of two prints each cell twice as large: the page holds half as many
// grid pixels across and down, and the columns take more pages across; a
// zoom of one half, the other way. A zoom is read only with its scaling
// method, and one too small to print is no zoom.
TEST(SpreadPrintArea, AZoomedPrintHoldsThePageOverItsZoomAcrossAndDown)
{
    platform::test_support::app();
    // Twelve columns of 16 characters, 40 rows.
    SpreadSheet s;
    s.setMaxCols(12);
    s.setMaxRows(40);
    for (int c = 1; c <= 12; ++c)
        s.setColWidth(c, 16);
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 12; ++c)
            s.setData(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    TSSPrintFormat plain;
    const QSize page = SpreadPrinter::printableArea(plain, a4);
    // A4 less two half-inch margins each way.
    EXPECT_NEAR(page.width(), (210.0 / 25.4 - 1.0) * 96.0, 1.0);
    EXPECT_NEAR(page.height(), (297.0 / 25.4 - 1.0) * 96.0, 1.0);
    const auto pagesAcross = [&](const TSSPrintFormat& f) {
        int across = 0;
        for (const PrintPage& p : SpreadPrinter::layout(s, f, SpreadPrinter::printableArea(f, a4)))
            across += p.row1 == 1 ? 1 : 0;
        return across;
    };
    const int plainAcross = pagesAcross(plain);
    ASSERT_GE(plainAcross, 2);
    const struct {
        int16_t method;
        double zoom;
        double scale; // of the area
    } cases[] = {{1, 2.0, 0.5}, {1, 0.5, 2.0}, {1, 1.0, 1.0}, {0, 2.0, 1.0}, {1, 0.01, 1.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "method " << k.method << ", zoom " << k.zoom);
        TSSPrintFormat f;
        f.wScalingMethod = k.method;
        f.ZoomFactor = k.zoom;
        const QSize area = SpreadPrinter::printableArea(f, a4);
        EXPECT_NEAR(area.width(), page.width() * k.scale, 1.0);
        EXPECT_NEAR(area.height(), page.height() * k.scale, 1.0);
        const int across = pagesAcross(f);
        if (k.scale > 1)
            EXPECT_LT(across, plainAcross);
        else if (k.scale < 1)
            EXPECT_GT(across, plainAcross);
        else
            EXPECT_EQ(across, plainAcross);
    }
    // The pages counted before a zoomed print are those it prints.
    TSSPrintFormat zoomed;
    zoomed.wScalingMethod = 1;
    zoomed.ZoomFactor = 2.0;
    zoomed.wOrientation = 1;
    ASSERT_TRUE(SSSetPrintOptions(&s, &zoomed, 0, 0));
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("grid.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    platform::ScopedPrintAnswers answers(nullptr, platform::PrintedPages::Kept);
    ASSERT_TRUE(SSPrint(&s, "Grille", &zoomed, 0, 0, nullptr, &pdf));
    EXPECT_EQ(platform::PrintTestHook::printedPages().size(), SSGetPrintPageCount(&s));
    EXPECT_GT(SSGetPrintPageCount(&s), plainAcross);
}

} // namespace
