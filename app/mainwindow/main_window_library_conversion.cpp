// "Conversion d'une bibliothèque de symboles...": the open dialog offers the
// old symbol libraries and closes only on one of them (asking before a
// converted library of the same name would be replaced). Reading the old
// library format is not built here: the command says so and leaves every
// library as it is.
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "mainwindow/dialog_filters.h"
#include "mainwindow/library_export.h"
#include "mainwindow/library_open_check.h"
#include "projectwindow/mdi_child.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

void TMainFerlan5::setUpLibraryConversionCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActMaintenanceConvBib16to32"),
                             [this](TMDIChild*) { ActMaintenanceConvBib16to32Execute(); });
    // The project's library to a file of the user's, with the program's system symbols.
    ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceExporterBib"), [this](TMDIChild& child) {
        const QString chosen = platform::GetSaveFileName(
            this, QString(), QFileInfo(child.FileName()).path(),
            QtDialogFilter(QStringLiteral("Bibliothèques de symboles (*.bib)|*.bib")));
        if (chosen.isEmpty())
            return;
        QString error;
        if (!ExportProjectLibrary(child.FWork.bib, FDefDBNameBib, chosen, &error))
            ShowMessageEx(QStringLiteral("La bibliothèque n'a pas pu être exportée vers %1 : %2").arg(chosen, error),
                          this);
    });
}

void TMainFerlan5::ActMaintenanceConvBib16to32Execute()
{
    const QString filter = OldLibraryFilter();
    const QString chosen = platform::GetOpenFileName(
        this, QString(), QDir::currentPath(), QtDialogFilter(filter),
        [filter](const QString& name) { return OpenDialogCanClose(filter, name); });
    if (chosen.isEmpty())
        return;
    ShowMessageEx(QStringLiteral("La bibliothèque %1 n'est pas convertie : la lecture des bibliothèques de symboles "
                                 "Ferlan version 4 n'est pas disponible dans cette version.")
                      .arg(QFileInfo(chosen).fileName()),
                  this);
}

} // namespace fer
