#pragma once
// Errors of the dataset layer.
#include <QString>
#include <stdexcept>

namespace platform {

// Base of the errors raised by datasets and fields. The message is the text shown to the user.
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// An index outside a list (fields, rows, members).
class EListError : public std::out_of_range {
public:
    explicit EListError(int index)
        : std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString()),
          m_message(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// A text that cannot be read as the number or date asked for.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Message of an error raised for a named component: "Name: text", or the text alone.
inline QString componentMessage(const QString& componentName, const QString& text)
{
    return componentName.isEmpty() ? text : componentName + QStringLiteral(": ") + text;
}

} // namespace platform
