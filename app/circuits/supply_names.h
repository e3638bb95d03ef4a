#pragma once
// The names of a project's two supplies: reserved names that no circuit mark
// and no automatic distribution name may take.
#include <QString>

namespace fer {

class TSourceData;

// The supply's name (its record's Repere), empty without a supply.
QString SupplyName(const TSourceData* source);
// Whether `name` (not empty) equals, ignoring case, the name of one of the supplies.
bool IsSupplyName(const TSourceData* normale, const TSourceData* secours, const QString& name);

} // namespace fer
