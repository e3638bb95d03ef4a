#pragma once
// The pick lists of the program's data module that the circuit sheet and the
// compliance sheet show coded fields with (code n is line n - 1).
#include <QString>
#include <QStringList>

namespace fer {

// The lines of field `field` of table `table` ("CI" circuits, "WRK" work
// lists, "KAN" busbar trunkings) in the program's language; empty without the
// program's database.
QStringList SheetPickList(const QString& table, const QString& field);

} // namespace fer
