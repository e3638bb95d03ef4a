/*
 * Converts the I²t switch between its codes and the names shown in the grid. The names come from
 * the labels database through NomsI2TOnOff, and their position in the list is the code less one,
 * which both conversions rely on.
 */
#include "circuitsheet/i2t_switch_texts.h"

#include "circuitsheet/sheet_pick_lists.h"

namespace fer {

QStringList NomsI2TOnOff(const QStringList& pickList)
{
    if (pickList.size() < 2)
        return {QStringLiteral("1"), QStringLiteral("2")};
    return pickList.mid(0, 2);
}

QStringList NomsI2TOnOff() { return NomsI2TOnOff(SheetPickList(QStringLiteral("CONF"), QStringLiteral("I2TOnOff"))); }

QString TexteI2TOnOff(int code, const QStringList& noms)
{
    return code >= 1 && code <= noms.size() ? noms.at(code - 1) : QString::number(code);
}

int CodeI2TOnOff(const QString& text, const QStringList& noms)
{
    const QString t = text.trimmed();
    // Names are tried before numbers and must match exactly. With "Off" and "On", "On" gives 2,
    // "2" also gives 2, and "3" gives 0.
    const int index = int(noms.indexOf(t));
    if (index >= 0)
        return index + 1;
    bool ok = false;
    const int code = t.toInt(&ok);
    return ok && (code == 1 || code == 2) ? code : 0;
}

} // namespace fer
