// The screen-page folios of a dossier that prints the user's selection of
// circuits: only the selected circuits, each board starting its own folio,
// the ranges in the page names; the whole distributions without a selection.
#include "boarddiagram/tests/calculated_sample.h"
#include "circuits/list_circuits.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_screen_pages.h"
#include "helpers/rec_array.h"
#include "print/documents/document_model.h"
#include "records/tt_rec.h"
#include "services/folders.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

class SelectionFolios : public test::CalculatedSample {
protected:
    void SetUp() override
    {
        OpenCopy();
        if (HasFatalFailure())
            return;
        run.SetDocAff(doc.get());
        dossier = new TFerCompositePrinterOut(&run);
        dossier->SetDocAff(doc.get());
        model.ModelType = 8;
        model.NomFdFolio = QStringLiteral("A4_FicheCircuit.inf");
        model.TitreDocument = QStringLiteral("Fiches circuits");
        Folders().SetFolder(QStringLiteral("FOLIOS"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
        printer = new TPrintEcran(dossier, model);
        printer->SetDocAff(doc.get());
        printer->SetModele(model);
        printer->Title = QStringLiteral("Fiches");
        ASSERT_TRUE(printer->FolioAvecCircuits);
        ASSERT_FALSE(printer->SourceOnly);
    }
    void select(const QStringList& marks)
    {
        for (const QString& mark : marks) {
            TTRec rec{};
            ASSERT_TRUE(doc->LitCir(mark, rec.Cir)) << mark.toStdString();
            selection.Add(rec);
        }
    }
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

TEST_F(SelectionFolios, OnlyTheSelectedCircuitsArePlacedAndEachBoardStartsAFolio)
{
    // Two circuits of the main board, two of TD1, three a folio.
    select({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C6"), QStringLiteral("C7")});
    run.FPrintSelection = true;
    run.FSelection = &selection;
    printer->FNbCirPerPage = 3;
    printer->GetPageCount();
    EXPECT_EQ(placed(), (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C6"),
                                     QStringLiteral("C7")}));
    ASSERT_EQ(printer->PageCount, 2);
    ASSERT_EQ(printer->TabRFolio.Count(), 2);
    EXPECT_EQ(printer->TabRFolio[0].Distrib, QStringLiteral("TGBT"));
    EXPECT_EQ(printer->TabRFolio[0].Deb, 0);
    EXPECT_EQ(printer->TabRFolio[0].Fin, 1);
    EXPECT_EQ(printer->TabRFolio[1].Distrib, QStringLiteral("TD1"));
    EXPECT_EQ(printer->TabRFolio[1].Deb, 2);
    EXPECT_EQ(printer->TabRFolio[1].Fin, 3);
    // The unfilled folio of the first board keeps its name without range; the
    // last of the selection carries its range.
    ASSERT_EQ(printer->Documents.size(), 2);
    EXPECT_EQ(printer->Documents[0], QStringLiteral("Fiches TGBT (Page 1)"));
    EXPECT_EQ(printer->Documents[1], QStringLiteral("Fiches TD1|C6..C7 (Page 2)"));
}

TEST_F(SelectionFolios, OneCircuitAFolioGivesOneFolioPerSelectedCircuit)
{
    select({QStringLiteral("C3"), QStringLiteral("C4")});
    run.FPrintSelection = true;
    run.FSelection = &selection;
    printer->FNbCirPerPage = 1;
    printer->GetPageCount();
    EXPECT_EQ(placed(), (QStringList{QStringLiteral("C3"), QStringLiteral("C4")}));
    ASSERT_EQ(printer->Documents.size(), 2);
    EXPECT_EQ(printer->Documents[0], QStringLiteral("Fiches TGBT|C3 (Page 1)"));
    EXPECT_EQ(printer->Documents[1], QStringLiteral("Fiches TGBT|C4 (Page 2)"));
}

TEST_F(SelectionFolios, WithoutASelectionEveryCircuitOfEveryDistributionIsPlaced)
{
    printer->FNbCirPerPage = 1;
    // Not asked for, or asked for with nothing selected: the whole distributions.
    for (const bool asked : {false, true}) {
        run.FPrintSelection = asked;
        run.FSelection = &selection;
        printer->GetPageCount();
        EXPECT_EQ(printer->ListeCircuits.size(), doc->Circuits().Count()) << asked;
        EXPECT_EQ(printer->PageCount, doc->Circuits().Count()) << asked;
    }
}

} // namespace
