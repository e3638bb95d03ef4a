/*
 * Consumes a line field by field; once the line is empty, each further call gives "0" without
 * signalling the end.
 */
#include "helpers/tab_fields.h"

namespace fer {

QString LitChampTab(QString& line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    QString field = tab < 0 ? line : line.left(tab);
    line = tab < 0 ? QString() : line.mid(tab + 1);
    if (field.isEmpty() || field.contains(QLatin1Char(' ')))
        return QStringLiteral("0");
    return field;
}

} // namespace fer
