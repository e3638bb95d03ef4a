/*
 * Reads, draws, searches and writes symbol libraries. A library comes from a signed stream, from
 * the older unsigned form or from a database table, and the three loaders fill the same list of
 * symbols plus m_imageOrg, a string of ids, one byte each, giving the display order. Pictures of
 * the signed and database forms stay as streams until Image() replays them into a metafile, while
 * the unsigned form is drawn during loading. FIsEmpty is set by that drawing, so it means
 * something only after Image() or RenderNative has run. SaveToStream writes the signed form
 * whatever the source was.
 */
#include "converters/v16/bibliot.h"

#include "platform/files/open_file.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFile>
#include "platform/files/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer::v16 {

namespace {

constexpr int kMaxNativeDrawing = 50000;

// Reads a value at a byte offset, without alignment. An offset outside the data gives zero, so the
// parsers below can run into the end of a cut stream and see zeros there.
template <class T>
T Get(const QByteArray& b, qint64 at)
{
    T v{};
    if (at >= 0 && at + qint64(sizeof v) <= b.size())
        std::memcpy(&v, b.constData() + at, sizeof v);
    return v;
}

// Delphi's Round: halves to even.
int RoundEven(double v) { return int(std::nearbyint(v)); }

// The point of the box's inscribed ellipse at an angle counted from the right-hand side; the sine
// is subtracted, so y falls as the angle goes from 0 to 90. For the box 0, 0, 100, 50 at 90
// degrees the radii are 50 and 25 and the point is (50, 0).
QPoint ArcPoint(int x0, int y0, int x1, int y1, int degrees)
{
    const int rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    const double t = degrees * M_PI / 180.0;
    return QPoint(x0 + rx + RoundEven(rx * std::cos(t)), y0 + ry - RoundEven(ry * std::sin(t)));
}

} // namespace

QByteArray LibrarySignature()
{
    // Eleven significant bytes and five zeros make the 16 bytes of the stream's first field.
    QByteArray s("ORVO-BIB\x0D\x0A\x1A", 11);
    s.append(QByteArray(5, '\0'));
    return s;
}

TSymbole::TSymbole() = default;
TSymbole::~TSymbole() = default;

QString TSymbole::Code() const
{
    // Code starts with its length, followed by up to six characters; the cap keeps a larger length
    // byte from reading past them.
    const int n = std::min<int>(FSymbole.Code[0], 6);
    return QString::fromLatin1(reinterpret_cast<const char*>(FSymbole.Code + 1), n);
}

// The image is made on first use and kept. A symbol without a stream gets a blank page, and
// FIsEmpty then keeps its earlier value. The reference holds until DestroyImage or RenderNative
// replaces the image.
const platform::TMetafile& TSymbole::Image()
{
    if (!FImage)
        StreamToGraphic();
    if (!FImage)
        FImage = std::make_unique<platform::TMetafile>(16000, 16000);
    return *FImage;
}

// The next Image() replays FPictStream. RenderNative stores no stream, so a symbol drawn by it
// would come back as a blank page.
void TSymbole::DestroyImage() { FImage.reset(); }

