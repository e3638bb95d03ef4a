/*
 * Draws the columns of the board diagram through a QPainter, the cells first and then what lies
 * over them: pictures, page marks, earth bar, terminals and free texts. DrawBoardPage goes through
 * both stages for a page; DrawBoardOverlay is the second stage alone, for a caller that has drawn
 * its cells itself. The overlay asks a function for the rectangle of a cell, so the caller decides
 * the layout. The order matters: DrawCell flags the rows it repaints, and DrawColumnTexts writes
 * on flagged rows and then clears the flags. While DxfExportFlag is set, marker comments recorded
 * between the drawing calls delimit blocks and attributes.
 */
#include "boarddiagram/board_drawing.h"
#include "helpers/dxf_export_flag.h"
#include "helpers/folio_text_height.h"

#include "boarddiagram/board_texts.h"
#include "boarddiagram/image_list.h"
#include "boarddiagram/terminal_texts.h"
#include "boarddiagram/unif_metafile.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "dxfexport/dxf_declare.h"
#include "dxfexport/dxf_markers.h"
#include "services/main_window_services.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "symbols/symbol_drawing.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return int(std::nearbyint(v)); }

// Ids for which DrawConnections does not look up a neighbour's contacts and counts none.
bool Skipped(uint8_t id) { return id == 0 || id == 255; }

// The first field code of a symbol text ("@CI 12 A" gives @CI 12), and the
// tag of its attribute in a DXF export (CI12).
struct TTextCode {
    QString code, tag;
};
TTextCode FirstCode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("@@?\\s*([A-Za-z!]+)\\s*(\\d+)"));
    const QRegularExpressionMatch m = code.match(text);
    if (!m.hasMatch())
        return {};
    // The "!" is dropped from the tag but kept in the code: "@CI! 12" gives the code "@CI! 12" and
    // the tag "CI12".
    return {QLatin1Char('@') + m.captured(1) + QLatin1Char(' ') + m.captured(2),
            QString(m.captured(1) + m.captured(2)).remove(QLatin1Char('!'))};
}

// While a column's symbols are drawn, their texts resolve their field codes
// for that column. In a DXF export a symbol is one block for all its uses:
// each text that holds a field code is an attribute of it, so that every
// insert shows its own column's value (a blank when the value is empty).
class TColumnTexts {
public:
    // The hook is shared by the whole metafile player, so the one in place is kept and put back by
    // the destructor. The painter and the model are captured by reference and must outlive this
    // object. `column` counts from 0 here, one less than the grid columns the painter's methods
    // take.
    TColumnTexts(QPainter& painter, TBoardDiagram& model, int column) : m_previous(MetafileTextHook())
    {
        const bool dxf = DxfExportFlag;
        SetMetafileTextHook([&painter, &model, column, dxf](platform::TMetafilePlayer& player,
                                                            platform::TMetaRecord& r) {
            // False leaves the record to the player as it stands; the paths that return true have
            // either played a resolved copy or dropped the text.
            if (!r.Text.contains(u'@'))
                return false;
            QString old = r.Text;
            bool handled = false;
            QString text = ImageGetText(model, old, column, handled);
            if (handled)
                text.clear();
            const TTextCode first = dxf ? FirstCode(r.Text) : TTextCode();
            const QString& tag = first.tag;
            // An empty text is dropped unless it has an attribute tag; with a tag it goes on as a
            // blank, so that the attribute still exists in the export.
            if (tag.isEmpty() && text.isEmpty())
                return true;
            platform::TMetaRecord resolved = r;
            resolved.Text = text.isEmpty() ? QStringLiteral(" ") : text;
            // The spacings in Dx were measured for the characters of the field code and would not
            // fit the text that replaces it.
            resolved.Dx.clear();
            if (tag.isEmpty()) {
                player.PlayRecord(resolved);
                return true;
            }
            const QString prompt =
                FieldCodeLabel(model, ExpandChamp(first.code)).value_or(tag);
            // The text has to be played between the two comments, as they delimit the attribute.
            // The first carries the tag and the prompt on lines of their own; the tag stands in
            // when the field has no label.
            platform::GdiComment(painter, DXFMarkers()[dxfBeginAttDef] + QStringLiteral("\r\n") + tag +
                                              QStringLiteral("\r\n") + prompt + QStringLiteral("\r\n"));
            player.PlayRecord(resolved);
            platform::GdiComment(painter, DXFMarkers()[dxfEndAttDef]);
            return true;
        });
    }
    ~TColumnTexts() { SetMetafileTextHook(m_previous); }

private:
    TMetafileTextHook m_previous;
};

} // namespace

int TBoardGeometry::ColumnWidth() const { return displayImg ? Round(cellHeight * kWidthRatio) : cellHeight; }

QRect TBoardGeometry::PageCell(int k, int n) const
{
    // The edges are rounded, not the width, so that a cell starts exactly where the one before it
    // ends and the error does not add up. With a width of 50.4 the first three columns end at 50,
    // 101 and 151, where three rounded widths would reach 150. The width stays unrounded for that
    // reason.
    const double w = displayImg ? cellHeight * kWidthRatio : cellHeight;
    const int left = Round((k - 1) * w), right = Round(k * w);
    const int top = (n - 1) * cellHeight;
    const int height = n == 11 ? row11Height : cellHeight;
    return QRect(left, top, right - left, height);
}

