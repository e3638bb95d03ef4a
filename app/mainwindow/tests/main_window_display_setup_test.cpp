// What the main window gives a project window's display set-up: its stored
// setting of the distribution tabs and its command, and the Save As flag.
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/document_opening.h"
#include "mainwindow/main_window.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTreeWidget>

using namespace fer;

namespace {

class DisplaySetUpOfTheMainWindow : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
};

TEST_F(DisplaySetUpOfTheMainWindow, TheTabsCommandSwitchesTheStoredSettingAndTheTargetsTabBar)
{
    {
        TMainFerlan5& w = shown();
        // The stored default: no tabs.
        EXPECT_FALSE(w.OngletsDistributionVisible());
        TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("onglets.afr")), false, false);
        ASSERT_NE(child, nullptr);
        QAction* tabs = w.Command(QStringLiteral("ActDispOnglets"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->text(), "Afficher les onglets");
        std::optional<bool> bar;
        child->Views.SetDistribTabsVisible = [&](bool visible) { bar = visible; };
        ASSERT_EQ(child->ShowGrid(), TShowVision::tvTableur);
        w.ActDispOngletsExecute(child);
        EXPECT_TRUE(w.OngletsDistributionVisible());
        EXPECT_TRUE(w.Settings().OngletsDistributionVisible);
        EXPECT_TRUE(tabs->isChecked());
        EXPECT_EQ(bar, std::optional<bool>(true));
        // The route view has no tab bar: only the setting and the check change.
        child->SetShowGrid(TShowVision::tvChemins);
        bar.reset();
        w.ActDispOngletsExecute(child);
        EXPECT_FALSE(w.OngletsDistributionVisible());
        EXPECT_FALSE(tabs->isChecked());
        EXPECT_FALSE(bar.has_value());
        child->SetShowGrid(TShowVision::tvTableur);
        w.ActDispOngletsExecute(child);
        EXPECT_TRUE(w.OngletsDistributionVisible());
        child->SetAffModified(false);
        EXPECT_TRUE(w.close());
        window.reset();
    }
    // The setting comes back at the next start.
    EXPECT_TRUE(shown().OngletsDistributionVisible());
}

TEST_F(DisplaySetUpOfTheMainWindow, ASaveAsSetsTheReopenedProjectUpWithTheFlagSet)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("avant.afr")), false, false);
    ASSERT_NE(child, nullptr);
    auto* synoptic = child->parent()->findChild<QTreeWidget*>(QStringLiteral("TVSynoptique"));
    ASSERT_NE(synoptic, nullptr);
    ASSERT_EQ(synoptic->topLevelItemCount(), 4);
    EXPECT_EQ(synoptic->topLevelItem(0)->text(0), "Graphe standard");
    synoptic->topLevelItem(0)->setText(0, QString());
    const QMenu* blocksBefore = child->MenuBlocs.get();
    bool flagDuringSetUp = false;
    child->RebuildTreeView = [&] { flagDuringSetUp = w.OpenAfterFromSaveAs(); };
    w.ChooseSaveName = [&](QString& chosen, const QString&, bool) {
        chosen = projects + QStringLiteral("apres.afr");
        return true;
    };
    ASSERT_TRUE(w.ActFileSaveAsExecute(*child));
    EXPECT_TRUE(SameFileName(child->FileName(), projects + QStringLiteral("apres.afr")));
    // The set-up ran on the reopened project (its menu made again, its tree
    // rebuilt while the flag was set) and left the navigation pane as it was.
    EXPECT_NE(child->MenuBlocs.get(), blocksBefore);
    EXPECT_TRUE(flagDuringSetUp);
    EXPECT_FALSE(w.OpenAfterFromSaveAs());
    EXPECT_EQ(synoptic->topLevelItem(0)->text(0), QString());
    EXPECT_FALSE(child->AffModified());
}

} // namespace
