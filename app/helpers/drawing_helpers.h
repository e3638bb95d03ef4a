#pragma once
// Keyboard state and small drawing operations.
#include "platform/gdi/canvas.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace fer {

// Ctrl held, without AltGr (which the keyboard reports as Ctrl + right Alt).
bool IsCtrlDownFrom(Qt::KeyboardModifiers modifiers);
bool IsCtrlDown();
// The key is held (a Qt key or the system's key code of Shift, Ctrl or
// Alt): only the modifier keys can be asked.
bool IsKeyDown(int key);

// 2 inside Rect shrunk by TolX / 2 and TolY / 2 on each side, 1 inside Rect
// grown by those amounts, else 0. Rect's right and bottom edges are excluded.
int HitTestRect(const QPoint& point, const QRect& rect, int tolX, int tolY);
void ClipCanvasToRect(const QRect& rect, QPainter& painter);
inline void ClipDCToRect(const QRect& rect, QPainter& painter) { ClipCanvasToRect(rect, painter); }
inline void AssignRect(QRect& dest, const QRect& src) { dest = src; }

// Step 0: an ordinary line; otherwise every Step-th point of the line is set
// to the pen colour. The pen ends at (X2, Y2).
void DottedLineTo(platform::TCanvas& canvas, int x1, int y1, int x2, int y2, int step);
void DottedLineFromPen(platform::TCanvas& canvas, int x2, int y2, int step);

// Colours are 0x00BBGGRR values.
uint32_t PaleColor(uint32_t color1, uint32_t color2);
// Sets the font's pixel height when the screen is not at 96 dots per inch.
void ScaleFontHeight(QFont& font, int height);

} // namespace fer
