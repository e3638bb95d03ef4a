// The enhanced metafile format of the recorded page: writing and reading.
#include "platform/metafile/dib.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/le_bytes.h"
#include "platform/metafile/metafile.h"
#include "platform/rtl/cp1252.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

using metafile_io::TLeReader;
using metafile_io::TLeWriter;

namespace {

constexpr uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr int kHeaderSize = 108;
constexpr int kLogFontSize = 92;
// The most points, counts or characters one record may claim (files are
// checked against their own size first; this bounds what a page holds).
constexpr int64_t kMaxItems = 16 * 1024 * 1024;

bool fits16(const QVector<QPoint>& pts)
{
    for (const QPoint& p : pts)
        if (p.x() < -32768 || p.x() > 32767 || p.y() < -32768 || p.y() > 32767)
            return false;
    return true;
}

// Colours of the files have no transparency byte.
uint32_t fileColor(uint32_t c) { return c & 0x00FFFFFFu; }

class TEmfWriter {
public:
    explicit TEmfWriter(const TMetafile& mf) : m_mf(mf) {}

    QByteArray write()
    {
        writeHeader();
        for (const TMetaRecord& r : m_mf.Records())
            writeRecord(r);
        begin(emr::EOF_);
        w.u32(0);
        w.u32(16);
        w.u32(20);
        end();
        w.patchU32(48, uint32_t(w.size()));
        w.patchU32(52, m_count);
        return w.bytes();
    }

private:
    void begin(uint32_t type)
    {
        m_start = w.size();
        w.u32(type);
        w.u32(0);
    }
    void end()
    {
        w.pad4();
        w.patchU32(m_start + 4, uint32_t(w.size() - m_start));
        ++m_count;
    }
    void rect(const TRect& r)
    {
        w.i32(r.Left);
        w.i32(r.Top);
        w.i32(r.Right);
        w.i32(r.Bottom);
    }
    // The boxes of the figure records include their right and bottom edges.
    void box(const TRect& r)
    {
        w.i32(r.Left);
        w.i32(r.Top);
        w.i32(r.Right - 1);
        w.i32(r.Bottom - 1);
    }
    void point(const QPoint& p)
    {
        w.i32(p.x());
        w.i32(p.y());
    }
    void bounds(const QVector<QPoint>& pts)
    {
        if (pts.isEmpty()) {
            rect({0, 0, -1, -1});
            return;
        }
        int l = pts[0].x(), t = pts[0].y(), r = l, b = t;
        for (const QPoint& p : pts) {
            l = std::min(l, p.x());
            t = std::min(t, p.y());
            r = std::max(r, p.x());
            b = std::max(b, p.y());
        }
        rect({l, t, r, b});
    }

    void writeHeader()
    {
        const QString desc = m_mf.Description;
        const int descChars = desc.isEmpty() ? 0 : int(desc.size()) + 1;
        begin(emr::HEADER);
        TRect b = m_mf.DrawnBounds();
        if (b.IsEmpty())
            rect({0, 0, -1, -1});
        else
            box(b);
        rect({0, 0, std::max(1, m_mf.MMWidth()) - 1, std::max(1, m_mf.MMHeight()) - 1});
        w.u32(kEmfSignature);
        w.u32(0x10000);
        w.u32(0); // file size, patched
        w.u32(0); // record count, patched
        w.u16(uint16_t(std::min(m_mf.HandleCount(), 65535)));
        w.u16(0);
        w.u32(uint32_t(descChars));
        w.u32(descChars ? kHeaderSize : 0);
        w.u32(0);
        w.i32(std::max(1, m_mf.Width()));
        w.i32(std::max(1, m_mf.Height()));
        w.i32(std::max(1, int(std::lround(m_mf.MMWidth() / 100.0))));
        w.i32(std::max(1, int(std::lround(m_mf.MMHeight() / 100.0))));
        w.u32(0);
        w.u32(0);
        w.u32(0);
        w.i32(std::max(1, m_mf.MMWidth() * 10));
        w.i32(std::max(1, m_mf.MMHeight() * 10));
        for (QChar c : desc)
            w.u16(c.unicode());
        if (descChars)
            w.u16(0);
        end();
        m_count = 1;
    }

