/*
 * Converts numbers to and from text under one shared "C" locale object; parsing hands it to
 * strtod_l, while printing goes through vsnprintf and so must switch the calling thread to it.
 */
#include "c_locale_numbers.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace qv::core::detail {
namespace {

locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

double StrToDoubleC(const char* text, char** end) { return strtod_l(text, end, CLocale()); }

int FormatC(char* buffer, std::size_t size, const char* format, ...)
{
    // uselocale changes the calling thread's locale only.
    const locale_t previous = uselocale(CLocale());
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    // Without this the caller's thread would stay in the "C" locale.
    uselocale(previous);
    return n;
}

} // namespace qv::core::detail
