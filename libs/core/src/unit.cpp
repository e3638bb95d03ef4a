/*
 * Converts, parses and prints numbers with units, using one static table of unit codes and texts
 * per measure. UnitsOf picks the table and FindRow looks up a code in it for the symbol, validity
 * and formatting calls, while ParseValue scans the rows for the text that was typed. ConvertValue
 * does not read the tables: it works from the codes themselves, going through unit 0 of the
 * measure.
 */
#include <qv/core/unit.h>
#include "c_locale_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <qv/core/utf8.h>

namespace qv::core {

namespace {

// One accepted spelling of a unit. ParseValue compares typed text with name, or with symbol if
// name is null; output shows symbol, or name if symbol is null. Several rows may share a code:
// FindRow returns the first, which is thus the one shown, and the later ones only add spellings
// for input.
struct UnitRow {
    std::int16_t unit;
    const char* name;
    const char* symbol;
};

// Marks the last row of each table. The scans have no other bound, so a new table must end with
// it.
constexpr std::int16_t kEnd = QVUnit::g_iInvalidUnit;

// Code 1 has two rows, so "deg" and the degree sign are both accepted when typed, and the sign is
// what gets shown.
const UnitRow kAngle[] = {
    {0, "rad", nullptr}, {1, "\xC2\xB0", nullptr}, {1, "deg", "\xC2\xB0"}, {kEnd, nullptr, nullptr}};
const UnitRow kAngularSpeed[] = {
    {0, "rad/s", nullptr}, {1, "hz", "Hz"}, {100, "rpm", nullptr}, {kEnd, nullptr, nullptr}};
const UnitRow kFrequency[] = {{0, "hz", "Hz"}, {kEnd, nullptr, nullptr}};
const UnitRow kLength[] = {{-3, "mm", nullptr},    {-2, "cm", nullptr},    {0, "m", nullptr},
                           {3, "km", nullptr},     {1000, "in.", nullptr}, {1001, "ft.", nullptr},
                           {1002, "yd.", nullptr}, {1003, "mi.", nullptr}, {kEnd, nullptr, nullptr}};
const UnitRow kWatt[] = {{0, "w", "W"}, {kEnd, nullptr, nullptr}};
// Code 0 has a row without any text: the unit is valid, yet GetUnitSymbol returns null for it and
// FormatValue prints the bare number.
const UnitRow kRatio[] = {{0, nullptr, nullptr},
                          {2, "%", nullptr},
                          {3, "\xE2\x80\xB0", nullptr},
                          {100, "pu", nullptr},
                          {kEnd, nullptr, nullptr}};
const UnitRow kTemperature[] = {{0, "k", "K"},
                                {1,
                                 "\xC2\xB0"
                                 "c",
                                 "\xC2\xB0"
                                 "C"},
                                {2,
                                 "\xC2\xB0"
                                 "f",
                                 "\xC2\xB0"
                                 "F"},
                                {kEnd, nullptr, nullptr}};
const UnitRow kTime[] = {{-6, "\xC2\xB5s", nullptr}, {-3, "ms", nullptr}, {0, "s", nullptr},       {1, "min", nullptr},
                         {2, "h", nullptr},          {100, "d", nullptr}, {kEnd, nullptr, nullptr}};
const UnitRow kActivePower[] = {{0, "w", "W"}, {3, "kw", "kW"}, {6, "mw", "MW"}, {kEnd, nullptr, nullptr}};
const UnitRow kApparentPower[] = {{0, "va", "VA"},
                                  {0,
                                   "v\xE2\x8B\x85"
                                   "a",
                                   "V\xE2\x8B\x85"
                                   "A"},
                                  {3, "kva", "kVA"},
                                  {3,
                                   "kv\xE2\x8B\x85"
                                   "a",
                                   "kV\xE2\x8B\x85"
                                   "A"},
                                  {6, "mva", "MVA"},
                                  {6,
                                   "mv\xE2\x8B\x85"
                                   "a",
                                   "MV\xE2\x8B\x85"
                                   "A"},
                                  {kEnd, nullptr, nullptr}};
const UnitRow kCurrent[] = {{0, "a", "A"}, {3, "ka", "kA"}, {6, "ma", "MA"}, {kEnd, nullptr, nullptr}};
const UnitRow kLinearImpedance[] = {
    {-3, "m\xCE\xA9/m", nullptr}, {100, "\xCE\xA9/km", nullptr}, {kEnd, nullptr, nullptr}};
// The row for code 6 has no name, so its symbol is the key and must be typed with the capital M.
// That keeps it apart from code -3, whose key differs only in the case of that letter.
const UnitRow kImpedance[] = {{-3, "m\xCE\xA9", nullptr},
                              {0, "\xCE\xA9", nullptr},
                              {3, "k\xCE\xA9", nullptr},
                              {6, nullptr, "M\xCE\xA9"},
                              {kEnd, nullptr, nullptr}};
const UnitRow kReactivePower[] = {
    {0, "var", "VAR"}, {3, "kvar", "kVAR"}, {6, "mvar", "MVAR"}, {kEnd, nullptr, nullptr}};
// Each code is listed without and with the dot operator between the factors; the form without it
// comes first and is the one shown.
const UnitRow kResistivity[] = {{0, "\xCE\xA9m", nullptr},
                                {0, "\xCE\xA9\xE2\x8B\x85m", nullptr},
                                {-6, "\xCE\xA9mm\xC2\xB2/m", nullptr},
                                {-6, "\xCE\xA9\xE2\x8B\x85mm\xC2\xB2/m", nullptr},
                                {kEnd, nullptr, nullptr}};
const UnitRow kVoltage[] = {{0, "v", "V"}, {3, "kv", "kV"}, {6, "mv", "MV"}, {kEnd, nullptr, nullptr}};

// Several measures may share one table. An unknown measure gives null, which the scanning loops
// test before reading a row.
const UnitRow* UnitsOf(QVUnit::eMeasure measure)
{
    switch (measure) {
    case 1: return kAngle;
    case 2: return kAngularSpeed;
    case 6: return kFrequency;
    case 8: return kLength;
    case 13: return kWatt;
    case 15: return kRatio;
    case 17: return kTemperature;
    case 18: return kTime;
    case 100: return kActivePower;
    case 102: return kApparentPower;
    case 107: return kCurrent;
    case 112:
    case 113:
    case 114: return kLinearImpedance;
    case 115:
    case 117: return kImpedance;
    case 116: return kReactivePower;
    case 118: return kResistivity;
    case 120: return kVoltage;
    default: return nullptr;
    }
}

const UnitRow* FindRow(QVUnit::eMeasure measure, std::int16_t unit)
{
    for (const UnitRow* r = UnitsOf(measure); r && r->unit != kEnd; ++r)
        if (r->unit == unit)
            return r;
    return nullptr;
}

const char* Shown(const UnitRow& r) { return r.symbol ? r.symbol : r.name; }

// Powers of ten for the exponents listed; any other exponent gives 1.0, which leaves the value as
// it is.
double Factor(int exponent)
{
    switch (exponent) {
    case 1: return 10.0;
    case 2: return 100.0;
    case 3: return 1000.0;
    case 6: return 1e6;
    case 9: return 1e9;
    default: return 1.0;
    }
}

// Matches the space and the no-break space. ParseValue skips both inside a number, so grouped
// digits such as "1 000" are read as 1000, and either one ends a unit.
bool IsBlank(char32_t cp) { return cp == 0x20 || cp == 0xA0; }

// Radians per degree, pi/180.
constexpr double kDegree = 0.017453292519943295;

} // namespace

// The result points to static text and must not be freed. It is null for an unknown measure or
// code.
const char* QVUnit::GetUnitSymbol(eMeasure measure, std::int16_t unit)
{
    const UnitRow* r = FindRow(measure, unit);
    return r ? Shown(*r) : nullptr;
}

bool QVUnit::IsPrefixValid(eMeasure measure, std::int16_t unit) { return FindRow(measure, unit) != nullptr; }

// Changes v in place in two steps, from unit f to unit 0 and from there to unit t. For length, 2
// with f = 3 and t = -2 becomes 2000 and then 200000, that is 2 km in cm.
QVResult QVUnit::ConvertValue(double& v, eMeasure m, std::int16_t f, std::int16_t t)
{
    if (f == g_iInvalidUnit || t == g_iInvalidUnit)
        return QV_E_INVALIDARG;
    // Equal units are caught before any arithmetic, so v keeps its exact value without rounding
    // from a round trip.
    if (m == 0 || f == t)
        return QV_NOTHING;
    bool length = m == 8 || m == 12;
    if (f != 0) {
        // The angle test must come before the general branch, which would take code 1 as a power
        // of ten and multiply by 10. Measure 15 needs its own branch too, because its codes divide
        // on the way to unit 0: 50 with code 2 (%) becomes 0.5.
        if (m == 1 && f == 1)
            v *= kDegree;
        else if (length && f >= 1000)
            ;
        else if (m == 15)
            v = f == 2 ? v / 100.0 : f == 3 ? v / 1000.0 : v;
        else
            v = f < 0 ? v / Factor(-f) : v * Factor(f);
    }
    // Undoes for t what the first step does for f: 1500 m to code 3 gives 1.5, and a ratio of 0.5
    // to code 3 gives 500. A new special case must be added to both steps.
    if (t != 0) {
        if (m == 1 && t == 1)
            v /= kDegree;
        else if (length && t >= 1000)
            ;
        else if (m == 15)
            v = t == 2 ? v * 100.0 : t == 3 ? v * 1000.0 : v;
        else
            v = t < 0 ? v * Factor(-t) : v / Factor(t);
    }
    return QV_SUCCESS;
}

// Collects the digits before and after the separator, looks up the unit text that follows, and
// only then converts the number. Empty or null text gives QV_NOTHING and leaves out untouched.
QVResult QVUnit::ParseValue(const char* text, PV_Out& out, const PV_In& in)
{
    if (!text || !*text)
        return QV_NOTHING;
    // Checked first so that invalid text gets its own result code; the string-returning
    // UTF8ToUTF32 would only yield an empty string.
    if (!IsValidUTF8(text))
        return QV_E_INVALIDUTF8;
    std::u32string cps = UTF8ToUTF32(std::string_view(text));
    bool negative = false, separator = false;
    std::string integerDigits, fractionDigits;
    std::size_t collected = 0, i = 0;
    bool endedOnChar = false;
    for (; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == U'-') {
            if (negative)
                return QV_E_FAIL;
            negative = true;
        } else if (c == in.decimalSeparator) {
            if (separator)
                return QV_E_FAIL;
            // From here on digits go to the fraction. The separator also counts in collected,
            // which is tested against its limit when a digit arrives.
            separator = true;
            ++collected;
        } else if (IsBlank(c)) {
            continue;
        } else if (c >= U'0' && c <= U'9') {
            (separator ? fractionDigits : integerDigits).push_back(static_cast<char>(c));
            if (++collected > 80)
                return QV_E_FAIL;
        } else {
            // The number has to come first: a letter before any digit or separator refuses the
            // text.
            if (collected == 0)
                return QV_E_FAIL;
            // The break leaves i on the first character of the unit, where the unit loop below
            // starts.
            endedOnChar = true;
            break;
        }
    }
    // Refuses text with no digit at all, such as a lone minus sign, a lone separator or blanks.
    if (integerDigits.empty() && fractionDigits.empty())
        return QV_E_FAIL;

