// Gradimo: association, coordination and selectivity of a pair of protective
// devices from the manufacturers' tables of a base folder.
//   Gradimo [/A=<caption>] [/B=<base folder>] [/W=<n>] [/LC=<largest rating>]
#include "gradimo_start.h"
#include "selectivity_form.h"

#include "platform/application/guarded_application.h"

#include "platform/dialogs/task_dialog.h"
#include "platform/dialogs/unattended.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    platform::TGuardedApplication app(argc, argv);
    // An error no window handles is told, and the program goes on.
    platform::TGuardedApplication::SetExceptionHandler([](std::exception_ptr error) {
        QString text = QStringLiteral("Erreur inattendue.");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
        }
        platform::TTaskDialog box;
        box.Title = QStringLiteral("Gradimo");
        box.Content = text;
        box.Icon = platform::TTaskDialogIcon::tiError;
        box.CommonButtons = platform::cbOK;
        box.Execute();
    });
    QCoreApplication::setApplicationName(QStringLiteral("Gradimo"));
    // Without a display no dialog can be answered: messages go to stderr.
    const QString screen = QGuiApplication::platformName();
    if (screen == QLatin1String("offscreen") || screen == QLatin1String("minimal"))
        platform::Unattended::setActive(true);
    // Its language first: the one stored for it, French written when none is.
    gradimo::SelectLanguage();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const gradimo::TGradimoStart start = gradimo::ReadCommandLine(arguments);
    // Without a base folder, from the settings or the command line, the
    // program has nothing to consult: it says so and ends.
    QString why;
    const std::optional<platform::HKEY> root = gradimo::StartRoot(start, &why);
    if (!root) {
        platform::TTaskDialog box;
        box.Title = QStringLiteral("Gradimo");
        box.Content = why;
        box.Icon = platform::TTaskDialogIcon::tiError;
        box.CommonButtons = platform::cbOK;
        box.Execute();
        return 255;
    }
    // Values found only under the machine's root are written under the user's at close.
    const gradimo::TGradimoStored stored = gradimo::ReadStoredValues(*root);
    gradimo::TFrmSelectivite form(start, stored);
    form.show();
    return QApplication::exec();
}
