// The work-view base with four small views: distribution memory, edit commands
// on the project window's grids and controls, messages to the active view.
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "controls/works.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The fixture lists this base first, so the test application exists before the QWidget members are
// constructed; Qt cannot build a widget without a QApplication.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// A view that overrides what every view must give and counts what it is asked.
struct FakeView : TWorks {
    // Each view gets its own answer, so a test can tell from the returned number which view
    // received a message.
    explicit FakeView(TMDIChild* owner, intptr_t answer) : TWorks(owner), answer(answer) {}
    intptr_t answer;
    int activated = 0, focused = 0, after = 0, cleared = 0;
    void ClearDatasets() override { ++cleared; }
    // A net count: an activation adds one and a deactivation takes one away, so a matched pair
    // leaves it unchanged.
    void ActiveWork(bool actif) override { activated += actif ? 1 : -1; }
    void FocusWork() override { ++focused; }
    void AfterChangeCurTab(const TCurDist&) override { ++after; }
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 0; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    intptr_t Message(uint32_t msg, intptr_t, intptr_t) override { return msg == 1394 ? answer : 0; }
};

struct WorksFixture : AppInit, ::testing::Test {
    // The widget that shows the document: its views and grids are its children.
    QWidget host;
    // Declared after host, so it is destroyed first, while the host widget it was given still
    // exists.
    TMDIChild child;
    FakeView* views[4];
    TFSpread8* grid;
    TFSpread8* findCir;
    TFSpread8* findIndice;
    QLineEdit* edit;
    WorksFixture()
    {
        // The host must be set before the views are built, because the TWorks constructor takes
        // its parent widget from the owner's ViewParent().
        child.SetHostWidget(&host);
        // View i answers 100 + i and sits in slot i. A slot is the TShowVision value less one, so
        // the board diagram, tvUnifTab, is views[1].
        for (int i = 0; i < 4; ++i)
            child.FWorks[i] = views[i] = new FakeView(&child, 100 + i);
        auto* layout = new QVBoxLayout(&host);
        grid = new TFSpread8(&host);
        findCir = new TFSpread8(&host);
        findIndice = new TFSpread8(&host);
        edit = new QLineEdit(&host);
        for (QWidget* w : std::initializer_list<QWidget*>{grid, findCir, findIndice, edit})
            layout->addWidget(w);
        child.FSprFindCir = findCir;
        child.FSprFindIndice = findIndice;
        // The three grids start alike, with "a" in column 1 and "b" in column 2 of row 1. Cell
        // coordinates are given as column, then row.
        for (TFSpread8* g : {grid, findCir, findIndice}) {
            g->Columns()->Add()->cEdit()->SetMaxLength(10);
            g->Columns()->Add()->cEdit()->SetMaxLength(10);
            g->UpdateColumns();
            g->SetMaxRows(5);
            g->SetMaxCols(2);
            g->SetData(1, 1, "a");
            g->SetData(2, 1, "b");
            g->SetMaxEditRows(1);
            g->SetActiveCell({1, 1});
        }
        host.resize(400, 600);
        host.show();
        QApplication::processEvents();
    }
    // The commands look for the focused control, and Qt gives a widget the focus only in an active
    // window. The events are run so that the activation and the focus change have taken place
    // before the command is called.
    void focus(QWidget* w)
    {
        host.activateWindow();
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(WorksFixture, SameDistributionKeepsTheDiagramDatasets)
{
    child.FCurDistrib.FCurTabIdx = {2, 26};
    // The argument plays no part: the method compares the project's CurTabIdx() with the view's
    // own FOldCurTab, then stores the new value. Only views[1] is cleared, whichever view is
    // asked.
    views[0]->BeforChangeCurTab({});
    EXPECT_EQ(views[1]->cleared, 1); // nothing prepared yet
    views[0]->BeforChangeCurTab({});
    EXPECT_EQ(views[1]->cleared, 1);
    child.FCurDistrib.FCurTabIdx = {2, 27}; // only the record type differs
    views[0]->BeforChangeCurTab({});
    EXPECT_EQ(views[1]->cleared, 2);
    child.FCurDistrib.FCurTabIdx = {3, 27};
    views[0]->BeforChangeCurTab({});
    EXPECT_EQ(views[1]->cleared, 3);
    EXPECT_EQ(views[0]->FOldCurTab.IdxDist, 3);
    // Back to zero, the memory no longer matches a real distribution, so the next change clears
    // the diagram even for the same one.
    views[0]->InitOldCurTab();
    EXPECT_EQ(views[0]->FOldCurTab.IdxDist, 0);
    EXPECT_EQ(views[0]->FOldCurTab.TypeDist, 0);
}

TEST_F(WorksFixture, DeleteOnAGridDeletesItsRecordRows)
{
    focus(grid->View());
    ASSERT_EQ(child.ActiveControl(), grid->View());
    // The block covers both columns of row 1. The focus is on the grid's inner view, from which
    // DoDelete climbs the parents to find the grid and returns what its Del() gives.
    grid->SetSelectBlock({1, 1}, {2, 1});
    EXPECT_TRUE(views[0]->DoDelete());
    EXPECT_EQ(grid->GetData(1, 1), "");
}

TEST_F(WorksFixture, DeleteWhileTheGridEditsACellGoesToTheEditor)
{
    focus(grid->View());
    auto* line = qobject_cast<QLineEdit*>(grid->View()->openEditor());
    ASSERT_NE(line, nullptr);
    line->setText("abc");
    // setText clears the modified flag, so it is set again to leave the editor as typing would.
    line->setModified(true);
    // With the cursor after "a", the Delete key removes the "b" that follows it, which gives "ac".
    line->setCursorPosition(1);
    grid->SetSelectBlock({1, 1}, {2, 1});
    // False means that a key was sent instead of rows being deleted; the selected block is ignored
    // while a cell is edited.
    EXPECT_FALSE(views[0]->DoDelete());
    EXPECT_EQ(line->text(), "ac");
    EXPECT_EQ(grid->GetData(2, 1), "b");
}

TEST_F(WorksFixture, DeleteOnAProjectWhoseModificationsAreForbiddenIsAPlainDeleteKey)
{
    // With modifications forbidden, DoDelete skips Del() and sends the key to the active control,
    // so the selected row keeps its data.
    child.FLectureSeule = true;
    focus(grid->View());
    grid->SetSelectBlock({1, 1}, {2, 1});
    EXPECT_FALSE(views[0]->DoDelete());
    EXPECT_EQ(grid->GetData(1, 1), "a");
}

TEST_F(WorksFixture, CutOnAFindGridDoesNothingWhilePasteOnTheCircuitFindGridPastes)
{
    QApplication::clipboard()->setText("x\r\n");
    focus(findCir->View());
    // An auxiliary grid makes DoCut return early, before the clipboard is written; that is why the
    // text set above is still there.
    views[1]->DoCut();
    EXPECT_EQ(findCir->GetData(1, 1), "a");
    EXPECT_EQ(QApplication::clipboard()->text(), "x\r\n");
    views[1]->DoPaste();
    EXPECT_EQ(findCir->GetData(1, 1), "x");
    focus(findIndice->View());
    // DoPaste leaves out this grid by name but not the circuit find grid, so "a" stays although
    // the clipboard still holds "x".
    views[1]->DoPaste();
    EXPECT_EQ(findIndice->GetData(1, 1), "a");
}

TEST_F(WorksFixture, APasteTheGridRefusesIsShownAndGoesNoFurther)
{
    std::vector<QString> warnings;
    // The hook is static and captures a local vector by reference, so it must be reset before the
    // test ends.
    TCustomFSpread8::s_warningHook = [&](const QString& t) { warnings.push_back(t); };
    // Row 1 is accepted and row 2 throws after its text is in the cell. DoPaste catches the
    // EFerError and passes its message to the grid's warning, hence one warning and both texts in
    // place.
    findCir->OnChange = [](TCustomFSpread8*, int32_t, int32_t row) {
        if (row == 2)
            throw EFerError(QStringLiteral("Repère déjà utilisé"));
    };
    QApplication::clipboard()->setText("x\r\ny\r\n");
    focus(findCir->View());
    EXPECT_NO_THROW(views[1]->DoPaste());
    QApplication::processEvents();
    TCustomFSpread8::s_warningHook = nullptr;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], QStringLiteral("Repère déjà utilisé"));
    EXPECT_EQ(findCir->GetData(1, 1), "x");
    EXPECT_EQ(findCir->GetData(1, 2), "y"); // the refused row stays for the user to correct
}

