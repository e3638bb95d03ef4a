/*
 * Paints the grid cells that the general diagram has placed. For each cell the painter looks up
 * the stored symbol. A cell without one may show a label, the others get the symbol and then their
 * marks: the circuit's name, dashed side lines and the supply letters. Colours come from the
 * project, by the state held in the cell. Symbols come from two libraries, the project's and the
 * system one, which is opened at the end of the code. During a DXF export, comments are written
 * around symbols and labels so that they become blocks.
 */
#include "generaldiagram/general_drawing.h"
#include "helpers/folio_text_height.h"
#include "helpers/dxf_export_flag.h"

#include "circuits/list_circuits.h"
#include "controls/editor_utilities.h"
#include "document/project_document.h"
#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_types.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/sql/sql_connection.h"
#include "services/main_window_services.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbols.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <cmath>

namespace fer {

namespace {
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return int(std::nearbyint(v)); }
} // namespace

TGeneralPainter::TGeneralPainter(TGeneralDiagram& diagram, const TSymboles& system)
    : Diagram(diagram), System(system)
{}

QColor TGeneralPainter::EtatCir2PenColor(const TCirData& data) const
{
    // The default theme looks at the vital kind of the circuit, through a record standing for the cell.
    TRecCir rec{};
    // Cells of a distribution hold the circuit's number plus kDistribIndex. Taking it off lets
    // both kinds of cell find the same circuit. A number outside 1 to kMaxCirNumber leaves the
    // record blank, and the colour then rests on the state alone.
    const int index = data.Index >= kDistribIndex ? data.Index - kDistribIndex : data.Index;
    if (index > 0 && index <= kMaxCirNumber) {
        if (const TIdx* idx = Diagram.Doc.Circuits().GetIdx(index)) {
            rec.DataSais.TabAmont = idx->Cir.TabAmont;
            rec.DataSais.TypRecepteur = idx->Recept;
            rec.CirVital.VitalCir = TTypeVital(idx->Cir.VitalCir);
        }
    }
    return platform::FromColorRef(Diagram.Doc.GetCirColor(rec, data.Errone, -1));
}

void TGeneralPainter::DrawSymbol(QPainter& p, const QRect& rect, const TCirData& data) const
{
    const bool comments = DxfExportFlag;
    const QColor colour = EtatCir2PenColor(data);
    const QString at = QStringLiteral(" %1 %2").arg(rect.left()).arg(rect.top() + rect.height());
    const QStringList& k = DXFMarkers();
    // Project symbol ids fit in one byte, so larger values are free to mean the system library.
    // Its own number is the value less 254: 262 leads to symbol 8.
    if (data.Symbole >= kSystemSymbol) {
        if (comments)
            platform::GdiComment(p, k[dxfBeginBlock] + QStringLiteral("UGN%1").arg(data.Symbole) + at + QStringLiteral(" 1"));
        System.GetSymb(uint8_t(data.Symbole - 254)).Draw(p, rect, false, colour);
        if (comments)
            platform::GdiComment(p, k[dxfEndBlock] + QStringLiteral("UGN%1").arg(data.Symbole - 254) + at);
        return;
    }
    // With labels, columns go in pairs, and a symbol in an even column gets a block name of its
    // own: symbol 12 is UGN12 in column 3 and UGN1012 in column 4. Without labels it is UGN12 in
    // both.
    const int block = data.Symbole + (Diagram.Labels && data.X % 2 == 0 ? 1000 : 0);
    if (comments)
        platform::GdiComment(p, k[dxfBeginBlock] + QStringLiteral("UGN%1").arg(block) + at + QStringLiteral(" 1"));
    const TSymboles& bib = Diagram.Bib();
    uint8_t id = uint8_t(data.Symbole);
    const TSymbole& s = bib.GetSymb(id);
    const TPreferencesAfr& prefs = Diagram.Doc.FOptGen;
    // Squares overlap by one pixel so that no gap shows, and the last is set flush right. For a
    // height of 10 and a width of 25 from 0, the loop draws at 0 and 9, stops at 18 because 28
    // passes the edge, and the final square goes at 15.
    if (rect.height() < rect.width()) {
        // A cell lower than wide is tiled with squares of its height.
        const int h = rect.height();
        int left = rect.left();
        while (left + h < rect.left() + rect.width()) {
            s.Draw(p, QRect(left, rect.top(), h, h), false, colour);
            left += h - 1;
        }
        s.Draw(p, QRect(rect.left() + rect.width() - h, rect.top(), h, h), false, colour);
    } else {
        // The test looks at the symbol first fetched, and only the id is replaced. An alternate id
        // of 0 means none is chosen, so the original is drawn.
        if (prefs.ReplaceSymbEditionAfr && s.FsFnc == sfRecepteur && s.FCompl == 1 && s.FGenre != 9 &&
            s.FCont == kContTopBottom && prefs.AlternateSymbAfr)
            id = prefs.AlternateSymbAfr;
        bib.GetSymb(id).Draw(p, rect, false, colour);
    }
    if (comments)
        platform::GdiComment(p, k[dxfEndBlock] + QStringLiteral("UGN%1").arg(block) + at);
}

