#include "mainwindow/fatal_quit.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"

#include <QCoreApplication>

namespace fer {

bool FatalQuitInProgress = false;

namespace {
std::function<void(const QString&)>& windowStep()
{
    static std::function<void(const QString&)> step;
    return step;
}
} // namespace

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
    QCoreApplication::quit();
    throw EFerFileSilence();
}

} // namespace fer
