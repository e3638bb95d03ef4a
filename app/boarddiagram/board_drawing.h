#pragma once
// The drawing of a board diagram, the same on screen, on paper, in PDF and in
// DXF: each cell (its symbol in its column's colour, the connections to the
// neighbouring columns, the column's name in row 11), and over the cells the
// page marks, the earth bar, the terminals and the row texts. The routines
// draw on any painter: the grid's, or one recording a page (board_page.h).
#include "boarddiagram/board_model.h"
#include "records/diagram_image.h"
#include "records/win_types.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <limits>

namespace fer {

// Sizes of the diagram in the painter's units.
struct TBoardGeometry {
    int cellHeight = 30;    // rows 1-10
    int row11Height = 60;   // the texts' row
    bool displayImg = true; // images shown: a column is three cells wide
    static constexpr double kWidthRatio = 3.0;
    int ColumnWidth() const;
    // The cell of column k (1-based from the first drawn) and row n of a page.
    QRect PageCell(int k, int n) const;
    int PageHeight() const { return 10 * cellHeight + row11Height; }
};

// The connection symbols of the view (the board and trunking crossings, the
// single and double horizontal lines).
struct TConnectionSymbols {
    uint8_t cn_Tableau = 0, cn_CanaPref = 0, cn_ConnexionS = 0, cn_ConnexionD = 0;
    static TConnectionSymbols From(const TSymboles& bib);
};

class TBoardPainter {
public:
    TBoardPainter(TBoardDiagram& model, const TBoardGeometry& geometry);

    TBoardDiagram& Model;
    TBoardGeometry Geometry;
    TConnectionSymbols Connections;
    // The symbols take their column's colour (else the default symbol colour, black).
    bool ColorCirUnifTab = true;
    // The folio page drawn (0 on screen): it names the pictures' blocks of a DXF export.
    int FolioPage = 0;
    // The marks of the view (page breaks, blank pages, the incoming columns'
    // limit) are drawn; a folio leaves them out.
    bool PageMarks = true;
    // The connection pieces stop at these x (a folio's drawing area).
    int LeftLimit = std::numeric_limits<int>::min();
    int RightLimit = std::numeric_limits<int>::max();

    // ---- cells
    // One cell of column `col` (1-based) and row `row` (1-11) in `rect`.
    void DrawCell(QPainter& p, int col, int row, const QRect& rect, bool imageMark = true);
    void DrawConnections(QPainter& p, int col, const QRect& right, const QRect& left, int row, uint8_t symbol);
    // The connection symbol of a symbol (crossing of a board or trunking, single or double line).
    uint8_t GetTsSymb(uint8_t symbol) const;
    // A text at an angle in tenths of a degree (900 reads upwards), bold Arial,
    // from the middle of the rectangle's width, 5 above its bottom.
    static void DrawTextVert(QPainter& p, const QString& text, int angle, const QRect& rect);
    static void DrawTextMark(QPainter& p, const QRect& rect);
    static void DrawInsertLine(QPainter& p, const QRect& rect, int bottom);
    static void DrawInsertCount(QPainter& p, const QRect& rect, int count, int bottom);
    static void DrawPageBreak(QPainter& p, const QRect& rect, int bottom);

    // ---- over the cells
    // The earth bar of row 8 and the circuits' links to it, columns first..last (1-based).
    void GroundPaint(QPainter& p, int first, int last, const std::function<QRect(int, int)>& cell);
    // The terminals of row 8.
    void BornePaint(QPainter& p, int first, int last, const std::function<QRect(int, int)>& cell);
    // The texts of the terminal of column `col` (1-based) beside its circle:
    // the terminal block's name and the terminal's number of its record, in
    // the pen's colour; in a DXF export each is an attribute of the terminal.
    void EcritTextBorne(QPainter& p, int col, const QRect& circle, int radius);
    // The ten row texts of a column (1-based).
    void DrawColumnTexts(QPainter& p, int col, const std::function<QRect(int, int)>& cell);

    // The pictures of column `col` (1-based) whose row-1 cell lies at `origin`,
    // those meeting `paint` (the whole page when empty); each drawn rectangle
    // is kept in its record. True when the column's last picture was drawn.
    bool ImagePaintFromDB(QPainter& p, int col, const QPoint& origin, const QRect& paint);
    // One picture into its rectangle: a metafile with its texts resolved for
    // the column, a raster picture stretched; false when it cannot be drawn.
    bool DrawImageEx(QPainter& p, int col, const TInsertImgEx& image, const QRect& rect);
    // The pen colour of a column's symbol.
    QColor SymbolColour(const TUserData& column, const TSymbole& symbol) const;
    // The symbol a row-10 receiver is drawn as (the alternate symbol when set).
    uint8_t Displayed(int row, uint8_t id) const;
};

// The whole board diagram of the current distribution, columns first..last
// (1-based), recorded as a page: cells, then what lies over them.
void DrawBoardPage(QPainter& p, TBoardDiagram& model, const TBoardGeometry& geometry, int first, int last);
// What lies over the cells of columns first..last (1-based) whose rows
// topRow..lastRow are seen, `cell` giving a cell's rectangle: the page marks
// of each column from the top row seen down to the last symbol row seen (the
// count of blank pages only when row 1 is seen), the earth bar, the terminals
// and, images shown, the row texts.
void DrawBoardOverlay(QPainter& p, TBoardPainter& painter, int first, int last, int topRow, int lastRow,
                      const std::function<QRect(int, int)>& cell);

} // namespace fer
