#pragma once
// How the single-line diagram of a board is cut into folios: a folio after
// every so many columns, a new folio at a page break, blank folios where the
// diagram asks for them; and the grid of columns and symbol rows of a folio
// inside the free area of its template.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include "records/folio_record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fer {

// A column of a board diagram as the folios see it: its circuit number (0 for
// a column that takes a place without being printed) and its page-break byte
// (bit 0 a new folio, bit 2 blank folios before it, their count in the high
// nibble, 1 when 0).
struct TUnifFolioColumn {
    int wNoCir = 0;
    uint8_t WfStPage = 0;
};

// One folio of board diagrams: its board, the first and last index of its
// columns in the printer's column list (Fin = Deb - 1 without columns), the
// first and last board column it shows (1-based; 0 without columns).
struct TUnifTabFolio {
    QString Title, Distrib;
    int Deb = 0, Fin = -1;
    bool PremierePage = false;
    int FirstColumn = 0, LastColumn = 0;
    // The revision indexes of its circuits (the folio's index is the latest of them).
    QStringList Indices;
    // A folio of the board's folio list: the model of an inserted folio
    // (0 on diagram folios), its record and its rank in the list.
    int AltModelId = 0;
    std::optional<TFolioRec> FolioData;
    int FolioRecIndex = -1;
    bool HasColumns() const { return Fin >= Deb; }
};

// A row of a board's folio list (table Folios) as the count places it: a
// diagram folio (kind 10) names the diagram folio of its rank, `Title`
// then replacing the model's title in it (kept when empty); any other kind
// is a folio of its own at its rank, titled `Title`, unless it is not `Kept`
// (its attached file refused).
struct TBoardFolio {
    TFolioRec Record{};
    int Index = 0;
    QString Title;
    bool Kept = true;
};
// Places a board's folio list among the folios counted, `first` the number
// of folios before the board, `records` the columns placed so far: inserted
// folios get their page name, and the page names after them one more.
void InsertBoardFolios(const std::vector<TBoardFolio>& list, const QString& modelTitle, const QString& distrib,
                       int first, int records, std::vector<TUnifTabFolio>& folios, QStringList& pageNames);

// The break flag, blank flag and blank count of column `a` (1-based).
struct TPageBreakInfo {
    bool Break = false, Blank = false;
    int Count = 0;
};
TPageBreakInfo PageBreakInfo(const std::vector<TUnifFolioColumn>& columns, int a);

// Appends the folios of one board's columns to `folios`, with their page
// names; `records` counts the columns placed on folios so far (the printer's
// column list) and grows with those placed here; `placed` receives the board
// column numbers placed, in order. The blank folios inserted are added to `blankTotal`.
void CountBoardFolios(const QString& title, const QString& distrib, const std::vector<TUnifFolioColumn>& columns,
                      int perPage, int& records, std::vector<TUnifTabFolio>& folios, QStringList& pageNames,
                      int& blankTotal, std::vector<int>* placed = nullptr);

// The grid of a folio: the cell of a column, the side of a symbol square,
// the grid's origin, whether the free area can hold columns, the terminals' radius.
struct TUnifLayout {
    QSize Cell;
    int SizeSymb = 70;
    QPoint DebDraw;
    bool bToDrawCol = false;
    int FRayonBorne = 0;
    // The left edge of column p (1-based) and the top of row r (1-based).
    int ColumnX(int p) const { return DebDraw.x() + (p - 1) * Cell.width(); }
    int RowY(int r) const { return DebDraw.y() + (r - 1) * SizeSymb; }
};
// The grid in the free area `r` for columns `largCol` wide (template units,
// scaled by the template's ratios) and `nSymbCol` symbol rows.
TUnifLayout ComputeUnifLayout(const QRect& r, int largCol, double ratioX, double ratioY, int nSymbCol);

// The symbol rows of a template's "@SYMBCOL": 10 when 0 or above 10.
int SymbolRowsOf(int symbCol);

} // namespace fer
