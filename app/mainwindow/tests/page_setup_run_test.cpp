// The page setup of the sample project walked as a user would, then printed:
// what the dialog shows of the project, what OK keeps in it, and each
// shipped document model printed alone, on its own pages.
#include "circuitsheet/circuit_sheet_print.h"
#include "folios/fer_composite_printer.h"
#include "mainwindow/main_window.h"
#include "print/documents/model_documents.h"
#include "print/documents/page_setup_form.h"
#include "print/framework/folio_run.h"
#include "print/framework/print_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "sources/source_print.h"
#include "printing_fixture.h"

#include <QCoreApplication>
#include <QFile>

using namespace fer;

namespace {

using fer::test_support::AcceptEveryPrint;
using fer::test_support::PdfPageTexts;
using fer::test_support::TreeNode;

class PageSetupRun : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    void expectAsksOverTheDossiersPdf(TMDIChild& child, const std::function<bool()>& print);
};

TEST_F(PageSetupRun, TheBoardsModelAndOneBoardChosenPrintThatBoardAlone)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.SetAffModified(false);
    QStringList distributions;
    {
        platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
            platform::PrintAnswer a;
            if (s.kind != QLatin1String("pagesetup"))
                return a;
            TPageSetupForm& form = w.PageSetupForm();
            for (QTreeWidgetItemIterator it(form.DistributionsTree()); *it; ++it) {
                int depth = 0;
                for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                    ++depth;
                distributions << QString(depth, QLatin1Char(' ')) + (*it)->text(0);
            }
            form.DocumentsTree()->setCurrentItem(TreeNode(form.DocumentsTree(), QStringLiteral("Tableaux")));
            if (QTreeWidgetItem* td1 = TreeNode(form.DistributionsTree(), QStringLiteral("TD1")))
                td1->setCheckState(0, Qt::Checked);
            a.accepted = true;
            return a;
        });
        w.ActFilePageSetupExecute(&child);
    }
    // The supply at the top, TGBT under it, TD1 under TGBT.
    EXPECT_EQ(distributions, (QStringList{QStringLiteral("SOURCE"), QStringLiteral(" TGBT"), QStringLiteral("  TD1")}));
    EXPECT_EQ(child.FParamImp.TypeDoc, 1);
    EXPECT_EQ(child.FParamImp.IDDoc, 5);
    EXPECT_FALSE(child.FParamImp.bDistri_Toutes);
    EXPECT_EQ(child.ListDistToPrint, QStringList{QStringLiteral("TD1")});
    EXPECT_TRUE(child.AffModified());

    platform::ScopedPrintAnswers answers(AcceptEveryPrint);
    w.ActFilePrintExecute(child);
    const QStringList pages = PdfPageTexts(projects + QStringLiteral("Exemple.pdf"));
    ASSERT_FALSE(pages.isEmpty());
    const QString text = pages.join(QLatin1Char('\f'));
    EXPECT_TRUE(text.contains(QStringLiteral("TD1")));
    EXPECT_FALSE(text.contains(QStringLiteral("TGBT ")));
}

// The preview asked from the page setup shows the dialog's choice; the
// project keeps its own for the next print, and is not marked modified.
TEST_F(PageSetupRun, APreviewFromThePageSetupLeavesTheNextPrintAsItWas)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.SetAffModified(false);
    const TOptPrintAfr before = child.FParamImp;
    QStringList previewed;
    {
        platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
            platform::PrintAnswer a;
            if (s.kind == QLatin1String("pagesetup")) {
                TPageSetupForm& form = w.PageSetupForm();
                form.DocumentsTree()->setCurrentItem(TreeNode(form.DocumentsTree(), QStringLiteral("Tableaux")));
                a.preview = true;
            } else if (s.kind == QLatin1String("preview")) {
                previewed << s.document;
            }
            return a;
        });
        w.ActFilePageSetupExecute(&child);
        for (int i = 0; i < 5 && previewed.isEmpty(); ++i)
            QCoreApplication::processEvents();
    }
    ASSERT_EQ(previewed.size(), 1) << kinds().join(',').toStdString();
    EXPECT_EQ(child.FParamImp.TypeDoc, before.TypeDoc);
    EXPECT_EQ(child.FParamImp.IDDoc, before.IDDoc);
    EXPECT_FALSE(child.AffModified());
}

