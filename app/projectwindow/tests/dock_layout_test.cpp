// Tool-window placement: drop zones over a docking panel, host numbers from
// host names, and the layout written into the display preferences.
#include "projectwindow/dock_layout.h"
#include "projectwindow/style_selector.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

bool SameRect(const TRect& a, const TRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// The point is relative to the panel's top left corner. The preview holds edges and not sizes: the
// right half of a panel 203 wide is {101, 0, 203, 101}.
struct ZoneCase {
    int x, y;
    TDockAlign align;
    TRect preview;
};

TEST(DockZones, EachZoneGivesItsAlignmentAndPreview)
{
    // A 203 x 101 panel: fifths are 40 and 20 (integer division), halves 101 and 50.
    const ZoneCase cases[] = {
        {0, 0, TDockAlign::alLeft, {0, 0, 101, 101}},
        {39, 100, TDockAlign::alLeft, {0, 0, 101, 101}},      // left strip wins over the bottom
        {40, 0, TDockAlign::alTop, {0, 0, 203, 50}},
        {159, 19, TDockAlign::alTop, {0, 0, 203, 50}},
        {160, 0, TDockAlign::alRight, {101, 0, 203, 101}},    // right strip from 4 * (W / 5), not 4W / 5
        {202, 100, TDockAlign::alRight, {101, 0, 203, 101}},
        {40, 80, TDockAlign::alBottom, {0, 50, 203, 101}},
        {159, 100, TDockAlign::alBottom, {0, 50, 203, 101}},
        {40, 20, TDockAlign::alClient, {40, 20, 160, 80}},
        {159, 79, TDockAlign::alClient, {40, 20, 160, 80}},
    };
    // The points sit on both sides of each border: x = 39 is in the left strip and 40 is not, y =
    // 19 is in the top strip and 20 is not. The side strips take the full height, so the corner
    // 202,100 is right and not bottom.
    for (const ZoneCase& c : cases) {
        // The starting value matches no expected preview, so a zone that left the rectangle
        // unwritten would be noticed.
        TRect r{-1, -1, -1, -1};
        EXPECT_EQ(DockZoneAt(203, 101, c.x, c.y, r), c.align) << c.x << "," << c.y;
        EXPECT_TRUE(SameRect(r, c.preview)) << c.x << "," << c.y << ": " << r.Left << " " << r.Top << " "
                                            << r.Right << " " << r.Bottom;
    }
}

TEST(DockZones, PointOutsideThePanelLeavesThePreview)
{
    // Each point is outside by a single edge. Valid positions run from 0 to 202 and from 0 to 100,
    // so 203 and 101 are already out.
    const int points[][2] = {{-1, 10}, {10, -1}, {203, 10}, {10, 101}};
    for (const auto& p : points) {
        TRect r{7, 8, 9, 10};
        EXPECT_EQ(DockZoneAt(203, 101, p[0], p[1], r), TDockAlign::alNone);
        EXPECT_TRUE(SameRect(r, TRect{7, 8, 9, 10}));
    }
    TRect r{7, 8, 9, 10};
    EXPECT_EQ(DockZoneAt(0, 0, 0, 0, r), TDockAlign::alNone); // a collapsed panel has no zone
}

TEST(DockHosts, NumberFollowsTheFirstUnderscore)
{
    // The number is read between the first underscore and the next, so Conjoin_2_4 gives 2.
    // Without a readable number the result is 0. Anything above 5 becomes 5, even a number too
    // large for a 32-bit integer, so the result can index one of six hosts.
    const std::pair<const char*, int> cases[] = {
        {"TabHost_3", 3}, {"TabHost_0", 0}, {"TabHost", 0},       {"TabHost_", 0},
        {"TabHost_x2", 0}, {"Conjoin_2_4", 2}, {"TabHost_9", 5},  {"TabHost_12", 5},
        {"TabHost_99999999999999", 5}, {"_4", 4},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(DockHostNumber(QString::fromLatin1(name)), number) << name;
}

TEST(DockLayout, DockedInARightPanelStoresKindAndWidth)
{
    TOptAffiche opt{};
    opt.BibWinType.include(TWinType::wt_DkTab); // an older place is forgotten
    // A height is set beforehand to show that docking on the right changes the right panel's width
    // and leaves the bottom panel's size alone.
    opt.HostBottomPanelHeight = 77;
    TDockPlace place;
    place.panel = TDockPanel::Right;
    place.panelSize = 240;
    place.bounds = TRect{1, 2, 3, 4};
    place.shown = true;
    StoreDockPlace(opt, TToolWindow::Library, place);
    EXPECT_TRUE(opt.AvecBiblio);
    EXPECT_TRUE(opt.BibWinType.has(TWinType::wt_DkRight));
    EXPECT_FALSE(opt.BibWinType.has(TWinType::wt_DkTab));
    EXPECT_EQ(opt.HostRightPanelWidth, 240);
    EXPECT_EQ(opt.HostBottomPanelHeight, 77);
    EXPECT_TRUE(SameRect(opt.BibWinBoundsRect, TRect{1, 2, 3, 4}));

    // A collapsed panel keeps the width to reopen with.
    place.panelSize = 0;
    // Only the window's visibility changes: the size of 0 is not stored, and the 240 of the first
    // call stays.
    place.shown = false;
    StoreDockPlace(opt, TToolWindow::Library, place);
    EXPECT_FALSE(opt.AvecBiblio);
    EXPECT_EQ(opt.HostRightPanelWidth, 240);
}

TEST(DockLayout, TabHostInBottomPanelStoresHostAndPosition)
{
    TOptAffiche opt{};
    TDockPlace place;
    // A window in a tab host is stored with two kinds at once, the tab host and the panel that
    // holds it.
    place.panel = TDockPanel::Bottom;
    place.panelSize = 150;
    place.host = TDockHost::Tab;
    place.hostName = QStringLiteral("TabHost_2");
    place.hostBounds = TRect{10, 20, 310, 220};
    place.tabIndex = 1;
    place.shown = true;
    place.resultsColumnWidth = 180;
    StoreDockPlace(opt, TToolWindow::Results, place);
    EXPECT_TRUE(opt.ResWinType.has(TWinType::wt_DkTab));
    EXPECT_TRUE(opt.ResWinType.has(TWinType::wt_DkBottom));
    // The 2 comes from the host's name, TabHost_2, and the 1 below from the tab's index.
    EXPECT_EQ(opt.ResWinNumRect, 2);
    EXPECT_EQ(opt.ResWinOrder, 1);
    EXPECT_EQ(opt.LibResultColSize, 180);
    EXPECT_EQ(opt.HostBottomPanelHeight, 0); // only a window docked directly sets the panel size
    // Host bounds are kept by kind and number: tab host 1 and side-by-side host 2 stay empty when
    // tab host 2 is stored.
    EXPECT_TRUE(SameRect(StoredHostBounds(opt, TDockHost::Tab, 2), place.hostBounds));
    EXPECT_TRUE(SameRect(StoredHostBounds(opt, TDockHost::Tab, 1), TRect{}));
    EXPECT_TRUE(SameRect(StoredHostBounds(opt, TDockHost::Conjoint, 2), TRect{}));
}

TEST(DockLayout, SideBySideAndFloatingWindowsTouchOnlyTheirOwnFields)
{
    TOptAffiche opt{};
    TDockPlace place;
    place.host = TDockHost::Conjoint;
    place.hostName = QStringLiteral("Conjoin_7"); // beyond the six hosts: the last one
    place.hostBounds = TRect{5, 5, 50, 50};
    StoreDockPlace(opt, TToolWindow::CirInspector, place);
    EXPECT_TRUE(opt.CirInspectorWinType.has(TWinType::wt_DkConjoint));
    // Storing brings 7 down to 5, but reading does not do the same: asking for host 6 gives an
    // empty rectangle, not the bounds of host 5.
    EXPECT_EQ(opt.CirInspectorNumRect, 5);
    EXPECT_TRUE(SameRect(StoredHostBounds(opt, TDockHost::Conjoint, 5), place.hostBounds));
    EXPECT_TRUE(SameRect(StoredHostBounds(opt, TDockHost::Conjoint, 6), TRect{})); // no seventh host

    // The second window goes into the same preferences, so the inspector's kind, stored just
    // before, must survive it.
    TDockPlace floating;
    floating.floating = true;
    floating.shown = true;
    StoreDockPlace(opt, TToolWindow::CalcLog, floating);
    EXPECT_TRUE(opt.AvecRapportEx);
    EXPECT_TRUE(opt.RapWinType.has(TWinType::wt_DkFloating));
    EXPECT_FALSE(opt.AvecInspecteurCir.raw != 0); // the inspector's fields stay as stored
    EXPECT_TRUE(opt.CirInspectorWinType.has(TWinType::wt_DkConjoint));
    EXPECT_EQ(opt.LibResultColSize, 0);
}

TEST(StyleSelector, FullAndShortListsAndTheSelectedRow)
{
    const auto items = StyleKindItems();
    // The size is asserted, not merely expected, because the lines below index the list up to 5.
    ASSERT_EQ(items.size(), 6u);
    // In the full list a kind's value equals its row. Only the short list, where value 3 is on row
    // 1, shows that StyleKindRow searches by value.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items[size_t(i)].value, i);
    EXPECT_EQ(items[0].caption, QStringLiteral("Tous les styles"));
    EXPECT_EQ(items[5].caption, QStringLiteral("Gérer les favoris ..."));
    EXPECT_EQ(StyleKindRow(items, 4), 4);

    const auto shortList = StyleKindFallbackItems();
    ASSERT_EQ(shortList.size(), 2u);
    EXPECT_EQ(shortList[0].caption, QStringLiteral("Styles de base"));
    EXPECT_EQ(shortList[1].value, 3);
    EXPECT_EQ(StyleKindRow(shortList, 3), 1);
    EXPECT_EQ(StyleKindRow(shortList, 4), 0); // a kind the list lacks selects the first row
}

} // namespace
