#pragma once
// A work view for the circuit sheet's moves: rows 1..count, each row the
// circuit of that number, answering the view messages the sheet sends.
#include "platform/window_messages.h"

#include <cstdint>

namespace fer::test {

// A work view on rows 1..count, each row the circuit of that number.
struct TFakeView {
    int row = 0;
    int count = 0;
    int selects = 0;
    intptr_t operator()(uint32_t msg, intptr_t wParam, intptr_t lParam)
    {
        switch (msg) {
        case platform::WM_HAS_PREV_NEXT:
            return intptr_t(row > 1 ? 1 : 0) | (intptr_t(row < count ? 1 : 0) << 16);
        case platform::WM_MOVE_TO_CIRCUIT: {
            const int target = wParam != 0 ? row + 1 : row - 1;
            if (target < 1 || target > count)
                return 0;
            row = target;
            return intptr_t(0xFFFF) | (intptr_t(row) << 16);
        }
        case platform::WM_MAKE_CIRCUIT_CURRENT:
            ++selects;
            row = int(lParam);
            return 0;
        default:
            return 0;
        }
    }
};

} // namespace fer::test