// Returns true when nothing was drawn. That is also the answer when an image already exists or
// there is no stream, and in those cases FIsEmpty is not touched; to draw again, call DestroyImage
// first.
bool TSymbole::StreamToGraphic(const QByteArray& source)
{
    const QByteArray& s = source.isEmpty() ? FPictStream : source;
    bool nothing = true;
    if (FImage || s.isEmpty())
        return nothing;
    FImage = std::make_unique<platform::TMetafile>(16000, 16000);
    platform::TMetafileRecorder rec(*FImage);
    // The element count is at offset 2 and the elements start at offset 8.
    qint64 p = 2;
    const int count = Get<std::int16_t>(s, p);
    p += 6;
    // 31 bytes is the part common to all elements: 2 for the kind, 3 skipped, 10 for the pen, 8
    // for the brush and 8 for the box. A shorter remainder ends the replay, and what was drawn so
    // far stays.
    for (int e = 0; e < count && p + 31 <= s.size(); ++e) {
        const int kind = Get<std::uint16_t>(s, p);
        p += 2 + 3;
        platform::TLogPen pen;
        pen.Style = Get<std::uint8_t>(s, p);
        pen.Width = Get<std::int16_t>(s, p + 2);
        pen.Color = Get<std::uint32_t>(s, p + 6);
        p += 10;
        const int bStyle = Get<std::uint16_t>(s, p);
        platform::TLogBrush brush;
        brush.Color = Get<std::uint32_t>(s, p + 2);
        const int hatch = Get<std::uint16_t>(s, p + 6);
        p += 8;
        if (bStyle == 1)
            brush.Style = 1; // clear
        else if (bStyle == 2) {
            // A hatch number above 5 leaves the brush with the style a new TLogBrush has.
            if (hatch <= 5) {
                brush.Style = 2;
                brush.Hatch = std::uint32_t(hatch);
            }
        } else
            brush.Style = 0; // solid
        const int x0 = Get<std::int16_t>(s, p), y0 = Get<std::int16_t>(s, p + 2);
        const int x1 = Get<std::int16_t>(s, p + 4), y1 = Get<std::int16_t>(s, p + 6);
        p += 8;
        rec.SetPen(pen);
        rec.SetBrush(brush);
        const platform::TRect box(x0, y0, x1, y1);
        switch (kind) {
        case 301:
            rec.MoveTo(QPoint(x0, y0));
            rec.LineTo(QPoint(x1, y1));
            nothing = false;
            break;
        case 302: {
            // The corner packs two sizes, the width in the low 16 bits and the height in the high
            // ones: 0x00140010 is 16 wide and 20 high. Zero means square corners.
            const std::uint32_t corner = Get<std::uint32_t>(s, p);
            p += 4;
            if (corner == 0)
                rec.Rectangle(box);
            else
                rec.RoundRect(box, QSize(int(corner & 0xFFFF), int(corner >> 16)));
            nothing = false;
            break;
        }
        case 303:
        case 306: {
            // The two angles lie four bytes apart in an 8-byte block. Equal angles mean a full
            // ellipse; otherwise a clear brush gives an open arc and any other brush a filled pie.
            const int a = Get<std::int16_t>(s, p), en = Get<std::int16_t>(s, p + 4);
            p += 8;
            if (a == en)
                rec.Ellipse(box);
            else if (brush.Style == 1)
                rec.Arc(box, ArcPoint(x0, y0, x1, y1, en), ArcPoint(x0, y0, x1, y1, a));
            else
                rec.Pie(box, ArcPoint(x0, y0, x1, y1, en), ArcPoint(x0, y0, x1, y1, a));
            nothing = false;
            break;
        }
        case 304: {
            const int n = Get<std::uint16_t>(s, p);
            p += 2;
            QVector<QPoint> pts;
            // When the count exceeds the data, the extra points read as (0, 0) and p ends beyond
            // the stream, which stops the element loop.
            for (int i = 0; i < n; ++i, p += 4)
                pts << QPoint(Get<std::int16_t>(s, p), Get<std::int16_t>(s, p + 2));
            if (n > 0)
                rec.Polygon(pts);
            nothing = false;
            break;
        }
        case 305: {
            const int len = Get<std::uint8_t>(s, p);
            QByteArray text = s.mid(int(p + 1), len);
            if (const int z = int(text.indexOf('\0')); z >= 0)
                text.truncate(z);
            // The position moves by the stored length and not by the text cut at its first zero,
            // so the font is found at its place.
            p += 1 + len;
            // The font takes 50 bytes, the last 32 of them, from offset 18, being the face name.
            // Its height is not read from here but worked out from the box below.
            platform::TLogFont font;
            const int esc = Get<std::int16_t>(s, p + 4);
            font.Escapement = font.Orientation = esc;
            font.Weight = Get<std::int16_t>(s, p + 8);
            font.Italic = Get<std::uint8_t>(s, p + 10);
            font.Underline = Get<std::uint8_t>(s, p + 11);
            font.StrikeOut = Get<std::uint8_t>(s, p + 12);
            font.CharSet = Get<std::uint8_t>(s, p + 13);
            QByteArray face = s.mid(int(p + 18), 32);
            if (const int z = int(face.indexOf('\0')); z >= 0)
                face.truncate(z);
            font.FaceName = QString::fromLatin1(face);
            p += 50;
            const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
            // Horizontal text (0 or 1800 tenths of a degree) is as high as its box; at other
            // angles the box's width is taken. With an escapement of 900, a box 200 wide and 1000
            // high gives height 200. A box without extent gives 1.
            font.Height = (dy < 1 || dx < 1) ? 1 : (esc != 0 && esc != 1800) ? dx : dy;
            if (esc == 0 || esc == 900 || esc == 2700)
                rec.SetTextAlign(0);
            else if (esc == 1800)
                rec.SetTextAlign(2 | 8); // right, bottom
            rec.SetFont(font);
            // The clear brush does not reach the next element, since the pen and brush are set
            // again for each one.
            platform::TLogBrush clear;
            clear.Style = 1;
            rec.SetBrush(clear);
            rec.SetTextColor(pen.Color);
            rec.TextOut(QPoint(x0, y0), QString::fromLatin1(text));
            nothing = false;
            break;
        }
        default: break;
        }
    }
    FIsEmpty = nothing;
    return nothing;
}

