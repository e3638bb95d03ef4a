#include "platform/spread/spread_print.h"

#include <QPainter>
#include <cmath>

namespace platform::spread {

namespace {

constexpr double kGridDpi = 96.0;

void printRange(const SpreadSheet& s, const TSSPrintFormat& f, int32_t& c1, int32_t& r1, int32_t& c2, int32_t& r2)
{
    c1 = 1, r1 = 1, c2 = s.maxCols(), r2 = s.maxRows();
    if (f.dPrintType == SS_PRINTTYPE_CELLRANGE) {
        c1 = std::max(1, f.x1CellRange);
        r1 = std::max(1, f.y1CellRange);
        c2 = f.x2CellRange < 1 ? s.maxCols() : std::min(f.x2CellRange, s.maxCols());
        r2 = f.y2CellRange < 1 ? s.maxRows() : std::min(f.y2CellRange, s.maxRows());
    }
    if (f.fUseDataMax) {
        int32_t dc = 0, dr = 0;
        s.dataCount(dc, dr);
        c2 = std::min(c2, std::max(dc, c1));
        r2 = std::min(r2, std::max(dr, r1));
    }
}

} // namespace

QSize SpreadPrinter::printableArea(const TSSPrintFormat& f, const QPageLayout& layout)
{
    const QSizeF inches = layout.fullRect(QPageLayout::Inch).size();
    const double w = inches.width() - f.fMarginLeft - f.fMarginRight;
    const double h = inches.height() - f.fMarginTop - f.fMarginBottom;
    const double zoom = f.wScalingMethod == 1 && f.ZoomFactor > 0.05 ? f.ZoomFactor : 1.0;
    return QSize(std::max(1, int(w * kGridDpi / zoom)), std::max(1, int(h * kGridDpi / zoom)));
}

std::vector<PrintPage> SpreadPrinter::layout(const SpreadSheet& s, const TSSPrintFormat& f, QSize area)
{
    int32_t c1, r1, c2, r2;
    printRange(s, f, c1, r1, c2, r2);
    std::vector<PrintPage> pages;
    if (c2 < c1 || r2 < r1)
        return pages;
    const int headerH = f.fShowColHeaders ? s.rowHeightPixels(1) : 0;
    const int headerW = f.fShowRowHeaders ? s.colWidthPixels(SS_HEADER) : 0;
    // Column bands across, then row bands down, for each band.
    std::vector<std::pair<int32_t, int32_t>> colBands, rowBands;
    for (int32_t c = c1; c <= c2;) {
        int w = headerW;
        int32_t last = c;
        for (int32_t k = c; k <= c2; ++k) {
            const int cw = s.isColHidden(k) ? 0 : s.colWidthPixels(k);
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
    for (const auto& cb : colBands)
        for (const auto& rb : rowBands)
            pages.push_back({cb.first, cb.second, rb.first, rb.second});
    if (f.dPrintType == SS_PRINTTYPE_PAGERANGE) {
        const int first = std::max<int>(1, f.nPageStart);
        const int last = f.nPageEnd < 1 ? int(pages.size()) : std::min<int>(f.nPageEnd, int(pages.size()));
        if (first > last)
            return {};
        pages = std::vector<PrintPage>(pages.begin() + (first - 1), pages.begin() + last);
    }
    return pages;
}

bool SpreadPrinter::print(const SpreadSheet& s, const TSSPrintFormat& f, QPagedPaintDevice& device,
                          const std::function<bool(int page)>& abort)
{
    if (f.wOrientation == 1 || f.wOrientation == 2)
        device.setPageOrientation(f.wOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The margins of the print settings become the device's: painting starts at their corner.
    device.setPageMargins(
        QMarginsF(f.fMarginLeft * 72.0, f.fMarginTop * 72.0, f.fMarginRight * 72.0, f.fMarginBottom * 72.0),
        QPageLayout::Point);
    const QSize area = printableArea(f, device.pageLayout());
    const auto pages = layout(s, f, area);
    if (pages.empty())
        return false;
    QPainter p;
    if (!p.begin(&device))
        return false;
    const double zoom = f.wScalingMethod == 1 && f.ZoomFactor > 0.05 ? f.ZoomFactor : 1.0;
    const double scale = device.logicalDpiX() / kGridDpi * zoom;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (abort && abort(int(i) + 1)) {
            p.end();
            return false;
        }
        if (i > 0)
            device.newPage();
        const PrintPage& pg = pages[i];
        p.save();
        p.scale(scale, scale);
        const int headerH = f.fShowColHeaders ? s.rowHeightPixels(1) : 0;
        const int headerW = f.fShowRowHeaders ? s.colWidthPixels(SS_HEADER) : 0;
        auto drawCell = [&](const QRect& r, const QString& text, const QFont& font, SSColor back, bool header) {
            if (f.fDrawColors && back >= 0)
                p.fillRect(r, QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
            if (header)
                p.fillRect(r, QColor(0xE8, 0xE8, 0xE8));
            if (f.fShowGrid)
                p.drawRect(r);
            p.setFont(font);
            p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        };
        int y = 0;
        if (headerH > 0) {
            int x = headerW;
            for (int32_t c = pg.col1; c <= pg.col2; ++c) {
                if (s.isColHidden(c))
                    continue;
                const int w = s.colWidthPixels(c);
                drawCell(QRect(x, 0, w, headerH), s.data(c, SS_HEADER), s.font(c, SS_HEADER), kNoColor, true);
                x += w;
            }
            y = headerH;
        }
        for (int32_t r = pg.row1; r <= pg.row2; ++r) {
            if (s.isRowHidden(r))
                continue;
            const int h = s.rowHeightPixels(r);
            if (headerW > 0)
                drawCell(QRect(0, y, headerW, h), s.data(SS_HEADER, r), s.font(SS_HEADER, r), kNoColor, true);
            int x = headerW;
            for (int32_t c = pg.col1; c <= pg.col2; ++c) {
                if (s.isColHidden(c))
                    continue;
                const int w = s.colWidthPixels(c);
                SSColor back, fore;
                s.color(c, r, back, fore);
                drawCell(QRect(x, y, w, h), s.data(c, r), s.font(c, r), back, false);
                x += w;
            }
            y += h;
        }
        if (f.fDrawBorder)
            p.drawRect(QRect(0, 0,
                             std::max(
                                 1, headerW +
                                        [&] {
                                            int w = 0;
                                            for (int32_t c = pg.col1; c <= pg.col2; ++c)
                                                w += s.isColHidden(c) ? 0 : s.colWidthPixels(c);
                                            return w;
                                        }()),
                             y));
        p.restore();
    }
    return p.end();
}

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

bool SSPrint(HSS h, const QString& jobName, const TSSPrintFormat* format, intptr_t, intptr_t,
             const std::function<bool(int page)>& abortProc, QPagedPaintDevice* device)
{
    if (!h || !device)
        return false;
    (void)jobName; // the device carries the document name
    return SpreadPrinter::print(*h, format ? *format : h->settings.printFormat, *device, abortProc);
}

int32_t SSGetPrintPageCount(HSS h)
{
    if (!h)
        return 0;
    // Counted on the grid's print settings and an A4 portrait page.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return int32_t(
        SpreadPrinter::layout(*h, h->settings.printFormat, SpreadPrinter::printableArea(h->settings.printFormat, a4))
            .size());
}

} // namespace platform::spread