// Writes the circuit's name beside its symbol, upright or slanted. On screen it is dropped below a
// zoom of 30, but printing keeps it at any zoom.
void TGeneralPainter::DessineRepSansEtiq(QPainter& p, const QRect& rect, const TCirData& data) const
{
    if (!Printing && TrackZoom < 30)
        return;
    if (data.Repere.isEmpty())
        return;
    const int w = rect.width();
    p.save();
    if (FolioTexts) {
        // `rect` is the cell grown by one on each side.
        const int cell = std::max(1, w - 2);
        const QString face = Diagram.Doc.FOptGen.OptGrids.UnifTextFont.lfFaceName.text();
        QFont f(face.isEmpty() ? QStringLiteral("Liberation Sans") : face);
        // The size wanted, before FolioTextHeight adjusts it: a cell of 40 gives 8 for upright
        // text and 10 for slanted text.
        const int given = data.TextVert ? std::max(cell / 5, 1) : std::max(cell / 4, 2);
        const int size = int(std::ceil(FolioTextHeight(given)));
        f.setPixelSize(size);
        p.setFont(f);
        p.setPen(EtatCir2PenColor(data));
        const int right = rect.left() + w;
        if (data.TextVert) {
            const TCir* node = Diagram.CollCir.FindCirByIndex(data.Index);
            // The name of a sub-busbar, kind 10, starts one cell higher than the others.
            const int y = rect.top() + rect.height() - (node && node->Recept == 10 ? cell : 0);
            // A mark raised to the folio's least height stays clear of the cell's middle line.
            int x = Round(right - 0.3 * cell);
            // For a cell of 40 at left 0, w is 42 and x is first 30. If the size was raised and
            // the ascent is 9, the middle line asks for 21 + 9 + 2 = 32, which wins.
            if (size > given)
                x = std::max(x, int(std::ceil(rect.left() + w / 2.0 + QFontMetricsF(f).ascent() + std::max(1, cell / 20))));
            // Moving the origin before turning lets the text be drawn at (0, 0). It then reads
            // upwards from that point.
            p.translate(x, y);
            p.rotate(-90);
        } else {
            p.translate(Round(right - 0.25 * cell), rect.top() + cell / 12);
            p.rotate(-25);
        }
        p.drawText(QPointF(0, 0), data.Repere);
        p.restore();
        return;
    }
    // Without folio texts, sizes follow the grown rectangle itself: a width of 42 gives letters of
    // 14 pixels.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(w / 3, 1));
    p.setFont(f);
    p.setPen(EtatCir2PenColor(data));
    if (data.TextVert) {
        p.translate(Round(rect.left() + rect.width() - 0.4 * w), rect.top() + rect.height());
        p.rotate(-90);
    } else {
        p.translate(Round(rect.left() + rect.width() - 0.25 * w), rect.top() + w / 12);
        p.rotate(-25);
    }
    p.drawText(QPointF(0, 0), data.Repere);
    p.restore();
}

// Writes which supply feeds an incoming device, and only on symbols 256 to 258 of a project that
// has a backup supply. The cell two rows up decides: symbol 262 there suppresses the letters, and
// any other symbol there lends its node. With nothing above, the cell's own node is used.
void TGeneralPainter::DessineNS(QPainter& p, const QRect& rect, const TCirData& data) const
{
    if ((!Printing && TrackZoom < 30) || !Diagram.Doc.SecoursExiste())
        return;
    if (data.Symbole < 256 || data.Symbole > 258)
        return;
    const TCirData* above = Diagram.CirData.CirDataFindItem(data.X, data.Y - 2);
    if (above && above->Symbole == 262)
        return;
    const TCir* node = nullptr;
    const int idx = (above ? above->Index : data.Index);
    node = Diagram.CollCir.FindCirByIndex(idx);
    if (!node)
        return;
    const QString t = node->Mode == 1 ? QStringLiteral("N") : node->Mode == 2 ? QStringLiteral("N S") : QStringLiteral("S");
    const int w = rect.width();
    p.save();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(std::ceil(FolioTextHeight(w <= 3 ? 1 : w / 4))));
    p.setFont(f);
    p.setPen(Qt::red);
    const int tw = QFontMetrics(f).horizontalAdvance(t);
    // Centred first, then shifted by the text's own width. For a cell of 40 and a text of 8, the
    // centre is 16, so N starts at 8 and S at 24, while "N S" stays centred. The text never starts
    // left of the cell.
    int x = rect.left() + (w - tw) / 2;
    if (node->Mode == 1)
        x -= tw;
    else if (node->Mode == 3)
        x += tw;
    x = std::max(x, rect.left());
    p.drawText(QPoint(x, rect.top() + w / 4 + QFontMetrics(f).ascent()), t);
    p.restore();
}