// A print that would write over the PDF of another document asks first; any
// answer but "Oui" keeps the file as it was.
TEST_F(PageSetupRun, APrintOverThePdfOfAnotherDocumentAsksFirst)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString pdf = projects + QStringLiteral("Exemple.pdf");
    {
        platform::ScopedPrintAnswers answers(AcceptEveryPrint);
        w.ActFilePrintExecute(child);
    }
    const QStringList dossier = PdfPageTexts(pdf);
    ASSERT_GT(dossier.size(), 1);
    child.FParamImp.TypeDoc = 1;
    child.FParamImp.IDDoc = 5;
    child.FParamImp.PageGarde = false;
    child.FParamImp.ListeFolios = false;
    // The fixture's answer to every question is not "Oui".
    dialogs.clear();
    {
        platform::ScopedPrintAnswers answers(AcceptEveryPrint);
        w.ActFilePrintExecute(child);
    }
    ASSERT_EQ(dialogs.size(), 1) << dialogs.join('|').toStdString();
    EXPECT_TRUE(dialogs[0].contains(QStringLiteral("Exemple.pdf"))) << dialogs[0].toStdString();
    EXPECT_TRUE(dialogs[0].contains(QStringLiteral("Le remplacer"))) << dialogs[0].toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), dossier) << "the dossier's file kept";
}

// A folio printed from a dialog (`print`, true when it ran) follows the
// dossier's rule: over the dossier's PDF it asks first, and any answer but
// "Oui" keeps the file; answered "Oui" the folio is written; printed again
// over its own PDF it asks nothing.
void PageSetupRun::expectAsksOverTheDossiersPdf(TMDIChild& child, const std::function<bool()>& print)
{
    TMainFerlan5& w = *window;
    const QString pdf = projects + QStringLiteral("Exemple.pdf");
    {
        platform::ScopedPrintAnswers answers(AcceptEveryPrint);
        w.ActFilePrintExecute(child);
    }
    const QStringList dossier = PdfPageTexts(pdf);
    ASSERT_GT(dossier.size(), 1);
    // The fixture's answer to every question is not "Oui".
    dialogs.clear();
    EXPECT_TRUE(print());
    ASSERT_EQ(dialogs.size(), 1) << dialogs.join('|').toStdString();
    EXPECT_TRUE(dialogs[0].contains(QStringLiteral("Exemple.pdf"))) << dialogs[0].toStdString();
    EXPECT_TRUE(dialogs[0].contains(QStringLiteral("Le remplacer"))) << dialogs[0].toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), dossier) << "the dossier's file kept";

    // Answered "Oui": the folio is written; printed again, no question.
    answerDialogsWith(mrYes);
    dialogs.clear();
    EXPECT_TRUE(print());
    EXPECT_EQ(dialogs.size(), 1) << dialogs.join('|').toStdString();
    const QStringList written = PdfPageTexts(pdf);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_NE(written, dossier);
    dialogs.clear();
    EXPECT_TRUE(print());
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join('|').toStdString();
    EXPECT_EQ(PdfPageTexts(pdf), written);
}

TEST_F(PageSetupRun, TheSupplyDialogsPrintOverTheDossiersPdfAsksFirst)
{
    shown();
    TMDIChild& child = opened();
    const TModeleDoc sheet = SourcePrintModels().SourceN;
    ASSERT_GE(sheet.IdxModel, 0);
    TSourcePrintRun run;
    run.run = [](TPrinterOut& folio) { PreviewOrPrint(folio, false); };
    expectAsksOverTheDossiersPdf(child, [&] { return PrintSourceFolio(child, sheet, run); });
    EXPECT_EQ(PdfPageTexts(projects + QStringLiteral("Exemple.pdf")).size(), 1) << "the supply's one sheet";
}

