#pragma once
// The spacing choices of the grouping description: the lists the spacing of
// circuits and of conduits is chosen from (a spacing value is the 1-based
// position in its list), by the kind of the current method row.
#include <QString>
#include <QStringList>

namespace fer {

class TModePose;

// The reference standards of the grouping rules on cable trays.
bool IsNormeReference(int codeNorme);
// Spacing of conduits for the table's current row.
QStringList IntitulesConJoints(const TModePose& table);
// Spacing of circuits for the table's current row, method `codePose`.
QStringList IntitulesCabJoints(const TModePose& table, const QString& codePose, int codeNorme);

} // namespace fer
