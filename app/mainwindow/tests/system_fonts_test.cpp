/*
 * Checks that SystemFontProbe resolves to the family that "Arial" gets at several sizes, plain and
 * bold, and that a TFSpread8 grid uses that same font for itself and its cells.
 */
#include "mainwindow/system_fonts.h"
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"

#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct SystemFonts : ::testing::Test {
    // Resolving fonts and making widgets both need the application object first.
    void SetUp() override { platform::test_support::app(); }
};

TEST_F(SystemFonts, TheProbeResolvesToTheFamilyTheDrawingFamilyTakesAtAnySize)
{
    // The check once resolved the family at the default size: the answer
    // must not depend on the size it now asks for.
    const QString probed = QFontInfo(SystemFontProbe()).family();
    // If both lookups gave an empty family, the comparisons below would pass without proving
    // anything.
    ASSERT_FALSE(probed.isEmpty());
    EXPECT_EQ(probed, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    for (int points : {6, 10, 12, 20}) {
        QFont f(QStringLiteral("Arial"), points);
        EXPECT_EQ(QFontInfo(f).family(), probed) << points;
        f.setBold(true);
        EXPECT_EQ(QFontInfo(f).family(), probed) << points << " bold";
    }
    EXPECT_TRUE(SystemFontsPresent());
}

TEST_F(SystemFonts, TheProbeIsTheFontOfAGridSoBothShareOneFace)
{
    QWidget form;
    TFSpread8 grid(&form);
    const QFont probe = SystemFontProbe();
    for (const QFont& gridFont : {grid.font(), grid.FontCells()}) {
        EXPECT_EQ(gridFont, probe);
        // Equal QFont objects are equal requests; QFontInfo compares the face each request really
        // resolves to.
        const QFontInfo a(gridFont), b(probe);
        EXPECT_EQ(a.family(), b.family());
        EXPECT_EQ(a.pixelSize(), b.pixelSize());
        EXPECT_EQ(a.weight(), b.weight());
        EXPECT_EQ(a.style(), b.style());
    }
}

} // namespace
