// The composite printer of dossiers and the page setup dialog, answered
// through the print hook: what each run shows, draws and leaves behind.
#include "projectwindow/mdi_child.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/testing/test_application.h"
#include "print/composite_printer.h"
#include "print/page_setup_dialog.h"
#include "project_file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Holds one dossier window and its printer, and records what a run leaves behind: the number of
// finished printings and the printer's state at each page drawn. The printer is declared after the
// document and is therefore destroyed before it.
struct CompositePrinter : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> doc;
    TFerCompositePrinterOutExt printer;
    int afterPrinting = 0;
    QList<TPrinterState> statesWhileDrawing;

    void SetUp() override
    {
        platform::test_support::app();
        fer::test::SetUpConfigFolder(dir.filePath("cfg"));
        // With no printers listed and no index chosen, the runs go to the PDF output whatever
        // printers the machine has.
        platform::Printer().ListPrinters = [] { return QStringList(); };
        platform::Printer().SetPrinterIndex(-1);
        doc = std::make_unique<TMDIChild>();
        printer.AfterPrinting = [this] { ++afterPrinting; };
    }
    void TearDown() override
    {
        // The hook and the printer object are shared by the whole program, so what a test puts
        // there has to be taken back before the next one.
        platform::PrintTestHook::reset();
        platform::Printer().ListPrinters = nullptr;
    }
    // A dossier of `pages` pages, each with its number written on it.
    void pagesOf(int pages)
    {
        // The page count is captured by value, since the function is called long after pagesOf has
        // returned.
        printer.DrawDossier = [this, pages](QPrinter& p, QPainter& painter, TProjectDocument&) {
            for (int i = 1; i <= pages; ++i) {
                // The painter already stands on the first page, so a new one is started only
                // between pages: 3 pages take 2 calls.
                if (i > 1)
                    p.newPage();
                statesWhileDrawing << printer.State();
                painter.drawText(100, 100, QString::number(i));
            }
            return pages;
        };
    }
};

// An answer that confirms the window, with the PDF file to write; an empty name leaves the file
// unset.
platform::PrintAnswer accepted(const QString& pdf = QString())
{
    platform::PrintAnswer a;
    a.accepted = true;
    a.pdfFile = pdf;
    return a;
}

// Every print window answered alike: OK or the preview button, on printer 1.
platform::PrintTestHook::Handler onSecondPrinter(bool preview)
{
    // Acceptance and preview are opposites here, as in the real dialog where one button or the
    // other closes it. Index 1 is the second entry of the printer list.
    return [preview](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = !preview;
        a.preview = preview;
        a.printerIndex = 1;
        return a;
    };
}

TEST_F(CompositePrinter, APreviewWithoutPageSourceShowsAnEmptyDossierOnThePdfOutput)
{
    printer.SetDocAff(doc.get());
    TPrinterState during = psNone;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        // The state is read while the preview window is being answered, because it is back to
        // psNone once Preview returns.
        during = printer.State();
        // A default answer neither accepts nor asks for anything, so the preview closes without a
        // printing and afterPrinting stays at 0.
        return platform::PrintAnswer{};
    });
    printer.Preview(true);
    ASSERT_EQ(platform::PrintTestHook::shown().size(), 1);
    const platform::PrintSnapshot& s = platform::PrintTestHook::shown()[0];
    EXPECT_EQ(s.kind, QStringLiteral("preview"));
    EXPECT_EQ(s.printer, QStringLiteral("PDF"));
    EXPECT_EQ(s.pages, 0);
    EXPECT_EQ(during, psPreview);
    EXPECT_EQ(printer.State(), psNone);
    EXPECT_EQ(afterPrinting, 0);
}

TEST_F(CompositePrinter, PrintingDrawsEveryPageIntoThePdfAndReportsTheRun)
{
    pagesOf(3);
    printer.SetDocAff(doc.get());
    const QString pdf = dir.filePath("dossier.pdf");
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) { return accepted(pdf); });
    EXPECT_TRUE(printer.Print(true, true));
    EXPECT_EQ(printer.FPageCount, 3);
    EXPECT_EQ(afterPrinting, 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Counting the pages for the dialog draws them once more, outside the run.
    ASSERT_EQ(statesWhileDrawing.size(), 6);
    // The six records are three from the counting and three from the run; mid(3) skips the first
    // three, so only pages drawn during the run must be in psPrinting.
    EXPECT_EQ(statesWhileDrawing.mid(3), QList<TPrinterState>({psPrinting, psPrinting, psPrinting}));
    EXPECT_EQ(platform::PrintTestHook::shown()[0].pages, 3);
    EXPECT_TRUE(platform::PrintTestHook::shown()[0].previewButton);
    EXPECT_EQ(printer.State(), psNone);
}

TEST_F(CompositePrinter, ACancelledPrintDialogPrintsNothing)
{
    pagesOf(2);
    printer.SetDocAff(doc.get());
    // No handler is given, and the test relies on the dialog then counting as cancelled.
    platform::ScopedPrintAnswers answers;
    EXPECT_FALSE(printer.Print(true, true));
    EXPECT_EQ(afterPrinting, 0);
    EXPECT_FALSE(printer.PreviewChosen());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(CompositePrinter, ThePreviewChosenInThePrintDialogRunsInstead)
{
    printer.SetDocAff(doc.get());
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        // Only the print dialog is answered with a preview. The preview window that follows gets a
        // plain close, so the run ends after two windows.
        a.preview = s.kind == QLatin1String("print");
        return a;
    });
    EXPECT_FALSE(printer.Print(true, true));
    EXPECT_TRUE(printer.PreviewChosen());
    ASSERT_EQ(platform::PrintTestHook::shown().size(), 2);
    EXPECT_EQ(platform::PrintTestHook::shown()[1].kind, QStringLiteral("preview"));
    // Without the preview allowed the same answer is no print at all.
    EXPECT_FALSE(printer.Print(false, true));
    EXPECT_FALSE(printer.PreviewChosen());
    // One window more than before: the print dialog was shown again, but no preview followed it.
    EXPECT_EQ(platform::PrintTestHook::shown().size(), 3);
}

