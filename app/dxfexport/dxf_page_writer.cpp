// The frame of a page writer run, its drawing state, the state records and
// the colour rule.
#include "dxfexport/dxf_page_writer.h"

#include "platform/dxf/aci_palette.h"

#include <QFileInfo>
#include <cmath>

namespace fer {

namespace {

// One set of hooks serves the whole process. It is built on first use and shared by every writer,
// whichever entry point starts the run.
TDxfWaitHooks& hooks()
{
    static TDxfWaitHooks h;
    return h;
}

// Record types as numbered in Windows enhanced metafiles. Handle lists the same numbers as
// literals, so a type added here must also be routed there to reach stateRecord.
constexpr uint32_t kSetMapMode = 17, kSetBkMode = 18, kSetTextAlign = 22, kSetTextColor = 24, kSetBkColor = 25,
                   kMoveTo = 27, kSaveDC = 33, kRestoreDC = 34, kSetWorldTransform = 35,
                   kModifyWorldTransform = 36, kSelectObject = 37;

// Gives null when the parameter is absent or holds another type, so a record of unexpected shape
// is skipped by its caller instead of throwing.
template <class T>
const T* param(const TElementDessin& e, size_t i = 0)
{
    return i < e.ListParams.size() ? std::get_if<T>(&e.ListParams[i]) : nullptr;
}

} // namespace

void SetDxfWaitHooks(const TDxfWaitHooks& h) { hooks() = h; }
const TDxfWaitHooks& DxfWaitHooks() { return hooks(); }

int ColorToACI(uint32_t colorRef)
{
    // The low byte is red, as in a Windows COLORREF: 0x0000FF is pure red and 0xFF0000 pure blue.
    const QRgb rgb = qRgb(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
    const int exact = platform::AciExactIndex(rgb);
    // Index 0 means BYBLOCK in DXF, so it is not returned as a colour; 7 stands in. A negative
    // result means no exact match and leads to the nearest entry.
    if (exact == 0)
        return 7;
    if (exact > 0)
        return exact;
    return platform::AciNearestIndex(rgb);
}

int DxfColourRule(uint32_t colorRef)
{
    // Only colours that land on 7 get a second conversion from the original value; every other
    // index is kept.
    const int aci = ColorToACI(colorRef);
    return aci == 7 ? TDXFReader::GetACIColor(colorRef) : aci;
}

// Resets the graphic state alone. The open block, its offset, the attribute data and the layer
// names are left as they are, unlike an assignment of a fresh TDxfDrawingState.
void TDxfDrawingState::ResetDrawing()
{
    eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
    TextScale = 1;
    PenWidth = {};
    PenStyle = 0;
    PenColor = 7;
    Space = 1;
    BrushColor = 7;
    TextColor = 7;
    TextHAlign = TextVAlign = 0;
    TextOrientation = TextHeight = TextWidth = 0;
    BkTransparent = false;
    CurrentPos = {};
    FigureClosed = false;
    PenStack.clear();
    BrushStack.clear();
    TransformStack.clear();
    TextStack.clear();
}

TCoordinate TDxfPageWriter::Transform(double x, double y) const
{
    // The page's transform maps (x, y) to (x·eM11 + y·eM21 + eDx, x·eM12 + y·eM22 + eDy); Y is then negated.
    const long double X = (long double)x * S.eM11 + (long double)y * S.eM21 + S.eDx;
    const long double Y = -((long double)x * S.eM12 + (long double)y * S.eM22 + S.eDy);
    return {double(X), double(Y)};
}

// Stored positions already have Y negated, so it is turned back before Transform negates it again.
TCoordinate TDxfPageWriter::TransformPos(const TCoordinate& pos) const { return Transform(pos.X, -pos.Y); }

// Must run before the first Handle: it discards whatever an earlier run left in S, then sets the
// start values and the current layer.
void TDxfPageWriter::Begin(int openBlock, int pageLayer)
{
    // 1. The inputs copied, the start values.
    S = TDxfDrawingState();
    S.OpenBlock = openBlock;
    S.LineTypeScale = 1.0;
    S.AttribBlock = 0;
    // 2. The wait window.
    if (hooks().begin)
        hooks().begin(QStringLiteral("Création du fichier DXF:\r\n%1").arg(QFileInfo(m_dxf.FileName()).fileName()));
    // 3.
    S.InTextInBlock = true;
    S.BlockOffset = {};
    // 4. The page's layer made current.
    S.LayerNames << QStringLiteral("0");
    // Layer numbers count from 1. 0 asks for layer "0", created if absent; a number past the table
    // adds no name and leaves the document's current layer unchanged.
    if (pageLayer == 0)
        pageLayer = GetOrAddLayer(m_dxf, QStringLiteral("0"));
    else if (pageLayer <= m_dxf.Layers.Count())
        S.LayerNames << m_dxf.Layers.Item(pageLayer).LayerName;
    if (pageLayer >= 1 && pageLayer <= m_dxf.Layers.Count())
        m_dxf.CurrentLayer = m_dxf.Layers.Item(pageLayer).LayerName;
    // 5. The transform.
    S.eM11 = 1, S.eM12 = 0, S.eM21 = 0, S.eM22 = 1, S.eDx = 0, S.eDy = 0;
    S.TextScale = 1;
    // 6. The lists and stacks are members, empty.
    // 7.
    S.TextOrientation = 0;
    S.TextColor = S.BrushColor = S.PenColor = 7;
    S.PenStyle = 0;
    S.Space = 1;
}

// Routes one record by its type; types not listed are ignored. The line width is worked out before
// the record is handled, so a pen or transform change counts from the next record on.
void TDxfPageWriter::Handle(TElementDessin& e)
{
    // The width of the polyline vertices from the pen.
    S.LineWidth = S.PenWidth.X * double(S.eM11) + S.PenWidth.Y * double(S.eM21);
    // The order of the two tests matters: a width of 0.4 is raised to 1 and then becomes 0.25, as
    // does exactly 1, while 3 stays 3 and 0 stays 0.
    if (S.LineWidth > 0 && S.LineWidth < 1)
        S.LineWidth = 1;
    if (S.LineWidth == 1)
        S.LineWidth = 0.25;
    switch (e.iType) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 85: case 86: case 87: case 88: case 89: case 90: case 91:
        polyRecord(e);
        break;
    case 17: case 18: case 19: case 20: case 21: case 22:
    case 24: case 25: case 26: case 27:
    case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 36: case 37:
        stateRecord(e);
        break;
    case 40:
        deleteObject(e);
        break;
    case 43:
        rectangle(e, false);
        break;
    case 44:
        rectangle(e, true);
        break;
    case 54:
        lineTo(e);
        break;
    case 42:
        ellipse(e);
        break;
    case 45:
        arc(e, false);
        break;
    case 55:
        arc(e, true);
        break;
    case 46: case 47:
        // Chords and pies write nothing; the current position moves to their start point (Y negated,
        // as every other record stores it).
        if (const TCoordinate* s = param<TCoordinate>(e, 1))
            S.CurrentPos = {s->X, -s->Y};
        break;
    case 41:
        break;
    case 58: case 61: case 62: case 63: case 64: case 67: case 98:
        pathRecord(e);
        break;
    case 70:
        comment(e);
        break;
    case 83: case 84:
        text(e);
        break;
    default:
        break;
    }
}

void TDxfPageWriter::Finish()
{
    // A block still open is inserted on the page.
    if (S.OpenBlock != 0 && S.OpenBlock <= m_dxf.Blocks.Count()) {
        // The block is placed at the origin on the current layer, with line type and colour both
        // BYBLOCK.
        m_dxf.AddEntity(QString(), -1);
        platform::TDxfEntity& e = m_dxf.Entities.Item(m_dxf.Entities.Count());
        e.EntityType = QStringLiteral("INSERT");
        e.X0 = e.Y0 = e.Z0 = 0;
        e.BlockName = m_dxf.Blocks.Item(S.OpenBlock).BlockName;
        e.LayerName = m_dxf.CurrentLayer;
        e.LineType = QStringLiteral("BYBLOCK");
        e.Color = 0;
    }
}

// Runs a whole list in one call: Begin, Handle for each element, Finish. A run that completes
// returns -1.
int TDxfPageWriter::RecordsToDXF(int openBlock, int pageLayer, std::unique_ptr<TRecordList>& listField)
{
    // Ownership is taken at once, so the caller's pointer is null afterwards even if the export
    // throws.
    std::unique_ptr<TRecordList> list = std::move(listField);
    const int result = -1;
    // Declared after the list and so destroyed before it: ObjectTable is cleared while the table
    // it points to still exists. Being set up before Begin, it also closes the wait window if
    // Begin throws.
    struct TCleanUp {
        TDxfPageWriter& w;
        ~TCleanUp()
        {
            w.ObjectTable = nullptr;
            w.S = TDxfDrawingState();
            if (hooks().end)
                hooks().end(false);
        }
    } cleanUp{*this};
    Begin(openBlock, pageLayer);
    // A null list ends here without Finish, so an open block is not inserted.
    if (!list)
        return result;
    ObjectTable = &list->ObjectTable;
    // Any failure, the user's stop included, leaves through the clean-up with its exception.
    const int n = list->Count();
    // Starts at -1 so that 0 is reported too. With 1000 records, the first reports 0, the next few
    // round to 0 and stay silent, and record 6 reports 1.
    int shown = -1;
    for (int i = 1; i <= n; ++i) {
        // 1. The user's stop.
        if (hooks().cancelled && hooks().cancelled()) {
            // On a stop the end hook is called twice: with true here, then with false from the
            // clean-up as the exception leaves.
            if (hooks().end)
                hooks().end(true);
            throw EAbortExportDxfReader("Exportation annulée");
        }
        // 2. Progress, when its percentage moves.
        if (const int percent = int(std::lround(double(i) / n * 100.0)); hooks().progress && percent != shown) {
            hooks().progress(percent);
            shown = percent;
        }
        // 3-5. The first element, handled.
        Handle(list->Elements.front());
        // 6. Freed.
        list->Elements.pop_front();
    }
    Finish();
    return result;
}

// Opens a run fed in pieces: Start once, Add for each batch, then End. Only the object table of
// this list is used, not its elements, and the list must stay alive until End because the table is
// held by pointer.
void TDxfPageWriter::Start(int openBlock, int pageLayer, TRecordList& list)
{
    Begin(openBlock, pageLayer);
    ObjectTable = &list.ObjectTable;
}

// Draws and empties the given list. Handles are still resolved in the table given to Start, not in
// this list's own, and no progress is reported.
void TDxfPageWriter::Add(TRecordList& list)
{
    try {
        while (!list.Elements.empty()) {
            if (hooks().cancelled && hooks().cancelled()) {
                if (hooks().end)
                    hooks().end(true);
                throw EAbortExportDxfReader("Exportation annulée");
            }
            Handle(list.Elements.front());
            list.Elements.pop_front();
        }
    } catch (...) {
        // A failure ends the run here: the remaining elements are dropped and the state is reset
        // without Finish, so no block insertion is written. The caller still receives the
        // exception.
        list.Elements.clear();
        ObjectTable = nullptr;
        S = TDxfDrawingState();
        if (hooks().end)
            hooks().end(false);
        throw;
    }
}

void TDxfPageWriter::End()
{
    // Must come before the reset, since it reads the open block from S.
    Finish();
    ObjectTable = nullptr;
    S = TDxfDrawingState();
    if (hooks().end)
        hooks().end(false);
}

int RecordsToDXF(TDXFReader& dxf, int openBlock, int pageLayer, std::unique_ptr<TRecordList>& list)
{
    TDxfPageWriter writer(dxf);
    return writer.RecordsToDXF(openBlock, pageLayer, list);
}

// ---- state records

void TDxfPageWriter::recomputeTextScale() { S.TextScale = std::sqrt(S.eM21 * S.eM21 + S.eM22 * S.eM22); }

// Updates the drawing state and the document's current settings from one record. It adds no
// entity; later drawing records pick up what is set here.
void TDxfPageWriter::stateRecord(TElementDessin& e)
{
    switch (e.iType) {
    case kSetMapMode:
        if (const TTransform* t = param<TTransform>(e)) {
            // The mapping mode only sets the sign of the Y terms and keeps their size: an eM22 of
            // 2 becomes -2 for modes 2 to 6 and returns to 2 for mode 1. TextScale needs no update
            // because it is built from squares.
            if (t->Mode == 1 || t->Mode == 7 || t->Mode == 8) {
                S.eM21 = std::fabs(S.eM21);
                S.eM22 = std::fabs(S.eM22);
            } else if (t->Mode >= 2 && t->Mode <= 6) {
                S.eM21 = -std::fabs(S.eM21);
                S.eM22 = -std::fabs(S.eM22);
            }
        }
        break;
    case kSetBkMode:
        if (const TTransform* t = param<TTransform>(e)) {
            if (t->Mode == 1)
                S.BkTransparent = true;
            else if (t->Mode == 2)
                S.BkTransparent = false;
        }
        break;
    case kSetTextAlign:
        if (const TTransform* t = param<TTransform>(e)) {
            // Modes are compared as whole values, not bit by bit. Some set only one of the two
            // alignments and leave the other from an earlier record; a value not listed sets both
            // to 1.
            switch (t->Mode) {
            case 0:
                S.TextHAlign = 0;
                // Inside a logo reference the vertical alignment already in force is kept.
                if (!S.InLogoRef)
                    S.TextVAlign = 0;
                break;
            case 2:
                S.TextHAlign = 2;
                break;
            case 6:
                S.TextHAlign = 1;
                break;
            case 24:
                S.TextVAlign = 0;
                break;
            case 287:
                S.TextVAlign = 0;
                S.TextHAlign = 1;
                break;
            case 1:
            case 8:
            case 256:
                break;
            default:
                S.TextHAlign = 1;
                S.TextVAlign = 1;
                break;
            }
        }
        break;
    case kSetTextColor:
        // Colours are converted on arrival, so the state holds DXF indexes and not the record's
        // raw colour.
        if (const TPinceau* p = param<TPinceau>(e))
            S.TextColor = DxfColourRule(p->Color);
        break;
    case kSetBkColor:
        if (const TPinceau* p = param<TPinceau>(e))
            S.BrushColor = DxfColourRule(p->Color);
        break;
    case kMoveTo:
        if (const TCoordinate* c = param<TCoordinate>(e))
            S.CurrentPos = {c->X, -c->Y};
        break;
    case kSaveDC:
        // The four stacks are pushed together and must stay the same depth, because restoreDC uses
        // the pen stack to decide whether there is anything to restore.
        S.PenStack.push_back({S.PenWidth, S.PenStyle, m_dxf.CurrentLineType, S.PenColor, S.Space});
        S.BrushStack.push_back(S.BrushColor);
        S.TransformStack.push_back({S.eM11, S.eM12, S.eM21, S.eM22, S.eDx, S.eDy});
        S.TextStack.push_back(
            {S.TextColor, S.TextVAlign, S.TextHAlign, S.TextOrientation, S.TextWidth, S.TextHeight});
        break;
    case kRestoreDC:
        restoreDC();
        break;
    case kSetWorldTransform:
        if (const TTransform* t = param<TTransform>(e)) {
            S.eM11 = t->eM11, S.eM12 = t->eM12, S.eM21 = t->eM21, S.eM22 = t->eM22, S.eDx = t->eDx, S.eDy = t->eDy;
            // TextScale is derived from the matrix and has to follow every change to it, or text
            // heights would keep the old scale.
            recomputeTextScale();
        }
        break;
    case kModifyWorldTransform:
        if (const TTransform* t = param<TTransform>(e)) {
            const float a11 = S.eM11, a12 = S.eM12, a21 = S.eM21, a22 = S.eM22, adx = S.eDx, ady = S.eDy;
            const float b11 = t->eM11, b12 = t->eM12, b21 = t->eM21, b22 = t->eM22, bdx = t->eDx, bdy = t->eDy;
            // Row vectors: (A × B) maps by A first, then B.
            auto product = [&](float m11, float m12, float m21, float m22, float dx, float dy, float n11, float n12,
                               float n21, float n22, float ndx, float ndy) {
                // The arguments arrive by value, so writing S here cannot disturb the factors
                // still to be read.
                S.eM11 = m11 * n11 + m12 * n21;
                S.eM12 = m11 * n12 + m12 * n22;
                S.eM21 = m21 * n11 + m22 * n21;
                S.eM22 = m21 * n12 + m22 * n22;
                S.eDx = dx * n11 + dy * n21 + ndx;
                S.eDy = dx * n12 + dy * n22 + ndy;
            };
            if (t->Mode == 1) {
                S.eM11 = 1, S.eM12 = 0, S.eM21 = 0, S.eM22 = 1, S.eDx = 0, S.eDy = 0;
            } else if (t->Mode == 2) {
                // The record's transform applies first, then the current one. With a current scale
                // of 2 and a record shift of 10, x = 1 goes to 11 and then 22.
                product(b11, b12, b21, b22, bdx, bdy, a11, a12, a21, a22, adx, ady);
            } else if (t->Mode == 3) {
                // The current transform applies first: with the same numbers, x = 1 goes to 2 and
                // then 12.
                product(a11, a12, a21, a22, adx, ady, b11, b12, b21, b22, bdx, bdy);
            }
            // The scale is the length of the transformed Y unit vector, so a rotation does not
            // alter it: a quarter turn at scale 3 has terms of size 3 and 0 and still gives 3.
            recomputeTextScale();
        }
        break;
    case kSelectObject:
        if (const TObjetRef* o = param<TObjetRef>(e))
            selectObject(o->hd);
        break;
    default:
        // Fill modes, raster operations, clipping and viewport scaling do not reach the drawing.
        break;
    }
}

// Undoes the latest save by one level. The values are read from the tops of the stacks first and
// the stacks are popped last, since the transform and text settings are used by reference.
void TDxfPageWriter::restoreDC()
{
    // A restore without a matching save changes nothing.
    if (S.PenStack.empty())
        return;
    const TPenSetting pen = S.PenStack.back();
    m_dxf.CurrentLineType = pen.LType;
    S.PenWidth = pen.Width;
    S.PenStyle = pen.Style;
    S.PenColor = pen.PenColor;
    S.Space = pen.Space;
    if (!S.BrushStack.empty())
        S.BrushColor = S.BrushStack.back();
    if (!S.TransformStack.empty()) {
        const TTransformSetting& t = S.TransformStack.back();
        S.eM11 = t.eM11, S.eM12 = t.eM12, S.eM21 = t.eM21, S.eM22 = t.eM22, S.eDx = t.eDx, S.eDy = t.eDy;
    }
    if (!S.TextStack.empty()) {
        const TTexteSetting& t = S.TextStack.back();
        S.TextColor = t.TextColor;
        S.TextVAlign = t.TextVAlign;
        S.TextHAlign = t.TextHAlign;
        S.TextOrientation = t.TextOrientation;
        S.TextWidth = t.TextWidth;
        S.TextHeight = t.TextHeight;
    }
    // TextScale is not saved on a stack, so it is computed again from the restored matrix.
    recomputeTextScale();
    S.PenStack.pop_back();
    if (!S.BrushStack.empty())
        S.BrushStack.pop_back();
    if (!S.TransformStack.empty())
        S.TransformStack.pop_back();
    if (!S.TextStack.empty())
        S.TextStack.pop_back();
}

// Makes a pen, brush or font current by its handle. An unknown handle changes nothing, and so does
// any handle while no object table is set.
void TDxfPageWriter::selectObject(uint32_t handle)
{
    // Stock brushes (indexes 0 to 5) are solid or hollow: neither gives a fill colour.
    constexpr uint32_t stock = 0x80000000u;
    // The high bit marks a stock object, which is not looked up in the table. 0x80000005 clears
    // the fill colour; 0x80000007 has no effect.
    if (handle & stock) {
        if ((handle & ~stock) <= 5)
            S.BrushColor = -1;
        return;
    }
    if (!ObjectTable)
        return;
    // The first entry with this handle decides; the search ends there even if its type is not one
    // handled below.
    for (const TObjetDessin& o : *ObjectTable) {
        if (o.hd != handle)
            continue;
        switch (o.iType) {
        case objPen:
            S.PenColor = DxfColourRule(o.Pen.Color);
            S.PenWidth = o.Pen.Width;
            // Has to be set before lineTypeOfPen runs, because the dash lengths are computed from
            // it.
            S.Space = o.Pen.Space;
            S.PenStyle = o.Pen.Style;
            // Only the low four bits choose the dash pattern: 0x10001 gives 1, a dashed line.
            // PenStyle keeps the full value.
            lineTypeOfPen(o.Pen.Style & 0x0F);
            break;
        case objBrush:
            // A solid brush and a hollow one give no fill colour (a hollow brush never fills).
            S.BrushColor = o.Pen.Style == 0 || o.Pen.Style == 1 ? -1 : DxfColourRule(o.Pen.Color);
            break;
        case objFont: {
            const QString name = o.Font4DXF.Name;
            // 0 means not found. The new style is then appended, so its number is the new count.
            int index = FindStyle(m_dxf, name);
            if (index == 0) {
                m_dxf.AddStyle(name, QString());
                index = m_dxf.Styles.Count();
            }
            platform::TDxfStyle& style = m_dxf.Styles.Item(index);
            // Applied to a style that already existed as well, so its font file and width factor
            // are overwritten.
            style.FontFileName = name;
            style.WidthFactor = 1;
            m_dxf.CurrentTextStyle = name;
            // The font gives tenths of a degree: 900 becomes 90.
            S.TextOrientation = float(o.Font4DXF.Orientation) / 10.0f;
            S.TextHeight = float(o.Font4DXF.Height);
            S.TextWidth = float(o.Font4DXF.Width);
            m_dxf.FontCharset = 1;
            break;
        }
        default:
            break;
        }
        return;
    }
}

// Turns a pen style into the document's current line type, adding the definition when needed, and
// sets the scale that goes with it.
void TDxfPageWriter::lineTypeOfPen(uint32_t style)
{
    struct TKind {
        const char* name;
        int elements;
        const char* text;
        double scale;
    };
    // The dash unit is the pen's width (at least 1, so that a thin pen keeps its dashes).
    const double s = S.Space > 0 ? S.Space : 1;
    QString name;
    QVector<double> lengths;
    double pattern = 0;
    QString text;
    double scale = 1.0;
    switch (style) {
    case 0:
        name = QStringLiteral("SOLID"), text = QStringLiteral("Continuous Line");
        break;
    case 1:
        name = QStringLiteral("DASHED"), text = QStringLiteral("Dash Line { ------- }");
        // Positive lengths are dashes, negative ones gaps and zero a dot, as in DXF line types.
        // The pattern length is the sum of their sizes: with s = 3, DASHDOT holds 3, -3, 0, -3 and
        // totals 9.
        lengths = {s, -s}, pattern = 2 * s, scale = 10.0;
        break;
    case 2:
        name = QStringLiteral("DOT"), text = QStringLiteral("Dot Line { ....... }");
        lengths = {0, -s}, pattern = s, scale = 10.0;
        break;
    case 3:
        name = QStringLiteral("DASHDOT"), text = QStringLiteral("DashDot Line { _._._._ }");
        lengths = {s, -s, 0, -s}, pattern = 3 * s, scale = 10.0;
        break;
    case 4:
        name = QStringLiteral("DASHDOTDOT"), text = QStringLiteral("DashDotDot Line { _.._.._ }");
        lengths = {s, -s, 0, -s, 0, -s}, pattern = 4 * s, scale = 10.0;
        break;
    case 5:
        // This style has no line type at all: the name is emptied and the scales return to 1,
        // without touching the table.
        m_dxf.CurrentLineType.clear();
        m_dxf.CELTSCALE = 1.0f;
        S.LineTypeScale = 1.0;
        return;
    case 6:
    case 7:
    case 8:
    case 15:
        name = QStringLiteral("SOLID"), text = QStringLiteral("Continuous Line");
        break;
    default:
        // An unknown style keeps the line type and scale already current.
        return;
    }
    int index = FindLineType(m_dxf, name);
    if (index == 0) {
        m_dxf.AddLineType(name, int(lengths.size()));
        index = m_dxf.LineTypes.Count();
        platform::TDxfLineType& t = m_dxf.LineTypes.Item(index);
        t.DescriptiveText = text;
        t.AlignmentCode = 65;
    }
    // Runs for a line type found in the table too, so a name holds the lengths of the last pen
    // that used it. Solid lines have no elements and skip this.
    if (!lengths.isEmpty()) {
        platform::TDxfLineType& t = m_dxf.LineTypes.Item(index);
        t.PatternLength = pattern;
        if (style == 2)
            t.Flag = 0;
        // Elements count from 1 and lengths from 0. Both limits are needed because a line type
        // already in the document may have a different number of elements.
        for (int k = 1; k <= t.LineTypeElements.Count() && k <= lengths.size(); ++k) {
            platform::TDxfLineTypeElement& el = t.LineTypeElements.Item(k);
            el.Complex = el.XOffset = el.YOffset = el.ShapeNumber = 0;
            el.DashDotSpaceLength = lengths[k - 1];
        }
    }
    // Reached only by styles that have a name; the document and the drawing state receive the same
    // scale, 10 for dashed kinds and 1 for solid.
    m_dxf.CurrentLineType = name;
    m_dxf.CELTSCALE = float(scale);
    S.LineTypeScale = scale;
}

} // namespace fer
