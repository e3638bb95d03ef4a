/*
 * Prints a grid by cutting its columns and rows into bands that fit the printable area, each page
 * being one column band crossed with one row band. A page is drawn in grid pixels into a metafile,
 * which is then played on the paper or preview at the target's own scale. Layout and drawing have
 * to be given the same format, area and callback, because the drawing takes the page list as it is
 * and does not test again whether the rows fit. The SS functions at the end apply this to a grid
 * handle and the print settings kept in it.
 */
#include "platform/spread/spread_print.h"

#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/print_test_hook.h"
#include "platform/spread/cell_painter.h"
#include "platform/spread/spread_view.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform::spread {

namespace {

// Grid pixels per inch, used for the page area, the measuring image and the recorded pages alike,
// so that a width measured in one holds in the others.
constexpr double kGridDpi = 96.0;

// The range comes back 1-based and inclusive. A far end below 1 stands for the grid's last column
// or row. The result can be empty (c2 < c1), for example when x1CellRange lies beyond the last
// column, and layout() answers that with no pages.
void printRange(const SpreadSheet& s, const TSSPrintFormat& f, int32_t& c1, int32_t& r1, int32_t& c2, int32_t& r2)
{
    c1 = 1, r1 = 1, c2 = s.maxCols(), r2 = s.maxRows();
    if (f.dPrintType == SS_PRINTTYPE_CELLRANGE) {
        c1 = std::max(1, f.x1CellRange);
        r1 = std::max(1, f.y1CellRange);
        c2 = f.x2CellRange < 1 ? s.maxCols() : std::min(f.x2CellRange, s.maxCols());
        r2 = f.y2CellRange < 1 ? s.maxRows() : std::min(f.y2CellRange, s.maxRows());
    }
    // dataCount() gives 0 and 0 for a grid without contents; taking the larger of that and the
    // first column or row keeps at least one cell. With c1 = 3 and data only up to column 2, a
    // range of 3 to 10 shrinks to 3 to 3.
    if (f.fUseDataMax) {
        int32_t dc = 0, dr = 0;
        s.dataCount(dc, dr);
        c2 = std::min(c2, std::max(dc, c1));
        r2 = std::min(r2, std::max(dr, r1));
    }
}

// The column-header rows a page starts with.
int headerRows(const SpreadSheet& s) { return std::clamp(int(s.settings.colHeaderRows), 1, 16); }

// A row's heading: its own text, else its number when the headers show numbers.
QString rowHeading(const SpreadSheet& s, int32_t row)
{
    const QString text = s.data(SS_HEADER, row);
    return text.isEmpty() && s.settings.rowHeaderDisplay == 1 ? QString::number(row) : text;
}

} // namespace

// Works from the full page and takes off only the margins of the format. A page of 8 by 10 inches
// with half-inch margins leaves 7 by 9 inches, so 672 by 864 pixels; at zoom 2 it is 336 by 432,
// which holds fewer cells and is enlarged when the page is played on the same paper.
QSize SpreadPrinter::printableArea(const TSSPrintFormat& f, const QPageLayout& layout)
{
    const QSizeF inches = layout.fullRect(QPageLayout::Inch).size();
    const double w = inches.width() - f.fMarginLeft - f.fMarginRight;
    const double h = inches.height() - f.fMarginTop - f.fMarginBottom;
    // A factor of 0.05 or less counts as no zoom, which also keeps the divisions below away from
    // zero.
    const double zoom = f.wScalingMethod == 1 && f.ZoomFactor > 0.05 ? f.ZoomFactor : 1.0;
    return QSize(std::max(1, int(w * kGridDpi / zoom)), std::max(1, int(h * kGridDpi / zoom)));
}

