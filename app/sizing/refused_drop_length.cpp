#include "sizing/refused_drop_length.h"

#include <cstddef>
#include <cstring>

namespace fer {

namespace {

// All the vital data but the two drops the check writes there.
bool MemesEntrees(const TCirVital& a, const TCirVital& b)
{
    static_assert(offsetof(TCirVital, VitalDU) == 13 && offsetof(TCirVital, DUCirSansVital) == 17 &&
                  offsetof(TCirVital, VitalCableFR) == 21 && sizeof(TCirVital) == 22);
    return std::memcmp(&a, &b, offsetof(TCirVital, VitalDU)) == 0 && a.VitalCableFR == b.VitalCableFR;
}

} // namespace

void TChuteRefusee::Avant(int l, const TRecCir& rec)
{
    FEssai = l;
    FVital = rec.CirVital;
}

bool TChuteRefusee::Revient(int l, const TRecCir& rec) const
{
    return l == FLongueur && MemesEntrees(FVital, rec.CirVital);
}

} // namespace fer