TEST_F(WorksFixture, CopyWithATextControlGoesToTheFocusedWindow)
{
    edit->setText("texte");
    edit->selectAll();
    focus(edit);
    // No grid lies above the line edit, so the copy is invoked by name on the application's
    // focused widget.
    views[2]->DoCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), "texte");
}

TEST_F(WorksFixture, MessagesReachOnlyAWorkView)
{
    // Slot 1 answers 101 for the board diagram and slot 3 answers 103 for tvChemins; a display
    // without a work view gives 0.
    child.FShowGrid = TShowVision::tvUnifTab;
    EXPECT_EQ(child.SendToActiveView(1394, 0, 0), 101);
    child.FShowGrid = TShowVision::tvChemins;
    EXPECT_EQ(child.SendToActiveView(1394, 0, 0), 103);
    for (TShowVision v : {TShowVision::tvNone, TShowVision::tvArmoire, TShowVision::tvNomenclature}) {
        child.FShowGrid = v;
        EXPECT_EQ(child.ActiveWorkView(), nullptr);
        EXPECT_EQ(child.SendToActiveView(1394, 0, 0), 0);
    }
}

// The TWorks constructor hides each view explicitly, and Qt does not show an explicitly hidden
// child along with its parent.
TEST_F(WorksFixture, ViewWindowsAreNeverShown)
{
    for (FakeView* v : views)
        EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(child.GetIsModeCompare());
    EXPECT_TRUE(child.IsAuxiliaryGrid(findCir));
    EXPECT_FALSE(child.IsAuxiliaryGrid(grid));
}

