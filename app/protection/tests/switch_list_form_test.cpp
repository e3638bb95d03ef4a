// The switch choice list: one row per candidate, the proposed one selected,
// the selectivity columns hidden and the group-head column for the files
// that have group heads.
#include "platform/testing/test_application.h"
#include "protection/switch_list_form.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using namespace fer;

TEST(SwitchListForm, TheCandidatesWithTheProposedOneSelected)
{
    platform::test_support::app();
    TSwitchListRequest r;
    r.Mark = "C1";
    r.Refs = QStringList{"DZI40", "DZI63", "DZI80"};
    r.Rows = QStringList{"DZI\tSectionneur\t\t40\r\n", "DZI\tSectionneur\t\t63\r\n", ""};
    r.Proposed = 2;
    TFInter form(r);
    QTableWidget* g = form.Grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->columnCount(), TFInter::ColumnTitles().size());
    EXPECT_EQ(form.SelectedRow(), 2);
    EXPECT_EQ(g->item(1, 3)->text(), "63");
    EXPECT_EQ(g->item(2, 0)->text(), "DZI80") << "a candidate without its row shows its reference";
    for (int col = 12; col <= 14; ++col)
        EXPECT_TRUE(g->isColumnHidden(col)) << col;
    EXPECT_TRUE(g->isColumnHidden(15)) << "no group heads in the file";
    r.GroupHeads = true;
    r.Proposed = 0;
    TFInter heads(r);
    EXPECT_FALSE(heads.Grid()->isColumnHidden(15));
    EXPECT_EQ(heads.SelectedRow(), 0);
}
