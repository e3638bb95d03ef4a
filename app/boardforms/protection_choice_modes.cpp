#include "boardforms/protection_choice_modes.h"

namespace fer {

TModeChoix MajModeChoix(uint8_t mode, bool forced, uint8_t protTab, uint8_t modeTab, bool backup)
{
    TModeChoix r;
    r.mode = mode > 3 ? 0 : mode;
    r.forced = forced;
    if (r.forced && r.mode != 2) {
        if (r.mode == 3)
            r.forced = false;
        else
            r.mode = 1;
    }
    r.rowsShown = (r.mode == 0 || r.mode == 1) && protTab != 14;
    // The other supply's mode only: its rows are not the user's to force.
    r.familyEnabled = r.rowsShown && modeTab != (backup ? 1 : 3);
    return r;
}

TModesMenu PpModesState(bool locked, uint8_t mode, bool costingTool)
{
    TModesMenu m;
    if (locked)
        return m;
    m.enabled = {true, true, costingTool, true};
    m.checked = mode > 3 ? 0 : mode;
    return m;
}

} // namespace fer
