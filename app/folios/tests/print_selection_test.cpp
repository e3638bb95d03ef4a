// "Imprimer la sélection": the print parameters a choice writes, the models
// it offers, and the project's parameters given back when it closes.
#include "controls/context_hints.h"
#include "folios/fer_composite_printer.h"
#include "folios/print_selection_form.h"
#include "helpers/rec_array.h"
#include "platform/rtl/date_time.h"
#include "print/documents/document_model.h"
#include "program_database_fixture.h"
#include "projectwindow/mdi_child.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeWidget>

using namespace fer;

namespace {

// The return value tells whether a model was chosen. The other settings are written in both cases,
// so a caller must not read false as "nothing changed".
TEST(PrintSelectionChoice, WritesTheDocumentsSettingsAndTheModelOnlyWhenOneIsChosen)
{
    struct {
        const char* what;
        int modelId, image;
        QString plan;
        bool valid;
        int typeDoc, idDoc;
        const char* storedPlan;
    } const cases[] = {
        {"no model", -1, 0, QStringLiteral("P-12"), false, 7, 99, "P-12"},
        {"a model", 23, 7, QStringLiteral("P-12"), true, 1, 23, "P-12"},
        {"the dossiers' image", 4, 33, QStringLiteral("P-12"), true, 2, 4, "P-12"},
        {"a long plan number", 23, 7, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), true, 1, 23,
         "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const auto& c : cases) {
        TOptPrintAfr params{};
        // Starts as true so that the false expected below shows the choice clears it.
        params.DossierParTableau = true;
        params.TypeDoc = 7;
        params.IDDoc = 99;
        TPrintSelectionChoice choice;
        choice.languageId = 2057;
        choice.date = 46000;
        choice.planNumber = c.plan;
        choice.cover = true;
        choice.modelId = c.modelId;
        choice.modelImage = c.image;
        // The 33 is the image number that marks the dossiers: a model with that image gets TypeDoc
        // 2, one with image 7 gets 1.
        EXPECT_EQ(TakePrintSelectionChoice(params, choice, 33), c.valid) << c.what;
        EXPECT_TRUE(params.bDistri_Toutes) << c.what;
        EXPECT_FALSE(params.DossierParTableau) << c.what;
        EXPECT_EQ(params.LangueImp, 2057) << c.what;
        EXPECT_EQ(params.DateDoc, 46000.0) << c.what;
        EXPECT_EQ(params.NumeroPlan.text(), QString::fromLatin1(c.storedPlan)) << c.what;
        EXPECT_TRUE(params.PageGarde) << c.what;
        EXPECT_FALSE(params.ListeFolios) << c.what;
        EXPECT_EQ(params.TypeDoc, c.typeDoc) << c.what;
        EXPECT_EQ(params.IDDoc, c.idDoc) << c.what;
    }
    // The fixed list is appended to the caller's types without removing duplicates, so 13 appears
    // twice.
    EXPECT_EQ(PrintSelectionExcludedTypes(QStringLiteral("13")),
              QStringLiteral("13,0,1,2,3,4,5,6,8,9,10,11,12,13,14,15,16,20,250,251,27"));
}

struct PrintSelection : print_test::ProgramDatabaseTest {
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // The path is built from the base fixture's folder, so the base set-up runs first.
        SetDocumentModelDatabase(dir.filePath(QStringLiteral("Pravelo.fbt")));
    }
    // The database is set through a free function, so the setting would outlast this fixture and
    // reach the next test if it were not reset.
    void TearDown() override { SetDocumentModelDatabase(QString()); }
    TPrintSelectionProject project()
    {
        TPrintSelectionProject p;
        p.languages = {{QStringLiteral("Anglais"), 2057}, {QStringLiteral("Français"), 1036}};
        // No language is preselected; together with a project language missing from the list, this
        // makes the form fall back to the first entry.
        p.languageIndex = -1;
        p.folders.language = QStringLiteral("FRA");
        p.folders.acceptedCodes = QStringLiteral("0,1,2");
        p.folders.excludedTypes = QStringLiteral("13");
        // Plays the part of the 33 passed to TakePrintSelectionChoice above: the image number that
        // marks a dossier.
        p.lastKindImage = 33;
        return p;
    }
};

