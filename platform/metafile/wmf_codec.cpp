// The Windows metafile format (16-bit, with the placeable header) of the
// recorded page: writing and reading. Coordinates are 16-bit: a page whose
// coordinates do not fit is written at a reduced scale (its units then are
// that many page units). Texts are single-byte (code page 1252).
#include "platform/metafile/dib.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/le_bytes.h"
#include "platform/metafile/metafile.h"
#include "platform/rtl/cp1252.h"

#include <QMap>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace platform {

using metafile_io::TLeReader;
using metafile_io::TLeWriter;

namespace {

namespace wmf {
enum : uint16_t {
    // The underscore keeps the name clear of EOF, which the C standard headers define as a macro.
    EOF_ = 0x0000,
    SAVEDC = 0x001E,
    SETBKMODE = 0x0102,
    SETMAPMODE = 0x0103,
    SETROP2 = 0x0104,
    SETPOLYFILLMODE = 0x0106,
    SETSTRETCHBLTMODE = 0x0107,
    RESTOREDC = 0x0127,
    SELECTCLIPREGION = 0x012C,
    SELECTOBJECT = 0x012D,
    SETTEXTALIGN = 0x012E,
    DIBCREATEPATTERNBRUSH = 0x0142,
    DELETEOBJECT = 0x01F0,
    CREATEPATTERNBRUSH = 0x01F9,
    SETBKCOLOR = 0x0201,
    SETTEXTCOLOR = 0x0209,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    SETVIEWPORTORG = 0x020D,
    SETVIEWPORTEXT = 0x020E,
    LINETO = 0x0213,
    MOVETO = 0x0214,
    CREATEPALETTE = 0x00F7,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    POLYGON = 0x0324,
    POLYLINE = 0x0325,
    INTERSECTCLIPRECT = 0x0416,
    ELLIPSE = 0x0418,
    RECTANGLE = 0x041B,
    TEXTOUT = 0x0521,
    POLYPOLYGON = 0x0538,
    ESCAPE = 0x0626,
    ROUNDRECT = 0x061C,
    CREATEREGION = 0x06FF,
    ARC = 0x0817,
    PIE = 0x081A,
    CHORD = 0x0830,
    EXTTEXTOUT = 0x0A32,
    STRETCHDIB = 0x0F43,
};
constexpr uint16_t MFCOMMENT = 15;
// The reader looks for this value in the first four bytes to tell whether the 22-byte placeable
// header comes before the standard one.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
// The most points of one 16-bit polygon record.
constexpr int kMaxPoints = 8000;
} // namespace wmf

// The top byte is not part of the colour and goes out as zero: 0x02112233 becomes 0x00112233.
uint32_t fileColor(uint32_t c) { return c & 0x00FFFFFFu; }

// Turns one recorded page into one file. The buffer, the slot table and the maxima build up during
// the walk over the records, so an instance serves for a single call of write(). The file names
// objects by table slot while the records name them by handle, and the writer keeps the mapping
// between the two.
class TWmfWriter {
public:
    explicit TWmfWriter(const TMetafile& mf) : m_mf(mf) {}

    // The scale has to be chosen first, since every coordinate written afterwards goes through it.
    // The standard header is written with zeros where the total size, the object count and the
    // largest record belong; these are known after the last record and are patched in at the end.
    QByteArray write()
    {
        chooseScale();
        // A page of zero size still gets an extent of 1, because the window extent below must not
        // be zero.
        const int w = std::max(1, sc(m_mf.Width())), h = std::max(1, sc(m_mf.Height()));
        // Placeable header.
        out.u32(wmf::kPlaceableKey);
        out.u16(0);
        out.i16(0);
        out.i16(0);
        out.i16(int16_t(w));
        out.i16(int16_t(h));
        // MMWidth counts hundredths of a millimetre, 2540 to the inch. A page 1000 units wide with
        // an MMWidth of 25400 is 10 inches, giving 100 units per inch. As w is already scaled, a
        // reduced page keeps its physical size.
        const double inch = m_mf.MMWidth() > 0 ? w * 2540.0 / m_mf.MMWidth() : 96.0;
        // The field is 16 bits wide, and the reader takes 0 as not given, so the value stays
        // within 1 to 65535.
        out.u16(uint16_t(std::clamp<long>(std::lround(inch), 1, 65535)));
        out.u32(0);
        // The checksum is the exclusive or of the ten 16-bit words written so far, low byte first.
        // It has to be taken before anything else is appended.
        uint16_t sum = 0;
        for (int i = 0; i < 20; i += 2)
            sum ^= uint16_t(uchar(out.bytes()[i]) | (uchar(out.bytes()[i + 1]) << 8));
        out.u16(sum);
        // The offsets patched at the end (6, 10 and 12) count from here, after the 22 bytes of the
        // placeable header.
        m_headerAt = out.size();
        out.u16(1);
        out.u16(9);
        out.u16(0x0300);
        out.u32(0);
        out.u16(0);
        out.u32(0);
        out.u16(0);
        begin(wmf::SETMAPMODE);
        out.u16(gdi::MM_ANISOTROPIC);
        end();
        begin(wmf::SETWINDOWORG);
        out.i16(0);
        out.i16(0);
        end();
        begin(wmf::SETWINDOWEXT);
        // Parameters go out last first in this format, so the height comes before the width.
        out.i16(int16_t(h));
        out.i16(int16_t(w));
        end();
        for (const TMetaRecord& r : m_mf.Records())
            writeRecord(r);
        // The closing record has no parameters. It must come before the patching, since the total
        // size includes it.
        begin(wmf::EOF_);
        end();
        // Sizes are counted in 16-bit words, and this one leaves out the placeable header.
        out.patchU32(m_headerAt + 6, uint32_t((out.size() - m_headerAt) / 2));
        out.patchU16(m_headerAt + 10, uint16_t(std::max(1, m_slotsUsed)));
        out.patchU32(m_headerAt + 12, m_maxRecord);
        return out.bytes();
    }

private:
    // Divides by the scale and rounds to nearest, halves away from zero: at scale 2, 5 becomes 3
    // and -5 becomes -3.
    int sc(int v) const { return m_scale == 1 ? v : int(std::lround(double(v) / m_scale)); }
    // Values that chooseScale() does not look at, such as font heights, character advances and P2,
    // may still be too large after scaling. The clamp pins them to the 16-bit range, where a bare
    // cast would wrap and flip their sign.
    int16_t c16(int v) const { return int16_t(std::clamp(sc(v), -32768, 32767)); }

