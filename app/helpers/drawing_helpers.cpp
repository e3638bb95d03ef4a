/*
 * Offers small helpers for interactive drawing: modifier-key tests, a rectangle hit test,
 * clipping, dotted lines, a pale colour and font scaling. The key tests query the keyboard at the
 * moment of the call, not the state stored in an event. DottedLineFromPen starts at the canvas
 * pen, and DottedLineTo leaves the pen on the end point, so segments can be chained.
 */
#include "helpers/drawing_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace fer {

bool IsCtrlDownFrom(Qt::KeyboardModifiers modifiers)
{
    // AltGr can be reported together with Control, so the group-switch modifier rules it out.
    return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::GroupSwitchModifier);
}

bool IsCtrlDown() { return IsCtrlDownFrom(QGuiApplication::queryKeyboardModifiers()); }

bool IsKeyDown(int key)
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    // Accepts both system key codes and Qt keys. The left and right codes answer alike, because
    // modifiers do not tell the sides apart; a key that is not a modifier gives false even while
    // held.
    switch (key) {
    case 0x10:
    case 0xA0:
    case 0xA1: // the system's Shift key codes
        return m & Qt::ShiftModifier;
    case 0x11:
    case 0xA2:
    case 0xA3: // Ctrl
        return m & Qt::ControlModifier;
    case 0x12:
    case 0xA4:
    case 0xA5: // Alt
        return m & Qt::AltModifier;
    case Qt::Key_Control: return m & Qt::ControlModifier;
    case Qt::Key_Shift: return m & Qt::ShiftModifier;
    case Qt::Key_Alt: return m & Qt::AltModifier;
    case Qt::Key_Meta: return m & Qt::MetaModifier;
    case Qt::Key_AltGr: return m & Qt::GroupSwitchModifier;
    default: return false;
    }
}

int HitTestRect(const QPoint& point, const QRect& rect, int tolX, int tolY)
{
    // Half the tolerance lies on each side of the edge, rounded down. For x 10, width 20 and tolX
    // 4, x from 12 to 27 can give 2, and 8 to 11 or 28 to 31 gives 1.
    const int hx = tolX / 2, hy = tolY / 2;
    const int left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    auto inside = [&](int l, int t, int r, int b) {
        return point.x() >= l && point.x() < r && point.y() >= t && point.y() < b;
    };
    // Must come before the wider test, which contains this area. A rectangle no larger than the
    // tolerance has no inside and gives at most 1.
    if (inside(left + hx, top + hy, right - hx, bottom - hy))
        return 2;
    if (inside(left - hx, top - hy, right + hx, bottom + hy))
        return 1;
    return 0;
}

// Replaces the painter's earlier clip instead of intersecting with it.
void ClipCanvasToRect(const QRect& rect, QPainter& painter) { painter.setClipRect(rect); }

void DottedLineTo(platform::TCanvas& canvas, int x1, int y1, int x2, int y2, int step)
{
    if (step == 0) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    // The points of the line from (x1, y1), the end point excluded.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // Integer Bresenham walk: err tells whether the next move goes along x, y or both, so the loop
    // lands exactly on the end point.
    int err = dx + dy;
    int x = x1, y = y1;
    int counter = 0;
    const QColor color = canvas.PenColor();
    while (x != x2 || y != y2) {
        // From (0, 0) to (4, 0) with step 2, the pixels at x = 1 and x = 3 are set. The sign of
        // the step has no effect.
        if (++counter == std::abs(step)) {
            canvas.SetPixel(x, y, color);
            counter = 0;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    canvas.MoveTo(x2, y2);
}

void DottedLineFromPen(platform::TCanvas& canvas, int x2, int y2, int step)
{
    const QPoint p = canvas.PenPos();
    DottedLineTo(canvas, p.x(), p.y(), x2, y2, step);
}

uint32_t PaleColor(uint32_t color1, uint32_t color2)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t c1 = (color1 >> shift) & 0xFF;
        const uint32_t c2 = (color2 >> shift) & 0xFF;
        const uint32_t m = c2 ^ (((~c1) & 0xFF) << 7);
        uint32_t v = static_cast<uint32_t>(std::trunc(0.4 * m)) + 160;
        // From m = 240 on, the sum passes 255 and would spill into the next channel. The added 160
        // is also each channel's minimum.
        if (v > 255)
            v = 255;
        out |= v << shift;
    }
    return out;
}

void ScaleFontHeight(QFont& font, int height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Nothing changes at 96 dpi or without a screen. Only the magnitude of a negative height
    // counts, and 0 is refused because a pixel size must be positive.
    if (std::lround(dpi) != 96 && font.pixelSize() != std::abs(height) && height != 0)
        font.setPixelSize(std::abs(height));
}

} // namespace fer
