#include "controls/plain_message.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QtGlobal>

namespace fer {

void ShowPlainMessage(const QString& text)
{
    if (platform::DialogTestHook::active()) {
        platform::DialogSnapshot shown;
        shown.kind = QStringLiteral("plain");
        shown.content = text;
        platform::DialogTestHook::answer(shown);
        return;
    }
    // Without a widget application (tools, batch runs) the text goes to the log.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        platform::ShowInformation(QApplication::activeWindow(), QApplication::applicationName(), text);
        return;
    }
    qWarning("%s", qPrintable(text));
}

} // namespace fer
