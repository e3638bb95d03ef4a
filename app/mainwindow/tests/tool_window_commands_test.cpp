// The display commands of a project's tool windows and tree panel: each shows
// or hides the window of its project and keeps the project's preference.
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tool_windows.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>

using namespace fer;

namespace {

// Works on a main window that is really shown, since Qt reports a dock as visible only when the
// windows around it are visible too.
class ToolWindowCommands : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        shown();
    }
    // Gives null when the child's parent is not a project window. The tool windows belong to the
    // project, not to the caller.
    TToolWindows* toolsOf(TMDIChild* child)
    {
        auto* frame = qobject_cast<TProjectWindow*>(child->parent());
        return frame ? frame->ToolWindows() : nullptr;
    }
};

// Ties a command to the dock it governs and, through a pointer to member, to the preference it
// keeps, so one loop can check all the cases.
struct CommandCase {
    const char* command;
    TToolWindow window;
    Bool8 TOptAffiche::*flag;
};

TEST_F(ToolWindowCommands, EachCommandShowsItsWindowAndSetsTheFlagThenHidesAndClearsIt)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    TToolWindows* tools = toolsOf(child);
    ASSERT_NE(tools, nullptr);
    const CommandCase cases[] = {
        {"ActDispRapCalcul", TToolWindow::CalcLog, &TOptAffiche::AvecRapportEx},
        {"ActDispResultat", TToolWindow::Results, &TOptAffiche::AvecResultats},
        {"ActDispLibrary", TToolWindow::Library, &TOptAffiche::AvecBiblio},
        {"ActDispCirInspector", TToolWindow::CirInspector, &TOptAffiche::AvecInspecteurCir},
    };
    for (const CommandCase& c : cases) {
        const QString name = QString::fromLatin1(c.command);
        QAction* action = window->Command(name);
        ASSERT_NE(action, nullptr) << c.command;
        // The window must start hidden, or the first run of the command would hide it and the
        // expectations below would be reversed.
        ASSERT_FALSE(tools->Dock(c.window)->isVisible()) << c.command;
        window->RunCommand(name, nullptr);
        EXPECT_TRUE(tools->Dock(c.window)->isVisible()) << c.command;
        EXPECT_TRUE(action->isChecked()) << c.command;
        EXPECT_TRUE(child->FOptGen.OptAffiche.*c.flag) << c.command;
        // The same command run again takes the other direction; the dock, the check mark and the
        // project's flag must change together both times.
        window->RunCommand(name, nullptr);
        EXPECT_FALSE(tools->Dock(c.window)->isVisible()) << c.command;
        EXPECT_FALSE(action->isChecked()) << c.command;
        EXPECT_FALSE(child->FOptGen.OptAffiche.*c.flag) << c.command;
    }
    // Each flag has been set and then cleared again, yet the project must still count as modified.
    EXPECT_TRUE(child->AffModified());
}

TEST_F(ToolWindowCommands, TheCloseButtonUnchecksTheCommandAndClearsTheFlag)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    TToolWindows* tools = toolsOf(child);
    QAction* action = window->Command(QStringLiteral("ActDispResultat"));
    window->RunCommand(QStringLiteral("ActDispResultat"), nullptr);
    ASSERT_TRUE(tools->Dock(TToolWindow::Results)->isVisible());
    // Closing the dock directly bypasses the command, so the check mark and the flag have to
    // follow the window itself.
    tools->Dock(TToolWindow::Results)->close();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(child->FOptGen.OptAffiche.AvecResultats);
    EXPECT_FALSE(tools->Dock(TToolWindow::Results)->isVisible());
    // The command shows it again.
    window->RunCommand(QStringLiteral("ActDispResultat"), nullptr);
    // Had the close left the command believing the window was shown, this run would have hidden it
    // instead.
    EXPECT_TRUE(tools->Dock(TToolWindow::Results)->isVisible());
    EXPECT_TRUE(child->FOptGen.OptAffiche.AvecResultats);
}

TEST_F(ToolWindowCommands, TheGraphCommandShowsOrHidesTheTreePanel)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    TToolWindows* tools = toolsOf(child);
    QAction* graph = window->Command(QStringLiteral("ActDispGraph"));
    ASSERT_NE(graph, nullptr);
    // Pane and check mark both start off, so the first run has to turn both on by itself.
    tools->UpdateTVPanel(false);
    graph->setChecked(false);
    window->RunCommand(QStringLiteral("ActDispGraph"), nullptr);
    EXPECT_TRUE(graph->isChecked());
    EXPECT_TRUE(tools->TreePanelShown());
    EXPECT_TRUE(child->FOptGen.OptAffiche.AvecGraphe);
    window->RunCommand(QStringLiteral("ActDispGraph"), nullptr);
    EXPECT_FALSE(tools->TreePanelShown());
    EXPECT_FALSE(child->FOptGen.OptAffiche.AvecGraphe);
}

// A click turns the check over before the command runs, whatever the check
// showed: each click hides the pane when it is shown and brings it back.
TEST_F(ToolWindowCommands, EachClickOfTheGraphCommandTogglesTheTreePanel)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    TToolWindows* tools = toolsOf(child);
    QAction* graph = window->Command(QStringLiteral("ActDispGraph"));
    ASSERT_NE(graph, nullptr);
    // The check starts once in agreement with the shown pane and once against it. With false,
    // trigger first turns the check on, although the pane is about to be hidden: the outcome must
    // come from the pane, not from the check.
    for (const bool checkedBefore : {true, false}) {
        tools->UpdateTVPanel(true);
        // Set after UpdateTVPanel, so the chosen start holds whatever that call does to the check;
        // setChecked does not emit triggered.
        graph->setChecked(checkedBefore);
        graph->trigger();
        EXPECT_FALSE(tools->TreePanelShown()) << checkedBefore;
        EXPECT_FALSE(graph->isChecked());
        graph->trigger();
        EXPECT_TRUE(tools->TreePanelShown()) << checkedBefore;
        EXPECT_TRUE(graph->isChecked());
        EXPECT_TRUE(child->FOptGen.OptAffiche.AvecGraphe);
    }
}

TEST_F(ToolWindowCommands, TheLibraryOfAProjectOpenedHereListsTheStyleFamilies)
{
    TMDIChild* child = window->OpenOrCreateDocument(sampleCopy(QStringLiteral("a.afr")), false, false);
    ASSERT_NE(child, nullptr);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    QComboBox* styles = frame->StyleSelector();
    // The selector is reached through the project's frame, so this confirms that it really sits
    // inside the library's dock.
    EXPECT_TRUE(toolsOf(child)->Dock(TToolWindow::Library)->isAncestorOf(styles));
    EXPECT_EQ(styles->count(), 6);
    // The entry for all styles is the one selected when the project has just been opened.
    EXPECT_EQ(styles->currentText(), QStringLiteral("Tous les styles"));
}

TEST_F(ToolWindowCommands, TheLibraryCommandIsOffInTheCableRouteView)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    child->SetShowGrid(TShowVision::tvChemins);
    // The enabled states are read only after this refresh, which is repeated after each change of
    // view.
    window->UpdateMenuItems();
    EXPECT_FALSE(window->Command(QStringLiteral("ActDispLibrary"))->isEnabled());
    // A second display command stays on, which shows that the view turns off the library's command
    // and not the whole group.
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispRapCalcul"))->isEnabled());
    child->SetShowGrid(TShowVision::tvTableur);
    window->UpdateMenuItems();
    // Going back to the grid view must make the command available again.
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispLibrary"))->isEnabled());
}

} // namespace
