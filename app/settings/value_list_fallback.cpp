/*
 * Rejoins and resplits the source's entries, so an entry holding line breaks counts as several,
 * before counting them against the fallback.
 */
#include "settings/value_list_fallback.h"

namespace fer {

QStringList ValueListOr(const std::function<QStringList(const QString& field)>& source, const QString& field,
                        const QStringList& fallback)
{
    if (!source)
        return fallback;
    QString text = source(field).join(QLatin1Char('\n'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Three lines against four fallback entries give the fallback.
    return lines.size() >= fallback.size() && !lines.isEmpty() ? lines : fallback;
}

} // namespace fer
