// "Circuit précédent" and "Circuit suivant" in the main window, on the
// sample project's quick-entry sheet: each is enabled only where the sheet
// has a circuit to go to from the current row's circuit, on whichever board
// is current, and an enabled one moves the row there.
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/spread/spread_view.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

using namespace fer;

namespace {

class CircuitNeighbourCommands : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The deletion's confirmation is answered yes.
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // A click on the sheet's cell of `row` in its second column, then the
    // command states' pass.
    void goToRow(TSRapide& sheet, int row)
    {
        platform::spread::SpreadView* view = sheet.SpreadCircuits->View();
        const QModelIndex cell = view->model()->index(row - 1, 1);
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QCoreApplication::processEvents();
        window->UpdateMenuItems();
    }
    QAction* previous() const { return window->Command(QStringLiteral("ActCirPred")); }
    QAction* next() const { return window->Command(QStringLiteral("ActCirSucc")); }
};

// The sample: TGBT holds C1 to C5 on rows 1 to 5, TD1 holds C6 and C7.
struct TNeighbourCase {
    const char* name;
    const char* board;
    bool onlyC6; // C7 deleted first: TD1 holds one circuit
    int row;
    const char* circuit; // the current row's circuit ("" none)
    bool previous, next;
};

const TNeighbourCase kNeighbourCases[] = {
    {"first", "TGBT", false, 1, "C1", false, true},
    {"middle", "TGBT", false, 3, "C3", true, true},
    {"last", "TGBT", false, 5, "C5", true, false},
    {"row without a circuit", "TGBT", false, 6, "", false, false},
    {"first of another board", "TD1", false, 1, "C6", false, true},
    {"last of another board", "TD1", false, 2, "C7", true, false},
    {"only circuit", "TD1", true, 1, "C6", false, false},
};

TEST_F(CircuitNeighbourCommands, EachIsEnabledOnlyWhereTheSheetHasACircuitToGoTo)
{
    for (const TNeighbourCase& t : kNeighbourCases) {
        SCOPED_TRACE(t.name);
        TMDIChild* child = nullptr;
        TSRapide* sheet = quickEntryOfCopy(QStringLiteral("Exemple.afr"), child);
        ASSERT_NE(sheet, nullptr);
        // From the middle of TGBT, where both are enabled.
        goToRow(*sheet, 3);
        ASSERT_EQ(child->CurrentCir().DataSais.RepCir.text(), "C3");
        ASSERT_TRUE(previous()->isEnabled());
        ASSERT_TRUE(next()->isEnabled());
        if (QLatin1String(t.board) != QLatin1String("TGBT")) {
            SetTabName(*child, QString::fromLatin1(t.board));
            QCoreApplication::processEvents();
        }
        if (t.onlyC6) {
            sheet->SpreadCircuits->SetSelectBlock({1, 2}, {-1, 2});
            window->UpdateMenuItems();
            window->Command(QStringLiteral("ActEditSuppr"))->trigger();
            ASSERT_EQ(sheet->Rows().Count(), 1);
        }
        goToRow(*sheet, t.row);
        ASSERT_EQ(child->CurrentCir().DataSais.RepCir.text(), QString::fromLatin1(t.circuit));
        EXPECT_EQ(previous()->isEnabled(), t.previous);
        EXPECT_EQ(next()->isEnabled(), t.next);
        window.reset();
    }
}

TEST_F(CircuitNeighbourCommands, AnEnabledOneMovesTheRowAndTheStatesFollow)
{
    TMDIChild* child = nullptr;
    TSRapide* sheet = quickEntryOfCopy(QStringLiteral("Exemple.afr"), child);
    ASSERT_NE(sheet, nullptr);
    goToRow(*sheet, 4);
    ASSERT_EQ(child->CurrentCir().DataSais.RepCir.text(), "C4");
    ASSERT_TRUE(next()->isEnabled());
    next()->trigger();
    EXPECT_EQ(sheet->SpreadCircuits->ActiveRow(), 5);
    EXPECT_EQ(child->CurrentCir().DataSais.RepCir.text(), "C5");
    EXPECT_FALSE(next()->isEnabled()) << "nothing after the last circuit";
    ASSERT_TRUE(previous()->isEnabled());
    previous()->trigger();
    previous()->trigger();
    EXPECT_EQ(sheet->SpreadCircuits->ActiveRow(), 3);
    EXPECT_EQ(child->CurrentCir().DataSais.RepCir.text(), "C3");
    EXPECT_TRUE(previous()->isEnabled());
    EXPECT_TRUE(next()->isEnabled());
}

} // namespace
