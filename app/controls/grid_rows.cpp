#include "controls/grid_rows.h"

#include "controls/fspread8.h"

namespace fer {

void ShowGridRows(TCustomFSpread8& grid, const QStringList& titles, const std::vector<QStringList>& rows)
{
    const int32_t cols = int32_t(titles.size());
    const int32_t count = int32_t(rows.size());
    grid.SetMaxCols(cols);
    grid.SetMaxRows(count);
    for (int32_t c = 0; c < cols; ++c)
        grid.SetTitle(c + 1, titles[c]);
    for (int32_t r = 0; r < count; ++r)
        for (int32_t c = 0; c < cols; ++c)
            grid.SetData(c + 1, r + 1, rows[size_t(r)].value(c));
    grid.SetMaxEditRows(count);
    // The rows are shown, not edited here: locked, with the protection on so
    // that the lock holds (a typed change would go nowhere).
    if (cols > 0 && count > 0)
        grid.SetLockRange(1, 1, cols, count, true);
    grid.SetProtect(true);
}

std::vector<QStringList> GridRows(TCustomFSpread8& grid)
{
    std::vector<QStringList> rows;
    const int32_t cols = grid.MaxCols();
    for (int32_t r = 1; r <= grid.MaxEditRows(); ++r) {
        QStringList cells;
        for (int32_t c = 1; c <= cols; ++c)
            cells << grid.GetData(c, r);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace fer
