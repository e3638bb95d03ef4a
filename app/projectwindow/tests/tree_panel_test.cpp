// The project tree's panel pinned, closed and shown as a pop-up.
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/tree_panel_title.h"
#include "sample_project_fixture.h"

#include <QDockWidget>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct TreePanel : ProjectFolderTest {};

TEST_F(TreePanel, CloseShowsTheInformationsButtonWhosePopUpCanBePinnedAgain)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    TToolWindows* tools = w.ToolWindows();
    QDockWidget* panel = w.TreePanel();
    auto* title = dynamic_cast<TTreePanelTitle*>(panel->titleBarWidget());
    ASSERT_NE(title, nullptr);
    // The close button of the pinned panel.
    tools->UpdateTVPanel(true);
    EXPECT_EQ(title->Caption()->text(), "Liste des dossiers");
    EXPECT_FALSE(title->CloseButton()->isHidden());
    EXPECT_TRUE(title->PinButton()->isHidden());
    title->CloseButton()->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(doc.FOptGen.OptAffiche.AvecGraphe);
    EXPECT_FALSE(w.InformationsButton()->isHidden());
    EXPECT_EQ(title->Caption()->text(), "Pour garder ouvert cliquer sur ");
    // The pop-up comes and goes with the button, at least 200 pixels wide.
    w.InformationsButton()->click();
    EXPECT_TRUE(doc.FArbrePresent);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->isFloating());
    EXPECT_GE(panel->width(), 200);
    EXPECT_FALSE(title->PinButton()->isHidden());
    w.InformationsButton()->click();
    EXPECT_FALSE(doc.FArbrePresent);
    EXPECT_TRUE(panel->isHidden());
    // Pinned again from the pop-up: docked, the option kept.
    w.InformationsButton()->click();
    title->PinButton()->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(panel->isFloating());
    EXPECT_TRUE(doc.FOptGen.OptAffiche.AvecGraphe);
    EXPECT_TRUE(w.InformationsButton()->isHidden());
    EXPECT_FALSE(doc.FArbrePresent);
    doc.SetAffModified(false);
}

} // namespace
