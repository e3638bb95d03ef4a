// The project window's tool windows: the placement rules, the hosts, and the
// layout that goes into the project file and comes back when it is reopened.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "platform/testing/state_wait.h"
#include "projectwindow/dock_hosts.h"
#include "projectwindow/log_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_window_placement.h"
#include "projectwindow/tool_windows.h"
#include "boarddiagram/launch_pad.h"
#include "controls/cir_button.h"
#include "sample_project_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QScreen>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Tests the tool windows at three levels: the placement arithmetic on plain numbers, TDockHosts on
// a bare main window, and whole project windows that are saved and opened again. The layout lives
// in TOptAffiche, which holds for a window its kind set, rectangle, visible flag or tab order.
// Widget changes are written to these options, saving puts them in the project file, and opening a
// project places the widgets from them. The tests therefore look at both sides, the stored options
// and the widgets.
bool SameRect(const TRect& a, const TRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

std::string Text(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

EnumSet<TWinType, 1> Kind(std::initializer_list<TWinType> members)
{
    // Value-initialised, so no bit is set before the members are added and an empty list gives the
    // empty set.
    EnumSet<TWinType, 1> k{};
    for (const TWinType m : members)
        k.include(m);
    return k;
}

// A rectangle before and after KeepRectOnScreen. With sameMonitor set, a negative corner is pulled
// to 0; without it, the corner is kept as a legitimate place on a neighbouring screen.
struct ScreenCase {
    TRect in;
    bool sameMonitor;
    TRect out;
};

TEST(ToolWindowPlacement, ARectangleOffASmallerScreenComesBackOnIt)
{
    // An 800 x 600 screen.
    const ScreenCase cases[] = {
        {{100, 100, 400, 300}, true, {100, 100, 400, 300}},     // already on it
        {{1200, 700, 1500, 900}, true, {500, 400, 800, 600}},   // from a larger screen: back by the excess
        {{-50, -20, 250, 180}, true, {0, 0, 300, 200}},         // negative corner on the same monitor
        {{-50, -20, 250, 180}, false, {-50, -20, 250, 180}},    // another monitor keeps its corner
        {{700, -10, 1000, 100}, true, {500, 0, 800, 110}},      // both rules at once
        {{-100, -100, -100, -100}, false, {-100, -100, -100, -100}},
    };
    for (const ScreenCase& c : cases) {
        // The right edge 1500 exceeds 800 by 700, so left goes from 1200 to 500; the bottom edge
        // 900 exceeds 600 by 300, so top goes from 700 to 400.
        const TRect r = KeepRectOnScreen(c.in, 800, 600, c.sameMonitor);
        EXPECT_TRUE(SameRect(r, c.out)) << Text(c.in) << " -> " << Text(r);
        // The rectangle is moved and never narrowed, the empty one included.
        EXPECT_EQ(r.Right - r.Left, c.in.Right - c.in.Left);
    }
}

TEST(ToolWindowPlacement, SizesAt96DpiAreScaledToTheScreen)
{
    EXPECT_EQ(TreePanelWidth(200, 96), 200);
    // 200 * 144 / 96 = 300.
    EXPECT_EQ(TreePanelWidth(200, 144), 300);
    EXPECT_EQ(TreePanelWidth(201, 144), 302); // 301.5 rounds up
    EXPECT_EQ(TreePanelWidth(200, 120), 250);
    // Stored back at 96 dpi.
    EXPECT_EQ(ScaleTo96(300, 144), 200);
    // The inverse of the scaling above: 250 * 96 / 120 = 200, so a width stored and read back at
    // the same density does not drift.
    EXPECT_EQ(ScaleTo96(250, 120), 200);
}

TEST(ToolWindowPlacement, DefaultPlacesGoAroundTheGeneralDiagram)
{
    // Without the general diagram window.
    EXPECT_TRUE(SameRect(DefaultLogRect(std::nullopt, 600, 96), TRect{100, 100, 200, 500}));
    // The fallback place is given at 96 dpi and scaled: at 144 dpi, 200 becomes 300 and 500
    // becomes 750.
    EXPECT_TRUE(SameRect(DefaultResultsRect(std::nullopt, 800, 144), TRect{300, 300, 750, 750}));
    // Below it, or above it when below leaves the screen.
    const TRect diagram{50, 60, 450, 360};
    // The log takes the diagram's width and a height of 200. Below the diagram it ends at 360 +
    // 200 = 560, which fits 600 but not 500; above it, it starts at 60 - 200 = -140, and this
    // negative top is returned as it is.
    EXPECT_TRUE(SameRect(DefaultLogRect(diagram, 600, 96), TRect{50, 360, 450, 560}));
    EXPECT_TRUE(SameRect(DefaultLogRect(diagram, 500, 96), TRect{50, -140, 450, 60}));
    // Right of it, or left of it.
    EXPECT_TRUE(SameRect(DefaultResultsRect(diagram, 800, 96), TRect{450, 60, 750, 360}));
    // To the right the results would end at 450 + 300 = 750, past 700, so they go to the left and
    // start at 50 - 300 = -250.
    EXPECT_TRUE(SameRect(DefaultResultsRect(diagram, 700, 96), TRect{-250, 60, 50, 360}));
}

TEST(ToolWindowPlacement, TheStoredKindNamesThePlaceFirstMatchFirst)
{
    using W = TWinType;
    // Several members may be set at once, and the order of precedence is Tab, Conjoint, Floating,
    // Bottom, Right. The set {Conjoint, Tab} is therefore a tab, and Left or Top alone names no
    // place.
    const std::pair<EnumSet<TWinType, 1>, TPlaceKind> cases[] = {
        {Kind({}), TPlaceKind::None},
        {Kind({W::wt_DkTab, W::wt_DkBottom}), TPlaceKind::Tab},
        {Kind({W::wt_DkConjoint, W::wt_DkTab}), TPlaceKind::Tab},
        {Kind({W::wt_DkConjoint, W::wt_DkFloating}), TPlaceKind::Conjoint},
        {Kind({W::wt_DkFloating, W::wt_DkRight}), TPlaceKind::Floating},
        {Kind({W::wt_DkBottom, W::wt_DkRight}), TPlaceKind::Bottom},
        {Kind({W::wt_DkRight}), TPlaceKind::Right},
        {Kind({W::wt_DkLeft, W::wt_DkTop}), TPlaceKind::None},
    };
    for (const auto& [kind, place] : cases)
        EXPECT_EQ(PlaceKindOf(kind), place) << int(kind.bits[0]);
    // The side is read separately from the place: a tab still needs to know which panel holds its
    // host. Bottom wins over Right, and a tab without either has no panel.
    EXPECT_EQ(HostPanelOf(Kind({W::wt_DkTab, W::wt_DkBottom, W::wt_DkRight})), TDockPanel::Bottom);
    EXPECT_EQ(HostPanelOf(Kind({W::wt_DkTab, W::wt_DkRight})), TDockPanel::Right);
    EXPECT_EQ(HostPanelOf(Kind({W::wt_DkTab})), TDockPanel::None);
}

TEST(ToolWindowPlacement, AFloatingCaptionNamesTheProjectOnce)
{
    // Only the file name goes between the brackets, without its folder.
    const QString once = FloatingToolCaption(QStringLiteral("Rapport de calcul"), QStringLiteral("/p/a/Exemple.afr"));
    EXPECT_EQ(once, QStringLiteral("Rapport de calcul [Exemple.afr]"));
    // A second run, after a Save As: the name is replaced, not added.
    EXPECT_EQ(FloatingToolCaption(once, QStringLiteral("/p/b/Copie.afr")), QStringLiteral("Rapport de calcul [Copie.afr]"));
    // Running it again for the same project changes nothing, so the caption can be refreshed at
    // any time.
    EXPECT_EQ(FloatingToolCaption(once, QStringLiteral("/p/a/Exemple.afr")), once);
}

// Qt needs the application object before the first widget is created, so it is made sure of here.
struct DockHostsTest : ::testing::Test {
    void SetUp() override { platform::test_support::app(); }
};

TEST_F(DockHostsTest, TwoWindowsOfOneTabHostShareItAndItIsCreatedOnce)
{
    QMainWindow frame;
    // QMainWindow lays out its dock areas around a central widget, so an empty one is enough.
    frame.setCentralWidget(new QWidget);
    auto* log = new QDockWidget(QStringLiteral("log"), &frame);
    auto* results = new QDockWidget(QStringLiteral("results"), &frame);
    auto* library = new QDockWidget(QStringLiteral("library"), &frame);
    TDockHosts hosts(frame);
    // Add returns true when it creates the host. The second call with the same kind and number
    // returns false, and its own panel, Right, is ignored in favour of the host's.
    EXPECT_TRUE(hosts.Add(TDockHost::Tab, 2, log, TDockPanel::Bottom, TRect{}));
    EXPECT_FALSE(hosts.Add(TDockHost::Tab, 2, results, TDockPanel::Right, TRect{}));
    // Numbers are counted per kind: Conjoint 2 is another host than Tab 2.
    EXPECT_TRUE(hosts.Add(TDockHost::Conjoint, 2, library, TDockPanel::Right, TRect{}));
    frame.show();
    EXPECT_EQ(hosts.CreatedCount(TDockHost::Tab), 1);
    EXPECT_EQ(hosts.CreatedCount(TDockHost::Conjoint), 1);
    // The second window joined the first one's area (the host's), as a tab.
    EXPECT_EQ(frame.dockWidgetArea(results), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(frame.tabifiedDockWidgets(log).contains(results));
    const TDockHosts::THostOf of = hosts.HostOf(results);
    EXPECT_EQ(of.kind, TDockHost::Tab);
    EXPECT_EQ(of.number, 2);
    // The number can be read back from the host's name, so the name alone is enough to find the
    // host again.
    EXPECT_EQ(DockHostNumber(of.name), 2);
    EXPECT_EQ(hosts.HostOf(library).kind, TDockHost::Conjoint);
    // Floated away, a window leaves its host.
    library->setFloating(true);
    // Membership follows the present state of the widget: once floating it has no host, without
    // any call to take it out.
    EXPECT_EQ(hosts.HostOf(library).kind, TDockHost::None);
    EXPECT_TRUE(hosts.Members(TDockHost::Conjoint, 2).isEmpty());
}

TEST_F(DockHostsTest, AGroupTheUserTabifiedTakesTheFirstFreeNumber)
{
    QMainWindow frame;
    frame.setCentralWidget(new QWidget);
    auto* a = new QDockWidget(QStringLiteral("a"), &frame);
    auto* b = new QDockWidget(QStringLiteral("b"), &frame);
    auto* c = new QDockWidget(QStringLiteral("c"), &frame);
    TDockHosts hosts(frame);
    hosts.Add(TDockHost::Tab, 0, c, TDockPanel::Right, TRect{});
    // These two are tabbed by Qt directly, as a user's drag would do, so Add never hears of them.
    frame.addDockWidget(Qt::BottomDockWidgetArea, a);
    frame.tabifyDockWidget(a, b);
    frame.show();
    const TDockHosts::THostOf of = hosts.HostOf(b);
    EXPECT_EQ(of.kind, TDockHost::Tab);
    // Number 0 belongs to the host of c, so the new group gets 1.
    EXPECT_EQ(of.number, 1);
    // Asking for the other member gives the same number: the group is registered once and not once
    // per window.
    EXPECT_EQ(hosts.HostOf(a).number, 1);
}

struct ToolWindowsTest : ProjectFolderTest {
    static void Save(TProjectWindow& w)
    {
        QString same;
        ASSERT_TRUE(w.Document().WriteFile(same));
    }
};

TEST_F(ToolWindowsTest, TheFourWindowsAreDockWidgetsOfTheFrameWithTheCommandsCaptions)
{
    const QString project = CopySample(dir);
    TProjectWindow w;
    ASSERT_TRUE(w.Open(project));
    const std::pair<const char*, const char*> names[] = {{"FrmSymbTools", "Bibliothèques"},
                                                         {"RapportCalcul", "Rapport de calcul"},
                                                         {"ResultatsCalcul", "Résultats"},
                                                         {"CirInspector", "Inspecteur de circuit"}};
    for (const auto& [name, caption] : names) {
        // The search stops at direct children, so a widget of the same name deeper in the frame
        // cannot be found instead.
        auto* dock = w.findChild<QDockWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(dock, nullptr) << name;
        // Only the beginning is compared, as a caption can carry the project's name in brackets
        // after it.
        EXPECT_TRUE(dock->windowTitle().startsWith(QString::fromUtf8(caption))) << name;
    }
    // The library holds the style selector and the styles pad lists the project's styles.
    TToolWindows* tools = w.ToolWindows();
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->Dock(TToolWindow::Library)->isAncestorOf(w.StyleSelector()));
    auto* styles = tools->Dock(TToolWindow::Library)->findChild<TLaunchPadCir*>(QStringLiteral("LaunchPadStyles"));
    ASSERT_NE(styles, nullptr);
    // With no button the loop below would check nothing and pass.
    ASSERT_GT(styles->Count(), 0);
    // Each button carries its style and is as high as ten symbol cells and its frame.
    for (int i = 0; i < styles->Count(); ++i) {
        EXPECT_FALSE(styles->Button(i)->BtnName.isEmpty()) << i;
        // With symbol cells of 16, for instance, a button is 10 * 16 + 20 = 180 high and at least
        // 36 wide.
        EXPECT_EQ(styles->Button(i)->height(), 10 * styles->FTailleSymb + 20) << i;
        EXPECT_GE(styles->Button(i)->width(), styles->FTailleSymb + 20) << i;
        // Its glyph shows the symbols of the style's circuits.
        const QImage glyph = styles->Button(i)->Glyph();
        // Pixels with a grey value under 100 count as drawn. A blank light glyph has none.
        int dark = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                dark += qGray(glyph.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 0) << styles->Button(i)->BtnName.toStdString();
    }
    // Filling the pads and placing the windows must not make a project that was merely opened look
    // modified.
    EXPECT_FALSE(w.Document().AffModified());
}

// The first window lives in an inner block and is destroyed before the second one opens, so
// whatever the second shows can only come from the project file.
TEST_F(ToolWindowsTest, AFloatingLogAndTabbedResultsComeBackAfterSaveAndReopen)
{
    const QString project = CopySample(dir);
    const QRect logPlace(120, 130, 320, 210);
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(project));
        w.show();
        TToolWindows& tools = *w.ToolWindows();
        QDockWidget* log = tools.Dock(TToolWindow::CalcLog);
        QDockWidget* results = tools.Dock(TToolWindow::Results);
        QDockWidget* inspector = tools.Dock(TToolWindow::CirInspector);
        tools.ViewDockableWindow(TToolWindow::CalcLog, true);
        log->setFloating(true);
        log->setGeometry(logPlace);
        // The results and the inspector as two tabs of one host at the bottom, the results second.
        tools.Hosts().Add(TDockHost::Tab, 3, inspector, TDockPanel::Bottom, TRect{});
        // The inspector was added first and has tab position 0, the results position 1. These are
        // the orders expected in the options below.
        tools.Hosts().Add(TDockHost::Tab, 3, results, TDockPanel::Bottom, TRect{});
        tools.ViewDockableWindow(TToolWindow::CirInspector, true);
        tools.ViewDockableWindow(TToolWindow::Results, true);
        tools.ViewDockableWindow(TToolWindow::Library, false);
        // Lets pending layout and visibility events run, so that the save sees the final places.
        QCoreApplication::processEvents();
        Save(w);
        EXPECT_FALSE(w.Document().AffModified());
        const TOptAffiche& stored = w.Document().FOptGen.OptAffiche;
        EXPECT_TRUE(stored.AvecRapportEx);
        EXPECT_TRUE(stored.AvecResultats);
        EXPECT_FALSE(stored.AvecBiblio);
        EXPECT_EQ(stored.ResWinOrder, 1);
        EXPECT_EQ(stored.CirInspectorOrder, 0);
    }
    TProjectWindow again;
    // No window is shown or moved by hand from here on: the reading of the project places them.
    ASSERT_TRUE(again.Open(project));
    again.show();
    QCoreApplication::processEvents();
    TToolWindows& tools = *again.ToolWindows();
    QDockWidget* log = tools.Dock(TToolWindow::CalcLog);
    QDockWidget* results = tools.Dock(TToolWindow::Results);
    QDockWidget* inspector = tools.Dock(TToolWindow::CirInspector);
    EXPECT_TRUE(log->isFloating());
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->geometry(), logPlace);
    EXPECT_FALSE(results->isFloating());
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(again.dockWidgetArea(results), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(again.tabifiedDockWidgets(results).contains(inspector));
    EXPECT_EQ(tools.Hosts().CreatedCount(TDockHost::Tab), 1);
    // The host comes back under its stored number 3, and both windows share it instead of creating
    // one each.
    EXPECT_TRUE(tools.Hosts().Created(TDockHost::Tab, 3));
    EXPECT_FALSE(tools.Dock(TToolWindow::Library)->isVisible());
    // The shown log receives the project's warnings.
    EXPECT_EQ(again.Document().LogDial(), tools.LogWindow());
    again.Document().Warning(QStringLiteral("TD1"), QStringLiteral("Tension de distribution incorrecte (corrigé)"), 0,
                             mtInformation);
    // Shown by the events that follow (the lines of a burst go together).
    EXPECT_TRUE(platform::test_support::EventsUntil(
        [&tools] { return tools.LogWindow()->toPlainText().contains(QStringLiteral("TD1")); }));
    // Placing the windows and receiving a warning both leave the project unmodified.
    EXPECT_FALSE(again.Document().AffModified());
    // The tabs came back in their stored order, though the results are placed first.
    tools.UpdateOption(TToolWindow::Results);
    tools.UpdateOption(TToolWindow::CirInspector);
    // UpdateOption takes the values from the widgets, so these are the actual tab positions and
    // not the numbers just read from the file.
    EXPECT_EQ(again.Document().FOptGen.OptAffiche.ResWinOrder, 1);
    EXPECT_EQ(again.Document().FOptGen.OptAffiche.CirInspectorOrder, 0);
}

