// The recent lists by name and the list of each catalogue kind.
#include "services/recent_lists.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(RecentLists, EachCatalogueKindHasItsListAndTheOthersNone)
{
    // The last row holds kinds without a list, which must give an empty name.
    struct Case {
        int kind;
        const char* name;
    } cases[] = {{1, "MRUDis"},  {2, "MRUPdj"},  {4, "MRUDma"},  {11, "MRUFaM"},   {14, "MRUFgS"},
                 {16, "MRUCbl"}, {17, "MRUCab"}, {28, "MRUTR"},  {32, "MRUCatTr"}, {36, "MRUIRVE"},
                 {0, ""},        {5, ""},        {9, ""},        {15, ""},         {37, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(MRUOfType(c.kind), QLatin1String(c.name)) << c.kind;
}

TEST(RecentLists, AListKeptInMemoryUntilTheMainWindowInstallsItsStore)
{
    // An empty store puts the lists back in memory, whatever ran before this test.
    SetRecentListsStore({});
    // Kind 28 gives "MRUTR", so the list is read back below under that name.
    SetRecentList(MRUOfType(28), {"a.dtr", "b.dtr"});
    EXPECT_EQ(RecentList("MRUTR"), (QStringList{"a.dtr", "b.dtr"}));
    QStringList stored;
    SetRecentListsStore({[&stored](const QString&) { return stored; },
                         [&stored](const QString&, const QStringList& items) { stored = items; }});
    SetRecentList("MRUGE", {"g.dge"});
    EXPECT_EQ(stored, QStringList{"g.dge"});
    // The installed functions refer to the local `stored`, so they must be removed before it goes
    // out of scope.
    SetRecentListsStore({});
}
