#pragma once
// Diagram order of a project's lists: the boards and busbar trunkings in the
// order of the supply tree, the circuits in the order their distributions'
// diagrams show them. The orders live in the lists (and the distribution
// tabs); they reach the project file when the lists are written.
#include <QString>

namespace fer {

class TProjectDocument;

// Supply-tree order of the boards and busbar trunkings. With `aucunTri`, a
// pre-order walk from the main board of the normal supply (children in
// circuit-list order), then the distributions that only the backup supply
// reaches, in backup-tree order. Without it the lists' present (sorted) order
// decides inside the tree: the distributions of one supply (`normalDabord`:
// the normal one first), their main board first and each one's children
// gathered after it, then those of the other supply not yet placed. The order
// is applied only when it places every distribution exactly once; the number
// placed, else 0.
int TriDistribSuivantSchema(TProjectDocument& doc, bool aucunTri, bool normalDabord);

// Diagram order of the circuits. Without `distrib`: those of every board,
// then of every busbar trunking, applied only when it holds every circuit of
// the project exactly once. With it: that distribution's circuits, in one
// block where its first circuit stood, those its diagram does not show after
// every other circuit. The number of circuits, else 0 (nothing changed). The
// current distribution's rows are rebuilt in every case.
int TriCirsSuivantSchema(TProjectDocument& doc, const QString& distrib = QString());

// Makes the board or busbar trunking `name` (any case) the current
// distribution; false, and the current one cleared, when there is none.
bool SetCurrentDistribution(TProjectDocument& doc, const QString& name);

} // namespace fer