    // Finds the largest absolute coordinate and the smallest whole divisor that brings it within
    // 32767. With a largest value of 70000, 70000 / 32767 is 2.14, so the scale is 3 and 70000 is
    // written as 23333. Up to 32767 the scale is 1 and coordinates pass unchanged; a page with
    // nothing on it also gets 1.
    void chooseScale()
    {
        int top = std::max(m_mf.Width(), m_mf.Height());
        auto see = [&top](int v) { top = std::max(top, std::abs(v)); };
        for (const TMetaRecord& r : m_mf.Records()) {
            for (const QPoint& p : r.Points) {
                see(p.x());
                see(p.y());
            }
            see(r.Box.Left);
            see(r.Box.Top);
            see(r.Box.Right);
            see(r.Box.Bottom);
            // A comment is written from its Data alone, so its P1 must not shrink the page.
            if (r.Type != emr::GDICOMMENT) {
                see(r.P1.x());
                see(r.P1.y());
            }
        }
        m_scale = std::max(1, int(std::ceil(top / 32767.0)));
    }

    // Opens a record with a zero size that end() fills in. m_start holds one position, so records
    // cannot nest: whatever may write a record of its own, such as stockSlot(), has to run before
    // begin().
    void begin(uint16_t function)
    {
        m_start = out.size();
        out.u32(0);
        out.u16(function);
    }
    // The size covers the size field and the function number as well: a record without parameters
    // is 3 words, a MOVETO with its two coordinates 5. Padding comes first because a record is a
    // whole number of words.
    void end()
    {
        out.pad2();
        const uint32_t words = uint32_t((out.size() - m_start) / 2);
        out.patchU32(m_start, words);
        m_maxRecord = std::max(m_maxRecord, words);
    }
    // A new object takes the lowest free slot of the table.
    int takeSlot()
    {
        // Creation records carry no slot number: the player assigns the lowest free one itself,
        // and this count has to arrive at the same number. With slots 0, 1 and 2 taken and 1
        // deleted, the next object gets 1, then the next 3.
        int s = 0;
        while (m_slots.contains(s))
            ++s;
        m_slots.insert(s, true);
        // The highest number of slots the table needs, not the number of objects made: using slot
        // 4 requires 5 entries.
        m_slotsUsed = std::max(m_slotsUsed, s + 1);
        return s;
    }
    // Goes together with a DELETEOBJECT record for the same slot; one without the other would
    // shift the numbering of later objects.
    void freeSlot(int s) { m_slots.remove(s); }

