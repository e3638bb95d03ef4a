// The project window's editing bar in the main window: it shows and enables
// the circuit of the grid's current row from the opening on, greys on a row
// without a circuit (and in a project without circuits), and still follows
// the row once a print is over: its commands act on that row's circuit.
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "controls/liste_choix.h"
#include "platform/spread/spread_view.h"
#include "mainwindow/main_window.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "printing_fixture.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "records/rec_cir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace fer;

namespace {

class EditingBarState : public fer::test_support::PrintingFixture {
protected:
    static TEditingBar* barOf(TMDIChild& child)
    {
        auto* frame = qobject_cast<TProjectWindow*>(child.parent());
        return frame ? frame->EditingBar() : nullptr;
    }
    // A click on the grid's cell of `row` in its second column.
    static void goToRow(TSRapide& grid, int row)
    {
        platform::spread::SpreadView* view = grid.SpreadCircuits->View();
        const QModelIndex cell = view->model()->index(row - 1, 1);
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QCoreApplication::processEvents();
    }
    static QString designationOf(TMDIChild& child, const QString& mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(mark, rec)) << mark.toStdString();
        return rec.DataSais.zDesiCir.text();
    }
    static TRecCir circuit(TMDIChild& child, const QString& mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(mark, rec)) << mark.toStdString();
        return rec;
    }
    // The dossier printed to a printer that accepts it.
    void print(TMainFerlan5& w, TMDIChild& child)
    {
        platform::Printer().ListPrinters = [] { return QStringList(); };
        platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
            platform::PrintAnswer a;
            a.accepted = true;
            return a;
        });
        const qsizetype before = kinds().size();
        w.ActFilePrintExecute(child);
        QCoreApplication::processEvents();
        ASSERT_EQ(kinds().size(), before + 1);
        ASSERT_EQ(kinds().constLast(), "print");
    }
};

TEST_F(EditingBarState, TheBarShowsTheCurrentRowsCircuitFromTheOpeningAndGreysOnARowWithoutOne)
{
    shown();
    TMDIChild& child = opened();
    TEditingBar* bar = barOf(child);
    TSRapide* grid = quickEntryOf(child);
    ASSERT_TRUE(bar && grid);
    ASSERT_EQ(grid->SpreadCircuits->ActiveRow(), 1);
    // Opened: the first circuit is the current row's, and the bar takes entries for it.
    EXPECT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C1");
    EXPECT_TRUE(bar->Designation()->isEnabled());
    EXPECT_TRUE(bar->Consumption()->isEnabled());
    EXPECT_EQ(bar->Designation()->text(), designationOf(child, "C1"));

    // A row below the last circuit holds none: nothing to enter values for.
    goToRow(*grid, 19);
    EXPECT_TRUE(child.CurrentCir().DataSais.RepCir.isEmpty());
    EXPECT_FALSE(bar->Designation()->isEnabled());
    EXPECT_FALSE(bar->Consumption()->isEnabled());
    EXPECT_EQ(bar->Designation()->text(), QString());

    // Back on a circuit: shown and enabled again.
    goToRow(*grid, 2);
    EXPECT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C2");
    EXPECT_TRUE(bar->Designation()->isEnabled());
    EXPECT_EQ(bar->Designation()->text(), designationOf(child, "C2"));
}

TEST_F(EditingBarState, AfterAPrintTheBarStillShowsTheCurrentRowsCircuit)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    TEditingBar* bar = barOf(child);
    TSRapide* grid = quickEntryOf(child);
    ASSERT_TRUE(bar && grid);
    goToRow(*grid, 3);
    ASSERT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C3");
    platform::Printer().ListPrinters = [] { return QStringList(); };
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePrintExecute(child);
    QCoreApplication::processEvents();
    ASSERT_EQ(kinds(), QStringList({"print"}));
    EXPECT_EQ(grid->SpreadCircuits->ActiveRow(), 3);
    EXPECT_TRUE(bar->Designation()->isEnabled());
    EXPECT_EQ(bar->Designation()->text(), designationOf(child, "C3"));
    // A value typed in the bar goes to that circuit, which the bar still shows.
    QLineEdit* consumption = bar->Consumption();
    consumption->setFocus();
    consumption->selectAll();
    QTest::keyClicks(consumption, QStringLiteral("5kW"));
    QTest::keyClick(consumption, Qt::Key_Return);
    QCoreApplication::processEvents();
    TRecCir c3{};
    ASSERT_TRUE(child.LitCir("C3", c3));
    EXPECT_EQ(c3.DataSais.Consommation.text(), "5kW");
    EXPECT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C3");
    EXPECT_EQ(bar->Designation()->text(), designationOf(child, "C3"));
    EXPECT_TRUE(bar->Designation()->isEnabled());
}

