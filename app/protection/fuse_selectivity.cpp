/*
 * Spreads one constant list of fuse ratings over two tables, one per upstream fuse type, and looks
 * a row up in either by its upstream rating. A table must have gone through
 * FillFuseSelectivityTables before FindSelRow can find anything in it.
 */
#include "protection/fuse_selectivity.h"

namespace fer {

namespace {

struct Line {
    float amont, gGgG, gGaM, aMgG, aMaM;
};

// upstream, then gG table (gG, aM below), then aM table (gG, aM below)
constexpr Line kLines[28] = {
    {4, 1, 1, 4, 2},
    {6, 2, 2, 6, 2},
    {8, 2, 2, 8, 4},
    {10, 4, 2, 10, 6},
    {12, 4, 2, 12, 6},
    {16, 6, 4, 16, 10},
    {20, 10, 6, 20, 12},
    {25, 16, 8, 25, 12},
    {32, 20, 10, 32, 20},
    {40, 25, 12, 32, 25},
    {50, 32, 16, 40, 25},
    {63, 40, 20, 50, 40},
    {80, 50, 25, 63, 50},
    {100, 63, 32, 80, 63},
    {125, 80, 40, 100, 80},
    {160, 100, 63, 125, 100},
    {200, 125, 80, 160, 120},
    {250, 160, 125, 160, 160},
    {315, 200, 125, 200, 200},
    {400, 250, 160, 250, 250},
    {500, 315, 200, 315, 315},
    {630, 400, 250, 400, 400},
    {800, 500, 315, 500, 500},
    {900, 630, 400, 500, 630},
    {1000, 630, 400, 500, 630},
    {1250, 800, 500, 630, 800},
    {1600, 1000, 630, 1000, 1000},
    {1800, 1250, 800, 1000, 1250},
};

} // namespace

void FillFuseSelectivityTables(TFuseSelectivity& tables)
{
    // The arrays have one row more than kLines, so this sets that last row to zero as well.
    tables.gGAmont.fill(TSelRow{});
    tables.aMAmont.fill(TSelRow{});
    for (int i = 0; i < 28; ++i) {
        const Line& l = kLines[i];
        tables.gGAmont[i] = {l.amont, l.gGgG, l.gGaM};
        tables.aMAmont[i] = {l.amont, l.aMgG, l.aMaM};
    }
}

const TSelRow* FindSelRow(const TTabSel& table, float amont)
{
    // Zero is refused here because it would match the unused last row.
    if (amont <= 0)
        return nullptr;
    // The match is exact: 45 has no row and gives null, not the row of 40.
    for (const TSelRow& row : table)
        if (row.amont == amont)
            return &row;
    return nullptr;
}

} // namespace fer
