#include "platform/spread/spread_library.h"

namespace platform::spread {

namespace {

bool& started()
{
    static bool value = false;
    return value;
}

} // namespace

intptr_t SpreadSheetProc(intptr_t window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (window != 0 || message != 0 || wParam != 0 || lParam != 0)
        return 0;
    // The library-wide tables (date-picker texts, open workbooks) build
    // themselves on first use; the start only records that the library is up.
    started() = true;
    return 1;
}

bool SpreadLibraryStarted() { return started(); }

} // namespace platform::spread