// Fills each band until the next column or row would no longer fit. Sizes come from the same pixel
// functions that drawPage() uses, so both must be changed together.
std::vector<PrintPage> SpreadPrinter::layout(const SpreadSheet& s, const TSSPrintFormat& f, QSize area)
{
    int32_t c1, r1, c2, r2;
    printRange(s, f, c1, r1, c2, r2);
    std::vector<PrintPage> pages;
    if (c2 < c1 || r2 < r1)
        return pages;
    // The headings are repeated on every page, so each band starts with their size already used
    // up. All heading rows take the height of row 1, as in drawPage().
    const int headerH = f.fShowColHeaders ? headerRows(s) * s.rowHeightPixels(1) : 0;
    const int headerW = f.fShowRowHeaders ? s.colWidthPixels(SS_HEADER) : 0;
    // Column bands across, then row bands down, for each band.
    std::vector<std::pair<int32_t, int32_t>> colBands, rowBands;
    for (int32_t c = c1; c <= c2;) {
        int w = headerW;
        int32_t last = c;
        for (int32_t k = c; k <= c2; ++k) {
            // Hidden columns take no room but stay inside the band; drawPage() skips them.
            const int cw = s.isColHidden(k) ? 0 : s.colWidthPixels(k);
            // The test k > c lets the first column in even when it is wider than the page, so a
            // band is never empty and the outer loop moves on. With an area of 600, a heading of
            // 40 and columns of 200, the sums are 240, 440 and 640, so the band holds two columns.
            if (w + cw > area.width() && k > c)
                break;
            w += cw;
            last = k;
            if (s.sheet().cols.size() >= size_t(k) && s.colData(k) && s.colData(k)->pageBreak && k > c)
                break;
        }
        colBands.emplace_back(c, last);
        c = last + 1;
    }
    for (int32_t r = r1; r <= r2;) {
        int h = headerH;
        int32_t last = r;
        for (int32_t k = r; k <= r2; ++k) {
            const int rh = s.isRowHidden(k) ? 0 : s.rowHeightPixels(k);
            if (h + rh > area.height() && k > r)
                break;
            h += rh;
            last = k;
            if (const RowData* rd = s.rowData(k); rd && rd->pageBreak && k > r)
                break;
        }
        rowBands.emplace_back(r, last);
        r = last + 1;
    }
    // Pages run down first and then across: two column bands A and B with two row bands 1 and 2
    // give A1, A2, B1, B2.
    for (const auto& cb : colBands)
        for (const auto& rb : rowBands)
            pages.push_back({cb.first, cb.second, rb.first, rb.second});
    // The page range is cut from the finished list, so its numbers count the pages of the whole
    // print. Pages 2 to 3 of 5 keep the elements 1 and 2; from then on the callback sees them as
    // pages 1 and 2 of 2.
    if (f.dPrintType == SS_PRINTTYPE_PAGERANGE) {
        const int first = std::max<int>(1, f.nPageStart);
        const int last = f.nPageEnd < 1 ? int(pages.size()) : std::min<int>(f.nPageEnd, int(pages.size()));
        if (first > last)
            return {};
        pages = std::vector<PrintPage>(pages.begin() + (first - 1), pages.begin() + last);
    }
    return pages;
}

namespace {

// The header and footer heights a callback asks for, in grid pixels.
void bandHeights(const TSSPrintProc* proc, intptr_t appData, int& header, int& footer)
{
    header = footer = 0;
    if (!proc || !*proc)
        return;
    // The callback needs a painter to measure its fonts before any page exists. The image is set
    // to the grid's resolution, 96 / 0.0254 or 3779 dots per metre, so the heights come out in
    // grid pixels.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    scratch.setDotsPerMeterX(int(kGridDpi / 0.0254));
    scratch.setDotsPerMeterY(int(kGridDpi / 0.0254));
    QPainter p(&scratch);
    // Neither the page width nor the page count is known yet, so the callback gets zeros here and
    // page number 0.
    const TSSPrintPageInfo info;
    header = std::max(0, (*proc)(p, SS_PRINT_HEADERHEIGHT, 0, appData, info));
    footer = std::max(0, (*proc)(p, SS_PRINT_FOOTERHEIGHT, 0, appData, info));
}

} // namespace