    void polyRecord(const TMetaRecord& r, uint32_t type32, uint32_t type16)
    {
        const bool small = fits16(r.Points);
        begin(small ? type16 : type32);
        bounds(r.Points);
        w.u32(uint32_t(r.Points.size()));
        for (const QPoint& p : r.Points) {
            if (small) {
                w.i16(int16_t(p.x()));
                w.i16(int16_t(p.y()));
            } else {
                point(p);
            }
        }
        end();
    }

    void polyPolyRecord(const TMetaRecord& r, uint32_t type32, uint32_t type16)
    {
        const bool small = fits16(r.Points);
        begin(small ? type16 : type32);
        bounds(r.Points);
        w.u32(uint32_t(r.Counts.size()));
        w.u32(uint32_t(r.Points.size()));
        for (int c : r.Counts)
            w.u32(uint32_t(c));
        for (const QPoint& p : r.Points) {
            if (small) {
                w.i16(int16_t(p.x()));
                w.i16(int16_t(p.y()));
            } else {
                point(p);
            }
        }
        end();
    }

    void logFont(const TLogFont& f)
    {
        w.i32(f.Height);
        w.i32(f.Width);
        w.i32(f.Escapement);
        w.i32(f.Orientation);
        w.i32(f.Weight);
        w.u8(f.Italic);
        w.u8(f.Underline);
        w.u8(f.StrikeOut);
        w.u8(f.CharSet);
        w.u8(f.OutPrecision);
        w.u8(f.ClipPrecision);
        w.u8(f.Quality);
        w.u8(f.PitchAndFamily);
        const QString face = f.FaceName.left(31);
        for (int i = 0; i < 32; ++i)
            w.u16(i < face.size() ? face[i].unicode() : 0);
    }

