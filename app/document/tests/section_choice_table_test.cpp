#include "document/dta_cons2.h"

#include <gtest/gtest.h>

#include <memory>

namespace fer {
namespace {

bool AllZero(const TChoixSecTable& t)
{
    for (int ligne = 1; ligne <= TChoixSecTable::kLignes; ++ligne)
        for (int n = 0; n < TChoixSecTable::kColonnes; ++n) {
            const TypFntrSec& c = t(ligne, n);
            if (c.Sec != 0 || c.nCb != 0 || c.Fs != 0)
                return false;
        }
    return true;
}

TEST(SectionChoiceTable, ClearEmptiesEveryCellWrittenSinceTheLastClear)
{
    auto t = std::make_unique<TChoixSecTable>();
    t->operator()(1, 0) = TypFntrSec{1.5, 1, 1};
    t->operator()(7, TChoixSecTable::kColonnes - 1) = TypFntrSec{300, 18, 1};
    t->operator()(3, 40) = TypFntrSec{16, 6, 2};
    t->Clear();
    EXPECT_TRUE(AllZero(*t));

    // A cell written through a reference kept from the call, and a table copied
    // before the clear: the copy keeps its cells, and clears them all too.
    TypFntrSec& kept = (*t)(2, 120);
    kept = TypFntrSec{95, 14, 1};
    auto copy = std::make_unique<TChoixSecTable>(*t);
    t->Clear();
    EXPECT_TRUE(AllZero(*t));
    EXPECT_EQ((*copy)(2, 120).Sec, 95);
    copy->Clear();
    EXPECT_TRUE(AllZero(*copy));
}

} // namespace
} // namespace fer
