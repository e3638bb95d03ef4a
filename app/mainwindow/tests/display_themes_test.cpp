// The display themes: the gallery's strips, hints and button glyph, the
// theme box that sets the current theme and refreshes every project window,
// and the grids' odd and even row colours.
#include "controls/fspread8.h"
#include "circuits/list_circuits.h"
#include "platform/spread/cell_painter.h"
#include "mainwindow/main_window.h"
#include "mainwindow/theme_gallery.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(ThemeGallery, TheHintPitchFollowsTheScreenDensityRoundedHalfAwayFromZero)
{
    const struct {
        int dpi, pitch;
    } cases[] = {{96, 13}, {144, 20}, {120, 16}, {72, 10}, {192, 26}};
    for (const auto& c : cases)
        EXPECT_EQ(ThemeHintPitch(c.dpi), c.pitch) << c.dpi;
}

TEST(ThemeGallery, TheMarkUnderTheMouseNamesItsCriterion)
{
    const QVector<TThemeEntry> themes = ThemeGalleryEntries({}, {});
    ASSERT_EQ(themes.size(), 5);
    const TThemeEntry& nc = themes[2];
    EXPECT_EQ(nc.name, QStringLiteral("CritereNC"));
    const int pitch = ThemeHintPitch(96);
    EXPECT_EQ(ThemeMarkHint(nc, 5 + 2 * pitch, pitch), QStringLiteral("Critère\nCC"));
    EXPECT_EQ(ThemeMarkHint(nc, 5, pitch), QStringLiteral("Critère\nForc"));
    EXPECT_EQ(ThemeMarkHint(nc, 5 + 5 * pitch + 1, pitch), QStringLiteral("Statut\nProt. non conforme"));
    // Past the selectivity's three marks: no hint.
    EXPECT_EQ(ThemeMarkHint(themes[3], 5 + 3 * pitch, pitch), QString());
    EXPECT_EQ(themes[3].caption, QStringLiteral("Sélectivité"));
}

TEST(ThemeGallery, TheStateStripShowsFiveMarksThenFourEmptySlots)
{
    TStateColours state;
    state.etat = 0x0000FF; // red
    const TThemeEntry ec = ThemeGalleryEntries(state, {})[0];
    const QImage strip = ThemeStrip(ec);
    ASSERT_EQ(strip.size(), QSize(116, 12));
    for (int i = 0; i < kThemeMarksPerStrip; ++i)
        EXPECT_EQ(qAlpha(strip.pixel(13 * i + 6, 6)), i < 5 ? 255 : 0) << i;
    EXPECT_EQ(QColor(strip.pixel(6, 6)), QColor(255, 0, 0));

    // The button's glyph: the first four colours in its quarters, a grey frame.
    TThemeColours colours;
    const QImage glyph = ThemeButtonGlyph(ThemeGalleryEntries(state, colours)[1], 16);
    EXPECT_EQ(QColor(glyph.pixel(4, 4)), QColor(0x80, 0x80, 0x80));   // Forc
    EXPECT_EQ(QColor(glyph.pixel(12, 4)), QColor(0xFF, 0x80, 0x40));  // IN
    EXPECT_EQ(QColor(glyph.pixel(4, 12)), QColor(0xFF, 0xFF, 0x00));  // CC
    EXPECT_EQ(QColor(glyph.pixel(12, 12)), QColor(0x00, 0xFF, 0x00)); // CI
    EXPECT_EQ(QColor(glyph.pixel(0, 8)), QColor(128, 128, 128));
}

class Themes : public fer::test_support::SampleProjectsFixture {};

TEST_F(Themes, ChoosingSelectivityRefreshesEveryProjectWindow)
{
    TMainFerlan5& w = shown();
    w.InitThemeAffichage();
    QComboBox* box = w.ThemeAffichage();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 5);
    QStringList refreshed;
    w.ThemeRefreshSent = [&refreshed](TMDIChild& c) { refreshed << c.FileName(); };

    // Without a project only the theme changes.
    box->setCurrentIndex(box->findText(QStringLiteral("Critères de non conformité")));
    EXPECT_EQ(w.DisplayTheme(), 2);
    EXPECT_TRUE(refreshed.isEmpty());

    ASSERT_NE(w.OpenOrCreateDocument(sampleCopy(QStringLiteral("a.afr")), false, false), nullptr);
    ASSERT_NE(w.OpenOrCreateDocument(sampleCopy(QStringLiteral("b.afr")), false, false), nullptr);
    box->setCurrentIndex(box->findText(QStringLiteral("Sélectivité")));
    EXPECT_EQ(w.DisplayTheme(), 3);
    ASSERT_EQ(refreshed.size(), 2);
    EXPECT_TRUE(refreshed[0].endsWith(QStringLiteral("b.afr"))); // the last window first
    EXPECT_TRUE(refreshed[1].endsWith(QStringLiteral("a.afr")));

    // The gallery's item hands its index to the box.
    ASSERT_NE(w.ColorPickerController(), nullptr);
    QAction* differential = nullptr;
    for (QAction* a : w.ColorPickerController()->Menu()->actions())
        if (a->objectName() == QStringLiteral("CritereDifferentiel"))
            differential = a;
    ASSERT_NE(differential, nullptr);
    differential->trigger();
    EXPECT_EQ(box->currentIndex(), 4);
    EXPECT_EQ(w.DisplayTheme(), 4);
    EXPECT_TRUE(differential->isChecked());
    w.ThemeRefreshSent = nullptr;
}

TEST_F(Themes, EvenRowsTakeTheirColourInTheActiveProjectsSheet)
{
    TMainFerlan5& w = shown();
    // No project: the colour is kept for the grids shown later.
    w.SetEvenRowColor(0x00FFFF);
    EXPECT_EQ(w.EvenRowColor(), 0x00FFFFu);
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("a.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    auto* grid = child->Views.FontGrid ? dynamic_cast<TCustomFSpread8*>(child->Views.FontGrid(TShowVision::tvTableur))
                                       : nullptr;
    ASSERT_NE(grid, nullptr);
    w.SetEvenRowColor(0x0080FF);
    TColor backOdd = 0, foreOdd = 0, backEven = 0, foreEven = 0;
    ASSERT_TRUE(grid->GetOddEvenRowColor(backOdd, foreOdd, backEven, foreEven));
    EXPECT_EQ(backEven, TColor(0x0080FF));
    EXPECT_EQ(backOdd, TColor(w.OddRowColor()));
    // The circuits' rows are painted in them: a filled row keeps no white
    // background of its own.
    QCoreApplication::processEvents();
    ASSERT_GE(child->Circuits().Count(), 2);
    for (int row : {1, 2})
        EXPECT_EQ(platform::spread::shownBackColor(*grid->Handle(), 3, row),
                  row % 2 ? platform::spread::SSColor(w.OddRowColor()) : platform::spread::SSColor(0x0080FF))
            << row;
}

} // namespace
