#pragma once
// The project's symbol library shown as a grid: one row per symbol, with its
// picture (column 1, drawn by the owner), its identifier, its function, kind
// and complement (pick lists that depend on the row) and its comment.
// Filling the grid and taking the user's edits back into the library, with no
// window needed.
#include <QStringList>
#include <vector>

namespace fer {

class TCustomFSpread8;
class TSymboles;

// Columns of the library grid.
enum TLibraryGridCol : int {
    lgcPicture = 1,
    lgcId = 2,
    lgcFunction = 3,
    lgcKind = 4,
    lgcComplement = 5,
    lgcComment = 6,
};
constexpr int kLibraryGridCols = 6;
constexpr int kLibraryGridMaxRows = 500;
constexpr int kLibraryCommentLength = 50;

// The pick list of the "Genre" column for a function (line 0 is kind 1); the
// cable contents (function 2) are the circuits' list, given by the caller.
QStringList LibraryKindList(int function, const QStringList& cableContents);
// The pick list of the "Complément" column for a function and kind (line 0 is
// complement 1); none for the accessories of protection and control.
QStringList LibraryComplementList(int function, int kind);
// The picture's size: 32 pixels at 96 dpi, scaled to the screen's.
int LibraryPictureSize(int dpi);

struct TLibraryGridOptions {
    // The classification columns may be edited (the comment always may).
    bool canModify = false;
    int pictureSize = 32;
    QStringList cableContents;
    // The number column 1 of row i holds is base + i.
    int pictureBase = 0;
    // The library's indices in the order of the rows; empty: the library's order.
    std::vector<int> order;
};

// The library's indices sorted on a column of the grid (identifiers and the
// classification by their numbers, comments by their text), ties in the
// library's order.
std::vector<int> LibrarySortOrder(const TSymboles& library, int col, bool ascending);

// Fills `grid` from the library (the grid's columns are already titled).
void LoadLibraryGrid(TCustomFSpread8& grid, const TSymboles& library, const TLibraryGridOptions& options);
// Sets the pick lists of the kind and complement cells of `row` from the
// function and kind the row shows.
void SetLibraryRowLists(TCustomFSpread8& grid, int row, int function, int kind, const QStringList& cableContents);

// The edit of cell (col, row) taken into the symbol of the row's identifier:
// the function, kind, complement or comment, with the symbol's modification
// date set to `now`. False when nothing changed (another column, no symbol of
// that identifier, the same value). A new function or kind gives the row
// the lists that go with it.
bool TakeLibraryCellEdit(TCustomFSpread8& grid, TSymboles& library, int col, int row, double now,
                         const QStringList& cableContents);

} // namespace fer
