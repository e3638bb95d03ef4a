// Commands of the project window reached from the main window's ribbon, as a
// user runs them on a copy of the sample: the busbar check of the
// maintenance group and the insertion of an associated circuit on the board
// diagram.
#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "editing/diagram_order.h"
#include "projectwindow/work_views.h"
#include "document/record_store.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "circuit_records.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QCoreApplication>

using namespace fer;

namespace {

class BoardCheckCommands : public fer::test_support::SampleProjectsFixture {
protected:
    TMDIChild* open(const QString& name)
    {
        shown();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        return openedCopy(name);
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    QStringList dialogs;
};

// A busbar circuit added without its upstream return and with another
// receiver mark gets both from "Vérification des jeux de barres", in one undo
// step, and a second run changes nothing.
TEST_F(BoardCheckCommands, TheBusbarCheckGivesABusbarItsReturnAndItsReceiverMarkInOneUndoStep)
{
    TMDIChild* child = open(QStringLiteral("jdb.afr"));
    ASSERT_NE(child, nullptr);
    QAction* check = window->Command(QStringLiteral("ActMaintenanceVerifJdb"));
    ASSERT_NE(check, nullptr);
    test_support::AddBusbarCircuit(*child);
    test_support::ChangeCircuit(*child, "CJ1", [](TRecCir& c) { c.CtrlX2.RepRecept.setText("AUTRE"); });
    const int returns = child->CircuitsAsso().Count();
    ASSERT_EQ(child->RemonteeJdbOf("TGBT", "CJ1"), 0);

    window->RunCommand(QStringLiteral("ActMaintenanceVerifJdb"), nullptr);

    ASSERT_EQ(child->CircuitsAsso().Count(), returns + 1);
    const int r = child->RemonteeJdbOf("TGBT", "CJ1");
    ASSERT_GT(r, 0);
    EXPECT_EQ(child->CircuitsAsso().GetIdx(r)->Repere.text(), QStringLiteral("JDB1"));
    TRecCir read{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("CJ1"), read));
    EXPECT_EQ(read.CtrlX2.RepRecept.text(), QStringLiteral("JDB1"));
    EXPECT_TRUE(child->AffModified());

    window->RunCommand(QStringLiteral("ActMaintenanceVerifJdb"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), returns + 1);

    // One step: an undo takes the return away again.
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_EQ(child->CircuitsAsso().Count(), returns);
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

    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), child);
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvUnifTab);
    auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, TShowVision::tvUnifTab));
    ASSERT_NE(board, nullptr);
    board->ChangeCurTab(true);
    int col = 0;
    for (int i = board->FModel->FNbIdxArr; i < board->FModel->SymbScr.Count(); ++i)
        if (board->FModel->SymbScr.At(i).Name == QStringLiteral("C3"))
            col = i + 1;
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

} // namespace
