/*
 * Appends recorded pages to a record list that a later step reads in order. ReplayPage clears the
 * text state, adds a header element and hands the records one by one to ReplayRecord, whose switch
 * fills an element's parameters; keep then stores it, while created objects also go to the object
 * table. Between the BeginDrawString and EndDrawString comments, one-character texts gather in
 * m_pendingText, which is written out at a change of line, a 16-bit poly record, the end comment
 * or the end of the page. Record order therefore matters, and record types the switch does not
 * list are dropped.
 */
#include "dxfexport/dxf_replay.h"

#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"

#include <cmath>

namespace fer {

namespace emr = platform::emr;

namespace {

constexpr uint32_t kArcTo = 55, kCloseFigure = 61, kFillPath = 62, kStrokeAndFillPath = 63, kStrokePath = 64,
                   kSetRop2 = 20, kSetStretchBltMode = 21, kSelectClipPath = 67, kSetIcmMode = 98,
                   kExcludeClipRect = 29, kAngleArc = 41;

TCoordinate coord(const QPoint& p) { return {double(p.x()), double(p.y())}; }

TRectangle rect(const platform::TRect& r)
{
    TRectangle t;
    t.Left = r.Left;
    t.Top = r.Top;
    t.Right = r.Right;
    t.Bottom = r.Bottom;
    return t;
}

void points(const platform::TMetaRecord& r, TElementDessin& e)
{
    e.ListParams.reserve(size_t(r.Points.size()));
    for (const QPoint& p : r.Points)
        e.ListParams.emplace_back(coord(p));
}

// Cuts the record's flat point array into polylines by its counts. The cursor `at` runs on from
// one polyline to the next: counts 3 and 2 take points 0 to 2, then 3 and 4.
void polyPoints(const platform::TMetaRecord& r, TElementDessin& e)
{
    qsizetype at = 0;
    for (int i = 0; i < r.Counts.size(); ++i) {
        TPolyline poly;
        poly.Id = uint32_t(i);
        // A negative count gives an empty polyline. When the counts add up to more than the points
        // held, the last polylines come out short or empty but still keep their Id.
        const int n = std::max(0, r.Counts[i]);
        for (int k = 0; k < n && at < r.Points.size(); ++k, ++at)
            poly.TabCoord.push_back(coord(r.Points[at]));
        e.ListParams.emplace_back(std::move(poly));
    }
}

// A plain integer setting travels in the Mode field of a transform whose matrix keeps its default
// values.
TTransform mode(int32_t value)
{
    TTransform t;
    t.Mode = value;
    return t;
}

} // namespace

void TPageReplay::keep(TElementDessin&& e, TRecordList& list)
{
    // A close-figure record closes the figure recorded just before it.
    if (e.iType == kCloseFigure && !list.Elements.empty()) {
        // The close mark goes in front of the last element, so a reader going forward meets it
        // before the figure it closes: polyline, close becomes close, polyline.
        list.Elements.insert(list.Elements.end() - 1, std::move(e));
        return;
    }
    list.Elements.push_back(std::move(e));
}

// The entry carries the page number besides the handle, because another page can use the same
// handle for a different object. A null pen or font leaves that part of the entry at its defaults;
// brushes come in through `pen` too.
void TPageReplay::addObject(TRecordList& list, uint32_t handle, int type, const TPinceau* pen,
                            const TFont4DXFReader* font)
{
    TObjetDessin o;
    o.hd = handle;
    o.iType = type;
    o.PageNumber = m_page;
    if (pen)
        o.Pen = *pen;
    if (font)
        o.Font4DXF = *font;
    list.ObjectTable.push_back(std::move(o));
}

void TPageReplay::ReplayPage(const platform::TMetafile& page, TRecordList& list)
{
    // The font orientation restarts at 0 as well, so until the page creates a font its characters
    // are joined as horizontal text.
    m_stringMode = m_pending = false;
    m_pendingText = TTexte();
    m_fontOrientation = 0;
    TElementDessin header;
    header.iType = emr::HEADER;
    list.Elements.push_back(std::move(header));
    for (const platform::TMetaRecord& r : page.Records())
        ReplayRecord(r, list);
    // A text still pending at the end of the page is not lost.
    if (m_pending) {
        TElementDessin e;
        e.iType = emr::EXTTEXTOUTW;
        e.ListParams.emplace_back(m_pendingText);
        m_pending = false;
        list.Elements.push_back(std::move(e));
    }
    m_stringMode = false;
}

// Tells whether two characters belong to one line. Orientation is in tenths of a degree: 0 and
// 1800 run horizontally and need the same Y, 900 and 2700 vertically and need the same X, compared
// exactly. At another angle, such as 450, the answer is true and the characters are joined
// whatever their positions.
bool TPageReplay::sameLine(const TTexte& a, const TTexte& b) const
{
    switch (m_fontOrientation) {
    case 0:
    case 1800:
        return a.Y == b.Y;
    case 900:
    case 2700:
        return a.X == b.X;
    default:
        return true;
    }
}

void TPageReplay::text(const platform::TMetaRecord& r, TElementDessin& e, TRecordList& list)
{
    TTexte t;
    t.X = r.P1.x();
    t.Y = r.P1.y();
    t.Rect = rect(r.Box);
    // The recorded page keeps no bounds of its texts: a box of no width at the reference point.
    t.RectBounds.Left = t.RectBounds.Right = r.P1.x();
    t.RectBounds.Top = t.RectBounds.Bottom = r.P1.y();
    t.fOption = r.Value;
    t.GraphicMode = 1;
    t.Text = r.Text;
    // Only one-character texts are merged. A longer text in string mode takes the ordinary way
    // below and leaves the pending text waiting.
    if (m_stringMode && t.Text.size() == 1) {
        if (!m_pending) {
            // The first character gives the merged text its position, box and options; the later
            // ones add only their letter.
            m_pendingText = t;
            m_pending = true;
        } else if (sameLine(m_pendingText, t)) {
            m_pendingText.Text += t.Text;
        } else {
            // On a new line this element carries the finished text and the character starts the
            // next one. The elements of merged characters stay in the list without parameters, so
            // a reader must accept a text element that has none.
            e.ListParams.emplace_back(m_pendingText);
            m_pendingText = t;
        }
        keep(std::move(e), list);
        return;
    }
    // A text starting with a control character (code 31 or below) is kept as an element without
    // parameters, while an empty text does get its parameter.
    if (t.Text.isEmpty() || t.Text.at(0).unicode() > 31)
        e.ListParams.emplace_back(std::move(t));
    keep(std::move(e), list);
}

void TPageReplay::comment(const platform::TMetaRecord& r, TElementDessin& e, TRecordList& list)
{
    const QString text = CommentText(r.Data);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // The two string words are matched whole and by case, and are consumed here; other comments
    // are stored with their full text.
    const QString word = blank >= 0 ? text.left(blank) : text;
    if (word == QLatin1String("BeginDrawString")) {
        m_stringMode = true;
        return;
    }
    if (word == QLatin1String("EndDrawString")) {
        m_stringMode = false;
        if (m_pending) {
            // The element was made for a comment record, so its type must change before it can
            // carry the pending text.
            e.iType = emr::EXTTEXTOUTW;
            e.ListParams.emplace_back(m_pendingText);
            m_pending = false;
            keep(std::move(e), list);
        }
        return;
    }
    e.ListParams.emplace_back(TComment{text});
    keep(std::move(e), list);
}

// Leaving the switch by `break` stores the element at the bottom; a case that returns has already
// stored it or drops it.
void TPageReplay::ReplayRecord(const platform::TMetaRecord& r, TRecordList& list)
{
    TElementDessin e;
    e.iType = r.Type;
    switch (r.Type) {
    case emr::POLYBEZIER16:
    case emr::POLYGON16:
    case emr::POLYLINE16:
    case emr::POLYBEZIERTO16:
    case emr::POLYLINETO16:
        // In string mode these records lose their points: the element is kept empty, or becomes
        // the pending text. The 32-bit forms below keep their points in either mode.
        if (m_stringMode) {
            if (m_pending) {
                e.iType = emr::EXTTEXTOUTW;
                e.ListParams.emplace_back(m_pendingText);
                m_pending = false;
            }
            keep(std::move(e), list);
            return;
        }
        points(r, e);
        break;
    case emr::POLYBEZIER:
    case emr::POLYGON:
    case emr::POLYLINE:
    case emr::POLYBEZIERTO:
    case emr::POLYLINETO:
        points(r, e);
        break;
    case emr::POLYPOLYLINE16:
    case emr::POLYPOLYGON16:
    case emr::POLYPOLYLINE:
    case emr::POLYPOLYGON:
        polyPoints(r, e);
        break;
    case emr::SETMAPMODE:
    case emr::SETBKMODE:
    case emr::SETPOLYFILLMODE:
    case kSetRop2:
    case kSetStretchBltMode:
    case emr::SETTEXTALIGN:
    case kSelectClipPath:
    case kSetIcmMode:
        e.ListParams.emplace_back(mode(int32_t(r.Value)));
        break;
    case emr::SETTEXTCOLOR:
    case emr::SETBKCOLOR: {
        TPinceau p;
        p.Color = r.Value;
        e.ListParams.emplace_back(p);
        break;
    }
    case emr::MOVETOEX:
    case emr::LINETO:
        e.ListParams.emplace_back(coord(r.P1));
        break;
    case emr::SAVEDC:
    case emr::RESTOREDC:
    case kCloseFigure:
    case 28:
    case 52:
    case 59:
    case 60:
    case 65:
    case 66:
    case 68:
        break;
    case emr::INTERSECTCLIPRECT:
    case kExcludeClipRect:
    case emr::ELLIPSE:
    case emr::RECTANGLE:
        e.ListParams.emplace_back(rect(r.Box));
        break;
    case emr::SETWORLDTRANSFORM:
    case emr::MODIFYWORLDTRANSFORM: {
        TTransform t;
        // -1 marks a transform that replaces the current one; the modify modes Windows defines are
        // positive, so the two cannot be confused.
        t.Mode = r.Type == emr::SETWORLDTRANSFORM ? -1 : int32_t(r.Value);
        t.eM11 = float(r.Transform.m11());
        t.eM12 = float(r.Transform.m12());
        t.eM21 = float(r.Transform.m21());
        t.eM22 = float(r.Transform.m22());
        t.eDx = float(r.Transform.dx());
        t.eDy = float(r.Transform.dy());
        e.ListParams.emplace_back(t);
        break;
    }
    case emr::SELECTOBJECT:
    case emr::DELETEOBJECT:
        // The page number goes with the handle so that the reference can be matched to the object
        // this page created.
        e.ListParams.emplace_back(TObjetRef{r.Handle, m_page});
        break;
    case emr::CREATEPEN: {
        TPinceau p;
        p.hd = r.Handle;
        p.Style = r.Pen.Style;
        p.Width = {r.Pen.Width, 0};
        p.Space = r.Pen.Width;
        p.Color = r.Pen.Color;
        addObject(list, r.Handle, objPen, &p, nullptr);
        break;
    }
    case emr::CREATEBRUSHINDIRECT: {
        TPinceau p;
        p.hd = r.Handle;
        p.Style = r.Brush.Style;
        p.Color = r.Brush.Color;
        addObject(list, r.Handle, objBrush, &p, nullptr);
        break;
    }
    case emr::EXTCREATEFONTINDIRECTW: {
        TFont4DXFReader f;
        // Blanks are removed before the comparison, so "Sym bol" counts as the symbol font and
        // stays "Symbol", while "Arial" becomes "Romans".
        QString face = r.Font.FaceName.left(32);
        face.remove(QLatin1Char(' '));
        f.Name = face.compare(QLatin1String("SYMBOL"), Qt::CaseInsensitive) == 0 ? face : QStringLiteral("Romans");
        f.Orientation = r.Font.Orientation;
        f.Width = r.Font.Width;
        // Windows gives a negative height to mean character height; only the size is kept, not the
        // sign.
        f.Height = std::abs(r.Font.Height);
        f.hd = r.Handle;
        // sameLine uses the orientation of the font created last, whether or not it has been
        // selected.
        m_fontOrientation = r.Font.Orientation;
        addObject(list, r.Handle, objFont, nullptr, &f);
        break;
    }
    case 49:
        addObject(list, r.Handle, objPalette, nullptr, nullptr);
        break;
    case 93:
    case 94:
    case 99:
        addObject(list, r.Handle, objOther, nullptr, nullptr);
        break;
    case emr::EXTCREATEPEN:
        addObject(list, r.Handle, objExtPen, nullptr, nullptr);
        break;
    case emr::ROUNDRECT:
        e.ListParams.emplace_back(rect(r.Box));
        e.ListParams.emplace_back(coord(r.P1));
        break;
    case emr::ARC:
    case emr::CHORD:
    case emr::PIE:
    case kArcTo:
        e.ListParams.emplace_back(rect(r.Box));
        e.ListParams.emplace_back(coord(r.P1));
        e.ListParams.emplace_back(coord(r.P2));
        break;
    case kFillPath:
    case kStrokeAndFillPath:
    case kStrokePath:
        break;
    case kAngleArc:
        e.ListParams.emplace_back(TAngleArc());
        break;
    case emr::GDICOMMENT:
        comment(r, e, list);
        return;
    case emr::EXTTEXTOUTA:
    case emr::EXTTEXTOUTW:
        text(r, e, list);
        return;
    case 58: {
        e.ListParams.emplace_back(TCoordinate{double(r.Value), 0});
        break;
    }
    default:
        // Windows, viewports, palettes, pictures and regions do not reach the drawing.
        return;
    }
    // Object-creating records are kept too, with the object in the table.
    keep(std::move(e), list);
}

} // namespace fer
