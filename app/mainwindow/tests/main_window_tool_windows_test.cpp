// The active project's diagram items and side panels, the tool windows of
// inactive projects, the selectivity-curves window and the file handed over
// by message.
#include "catalogues/catalogue_databases.h"
#include "curves/sel_crb_frm.h"
#include "projectwindow/mdi_child.h"
#include "mainwindow/main_window.h"
#include "projectwindow/project_window.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace fer;

namespace {

// Opens copies of sample projects in a shown main window and checks what follows the active one:
// floating docks, the curves window, the section list, the zoom panel and the default cable code.
// The tests set a project's options straight in its records, bring a project to the front, call
// the main window and read back visibility, titles and checked commands. The docks are made by the
// tests themselves, in the project's own frame, so two projects can hold docks of the same name.
// Where the main window posts its work, events have to run before the result is read.
class ToolWindows : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // Qt reports a child widget as not visible until its window is shown, so the visibility
        // checks mean something only after this.
        shown();
    }
    TMDIChild* open(const QString& name) { return openedCopy(name); }
    // A floating tool window of the project's frame.
    QDockWidget* floatingTool(TMDIChild* child, const char* name, const char* caption)
    {
        auto* frame = qobject_cast<TProjectWindow*>(child->parent());
        EXPECT_NE(frame, nullptr);
        // The frame is the dock's parent and owns it, so the tests keep plain pointers and delete
        // nothing.
        auto* dock = new QDockWidget(QString::fromUtf8(caption), frame);
        // The object name tells one kind of tool from another. Both projects use the same name for
        // the same kind, so only the owning frame separates them.
        dock->setObjectName(QString::fromLatin1(name));
        frame->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFloating(true);
        dock->show();
        return dock;
    }
};

