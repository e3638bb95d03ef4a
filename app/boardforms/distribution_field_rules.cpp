/*
 * Computes defaults and choices for the distribution forms from plain values and records. The two
 * arrival-column functions apply one rule to two record types.
 */
#include "boardforms/distribution_field_rules.h"

#include "platform/rtl/format.h"

#include <algorithm>
#include <cmath>

namespace fer {

int16_t UVideTransfoDefaut(int16_t usTab)
{
    // A plain double product rounds 230 x 1.05 up to 242 V.
    static_assert(sizeof(long double) > sizeof(double), "the no-load voltage needs the extended type");
    // The volatile read keeps the factor in extended precision at run time: 230 V stays just under
    // 241.5 and rounds down.
    volatile long double factor = 1.05L;
    const long double product = static_cast<long double>(usTab) * factor;
    return static_cast<int16_t>(std::nearbyintl(product));
}

QStringList LieuxDesCheminements(const std::vector<std::pair<QString, QString>>& routeEnds)
{
    QStringList places;
    for (const auto& [tenant, about] : routeEnds)
        for (const QString& end : {tenant, about}) {
            const QString place = end.trimmed();
            // Compared after trimming and with case kept, so "Local A" and "local a" are two
            // places.
            if (!place.isEmpty() && !places.contains(place))
                places << place;
        }
    return places;
}

bool AffecteTabTypeColArr(TRecTab& rec, int maxArr)
{
    // A count of 0 still tests column 1, and 20 stops at 12.
    const int n = std::clamp(maxArr, 1, 12);
    for (int i = 1; i <= n; ++i)
        if (rec.TypColArr.at(i) & 3)
            return false;
    rec.TypColArr.set(1, rec.HorsData.ModeTab);
    return true;
}

bool AffecteKanTypeColArr(TRecKan& rec, int maxArr)
{
    const int n = std::clamp(maxArr, 1, 12);
    for (int i = 1; i <= n; ++i)
        if (rec.TypColArr.at(i) & 3)
            return false;
    rec.TypColArr.set(1, rec.HorsData.ModeKan);
    return true;
}

} // namespace fer
