// Fills a 10,000 x 30 grid, scrolls its view to the end and reads it back,
// reporting the time of each step. Run with QT_QPA_PLATFORM=offscreen.
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>

using namespace platform::spread;

// Each step ends with restart(), which returns the milliseconds passed and starts timing the next
// one. The steps build on each other: the later ones need the filled grid.
int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made.
    QApplication app(argc, argv);
    constexpr int32_t rows = 10000, cols = 30;
    SpreadView view;
    view.resize(1000, 700);
    view.show();
    HSS h = view.sheet();
    SSSetMaxCols(h, cols);
    SSSetMaxRows(h, rows);
    TSS_CellType flt;
    SSSetTypeFloat(h, &flt, 0, 6, 2, -1e9, 1e9);
    // Row -1 addresses the whole column, so columns 5 and 6 hold numbers and the other 28 keep the
    // default type.
    SSSetCellType(h, 5, -1, &flt);
    TSS_CellType integer;
    SSSetTypeInteger(h, &integer, -1000000, 1000000);
    SSSetCellType(h, 6, -1, &integer);

    QElapsedTimer t;
    t.start();
    SSSetBool(h, 8, false); // no redraw while filling
    // Columns and rows count from 1, 300,000 cells in all. Row 10 gets "2.5" in column 5, "10" in
    // column 6 and "R10C1" in column 1.
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            SSSetData(h, c, r,
                      c == 5   ? QString::number(r * 0.25)
                      : c == 6 ? QString::number(r)
                               : QStringLiteral("R%1C%2").arg(r).arg(c));
    SSSetBool(h, 8, true);
    // Handles the pending redraw inside the measured time, so the fill includes it.
    app.processEvents();
    const qint64 fill = t.restart();

    SSShowCell(h, cols, rows, 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // repaint() draws at once instead of queueing, so the painting counts as part of the scroll.
    view.repaint();
    app.processEvents();
    const qint64 scroll = t.restart();

    // The sum is printed, so the two read-back figures can be set beside each other: cell by cell
    // here, one block below.
    qint64 chars = 0;
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            chars += SSGetData(h, c, r).size();
    const qint64 read = t.restart();

    const QString block = SSClipOut(h, 1, 1, cols, rows);
    const qint64 clip = t.restart();

    std::printf("grid %d rows x %d columns\n", rows, cols);
    std::printf("fill:        %lld ms\n", static_cast<long long>(fill));
    std::printf("scroll end:  %lld ms\n", static_cast<long long>(scroll));
    std::printf("read back:   %lld ms (%lld characters)\n", static_cast<long long>(read),
                static_cast<long long>(chars));
    std::printf("clip out:    %lld ms (%lld characters)\n", static_cast<long long>(clip),
                static_cast<long long>(block.size()));
    return 0;
}
