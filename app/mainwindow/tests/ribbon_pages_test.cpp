// Ribbon pages that lay out their groups when they first show: once shown,
// a page looks as it does in a window whose pages were all laid out at once.
#include "mainwindow/command_surfaces.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

// A main window with its command surfaces, built either with all pages laid out or with pages
// waiting to be shown. The tests build one of each and hold the lazy one against the eager one.
struct TWindow {
    QMainWindow window;
    TCommandSurfaces s;
    explicit TWindow(TRibbonPagesBuild pages)
    {
        window.setCentralWidget(new QWidget);
        BuildCommandSurfaces(window, s, pages);
        // What the start does to the bars and tabs before the window shows.
        s.toolbars.value(QStringLiteral("dxBarBox"))->setVisible(false);
        s.toolbars.value(QStringLiteral("dxBarTextSymb"))->setVisible(true);
        s.setVisible(QStringLiteral("dxRibbonFolios"), false);
        // The same size for both windows, since the tests compare positions and sizes to the
        // pixel.
        window.resize(1200, 800);
    }
    // Null when no bar has that name; callers check it or assert it first.
    QToolBar* bar(const QString& name) const { return s.toolbars.value(name); }
};

// Lets every pending layout pass run.
void settle()
{
    // Laying out one widget can post requests for others, so a single pass may leave some waiting.
    // Five rounds let such chains run out.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Every widget of a ribbon page, where the window shows it and how.
QStringList pageLook(const TWindow& w, const TRibbonTabDef& tab)
{
    // One line of text per widget, in a fixed order, so that two windows can be compared as
    // strings.
    QStringList out;
    const auto where = [&](const QWidget* widget) {
        // Positions are taken relative to the window, not the screen, so two windows standing at
        // different places still give equal lines.
        const QRect r(widget->mapTo(&w.window, QPoint(0, 0)), widget->size());
        return QStringLiteral("%1 %2,%3 %4x%5 %6")
            .arg(widget->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(widget->isVisible());
    };
    // The central widget is included because a ribbon of another height would move or resize it.
    out << where(w.window.centralWidget()) << where(w.s.ribbon) << where(w.s.ribbon->currentWidget());
    for (const QString& group : tab.groups) {
        QToolBar* tb = w.bar(group);
        if (!tb)
            continue;
        out << where(tb) +
                   QStringLiteral(" style %1 icons %2").arg(int(tb->toolButtonStyle())).arg(tb->iconSize().width());
        // A hidden bar still has its own line, ending its place with 0 for not visible, but its
        // frame, caption and buttons are left out.
        if (tb->isVisible()) {
            out << where(tb->parentWidget());
            // The caption is a label beside the bar, under the same parent. Looking at direct
            // children only keeps out labels that lie deeper.
            for (const QLabel* caption :
                 tb->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                out << where(caption) + caption->text() + QString::number(caption->font().pointSizeF());
            for (const QToolButton* button : tb->findChildren<QToolButton*>())
                if (button->isVisible())
                    out << where(button) + button->text();
        }
    }
    return out;
}

// Opens each tab in both windows, then goes through them a second time to compare. By the second
// round no page is being laid out for the first time, so what is compared is the settled look.
TEST(RibbonPages, OnceShownAPageLooksAsOneLaidOutAtOnce)
{
    platform::test_support::app();
    TWindow eager(TRibbonPagesBuild::AtOnce);
    TWindow lazy(TRibbonPagesBuild::WhenShown);
    for (const TRibbonTabDef& tab : RibbonTabDefs())
        EXPECT_TRUE(RibbonPageBuilt(eager.s, QString::fromLatin1(tab.name))) << tab.name;
    eager.window.show();
    lazy.window.show();
    settle();
    // Every tab the user can open, opened once in both windows: each waiting
    // page is laid out as it shows.
    for (const TRibbonTabDef& tab : RibbonTabDefs()) {
        const QString name = QString::fromLatin1(tab.name);
        // Hidden tabs, such as dxRibbonFolios, cannot be opened by the user and are passed over.
        if (!lazy.s.isVisible(name))
            continue;
        // Both windows go through the same changes of tab, so a difference can only come from when
        // the pages were laid out.
        for (TWindow* w : {&eager, &lazy})
            w->s.ribbon->setCurrentIndex(w->s.tabIndex.value(name));
        settle();
        EXPECT_TRUE(RibbonPageBuilt(lazy.s, name)) << tab.name;
    }
    for (const TRibbonTabDef& tab : RibbonTabDefs()) {
        const QString name = QString::fromLatin1(tab.name);
        if (!lazy.s.isVisible(name))
            continue;
        for (TWindow* w : {&eager, &lazy})
            w->s.ribbon->setCurrentIndex(w->s.tabIndex.value(name));
        settle();
        // Joined with line breaks into one string, so a failure prints the lines that differ.
        EXPECT_EQ(pageLook(lazy, tab).join(QLatin1Char('\n')).toStdString(),
                  pageLook(eager, tab).join(QLatin1Char('\n')).toStdString())
            << tab.name;
    }
}

// Looks at the lazy window before and after its pages are built. The windows are never shown here,
// so no page gets laid out by being displayed.
TEST(RibbonPages, UnshownPagesKeepTheirBarsAndCommandsOutOfTheWindowsBars)
{
    platform::test_support::app();
    TWindow eager(TRibbonPagesBuild::AtOnce);
    TWindow lazy(TRibbonPagesBuild::WhenShown);
    // Only the page shown first and the low-voltage page are laid out; the others wait.
    for (const TRibbonTabDef& tab : RibbonTabDefs()) {
        const QString name = QString::fromLatin1(tab.name);
        const bool atOnce = name == QLatin1String("dxRibbonAccueil") || name == QLatin1String("dxRibbonLV");
        EXPECT_EQ(RibbonPageBuilt(lazy.s, name), atOnce) << tab.name;
    }
    // A waiting page's bars exist with their buttons and states, inside the
    // ribbon: not among the window's own bars nor in the bar list.
    for (const TRibbonTabDef& tab : RibbonTabDefs())
        for (const QString& group : tab.groups) {
            QToolBar* tb = lazy.bar(group);
            // Stops the test on a missing bar, as the checks after it dereference the pointer.
            ASSERT_NE(tb, nullptr) << group.toStdString();
            EXPECT_EQ(tb->actions().size(), eager.bar(group)->actions().size()) << group.toStdString();
            // isHidden() tells whether the bar itself was hidden; isVisible() would be false for
            // all bars in a window that is not shown.
            EXPECT_EQ(tb->isHidden(), eager.bar(group)->isHidden()) << group.toStdString();
            EXPECT_FALSE(tb->isMovable());
            // A bar that belonged to the window would be its direct child. A waiting one must sit
            // somewhere inside the ribbon instead.
            EXPECT_NE(tb->parentWidget(), &lazy.window);
            EXPECT_TRUE(lazy.s.ribbon->isAncestorOf(tb)) << group.toStdString();
        }
    const QMenu* list = lazy.s.menus.value(QStringLiteral("dxBarToolbarsListItem1"));
    const QMenu* eagerList = eager.s.menus.value(QStringLiteral("dxBarToolbarsListItem1"));
    ASSERT_TRUE(list && eagerList);
    // Equal sizes are required before the loop, which uses the same index in both menus.
    ASSERT_EQ(list->actions().size(), eagerList->actions().size());
    for (int i = 0; i < list->actions().size(); ++i)
        EXPECT_EQ(list->actions().at(i)->text(), eagerList->actions().at(i)->text());
    // Laid out on demand, every page is built, once.
    BuildRibbonPages(lazy.s);
    // The second call must change nothing: a page built twice would hold more widgets than the
    // eager one in the counts below.
    BuildRibbonPages(lazy.s);
    for (const TRibbonTabDef& tab : RibbonTabDefs()) {
        const QString name = QString::fromLatin1(tab.name);
        EXPECT_TRUE(RibbonPageBuilt(lazy.s, name));
        auto* page = lazy.s.ribbon->widget(lazy.s.tabIndex.value(name));
        auto* eagerPage = eager.s.ribbon->widget(eager.s.tabIndex.value(name));
        // findChildren goes down through all levels, so this counts the page's whole tree, while
        // the next check counts just the items of its top layout.
        EXPECT_EQ(page->findChildren<QWidget*>().size(), eagerPage->findChildren<QWidget*>().size()) << tab.name;
        EXPECT_EQ(page->layout()->count(), eagerPage->layout()->count()) << tab.name;
    }
}

} // namespace

// Gathers the names of the actions in the tools page's bars that are not hidden, then looks for
// each command both there and in the Options1 menu. Actions are matched by object name, so a
// changed caption does not matter.
TEST(RibbonPages, TheToolsPageOffersTheCatalogueFilesAndTheStylesAsTheMenuDoes)
{
    platform::test_support::app();
    TWindow w(TRibbonPagesBuild::AtOnce);
    QStringList onPage;
    for (const TRibbonTabDef& tab : RibbonTabDefs())
        if (QLatin1String(tab.name) == QLatin1String("dxRibbonTools"))
            for (const QString& group : tab.groups)
                if (QToolBar* tb = w.bar(group); tb && !tb->isHidden())
                    for (const QAction* a : tb->actions())
                        onPage << a->objectName();
    const QMenu* tools = w.s.menus.value(QStringLiteral("Options1"));
    ASSERT_NE(tools, nullptr);
    for (const char* command : {"ActOutilBase", "ActOutilStyles", "ActOutilConstructeurs"}) {
        const QString name = QString::fromLatin1(command);
        EXPECT_TRUE(onPage.contains(name)) << command;
        bool inMenu = false;
        // Looks at the menu's own entries; a command placed in a submenu would not be found.
        for (const QAction* a : tools->actions())
            inMenu = inMenu || a->objectName() == name;
        EXPECT_TRUE(inMenu) << command;
    }
}
