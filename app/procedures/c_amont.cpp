/*
 * The default factory, which callers can replace, makes objects whose GetAllData returns true.
 */
#include "procedures/c_amont.h"

namespace fer {

bool TCAmont::GetAllData(TMDIChild&, TRecCir*, bool) { return true; }

TCAmontFactory& CAmontFactory()
{
    static TCAmontFactory factory = [] { return std::make_unique<TCAmont>(); };
    return factory;
}

} // namespace fer
