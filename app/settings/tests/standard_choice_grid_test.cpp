// The standard choice grid: groups by family, descriptions descending, the
// focused standard, filled once, and what clicks and keys hand to the owner.
#include "platform/testing/test_application.h"
#include "services/standards_lists.h"
#include "settings/standard_choice_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Three parallel lists: the same index in each describes one standard. Families are interleaved
// and descriptions unsorted, so both the grouping and the sorting have work to do.
const QStringList kDescriptions{"NF C 15-100 2002", "IEC 60364 2005", "NF C 15-100 2015", "BS 7671 2018",
                                "IEC 60364 DC 2017"};
const QStringList kNames{"C1510002", "CEI364", "C1510015", "BS7671", "CEI364DC"};
const QStringList kFamilies{"France", "IEC", "France", "UK", "IEC"};

// A group holds row numbers of the model, not values, so the names are looked up through ValueOf()
// and come out in the group's display order.
std::vector<QString> GroupValues(const TChoixNormeModel& m, const TChoixNormeGroup& g)
{
    std::vector<QString> out;
    for (int r : g.Rows)
        out.push_back(m.ValueOf(r));
    return out;
}

// Descending order compares the description text, not the year alone: "IEC 60364 DC 2017" comes
// before "IEC 60364 2005" because "D" sorts after "2".
TEST(StandardChoiceModel, OneGroupPerFamilyDescriptionsDescending)
{
    TChoixNormeModel m;
    ASSERT_TRUE(m.Fill(kDescriptions, kNames, kFamilies, "cei364"));
    ASSERT_EQ(m.Groups().size(), 3u);
    EXPECT_EQ(m.Groups()[0].Famille, "France");
    EXPECT_EQ(GroupValues(m, m.Groups()[0]), (std::vector<QString>{"C1510015", "C1510002"}));
    EXPECT_EQ(m.Groups()[1].Famille, "IEC");
    EXPECT_EQ(GroupValues(m, m.Groups()[1]), (std::vector<QString>{"CEI364DC", "CEI364"}));
    EXPECT_EQ(GroupValues(m, m.Groups()[2]), (std::vector<QString>{"BS7671"}));
    // The match is case-insensitive and on the whole name ("CEI364DC" is not taken).
    EXPECT_EQ(m.ValueOf(m.FocusedRow()), "CEI364");
}

// A second Fill() returns false and changes neither the rows nor the focus, even when its lists
// and its standard are different.
TEST(StandardChoiceModel, FilledOnceWhateverTheNextNatureOrStandard)
{
    TChoixNormeModel m;
    ASSERT_TRUE(m.Fill(kDescriptions, kNames, kFamilies, "BS7671"));
    EXPECT_FALSE(m.Fill({"Autre"}, {"AUTRE"}, {"X"}, "AUTRE"));
    EXPECT_EQ(m.Rows().size(), 5u);
    EXPECT_EQ(m.ValueOf(m.FocusedRow()), "BS7671");
}

TEST(StandardChoiceModel, AnUnknownOrEmptyNameFocusesNothing)
{
    // With no match the focused row is -1, and ValueOf() accepts that value and returns an empty
    // text, so callers can chain the two without a test.
    for (const QString& name : {QString("C15100"), QString()}) {
        TChoixNormeModel m;
        m.Fill(kDescriptions, kNames, kFamilies, name);
        EXPECT_EQ(m.FocusedRow(), -1) << name.toStdString();
        EXPECT_EQ(m.ValueOf(m.FocusedRow()), QString());
    }
}

TEST(StandardChoiceModel, ShortListsLeaveFieldsEmptyInsteadOfReadingPastThem)
{
    TChoixNormeModel m;
    // The descriptions decide the number of rows. The second one has neither name nor family, so
    // its row exists with both fields empty.
    ASSERT_TRUE(m.Fill({"A 1", "B 2"}, {"A"}, {}, "A"));
    ASSERT_EQ(m.Rows().size(), 2u);
    EXPECT_EQ(m.Rows()[1].Value, QString());
    EXPECT_EQ(m.Rows()[1].Famille, QString());
    EXPECT_EQ(m.FocusedRow(), 0);
}