    void writeRecord(const TMetaRecord& r)
    {
        switch (r.Type) {
        case emr::HEADER:
        case emr::EOF_:
            return;
        case emr::GDICOMMENT:
            begin(r.Type);
            w.u32(uint32_t(r.Data.size()));
            w.raw(r.Data);
            end();
            return;
        case emr::CREATEPEN:
            begin(r.Type);
            w.u32(r.Handle);
            w.u32(r.Pen.Style & gdi::PS_STYLE_MASK);
            w.i32(r.Pen.Width);
            w.i32(0);
            w.u32(fileColor(r.Pen.Color));
            end();
            return;
        case emr::EXTCREATEPEN:
            begin(r.Type);
            w.u32(r.Handle);
            w.u32(0);
            w.u32(0);
            w.u32(0);
            w.u32(0);
            w.u32(r.Pen.Style);
            w.u32(uint32_t(r.Pen.Width));
            w.u32(gdi::BS_SOLID);
            w.u32(fileColor(r.Pen.Color));
            w.u32(0);
            w.u32(0);
            end();
            return;
        case emr::CREATEBRUSHINDIRECT:
            begin(r.Type);
            w.u32(r.Handle);
            w.u32(r.Brush.Style);
            w.u32(fileColor(r.Brush.Color));
            w.u32(r.Brush.Hatch);
            end();
            return;
        case emr::EXTCREATEFONTINDIRECTW:
            begin(r.Type);
            w.u32(r.Handle);
            logFont(r.Font);
            end();
            return;
        case emr::SELECTOBJECT:
        case emr::DELETEOBJECT:
            begin(r.Type);
            w.u32(r.Handle);
            end();
            return;
        case emr::SETTEXTCOLOR:
        case emr::SETBKCOLOR:
            begin(r.Type);
            w.u32(fileColor(r.Value));
            end();
            return;
        case emr::SETBKMODE:
        case emr::SETTEXTALIGN:
        case emr::SETMAPMODE:
        case emr::SETPOLYFILLMODE:
        case emr::SETROP2:
        case emr::SETSTRETCHBLTMODE:
        case emr::SETARCDIRECTION:
        case emr::RESTOREDC:
            begin(r.Type);
            w.u32(r.Value);
            end();
            return;
        case emr::SAVEDC:
            begin(r.Type);
            end();
            return;
        case emr::MOVETOEX:
        case emr::LINETO:
        case emr::SETWINDOWORGEX:
        case emr::SETWINDOWEXTEX:
        case emr::SETVIEWPORTORGEX:
        case emr::SETVIEWPORTEXTEX:
            begin(r.Type);
            point(r.P1);
            end();
            return;
        case emr::POLYLINE:
            polyRecord(r, emr::POLYLINE, emr::POLYLINE16);
            return;
        case emr::POLYGON:
            polyRecord(r, emr::POLYGON, emr::POLYGON16);
            return;
        case emr::POLYBEZIER:
            polyRecord(r, emr::POLYBEZIER, emr::POLYBEZIER16);
            return;
        case emr::POLYPOLYLINE:
            polyPolyRecord(r, emr::POLYPOLYLINE, emr::POLYPOLYLINE16);
            return;
        case emr::POLYPOLYGON:
            polyPolyRecord(r, emr::POLYPOLYGON, emr::POLYPOLYGON16);
            return;
        case emr::RECTANGLE:
        case emr::ELLIPSE:
            begin(r.Type);
            box(r.Box);
            end();
            return;
        case emr::ROUNDRECT:
            begin(r.Type);
            box(r.Box);
            point(r.P1);
            end();
            return;
        case emr::ARC:
        case emr::CHORD:
        case emr::PIE:
            begin(r.Type);
            box(r.Box);
            point(r.P1);
            point(r.P2);
            end();
            return;
        case emr::INTERSECTCLIPRECT:
            begin(r.Type);
            rect(r.Box);
            end();
            return;
        case emr::EXTSELECTCLIPRGN: {
            begin(r.Type);
            if (r.Region.isEmpty()) {
                w.u32(0);
                w.u32(r.Value);
            } else {
                w.u32(uint32_t(32 + 16 * r.Region.size()));
                w.u32(r.Value);
                TRect all = r.Region[0];
                for (const TRect& x : r.Region) {
                    all.Left = std::min(all.Left, x.Left);
                    all.Top = std::min(all.Top, x.Top);
                    all.Right = std::max(all.Right, x.Right);
                    all.Bottom = std::max(all.Bottom, x.Bottom);
                }
                w.u32(32);
                w.u32(1);
                w.u32(uint32_t(r.Region.size()));
                w.u32(uint32_t(16 * r.Region.size()));
                rect(all);
                for (const TRect& x : r.Region)
                    rect(x);
            }
            end();
            return;
        }
        case emr::SETWORLDTRANSFORM:
        case emr::MODIFYWORLDTRANSFORM:
            begin(r.Type);
            w.f32(float(r.Transform.m11()));
            w.f32(float(r.Transform.m12()));
            w.f32(float(r.Transform.m21()));
            w.f32(float(r.Transform.m22()));
            w.f32(float(r.Transform.dx()));
            w.f32(float(r.Transform.dy()));
            if (r.Type == emr::MODIFYWORLDTRANSFORM)
                w.u32(r.Value);
            end();
            return;
        case emr::EXTTEXTOUTW: {
            begin(r.Type);
            if (r.Box.IsEmpty())
                rect({r.P1.x(), r.P1.y(), r.P1.x(), r.P1.y()});
            else
                box(r.Box);
            w.u32(1); // compatible graphics mode
            w.f32(0);
            w.f32(0);
            point(r.P1);
            const int n = int(r.Text.size());
            w.u32(uint32_t(n));
            const int offString = 76;
            const int stringBytes = ((n * 2 + 3) / 4) * 4;
            w.u32(n ? offString : 0);
            w.u32(r.Value);
            rect(r.Box);
            const bool withDx = r.Dx.size() == n && n > 0;
            w.u32(withDx ? uint32_t(offString + stringBytes) : 0);
            for (QChar c : r.Text)
                w.u16(c.unicode());
            w.pad4();
            if (withDx)
                for (int d : r.Dx)
                    w.i32(d);
            end();
            return;
        }
        case emr::STRETCHDIBITS: {
            const metafile_io::TDib dib = metafile_io::EncodeDib(r.Image);
            const int ih = r.Image.height();
            begin(r.Type);
            box(r.Box);
            w.i32(r.Box.Left);
            w.i32(r.Box.Top);
            w.i32(r.Source.Left);
            w.i32(ih - r.Source.Bottom);
            w.i32(r.Source.Width());
            w.i32(r.Source.Height());
            w.u32(80);
            w.u32(uint32_t(dib.Info.size()));
            w.u32(uint32_t(80 + dib.Info.size()));
            w.u32(uint32_t(dib.Bits.size()));
            w.u32(0);          // colours of the table are RGB values
            w.u32(0x00CC0020); // copy the source
            w.i32(r.Box.Width());
            w.i32(r.Box.Height());
            w.raw(dib.Info);
            w.raw(dib.Bits);
            end();
            return;
        }
        default:
            begin(r.Type);
            w.raw(r.Data);
            end();
            return;
        }
    }

