// A map whose nodes come from a pool holds what an ordinary map holds through
// insertions, erasures and reuse of the freed nodes, and reuses them rather
// than taking new room.
#include "document/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <vector>

using namespace fer;

namespace {

using TPooledMap = std::map<int64_t, int64_t, std::less<int64_t>, TNodePoolAllocator<std::pair<const int64_t, int64_t>>>;

TEST(NodePool, APooledMapHoldsWhatAPlainMapHolds)
{
    TNodePool pool;
    std::map<int64_t, int64_t> plain;
    {
        TPooledMap pooled{TPooledMap::allocator_type(&pool)};
        uint32_t seed = 7;
        for (int step = 0; step < 20000; ++step) {
            seed = seed * 1103515245u + 12345u;
            const int64_t key = (seed >> 8) % 3000;
            if ((seed >> 4) % 3 == 0) {
                EXPECT_EQ(pooled.erase(key), plain.erase(key)) << step;
            } else {
                pooled[key] = step;
                plain[key] = step;
            }
        }
        EXPECT_TRUE(std::equal(pooled.begin(), pooled.end(), plain.begin(), plain.end()));
        // Freed nodes come back first: as many taken again as were given, at the same places.
        const size_t before = pooled.size();
        std::vector<const void*> freed;
        for (auto it = pooled.begin(); it != pooled.end() && freed.size() < 100;)
            if (it->first % 2 == 0) {
                freed.push_back(&*it);
                it = pooled.erase(it);
            } else {
                ++it;
            }
        std::vector<const void*> taken;
        for (int64_t key = 10000; key < 10000 + int64_t(freed.size()); ++key)
            taken.push_back(&*pooled.emplace(key, key).first);
        std::sort(freed.begin(), freed.end());
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, freed);
        EXPECT_EQ(pooled.size(), before);
    }
}

} // namespace
