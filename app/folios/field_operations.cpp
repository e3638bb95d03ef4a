/*
 * Evaluates the arithmetic that follows a field's text and writes the result in the field's
 * display format. ParseValueForOperation splits off the "|" suffix, puts the stored number in
 * place of the rounded one and hands the text to a small recursive-descent evaluator. A failure
 * comes back as an empty optional, and the caller then gets its own text unchanged.
 */
#include "folios/field_operations.h"

#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"

#include <cmath>

namespace fer {

namespace {

// Precedence comes from the nesting: sum calls product, product calls unary, and unary returns to
// sum for a bracket. m_i only moves forward and is not reset, so one object serves one parse.
class TExpression {
public:
    explicit TExpression(const QString& text) : m_s(text) {}
    std::optional<double> parse()
    {
        const std::optional<double> v = sum();
        skip();
        // The whole text must be used up: "2*3 kg" computes 6 but stops at the k, so it yields
        // nothing.
        if (!v || m_i != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    void skip()
    {
        while (m_i < m_s.size() && m_s.at(m_i).isSpace())
            ++m_i;
    }
    bool take(QChar c)
    {
        skip();
        if (m_i < m_s.size() && m_s.at(m_i) == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    std::optional<double> sum()
    {
        std::optional<double> v = product();
        // Folding to the left makes 10-4-3 give 3; an operand that cannot be read empties v and
        // ends the loop.
        while (v) {
            if (take(u'+')) {
                const auto r = product();
                v = r ? std::optional<double>(*v + *r) : std::nullopt;
            } else if (take(u'-')) {
                const auto r = product();
                v = r ? std::optional<double>(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product()
    {
        std::optional<double> v = unary();
        while (v) {
            if (take(u'*')) {
                const auto r = unary();
                v = r ? std::optional<double>(*v * *r) : std::nullopt;
            } else if (take(u'/')) {
                const auto r = unary();
                // A zero divisor counts as a failure instead of producing an infinity.
                if (!r || *r == 0)
                    return std::nullopt;
                v = *v / *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> unary()
    {
        if (take(u'-')) {
            const auto v = unary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (take(u'+'))
            return unary();
        if (take(u'(')) {
            const auto v = sum();
            if (!v || !take(u')'))
                return std::nullopt;
            return v;
        }
        skip();
        const qsizetype start = m_i;
        while (m_i < m_s.size() && (m_s.at(m_i).isDigit() || m_s.at(m_i) == u'.'))
            ++m_i;
        // An exponent.
        if (m_i < m_s.size() && (m_s.at(m_i) == u'e' || m_s.at(m_i) == u'E') && m_i > start) {
            qsizetype j = m_i + 1;
            if (j < m_s.size() && (m_s.at(j) == u'+' || m_s.at(j) == u'-'))
                ++j;
            // The exponent is taken only with a digit after it; in "2e" the cursor stays on the e
            // and parse then refuses the text.
            if (j < m_s.size() && m_s.at(j).isDigit()) {
                m_i = j;
                while (m_i < m_s.size() && m_s.at(m_i).isDigit())
                    ++m_i;
            }
        }
        bool ok = false;
        const double v = m_s.mid(start, m_i - start).toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    QString m_s;
    qsizetype m_i = 0;
};

QString displayFormat(const platform::TField& field)
{
    if (const auto* n = dynamic_cast<const platform::TNumericField*>(&field))
        return n->DisplayFormat;
    return QString();
}

} // namespace

std::optional<double> EvaluateExpression(const QString& text) { return TExpression(text).parse(); }

QString ParseValueForOperation(const platform::TField& field, const QString& value)
{
    // 1. No operation: the text as it is.
    if (!value.contains(u'*') && !value.contains(u'/') && !value.contains(u'-') && !value.contains(u'+'))
        return value;
    try {
        QString s = value;
        // 3. The suffix after "|".
        QString suffix;
        if (const qsizetype bar = s.indexOf(u'|'); bar >= 0) {
            suffix = s.mid(bar + 1);
            s = s.left(bar);
        }
        const QString format = displayFormat(field);
        // 2. The arithmetic starts from the stored value, not from its rounded text.
        if (field.DataType() == platform::TFieldType::ftFloat || !format.isEmpty()) {
            const double stored = field.AsFloat();
            const QString shown = format.isEmpty() ? field.DisplayText() : platform::FormatFloat(format, stored);
            // With 12.346 stored and "12.35" shown, "12.35 *1000" is computed from 12.346 and
            // gives 12346, not 12350. Seventeen digits carry a double without loss. If the shown
            // text is not found, the digits in the text are used.
            if (const qsizetype at = s.indexOf(shown); at >= 0 && !shown.isEmpty())
                s.replace(at, shown.size(), QString::number(stored, 'g', 17));
        }
        // 4.
        s.replace(u',', u'.');
        const std::optional<double> result = EvaluateExpression(s);
        // A text that merely contains a sign, such as "A-12", fails here and comes back whole,
        // suffix included.
        if (!result || !std::isfinite(*result))
            return value;
        QString out = format.isEmpty() ? QString::number(*result, 'g', 15) : platform::FormatFloat(format, *result);
        if (!suffix.isEmpty())
            out += QLatin1Char(' ') + suffix;
        return out;
    } catch (const std::exception&) {
        return value;
    }
}

bool IsNumericField(const platform::TField& f)
{
    using platform::TFieldType;
    switch (f.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftByte:
        return true;
    default:
        return false;
    }
}

} // namespace fer
