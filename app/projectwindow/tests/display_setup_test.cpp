// The project window's display set-up and its distribution tree's sorts.
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_sort_menu.h"
#include "services/main_window_services.h"
#include "sample_project_fixture.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;
using N = TTriNodes;
using S = TTriSens;

namespace {

// Adds no member to ProjectFolderTest; it gives these tests a suite name of their own.
struct DisplaySetUp : ProjectFolderTest {};

// The tree as lines, one per node, indented by depth.
QStringList Shape(const QTreeWidget& tree)
{
    // A node's line comes before those of its children, so the list fixes order and nesting at
    // once: TD1 under TGBT gives "TGBT", "-TD1", while two top-level nodes give "TGBT", "TD1". A
    // dash count of 0 adds nothing.
    QStringList out;
    // A std::function rather than auto, because the lambda calls itself by name. It holds
    // references to out and to itself, which is sound as it does not outlive this call.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        out << QString(depth, QLatin1Char('-')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return out;
}

// Top-level nodes only, without depth: children are not visited, so a nested node would not show
// up in the comparison.
QStringList Captions(const QTreeWidget& tree)
{
    QStringList out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        out << tree.topLevelItem(i)->text(0);
    return out;
}

// Answers the Save As question from a flag that a test can flip while its window is open. The flag
// starts false, so a window opened first gets the ordinary set-up.
struct TSaveAsOwner : TMainWindowServices {
    bool saveAs = false;
    bool OpenAfterFromSaveAs() const override { return saveAs; }
};

} // namespace

TEST_F(DisplaySetUp, TheMenuSortsTheTreeAndTheSortBecomesTheProjectsLast)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TTreeSortMenu& menu = *w.TreeSortMenu();
    // Sorting by diagram nests TD1 under TGBT. The other modes tried below give a flat list, so
    // the shape alone tells the two kinds apart.
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TGBT", "-TD1"}));
    EXPECT_TRUE(menu.ModeAction(N::tnSchema)->isChecked());
    EXPECT_TRUE(menu.SensAction(S::tsAscending)->isChecked());
    // Opening sorts the tree without marking the project modified. Checked here, since otherwise
    // the same flag being true after the steps would prove nothing.
    EXPECT_FALSE(doc.AffModified());
    // The steps build on one another: each starts from the sort the one before left. The second
    // triggers only the direction and keeps tnName, the third triggers only the mode and keeps
    // descending. The last triggers only the mode too, yet expects ascending, so the order of the
    // rows matters.
    struct Step {
        QAction* item;
        QStringList shape;
        N mode;
        S sens;
    } steps[] = {
        {menu.ModeAction(N::tnName), {"TD1", "TGBT"}, N::tnName, S::tsAscending},
        {menu.SensAction(S::tsDescending), {"TGBT", "TD1"}, N::tnName, S::tsDescending},
        {menu.ModeAction(N::tnCreation), {"TD1", "TGBT"}, N::tnCreation, S::tsDescending},
        {menu.ModeAction(N::tnTypeDist), {"TGBT", "TD1"}, N::tnTypeDist, S::tsDescending},
        // No currents yet: equal keys go by name.
        {menu.ModeAction(N::tnPuissance), {"TGBT", "TD1"}, N::tnPuissance, S::tsDescending},
        // By diagram: always ascending.
        {menu.ModeAction(N::tnSchema), {"TGBT", "-TD1"}, N::tnSchema, S::tsAscending},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(s.item);
        s.item->trigger();
        EXPECT_EQ(Shape(*w.DistributionTree()), s.shape) << s.item->objectName().toStdString();
        // The choice is held twice, in the project's last-used options and in the FOld pair below;
        // both must follow the menu. The streamed object name tells which step failed.
        EXPECT_EQ(doc.FOptGen.OptLastUse.OrdreTriDist, s.mode) << s.item->objectName().toStdString();
        EXPECT_EQ(doc.FOptGen.OptLastUse.SensTriDist, s.sens) << s.item->objectName().toStdString();
        EXPECT_TRUE(menu.ModeAction(s.mode)->isChecked()) << s.item->objectName().toStdString();
        EXPECT_TRUE(menu.SensAction(s.sens)->isChecked()) << s.item->objectName().toStdString();
        EXPECT_EQ(doc.FOldModeTri, s.mode);
        EXPECT_EQ(doc.FOldSensTri, s.sens);
    }
    // A sort that changed is a change of the project.
    EXPECT_TRUE(doc.AffModified());
    // The current distribution's node stays selected.
    ASSERT_TRUE(w.DistributionTree()->currentItem());
    EXPECT_EQ(w.DistributionTree()->currentItem()->text(0), doc.FCurDistrib.FName);
}