    // Values for a number typed without a unit. They are written before the unit lookup, so an
    // unknown unit leaves these two fields changed but out.value untouched.
    out.unit = 0;
    out.measure = in.measure == 15 ? 15 : 0;
    // With measure 0 there is no table to search, so whatever follows the number is ignored.
    if (endedOnChar && in.measure != 0) {
        std::string typed;
        // The unit ends at the next blank or at the end of the text; anything after that blank is
        // not read.
        for (; i < cps.size() && !IsBlank(cps[i]); ++i)
            AppendUTF8(typed, cps[i]);
        if (typed.size() > 10)
            return QV_E_FAIL;
        std::string lowered = typed;
        for (char& c : lowered)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        const UnitRow* match = nullptr;
        // The exact spelling is tried over the whole table before the lowered one, so keys that
        // differ only in case stay distinct. For voltage, "KV" matches no key as typed, then
        // matches "kv" and gives code 3.
        for (const std::string* candidate : {&typed, &lowered}) {
            for (const UnitRow* r = UnitsOf(in.measure); r && r->unit != kEnd && !match; ++r) {
                const char* key = r->name ? r->name : r->symbol;
                if (key && *candidate == key)
                    match = r;
            }
            if (match)
                break;
        }
        if (!match)
            return QV_E_FAIL;
        out.unit = match->unit;
        out.measure = in.measure;
    }
    // The number is rebuilt with a dot whatever separator was typed, and an empty side is filled
    // with 0: "3,5" with a comma as separator gives "3.5", and ".5" with a dot gives "0.5".
    std::string number =
        (integerDigits.empty() ? "0" : integerDigits) + "." + (fractionDigits.empty() ? "0" : fractionDigits);
    double value = detail::StrToDoubleC(number.c_str(), nullptr);
    out.value = negative ? -value : value;
    return QV_SUCCESS;
}

