// The print of the circuit being edited from its sheet: one folio of that
// circuit with the state being edited, and the project's print language,
// plan number and index state back on every path.
#include "boarddiagram/tests/calculated_sample.h"
#include "catalogues/field_references.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_sheet_print.h"
#include "controls/record_dataset.h"
#include "document/idx.h"
#include "folios/fer_composite_printer.h"
#include "print/framework/pdf_replacement.h"
#include "print/framework/printer_out.h"
#include "platform/dataset/field.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

// Runs PrintCircuitSheet for circuit C3 on a copy of the sample, with a callback standing in for
// the real output. SetUp gives the project known print settings, then loads C3 and its item
// number. The tests hand over a record, a model and a run callback, and look inside that callback
// at the document and folio while the print is under way. Once the call is over, expectRestored
// compares the document with what SetUp left. The window's confirmation is shared by the whole
// process, so the test that replaces it also puts it back. The choice of a model by page is
// checked separately, without a document.
class SheetPrint : public test::CalculatedSample {
protected:
    void SetUp() override
    {
        InstallSheetFolioFactory();
        OpenCopy();
        doc->FParamImp.LangueImp = 1036;
        doc->FParamImp.NumeroPlan.setText(QStringLiteral("PLAN-7"));
        // Cleared after the settings are written, so that a flag found set later comes from the
        // print and not from this preparation.
        doc->SetAffModified(false);
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
        no = doc->Circuits().NoItem(QStringLiteral("C3"));
        // The tests pass this number to GetIdx and use the result directly, so a circuit that is
        // not found has to stop here.
        ASSERT_GT(no, 0);
        model.IdxModel = 13;
        model.ModelType = 8;
        model.TitreDocument = QStringLiteral("Fiches circuits");
    }
    void expectRestored()
    {
        EXPECT_EQ(doc->FParamImp.LangueImp, 1036);
        EXPECT_EQ(doc->FParamImp.NumeroPlan.text(), QStringLiteral("PLAN-7"));
        // The reference is c3 as loaded, not the edited copy, so a state left in the index by the
        // print shows up.
        EXPECT_EQ(doc->Circuits().GetIdx(no)->Etat, c3.DataResult.EtatCir);
        EXPECT_FALSE(doc->AffModified());
    }
    TRecCir c3{};
    int no = 0;
    TModeleDoc model;
};

