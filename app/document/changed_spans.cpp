#include "document/changed_spans.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace fer {

static_assert(std::endian::native == std::endian::little);

namespace {

uint64_t Word(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

std::size_t FirstDifference(const char* a, const char* b, std::size_t n)
{
    std::size_t i = 0;
    // Four words at a time while they are equal, then word by word.
    for (; n - i >= 32; i += 32)
        if (((Word(a + i) ^ Word(b + i)) | (Word(a + i + 8) ^ Word(b + i + 8)) | (Word(a + i + 16) ^ Word(b + i + 16)) |
             (Word(a + i + 24) ^ Word(b + i + 24))) != 0)
            break;
    for (; n - i >= 8; i += 8)
        if (const uint64_t x = Word(a + i) ^ Word(b + i); x != 0)
            return i + std::size_t(std::countr_zero(x) >> 3); // the lowest byte comes first in memory
    for (; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return n;
}

} // namespace fer