    const TMetafile& m_mf;
    TLeWriter w;
    int m_start = 0;
    uint32_t m_count = 0;
};

class TEmfReader {
public:
    TEmfReader(const QByteArray& bytes, TMetafile& mf) : m_bytes(bytes), m_mf(mf) {}

    bool read(QString* error)
    {
        TLeReader file(m_bytes.constData(), m_bytes.size());
        bool first = true;
        while (file.left() >= 8) {
            const int64_t start = file.pos();
            const uint32_t type = file.u32();
            const uint32_t size = file.u32();
            if (size < 8 || size % 4 || int64_t(size) > file.left() + 8)
                return fail(error, QStringLiteral("enregistrement de taille %1 à l'octet %2").arg(size).arg(start));
            TLeReader in(m_bytes.constData() + start, size);
            in.seek(8);
            if (first) {
                if (type != emr::HEADER || !readHeader(in))
                    return fail(error, QStringLiteral("en-tête absent ou illisible"));
                first = false;
            } else if (type == emr::EOF_) {
                return true;
            } else if (!readRecord(type, in)) {
                return fail(error, QStringLiteral("enregistrement %1 illisible à l'octet %2").arg(type).arg(start));
            }
            file.seek(start + size);
        }
        if (first)
            return fail(error, QStringLiteral("fichier vide"));
        // A file cut after its last complete record keeps what it holds.
        return true;
    }

private:
    bool fail(QString* error, const QString& why)
    {
        if (error)
            *error = why;
        return false;
    }

    static TRect rect(TLeReader& in)
    {
        TRect r;
        r.Left = in.i32();
        r.Top = in.i32();
        r.Right = in.i32();
        r.Bottom = in.i32();
        return r;
    }
    static TRect box(TLeReader& in)
    {
        TRect r = rect(in);
        r.Right += 1;
        r.Bottom += 1;
        return r;
    }
    static QPoint point(TLeReader& in)
    {
        const int x = in.i32();
        const int y = in.i32();
        return {x, y};
    }

