// The synoptic's commands on the calculated sample (the supply feeds TGBT,
// whose C5 feeds TD1): search, new, rename and delete of distributions and
// a distribution dragged under another one, each one undoable step.
#include "boarddiagram/tests/calculated_sample.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "editing/diagram_order.h"
#include "generaldiagram/synoptic_chart.h"
#include "platform/orgchart/org_chart.h"
#include "projectwindow/project_undo.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;
using platform::TOcNode;

namespace {

// Puts a chart and an undo journal on a copy of the calculated sample. The helpers read the chart,
// the journal and the document separately, so a test can check that all three agree after a
// command.
struct SynopticCommands : test::CalculatedSample {
    std::unique_ptr<TProjectUndo> undo;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TSynoptiqueFrm> chart;

    void SetUp() override
    {
        // Everything below is built on the document, so the copy has to be opened first.
        OpenCopy();
        undo = std::make_unique<TProjectUndo>(*doc, dir.filePath("afr.und"));
        host = std::make_unique<QWidget>();
        chart = std::make_unique<TSynoptiqueFrm>(*doc, host.get());
        const QString supply = doc->SourceNormale()->FData.Repere.text();
        chart->InitOrgChart(&supply);
    }
    void TearDown() override
    {
        // Released before the host widget it was built on, and all three before the base fixture's
        // own TearDown.
        chart.reset();
        host.reset();
        undo.reset();
        test::CalculatedSample::TearDown();
    }
    TOcNode* Node(const QString& name) const
    {
        TOcNode* found = nullptr;
        chart->dxOrgChart1->Root(0)->ForEach([&](TOcNode& n) {
            // The walk visits every node and is not cut short, so the test on found keeps the
            // first match.
            if (!found && n.Text == name)
                found = &n;
        });
        return found;
    }
    QString ParentOf(const QString& name) const
    {
        TOcNode* n = Node(name);
        // The root has no parent and gives an empty string, as does a name that is not in the
        // chart.
        return n && n->Parent() ? n->Parent()->Text : QString();
    }
    QStringList Steps() const { return undo->Journal().ListeUndo(); }
    // Positions count from 1, so 0 or less means the board is not in the project.
    bool Board(const char* name) const { return doc->TableauxItems().NoItem(QString::fromLatin1(name)) > 0; }
    // Reads the feeding board from the circuit's record, not from the chart, so that a move can be
    // checked on both sides.
    QString Upstream(const QString& circuit) const
    {
        TRecCir rec{};
        // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failed
        // read the check goes on with a zeroed record.
        EXPECT_TRUE(doc->LitCir(doc->Circuits().NoItem(circuit), rec)) << circuit.toStdString();
        return rec.DataSais.TabAmont.text();
    }
    // The lock is written on TD1's circuits, C6 and C7, and the distribution commands then treat
    // the board as locked. A failed ASSERT leaves only this helper, not the test that called it.
    void LockTD1(bool value)
    {
        for (const char* mark : {"C6", "C7"}) {
            TRecCir rec{};
            const int no = doc->Circuits().NoItem(QString::fromLatin1(mark));
            ASSERT_TRUE(doc->LitCir(no, rec));
            rec.DataSais.Verrou = value;
            ASSERT_TRUE(doc->EcritCir(no, rec, false, nullptr));
        }
    }
};

// The search ignores case, and the root is not searched, so the supply's own name is not found. A
// failed search leaves the selection alone.
TEST_F(SynopticCommands, SearchLooksBelowTheRootAndKeepsTheNameInUpperCase)
{
    EXPECT_TRUE(chart->SearchDistribution("td1"));
    EXPECT_EQ(chart->FShearchNameName, "TD1");
    ASSERT_TRUE(chart->dxOrgChart1->Selected());
    EXPECT_EQ(chart->dxOrgChart1->Selected()->Text, "TD1");
    EXPECT_FALSE(chart->SearchDistribution(doc->SourceNormale()->FData.Repere.text()));
    EXPECT_FALSE(chart->SearchDistribution("TD9"));
    // The selection stays where the last search found something.
    EXPECT_EQ(chart->dxOrgChart1->Selected()->Text, "TD1");
}

TEST_F(SynopticCommands, DistributionCommandsNeedAnUnlockedDistribution)
{
    // The root is the supply, which cannot be deleted.
    chart->dxOrgChart1->SetSelected(chart->dxOrgChart1->Root(0));
    chart->UpdateActions();
    EXPECT_FALSE(chart->ActSupprimer->isEnabled()); // a supply
    ASSERT_TRUE(chart->SelectNode("TD1"));
    chart->UpdateActions();
    EXPECT_TRUE(chart->ActSupprimer->isEnabled());
    EXPECT_TRUE(chart->ActNouveauTab->isEnabled());
    LockTD1(true);
    // The actions do not follow the records by themselves here: they are updated again after the
    // lock, as after each change of selection.
    chart->UpdateActions();
    EXPECT_FALSE(chart->ActSupprimer->isEnabled());
    EXPECT_FALSE(chart->ActRenommer->isEnabled());
    const QStringList before = Steps();
    // Called directly, past the disabled action, the command must refuse by itself and leave no
    // step in the journal.
    EXPECT_FALSE(chart->ActSupprimerExecute());
    EXPECT_TRUE(Board("TD1"));
    EXPECT_EQ(Steps(), before);
}

TEST_F(SynopticCommands, DeletingTheCurrentDistributionMakesTheNextSelectedOneCurrent)
{
    // TD1 is made current first, so that its deletion forces the document to take another current
    // distribution.
    ASSERT_TRUE(SetCurrentDistribution(*doc, "TD1"));
    ASSERT_TRUE(chart->SelectNode("TD1"));
    EXPECT_TRUE(chart->ActSupprimerExecute());
    EXPECT_FALSE(Board("TD1"));
    EXPECT_EQ(Node("TD1"), nullptr);
    ASSERT_TRUE(chart->dxOrgChart1->Selected());
    // The selection passes to TD1's parent, and the current distribution follows it.
    EXPECT_EQ(chart->dxOrgChart1->Selected()->Text, "TGBT");
    EXPECT_EQ(doc->FCurDistrib.FName, "TGBT");
    EXPECT_TRUE(chart->Modif);
    EXPECT_FALSE(chart->FInCreate);
    ASSERT_FALSE(Steps().isEmpty());
    EXPECT_EQ(Steps().last(), "Supprimer TD1");
    // A single undo brings the board back, which shows that the deletion was recorded as one step.
    undo->HandleUndoMessage(0);
    EXPECT_TRUE(Board("TD1"));
}

// RenameNode is called once the node already shows the new text and is given the old name, so it
// can either carry the change into the project or put the old text back.
TEST_F(SynopticCommands, ARenamedNodeRenamesItsDistributionUnlessTheSynopticIsBusy)
{
    TOcNode* td1 = Node("TD1");
    ASSERT_TRUE(td1);
    td1->Text = "TD9";
    // The flag marks the synoptic as busy: the rename is refused, the node returns to TD1 and the
    // board keeps its name.
    chart->FInCreate = true;
    EXPECT_FALSE(chart->RenameNode(*td1, "TD1"));
    EXPECT_EQ(td1->Text, "TD1");
    EXPECT_TRUE(Board("TD1"));
    chart->FInCreate = false;
    td1->Text = "TD9";
    EXPECT_TRUE(chart->RenameNode(*td1, "TD1"));
    EXPECT_TRUE(Board("TD9"));
    EXPECT_FALSE(Board("TD1"));
    // The node's own record must take the new name along with its text, or the two would name
    // different distributions.
    EXPECT_EQ(TSynoptiqueFrm::NodeRec(*td1)->NameDist, "TD9");
    EXPECT_EQ(Steps().last(), "Saisie distribution TD1");
    EXPECT_FALSE(chart->FInCreate);
}

// Creating a board also creates the circuit that feeds it. Dragging the board moves that circuit
// to another board, so the test follows the feeder in the document as well as the node in the
// chart.
TEST_F(SynopticCommands, ANewBoardHangsUnderTheSelectedNodeAndADragMovesItsFeeder)
{
    ASSERT_TRUE(chart->SelectNode("TGBT"));
    const int boards = doc->Tableaux().Count();
    ASSERT_TRUE(chart->CreateDistrib(kNodeBoard));
    EXPECT_EQ(Steps().last(), "Création circuit");
    ASSERT_EQ(doc->Tableaux().Count(), boards + 1);
    TOcNode* tgbt = Node("TGBT");
    ASSERT_EQ(tgbt->Count(), 2);
    // TD1 is already the first child of TGBT, so the new board comes second.
    TOcNode* created = tgbt->Items(1);
    const QString name = created->Text;
    EXPECT_TRUE(doc->TableauxItems().NoItem(name) > 0) << name.toStdString();
    EXPECT_EQ(TSynoptiqueFrm::NodeRec(*created)->TypeDist, kNodeBoard);
    TTRec rec{};
    ASSERT_TRUE(doc->LitTabKan(name, rec));
    // The new board's record names its feeder, whose own record must in turn name TGBT as the
    // board upstream.
    const QString feeder = rec.Tab.TabData.CircAmontN.text();
    ASSERT_FALSE(feeder.isEmpty());
    EXPECT_EQ(Upstream(feeder), "TGBT");

    // Dropped on TD1: its feeder hangs on TD1, in one step that undoes.
    TOcNode* td1 = Node("TD1");
    // Read before the drag, since the move changes the count in the node's record.
    const int tgbtCircuits = TSynoptiqueFrm::NodeRec(*tgbt)->NbCirTotal;
    EXPECT_TRUE(chart->AcceptDrop(*created, *td1));
    EXPECT_TRUE(chart->EndDrag(*created, td1));
    // Both boards show their new counts.
    EXPECT_EQ(TSynoptiqueFrm::NodeRec(*tgbt)->NbCirTotal, tgbtCircuits - 1);
    // TD1 had two circuits, C6 and C7; with the feeder that moved in, it has three.
    EXPECT_EQ(TSynoptiqueFrm::NodeRec(*td1)->NbCirTotal, 3);
    EXPECT_EQ(Upstream(feeder), "TD1");
    EXPECT_EQ(ParentOf(name), "TD1");
    EXPECT_EQ(Steps().last(), "Déplacer");
    // Undoing the one "Déplacer" step is enough to put the feeder back on TGBT.
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Upstream(feeder), "TGBT");
}