// Draws the commands of the unsigned form at once. The page size comes from the symbol's bounds,
// so FSymbole must be filled before the call; a bound difference of zero or less gives a page of
// 1.
void TSymbole::RenderNative(const QByteArray& d)
{
    FImage = std::make_unique<platform::TMetafile>(std::max(1, FSymbole.Right - FSymbole.Left),
                                                   std::max(1, FSymbole.Bottom - FSymbole.Top));
    // A drawing must begin with a zero byte. Without it the page stays blank and FIsEmpty is left
    // alone.
    if (d.isEmpty() || d[0] != 0)
        return;
    platform::TMetafileRecorder rec(*FImage);
    platform::TLogPen pen;
    platform::TLogBrush brush;
    bool drew = false;
    // Coordinates are stored with y before x: the values 10, 20, 30, 40 are top, left, bottom and
    // right and become TRect(20, 10, 40, 30).
    auto rectAt = [&](int at) {
        return platform::TRect(Get<std::int16_t>(d, at + 2), Get<std::int16_t>(d, at), Get<std::int16_t>(d, at + 6),
                               Get<std::int16_t>(d, at + 4));
    };
    // The operand length of each code must agree with the scan in ReadNative, which cuts the
    // drawings apart. A code changed in one place must be changed in the other.
    for (int i = 1; i < d.size();) {
        const int code = std::uint8_t(d[i++]);
        if (code == 255)
            break;
        switch (code) {
        case 3:
            pen.Width = std::uint8_t(d[i]);
            rec.SetPen(pen);
            i += 1;
            break;
        case 5: i += 1; break;
        case 8: {
            const int g = std::uint8_t(d[i]);
            i += 1;
            if (g > 0) {
                brush.Style = 0;
                // The grey level becomes a shade in the blue byte of the colour: 1 gives 63, 4
                // gives 255, and 5 wraps round to 63 again. Level 0 keeps the current brush.
                brush.Color = std::uint32_t(((g * 64 - 1) % 256 + 256) % 256) << 16;
                rec.SetBrush(brush);
            }
            break;
        }
        case 16:
            rec.MoveTo(QPoint(Get<std::int16_t>(d, i + 2), Get<std::int16_t>(d, i)));
            i += 4;
            break;
        case 18:
            rec.LineTo(QPoint(Get<std::int16_t>(d, i + 2), Get<std::int16_t>(d, i)));
            i += 4; // a point, as the drawings are split
            drew = true;
            break;
        case 32:
        case 33:
            rec.Rectangle(rectAt(i));
            i += 8;
            drew = true;
            break;
        case 50:
            rec.Ellipse(rectAt(i));
            i += 8;
            drew = true;
            break;
        // Codes 5 and 51 draw nothing: their operands are stepped over so that the next code is
        // read at the right place.
        case 51: i += 8; break;
        case 64: {
            const platform::TRect r = rectAt(i);
            const int a = Get<std::int16_t>(d, i + 8), e = Get<std::int16_t>(d, i + 10);
            rec.Arc(r, ArcPoint(r.Left, r.Top, r.Right, r.Bottom, e), ArcPoint(r.Left, r.Top, r.Right, r.Bottom, a));
            // The brush stays clear after an arc, so later shapes are unfilled until a code 8 with
            // a level above zero.
            brush.Style = 1;
            rec.SetBrush(brush);
            i += 12;
            drew = true;
            break;
        }
        default: break;
        }
    }
    FIsEmpty = !drew;
}

