#include "controls/range_edit_model.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/rtl_errors.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Characters of the integer part of v written without exponent.
int IntPartLength(long double v)
{
    const long double a = std::fabs(std::trunc(v));
    int digits = a < 1 ? 1 : int(std::floor(std::log10(double(a)))) + 1;
    return digits + (v < 0 ? 1 : 0);
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

TRangeEditModel::TRangeEditModel() { m_debogue = QStringLiteral("0"); }

QChar TRangeEditModel::sep() const { return platform::FormatSettings().DecimalSeparator; }

long double TRangeEditModel::lowest(TCharType k)
{
    switch (k) {
    case TCharType::tShortInt: return -128;
    case TCharType::tByte: return 0;
    case TCharType::tSmallInt: return -32768;
    case TCharType::tWord: return 0;
    case TCharType::tInteger:
    case TCharType::tLongInt: return -2147483647;
    case TCharType::tCardinal: return 0;
    case TCharType::tReal: return -1.7e38L;
    case TCharType::tSingle: return -3.4028235e38L;
    case TCharType::tDouble: return -1.7976931348623157e308L;
    default: return 0;
    }
}

long double TRangeEditModel::highest(TCharType k)
{
    switch (k) {
    case TCharType::tShortInt: return 127;
    case TCharType::tByte: return 255;
    case TCharType::tSmallInt: return 32767;
    case TCharType::tWord: return 65535;
    case TCharType::tInteger:
    case TCharType::tLongInt:
    case TCharType::tCardinal: return 2147483647;
    case TCharType::tReal: return 1.7e38L;
    case TCharType::tSingle: return 3.4028235e38L;
    case TCharType::tDouble: return 1.7976931348623157e308L;
    default: return 0;
    }
}

QString TRangeEditModel::Format(long double v) const { return platform::FormatFloat(m_mask, double(v)); }

long double TRangeEditModel::AsFloat() const
{
    if (Text.isEmpty())
        return 0;
    double v = 0;
    if (!platform::TryStrToFloat(Text, v))
        throw platform::EConvertError(QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(Text));
    return v;
}

qint64 TRangeEditModel::AsInteger() const { return qint64(std::llround(double(AsFloat()))); }

void TRangeEditModel::SetAsFloat(long double v) { Text = Format(v); }

void TRangeEditModel::Reformat()
{
    m_mask = m_decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(m_decimals, QLatin1Char('0'));
    if (!ReformatEmpty && Text.isEmpty())
        return;
    try {
        Text = Format(AsFloat());
    } catch (const platform::EConvertError&) {
        Text = Format(m_min);
    }
}

void TRangeEditModel::SetCharType(TCharType kind)
{
    if (kind == m_kind && kind != TCharType::tString)
        return;
    m_kind = kind;
    m_min = m_max = 0;
    if (!IsRealKind(kind))
        m_decimals = 0;
    if (!IsTextKind(kind)) {
        MaxLength = std::max(IntPartLength(m_min), IntPartLength(m_max)) + (m_decimals > 0 ? m_decimals + 1 : 0);
        m_mask = m_decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(m_decimals, QLatin1Char('0'));
        Text = Format(std::clamp<long double>(0, m_min, m_max));
        Reformat();
    }
    m_debogue = QStringLiteral("0");
}

void TRangeEditModel::SetDecimals(int d)
{
    if (!IsRealKind(m_kind))
        return;
    if (d > 0)
        MaxLength += d + 1;
    if (m_decimals > 0)
        MaxLength -= m_decimals + 1;
    m_decimals = d;
    Reformat();
}

void TRangeEditModel::setBound(long double v, bool maximum)
{
    if (IsTextKind(m_kind))
        return;
    // 1.
    if (v == (maximum ? m_max : m_min))
        return;
    // 2.
    v = std::clamp(v, lowest(m_kind), highest(m_kind));
    // 3.
    if (!IsRealKind(m_kind))
        v = std::trunc(v);
    const long double other = maximum ? m_min : m_max;
    const int extra = m_decimals > 0 ? m_decimals + 1 : 0;
    MaxLength = std::max(IntPartLength(v), IntPartLength(other)) + extra;
    // 4.
    if (maximum) {
        if (v < m_min) {
            m_max = m_min;
            m_min = v;
        } else {
            m_max = v;
        }
    } else {
        if (v > m_max) {
            m_min = m_max;
            m_max = v;
        } else {
            m_min = v;
        }
    }
    // 5.
    if (!(Text.isEmpty() && !ReformatEmpty)) {
        try {
            const long double n = std::llround(double(AsFloat()));
            if (n < m_min || n > m_max)
                Text = Format(m_min);
        } catch (const platform::EConvertError&) {
        }
    }
    // 6.
    m_debogue = platform::FloatToStr(double(m_min));
}

void TRangeEditModel::SetMinValue(long double v) { setBound(v, false); }
void TRangeEditModel::SetMaxValue(long double v) { setBound(v, true); }

// ---------------------------------------------------------------- keys

void TRangeEditModel::deleteAt(int a, bool backspace)
{
    const int d = m_decimals;
    if (a < 1 || a > L())
        return;
    SelLength = 0;
    if (d > 0 && a > L() - d) {
        Text.remove(a - 1, 1);
        Text.append(QLatin1Char('0'));
        SelStart = a - 1;
        return;
    }
    if (d > 0 && a == L() - d) {
        SelStart = backspace ? a - 1 : a;
        return;
    }
    const bool lastIntegerDigit = d > 0 ? L() - d == a + 1 : L() == a;
    if (lastIntegerDigit && a == 1 && Text.at(0) != QLatin1Char('-')) {
        Text.replace(0, 1, QStringLiteral("0"));
        SelStart = 1;
        return;
    }
    if (lastIntegerDigit && a == 2 && Text.at(0) == QLatin1Char('-')) {
        Text.replace(1, 1, QStringLiteral("0"));
        SelStart = 1;
        return;
    }
    Text.remove(a - 1, 1);
    SelStart = a - 1;
}

void TRangeEditModel::DeleteSelection()
{
    int n = SelLength;
    SelStart += SelLength;
    SelLength = 0;
    while (n-- > 0)
        deleteAt(SelStart, true);
}

void TRangeEditModel::DeleteKey()
{
    if (IsTextKind(m_kind) || ReadOnly)
        return;
    if (SelLength > 0)
        DeleteSelection();
    else if (SelStart < L())
        deleteAt(SelStart + 1, false);
}

void TRangeEditModel::KeyPress(QChar key)
{
    if (IsTextKind(m_kind) || ReadOnly)
        return;
    const ushort c = key.unicode();
    // 1.
    if (c == 3 || c == 22 || c == 24)
        return;
    // 2.
    if (c != 13 && c != 8 && SelLength > 0) {
        if (key == sep())
            SelLength = 0;
        else
            DeleteSelection();
    }
    // 3.
    if (!(c == 8 || key == QLatin1Char('-') || IsAsciiDigit(key) || key == sep()))
        return;
    if (key == sep() && m_decimals == 0)
        return;
    // 4.
    if (key == QLatin1Char('-')) {
        if (Text.contains(QLatin1Char('-'))) {
            Text.remove(0, 1);
            SelStart = std::max(0, SelStart - 1);
        } else {
            Text.prepend(QLatin1Char('-'));
            SelStart += 1;
        }
        return;
    }
    // 5.
    if (SelStart >= L() && m_decimals > 0 && c != 8 && key != sep())
        return;
    // 6.
    if (key == sep()) {
        SelStart = L() - m_decimals;
        return;
    }
    // 7.
    if (Text.contains(QLatin1Char('-')) && SelStart == 0)
        SelStart = 1;
    // 8.
    if (c == 8) {
        if (SelLength > 0)
            DeleteSelection();
        else
            deleteAt(SelStart, true);
        return;
    }
    // 9. and 10.
    bool replace = false;
    if (Text.startsWith(QStringLiteral("-0")) && SelStart <= 2) {
        SelStart = 1;
        replace = true;
    } else if (Text.startsWith(QLatin1Char('0')) && SelStart <= 1) {
        SelStart = 0;
        replace = true;
    } else if (m_decimals > 0) {
        replace = !(SelStart < L() && Text.at(SelStart) == sep());
    }
    if (replace) {
        Text.replace(SelStart, 1, QString(key));
    } else {
        if (MaxLength > 0 && L() >= MaxLength)
            return;
        Text.insert(SelStart, key);
    }
    SelStart += 1;
    SelLength = 0;
}

void TRangeEditModel::Paste(const QString& text)
{
    if (IsTextKind(m_kind) || ReadOnly)
        return;
    if (SelLength > 0)
        DeleteSelection();
    for (QChar c : text)
        KeyPress(c);
}

bool TRangeEditModel::CheckOnExit(const QString& textAtEntry)
{
    if (IsTextKind(m_kind)) {
        if (Text.isEmpty() && !ValidEmpty) {
            Text = textAtEntry;
            return false;
        }
        return true;
    }
    if (!ReformatEmpty && Text.isEmpty())
        return true;
    bool valid = true;
    try {
        long double v = AsFloat();
        double lo = 0, hi = 0;
        platform::TryStrToFloat(Format(m_min), lo);
        platform::TryStrToFloat(Format(m_max), hi);
        if (lo != hi && (v < lo || v > hi)) {
            v = v < lo ? lo : hi;
            valid = false;
        }
        Text = platform::FloatToStrFixed(double(v), m_decimals, sep()).trimmed();
    } catch (const platform::EConvertError&) {
        return false;
    }
    return valid;
}

} // namespace fer
