#pragma once
// Temperature correction factors of cables and busbar trunkings and their
// inverse, and the section step of the sizing loops.
#include <QString>

namespace fer {

class TProjectDocument;

// The maximum admissible temperature of an insulation (°C), 0 when unknown:
// the catalogue's, else the "(90°C)" of the name.
int TempMaxIsolant(TProjectDocument& doc, const QString& isolant);
// Factor of a cable at ambient temperature `ta` (ground reference when buried); 1 on failure, with a warning.
float CalculKT(TProjectDocument& doc, const QString& isolant, double ta, bool enterre);
float CalculKTKana(TProjectDocument& doc, double ta, bool enterre, double tmax);
// The ambient temperature for a factor; 1 for an unknown insulation, Tmax for a factor not above 0.
float CalculTempAmbiante(TProjectDocument& doc, const QString& isolant, bool enterre, double k);
float CalculTempAmbianteKana(TProjectDocument& doc, bool enterre, double tmax, double k);
// The next larger catalogue section, or one more conductor in parallel from the
// switching section when the largest is reached; false (nothing changed) at the limit.
bool IncrementeNbParallele(TProjectDocument& doc, double& section, int& nbParallele, int& position, int limite);

} // namespace fer
