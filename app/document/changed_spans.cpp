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

bool NextChangedSpan(const char* now, const char* old, std::size_t n, std::size_t join, std::size_t& at,
                     TChangedSpan& span)
{
    if (at >= n)
        return false;
    span = {at, at + 1};
    // Word by word past the span's end while changed bytes come within
    // `join` of it; its last changed byte moves its end.
    std::size_t i = at + 1;
    for (;;) {
        if (n - i < 8) {
            for (; i < n; ++i)
                if (now[i] != old[i]) {
                    if (i - span.To > join) {
                        at = i;
                        return true;
                    }
                    span.To = i + 1;
                }
            at = n;
            return true;
        }
        const uint64_t x = Word(now + i) ^ Word(old + i);
        if (x != 0) {
            const std::size_t first = i + std::size_t(std::countr_zero(x) >> 3);
            if (first - span.To > join) {
                at = first;
                return true;
            }
            span.To = i + 8 - std::size_t(std::countl_zero(x) >> 3);
        }
        i += 8;
        // Enough equal bytes after the span: the next difference is further.
        if (i - span.To > join) {
            at = i + FirstDifference(now + i, old + i, n - i);
            return true;
        }
    }
}

} // namespace fer