// A cell with no symbol, or with the null one, can only hold a label. `rect` is the bare cell
// here: DrawSymbol gets it grown by one on each side, and DrawCellMarks grows it again for itself.
void TGeneralPainter::DrawCell(QPainter& p, int col, int row, const QRect& rect) const
{
    const TCirData* data = Diagram.CirData.CirDataFindItem(col, row);
    if (!data || data->Symbole == Diagram.IdcNul) {
        // A label cell: its text in the state of the cell on its left, else of its node's first cell.
        const TCirEtiq* etiq = Diagram.Labels ? Diagram.EtiqAt(col, row) : nullptr;
        if (!etiq)
            return;
        const TCirData* left = Diagram.CirData.CirDataFindItem(col - 1, row);
        if (!left)
            left = Diagram.CirData.FindFirstItemByIndex(etiq->Index);
        // The node may own distribution cells only, which are stored under its number plus
        // kDistribIndex. If that fails too, the label takes state 0.
        if (!left)
            left = Diagram.CirData.FindFirstItemByIndex(etiq->Index + kDistribIndex);
        DrawEtiqCell(p, rect, left ? left->Errone : 0, *etiq);
        return;
    }
    // The field codes of the symbols' texts name a board diagram's column: the
    // general diagram does not draw those texts rather than draw them as codes.
    const TMetafileTextHook previous = MetafileTextHook();
    SetMetafileTextHook([](platform::TMetafilePlayer&, platform::TMetaRecord& r) { return r.Text.contains(u'@'); });
    // The hook is global, so the destructor puts the former one back on every way out, exceptions
    // included. `previous` must stay declared before `restore`, which holds a reference to it.
    struct TRestore {
        const TMetafileTextHook& hook;
        ~TRestore() { SetMetafileTextHook(hook); }
    } restore{previous};
    DrawSymbol(p, rect.adjusted(-1, -1, 1, 1), *data);
    DrawCellMarks(p, rect, *data);
}

void TGeneralPainter::DrawCellMarks(QPainter& p, const QRect& rect, const TCirData& data) const
{
    const QRect r = rect.adjusted(-1, -1, 1, 1);
    // With label columns the name is not written beside the symbol.
    if (!Diagram.Labels)
        DessineRepSansEtiq(p, r, data);
    // Dashed blue sides flag a circuit calculated under another reference. The board busbar piece
    // is exempt, so no dashes cut across it.
    if (data.TypeCalculCir == TTypeCalcul::tc_AutreReferentiel && data.Symbole != Diagram.IDC_Tableau) {
        p.save();
        p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
        p.drawLine(rect.topLeft(), rect.bottomLeft());
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.restore();
    }
    DessineNS(p, r, data);
}