TEST_F(CompositePrinter, PrintingFromThePreviewPrintsTheDossier)
{
    pagesOf(1);
    printer.SetDocAff(doc.get());
    const QString pdf = dir.filePath("from-preview.pdf");
    // The same acceptance serves both windows: in the preview it asks for a print, and in the
    // print dialog that follows it confirms it with the PDF name.
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) { return accepted(pdf); });
    printer.Preview(false);
    ASSERT_EQ(platform::PrintTestHook::shown().size(), 2);
    EXPECT_EQ(platform::PrintTestHook::shown()[1].kind, QStringLiteral("print"));
    EXPECT_EQ(afterPrinting, 1);
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_F(CompositePrinter, AFailingPageSourceLeavesThePrinterIdle)
{
    // The return type is written out because a body that only throws would be deduced as void,
    // which does not fit a function returning the page count.
    printer.DrawDossier = [](QPrinter&, QPainter&, TProjectDocument&) -> int { throw std::runtime_error("page"); };
    printer.SetDocAff(doc.get());
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) { return accepted(); });
    // The exception must reach the caller, and the state must still be put back on the way out; a
    // printer left in psPreview would look busy to the next run.
    EXPECT_THROW(printer.Preview(false), std::runtime_error);
    EXPECT_EQ(printer.State(), psNone);
    EXPECT_EQ(afterPrinting, 0);
}

TEST_F(CompositePrinter, TheDocumentPrintedIsForgottenWhenItsWindowGoes)
{
    printer.SetDocAff(doc.get());
    EXPECT_EQ(printer.DocAff(), doc.get());
    // The window is destroyed while the printer still refers to it. DocAff has to turn null by
    // itself, as a kept pointer would dangle.
    doc.reset();
    EXPECT_EQ(printer.DocAff(), nullptr);
}

TEST(CompositePrinterPdf, ThePdfOutputGoesBesideTheProject)
{
    platform::test_support::app();
    QTemporaryDir dir;
    fer::test::SetUpConfigFolder(dir.filePath("cfg"));
    TMDIChild doc;
    doc.ForceFileName(QDir(dir.path()).filePath("Usine.afr"));
    // The project's folder and base name are kept and only the extension changes: Usine.afr gives
    // Usine.pdf. Without a document only the file name is checked, since the folder is not set by
    // this test.
    EXPECT_EQ(TFerCompositePrinterOutExt::PdfFileFor(&doc), QDir(dir.path()).filePath("Usine.pdf"));
    EXPECT_TRUE(TFerCompositePrinterOutExt::PdfFileFor(nullptr).endsWith(QStringLiteral("/Pravelo.pdf")));
}

struct PageSetup : ::testing::Test {
    void SetUp() override
    {
        platform::test_support::app();
        // Two names make index 1 a valid choice that differs from the starting index of -1.
        platform::Printer().ListPrinters = [] { return QStringList({"Bureau", "Atelier"}); };
        platform::Printer().SetPrinterIndex(-1);
    }
    void TearDown() override
    {
        platform::PrintTestHook::reset();
        platform::Printer().SetPrinterIndex(-1);
        platform::Printer().ListPrinters = nullptr;
    }
};

TEST_F(PageSetup, ThePreviewButtonClosesWithThePrinterChosen)
{
    TPageSetupDialogEx dialog;
    dialog.SetShowBtnPreview(true);
    QList<int> previews;
    bool activeDuring = false;
    dialog.OnPreviewClose = [&](int index) {
        previews << index;
        // Read inside the callback, because the flag is already down again when Execute returns.
        activeDuring = dialog.FActivePreview;
    };
    platform::ScopedPrintAnswers answers(onSecondPrinter(true));
    // False although the printer has changed: the dialog was closed for a preview and not with OK.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(previews, QList<int>({1}));
    EXPECT_TRUE(activeDuring);
    EXPECT_FALSE(dialog.FActivePreview);
    EXPECT_EQ(platform::Printer().PrinterName(), QStringLiteral("Atelier"));
    EXPECT_TRUE(platform::PrintTestHook::shown()[0].previewButton);
    EXPECT_EQ(platform::PrintTestHook::shown()[0].printers, QStringList({"Bureau", "Atelier"}));
}

TEST_F(PageSetup, WithoutItsButtonNoPreviewIsAskedAndCancelKeepsThePrinter)
{
    TPageSetupDialogEx dialog;
    int previews = 0;
    dialog.OnPreviewClose = [&](int) { ++previews; };
    {
        // The block ends the first set of answers before the second is installed below.
        platform::ScopedPrintAnswers answers(onSecondPrinter(true));
        EXPECT_FALSE(dialog.Execute());
        EXPECT_FALSE(platform::PrintTestHook::shown()[0].previewButton);
    }
    EXPECT_EQ(previews, 0);
    // The answer carried index 1, but without the button it counts as a cancel and Execute returns
    // before the closing step, so the index is never applied.
    EXPECT_EQ(platform::Printer().PrinterIndex(), -1);
    platform::ScopedPrintAnswers ok(onSecondPrinter(false));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(platform::Printer().PrinterIndex(), 1);
}

} // namespace