std::vector<PrintPage> SpreadPrinter::layoutWithBands(const SpreadSheet& s, const TSSPrintFormat& f, QSize area,
                                                      const TSSPrintProc* proc, intptr_t appData)
{
    int header, footer;
    bandHeights(proc, appData, header, footer);
    // At least one pixel of height remains even when the bands ask for more than the page;
    // layout() then puts one visible row on each page.
    area.setHeight(std::max(1, area.height() - header - footer));
    return layout(s, f, area);
}

namespace {

// A cell's text as it fits its cell: one line, cut with an ellipsis when too
// wide, as the grid shows it.
QString fittedText(const QString& text, const QFontMetricsF& fm, double width)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    return fm.horizontalAdvance(line) <= width ? line : fm.elidedText(line, Qt::ElideRight, width);
}

// The outline of a cell as its four edges, from corner to corner: two cells
// side by side share the line between them.
void outline(QPainter& p, const QRect& r)
{
    // QRect::right() is left + width - 1, so the far edges are computed here. A cell at 0 with
    // width 50 gets its right line at 50, which is where its neighbour starts.
    const QPointF a(r.left(), r.top()), b(r.left() + r.width(), r.top()), c(r.left() + r.width(), r.top() + r.height()),
        d(r.left(), r.top() + r.height());
    const QLineF edges[] = {{a, b}, {b, c}, {c, d}, {d, a}};
    p.drawLines(edges, 4);
}

// The page in the grid's pixels: the header band, the column headers, the
// cells of the page's rows and columns and the footer band.
void drawPage(const SpreadSheet& s, const TSSPrintFormat& f, const std::vector<PrintPage>& pages, int index,
              QPainter& p, const QSize& size, const TSSPrintProc* proc, intptr_t appData)
{
    // The index is not tested here; recordPage() has done so.
    const PrintPage& pg = pages[size_t(index)];
    const bool banded = proc && *proc;
    TSSPrintPageInfo info;
    info.width = size.width();
    info.pageCount = int(pages.size());
    // The bands are written in the grid's own font.
    p.setFont(s.settings.defaultFont);
    // The heights are asked again for the real page. The layout asked with page 0, so a callback
    // has to give the same heights both times, or the rows laid out no longer match the room
    // between the bands.
    const int headerBand = banded ? std::max(0, (*proc)(p, SS_PRINT_HEADERHEIGHT, index + 1, appData, info)) : 0;
    const int footerBand = banded ? std::max(0, (*proc)(p, SS_PRINT_FOOTERHEIGHT, index + 1, appData, info)) : 0;
    if (banded) {
        // Saved and restored around each call, so that a font, pen or shift set by the callback
        // does not reach the cells.
        p.save();
        (*proc)(p, SS_PRINT_HEADER, index + 1, appData, info);
        p.restore();
        p.save();
        p.translate(0, size.height() - footerBand);
        (*proc)(p, SS_PRINT_FOOTER, index + 1, appData, info);
        p.restore();
    }
    p.save();
    p.translate(0, headerBand);
    const int rowH = s.rowHeightPixels(1);
    const int headerH = f.fShowColHeaders ? headerRows(s) * rowH : 0;
    const int headerW = f.fShowRowHeaders ? s.colWidthPixels(SS_HEADER) : 0;
    const QPen gridPen(Qt::black, 0);
    // Paints back to front: cell colour, heading grey, grid lines, text. An empty cell still gets
    // its fill and lines, since the empty text is tested only after them.
    auto drawCell = [&](const QRect& r, const QString& text, const QFont& font, SSColor back, SSColor fore,
                        Qt::Alignment align, bool header) {
        if (f.fDrawColors && back >= 0)
            p.fillRect(r, toQColor(back));
        if (header)
            p.fillRect(r, QColor(0xE8, 0xE8, 0xE8));
        if (f.fShowGrid) {
            p.setPen(gridPen);
            outline(p, r);
        }
        if (text.isEmpty())
            return;
        // The text at the cell's own font size, inside the cell less its
        // margins, the cell its clip.
        const QRect inner = r.adjusted(2, 0, -2, 0);
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.setFont(font);
        // Measured for the painter's own device, so that the place where the text is cut agrees
        // with the width it is drawn at.
        const QFontMetricsF fm(font, p.device());
        p.setPen(f.fDrawColors && fore >= 0 ? toQColor(fore) : QColor(Qt::black));
        p.drawText(inner, int(align) | Qt::TextSingleLine, fittedText(text, fm, inner.width()));
        p.restore();
    };
    const Qt::Alignment headerAlign = Qt::AlignVCenter | Qt::AlignLeft;
    // y runs on from the heading rows through the data rows and ends as the height of the whole
    // table, which the border below uses.
    int y = 0;
    // Every column-header row heads every page.
    for (int k = 0; headerH > 0 && k < headerRows(s); ++k) {
        int x = headerW;
        if (headerW > 0)
            drawCell(QRect(0, y, headerW, rowH), QString(), s.font(SS_HEADER, SS_HEADER + k), kNoColor, kNoColor,
                     headerAlign, true);
        for (int32_t c = pg.col1; c <= pg.col2; ++c) {
            if (s.isColHidden(c))
                continue;
            const int w = s.colWidthPixels(c);
            drawCell(QRect(x, y, w, rowH), s.data(c, SS_HEADER + k), s.font(c, SS_HEADER + k), kNoColor, kNoColor,
                     headerAlign, true);
            x += w;
        }
        y += rowH;
    }
    for (int32_t r = pg.row1; r <= pg.row2; ++r) {
        if (s.isRowHidden(r))
            continue;
        const int h = s.rowHeightPixels(r);
        if (headerW > 0)
            drawCell(QRect(0, y, headerW, h), rowHeading(s, r), s.font(SS_HEADER, r), kNoColor, kNoColor,
                     headerAlign, true);
        int x = headerW;
        for (int32_t c = pg.col1; c <= pg.col2; ++c) {
            if (s.isColHidden(c))
                continue;
            const int w = s.colWidthPixels(c);
            // Both are filled by color() before use, with kNoColor where nothing is set.
            SSColor back, fore;
            s.color(c, r, back, fore);
            drawCell(QRect(x, y, w, h), s.data(c, r), s.font(c, r), back, fore, cellAlignment(s.cellTypeRef(c, r)),
                     false);
            x += w;
        }
        y += h;
    }
    // The frame spans the headings and the visible columns; hidden ones are left out of the sum as
    // they were left out above.
    if (f.fDrawBorder) {
        int w = headerW;
        for (int32_t c = pg.col1; c <= pg.col2; ++c)
            w += s.isColHidden(c) ? 0 : s.colWidthPixels(c);
        p.setPen(gridPen);
        outline(p, QRect(0, 0, std::max(1, w), y));
    }
    p.restore();
}

} // namespace

