// "Exporter la bibliothèque de symboles format Ferlan 4" writes the program's
// library as an older library stream into the work folder.
// "Conversion d'une bibliothèque de symboles...": the open dialog offers the
// old symbol libraries and closes only on one of them (asking before a
// converted library of the same name would be replaced); the chosen library
// is read into the library database beside it.
#include "mainwindow/main_window.h"

#include "converters/v16/bib_convert.h"
#include "document/project_window_routines.h"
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
    m_commandHandlers.insert(QStringLiteral("ActMaintenanceConvBib32to16"), [this](TMDIChild*) {
        // The program's library as a stream of the older format, in the work
        // folder; no outside editor is started.
        const QString written =
            v16::ConvBib32To16(FDefDBNameBib, QStringLiteral("BIBLIOT"), QString(), GetTempPathForAfr());
        if (written.isEmpty())
            ShowMessageEx(QStringLiteral("La bibliothèque %1 n'a pas pu être lue.").arg(FDefDBNameBib), this);
        else
            ShowMessageEx(QStringLiteral("Bibliothèque exportée au format Ferlan 4 : %1").arg(written), this);
    });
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
    // Read into the library database beside it, made from the program's library when missing.
    QString error;
    if (!v16::ConvBib16To32(chosen, QStringLiteral("BIBLIOT"), FDefDBNameBib, &error))
        ShowMessageEx(QStringLiteral("La bibliothèque %1 n'a pas pu être convertie : %2")
                          .arg(QFileInfo(chosen).fileName(), error),
                      this);
}

} // namespace fer
