#pragma once
// Errors of the dataset layer. Conversion and list-index errors are the run time's.
#include "platform/rtl/rtl_errors.h"

#include <QString>

namespace platform {

// Base of the errors raised by datasets and fields; the message is the text shown to the user.
class EDatabaseError : public ERtlError {
public:
    using ERtlError::ERtlError;
};

// The list-index error for a position outside a list.
inline EListError listIndexError(int index)
{
    return EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Message of an error raised for a named component: "Name: text", or the text alone.
inline QString componentMessage(const QString& componentName, const QString& text)
{
    return componentName.isEmpty() ? text : componentName + QStringLiteral(": ") + text;
}

} // namespace platform
