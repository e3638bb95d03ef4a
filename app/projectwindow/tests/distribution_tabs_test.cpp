// The strip of distribution tabs.
#include "document/afr_list_items.h"
#include "projectwindow/distribution_tab_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct DistributionTabs : ProjectFolderTest {};

TEST(TabCaptions, ADraggedTabTakesItsPlaceAndTheOthersShift)
{
    QStringList tabs{"A", "B", "C", "D"};
    MoveTabCaption(tabs, 0, 2);
    EXPECT_EQ(tabs, QStringList({"B", "C", "A", "D"}));
    MoveTabCaption(tabs, 3, 0);
    EXPECT_EQ(tabs, QStringList({"D", "B", "C", "A"}));
    MoveTabCaption(tabs, 1, 9);
    MoveTabCaption(tabs, 2, 2);
    EXPECT_EQ(tabs, QStringList({"D", "B", "C", "A"}));
}

TEST_F(DistributionTabs, EachDistributionHasATabThatMakesItCurrent)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TDistribTabBar* tabs = w.findChild<TDistribTabBar*>();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), doc.TabSet1.size());
    ASSERT_GE(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()).toUpper(), doc.FCurDistrib.FName.toUpper());
    const int td1 = doc.TabSet1.indexOf("TD1");
    ASSERT_GE(td1, 0);
    tabs->setCurrentIndex(td1);
    EXPECT_EQ(doc.FCurDistrib.FName, "TD1");
    // The image follows the distribution's state.
    TIdx* item = nullptr;
    ASSERT_TRUE(doc.TableauxItems().Dic().TryGetIdx("TD1", item));
    item->Etat = 0;
    EXPECT_EQ(TabImageIndex(doc, "TD1"), 1);
    item->Etat = 2;
    EXPECT_EQ(TabImageIndex(doc, "TD1"), 0);
    EXPECT_EQ(TabImageIndex(doc, "NOWHERE"), 0);
    // Moved, the tab order of the project follows.
    const QStringList before = doc.TabSet1;
    tabs->moveTab(td1, 0);
    EXPECT_EQ(doc.TabSet1.first(), "TD1");
    EXPECT_EQ(doc.TabSet1.size(), before.size());
    EXPECT_EQ(doc.Views.DistribTabs(), doc.TabSet1);
}

} // namespace
