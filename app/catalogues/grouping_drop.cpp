/*
 * Turns a drop position into a place in the grouping, and builds the changed field list on a copy,
 * so the caller's list stays as it was.
 */
#include "catalogues/grouping_drop.h"

#include <algorithm>

namespace fer {

TGroupingDropPlace GroupingDropPlace(const std::vector<TGroupingButtonSpan>& buttons, int count, int x, int emptyX)
{
    for (const TGroupingButtonSpan& b : buttons)
        if (x < (b.Left + b.Right) / 2)
            return {b.Place, b.Left};
    // back() below needs at least one button.
    if (buttons.empty())
        return {count, emptyX};
    return {count, buttons.back().Right};
}

QStringList GroupingWithFieldAt(const QStringList& grouping, const QString& field, int place)
{
    QStringList result = grouping;
    place = std::clamp(place, 0, int(result.size()));
    int was = -1;
    for (int i = 0; i < int(result.size()) && was < 0; ++i)
        if (result[i].compare(field, Qt::CaseInsensitive) == 0)
            was = i;
    QString kept = field;
    if (was >= 0) {
        kept = result.takeAt(was);
        // `place` was counted with the field still in the list: moving A to 3 in A, B, C first
        // leaves B, C, so 3 becomes 2 and gives B, C, A.
        if (was < place)
            --place;
    }
    result.insert(place, kept);
    return result;
}

QStringList GroupingWithout(const QStringList& grouping, const QString& field)
{
    QStringList result = grouping;
    result.removeIf([&field](const QString& f) { return f.compare(field, Qt::CaseInsensitive) == 0; });
    return result;
}

} // namespace fer
