#pragma once
// The receiver panel's handlers of the circuit sheet that change the record
// alone: the harmonic class, the intermittent operation, the looped circuit,
// and the charging-point catalogue a circuit names. No widget.
#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

// The smallest harmonic rate (%) the field accepts under harmonic class `type`.
constexpr uint8_t TauxHarmoMin(uint8_t type) { return type == 5 ? 46 : 34; }

// A new harmonic class: the device is no longer locked, a costing-tool
// choice returns to automatic, and the rate takes the class's smallest
// accepted value. The minimum.
uint8_t SetHarmonique(TCirFormModel& model, uint8_t type);

// The harmonic rate typed (%): within the class's smallest accepted value
// and 100.
void SetTauxHarmo(TCirFormModel& model, int percent);

void SetCirIntermitent(TCirFormModel& model, bool checked);

// A looped circuit's first receiver lies within half the loop: the distance
// is brought back to half the length, with `message` telling it.
void SetCirBoucle(TCirFormModel& model, bool checked, QString& message);

// The charging-point catalogue of `rec` in the catalogue folder `baseFolder`:
// a name that is not a bare file name of that folder, or a file that is not
// there, is replaced by the project's default file, and `message` tells it.
// True when the record's file was replaced.
bool VerifFichierIrve(TProjectDocument& doc, TRecCir& rec, const QString& baseFolder, QString& message);

} // namespace fer
