/*
 * Answers questions about the active cell and the selection: which node a cell index stands for,
 * what kind of cell it is, which rectangle a circuit, busbar or supply covers, and where a circuit
 * can be placed. NodeOfIndex decodes the indexes for the cell type and for the search under a
 * cell. The footprints start from a cell found by index in CirData and give an empty rectangle
 * when nothing is drawn. Apart from MajIDispoTab, which updates one node, the functions read the
 * diagram without changing it.
 */
#include "generaldiagram/general_selection.h"

#include "document/project_document.h"
#include "generaldiagram/general_diagram.h"
#include "services/program_limits.h"

#include <QSet>

namespace fer {

const TCir* NodeOfIndex(const TGeneralDiagram& diagram, int index)
{
    if (index <= 0)
        return nullptr;
    if (index < kDistribIndex)
        return diagram.CollCir.FindCirByIndex(index);
    const int m = MaxCirs();
    // The supplies' numbers come right after MaxCirs() + 10000. They are tested before the feeder
    // reading: with a maximum of 500, index 10501 is SourceN and not the distribution fed by
    // circuit 501.
    if (index == m + kDistribIndex + 1)
        return &diagram.SourceN;
    if (index == m + kDistribIndex + 2)
        return &diagram.SourceS;
    // The base distribution's cells bear its own index, which lies above the
    // circuits' numbers and must not be read as a feeder's index + 10000.
    if (index > m) {
        // The list is scanned because FindCirByIndex would first take 10000 off this index. If
        // several nodes bear it, the first one with a NomTab wins, else the first one met.
        const TCir* own = nullptr;
        for (int i = 0; i < diagram.CollCir.Count(); ++i) {
            const TCir* n = diagram.CollCir.At(i);
            if (n->NoIndex == index && (!own || (own->NomTab.isEmpty() && !n->NomTab.isEmpty())))
                own = n;
        }
        if (own)
            return own;
    }
    return diagram.CollCir.FindCirByIndex(index - kDistribIndex);
}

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
    const TCir* node = NodeOfIndex(diagram, cell->Index);
    if (!node)
        return ckNone;
    return node->Recept == 10 ? ckSubBusbar : ckDistrib;
}

// A given node takes precedence over the name. The footprint is one column wide, starting at the
// cell first entered for the circuit's index.
QRect CalculEmpreinteCir(const TGeneralDiagram& diagram, const TCir* cir, const QString& name)
{
    const TCir* node = cir ? cir : diagram.CollCir.FindCir(name);
    if (!node)
        return {};
    const TCirData* first = diagram.CirData.FindItemByIndex(node->NoIndex);
    if (!first)
        return {};
    const int rows = node->Recept == 10 ? 5 : 6;
    // QRect corners are inclusive: six rows from row 10 end at row 15.
    return QRect(QPoint(first->X, first->Y), QPoint(first->X, first->Y + rows - 1));
}

// The run of shown columns ends at the first hidden one after a shown one. Hidden columns at the
// start do not end it: from column 4 with width 5, if 4 and 7 are hidden, the rectangle covers 4
// to 6. An empty predicate counts every column as shown, and a width below 1 counts as 1.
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
    // For a sub-busbar tabName is its upstream board; otherwise it is the distribution looked for,
    // in the current view.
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
    // A name other than the normal supply's gives the footprint of SourceS.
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
        // Without a block the selection index is passed on as it is, even above 9999.
        if (selIdx > 0)
            out.push_back(selIdx);
        return out;
    }
    QSet<int> met;
    for (int row = block->top(); row <= block->bottom(); ++row)
        for (int col = block->left(); col <= block->right(); ++col) {
            const TCirData* cell = diagram.CirData.CirDataFindItem(col, row);
            // Distribution and supply cells are left out, and a circuit drawn over several cells
            // is listed once, in the order it is first met.
            if (!cell || cell->Index < 1 || cell->Index > 9999 || met.contains(cell->Index))
                continue;
            met.insert(cell->Index);
            out.push_back(cell->Index);
        }
    return out;
}

