// The side navigation panel of the distribution forms: pinned beside the
// pages or collapsed to a strip naming the page shown, floating open over the
// pages under the mouse, its pin and width kept for the next form of the kind.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_form.h"
#include "boardforms/distribution_side_panel.h"
#include "boardforms/transformer_form.h"
#include "controls/items_panel.h"
#include "helpers/program_identity.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace fer::circuittest {
namespace {

// Real board and transformer forms are built on the fixture's project, and the tests click the
// pin, pick pages and send mouse events, then read widths and hidden flags from the form's
// FSidePanel. What one form leaves for the next goes through a store under a temporary folder,
// named by an environment variable that SetUp sets before a form exists. VersionKey is swapped for
// the run and put back by TearDown. In the first test each form lives in its own block, so it is
// destroyed before the next one is built.
class DistributionSidePanel : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        qputenv("FERLAN_REGISTRY_DIR", FRegistry.path().toLocal8Bit());
        FVersion = VersionKey;
        VersionKey = QStringLiteral("Tests");
    }
    void TearDown() override
    {
        VersionKey = FVersion;
        qunsetenv("FERLAN_REGISTRY_DIR");
        CircuitFixture::TearDown();
    }
    // Gives -1 when no item has the caption, so callers assert the result is at least 0 before
    // using it as an item number.
    static int Index(TKprItemsPanel* items, const QString& caption) { return int(items->Items().indexOf(caption)); }
    QTemporaryDir FRegistry;
    QString FVersion;
};

TEST_F(DistributionSidePanel, UnpinnedItCollapsesToTheStripAndTheNextBoardFormOpensAsItWasLeft)
{
    using P = TDistributionSidePanel;
    // The expected widths come from the panel's own constants, so a change of design width does
    // not break the test.
    const TSidePanelWidths design = TSidePanelWidths::Of(P::kDesignWidth, P::kStripWidth, P::kMargin);
    int pinnedWidth = 0;
    {
        TTabForm form(*window);
        form.RemplitNavigation();
        P& panel = *form.FSidePanel;
        ASSERT_TRUE(panel.BtnTabs->isChecked()) << "pinned by default";
        EXPECT_EQ(panel.PnlTabs->objectName(), QStringLiteral("PnlTabsBoard"));
        EXPECT_EQ(panel.BtnTabs->objectName(), QStringLiteral("BtnTabsBoard"));
        EXPECT_EQ(panel.PnlTabs->maximumWidth(), design.Normal);
        pinnedWidth = form.width();
        panel.BtnTabs->click();
        EXPECT_EQ(panel.PnlTabs->maximumWidth(), design.Small);
        EXPECT_TRUE(panel.JvPanel1->isHidden());
        EXPECT_FALSE(panel.TabsPageControl->isHidden());
        EXPECT_TRUE(panel.cxSplitter1->isHidden());
        // The form gives up the pinned panel and the splitter and keeps the strip. With a panel of
        // 200, a splitter of 8 and a strip of 30, it would narrow by 200 + 8 - 30 = 178.
        EXPECT_EQ(form.width(), pinnedWidth - (design.Normal + panel.cxSplitter1->width() - design.Small))
            << "the pages keep their width";
        // A page chosen in the list: the strip names it.
        const int protection = Index(form.ItemsPanel, QStringLiteral("Protection"));
        ASSERT_GE(protection, 0);
        EXPECT_TRUE(form.ItemsPanel->OnItemClick(form.ItemsPanel, protection));
        EXPECT_EQ(form.PageControl->currentWidget(), form.TSProtection);
        EXPECT_EQ(panel.TabsPageControl->tabText(0), QStringLiteral("Protection"));
        EXPECT_TRUE(panel.JvPanel1->isHidden()) << "unpinned, it stays collapsed";
        // Pinned again, then widened by the splitter.
        panel.BtnTabs->click();
        EXPECT_EQ(form.width(), pinnedWidth);
        // The handler is called directly with the new panel width. The form grows by the same 30,
        // and Large stays one strip width above Normal.
        panel.cxSplitter1Moved(design.Normal + 30);
        EXPECT_EQ(panel.FWidths.Normal, design.Normal + 30);
        EXPECT_EQ(panel.FWidths.Large, design.Normal + 30 + P::kStripWidth);
        EXPECT_EQ(form.width(), pinnedWidth + 30);
        // Left unpinned on purpose: the next board form must find both this state and the widened
        // width.
        panel.BtnTabs->click();
    }
    {
        TTabForm form(*window);
        P& panel = *form.FSidePanel;
        EXPECT_FALSE(panel.BtnTabs->isChecked()) << "collapsed as it was left";
        EXPECT_EQ(panel.PnlTabs->maximumWidth(), design.Small);
        panel.BtnTabs->click();
        EXPECT_EQ(panel.PnlTabs->maximumWidth(), design.Normal + 30) << "the pinned width kept";
    }
    {
        // The transformer form keeps its own.
        TTrForm form(*window);
        // The board was left collapsed and 30 wider, so a pinned panel at the design width shows
        // that the two kinds of form do not share their state.
        EXPECT_EQ(form.FSidePanel->PnlTabs->objectName(), QStringLiteral("PnlTabsTransfo"));
        EXPECT_TRUE(form.FSidePanel->BtnTabs->isChecked());
        EXPECT_EQ(form.FSidePanel->PnlTabs->maximumWidth(), design.Normal);
    }
}

TEST_F(DistributionSidePanel, CollapsedItFloatsOverThePagesUnderTheMouseAndAChoiceCollapsesIt)
{
    TTabForm form(*window);
    form.RemplitNavigation();
    TDistributionSidePanel& panel = *form.FSidePanel;
    panel.BtnTabs->click();
    form.show();
    QApplication::setActiveWindow(&form);
    // Lets the pending layout run, so that the positions read next are the settled ones.
    QApplication::processEvents();
    const int width = form.width();
    const int pages = form.PageControl->x();
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and be sent again below.
    QApplication::sendEvent(panel.TabsPageControl, &enter);
    EXPECT_TRUE(panel.Floating());
    EXPECT_FALSE(panel.JvPanel1->isHidden());
    EXPECT_EQ(panel.PnlTabs->width(), panel.FWidths.Large);
    EXPECT_EQ(form.width(), width);
    // Without this a layout change still waiting would go unseen, and the check on the pages'
    // position would prove little.
    QApplication::processEvents();
    EXPECT_EQ(form.PageControl->x(), pages) << "the pages stay where they were";
    const int options = Index(form.ItemsPanel, QStringLiteral("Options"));
    ASSERT_GE(options, 0);
    EXPECT_TRUE(form.ItemsPanel->OnItemClick(form.ItemsPanel, options));
    EXPECT_FALSE(panel.Floating());
    EXPECT_EQ(form.PageControl->currentWidget(), form.TSDivers);
    EXPECT_EQ(panel.PnlTabs->maximumWidth(), panel.FWidths.Small);
    // Pinned, it never floats.
    panel.BtnTabs->click();
    QApplication::sendEvent(panel.PnlTabs, &enter);
    EXPECT_FALSE(panel.Floating());
    form.hide();
}

} // namespace
} // namespace fer::circuittest
