#pragma once
// Number texts in the C library's own form ("." as decimal point), whatever
// locale the host program has set: a GUI host sets the user's locale at start,
// and strtod/printf would then read and write a decimal comma.
#include <cstddef>

namespace qv::core::detail {

// strtod in the "C" locale.
double StrToDoubleC(const char* text, char** end);

// snprintf in the "C" locale.
int FormatC(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

} // namespace qv::core::detail