void TGeneralPainter::DrawEtiqCell(QPainter& p, const QRect& rect, uint8_t state, const TCirEtiq& etiq) const
{
    const TOptEtiqUnif& o = Diagram.Doc.FOptGen.OptEtiqUnif;
    // 1. The label font, smaller with smaller cells.
    QFont font = o.FontEtiq.lfFaceName.isEmpty() ? QFont(QStringLiteral("Arial")) : FontOfLogFont(o.FontEtiq, 96);
    const int height = std::abs(o.FontEtiq.lfHeight) > 0 ? std::abs(o.FontEtiq.lfHeight) : 12;
    // Scaled to two thirds of the font height for a cell of 30: height 12 gives 8. At a cell size
    // of 3 the result is 0.8, cut to 0, and the label is not drawn.
    const int size = int(height * 2.0 / 3.0 * CellSize / 30.0);
    if (size <= 0)
        return;
    font.setPixelSize(int(std::ceil(FolioTextHeight(size))));
    // 2. The text in the state's colour.
    TRecCir rec{};
    // The record is blank, so the colour depends on the state and not on the circuit's vital kind.
    const QColor colour = platform::FromColorRef(Diagram.Doc.GetCirColor(rec, state, -1));
    // 3. The background of its kind.
    const int32_t background = etiq.EKind == 2 || etiq.EKind == 8 ? o.ClFondCir
                               : etiq.EKind == 6                    ? o.ClFondTab
                               : etiq.EKind == 7                    ? o.ClFondGen
                               : etiq.EKind == 9                    ? o.ClFondASI
                                                                    : 0xFFFFFF;
    const QRect cell = rect.adjusted(3, 3, -3, -3);
    const QRect text = cell.adjusted(0, 0, -3, 0);
    p.save();
    p.setFont(font);
    // 4. The room the text takes.
    const QRect measured = p.boundingRect(text, Qt::TextWordWrap, etiq.Etiq);
    QRect drawn = cell.adjusted(0, 3, 0, 0);
    drawn.setRight(std::min(drawn.right(), text.right()));
    drawn.setBottom(std::min(drawn.bottom(), measured.bottom() + 3));
    // 5. The frame.
    const QRect frame(QPoint(text.left() - 2, drawn.top() - 5), QPoint(drawn.left() + LabelWidth - 5, drawn.bottom() + 6));
    if (o.Cadre)
        p.fillRect(frame, platform::FromColorRef(uint32_t(background)));
    // 6. The lines; for the DXF export a block of the label's kind at its
    // place, each field an attribute whose value stands on its own line.
    p.setPen(colour);
    if (DxfExportFlag) {
        const QStringList& k = DXFMarkers();
        const QString block = QStringLiteral("LABEL%1 %2 %3 1").arg(etiq.EKind).arg(drawn.left()).arg(drawn.top());
        platform::GdiComment(p, k[dxfBeginBlock] + block);
        // Each field gets a line of its own: with a size of 8 the third starts 16 below the top.
        // An empty value is drawn as a space so that its attribute still holds a text. value(i)
        // returns an empty string when a caption list is shorter than the values.
        for (qsizetype i = 0; i < etiq.Valeurs.size(); ++i) {
            platform::GdiComment(p, k[dxfBeginAttDef] + QStringLiteral("\r\n") + etiq.Etiquettes.value(i) +
                                        QStringLiteral("\r\n") + etiq.Invites.value(i) + QStringLiteral("\r\n"));
            const QString value = etiq.Valeurs.at(i).isEmpty() ? QStringLiteral(" ") : etiq.Valeurs.at(i);
            p.drawText(QRect(drawn.left(), drawn.top() + int(i) * size, std::max(1, drawn.width()), size),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, value);
            platform::GdiComment(p, k[dxfEndAttDef]);
        }
        platform::GdiComment(p, k[dxfEndBlock] + block);
    } else {
        p.drawText(drawn, Qt::TextWordWrap, etiq.Etiq);
    }
    // 7. Outline and shadow.
    p.setBrush(Qt::NoBrush);
    if (o.Cadre) {
        p.setPen(Qt::black);
        p.drawRect(frame);
    }
    if (o.Ombre && Shadows) {
        // The two lines start 4 pixels in from the corners and lie just outside the frame, at the
        // bottom and on the right.
        p.setPen(QPen(Qt::gray, 2));
        p.drawLine(frame.left() + 4, frame.bottom() + 1, frame.right() + 1, frame.bottom() + 1);
        p.drawLine(frame.right() + 1, frame.top() + 4, frame.right() + 1, frame.bottom() + 1);
    }
    p.restore();
}

void DrawGeneralPage(QPainter& p, TGeneralDiagram& diagram, const TSymboles& system, int cellSize)
{
    TGeneralPainter painter(diagram, system);
    diagram.CirData.ForEach([&](const TCirData& c) {
        // Columns and rows count from 1: with cells of 20, column 3 of row 2 lands at (40, 20).
        painter.DrawCell(p, c.X, c.Y, QRect((c.X - 1) * cellSize, (c.Y - 1) * cellSize, cellSize, cellSize));
    });
}

// Looks for the BIBLIOTSYS table in the project's library, then in the default one. The second
// file is taken whether or not it has the table, so a failure there shows up in the final Open,
// outside the try block.
TSystemLibrary::TSystemLibrary(const QString& projectBib, const QString& defaultBib)
{
    QString file = projectBib;
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_db = std::make_unique<platform::SqlConnection>(file, platform::TConnectMode::cmRead);
        bool has = false;
        try {
            // Tested before opening, so a missing file simply counts as having no table. An error
            // while opening or looking does the same.
            if (QFileInfo(file).isFile()) {
                m_db->open();
                has = m_db->tableExists(QStringLiteral("BIBLIOTSYS"));
            }
        } catch (const std::exception&) {
            has = false;
        }
        if (has || attempt == 1)
            break;
        file = defaultBib;
    }
    m_lib = std::make_unique<TSymboles>(true);
    m_lib->FDataBaseName = file;
    m_lib->FTableName = QStringLiteral("BIBLIOTSYS");
    // The library receives a bare pointer to the connection, so m_db must not be replaced while
    // m_lib is in use.
    m_lib->SetDataBase(m_db.get());
    m_lib->Open();
}

TSystemLibrary::~TSystemLibrary() = default;

} // namespace fer