TMetafile SpreadPrinter::recordPage(const SpreadSheet& s, const TSSPrintFormat& f, const std::vector<PrintPage>& pages,
                                    int index, QSize size, const TSSPrintProc* proc, intptr_t appData)
{
    TMetafile page(std::max(1, size.width()), std::max(1, size.height()), kGridDpi, kGridDpi);
    if (index < 0 || size_t(index) >= pages.size())
        return page;
    TMetafileCanvas canvas(page, kGridDpi, kGridDpi);
    drawPage(s, f, pages, index, canvas.painter(), QSize(page.Width(), page.Height()), proc, appData);
    canvas.End();
    return page;
}

// scale is the number of painter units per grid pixel. A rectangle of 480 by 640 at scale 0.5 is
// recorded as 960 by 1280 grid pixels and played back at half size. The target size is taken from
// the recorded page, so rounding does not stretch it.
void SpreadPrinter::paintPage(const SpreadSheet& s, const TSSPrintFormat& f, const std::vector<PrintPage>& pages,
                              int index, QPainter& p, const QRectF& pageRect, double scale, const TSSPrintProc* proc,
                              intptr_t appData)
{
    if (scale <= 0)
        return;
    const QSize size(int(std::lround(pageRect.width() / scale)), int(std::lround(pageRect.height() / scale)));
    const TMetafile page = recordPage(s, f, pages, index, size, proc, appData);
    PlayMetafile(p, page, QRectF(pageRect.topLeft(), QSizeF(page.Width() * scale, page.Height() * scale)));
}

