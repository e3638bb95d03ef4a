#pragma once
// An amount of money in one ISO 4217 currency, and its text in a few locale formats.
#include <cstdint>
#include <string>

#include <qv/core/export.h>

namespace qv::core {

class QV_CORE_API QVCurrency {
public:
    enum eCurrencyCode : std::int32_t {
        eNone = 0,
        eCHF = 756,
        eDKK = 208,
        eEUR = 978,
        eGBP = 826,
        eUSD = 840,
        eXAF = 950,
        eXOF = 952,
        eXPF = 953,
    };

    struct Value {
        double amount;
        eCurrencyCode code;
    };

    struct ISO4217 {
        std::uint16_t numeric;
        std::uint16_t digits;
        const char* alphabetic;
        const char* symbol;
    };

    enum eFormatFlags : std::uint16_t {
        eNoGrouping = 0x1,
        eDropTrailingZeros = 0x4,
        eCodeBefore = 0x100,
        eCodeAfter = 0x200,
        eSymbolBefore = 0x800,
        eSymbolAfter = 0x1000,
    };

    struct Format {
        std::uint16_t flags;
        const char* name;
        const char* currencySeparator;
        const char* thousandsSeparator;
        const char* decimalSeparator;
    };

    QVCurrency() : m_value{0.0, eNone} {}
    QVCurrency(double amount, eCurrencyCode code) : m_value{amount, code} {}

    const Value& GetValue() const { return m_value; }
    void SetValue(const Value& v) { m_value = v; }
    void SetValue(double amount) { m_value.amount = amount; }

    bool IsNull() const { return m_value.code == eNone; }
    bool IsZero() const { return m_value.code != eNone && m_value.amount == 0.0; }

    bool operator==(const QVCurrency& other) const;
    bool operator!=(const QVCurrency& other) const { return !(*this == other); }
    QVCurrency& operator+=(double v);
    QVCurrency& operator-=(double v);
    QVCurrency& operator*=(double v);
    QVCurrency& operator/=(double v);

    std::string ToString(const Format* format) const;

    static const ISO4217* GetISO4217Ptr(std::int32_t code);
    static const Format* GetFormatPtr(const char* name);
    static std::string ValueToString(double amount, std::int32_t code, const Format* format, const ISO4217* row);

private:
    Value m_value;
};

} // namespace qv::core
