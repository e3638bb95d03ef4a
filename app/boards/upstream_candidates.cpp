/*
 * Collects the marks in one pass over the index, in list order.
 */
#include "boards/upstream_candidates.h"

#include "document/afr_list_items.h"

#include <QRegularExpression>
#include <QStringList>

namespace fer {

QString ListeAmontsIndex(const TAfrListItems& list, const QString& amontsExclus, uint8_t modeDist)
{
    // Splitting at either character and skipping empty parts accepts CR, LF and CRLF alike, so
    // text returned by this function can serve as an exclusion list.
    const QStringList excluded = amontsExclus.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    QString out;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        const uint8_t m = item->Distrib.ModeSecTab;
        if ((m == 2 || m == modeDist) && !excluded.contains(item->Repere.text(), Qt::CaseInsensitive))
            out += item->Repere.text() + QLatin1Char('\r');
    }
    return out;
}

} // namespace fer