// One row of the table: the record type and calculation kind of each dragged record, then the two
// expected answers.
struct DragCase {
    const char* name;
    std::vector<std::pair<uint8_t, TTypeCalcul>> records;
    bool autre, courant;
};
// GoogleTest finds this by overload and prints the case name instead of the raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragObjectTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragObjectTest, StandardsOfTheDraggedCircuits)
{
    platform::test_support::app();
    TCirsDragObject drag(nullptr);
    for (const auto& [type, calc] : GetParam().records) {
        // Zeroed first, so the answers depend only on the two fields set below.
        TTRec r{};
        r.DebR.tRec = type;
        r.Cir.CirCalcule = calc;
        drag.FCircuits.Add(r);
    }
    EXPECT_EQ(drag.HasAutreReferentiel(), GetParam().autre);
    EXPECT_EQ(drag.HasReferentielCourant(), GetParam().courant);
    // The format is offered even when no circuit is carried, as in the Empty case.
    EXPECT_TRUE(drag.hasFormat(TCirsDragObject::kMimeType));
}

// Types 1, 3 and 10 count as circuits here, while 26 and 11 do not, so NotCircuits expects false
// twice whatever the calculation kind. The case names become test names and must stay unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Records, DragObjectTest,
    ::testing::Values(DragCase{"Empty", {}, false, false},
                      DragCase{"OtherStandard", {{3, TTypeCalcul::tc_AutreReferentiel}}, true, false},
                      DragCase{"Both", {{1, TTypeCalcul::tc_AutreReferentiel}, {10, TTypeCalcul(0)}}, true, true},
                      DragCase{
                          "NotCircuits", {{26, TTypeCalcul::tc_AutreReferentiel}, {11, TTypeCalcul(0)}}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DragCursor, CopyWithCtrlAndOnlyCopyBetweenProjects)
{
    EXPECT_EQ(TCirsDragObject::DragCursor(false, Qt::ControlModifier), Qt::ForbiddenCursor);
    EXPECT_EQ(TCirsDragObject::DragCursor(true, Qt::ControlModifier), Qt::DragCopyCursor);
    EXPECT_EQ(TCirsDragObject::DragCursor(true, Qt::NoModifier), Qt::DragMoveCursor);
    // With the flag set, a drop without Ctrl is ignored and one with Ctrl copies; no move is made.
    EXPECT_EQ(TCirsDragObject::DropActionFor(true, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_EQ(TCirsDragObject::DropActionFor(true, Qt::ControlModifier), Qt::CopyAction);
}

} // namespace