// The sort dialog's choice goes through the menu: an unchanged choice does
// nothing, a changed order alone sorts again in the current mode.
TEST_F(DisplaySetUp, TheSortDialogsChoiceRunsThroughTheMenu)
{
    using N = TTriNodes;
    using S = TTriSens;
    // Hides the dir the other tests use. It is declared before the window, so the folder is
    // removed only after the window is destroyed.
    QTemporaryDir dir;
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TTreeSortMenu& menu = *w.TreeSortMenu();
    ASSERT_EQ(menu.CheckedModePosition(), 1); // by diagram
    // The first pair is the choice before the dialog, the second the one after: mode position,
    // then 0 for ascending or 1 for descending. Here both pairs are 1, 0, so nothing is applied
    // and the result is false.
    EXPECT_FALSE(menu.ApplyChoice(1, 0, 1, 0, doc.FOldSensTri));
    EXPECT_FALSE(doc.AffModified());
    // "par Repère", descending.
    EXPECT_TRUE(menu.ApplyChoice(1, 0, 2, 1, doc.FOldSensTri));
    // By name, "TD1" comes before "TGBT" because D precedes G; descending turns that round.
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TGBT", "TD1"}));
    EXPECT_EQ(doc.FOldModeTri, N::tnName);
    EXPECT_EQ(doc.FOldSensTri, S::tsDescending);
    EXPECT_EQ(menu.CheckedModePosition(), 2);
    EXPECT_TRUE(menu.SensAction(S::tsDescending)->isChecked());
    // Only the order changed: ascending by mark.
    EXPECT_TRUE(menu.ApplyChoice(2, 1, 2, 0, doc.FOldSensTri));
    // The mode position is 2 in both pairs; the direction going from 1 to 0 is enough to sort
    // again and turn the list round.
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TD1", "TGBT"}));
    EXPECT_EQ(doc.FOldSensTri, S::tsAscending);
    // A kind the menu does not have changes nothing.
    EXPECT_FALSE(menu.ApplyChoice(2, 0, 9, 0, doc.FOldSensTri));
}

// The first window is destroyed before the second opens the same file, so the sort found there can
// only have come through the file.
TEST_F(DisplaySetUp, TheStoredSortComesBackWithTheProjectAndNothingStoredGivesTheDiagramOrder)
{
    const QString file = CopySample(dir);
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(file));
        w.TreeSortMenu()->ModeAction(N::tnName)->trigger();
        w.TreeSortMenu()->SensAction(S::tsDescending)->trigger();
        QString inPlace;
        ASSERT_TRUE(w.Document().WriteFile(inPlace));
    }
    TProjectWindow w;
    ASSERT_TRUE(w.Open(file));
    TMDIChild& doc = w.Document();
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TGBT", "TD1"}));
    EXPECT_TRUE(w.TreeSortMenu()->ModeAction(N::tnName)->isChecked());
    EXPECT_TRUE(w.TreeSortMenu()->SensAction(S::tsDescending)->isChecked());
    EXPECT_FALSE(doc.AffModified());
    // A project that stores no sort opens by diagram, ascending, unmodified.
    doc.FOptGen.OptLastUse.OrdreTriDist = N::tnNone;
    // Descending is left in place on purpose: with no stored mode, the direction must fall back to
    // ascending too instead of being kept.
    doc.FOptGen.OptLastUse.SensTriDist = S::tsDescending;
    doc.InitAffichageDoc();
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TGBT", "-TD1"}));
    EXPECT_TRUE(w.TreeSortMenu()->ModeAction(N::tnSchema)->isChecked());
    EXPECT_TRUE(w.TreeSortMenu()->SensAction(S::tsAscending)->isChecked());
    // The fallback mode is written back into the options in place of tnNone, and that write does
    // not count as a change of the project.
    EXPECT_EQ(doc.FOptGen.OptLastUse.OrdreTriDist, N::tnSchema);
    EXPECT_FALSE(doc.AffModified());
}

