// The synoptic group of a project window: the study list, the chart and the header.
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "generaldiagram/synoptic_chart.h"
#include "platform/orgchart/org_chart.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/synoptic_panel.h"
#include <QComboBox>
#include <QStackedWidget>
#include "projectwindow/project_undo.h"
#include "editing/delete_distrib.h"
#include "helpers/message_dialogs.h"
#include "sample_project_fixture.h"

#include <QLabel>
#include <QToolBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;
using platform::TOcNode;

namespace {

// Opens a project window on a copy of the sample, switches its groups and checks that the panel,
// the header and the chart follow. SetActiveGroup exchanges the document's views for the synoptic
// panel and back. The chart, held by the document as FLSynoptiqueFrm, is redrawn from the circuits
// by DessineOrgChart, but only while its group is shown. Texts flattens a chart tree into a list,
// so that a whole drawing is compared in one line.
struct SynopticGroup : ProjectFolderTest {};

QStringList Texts(TOcNode& root)
{
    QStringList out;
    // The list follows the order in which ForEach visits the nodes. On the sample it gives the
    // supply, TGBT, TD1: a node comes before the one it feeds.
    root.ForEach([&](TOcNode& n) { out << n.Text; });
    return out;
}

TEST(PickLists, TheTextsOfNumberedOrPlainLines)
{
    // The number and its equals sign are dropped, and the line break at the end adds no empty
    // entry.
    EXPECT_EQ(PickListTexts("1=Transformateur\r\n2=Groupe\r\n"), (QStringList{"Transformateur", "Groupe"}));
    EXPECT_EQ(PickListTexts("TT\nTN"), (QStringList{"TT", "TN"}));
    // What stands before the equals sign is not a number here, so the line is kept whole.
    EXPECT_EQ(PickListTexts("a=b"), (QStringList{"a=b"}));
}

TEST_F(SynopticGroup, TheGroupShowsTheSuppliesAndTheChartInThePlaceOfTheViews)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.resize(900, 600);
    w.show();
    TMDIChild& doc = w.Document();
    // Read from the document and not written out, so the list and the root of the chart are
    // compared with the project's own mark.
    const QString supply = doc.SourceNormale()->FData.Repere.text();
    // The study group: the selected board's picture in the header.
    EXPECT_EQ(w.HeaderImage()->property("imageIndex").toInt(), 7);
    w.SetActiveGroup(kSynopticGroup);
    TSynopticPanel* panel = w.SynopticPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(w.PanelDoc()->isVisible());
    EXPECT_EQ(w.HeaderCaption()->text(), "Synoptique des distributions");
    ASSERT_EQ(panel->StudyList()->topLevelItemCount(), 1);
    EXPECT_EQ(panel->StudyList()->topLevelItem(0)->text(0), supply);
    EXPECT_EQ(panel->StudyList()->topLevelItem(0)->text(1), doc.RepereTGBTN());
    // The chart is reached through a pointer of the document, so the test stops here if activating
    // the group did not create it.
    ASSERT_NE(doc.FLSynoptiqueFrm, nullptr);
    TSynoptiqueFrm& chart = *doc.FLSynoptiqueFrm;
    ASSERT_EQ(chart.dxOrgChart1->Count(), 1);
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, "TGBT", "TD1"}));
    ASSERT_NE(chart.dxOrgChart1->Selected(), nullptr);
    EXPECT_EQ(chart.dxOrgChart1->Selected()->Text, doc.FCurDistrib.FName) << "the current distribution";
    // Each analysis view shows its settings page, the standard view none.
    auto* pages = panel->findChild<QStackedWidget*>("cxPageControlConfigSynoptique");
    auto* views = panel->findChild<QComboBox*>("SynopticView");
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(views, nullptr);
    EXPECT_FALSE(pages->isVisible());
    views->setCurrentIndex(1);
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(pages->currentWidget()->objectName(), "cxTabSheetEtat");
    // Being visible is not enough: a page squeezed to almost no height would show none of its
    // settings.
    EXPECT_GT(pages->height(), 20);
    views->setCurrentIndex(0);
    EXPECT_FALSE(pages->isVisible());
    // Each node of the synoptic tree shows its view.
    auto* nodes = w.findChild<QTreeWidget*>("TVSynoptique");
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->topLevelItemCount(), 4);
    // View 0 is current before the loop, so node 0 comes last: each step then is a real change of
    // view, and the last one proves that the settings pages are hidden again.
    for (const int node : {1, 2, 3, 0}) {
        nodes->setCurrentItem(nodes->topLevelItem(node));
        EXPECT_EQ(views->currentText(), nodes->topLevelItem(node)->text(0)) << node;
        EXPECT_EQ(pages->isVisible(), node != 0) << node;
    }
    // The project changed under the chart: drawn again, marked for the views.
    TListCircuits& circuits = doc.Circuits();
    // Positions run from 1 to Count() inclusive. C5 feeds TD1 through RepAval, so emptying that
    // field takes TD1 out of the tree.
    for (int i = 1; i <= circuits.Count(); ++i)
        if (circuits.GetIdx(i)->Repere.text() == QLatin1String("C5"))
            circuits.GetIdx(i)->Cir.RepAval.setText("");
    doc.DessineOrgChart();
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, "TGBT"}));
    EXPECT_TRUE(chart.Modif);
    // Back to the study: the views again, the chart's marks cleared.
    w.SetActiveGroup(NBGroupEtude);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(w.PanelDoc()->isVisible());
    // Modif was set by the redraw above and is cleared when the group is left, so the mark lasts
    // only as long as the chart is shown.
    EXPECT_FALSE(chart.Modif);
    EXPECT_EQ(w.HeaderCaption()->text(), "Etude");
    // A hidden chart is not drawn again.
    circuits.GetIdx(circuits.NoItem("C5"))->Cir.RepAval.setText("TD1");
    // C5 feeds TD1 again, yet the chart keeps the supply and TGBT only: the call had no effect on
    // it because the study group is active.
    doc.DessineOrgChart();
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, "TGBT"}));
    w.SetActiveGroup(NBGroupChemins);
    EXPECT_EQ(w.HeaderImage()->property("imageIndex").toInt(), 24);
    // An index of -1 is accepted and kept as it is.
    w.AfficheImageEntete(-1);
    EXPECT_EQ(w.HeaderImage()->property("imageIndex").toInt(), -1);
    doc.SetAffModified(false);
}

// Nothing here calls DessineOrgChart. The deletion and the undo each have to bring the visible
// chart up to date themselves.
TEST_F(SynopticGroup, ADeletionAndItsUndoRedrawTheChartShown)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    const QString supply = doc.SourceNormale()->FData.Repere.text();
    w.SetActiveGroup(kSynopticGroup);
    ASSERT_NE(doc.FLSynoptiqueFrm, nullptr);
    TSynoptiqueFrm& chart = *doc.FLSynoptiqueFrm;
    // Set before the deletion, so that the reply is ready if a question is asked on the way.
    answer = mrYes;
    ASSERT_TRUE(EffaceDistrib(doc, QStringLiteral("TD1"), false));
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, "TGBT"}));
    ASSERT_TRUE(doc.FProjectUndo);
    // One call brings TD1 back, both in the project and in the chart drawn from it.
    doc.FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Texts(*chart.dxOrgChart1->Root(0)), (QStringList{supply, "TGBT", "TD1"}));
    // The undo must not throw the user back to the study group.
    EXPECT_EQ(w.ActiveGroup(), kSynopticGroup);
    doc.SetAffModified(false);
}

} // namespace
