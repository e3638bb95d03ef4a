// The distribution-tree folios: the sample's tree read into rows, the rows of
// each page, and the page count when few rows fit.
#include "boarddiagram/tests/calculated_sample.h"
#include "folios/folio_tree.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

class SampleTree : public test::CalculatedSample {
protected:
    void SetUp() override { OpenCopy(); }
};

TEST_F(SampleTree, TheNormalTreeListsEachBoardUnderTheBoardThatFeedsItWithItsIncomingCircuit)
{
    TModeleDoc m;
    m.ModelType = 16;
    TPrintGraph p(nullptr, m);
    // BuildTrees takes no argument, so the document has to be attached before it is called.
    p.SetDocAff(doc.get());
    p.BuildTrees();
    ASSERT_GE(p.NbDistNormal, 3) << "placeholder, TGBT, TD1";
    EXPECT_TRUE(p.Rows[0].name.isEmpty());
    EXPECT_EQ(p.Rows[1].name, QStringLiteral("TGBT"));
    EXPECT_EQ(p.Rows[1].level, 1);
    // Looked up by name, since the row of TD1 depends on the order in which the boards of the
    // sample are read.
    const auto td1 = std::find_if(p.Rows.begin(), p.Rows.end(), [](const TTreeRow& r) { return r.name == QLatin1String("TD1"); });
    ASSERT_NE(td1, p.Rows.end());
    EXPECT_EQ(td1->level, 2);
    EXPECT_EQ(td1->upstream, QStringLiteral("C5"));
    // The parent is an index into Rows, not a name, so reordering the rows without renumbering
    // would break the link.
    EXPECT_EQ(p.Rows[size_t(td1->parent)].name, QStringLiteral("TGBT"));
}

struct PagesCase {
    // Both row counts include the placeholder that opens a tree, and it takes a place on the page:
    // 11 rows at 10 a page need 2 pages although 10 are shown.
    int nodes, backup, perPage;
    int normalPages, backupPages;
};

class TreePages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(TreePages, EachTreeTakesItsOwnPagesAndEveryRowIsOnExactlyOne)
{
    platform::test_support::app();
    const PagesCase c = GetParam();
    TModeleDoc m;
    m.ModelType = 16;
    TPrintGraph p(nullptr, m);
    // The rows are filled by hand, so no document is needed. The normal tree comes first and the
    // backup one starts at index c.nodes.
    p.Rows.assign(size_t(c.nodes + c.backup), TTreeRow{});
    p.NbDistNormal = c.nodes;
    p.NbDistSecours = c.backup;
    p.CountPages(c.perPage);
    EXPECT_EQ(p.NbPagesNormal, c.normalPages);
    EXPECT_EQ(p.NbPagesSecours, c.backupPages);
    EXPECT_EQ(p.PageCount, c.normalPages + c.backupPages);
    // Every row but the placeholders on exactly one page.
    std::vector<int> seen(size_t(c.nodes + c.backup), 0);
    for (int page = 1; page <= p.PageCount; ++page) {
        int first = 0, last = 0;
        bool backup = false;
        // False means a page without rows to show. At one row a page, four rows make four pages
        // and the placeholder's own page shows none.
        if (!p.PageRows(page, first, last, backup))
            continue;
        EXPECT_EQ(backup, page > p.NbPagesNormal);
        for (int i = first; i <= last; ++i)
            ++seen[size_t(i)];
    }
    // Index c.nodes is the backup tree's placeholder. Without a backup tree the loop stops before
    // reaching it.
    for (int i = 0; i < c.nodes + c.backup; ++i)
        EXPECT_EQ(seen[size_t(i)], (i == 0 || i == c.nodes) ? 0 : 1) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, TreePages,
                         ::testing::Values(PagesCase{3, 0, 10, 1, 0}, PagesCase{11, 0, 10, 2, 0},
                                           PagesCase{10, 0, 10, 1, 0}, PagesCase{5, 4, 10, 1, 1},
                                           // No room for four rows: one row a page, never zero.
                                           PagesCase{4, 0, 0, 4, 0}, PagesCase{4, 0, -3, 4, 0}));

} // namespace
