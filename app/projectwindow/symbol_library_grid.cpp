/*
 * Fills a spreadsheet grid from the symbol library and takes cell edits back into it.
 * LoadLibraryGrid writes the rows, in the library's order or in one computed by LibrarySortOrder,
 * and TakeLibraryCellEdit later finds the symbol through the identifier in the row, so sorting
 * does not disturb editing. The kind list depends on the row's function, and the complement list
 * on function and kind, so both are set again when what they depend on changes.
 */
#include "projectwindow/symbol_library_grid.h"

#include "controls/fspread8.h"
#include "symbols/symbol_labels.h"
#include "symbols/symbols.h"

#include <algorithm>

namespace fer {

namespace {

// Combo cells hold their items tab-separated.
void SetComboCell(TCustomFSpread8& grid, int col, int row, const QStringList& items)
{
    // The cell's present type is read and changed, then set on that cell alone. A row of -1
    // addresses the whole column.
    TSS_CellType ct = grid.GetCellType(col, row);
    grid.SetTypeComboBox(ct, 0, items.join(QLatin1Char('\t')));
    grid.SetCellTypeRange(col, row, col, row, ct);
}

// A 1-based value shown in a combo cell whose line 0 is value 1.
void SelectOneBased(TCustomFSpread8& grid, int col, int row, int value)
{
    grid.SetSelComboBox(col, row, value - 1);
}

} // namespace

QStringList LibraryKindList(int function, const QStringList& cableContents)
{
    return function == 2 ? cableContents : SymbolKindLabels(function);
}

QStringList LibraryComplementList(int function, int kind)
{
    // The accessories' complements are set from the symbol properties only.
    return function == 5 ? QStringList() : SymbolComplementLabels(function, kind);
}

// Whole-number arithmetic, rounded down: 144 dpi gives 48 and 110 dpi gives 36. Zero or a negative
// dpi keeps 32.
int LibraryPictureSize(int dpi) { return dpi > 0 && dpi != 96 ? 32 * dpi / 96 : 32; }

void SetLibraryRowLists(TCustomFSpread8& grid, int row, int function, int kind, const QStringList& cableContents)
{
    SetComboCell(grid, lgcKind, row, LibraryKindList(function, cableContents));
    SetComboCell(grid, lgcComplement, row, LibraryComplementList(function, kind));
}

void LoadLibraryGrid(TCustomFSpread8& grid, const TSymboles& library, const TLibraryGridOptions& options)
{
    // 1. The classification is locked unless the settings allow changing it.
    grid.SetLockRange(lgcFunction, -1, lgcComplement, -1, !options.canModify);
    // At most 500 rows are shown. An order shorter than the library shows only the symbols it
    // names; its entries must be valid library indices, as LibrarySortOrder returns them.
    const int count = std::min(options.order.empty() ? library.Count() : int(options.order.size()),
                               kLibraryGridMaxRows);
    grid.SetMaxRows(count);
    if (count > 0) {
        // 2. The functions' list for the whole column.
        SetComboCell(grid, lgcFunction, -1, SymbolFunctionLabels());
    }
    // 3. One row per symbol.
    for (int i = 0; i < count; ++i) {
        const TSymbole& s = library.Get(options.order.empty() ? i : options.order[size_t(i)]);
        const int row = i + 1;
        // The lists go in before the selections below, which are line numbers within them.
        SetLibraryRowLists(grid, row, s.FsFnc, s.FGenre, options.cableContents);
        grid.SetRowHeightInPixels(row, int16_t(options.pictureSize));
        // The picture number follows the row and not the symbol's place in the library: with a
        // base of 100, row 1 holds 100 in any order.
        grid.SetValue(lgcPicture, row, QString::number(options.pictureBase + i));
        grid.SetValue(lgcId, row, s.FName);
        // Functions count from 0 like the list's lines, so this value is not shifted as kind and
        // complement are.
        grid.SetSelComboBox(lgcFunction, row, s.FsFnc);
        SelectOneBased(grid, lgcKind, row, s.FGenre);
        SelectOneBased(grid, lgcComplement, row, s.FCompl);
        grid.SetValue(lgcComment, row, s.FComment.left(kLibraryCommentLength));
    }
    // 4. Square pictures; the other columns fitted to what they hold.
    grid.SetColWidthInPixels(lgcPicture, int16_t(options.pictureSize));
    for (int col = lgcId; col <= kLibraryGridCols; ++col) {
        double width = 0;
        // A column with no measured text keeps its width.
        if (grid.GetMaxTextColWidth(col, width) && width > 0)
            grid.SetColWidth(col, width);
    }
}

std::vector<int> LibrarySortOrder(const TSymboles& library, int col, bool ascending)
{
    std::vector<int> order(size_t(library.Count()));
    // Starts from the library's own order, which the stable sort keeps among equal keys.
    for (int i = 0; i < library.Count(); ++i)
        order[size_t(i)] = i;
    auto key = [&](int i) -> int {
        const TSymbole& s = library.Get(i);
        switch (col) {
        case lgcFunction: return s.FsFnc;
        case lgcKind: return s.FGenre;
        case lgcComplement: return s.FCompl;
        // Identifiers compare as numbers, so "9" comes before "10". Text that is not a number
        // counts as 0.
        default: return s.FName.toInt();
        }
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (col == lgcComment) {
            const int c = QString::localeAwareCompare(library.Get(a).FComment, library.Get(b).FComment);
            return ascending ? c < 0 : c > 0;
        }
        // Descending order turns the comparison round instead of reversing the result, so ties
        // stay in library order both ways. Equal keys give false, as the sort requires.
        return ascending ? key(a) < key(b) : key(a) > key(b);
    });
    return order;
}

bool TakeLibraryCellEdit(TCustomFSpread8& grid, TSymboles& library, int col, int row, double now,
                         const QStringList& cableContents)
{
    // Found by identifier, because the row number matches the library index only in an unsorted
    // grid.
    const int index = library.IndexOfName(grid.GetValue(lgcId, row));
    if (index < 0)
        return false;
    TSymbole& s = library.Get(index);
    switch (col) {
    case lgcFunction: {
        const int value = grid.GetSelComboBox(col, row);
        if (value < 0 || value == s.FsFnc)
            return false;
        s.FsFnc = value;
        // Comes after the assignment, since the new lists must be those of the new function.
        SetLibraryRowLists(grid, row, s.FsFnc, s.FGenre, cableContents);
        break;
    }
    case lgcKind: {
        const int value = grid.GetSelComboBox(col, row) + 1;
        if (value < 1 || value == s.FGenre)
            return false;
        s.FGenre = value;
        // The kind list depends on the function alone, so only the complement list is replaced.
        SetComboCell(grid, lgcComplement, row, LibraryComplementList(s.FsFnc, s.FGenre));
        break;
    }
    case lgcComplement: {
        const int value = grid.GetSelComboBox(col, row) + 1;
        if (value < 1 || value == s.FCompl)
            return false;
        s.FCompl = value;
        break;
    }
    case lgcComment: {
        // Cut before the comparison: a text of 60 characters whose first 50 equal the stored
        // comment counts as no change.
        const QString value = grid.GetValue(col, row).left(kLibraryCommentLength);
        if (value == s.FComment)
            return false;
        s.FComment = value;
        break;
    }
    default: return false;
    }
    // Reached only after a real change; the refusals above return first and leave the date as it
    // was.
    s.FDateModif = now;
    return true;
}

} // namespace fer
