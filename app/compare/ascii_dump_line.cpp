#include "compare/ascii_dump_line.h"

#include "compare/dump_number.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fer {

namespace {

std::size_t equalSign(std::string_view line)
{
    const void* found = line.empty() ? nullptr : std::memchr(line.data(), '=', line.size());
    return found ? std::size_t(static_cast<const char*>(found) - line.data()) : std::string_view::npos;
}

// Whether `value` is the whole rest of `line` after its "=" and is written
// as the grid writes its number: decimal digits without a leading zero, few
// enough to be read exactly, no sign, no point.
bool writtenAsItsInteger(std::string_view line, std::string_view value)
{
    if (value.empty() || value.size() > 15 || value.data() == line.data() ||
        value.data() + value.size() != line.data() + line.size())
        return false;
    if (value[0] == '0' && value.size() > 1)
        return false;
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

} // namespace

int GridDecimals(double x, bool hasPoint)
{
    if (x > 99.999 || x == 0 || !hasPoint)
        return 0;
    if (x > 9.999)
        return 1;
    if (x > 0.999)
        return 2;
    if (x > 0.0999)
        return 3;
    return 4;
}

bool IsAsciiLine(std::string_view line)
{
    const char* from = line.data();
    const char* const stop = from + line.size();
#if defined(__SSE2__)
    for (; stop - from >= 16; from += 16)
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))) != 0)
            return false;
#endif
    for (; from != stop; ++from)
        if (static_cast<unsigned char>(*from) >= 0x80)
            return false;
    return true;
}

std::string_view AsciiLineName(std::string_view line)
{
    const std::size_t eq = equalSign(line);
    return eq == std::string_view::npos ? line : line.substr(0, eq);
}

std::string_view AsciiLineValue(std::string_view line)
{
    const std::size_t eq = equalSign(line);
    const std::string_view value = eq == std::string_view::npos ? line : line.substr(eq + 1);
    return value.substr(0, 255);
}

void FindAsciiMarks(std::string_view line, bool& star, bool& hash)
{
    star = star || line.find('*') != std::string_view::npos;
    hash = hash || line.find('#') != std::string_view::npos;
}

double ReadAsciiNumber(std::string_view value, bool& ok) { return ReadByteDumpNumber(value, ok); }

char* FixedDigits(char* to, char* stop, double x, int decimals)
{
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    if (x > 0 && decimals >= 0 && decimals <= 4 && stop - to >= 24) {
        // The scaled value is the exact product rounded to a double, and
        // rounding keeps order: a product above (below) a half gives a
        // scaled value at or above (below) it, so but for a scaled value of
        // exactly a half (a tie or not) it rounds as the product does. Below
        // 2^52 the fraction is exact.
        const double scaled = x * kScale[decimals];
        if (scaled < 0x1p52) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (fraction != 0.5) {
                const unsigned long long n = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
                char digits[24];
                const char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
                const int count = int(end - digits);
                if (decimals == 0)
                    return std::copy(static_cast<const char*>(digits), end, to);
                // The integer part, at least a 0, then the point and the decimals.
                if (count <= decimals) {
                    *to++ = '0';
                    *to++ = '.';
                    to = std::fill_n(to, decimals - count, '0');
                    return std::copy(static_cast<const char*>(digits), end, to);
                }
                to = std::copy(static_cast<const char*>(digits), end - decimals, to);
                *to++ = '.';
                return std::copy(end - decimals, end, to);
            }
        }
    }
    const auto [end, ec] = std::to_chars(to, stop, x, std::chars_format::fixed, decimals);
    return ec == std::errc() ? end : nullptr;
}

bool AsciiLinesDiffer(std::string_view a, std::string_view b)
{
    if (a == b)
        return false;
    if (a.size() != b.size())
        return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i]))
            return true;
    return false;
}

void RewriteAsciiSignificant(std::string& line, std::string_view value, double x)
{
    // An integer so written keeps its line.
    if (writtenAsItsInteger(line, value))
        return;
    const int decimals = GridDecimals(x, value.find('.') != std::string_view::npos);
    char buffer[400];
    char* end = FixedDigits(buffer, buffer + sizeof buffer, x, decimals);
    if (!end) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
        end = buffer + std::clamp(n, 0, int(sizeof buffer) - 1);
    }
    const std::string_view digits(buffer, std::size_t(end - buffer));
    const std::size_t nameSize = AsciiLineName(line).size();
    // A value already written so keeps its line.
    if (nameSize < line.size() && std::string_view(line).substr(nameSize + 1) == digits)
        return;
    line.resize(nameSize);
    line.push_back('=');
    line.append(digits);
}

} // namespace fer