// m_blank stands in for a symbol that is not there, so Symb and GetSymb hand out a usable pointer
// in that case. It belongs to the library and is not part of the list.
TBibliot::TBibliot() : m_blank(std::make_unique<TSymbole>()) {}
TBibliot::~TBibliot() = default;

TSymbole* TBibliot::Add()
{
    m_items.push_back(std::make_unique<TSymbole>());
    return m_items.back().get();
}

void TBibliot::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    if (!m_imageOrg.isEmpty()) {
        // The id has to be read before the symbol is erased. One occurrence is removed from the
        // order, the first, and a symbol that is not listed changes nothing there.
        const int at = int(m_imageOrg.indexOf(char(m_items[std::size_t(index)]->id())));
        if (at >= 0)
            m_imageOrg.remove(at, 1);
    }
    m_items.erase(m_items.begin() + index);
}

void TBibliot::Clear()
{
    m_items.clear();
    m_imageOrg.clear();
}

TSymbole* TBibliot::Symb(int id) const
{
    // This searches by id, and the first match wins.
    for (const auto& s : m_items)
        if (s->id() == id)
            return s.get();
    return m_blank.get();
}

bool TBibliot::GetSymb(int id, TSymbole*& s) const
{
    // Here the low byte of id is a position in the list, not an id to look for: 0x105 takes entry
    // 5. A position past the end gives the blank symbol, and the result tells whether the entry
    // has an id other than 0.
    const int index = id & 0xFF;
    s = index < Count() ? m_items[std::size_t(index)].get() : m_blank.get();
    return s->id() != 0;
}

