#pragma once
// Answers the print windows (preview, print dialog, page setup) without a
// display. While a handler is set they do not open: they record what they
// would have shown and take their answer from the handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// What a print window would have shown.
struct PrintSnapshot {
    QString kind;         // "preview", "print", "pagesetup"
    QString printer;      // the chosen printer
    QStringList printers; // the printers offered
    int pages = 0;        // pages of the document shown or printed
    bool previewButton = false;
};

struct PrintAnswer {
    bool accepted = false; // printed, or closed with OK
    bool preview = false;  // the preview button was pressed
    int printerIndex = -1; // the printer chosen (-1: unchanged)
    QString pdfFile;       // where the PDF output goes (empty: as proposed)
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
};

// Sets the hook for a test's scope: every window is closed without printing.
class ScopedPrintAnswers {
public:
    explicit ScopedPrintAnswers(PrintTestHook::Handler handler = nullptr)
    {
        PrintTestHook::reset();
        PrintTestHook::setHandler(handler ? std::move(handler) : [](const PrintSnapshot&) { return PrintAnswer{}; });
    }
    ~ScopedPrintAnswers() { PrintTestHook::reset(); }
};

} // namespace platform
