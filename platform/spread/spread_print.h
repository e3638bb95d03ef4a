#pragma once
// Printing a grid: its cells laid out on pages and painted on any paged device
// (printer, PDF writer). Column widths and row heights are those of the grid.
#include "platform/spread/spread_sheet.h"

#include <QPagedPaintDevice>
#include <functional>
#include <vector>

namespace platform::spread {

// One printed page: its rows and columns.
struct PrintPage {
    int32_t col1, col2, row1, row2;
};

class SpreadPrinter {
public:
    // Pages of the grid for a printable area of the given size in the grid's pixels.
    static std::vector<PrintPage> layout(const SpreadSheet& s, const TSSPrintFormat& f, QSize area);
    // Paints the pages; abort is asked before each page and stops the job when it answers true.
    static bool print(const SpreadSheet& s, const TSSPrintFormat& f, QPagedPaintDevice& device,
                      const std::function<bool(int page)>& abort);
    // Printable area of a device in the grid's pixels (96 per inch), margins removed.
    static QSize printableArea(const TSSPrintFormat& f, const QPageLayout& layout);
};

// The library's print functions. The job goes to the given device (the print
// dialogs of the program choose it); without one nothing is printed.
bool SSSetPrintOptions(HSS h, const TSSPrintFormat* format, intptr_t printProc, intptr_t appData);
bool SSGetPrintOptions(HSS h, TSSPrintFormat* format, intptr_t* printProc, intptr_t* appData);
bool SSPrint(HSS h, const QString& jobName, const TSSPrintFormat* format, intptr_t printProc, intptr_t appData,
             const std::function<bool(int page)>& abortProc, QPagedPaintDevice* device);

} // namespace platform::spread
