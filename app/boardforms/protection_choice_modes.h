#pragma once
// The four ways a board's incoming device is chosen (its choice mode, per
// supply): 0 the automatic economic choice, 1 the user's choice from the
// list, 2 the outside costing tool's choice, 3 out of catalogue. No widget.
#include <array>
#include <cstdint>

namespace fer {

struct TModeChoix {
    uint8_t mode = 0;
    bool forced = false;
    // The forced-family and catalogue-file rows are shown, the first one
    // styled as enabled.
    bool rowsShown = true;
    bool familyEnabled = true;
};

// The mode normalised after a change: above 3 reads as 0; a forced device
// stays the user's choice (mode 1) unless out of catalogue (mode 3, which
// drops the forcing) or chosen by the costing tool (mode 2). `protTab` the
// device kind, `modeTab` the board's supply mode, `backup` the supply.
TModeChoix MajModeChoix(uint8_t mode, bool forced, uint8_t protTab, uint8_t modeTab, bool backup);

// The mode menu of one supply: nothing enabled nor checked on a locked
// board; else every mode enabled but the costing tool's (none here) and the
// supply's mode checked.
struct TModesMenu {
    std::array<bool, 4> enabled{};
    int checked = -1;
};
TModesMenu PpModesState(bool locked, uint8_t mode, bool costingTool);

} // namespace fer
