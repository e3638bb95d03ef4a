// The project window's navigation pane on the sample: its groups, the project
// tree of "Informations", the tree panels moving between the groups with a
// tree, the refused changes, the header's caption and the view buttons.
#include "projectwindow/mdi_child.h"
#include "projectwindow/distribution_tab_bar.h"
#include "projectwindow/project_tree.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/project_window.h"
#include "projectwindow/view_buttons_panel.h"
#include "projectwindow/work_views.h"
#include "boarddiagram/unif_tab.h"
#include "studies/routes/forms/cheminements.h"
#include "sample_project_fixture.h"
#include "services/main_window_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QDockWidget>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

struct NavigationPane : ProjectFolderTest {};

// A main window that records what the project window asks of it.
struct RecordingMain : TMainWindowServices {
    // Tests set this to make the project window see a busy main window through GetBusy.
    bool busy = false;
    // Ribbon calls and commands go into one list as short texts, so a test can check their order
    // across the different kinds of call.
    QStringList calls;
    // View requests are kept apart from the calls, so a test can see that a view was asked for
    // while no command ran. They are recorded and not carried out: nothing here shows the view.
    QList<TShowVision> views;
    bool GetBusy() const override { return busy; }
    void SetRibbonTabVisible(const QString& tab, bool visible) override
    {
        calls << (visible ? "show " : "hide ") + tab;
    }
    void ActivateRibbonTab(const QString& tab) override { calls << "active " + tab; }
    void ActivedxRibbonLV() override { calls << "lv"; }
    void ExecuteCommandFor(const QString& name, TProjectDocument&) override { calls << "run " + name; }
    void DispActiveWorkExecute(TProjectDocument&, TShowVision view) override { views << view; }
};

// Lists the pane's items, which are the shown groups in their order from top to bottom; a hidden
// group has no item.
QStringList PaneTexts(const TProjectWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.NavigationPane()->count(); ++i)
        out << w.NavigationPane()->itemText(i);
    return out;
}

// Climbs the parent chain from the widget itself, so a widget counts as inside itself and a null
// one is inside nothing. The tree panels change parent as the active group changes, which makes
// this the test for where they are.
bool Inside(const QWidget* widget, const QWidget* container)
{
    for (const QWidget* p = widget; p; p = p->parentWidget())
        if (p == container)
            return true;
    return false;
}

TEST_F(NavigationPane, TheShownGroupsInOrderTheStudyActiveAndTheHiddenOnesOutOfReach)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    EXPECT_EQ(PaneTexts(w), (QStringList{"Informations", "Synoptique", "Etude", "Cheminement"}));
    EXPECT_EQ(w.NavigationPane()->itemToolTip(0), "Informations sur l'affaire");
    EXPECT_EQ(w.ActiveGroup(), NBGroupEtude);
    EXPECT_TRUE(w.IsGroupeReseauElecActive());
    // By default the right docking panel spans the window's height.
    EXPECT_TRUE(w.HostRightPanelFullHeight());
    EXPECT_EQ(w.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
    // These four are the groups whose pages are missing from the pane's texts above.
    for (const int hidden : {int(NBGroupNomenclature), int(NBGroupBornier), int(NBGroupArmoire), int(NBGroupTaches)})
        EXPECT_FALSE(w.GroupVisible(hidden)) << hidden;
    w.SetActiveGroup(NBGroupArmoire);
    EXPECT_EQ(w.ActiveGroup(), NBGroupEtude) << "a hidden group never becomes active";
    EXPECT_TRUE(Inside(w.DistributionTree(), w.GroupControl(NBGroupEtude)));
    EXPECT_TRUE(Inside(w.ViewButtons(), w.GroupControl(NBGroupEtude)));
    // A group shown later takes its place in group order and the tree panels when active.
    w.SetGroupVisible(NBGroupBornier, true);
    // Borniers is number 5 and lands right after Cheminement, number 3, because Nomenclature,
    // number 4, is still hidden.
    EXPECT_EQ(PaneTexts(w), (QStringList{"Informations", "Synoptique", "Etude", "Cheminement", "Borniers"}));
    EXPECT_EQ(w.ActiveGroup(), NBGroupEtude);
    w.SetActiveGroup(NBGroupBornier);
    EXPECT_EQ(w.ActiveGroup(), NBGroupBornier);
    EXPECT_TRUE(Inside(w.DistributionTree(), w.GroupControl(NBGroupBornier)));
    // Borniers has the distribution tree but is not a network group, so the tree's presence does
    // not make this true.
    EXPECT_FALSE(w.IsGroupeReseauElecActive());
    EXPECT_EQ(w.HeaderImage()->property("imageIndex").toInt(), 26);
    EXPECT_TRUE(w.PanelDoc()->isVisible());
    // Going back has to move the tree out of the other group's page again; there is one tree
    // shared by the groups, not one for each.
    w.SetActiveGroup(NBGroupEtude);
    EXPECT_TRUE(Inside(w.DistributionTree(), w.GroupControl(NBGroupEtude)));
    EXPECT_EQ(w.HeaderCaption()->text(), "Etude");
    w.Document().SetAffModified(false);
}