TCirUnderCell FindCirUnderCell(const TGeneralDiagram& diagram, int col, int row, int selIdx, bool exact)
{
    TCirUnderCell out;
    if (col < 1 || row < 1)
        return out;
    const TListCirData& cells = diagram.CirData;
    // 1. The node of the active cell; a label column stands for the
    // distribution or sub-busbar on its left.
    bool shifted = false;
    const TCir* active = nullptr;
    if (const TCirData* cell = cells.CirDataFindItem(col, row)) {
        active = NodeOfIndex(diagram, cell->Index);
    } else {
        const int left = GetActiveCellType(diagram, col - 1, row);
        if (left == ckDistrib || left == ckSubBusbar) {
            // The cell type was not ckNone, so the cell exists and its pointer can be read.
            active = NodeOfIndex(diagram, cells.CirDataFindItem(col - 1, row)->Index);
            shifted = true;
        }
    }
    // 2. Down the column, the first circuit cell or the first row without a cell.
    int below = row + 1;
    const TCirData* found = nullptr;
    // Cells with an index above 10000 are passed over. The row where the walk stops stays in
    // below, and step 3 searches along it.
    for (;; ++below) {
        const TCirData* c = cells.CirDataFindItem(col, below);
        if (!c)
            break;
        if (c->Index <= kDistribIndex) {
            found = c;
            break;
        }
    }
    // 3. None there, or an empty piece: along that row to the left.
    if (!found || found->Symbole == diagram.IdcNul) {
        // Unless exact is asked for, moving left counts as a shift, so the position falls after
        // the circuit found.
        if (!exact)
            shifted = true;
        found = nullptr;
        for (int c = col - 1; c >= 1; --c) {
            const TCirData* d = cells.CirDataFindItem(c, below);
            if (d && d->Symbole != diagram.IdcNul) {
                found = d;
                break;
            }
        }
    }
    // 4. The circuit of that cell and the position it gives.
    if (!found || found->Index <= 0 || found->Index >= kDistribIndex)
        return out;
    out.Cir = diagram.CollCir.FindCirByIndex(found->Index);
    if (!out.Cir)
        return out;
    // Circuit 12 gives position 12, or 13 when shifted. If the selection is 10013, the
    // distribution cell of number 13, the position moves on to 14.
    out.Position = out.Cir->NoIndex + (shifted ? 1 : 0);
    if (out.Position + kDistribIndex == selIdx)
        ++out.Position;
    // 5. A place under the active node, or anywhere below a main board.
    const auto mainBoard = [&](const TCir* n) {
        return n && !n->NomTab.isEmpty() && (diagram.Doc.TabIsTGBTN(n->NomTab) || diagram.Doc.TabIsTGBTS(n->NomTab));
    };
    // Cir and Position are filled in even when Found is false, so a caller has to test Found.
    out.Found = (active && out.Cir->Amont == active) || mainBoard(active);
    return out;
}

// Copies the available current from the stored record to the first feeder node bearing the name.
// The node stays unchanged when the record cannot be read.
bool MajIDispoTab(TGeneralDiagram& diagram, const QString& name, const QString& distribution)
{
    if (name.isEmpty())
        return false;
    TCir* node = nullptr;
    for (int i = 0; i < diagram.CollCir.Count() && !node; ++i) {
        TCir* n = diagram.CollCir.At(i);
        const bool feeds = n->Recept == 6 || n->Recept == 7 || n->Recept == 9 || n->Recept == 10;
        if (feeds && n->NomTab.compare(name, Qt::CaseInsensitive) == 0)
            node = n;
    }
    TTRec rec{};
    if (!node || !diagram.Doc.LitTabKan(distribution.isEmpty() ? name : distribution, rec))
        return false;
    // The record type decides which part of the record holds the value: 27 reads Kan, other types
    // read Tab.
    node->IDispoTab = rec.recordType() == 27 ? rec.Kan.ResultKan.IDispoKan : rec.Tab.BilanData.IDispoTab;
    return true;
}

} // namespace fer
