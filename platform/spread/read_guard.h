#pragma once
// Readers of grid files fill the active sheet as they go. When memory runs out
// half-way, the grid gets back the sheet and settings it had before and the
// read answers false, as for any damaged file: no exception reaches the caller.
#include "platform/spread/spread_sheet.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace platform::spread {

template <class Read>
bool readKeepingGridOnFailure(SpreadSheet& s, Read&& read)
{
    try {
        SheetData savedSheet = s.sheet();
        GridSettings savedSettings = s.settings;
        try {
            return std::forward<Read>(read)();
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {}
        s.sheet() = std::move(savedSheet);
        s.settings = std::move(savedSettings);
        if (s.onLayoutChanged)
            s.onLayoutChanged();
        return false;
    } catch (const std::bad_alloc&) {
        return false; // not even the copy could be made: nothing was changed
    }
}

} // namespace platform::spread
