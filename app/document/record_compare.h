#pragma once
// Small helpers of the record services: comparisons of packed records and
// fields, the record mark and the current date and time in record form.
#include "records/packed_types.h"
#include "platform/rtl/date_time.h"

#include <cstring>

namespace fer {

// "$DR$" read as one little-endian integer.
inline constexpr int32_t kRecordMark = 0x24524424;

// The current date and time as a record stores it: the wall-clock time.
inline TDateTime NowAsDateTime() { return platform::Now(); }

template <typename T>
bool BytesDiffer(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) != 0;
}

// Two text fields differ, letter case ignored.
template <typename A, typename B>
bool TextDiffers(const A& a, const B& b)
{
    return a.text().compare(b.text(), Qt::CaseInsensitive) != 0;
}

// The same for two stored texts, compared in place.
template <std::size_t N, std::size_t M>
bool TextDiffers(const WideText<N>& a, const WideText<M>& b)
{
    return !a.equals(b, Qt::CaseInsensitive);
}

} // namespace fer