TEST_F(SynopticCommands, RefusedDropsLeaveTheProjectAndTheChartAsTheyWere)
{
    TOcNode* tgbt = Node("TGBT");
    TOcNode* td1 = Node("TD1");
    ASSERT_TRUE(tgbt && td1);
    // Onto itself, below itself, a supply dragged.
    EXPECT_FALSE(chart->AcceptDrop(*td1, *td1));
    // TD1 hangs under TGBT, so this drop would close a loop.
    EXPECT_FALSE(chart->AcceptDrop(*tgbt, *td1));
    EXPECT_FALSE(chart->AcceptDrop(*chart->dxOrgChart1->Root(0), *td1));
    const QStringList before = Steps();
    // EndDrag is called without heeding AcceptDrop, so it has to refuse the drop by itself and
    // leave both the chart and the document alone.
    EXPECT_FALSE(chart->EndDrag(*tgbt, Node("TD1")));
    EXPECT_EQ(ParentOf("TD1"), "TGBT");
    EXPECT_EQ(Upstream("C5"), "TGBT");
    // A locked feeder stays.
    TRecCir c5{};
    const int no = doc->Circuits().NoItem("C5");
    ASSERT_TRUE(doc->LitCir(no, c5));
    c5.DataSais.Verrou = true;
    ASSERT_TRUE(doc->EcritCir(no, c5, false, nullptr));
    ASSERT_TRUE(chart->SelectNode("TGBT"));
    ASSERT_TRUE(chart->CreateDistrib(kNodeBoard));
    const QString name = Node("TGBT")->Items(1)->Text;
    TTRec rec{};
    ASSERT_TRUE(doc->LitTabKan(name, rec));
    const QString feeder = rec.Tab.TabData.CircAmontN.text();
    TRecCir f{};
    ASSERT_TRUE(doc->LitCir(doc->Circuits().NoItem(feeder), f));
    // Locking the new board's feeder is what must stop its drag, since the drag would rewrite that
    // circuit.
    f.DataSais.Verrou = true;
    ASSERT_TRUE(doc->EcritCir(doc->Circuits().NoItem(feeder), f, false, nullptr));
    // Taken after the creation, which adds a step of its own; the refused drag must add none.
    const QStringList steps = Steps();
    EXPECT_FALSE(chart->EndDrag(*Node(name), Node("TD1")));
    EXPECT_EQ(Upstream(feeder), "TGBT");
    EXPECT_EQ(ParentOf(name), "TGBT");
    EXPECT_EQ(Steps(), steps);
    // The steps from before the creation must still open the journal, in the same order.
    EXPECT_EQ(Steps().mid(0, before.size()), before);
}

