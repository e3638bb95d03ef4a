// Protection kinds excluded in the utility's domain (NF C 14-100).
#include "editing/c14100_exclusions.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The kinds 1 to 20 the mask still offers.
std::vector<int> Offered(const TProtMask& m)
{
    std::vector<int> out;
    // A set bit means an excluded kind, so the clear ones are collected. Bit 0 and the bits above
    // 20 are not looked at.
    for (int k = 1; k <= 20; ++k)
        if (!m.test(size_t(k)))
            out.push_back(k);
    return out;
}

} // namespace

TEST(C14100Exclusions, TheCircuitsTablesOfBoardAndBusbarFeeders)
{
    struct Case {
        uint8_t kind, b, p;
        bool fedBoard, busbarFed;
        std::vector<int> offered;
    };
    // The flags matter as much as the kinds: {10, 7, 7} offers 1, 7, 11 and 15 when busbarFed is
    // false, but 7 and 15 when it is true.
    const Case cases[] = {
        {6, 7, 7, false, false, {7, 15}},       // a fuse feeder under a fuse: its own kind or none
        {6, 7, 11, false, false, {7}},
        {6, 1, 7, false, false, {1}},
        {6, 10, 7, false, false, {10}},
        {6, 11, 11, false, false, {1, 10, 15}}, // 11 under 11: 7 excluded, 10 offered
        {6, 11, 7, true, false, {7, 15}},       // the fed board in the domain: 1 excluded too
        {10, 1, 7, false, true, {1}},
        {10, 11, 11, false, true, {11, 15}},
        {10, 7, 7, false, true, {7, 15}},
        {10, 7, 7, false, false, {1, 7, 11, 15}},
        {10, 0, 11, false, true, {11, 15}},
    };
    for (const Case& c : cases) {
        // A new mask for each row, because CircuitExclusions can leave what the caller had set, as
        // the next test shows.
        TProtMask mask;
        CircuitExclusions(mask, c.kind, c.b, c.p, c.fedBoard, c.busbarFed);
        EXPECT_EQ(Offered(mask), c.offered) << int(c.kind) << " B" << int(c.b) << " P" << int(c.p);
    }
}

TEST(C14100Exclusions, AnUpstreamBreakerOrAnotherKindOfCircuitLeavesTheCallersMask)
{
    for (uint8_t p : {1, 10}) {
        TProtMask mask;
        // Bit 3 stands for an exclusion made earlier by the caller. Of the 20 kinds 19 must remain
        // on offer, so the call has neither cleared that bit nor added another within the range.
        mask.set(3);
        CircuitExclusions(mask, 6, 7, p, false, false);
        EXPECT_EQ(Offered(mask).size(), 19u);
    }
    TProtMask mask;
    // Kind 2 with 7 and 7 excludes nothing, whereas the table above has exclusions for kinds 6 and
    // 10 with the same pair.
    CircuitExclusions(mask, 2, 7, 7, false, false);
    EXPECT_TRUE(mask.none());
}

TEST(C14100Exclusions, TheBoardsIncomingDevice)
{
    // One mask serves the four calls without being cleared. The third leaves 11 alone on offer and
    // the fourth offers 1, 11 and 15 again, so BoardExclusions must drop earlier exclusions,
    // unlike CircuitExclusions with its untouched mask.
    TProtMask m;
    BoardExclusions(m, 1, 7, false);
    EXPECT_EQ(Offered(m), (std::vector<int>{1, 11, 15}));
    BoardExclusions(m, 1, 7, true);
    EXPECT_EQ(Offered(m), std::vector<int>{1});
    BoardExclusions(m, 11, 7, true);
    EXPECT_EQ(Offered(m), std::vector<int>{11});
    BoardExclusions(m, 11, 11, true);
    EXPECT_EQ(Offered(m), (std::vector<int>{1, 11, 15}));
}
