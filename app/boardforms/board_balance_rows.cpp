/*
 * Works out row visibility from plain values: in kVA (unit 4) an AC normal side shows its power
 * rows, a battery's doesn't.
 */
#include "boardforms/board_balance_rows.h"

namespace fer {

TBalanceRows BalanceRows(bool backup, uint8_t modeTab, int unit, bool sourceIsDC)
{
    TBalanceRows r;
    r.Shown = backup ? (modeTab == 2 || modeTab == 3) : (modeTab == 1 || modeTab == 2);
    r.Powers = backup ? unit != 1 : (unit != 1 && unit >= 2 && unit <= (sourceIsDC ? 3 : 5));
    r.CosPhi = !sourceIsDC;
    return r;
}

} // namespace fer
