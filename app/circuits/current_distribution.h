#pragma once
// The circuits of a project window's current distribution: their numbers row
// by row and the busbar tree of the busbars among them.
namespace fer {

class TProjectDocument;

// Rebuilds the circuit numbers of the current distribution and its busbar tree.
void BuildIdxCir(TProjectDocument& doc);
// Rebuilds the busbar tree and busbar register of the current distribution.
void CreateJdbTree(TProjectDocument& doc);

} // namespace fer