TEST_F(ToolWindows, OnlyTheActiveProjectShowsItsFloatingToolWindows)
{
    TMDIChild* first = open(QStringLiteral("a.afr"));
    TMDIChild* second = open(QStringLiteral("b.afr"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both projects want the results, but only the second wants the library. That difference is
    // what makes the library command change when the active project does.
    first->FOptGen.OptAffiche.AvecResultats = true;
    first->FOptGen.OptAffiche.AvecBiblio = false;
    second->FOptGen.OptAffiche.AvecResultats = true;
    second->FOptGen.OptAffiche.AvecBiblio = true;
    QDockWidget* results1 = floatingTool(first, "ResultatsCalcul", "Résultats");
    QDockWidget* results2 = floatingTool(second, "ResultatsCalcul", "Résultats");
    QDockWidget* library2 = floatingTool(second, "FrmSymbTools", "Bibliothèque");
    // Hidden by hand, so that it can be visible later only if the main window shows it again:
    // hiding the tools of the others is half of the work, restoring those of the active project is
    // the other half.
    library2->hide();
    window->Settings().HideInactiveTools = true;
    window->BringToFront(second);
    ASSERT_EQ(window->ActiveChild(), second);
    window->HideNoActiveTools();
    EXPECT_FALSE(results1->isVisible());
    EXPECT_TRUE(results2->isVisible());
    // The library is wanted by the active project: it shows again.
    EXPECT_TRUE(library2->isVisible());
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispLibrary"))->isChecked());
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispResultat"))->isChecked());
    // Showing and hiding docks must not move the activation to another project.
    EXPECT_EQ(window->ActiveChild(), second);
    EXPECT_EQ(results2->windowTitle(), QStringLiteral("Résultats"));

    // Switching to the first project: its choices drive the checks.
    window->BringToFront(first);
    window->HideNoActiveTools();
    EXPECT_TRUE(results1->isVisible());
    EXPECT_FALSE(results2->isVisible());
    EXPECT_FALSE(library2->isVisible());
    // Follows the first project's AvecBiblio, which is false, although the second project's is
    // still true.
    EXPECT_FALSE(window->Command(QStringLiteral("ActDispLibrary"))->isChecked());

    // Preference off: every project shows its tools, each naming its project.
    window->Settings().HideInactiveTools = false;
    // With both sets of docks in view the captions would be identical, so the file name in
    // brackets tells them apart.
    window->ShowNoActiveTools();
    EXPECT_TRUE(results1->isVisible());
    EXPECT_TRUE(results2->isVisible());
    EXPECT_EQ(results1->windowTitle(), QStringLiteral("Résultats [a.afr]"));
    EXPECT_EQ(results2->windowTitle(), QStringLiteral("Résultats [b.afr]"));
    // Back on: the marks go.
    window->Settings().HideInactiveTools = true;
    window->HideNoActiveTools();
    // The bare caption has to come back, otherwise repeated switches would pile up bracketed
    // names.
    EXPECT_EQ(results1->windowTitle(), QStringLiteral("Résultats"));
    EXPECT_FALSE(results2->isVisible());
}

// The second project is opened last and is the active one, so the first project's dock is the one
// to hide. The call only queues the hiding, which takes place when the event loop runs.
TEST_F(ToolWindows, ThePostedHidingRunsAfterTheCurrentEvents)
{
    TMDIChild* first = open(QStringLiteral("a.afr"));
    TMDIChild* second = open(QStringLiteral("b.afr"));
    ASSERT_NE(second, nullptr);
    QDockWidget* tool = floatingTool(first, "RapportCalcul", "Rapport");
    window->Settings().HideInactiveTools = true;
    window->PostHideInactiveToolWindows();
    // Read before events run: a hiding done directly in the call would fail here.
    EXPECT_TRUE(tool->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(tool->isVisible());
}

// Another project brought to the front (its window clicked, or chosen in the
// window menu): the floating log of the one before goes, its own comes back.
TEST_F(ToolWindows, TheFloatingLogFollowsTheProjectInFront)
{
    TMDIChild* first = open(QStringLiteral("a.afr"));
    TMDIChild* second = open(QStringLiteral("b.afr"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both projects want the log, so the difference in visibility can come only from which of them
    // is in front.
    first->FOptGen.OptAffiche.AvecRapportEx = true;
    second->FOptGen.OptAffiche.AvecRapportEx = true;
    window->Settings().HideInactiveTools = true;
    QDockWidget* log1 = floatingTool(first, "RapportCalcul", "Rapport de calcul");
    QDockWidget* log2 = floatingTool(second, "RapportCalcul", "Rapport de calcul");
    // The MDI area is driven directly, as a click on a project window would do, and no hiding
    // method is called: the docks must follow the activation by itself.
    QMdiArea* area = window->SubWindowOf(first)->mdiArea();
    // The second project was opened last, so activating the first is a real change of the active
    // window.
    area->setActiveSubWindow(window->SubWindowOf(first));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log1->isVisible());
    EXPECT_FALSE(log2->isVisible());
    area->setActiveSubWindow(window->SubWindowOf(second));
    QCoreApplication::processEvents();
    EXPECT_FALSE(log1->isVisible()) << "the log of a project behind";
    EXPECT_TRUE(log2->isVisible());
}

// Replaces the curves window in these tests. It counts living instances in a counter owned by the
// test, so a window left behind shows as a number too high, and it counts the calls of SetRecCir
// to prove that a new window was bound. The counter is held by reference and must outlive the
// instances.
class FakeCurves : public TSelCrbFrm {
public:
    explicit FakeCurves(int& alive) : m_alive(alive) { ++m_alive; }
    ~FakeCurves() override { --m_alive; }
    void SetRecCir(const TRecCir& rec) override
    {
        ++bound;
        lastRef = rec.DataSais.RepCir.text();
    }
    int bound = 0;
    QString lastRef;

private:
    int& m_alive;
};

TEST_F(ToolWindows, TheCurvesWindowIsMadeAnewOnlyWhileItsCommandIsChecked)
{
    TMDIChild* child = open(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    int alive = 0;
    window->CreateSelCrbFrm = [&alive](TMDIChild&) { return std::make_unique<FakeCurves>(alive); };
    QAction* show = window->Command(QStringLiteral("ActDispSelectivite"));
    // Only a checkable action can be checked, so this has to come before the state is set.
    show->setCheckable(true);
    show->setChecked(false);
    window->RecreateSelCrbFrm(child);
    EXPECT_EQ(window->SelCrbFrm(), nullptr);
    // No instance is alive, so an unchecked command leaves no hidden curves window behind.
    EXPECT_EQ(alive, 0);

    show->setChecked(true);
    window->RecreateSelCrbFrm(child);
    ASSERT_NE(window->SelCrbFrm(), nullptr);
    EXPECT_EQ(child->SelCrbFrm, window->SelCrbFrm());
    // The cast holds because the factory above makes nothing but FakeCurves. One call of SetRecCir
    // shows that making the window also binds it, once.
    EXPECT_EQ(static_cast<FakeCurves*>(window->SelCrbFrm())->bound, 1);
    EXPECT_EQ(alive, 1);

    // Made anew: the old one goes, none is left behind.
    window->RecreateSelCrbFrm(child);
    // The count is 1 and not 2, and no events were run in between: the old window is destroyed
    // during the call, not by a deferred delete.
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(child->SelCrbFrm, window->SelCrbFrm());

    // Unchecked: only closed, and no project keeps a reference to it.
    show->setChecked(false);
    window->RecreateSelCrbFrm(child);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(child->SelCrbFrm, nullptr);
}

TEST_F(ToolWindows, TheCurvesWindowFollowsTheActiveProject)
{
    TMDIChild* first = open(QStringLiteral("a.afr"));
    ASSERT_NE(first, nullptr);
    int alive = 0;
    window->CreateSelCrbFrm = [&alive](TMDIChild&) { return std::make_unique<FakeCurves>(alive); };
    QAction* show = window->Command(QStringLiteral("ActDispSelectivite"));
    show->setCheckable(true);
    show->setChecked(true);
    window->RecreateSelCrbFrm(first);
    TMDIChild* second = open(QStringLiteral("b.afr"));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(window->ActiveChild(), second);
    EXPECT_EQ(second->SelCrbFrm, window->SelCrbFrm());
    // One curves window serves the projects in turn. The former project must drop its pointer, or
    // it would keep the address of a window that can be destroyed without it.
    EXPECT_EQ(first->SelCrbFrm, nullptr);
    // Destroying the main window has to destroy the curves window too. It is done here, while the
    // counter is still in scope, because the destructor of FakeCurves writes to it.
    window.reset();
    EXPECT_EQ(alive, 0);
}

// The same call with code 1 gives 0 before a project is open and 1 after. Codes 0 and 2 give 0
// even with a project open.
TEST_F(ToolWindows, AFileHandedOverByMessageGoesToTheActiveProject)
{
    EXPECT_EQ(window->CopyData(1, QStringLiteral("/tmp/x.dxf")), 0);
    ASSERT_NE(open(QStringLiteral("a.afr")), nullptr);
    EXPECT_EQ(window->CopyData(1, QStringLiteral("/tmp/x.dxf")), 1);
    EXPECT_EQ(window->CopyData(0, QStringLiteral("/tmp/x.dxf")), 0);
    EXPECT_EQ(window->CopyData(2, QStringLiteral("/tmp/x.dxf")), 0);
}

TEST_F(ToolWindows, TheSectionListFollowsTheActiveProjectAndEmptiesWithTheLast)
{
    TMDIChild* child = open(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    QComboBox* section = window->Surfaces().sectionMax;
    ASSERT_NE(section, nullptr);
    // Without a cable catalogue in the test folder the list may be empty: the items need one.
    if (section->count() == 0)
        section->addItems({QStringLiteral("1,5"), QStringLiteral("2,5"), QStringLiteral("35")});
    child->FRecFer.Amont.Tab.BornesSectionMax = 35.0f;
    // The two options get opposite values, so commands that were swapped would be noticed.
    child->FRecFer.Amont.Tab.Schematique.BarreTerre = true;
    child->FRecFer.Amont.Tab.Schematique.BornierPE = false;
    if (child->CurTabIdxIsTab()) {
        window->UpdateSchematiqueItems();
        // The box shows the unit: 35.0f reads "35 mm²" even where the item added above is the bare
        // "35".
        EXPECT_EQ(section->currentText(), QStringLiteral("35 mm²"));
        EXPECT_TRUE(window->Command(QStringLiteral("ActSchemaBarreTerre"))->isChecked());
        EXPECT_FALSE(window->Command(QStringLiteral("ActSchemaSurPE"))->isChecked());
    }
    window->SubWindowOf(child)->close();
    // Closing a sub window may leave its deletion to the event loop, so events run before the
    // project windows are counted.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->ProjectWindows().isEmpty());
    EXPECT_EQ(section->count(), 0);
    EXPECT_EQ(window->LastActiveChild(), nullptr);
}

TEST_F(ToolWindows, TheZoomPanelHidesWithoutADiagramView)
{
    QWidget* zoom = window->AdvPanel()->findChild<QWidget*>(QStringLiteral("PanelZoom"));
    ASSERT_NE(zoom, nullptr);
    // A diagram view is asked for, but no project is open, so the panel stays hidden.
    window->UpdateAdvPanel1(TShowVision::tvUnifTab);
    EXPECT_FALSE(zoom->isVisible());
    TMDIChild* child = open(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    // The sheet of the study group: no zoom.
    window->UpdateAdvPanel1(child->ShowGrid());
    if (child->ShowGrid() == TShowVision::tvTableur) {
        EXPECT_FALSE(zoom->isVisible());
    }
}

} // namespace

namespace {

TEST_F(ToolWindows, AProjectWithoutACableCodeKeepsTheProgramsDefault)
{
    const QString before = CodeFabricantCableDefaut();
    // With an empty default the comparison at the end would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    TMDIChild* first = open(QStringLiteral("a.afr"));
    TMDIChild* second = open(QStringLiteral("b.afr"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second project is left with neither cables nor a code of its own, so it has nothing to
    // put in place of the program's default.
    second->FerCables.reset();
    second->FOptGen.OptDefValues.DefaultConstructeurCable.setText(QString());
    // The second project is already in front after opening; going to the first and back makes its
    // activation really happen.
    window->BringToFront(first);
    window->BringToFront(second);
    ASSERT_EQ(window->LastActiveChild(), second);
    EXPECT_EQ(CodeFabricantCableDefaut(), before);
}

} // namespace
