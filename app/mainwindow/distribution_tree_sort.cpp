/*
 * Lets the user change the sort of a project's distribution tree: the framing window's menu
 * supplies the current mode, the dialog edits it, and the menu applies the result.
 */
#include "mainwindow/distribution_tree_sort.h"

#include "mainwindow/main_window.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/tree_sort_menu.h"
#include "settings/tri_dist_form.h"

#include <memory>

namespace fer {

void ActDistTriExecute(TMainFerlan5& main, TMDIChild& child)
{
    auto* frame = qobject_cast<TProjectWindow*>(child.parent());
    TTreeSortMenu* menu = frame ? frame->TreeSortMenu() : nullptr;
    // A child outside a project window, or a window without the menu, gets no dialog.
    if (!menu)
        return;
    const std::unique_ptr<TTriDistForm> form(TTriDistForm::CreateDlg(&main, JvAppRegistryStorageForms()));
    const int kind = menu->CheckedModePosition();
    const int order = child.FOldSensTri == TTriSens::tsDescending ? 1 : 0;
    form->SetTypeTri(kind);
    form->SetOrdreTri(order);
    if (platform::ExecDialog(*form) != QDialog::Accepted)
        return;
    // The values shown before the dialog go along with the new ones, so the menu can compare them.
    menu->ApplyChoice(kind, order, form->TypeTri(), form->OrdreTri(), child.FOldSensTri);
}

} // namespace fer
