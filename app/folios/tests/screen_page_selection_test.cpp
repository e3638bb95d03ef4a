// The screen-page folios of a dossier that prints the user's selection of
// circuits: only the selected circuits, each board starting its own folio,
// the ranges in the page names; the whole distributions without a selection.
#include "boarddiagram/tests/calculated_sample.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_screen_pages.h"
#include "helpers/rec_array.h"
#include "print/documents/document_model.h"
#include "records/tt_rec.h"
#include "services/folders.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The printer is built on the dossier and the dossier on run, so a selection set on run reaches
// the printer through that chain.
class SelectionFolios : public test::CalculatedSample {
protected:
    void SetUp() override
    {
        OpenCopy();
        // A failed ASSERT inside OpenCopy leaves that function alone, so SetUp has to check and
        // stop before it uses the document.
        if (HasFatalFailure())
            return;
        run.SetDocAff(doc.get());
        dossier = new TFerCompositePrinterOut(&run);
        dossier->SetDocAff(doc.get());
        model.ModelType = 8;
        model.NomFdFolio = QStringLiteral("A4_FicheCircuit.inf");
        model.TitreDocument = QStringLiteral("Fiches circuits");
        // NomFdFolio is a bare file name, so the folder is set before the printer receives the
        // model.
        Folders().SetFolder(QStringLiteral("FOLIOS"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
        printer = new TPrintEcran(dossier, model);
        printer->SetDocAff(doc.get());
        printer->SetModele(model);
        printer->Title = QStringLiteral("Fiches");
        // The tests below count circuits, which makes sense only for a printer that lists circuits
        // and is not limited to sources; otherwise set-up stops here.
        ASSERT_TRUE(printer->FolioAvecCircuits);
        ASSERT_FALSE(printer->SourceOnly);
    }
    // Returns void because ASSERT_TRUE needs it. An unknown mark ends this function but not the
    // calling test, which goes on with the circuits added so far.
    void select(const QStringList& marks)
    {
        for (const QString& mark : marks) {
            TTRec rec{};
            ASSERT_TRUE(doc->LitCir(mark, rec.Cir)) << mark.toStdString();
            selection.Add(rec);
        }
    }
    // ListeCircuits holds indexes into the document's circuits; they are turned into marks so that
    // a failure can be read.
    QStringList placed() const
    {
        QStringList out;
        for (int n : printer->ListeCircuits)
            out << doc->Circuits().GetIdx(n)->Repere.text();
        return out;
    }
    TFerCompositePrinterOutExt run;
    TFerCompositePrinterOut* dossier = nullptr;
    TPrintEcran* printer = nullptr;
    TModeleDoc model;
    TCirArray selection;
};

// With three places a folio, four circuits filled in order would split 3 and 1. The change of
// board after C2 closes the first folio early, so the split is 2 and 2.
TEST_F(SelectionFolios, OnlyTheSelectedCircuitsArePlacedAndEachBoardStartsAFolio)
{
    // Two circuits of the main board, two of TD1, three a folio.
    select({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C6"), QStringLiteral("C7")});
    // The flag and the pointer are both needed: the last paging test shows that an empty selection
    // prints everything.
    run.FPrintSelection = true;
    run.FSelection = &selection;
    // Set before GetPageCount, which works out the circuit list, the folio ranges, the names and
    // the page count from it.
    printer->FNbCirPerPage = 3;
    printer->GetPageCount();
    EXPECT_EQ(placed(), (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C6"),
                                     QStringLiteral("C7")}));
    ASSERT_EQ(printer->PageCount, 2);
    ASSERT_EQ(printer->TabRFolio.Count(), 2);
    EXPECT_EQ(printer->TabRFolio[0].Distrib, QStringLiteral("TGBT"));
    // Deb and Fin are positions in ListeCircuits, both included: 0 to 1 for C1 and C2, then 2 to 3
    // for C6 and C7.
    EXPECT_EQ(printer->TabRFolio[0].Deb, 0);
    EXPECT_EQ(printer->TabRFolio[0].Fin, 1);
    EXPECT_EQ(printer->TabRFolio[1].Distrib, QStringLiteral("TD1"));
    EXPECT_EQ(printer->TabRFolio[1].Deb, 2);
    EXPECT_EQ(printer->TabRFolio[1].Fin, 3);
    // The unfilled folio of the first board keeps its name without range; the
    // last of the selection carries its range.
    ASSERT_EQ(printer->Documents.size(), 2);
    EXPECT_EQ(printer->Documents[0], QStringLiteral("Fiches TGBT (Page 1)"));
    EXPECT_EQ(printer->Documents[1], QStringLiteral("Fiches TD1 C6..C7 (Page 2)"));
}

// Both circuits are on the same board, so here the limit of one a folio makes the split, not the
// board.
TEST_F(SelectionFolios, OneCircuitAFolioGivesOneFolioPerSelectedCircuit)
{
    select({QStringLiteral("C3"), QStringLiteral("C4")});
    run.FPrintSelection = true;
    run.FSelection = &selection;
    printer->FNbCirPerPage = 1;
    printer->GetPageCount();
    EXPECT_EQ(placed(), (QStringList{QStringLiteral("C3"), QStringLiteral("C4")}));
    ASSERT_EQ(printer->Documents.size(), 2);
    // A folio holding a single circuit shows its mark once, not as "C3..C3".
    EXPECT_EQ(printer->Documents[0], QStringLiteral("Fiches TGBT C3 (Page 1)"));
    EXPECT_EQ(printer->Documents[1], QStringLiteral("Fiches TGBT C4 (Page 2)"));
}

TEST_F(SelectionFolios, WithoutASelectionEveryCircuitOfEveryDistributionIsPlaced)
{
    printer->FNbCirPerPage = 1;
    // Not asked for, or asked for with nothing selected: the whole distributions.
    for (const bool asked : {false, true}) {
        run.FPrintSelection = asked;
        // The selection is empty in both passes. The first ignores it because the flag is off; the
        // second has the flag on but nothing to restrict to, so both place all the circuits.
        run.FSelection = &selection;
        printer->GetPageCount();
        // The same printer is counted twice and the size stays the same, so GetPageCount rebuilds
        // the list and does not add to it.
        EXPECT_EQ(printer->ListeCircuits.size(), doc->Circuits().Count()) << asked;
        EXPECT_EQ(printer->PageCount, doc->Circuits().Count()) << asked;
    }
}

TEST_F(SelectionFolios, AnAlertFieldGivesTheRedPictureForOneAndTheOrangeOneOtherwise)
{
    TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI"));
    ASSERT_NE(cirs, nullptr);
    // The number is looked up by field name and put into the reference, so the test does not
    // depend on the field's position in the table.
    const int number = FieldNameToChpNum(QStringLiteral("EtatCir"), *cirs);
    ASSERT_GT(number, 0);
    const QString reference = QStringLiteral("@CI %1").arg(number);
    const QString folder = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/");
    // State 1 alone gives the red picture among those tried; 0 and 2 both give the orange one.
    for (const auto& [state, picture] : {std::pair{1, "Alerte Rouge.bmp"}, std::pair{0, "Alerte Orange.bmp"},
                                         std::pair{2, "Alerte Orange.bmp"}}) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), rec));
        // Changes the local record, which is then put into the dataset: the picture follows the
        // dataset's current record.
        rec.DataResult.EtatCir = uint8_t(state);
        cirs->Close();
        // The dataset is open before the record is written to it, and it is closed and reopened
        // for each state.
        cirs->Open();
        SetCirRec(*cirs, -1, rec);
        // Through the printer's image event, as the template asks.
        QString image = reference;
        TPageRect bounds{10, 20, 110, 120};
        bool handled = false;
        // Calling an empty handler would end the test with an error, so its presence is checked
        // first.
        ASSERT_TRUE(printer->OnFolioGetImage);
        printer->OnFolioGetImage(printer, image, nullptr, bounds, handled);
        EXPECT_EQ(image, folder + QLatin1String(picture)) << state;
        EXPECT_TRUE(QFileInfo::exists(image)) << image.toStdString();
        EXPECT_EQ(bounds.Left, 10);
        // Handled stays false even though the name was replaced: the event changes which picture
        // is used and leaves the drawing to the caller.
        EXPECT_FALSE(handled);
    }
    cirs->Close();
    // Not a field reference, or one naming no field: the element keeps its picture.
    for (const char* name : {"logo.bmp", "@CI 9999"}) {
        QString image = QString::fromLatin1(name);
        EXPECT_FALSE(TPrintEcran::AlertPicture(image)) << name;
        EXPECT_EQ(image, QString::fromLatin1(name));
    }
}

} // namespace
