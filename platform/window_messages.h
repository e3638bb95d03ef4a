#pragma once
// The numbers of the window messages the program sends between its windows.
// A sent message is a direct virtual call returning intptr_t; a posted one is
// a queued call. The numbers stay those of the original windows so that
// senders and receivers agree on them.
#include <cstdint>

namespace platform {

enum WindowMessage : uint32_t {
    WM_KEYDOWN = 0x0100,
    WM_CUT = 0x0300,
    WM_COPY = 0x0301,
    WM_PASTE = 0x0302,
    WM_USER = 0x0400,

    // Work views of a project window.
    WM_CIR_SAVED_FROM_SHEET = 1328, // leave cell editing and re-activate the active cell
    WM_INSERT_TYPICAL_BLOCK = 1335, // WParam: number of a typical block
    WM_APPLY_TO_SELECTION = 1337,   // WParam: low word what, high word a count; LParam: a circuit record
    WM_REFRESH_VIEW = 1343,         // WParam 1 now, 0 mark; LParam -1 view, 0 distribution, >0 one circuit
    WM_INSERT_ASSOCIATED = 1346,    // LParam 1 when Shift is down
    WM_CIRCUIT_REFERENCES = 1347,   // board diagram: tab-separated references of a circuit
    WM_RESELECT_AFTER_CALC = 1349,  // re-select the circuit at the active position
    WM_LOCK_CIRCUITS = 1389,        // WParam extent; LParam 1 lock, 0 unlock
    WM_MAKE_CIRCUIT_CURRENT = 1390, // LParam: global circuit number
    WM_MOVE_TO_CIRCUIT = 1391,      // WParam 0 previous, 1 next
    WM_HAS_PREV_NEXT = 1392,        // low word previous exists, high word next exists
    WM_CURRENT_CIRCUIT = 1394,      // global number of the current circuit, 0 when none
    WM_CIRCUIT_BEFORE = 1395,       // LParam: global number; the circuit before it
    WM_LAST_CIRCUIT = 1396,         // the last circuit of the current distribution
    WM_ACTIVE_CELL_POSITION = 1397, // low word row, high word column
    WM_SET_ACTIVE_CELL_POSITION = 1398,
    WM_LAST_CIRCUIT_2 = 1402,
    WM_CIRCUIT_COLUMNS = 1404, // board diagram: number of circuit columns
    WM_ACTIVE_ROW = 1405,
    WM_SELECTED_ROWS = 1425, // number of selected rows, 1 without a block
    // Posted by the circuit sheet to its project window once it closed.
    WM_CIRCUIT_SHEET_DOWNSTREAM = 1445, // open the first circuit of the distribution downstream
    WM_CIRCUIT_SHEET_UPSTREAM = 1446,   // open the circuit upstream
    WM_SAVE_TYPICAL_BLOCK = 1448,
    WM_RESELECT_DRAG_BLOCK = 1449, // the block of the last drag selected again
    WM_SHOW_COMPARED_ELEMENT = 1457, // WParam 1 open it
    WM_GIVE_REVISION_INDEX = 1461,
    WM_MOVE_ACTIVE_COLUMN = 1465, // WParam: column offset

    // The grid control's own.
    WM_GRID_REFRESH_VIRTUAL = 0x1000, // reload the visible virtual rows
    WM_GRID_END_UPDATE = 0x1002,      // force the end of an update
};

constexpr uint16_t VK_DELETE = 0x2E;

} // namespace platform
