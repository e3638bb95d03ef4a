#pragma once
// The column menu of the project window's search grids (a right click on
// their header row): "Sélecteur de champs" chooses the shown columns and
// their order, "Ajuster" fits a column, or all of them, to its data.
#include <QStringList>
#include <functional>

namespace fer {

class TMDIChild;
class TCustomFSpread8;
class TDualListDlg;

// Answers the column chooser in its place (a test): true for OK; none: shown modally.
extern std::function<bool(TDualListDlg& dialog)> ExecColumnChooser;
// Picks an entry of the column menu in its place (a test): the entry's text, empty for none.
extern std::function<QString(const QStringList& entries)> PickSearchGridMenu;

// "Sélecteur de champs" on `grid`: the busbar columns stay out of the choice
// when it is the circuit grid and the circuit style hides them.
void SelecteurDeChamps(TMDIChild& doc, TCustomFSpread8& grid);
// "Ajuster": column `col` fitted to its data, every column when `col` is below 1.
void AjusteColonnes(TCustomFSpread8& grid, int col);
// The right click on a search grid: the column menu on its header row.
void SearchGridRightClick(TMDIChild& doc, TCustomFSpread8& grid, int col, int row);

} // namespace fer
