#pragma once
// Numbers as texts, with the run time's rules: FloatToStr (15 significant
// digits, shortest form), FormatFloat (picture formats), fixed-point texts, and
// the strict conversions of texts back to numbers.
#include "platform/rtl/format_settings.h"

#include <QString>
#include <cstdint>

namespace platform {

// 15 significant digits, no trailing zeros; exponent form ("1.5E20", "1E-5")
// below 0.0001 and from 1E15 on.
QString FloatToStr(double value, const TFormatSettings& fs = FormatSettings());
// General format with `precision` significant digits (FloatToStrF ffGeneral).
QString FloatToStrGeneral(double value, int precision, const TFormatSettings& fs = FormatSettings());
// Fixed-point text with `decimals` places (rounded half away from zero on the
// decimal digits), no thousands separator.
QString FloatToStrFixed(double value, int decimals, QChar decimalSeparator);
// Digits of an integer part with a separator every three digits.
QString GroupThousands(const QString& intPart, QChar sep);
// Picture format: '0' and '#' digit places, '.', ',' (thousands), "E+00",
// quoted literals and up to three sections "positive;negative;zero".
QString FormatFloat(const QString& format, double value, const TFormatSettings& fs = FormatSettings());

// The text must be a whole number (blanks around allowed, an optional sign,
// the decimal separator of `fs`, an optional exponent); no thousands separator.
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs = FormatSettings());
// Raises EConvertError "'x' is not a valid floating point value".
double StrToFloat(const QString& text, const TFormatSettings& fs = FormatSettings());
double StrToFloatDef(const QString& text, double def, const TFormatSettings& fs = FormatSettings());

// Decimal or hexadecimal ("$1F", "0x1F") 32-bit integer; leading blanks allowed.
bool TryStrToInt(const QString& text, int32_t& value);
bool TryStrToInt64(const QString& text, int64_t& value);
// Raises EConvertError "'x' is not a valid integer value".
int32_t StrToInt(const QString& text);
int32_t StrToIntDef(const QString& text, int32_t def);
QString IntToStr(int64_t value);

} // namespace platform