TEST_F(PrintSelection, ListsTheModelsOfCircuitsAndWithoutAChoicePrintsNothingButKeepsTheSettingsUntilClosed)
{
    TMDIChild child;
    child.FParamImp.NumeroPlan.setText(QStringLiteral("PL-7"));
    child.FParamImp.LangueImp = 1031; // not among the languages listed
    child.FParamImp.ListeFolios = true;
    // A recognisable value, to show later that printing without a model leaves the document number
    // alone.
    child.FParamImp.IDDoc = 5;
    // Copied before the form exists, since the form writes into the child's own parameters while
    // it is open.
    const TOptPrintAfr before = child.FParamImp;
    TFerCompositePrinterOutExt printer;
    // Left empty: the printer is only checked for holding its address. It is declared outside the
    // form's block because the printer points to it while the form is open.
    TCirArray circuits;
    int prepared = 0;
    // Counts the times printing is prepared, so a print that should not start shows up as a number
    // above 0.
    printer.PreparePrinting = [&](TFerCompositePrinterOutExt*) { ++prepared; };
    {
        // The block ends the form's life before the last checks: its destruction gives the
        // parameters back, and no explicit close is called.
        TPrintSelectionForm form(child, printer);
        form.FirstInit(circuits, project());
        EXPECT_TRUE(printer.FPrintSelection);
        EXPECT_EQ(printer.FSelection, &circuits);
        EXPECT_EQ(form.CtrlLangue->currentText(), QStringLiteral("Anglais")) << "the first when the project's is absent";
        EXPECT_EQ(form.CtrlNumDoc->text(), QStringLiteral("PL-7"));
        EXPECT_FALSE(form.CtrlPdG->isChecked());
        EXPECT_TRUE(form.CtrlListFolios->isChecked());
        QStringList models;
        // The names are compared as an ordered list, so a change in the order of the models fails
        // the test as well as a missing one.
        for (int i = 0; i < form.FListDocs->topLevelItemCount(); ++i)
            models << form.FListDocs->topLevelItem(i)->text(0);
        // The sheets' kind prints one record a folio: the supply sheets are listed too, and
        // so are the curve and study folios of a circuit (the enclosure folio, one a board, is not).
        EXPECT_EQ(models, (QStringList{QStringLiteral("Historique des échanges"), QStringLiteral("Fiches circuits"),
                                       QStringLiteral("Courbes de sélectivité"),
                                       QStringLiteral("Contraintes thermiques"), QStringLiteral("Sélectivité HTA/BT"),
                                       QStringLiteral("Risque arc flash"), QStringLiteral("Pertes Joule"),
                                       QStringLiteral("Fiche source normale"),
                                       QStringLiteral("Fiche source de remplacement"),
                                       QStringLiteral("Fiche source continue normale"),
                                       QStringLiteral("Fiche source continue de remplacement")}));
        // No model is selected at opening, so the clicks below really run without a choice.
        EXPECT_TRUE(form.FListDocs->selectedItems().isEmpty());
        // Nothing chosen: no print, the settings are written all the same.
        form.CtrlLangue->setCurrentIndex(1);
        form.CtrlNumDoc->setText(QStringLiteral("SEL-1"));
        form.CtrlPdG->setChecked(true);
        // Both handlers are called directly, with no events. Neither may prepare a print, and
        // neither may leave the form marked to stay open.
        form.SBPreviewClick();
        form.SBPrintClick();
        EXPECT_EQ(prepared, 0);
        EXPECT_FALSE(form.FKeepOpen);
        // These settings are in the project's parameters only while the form is open; the
        // comparison after the block shows them undone.
        EXPECT_EQ(child.FParamImp.LangueImp, 1036);
        EXPECT_EQ(child.FParamImp.NumeroPlan.text(), QStringLiteral("SEL-1"));
        EXPECT_TRUE(child.FParamImp.PageGarde);
        EXPECT_TRUE(child.FParamImp.bDistri_Toutes);
        EXPECT_EQ(child.FParamImp.IDDoc, 5);
    }
    // Closed: the project's parameters are back and the printer prints whole projects again.
    EXPECT_EQ(std::memcmp(&child.FParamImp, &before, sizeof before), 0);
    EXPECT_FALSE(printer.FPrintSelection);
    // The selection belongs to the caller, so the printer must let go of the pointer once the form
    // is gone.
    EXPECT_EQ(printer.FSelection, nullptr);
}

} // namespace

namespace {

TEST_F(PrintSelection, TheDatePickerHasTheDateMenuAndTheHintsFollowThePreference)
{
    TMDIChild child;
    TFerCompositePrinterOutExt printer;
    TCirArray circuits;
    TPrintSelectionProject p = project();
    p.creationDate = platform::EncodeDate(2024, 3, 15);
    for (const bool hints : {true, false}) {
        // A new form for each value, because the hint preference is given to the constructor.
        TPrintSelectionForm form(child, printer, nullptr, hints);
        form.FirstInit(circuits, p);
        EXPECT_EQ(ContextHintsShown(form), hints);
        // With this policy Qt sends a signal on a right click in place of the widget's standard
        // menu, which is what lets the form show its own date menu.
        EXPECT_EQ(form.CtrlDateDoc->contextMenuPolicy(), Qt::CustomContextMenu);
    }
}

} // namespace
