// The main window's printing commands on an open project (preview, print,
// page setup and the preview it starts), and the archive and transfer of a
// project; the print windows are answered through the print hook.
#include "projectwindow/mdi_child.h"
#include "catalogues/print_module.h"
#include "platform/sql/sql_recordset.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/document_opening.h"
#include "mainwindow/main_window.h"
#include "settings/transfert_form.h"
#include "mainwindow/program_modules.h"
#include "mainwindow/progress_reporter.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/testing/state_wait.h"
#include "platform/zip/zip_archive.h"
#include "folios/fer_composite_printer.h"
#include "projectwindow/project_window.h"
#include "printing_fixture.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <optional>


using namespace fer;

namespace {

class Printing : public fer::test_support::PrintingFixture {};

// Runs the events until the status line shows `text`: a text kept for its
// interval is shown by the update the line asks for (false when it never comes).
bool StatusComes(TMainFerlan5& w, const QString& text)
{
    return platform::test_support::EventsUntil([&] { return w.StatusText() == text; });
}

// Fichier › Imprimer on the second printer of the list, the PDF output,
// which writes beside the project.
void PrintOnThePdfOutput(TMainFerlan5& w, TMDIChild& child)
{
    platform::Printer().ListPrinters = [] { return QStringList({"Bureau", "PDF"}); };
    w.FActivePrinterIndex = 1;
    w.ActFilePrintExecute(child);
}

TEST_F(Printing, APreviewBalancesThePhasesWithoutWarningsAndShowsTheProject)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    bool printingWhileBalanced = false, ignoredWhileBalanced = false;
    child.EquilibrerPhases = [&](TProjectDocument& doc) {
        printingWhileBalanced = w.InPrinting();
        ignoredWhileBalanced = doc.FIgnorerAlerte;
        return false;
    };
    TProjectDocument* printed = nullptr;
    TPrintState state = psNone;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        printed = w.FerCompositePrinterOut().DocAff();
        state = w.FerCompositePrinterOut().State;
        return platform::PrintAnswer{};
    });
    w.Command(QStringLiteral("ActFilePreview"))->trigger();
    EXPECT_EQ(kinds(), QStringList({"preview"}));
    EXPECT_EQ(printed, &child);
    EXPECT_EQ(state, psPreview);
    EXPECT_TRUE(printingWhileBalanced);
    EXPECT_TRUE(ignoredWhileBalanced);
    EXPECT_FALSE(child.FIgnorerAlerte);
    EXPECT_FALSE(w.InPrinting());
    EXPECT_EQ(w.FerCompositePrinterOut().State, psNone);
    EXPECT_FALSE(w.DoPreview);
    // The window takes commands again: a second preview opens too.
    w.Command(QStringLiteral("ActFilePreview"))->trigger();
    EXPECT_EQ(kinds(), QStringList({"preview", "preview"}));
    EXPECT_FALSE(w.GetBusy());
    EXPECT_TRUE(w.menuBar()->isEnabled());
    ASSERT_NE(child.HostWidget(), nullptr);
    EXPECT_TRUE(child.HostWidget()->isEnabled());
}

