#pragma once
// Answers the print windows (preview, print dialog, page setup) without a
// display. While a handler is set they do not open: they record what they
// would have shown and take their answer from the handler.
#include "platform/metafile/metafile.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// What a print window would have shown.
struct PrintSnapshot {
    QString kind;         // "preview", "print", "pagesetup", "printersetup", "gridpreview"
    QString printer;      // the chosen printer
    QStringList printers; // the printers offered
    int pages = 0;        // pages of the document shown or printed
    bool previewButton = false;
    QString document;     // the document named in the dialog
    QString location;     // where it goes: the PDF output's file, a printer's place
    QString dialogTemplate;
    int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
    QString listPages;
    // A print dialog offers the document's pages: a typed list, or a range "de ... à".
    bool pageRange = false;
    QRect margins;        // thousandths of an inch: x left, y top, width right, height bottom
    QStringList texts;    // what a preview shows (status texts ...)
};

struct PrintAnswer {
    bool accepted = false; // printed, or closed with OK
    bool preview = false;  // the preview button was pressed
    int printerIndex = -1; // the printer chosen (-1: unchanged)
    QString pdfFile;       // where the PDF output goes (empty: as proposed)
    // What the user changed in the dialog (unset: left as shown).
    std::optional<QString> listPages;
    std::optional<int> fromPage, toPage, copies;
    std::optional<bool> reverseOrder, collate, pageNumbers;
    std::optional<QRect> margins;
    std::optional<int> orientation; // 0 portrait, 1 landscape
};

// A page a print played on its device while a handler was set: the
// recorded page and the rectangle of the device (its painter's units) that
// it filled.
struct PrintedPage {
    TMetafile page;
    QRectF target;
};

class PrintTestHook {
public:
    using Handler = std::function<PrintAnswer(const PrintSnapshot&)>;

    static void setHandler(Handler handler);
    // Clears the handler and the record of shown windows.
    static void reset();
    static bool active();
    // Records the window and answers it; none without a handler.
    static std::optional<PrintAnswer> answer(const PrintSnapshot& shown);
    static const QList<PrintSnapshot>& shown();
    // The recorded pages played on a print's device are kept only once a
    // caller asks for them: a print answered through the hook (a benchmark's
    // thousands of pages) otherwise holds no page longer than a user's print.
    // reset() stops keeping them.
    static void keepPrintedPages();
    // Keeps a copy of a recorded page played on a print's device, while a
    // handler is set and the pages are asked for; reset() forgets them.
    static void pagePrinted(const TMetafile& page, const QRectF& target);
    static const QList<PrintedPage>& printedPages();
};

// Whether a scope's prints keep the pages they play (PrintTestHook::printedPages).
enum class PrintedPages { Dropped, Kept };

// Sets the hook for a test's scope: every window is closed without printing.
class ScopedPrintAnswers {
public:
    explicit ScopedPrintAnswers(PrintTestHook::Handler handler = nullptr, PrintedPages pages = PrintedPages::Dropped)
    {
        PrintTestHook::reset();
        PrintTestHook::setHandler(handler ? std::move(handler) : [](const PrintSnapshot&) { return PrintAnswer{}; });
        if (pages == PrintedPages::Kept)
            PrintTestHook::keepPrintedPages();
    }
    ~ScopedPrintAnswers() { PrintTestHook::reset(); }
};

} // namespace platform
