#pragma once
// Look-ups over the index items of a project's route sections, built once for
// a calculation: the sections ending at a place, in list order (places
// compared without regard to case).
#include <QHash>
#include <QString>
#include <vector>

namespace fer {

class TListChemins;

class TRouteEnds {
public:
    explicit TRouteEnds(const TListChemins& list);
    // The sections ending at `place`, in list order (none: empty).
    const std::vector<int>& EndingAt(const QString& place) const;
    // The first and the last of them, 0 when none.
    int FirstEndingAt(const QString& place) const;
    int LastEndingAt(const QString& place) const;

private:
    QHash<QString, std::vector<int>> FEnds;
    std::vector<int> FNone;
};

// The key of a place in the look-ups.
inline QString PlaceKey(const QString& place) { return place.toUpper(); }

} // namespace fer
