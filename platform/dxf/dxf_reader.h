#pragma once
// CAD drawings in the text exchange format (ASCII DXF) read into a recorded
// page (metafile.h): lines, light and old-style polylines (bulges drawn as
// arcs), circles, arcs, ellipses, single-line texts, attributes, paragraph
// texts and block inserts (nested, scaled, rotated, in arrays). Colours come
// from the entity, its layer or its insert; layers switched off are not drawn.
//
// The page is the drawing's extents (those of its header, else those of what
// it draws) in 0.1 mm: the drawing's units are taken from $INSUNITS (none:
// millimetres), its lowest-left corner lands at the page's bottom-left, and
// the page's physical size is the drawing's.
#include "platform/metafile/metafile.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The look a form takes from the attributes of the picture that shows it:
// every line and filled shape in one colour, weight and dash; the form's
// attribute texts (attributes and their definitions) replaced by the caption,
// in its colour, or not drawn. A definition's text goes where the caption's
// place puts it on the drawing (see `captionPlaceV`, `captionPlaceH`).
struct TDxfFormLook {
    QColor lineColour = Qt::black;
    int lineWeight = 0; // 0.01 mm; 0 keeps the drawing's
    Qt::PenStyle lineStyle = Qt::SolidLine;
    // A dashed line's pattern: the drawing's line type of that name when it
    // defines one, else the dash of `lineStyle` (dashes of 3 mm, dots, long
    // dashes of 6 mm, with gaps of 0.75 mm); its lengths times the scale.
    QString lineTypeName;
    double lineTypeScale = 1;
    QString caption;
    QColor captionColour = Qt::black;
    bool captionVisible = true;
    double captionHeight = 2.5; // drawing units
    int captionAlign = 0;       // 0 left, 1 centre, 2 right
    int captionPlaceV = 0;      // 0 top, 1 middle, 2 bottom
    int captionPlaceH = 0;      // 0 left, 1 centre, 2 right
    double captionRotation = 0; // degrees
    // The caption's characters stretched (above 1) or narrowed across.
    double captionWidthFactor = 1;
    // The caption's font (empty family: the drawing's).
    QString captionFamily;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

struct TDxfReadOptions {
    // Each text of the drawing before it is drawn (may replace it).
    std::function<void(QString& text)> textFilter;
    // A form drawn with the look of its picture.
    std::optional<TDxfFormLook> form;
};

// Where a form's caption stands on a drawing of `size` (from its lower-left
// corner): at the top (two caption heights below it), the middle or the
// bottom (just above it, or below the drawing when the drawing is not three
// captions high), and at the left, the middle or the right.
QPointF FormCaptionPlace(const QSizeF& size, double captionHeight, int placeV, int placeH);

// False, with a reason naming the file, for a file that cannot be read, a
// binary drawing, a malformed one or one that draws nothing; the page is then
// left unchanged.
bool LoadDxfFile(const QString& file, TMetafile& page, QString* error = nullptr,
                 const TDxfReadOptions& options = {});
// The same from the file's bytes; `name` names the drawing in the messages.
bool LoadDxfFromBytes(const QByteArray& bytes, const QString& name, TMetafile& page, QString* error = nullptr,
                      const TDxfReadOptions& options = {});

} // namespace platform