TEST_F(ToolWindowsTest, AStoredRectangleOffTheScreenAndAnEmptyOneStillShowTheLog)
{
    const QString project = CopySample(dir);
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(project));
        // Written as another program would have stored it: no layout taken from the widgets.
        w.Document().Views.UpdateAllOptions = {};
        TOptAffiche& opt = w.Document().FOptGen.OptAffiche;
        opt.RapWinType = Kind({TWinType::wt_DkFloating});
        // A 300 x 200 rectangle far outside an ordinary screen. It must come back on the screen
        // with its size unchanged.
        opt.RapWinBoundsRect = TRect{5000, 4000, 5300, 4200};
        opt.AvecRapportEx = true;
        opt.ResWinType = Kind({TWinType::wt_DkFloating});
        // An empty rectangle applied as it stands would give a window with no area to see or take
        // hold of.
        opt.ResWinBoundsRect = TRect{};
        opt.AvecResultats = true;
        Save(w);
    }
    TProjectWindow again;
    ASSERT_TRUE(again.Open(project));
    QCoreApplication::processEvents();
    const QSize screen = again.screen()->geometry().size();
    QDockWidget* log = again.ToolWindows()->Dock(TToolWindow::CalcLog);
    EXPECT_TRUE(log->isFloating());
    EXPECT_EQ(log->geometry().size(), QSize(300, 200));
    // QRect::right() is left + width - 1, so 1 is added to get the edge that is compared with the
    // screen's width.
    EXPECT_LE(log->geometry().right() + 1, screen.width());
    EXPECT_LE(log->geometry().bottom() + 1, screen.height());
    // An empty rectangle gets a size of its own.
    EXPECT_GE(again.ToolWindows()->Dock(TToolWindow::Results)->geometry().width(), 50);
}