TEST_F(Printing, PrintWritesTheDossierOnTheChosenPrinterAndReselectsTheTreeNode)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    auto* frame = qobject_cast<TProjectWindow*>(child.parent());
    ASSERT_NE(frame, nullptr);
    QTreeWidget* tree = frame->DistributionTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* node = tree->topLevelItem(0);
    tree->setCurrentItem(node);
    const QString caption = node->text(0);
    // The page source moves the selection, as drawing a board's pages does.
    w.DrawCover = [tree](platform::TCanvas& canvas, const platform::TRect&, double, TProjectDocument&) {
        tree->setCurrentItem(nullptr);
        canvas.TextOut(50, 50, QStringLiteral("TGBT"));
    };
    QString printer;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        printer = s.printer;
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    PrintOnThePdfOutput(w, child);
    EXPECT_EQ(kinds(), QStringList({"print"}));
    EXPECT_EQ(printer, QStringLiteral("PDF"));
    EXPECT_GT(QFileInfo(projects + QStringLiteral("Exemple.pdf")).size(), 0);
    EXPECT_EQ(w.NodeBeforePrinting, caption);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), caption);
    // Cover, list of folios, supplies and boards, the power balance, the
    // circuit table, a sheet per circuit, the bills of cables and protections,
    // the distribution tree, the diagrams of TGBT and TD1 and the general
    // diagram: the sample is saved calculated, so its circuit table and bills
    // are printed.
    EXPECT_EQ(w.FerCompositePrinterOut().FPageCount, 20);
    EXPECT_EQ(w.FerCompositePrinterOut().DocAff(), nullptr);
    EXPECT_TRUE(frame->updatesEnabled());
    EXPECT_FALSE(w.DoPreview);
}

// The print dialog is a modal box over the main window: the project window
// under it reads as it was (its editing bar, its panels' headings), while the
// pages drawn before and after it leave the window unpainted.
TEST_F(Printing, TheProjectWindowReadsUnderThePrintDialogAndStaysStillWhileThePagesAreDrawn)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    auto* frame = qobject_cast<TProjectWindow*>(child.parent());
    ASSERT_NE(frame, nullptr);
    QList<bool> paintingWhileDrawn;
    w.DrawCover = [&](platform::TCanvas& canvas, const platform::TRect&, double, TProjectDocument&) {
        paintingWhileDrawn << frame->updatesEnabled();
        canvas.TextOut(50, 50, QStringLiteral("TGBT"));
    };
    std::optional<bool> paintingUnderTheDialog;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        QDialog box(&w);
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            paintingUnderTheDialog = frame->updatesEnabled();
            box.accept();
        });
        box.exec();
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    PrintOnThePdfOutput(w, child);
    ASSERT_TRUE(paintingUnderTheDialog.has_value());
    EXPECT_TRUE(*paintingUnderTheDialog);
    // The cover is drawn when the pages are counted, then when it is printed.
    ASSERT_FALSE(paintingWhileDrawn.isEmpty());
    EXPECT_FALSE(paintingWhileDrawn.contains(true));
    EXPECT_TRUE(frame->updatesEnabled());
}

// The pages are counted before the dialog, board after board: the circuit
// rows under it keep their own circuits' glyphs, not those of the board the
// count ended on.
TEST_F(Printing, TheCircuitRowsKeepTheirGlyphsUnderThePrintDialog)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    TSRapide* sheet = quickEntryOf(child);
    ASSERT_NE(sheet, nullptr);
    const QString board = child.FCurDistrib.FName;
    std::vector<std::optional<TRowGlyph>> before;
    for (int row = 1; row <= 6; ++row)
        before.push_back(sheet->RowGlyph(row));
    ASSERT_TRUE(before[4].has_value()) << "the sample's first board has five circuits";
    ASSERT_FALSE(before[5].has_value());
    QString boardUnderTheDialog;
    std::vector<std::optional<TRowGlyph>> under;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        boardUnderTheDialog = child.FCurDistrib.FName;
        for (int row = 1; row <= 6; ++row)
            under.push_back(sheet->RowGlyph(row));
        platform::PrintAnswer a;
        a.accepted = false;
        return a;
    });
    PrintOnThePdfOutput(w, child);
    // The count does move the project's current board: what the rows show must not follow it.
    EXPECT_NE(boardUnderTheDialog, board);
    EXPECT_EQ(under, before);
    EXPECT_EQ(child.FCurDistrib.FName, board);
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(sheet->RowGlyph(row), before[size_t(row - 1)]) << row;
}