    void pen(const TLogPen& p)
    {
        begin(wmf::CREATEPENINDIRECT);
        // Serves both kinds of pen record. The field takes the low 16 bits, so flags above them,
        // such as PS_GEOMETRIC, are dropped.
        out.u16(uint16_t(p.Style & 0xFFFF));
        // The width is stored as a point whose second coordinate is unused. A thin pen may scale
        // down to 0, which GDI draws one pixel wide.
        out.i16(int16_t(std::min(32767, sc(p.Width))));
        out.i16(0);
        out.u32(fileColor(p.Color));
        end();
    }
    void brush(const TLogBrush& b)
    {
        begin(wmf::CREATEBRUSHINDIRECT);
        out.u16(uint16_t(b.Style));
        out.u32(fileColor(b.Color));
        out.u16(uint16_t(b.Hatch));
        end();
    }
    void font(const TLogFont& f)
    {
        begin(wmf::CREATEFONTINDIRECT);
        out.i16(c16(f.Height));
        out.i16(c16(f.Width));
        // The two angles are written as they are, since the scale applies to lengths and not to
        // directions.
        out.i16(int16_t(f.Escapement));
        out.i16(int16_t(f.Orientation));
        out.i16(int16_t(f.Weight));
        out.u8(f.Italic);
        out.u8(f.Underline);
        out.u8(f.StrikeOut);
        out.u8(f.CharSet);
        out.u8(f.OutPrecision);
        out.u8(f.ClipPrecision);
        out.u8(f.Quality);
        out.u8(f.PitchAndFamily);
        // The face name fills a fixed field of 32 bytes. Cutting it to 31 characters leaves room
        // for at least one closing zero.
        QByteArray face = toCp1252(f.FaceName.left(31));
        face.resize(32, '\0');
        out.raw(face);
        end();
    }
    // The slot of a stock object, made on its first selection.
    int stockSlot(uint32_t index)
    {
        // The format has no stock objects, so an ordinary one is created in its place. It is not
        // deleted afterwards and keeps its slot to the end of the file, so later selections reuse
        // it without another creation record.
        auto it = m_stock.find(index);
        if (it != m_stock.end())
            return it.value();
        const int slot = takeSlot();
        // The pens are tested first because their indices lie above those of the brushes; the
        // brush branch then takes everything up to NULL_BRUSH. That bound also keeps the index
        // inside the six greys. Any other index, the stock fonts included, becomes Arial.
        if (index >= gdi::WHITE_PEN && index <= gdi::NULL_PEN) {
            TLogPen p;
            p.Style = index == gdi::NULL_PEN ? gdi::PS_NULL : gdi::PS_SOLID;
            p.Color = index == gdi::WHITE_PEN ? 0xFFFFFF : 0;
            pen(p);
        } else if (index <= gdi::NULL_BRUSH) {
            TLogBrush b;
            b.Style = index == gdi::NULL_BRUSH ? gdi::BS_NULL : gdi::BS_SOLID;
            static const uint32_t greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0, 0};
            b.Color = greys[index];
            brush(b);
        } else {
            TLogFont f;
            f.Height = -12;
            f.FaceName = QStringLiteral("Arial");
            font(f);
        }
        m_stock.insert(index, slot);
        return slot;
    }
    void rectParams(const TRect& r)
    {
        // Last parameter first, so bottom, right, top, left. The reader's rectParams() takes them
        // in the same order.
        out.i16(c16(r.Bottom));
        out.i16(c16(r.Right));
        out.i16(c16(r.Top));
        out.i16(c16(r.Left));
    }
    void pointParams(const QPoint& p)
    {
        out.i16(c16(p.y()));
        out.i16(c16(p.x()));
    }
    // An empty list of points writes no record. Point lists are stored x before y, unlike the
    // single points of pointParams().
    void poly(uint16_t function, const QVector<QPoint>& pts)
    {
        for (int at = 0; at < pts.size();) {
            const int n = std::min<int>(int(pts.size()) - at, wmf::kMaxPoints);
            begin(function);
            out.i16(int16_t(n));
            for (int i = 0; i < n; ++i) {
                out.i16(c16(pts[at + i].x()));
                out.i16(c16(pts[at + i].y()));
            }
            end();
            at += n;
            if (function == wmf::POLYGON)
                break;
        }
    }
    void regionSelect(const QVector<TRect>& rects)
    {
        // A region of one rectangle: the rectangles' bounds, or the whole page for no clip.
        TRect b = {0, 0, m_mf.Width(), m_mf.Height()};
        // Two rectangles 0,0,10,10 and 50,50,60,60 are written as 0,0,60,60. Starting from the
        // first rectangle, and not from the page, lets the bounds be smaller than the page.
        if (!rects.isEmpty()) {
            b = rects[0];
            for (const TRect& r : rects) {
                b.Left = std::min(b.Left, r.Left);
                b.Top = std::min(b.Top, r.Top);
                b.Right = std::max(b.Right, r.Right);
                b.Bottom = std::max(b.Bottom, r.Bottom);
            }
        }
        const int slot = takeSlot();
        begin(wmf::CREATEREGION);
        out.i16(0);
        out.i16(6);
        out.i32(0);
        out.i16(34);
        out.i16(1);
        out.i16(1);
        // The rectangle goes in twice: here as the bounds of the region, in the order left, top,
        // right, bottom, and below as its single band, as top and bottom, then left and right. The
        // reader uses the bounds.
        out.i16(c16(b.Left));
        out.i16(c16(b.Top));
        out.i16(c16(b.Right));
        out.i16(c16(b.Bottom));
        out.i16(2);
        out.i16(c16(b.Top));
        out.i16(c16(b.Bottom));
        out.i16(c16(b.Left));
        out.i16(c16(b.Right));
        out.i16(2);
        end();
        begin(wmf::SELECTCLIPREGION);
        out.u16(uint16_t(slot));
        end();
        // Selecting a clip region makes GDI keep a copy, so the object can be deleted at once and
        // its slot is free for the next creation.
        begin(wmf::DELETEOBJECT);
        out.u16(uint16_t(slot));
        end();
        freeSlot(slot);
    }

