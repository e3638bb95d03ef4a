#pragma once
// Where a new version of some bytes differs from the old one: the spans of
// changed bytes, found 64 bytes at a time (most of a record rewritten by a
// calculation is as it was).
#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fer {

// The first place where `a` and `b` differ among their `n` bytes (n when
// they do not).
std::size_t FirstDifference(const char* a, const char* b, std::size_t n);

// The bytes of [0, n) (n at most 64) where `a` and `b` differ, as the bits
// of a word (bit k for byte k).
inline uint64_t DifferingBytes(const char* a, const char* b, std::size_t n)
{
    uint64_t mask = 0;
#if defined(__SSE2__)
    if (n == 64) {
        for (int j = 0; j < 4; ++j) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * j));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * j));
            const auto equal = uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))));
            mask |= (~equal & 0xFFFFu) << (16 * j);
        }
        return mask;
    }
#endif
    for (std::size_t k = 0; k < n; ++k)
        mask |= uint64_t(a[k] != b[k]) << k;
    return mask;
}

// [From, To) of a span of changed bytes.
struct TChangedSpan {
    std::size_t From, To;
};

// Each span of the `n` bytes where `now` differs from `old`, in order, given
// to `f`: a span ends at a changed byte followed by more than `join` equal
// bytes (or the end); equal bytes between two changed ones, up to `join`,
// stay inside it.
template <typename F>
void ForEachChangedSpan(const char* now, const char* old, std::size_t n, std::size_t join, F&& f)
{
    bool open = false;
    TChangedSpan span{};
    for (std::size_t at = 0; at < n; at += 64) {
        const std::size_t size = n - at < 64 ? n - at : 64;
        uint64_t mask = DifferingBytes(now + at, old + at, size);
        while (mask != 0) {
            // The run of changed bytes that starts at the lowest bit.
            const int first = std::countr_zero(mask);
            const uint64_t rest = ~(mask >> first);
            const int length = rest == 0 ? 64 - first : std::countr_zero(rest);
            const std::size_t from = at + std::size_t(first);
            if (open && from - span.To > join) {
                f(span);
                open = false;
            }
            if (!open) {
                span.From = from;
                open = true;
            }
            span.To = from + std::size_t(length);
            mask = first + length >= 64 ? 0 : mask & (~uint64_t(0) << (first + length));
        }
    }
    if (open)
        f(span);
}

} // namespace fer
