#pragma once
// Blank values of the program's records: an absent number is stored as one of
// these sentinels. They are ordinary values when records are copied; only the
// display and the checks below treat them as "no value".
#include <bit>
#include <cstdint>
#include <limits>

namespace fer {

// Small-integer (16-bit) blank.
inline constexpr std::int16_t kBlankSmallInt = -32767;
// Integer (32-bit) blank.
inline constexpr std::int32_t kBlankInteger = std::numeric_limits<std::int32_t>::min(); // -2147483648
// Single-precision blank, by its bit pattern (about 2.9876544e-38).
inline constexpr std::uint32_t kBlankSingleBits = 0x0122A9D3u;
inline constexpr float kBlankSingle = std::bit_cast<float>(kBlankSingleBits);
// The single blank widened to double, as a float field shown through a double compares it.
inline constexpr double kBlankSingleAsDouble = static_cast<double>(kBlankSingle);

constexpr bool isBlankSmallInt(std::int16_t v) { return v == kBlankSmallInt; }
constexpr bool isBlankInteger(std::int32_t v) { return v == kBlankInteger; }
// Exact bit comparison: only the stored sentinel is blank.
constexpr bool isBlankSingle(float v) { return std::bit_cast<std::uint32_t>(v) == kBlankSingleBits; }
// A double holding the single blank widened to double precision.
constexpr bool isBlankSingleAsDouble(double v) { return v == kBlankSingleAsDouble; }

} // namespace fer
