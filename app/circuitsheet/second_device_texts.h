#pragma once
// What the rows of a circuit's second device show: its kind and the poles
// it breaks by their names, as the main device's rows name theirs (the
// kinds of the protection symbols, the pole list of a device without trip
// units), and the codes a name chosen, or a number typed, stands for.
#include "protection/field_texts.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fer {

// The kind's name (a code without a name shows as its number; 0 as nothing).
QString TexteTypeAppareil2(int type);
// The names offered, line i for kind i + 1.
QStringList TypesAppareil2();
// The kind of a name chosen among `choices`, or of a number typed.
std::optional<int> CodeTypeAppareil2(const QString& text, const QStringList& choices);

// The poles' name (0 as nothing; a code the list lacks shows as "???", as for the main device).
QString TextePolesAppareil2(int code, const QString& language = {}, const TPickList& lists = DataModulePickList());
// The names offered, in the list's order.
QStringList PolesAppareil2(const QString& language = {}, const TPickList& lists = DataModulePickList());
// The code of a name chosen among the list's, or of a number typed.
std::optional<int> CodePolesAppareil2(const QString& text, const QString& language = {},
                                      const TPickList& lists = DataModulePickList());

} // namespace fer