TEST_F(Printing, PrintingToThePdfOutputWritesTheDossierFile)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    // A machine without a printer prints to the PDF output.
    platform::Printer().ListPrinters = [] { return QStringList(); };
    w.ActFilePrintExecute(child);
    EXPECT_EQ(kinds(), QStringList({"print"}));
    // The calculated sample's dossier: its power balance, circuit table and bills included.
    EXPECT_EQ(platform::PrintTestHook::shown()[0].pages, 20);
    EXPECT_EQ(w.FerCompositePrinterOut().FPageCount, 20);
    QFile pdf(projects + QStringLiteral("Exemple.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(Printing, APrinterThatCannotPrintIsReported)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    // Neither printer of the list exists on this machine.
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.FActivePrinterIndex = 1;
    w.ActFilePrintExecute(child);
    EXPECT_TRUE(shownText(QStringLiteral("Impossible d'imprimer sur Atelier")));
    EXPECT_EQ(w.FerCompositePrinterOut().State, psNone);
}

TEST_F(Printing, APrintThatEndsInThePreviewIsMarkedSo)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        a.preview = s.kind == QLatin1String("print");
        return a;
    });
    w.ActFilePrintExecute(child);
    EXPECT_EQ(kinds(), QStringList({"print"}));
    EXPECT_TRUE(w.DoPreview);
    // The preview follows once the print run has ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(kinds(), QStringList({"print", "preview"}));
}

TEST_F(Printing, APrinterFailureIsShownAndEndsTheRun)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    w.DrawCover = [](platform::TCanvas&, const platform::TRect&, double, TProjectDocument&) {
        throw platform::EPrinter("Imprimante hors ligne");
    };
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) { return platform::PrintAnswer{}; });
    // Counting the pages for the print dialog already meets the failure.
    w.ActFilePrintExecute(child);
    EXPECT_TRUE(shownText(QStringLiteral("Imprimante hors ligne")));
    EXPECT_EQ(w.FerCompositePrinterOut().State, psNone);
    EXPECT_EQ(w.FerCompositePrinterOut().DocAff(), nullptr);
}

// However a print or a preview ends, the status line goes back to what it
// shows between works: no preparation text and no bar; a dossier printed says
// where it was written.
TEST_F(Printing, TheStatusLineLeavesThePreparationTextWhenTheRunEnds)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    struct Ending {
        const char* name;
        bool preview;     // the preview command, else the print command
        bool fails;       // drawing the cover fails
        bool accepted;    // the window is closed with OK
        bool previewChosen; // the print window's preview button
        QString preparing;
        bool written = false; // the dossier was written
    };
    const QString print = QStringLiteral("Prépare impression");
    const QString preview = QStringLiteral("Prépare aperçu");
    const Ending endings[] = {
        {"printed", false, false, true, false, print, true},
        {"print cancelled", false, false, false, false, print},
        {"print failed", false, true, false, false, print},
        {"print ended in the preview", false, false, false, true, print},
        {"previewed", true, false, false, false, preview},
        {"preview failed", true, true, false, false, preview},
    };
    platform::Printer().ListPrinters = [] { return QStringList(); };
    // The line's interval runs on a clock the test moves: each run starts long
    // after the last show, and nothing of a run is shown for having taken long.
    // It starts where the line's own clock stands, so that the shows made
    // before it was given stay in the past.
    qint64 clockMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    w.SetStatusClock([&] { return clockMs; });
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        QString during;
        w.DrawCover = [&](platform::TCanvas& canvas, const platform::TRect&, double, TProjectDocument&) {
            if (during.isEmpty())
                during = w.StatusText();
            if (e.fails)
                throw platform::EPrinter("Imprimante hors ligne");
            canvas.TextOut(50, 50, QStringLiteral("TGBT"));
        };
        platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
            platform::PrintAnswer a;
            a.accepted = e.accepted;
            a.preview = e.previewChosen && s.kind == QLatin1String("print");
            return a;
        });
        // The line shows a step at most once an interval: the run's first text shows at once.
        clockMs += 10 * TProgressReporter::kShowInterval;
        if (e.preview)
            w.ActFilePreviewExecute(child);
        else
            w.ActFilePrintExecute(child);
        QCoreApplication::processEvents();
        EXPECT_EQ(during, e.preparing);
        // A text that came within the interval shows when its update comes.
        const QString outcome = e.written ? QStringLiteral("Dossier écrit dans %1")
                                                .arg(QDir::toNativeSeparators(platform::Printer().PdfFile))
                                          : QString();
        EXPECT_TRUE(StatusComes(w, outcome));
        EXPECT_EQ(w.StatusText(), outcome);
        if (e.written) {
            EXPECT_TRUE(QFileInfo::exists(platform::Printer().PdfFile));
        }
        EXPECT_FALSE(w.ProgressBar()->isVisible());
        EXPECT_EQ(w.FerCompositePrinterOut().State, psNone);
        if (e.previewChosen) {
            EXPECT_EQ(kinds(), QStringList({"print", "preview"}));
        }
    }
}

