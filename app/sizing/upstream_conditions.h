#pragma once
// What lies upstream of a circuit or a distribution: a UPS on its supply
// paths, a voltage above the conventional touch-voltage limit, the voltage
// drop of a drive that feeds it, the merged contents of its two supplies, the
// magnetic tolerance ratio, and the messages that say where the overload
// protection of a circuit is.
#include "records/rec_cir.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// No UPS stands on the supply paths of distribution `name` (mode 1 normal,
// 2 both, 3 backup); true at once when the distribution holds one itself.
bool SansASIAmont(TProjectDocument& doc, bool ownUps, uint8_t mode, const QString& name);
// One path (1 normal, 3 backup) from distribution `name` up to its supply:
// false when a board on it holds a UPS, or when a distribution comes back
// (the path loops). `name` ends on the last distribution met.
bool SansASIAmontChemin(TProjectDocument& doc, QString& name, int path);

// The circuit's voltage (upstream data) exceeds the conventional limit
// voltage of code `ulCode` (1 50 V a.c., 2 25 V a.c., 3 120 V d.c., 4 60 V d.c.).
bool IsTensionSupUL(const TProjectDocument& doc, uint8_t ulCode);

// The voltage drop (%) of the drive that feeds the circuit, or of the circuit
// itself when it is a drive circuit; false when none.
bool GetDUVariatAmont(TProjectDocument& doc, const TRecCir& rec, float& du);

// The contents of a distribution fed by a normal and a backup supply.
TContenu FusionContenuSources(TContenu normal, TContenu backup);

// Ratio of the magnetic tolerances of a device of kind `kind` with the
// tolerance setting `settingCoef` over the upstream one (`settingTol`); 1
// when it cannot be computed.
double RapportTolMag(const TProjectDocument& doc, int kind, double settingTol, double settingCoef);

// Says where the overload protection of the circuit is: mode 0 to the
// calculation log ("est"), any other mode in a message box ("sera").
void VerifPosThermique(TProjectDocument& doc, TRecCir& rec, int mode);

// The calculation log's notice for a circuit whose overload protection is
// the drive's: a circuit behind a drive, or with its own, whose overload
// protection is placed in the drive, and a drive-style circuit protected
// downstream in its drive; only when the circuit is checked for overloads.
void VerifSurchargeVariateur(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
