#include "catalogues/catalogue_reads.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace fer {
namespace {

// A slot's records can only be read from outside: a change in place has to
// ask EditRecord, which is what the breaker walk's kept conversions count on.
static_assert(std::is_same_v<decltype(std::declval<const TConsSlot<TTypDIS>&>().At(1)), const TTypDIS*>);
static_assert(std::is_same_v<decltype(std::declval<TConsSlot<TTypDIS>&>().At(1)), const TTypDIS*>);
static_assert(std::is_same_v<decltype(std::declval<TConsSlot<TTypDIS>&>().Data()), const TTypDIS*>);

TTypDIS Breaker(double rating)
{
    TTypDIS d{};
    d.Calibre = rating;
    return d;
}

TEST(DeviceSlot, AnEditIsCountedOnlyForARecordTheSlotHolds)
{
    TConsSlot<TTypDIS> slot(10);
    slot.Assign({Breaker(10), Breaker(16), Breaker(20)});
    slot.nb = 2; // the third record lies beyond the count
    struct Case {
        int n;
        bool held;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        const std::uint64_t before = CatalogueEdits();
        TTypDIS* d = EditRecord(slot, c.n);
        EXPECT_EQ(d != nullptr, c.held) << c.n;
        EXPECT_EQ(CatalogueEdits(), before + (c.held ? 1 : 0)) << c.n;
        if (d) {
            EXPECT_EQ(static_cast<const TTypDIS*>(d), slot.At(c.n)) << c.n;
        }
    }
}

TEST(DeviceSlot, RecordsReplacedAsAWholeAreCountedAsARead)
{
    TConsSlot<TTypDIS> slot(10);
    const std::uint64_t before = CatalogueReads();
    slot.Assign({Breaker(10), Breaker(16)});
    EXPECT_GT(CatalogueReads(), before);
    EXPECT_EQ(slot.nb, 2);
    ASSERT_NE(slot.At(2), nullptr);
    EXPECT_EQ(slot.At(2)->Calibre, 16);
    EXPECT_EQ(slot.At(3), nullptr);
    slot.Clear();
    EXPECT_EQ(slot.nb, 0);
    EXPECT_TRUE(slot.Empty());
    EXPECT_EQ(slot.At(1), nullptr);
}

} // namespace
} // namespace fer
