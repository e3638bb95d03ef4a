/*
 * Closes the program's windows and then unwinds the caller with EFerFileSilence, which
 * ReportEventException drops without a message. The quit flag stays set until ResetFatalQuitFlag
 * clears it.
 */
#include "mainwindow/fatal_quit.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"

#include <QApplication>
#include <QWidget>

namespace fer {

namespace {
bool g_fatalQuit = false;
}

bool FatalQuitFlag() { return g_fatalQuit; }
void ResetFatalQuitFlag() { g_fatalQuit = false; }

void FatalQuit(const QString* message)
{
    // Set before the message and the closings, so that code running during them already sees the
    // quit.
    g_fatalQuit = true;
    if (message && !message->isEmpty())
        ShowMessageEx(*message);
    if (qApp) {
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("MainFerlan5")) {
                // Only remembered here, so that the main window closes after the others.
                main = w;
                continue;
            }
            if (w->isVisible())
                w->close();
        }
        if (main)
            main->close();
    }
    throw EFerFileSilence();
}

TAppRegistryStorage& JvAppRegistryStorageForms()
{
    static TAppRegistryStorage storage{platform::HKEY::HKEY_CURRENT_USER, QString()};
    // Filled on first use; callers share this object by reference, and a non-empty path they set
    // is kept.
    if (storage.Path.isEmpty())
        storage.Path = ProductRegKey + u'\\' + VersionKey + QStringLiteral("\\Forms");
    return storage;
}

} // namespace fer
