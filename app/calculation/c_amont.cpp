#include "calculation/c_amont.h"

namespace fer {

// Nothing is gathered yet: the answer says so, so that no caller takes empty
// upstream data for gathered data.
bool TCAmont::GetAllData(TProjectDocument&, TRecCir*, bool) { return false; }

TCAmontFactory& CAmontFactory()
{
    static TCAmontFactory factory = [] { return std::make_unique<TCAmont>(); };
    return factory;
}

} // namespace fer
