#pragma once
// The metafile pictures of a board diagram drawn with their texts resolved:
// each text record is offered to the diagram's resolver of field codes for the
// column being painted, so that a title block shows the circuit's name.
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace platform {
class TMetafile;
class TMetafilePlayer;
struct TMetaRecord;
} // namespace platform

namespace fer {

// The value of a text (codes resolved); `handled` set when the resolver drew it itself.
using TFieldTextResolver = std::function<QString(QString& oldText, bool& handled)>;
// Draws the resolved text in place of the text record.
using TFieldTextDrawer = std::function<void(platform::TMetafilePlayer& player, const platform::TMetaRecord& text,
                                            const QString& newText, const QString& oldText)>;

// The drawer of resolved texts the pictures use (the folio printing installs
// its own, which fits the text where the old one stood); by default the
// record is played with the new text.
void SetFieldTextDrawer(TFieldTextDrawer drawer);

// Plays the metafile into the rectangle shrunk by one pixel on the right and
// at the bottom, every non-empty text record through the resolver: dropped when
// the resolver handled it or its value is empty, else drawn with its value.
void DrawUnifMetaFile(QPainter& painter, const platform::TMetafile& metafile, const QRectF& rect,
                      const TFieldTextResolver& resolver);

} // namespace fer