TEST_F(ToolWindowsTest, PanelSizesAProjectDoesNotStoreAreTakenFromTheWindowsFirstSize)
{
    // The sample stores no panel sizes: they come from the window, which has its size before reading.
    const QString project = CopySample(dir);
    TProjectWindow w;
    // The document's area as the frame first lays it out (the navigation
    // pane's width, and so the area's, varies with the fonts).
    const QSize area = w.centralWidget()->size();
    // The area is measured before the project is opened, because the defaults are computed from
    // that size and opening may lay the window out again.
    ASSERT_GE(area.width(), 400);
    ASSERT_GE(area.height(), 300);
    ASSERT_TRUE(w.Open(project));
    const TOptAffiche& opt = w.Document().FOptGen.OptAffiche;
    // Whole-number divisions: an area of 1000 x 600 gives 200 for the diagram, 200 for the bottom
    // panel and 333 for the right one.
    EXPECT_EQ(opt.GraphWinSize, area.width() / 5);
    EXPECT_EQ(opt.HostBottomPanelHeight, area.height() / 3);
    EXPECT_EQ(opt.HostRightPanelWidth, area.width() / 3);
    EXPECT_GE(w.TreePanel()->width(), 100);
}

TEST_F(ToolWindowsTest, TheResetPutsTheLogAndTheResultsAtTheirDefaultsAndShowsThoseTheProjectShows)
{
    // A frame whose document is not read yet: nothing was placed.
    TProjectWindow w;
    TToolWindows& tools = *w.ToolWindows();
    // Makes sure that no placement has run yet, so the positions checked below come from the two
    // calls alone.
    ASSERT_FALSE(tools.DockableWindowsUpdated());
    w.Document().FOptGen.OptAffiche.AvecRapportEx = true;
    w.Document().FOptGen.OptAffiche.AvecResultats = false;
    w.show();
    // The argument asks for the default place. Whether the window is then visible is decided by
    // the project's flags, set above to true for the log and false for the results.
    tools.PlaceRapportWindow(true);
    tools.PlaceResultsWindow(true);
    const int dpi = qRound(w.screen()->logicalDotsPerInch());
    QDockWidget* log = tools.Dock(TToolWindow::CalcLog);
    QDockWidget* results = tools.Dock(TToolWindow::Results);
    EXPECT_TRUE(log->isFloating());
    EXPECT_TRUE(log->isVisible());
    // The defaults are given at 96 dpi, so the expected corner is scaled as well: 100 becomes 150
    // on a 144 dpi screen.
    EXPECT_EQ(log->geometry().topLeft(), QPoint(ScaleFrom96(100, dpi), ScaleFrom96(100, dpi)));
    EXPECT_TRUE(results->isFloating());
    // A hidden window is placed all the same, so it is in the right spot when it is shown later.
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(results->geometry().topLeft(), QPoint(ScaleFrom96(200, dpi), ScaleFrom96(200, dpi)));
}