TEST_F(NavigationPane, EveryGroupsControlGoesWithTheWindowShownOrNot)
{
    // Made on the heap so that the test can delete the window and still look at the pointers
    // afterwards.
    auto* w = new TProjectWindow;
    ASSERT_TRUE(w->Open(CopySample(dir)));
    w->show();
    // One group hidden after it was shown, one shown after it was hidden.
    w->SetGroupVisible(NBGroupSynoptique, false);
    w->SetGroupVisible(NBGroupBornier, true);
    // A QPointer turns null when its widget is destroyed, so it can be asked after the window has
    // gone; a plain pointer could not tell.
    std::vector<std::pair<int, QPointer<QWidget>>> controls;
    for (int group = 0; group < kNavGroupCount; ++group)
        controls.emplace_back(group, w->GroupControl(group));
    // The document is reached through the window, so its mark has to be cleared before the delete.
    w->Document().SetAffModified(false);
    delete w;
    for (const auto& [group, control] : controls)
        EXPECT_TRUE(control.isNull()) << "group " << group << " outlives its window";
}

TEST_F(NavigationPane, TheInformationsGroupShowsTheProjectTreeAndLeavesTheSelectedNodeOnTheWayOut)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    QTreeWidget* info = w.InfoTree();
    // The items at 0 and 5 are read next, so a tree of another size ends the test here.
    ASSERT_EQ(info->topLevelItemCount(), 6);
    EXPECT_EQ(info->topLevelItem(0)->text(0), "Affaire : Exemple.afr ");
    EXPECT_EQ(info->topLevelItem(5)->text(0), "Indices de révision");
    QStringList left;
    // The handler is set before the group is entered. The list then shows whether it ran once,
    // when the group was left, and not on the way in.
    w.ProjectTree().OnLeave[TProjectTree::Affaire] = [&left] { left << "affaire"; };
    w.SetActiveGroup(NBGroupInfos);
    EXPECT_EQ(w.ActiveGroup(), NBGroupInfos);
    EXPECT_FALSE(w.PanelDoc()->isVisible()) << "the study panel hides";
    EXPECT_EQ(info->currentItem(), info->topLevelItem(0)) << "the first node when none is selected";
    EXPECT_EQ(w.HeaderCaption()->text(), "Informations");
    EXPECT_FALSE(w.IsGroupeReseauElecActive());
    w.SetActiveGroup(NBGroupEtude);
    // The first node was made current on entering, so leaving the group leaves that node and calls
    // the handler of the project's page.
    EXPECT_EQ(left, QStringList{"affaire"});
    EXPECT_TRUE(w.PanelDoc()->isVisible());
    // The identities are new at every opening of the tree.
    const QString old = w.ProjectTree().FGUID_Affaire;
    w.ProjectTree().BuildProjectTree();
    EXPECT_EQ(w.ProjectTree().FindNodeByGUID(old), nullptr);
    w.Document().SetAffModified(false);
}

