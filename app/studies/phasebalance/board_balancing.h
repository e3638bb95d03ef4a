#pragma once
// The balancing of one distribution: its circuits as rows, the phases the
// window assigns written back into the circuits, the rotation of its
// three-phase distributions, its phase currents and its feeding circuit.
#include "records/rec_cir.h"
#include "studies/phasebalance/equil_run.h"

#include <QString>

namespace fer {

class TDistRec;

// `noTab` is the distribution's item in the run's list (any value in
// interactive mode, which uses no list). `modifie` is set when a circuit's
// phase data changed.
void EquilibreTableau(TEquilRun& run, bool interactif1, bool global, bool interactif2, TDistRec& rec, int noTab,
                      const QString& nom, bool& modifie, uint8_t mode, TRecCir& cirAmont, bool majCirAmont,
                      bool cosDistCourante);
// Adds the report line of item k when its phases are more than 10 % apart.
void NoteDesequilibre(TEquilRun& run, int k);

} // namespace fer
