// The bill of materials' boxes and the circuit table's options of the table
// composition.
#include "print/documents/table_composition_choices.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the bill's boxes against the one number that stands for them, in both directions, and the
// circuit table's options as a sum of three bits. ToggleBillBox changes the boxes in place and
// returns the new number, so each step of the first test starts from the boxes the previous one
// left.
TEST(BillBoxes, BothKindsOfCablesGiveSevenAndOneBoxItsCodeLessOne)
{
    TBillBoxes boxes = BillBoxesOf(0);
    EXPECT_TRUE(boxes[0]);
    EXPECT_EQ(ToggleBillBox(boxes, 1, true, 0), 7) << "Câbles + Câbles circuits associés";
    EXPECT_TRUE(boxes[0] && boxes[1]);
    EXPECT_EQ(BillBoxesOf(7), boxes);
    // Another kind unchecks the cables.
    EXPECT_EQ(ToggleBillBox(boxes, 2, true, 7), 1) << "Protections";
    EXPECT_FALSE(boxes[0] || boxes[1]);
    // Unchecking the only box checks it again.
    EXPECT_EQ(ToggleBillBox(boxes, 2, false, 1), 1);
    EXPECT_TRUE(boxes[2]);
}

struct KindCase {
    int box, kind;
};

class BillKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BillKinds, EachBoxAloneGivesItsKind)
{
    TBillBoxes boxes{};
    boxes[size_t(GetParam().box)] = true;
    EXPECT_EQ(BillKindOfBoxes(boxes), GetParam().kind);
    EXPECT_EQ(BillBoxesOf(GetParam().kind), boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, BillKinds,
                         ::testing::Values(KindCase{0, 0}, KindCase{1, 5}, KindCase{2, 1}, KindCase{3, 6},
                                           KindCase{4, 2}, KindCase{5, 3}, KindCase{6, 4}));

// Bit n is worth 2 to the power n and is added or subtracted, not masked: 1 + 4 gives 5, but
// clearing bit 1 of 0 gives -2 and setting bit 2 of 7 gives 11, both outside 0 to 7.
TEST(CircuitTableOptions, BitsAddAndAValueOutOfRangeClearsThemAll)
{
    EXPECT_EQ(CircuitTableOptions(0, 0, true), 1);
    EXPECT_EQ(CircuitTableOptions(1, 2, true), 5);
    EXPECT_EQ(CircuitTableOptions(5, 0, false), 4);
    EXPECT_EQ(CircuitTableOptions(0, 1, false), 0) << "below 0";
    EXPECT_EQ(CircuitTableOptions(7, 2, true), 0) << "above 7";
}

} // namespace
