// The circuit shown by the results window and the editing bar is the sheet's
// selected one: after the project's calculation, whose walk goes through
// every distribution and circuit, and when a row is selected as a block (its
// header clicked).
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "globalcalc/calc_global.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/results_window.h"
#include "projectwindow/tool_windows.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

// The sample's window, its results, editing bar and sheet.
struct SelectionAfterCalculation : ProjectFolderTest {
    void OpenSample()
    {
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        doc = &w->Document();
        results = w->ToolWindows()->Results();
        bar = w->EditingBar();
        sheet = dynamic_cast<TSRapide*>(doc->ActiveWorkView());
        ASSERT_TRUE(results && bar && sheet && doc->CalculGlobalAffaire && doc->EditServices.AffectSelectorCir);
    }
    std::unique_ptr<TProjectWindow> w;
    TMDIChild* doc = nullptr;
    TResultDial* results = nullptr;
    TEditingBar* bar = nullptr;
    TSRapide* sheet = nullptr;
};

TEST_F(SelectionAfterCalculation, TheResultsAndTheBarShowTheSheetsCircuitAfterTheCalculation)
{
    OpenSample();
    TMDIChild& doc = *this->doc;
    TRecCir row4{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C4"), row4));
    sheet->SpreadCircuits->SetActiveCell({1, 4});
    doc.EditServices.AffectSelectorCir(4, 0);
    ASSERT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C4");
    // The walk leaves another circuit as the current one (as its passes
    // through the other distributions do).
    TRecCir c1{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C1"), c1));
    doc.SetCurrentCir(c1);
    doc.CalculGlobalAffaire(doc, false, true);
    EXPECT_EQ(sheet->SpreadCircuits->ActiveRow(), 4);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C4");
    EXPECT_EQ(results->NameText(), "Circuit : C4");
    EXPECT_EQ(bar->Designation()->text(), row4.DataSais.zDesiCir.text());
    EXPECT_EQ(bar->Consumption()->text(), row4.DataSais.Consommation.text());
    // The figures shown are those the calculation wrote.
    TRecCir after{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C4"), after));
    EXPECT_EQ(doc.CurrentCir().DataResult.Cable.text(), after.DataResult.Cable.text());
}

// The F8 run as the user makes it: the calculation dialog, "Calculer", the
// power balance's OK, then "Fermer".
TEST_F(SelectionAfterCalculation, TheInteractiveRunLeavesTheSheetsCircuitShown)
{
    OpenSample();
    w->show();
    TMDIChild& doc = *this->doc;
    TRecCir row4{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C4"), row4));
    sheet->SpreadCircuits->SetActiveCell({1, 4});
    doc.EditServices.AffectSelectorCir(4, 0);
    ASSERT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C4");
    // Drives the modal windows as they come.
    bool ran = false;
    int steps = 0;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++steps > 1500)
            driver.stop();
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* calc = dynamic_cast<TFCalcGlobal*>(modal)) {
            if (!ran) {
                ran = true;
                calc->acCalculerExecute();
            } else {
                calc->reject();
            }
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->accept();
        }
    });
    driver.start();
    doc.CalculGlobalAffaire(doc, true, false);
    driver.stop();
    ASSERT_TRUE(ran);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C4");
    EXPECT_EQ(results->NameText(), "Circuit : C4");
    EXPECT_EQ(bar->Designation()->text(), row4.DataSais.zDesiCir.text());
}

TEST_F(SelectionAfterCalculation, ARowSelectedByItsHeaderIsTheCircuitShown)
{
    OpenSample();
    TMDIChild& doc = *this->doc;
    doc.EditServices.AffectSelectorCir(1, 0);
    ASSERT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C1");
    TRecCir c3{};
    ASSERT_TRUE(doc.LitCir(QStringLiteral("C3"), c3));
    // The grid tells a block of row 3 alone.
    sheet->BlockSelected(3, 3);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C3");
    EXPECT_EQ(results->NameText(), "Circuit : C3");
    EXPECT_EQ(bar->Designation()->text(), c3.DataSais.zDesiCir.text());
    EXPECT_EQ(bar->Consumption()->text(), c3.DataSais.Consommation.text());
    // A block of several rows keeps the circuit selected.
    sheet->BlockSelected(1, 2);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C3");
}

} // namespace
