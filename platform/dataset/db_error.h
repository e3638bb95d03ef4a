#pragma once
// Errors of the dataset layer. Conversion and list-index errors are the run time's.
#include "platform/rtl/rtl_errors.h"

#include <QString>
#include <stdexcept>

namespace platform {

// Base of the errors raised by datasets and fields; the message is the text shown to the user.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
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
