/*
 * Copies a free-slot record from and to the first 9 bytes of an index item.
 */
#include "document/idx.h"

#include <cstring>

namespace fer {

TIdxLibres GetIdxLibres(const TIdx& item)
{
    TIdxLibres l{};
    std::memcpy(&l, &item, sizeof l);
    return l;
}

void SetIdxLibres(TIdx& item, const TIdxLibres& libres)
{
    std::memcpy(static_cast<void*>(&item), &libres, sizeof libres);
}

} // namespace fer
