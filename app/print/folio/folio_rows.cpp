/*
 * Reads the limits of the band and works out where its kept rows are drawn.
 */
#include "print/folio/folio_rows.h"

#include <QStringList>
#include <QVector>

namespace fer {

// Blanks around the numbers are accepted and the limits may be equal; 1500,1200 gives none.
std::optional<std::pair<int, int>> ParseRowBand(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okTop = false, okBottom = false;
    const int top = parts[0].trimmed().toInt(&okTop), bottom = parts[1].trimmed().toInt(&okBottom);
    if (!okTop || !okBottom || bottom < top)
        return std::nullopt;
    return std::pair(top, bottom);
}

QHash<int, int> CompactRows(const QMap<int, TBandRow>& rows)
{
    // The places are the rows' own baselines, top down; the kept rows take them in order.
    QVector<int> places;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        places << it.key();
    QHash<int, int> at;
    int next = 0;
    // With rows at 100, 140 and 180 and 140 blank, 100 stays and 180 moves to 140. At most one
    // place is taken per row, so next stays within places.
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->hasField && !it->printed)
            continue;
        at.insert(it.key(), places[next++]);
    }
    return at;
}

} // namespace fer
