/*
 * Checks the building blocks that the record structs are made of: blank sentinels, stored
 * booleans, bit sets, arrays with a chosen lower bound, and enumeration range checks. Where the
 * position in a record matters, the test goes through a real options record, writing a byte at a
 * known offset and reading it with the field's own methods, or the reverse. Small local values
 * cover the edge cases, such as an index that must throw.
 */
#include "records/blank_values.h"
#include "records/packed_types.h"
#include "records/preferences_afr.h"

#include "record_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace fer {
namespace {

TEST(BlankValues, SentinelsAndTheirPredicates)
{
    // The two integer sentinels differ in kind: the 16-bit one is one above the lowest value, the
    // 32-bit one is the lowest value itself.
    EXPECT_EQ(kBlankSmallInt, -32767);
    EXPECT_TRUE(isBlankSmallInt(-32767));
    EXPECT_FALSE(isBlankSmallInt(-32768));
    // Written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_TRUE(isBlankInteger(-2147483647 - 1));
    EXPECT_FALSE(isBlankInteger(-2147483647));

    std::uint32_t bits;
    std::memcpy(&bits, &kBlankSingle, 4);
    // The exact bits matter: the predicate must reject even the neighbouring float, as the
    // nextafter check below shows.
    EXPECT_EQ(bits, 0x0122A9D3u);
    EXPECT_NEAR(kBlankSingle, 2.9876544e-38f, 1e-44f);
    EXPECT_TRUE(isBlankSingle(kBlankSingle));
    EXPECT_FALSE(isBlankSingle(std::nextafter(kBlankSingle, 1.0f)));
    EXPECT_FALSE(isBlankSingle(0.0f));
    // A float field shown through a double: the widened value is blank, the decimal text's double is not.
    EXPECT_TRUE(isBlankSingleAsDouble(static_cast<double>(kBlankSingle)));
    EXPECT_FALSE(isBlankSingleAsDouble(2.9876544e-38));
}

TEST(Bool8, AnyNonZeroReadsTrueAndWritesOne)
{
    Bool8 b{2};
    EXPECT_TRUE(b);
    b = false;
    EXPECT_EQ(b.raw, 0);
    b = true;
    EXPECT_EQ(b.raw, 1);
    // Only the high byte is set, so a test of the low byte alone would wrongly read false.
    Bool16 w{0x0100};
    EXPECT_TRUE(w);
}

TEST(EnumSet, BitIIsMemberIFromTheLowestBitOfTheFirstByte)
{
    // BibWinType of the display options sits at byte 10 of TOptAffiche.
    std::vector<std::uint8_t> image(sizeof(TOptAffiche), 0);
    image[10] = 0x41; // wt_DkLeft (bit 0) and wt_DkTab (bit 6)
    auto opt = test::recordFrom<TOptAffiche>(image);
    EXPECT_TRUE(opt.BibWinType.has(TWinType::wt_DkLeft));
    EXPECT_TRUE(opt.BibWinType.has(TWinType::wt_DkTab));
    EXPECT_FALSE(opt.BibWinType.has(TWinType::wt_DkTop));
    opt.BibWinType.exclude(TWinType::wt_DkLeft);
    opt.BibWinType.include(TWinType::wt_DkFloating); // bit 4
    // From 0x41, clearing bit 0 gives 0x40 and setting bit 4 gives 0x50; bit 6 is kept.
    EXPECT_EQ(test::bytesOf(opt)[10], 0x50);
    EXPECT_FALSE(opt.BibWinType.hasBit(8));

    EnumSet<TWinType, 2> wide{};
    // Bit 9 is in byte 9 / 8 = 1, at position 9 % 8 = 1, hence 0x02. Two bytes hold bits 0 to 15,
    // so 16 throws.
    wide.setBit(9, true);
    EXPECT_EQ(wide.bits[0], 0);
    EXPECT_EQ(wide.bits[1], 0x02);
    EXPECT_THROW(wide.setBit(16, true), std::out_of_range);
    wide.clear();
    EXPECT_TRUE(wide.empty());
}

TEST(RangeArray, IndexedFromItsLowerBoundInStorageOrder)
{
    // LargeursCols is UInt8[1..54] at byte 200 of TOptGrids.
    std::vector<std::uint8_t> image(sizeof(TOptGrids), 0);
    image[200] = 11; // element 1
    // Element 54 is at 200 + 54 - 1 = 253.
    image[253] = 54; // element 54
    auto grids = test::recordFrom<TOptGrids>(image);
    EXPECT_EQ(grids.LargeursCols.at(1), 11);
    EXPECT_EQ(grids.LargeursCols.at(54), 54);
    EXPECT_THROW(grids.LargeursCols.at(0), std::out_of_range);
    EXPECT_THROW(grids.LargeursCols.at(55), std::out_of_range);
    grids.LargeursCols.set(2, 7);
    EXPECT_EQ(test::bytesOf(grids)[201], 7);

    RangeArray<float, 1, 3> f{};
    f.set(3, 1.5f);
    EXPECT_EQ(f.at(3), 1.5f);
    EXPECT_EQ(f.at(1), 0.0f);
}

TEST(EnumTraits, StoredOrdinalsOutsideTheEnumerationAreDetected)
{
    EXPECT_TRUE(enumInRange(TShowVision::tvNomenclature));
    // A byte from a file can hold an ordinal that has no enumerator, which the cast reproduces.
    EXPECT_FALSE(enumInRange(static_cast<TShowVision>(7)));
}

} // namespace
} // namespace fer
