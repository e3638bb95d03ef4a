/*
 * Turns "caption|patterns" pairs into the single ";;" list Qt reads, walking the split parts two
 * at a time.
 */
#include "mainwindow/dialog_filters.h"

#include <QStringList>

namespace fer {

QString QtDialogFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList out;
    // A trailing "|" leaves one empty part without a partner, and the i + 1 bound drops it.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (caption.isEmpty() && patterns.isEmpty())
            continue;
        if (caption.contains(QLatin1Char('(')) || patterns.isEmpty())
            out << caption;
        else
            out << caption + QStringLiteral(" (") + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace fer
