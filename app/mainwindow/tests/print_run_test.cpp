// The print run over the sample project: one dossier per distribution (with
// its designation and plan number on its cover), the distributions gathered
// when none is ticked, and the printers a document model makes.
#include "folios/fer_composite_printer.h"
#include "folios/print_selection_form.h"
#include "helpers/rec_array.h"
#include "print/documents/model_documents.h"
#include "sources/source_dialog.h"
#include "sources/source_print.h"
#include "helpers/fer_exceptions.h"
#include "mainwindow/main_window.h"
#include "print/documents/document_model.h"
#include "print/framework/printer_out_folio.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/work_views.h"
#include "boarddiagram/unif_tab.h"
#include "boards/board_list.h"
#include "printing_fixture.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QLineEdit>
#include <QTreeWidget>
#include <QProcess>
#include <QStatusBar>
#include <QTabWidget>

using namespace fer;

namespace {

class PrintRun : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // A machine without a printer: the PDF output beside the project.
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    // Writes a board's designation and plan number.
    static void describeBoard(TMDIChild& child, const QString& board, const QString& designation,
                              const QString& plan)
    {
        const int i = child.Tableaux().IndexOf(board);
        ASSERT_GT(i, 0) << board.toStdString();
        auto rec = std::make_unique<TRecTab>();
        ASSERT_TRUE(child.LitTab(i, *rec));
        rec->TabData.DesiTab.setText(designation);
        rec->TabOptions.NumeroPlan.setText(plan);
        child.EcritTab(i, *rec);
    }
    TFerCompositePrinterOut* dossier(int i)
    {
        return qobject_cast<TFerCompositePrinterOut*>(window->FerCompositePrinterOut().Items.value(i).data());
    }
};

TEST_F(PrintRun, EveryDistributionIsListedOnceOnItsSide)
{
    shown();
    TMDIChild& child = opened();
    EXPECT_EQ(TMainFerlan5::AllDistributionsToPrint(child), QStringList({"TGBT", "TD1"}));
    struct Case {
        const char* reference;
        int mask;
        bool on;
    } cases[] = {
        {"TGBT", 6, true}, {"td1", 6, true}, {"TD1", 12, false}, {"", 12, true}, {"INCONNU", 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMainFerlan5::IsOnSourceSide(child, QString::fromLatin1(c.reference), c.mask), c.on)
            << c.reference << " " << c.mask;
}

TEST_F(PrintRun, ADossierPerDistributionPrintsEachCoverAfterTheGlobalOne)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    describeBoard(child, QStringLiteral("TD1"), QStringLiteral("Tableau atelier"), QStringLiteral("P-102"));
    child.FParamImp.bDistri_Toutes = true;
    child.FParamImp.DossierParTableau = true;
    child.FParamImp.PageDeGardeGlobale = true;
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePrintExecute(child);
    // The global cover, then each distribution's dossier: its cover, list of
    // folios, supplies, its board, the power balance, its circuit table, a
    // sheet for each of its circuits, the bills of cables and protections, the
    // distribution tree, its board's diagram and the general diagram from it
    // (the sample is saved calculated: its circuit tables and bills are printed).
    EXPECT_EQ(w.FerCompositePrinterOut().FPageCount, 30);
    const QStringList pages = fer::test_support::PdfPageTexts(projects + QStringLiteral("Exemple.pdf"));
    ASSERT_EQ(pages.size(), 30) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("EX-001")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("TGBT")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("TGBT")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page de garde")));
    EXPECT_TRUE(pages[17].contains(QStringLiteral("TD1")));
    EXPECT_TRUE(pages[17].contains(QStringLiteral("Tableau atelier")));
    EXPECT_TRUE(pages[17].contains(QStringLiteral("P-102")));
    // Each dossier's board table holds its own board only.
    EXPECT_TRUE(pages[4].contains(QStringLiteral("TGBT")));
    EXPECT_FALSE(pages[4].contains(QStringLiteral("TD1 ")));
    EXPECT_TRUE(pages[20].contains(QStringLiteral("TD1")));
    EXPECT_FALSE(pages[20].contains(QStringLiteral("TGBT ")));
    // Each dossier's power balance follows its board table.
    EXPECT_TRUE(pages[5].contains(QStringLiteral("Bilan de puissance")));
    EXPECT_TRUE(pages[21].contains(QStringLiteral("Bilan de puissance")));
    // Each dossier's circuit table and sheets are its own board's circuits.
    EXPECT_TRUE(pages[6].contains(QStringLiteral("C1")));
    EXPECT_FALSE(pages[6].contains(QStringLiteral("C6")));
    EXPECT_TRUE(pages[22].contains(QStringLiteral("C6")));
    EXPECT_FALSE(pages[22].contains(QStringLiteral("C1 ")));
    EXPECT_TRUE(pages[7].contains(QStringLiteral("TGBT C1")));
    EXPECT_TRUE(pages[23].contains(QStringLiteral("TD1 C6")));
    // Each dossier's board diagram is its own board's.
    EXPECT_TRUE(pages[15].contains(QStringLiteral("TGBT")));
    EXPECT_TRUE(pages[28].contains(QStringLiteral("TD1")));
    // The run is over: nothing kept, the window not busy.
    EXPECT_TRUE(w.PrinterOutArray.isEmpty());
    EXPECT_FALSE(w.InPrinting());
    EXPECT_FALSE(w.GetBusy());
    EXPECT_TRUE(w.FerCompositePrinterOut().LocListDistToPrint().isEmpty());
}