    // Translates one recorded record into none, one or several records of the file. Types without
    // a case are left out.
    void writeRecord(const TMetaRecord& r)
    {
        switch (r.Type) {
        case emr::CREATEPEN:
        case emr::EXTCREATEPEN:
            // The slot is taken in the same order as the creation records are written, which keeps
            // the mapping in step with the player's table.
            m_handleSlot.insert(r.Handle, takeSlot());
            pen(r.Pen);
            return;
        case emr::CREATEBRUSHINDIRECT:
            m_handleSlot.insert(r.Handle, takeSlot());
            brush(r.Brush);
            return;
        case emr::EXTCREATEFONTINDIRECTW:
            m_handleSlot.insert(r.Handle, takeSlot());
            font(r.Font);
            return;
        case emr::SELECTOBJECT: {
            int slot;
            // A first selection of a stock object writes its creation record, so the slot is
            // settled before begin(). A handle that has not been created, or has already been
            // deleted, has no slot, and its selection is skipped.
            if (r.Handle & gdi::STOCK_FLAG)
                slot = stockSlot(r.Handle & ~gdi::STOCK_FLAG);
            else if (m_handleSlot.contains(r.Handle))
                slot = m_handleSlot.value(r.Handle);
            else
                return;
            begin(wmf::SELECTOBJECT);
            out.u16(uint16_t(slot));
            end();
            return;
        }
        case emr::DELETEOBJECT:
            if (m_handleSlot.contains(r.Handle)) {
                // Taking the handle out of the map lets a later creation use the same handle with
                // another slot.
                const int slot = m_handleSlot.take(r.Handle);
                begin(wmf::DELETEOBJECT);
                out.u16(uint16_t(slot));
                end();
                freeSlot(slot);
            }
            return;
        case emr::SETTEXTCOLOR:
            begin(wmf::SETTEXTCOLOR);
            out.u32(fileColor(r.Value));
            end();
            return;
        case emr::SETBKCOLOR:
            begin(wmf::SETBKCOLOR);
            out.u32(fileColor(r.Value));
            end();
            return;
        case emr::SETBKMODE:
            begin(wmf::SETBKMODE);
            out.u16(uint16_t(r.Value));
            end();
            return;
        case emr::SETTEXTALIGN:
            begin(wmf::SETTEXTALIGN);
            out.u16(uint16_t(r.Value));
            end();
            return;
        case emr::SETPOLYFILLMODE:
            begin(wmf::SETPOLYFILLMODE);
            out.u16(uint16_t(r.Value));
            end();
            return;
        case emr::SAVEDC:
            begin(wmf::SAVEDC);
            end();
            return;
        case emr::RESTOREDC:
            begin(wmf::RESTOREDC);
            // The level is signed although Value is not: -1 is kept as 0xFFFFFFFF and written as
            // 0xFFFF.
            out.i16(int16_t(int32_t(r.Value)));
            end();
            return;
        case emr::MOVETOEX:
            begin(wmf::MOVETO);
            pointParams(r.P1);
            end();
            return;
        case emr::LINETO:
            begin(wmf::LINETO);
            pointParams(r.P1);
            end();
            return;
        case emr::POLYLINE:
            poly(wmf::POLYLINE, r.Points);
            return;
        case emr::POLYGON:
            poly(wmf::POLYGON, r.Points.mid(0, wmf::kMaxPoints));
            return;
        case emr::POLYBEZIER: {
            // A start point and one full curve need four points; with fewer there is nothing to
            // draw.
            if (r.Points.size() < 4)
                return;
            QPainterPath path(r.Points[0]);
            // The format has no curve record, so the curves are flattened into line segments, in
            // page units before scaling. Each curve takes three more points: seven points give two
            // curves, and an eighth is ignored.
            for (int i = 1; i + 2 < r.Points.size(); i += 3)
                path.cubicTo(r.Points[i], r.Points[i + 1], r.Points[i + 2]);
            poly(wmf::POLYLINE, path.toFillPolygon().toPolygon());
            return;
        }
        case emr::POLYPOLYLINE: {
            int at = 0;
            for (int c : r.Counts) {
                // Checks the counts against the points present. With counts 3 and 4 but six
                // points, the first line is written and the second, needing a seventh point, ends
                // the loop.
                if (c < 0 || at + c > r.Points.size())
                    break;
                poly(wmf::POLYLINE, r.Points.mid(at, c));
                at += c;
            }
            return;
        }
        case emr::POLYPOLYGON: {
            // All the outlines are filled together and have to share a single record, so a set
            // with too many points is left out whole.
            if (r.Points.size() > wmf::kMaxPoints)
                return;
            begin(wmf::POLYPOLYGON);
            out.i16(int16_t(r.Counts.size()));
            // All the counts come first, then the points of all the outlines without separators.
            for (int c : r.Counts)
                out.i16(int16_t(c));
            for (const QPoint& p : r.Points) {
                out.i16(c16(p.x()));
                out.i16(c16(p.y()));
            }
            end();
            return;
        }
        case emr::RECTANGLE:
            begin(wmf::RECTANGLE);
            rectParams(r.Box);
            end();
            return;
        case emr::ELLIPSE:
            begin(wmf::ELLIPSE);
            rectParams(r.Box);
            end();
            return;
        case emr::ROUNDRECT:
            begin(wmf::ROUNDRECT);
            // P1 holds the width and height of the corner ellipse, not a position; the height goes
            // first.
            out.i16(c16(r.P1.y()));
            out.i16(c16(r.P1.x()));
            rectParams(r.Box);
            end();
            return;
        case emr::ARC:
        case emr::PIE:
        case emr::CHORD:
            begin(r.Type == emr::ARC ? wmf::ARC : r.Type == emr::PIE ? wmf::PIE : wmf::CHORD);
            // P1 is where the arc starts and P2 where it ends. With parameters last first, the end
            // is written before the start and the box after both.
            pointParams(r.P2);
            pointParams(r.P1);
            rectParams(r.Box);
            end();
            return;
        case emr::INTERSECTCLIPRECT:
            begin(wmf::INTERSECTCLIPRECT);
            rectParams(r.Box);
            end();
            return;
        case emr::EXTSELECTCLIPRGN:
            if (r.Value == gdi::RGN_COPY)
                regionSelect(r.Region);
            return;
        case emr::EXTTEXTOUTW: {
            // The cut keeps the length within the signed 16-bit count.
            const QByteArray text = toCp1252(r.Text.left(32000));
            // The rectangle is present in the file only if one of these two flags is set, and the
            // reader decides by the same flags whether to expect it. Writing the rectangle without
            // its flag would make the reader take its coordinates for text.
            const bool withRect = (r.Value & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) != 0;
            begin(wmf::EXTTEXTOUT);
            pointParams(r.P1);
            out.i16(int16_t(text.size()));
            out.u16(uint16_t(r.Value & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)));
            if (withRect) {
                out.i16(c16(r.Box.Left));
                out.i16(c16(r.Box.Top));
                out.i16(c16(r.Box.Right));
                out.i16(c16(r.Box.Bottom));
            }
            out.raw(text);
            // An odd number of characters needs a filler byte so that the advances start on a
            // whole word.
            out.pad2();
            // Advances are written if there is one for each character and the converted text has
            // as many bytes as the text had characters. A text shortened above goes without them,
            // as its lengths no longer agree.
            if (r.Dx.size() == r.Text.size() && text.size() == r.Text.size())
                for (int d : r.Dx)
                    out.i16(c16(d));
            end();
            return;
        }
        case emr::STRETCHDIBITS: {
            const metafile_io::TDib dib = metafile_io::EncodeDib(r.Image, 24);
            const int ih = r.Image.height();
            begin(wmf::STRETCHDIB);
            out.u32(0x00CC0020);
            out.u16(0);
            out.i16(int16_t(r.Source.Height()));
            out.i16(int16_t(r.Source.Width()));
            // The source rows are counted from the bottom of the image. For an image 100 rows high
            // and source rows 10 to 30, this is 100 - 30 = 70. The source rectangle is in image
            // pixels and is not scaled, while the target box is.
            out.i16(int16_t(ih - r.Source.Bottom));
            out.i16(int16_t(r.Source.Left));
            out.i16(c16(r.Box.Height()));
            out.i16(c16(r.Box.Width()));
            out.i16(c16(r.Box.Top));
            out.i16(c16(r.Box.Left));
            out.raw(dib.Info);
            out.raw(dib.Bits);
            end();
            return;
        }
        case emr::GDICOMMENT: {
            // The length field has 16 bits; a comment above this limit is left out whole instead
            // of being cut.
            if (r.Data.size() > 32000)
                return;
            begin(wmf::ESCAPE);
            out.u16(wmf::MFCOMMENT);
            out.u16(uint16_t(r.Data.size()));
            out.raw(r.Data);
            end();
            return;
        }
        default:
            return;
        }
    }

    // Held by reference, so the metafile must outlive the writer.
    const TMetafile& m_mf;
    TLeWriter out;
    // Page units per unit of the file, 1 or more.
    int m_scale = 1;
    int m_start = 0;
    int m_headerAt = 0;
    // In words, for the header, from which a player can size its buffer.
    uint32_t m_maxRecord = 0;
    int m_slotsUsed = 0;
    // The keys are the slots in use; the value has no meaning.
    QMap<int, bool> m_slots;
    QMap<uint32_t, int> m_handleSlot;
    QMap<uint32_t, int> m_stock;
};

