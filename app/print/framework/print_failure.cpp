/*
 * Shows the user the message of a caught exception, except for three exception types that return
 * silently; the program's own errors give their text through message(), others through what().
 */
#include "print/framework/print_failure.h"

#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"

namespace fer {

void ShowPrintFailure(const std::exception& error, QWidget* parent)
{
    if (dynamic_cast<const EFerAbortPreview*>(&error) || dynamic_cast<const EFerFileSilence*>(&error) ||
        dynamic_cast<const EFerFileExit*>(&error))
        return;
    const auto* fer = dynamic_cast<const EFerError*>(&error);
    const QString message = fer ? fer->message() : QString::fromUtf8(error.what());
    // An exception without text opens no box.
    if (!message.isEmpty())
        ShowMessageEx(message, parent);
}

} // namespace fer
