#pragma once
// Format: the run time's "printf" with %s %d %u %x %f %e %g %n %m %%, widths,
// precisions, "-" for left alignment, "*" and argument indexes ("%1:s").
#include "platform/rtl/format_settings.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace platform {

class FormatArg {
public:
    FormatArg(int v) : m_value(int64_t(v)) {}
    FormatArg(unsigned v) : m_value(int64_t(v)) {}
    FormatArg(long v) : m_value(int64_t(v)) {}
    FormatArg(long long v) : m_value(int64_t(v)) {}
    FormatArg(unsigned long v) : m_value(int64_t(v)) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(float v) : m_value(double(v)) {}
    FormatArg(const QString& v) : m_value(v) {}
    FormatArg(const char* v) : m_value(QString::fromUtf8(v)) {}
    FormatArg(QChar v) : m_value(QString(v)) {}

    bool isInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool isFloat() const { return std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    int64_t integer() const { return std::get<int64_t>(m_value); }
    double floating() const { return std::get<double>(m_value); }
    const QString& string() const { return std::get<QString>(m_value); }

private:
    std::variant<int64_t, double, QString> m_value;
};

// Raises EConvertError "Format 'x' invalid or incompatible with argument" on a
// directive that does not fit its argument or a missing argument.
QString Format(const QString& format, std::initializer_list<FormatArg> args,
               const TFormatSettings& fs = FormatSettings());

} // namespace platform
