#pragma once
// Checks of a circuit's reduced neutral and protective conductors, and of the
// let-through energy that its receiver withstands.
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// False, with "La section du neutre et/ou du PE ne peut pas être inférieure à
// celle des phases." when `report` is set, when the standard does not allow a
// neutral or PE of section `section` (mm², `nbCond` conductors) under the
// circuit's phase section.
bool VerifSectionNPE(TProjectDocument& doc, const TRecCir& rec, int nbCond, bool report, double section);
// A reduced neutral or PE is allowed for `nbCond` phase conductors of
// `sectionPhase` mm², the neutral protection `protNeutre` and the receiver kind.
bool IsSectionReduiteAutorisee(const TProjectDocument& doc, int nbCond, int protNeutre, int typRecepteur,
                               double sectionPhase);

// What the check of a receiver's admissible I²t reads on the protection's
// curves; an unset or failing reader is an unknown value, never 0.
struct TLectureI2t {
    // The protection holds an I²t curve.
    std::function<bool(TProjectDocument& doc, const TRecCir& rec)> AvecCourbeI2t;
    // The let-through energy (A²s) at `current` (A) on the I²t curve, with the fuse limitation.
    std::function<bool(TProjectDocument& doc, const TRecCir& rec, double current, double& i2t)> I2tCourbe;
    // The operating time (s) of the circuit's protection at `current` (A).
    std::function<bool(TProjectDocument& doc, const TRecCir& rec, double current, double& seconds)> TempsCoupure;
};
// The readers in use (set by the protection curves).
TLectureI2t& LectureI2t();

// Compares the let-through energy of a fuse at the circuit's maximum current
// with the receiver's admissible I²t (or that of the board it feeds), marks the
// circuit (I2tURSupI2tRec) and reports when it is not 1.2 times larger.
void VerifI2tRecepteur(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
