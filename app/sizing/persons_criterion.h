#pragma once
// The protection-of-persons criterion of the link sizing: the phases (or the
// protective conductor, or conductors in parallel) grow until a fault between
// a phase and the protective conductor at the end of the circuit reaches the
// device's magnetic threshold and is cleared within the standard's time.
#include "calcrules/voltage_drop_sizing.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Check codes: 0 satisfied, 6 clearing time too long, 13 fault current below the magnetic threshold.
// Leaves SUC, NBCUC and NumCabUC; `courbeB` is set (never cleared) when a
// curve C breaker makes the section grow beyond the other criteria.
uint8_t VerifMagnetiqueSection(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja, bool& courbeB);
// The check for the circuit's present conductors; `sansID` keeps the earth-fault current as it is.
uint8_t VerifContactIndirect(TProjectDocument& doc, TRecCir& rec, bool sansID);
// The clearing time is too long for the circuit (with an earth network, the
// touch voltage may accept it); leaves FRecCan.RemediationUc.
bool VerifTempsCoupureResTerre(TProjectDocument& doc, const TRecCir& rec, bool enSecondes, double tFonct, double uc,
                               double tMax);
// The conventional touch-voltage limit UL (V) of a code: 25 for 2, 120 for 3, 60 for 4, else 50.
float ValeurParType(int code);
// One enlargement step; `encore` false when nothing could grow.
void AugmenteSectionUC(TProjectDocument& doc, TRecCir& rec, bool& encore);
void AugmenteSectionUCLimitee(TProjectDocument& doc, TRecCir& rec, bool& encore);
// Row 3 of the solution table: per count, the first section the check passes.
void RemplitSolutionsUC(TProjectDocument& doc, TRecCir& rec);
// The check for n conductors of section s (the circuit takes them).
bool TestSectionUC(TProjectDocument& doc, TRecCir& rec, double s, int n);

// One step of the phases: the next listed section or one more conductor in
// parallel (limit MaxCondParalManu); false when nothing can grow.
bool IncrementePhases(TProjectDocument& doc);

} // namespace fer
