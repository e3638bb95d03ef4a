#pragma once
// The walk that pushes the voltages of a distribution down to the boards and
// busbar trunkings it feeds. Each distribution is visited at most once, so a
// loop in the network cannot make the walk run for ever.
#include <QString>

namespace fer {

class TProjectDocument;
union TTRec;

// Updates the voltages of every board and busbar trunking fed from `dist`.
void MajTensionsAval(TProjectDocument& doc, const TTRec& dist);
// Runs MajTensionsAval on every distribution of the project, level by level
// from the main boards of the supplies (TIndexNS), boards before trunkings.
void CalculAvalSource(TProjectDocument& doc);
// Runs MajTensionsAval on the distributions fed from `reference`, recursively.
void ParcourtAval(TProjectDocument& doc, const QString& reference);

} // namespace fer
