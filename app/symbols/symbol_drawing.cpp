#include "symbols/symbol_drawing.h"

#include <QSvgRenderer>

namespace fer {

QByteArray RenderSvgSymbol(const QByteArray& svg, QString& error)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        error = QStringLiteral("invalid SVG drawing");
        return {};
    }
    // The recorded page and its metafile writer come with the print framework's metafile layer.
    return {};
}

} // namespace fer