    bool readHeader(TLeReader& in)
    {
        rect(in); // bounds
        const TRect frame = rect(in);
        if (in.u32() != kEmfSignature)
            return false;
        in.u32(); // version
        in.u32(); // bytes
        in.u32(); // records
        in.u16();
        in.u16();
        const uint32_t nDesc = in.u32();
        const uint32_t offDesc = in.u32();
        in.u32();
        const int devW = in.i32(), devH = in.i32();
        const int mmW = in.i32(), mmH = in.i32();
        if (!in.ok())
            return false;
        double umW = mmW * 1000.0, umH = mmH * 1000.0;
        const bool withMicrometres = nDesc == 0 ? in.size() >= kHeaderSize : offDesc >= uint32_t(kHeaderSize);
        if (withMicrometres) {
            in.seek(100);
            const int w = in.i32(), h = in.i32();
            if (in.ok() && w > 0 && h > 0) {
                umW = w;
                umH = h;
            }
        }
        if (devW <= 0 || devH <= 0 || umW <= 0 || umH <= 0)
            return false;
        const int frameW = frame.Right - frame.Left + 1, frameH = frame.Bottom - frame.Top + 1;
        m_mf.SetMMSize(std::max(0, frameW), std::max(0, frameH));
        const double pxW = frameW * 10.0 * devW / umW, pxH = frameH * 10.0 * devH / umH;
        const int w = int(std::lround(pxW)), h = int(std::lround(pxH));
        m_mf.SetSize(std::max(0, w), std::max(0, h), 96, 96);
        m_mf.SetMMSize(std::max(0, frameW), std::max(0, frameH));
        if (nDesc > 0 && nDesc < 32768 && offDesc >= 88) {
            if (const uint8_t* p = in.at(offDesc, int64_t(nDesc) * 2)) {
                QString d;
                for (uint32_t i = 0; i < nDesc; ++i) {
                    const char16_t c = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
                    if (!c)
                        break;
                    d.append(QChar(c));
                }
                m_mf.Description = d;
            }
        }
        return true;
    }

    bool readPoints(TLeReader& in, int64_t count, bool small, QVector<QPoint>& out)
    {
        if (count < 0 || count > kMaxItems || !in.has(count * (small ? 4 : 8)))
            return false;
        out.resize(qsizetype(count));
        for (int64_t i = 0; i < count; ++i) {
            if (small) {
                const int x = in.i16();
                const int y = in.i16();
                out[qsizetype(i)] = QPoint(x, y);
            } else {
                out[qsizetype(i)] = point(in);
            }
        }
        return in.ok();
    }

    TLogFont logFont(TLeReader& in)
    {
        TLogFont f;
        f.Height = in.i32();
        f.Width = in.i32();
        f.Escapement = in.i32();
        f.Orientation = in.i32();
        f.Weight = in.i32();
        f.Italic = in.u8();
        f.Underline = in.u8();
        f.StrikeOut = in.u8();
        f.CharSet = in.u8();
        f.OutPrecision = in.u8();
        f.ClipPrecision = in.u8();
        f.Quality = in.u8();
        f.PitchAndFamily = in.u8();
        for (int i = 0; i < 32; ++i) {
            const char16_t c = in.u16();
            if (!c) {
                in.seek(in.pos() + 2 * (31 - i));
                break;
            }
            f.FaceName.append(QChar(c));
        }
        return f;
    }

