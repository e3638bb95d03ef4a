#include "services/fatal_quit.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"

#include <QApplication>
#include <QWidget>

namespace fer {

bool FatalQuitInProgress = false;

namespace {
std::function<void(const QString&)>& windowStep()
{
    static std::function<void(const QString&)> step;
    return step;
}
} // namespace

bool FatalQuitFlag() { return FatalQuitInProgress; }

void ResetFatalQuitFlag() { FatalQuitInProgress = false; }

void SetFatalQuitWindowStep(std::function<void(const QString& text)> step) { windowStep() = std::move(step); }

void FatalQuit(const QString& text)
{
    FatalQuitInProgress = true;
    if (const auto& step = windowStep()) {
        try {
            step(text);
        } catch (...) {
            QCoreApplication::quit();
        }
        throw EFerFileSilence();
    }
    if (text.size() > 1)
        MessageDlgEx(text, mtWarning, btn(mbOK), 0);
    if (qApp)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    QCoreApplication::quit();
    throw EFerFileSilence();
}

void FatalQuit(const QString* message) { FatalQuit(message ? *message : QString()); }

TAppRegistryStorage& JvAppRegistryStorageForms()
{
    static TAppRegistryStorage storage{platform::HKEY::HKEY_CURRENT_USER, QString()};
    // Named once the version key is known.
    if (storage.Path.isEmpty() && !VersionKey.isEmpty())
        storage.Path = ProductRegKey + u'\\' + VersionKey + QStringLiteral("\\Dialogs");
    return storage;
}

} // namespace fer
