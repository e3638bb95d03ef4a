// The rows of the board form's current balance that each side shows.
#include "boardforms/board_balance_rows.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(BoardBalanceRows, EachSideShowsItsSupplysRowsInTheBalancesUnit)
{
    struct Case {
        bool backup;
        uint8_t mode;
        int unit;
        bool dc;
        bool shown, powers, cosPhi;
    };
    const Case cases[] = {
        // The side of the mode only.
        {false, 1, 2, false, true, true, true},
        {true, 1, 2, false, false, true, true},
        {false, 2, 2, false, true, true, true},
        {true, 2, 2, false, true, true, true},
        {false, 3, 2, false, false, true, true},
        {true, 3, 2, false, true, true, true},
        // A balance in amperes has no power rows.
        {false, 1, 1, false, true, false, true},
        {true, 3, 1, false, true, false, true},
        // A battery: no power factor; the normal one counts in kW or W only.
        {false, 1, 3, true, true, true, false},
        {false, 1, 4, true, true, false, false},
        {false, 1, 4, false, true, true, true},
        {true, 3, 4, true, true, true, false},
        {false, 1, 6, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backup << " mode " << int(c.mode) << " unit " << c.unit << " dc " << c.dc);
        const TBalanceRows r = BalanceRows(c.backup, c.mode, c.unit, c.dc);
        EXPECT_EQ(r.Shown, c.shown);
        EXPECT_EQ(r.Powers, c.powers);
        EXPECT_EQ(r.CosPhi, c.cosPhi);
    }
}

} // namespace
} // namespace fer
