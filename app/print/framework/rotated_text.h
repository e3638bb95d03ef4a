#pragma once
// Texts and image files drawn turned by an angle and partly transparent (the
// stamps and special texts of the pages), and the cleaning of a text for use
// as a file name. Angles are degrees, counter-clockwise on the page.
#include "platform/gdi/canvas.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace fer {

using platform::TCanvas;
using TPageRect = platform::TRect;

// The largest rectangle of the image's proportions in the target (its
// top-left corner the target's, or centred).
TPageRect FitImageRect(const QSize& image, const TPageRect& target, bool centre);
// The length a text at the angle may take inside the rectangle.
int GetRotatedTextSpace(const TPageRect& r, double angle, int fontHeight);
// The text at the angle in the rectangle; with `fit` the canvas font is sized
// to the space (and given back afterwards). Opacity 0 (invisible) to 255.
void GdipDrawText(TCanvas& canvas, const TPageRect& r, const QString& text, double angle, const QColor& color, int opacity,
                  bool fit);
// The same at the font's size; at 90° the text reads upwards from the rectangle's bottom.
void GdipDrawTextRotated(TCanvas& canvas, const TPageRect& r, const QString& text, double angle, const QColor& color,
                         int opacity);
// The image file fitted into r, reduced until the turned image stays within
// the limit (r is left reduced); transparency 0 (opaque) to 255.
void GdipDrawImageFile(TCanvas& canvas, TPageRect& r, const TPageRect& limit, const QString& fileName, double angle,
                       int transparency);
// Every \ / : * ? " < > | replaced by the character.
QString ReplaceInvalidFileChars(const QString& text, QChar c);

} // namespace fer