TEST_F(Printing, AFailedPreviewShowsItsMessageOnceEventsRunAndACancelShowsNothing)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    platform::ScopedPrintAnswers answers;
    w.DrawCover = [](platform::TCanvas&, const platform::TRect&, double, TProjectDocument&) {
        throw EFerError(QStringLiteral("Modèle de folio introuvable"));
    };
    w.ActFilePreviewExecute(child);
    EXPECT_FALSE(shownText(QStringLiteral("Modèle de folio introuvable")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownText(QStringLiteral("Modèle de folio introuvable")));
    EXPECT_EQ(w.FStrInformeErreur, QStringLiteral("Modèle de folio introuvable"));
    EXPECT_EQ(w.FerCompositePrinterOut().DocAff(), nullptr);
    EXPECT_EQ(w.FerCompositePrinterOut().State, psNone);

    dialogs.clear();
    w.DrawCover = [](platform::TCanvas&, const platform::TRect&, double, TProjectDocument&) {
        throw EFerAbortPreview(QStringLiteral("annulé"));
    };
    w.ActFilePreviewExecute(child);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
}

TEST_F(Printing, NoPreviewWhileTheGeneralDiagramIsRebuilt)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    w.GeneralDiagramUpdating = [](TProjectDocument&) { return true; };
    platform::ScopedPrintAnswers answers;
    w.ActFilePreviewExecute(child);
    EXPECT_TRUE(kinds().isEmpty());
}

TEST_F(Printing, ThePageSetupPreviewButtonPreviewsTheActiveProjectOnItsPrinter)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    child.FOptCalc.OptPertesJoule.IsPJActiver = true;
    QStringList printers;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        printers << s.printer;
        platform::PrintAnswer a;
        a.preview = s.kind == QLatin1String("pagesetup");
        a.printerIndex = s.kind == QLatin1String("pagesetup") ? 1 : -1;
        return a;
    });
    w.Command(QStringLiteral("ActFilePageSetup"))->trigger();
    EXPECT_EQ(kinds(), QStringList({"pagesetup"}));
    EXPECT_TRUE(platform::PrintTestHook::shown()[0].previewButton);
    EXPECT_TRUE(w.FPertesJouleActif);
    EXPECT_EQ(w.FActivePrinterIndex, 1);
    // The printer object is back on the default printer until the preview takes the chosen one.
    EXPECT_EQ(platform::Printer().PrinterIndex(), -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(kinds(), QStringList({"pagesetup", "preview"}));
    EXPECT_EQ(printers.value(1), QStringLiteral("Atelier"));
    EXPECT_FALSE(platform::PrintTestHook::shown()[1].previewButton);
}

TEST_F(Printing, ThePageSetupClosedWithOkStartsNoPreview)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePageSetupExecute(&child);
    QCoreApplication::processEvents();
    EXPECT_EQ(kinds(), QStringList({"pagesetup"}));
    EXPECT_EQ(w.FerCompositePrinterOut().DocAff(), nullptr);
}

