#pragma once
// Fuse selectivity tables: for an upstream fuse rating, the largest gG and aM
// downstream ratings that stay selective with it.
#include <array>

namespace fer {

struct TSelRow {
    float amont = 0; // upstream rating (A)
    float gG = 0;    // largest selective downstream gG rating (A)
    float aM = 0;    // largest selective downstream aM rating (A)
};

// 29 rows: 28 ratings, the last row stays zero and matches no rating.
using TTabSel = std::array<TSelRow, 29>;

struct TFuseSelectivity {
    TTabSel gGAmont{}; // upstream gG fuse
    TTabSel aMAmont{}; // upstream aM fuse
};

void FillFuseSelectivityTables(TFuseSelectivity& tables);
// The row of an upstream rating, null when the table has none.
const TSelRow* FindSelRow(const TTabSel& table, float amont);

} // namespace fer