    bool readRecord(uint32_t type, TLeReader& in)
    {
        TMetaRecord r;
        r.Type = type;
        switch (type) {
        case emr::GDICOMMENT: {
            const uint32_t n = in.u32();
            if (!in.has(n))
                return false;
            r.Data = in.bytes(n);
            break;
        }
        case emr::CREATEPEN:
            r.Handle = in.u32();
            r.Pen.Style = in.u32();
            r.Pen.Width = in.i32();
            in.i32();
            r.Pen.Color = in.u32() & 0xFFFFFF;
            break;
        case emr::EXTCREATEPEN:
            r.Handle = in.u32();
            in.u32();
            in.u32();
            in.u32();
            in.u32();
            r.Pen.Style = in.u32();
            r.Pen.Width = int32_t(in.u32());
            in.u32();
            r.Pen.Color = in.u32() & 0xFFFFFF;
            break;
        case emr::CREATEBRUSHINDIRECT:
            r.Handle = in.u32();
            r.Brush.Style = in.u32();
            r.Brush.Color = in.u32() & 0xFFFFFF;
            r.Brush.Hatch = in.u32();
            break;
        case emr::EXTCREATEFONTINDIRECTW:
            r.Handle = in.u32();
            if (!in.has(kLogFontSize))
                return false;
            r.Font = logFont(in);
            break;
        case emr::SELECTOBJECT:
        case emr::DELETEOBJECT:
            r.Handle = in.u32();
            break;
        case emr::SETTEXTCOLOR:
        case emr::SETBKCOLOR:
            r.Value = in.u32() & 0xFFFFFF;
            break;
        case emr::SETBKMODE:
        case emr::SETTEXTALIGN:
        case emr::SETMAPMODE:
        case emr::SETPOLYFILLMODE:
        case emr::SETROP2:
        case emr::SETSTRETCHBLTMODE:
        case emr::SETARCDIRECTION:
        case emr::RESTOREDC:
            r.Value = in.u32();
            break;
        case emr::SAVEDC:
            break;
        case emr::MOVETOEX:
        case emr::LINETO:
        case emr::SETWINDOWORGEX:
        case emr::SETWINDOWEXTEX:
        case emr::SETVIEWPORTORGEX:
        case emr::SETVIEWPORTEXTEX:
            r.P1 = point(in);
            break;
        case emr::POLYLINE:
        case emr::POLYGON:
        case emr::POLYBEZIER:
        case emr::POLYLINE16:
        case emr::POLYGON16:
        case emr::POLYBEZIER16: {
            const bool small = type == emr::POLYLINE16 || type == emr::POLYGON16 || type == emr::POLYBEZIER16;
            rect(in);
            if (!readPoints(in, in.u32(), small, r.Points))
                return false;
            r.Type = type == emr::POLYLINE16 ? emr::POLYLINE
                     : type == emr::POLYGON16 ? emr::POLYGON
                     : type == emr::POLYBEZIER16 ? emr::POLYBEZIER
                                                 : type;
            break;
        }
        case emr::POLYPOLYLINE:
        case emr::POLYPOLYGON:
        case emr::POLYPOLYLINE16:
        case emr::POLYPOLYGON16: {
            const bool small = type == emr::POLYPOLYLINE16 || type == emr::POLYPOLYGON16;
            rect(in);
            const uint32_t polys = in.u32();
            const uint32_t total = in.u32();
            if (polys > kMaxItems || !in.has(int64_t(polys) * 4))
                return false;
            int64_t sum = 0;
            for (uint32_t i = 0; i < polys; ++i) {
                const uint32_t c = in.u32();
                sum += c;
                r.Counts << int(std::min<uint32_t>(c, uint32_t(std::numeric_limits<int>::max())));
            }
            if (sum != int64_t(total) || !readPoints(in, total, small, r.Points))
                return false;
            r.Type = type == emr::POLYPOLYLINE16 ? emr::POLYPOLYLINE
                     : type == emr::POLYPOLYGON16 ? emr::POLYPOLYGON
                                                  : type;
            break;
        }
        case emr::RECTANGLE:
        case emr::ELLIPSE:
            r.Box = box(in);
            break;
        case emr::ROUNDRECT:
            r.Box = box(in);
            r.P1 = point(in);
            break;
        case emr::ARC:
        case emr::CHORD:
        case emr::PIE:
            r.Box = box(in);
            r.P1 = point(in);
            r.P2 = point(in);
            break;
        case emr::INTERSECTCLIPRECT:
            r.Box = rect(in);
            break;
        case emr::EXTSELECTCLIPRGN: {
            const uint32_t cb = in.u32();
            r.Value = in.u32();
            if (cb >= 32) {
                const int64_t rgnStart = in.pos();
                in.u32();
                in.u32();
                const uint32_t count = in.u32();
                in.u32();
                rect(in);
                if (count > kMaxItems || int64_t(count) * 16 + 32 > int64_t(cb) || !in.has(int64_t(count) * 16))
                    return false;
                for (uint32_t i = 0; i < count; ++i)
                    r.Region << rect(in);
                in.seek(rgnStart + cb);
            }
            break;
        }
        case emr::SETWORLDTRANSFORM:
        case emr::MODIFYWORLDTRANSFORM: {
            const float m11 = in.f32(), m12 = in.f32(), m21 = in.f32(), m22 = in.f32(), dx = in.f32(), dy = in.f32();
            r.Transform = QTransform(m11, m12, m21, m22, dx, dy);
            if (type == emr::MODIFYWORLDTRANSFORM)
                r.Value = in.u32();
            break;
        }
        case emr::EXTTEXTOUTA:
        case emr::EXTTEXTOUTW: {
            rect(in);
            in.u32();
            in.f32();
            in.f32();
            r.P1 = point(in);
            const uint32_t n = in.u32();
            const uint32_t offString = in.u32();
            r.Value = in.u32();
            r.Box = rect(in);
            const uint32_t offDx = in.u32();
            if (!in.ok() || n > kMaxItems)
                return false;
            const bool wide = type == emr::EXTTEXTOUTW;
            if (n) {
                const uint8_t* p = in.at(offString, int64_t(n) * (wide ? 2 : 1));
                if (!p)
                    return false;
                if (wide) {
                    r.Text.resize(qsizetype(n));
                    for (uint32_t i = 0; i < n; ++i)
                        r.Text[qsizetype(i)] = QChar(char16_t(p[2 * i] | (p[2 * i + 1] << 8)));
                } else {
                    r.Text = fromCp1252(std::string_view(reinterpret_cast<const char*>(p), n));
                }
                if (offDx) {
                    if (const uint8_t* d = in.at(offDx, int64_t(n) * 4)) {
                        TLeReader dx(reinterpret_cast<const char*>(d), int64_t(n) * 4);
                        for (uint32_t i = 0; i < n; ++i)
                            r.Dx << dx.i32();
                    }
                }
            }
            r.Type = emr::EXTTEXTOUTW;
            return add(std::move(r));
        }
        case emr::STRETCHDIBITS: {
            rect(in);
            const int xDest = in.i32(), yDest = in.i32();
            const int xSrc = in.i32(), ySrc = in.i32(), cxSrc = in.i32(), cySrc = in.i32();
            const uint32_t offBmi = in.u32(), cbBmi = in.u32(), offBits = in.u32(), cbBits = in.u32();
            in.u32();
            in.u32();
            const int cxDest = in.i32(), cyDest = in.i32();
            if (!in.ok())
                return false;
            const uint8_t* bmi = in.at(offBmi, cbBmi);
            const uint8_t* bits = in.at(offBits, cbBits);
            if (!bmi || !bits)
                return false;
            r.Image = metafile_io::DecodeDib(QByteArray(reinterpret_cast<const char*>(bmi), cbBmi),
                                             QByteArray(reinterpret_cast<const char*>(bits), cbBits));
            r.Box = {xDest, yDest, xDest + cxDest, yDest + cyDest};
            const int ih = r.Image.height();
            r.Source = {xSrc, ih - ySrc - cySrc, xSrc + cxSrc, ih - ySrc};
            return add(std::move(r));
        }
        default:
            r.Data = in.bytes(in.left());
            break;
        }
        if (!in.ok())
            return false;
        return add(std::move(r));
    }

    bool add(TMetaRecord&& r)
    {
        m_mf.Records().append(std::move(r));
        return true;
    }

    const QByteArray& m_bytes;
    TMetafile& m_mf;
};

} // namespace

QByteArray TMetafile::SaveToEmf() const { return TEmfWriter(*this).write(); }

bool TMetafile::LoadFromEmf(const QByteArray& bytes, QString* error)
{
    TMetafile read;
    if (!TEmfReader(bytes, read).read(error))
        return false;
    *this = std::move(read);
    return true;
}

} // namespace platform