TEST_F(NavigationPane, ABusyMainWindowKeepsTheGroupInForce)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    RecordingMain main;
    // Declared after the main window object, so it is destroyed first and the recorder is still
    // alive for as long as the scope exists.
    TMainWindowServicesScope scope(&main);
    main.busy = true;
    // The pane is switched directly, as by a click on its header: it has already changed its page
    // when the project window hears of it and must undo the change.
    w.NavigationPane()->setCurrentIndex(0);
    EXPECT_EQ(w.ActiveGroup(), NBGroupEtude);
    // Both the window's own group and the page the pane shows have to be back on the study;
    // otherwise the two would disagree.
    EXPECT_EQ(w.NavigationPane()->currentWidget(), w.GroupControl(NBGroupEtude));
    main.busy = false;
    // The same index again. QToolBox reports a change only when the index differs, so this works
    // because the refused change was put back.
    w.NavigationPane()->setCurrentIndex(0);
    EXPECT_EQ(w.ActiveGroup(), NBGroupInfos);
    // Leaving the study hides the folio tab and brings the home tab up.
    EXPECT_TRUE(main.calls.contains("hide dxRibbonFolios"));
    EXPECT_TRUE(main.calls.contains("active dxRibbonAccueil"));
    // The routes' group asks for the route view.
    main.views.clear();
    w.SetActiveGroup(NBGroupChemins);
    EXPECT_EQ(main.views, QList<TShowVision>{TShowVision::tvChemins});
    EXPECT_EQ(w.HeaderImage()->property("imageIndex").toInt(), 24);
    w.Document().SetAffModified(false);
}

TEST_F(NavigationPane, TheCaptionPanelIsAtLeastTheTreePanelPlusTwenty)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    auto* panel = w.findChild<QWidget*>("Panel12");
    ASSERT_NE(panel, nullptr);
    // One letter at 1.2 times its width is narrower than the tree panel, so the panel's width
    // decides.
    w.SetEtudeCaption("E");
    EXPECT_EQ(panel->width(), w.TreePanel()->width() + 20);
    EXPECT_EQ(w.HeaderCaption()->text(), "E");
    EXPECT_EQ(w.InformationsButton()->text(), "E");
    const QString wide(60, QLatin1Char('W'));
    w.SetEtudeCaption(wide);
    // Sixty W's measure `text` on the button; 1.2 times that is wider than
    // the tree panel, so the caption panel is 1.2 × text + 20 wide.
    const int text = w.InformationsButton()->fontMetrics().horizontalAdvance(wide);
    // Confirms with the font in use that the text is the wider side; if the tree panel were wider,
    // the check below would be testing the other branch.
    ASSERT_GT(qRound(text * 1.2), w.TreePanel()->width());
    EXPECT_EQ(panel->width(), qRound(text * 1.2) + 20);
    w.Document().SetAffModified(false);
}

TEST_F(NavigationPane, TheViewButtonsSwitchTheViewAndRunOnlyAnotherVariantsCommand)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    RecordingMain main;
    TMainWindowServicesScope scope(&main);
    TViewButtonsPanel* buttons = w.ViewButtons();
    EXPECT_EQ(buttons->Button(vbTableur)->toolTip(), "Saisie en mode tableur");
    EXPECT_EQ(buttons->Menu(vbUnifTab)->actions().size(), 3);
    // The steps below start from the sheet: the first ribbon check expects its tabs, and the first
    // click has to be a change of view.
    ASSERT_EQ(w.Document().ShowGrid(), TShowVision::tvTableur);
    // The ribbon and the pressed button follow the sheet.
    w.CheckNavBarDisp();
    EXPECT_EQ(buttons->Pressed(), vbTableur);
    // The whole sequence counts: low-voltage set-up first, then the tabs that hide, and the active
    // tab last. The sheet has no tab of its own to show.
    EXPECT_EQ(main.calls, (QStringList{"lv", "hide dxRibbonFolios", "hide dxRibbonMeArmoire", "hide dxRibbonChemins",
                                       "active dxRibbonLV"}));
    // The variant in force only switches the view.
    main.calls.clear();
    // Read from the button instead of written as a number, because the variant in force depends on
    // the project that was opened.
    const int current = buttons->Variant(vbUnifTab);
    w.ViewButtonClick(vbUnifTab, current);
    EXPECT_EQ(main.views, QList<TShowVision>{TShowVision::tvUnifTab});
    EXPECT_TRUE(main.calls.isEmpty());
    // The recorder did not show any view, so the pressed button follows from the click itself.
    EXPECT_EQ(buttons->Pressed(), vbUnifTab);
    // Another variant runs its command and becomes the button's, its caption the hint.
    w.ViewButtonClick(vbUnifTab, 2);
    EXPECT_EQ(main.calls, QStringList{"run ActSchemaFolios"});
    EXPECT_EQ(buttons->Variant(vbUnifTab), 2);
    EXPECT_EQ(buttons->Button(vbUnifTab)->toolTip(), "Folios");
    EXPECT_TRUE(buttons->Menu(vbUnifTab)->actions().at(2)->isChecked());
    main.calls.clear();
    w.ViewButtonClick(vbUnifGen, 1);
    EXPECT_EQ(main.calls, QStringList{"run ActUGenEtiq"});
    // The study group asks for the pressed button's view when it comes back.
    w.SetActiveGroup(NBGroupInfos);
    // Cleared after leaving the study, so what follows is the request made by the return alone.
    // The general diagram's button was the last one clicked and is still the pressed one.
    main.views.clear();
    w.SetActiveGroup(NBGroupEtude);
    EXPECT_EQ(main.views, QList<TShowVision>{TShowVision::tvUnifGen});
    w.Document().SetAffModified(false);
}

} // namespace

