#include "boarddiagram/block_picture.h"

#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "helpers/rec_array.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QFontMetricsF>
#include <cmath>

namespace fer {

namespace {

int Round(double v) { return int(std::nearbyint(v)); }

constexpr int kCell = 30;
constexpr int kPictureHeight = 390;

bool IsDistribution(uint8_t t) { return t >= 26 && t <= 28; }

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The column of a mark: the column of that name, else the incoming column
// that circuit feeds; 0 when none.
int ColumnOf(const TBoardDiagram& model, const QString& mark)
{
    if (mark.isEmpty())
        return 0;
    const int n = model.SymbScr.Count();
    for (int c = 1; c <= n; ++c)
        if (Same(model.SymbScr.At(c - 1).Name, mark))
            return c;
    for (int c = 1; c <= n; ++c)
        if (Same(model.SymbScr.At(c - 1).CirAmont, mark))
            return c;
    return 0;
}

// The first column: item 0's (the diagram built again once when it is not
// there), else that of the first later item found.
int FirstColumn(TBoardDiagram& model, const TCirArray& records)
{
    const TTRec first = records.Items(0);
    if (!IsDistribution(first.recordType())) {
        const QString mark = first.Cir.DataSais.RepCir.text();
        if (const int c = ColumnOf(model, mark))
            return c;
        model.BuildDonDist(true);
        if (const int c = ColumnOf(model, mark))
            return c;
    }
    for (int i = 1; i < records.Count(); ++i) {
        const TTRec item = records.Items(i);
        if (IsDistribution(item.recordType()))
            continue;
        if (const int c = ColumnOf(model, item.Cir.DataSais.RepCir.text()))
            return c;
    }
    return 0;
}

// The name of a column written upwards, bold, 8 units high, in its band.
void DrawName(QPainter& p, const QString& text, const QRect& band)
{
    if (text.isEmpty())
        return;
    p.save();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(Qt::black);
    p.translate(band.left() + band.width() / 2.0 + QFontMetricsF(f).ascent() / 2.5, band.bottom() - 5);
    p.rotate(-90.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

} // namespace

bool GetImage(TBoardDiagram& model, const TCirArray& records, bool imagesShown, TBlockPicture& out)
{
    out = TBlockPicture{};
    // 1. Nothing to draw.
    if (records.Count() == 0)
        return false;
    // 2. The board the block belongs to: that of its first item that is no distribution.
    QString board;
    for (int i = 0; i < records.Count(); ++i) {
        const TTRec item = records.Items(i);
        if (!IsDistribution(item.recordType())) {
            board = item.Cir.DataSais.TabAmont.text();
            break;
        }
    }
    // 3. The first column.
    const int s = FirstColumn(model, records);
    if (s == 0)
        return false;
    // 4. The last column: the last item found, when it belongs to the same board.
    int r = s;
    for (int i = records.Count() - 1; i >= 0; --i) {
        const TTRec item = records.Items(i);
        if (IsDistribution(item.recordType()))
            continue;
        const int c = ColumnOf(model, item.Cir.DataSais.RepCir.text());
        if (c == 0)
            continue;
        r = Same(item.Cir.DataSais.TabAmont.text(), board) ? c : s;
        break;
    }
    const int lo = std::min(s, r), hi = std::max(s, r);
    // 5. The size: three cells a column with the pictures shown.
    const double g = imagesShown ? TBoardGeometry::kWidthRatio : 1.0;
    const int cellWidth = Round(g * kCell);
    out.width = Round(g * (hi - lo + 1)) * kCell;
    out.height = kPictureHeight;
    out.columns = hi - lo + 1;
    out.page.SetSize(out.width, out.height);
    try {
        platform::TMetafileCanvas canvas(out.page);
        QPainter& p = canvas.painter();
        p.setClipRect(QRect(0, 0, out.width, out.height));
        TBoardGeometry geometry;
        geometry.cellHeight = kCell;
        geometry.row11Height = kPictureHeight - 10 * kCell;
        geometry.displayImg = imagesShown;
        TBoardPainter painter(model, geometry);
        // Without the pictures the symbols alone, in black.
        painter.ColorCirUnifTab = false;
        if (const TMainWindowServices* services = MainWindowServices(); services && imagesShown)
            painter.ColorCirUnifTab = services->ColorCirUnifTab();
        const auto cell = [&](int col, int row) {
            return QRect((col - lo) * cellWidth, (row - 1) * kCell, cellWidth, row == 11 ? geometry.row11Height : kCell);
        };
        // 6. Column by column: the cells, the pictures, the name.
        for (int col = lo; col <= hi; ++col) {
            model.LoadCir(col);
            const int x = (col - lo) * cellWidth;
            for (int row = 1; row <= 10; ++row)
                painter.DrawCell(p, col, row, cell(col, row).adjusted(0, 0, 1, 1), false);
            if (imagesShown)
                painter.ImagePaintFromDB(p, col, QPoint(x, 0), QRect());
            DrawName(p, model.SymbScr.At(col - 1).Name, QRect(x, 299, cellWidth, 391 - 299));
        }
        // 7. Over the block: the earth bar and the terminals.
        if (imagesShown && hi > model.FNbIdxArr) {
            painter.GroundPaint(p, lo, hi, cell);
            painter.BornePaint(p, lo, hi, cell);
        }
    } catch (...) {
        out = TBlockPicture{};
        return false;
    }
    return true;
}

QPixmap DragPixmap(const TBlockPicture& picture, double cellsPerColumn)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double u = 10.0 * (screen ? screen->logicalDotsPerInchX() : 96.0) / 96.0;
    const int w = std::max(1, int(std::lround(u * cellsPerColumn * picture.columns)));
    const int h = int(std::lround(u * 11));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QToolTip::palette().color(QPalette::ToolTipBase));
    {
        QPainter painter(&image);
        platform::PlayMetafile(painter, picture.page, QRectF(0, 0, w, h));
    }
    return QPixmap::fromImage(image);
}

} // namespace fer
