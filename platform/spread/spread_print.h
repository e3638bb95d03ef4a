#pragma once
// Printing a grid: its cells laid out on pages and painted on any paged device
// (printer, PDF writer). Column widths and row heights are those of the grid.
#include "platform/metafile/metafile.h"
#include "platform/spread/spread_sheet.h"

#include <QPagedPaintDevice>
#include <functional>
#include <vector>

namespace platform::spread {

// One printed page: its rows and columns.
struct PrintPage {
    int32_t col1, col2, row1, row2;
};

// The page callback of a print (its printProc is the address of one, kept
// alive by the caller): command 0 answers the header height and 1 the footer
// height (in the painter's units), 2 paints the header and 3 the footer, the
// painter's origin at the top left of the band.
enum : int { SS_PRINT_HEADERHEIGHT = 0, SS_PRINT_FOOTERHEIGHT = 1, SS_PRINT_HEADER = 2, SS_PRINT_FOOTER = 3 };
struct TSSPrintPageInfo {
    int width = 0;     // the band's width (painter's units)
    int pageCount = 0; // pages of the print
};
using TSSPrintProc =
    std::function<int(QPainter& painter, int command, int page, intptr_t appData, const TSSPrintPageInfo& info)>;

class SpreadPrinter {
public:
    // Pages of the grid for a printable area of the given size in the grid's pixels.
    static std::vector<PrintPage> layout(const SpreadSheet& s, const TSSPrintFormat& f, QSize area);
    // Paints the pages; abort is asked before each page and stops the job when it answers true.
    static bool print(const SpreadSheet& s, const TSSPrintFormat& f, QPagedPaintDevice& device,
                      const std::function<bool(int page)>& abort, const TSSPrintProc* proc = nullptr,
                      intptr_t appData = 0);
    // Page `index` (0-based) of `pages` recorded on a page of `size` grid
    // pixels: each cell's text at its font's size inside its cell (cut with
    // an ellipsis when it is too wide), as the grid shows it. An index
    // outside the pages gives an empty page.
    static TMetafile recordPage(const SpreadSheet& s, const TSSPrintFormat& f, const std::vector<PrintPage>& pages,
                                int index, QSize size, const TSSPrintProc* proc, intptr_t appData);
    // Paints page `index` (0-based) of `pages` into the page rectangle of a painter
    // whose units are `scale` grid pixels (its recorded page played there).
    static void paintPage(const SpreadSheet& s, const TSSPrintFormat& f, const std::vector<PrintPage>& pages,
                          int index, QPainter& p, const QRectF& page, double scale, const TSSPrintProc* proc,
                          intptr_t appData);
    // The pages of a grid on an area, less the header and footer its callback asks for.
    static std::vector<PrintPage> layoutWithBands(const SpreadSheet& s, const TSSPrintFormat& f, QSize area,
                                                  const TSSPrintProc* proc, intptr_t appData);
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