TEST_F(NavigationPane, TheTabStripsMenuOpensATabsPropertiesHidesTheStripAndSortsIt)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    RecordingMain main;
    TMainWindowServicesScope scope(&main);
    TDistribTabBar* tabs = w.DistribTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_GT(tabs->count(), 0);
    // The argument is the index of the tab under the pointer, and -1 means none. The properties
    // item then stays in the menu but is disabled, so the menu has three items either way.
    QMenu* menu = tabs->PrepareMenu(-1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 3);
    EXPECT_FALSE(tabs->PropertiesItem()->isEnabled()) << "away from the tabs";
    tabs->PrepareMenu(0);
    EXPECT_TRUE(tabs->PropertiesItem()->isEnabled());
    tabs->SortItem()->trigger();
    EXPECT_EQ(main.calls, QStringList{"run ActDistTri"});
    main.calls.clear();
    tabs->HideTabsItem()->trigger();
    EXPECT_EQ(main.calls, QStringList{"run ActDispOnglets"});
    EXPECT_FALSE(tabs->HideTabsItem()->isChecked()) << "the item is never checked";
    // The command was recorded and not run, so the strip hides through the item's own handling.
    EXPECT_TRUE(tabs->isHidden());
    w.Document().SetAffModified(false);
}

namespace {

TEST_F(NavigationPane, TheRouteViewPutsTheLibraryAndTheResultsAsideAndTheyComeBackAsTheyWere)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TToolWindows* tools = w.ToolWindows();
    // One window is on and one off, so the return from the route view can tell restoring the
    // earlier state from simply showing both.
    tools->ViewDockableWindow(TToolWindow::Library, true);
    tools->ViewDockableWindow(TToolWindow::Results, false);
    tools->RoutesViewShown(true);
    EXPECT_TRUE(tools->Dock(TToolWindow::Library)->isHidden());
    EXPECT_TRUE(tools->Dock(TToolWindow::Results)->isHidden());
    // The choice is stored apart from the dock's visibility. That stored value is what brings the
    // library back and leaves the results hidden.
    EXPECT_TRUE(tools->Shown(TToolWindow::Library)) << "the user's choice stays";
    tools->RoutesViewShown(false);
    EXPECT_FALSE(tools->Dock(TToolWindow::Library)->isHidden());
    EXPECT_TRUE(tools->Dock(TToolWindow::Results)->isHidden()) << "it was off before";
    // Through the views: the route view shown, then the sheet.
    w.ShowView(TShowVision::tvChemins);
    EXPECT_TRUE(tools->Dock(TToolWindow::Library)->isHidden());
    w.ShowView(TShowVision::tvTableur);
    EXPECT_FALSE(tools->Dock(TToolWindow::Library)->isHidden());
    w.Document().SetAffModified(false);
}

// A main window whose help-bubbles option is kept here.
struct BubblesMain : TMainWindowServices {
    bool bubbles = false;
    bool BullesAide() const override { return bubbles; }
    void SetBullesAide(bool value) override { bubbles = value; }
};

