/*
 * Joins only the names that are not empty: "A" and "B" give "A/B", "A" alone gives "A", none gives
 * an empty text.
 */
#include "boardforms/board_feeders_caption.h"

#include <QStringList>

namespace fer {

QString BoardFeedersText(const QString& normal, const QString& backup)
{
    QStringList names;
    for (const QString& name : {normal, backup})
        if (!name.isEmpty())
            names << name;
    return names.join(QLatin1Char('/'));
}

} // namespace fer