TEST_F(PrintRun, TheDesignationBeyondFortyCharactersGoesOnTheThirdLine)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString forty(40, QLatin1Char('A'));
    describeBoard(child, QStringLiteral("TGBT"), forty, QStringLiteral("P-101"));
    describeBoard(child, QStringLiteral("TD1"), forty + QLatin1Char('B'), QString());
    child.FParamImp.DossierParTableau = true;
    TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
    run.SetDocAff(&child);
    w.PreparePrinting(run);
    ASSERT_EQ(run.Count(), 2);
    struct Case {
        int item;
        const char* distribution;
        QString desi2, desi3, plan;
    } cases[] = {
        {0, "TGBT", forty, QString(), QStringLiteral("P-101")},
        // The plan number is the board's own, even when empty.
        {1, "TD1", forty, QStringLiteral("B"), QString()},
    };
    for (const Case& c : cases) {
        TFerCompositePrinterOut* d = dossier(c.item);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->FNumDistribution, c.item);
        EXPECT_EQ(d->FDistribution, QString::fromLatin1(c.distribution));
        EXPECT_EQ(d->Etude().Desi1.text(), QString::fromLatin1(c.distribution));
        EXPECT_EQ(d->Etude().Desi2.text(), c.desi2);
        EXPECT_EQ(d->Etude().Desi3.text(), c.desi3);
        EXPECT_EQ(d->LocParamImp().NumeroPlan.text(), c.plan);
        EXPECT_FALSE(d->LocParamImp().bDistri_Toutes);
    }
    w.DonePrinting();
    run.SetDocAff(nullptr);
}

TEST_F(PrintRun, WithNothingTickedTheRunListsEveryBoard)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.FParamImp.bDistri_Toutes = false;
    child.ListDistToPrint.clear();
    child.ListDistToPrintSecours.clear();
    TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
    run.SetDocAff(&child);
    w.PreparePrinting(run);
    ASSERT_EQ(run.Count(), 1);
    ASSERT_NE(dossier(0), nullptr);
    EXPECT_EQ(dossier(0)->FNumDistribution, -1);
    w.InitialisePrinting(*dossier(0));
    EXPECT_EQ(child.ListDistToPrint, QStringList({"TGBT", "TD1"}));
    // The shipped dossier: cover, list of folios, supplies, boards, power
    // balance, circuits, circuit sheets, bills of cables and of protections,
    // distribution tree, board diagrams, general diagram.
    ASSERT_EQ(w.PrinterOutArray.size(), 12);
    EXPECT_EQ(dossier(0)->Count(), 12);
    w.DonePrinting();
    EXPECT_TRUE(w.PrinterOutArray.isEmpty());
    run.SetDocAff(nullptr);
}

