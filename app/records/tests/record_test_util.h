#pragma once
// Helpers of the record tests: byte images of records.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace fer::test {

// A copy of a record field: gtest compares through references, which must not
// bind to a field of a packed record.
template <typename T>
constexpr T val(T value)
{
    return value;
}

// Deterministic pseudo-random bytes (every value 0..255 occurs).
inline std::vector<std::uint8_t> noiseBytes(std::size_t n, std::uint32_t seed)
{
    std::vector<std::uint8_t> out(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x >> 11);
    }
    return out;
}

template <typename R>
std::vector<std::uint8_t> bytesOf(const R& rec)
{
    std::vector<std::uint8_t> out(sizeof(R));
    std::memcpy(out.data(), &rec, sizeof(R));
    return out;
}

template <typename R>
R recordFrom(const std::vector<std::uint8_t>& bytes, std::size_t offset = 0)
{
    R rec;
    std::memcpy(&rec, bytes.data() + offset, sizeof(R));
    return rec;
}

// A record read from arbitrary bytes and copied whole gives back the same bytes,
// reserved bytes and odd Boolean values included.
template <typename R>
void expectCopyKeepsEveryByte(std::uint32_t seed)
{
    const auto image = noiseBytes(sizeof(R), seed);
    R copy{};
    copy = recordFrom<R>(image);
    EXPECT_EQ(bytesOf(copy), image) << typeid(R).name();
}

inline void putUtf16(std::vector<std::uint8_t>& image, std::size_t offset, const char16_t* text)
{
    for (std::size_t i = 0; text[i] != 0; ++i) {
        image[offset + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        image[offset + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

inline void putLE(std::vector<std::uint8_t>& image, std::size_t offset, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        image[offset + std::size_t(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint64_t getLE(const std::vector<std::uint8_t>& image, std::size_t offset, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(image[offset + std::size_t(i)]) << (8 * i);
    return v;
}

} // namespace fer::test
