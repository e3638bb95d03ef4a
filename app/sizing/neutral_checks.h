#pragma once
// Small rules of the link sizing around the neutral (and PEN) conductor and
// conductors in parallel: the neutral's overload current and required
// section, the neutral checks, the advice about the symmetry factor, the
// neutral and PE following the phases, and the copy of calculated values
// into the forced-value record.
#include "calcrules/voltage_drop_sizing.h"

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecCan;
struct TCirResultForc;

// The current of the neutral's overload check (A).
double CalculISurchNeutreProt(TProjectDocument& doc, const TRecCir& rec);
// The neutral section (mm²) its overload current asks, 0 when the neutral
// need not carry it; `checkLoaded` counts a loaded neutral of three-phase contents.
double SectionNeutreRequise(TProjectDocument& doc, TRecCir& rec, bool checkLoaded);
// False when the neutral is thinner than it must be; with `report` sets
// IErrDon 48 (when 0) and reports a forced neutral once (48 into `reported`).
bool VerifSectionNeutre(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& reported, bool checkLoaded,
                        bool report);
// The neutral's section check and, when the circuit checks short circuits,
// its thermal stress at the minimum short-circuit currents.
bool VerifNeutre(TProjectDocument& doc, TRecCir& rec, bool checkSection, bool checkShortCircuit);
// Information that the standard asks for the symmetry factor of parallel conductors.
void VerifCoefSymetrie(TProjectDocument& doc, TRecCir& rec, bool parallel);
// The neutral and PE take the circuit's phase section and count (a neutral
// sized by itself keeps its larger section), then the cable goes into the circuit.
void AjusteNeutrePE(TProjectDocument& doc, TRecCir& rec);
// Each value of `forc` whose forcing flag is off takes the calculated one.
void CopieSectionsCalculees(const TRecCan& can, TCirResultForc& forc);

} // namespace fer