int TBibliot::IndexOf(const QString& guid) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)]->FGUID.compare(guid, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TBibliot::Image(int index) const
{
    if (index < 0 || index >= ImageCount())
        return -1;
    // The cast keeps ids above 127 from turning negative where char is signed, so -1 stays free
    // for a bad index.
    return std::uint8_t(m_imageOrg[index]);
}

// Finds the id of the first symbol that fits, in display order when there is one, else in list
// order. A genre or characteristic of zero or less matches anything. The continuity counts when
// acont is positive or when the symbol's function is 0, so SearchID(0, 0, 0, 16) wants function 0
// with continuity 16. No match gives m_defId, an empty library -1.
int TBibliot::SearchID(int afnc, int agenre, int acaract, int acont) const
{
    if (m_items.empty())
        return -1;
    auto matches = [&](const TSymbole& s) {
        const TRecSymbole& r = s.FSymbole;
        return r.id != 0 && r.sFnc == afnc && (agenre <= 0 || r.Genre == agenre) &&
               (acaract <= 0 || r.Complem == acaract) && (!(acont > 0 || r.sFnc == 0) || r.Cont == acont);
    };
    if (!m_imageOrg.isEmpty()) {
        // Ids in the order that have no symbol come back as the blank one and are passed over.
        for (int i = 0; i < ImageCount(); ++i)
            if (const TSymbole* s = Symb(Image(i)); s != m_blank.get() && matches(*s))
                return s->id();
    } else {
        for (const auto& s : m_items)
            if (matches(*s))
                return s->id();
    }
    return m_defId;
}

void TBibliot::DeleteBlank()
{
    // The walk goes backwards because Delete moves the later entries down by one.
    for (int i = Count() - 1; i >= 0; --i) {
        TSymbole& s = *m_items[std::size_t(i)];
        // Called for its effect: it replays the stream, which sets FIsEmpty for the test below.
        s.Image();
        const TRecSymbole& r = s.FSymbole;
        // This combination of values marks a symbol that is meant to draw nothing; it is kept.
        const bool emptySymbol = r.sFnc == 0 && r.Genre == 2 && r.Cont == 0 && r.Cont2 == 0 && r.Complem == 1;
        if (s.FIsEmpty && !emptySymbol)
            Delete(i);
    }
}

void TBibliot::LoadFromStream(const QByteArray& s)
{
    Clear();
    m_signat = s.left(16);
    const QByteArray sig = LibrarySignature().left(11);
    QByteArray head = s.left(16);
    if (const int z = int(head.indexOf('\0')); z >= 0)
        head.truncate(z);
    // The head is cut at its first zero before the comparison, so the signature must fill exactly
    // its 11 bytes and be followed by a zero. Letter case is ignored.
    const bool signedFormat = s.size() >= 16 && head.toUpper() == sig.toUpper();
    if (signedFormat) {
        m_maxId = 0;
        m_version = Get<std::uint16_t>(s, 16);
        m_oldVersion = m_version;
        // From offset 18 comes a 256-byte order block, a count byte and up to 255 ids, so the
        // symbols start at offset 274. Each is a 28-byte record, a 16-bit length and that many
        // bytes of drawing.
        qint64 p = 18;
        if (s.size() >= p + 256) {
            const int n = std::uint8_t(s[int(p)]);
            m_imageOrg = s.mid(int(p + 1), n);
            p += 256;
            Add(); // the blank first entry
            for (int k = 0; k < 256; ++k) {
                if (p + 28 > s.size())
                    break; // a cut stream keeps the symbols read so far
                TRecSymbole r;
                std::memcpy(&r, s.constData() + p, 28);
                p += 28;
                const int n2 = Get<std::uint16_t>(s, p);
                p += 2;
                if (r.id != 0) {
                    m_maxId = std::max<int>(m_maxId, r.id);
                    TSymbole* sym = Add();
                    sym->FSymbole = r;
                    if (n2 > 0)
                        sym->FPictStream = s.mid(int(p), n2);
                }
                // An entry with id 0 is not kept, but its drawing still has to be stepped over.
                p += n2;
            }
        }
    } else {
        ReadNative(s);
        // The unsigned form has no version. The 0 stored below makes SaveToStream put in the
        // signature and version of the signed form.
        m_signat = QByteArray(16, '\0');
        m_version = 0;
    }
    // Without a match SearchID returns m_defId itself, so the assignment changes nothing; -1, from
    // an empty list, is kept out.
    const int def = SearchID(0, 0, 0, 16);
    if (def >= 0)
        m_defId = def;
}

// Reads 28-byte records up to one that starts with 255, then their drawings in the same order.
// Records are placed by id, not by position, and ids move up by one so that 0 can mean an unused
// entry.
void TBibliot::ReadNative(const QByteArray& s)
{
    std::vector<TRecSymbole> workSlots(256);
    std::memset(static_cast<void*>(workSlots.data()), 0, workSlots.size() * sizeof(TRecSymbole));
    std::vector<QByteArray> oldRecords;
    qint64 p = 0;
    while (p + 28 <= s.size() && oldRecords.size() < 255) {
        if (std::uint8_t(s[int(p)]) == 255)
            break;
        oldRecords.push_back(s.mid(int(p), 28));
        m_imageOrg.append(s[int(p)]);
        p += 28;
    }
    std::vector<QByteArray> drawings;
    if (!oldRecords.empty()) {
        // The drawings start one 28-byte slot after the last record, past the end marker: with 3
        // records, at offset 112.
        qint64 q = 28 * qint64(oldRecords.size() + 1);
        while (q < s.size() && drawings.size() < oldRecords.size()) {
            const qint64 start = q;
            // The scan goes code by code, because an operand byte may be 255 too and must not be
            // taken for the end of the drawing. The end byte itself stays in the drawing.
            while (q < s.size()) {
                const int code = std::uint8_t(s[int(q++)]);
                if (code == 255)
                    break;
                switch (code) {
                case 3:
                case 5:
                case 8: q += 1; break;
                case 16:
                case 18: q += 4; break;
                case 32:
                case 33:
                case 50:
                case 51: q += 8; break;
                case 64: q += 12; break;
                default: break;
                }
            }
            // A drawing is cut to the limit when stored, but q has already passed its full length,
            // so the next one still starts at its place.
            drawings.push_back(s.mid(int(start), int(std::min<qint64>(q - start, kMaxNativeDrawing))));
        }
    }
    std::vector<bool> filled(256, false);
    std::vector<int> drawingOf(256, -1);
    for (std::size_t k = 0; k < oldRecords.size(); ++k) {
        const QByteArray& o = oldRecords[k];
        const int oldId = std::uint8_t(o[0]);
        TRecSymbole r{};
        r.sFnc = std::uint8_t(o[1]);
        r.Genre = Get<std::int16_t>(o, 2);
        r.Cont = std::uint8_t(o[6]);
        r.Complem = std::uint8_t(o[8]);
        r.Top = Get<std::int16_t>(o, 16);
        r.Left = Get<std::int16_t>(o, 18);
        r.Bottom = Get<std::int16_t>(o, 20);
        r.Right = Get<std::int16_t>(o, 22);
        // When two records share an id, the later one replaces the earlier, its drawing included.
        workSlots[std::size_t(oldId)] = r;
        filled[std::size_t(oldId)] = true;
        drawingOf[std::size_t(oldId)] = k < drawings.size() ? int(k) : -1;
    }
    // Slot 0 is emptied even if the file filled it. It is still added below, with id 1 and no
    // drawing.
    workSlots[0] = TRecSymbole{};
    // The display order follows the same shift as the symbols. The sum cannot wrap, since a record
    // starting with 255 ended the reading.
    for (char& id : m_imageOrg)
        id = char(std::uint8_t(id) + 1);
    for (int k = 0; k <= 254; ++k) {
        // An unused slot still adds an entry, so the symbol from slot k stays at position k with
        // id k + 1. Stopping at 254 keeps that id within a byte.
        TSymbole* sym = Add();
        if (!filled[std::size_t(k)] && k != 0)
            continue;
        sym->FSymbole = workSlots[std::size_t(k)];
        sym->FSymbole.id = std::uint8_t(k + 1);
        sym->FSymbole.Cont2 = 0;
        // Drawing comes after the record is copied, since RenderNative takes its page size from
        // the bounds.
        if (k != 0 && drawingOf[std::size_t(k)] >= 0)
            sym->RenderNative(drawings[std::size_t(drawingOf[std::size_t(k)])]);
    }
}

QByteArray TBibliot::SaveToStream(QStringList* log)
{
    QByteArray out;
    if (m_items.empty())
        return out;
    // Saving changes the library: one without a version takes the signature and version 257 and
    // keeps them.
    if (m_version == 0) {
        m_signat = LibrarySignature();
        m_version = 257;
    }
    // The signature is padded or cut to exactly 16 bytes, because the version is read back from a
    // fixed offset.
    out.append(m_signat.leftJustified(16, '\0', true));
    const std::uint16_t v = std::uint16_t(m_version);
    out.append(reinterpret_cast<const char*>(&v), 2);
    QByteArray order(256, '\0');
    order[0] = char(m_imageOrg.size());
    std::memcpy(order.data() + 1, m_imageOrg.constData(), std::size_t(std::min<int>(int(m_imageOrg.size()), 255)));
    out.append(order);
    // Entries with id 0 are written too. Loading drops them and adds one blank entry of its own,
    // so blanks do not pile up over repeated saves.
    for (const auto& s : m_items) {
        out.append(reinterpret_cast<const char*>(&s->FSymbole), 28);
        QByteArray pict = s->FPictStream;
        if (pict.size() > 0xFFFF) {
            // The entry's length is 16 bits: such a drawing cannot be written.
            if (log)
                *log << QStringLiteral("Symbole %1 : dessin de %2 octets trop grand pour la bibliothèque, non écrit")
                            .arg(s->id())
                            .arg(pict.size());
            pict.clear();
        }
        const std::uint16_t n = std::uint16_t(pict.size());
        out.append(reinterpret_cast<const char*>(&n), 2);
        out.append(pict);
    }
    return out;
}

bool TBibliot::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    LoadFromStream(f.readAll());
    return true;
}