// During a run the ribbon is hidden and the board diagram is out of its folio
// mode; both come back when the run is over.
TEST_F(PrintRun, TheRibbonAndTheBoardDiagramsFolioModeComeBackAfterTheRun)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    ShowWorkView(child, TShowVision::tvUnifTab);
    auto* board = dynamic_cast<TUnifTab*>(WorkView(child, TShowVision::tvUnifTab));
    ASSERT_NE(board, nullptr);
    board->SetModeFolio(true);
    QTabWidget* ribbon = w.Surfaces().ribbon;
    ASSERT_NE(ribbon, nullptr);
    ASSERT_TRUE(ribbon->isVisible());
    TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
    run.SetDocAff(&child);
    w.PreparePrinting(run);
    EXPECT_FALSE(ribbon->isVisible());
    EXPECT_FALSE(board->FModeFolio);
    ASSERT_GT(run.Count(), 0);
    auto* first = qobject_cast<TFerCompositePrinterOut*>(run.Items.value(0).data());
    ASSERT_NE(first, nullptr);
    w.InitialisePrinting(*first);
    EXPECT_FALSE(w.statusBar()->isVisible());
    platform::Printer().SetPrinterIndex(0);
    w.DonePrinting();
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_TRUE(w.statusBar()->isVisible());
    // The next run starts from the default printer.
    EXPECT_EQ(platform::Printer().PrinterIndex(), -1);
    EXPECT_TRUE(board->FModeFolio);
    // A board diagram shown out of folio mode stays so.
    board->SetModeFolio(false);
    w.PreparePrinting(run);
    w.DonePrinting();
    EXPECT_FALSE(board->FModeFolio);
    run.SetDocAff(nullptr);
}

// The pages are written in the print language; the program's own comes back after.
TEST_F(PrintRun, ThePagesAreWrittenInThePrintLanguage)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QLocale before;
    child.FParamImp.LangueImp = 1033; // English (United States)
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePrintExecute(child);
    const QStringList pages = fer::test_support::PdfPageTexts(projects + QStringLiteral("Exemple.pdf"));
    // Cover, list, supplies, boards, the power balance, the circuit table, a
    // sheet per circuit, the bills, the tree, the board and general diagrams
    // (the sample is saved calculated).
    ASSERT_EQ(pages.size(), 20) << pages.join(QStringLiteral("\n----\n")).toStdString();
    // The templates' English captions.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Project number"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Design office")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("N° d'affaire")));
    EXPECT_EQ(QLocale().name(), before.name());
}

