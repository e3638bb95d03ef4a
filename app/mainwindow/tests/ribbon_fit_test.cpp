// The ribbon page's fit: the widest groups go small until the page holds in
// its width, and a page fitted again for the same width looks the same,
// whatever it went through between (hidden during a print run, disabled
// during a busy period, another page shown, the window resized).
#include "mainwindow/command_images.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/ribbon_fit.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(RibbonFit, TheWidestGroupsGoSmallUntilThePageHolds)
{
    struct Case {
        const char* what;
        std::vector<TRibbonGroupWidths> groups;
        int others;
        int available;
        std::vector<bool> small;
    };
    const std::vector<Case> cases = {
        {"everything holds", {{100, 40}, {300, 90}, {200, 60}}, 20, 620, {false, false, false}},
        {"one pixel short: the widest goes", {{100, 40}, {300, 90}, {200, 60}}, 20, 619, {false, true, false}},
        {"the widest is not enough", {{100, 40}, {300, 90}, {200, 60}}, 20, 400, {false, true, true}},
        {"exactly full after two", {{100, 40}, {300, 90}, {200, 60}}, 20, 270, {false, true, true}},
        {"nothing holds: all small", {{100, 40}, {300, 90}, {200, 60}}, 20, 50, {true, true, true}},
        {"a tie keeps the groups' order", {{200, 50}, {200, 60}, {100, 30}}, 0, 400, {true, false, false}},
        {"no group", {}, 10, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RibbonSmallGroups(c.groups, c.others, c.available), c.small) << c.what;
}

struct TWindow {
    QMainWindow window;
    TCommandSurfaces s;
    TWindow()
    {
        // The program's own images: a button without one shows its caption
        // whatever its bar's style.
        SelectIconTheme(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Icons"));
        window.setCentralWidget(new QWidget);
        BuildCommandSurfaces(window, s);
        s.toolbars.value(QStringLiteral("dxBarBox"))->setVisible(false);
        s.setVisible(QStringLiteral("dxRibbonFolios"), false);
    }
    void openTab(const char* name) { s.ribbon->setCurrentIndex(s.tabIndex.value(QString::fromLatin1(name))); }
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// The current page's groups, each with its buttons' look.
QStringList pageLook(const TWindow& w)
{
    QStringList out;
    const QWidget* page = w.s.ribbon->currentWidget();
    for (const QToolBar* tb : page->findChildren<QToolBar*>())
        out << QStringLiteral("%1 style %2 icons %3 shown %4")
                   .arg(tb->objectName())
                   .arg(int(tb->toolButtonStyle()))
                   .arg(tb->iconSize().width())
                   .arg(tb->isVisible());
    out.sort();
    return out;
}

int smallGroups(const TWindow& w)
{
    int n = 0;
    for (const QToolBar* tb : w.s.ribbon->currentWidget()->findChildren<QToolBar*>())
        n += tb->isVisible() && tb->toolButtonStyle() == Qt::ToolButtonIconOnly;
    return n;
}

// Every shown group of the current page has the width its buttons ask for
// (none hides buttons behind its extension arrow) and ends inside the page.
void expectThePageHolds(const TWindow& w, const char* when)
{
    const QWidget* page = w.s.ribbon->currentWidget();
    for (const QToolBar* tb : page->findChildren<QToolBar*>()) {
        if (!tb->isVisible())
            continue;
        EXPECT_GE(tb->width(), tb->sizeHint().width()) << when << ' ' << tb->objectName().toStdString();
        EXPECT_LE(tb->mapTo(page, QPoint(tb->width(), 0)).x(), page->width())
            << when << ' ' << tb->objectName().toStdString();
    }
}

// Where the captions of the current page's shown groups stand: the top and
// bottom of each, in the page.
QSet<QPair<int, int>> captionLines(const TWindow& w)
{
    QSet<QPair<int, int>> lines;
    const QWidget* page = w.s.ribbon->currentWidget();
    for (const QToolBar* tb : page->findChildren<QToolBar*>())
        if (tb->isVisible())
            for (const QLabel* caption :
                 tb->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                lines << qMakePair(caption->mapTo(page, QPoint(0, 0)).y(),
                                   caption->mapTo(page, QPoint(0, caption->height())).y());
    return lines;
}

TEST(RibbonFit, APageFittedAgainForTheSameWidthLooksTheSame)
{
    platform::test_support::app();
    TWindow w;
    w.openTab("dxRibbonLV");
    w.window.resize(1200, 800);
    w.window.show();
    settle();
    const QStringList fitted = pageLook(w);
    ASSERT_GT(smallGroups(w), 0) << "the page is wider than 1200 pixels with every caption";
    expectThePageHolds(w, "at the start");
    // Small and large groups side by side keep their captions on one line.
    EXPECT_EQ(captionLines(w).size(), 1);

    // A print run hides the ribbon until it ends.
    w.s.ribbon->hide();
    settle();
    w.s.ribbon->show();
    settle();
    EXPECT_EQ(pageLook(w), fitted) << "after the ribbon was hidden";
    expectThePageHolds(w, "after the ribbon was hidden");

    // A busy period disables and enables it.
    w.s.ribbon->setEnabled(false);
    settle();
    w.s.ribbon->setEnabled(true);
    settle();
    EXPECT_EQ(pageLook(w), fitted) << "after a busy period";

    // Another page, and back.
    w.openTab("dxRibbonAccueil");
    settle();
    expectThePageHolds(w, "on the home page");
    w.openTab("dxRibbonLV");
    settle();
    EXPECT_EQ(pageLook(w), fitted) << "after another page";
}

TEST(RibbonFit, TheGroupsFollowTheWindowsWidth)
{
    platform::test_support::app();
    TWindow w;
    w.openTab("dxRibbonLV");
    w.window.resize(1200, 800);
    w.window.show();
    settle();
    const QStringList narrow = pageLook(w);
    const int narrowSmall = smallGroups(w);
    ASSERT_GT(narrowSmall, 0);

    // Wide enough for every caption: every group large.
    w.window.resize(5000, 800);
    settle();
    EXPECT_EQ(smallGroups(w), 0);
    expectThePageHolds(w, "wide");

    // Narrower still: more groups small, the page still holds while it can.
    w.window.resize(900, 800);
    settle();
    EXPECT_GE(smallGroups(w), narrowSmall);

    w.window.resize(1200, 800);
    settle();
    EXPECT_EQ(pageLook(w), narrow);
    expectThePageHolds(w, "narrow again");
}

} // namespace