bool TBibliot::SaveToFile(const QString& fileName, QStringList* log)
{
    platform::TSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = SaveToStream(log);
    // The commit runs only when all bytes were written; a short write returns false without it.
    return f.write(bytes) == bytes.size() && f.commit();
}

// Builds 256 entries so that a symbol's position equals its id, which is how GetSymb looks it up.
// The old content is cleared before the database is touched, so it is lost on a failure as well.
bool TBibliot::LoadFromBib32(platform::SqlConnection& db, const QString& table)
{
    m_version = 0;
    Clear();
    try {
        if (!db.isOpen())
            db.open();
        const QList<platform::SqlColumn> columns = db.tableColumns(table);
        bool hasPict = false;
        for (const auto& c : columns)
            hasPict = hasPict || c.name.compare(QStringLiteral("PICT_DOS"), Qt::CaseInsensitive) == 0;
        platform::SqlRecordset rs =
            db.select(QStringLiteral("SELECT * FROM \"%1\"").arg(QString(table).replace('"', QStringLiteral("\"\""))));
        struct TRow {
            int id;
            int func, genre, cont, compl_;
            QByteArray code, pict;
        };
        std::vector<TRow> rows;
        for (rs.first(); !rs.eof(); rs.next()) {
            bool ok = false;
            const int id = rs.value(QStringLiteral("Name")).toInt(&ok);
            if (!ok)
                continue; // a row whose id cannot be read is passed over
            // The display order is the order of the rows, up to 255 ids, the most the stream's
            // count byte can tell.
            if (m_imageOrg.size() < 255)
                m_imageOrg.append(char(std::uint8_t(id)));
            rows.push_back({id, int(rs.value(QStringLiteral("Func")).toInt()), int(rs.value(QStringLiteral("Genre")).toInt()),
                            int(rs.value(QStringLiteral("Continuite")).toInt()),
                            int(rs.value(QStringLiteral("Complement")).toInt()),
                            rs.value(QStringLiteral("Code")).toString().toLatin1().left(6),
                            hasPict ? rs.value(QStringLiteral("PICT_DOS")).toByteArray() : QByteArray()});
        }
        // The first row with an id wins, and ids outside 0 to 255 find no entry. An id without a
        // row leaves a blank entry, which keeps the positions in step.
        for (int i = 0; i <= 255; ++i) {
            TSymbole* s = Add();
            const auto it = std::find_if(rows.begin(), rows.end(), [i](const TRow& r) { return r.id == i; });
            if (it == rows.end())
                continue;
            s->FSymbole.id = std::uint8_t(i);
            s->FSymbole.sFnc = std::uint8_t(it->func);
            s->FSymbole.Genre = std::int16_t(it->genre);
            s->FSymbole.Cont = std::uint8_t(it->cont);
            s->FSymbole.Complem = std::uint8_t(it->compl_);
            // The length goes first and the characters after it, the form Code() reads. The text
            // was cut to six characters when the row was read, so the copy fits.
            s->FSymbole.Code[0] = std::uint8_t(it->code.size());
            std::memcpy(s->FSymbole.Code + 1, it->code.constData(), std::size_t(it->code.size()));
            // The bounds match the 16000 by 16000 page on which StreamToGraphic replays the
            // picture.
            s->FSymbole.Right = 16000;
            s->FSymbole.Bottom = 16000;
            s->FPictStream = it->pict;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace fer::v16
