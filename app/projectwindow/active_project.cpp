/*
 * Compares the window's address with the active child's, so a null active child matches none.
 */
#include "projectwindow/active_project.h"

#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

namespace fer {

bool AffaireActive(const TMDIChild& doc)
{
    const TMainWindowServices* main = MainWindowServices();
    return !main || main->ActiveChild() == &doc;
}

} // namespace fer
