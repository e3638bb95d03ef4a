// The hints of the distribution tree on the shipped sample (TGBT feeding
// TD1 through C5): a board's upstream circuits and the balance of the supply
// the tree shows, the note of a node still to calculate, nothing elsewhere
// nor while the main window's hints are off.
#include "boards/board_list.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_node_hint.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"
#include "services/main_window_services.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Only BullesAide is overridden, and it reads the public field at each call, so a test can switch
// the hints while a window is open.
struct HintsWindow : TMainWindowServices {
    bool BullesAide() const override { return hints; }
    bool hints = true;
};

struct TreeNodeHints : ProjectFolderTest {};

TEST_F(TreeNodeHints, ABoardShowsItsUpstreamCircuitsAndTheBalanceOfTheSupplyShown)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TTRec td1{};
    ASSERT_TRUE(doc.LitTabKan(QStringLiteral("TD1"), td1));
    // The normal and backup balances get different amounts, so the expected text shows which of
    // the two the hint has read.
    td1.Tab.BilanData.IAutoriseTab = 40;
    td1.Tab.BilanData.SigmaITab = 12.5f;
    td1.Tab.BilanData.IDispoTab = 27.5f;
    td1.Tab.BilanSecours.IAutoriseTabS = 20;
    td1.Tab.BilanSecours.SigmaITabS = 5;
    td1.Tab.BilanSecours.IDispoTabS = 15;
    td1.Tab.TabData.CircAmontS.setText(QStringLiteral("CS1"));
    // The hint function is given only the document and a name, so the edited record must be stored
    // under TD1 before the cases run.
    doc.EcritTabKanInterne(QStringLiteral("TD1"), td1);
    struct Case {
        bool normalTree, stateImage;
        const char* hint;
    };
    // normalTree picks the three amounts (40, 12.5 and 27.5, or 20, 5 and 15), while both upstream
    // lines stay in either tree. stateImage adds the note after a blank line. The raw hint
    // separates lines with \r and ends with a bar.
    for (const Case& c :
         {Case{true, false, "Amont Normal : C5\rAmont Secours : CS1\rAutorisé : 40.00 A\rConsommation : 12.50 A\r"
                            "Disponible : 27.50 A|"},
          Case{false, false, "Amont Normal : C5\rAmont Secours : CS1\rAutorisé : 20.00 A\rConsommation : 5.00 A\r"
                             "Disponible : 15.00 A|"},
          Case{true, true, "Amont Normal : C5\rAmont Secours : CS1\rAutorisé : 40.00 A\rConsommation : 12.50 A\r"
                           "Disponible : 27.50 A\r\rLa distribution n'est pas calculée ou comporte des circuits "
                           "non calculés|"}}) {
        QString hint = DistributionNodeHint(doc, QStringLiteral("TD1"), c.normalTree, c.stateImage);
        // The decimal separator is the locale's.
        hint.replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_EQ(hint, QString::fromUtf8(c.hint)) << c.normalTree << c.stateImage;
    }
    EXPECT_TRUE(DistributionNodeHint(doc, QStringLiteral("C5"), true, false).isEmpty()) << "a circuit";
    EXPECT_TRUE(DistributionNodeHint(doc, QString(), true, false).isEmpty());
    // The conversion turns \r into \n and drops the closing bar.
    EXPECT_EQ(HintAsToolTip(QStringLiteral("Amont : C5\rAutorisé : 1.00|")), QStringLiteral("Amont : C5\nAutorisé : 1.00"));
    doc.SetAffModified(false);
}

TEST_F(TreeNodeHints, TheTreeShowsTheHintOnlyWhileTheMainWindowsHintsAreOn)
{
    HintsWindow main;
    // Locals are destroyed in reverse order, so main outlives both the scope that holds its
    // address and the window.
    TMainWindowServicesScope scope(&main);
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.RebuildTreeView(TTriNodes::tnSchema, TTriSens::tsAscending, true);
    QTreeWidget* tree = w.DistributionTree();
    QTreeWidgetItem* td1 = tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive).first();
    // The \n shows that the window returns the converted text, not the raw hint.
    EXPECT_TRUE(w.TreeNodeHint(td1).startsWith(QStringLiteral("Amont Normal : C5\n"))) << w.TreeNodeHint(td1).toStdString();
    EXPECT_TRUE(w.TreeNodeHint(nullptr).isEmpty());
    main.hints = false;
    // The same node now gives nothing, so the flag has to be read at each request and not once
    // when the tree is built.
    EXPECT_TRUE(w.TreeNodeHint(td1).isEmpty());
    w.Document().SetAffModified(false);
}

} // namespace
