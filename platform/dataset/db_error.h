#pragma once
// Errors of the dataset layer.
#include <QString>
#include <stdexcept>

namespace platform {

// A standard exception that carries the text shown to the user.
template <typename Std>
class TMessageError : public Std {
public:
    explicit TMessageError(const QString& message) : Std(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Base of the errors raised by datasets and fields.
class EDatabaseError : public TMessageError<std::runtime_error> {
public:
    using TMessageError::TMessageError;
};

// An index outside a list (fields, rows, members).
class EListError : public TMessageError<std::out_of_range> {
public:
    explicit EListError(int index) : TMessageError(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
};

// A text that cannot be read as the number or date asked for.
class EConvertError : public TMessageError<std::runtime_error> {
public:
    using TMessageError::TMessageError;
};

// Message of an error raised for a named component: "Name: text", or the text alone.
inline QString componentMessage(const QString& componentName, const QString& text)
{
    return componentName.isEmpty() ? text : componentName + QStringLiteral(": ") + text;
}

} // namespace platform
