// The panel of the circuit sheet's navigation tree: pinned open, collapsed
// to its strip, widened while the pointer is over it, and its state kept.
#include "circuitsheet/navigation_pane.h"

#include "services/fatal_quit.h"

#include <QLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

namespace fer::test {
namespace {

// Checks the two rules of the navigation panel as plain functions, then the panel itself through
// its pin, mouse and timer handlers. The fixture answers for the sheet's activity and the
// pointer's position, so no real window focus or mouse is needed. Restore has to run before the
// other calls, as it brings the panel into its stored or default state. What lasts from one panel
// to the next goes through a registry kept in a temporary directory.
TEST(NavigationPaneRules, AStoredWidthOfZeroTakesTheDesignedWidth)
{
    struct Case {
        int stored, panel, small, width;
    };
    // The designed width is the panel less its strip: 220 - 28 = 192 and 300 - 40 = 260. A stored
    // 150 is taken as it is.
    for (const Case& c : {Case{0, 220, 28, 192}, Case{150, 220, 28, 150}, Case{0, 300, 40, 260}})
        EXPECT_EQ(PnlTabsCirWidthRestore(c.stored, c.panel, c.small), c.width) << c.stored;
}

TEST(NavigationPaneRules, ThePointerLeavesThePanelPastItsBoundsLessTheMargins)
{
    const QRect bounds(0, 0, 200, 400);
    struct Case {
        QPoint at;
        bool outside;
    };
    // With margins of 2, x = 2 is still inside and x = 1 is out. On the far side the bounds
    // themselves decide: 199 is inside a width of 200, and 200 is out.
    for (const Case& c : {Case{{100, 100}, false}, Case{{2, 100}, false}, Case{{1, 100}, true},
                          Case{{100, 1}, true}, Case{{199, 399}, false}, Case{{200, 100}, true},
                          Case{{-5, -5}, true}})
        EXPECT_EQ(PointerOutside(c.at, bounds, 2, 2), c.outside) << c.at.x() << ',' << c.at.y();
}

struct NavigationPane : ::testing::Test {
    void SetUp() override
    {
        platform::test_support::app();
        ASSERT_TRUE(registry.isValid());
        // Set before a panel is made, so that Restore and Save work in the temporary directory;
        // the variable is removed after the test, as the directory goes away with the fixture.
        qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
        storage.Path = QStringLiteral("Ferlan\\Test\\Dialogs");
    }
    void TearDown() override { qunsetenv("FERLAN_REGISTRY_DIR"); }
    std::unique_ptr<TNavigationPane> Pane()
    {
        auto pane = std::make_unique<TNavigationPane>(nullptr, new QTreeWidget, storage);
        // Both hooks read members of the fixture when called, so a test changes the answer by
        // setting active or pointer. They hold the fixture's address, and the panel must not
        // outlive it.
        pane->SheetActive = [this] { return active; };
        // The raw pointer stays good after the unique_ptr is returned, since the panel itself does
        // not move. The position is given in the panel's own coordinates and mapped to the screen.
        pane->PointerPos = [this, p = pane.get()] { return p->mapToGlobal(pointer); };
        return pane;
    }
    QTemporaryDir registry;
    TAppRegistryStorage storage;
    bool active = true;
    QPoint pointer{50, 50};
};

TEST_F(NavigationPane, UnpinnedItCollapsesAndWidensWhileThePointerIsOverIt)
{
    auto pane = Pane();
    pane->Restore();
    ASSERT_TRUE(pane->Pinned()) << "pinned by default";
    EXPECT_FALSE(pane->ItemsPanel->isHidden());
    EXPECT_EQ(pane->width(), pane->LargeWidth());

    // Unpinning collapses the panel at once, even though the pointer is still at (50, 50) inside
    // it.
    pane->BtnTabsCir->click();
    EXPECT_TRUE(pane->Collapsed());
    EXPECT_TRUE(pane->ItemsPanel->isHidden());
    EXPECT_EQ(pane->width(), pane->SmallWidth());

    // The handler is called directly in place of a real mouse event; it widens the panel without
    // pinning it again.
    pane->PnlTabsCirMouseEnter();
    EXPECT_FALSE(pane->Collapsed());
    EXPECT_FALSE(pane->ItemsPanel->isHidden());
    EXPECT_EQ(pane->width(), pane->LargeWidth());
    // Still over it: the timer's tick leaves it open.
    pane->TimerCollapseNavigationPaneTimer();
    EXPECT_FALSE(pane->Collapsed());
    // Ten pixels past the right edge: leaving is noticed at the timer's next tick, not when the
    // pointer moves.
    pointer = QPoint(pane->width() + 10, 50);
    pane->TimerCollapseNavigationPaneTimer();
    EXPECT_TRUE(pane->Collapsed());
    EXPECT_EQ(pane->width(), pane->SmallWidth());

    // A node chosen collapses it again.
    pointer = QPoint(50, 50);
    pane->PnlTabsCirMouseEnter();
    // Collapses with the pointer still over the panel, unlike the timer, which waits for it to
    // leave.
    pane->ReplieOnglets();
    EXPECT_TRUE(pane->Collapsed());
}

TEST_F(NavigationPane, PinnedOrOverAnInactiveSheetItStaysAsItIs)
{
    auto pane = Pane();
    pane->Restore();
    // The pointer is well outside, so the pin alone holds the panel open against both calls.
    pointer = QPoint(-50, -50);
    pane->PnlTabsCirMouseLeave();
    pane->ReplieOnglets();
    EXPECT_FALSE(pane->Collapsed()) << "pinned";

    pane->BtnTabsCir->click();
    active = false;
    pane->PnlTabsCirMouseEnter();
    EXPECT_TRUE(pane->Collapsed()) << "the sheet is not the active window";
}

TEST_F(NavigationPane, ThePinAndTheWidthAreKeptForTheNextSheet)
{
    {
        // The first panel is destroyed at the end of this block, so the second can learn the pin
        // and width only from what Save stored.
        auto pane = Pane();
        pane->Restore();
        EXPECT_EQ(pane->NormalWidth(), 192) << "nothing stored: the designed width";
        pane->BtnTabsCir->click();
        pane->Save();
    }
    auto pane = Pane();
    pane->Restore();
    EXPECT_FALSE(pane->Pinned());
    EXPECT_TRUE(pane->Collapsed());
    // The panel was saved while collapsed; its normal width is kept, not the narrow one it had on
    // the screen.
    EXPECT_EQ(pane->NormalWidth(), 192);
}

} // namespace
} // namespace fer::test
