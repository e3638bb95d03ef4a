// Commands of the project window reached from the main window's ribbon, as a
// user runs them on a copy of the sample: the busbar check of the
// maintenance group and the insertion of an associated circuit on the board
// diagram.
#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "editing/diagram_order.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/work_views.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/fixed_part.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "circuit_records.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QCoreApplication>
#include <QTableView>
#include <QTest>

#include <cstring>

using namespace fer;

namespace {

class BoardCheckCommands : public fer::test_support::SampleProjectsFixture {
protected:
    TMDIChild* open(const QString& name)
    {
        shown();
        answerDialogsWith(mrOk);
        return openedCopy(name);
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // The board diagram shown for the child's current distribution, its board
    // drawn; null when it does not show.
    TUnifTab* shownBoardDiagram(TMDIChild& child)
    {
        window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), &child);
        auto* board = dynamic_cast<TUnifTab*>(WorkView(child, TShowVision::tvUnifTab));
        if (board)
            board->ChangeCurTab(true);
        return board;
    }
    // The grid column of circuit `mark` on the board diagram (from 1); 0 when it has none.
    static int CircuitColumn(const TUnifTab& board, const QString& mark)
    {
        int col = 0;
        for (int i = board.FModel->FNbIdxArr; i < board.FModel->SymbScr.Count(); ++i)
            if (board.FModel->SymbScr.At(i).Name == mark)
                col = i + 1;
        return col;
    }
};

// The project file `path` with the receiver mark of its circuit `mark`
// changed to `receiver` in place, as a file written by an older version may
// hold it (the program writes a feeder's receiver mark as its distribution's).
void SetStoredReceiverMark(const QString& path, const QString& mark, const QString& receiver)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    qint64 pos = fixedpart::kFixedPartSize;
    bool done = false;
    while (!done && pos + qint64(sizeof(TDebRec)) <= bytes.size()) {
        TDebRec head{};
        std::memcpy(&head, bytes.constData() + pos, sizeof head);
        const int32_t size = SizeRec(uint8_t(head.tRec & 0x7F));
        if (bytes.mid(int(pos), 4) != "$DR$" || size <= 0 || pos + size > bytes.size())
            break;
        if (head.tRec >= 1 && head.tRec <= 10) {
            TRecCir rec{};
            std::memcpy(&rec, bytes.constData() + pos, sizeof rec);
            if (rec.DataSais.RepCir.text() == mark) {
                rec.CtrlX2.RepRecept.setText(receiver);
                std::memcpy(bytes.data() + pos, &rec, sizeof rec);
                done = true;
            }
        }
        pos += size;
    }
    ASSERT_TRUE(done) << mark.toStdString();
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// "Vérification des jeux de barres" gives a busbar circuit added without its
// upstream return its return and a feeder stored with another receiver mark
// (C5, which feeds TD1) its distribution's, in one undo step that one undo
// takes away whole; a second run changes nothing and leaves no step.
TEST_F(BoardCheckCommands, TheBusbarCheckGivesABusbarItsReturnAndAFeederItsReceiverMarkInOneUndoStep)
{
    shown();
    answerDialogsWith(mrOk);
    const QString path = sampleCopy(QStringLiteral("jdb.afr"));
    SetStoredReceiverMark(path, QStringLiteral("C5"), QStringLiteral("AUTRE"));
    TMDIChild* child = window->OpenOrCreateDocument(path, false, false);
    QCoreApplication::processEvents();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(window->Command(QStringLiteral("ActMaintenanceVerifJdb")), nullptr);
    test_support::AddBusbarCircuit(*child);
    const int returns = child->CircuitsAsso().Count();
    ASSERT_EQ(child->RemonteeJdbOf("TGBT", "CJ1"), 0);
    const auto receiverOfC5 = [child] {
        TRecCir read{};
        EXPECT_TRUE(child->LitCir(QStringLiteral("C5"), read));
        return read.CtrlX2.RepRecept.text();
    };
    ASSERT_EQ(receiverOfC5(), QStringLiteral("AUTRE"));
    ASSERT_TRUE(child->FProjectUndo);
    const int stepsBefore = child->FProjectUndo->Journal().Count();

    window->RunCommand(QStringLiteral("ActMaintenanceVerifJdb"), nullptr);
    ASSERT_EQ(child->CircuitsAsso().Count(), returns + 1);
    const int r = child->RemonteeJdbOf("TGBT", "CJ1");
    ASSERT_GT(r, 0);
    EXPECT_EQ(child->CircuitsAsso().GetIdx(r)->Repere.text(), QStringLiteral("JDB1"));
    EXPECT_EQ(receiverOfC5(), QStringLiteral("TD1"));
    EXPECT_TRUE(child->AffModified());
    ASSERT_EQ(child->FProjectUndo->Journal().Count(), stepsBefore + 1);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), QStringLiteral("Vérification des jeux de barres"));

    // One step: one undo takes the whole check away, the return and the mark.
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), returns);
    EXPECT_EQ(child->RemonteeJdbOf("TGBT", "CJ1"), 0);
    EXPECT_EQ(receiverOfC5(), QStringLiteral("AUTRE"));
    EXPECT_EQ(child->FProjectUndo->Journal().Count(), stepsBefore);

    // Checked again, then once more: the second run changes nothing and
    // leaves no step of its own, so one undo still takes the check away.
    window->RunCommand(QStringLiteral("ActMaintenanceVerifJdb"), nullptr);
    ASSERT_EQ(child->CircuitsAsso().Count(), returns + 1);
    window->RunCommand(QStringLiteral("ActMaintenanceVerifJdb"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), returns + 1);
    EXPECT_EQ(child->FProjectUndo->Journal().Count(), stepsBefore + 1);
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), returns);
    EXPECT_EQ(receiverOfC5(), QStringLiteral("AUTRE"));
}

