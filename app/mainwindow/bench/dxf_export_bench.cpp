// Times the DXF export: a generated dossier of 20 diagram folios (2,000
// symbol inserts with their attributes, 10,000 texts) replayed and written as
// one drawing, and one page of 100,000 records written as one file. Each step
// runs five times; the median is held against its goal.
#include "dxfexport/dxf_export.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "projectwindow/bench/bench_goals.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

using namespace fer;
using namespace fer::bench;
using namespace platform;

namespace {

// Records synthetic drawings into metafiles in memory, then times their conversion to DXF files.
// The recorded comments carry the markers that delimit drawing, folio, block and attribute, and
// the drawing calls between them supply the content. Everything is recorded before the clock
// starts, so the timed steps cover replaying and writing. A step that returns false counts as a
// failure and ends its own series without a median.
void comment(TMetafileRecorder& r, const QString& text) { r.Comment(text.toLatin1()); }

// Font and alignment are set again for each text, so a text does not depend on what was recorded
// before it. As in GDI, the negative height asks for a character height rather than a cell height,
// and y is the baseline.
void text(TMetafileRecorder& r, int x, int y, const QString& s)
{
    TLogFont f;
    f.Height = -25;
    f.FaceName = QStringLiteral("Arial");
    r.SetFont(f);
    r.SetTextAlign(gdi::TA_BASELINE);
    r.TextOut(QPoint(x, y), s);
}

// One diagram folio placed at its column of the drawing: the frame, 100
// symbols of five kinds with their circuit attribute and 400 texts.
TMetafile folio(int page)
{
    // Folios stand side by side, 3,000 units apart and 2,970 wide: page 1 starts at 0, page 2 at
    // 3000 and page 20 at 57000, which fits the width of 20 * 3000 given to SaveDXF.
    const int x0 = (page - 1) * 3000;
    TMetafile mf(x0 + 2970, 2100);
    TMetafileRecorder r(mf);
    comment(r, DxfMarker(dxfBeginDxf) + QStringLiteral("%1 0 %2").arg(x0).arg(page));
    comment(r, DxfMarker(dxfChangeLayer) + QStringLiteral("FOLIO"));
    comment(r, DxfMarker(dxfBeginFolio) + QStringLiteral("%1 2100 %2 0").arg(x0).arg(x0 + 2970));
    r.SetPen({gdi::PS_SOLID, 3, 0});
    r.SetBrush({gdi::BS_NULL, 0, 0});
    r.Rectangle(TRect(x0 + 50, 50, x0 + 2920, 2050));
    comment(r, DxfMarker(dxfEndFolio));
    comment(r, DxfMarker(dxfChangeLayer) + QStringLiteral("SCHEMA"));
    for (int s = 0; s < 100; ++s) {
        // A grid of 25 columns and 4 rows: s = 26 gives column 1, row 1, hence x = x0 + 210 and y
        // = 650.
        const int x = x0 + 100 + (s % 25) * 110, y = 200 + (s / 25) * 450;
        // Five names shared by 100 symbols, so each name comes back 20 times in a folio. The shape
        // relative to x and y is the same each time.
        const QString name = QStringLiteral("UGN%1").arg(s % 5);
        comment(r, DxfMarker(dxfBeginBlock) + QStringLiteral("%1 %2 %3 1").arg(name).arg(x).arg(y));
        r.SetPen({gdi::PS_SOLID, 0, 0});
        r.Polyline({QPoint(x, y), QPoint(x, y + 100), QPoint(x + 40, y + 160), QPoint(x, y + 200)});
        r.Ellipse(TRect(x - 10, y + 200, x + 10, y + 220));
        comment(r, DxfMarker(dxfBeginAttDef) + QStringLiteral("\r\nCI103\r\nCircuit\r\n"));
        // The attribute differs from symbol to symbol: page 1 gives C100 to C199, page 2 goes on
        // from C200.
        text(r, x + 50, y + 80, QStringLiteral("C%1").arg(page * 100 + s));
        comment(r, DxfMarker(dxfEndAttDef));
        comment(r, DxfMarker(dxfEndBlock) + QStringLiteral("%1 %2 %3").arg(name).arg(x).arg(y));
        for (int t = 0; t < 4; ++t)
            text(r, x + 5, y + 260 + t * 30, QStringLiteral("5G%1 %2 m").arg(t + 1).arg(s));
    }
    comment(r, DxfMarker(dxfEndDxf) + QStringLiteral("0 0 %1").arg(page));
    return mf;
}

// One page of `records` records: lines, polylines, texts and pen changes.
TMetafile bigPage(int records)
{
    TMetafile mf(30000, 20000);
    TMetafileRecorder r(mf);
    int i = 0;
    // The bound is on records, not on turns, because one turn may add several, such as a pen
    // change, a move and a line. The last turn can therefore pass the requested number slightly.
    while (mf.Records().size() < records) {
        const int x = (i * 37) % 29000, y = (i * 53) % 19000;
        switch (i % 4) {
        case 0:
            // Here i is a multiple of 4, so i % 8 is 0 or 4 and the pen alternates between dashed
            // and solid.
            r.SetPen({i % 8 ? gdi::PS_SOLID : gdi::PS_DASH, i % 3, uint32_t(i % 7) * 0x202020u});
            r.MoveTo(QPoint(x, y));
            r.LineTo(QPoint(x + 100, y + 50));
            break;
        case 1:
            r.Polyline({QPoint(x, y), QPoint(x + 10, y + 20), QPoint(x + 30, y + 5)});
            break;
        case 2:
            text(r, x, y, QStringLiteral("T%1").arg(i));
            break;
        default:
            r.Rectangle(TRect(x, y, x + 40, y + 30));
            break;
        }
        ++i;
    }
    return mf;
}

// Takes a copy, so sorting leaves the caller's times in run order. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void timed(const char* what, double goal, const std::function<bool()>& step)
{
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        const auto t0 = Clock::now();
        if (!step()) {
            std::printf("%s: the export failed\n", what);
            ++failures;
            return;
        }
        ms.push_back(Ms(Clock::now() - t0));
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s (min %.1f, max %.1f)", what, *std::min_element(ms.begin(), ms.end()),
                  *std::max_element(ms.begin(), ms.end()));
    Report(line, median(ms), goal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::vector<TMetafile> folios;
    for (int p = 1; p <= 20; ++p)
        folios.push_back(folio(p));
    timed("20 diagram folios (2,000 inserts, 10,000 texts), one drawing", 2000, [&] {
        TSaveDXFParTab drawing(nullptr, 14, dir.filePath(QStringLiteral("dossier.dxf")));
        for (int p = 1; p <= 20; ++p)
            drawing.AddWMF2DXF(folios[size_t(p - 1)], p);
        return drawing.SaveDXF(2100, 20 * 3000);
    });
    const TMetafile page = bigPage(100000);
    timed("one page of 100,000 records", 1000,
          [&] { return SaveMetafileToDXF(dir.filePath(QStringLiteral("page.dxf")), page, 14); });
    return failures == 0 ? 0 : 1;
}
