#pragma once
// Building blocks of the packed records of the project file: one-byte and
// two-byte Booleans, arrays indexed from a lower bound, byte sets over an
// enumeration. Every type here has alignment 1 and the exact size of its file
// form, so that it can sit at any offset of a #pragma pack(1) record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace fer {

// A date and time: days since 30 December 1899 00:00, the fraction being the time of day.
using TDateTime = double;

// Ordinal count of each enumeration stored in the records (specialised beside each enumeration).
template <typename E>
struct EnumTraits;

// True when the stored ordinal names a value of the enumeration.
template <typename E>
constexpr bool enumInRange(E value)
{
    return static_cast<std::uint8_t>(value) < EnumTraits<E>::count;
}

#pragma pack(push, 1)

// One-byte Boolean: 0 is false, any other value reads as true; writing stores 0 or 1.
struct [[gnu::packed]] Bool8 {
    std::uint8_t raw;

    constexpr operator bool() const { return raw != 0; }
    constexpr Bool8& operator=(bool value)
    {
        raw = value ? 1 : 0;
        return *this;
    }
};

// Two-byte Boolean, same rule as Bool8.
struct [[gnu::packed]] Bool16 {
    std::uint16_t raw;

    constexpr operator bool() const { return raw != 0; }
    constexpr Bool16& operator=(bool value)
    {
        raw = value ? 1 : 0;
        return *this;
    }
};

// Array indexed from Lo to Hi (both included), stored in index order: element i
// is items[i - Lo]. at()/set() take the stored index and check it.
template <typename T, int Lo, int Hi>
struct [[gnu::packed]] RangeArray {
    static_assert(Hi >= Lo);
    static constexpr int low = Lo;
    static constexpr int high = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);

    T items[count];

    static constexpr bool contains(int index) { return index >= Lo && index <= Hi; }

    T at(int index) const
    {
        check(index);
        T value;
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(items) + sizeof(T) * std::size_t(index - Lo),
                    sizeof(T));
        return value;
    }
    void set(int index, const T& value)
    {
        check(index);
        std::memcpy(reinterpret_cast<unsigned char*>(items) + sizeof(T) * std::size_t(index - Lo), &value,
                    sizeof(T));
    }

private:
    static void check(int index)
    {
        if (!contains(index))
            throw std::out_of_range("record array index out of bounds");
    }
};

// A set of an enumeration stored on Bytes bytes: bit i stands for the member of
// ordinal i, bit 0 being the lowest bit of the first byte.
template <typename E, std::size_t Bytes>
struct [[gnu::packed]] EnumSet {
    static constexpr std::size_t bitCount = Bytes * 8;

    std::uint8_t bits[Bytes];

    constexpr bool has(E member) const { return hasBit(static_cast<std::size_t>(member)); }
    constexpr void include(E member) { setBit(static_cast<std::size_t>(member), true); }
    constexpr void exclude(E member) { setBit(static_cast<std::size_t>(member), false); }

    // By ordinal; an ordinal beyond the set's bits is never a member and cannot be set.
    constexpr bool hasBit(std::size_t ordinal) const
    {
        return ordinal < bitCount && (bits[ordinal / 8] >> (ordinal % 8) & 1u) != 0;
    }
    constexpr void setBit(std::size_t ordinal, bool on)
    {
        if (ordinal >= bitCount)
            throw std::out_of_range("set member beyond the stored bits");
        const auto mask = static_cast<std::uint8_t>(1u << (ordinal % 8));
        if (on)
            bits[ordinal / 8] |= mask;
        else
            bits[ordinal / 8] &= static_cast<std::uint8_t>(~mask);
    }
    constexpr void clear()
    {
        for (auto& b : bits)
            b = 0;
    }
    constexpr bool empty() const
    {
        for (auto b : bits)
            if (b != 0)
                return false;
        return true;
    }
};

#pragma pack(pop)

static_assert(sizeof(Bool8) == 1 && alignof(Bool8) == 1);
static_assert(sizeof(Bool16) == 2 && alignof(Bool16) == 1);
static_assert(sizeof(RangeArray<float, 1, 3>) == 12 && alignof(RangeArray<float, 1, 3>) == 1);
static_assert(sizeof(EnumSet<std::uint8_t, 1>) == 1);

} // namespace fer
