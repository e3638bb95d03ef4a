#include "controls/cir_button.h"

#include "services/drag_in_progress.h"

#include <QColor>
#include <QDrag>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Halves to the even integer (the current rounding mode).
int Round(double v) { return int(std::nearbyint(v)); }

// A copy of `image` with its white pixels see-through.
QImage whiteTransparent(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

TCirButton::TCirButton(QWidget* owner) : QPushButton(owner)
{
    setFixedSize(kSize, kSize);
    SetCommandLine(nullptr);
}

void TCirButton::SetCommandLine(const TCirArray* value)
{
    // 1. The records.
    FCommandLine = value;
    // 2. A see-through picture of the button's size; the button takes its parent's colour.
    const QColor colour = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                         : palette().color(QPalette::Button);
    QPalette own = palette();
    own.setColor(QPalette::Button, colour);
    setPalette(own);
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // 3. The glyph, in the button's colour, 20 pixels smaller than the button.
    FGlyph = QImage(std::max(0, width() - kGlyphMargin), std::max(0, height() - kGlyphMargin), QImage::Format_ARGB32);
    FGlyph.fill(colour);
    // 4. The pad draws the records' picture.
    if (FOnGetGlyph)
        FOnGetGlyph(FGlyph, image, FCommandLine);
    // 5. The picture onto the glyph, white left out.
    if (!FGlyph.isNull()) {
        QPainter painter(&FGlyph);
        painter.drawImage(0, 0, whiteTransparent(image));
    }
    setIcon(QIcon(QPixmap::fromImage(FGlyph)));
    setIconSize(FGlyph.size());
}

QPixmap TCirButton::GetDragImages() const
{
    // 1. Three quarters of the glyph, halves to even.
    const int w = Round(FGlyph.width() * 3.0 / 4.0);
    const int h = Round(FGlyph.height() * 3.0 / 4.0);
    if (w <= 0 || h <= 0)
        return QPixmap();
    // 2. The tooltip background, the glyph scaled over it, white left out.
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(QToolTip::palette().color(QPalette::ToolTipBase));
    {
        QPainter painter(&picture);
        painter.drawImage(QRect(0, 0, w, h), whiteTransparent(FGlyph));
    }
    // 3-4. The drag picture (its hot spot at (0, 0) is the drag's).
    return QPixmap::fromImage(picture);
}

void TCirButton::StartDrag(const void* owner)
{
    if (DragInProgress())
        return;
    SetDragInProgress(true);
    QDrag drag(this);
    drag.setMimeData(new TCirButtonDragObject(this, owner));
    if (const QPixmap image = GetDragImages(); !image.isNull()) {
        drag.setPixmap(image);
        drag.setHotSpot(QPoint(0, 0));
    }
    drag.exec(Qt::CopyAction);
    SetDragInProgress(false);
}

TCirButtonDragObject::TCirButtonDragObject(const TCirButton* button, const void* owner)
    : Button(button), Owner(owner)
{
    setData(QString::fromLatin1(kMimeType), button ? button->BtnName.toUtf8() : QByteArray());
}

} // namespace fer
