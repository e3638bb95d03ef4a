/*
 * Previews and prints the current document by handing a painter to the DrawDossier callback, which
 * does the drawing and returns the number of pages. Preview and Print can each lead to the other,
 * and both paint through draw. They share the document, the page count and a printer state that is
 * set only while a run lasts. When the print test hook is active, its answers take the place of
 * the dialogs.
 */
#include "print/composite_printer.h"

#include "document/project_document.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/std_preview_form.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace fer {

namespace {

// Resets the printer's state when a run ends, also by an exception.
class StateGuard {
public:
    StateGuard(TFerCompositePrinterOutExt& printer, TPrinterState during) : m_printer(printer)
    {
        m_printer.SetState(during);
    }
    // Goes back to psNone, not to the state before, so guards must not be nested: the inner one
    // would end the outer run's state too.
    ~StateGuard() { m_printer.SetState(psNone); }

private:
    TFerCompositePrinterOutExt& m_printer;
};

platform::PrintSnapshot snapshot(const QString& kind, int pages, bool previewButton)
{
    platform::PrintSnapshot s;
    s.kind = kind;
    s.printer = platform::Printer().PrinterName();
    s.printers = platform::Printer().Printers();
    s.pages = pages;
    s.previewButton = previewButton;
    return s;
}

} // namespace

TFerCompositePrinterOutExt::TFerCompositePrinterOutExt(QObject* owner) : QObject(owner) {}

TFerCompositePrinterOutExt::~TFerCompositePrinterOutExt() = default;

// Null when no document is set or the object held is not a TProjectDocument.
TProjectDocument* TFerCompositePrinterOutExt::DocAff() const { return qobject_cast<TProjectDocument*>(m_doc.data()); }

void TFerCompositePrinterOutExt::SetDocAff(TProjectDocument* doc) { m_doc = doc; }

TFrmStdPreview* TFerCompositePrinterOutExt::GetFrmStdPreview() const { return m_preview.data(); }

// Only the last suffix is replaced: "plan.v2.xyz" gives "plan.v2.pdf" in the same folder. Without
// a document or a file name, the result lies in the user's documents folder.
QString TFerCompositePrinterOutExt::PdfFileFor(const TProjectDocument* doc)
{
    const QString file = doc ? doc->FileName() : QString();
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Pravelo.pdf"));
}

// Returns 0 before the painter is started when there is no callback or no document, so the printer
// is not touched. Throws EPrinter when painting cannot begin on it.
int TFerCompositePrinterOutExt::draw(QPrinter& printer)
{
    TProjectDocument* doc = DocAff();
    if (!DrawDossier || !doc)
        return 0;
    QPainter painter;
    if (!painter.begin(&printer))
        throw platform::EPrinter(
            QStringLiteral("Impossible d'imprimer sur %1").arg(platform::Printer().PrinterName()).toStdString());
    const int pages = DrawDossier(printer, painter, *doc);
    painter.end();
    return pages;
}

// Counts by drawing the whole document into a temporary PDF, so it costs as much as a real run.
int TFerCompositePrinterOutExt::countPages()
{
    if (!DrawDossier || !DocAff())
        return 0;
    // Declared before the printer and so destroyed after it: the folder is removed once the
    // printer is gone.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("pages.pdf")));
    return draw(printer);
}

void TFerCompositePrinterOutExt::Preview(bool /*showConfig*/, QWidget* parent)
{
    // The wish to print is only noted inside the block and acted on after it, when the guard has
    // reset the state; Print sets psPrinting itself.
    bool printAsked = false;
    {
        StateGuard running(*this, psPreview);
        QPrinter printer(QPrinter::HighResolution);
        platform::Printer().Configure(printer, PdfFileFor(DocAff()));
        if (platform::PrintTestHook::active()) {
            FPageCount = countPages();
            printAsked = platform::PrintTestHook::answer(snapshot(QStringLiteral("preview"), FPageCount, false))
                             .value_or(platform::PrintAnswer{})
                             .accepted;
        } else {
            // Each time the form calls this, the document is drawn in full and the page count
            // replaced.
            TFrmStdPreview form(
                printer, [this](QPrinter& p) { FPageCount = draw(p); }, parent);
            // The form lives on the stack, so GetFrmStdPreview can hand it out only while the
            // dialog runs.
            m_preview = &form;
            platform::ExecDialog(form);
            printAsked = form.PrintAsked() && !form.Printing;
            m_preview = nullptr;
        }
    }
    // Passing false for bCanPreview keeps Print from leading back here; the user is still
    // prompted.
    if (printAsked)
        Print(false, true, parent);
}

// True only when at least one page was drawn. False on cancel, when there is nothing to draw, and
// when the preview was chosen instead, whatever was printed from there.
bool TFerCompositePrinterOutExt::Print(bool bCanPreview, bool bPrompt, QWidget* parentForm)
{
    m_previewChosen = false;
    QPrinter printer(QPrinter::HighResolution);
    platform::Printer().Configure(printer, PdfFileFor(DocAff()));
    if (bPrompt) {
        if (platform::PrintTestHook::active()) {
            const platform::PrintAnswer a =
                platform::PrintTestHook::answer(snapshot(QStringLiteral("print"), countPages(), bCanPreview))
                    .value_or(platform::PrintAnswer{});
            if (a.preview && bCanPreview) {
                m_previewChosen = true;
                Preview(false, parentForm);
                return false;
            }
            if (!a.accepted)
                return false;
            if (a.printerIndex >= 0) {
                platform::Printer().SetPrinterIndex(a.printerIndex);
                // The printer object was set up for the former selection, so it is configured
                // again. A negative index keeps that selection.
                platform::Printer().Configure(printer, PdfFileFor(DocAff()));
            }
            // Kept to PDF output because Qt switches a printer to PDF when it is given a file name
            // ending in ".pdf".
            if (!a.pdfFile.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat)
                printer.setOutputFileName(a.pdfFile);
        } else {
            // The dialog writes the user's choices into this same printer object, which is then
            // drawn on.
            QPrintDialog dialog(&printer, parentForm);
            dialog.setWindowTitle(QStringLiteral("Imprimer"));
            if (platform::ExecDialog(dialog) != QDialog::Accepted)
                return false;
        }
    }
    return printOn(printer);
}

bool TFerCompositePrinterOutExt::printOn(QPrinter& printer)
{
    int pages = 0;
    {
        // The block ends the psPrinting state before AfterPrinting is called. An exception from
        // draw also resets it, but leaves the former page count and skips the callback.
        StateGuard running(*this, psPrinting);
        pages = draw(printer);
    }
    FPageCount = pages;
    if (pages <= 0)
        return false;
    if (AfterPrinting)
        AfterPrinting();
    return true;
}

} // namespace fer
