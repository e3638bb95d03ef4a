#pragma once
// Physical measures and their units: symbols, conversions, parsing and formatting.
#include <cstdint>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

class QV_CORE_API QVUnit {
public:
    using eMeasure = std::uint16_t;
    using eSIPrefixes = std::int16_t; // decimal exponent of most units (-3 milli, 3 kilo)

    static constexpr std::int16_t g_iDefaultUnit = 0;
    static constexpr std::int16_t g_iInvalidUnit = 23294;

    struct PV_In {
        eMeasure measure;
        std::int32_t unused;
        std::uint32_t decimalSeparator; // code point
    };
    struct PV_Out {
        std::int16_t unit;
        eMeasure measure;
        double value;
    };
    struct FV_In {
        std::int16_t unit;
        eMeasure measure;
        std::int32_t decimals; // 0 none, -1 six, 1..9
    };

    static const char* GetUnitSymbol(eMeasure measure, std::int16_t unit);
    static bool IsPrefixValid(eMeasure measure, std::int16_t unit);
    static QVResult ConvertValue(double& value, eMeasure measure, std::int16_t from, std::int16_t to);
    static QVResult ParseValue(const char* text, PV_Out& out, const PV_In& in);
    // Length of the text plus one; 0 for decimals outside the allowed values. With a null
    // buffer only the length is returned.
    static std::uint32_t FormatValue(double value, const FV_In& in, char* buffer);

    QVUnit& operator=(const QVUnit&) { return *this; }
    QVUnit& operator=(QVUnit&&) noexcept { return *this; }
};

} // namespace qv::core