TEST_F(DisplaySetUp, TheTreeIsRebuiltOperationalWhileTheNameIsSetWhichClearsTheForcedSelectionAtTheEnd)
{
    struct Seen {
        bool force;
        TDocState state;
    };
    // Declared before the child, whose callback refers to it, so it is still there when the child
    // is destroyed.
    std::vector<Seen> seen;
    TMDIChild c;
    // Flag and state are copied at the moment of the rebuild, because once SetFileName returns the
    // flag is already cleared. The callback must therefore be installed before that call.
    c.RebuildTreeView = [&] { seen.push_back({c.FForceTVChange, c.DocState()}); };
    c.SetFileName(CopySample(dir));
    ASSERT_FALSE(seen.empty());
    // The display set-up's rebuild: the selection forced, the document operational.
    EXPECT_TRUE(seen.front().force);
    EXPECT_EQ(seen.front().state, tsOperational);
    EXPECT_FALSE(c.FForceTVChange);
    EXPECT_EQ(c.DocState(), tsOperational);
    // A failed opening clears it too.
    QFile bad(dir.filePath("bad.afr"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a project");
    // Closed first so that the bytes are on disk when the child reads the file.
    bad.close();
    TMDIChild d;
    EXPECT_ANY_THROW(d.SetFileName(dir.filePath("bad.afr")));
    EXPECT_FALSE(d.FForceTVChange);
}

TEST_F(DisplaySetUp, TheSynopticNodesAreCaptionedAndASaveAsKeepsTheWindowAndSkipsItsSetUp)
{
    TSaveAsOwner services;
    // Destruction runs backwards: the window goes first, then this scope, then the services it
    // points to. Declaring them in another order would leave the window or the scope using
    // something already gone.
    const TMainWindowServicesScope installed(&services);
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    const QStringList captions = {"Graphe standard", "Etat des distributions", "Graphe des consommations",
                                  "Répartition des phases"};
    EXPECT_EQ(Captions(*w.SynopticTree()), captions);
    ASSERT_TRUE(doc.MenuBlocs);
    EXPECT_EQ(doc.MenuBlocs->title(), "Blocs de circuits");
    EXPECT_TRUE(doc.MenuBlocs->actions().isEmpty());
    EXPECT_TRUE(doc.FAucunClic);
    EXPECT_EQ(doc.ShowGrid(), TShowVision::tvTableur);

    // During a Save As: the menu is made again, the captions, the view and
    // the current distribution are the window's.
    for (int i = 0; i < w.SynopticTree()->topLevelItemCount(); ++i)
        w.SynopticTree()->topLevelItem(i)->setText(0, QString());
    // The preferences are set to differ from what the window shows: tvUnifGen against tvTableur,
    // TD1 against TGBT. A set-up that read them during a Save As would thus be noticed.
    doc.FOptGen.OptLastUse.LastCurSel = TShowVision::tvUnifGen;
    doc.FOptGen.OptLastUse.LastTabName.setText(QStringLiteral("TD1"));
    // Kept for comparing addresses only; the menu behind it must not be used once the set-up has
    // made a new one.
    const QMenu* before = doc.MenuBlocs.get();
    doc.FAucunClic = false;
    // The calculation log, wanted by the preferences but hidden here, stays hidden.
    auto* log = w.findChild<QDockWidget*>(QStringLiteral("RapportCalcul"));
    ASSERT_NE(log, nullptr);
    log->hide();
    doc.FOptGen.OptAffiche.AvecRapportEx = true;
    services.saveAs = true;
    doc.InitAffichageDoc();
    // isHidden tells whether the dock itself was hidden, so the answer does not depend on the main
    // window being on screen.
    EXPECT_TRUE(log->isHidden());
    EXPECT_NE(doc.MenuBlocs.get(), before);
    EXPECT_TRUE(doc.FAucunClic);
    // The four captions blanked above are still blank, which shows that the set-up did not write
    // them again.
    EXPECT_EQ(Captions(*w.SynopticTree()), QStringList(4, QString()));
    EXPECT_EQ(doc.ShowGrid(), TShowVision::tvTableur);
    EXPECT_EQ(doc.FCurDistrib.FName, "TGBT");
    EXPECT_EQ(Shape(*w.DistributionTree()), QStringList({"TGBT", "-TD1"}));
    EXPECT_FALSE(doc.AffModified());

    // Any other set-up takes them from the preferences.
    services.saveAs = false;
    // The options are the same as in the run above; only the Save As answer differs, so the
    // changes checked below come from it alone.
    doc.InitAffichageDoc();
    EXPECT_FALSE(log->isHidden());
    EXPECT_EQ(Captions(*w.SynopticTree()), captions);
    EXPECT_EQ(doc.ShowGrid(), TShowVision::tvUnifGen);
    EXPECT_EQ(doc.FCurDistrib.FName, "TD1");
}

TEST_F(DisplaySetUp, TypicalBlockEntriesCarryTheirNumberAndInsertOnlyThroughTheWindow)
{
    TMDIChild c;
    // The window installs its insertion; taken away, the entries cannot be chosen.
    EXPECT_TRUE(c.InsertSchType);
    c.InsertSchType = {};
    // Adding an entry before CreateMenuBlocs must be harmless. The count of 1 further down also
    // shows that "B" was not kept for later.
    c.AddMenuItemBloc(QStringLiteral("B"), QString(), 1); // no menu yet: nothing
    c.CreateMenuBlocs();
    c.AddMenuItemBloc(QStringLiteral("Départs moteurs"), QStringLiteral("3 moteurs"), 4);
    ASSERT_EQ(c.MenuBlocs->actions().size(), 1);
    QAction* entry = c.MenuBlocs->actions().front();
    EXPECT_EQ(entry->text(), "Départs moteurs");
    EXPECT_EQ(entry->toolTip(), "3 moteurs");
    EXPECT_EQ(entry->data().toInt(), 4);
    // Without an insertion the entry cannot be chosen.
    EXPECT_FALSE(entry->isEnabled());
    std::vector<int> inserted;
    // Installed before the second entry is added, so that entry is enabled. This matters for the
    // trigger below, as a disabled QAction does not emit triggered.
    c.InsertSchType = [&](int bloc) { inserted.push_back(bloc); };
    c.AddMenuItemBloc(QStringLiteral("Eclairage"), QString(), 7);
    QAction* second = c.MenuBlocs->actions().back();
    EXPECT_TRUE(second->isEnabled());
    second->trigger();
    // The 7 given to AddMenuItemBloc reaches the insertion exactly once, and the 4 of the first
    // entry does not appear.
    EXPECT_EQ(inserted, std::vector<int>({7}));
}
