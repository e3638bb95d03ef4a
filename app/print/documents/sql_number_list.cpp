/*
 * Parses each item and prints it again as an integer, so the input's own text never reaches the
 * SQL: "3, x,07" gives "3,7".
 */
#include "print/documents/sql_number_list.h"

#include <QStringList>

namespace fer {

QString SqlNumberList(const QString& list)
{
    QStringList out;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (ok)
            out << QString::number(n);
    }
    return out.isEmpty() ? QStringLiteral("-1") : out.join(QLatin1Char(','));
}

} // namespace fer