// A single document model of kind 9 (the general diagram): which diagrams it makes.
TEST_F(PrintRun, TheGeneralDiagramModelMakesADiagramPerSideAndDistribution)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    ASSERT_FALSE(child.SecoursExiste());
    struct Case {
        uint8_t typUGen;
        bool distParPage;
        QStringList made; // type and first distribution of each diagram
        QStringList names;
    } cases[] = {
        // No backup source: no backup-side diagram.
        {3, false, {}, {"PageDeGarde_0"}},
        {1, false, {"1:"}, {"Schma2_0"}},
        // Both sides for a dossier of every distribution: the normal side only.
        {2, false, {"1:"}, {"Schma2_0"}},
        // One page per distribution of the list, each named apart.
        {2, true, {"1:TGBT", "1:TD1"}, {"Schma2_0", "Schma2_1"}},
    };
    for (const Case& c : cases) {
        QStringList made;
        w.LoadDocModel = [&c](int id, int, TModeleDoc& model) {
            model = TModeleDoc{};
            model.IdxModel = id;
            model.ModelType = 9;
            model.NomDoc = QStringLiteral("Schéma 2");
            model.TitreDocument = QStringLiteral("Schéma général");
            model.TypUGen = c.typUGen;
            model.DistParPage = c.distParPage;
            model.ArboComplete = true;
            return true;
        };
        w.CreateFolioPrinter = [&made](const TModeleDoc& model, TFerCompositePrinterOut& d) {
            made << QStringLiteral("%1:%2").arg(model.TypUGen).arg(model.FirstDistrib);
            EXPECT_EQ(model.ArboComplete, !model.DistParPage);
            return new TPrinterOut(&d);
        };
        child.FParamImp.TypeDoc = 1;
        child.FParamImp.IDDoc = 7;
        child.FParamImp.PageGarde = false;
        child.FParamImp.bDistri_Toutes = true;
        TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
        run.SetDocAff(&child);
        w.PreparePrinting(run);
        ASSERT_NE(dossier(0), nullptr);
        w.InitialisePrinting(*dossier(0));
        EXPECT_EQ(made, c.made) << int(c.typUGen) << c.distParPage;
        QStringList names;
        for (const auto& p : w.PrinterOutArray)
            names << p->objectName();
        EXPECT_EQ(names, c.names) << int(c.typUGen) << c.distParPage;
        EXPECT_EQ(dossier(0)->Title, QStringLiteral("Schéma général"));
        w.DonePrinting();
        run.SetDocAff(nullptr);
        run.Title = QStringLiteral("Dossier");
    }
    w.CreateFolioPrinter = nullptr;
    // A kind left out of the run makes nothing: the dossier keeps its cover.
    w.FPrintingFilter = {9};
    TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
    run.SetDocAff(&child);
    w.PreparePrinting(run);
    w.InitialisePrinting(*dossier(0));
    ASSERT_EQ(w.PrinterOutArray.size(), 1);
    EXPECT_EQ(w.PrinterOutArray[0]->objectName(), QStringLiteral("PageDeGarde_0"));
    w.DonePrinting();
    run.SetDocAff(nullptr);
    w.FPrintingFilter.clear();
}

// The folio of each printer takes its kind's export prefix and the model's index.
TEST_F(PrintRun, APrintersFolioTakesItsKindsExportPrefix)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    struct Case {
        uint8_t kind, typeChemin;
        int idxModel;
        const char* prefix;
    } cases[] = {{5, 0, 12, "TAB12"}, {17, 2, 3, "ITN3"}, {35, 0, 0, "AFS0"}};
    w.CreateFolioPrinter = [](const TModeleDoc&, TFerCompositePrinterOut& d) { return new TPrinterOutFolio(&d); };
    child.FParamImp.TypeDoc = 1;
    child.FParamImp.PageGarde = false;
    for (const Case& c : cases) {
        w.LoadDocModel = [&c](int, int, TModeleDoc& model) {
            model = TModeleDoc{};
            model.IdxModel = c.idxModel;
            model.ModelType = c.kind;
            model.TypeChemin = c.typeChemin;
            model.NomDoc = QStringLiteral("Tableaux");
            return true;
        };
        TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
        run.SetDocAff(&child);
        w.PreparePrinting(run);
        w.InitialisePrinting(*dossier(0));
        ASSERT_EQ(w.PrinterOutArray.size(), 1);
        auto* printer = qobject_cast<TPrinterOutFolio*>(w.PrinterOutArray[0].data());
        ASSERT_NE(printer, nullptr);
        ASSERT_NE(printer->Folio(), nullptr);
        EXPECT_EQ(printer->Folio()->FPrefixExportDXF, QString::fromLatin1(c.prefix));
        EXPECT_EQ(printer->objectName(), QStringLiteral("Tableaux_0"));
        w.DonePrinting();
        run.SetDocAff(nullptr);
    }
    w.CreateFolioPrinter = nullptr;
    w.LoadDocModel = nullptr;
}

} // namespace