TEST_F(SynopticCommands, ThePopupHoldsTheCommandsAndFitToPageResetsTheZoom)
{
    ASSERT_TRUE(chart->PopupMenu1);
    QStringList captions;
    for (QAction* a : chart->PopupMenu1->actions())
        if (!a->isSeparator())
            captions << a->text();
    // Separators are left out, and the order counts as well as the captions.
    EXPECT_EQ(captions, (QStringList{"Editer ...", "Atteindre la distribution", "Rechercher...",
                                     "Editer les alertes", "Synoptique vertical", "Synoptique horizontal",
                                     "Tout développer", "Tout réduire", "Ajuster à la page", "Nouveau tableau",
                                     "Nouveau transformateur", "Nouvelle canalisation préfabriquée",
                                     "Renommer la distribution", "Supprimer la distribution", "Graphes"}));
    // The two orientation actions exclude each other: checking one must uncheck the other.
    chart->SetHorizontal(true);
    EXPECT_TRUE(chart->dxOrgChart1->Rotated());
    EXPECT_TRUE(chart->ActOrgHoriz->isChecked());
    EXPECT_FALSE(chart->ActOrgVert->isChecked());
    // Moved away from 100 first, so that the return to 100 on fitting can be seen.
    chart->SetadvtrckbrZoomPosition(150);
    // Starts at true, so the false expected below can come only from the callback.
    bool zoomPanel = true;
    chart->OnZoomPanelEnabled = [&](bool on) { zoomPanel = on; };
    chart->ActAjuster->setChecked(true);
    EXPECT_EQ(chart->FadvtrckbrZoomPosition, 100);
    EXPECT_TRUE(chart->dxOrgChart1->Zoom());
    EXPECT_FALSE(zoomPanel);
    // While fitted the zoom stays at 100.
    chart->SetadvtrckbrZoomPosition(150);
    EXPECT_EQ(chart->FadvtrckbrZoomPosition, 100);
    chart->ActAjuster->setChecked(false);
    // Leaving the fit gives the zoom panel back through the same callback.
    EXPECT_TRUE(zoomPanel);
    EXPECT_FALSE(chart->dxOrgChart1->Zoom());
}

} // namespace