// Returns the size of the text including its terminating zero, or 0 when the number of decimals is
// refused or formatting fails. With a null buffer it only measures, so a caller can ask for the
// size, allocate and call again. 5 with two decimals in metres gives "5.00 m" and returns 7.
std::uint32_t QVUnit::FormatValue(double value, const FV_In& in, char* buffer)
{
    int decimals;
    if (in.decimals == -1)
        decimals = 6;
    else if (in.decimals >= 0 && in.decimals <= 9)
        decimals = in.decimals;
    else
        return 0;
    char scratch[2048];
    int n = detail::FormatC(scratch, sizeof scratch, "%.*f", decimals, value);
    if (n < 0)
        return 0;
    // A reported length beyond scratch is cut to the 2047 characters that fit before the
    // terminator.
    std::string text(scratch,
                     static_cast<std::size_t>(n) < sizeof scratch ? static_cast<std::size_t>(n) : sizeof scratch - 1);
    // A unit that is unknown, or has no text, is not an error: the number is printed alone.
    if (in.measure != 0)
        if (const UnitRow* r = FindRow(in.measure, in.unit); r && Shown(*r)) {
            text += ' ';
            text += Shown(*r);
        }
    // No buffer size is passed in, so the buffer must hold at least the number of bytes returned.
    if (buffer)
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<std::uint32_t>(text.size() + 1);
}

} // namespace qv::core
