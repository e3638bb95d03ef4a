// The project tree of the "Informations" group: its nodes, their GUIDs, the
// look-up by GUID, the project node's caption and the leaving routines.
#include "projectwindow/project_tree.h"

#include "platform/testing/test_application.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The application object comes before the trees (each test may run alone).
struct ProjectTreeApp {
    ProjectTreeApp() { platform::test_support::app(); }
};

struct ProjectTreeTest : ::testing::Test {
    ProjectTreeApp app;
    QTreeWidget info;
    QTreeWidget distributions;
    TProjectTree tree{info, distributions};
};

} // namespace

TEST_F(ProjectTreeTest, SixRootNodesInOrderEachFoundByItsGuid)
{
    tree.BuildProjectTree();
    const QStringList texts{"Affaire:",
                            "Bibliothèque de symboles",
                            "Fichiers constructeurs",
                            "Documents pour l'impression",
                            "Schémas annexes de l'Unifilaire Tableau",
                            "Indices de révision"};
    ASSERT_EQ(info.topLevelItemCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(info.topLevelItem(i)->text(0), texts[i]);
        EXPECT_EQ(info.topLevelItem(i)->childCount(), 0);
        EXPECT_EQ(tree.Node(TProjectTree::TNode(i)), info.topLevelItem(i));
    }
    EXPECT_EQ(tree.GetNodeConstructeur(), info.topLevelItem(2));
    // The tree is chosen whatever the case; the node's GUID must match exactly.
    EXPECT_EQ(tree.FindNodeByGUID(tree.FGUID_IndicesRev), info.topLevelItem(5));
    EXPECT_EQ(tree.FindNodeByGUID(tree.FGUID_IndicesRev.toLower()), nullptr);
    // Nodes no tree holds, and an empty GUID, give none.
    EXPECT_EQ(tree.GetNodePrix(), nullptr);
    EXPECT_EQ(tree.GetNodeToDo(), nullptr);
    EXPECT_EQ(tree.GetNodeStyles(), nullptr);
    EXPECT_EQ(tree.FindNodeByGUID(QString()), nullptr);
}

TEST_F(ProjectTreeTest, ARebuildGivesNewGuidsSoAnOldOneFindsNothing)
{
    tree.BuildProjectTree();
    const QString old = tree.FGUID_Biblio;
    tree.BuildProjectTree();
    EXPECT_NE(tree.FGUID_Biblio, old);
    EXPECT_EQ(tree.FindNodeByGUID(old), nullptr);
    EXPECT_EQ(tree.GetNodeBiblio(), info.topLevelItem(1));
}

TEST_F(ProjectTreeTest, TheSearchNodeIsLookedForInTheDistributionTreeOnly)
{
    tree.BuildProjectTree();
    auto* results = new QTreeWidgetItem(&distributions);
    tree.MarkSearchNode(*results);
    EXPECT_EQ(tree.GetNodeRecherche(), results);
    // A project-tree GUID copied onto a distribution node is not looked for there.
    auto* other = new QTreeWidgetItem(&distributions);
    other->setData(0, TProjectTree::kGuidRole, tree.FGUID_Affaire);
    EXPECT_EQ(tree.GetNodeAffaire(), info.topLevelItem(0));
}

TEST_F(ProjectTreeTest, TheProjectNodeNamesTheFileWithoutFolderFollowedByABlank)
{
    tree.SetNodeAffaireCaption("/tmp/x/Exemple.afr"); // no tree yet: nothing
    tree.BuildProjectTree();
    tree.SetNodeAffaireCaption("/tmp/x/Exemple.afr");
    EXPECT_EQ(info.topLevelItem(0)->text(0), "Affaire : Exemple.afr ");
}

TEST_F(ProjectTreeTest, OnlyTheNodeLeftRunsItsLeavingRoutine)
{
    tree.BuildProjectTree();
    QStringList left;
    const char* names[] = {"affaire", "biblio", "constructeur", "docimp", "images", "indices"};
    for (int n = 0; n < TProjectTree::NodeCount; ++n)
        tree.OnLeave[size_t(n)] = [&left, name = names[n]] { left << name; };
    QObject::connect(&info, &QTreeWidget::currentItemChanged,
                     [this](QTreeWidgetItem* current) { tree.SelectionChanging(current); });
    info.setCurrentItem(info.topLevelItem(2));
    EXPECT_TRUE(left.isEmpty()) << "nothing selected before";
    info.setCurrentItem(info.topLevelItem(5));
    EXPECT_EQ(left, QStringList{"constructeur"});
    // The group is left: only the selected node's routine acts.
    left.clear();
    tree.QuitAllNodes();
    EXPECT_EQ(left, QStringList{"indices"});
    // A rebuild selects nothing: no routine runs.
    tree.BuildProjectTree();
    left.clear();
    tree.QuitAllNodes();
    EXPECT_TRUE(left.isEmpty());
}