TEST_F(NavigationPane, TheHelpBubblesItemShowsTheMainWindowsOptionAndSetsIt)
{
    // Both stored values are tried, each with a fresh main window and project window, so the check
    // mark cannot match by being the default.
    for (const bool stored : {false, true}) {
        BubblesMain main;
        main.bubbles = stored;
        TMainWindowServicesScope scope(&main);
        // Created after the scope and destroyed before it: the window finds the option while it
        // sets itself up, and the main window object outlives it.
        TProjectWindow w;
        ASSERT_TRUE(w.Open(CopySample(dir)));
        auto* item = w.findChild<QAction*>(QStringLiteral("AfficherBullesAide1"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isChecked(), stored) << "the display set-up checks it as the option is";
        auto* board = dynamic_cast<TUnifTab*>(WorkView(w.Document(), TShowVision::tvUnifTab));
        ASSERT_NE(board, nullptr);
        // The diagram's own menu must hold this same action, not a copy, so the check mark stays
        // the same wherever it is offered.
        EXPECT_TRUE(board->PopupMenu1->actions().contains(item)) << "offered with the diagram's commands";
        // Triggered twice, so the option goes to the other value and back; a handler that always
        // stored true would fail in one of the two directions.
        item->trigger();
        EXPECT_EQ(main.bubbles, !stored);
        EXPECT_EQ(item->isChecked(), !stored);
        item->trigger();
        EXPECT_EQ(main.bubbles, stored);
        w.Document().SetAffModified(false);
    }
}

TEST_F(NavigationPane, TheRouteGroupsChoiceShowsThatPageOfTheRouteView)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    auto* routes = dynamic_cast<TCheminements*>(WorkView(w.Document(), TShowVision::tvChemins));
    ASSERT_NE(routes, nullptr);
    QButtonGroup* choice = w.AffichageCheminement();
    ASSERT_NE(choice, nullptr);
    // One button per page of the view, in the group of the cable routes.
    const QStringList pages = routes->PageCaptions();
    // The pages come from the view itself, so a page added there needs a button here. Button ids
    // equal page indexes, which the loop and the clicks below rely on.
    ASSERT_EQ(choice->buttons().size(), pages.size());
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(Inside(choice->buttons().first(), w.GroupControl(NBGroupChemins)));
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(choice->button(i)->text(), pages[i]);
    EXPECT_EQ(choice->checkedId(), 0);
    w.SetActiveGroup(NBGroupChemins);
    // Page 0 is checked at the start, so the round begins with the last page. With at least two
    // pages each click then chooses a page other than the one shown; with exactly two the order is
    // 1, 0, 1.
    for (const int page : {int(pages.size()) - 1, 0, 1}) {
        choice->button(page)->click();
        EXPECT_EQ(routes->PCChemins->currentIndex(), page) << page;
    }
    w.Document().SetAffModified(false);
}

TEST_F(NavigationPane, EscapeInTheRouteViewStopsARunningRouteCalculationOnly)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    auto* routes = dynamic_cast<TCheminements*>(WorkView(w.Document(), TShowVision::tvChemins));
    ASSERT_NE(routes, nullptr);
    // The event lives on the stack, which suits sendEvent: it delivers at once and does not take
    // ownership. The result can be read as soon as the call returns.
    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    struct Case {
        const char* name;
        TShowVision view;
        bool running;
        int key;
        bool stopped;
    };
    // The first case has all three conditions: route view shown, calculation running, Esc pressed.
    // Each of the others takes away one of them, and then no stop may be requested.
    const Case cases[] = {
        {"Esc while the routes are calculated", TShowVision::tvChemins, true, Qt::Key_Escape, true},
        {"Esc with no calculation running", TShowVision::tvChemins, false, Qt::Key_Escape, false},
        {"another key while calculating", TShowVision::tvChemins, true, Qt::Key_A, false},
        {"Esc in another view", TShowVision::tvTableur, true, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.ShowView(c.view);
        // No calculation is started; the flag alone stands for one.
        routes->InProgress = c.running;
        // Reset for each case, because the first one leaves it set and would make the later checks
        // fail.
        routes->StopCalc = false;
        // Sent where the window's own keys are seen, outside the route view.
        press(w.NavigationPane(), c.key);
        EXPECT_EQ(routes->StopCalc, c.stopped);
    }
    // The last case leaves the flag set, so it is cleared before the window is destroyed.
    routes->InProgress = false;
    w.Document().SetAffModified(false);
}

} // namespace