namespace {

// A run without any project window is an error the command shows, never an abort.
TEST_F(PrintRun, WithoutAProjectWindowNothingIsPreparedAndTheRunSaysSo)
{
    TMainFerlan5& w = shown();
    TFerCompositePrinterOutExt& run = w.FerCompositePrinterOut();
    run.SetDocAff(nullptr);
    try {
        w.PreparePrinting(run);
        FAIL() << "prepared without a project window";
    } catch (const EFerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("MDIChild must exist"));
    }
    EXPECT_EQ(run.Count(), 0);
    EXPECT_TRUE(w.PrinterOutArray.isEmpty());
}

TEST_F(PrintRun, TheSelectionDialogComesBackAfterEachPrintAndItsCloseGivesTheProjectItsParametersBack)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const TOptPrintAfr before = child.FParamImp;
    TCirArray circuits;
    int shows = 0;
    int printDialogs = 0;
    // The print dialog is cancelled.
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        printDialogs += s.kind == QLatin1String("print");
        return platform::PrintAnswer{};
    });
    w.RunPrintSelectionDialog = [&](TPrintSelectionForm& form) {
        ++shows;
        EXPECT_TRUE(w.FerCompositePrinterOut().FPrintSelection);
        EXPECT_EQ(w.FerCompositePrinterOut().FSelection, &circuits);
        if (shows == 1) {
            QTreeWidget* models = form.FListDocs;
            for (int i = 0; i < models->topLevelItemCount(); ++i)
                if (models->topLevelItem(i)->text(0) == QLatin1String("Fiches circuits"))
                    models->topLevelItem(i)->setSelected(true);
            EXPECT_EQ(models->selectedItems().size(), 1);
            form.CtrlNumDoc->setText(QStringLiteral("SEL-1"));
            form.SBPrintClick();
            EXPECT_EQ(child.FParamImp.NumeroPlan.text(), QStringLiteral("SEL-1"));
            EXPECT_EQ(child.FParamImp.IDDoc, 23);
        }
        // "Fermer" on the second showing.
        return int(QDialog::Rejected);
    };
    w.PrintSelection(child, circuits);
    EXPECT_EQ(shows, 2) << "shown again after the print";
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(w.FerCompositePrinterOut().FPrintSelection);
    EXPECT_EQ(std::memcmp(&child.FParamImp, &before, sizeof before), 0);
}

TEST_F(PrintRun, TheSupplyDialogPrintsWithTheModelsOfItsSide)
{
    shown();
    TSourcePrintModels& m = SourcePrintModels();
    const TSourcePrintModels saved = m;
    m.SourceN.IdxModel = 81;
    m.Source_DCS.IdxModel = 84;
    m.SelectiviteHTS.IdxModel = 92;
    m.ConformiteHTN.IdxModel = 88;
    const TSourceFolioModels normal = SourceFolioModelsFor(true);
    const TSourceFolioModels backup = SourceFolioModelsFor(false);
    m = saved;
    EXPECT_EQ(normal.Source.IdxModel, 81);
    EXPECT_EQ(normal.ConformiteHT.IdxModel, 88);
    EXPECT_EQ(backup.SourceDC.IdxModel, 84);
    EXPECT_EQ(backup.SelectiviteHT.IdxModel, 92);
}