TConnectionSymbols TConnectionSymbols::From(const TSymboles& bib)
{
    TConnectionSymbols c;
    c.cn_Tableau = bib.SearchID16(sfRecepteur, 6, 2, kContLeftRight);
    c.cn_CanaPref = bib.SearchID16(sfRecepteur, 7, 2, kContLeftRight);
    c.cn_ConnexionS = bib.SearchID16(sfConnexion, 0, 1, kContLeftRight);
    c.cn_ConnexionD = bib.SearchID16(sfConnexion, 0, 2, kContLeftRight);
    // Idc_Vrt coming back from the search means there is no connection for that FCompl value; the
    // entry searched with 0 then serves instead. The same fallback applies to cn_ConnexionD below.
    if (c.cn_ConnexionS == bib.Idc_Vrt())
        c.cn_ConnexionS = bib.SearchID16(sfConnexion, 0, 0, kContLeftRight);
    if (c.cn_ConnexionD == bib.Idc_Vrt())
        c.cn_ConnexionD = bib.SearchID16(sfConnexion, 0, 0, kContLeftRight);
    return c;
}

// The connection symbols are looked up once, here: a painter kept while the symbol library changes
// would go on using the ids found at construction.
TBoardPainter::TBoardPainter(TBoardDiagram& model, const TBoardGeometry& geometry)
    : Model(model), Geometry(geometry), Connections(TConnectionSymbols::From(model.Bib()))
{}

uint8_t TBoardPainter::GetTsSymb(uint8_t symbol) const
{
    const TSymbole& s = Model.Bib().GetSymb(symbol);
    // Receivers with FCompl 2 get a connection of their own, which DrawConnections does not
    // replace by the neighbour's. Other symbols fall into two groups by FCompl, 2 or not.
    if (s.FsFnc == sfRecepteur && s.FCompl == 2)
        return s.FGenre == 6 ? Connections.cn_Tableau : Connections.cn_CanaPref;
    return s.FCompl == 2 ? Connections.cn_ConnexionD : Connections.cn_ConnexionS;
}

uint8_t TBoardPainter::Displayed(int row, uint8_t id) const
{
    // The replacement concerns the drawing alone: ColLine keeps the original id. DrawConnections
    // passes its neighbours through here as well, so that contacts are judged on the symbols
    // actually shown.
    const TPreferencesAfr& prefs = Model.Doc.FOptGen;
    if (row != 10 || !prefs.ReplaceSymbEditionAfr || prefs.AlternateSymbAfr == 0)
        return id;
    const TSymbole& s = Model.Bib().GetSymb(id);
    if (s.FsFnc == sfRecepteur && s.FCompl <= 1 && s.FCont == kContTopBottom)
        return prefs.AlternateSymbAfr;
    return id;
}

QColor TBoardPainter::SymbolColour(const TUserData& column, const TSymbole& symbol) const
{
    (void)symbol;
    if (!ColorCirUnifTab)
        return Qt::black;
    return platform::FromColorRef(column.CirColor);
}

