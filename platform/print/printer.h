#pragma once
// The program's printer object: the printers of the print system and the one
// chosen for the next run. Where the machine has no print system, its one
// printer is the PDF output, so preview and printing still work.
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;

namespace platform {

class TTempOutput;
class TDeferredPage;
class TPrintThread;

// A printing failure of the print system (no printer, a refused page ...).
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the PDF output printer.
inline constexpr const char* kPdfPrinterName = "PDF";

// The device capabilities the drawing code asks of the printer.
enum TDeviceCap : int {
    HORZRES = 8,
    VERTRES = 10,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};

enum TPrinterOrientation { poPortrait, poLandscape };

// The resolution of the PDF output, in dots per inch.
inline constexpr int kPdfResolution = 600;

class TPrinterObject {
public:
    TPrinterObject();
    ~TPrinterObject();
    TPrinterObject(const TPrinterObject&) = delete;
    TPrinterObject& operator=(const TPrinterObject&) = delete;

    // The printers by name, the default one first; the PDF output alone when
    // the print system has none.
    QStringList Printers() const;
    // -1: the default printer.
    int PrinterIndex() const { return m_index; }
    // An index outside the list selects the default printer.
    void SetPrinterIndex(int index);
    // The chosen printer's name; empty when there is none at all.
    QString PrinterName() const;
    bool IsPdfOutput() const { return PrinterName() == QLatin1String(kPdfPrinterName); }
    // Raises EPrinter "There is no default printer currently selected" when no printer can be used.
    void CheckPrinterSelected() const;

    // The print system's printers, default first (none set: Qt's print support).
    std::function<QStringList()> ListPrinters;
    // Makes the device of the chosen printer before it is set up (none set,
    // or none given: a printer at high resolution).
    std::function<std::unique_ptr<QPrinter>()> MakeDevice;

    // ---- the chosen printer as a device (made on first use, made again when
    // the printer or the paper changes)
    TPrinterOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TPrinterOrientation orientation);
    // The chosen paper.
    QPageSize PaperSize() const { return m_paper; }
    void SetPaperSize(const QPageSize& paper);
    // The paper of the next page: a document's own (its folio template's
    // size), or the chosen paper when `paper` is not valid. The PDF output
    // takes it for each page; a printer of the print system keeps the paper
    // its job began with. The chosen paper is unchanged, and comes back
    // when the document ends.
    void SetPagePaper(const QPageSize& paper);
    // The paper the device lays its pages on now.
    QPageSize PagePaper() const { return m_pagePaper.isValid() ? m_pagePaper : m_paper; }
    int Copies() const { return m_copies; }
    void SetCopies(int copies) { m_copies = copies < 1 ? 1 : copies; }
    QString Title;
    // Where the PDF output of the next document goes.
    QString PdfFile;
    // A capability of the device (TDeviceCap); 0 for any other index.
    int GetDeviceCaps(int index) const;
    // The printer's page in device pixels (its printable area) and its paper.
    QRect PageRect() const;
    QRect PaperRect() const;

    // The job: BeginDoc opens the document (its first page), NewPage ends a
    // page and starts the next, EndDoc ends the document, Abort drops it.
    // The PDF output is written beside PdfFile under a temporary name and
    // renamed over it once whole: a failed, aborted or killed job leaves
    // PdfFile as it was (or no file). EndDoc is false when the document could
    // not be written whole (LastError says why, naming the file).
    // With `deferPages` (the PDF output only), the pages are painted on the
    // device by a thread of their own while the next ones are drawn: Canvas()
    // is then a page that keeps what is drawn on it (deferred_page.h), given
    // to that thread by NewPage and EndDoc, and a recorded page played on it
    // is played there. The device is then the thread's alone: its paper and
    // orientation change with the page that follows.
    bool Printing() const { return m_printing; }
    bool Aborted() const { return m_aborted; }
    bool DeferringPages() const { return m_thread != nullptr; }
    void BeginDoc(bool deferPages = false);
    void NewPage();
    bool EndDoc();
    void Abort();
    const QString& LastError() const { return m_lastError; }
    // The painter of the open document; none outside a job.
    QPainter* Canvas() const;
    // Pages started in the current or the last document.
    int PageNumber() const { return m_pageNumber; }
    // Forgets the device, so that the printers and the default one are read afresh.
    void Refresh();
    // The device for a job that paints itself (a grid's print): the chosen
    // printer titled with `title`, the PDF output writing PdfFile (under a
    // temporary name until EndJob). Raises EPrinter when the printer cannot print.
    QPrinter& JobDevice(const QString& title);
    // Ends such a job: the PDF output takes its name when whole. False as EndDoc.
    bool EndJob();

private:
    QPrinter& device() const;
    // The device's metrics, read once for each device, orientation and paper.
    struct TMetrics {
        int horzRes = 0, vertRes = 0, dpi = 0, physWidth = 0, physHeight = 0, offsetX = 0, offsetY = 0;
    };
    const TMetrics& metrics() const;
    // While pages are deferred, the device's measures are read on a twin of
    // it (the same paper, orientation and resolution) that prints nothing.
    const QPrinter& measured() const;
    void startDeferredPage();
    void postDeferredPage();
    bool endOnThread();
    void stopDeferring();
    std::unique_ptr<TPrintThread> m_thread;
    std::unique_ptr<QPrinter> m_twin;
    std::unique_ptr<TDeferredPage> m_deferredPage;
    std::unique_ptr<QPainter> m_deferredPainter;
    // A paper or orientation chosen since the page being drawn began; the
    // layout the page being drawn takes on the device before it starts.
    bool m_layoutChanged = false;
    bool m_pageRelayout = false;
    QPageLayout m_pageLayout;
    bool m_pageBegun = false;
    int m_index = -1;
    mutable QStringList m_names;
    mutable bool m_namesRead = false;
    mutable TMetrics m_metrics;
    mutable bool m_metricsRead = false;
    TPrinterOrientation m_orientation = poPortrait;
    QPageSize m_paper{QPageSize::A4};
    QPageSize m_pagePaper;
    int m_copies = 1;
    bool m_printing = false;
    bool m_aborted = false;
    int m_pageNumber = 0;
    mutable std::unique_ptr<QPrinter> m_device;
    mutable QString m_deviceFor;
    std::unique_ptr<QPainter> m_painter;
    // The PDF output under way, under its temporary name.
    std::unique_ptr<TTempOutput> m_pdfOutput;
    QString m_lastError;
    void startPdfOutput(QPrinter& p);
    bool finishPdfOutput();
};

// The message of a PDF file that cannot be made: the file, its folder and
// the cause (a system error's text), with what to check.
QString PdfCreationFailure(const QString& fileName, const QString& cause);

// Why the PDF file `fileName` is not whole (it does not end with its cross
// reference table where its last line says); empty when it is.
QString PdfIncompleteReason(const QString& fileName);

// The program's printer object.
TPrinterObject& Printer();

} // namespace platform
