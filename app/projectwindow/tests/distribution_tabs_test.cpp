// The strip of distribution tabs.
#include "document/afr_list_items.h"
#include "projectwindow/distribution_tab_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QCoreApplication>
#include <QFont>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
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

TEST_F(DistributionTabs, TheOpeningBuildsTheTreeOnceWhenTheWindowIsSetUp)
{
    TProjectWindow w;
    TMDIChild& doc = w.Document();
    {
        const TProjectWindow::TOpening opening(w);
        doc.SetFileName(CopySample(dir));
        EXPECT_EQ(doc.TreeBuilds(), 0) << "the reading's tree waits";
    }
    const int read = 0;
    w.DocumentOpened();
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.TreeBuilds(), 1);
    EXPECT_FALSE(doc.AffModified());
    QStringList nodes;
    for (QTreeWidgetItemIterator it(w.DistributionTree()); *it; ++it)
        nodes << (*it)->text(0);
    for (const QString& tab : doc.TabSet1)
        EXPECT_TRUE(nodes.contains(tab, Qt::CaseInsensitive)) << qPrintable(tab);
    ASSERT_TRUE(w.DistributionTree()->currentItem());
    EXPECT_EQ(w.DistributionTree()->currentItem()->text(0).toUpper(), doc.FCurDistrib.FName.toUpper());
    // Set up again outside an opening, the window builds it.
    w.DocumentOpened();
    EXPECT_EQ(doc.TreeBuilds(), read + 2);
}

// Every tab's size and place (from the first tab: a strip scrolled to its
// current tab starts further left), as a plain tab bar of the same captions
// and images lays them out.
void ExpectLaidOutAsAPlainBar(TDistribTabBar& tabs)
{
    QTabBar plain;
    plain.setShape(tabs.shape());
    plain.setExpanding(tabs.expanding());
    plain.setDrawBase(tabs.drawBase());
    plain.setUsesScrollButtons(tabs.usesScrollButtons());
    plain.setFont(tabs.font());
    for (int i = 0; i < tabs.count(); ++i)
        plain.addTab(tabs.tabIcon(i), tabs.tabText(i));
    plain.setCurrentIndex(tabs.currentIndex());
    plain.resize(tabs.size());
    ASSERT_EQ(plain.count(), tabs.count());
    const QPoint origin = tabs.tabRect(0).topLeft(), plainOrigin = plain.tabRect(0).topLeft();
    for (int i = 0; i < tabs.count(); ++i)
        EXPECT_EQ(tabs.tabRect(i).translated(-origin), plain.tabRect(i).translated(-plainOrigin))
            << qPrintable(tabs.tabText(i));
}

TEST_F(DistributionTabs, TheStripMeasuresItsTabsAsAPlainBarAndFollowsStatesAndFonts)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TDistribTabBar* tabs = w.findChild<TDistribTabBar*>();
    ASSERT_TRUE(tabs);
    ASSERT_GE(tabs->count(), 2);
    ExpectLaidOutAsAPlainBar(*tabs);
    // A state changed: that tab's image follows at the next sync, the others keep theirs.
    const int td1 = doc.TabSet1.indexOf("TD1");
    ASSERT_GE(td1, 0);
    TIdx* item = nullptr;
    ASSERT_TRUE(doc.TableauxItems().Dic().TryGetIdx("TD1", item));
    const int other = td1 == 0 ? 1 : 0;
    const qint64 otherIcon = tabs->tabIcon(other).cacheKey();
    item->Etat = 0;
    tabs->Sync();
    const qint64 calculated = tabs->tabIcon(td1).cacheKey();
    item->Etat = 2;
    tabs->Sync();
    EXPECT_NE(tabs->tabIcon(td1).cacheKey(), calculated);
    item->Etat = 0;
    tabs->Sync();
    EXPECT_EQ(tabs->tabIcon(td1).cacheKey(), calculated);
    EXPECT_EQ(tabs->tabIcon(other).cacheKey(), otherIcon);
    // Renamed captions, another current tab and a larger font are measured afresh.
    doc.TabSet1[other] = doc.TabSet1[other] + QStringLiteral(" (nouveau nom plus long)");
    tabs->Sync();
    EXPECT_EQ(tabs->tabText(other), doc.TabSet1[other]);
    tabs->setCurrentIndex(td1);
    ExpectLaidOutAsAPlainBar(*tabs);
    QFont larger = tabs->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    tabs->setFont(larger);
    ExpectLaidOutAsAPlainBar(*tabs);
}

// Tabs added by the dozen to a shown strip: the strip is shown afterwards,
// laid out as a plain bar, on the current distribution, each tab with its image.
TEST_F(DistributionTabs, TabsAddedTogetherToAShownStripAreLaidOutAsAddedOneByOne)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    TDistribTabBar* tabs = w.findChild<TDistribTabBar*>();
    ASSERT_TRUE(tabs);
    // Shown as the views that have it show it.
    tabs->show();
    ASSERT_TRUE(tabs->isVisible());
    const QStringList captions = doc.TabSet1;
    ASSERT_GE(captions.size(), 2);
    std::vector<qint64> icons;
    for (int i = 0; i < tabs->count(); ++i)
        icons.push_back(tabs->tabIcon(i).cacheKey());
    const QString current = tabs->tabText(tabs->currentIndex());
    doc.TabSet1.clear();
    tabs->Sync();
    ASSERT_EQ(tabs->count(), 0);
    // Then many more, some names long.
    doc.TabSet1 = captions;
    for (int i = 0; i < 40; ++i)
        doc.TabSet1 << captions.at(i % captions.size()) + QString(i % 7, QLatin1Char('x'));
    tabs->Sync();
    EXPECT_TRUE(tabs->isVisible());
    ASSERT_EQ(tabs->count(), doc.TabSet1.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), doc.TabSet1.at(i));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), current);
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    ExpectLaidOutAsAPlainBar(*tabs);
}

} // namespace
