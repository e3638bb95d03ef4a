/*
 * Keeps built-in tables of currencies and text formats and turns amounts into text with them.
 * ToString passes its value to ValueToString, which prints a plain "%f" without a format; with one
 * it rounds, groups the digits, and places symbol or code around the number as the format's flags
 * say. Digits are printed through FormatC, so the host's locale has no influence on them.
 */
#include <qv/core/currency.h>
#include "c_locale_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace qv::core {

namespace {

const QVCurrency::ISO4217 kCurrencies[] = {
    {978, 2, "EUR", "\xE2\x82\xAC"}, {840, 2, "USD", "$"},    {826, 2, "GBP", "\xC2\xA3"}, {756, 2, "CHF", "Fr."},
    {208, 2, "DKK", "kr."},          {950, 0, "XAF", "FCFA"}, {952, 0, "XOF", "CFA"},      {953, 0, "XPF", "CFP"},
};

#define NBSP "\xC2\xA0"
const QVCurrency::Format kFormats[] = {
    {0x204, "de_DE", NBSP, NBSP, ","},
    {0x804, "en_UK", nullptr, ",", "."},
    {0x204, "en_US", NBSP, ",", "."},
    {0x204, "fr_FR", NBSP, NBSP, ","},
};
#undef NBSP

void Add(std::string& out, const char* text)
{
    if (text)
        out += text;
}

} // namespace

bool QVCurrency::operator==(const QVCurrency& other) const
{
    if (this == &other)
        return true;
    if (m_value.code == other.m_value.code && m_value.amount == other.m_value.amount)
        return true;
    // Zero amounts are equal across currencies, so 0 EUR equals 0 USD, but not a zero without a
    // currency.
    return m_value.amount == 0.0 && other.m_value.amount == 0.0 && m_value.code != eNone && other.m_value.code != eNone;
}

QVCurrency& QVCurrency::operator+=(double v)
{
    m_value.amount += v;
    return *this;
}
QVCurrency& QVCurrency::operator-=(double v)
{
    m_value.amount -= v;
    return *this;
}
QVCurrency& QVCurrency::operator*=(double v)
{
    m_value.amount *= v;
    return *this;
}
QVCurrency& QVCurrency::operator/=(double v)
{
    m_value.amount /= v;
    return *this;
}

std::string QVCurrency::ToString(const Format* format) const
{
    if (m_value.code == eNone)
        return {};
    return ValueToString(m_value.amount, m_value.code, format, nullptr);
}

const QVCurrency::ISO4217* QVCurrency::GetISO4217Ptr(std::int32_t code)
{
    if (code == 0)
        return nullptr;
    for (const ISO4217& row : kCurrencies)
        if (row.numeric == code)
            return &row;
    return nullptr;
}

const QVCurrency::Format* QVCurrency::GetFormatPtr(const char* name)
{
    if (!name || std::strlen(name) < 2)
        return nullptr;
    std::size_t n = std::strlen(name);
    // The name may be a prefix, and the search runs from the table's end: "en" therefore finds
    // en_US, not en_UK. Reordering the rows changes such results.
    for (std::size_t i = std::size(kFormats); i-- > 0;)
        if (std::strlen(kFormats[i].name) >= n && std::strncmp(kFormats[i].name, name, n) == 0)
            return &kFormats[i];
    return nullptr;
}

std::string QVCurrency::ValueToString(double amount, std::int32_t code, const Format* format, const ISO4217* row)
{
    if (!format) {
        char buffer[512];
        detail::FormatC(buffer, sizeof buffer, "%f", amount);
        return buffer;
    }
    if (!row)
        row = GetISO4217Ptr(code);
    // A code that is not in the table gets two decimals.
    unsigned digits = row ? row->digits : 2u;
    if (digits > 79)
        digits = 79;
    // Beyond 18 decimals a double holds nothing more; the digits below stay zero.
    unsigned exact = digits > 18 ? 18u : digits;

    // Work on the absolute value in units of the last decimal. For 1234.567 and two digits, scale
    // is 100 and scaled 123456.7, which rounds to 123457 and splits into integerPart 1234 and
    // fraction 57.
    long double scale = std::pow(10.0L, static_cast<long double>(exact));
    long double scaled = std::fabs(static_cast<long double>(amount)) * scale;
    long double whole = std::floor(scaled);
    if (scaled - whole > 0.5L) // exactly one half rounds down
        whole += 1.0L;
    long double integerPart = std::floor(whole / scale);
    long double fraction = whole - integerPart * scale;

    char buffer[512];
    detail::FormatC(buffer, sizeof buffer, "%.0Lf", integerPart);
    std::string digitsText = buffer;
    std::string integerText;
    bool group = !(format->flags & eNoGrouping) && format->thousandsSeparator;
    for (std::size_t i = 0; i < digitsText.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: in "1234" at i = 1, with 3
        // left, giving 1,234 for a comma.
        if (group && i > 0 && (digitsText.size() - i) % 3 == 0)
            integerText += format->thousandsSeparator;
        integerText += digitsText[i];
    }

    std::string decimals;
    if (digits > 0) {
        // The zero padding keeps the place value: a fraction of 5 with two digits must become
        // "05", not "5".
        detail::FormatC(buffer, sizeof buffer, "%0*.0Lf", static_cast<int>(exact), fraction);
        decimals = exact ? std::string(buffer) : std::string();
        decimals.append(digits - exact, '0');
        // This can empty the decimals altogether, and then the decimal separator is left out as
        // well: 5.00 becomes 5.
        if (format->flags & eDropTrailingZeros)
            while (!decimals.empty() && decimals.back() == '0')
                decimals.pop_back();
    }

    std::string out;
    // Without a code or a table row the number stands alone, whatever the flags ask for.
    bool known = code != 0 && row;
    if (known && (format->flags & eCodeBefore)) {
        Add(out, row->alphabetic);
        Add(out, format->currencySeparator);
    }
    if (known && (format->flags & eSymbolBefore)) {
        Add(out, row->symbol);
        Add(out, format->currencySeparator);
    }
    // The sign follows a leading code or symbol and stands directly before the digits.
    if (amount < 0)
        out += '-';
    out += integerText;
    if (!decimals.empty()) {
        out += format->decimalSeparator ? format->decimalSeparator : ".";
        out += decimals;
    }
    if (known && (format->flags & eSymbolAfter)) {
        Add(out, format->currencySeparator);
        Add(out, row->symbol);
    }
    if (known && (format->flags & eCodeAfter)) {
        Add(out, format->currencySeparator);
        Add(out, row->alphabetic);
    }
    return out;
}

} // namespace qv::core