// Rebuilds the recorded page from the bytes of a file. Records are appended to the given metafile
// as they are read, so after a failure it may hold the part before the error; LoadFromWmf()
// therefore passes a temporary one.
class TWmfReader {
public:
    TWmfReader(const QByteArray& bytes, TMetafile& mf) : m_bytes(bytes), m_mf(mf) {}

    bool read(QString* error)
    {
        TLeReader in(m_bytes.constData(), m_bytes.size());
        int w = 0, h = 0, inch = 0;
        // The test has already consumed four bytes when the key does not match, hence the return
        // to the start for a file with the standard header alone.
        if (in.has(22) && in.u32() == wmf::kPlaceableKey) {
            in.u16();
            const int l = in.i16(), t = in.i16(), r = in.i16(), b = in.i16();
            inch = in.u16();
            in.u32();
            in.u16();
            w = r - l;
            h = b - t;
        } else {
            in.seek(0);
        }
        const int64_t headerAt = in.pos();
        const uint16_t type = in.u16();
        const uint16_t headerWords = in.u16();
        // The header must be of type 1 or 2 and nine words long. Its other fields are not used.
        if (!in.ok() || (type != 1 && type != 2) || headerWords != 9)
            return fail(error, QStringLiteral("en-tête absent ou illisible"));
        in.seek(headerAt + 18);
        // A size and a function number take six bytes. A file that ends without its closing record
        // is accepted, as the loop then stops for lack of data.
        while (in.left() >= 6) {
            const int64_t start = in.pos();
            const uint32_t words = in.u32();
            const uint16_t function = in.u16();
            // A record cannot be shorter than its own three words, and a size of 0 would keep the
            // loop on the same spot. The six bytes already read count towards the size: with 10
            // bytes left, up to 8 words are accepted.
            if (words < 3 || int64_t(words) * 2 > in.left() + 6)
                return fail(error, QStringLiteral("enregistrement de taille %1 à l'octet %2").arg(words).arg(start));
            if (function == wmf::EOF_)
                break;
            // The record gets a reader limited to its own parameters, so one that is too short
            // fails instead of taking bytes from the next.
            TLeReader rec(m_bytes.constData() + start + 6, int64_t(words) * 2 - 6);
            if (!readRecord(function, rec))
                return fail(error,
                            QStringLiteral("enregistrement %1 illisible à l'octet %2").arg(function, 0, 16).arg(start));
            // Goes by the stated size and not by what was consumed, so unknown records and surplus
            // parameters are stepped over.
            in.seek(start + int64_t(words) * 2);
        }
        // Without a usable placeable header the page takes its size from the last window extent
        // read.
        if (w <= 0 || h <= 0) {
            w = m_winExt.x();
            h = m_winExt.y();
        }
        // An extent may be negative where an axis is mirrored, so the size takes absolute values.
        // Without a stated resolution, 96 units per inch are assumed.
        m_mf.SetSize(std::abs(w), std::abs(h), inch > 0 ? inch : 96, inch > 0 ? inch : 96);
        return true;
    }

private:
    bool fail(QString* error, const QString& why)
    {
        if (error)
            *error = why;
        return false;
    }
    static TRect rectParams(TLeReader& in)
    {
        TRect r;
        r.Bottom = in.i16();
        r.Right = in.i16();
        r.Top = in.i16();
        r.Left = in.i16();
        return r;
    }
    static QPoint pointParams(TLeReader& in)
    {
        const int y = in.i16();
        const int x = in.i16();
        return {x, y};
    }
    bool points(TLeReader& in, int n, QVector<QPoint>& out)
    {
        // A point takes four bytes. Checking the count against the bytes present comes before the
        // reservation, so a false count does not cause a large allocation.
        if (n < 0 || !in.has(int64_t(n) * 4))
            return false;
        out.reserve(n);
        for (int i = 0; i < n; ++i) {
            const int x = in.i16();
            const int y = in.i16();
            out << QPoint(x, y);
        }
        return true;
    }
    int takeSlot()
    {
        // Creation records do not state their slot, so this must follow the same lowest-free rule
        // as the writer. Regions, palettes and pattern brushes take slots too; leaving one out
        // would make later selections pick the wrong object.
        int s = 0;
        while (m_slots.contains(s))
            ++s;
        m_slots.insert(s, 0);
        return s;
    }
    TMetaRecord& add(uint32_t type) { return m_mf.Add(type); }
    void create(uint32_t type, const TMetaRecord& proto)
    {
        const int slot = takeSlot();
        TMetaRecord& r = add(type);
        // Handles in the records start at 1, slots at 0. Selection and deletion below add the same
        // 1.
        r.Handle = uint32_t(slot + 1);
        r.Pen = proto.Pen;
        r.Brush = proto.Brush;
        r.Font = proto.Font;
    }

