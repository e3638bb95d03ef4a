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
#include <QString>
#include <functional>

namespace platform {

struct TDxfReadOptions {
    // Each text of the drawing before it is drawn (may replace it).
    std::function<void(QString& text)> textFilter;
};

// False, with a reason naming the file, for a file that cannot be read, a
// binary drawing, a malformed one or one that draws nothing; the page is then
// left unchanged.
bool LoadDxfFile(const QString& file, TMetafile& page, QString* error = nullptr,
                 const TDxfReadOptions& options = {});
// The same from the file's bytes; `name` names the drawing in the messages.
bool LoadDxfFromBytes(const QByteArray& bytes, const QString& name, TMetafile& page, QString* error = nullptr,
                      const TDxfReadOptions& options = {});

} // namespace platform