// The shipped supply sheets: a model for each side and current, chosen by
// the main window at start; none is taken for the circuit sheet.
TEST_F(PrintRun, EachSideAndCurrentHasItsSupplySheet)
{
    shown();
    const TSourceFolioModels normal = SourceFolioModelsFor(true);
    const TSourceFolioModels backup = SourceFolioModelsFor(false);
    const struct {
        const TModeleDoc& model;
        const char* folio;
        const char* title;
    } shipped[] = {
        {normal.Source, "A4_FicheSource.inf", "Fiche source normale"},
        {backup.Source, "A4_FicheSourceSecours.inf", "Fiche source de remplacement"},
        {normal.SourceDC, "A4_FicheSourceDC.inf", "Fiche source continue normale"},
        {backup.SourceDC, "A4_FicheSourceDCSecours.inf", "Fiche source continue de remplacement"},
    };
    for (const auto& s : shipped) {
        EXPECT_GE(s.model.IdxModel, 0) << s.folio;
        EXPECT_EQ(s.model.NomFdFolio, QLatin1String(s.folio));
        EXPECT_EQ(s.model.TitreDocument, QString::fromUtf8(s.title));
    }
    EXPECT_LT(normal.ConformiteHT.IdxModel, 0) << "no HV pages ship";
    QStringList errors;
    InitModelDocsForCir(errors);
    EXPECT_EQ(CircuitPrintModels().ImpEcran.NomFdFolio, QStringLiteral("A4_FicheCircuit.inf"));
}

// "Source normale", "Calculer", then the sheet from "Imprimer": the folio
// reads back with the supply's figures as the dialog holds them, its link
// and its main board, captions in the interface language; the project keeps
// its print language and stays unmodified.
TEST_F(PrintRun, TheSupplyDialogPrintsTheSupplySheet)
{
    // The shipped standard's tables and catalogues, which size the link.
    for (const char* folder : {"Config/", "Base/"}) {
        const QString from = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + QLatin1String(folder);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            if (!QFileInfo::exists(install + QLatin1String(folder) + name))
                QFile::copy(from + name, install + QLatin1String(folder) + name);
    }
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.FParamImp.LangueImp = 2057;
    child.SetAffModified(false);
    // The sheet goes where the project's dossier goes.
    const QString pdf = projects + QStringLiteral("Exemple.pdf");
    QStringList items;
    TRecSource shown{};
    bool printingSeen = false;
    ExecGenForm = [&](TGenForm& form) {
        EXPECT_TRUE(form.Model().Calcule()) << dialogs.join(QLatin1Char('|')).toStdString();
        form.EffaceItemsImpression();
        form.AjouteItemsImpression();
        for (QAction* a : form.MenuImpression()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        shown = form.Model().Record();
        form.RunFolio = [&](TPrinterOut& folio, bool preview) {
            EXPECT_FALSE(preview);
            printingSeen = w.InPrinting();
            folio.Print(false, false);
        };
        form.MenuImpression()->actions().at(0)->trigger(); // "Aperçu" unchecked: to the printer
        form.BtnPrintClick();
        return false;
    };
    w.RunCommand(QStringLiteral("ActSrcNormale"), nullptr);
    ExecGenForm = nullptr;
    EXPECT_EQ(items, (QStringList{"Aperçu", "-", "Fiche source normale"}));
    EXPECT_TRUE(printingSeen) << "the main window prints while the sheet prints";
    EXPECT_FALSE(w.InPrinting());
    EXPECT_FALSE(SourceFolioPrinting());
    EXPECT_EQ(child.FParamImp.LangueImp, 2057);
    EXPECT_FALSE(child.AffModified());
    const QStringList pages = fer::test_support::PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1) << "one folio of the normal supply";
    const QString& page = pages.front();
    ASSERT_GT(shown.ICCMaxG, 1000.f);
    for (const QString& part :
         {QStringLiteral("Source normale"), QStringLiteral("Fiche source normale"), shown.Repere.text(),
          QStringLiteral("%1 kVA").arg(shown.PSource), QStringLiteral("%1 V").arg(shown.UaVide),
          QStringLiteral("%1 m").arg(shown.LTRTGBT), QStringLiteral("%1 MVA").arg(shown.PccHTMax),
          QStringLiteral("Courants de défaut au tableau principal"), child.RepereTGBTN(),
          QString::number(std::lround(shown.ICCMaxG))})
        EXPECT_TRUE(page.contains(part)) << part.toStdString() << "\n" << page.toStdString();
}

} // namespace