TEST(StandardChoiceModel, TheShippedStandardsFileFillsTheGridForAnAcSupply)
{
    // The folder macro is joined to the path as adjacent string literals, so the build has to
    // define it as a quoted string.
    TGestionNormes normes(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Normes.nrm"));
    TChoixNormeModel m;
    ASSERT_TRUE(m.UpdateNorme(normes, 1, "c1510002"));
    EXPECT_EQ(m.ValueOf(m.FocusedRow()), "C1510002");
    // The sizes of the groups must add up to the number of rows: a row left out of the grouping
    // would make the sum too small.
    size_t inGroups = 0;
    for (const TChoixNormeGroup& g : m.Groups())
        inGroups += g.Rows.size();
    EXPECT_EQ(inGroups, m.Rows().size());
}

// The application comes before the frame it holds.
struct WithApplication {
    WithApplication() { platform::test_support::app(); }
};

// Base classes are built before members, so the application exists when the grid member, a widget,
// is constructed. Calling app() in the constructor's body would come too late.
struct GridUser : ::testing::Test, WithApplication {
    GridUser()
    {
        grid.OnClosePopup = [this] { ++closed; };
        grid.OnChoose = [this](const QString& name) { chosen << name; };
        grid.resize(400, 300);
        grid.UpdateNorme(kDescriptions, kNames, kFamilies, "C1510002");
        grid.show();
        // A row under a collapsed group has no rectangle in the view, so everything is expanded
        // and the pending events handled before a test asks where to click.
        grid.Grid()->expandAll();
        QApplication::processEvents();
    }
    // The description cell of standard `value` in the view.
    QModelIndex CellOf(const QString& value) const
    {
        // The view's model has two levels, family rows and the standards below them. Column 1
        // holds the standard's name used for the search, column 0 the description that is
        // returned; an unknown name gives an invalid index.
        auto* items = grid.Grid()->model();
        for (int g = 0; g < items->rowCount(); ++g) {
            const QModelIndex group = items->index(g, 0);
            for (int r = 0; r < items->rowCount(group); ++r)
                if (items->index(r, 1, group).data().toString() == value)
                    return items->index(r, 0, group);
        }
        return {};
    }
    void Click(const QModelIndex& index, Qt::MouseButton button)
    {
        // visualRect() is expressed in viewport coordinates, so the click is sent to the viewport
        // and not to the tree itself.
        const QPoint at = grid.Grid()->visualRect(index).center();
        QTest::mouseClick(grid.Grid()->viewport(), button, {}, at);
    }
    TChoixNorme grid;
    int closed = 0;
    QStringList chosen;
};

TEST_F(GridUser, OpensOnTheOwnersStandardUnderItsFamilyRow)
{
    EXPECT_EQ(grid.FocusedValue(), "C1510002");
    EXPECT_EQ(grid.Grid()->currentIndex().parent().data().toString(), "Famille : France");
}

TEST_F(GridUser, ALeftClickClosesAndHandsTheStandardOver)
{
    // Both callbacks fire once for a left click: the popup is closed and the name, not the
    // description, is handed over.
    Click(CellOf("BS7671"), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(chosen, QStringList{"BS7671"});
}

TEST_F(GridUser, ARightClickOnlyCloses)
{
    Click(CellOf("BS7671"), Qt::RightButton);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(chosen.isEmpty());
}

// The counter reaches 2 because Enter closes as well as chooses; Escape adds the second closing
// and leaves the list of choices at one.
TEST_F(GridUser, EnterChoosesTheFocusedStandardAndEscapeOnlyCloses)
{
    grid.Grid()->setCurrentIndex(CellOf("CEI364DC"));
    QTest::keyClick(grid.Grid(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{"CEI364DC"});
    QTest::keyClick(grid.Grid(), Qt::Key_Escape);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(GridUser, AGroupRowChoosesNothing)
{
    // An index without a parent is a family row. Both ways of choosing are tried on one, the key
    // on the first group and the click on the second.
    grid.Grid()->setCurrentIndex(grid.Grid()->model()->index(0, 0));
    QTest::keyClick(grid.Grid(), Qt::Key_Return);
    Click(grid.Grid()->model()->index(1, 0), Qt::LeftButton);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(GridUser, CollapseAndExpandEveryGroup)
{
    // The fixture has expanded every group, so the collapse is a real change, and the expansion
    // after it starts from collapsed rows.
    grid.Toutreduire1Click();
    EXPECT_FALSE(grid.Grid()->isExpanded(grid.Grid()->model()->index(0, 0)));
    grid.Toutdevelopper1Click();
    for (int g = 0; g < grid.Grid()->model()->rowCount(); ++g)
        EXPECT_TRUE(grid.Grid()->isExpanded(grid.Grid()->model()->index(g, 0)));
}

TEST_F(GridUser, ASecondFillLeavesTheGridAndItsFocus)
{
    // The rule of a single fill holds through the widget too: the three families and the focus
    // given by the fixture stay.
    grid.UpdateNorme({"Autre"}, {"AUTRE"}, {"X"}, "AUTRE");
    EXPECT_EQ(grid.Grid()->model()->rowCount(), 3);
    EXPECT_EQ(grid.FocusedValue(), "C1510002");
}

} // namespace
