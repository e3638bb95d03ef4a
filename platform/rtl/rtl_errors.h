#pragma once
// Errors raised by the run-time stand-in.
#include <QString>
#include <stdexcept>

namespace platform {

class ERtlError : public std::runtime_error {
public:
    explicit ERtlError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// A text that is not a number or a date, or an impossible date.
class EConvertError : public ERtlError {
public:
    using ERtlError::ERtlError;
};

// An index outside a list.
class EListError : public ERtlError {
public:
    using ERtlError::ERtlError;
};

} // namespace platform