TEST_F(SheetPrint, TheSheetPrintsOneFolioOfItsCircuitInTheInterfacesLanguageAndPutsEverythingBack)
{
    TRecCir edited = c3;
    edited.DataSais.Longueur = 80;
    edited.DataResult.EtatCir = 2;
    // Starting values that the checks below refuse: if the callback does not run, pages stays at
    // -1 and the test fails.
    int pages = -1, stateSeen = -1, language = 0;
    QString mark, pageName;
    TCircuitSheetPrintRun r;
    r.interfaceLanguage = 2057;
    r.run = [&](TPrinterOut& folio) {
        // The language and the index state have to be read inside the callback, because both are
        // back to the project's values once PrintCircuitSheet returns.
        language = doc->FParamImp.LangueImp;
        stateSeen = doc->Circuits().GetIdx(no)->Etat;
        folio.GetPageCount();
        pages = folio.PageCount;
        pageName = folio.Documents.value(0);
        bool cancel = false;
        // The callback replaces the output, so nothing else announces page 1 here; the "CI" table
        // is read only after this call.
        if (folio.OnBeforePage)
            folio.OnBeforePage(&folio, 1, cancel);
        // The mark is built only if the table holds exactly one circuit; otherwise it stays empty
        // and the prefix check fails.
        if (TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI")); cirs && cirs->RecordCount() == 1)
            mark = cirs->GetStr(0, QStringLiteral("RepCir")) + QLatin1Char('/') + cirs->GetStr(0, QStringLiteral("Longueur"));
    };
    ASSERT_TRUE(PrintCircuitSheet(*doc, edited, model, r));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(pageName.contains(c3.DataSais.TabAmont.text())) << pageName.toStdString();
    EXPECT_EQ(language, 2057);
    EXPECT_EQ(stateSeen, 2);
    // Only the start is compared, so the length may carry decimals: "C3/80.00" passes as well as
    // "C3/80".
    EXPECT_TRUE(mark.startsWith(QStringLiteral("C3/80"))) << mark.toStdString();
    expectRestored();
}

TEST_F(SheetPrint, AFailingPrintPutsEverythingBackAndAModelThatDoesNotExistPrintsNothing)
{
    TCircuitSheetPrintRun r;
    r.interfaceLanguage = 2057;
    r.run = [](TPrinterOut&) { throw std::runtime_error("printer gone"); };
    TRecCir edited = c3;
    edited.DataResult.EtatCir = 16;
    // The exception has to reach the caller, so putting things back cannot depend on the call
    // reaching its normal end.
    EXPECT_THROW(PrintCircuitSheet(*doc, edited, model, r), std::runtime_error);
    expectRestored();
    // The next print runs: the failed one is over.
    bool ran = false;
    r.run = [&](TPrinterOut&) { ran = true; };
    EXPECT_TRUE(PrintCircuitSheet(*doc, c3, model, r));
    EXPECT_TRUE(ran);
    TModeleDoc missing = model;
    missing.IdxModel = -1;
    ran = false;
    // Index -1 stands for a model that does not exist: the result is false and the callback is not
    // called.
    EXPECT_FALSE(PrintCircuitSheet(*doc, c3, missing, r));
    EXPECT_FALSE(ran);
}

// Before its file is written the folio asks the window's question under the
// model's title, and a "no" stops it; without a window nothing is asked.
TEST_F(SheetPrint, TheFolioAsksTheWindowsQuestionUnderItsModelsTitle)
{
    const std::function<bool(const QString&)> saved = WindowPrintConfirmation();
    // Restores the question in its destructor, so an ASSERT that returns early does not leave
    // behind a lambda holding references to this test's locals.
    struct TPutBack {
        std::function<bool(const QString&)> confirm;
        ~TPutBack() { WindowPrintConfirmation() = confirm; }
    } putBack{saved};
    QStringList asked;
    // Captured by reference: changing it between two prints changes the next answer without
    // installing a new question.
    bool answer = false;
    WindowPrintConfirmation() = [&](const QString& title) {
        asked << title;
        return answer;
    };
    QList<bool> printed;
    TCircuitSheetPrintRun r;
    r.run = [&](TPrinterOut& folio) {
        // A fatal assertion in a lambda leaves only the lambda; the missing entry in printed then
        // shows in the comparison below.
        ASSERT_TRUE(folio.ConfirmOutput);
        printed << folio.ConfirmOutput();
    };
    // True although the answer is "no": the result tells that the print was run, not that the
    // question was accepted.
    ASSERT_TRUE(PrintCircuitSheet(*doc, c3, model, r));
    answer = true;
    ASSERT_TRUE(PrintCircuitSheet(*doc, c3, model, r));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Fiches circuits"), QStringLiteral("Fiches circuits")}));
    EXPECT_EQ(printed, (QList<bool>{false, true}));
    // No window: the folio prints without a question.
    WindowPrintConfirmation() = nullptr;
    asked.clear();
    printed.clear();
    ASSERT_TRUE(PrintCircuitSheet(*doc, c3, model, r));
    // ConfirmOutput is still set without a window, as the callback asserts, and simply answers
    // true.
    EXPECT_EQ(printed, QList<bool>{true});
    EXPECT_TRUE(asked.isEmpty());
    expectRestored();
}

TEST(SheetPrintModels, ThePrintButtonTakesTheModelOfTheActivePage)
{
    // Four different indexes, so that a mix-up of two models shows; Other, the page without a
    // model of its own, falls back to Ecran.
    TSheetPrintModels m;
    m.Ecran.IdxModel = 1;
    m.Conformite.IdxModel = 2;
    m.Selectivite.IdxModel = 3;
    m.CourbeI2t.IdxModel = 4;
    EXPECT_EQ(ModelForPage(m, TSheetPrintPage::Compliance).IdxModel, 2);
    EXPECT_EQ(ModelForPage(m, TSheetPrintPage::Selectivity).IdxModel, 3);
    EXPECT_EQ(ModelForPage(m, TSheetPrintPage::Coordination).IdxModel, 4);
    EXPECT_EQ(ModelForPage(m, TSheetPrintPage::Other).IdxModel, 1);
}

} // namespace
