#include "controls/plain_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

namespace fer {

namespace {
TPlainMessageHook& hook()
{
    static TPlainMessageHook h;
    return h;
}
} // namespace

void ShowPlainMessage(const QString& text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    // Without a widget application (tools, tests) the text goes to the log.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && qEnvironmentVariableIsEmpty("FERLAN_TEST_MODE")) {
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
        return;
    }
    qWarning("%s", qPrintable(text));
}

TPlainMessageHook SetPlainMessageHook(TPlainMessageHook h)
{
    TPlainMessageHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

} // namespace fer