void TBoardPainter::DrawTextVert(QPainter& p, const QString& text, int angle, const QRect& rect)
{
    if (text.isEmpty())
        return;
    p.save();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // 6 to 14 pixels of a screen (96 dots an inch), as many on paper: the
    // same share of the column on every device.
    const double k = p.device() && p.device()->logicalDpiY() > 0 ? p.device()->logicalDpiY() / 96.0 : 1.0;
    // At 96 dots an inch a band 30 wide asks for 10 pixels, and one 60 wide for 14, the upper
    // bound, before FolioTextHeight adjusts the figure.
    f.setPixelSize(int(std::ceil(FolioTextHeight(std::max(Round(6 * k), std::min(rect.width() / 3, Round(14 * k)))))));
    p.setFont(f);
    // The origin moves before the turn: the baseline is set right of the middle by a part of the
    // ascent, which centres the letters across the band, and the text starts a little above the
    // bottom. The angle is in tenths of a degree, counter-clockwise, so 900 writes upwards.
    p.translate(rect.left() + rect.width() / 2.0 + QFontMetricsF(f).ascent() / 2.5, rect.bottom() - 5 * k);
    p.rotate(-angle / 10.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

void TBoardPainter::DrawTextMark(QPainter& p, const QRect& r)
{
    // Three strokes form an "A" in the top right corner. In a cell of 30 by 30, u is 2: the apex
    // is 4 left of the right edge and 2 down, the feet 8 down. When both sides are under 12, u is
    // 0 and the strokes shrink to a point.
    const int u = (std::max(r.width(), r.height()) / 6) / 2;
    p.save();
    p.setPen(QColor(0x99, 0xB4, 0xD1));
    const int right = r.left() + r.width(), top = r.top();
    p.drawLine(right - 2 * u, top + u, right - 3 * u, top + 4 * u);
    p.drawLine(right - 2 * u, top + u, right - u, top + 4 * u);
    p.drawLine(right - Round(3 * u), top + 3 * u, right - u, top + Round(2.5 * u));
    p.restore();
}

void TBoardPainter::DrawInsertLine(QPainter& p, const QRect& rect, int bottom)
{
    p.save();
    p.setPen(QPen(QColor(0, 102, 204), 2));
    p.drawLine(rect.left() + 2, rect.top(), rect.left() + 2, bottom);
    p.restore();
}

void TBoardPainter::DrawInsertCount(QPainter& p, const QRect& rect, int count, int bottom)
{
    p.save();
    p.setPen(QPen(QColor(0, 102, 204), 2));
    // The number takes a quarter of the cell's height in points, at most 12: a cell 30 high gives
    // 7. Under 12 high the size is 2 or less and the number is left out. A count below 1 draws the
    // double line alone.
    const int size = count >= 1 ? std::min(rect.height() / 4, 12) : 1;
    const int top = rect.top() - QFontMetrics(p.font()).height();
    p.drawLine(rect.left() + 2, top, rect.left() + 2, bottom);
    p.drawLine(rect.left() + 5, top, rect.left() + 5, bottom);
    if (count >= 1 && size > 2) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setBold(true);
        f.setPointSize(size);
        p.setFont(f);
        const QString t = QString::number(count);
        // Centred on the two lines, its top on the cell's.
        QRect box = QFontMetrics(f).boundingRect(t).adjusted(-1, 0, 1, 0);
        box.moveTopLeft(QPoint(rect.left() + 4 - box.width() / 2, rect.top() + 1));
        p.fillRect(box, QColor(0xA6, 0xCA, 0xF0));
        p.drawText(box, Qt::AlignCenter, t);
    }
    p.restore();
}

void TBoardPainter::DrawPageBreak(QPainter& p, const QRect& rect, int bottom)
{
    p.save();
    p.setPen(QPen(QColor(0, 0, 128), 1, Qt::DashLine));
    p.drawLine(rect.left(), rect.top(), rect.left(), bottom);
    p.restore();
}

void TBoardPainter::DrawConnections(QPainter& p, int col, const QRect& right, const QRect& left, int row,
                                    uint8_t symbol)
{
    const TSymboles& bib = Model.Bib();
    const TSymbole& s = bib.GetSymb(symbol);
    // The mask keeps contact bits 1, 2, 4, 8 and 32. Further down, 1 and 4 call for a connection
    // on the left, 8 and 32 for one on the right, and 2 is accepted from a neighbour on either
    // side. A symbol with none of them connects to nothing.
    if (!(s.FCont & 0x2F))
        return;
    const int count = Model.SymbScr.Count();
    const auto symbolAt = [&](int c) -> uint8_t {
        if (c < 1 || c > count)
            return 0;
        // The neighbour is loaded before its ColLine is read, because DrawCell may not have
        // reached that column yet. A column outside the diagram counts as id 0.
        Model.LoadCir(c);
        return Displayed(row, Model.SymbScr.At(c - 1).ColLine[row]);
    };
    uint8_t L = GetTsSymb(symbol), R = L;
    // A plain connection takes the form its neighbour asks for on that side, so that both halves
    // match at the shared edge. Of three columns, the third takes its left form from the second
    // and keeps its own on the right. A receiver with FCompl 2 keeps its own form on both sides.
    if ((L == Connections.cn_ConnexionS || L == Connections.cn_ConnexionD) && count > 1) {
        if (col > 1)
            L = GetTsSymb(symbolAt(col - 1));
        if (col == 1 || col < count)
            R = GetTsSymb(symbolAt(col + 1));
    }
    const TUserData& column = Model.SymbScr.At(col - 1);
    const auto draw = [&](uint8_t id, const QRect& rect) {
        if (rect.width() <= 0)
            return;
        const TSymbole& c = bib.GetSymb(id);
        c.Draw(p, rect, false, SymbolColour(column, c));
    };
    const uint8_t prev = col > 1 ? symbolAt(col - 1) : 0;
    const int prevCont = Skipped(prev) ? 0 : bib.GetSymb(prev).FCont;
    // The two sides treat a missing neighbour differently. Id 0 on the left, as before the first
    // column, still allows the connection; on the right it prevents it unless the symbol is a
    // receiver. Id 255 has no contacts and stops a symbol other than a receiver on either side.
    const bool leftOk = s.FsFnc == sfRecepteur || prev == 0 || (prevCont & (2 | 8 | 32));
    uint8_t next = 0;
    if (s.FCont & kContLeftRight) {
        if (leftOk)
            draw(L, left);
        next = col < count ? symbolAt(col + 1) : 0;
    } else {
        if (leftOk && (s.FCont & (1 | 4)))
            draw(L, left);
        // A symbol without a contact towards the right is finished here, before the neighbour on
        // that side is loaded.
        if (!(s.FCont & (8 | 32)))
            return;
        next = col < count ? symbolAt(col + 1) : 0;
    }
    const int nextCont = Skipped(next) ? 0 : bib.GetSymb(next).FCont;
    if (s.FsFnc == sfRecepteur || (next != 0 && (nextCont & (2 | 1 | 4))))
        draw(R, right);
}

void TBoardPainter::DrawCell(QPainter& p, int col, int row, const QRect& rect, bool imageMark)
{
    (void)imageMark;
    if (col < 1 || col > Model.SymbScr.Count())
        return;
    // The remaining columns are incoming ones fed by a known circuit: they are not loaded here,
    // and their name band shows CirAmont instead of Name.
    const bool circuit = col > Model.FNbIdxArr || Model.SymbScr.At(col - 1).wNoCir == 0 ||
                         Model.SymbScr.At(col - 1).IsAssociated();
    if (circuit)
        Model.LoadCir(col);
    TUserData& column = Model.SymbScr.At(col - 1);
    if (row == 11) {
        QString text = circuit ? column.Name : column.CirAmont;
        if (!circuit && col == 1 && Model.Doc.CurTabIdx().TypeDist != kColKan && Model.Doc.DonDist.Tab.HorsData.ASI_Oui)
            text += QStringLiteral(" + ASI");
        p.save();
        // DrawTextVert sets a font but no pen, so the colour must be on the painter before the
        // call.
        p.setPen(SymbolColour(column, Model.Bib().BadSymbole()));
        DrawTextVert(p, text, 900, rect);
        p.restore();
        return;
    }
    if (row < 1 || row > 10)
        return;
    // Tells DrawColumnTexts that this row was repainted and needs its text again. RedrawColLine
    // counts rows from 0, whereas ColLine is indexed by the row number itself.
    column.RedrawColLine[row - 1] = 1;
    const uint8_t id = Displayed(row, column.ColLine[row]);
    const TSymbole& s = Model.Bib().GetSymb(id);
    QRect centre = rect;
    if (Geometry.displayImg) {
        // The three parts overlap by a pixel so that rounding leaves no gap between symbol and
        // connections. For a cell 90 wide starting at 0, they cover 0 to 30, 30 to 60 and 60 to
        // 90.
        const int third = Round(rect.width() / 3.0);
        QRect left(rect.left(), rect.top(), third + 1, rect.height());
        centre = QRect(rect.left() + third, rect.top(), rect.width() - 2 * third + 1, rect.height());
        QRect right(rect.left() + rect.width() - third, rect.top(), third + 1, rect.height());
        // Connections are cut at the limits of the visible area; a part left with no width is
        // skipped by DrawConnections.
        left.setLeft(std::max(left.left(), LeftLimit));
        right.setRight(std::min(right.right(), RightLimit));
        DrawConnections(p, col, right, left, row, id);
    }
    {
        // The hook must be in force during this call to Draw and no longer, hence the block. The
        // connections, drawn earlier, do not go through it.
        const TColumnTexts texts(p, Model, col - 1);
        s.Draw(p, centre, false, SymbolColour(column, s));
    }
    // Without pictures the free texts are not written, and this mark shows that the row has one;
    // with pictures DrawColumnTexts writes the text itself.
    if (!Geometry.displayImg && (column.IsTxt & Model.fgsMask[row]))
        DrawTextMark(p, centre);
}

void TBoardPainter::GroundPaint(QPainter& p, int first, int last, const std::function<QRect(int, int)>& cell)
{
    if (!Geometry.displayImg || Model.SymbScr.Count() <= Model.FNbIdxArr)
        return;
    const bool kan = Model.Doc.CurTabIdx().TypeDist == kColKan;
    const bool bar = kan ? bool(Model.Doc.DonDist.Kan.Schematique.BarreTerre) : bool(Model.Doc.DonDist.Tab.Schematique.BarreTerre);
    if (!bar)
        return;
    // The bar belongs to the circuits: the incoming columns at the front are passed over, and a
    // range made of them alone draws nothing.
    first = std::max(first, Model.FNbIdxArr + 1);
    if (first > last)
        return;
    const int c = Geometry.cellHeight;
    const QRect a = cell(first, 8), b = cell(last, 8);
    p.save();
    const TMainWindowServices* s = MainWindowServices();
    QPen pen(platform::FromColorRef(s ? s->ColorEtat() : 0), 1);
    p.setPen(pen);
    // Two thirds down row 8: 20 units below its top for cells 30 high. The links drawn at the end
    // of this method use the same height, so both must change together.
    const int y = a.top() + (c / 3) * 2;
    int x = a.left() + Round(a.width() / TBoardGeometry::kWidthRatio / 2);
    // The earth symbol stands at the first circuit column. When the range starts further right,
    // the bar begins at the edge of the cell, as the continuation of a bar that started before it.
    if (first == Model.FNbIdxArr + 1) {
        // The earth symbol, a block of its own in a DXF export.
        const QString block = QStringLiteral("GROUND %1 %2 1").arg(x).arg(y);
        const bool comments = DxfExportFlag;
        if (comments)
            platform::GdiComment(p, DXFMarkers()[dxfBeginBlock] + block);
        const int sz = c;
        // For cells 30 high, a stem of 10 ends on three strokes 20, 12 and 6 wide, set 3 apart.
        p.drawLine(x, y, x, y + Round(sz / 3.0));
        const int y1 = y + Round(sz / 3.0);
        p.drawLine(Round(x - sz / 3.0), y1, Round(x - sz / 3.0) + Round(2.0 * sz / 3), y1);
        p.drawLine(x - sz / 5, y1 + sz / 8, x - sz / 5 + 2 * (sz / 5), y1 + sz / 8);
        p.drawLine(x - sz / 8, y1 + 2 * (sz / 8), x - sz / 8 + 2 * (sz / 8), y1 + 2 * (sz / 8));
        if (comments)
            platform::GdiComment(p, DXFMarkers()[dxfEndBlock] + block);
    } else {
        x = a.left();
    }
    p.setPen(QPen(pen.color(), 1, Qt::DashDotLine));
    p.drawLine(x, y, b.left() + b.width(), y);
    // The links of the circuits whose conductors carry an earth.
    p.setPen(QPen(pen.color(), 1));
    for (int col = first; col <= last; ++col) {
        TRecCir rec{};
        // A result other than 0 means there is no record to read; the column then gets no link.
        if (Model.GetCurrentCir(col, rec) != 0)
            continue;
        const QString cable = rec.DataResult.Cable.text();
        const uint8_t kind = rec.DataSais.TypRecepteur;
        const TContenu ct = rec.DataSais.CabContenu;
        // A cable "3G2.5" links a circuit of kind 11 or 12 by its capital G. The other kinds need
        // a small g in the cable or one of the four conductor contents listed below.
        bool linked = ((kind == 11 || kind == 12) && cable.contains(u'G')) || cable.contains(u'g');
        if (kind != 11 && kind != 12)
            linked = linked || ct == TContenu::tc3PT || ct == TContenu::tc3PNT || ct == TContenu::tcPNT ||
                     ct == TContenu::tc2PT;
        const TUserData& column = Model.SymbScr.At(col - 1);
        // The link is left out only when both hold: row 8 is something other than Idc_Vrt and row
        // 9 is Idc_Nul.
        if (!linked || (column.ColLine[8] != Model.Bib().Idc_Vrt() && column.ColLine[9] == Model.Bib().Idc_Nul()))
            continue;
        if (ColorCirUnifTab)
            p.setPen(QPen(platform::FromColorRef(column.CirColor), 1));
        const QRect r = cell(col, 8);
        const int mx = r.left() + r.width() / 2;
        // From the middle of the cell's bottom edge, slanting up to the bar: with cells 30 high it
        // ends 14 to the right, at the bar's 20 below the top.
        p.drawLine(mx, r.top() + r.height(), mx + (c / 3) * 2 - 2 * (c / 8), r.top() + (c / 3) * 2);
    }
    p.restore();
}

void TBoardPainter::BornePaint(QPainter& p, int first, int last, const std::function<QRect(int, int)>& cell)
{
    if (!Geometry.displayImg || Model.SymbScr.Count() == 0)
        return;
    // The blocks the distribution (board or busbar trunking) routes its lines through.
    bool bornierPE = false, bornierArrive = false, bornierAsso = false, bornierPuissance = false;
    Model.Doc.CheckBorniers(bornierPE, bornierArrive, bornierAsso, bornierPuissance);
    const QString distribution = Model.Doc.CurTabIdx().IdxDist > 0 ? Model.Doc.FCurDistrib.FName : QString();
    const int radius = Geometry.cellHeight / 8;
    p.save();
    for (int col = first; col <= last && col <= Model.SymbScr.Count(); ++col) {
        const TUserData& column = Model.SymbScr.At(col - 1);
        const bool incoming = col <= Model.FNbIdxArr && !column.IsAssociated();
        // Each sort of column depends on its own flag from CheckBorniers. The next test also
        // leaves out circuits of type 10 and associated circuits of type 12, whatever the flags
        // say.
        const bool onBlock = incoming ? bornierArrive : column.IsAssociated() ? bornierAsso : bornierPuissance;
        if (!onBlock || (!incoming && column.TypR == 10) || (column.IsAssociated() && column.TypR == 12))
            continue;
        TRecCir rec{};
        if (Model.GetCurrentCir(col, rec) != 0 || !rec.Bornier.CablageBorne || rec.CirInterne)
            continue;
        // The line leaves through the block only where the block takes its sections.
        const QString from = incoming ? distribution : rec.DataSais.TabAmont.text();
        if (!Model.Doc.SortieBornier(from, rec.DataForc.SPE, rec.DataForc.SN, rec.DataForc.SPH, rec.DataSais.Longueur))
            continue;
        // Circuits have their terminal in row 8. An incoming column takes the lowest row from 8
        // upwards that holds Idc_Vrt: with it in rows 3 and 6, row 6 is used. When there is none,
        // row 8 stays.
        int row = 8;
        if (incoming)
            for (int r = 8; r >= 1; --r)
                if (column.ColLine[r] == Model.Bib().Idc_Vrt()) {
                    row = r;
                    break;
                }
        const QRect r = cell(col, row);
        int top = r.top();
        // The circle sits at the top of the cell in row 8 without bornierPE, and at the bottom
        // otherwise: with cells 30 high, the radius is 3 and the circle starts 24 down.
        if (row != 8 || bornierPE)
            top += Geometry.cellHeight - 2 * radius;
        const QRect circle(r.left() + r.width() / 2 - radius, top, 2 * radius, 2 * radius);
        // In a DXF export each terminal is a block named by its kind.
        const QString block = QStringLiteral("BORNE%1 %2 %3 1")
                                  .arg(int(rec.TypeBorne) + (bornierPE ? 10 : 0))
                                  .arg(circle.left())
                                  .arg(circle.top() + circle.height());
        const bool comments = DxfExportFlag;
        if (comments)
            platform::GdiComment(p, DXFMarkers()[dxfBeginBlock] + block);
        p.setPen(ColorCirUnifTab ? platform::FromColorRef(column.CirColor) : QColor(Qt::black));
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
        if (rec.TypeBorne == 1) {
            const QRect box = circle.adjusted(-radius / 2, -radius / 2, radius / 2, radius / 2);
            p.drawLine(box.bottomLeft(), box.topRight());
        }
        // Written before the end marker, so that the attributes fall inside the terminal's block.
        EcritTextBorne(p, col, circle, radius);
        if (comments)
            platform::GdiComment(p, DXFMarkers()[dxfEndBlock] + block);
    }
    p.restore();
}

void TBoardPainter::EcritTextBorne(QPainter& p, int col, const QRect& circle, int radius)
{
    // Cells less than 8 high give a radius of 0, for which no text height could be set.
    TJvKprFerDataset* conf = Model.FerDSCirConf.get();
    if (!conf || radius <= 0)
        return;
    // 1. The two codes of the column's compliance record, resolved for it.
    const int numberField = FieldNameToChpNum(QStringLiteral("BorneNum"), *conf);
    const int nameField = FieldNameToChpNum(QStringLiteral("NumBornier"), *conf);
    const auto resolved = [&](int field) {
        if (field <= 0)
            return QString();
        QString code = QStringLiteral("@CONF %1").arg(field);
        bool handled = false;
        const QString text = ImageGetText(Model, code, col - 1, handled);
        // A text that still begins with "@" is a code that was not resolved; it counts as empty,
        // so that the code itself does not appear on the drawing.
        return handled || text.startsWith(u'@') ? QString() : text;
    };
    const QString number = resolved(numberField), name = resolved(nameField);
    // 2. Nothing to write, but a DXF export keeps the attributes.
    const bool comments = DxfExportFlag;
    if (number.isEmpty() && name.isEmpty() && !comments)
        return;
    const TOptGrids& o = Model.Doc.FOptGen.OptGrids;
    // 3-4. The texts and their sides.
    const QVector<TTerminalText> texts =
        TerminalTexts(name, number, o.PositionBornier, o.PositionBorne, bool(o.UseEN61082), comments);
    p.save();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(std::ceil(FolioTextHeight(2 * radius))));
    p.setFont(f);
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    // 5. Beside the circle's box grown by the radius, centred on it.
    const QRect box = circle.adjusted(-radius, -radius, radius, radius);
    // A width far beyond any ordinary text, so that alignment alone places it: texts on the left
    // end at the circle's box, texts on the right start there.
    const int far = 1000 * radius;
    const QStringList& k = DXFMarkers();
    for (const TTerminalText& t : texts) {
        if (comments) {
            const int field = t.number ? numberField : nameField;
            const QString tag = QStringLiteral("CONF%1").arg(field);
            const QString prompt = FieldCodeLabel(Model, ExpandChamp(QStringLiteral("@CONF %1").arg(field))).value_or(tag);
            platform::GdiComment(p, k[dxfBeginAttDef] + QStringLiteral("\r\n") + tag + QStringLiteral("\r\n") + prompt +
                                        QStringLiteral("\r\n"));
            // In an export both texts stand on the right, whatever side was chosen, one under the
            // other. With a radius of 3 the name starts 3 below the top of the box and the number
            // 9 below, which is one text height of 6 further down.
            const int top = t.number ? box.top() + box.height() - radius : box.top() + radius;
            p.drawText(QRect(box.left() + box.width(), top, far, 2 * radius),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, t.text);
            platform::GdiComment(p, k[dxfEndAttDef]);
        } else if (t.right) {
            p.drawText(QRect(box.left() + box.width(), box.top(), far, box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, t.text);
        } else {
            p.drawText(QRect(box.left() - far, box.top(), far, box.height()),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, t.text);
        }
    }
    p.restore();
}

void TBoardPainter::DrawColumnTexts(QPainter& p, int col, const std::function<QRect(int, int)>& cell)
{
    if (col < 1 || col > Model.SymbScr.Count())
        return;
    TRecCir rec{};
    if (Model.GetCurrentCir(col, rec) != 0)
        return;
    const QString txt = rec.DataUnif.TxtGraph.text();
    TUserData& column = Model.SymbScr.At(col - 1);
    if (!txt.isEmpty()) {
        const TOptGrids& o = Model.Doc.FOptGen.OptGrids;
        const int h = Geometry.cellHeight;
        // The font height is meant for cells 30 high and scaled to the actual ones: -12 gives 24
        // in cells 60 high. LOGFONT heights may be negative, hence the absolute value. A height of
        // 0 writes no text.
        const int given = std::abs(platform::MulDiv(o.UnifTextFont.lfHeight, h, 30));
        const int lineHeight = given > 0 ? int(std::ceil(FolioTextHeight(given))) : 0;
        QColor colour = platform::FromColorRef(uint32_t(o.UnifTextColor));
        if (o.UnifTextColor == int32_t(0x1FFFFFFF) && ColorCirUnifTab)
            colour = platform::FromColorRef(column.CirColor);
        for (int n = 1; n <= 10 && lineHeight > 0; ++n) {
            // The rows are separated by tabs, and what precedes the first tab is not drawn:
            // "\tA\t\tB" puts A in row 1 and B in row 3.
            const QString rowText = txt.section(u'\t', n, n);
            if (rowText.isEmpty() || !column.RedrawColLine[n - 1])
                continue;
            const QRect c = cell(col, n);
            // One symbol cell, the width of each side part; the box is what remains between them,
            // where the symbol stands.
            const int third = Round(c.width() / TBoardGeometry::kWidthRatio);
            const QRect box(c.left() + third, c.top(), c.width() - 2 * third, c.height());
            const uint8_t layout = rec.DataUnif.WfTxt[n - 1];
            // Bits 0-1 hold the alignment, bits 2-3 the position and bit 4 the upright direction.
            // A layout of 22 gives alignment 3, position 2 and vertical text.
            const int align = (layout & 3) + 1, pos = ((layout >> 2) & 3) + 1;
            const bool vertical = (layout & 16) != 0;
            const QStringList lines = rowText.split(u'\n');
            QPointF at = vertical ? QPointF(c.left(), c.top() + c.height()) : QPointF(box.left(), box.top());
            if (pos == 2) {
                at.setX(box.left() + box.width() / 2.0);
                // Upright lines follow one another to the right, so the block starts half its
                // total width before the middle: 15 for three lines of 10.
                if (vertical)
                    at.setX(at.x() - lineHeight * lines.size() / 2.0);
            } else if (pos == 3) {
                at.setX(box.left() + box.width());
                // Horizontal text aligned right at position 3 goes to the edge of the whole cell,
                // beyond the middle box.
                if (align == 3 && !vertical)
                    at.setX(c.left() + c.width());
            }
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(lineHeight);
            p.save();
            p.setFont(f);
            p.setPen(colour);
            for (QString line : lines) {
                // Splitting at line feeds leaves the carriage return of a CR LF pair at the end of
                // the line.
                if (line.endsWith(u'\r'))
                    line.chop(1);
                bool handled = false;
                const QString shown = ImageGetText(Model, line, col - 1, handled).left(160);
                // A line that is handled elsewhere or resolves to nothing is not written, but the
                // step below still leaves its place free, so the lines after it do not move up.
                if (!handled && !shown.isEmpty()) {
                    p.save();
                    p.translate(at);
                    if (vertical)
                        p.rotate(-90);
                    const double w = QFontMetricsF(f).horizontalAdvance(shown);
                    // Shifts the start back by half the width to centre the line on its point, or
                    // by all of it to end there.
                    const double dx = align == 2 ? -w / 2 : align == 3 ? -w : 0;
                    p.drawText(QPointF(dx, vertical ? 0 : lineHeight), shown);
                    p.restore();
                }
                if (vertical)
                    at.setX(at.x() + lineHeight);
                else
                    at.setY(at.y() + lineHeight);
            }
            p.restore();
        }
    }
    // Cleared even when the column has no text, so that a later pass writes only over cells
    // repainted since. A column whose record could not be read returned earlier and keeps its
    // flags.
    for (uint8_t& flag : column.RedrawColLine)
        flag = 0;
}

void DrawBoardPage(QPainter& p, TBoardDiagram& model, const TBoardGeometry& g, int first, int last)
{
    TBoardPainter painter(model, g);
    if (const TMainWindowServices* s = MainWindowServices())
        painter.ColorCirUnifTab = s->ColorCirUnifTab();
    last = std::min(last, model.SymbScr.Count());
    // The page starts at `first`: with first = 9, column 9 takes the place of page column 1.
    const auto cell = [&](int col, int row) { return g.PageCell(col - first + 1, row); };
    // Each cell enlarged by a pixel on the right and at the bottom, as the grid hands it over.
    for (int col = first; col <= last; ++col)
        for (int row = 1; row <= 11; ++row)
            painter.DrawCell(p, col, row, cell(col, row).adjusted(0, 0, 1, 1));
    DrawBoardOverlay(p, painter, first, last, 1, 10, cell);
}

void DrawBoardOverlay(QPainter& p, TBoardPainter& painter, int first, int last, int topRow, int lastRow,
                      const std::function<QRect(int, int)>& cell)
{
    TBoardDiagram& model = painter.Model;
    last = std::min(last, model.SymbScr.Count());
    if (first < 1 || first > last)
        return;
    // Row 11 holds the names, and the page marks stop above it.
    lastRow = std::min(lastRow, 10);
    // The pictures, of every column up to the last seen: a picture may reach
    // over the columns right of its own. Their origin is counted from the
    // first column seen, at the top row seen.
    if (painter.Geometry.displayImg && model.ImageListUnif) {
        const int c = painter.Geometry.cellHeight;
        const QRect ref = cell(first, topRow);
        // Without clipping the rectangle stays empty, which ImagePaintFromDB takes as no
        // restriction.
        const QRect paint = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
        for (int col = 1; col <= last; ++col) {
            // With column 5 first and cells 30 high, column 1 has its origin four column widths to
            // the left; with row 3 on top, the origin is 60 higher.
            const QPoint origin(ref.left() - Round(c * (first - col) * TBoardGeometry::kWidthRatio),
                                ref.top() - c * (topRow - 1));
            painter.ImagePaintFromDB(p, col, origin, paint);
        }
    }
    // The page marks, from the top visible row down to the last visible symbol row.
    for (int col = first; col <= last && painter.PageMarks; ++col) {
        const TUserData& c = model.SymbScr.At(col - 1);
        const QRect top = cell(col, topRow);
        const QRect end = cell(col, lastRow);
        const int bottom = end.top() + end.height();
        // The number belongs at the top of the column: when row 1 is scrolled out of view, 0 is
        // passed and the double line is drawn alone.
        if (c.IsTxt & kTxtBlankPages)
            TBoardPainter::DrawInsertCount(p, top, topRow == 1 ? int(c.NbPagesBlanches) : 0, bottom);
        if (c.IsTxt & kTxtPageBreak)
            TBoardPainter::DrawInsertLine(p, top, bottom);
        if (col == model.FNbIdxArr + 1)
            TBoardPainter::DrawPageBreak(p, top, bottom);
    }
    // Terminals come after the bar and its links because their white circles must cover the lines
    // beneath, and the texts come last to stay readable over everything.
    painter.GroundPaint(p, first, last, cell);
    painter.BornePaint(p, first, last, cell);
    if (painter.Geometry.displayImg)
        for (int col = first; col <= last; ++col)
            painter.DrawColumnTexts(p, col, cell);
}

bool TBoardPainter::ImagePaintFromDB(QPainter& p, int col, const QPoint& origin, const QRect& paint)
{
    TListImageUnif* list = Model.ImageListUnif;
    if (!list || col < 1 || col > Model.SymbScr.Count())
        return false;
    TRecCir rec{};
    Model.GetCurrentCir(col, rec);
    const TUserData& column = Model.SymbScr.At(col - 1);
    const uint8_t incoming = column.IsAssociated() ? 0 : column.noArrSymboles;
    bool drawn = false;
    // The list remembers the search begun by IndexOf and FindNext continues it, so nothing in the
    // loop may start another search on the same list. As `drawn` is reset for each picture, the
    // result tells about the last one found.
    for (int i = list->IndexOf(rec.CirEx.GUID.text(), incoming); i >= 0; i = list->FindNext()) {
        TInsertImgEx image;
        list->GetItem(i, image);
        drawn = false;
        if (image.ASupprimer || !list->Picture(image))
            continue;
        // 1-2. The picture's rectangle in its column, moved to the column's origin.
        const QRect rect = InitPicRect(image, Geometry.cellHeight).translated(origin);
        // 3. Drawn when it reaches into the page and meets what is painted.
        if (rect.right() >= 0 && rect.bottom() >= 0 && (paint.isEmpty() || rect.intersects(paint))) {
            // In a DXF export the picture is a block named by its file and its column.
            const bool comments = DxfExportFlag;
            // Page and column make the name distinct for each use of the file: column 7 of page 2
            // ends in "_2007".
            const QString block = RemoveAccents(QFileInfo(image.FileName.text()).completeBaseName()) +
                                  QStringLiteral("_%1").arg(FolioPage * 1000 + col);
            const QString at = QStringLiteral("%1 %2").arg(rect.left()).arg(rect.top() + rect.height());
            if (comments)
                platform::GdiComment(p, DXFMarkers()[dxfBeginBlock] + QLatin1Char('\t') + block + QLatin1Char('\t') + at);
            p.save();
            if (image.AngleRotation != 0) {
                // The turn is made about the exact centre, halves included, which the integer
                // centre of a QRect would lose.
                const QPointF centre = QRectF(rect).center();
                p.translate(centre);
                p.rotate(image.AngleRotation); // clockwise on screen, as the hit tests turn it
                p.translate(-centre);
            }
            drawn = DrawImageEx(p, col, image, rect);
            p.restore();
            if (comments)
                platform::GdiComment(p, DXFMarkers()[dxfEndBlock] + block + QLatin1Char(' ') + at);
        }
        // 4. Where it lies, for the gestures over it.
        const TRect where{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
        // Recorded even when the picture was outside the painted area, since the gestures need its
        // place all the same. The right and bottom are one past the last pixel: a left of 10 and a
        // width of 30 store 40. `image` is a copy, so SetItem must write it back.
        std::memcpy(image.RectBmp, &where, sizeof where);
        list->SetItem(i, image);
    }
    return drawn;
}

bool TBoardPainter::DrawImageEx(QPainter& p, int col, const TInsertImgEx& image, const QRect& rect)
{
    const std::shared_ptr<TDiagramPicture> picture = Model.ImageListUnif ? Model.ImageListUnif->Picture(image) : nullptr;
    if (!picture)
        return false;
    if (picture->IsMetafile) {
        // CellToDraw names the column while its metafile is played and is put back afterwards. It
        // counts from 1, whereas ImageGetText receives the column counted from 0.
        const int saved = Model.Doc.CellToDraw;
        Model.Doc.CellToDraw = col;
        DrawUnifMetaFile(p, picture->Metafile, rect, [&](QString& old, bool& handled) {
            return ImageGetText(Model, old, col - 1, handled);
        });
        Model.Doc.CellToDraw = saved;
        return true;
    }
    if (picture->Image.isNull())
        return false;
    p.drawImage(rect, picture->Image);
    return true;
}

} // namespace fer
