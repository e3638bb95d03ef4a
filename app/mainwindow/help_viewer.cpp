#include "mainwindow/help_viewer.h"

#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/help_requests.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace fer {

void InstallHelpViewer()
{
    SetHelpHandler([](int command, int context) {
        if (command != kHelpDisplayContext)
            return;
        const QString folder = Folders().Folder(QStringLiteral("Documentation"));
        const QString page = HelpPageFile(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Aide")),
                                          context);
        if (page.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
            ShowMessageEx(QStringLiteral("L'aide n'est pas disponible."));
    });
}

} // namespace fer
