/*
 * Turns the tab-ordered distributions into the flat list: it drops those of the other supply,
 * gives each one left a text key, sorts on it and reverses the result if asked. Because names,
 * kinds and currents all become text, a single string comparison serves each sort mode. No state
 * is kept between calls. StoredTreeSort validates the two saved bytes before they are cast to a
 * mode and a direction.
 */
#include "projectwindow/tree_sort.h"

#include "helpers/text_helpers.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

QString CurrentKey(float value, const QString& name)
{
    // 12.345 becomes 1234 and the key "0000001234=name". The padding makes text order follow
    // numeric order, and currents equal to the hundredth fall back to the name.
    const auto hundredths = static_cast<long long>(std::trunc(value * 100.0f));
    return PadLeftChar(QString::number(hundredths), 10, QLatin1Char('0')) + QLatin1Char('=') + name;
}

} // namespace

TSupplySet SupplySetOf(bool normalSupply) { return normalSupply ? TSupplySet{1, 2} : TSupplySet{2, 3}; }

QString DistribSortKey(TTriNodes mode, const TDistribSortEntry& entry)
{
    switch (mode) {
    case TTriNodes::tnCreation:
    case TTriNodes::tnName: return entry.name;
    case TTriNodes::tnTypeDist: return QString::number(entry.recept) + QLatin1Char('=') + entry.name;
    case TTriNodes::tnPuissance: return CurrentKey(entry.power, entry.name);
    case TTriNodes::tnConso: return CurrentKey(entry.conso, entry.name);
    case TTriNodes::tnDispo: return CurrentKey(entry.dispo, entry.name);
    default: return {};
    }
}

std::vector<TDistribSortEntry> SortedDistribList(const std::vector<TDistribSortEntry>& tabOrder, TTriNodes mode,
                                                 TTriSens sens, TSupplySet supplies)
{
    struct TKeyed {
        QString key;
        TDistribSortEntry entry;
    };
    std::vector<TKeyed> keyed;
    for (const TDistribSortEntry& e : tabOrder) {
        if (!supplies.Contains(e.modeSecTab))
            continue;
        QString key = DistribSortKey(mode, e);
        // In the two modes whose key is the bare name, this also leaves out an entry without a
        // name.
        if (key.isEmpty())
            continue;
        keyed.push_back({std::move(key), e});
    }
    if (mode != TTriNodes::tnCreation)
        std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
            return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
        });
    std::vector<TDistribSortEntry> out;
    out.reserve(keyed.size());
    for (TKeyed& k : keyed)
        out.push_back(std::move(k.entry));
    // Reversing after the stable sort also turns round the tab order of equal keys.
    if (sens == TTriSens::tsDescending)
        std::reverse(out.begin(), out.end());
    return out;
}

TTreeSort StoredTreeSort(const TOptLastUse& last)
{
    const auto mode = uint8_t(last.OrdreTriDist);
    const auto sens = uint8_t(last.SensTriDist);
    // An unusable mode discards the stored direction as well, whereas a bad direction keeps the
    // mode and only falls back to ascending.
    if (mode == uint8_t(TTriNodes::tnNone) || mode >= EnumTraits<TTriNodes>::count)
        return {};
    return {TTriNodes(mode), sens < EnumTraits<TTriSens>::count ? TTriSens(sens) : TTriSens::tsAscending};
}

} // namespace fer