// The circuit sheet's print asks the same, with each model it offers.
TEST_F(PageSetupRun, TheCircuitSheetsPrintsOverTheDossiersPdfAskFirst)
{
    shown();
    TMDIChild& child = opened();
    TRecCir rec{};
    ASSERT_TRUE(child.LitCir(1, rec));
    QStringList errors;
    InitModelDocsForCir(errors);
    const TCircuitPrintModels& models = CircuitPrintModels();
    ASSERT_GE(models.ImpEcran.IdxModel, 0);
    for (const TModeleDoc* model : {&models.ImpEcran, &models.Conformite, &models.Selectivite, &models.CourbeI2t}) {
        if (model->IdxModel < 0)
            continue;
        SCOPED_TRACE(model->TitreDocument.toStdString());
        // The fixture's own answers again, and the dossier printed anew
        // where the last sheet was.
        QFile::remove(projects + QStringLiteral("Exemple.pdf"));
        answerDialogsWith(mrOk);
        TCircuitSheetPrintRun run;
        run.run = [](TPrinterOut& folio) { PreviewOrPrint(folio, false); };
        expectAsksOverTheDossiersPdf(child, [&] { return PrintCircuitSheet(child, rec, *model, run); });
    }
}

// Each shipped model printed alone (no cover, no folio list): its pages and
// a text only that kind prints; the kinds the sample has nothing of (LV/LV
// transformers, busbar trunking, UPS, exchange journal) print nothing and
// say so. (Its circuits print once calculated: the dossier's own test.)
struct ModelCase {
    int id;
    const char* text;
};

class ModelAlone : public PageSetupRun, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelAlone, PrintsItsOwnPages)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    printModelAlone(w, child, GetParam().id);
    const QStringList pages = PdfPageTexts(projects + QStringLiteral("Exemple.pdf"));
    if (!*GetParam().text) {
        // The sample has nothing of that kind: no file, and the user is told.
        EXPECT_TRUE(pages.isEmpty()) << GetParam().id;
        EXPECT_TRUE(shownText(QStringLiteral("Aucune page à imprimer"))) << dialogs.join(QLatin1Char('|')).toStdString();
        return;
    }
    ASSERT_FALSE(pages.isEmpty()) << GetParam().id;
    EXPECT_TRUE(pages.join(QLatin1Char('\f')).contains(QString::fromUtf8(GetParam().text)))
        << GetParam().id << pages.value(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModelAlone,
                         ::testing::Values(ModelCase{1, "EX-001"}, ModelCase{2, "Liste des folios"},
                                           ModelCase{3, "630 kVA"}, ModelCase{5, "400 V"},
                                           ModelCase{6, ""}, ModelCase{7, ""}, ModelCase{8, ""}, ModelCase{9, ""}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             return "Model" + std::to_string(info.param.id);
                         });

} // namespace

namespace {

TEST_F(PageSetupRun, EveryPageCarriesTheProjectFileAndTheStampOfThePreferences)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    TOptTampon& stamp = child.FOptGen.OptTampon;
    stamp.TamponTexte = 1;
    stamp.TexteOuPath.setText(QStringLiteral("PROVISOIRE"));
    stamp.Scale = 100;
    stamp.OffsetX = 10;
    stamp.OffsetY = 10;
    stamp.FonteTexte.setText(QStringLiteral("Liberation Sans"));
    platform::ScopedPrintAnswers answers(AcceptEveryPrint);
    w.ActFilePrintExecute(child);
    const QStringList pages = PdfPageTexts(projects + QStringLiteral("Exemple.pdf"));
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("PROVISOIRE"))) << i + 1;
        EXPECT_TRUE(pages[i].simplified().contains(QStringLiteral("Fichier : Exemple.afr"))) << i + 1;
    }
    // Without a stamp, the file line alone.
    stamp.TamponTexte = 0;
    w.ActFilePrintExecute(child);
    const QString text = PdfPageTexts(projects + QStringLiteral("Exemple.pdf")).join(QLatin1Char('\f'));
    EXPECT_FALSE(text.contains(QStringLiteral("PROVISOIRE")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Fichier : Exemple.afr")));
}

} // namespace
