// The print actions: the in-place preview inside its target form, and the
// actions without a printer-out.
#include "print/framework/preview_windows.h"
#include "helpers/dxf_export_flag.h"
#include "print/framework/print_actions.h"
#include "print/framework/print_globals.h"
#include "platform/print/printer.h"
#include "print_test_support.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace fer;
using namespace fer::print_test;

namespace {

struct Actions : PdfPrinterFixture {};

TEST_F(Actions, TheInPlacePreviewReplacesTheFormsContentUntilItCloses)
{
    QWidget form;
    auto* content = new QLabel(QStringLiteral("Tableau"), &form);
    form.resize(800, 600);
    form.show();
    TPrinterOut printer;
    numberedPages(printer, 2);
    TFilePreview preview;
    preview.SetPrinterOut(&printer);
    preview.ExecuteTarget(&form);
    ASSERT_TRUE(TFilePreview::InPreview());
    TFrmPrevAction* window = TFilePreview::PreviewWindow();
    EXPECT_TRUE(content->isHidden());
    EXPECT_EQ(window->PPreview->PageCount(), 2);
    EXPECT_EQ(printer.State, psPreview);
    // A second execution opens no second preview.
    preview.ExecuteTarget(&form);
    EXPECT_EQ(TFilePreview::PreviewWindow(), window);
    // Closing the form ends the preview and keeps the form.
    QCloseEvent close;
    QCoreApplication::sendEvent(&form, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(TFilePreview::InPreview());
    EXPECT_FALSE(content->isHidden());
    EXPECT_EQ(printer.State, psNone);
}

TEST_F(Actions, ActionsWithoutPrinterOutDoNothing)
{
    QWidget form;
    TFilePreview preview;
    preview.ExecuteTarget(&form);
    EXPECT_FALSE(TFilePreview::InPreview());
    TFilePrint print;
    print.Execute();
    TFilePageSetupEx setup;
    setup.Execute();
    EXPECT_TRUE(platform::PrintTestHook::shown().isEmpty());
    EXPECT_EQ(print.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

} // namespace

namespace {

// The preview window opens with the size the user left it at.
TEST_F(Actions, ThePreviewWindowKeepsItsSizeBetweenUses)
{
    {
        TFrmStdPreview first(nullptr, nullptr);
        first.show();
        first.resize(1000, 600);
        first.hide();
    }
    TFrmStdPreview second(nullptr, nullptr);
    EXPECT_EQ(second.size(), QSize(1000, 600));
}

} // namespace

namespace {

// "Enregistrer un DXF" writes the page on show as an R14 drawing with its texts.
TEST_F(Actions, ThePageOnShowIsSavedAsADxfDrawing)
{
    QTemporaryDir dir;
    TPrinterOut printer;
    numberedPages(printer, 2, QStringLiteral("Folio "));
    TFrmStdPreview preview(nullptr, nullptr);
    preview.show();
    preview.SetPrinterOut(&printer);
    QString filter, proposed;
    preview.ChooseFileName = [&](const QString& f, const QString& p) {
        filter = f;
        proposed = p;
        return dir.filePath(QStringLiteral("page"));
    };
    // The dossier's PDF goes beside the project: the page is offered there, under the project's name.
    const QString pdfBefore = platform::Printer().PdfFile;
    platform::Printer().PdfFile = dir.filePath(QStringLiteral("Exemple.pdf"));
    // The state the printer-out is in while its preview shows.
    printer.State = psPreview;
    preview.ActDXFExecute();
    EXPECT_EQ(filter, QStringLiteral("Autocad R14 DXF (*.dxf)|*.dxf"));
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("Exemple_page1.dxf")));
    QFile file(dir.filePath(QStringLiteral("page.dxf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dxf = file.readAll();
    EXPECT_TRUE(dxf.contains("AC1014"));
    EXPECT_TRUE(dxf.contains("\nFolio 1\n"));
    // Drawn for the export only: the instructions are off again.
    EXPECT_FALSE(DxfExportFlag);
    printer.State = psNone;
    platform::Printer().PdfFile = pdfBefore;
}

} // namespace

namespace {

// "Imprimer" of the preview writes the document, says a failure, and shows
// the page again as it was shown: laid on the preview's page, not on the
// printer's the print took.
TEST_F(Actions, ThePreviewsPrintWritesTheDocumentAndShowsThePageAsBefore)
{
    TPrinterOut printer;
    numberedPages(printer, 2, QStringLiteral("Folio "));
    TFrmStdPreview preview(nullptr, nullptr);
    preview.resize(900, 700);
    preview.show();
    printer.State = psPreview;
    preview.SetPrinterOut(&printer);
    QCoreApplication::processEvents();
    const TPageRect shown = printer.RectPage();
    ASSERT_GT(shown.Width(), 0);
    ASSERT_LT(shown.Width(), printer.PrinterRectPage().Width()) << "the screen's page is smaller than the printer's";
    {
        platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("apercu.pdf")); });
        preview.ActPrintExecute();
    }
    EXPECT_EQ(pdfPages(file("apercu.pdf")), 2);
    EXPECT_TRUE(pdfText(file("apercu.pdf")).contains(QStringLiteral("Folio 2")));
    EXPECT_EQ(printer.State, psPreview);
    EXPECT_EQ(printer.RectPage().Width(), shown.Width());
    EXPECT_EQ(printer.RectPage().Height(), shown.Height());
    // A print that cannot start is said, and the preview stays.
    messages.clear();
    {
        platform::ScopedPrintAnswers answers(
            [this](const platform::PrintSnapshot&) { return acceptInto(file("absent/apercu.pdf")); });
        preview.ActPrintExecute();
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("apercu.pdf"))) << messages.first().toStdString();
    EXPECT_EQ(printer.State, psPreview);
    printer.State = psNone;
}

} // namespace
