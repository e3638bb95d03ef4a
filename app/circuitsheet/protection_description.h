#pragma once
// The one-line description of a circuit's protective device: its three
// family texts, its rating, its neutral protection and its marks, e.g.
// "DX3 C 16A 1P+N [Q1 / KM1]".
#include "protection/field_texts.h"

#include <QString>

namespace fer {

struct TProtFiles;
struct TRecCir;

// The description of the protection of `rec`; `pf` the project's device
// files (the catalogue file's format decides the neutral text), `language`
// that of the pick lists `lists`. Empty for a circuit without protection
// (kind 15) and for a protection without a device (no reference, no family,
// no rating: released by a change of kind until one of the new kind is chosen).
QString ProtectionDescription(const TRecCir& rec, TProtFiles& pf, const QString& language = QStringLiteral("FRA"),
                              const TPickList& lists = DataModulePickList());

} // namespace fer