bool SpreadPrinter::print(const SpreadSheet& s, const TSSPrintFormat& f, QPagedPaintDevice& device,
                          const std::function<bool(int page)>& abort, const TSSPrintProc* proc, intptr_t appData)
{
    // Has to come before the page area is computed and the painter begins, as both depend on the
    // page layout. Other values leave the device's orientation as it is.
    if (f.wOrientation == 1 || f.wOrientation == 2)
        device.setPageOrientation(f.wOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The margins of the print settings become the device's: painting starts at their corner.
    device.setPageMargins(
        QMarginsF(f.fMarginLeft * 72.0, f.fMarginTop * 72.0, f.fMarginRight * 72.0, f.fMarginBottom * 72.0),
        QPageLayout::Point);
    // printableArea() starts from the full page, so the margins just given to the device are not
    // taken off twice.
    const QSize area = printableArea(f, device.pageLayout());
    const auto pages = layoutWithBands(s, f, area, proc, appData);
    if (pages.empty())
        return false;
    QPainter p;
    if (!p.begin(&device))
        return false;
    // Each page is drawn in the grid's pixels and played on the device's page.
    const QRectF target(0, 0, device.width(), device.height());
    for (size_t i = 0; i < pages.size(); ++i) {
        // Asked with the 1-based page number before newPage(), so a stopped job does not end in an
        // empty page.
        if (abort && abort(int(i) + 1)) {
            p.end();
            return false;
        }
        // Beginning the painter has already opened the first page.
        if (i > 0)
            device.newPage();
        const TMetafile page = recordPage(s, f, pages, int(i), area, proc, appData);
        PrintTestHook::pagePrinted(page, target);
        PlayMetafile(p, page, target);
    }
    return p.end();
}

// Only the address of the callback is kept, so the function object must live as long as the
// setting: SSGetPrintPageCount() calls it later.
bool SSSetPrintOptions(HSS h, const TSSPrintFormat* format, intptr_t printProc, intptr_t appData)
{
    if (!h || !format)
        return false;
    h->settings.printFormat = *format;
    h->settings.printProc = printProc;
    h->settings.printAppData = appData;
    return true;
}

bool SSGetPrintOptions(HSS h, TSSPrintFormat* format, intptr_t* printProc, intptr_t* appData)
{
    if (!h)
        return false;
    if (format)
        *format = h->settings.printFormat;
    if (printProc)
        *printProc = h->settings.printProc;
    if (appData)
        *appData = h->settings.printAppData;
    return true;
}

// A null format falls back to the one kept in the grid, while the callback and its data come from
// the arguments alone. A non-zero printProc must be the address of a TSSPrintProc; 0 prints
// without bands.
bool SSPrint(HSS h, const QString& jobName, const TSSPrintFormat* format, intptr_t printProc, intptr_t appData,
             const std::function<bool(int page)>& abortProc, QPagedPaintDevice* device)
{
    if (!h || !device)
        return false;
    (void)jobName; // the device carries the document name
    return SpreadPrinter::print(*h, format ? *format : h->settings.printFormat, *device, abortProc,
                                reinterpret_cast<const TSSPrintProc*>(printProc), appData);
}

int32_t SSGetPrintPageCount(HSS h)
{
    if (!h)
        return 0;
    // Counted on the grid's print settings and an A4 page in their
    // orientation, as the print lays it out.
    const QPageLayout a4(QPageSize(QPageSize::A4),
                         h->settings.printFormat.wOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF());
    // The count runs the stored callback for its band heights and respects a stored page range, so
    // a range of pages 2 to 3 counts as 2.
    return int32_t(SpreadPrinter::layoutWithBands(*h, h->settings.printFormat,
                                                  SpreadPrinter::printableArea(h->settings.printFormat, a4),
                                                  reinterpret_cast<const TSSPrintProc*>(h->settings.printProc),
                                                  h->settings.printAppData)
                       .size());
}

} // namespace platform::spread
