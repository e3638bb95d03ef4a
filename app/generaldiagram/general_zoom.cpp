/*
 * Converts between the side of a cell in pixels, the zoom percentage, the texts of the zoom list
 * and the track bar position, with plain functions that keep no state. Sides and percentages are
 * whole numbers, so a round trip from one to the other can shift the value.
 */
#include "generaldiagram/general_zoom.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {
// Under the default rounding mode halves go to the even neighbour: 22.5 gives 22 and 23.5 gives
// 24.
int Round(double v) { return int(std::nearbyint(v)); }
} // namespace

QStringList GeneralZoomItems(bool custom)
{
    QStringList items;
    for (int z = 10; z <= 100; z += 10)
        items << QStringLiteral("%1%").arg(z);
    items << QStringLiteral("150%") << QStringLiteral("200%") << kZoomFitItem;
    if (custom)
        items << kZoomCustomItem;
    return items;
}

// With a reference of 30, zoom 75 gives 22.5, hence a side of 22, which ZoomOfCell reads back as
// 73.
int CellOfZoom(double zoom, int reference) { return std::max(2, Round(reference * zoom / 100.0)); }

int ZoomOfCell(int cell, int reference) { return reference > 0 ? Round(double(cell) / reference * 100.0) : 100; }

int LabelWidthOfZoom(int zoom, int storedWidth, int screenDpi)
{
    const int scaled = Round(double(storedWidth) * screenDpi / 96.0);
    return Round(zoom * scaled / 100.0);
}

int GeneralTrackBarPosition(int cell, int reference)
{
    const double z = reference > 0 ? cell * 100.0 / reference : 100.0;
    // A side of 60 for a reference of 30 is 200 %, placed at 100 / 3 + 100, so 133.
    return Round(z > 100 ? (z - 100) / 3 + 100 : z);
}

int ZoomOfItem(const QString& item)
{
    QString text = item.trimmed();
    if (text.isEmpty())
        text = QStringLiteral("100");
    const qsizetype percent = text.indexOf(u'%');
    if (percent >= 0)
        text = text.left(percent);
    bool ok = false;
    const int z = text.trimmed().toInt(&ok);
    return ok ? z : 100;
}

TFitZoom CalcZoomGlobal(const QSize& client, int columns, int rows, int reference, bool labels, int labelWidth,
                        int cell)
{
    int w;
    // Each pair of columns counts as one cell and one label: 10 columns with labels of 60 and
    // cells of 30 take 10 * (2 + 1) / 2 = 15 cell widths.
    if (labels && cell > 0) {
        // The number of cell widths the columns take, labels counted in cells.
        const int n = std::max(1, int(std::trunc(columns * (double(labelWidth) / cell + 1) / 2)));
        w = int(std::trunc(double(client.width()) / n));
    } else {
        w = std::max(2, int(std::trunc(double(client.width()) / std::max(columns, 1))));
    }
    const int h = std::max(2, int(std::trunc(double(client.height()) / std::max(rows, 1))));
    TFitZoom out;
    out.cell = std::max(2, std::min(w, h));
    out.zoom = ZoomOfCell(out.cell, reference);
    return out;
}

int ZoomStepCell(int cell, bool zoomIn)
{
    const int a = Round(cell * 0.2);
    // The limits are tested before the step, so a result may pass them: 399 grows by 80 to 479.
    if (zoomIn)
        return cell < 400 ? cell + a : cell;
    return cell > 5 ? cell - a : cell;
}

int ZoomToBlockCell(const QSize& client, int columns, int rows)
{
    if (columns <= 2 && rows <= 2)
        return 0;
    const int side = std::min(int(std::lround(double(client.width()) / std::max(1, columns))),
                              int(std::lround(double(client.height()) / std::max(1, rows))));
    return side >= 1 ? side : 0;
}

} // namespace fer