TEST_F(ToolWindowsTest, AShownWindowTheUserFloatsWritesItsNewPlace)
{
    const QString project = CopySample(dir);
    TProjectWindow w;
    ASSERT_TRUE(w.Open(project));
    w.show();
    TToolWindows& tools = *w.ToolWindows();
    tools.ViewDockableWindow(TToolWindow::CalcLog, true);
    // Neither floating nor modified yet: whatever is found afterwards was written by setFloating.
    // Showing the log by command has not marked the project.
    ASSERT_FALSE(w.Document().FOptGen.OptAffiche.RapWinType.has(TWinType::wt_DkFloating));
    ASSERT_FALSE(w.Document().AffModified());
    tools.Dock(TToolWindow::CalcLog)->setFloating(true);
    // The option follows the widget at once, with no save and no call to UpdateOption in between.
    EXPECT_TRUE(w.Document().FOptGen.OptAffiche.RapWinType.has(TWinType::wt_DkFloating));
    EXPECT_TRUE(w.Document().FOptGen.OptAffiche.AvecRapportEx);
    EXPECT_TRUE(w.Document().AffModified());
    // A hidden window moved by the program writes nothing.
    w.Document().SetAffModified(false);
    // The results are not shown at this point. Moves of a hidden window must not count as the
    // user's, or placing it would mark the project as modified.
    tools.Dock(TToolWindow::Results)->setFloating(true);
    EXPECT_FALSE(w.Document().AffModified());
}

TEST_F(ToolWindowsTest, AWindowClosedByItsButtonClearsItsFlag)
{
    const QString project = CopySample(dir);
    TProjectWindow w;
    ASSERT_TRUE(w.Open(project));
    w.show();
    TToolWindows& tools = *w.ToolWindows();
    tools.ViewDockableWindow(TToolWindow::Results, true);
    // Brings the flag in line with the shown window, so that the close below has something to
    // clear.
    tools.UpdateOption(TToolWindow::Results);
    ASSERT_TRUE(w.Document().FOptGen.OptAffiche.AvecResultats);
    // close() sends the same close event as the title bar's button, so the path taken is the
    // user's.
    tools.Dock(TToolWindow::Results)->close();
    EXPECT_FALSE(tools.Shown(TToolWindow::Results));
    EXPECT_FALSE(w.Document().FOptGen.OptAffiche.AvecResultats);
    // Closing a window changes the stored layout and so counts as a change of the project.
    EXPECT_TRUE(w.Document().AffModified());
}

} // namespace
