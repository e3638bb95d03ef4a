// The theme gallery's menu shows each theme's strip of marks at its own
// size (twelve pixels high), not squeezed into an icon, then its caption.
#include "mainwindow/theme_gallery.h"
#include "mainwindow/theme_strip_row.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QMenu>
#include <QWidgetAction>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(ThemeGalleryMenu, EachThemeShowsItsStripAtItsOwnSize)
{
    platform::test_support::app();
    TStateColours state;
    state.etat = 0x0000FF; // red
    const QVector<TThemeEntry> entries = ThemeGalleryEntries(state, {});
    QAction gallery(QStringLiteral("Thème"));
    int chosen = -1;
    TColorPickerController controller(&gallery, entries, 96, [&chosen](int i) { chosen = i; });
    const QList<QAction*> actions = controller.Menu()->actions();
    ASSERT_EQ(actions.size(), entries.size());
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        auto* action = qobject_cast<QWidgetAction*>(actions[i]);
        ASSERT_TRUE(action);
        // The row the menu shows (made for it, owned by it).
        auto* row = dynamic_cast<TThemeStripRow*>(action->requestWidget(controller.Menu()));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->parentWidget(), controller.Menu());
        row->resize(row->sizeHint());
        EXPECT_EQ(row->StripRect().size(), QSize(116, kThemeMarkSize));
        EXPECT_GE(row->height(), kThemeMarkSize);
        const QImage shown = row->grab().toImage();
        const QImage strip = ThemeStrip(entries[i]);
        // The first mark's middle, where the strip puts it.
        const QPoint at = row->StripRect().topLeft() + QPoint(6, 6);
        if (qAlpha(strip.pixel(6, 6)) == 255) {
            EXPECT_EQ(QColor(shown.pixel(at)), QColor(strip.pixel(6, 6)));
        }
        EXPECT_EQ(action->text(), entries[i].caption);
    }
    EXPECT_EQ(QColor(ThemeStrip(entries[0]).pixel(6, 6)), QColor(255, 0, 0));
    actions[2]->trigger();
    EXPECT_EQ(chosen, 2);
}

} // namespace
