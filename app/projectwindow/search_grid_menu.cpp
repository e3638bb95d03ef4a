/*
 * Answers a right click on a search grid's header with a two-entry menu, then runs the column
 * chooser or the width fitting. SearchGridRightClick is the way in and dispatches on the picked
 * text. Two global function hooks, when set, stand in for the modal dialog and the popup menu.
 */
#include "projectwindow/search_grid_menu.h"

#include "controls/column_chooser_dialog.h"
#include "controls/fspread8.h"
#include "projectwindow/mdi_child.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCursor>
#include <QMenu>

namespace fer {

std::function<bool(TDualListDlg& dialog)> ExecColumnChooser;
std::function<QString(const QStringList& entries)> PickSearchGridMenu;

namespace {
const QString kChooser = QStringLiteral("Sélecteur de champs");
const QString kFit = QStringLiteral("Ajuster");
} // namespace

void SelecteurDeChamps(TMDIChild& doc, TCustomFSpread8& grid)
{
    TDualListDlg dialog(doc.HostWidget());
    dialog.FSpread = &grid;
    dialog.FFiltrerJdb = &grid == doc.FSprFindCir && doc.FSprFindCir_FilterJdB;
    // The hook path never displays the dialog, so FormShow is called by hand before the hook sees
    // it.
    if (ExecColumnChooser) {
        dialog.FormShow();
        if (ExecColumnChooser(dialog))
            dialog.OKBtnClick();
        return;
    }
    if (platform::ExecDialog(dialog) == QDialog::Accepted)
        dialog.OKBtnClick();
}

void AjusteColonnes(TCustomFSpread8& grid, int col)
{
    const auto fit = [&grid](int c) {
        // A column whose text gives no positive width keeps its current one.
        double width = 0;
        if (grid.GetMaxTextColWidth(c, width) && width > 0)
            grid.SetColWidth(c, width);
    };
    if (col >= 1) {
        fit(col);
        return;
    }
    for (int c = 1; c <= grid.MaxCols(); ++c)
        fit(c);
}

void SearchGridRightClick(TMDIChild& doc, TCustomFSpread8& grid, int col, int row)
{
    if (row > 0)
        return; // the row menu belongs to the search itself
    const QStringList entries{kChooser, kFit};
    QString picked;
    if (PickSearchGridMenu) {
        picked = PickSearchGridMenu(entries);
    } else {
        QMenu menu(&grid);
        for (const QString& e : entries)
            menu.addAction(e);
        if (const QAction* a = menu.exec(QCursor::pos()))
            picked = a->text();
    }
    // A dismissed menu leaves picked empty, which matches neither entry.
    if (picked == kChooser)
        SelecteurDeChamps(doc, grid);
    else if (picked == kFit)
        AjusteColonnes(grid, col);
}

} // namespace fer
