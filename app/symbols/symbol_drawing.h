#pragma once
// The drawing of a symbol from its SVG source: rendered with Qt Svg into a
// recorded page and stored as an enhanced metafile, the form the library keeps.
#include <QByteArray>
#include <QString>

namespace fer {

// The metafile of an SVG drawing; empty (and `error` set) when the SVG is not valid.
QByteArray RenderSvgSymbol(const QByteArray& svg, QString& error);

} // namespace fer
