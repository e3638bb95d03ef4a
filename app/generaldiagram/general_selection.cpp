#include "generaldiagram/general_selection.h"

#include "generaldiagram/general_diagram.h"
#include "services/program_limits.h"

#include <QSet>

namespace fer {

int GetActiveCellType(const TGeneralDiagram& diagram, int col, int row, bool activeProject)
{
    if (!activeProject)
        return ckNone;
    const TCirData* cell = diagram.CirData.CirDataFindItem(col, row);
    if (!cell || cell->Index <= 0)
        return ckNone;
    const int m = MaxCirs();
    if (cell->Index < kDistribIndex)
        return ckCircuit;
    if (cell->Index == m + kDistribIndex + 1)
        return ckSupplyN;
    if (cell->Index == m + kDistribIndex + 2)
        return ckSupplyS;
    const TCir* node = diagram.CollCir.FindCirByIndex(cell->Index - kDistribIndex);
    if (!node)
        return ckNone;
    return node->Recept == 10 ? ckSubBusbar : ckDistrib;
}

QRect CalculEmpreinteCir(const TGeneralDiagram& diagram, const TCir* cir, const QString& name)
{
    const TCir* node = cir ? cir : diagram.CollCir.FindCir(name);
    if (!node)
        return {};
    const TCirData* first = diagram.CirData.FindItemByIndex(node->NoIndex);
    if (!first)
        return {};
    const int rows = node->Recept == 10 ? 5 : 6;
    return QRect(QPoint(first->X, first->Y), QPoint(first->X, first->Y + rows - 1));
}

QRect BusbarFootprint(int col, int row, int width, const TCellVisible& visible)
{
    int last = col - 1;
    bool seen = false;
    for (int c = col; c < col + std::max(1, width); ++c) {
        const bool shown = !visible || visible(c, row);
        if (!shown && seen)
            break;
        seen = seen || shown;
        last = c;
    }
    if (last < col)
        return {};
    return QRect(QPoint(col, row), QPoint(last, row));
}

QRect CalculEmpreinteTab(const TGeneralDiagram& diagram, const TCir* cir, bool subBusbar, const QString& jdbName,
                         const QString& tabName, const TCellVisible& visible)
{
    const TCir* node = cir;
    if (!node)
        node = subBusbar ? diagram.CollCir.FindCirTab(&tabName, jdbName, true, diagram.View)
                         : diagram.CollCir.FindCirTab(nullptr, tabName, false, diagram.View);
    if (!node)
        return {};
    const TCirData* first = diagram.CirData.FindFirstItemByIndex(node->NoIndex + kDistribIndex);
    if (!first)
        return {};
    return BusbarFootprint(first->X, first->Y, node->LargTab, visible);
}

QRect CalculEmpreinteSource(const TGeneralDiagram& diagram, const QString& name)
{
    const bool normal = name.compare(diagram.SourceN.NomCir, Qt::CaseInsensitive) == 0;
    const TCir& supply = normal ? diagram.SourceN : diagram.SourceS;
    const TCirData* cell = diagram.CirData.FindFirstItemByIndex(supply.NoIndex + kDistribIndex);
    if (!cell)
        return {};
    const int rows = std::max(1, diagram.Rb() - 2);
    return QRect(QPoint(cell->X, cell->Y), QPoint(cell->X, cell->Y + rows - 1));
}

std::vector<int> BlockSel2TabIdx(const TGeneralDiagram& diagram, const std::optional<QRect>& block, int selIdx)
{
    std::vector<int> out;
    if (!block) {
        if (selIdx > 0)
            out.push_back(selIdx);
        return out;
    }
    QSet<int> met;
    for (int row = block->top(); row <= block->bottom(); ++row)
        for (int col = block->left(); col <= block->right(); ++col) {
            const TCirData* cell = diagram.CirData.CirDataFindItem(col, row);
            if (!cell || cell->Index < 1 || cell->Index > 9999 || met.contains(cell->Index))
                continue;
            met.insert(cell->Index);
            out.push_back(cell->Index);
        }
    return out;
}

} // namespace fer
