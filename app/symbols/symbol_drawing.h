#pragma once
// The drawing of the symbols: an SVG source rendered into a recorded page and
// stored as an enhanced metafile (the build's library writer), and a symbol's
// metafile played into a diagram cell through the filter that gives it the
// diagram's pen colour, the line widths of the cell and the texts of its
// field codes.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {
class TMetafilePlayer;
struct TMetaRecord;
} // namespace platform

namespace fer {

// The side of a symbol's page in logical units. The drawings' line widths are
// stored divided by kSymbolPenScale (an SVG stroke of 3 in its 100-unit box is
// a pen of 3), and drawn again multiplied by it, so that lines scale with
// the cell: a stroke of 3 is 3/100 of the cell.
inline constexpr int kSymbolPage = 20000;
inline constexpr int kSymbolPenScale = 200;

// The metafile of an SVG drawing; empty with `error` set when the SVG is not valid.
QByteArray RenderSvgSymbol(const QByteArray& svg, QString& error);

// The text hook of symbol metafiles: each text record is offered to it (the
// program installs the resolver of field codes); when it answers true it has
// drawn the text itself and the record is skipped.
using TMetafileTextHook = std::function<bool(platform::TMetafilePlayer& player, platform::TMetaRecord& record)>;
void SetMetafileTextHook(TMetafileTextHook hook);
const TMetafileTextHook& MetafileTextHook();

class TSymbole;
// The symbol whose metafile is being played (its texts may depend on its
// function and genre); none outside a symbol's drawing.
const TSymbole* ActiveSymboleToDraw();

// Set while a page is exported to a graphic file: symbols then draw one-pixel lines.
void SetSymbolsExportGraphics(bool on);
bool SymbolsExportGraphics();

} // namespace fer