TEST_F(Printing, ThePageSetupAndTheGraphExportReadPrintParametersTheDatabaseStillHolds)
{
    // The program's databases, opened at the first showing.
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
    for (const char* file : {"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"}) {
        QFile::remove(install + QLatin1String(file));
        ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), install + QLatin1String(file))) << file;
    }
    // The data module the program's entry makes.
    CreateProgramModules();
    struct TFree {
        std::unique_ptr<TMainFerlan5>& w;
        ~TFree()
        {
            w.reset();
            FreeProgramModules();
        }
    } freed{window};
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    TPrintModule1* module = PrintModule1();
    ASSERT_TRUE(module && module->TranslateDataBase.isOpen());
    platform::SqlRecordset dossiers = module->TranslateDataBase.select(QStringLiteral("SELECT ID FROM Dossiers;"));
    ASSERT_FALSE(dossiers.isEmpty());
    const qint64 firstDossier = dossiers.asInteger(QStringLiteral("ID"));
    // A print language and a dossier the program database no longer holds.
    TOptPrintAfr stale = child.FParamImp;
    stale.LangueImp = 0x0418;
    stale.TypeDoc = 2;
    stale.IDDoc = 987654;
    child.SetParamImp(stale);
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePageSetupExecute(&child);
    QCoreApplication::processEvents();
    // The interface language's key and the first dossier in their place.
    EXPECT_EQ(child.FParamImp.LangueImp, 0x040C);
    EXPECT_EQ(child.FParamImp.TypeDoc, 2);
    EXPECT_EQ(child.FParamImp.IDDoc, firstDossier);
    // The graph export takes the first language of the labels for one they lack.
    TOptExportGraph exportParams = child.GetParamExpGraph();
    exportParams.OptPrint.LangueImp = 0x0418;
    child.SetParamExpGraph(exportParams);
    platform::SqlRecordset languages = module->TranslateDataBase.select(
        QStringLiteral("SELECT DISTINCT KeyLanguage,[Language] FROM FieldList_Users ORDER BY [Language]"));
    ASSERT_FALSE(languages.isEmpty());
    EXPECT_EQ(child.GetParamExpGraph().OptPrint.LangueImp, languages.value(0).toLongLong());
}

TEST_F(Printing, TheArchiveIsProposedInTheProjectsFolderAndHoldsTheProject)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened(QStringLiteral("Usine.afr"));
    QString proposed;
    const QString target = projects + QStringLiteral("Usine-copie.afrbk");
    w.ChooseArchiveName = [&](QString& chosen, const QString& offered) {
        proposed = offered;
        chosen = target;
        return true;
    };
    w.Command(QStringLiteral("ActFileArchiver"))->trigger();
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("Usine.afrbk"));
    ASSERT_TRUE(QFileInfo(target).isFile());
    EXPECT_FALSE(dialogs.join(QString()).contains(QStringLiteral("Impossible d'archiver")));
    // A folder that does not exist gets no archive, and the user is told.
    w.ChooseArchiveName = [&](QString& chosen, const QString&) {
        chosen = projects + QStringLiteral("absent/Usine.afrbk");
        return true;
    };
    w.ActFileArchiverExecute(child);
    EXPECT_TRUE(shownText(QStringLiteral("Impossible d'archiver l'affaire")));
}

TEST_F(Printing, TheTransferListsTheProjectsFiles)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened(QStringLiteral("Usine.afr"));
    QFile side(projects + QStringLiteral("Usine.rap"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.close();
    QStringList files;
    TMDIChild* owner = nullptr;
    w.ShowTransfer = [&](TMDIChild& c, TTransfertForm& form) {
        owner = &c;
        for (const TTransferEntry& e : form.Model().Entries())
            files << e.path;
    };
    w.Command(QStringLiteral("ActFileeTransmit"))->trigger();
    EXPECT_EQ(owner, &child);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(SameFileName(files.first(), child.FileName()));
    EXPECT_TRUE(files.contains(QFileInfo(projects + QStringLiteral("Usine.rap")).absoluteFilePath()));
}

} // namespace
