#pragma once
// What the general diagram keeps selected and what a selection covers: the
// kind of item a grid cell shows, the cells highlighted for a circuit, a
// distribution busbar or a supply, and the circuits of a selected block.
// Cell rectangles are in grid columns and rows (left, top, right, bottom
// inclusive); the window turns them into pixels.
#include "controls/view_command_state.h"

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace fer {

class TGeneralDiagram;
struct TCir;

enum class TTypeSelection { ts_Aucun = 0, ts_Circuit = 1, ts_Tableau = 2, ts_JDB = 3, ts_Source = 4 };

// The catalogue choice dialog has a selection type of the same name: each
// lives in an inline namespace of its own, so that the two are distinct types
// to the linker (their implicit members would otherwise be merged into one).
inline namespace generaldiagram {
struct TSelection {
    // The node index of the selected circuit, or the feeding circuit's index
    // plus 10000 for a distribution busbar; 0 or -1 when nothing is selected.
    int Idx = -1;
    TTypeSelection Typ = TTypeSelection::ts_Aucun;
    // The highlighted cells (empty when none).
    QRect OldTabRect;
    QString Name;
};
} // namespace generaldiagram

// The kinds of cell are those the views tell the command rules (TCellKind).

// The kind of the cell at (col, row); 0 when `activeProject` is false (the
// project is not the main window's active one), the cell holds nothing, or its
// index is 0 or less.
int GetActiveCellType(const TGeneralDiagram& diagram, int col, int row, bool activeProject = true);

// The node a cell index stands for: a circuit below 10000, the normal or
// backup supply, the base distribution (its own index, above the circuits'
// numbers), else the node feeding the distribution (index - 10000). None for
// an index of no node.
const TCir* NodeOfIndex(const TGeneralDiagram& diagram, int index);

// Whether a grid cell is visible in the window (every cell when unset).
using TCellVisible = std::function<bool(int col, int row)>;

// The cells of a circuit: the column of its first cell, from that row down
// over 5 rows for a sub-busbar node, 6 for any other. Empty without a cell.
QRect CalculEmpreinteCir(const TGeneralDiagram& diagram, const TCir* cir, const QString& name);
// The cells of a distribution's busbar: the row of the leftmost cell of its
// index + 10000, over the node's width in columns, stopping at the first cell
// not visible after a visible one. Without a node it is found by name (the
// board name, and the sub-busbar name for a sub-busbar).
QRect CalculEmpreinteTab(const TGeneralDiagram& diagram, const TCir* cir, bool subBusbar, const QString& jdbName,
                         const QString& tabName, const TCellVisible& visible = {});
// The busbar row of a distribution from the cell (col, row) over `width` columns.
QRect BusbarFootprint(int col, int row, int width, const TCellVisible& visible = {});
// The cells of a supply: its distribution cell column over Rb - 2 rows (the
// backup supply's when `name` is not the normal supply's).
QRect CalculEmpreinteSource(const TGeneralDiagram& diagram, const QString& name);

// The circuit indices (1 to 9999) of a selected block, row by row and column
// by column, each once in the order met; without a block the selection index
// alone when positive.
std::vector<int> BlockSel2TabIdx(const TGeneralDiagram& diagram, const std::optional<QRect>& block, int selIdx);

// Where new or pasted circuits go for the active cell (col, row): the first
// circuit cell below it (stepping left along that row when there is none or
// it is empty), and the position after which to insert: that circuit's
// number, plus 1 when the active cell is a label column or (unless `exact`)
// the search stepped left, plus 1 more when that lands on the selected
// distribution's feeder (`selIdx` - 10000). The diagram's nodes stay as they
// are: the position is returned apart.
struct TCirUnderCell {
    const TCir* Cir = nullptr; // the circuit found; none when no place
    int Position = 0;          // meaningful with a circuit
    // The circuit hangs under the active cell's node, or that node's
    // distribution is a main board of the normal or backup supply.
    bool Found = false;
};
TCirUnderCell FindCirUnderCell(const TGeneralDiagram& diagram, int col, int row, int selIdx, bool exact);

// The node feeding the distribution or sub-busbar `name` takes the available
// current of the record of `distribution` (`name` when empty): a busbar
// trunking's, else a board's. False when the node or the record is missing.
bool MajIDispoTab(TGeneralDiagram& diagram, const QString& name, const QString& distribution = {});

} // namespace fer