// "Insérer un circuit associé" on the board diagram gives the active column's
// circuit an associated circuit; it does nothing on the quick-entry sheet.
TEST_F(BoardCheckCommands, InsertingAnAssociatedCircuitFromTheRibbonAddsOneToTheActiveColumnsCircuit)
{
    TMDIChild* child = open(QStringLiteral("asso.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_NE(window->Command(QStringLiteral("ActCirInsertAsso")), nullptr);
    ASSERT_TRUE(SetCurrentDistribution(*child, QStringLiteral("TGBT")));
    const int associated = child->CircuitsAsso().Count();

    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvTableur);
    window->RunCommand(QStringLiteral("ActCirInsertAsso"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), associated);

    TUnifTab* board = shownBoardDiagram(*child);
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvUnifTab);
    ASSERT_NE(board, nullptr);
    const int col = CircuitColumn(*board, QStringLiteral("C3"));
    ASSERT_GT(col, 0);
    board->UnifTabGrid->DeSelectBlock();
    board->UnifTabGrid->SetActiveCell({col, 2});

    window->RunCommand(QStringLiteral("ActCirInsertAsso"), nullptr);

    ASSERT_EQ(child->CircuitsAsso().Count(), associated + 1);
    const TIdx* idx = child->CircuitsAsso().GetIdx(associated + 1);
    ASSERT_NE(idx, nullptr);
    EXPECT_EQ(idx->Cir.RepAval.text(), QStringLiteral("C3"));
    EXPECT_TRUE(child->AffModified());
}

// "Editer..." on the board diagram with any cell of a circuit's column
// selected (a device's, the cable's): offered in the menu, and Ctrl+E opens
// that circuit's sheet as the pop-up's "Editer..." does; with an image of
// the diagram selected it is not offered.
TEST_F(BoardCheckCommands, EditIsOfferedForTheBoardDiagramsSelectedCircuitAndCtrlEOpensItsSheet)
{
    TMDIChild* child = open(QStringLiteral("editer.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(SetCurrentDistribution(*child, QStringLiteral("TGBT")));
    TUnifTab* board = shownBoardDiagram(*child);
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvUnifTab);
    ASSERT_NE(board, nullptr);
    const int col = CircuitColumn(*board, QStringLiteral("C3"));
    ASSERT_GT(col, 0);
    QAction* edit = window->Command(QStringLiteral("ActCirEdit"));
    ASSERT_NE(edit, nullptr);
    int opened = 0;
    child->SaisCir = [&opened](int num) {
        opened = num;
        return false;
    };
    const struct {
        const char* what;
        int col, row;
        int image;
        bool offered;
    } cases[] = {
        {"C3's top cell", col, 1, -1, true},
        {"C3's second cell", col, 2, -1, true},
        {"C3's cable cell", col, 9, -1, true},
        {"C3's bottom cell", col, 10, -1, true},
        {"an image selected", col, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board->UnifTabGrid->DeSelectBlock();
        board->UnifTabGrid->SetActiveCell({c.col, c.row});
        board->FImageSelected = c.image;
        window->UpdateMenuItems();
        EXPECT_EQ(edit->isEnabled(), c.offered);
    }
    // Ctrl+E typed in the diagram, a cell of C3 selected.
    board->FImageSelected = -1;
    board->UnifTabGrid->SetActiveCell({col, 2});
    window->UpdateMenuItems();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTableView* view = board->UnifTabGrid->View();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, child->Circuits().NoItem(QStringLiteral("C3"))) << "Ctrl+E opened C3's sheet";
}

} // namespace
