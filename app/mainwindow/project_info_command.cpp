/*
 * Loads the project's information, lets the user edit it in a dialog and stores the form's
 * changes; in comparison mode it stores without running the dialog.
 */
#include "mainwindow/project_info_command.h"

#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_info_page.h"
#include "settings/project_info_form.h"

namespace fer {

void ShowInfos(TMDIChild& child)
{
    TInfoAfr rec{};
    LoadInfosAffaire(child, rec);
    TInfoAff form(rec, InfoAffContextOf(child), child.HostWidget());
    if (child.GetIsModeCompare() || platform::ExecDialog(form) == QDialog::Accepted)
        StoreInfoAffChanges(child, form);
}

} // namespace fer
