// The project tree's panel pinned, closed and shown as a pop-up.
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/tree_panel_title.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QTimer>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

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

namespace {

TEST_F(TreePanel, ThePopUpFoldsAwayOnceTheMouseThatEnteredItIsOutside)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TToolWindows* tools = w.ToolWindows();
    QDockWidget* panel = w.TreePanel();
    tools->UpdateTVPanel(true);
    // Pinned, the panel never folds.
    EXPECT_FALSE(tools->CollapseCheck(QPoint(-5000, -5000)));
    auto* title = dynamic_cast<TTreePanelTitle*>(panel->titleBarWidget());
    ASSERT_NE(title, nullptr);
    title->CloseButton()->click();
    w.InformationsButton()->click();
    ASSERT_TRUE(panel->isFloating());
    ASSERT_FALSE(panel->isHidden());
    // The mouse comes in: the check runs; inside, the pop-up stays.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel, &enter);
    EXPECT_TRUE(tools->CollapseTimer()->isActive());
    EXPECT_FALSE(tools->CollapseCheck(panel->frameGeometry().center()));
    EXPECT_FALSE(panel->isHidden());
    // Outside: it folds away and the check stops.
    EXPECT_TRUE(tools->CollapseCheck(panel->frameGeometry().bottomRight() + QPoint(50, 50)));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(w.Document().FArbrePresent);
    EXPECT_FALSE(tools->CollapseTimer()->isActive());
    w.Document().SetAffModified(false);
}

} // namespace

namespace {

// The mouse over the closed panel's button slides the panel in as wide as it
// was pinned; a click then keeps it, and it folds away once the mouse is out.
TEST_F(TreePanel, TheMouseOverTheClosedPanelsButtonSlidesThePanelIn)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    TToolWindows* tools = w.ToolWindows();
    QDockWidget* panel = w.TreePanel();
    QToolButton* button = w.InformationsButton();
    tools->UpdateTVPanel(true);
    // Pinned, the mouse changes nothing.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_FALSE(doc.FArbrePresent);
    EXPECT_FALSE(panel->isFloating());
    auto* title = dynamic_cast<TTreePanelTitle*>(panel->titleBarWidget());
    ASSERT_NE(title, nullptr);
    title->CloseButton()->click();
    ASSERT_TRUE(panel->isHidden());
    doc.FOptGen.OptAffiche.GraphWinSize = 320;

    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(doc.FArbrePresent);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->isFloating());
    EXPECT_GE(panel->width(), 320);
    EXPECT_TRUE(tools->CollapseTimer()->isActive());
    // Entered again while it shows: it stays as it is.
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(doc.FArbrePresent);
    // The click that follows keeps it; the next one closes it as before.
    button->click();
    EXPECT_TRUE(doc.FArbrePresent);
    EXPECT_FALSE(panel->isHidden());
    button->click();
    EXPECT_FALSE(doc.FArbrePresent);
    EXPECT_TRUE(panel->isHidden());

    // Slid in again, then the mouse goes away: it folds.
    QApplication::sendEvent(button, &enter);
    ASSERT_FALSE(panel->isHidden());
    EXPECT_TRUE(tools->CollapseCheck(panel->frameGeometry().bottomRight() + QPoint(50, 50)));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(doc.FArbrePresent);
    EXPECT_FALSE(tools->CollapseTimer()->isActive());
    // The button works as before afterwards.
    button->click();
    EXPECT_TRUE(doc.FArbrePresent);
    EXPECT_FALSE(panel->isHidden());
    doc.SetAffModified(false);
}

} // namespace

namespace {

TEST_F(TreePanel, TheBillOfMaterialsFiltersFoldThePopUpAndLeaveThePinnedPanel)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    QDockWidget* panel = w.TreePanel();
    QWidget* group = w.GroupControl(NBGroupNomenclature);
    ASSERT_NE(group, nullptr);
    std::vector<QCheckBox*> filters;
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        auto* box = group->findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isChecked()) << name;
        filters.push_back(box);
    }
    EXPECT_EQ(filters[0]->text(), "Matériels chiffrés");
    EXPECT_EQ(filters[1]->text(), "Matériels non chiffrés");
    EXPECT_EQ(filters[2]->text(), "Matériels non calculés");
    // The group is out of the pane: its filters must not show over the pane.
    ASSERT_FALSE(w.GroupVisible(NBGroupNomenclature));
    for (QCheckBox* box : filters)
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    // Pinned: a filter leaves the panel where it is.
    w.ToolWindows()->UpdateTVPanel(true);
    filters[1]->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(filters[1]->isChecked());
    // Shown as a pop-up, each filter folds it away.
    auto* title = dynamic_cast<TTreePanelTitle*>(panel->titleBarWidget());
    ASSERT_NE(title, nullptr);
    title->CloseButton()->click();
    for (QCheckBox* box : filters) {
        w.InformationsButton()->click();
        ASSERT_TRUE(w.Document().FArbrePresent);
        ASSERT_FALSE(panel->isHidden());
        box->click();
        EXPECT_FALSE(w.Document().FArbrePresent) << box->objectName().toStdString();
        EXPECT_TRUE(panel->isHidden()) << box->objectName().toStdString();
        EXPECT_FALSE(w.ToolWindows()->CollapseTimer()->isActive());
    }
    w.Document().SetAffModified(false);
}

} // namespace