TEST_F(SynopticCommands, EditingOpensTheFeedersSheetOrWithoutFeederTheDistributionsForm)
{
    QStringList forms;
    QList<int> sheets;
    // Both callbacks just record what they are asked for and return false, so the test sees which
    // form would open and for what.
    chart->OnInfoDistrib = [&](const QString& name) {
        forms << name;
        return false;
    };
    doc->SaisCir = [&](int no) {
        sheets << no;
        return false;
    };
    TOcNode* td1 = Node("TD1");
    TOcNode* tgbt = Node("TGBT");
    ASSERT_TRUE(td1 && tgbt);
    chart->ActEditExecute(*td1);
    // C5 feeds TD1, so the sheet asked for is that circuit's, by its index in the document, and no
    // distribution form is.
    EXPECT_EQ(sheets, QList<int>{doc->Circuits().NoItem(QStringLiteral("C5"))});
    EXPECT_TRUE(forms.isEmpty());
    // The main board hangs on the supply: no circuit feeds it.
    chart->ActEditExecute(*tgbt);
    EXPECT_EQ(forms, QStringList{"TGBT"});
    // Still the one sheet from TD1: editing TGBT asked for no circuit.
    EXPECT_EQ(sheets.size(), 1);
    // Editing also makes the distribution current, and the busy flag is down again afterwards even
    // though the form returned false.
    EXPECT_EQ(doc->FCurDistrib.FName, "TGBT");
    EXPECT_FALSE(chart->FInCreate);
}