// What the bar's own commands do with the circuit of the grid's current row,
// once a print is over; each case checks the circuit it acted on.
TEST_F(EditingBarState, AfterAPrintTheBarsCommandsActOnTheCurrentRowsCircuit)
{
    struct Case {
        const char* what;
        std::function<void(TEditingBar&, TMDIChild&)> check;
    };
    const Case cases[] = {
        {"a length out of range gives way to the circuit's own",
         [](TEditingBar& bar, TMDIChild& child) {
             const int16_t length = circuit(child, "C1").DataSais.Longueur;
             ASSERT_GT(length, 0);
             QLineEdit* field = bar.Length();
             field->setFocus();
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("123456"));
             QTest::keyClick(field, Qt::Key_Return);
             QCoreApplication::processEvents();
             EXPECT_EQ(field->text(), QStringLiteral("%1 m").arg(length));
             EXPECT_EQ(circuit(child, "C1").DataSais.Longueur, length);
         }},
        {"the consumption button offers the motor's standard receivers and the pick reaches it",
         [](TEditingBar& bar, TMDIChild& child) {
             ASSERT_TRUE(bar.ConsumptionChooser()->isVisible());
             int rows = 0;
             QString chosen;
             QTimer::singleShot(0, [&] {
                 TListeChoix* list = ListeChoixOuverte;
                 if (!list)
                     return;
                 rows = list->FSpread71->MaxRows();
                 list->FSpread71->SetActiveRow(1);
                 chosen = list->FSpread71->GetData(2, 1);
                 QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                 QApplication::sendEvent(list->FSpread71->View(), &key);
             });
             bar.ConsumptionChooser()->click();
             QCoreApplication::processEvents();
             ASSERT_GT(rows, 0) << "no list of standard receivers";
             EXPECT_EQ(circuit(child, "C1").DataSais.Consommation.text(), chosen);
             EXPECT_EQ(bar.Consumption()->text(), chosen);
         }},
    };
    // The shipped standard receivers, which the projects take their table from.
    const QString table = install + QStringLiteral("Config/Pravelo.pui");
    QFile::remove(table);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.pui"), table));
    QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner);
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    TEditingBar* bar = barOf(child);
    TSRapide* grid = quickEntryOf(child);
    ASSERT_TRUE(bar && grid);
    ASSERT_TRUE(child.PuisStd);
    // C1, a motor, rated from the standard receivers: the bar offers them.
    {
        TRecCir motor = circuit(child, "C1");
        ASSERT_EQ(motor.DataSais.TypRecepteur, 1);
        motor.UsePStd = true;
        ASSERT_TRUE(child.EcritCir(QStringLiteral("C1"), motor, nullptr));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        goToRow(*grid, 2);
        goToRow(*grid, 1);
        ASSERT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C1");
        print(w, child);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(grid->SpreadCircuits->ActiveRow(), 1);
        EXPECT_EQ(child.CurrentCir().DataSais.RepCir.text(), "C1");
        c.check(*bar, child);
    }
}

TEST_F(EditingBarState, ANewProjectWithoutCircuitsOpensWithTheBarGreyed)
{
    TMainFerlan5& w = shown();
    w.ActFileNew1Execute();
    QCoreApplication::processEvents();
    TMDIChild* child = w.ActiveChild();
    ASSERT_NE(child, nullptr);
    TEditingBar* bar = barOf(*child);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(child->CurrentCir().DataSais.RepCir.isEmpty());
    EXPECT_FALSE(bar->Designation()->isEnabled());
    EXPECT_FALSE(bar->Consumption()->isEnabled());
    EXPECT_FALSE(bar->Length()->isEnabled());
}

} // namespace
