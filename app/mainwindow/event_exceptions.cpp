/*
 * Sorts an escaped exception by rethrowing it and catching it by type: three types end silently,
 * the rest share one error dialog.
 */
#include "mainwindow/event_exceptions.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/application/guarded_application.h"
#include "platform/rtl/rtl_errors.h"

#include <QString>

namespace fer {

// The pointer must hold an exception, since rethrowing a null one is undefined.
void ReportEventException(std::exception_ptr caught)
{
    QString text;
    try {
        // Handlers are tried from top to bottom, so the silent types must stay ahead of any
        // broader type.
        std::rethrow_exception(caught);
    } catch (const EFerFileSilence&) {
        return;
    } catch (const EFerFileExit&) {
        return;
    } catch (const ECloseMIChild&) {
        return;
    } catch (const EFerError& e) {
        text = e.message();
    } catch (const platform::ERtlError& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Erreur inattendue");
    }
    MessageDlgEx(text.isEmpty() ? QStringLiteral("Erreur inattendue") : text, mtError, btn(mbOK), 0);
}

void InstallEventExceptionReport() { platform::TGuardedApplication::SetExceptionHandler(ReportEventException); }

} // namespace fer
