#pragma once
// The project's circuits moved to the installation methods of a new
// standard, after the supply's standard changed.
namespace fer {

class TProjectDocument;

// Every circuit takes the method mapped from its own under the old standard
// (`codeNormeOld`), its correction factors back to 1 and its grouping factor
// computed again for the new method (the project's standard file, a fixed
// grouping, the circuit's own grouping kept). Returns the circuits written.
int MappingMDP(TProjectDocument& doc, int codeNormeOld);

// OK in the supply dialog: the circuits are mapped when the standard moved
// from one of the older French codes to one of the current ones and the
// dialog changed something.
bool MappingModesPose(TProjectDocument& doc, int codeNormeOld, int codeNormeNew, bool modified);

} // namespace fer
