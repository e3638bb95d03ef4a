#pragma once
// The grid library's start call. The program calls it once before any grid
// exists, with four zero arguments; a non-zero answer means the library is
// ready. Later calls with zero arguments answer non-zero again and change
// nothing; any other arguments are not understood and answer 0.
#include <cstdint>

namespace platform::spread {

intptr_t SpreadSheetProc(intptr_t window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// True once the start call has run.
bool SpreadLibraryStarted();

} // namespace platform::spread
