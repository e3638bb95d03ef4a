#pragma once
// Where a new version of some bytes differs from the old one: the spans of
// changed bytes, found by words (most of a record rewritten by a calculation
// is as it was).
#include <cstddef>

namespace fer {

// The first place where `a` and `b` differ among their `n` bytes (n when
// they do not).
std::size_t FirstDifference(const char* a, const char* b, std::size_t n);

// [From, To) of a span of changed bytes.
struct TChangedSpan {
    std::size_t From, To;
};

// The next span of the `n` bytes where `now` differs from `old`, from `at`
// (a place where they differ, or n) on; false when there is none. A span
// ends at a changed byte followed by more than `join` equal bytes (or the
// end): equal bytes between two changed ones, up to `join`, stay inside it.
// `at` then gives the place of the next difference.
bool NextChangedSpan(const char* now, const char* old, std::size_t n, std::size_t join, std::size_t& at,
                     TChangedSpan& span);

// Each such span, in order, given to `f`.
template <typename F>
void ForEachChangedSpan(const char* now, const char* old, std::size_t n, std::size_t join, F&& f)
{
    std::size_t at = FirstDifference(now, old, n);
    TChangedSpan span{};
    while (NextChangedSpan(now, old, n, join, at, span))
        f(span);
}

} // namespace fer