    // Appends what one record describes. A function without a case is skipped and counts as read;
    // false means that the parameters were too short or inconsistent, and ends the whole reading.
    bool readRecord(uint16_t f, TLeReader& in)
    {
        TMetaRecord proto;
        switch (f) {
        case wmf::CREATEPENINDIRECT:
            proto.Pen.Style = in.u16();
            proto.Pen.Width = in.i16();
            in.i16();
            proto.Pen.Color = in.u32() & 0xFFFFFF;
            create(emr::CREATEPEN, proto);
            break;
        case wmf::CREATEBRUSHINDIRECT:
            proto.Brush.Style = in.u16();
            proto.Brush.Color = in.u32() & 0xFFFFFF;
            proto.Brush.Hatch = in.u16();
            // Styles beyond the hatched ones need a pattern that this record does not carry, so
            // they become solid in the given colour.
            if (proto.Brush.Style > gdi::BS_HATCHED)
                proto.Brush.Style = gdi::BS_SOLID;
            create(emr::CREATEBRUSHINDIRECT, proto);
            break;
        case wmf::CREATEFONTINDIRECT: {
            TLogFont& ft = proto.Font;
            ft.Height = in.i16();
            ft.Width = in.i16();
            ft.Escapement = in.i16();
            ft.Orientation = in.i16();
            ft.Weight = in.i16();
            ft.Italic = in.u8();
            ft.Underline = in.u8();
            ft.StrikeOut = in.u8();
            ft.CharSet = in.u8();
            ft.OutPrecision = in.u8();
            ft.ClipPrecision = in.u8();
            ft.Quality = in.u8();
            ft.PitchAndFamily = in.u8();
            // A font record may end before the full 32 bytes of the face name, so what is there is
            // taken. The name ends at its first zero; if there is none, all the bytes count.
            QByteArray face = in.bytes(std::min<int64_t>(32, in.left()));
            const int zero = int(face.indexOf('\0'));
            if (zero >= 0)
                face.truncate(zero);
            ft.FaceName = fromCp1252(face);
            create(emr::EXTCREATEFONTINDIRECTW, proto);
            break;
        }
        case wmf::CREATEREGION: {
            // Fourteen bytes are skipped to reach the bounds, and the bands after them are not
            // read, so a region of any shape becomes its bounding rectangle. It adds no record
            // yet: it waits in m_regions until it is selected.
            in.i16();
            in.i16();
            in.i32();
            in.i16();
            in.i16();
            in.i16();
            TRect b;
            b.Left = in.i16();
            b.Top = in.i16();
            b.Right = in.i16();
            b.Bottom = in.i16();
            const int slot = takeSlot();
            m_regions.insert(slot, b);
            break;
        }
        case wmf::CREATEPALETTE:
        case wmf::CREATEPATTERNBRUSH:
        case wmf::DIBCREATEPATTERNBRUSH:
            // Held in the table for the numbering; drawn as a grey brush.
            proto.Brush.Color = 0x808080;
            create(emr::CREATEBRUSHINDIRECT, proto);
            break;
        case wmf::SELECTOBJECT: {
            const int slot = in.u16();
            add(emr::SELECTOBJECT).Handle = uint32_t(slot + 1);
            break;
        }
        case wmf::SELECTCLIPREGION: {
            const int slot = in.u16();
            TMetaRecord& r = add(emr::EXTSELECTCLIPRGN);
            r.Value = gdi::RGN_COPY;
            // A slot that holds no region leaves the list empty, which regionSelect() in turn
            // writes as the whole page.
            if (m_regions.contains(slot))
                r.Region << m_regions.value(slot);
            break;
        }
        case wmf::DELETEOBJECT: {
            const int slot = in.u16();
            m_slots.remove(slot);
            // Regions have no object in the record list, so their deletion leaves no record there;
            // for anything else the removal count is 0 and the deletion is recorded. The slot is
            // freed in both cases.
            if (m_regions.remove(slot) == 0)
                add(emr::DELETEOBJECT).Handle = uint32_t(slot + 1);
            break;
        }
        case wmf::SETTEXTCOLOR:
            add(emr::SETTEXTCOLOR).Value = in.u32() & 0xFFFFFF;
            break;
        case wmf::SETBKCOLOR:
            add(emr::SETBKCOLOR).Value = in.u32() & 0xFFFFFF;
            break;
        case wmf::SETBKMODE:
            add(emr::SETBKMODE).Value = in.u16();
            break;
        case wmf::SETTEXTALIGN:
            add(emr::SETTEXTALIGN).Value = in.u16();
            break;
        case wmf::SETPOLYFILLMODE:
            add(emr::SETPOLYFILLMODE).Value = in.u16();
            break;
        case wmf::SETMAPMODE:
            add(emr::SETMAPMODE).Value = in.u16();
            break;
        case wmf::SETWINDOWORG:
            add(emr::SETWINDOWORGEX).P1 = pointParams(in);
            break;
        case wmf::SETWINDOWEXT:
            m_winExt = pointParams(in);
            add(emr::SETWINDOWEXTEX).P1 = m_winExt;
            break;
        case wmf::SETVIEWPORTORG:
            add(emr::SETVIEWPORTORGEX).P1 = pointParams(in);
            break;
        case wmf::SETVIEWPORTEXT:
            add(emr::SETVIEWPORTEXTEX).P1 = pointParams(in);
            break;
        case wmf::SAVEDC:
            add(emr::SAVEDC);
            break;
        case wmf::RESTOREDC:
            // Widened through a signed type so that -1 arrives as 0xFFFFFFFF, the form the writer
            // expects.
            add(emr::RESTOREDC).Value = uint32_t(int32_t(in.i16()));
            break;
        case wmf::MOVETO:
            add(emr::MOVETOEX).P1 = pointParams(in);
            break;
        case wmf::LINETO:
            add(emr::LINETO).P1 = pointParams(in);
            break;
        case wmf::POLYLINE:
        case wmf::POLYGON: {
            QVector<QPoint> pts;
            if (!points(in, in.i16(), pts))
                return false;
            add(f == wmf::POLYLINE ? emr::POLYLINE : emr::POLYGON).Points = pts;
            break;
        }
        case wmf::POLYPOLYGON: {
            const int n = in.i16();
            if (n < 0 || !in.has(int64_t(n) * 2))
                return false;
            QVector<int> counts;
            int total = 0;
            for (int i = 0; i < n; ++i) {
                const int c = in.i16();
                if (c < 0)
                    return false;
                counts << c;
                // The sum fits an int: at most 32767 counts of at most 32767 give 1073676289.
                total += c;
            }
            QVector<QPoint> pts;
            if (!points(in, total, pts))
                return false;
            TMetaRecord& r = add(emr::POLYPOLYGON);
            r.Points = pts;
            r.Counts = counts;
            break;
        }
        case wmf::RECTANGLE:
            add(emr::RECTANGLE).Box = rectParams(in);
            break;
        case wmf::ELLIPSE:
            add(emr::ELLIPSE).Box = rectParams(in);
            break;
        case wmf::ROUNDRECT: {
            const int ch = in.i16(), cw = in.i16();
            TMetaRecord& r = add(emr::ROUNDRECT);
            r.Box = rectParams(in);
            r.P1 = QPoint(cw, ch);
            break;
        }
        case wmf::ARC:
        case wmf::PIE:
        case wmf::CHORD: {
            const QPoint end = pointParams(in);
            const QPoint start = pointParams(in);
            TMetaRecord& r = add(f == wmf::ARC ? emr::ARC : f == wmf::PIE ? emr::PIE : emr::CHORD);
            r.P2 = end;
            r.P1 = start;
            r.Box = rectParams(in);
            break;
        }
        case wmf::INTERSECTCLIPRECT:
            add(emr::INTERSECTCLIPRECT).Box = rectParams(in);
            break;
        case wmf::TEXTOUT: {
            const int n = in.i16();
            if (n < 0 || !in.has(n))
                return false;
            // Here the text comes before its position. An odd length is followed by a filler byte,
            // so five characters take six bytes.
            const QByteArray text = in.bytes(n);
            if (n % 2)
                in.u8();
            TMetaRecord& r = add(emr::EXTTEXTOUTW);
            r.Text = fromCp1252(text);
            r.P1 = pointParams(in);
            break;
        }
        case wmf::EXTTEXTOUT: {
            const QPoint p = pointParams(in);
            const int n = in.i16();
            const uint16_t options = in.u16();
            // Built aside and appended once the text is known to be complete, so a failing record
            // adds nothing.
            TMetaRecord r;
            r.Type = emr::EXTTEXTOUTW;
            r.P1 = p;
            r.Value = options;
            if (options & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) {
                r.Box.Left = in.i16();
                r.Box.Top = in.i16();
                r.Box.Right = in.i16();
                r.Box.Bottom = in.i16();
            }
            if (n < 0 || !in.has(n))
                return false;
            r.Text = fromCp1252(in.bytes(n));
            if (n % 2)
                in.u8();
            // The advances are optional and no flag announces them: they are taken if the bytes
            // left suffice for one per character, otherwise Dx stays empty.
            if (in.has(int64_t(n) * 2))
                for (int i = 0; i < n; ++i)
                    r.Dx << in.i16();
            m_mf.Records().append(r);
            break;
        }
        case wmf::STRETCHDIB: {
            in.u32();
            in.u16();
            const int srcH = in.i16(), srcW = in.i16(), ySrc = in.i16(), xSrc = in.i16();
            const int dh = in.i16(), dw = in.i16(), yd = in.i16(), xd = in.i16();
            const QByteArray rest = in.bytes(in.left());
            // The bitmap header takes 40 bytes; this check covers the fields read at offsets 14
            // and 32 below.
            if (rest.size() < 40)
                return false;
            TLeReader hdr(rest.constData(), rest.size());
            const uint32_t hsize = hdr.u32();
            hdr.seek(14);
            const int bpp = hdr.u16();
            hdr.seek(32);
            uint32_t used = hdr.u32();
            if (hsize < 40 || hsize > uint32_t(rest.size()))
                return false;
            // Up to 8 bits per pixel a colour table follows the header, and a stated count of 0
            // means the full table. With 4 bits and 0, that is 16 entries of 4 bytes, so the
            // pixels begin at 40 + 64 = 104; with 24 bits they begin right at 40. The sum is taken
            // in 64 bits because the stated count may be huge.
            const uint32_t colours = bpp <= 8 ? (used ? used : (1u << bpp)) : 0;
            const int64_t infoSize = int64_t(hsize) + 4 * int64_t(colours);
            if (infoSize > rest.size())
                return false;
            TMetaRecord r;
            r.Type = emr::STRETCHDIBITS;
            r.Image = metafile_io::DecodeDib(rest.left(qsizetype(infoSize)), rest.mid(qsizetype(infoSize)));
            r.Box = {xd, yd, xd + dw, yd + dh};
            const int ih = r.Image.height();
            // Turns the rows counted from the bottom back into rows from the top. With 100 image
            // rows, a ySrc of 70 and a height of 20, the source runs from row 10 to row 30, the
            // reverse of the writer's step.
            r.Source = {xSrc, ih - ySrc - srcH, xSrc + srcW, ih - ySrc};
            m_mf.Records().append(r);
            break;
        }
        case wmf::ESCAPE: {
            const uint16_t function = in.u16();
            const uint16_t n = in.u16();
            // Other escapes are passed over, and so is a comment longer than its record; neither
            // ends the reading.
            if (function == wmf::MFCOMMENT && in.has(n))
                add(emr::GDICOMMENT).Data = in.bytes(n);
            break;
        }
        default:
            break;
        }
        // The fields above are read without a test after each one; a record that was too short is
        // caught here, and its values are discarded with the failed load.
        return in.ok();
    }

    // Both references must stay valid while reading: the bytes are not copied.
    const QByteArray& m_bytes;
    TMetafile& m_mf;
    QMap<int, int> m_slots;
    QMap<int, TRect> m_regions;
    // The last window extent read, kept for files whose placeable header gives no size.
    QPoint m_winExt;
};

} // namespace

QByteArray TMetafile::SaveToWmf() const { return TWmfWriter(*this).write(); }

// Reads into a local metafile and moves it over this one on success, so a file that cannot be read
// leaves the current page as it was. The reason goes to error, which may be null.
bool TMetafile::LoadFromWmf(const QByteArray& bytes, QString* error)
{
    TMetafile read;
    if (!TWmfReader(bytes, read).read(error))
        return false;
    *this = std::move(read);
    return true;
}

} // namespace platform
