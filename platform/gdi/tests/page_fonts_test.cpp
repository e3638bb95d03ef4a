// The families the pages name resolve to themselves, where the machine has
// them, or to their free stand-in, whatever other faces the machine holds;
// the stand-ins that promise the metrics of their family keep its widths.
#include "platform/gdi/page_fonts.h"

#include "platform/testing/test_application.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace platform;

TEST(PageFonts, EachNamedFamilyIsDrawnInItselfOrInItsStandIn)
{
    test_support::app();
    for (const TFontStandIn& s : PageFontStandIns()) {
        QFont f(s.Family);
        f.setPixelSize(40);
        const QString used = QFontInfo(f).family();
        EXPECT_TRUE(used.compare(s.Family, Qt::CaseInsensitive) == 0 ||
                    used.compare(s.StandIn, Qt::CaseInsensitive) == 0)
            << s.Family.toStdString() << " is drawn in " << used.toStdString() << ", not in "
            << s.StandIn.toStdString() << " (scripts/install-deps.sh installs it)";
    }
}

// The narrow face keeps the narrow widths: "10000" in the charts' labels is
// the width of five narrow digits, not of a regular face's.
TEST(PageFonts, TheNarrowFamilyKeepsItsNarrowWidths)
{
    test_support::app();
    QFont narrow(QStringLiteral("Arial Narrow")), regular(QStringLiteral("Arial"));
    narrow.setPixelSize(100);
    regular.setPixelSize(100);
    const double n = QFontMetricsF(narrow).horizontalAdvance(QStringLiteral("10000"));
    const double r = QFontMetricsF(regular).horizontalAdvance(QStringLiteral("10000"));
    // The digits of the narrow family are 0.82 of the regular ones.
    EXPECT_NEAR(n / r, 0.82, 0.02) << n << " against " << r;
}
