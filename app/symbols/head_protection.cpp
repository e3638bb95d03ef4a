/*
 * Finds a line's head protection through the DAO's search; the set of accepted kinds is built on
 * the first call and then reused.
 */
#include "symbols/head_protection.h"

#include "symbols/base_dao.h"

#include <set>

namespace fer {

uint8_t HeadProtectionCell(const TBaseDAO& dao, const TSymbolLine& line)
{
    static const std::set<uint8_t> kinds = [] {
        std::set<uint8_t> k;
        for (uint8_t i = 1; i <= 21; ++i)
            k.insert(i);
        return k;
    }();
    return dao.FindIdxObjetEx(sfProtection, kinds, line, 255);
}

} // namespace fer
