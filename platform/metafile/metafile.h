#pragma once
// The recorded page: a display list of enhanced-metafile records.
//
// A TMetafile is a page of Width × Height logical units (the units its
// drawing used: printer pixels, 0.1 mm on a folio ...) whose physical size is
// MMWidth × MMHeight hundredths of a millimetre. Its records carry the numbers
// of the enhanced metafile format (emr::Type) and the values of the GDI calls
// they stand for, in logical units (no world transform is recorded: drawings
// under a transform are recorded transformed, rotated texts with their
// escapement). The records it knows:
//   HEADER and EOF            written by the codecs, never held in Records()
//   GDICOMMENT                Data (bytes; the program's comments are single-byte texts)
//   CREATEPEN, CREATEBRUSHINDIRECT, EXTCREATEFONTINDIRECTW
//                             Handle and Pen / Brush / Font
//   SELECTOBJECT, DELETEOBJECT Handle (stock objects: gdi::STOCK_FLAG | index)
//   SETTEXTCOLOR, SETBKCOLOR  Value (a colour reference)
//   SETBKMODE, SETTEXTALIGN, SETMAPMODE, SETPOLYFILLMODE  Value
//   MOVETOEX, LINETO          P1
//   POLYLINE, POLYGON, POLYBEZIER  Points (the 16-bit forms are read into these)
//   POLYPOLYLINE, POLYPOLYGON Points and Counts
//   RECTANGLE, ELLIPSE        Box
//   ROUNDRECT                 Box, P1 (corner width and height)
//   ARC, CHORD, PIE           Box, P1 (start direction), P2 (end direction)
//   EXTTEXTOUTW               P1 (reference point), Text, Value (ETO_* options),
//                             Box (opaque or clipping rectangle), Dx (advances)
//   STRETCHDIBITS             Box (destination), Image, Source (part of the image)
//   INTERSECTCLIPRECT         Box
//   EXTSELECTCLIPRGN          Value (gdi::RGN_*), Region (no rectangle: no clip)
//   SAVEDC, RESTOREDC         Value (RESTOREDC: the relative level, -1 usually)
//   SETWINDOWORGEX, SETWINDOWEXTEX, SETVIEWPORTORGEX, SETVIEWPORTEXTEX  P1
//   SETWORLDTRANSFORM, MODIFYWORLDTRANSFORM  Transform (MODIFY: Value = mode)
// Any other record read from a file is kept with its raw Data, written back
// as it came and skipped when played.
//
// Drawing into a page: TMetafileCanvas (metafile_canvas.h) is a QPainter
// that records, and GdiComment() adds a comment to it. Playing a page:
// PlayMetafile (metafile_player.h), record by record through a filter that may
// change or skip each record. Files: LoadFromFile / SaveToFile (".wmf": the
// Windows metafile format, anything else the enhanced format; ".dwg" is
// refused by a message naming the file).
//
// Code that adds record kinds (symbol inserts, layers ...) adds them here: a
// record number, its fields in TMetaRecord, its codecs and its playing.
#include "platform/metafile/gdi_types.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <QVector>
#include <cstdint>

namespace platform {

struct TMetaRecord {
    uint32_t Type = 0;
    uint32_t Handle = 0;
    uint32_t Value = 0;
    TRect Box;
    QPoint P1, P2;
    QVector<QPoint> Points;
    QVector<int> Counts;
    TLogPen Pen;
    TLogBrush Brush;
    TLogFont Font;
    QString Text;
    QVector<int> Dx;
    QImage Image;
    TRect Source;
    QByteArray Data;
    QVector<TRect> Region;
    QTransform Transform;
};

class TMetafile {
public:
    TMetafile() = default;
    TMetafile(int width, int height, double dpiX = 96.0, double dpiY = 96.0) { SetSize(width, height, dpiX, dpiY); }

    // The page in logical units, and its physical size at the given resolution.
    void SetSize(int width, int height, double dpiX = 96.0, double dpiY = 96.0);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Physical size in 0.01 mm.
    int MMWidth() const { return m_mmWidth; }
    int MMHeight() const { return m_mmHeight; }
    void SetMMSize(int mmWidth, int mmHeight);
    // Logical units per inch (from the two sizes; 96 when unknown).
    double DpiX() const;
    double DpiY() const;

    QString Description;

    QVector<TMetaRecord>& Records() { return m_records; }
    const QVector<TMetaRecord>& Records() const { return m_records; }
    // Appends a record and answers it.
    TMetaRecord& Add(uint32_t type);
    // Empties the records (the size stays).
    void Clear();
    bool IsEmpty() const { return m_records.isEmpty(); }
    // The number of object handles the records use (the header's count).
    int HandleCount() const;
    // The smallest rectangle that holds what the records draw (empty when nothing).
    TRect DrawnBounds() const;
    // The texts of the text records, in order.
    QStringList Texts() const;

    // Files by extension: ".wmf" the Windows metafile format, else the enhanced
    // one. False with the reason in `error`.
    bool SaveToFile(const QString& fileName, QString* error = nullptr) const;
    bool LoadFromFile(const QString& fileName, QString* error = nullptr);
    QByteArray SaveToEmf() const;
    QByteArray SaveToWmf() const;
    bool LoadFromEmf(const QByteArray& bytes, QString* error = nullptr);
    bool LoadFromWmf(const QByteArray& bytes, QString* error = nullptr);
    // Either format, told by its first bytes.
    bool LoadFromBytes(const QByteArray& bytes, QString* error = nullptr);

private:
    int m_width = 0, m_height = 0;
    int m_mmWidth = 0, m_mmHeight = 0;
    QVector<TMetaRecord> m_records;
};

// The message that refuses a drawing file the program cannot read (DWG):
// for a drawing of a version after the last one known, or before the
// drawings of release 13, the version message set for that case followed by
// its version identifier (when one is set); else a message asking for DXF.
QString RefusedDrawingMessage(const QString& fileName);
// The messages of DWG drawings of a newer and of an older version.
void SetDwgVersionMessages(const QString& newer, const QString& older);
// The version identifier that opens a DWG file ("AC1032"); empty when the
// file opens with none.
QString DwgVersionId(const QString& fileName);

} // namespace platform

// A record holds nothing that points into itself (only Qt's shared values and
// plain numbers): a page's list grows by moving the records' bytes, not by
// copying each record.
Q_DECLARE_TYPEINFO(platform::TMetaRecord, Q_RELOCATABLE_TYPE);
