#pragma once
// The cross-section of a circuit's protective conductor: its check, its
// reduction when allowed, the least section of the one-PE option and of the
// transformer-to-main-board link.
#include "calcrules/voltage_drop_sizing.h"
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// Codes of CodeVerifPE.
enum : int {
    kPEConforme = 0,
    kPEContrainteFin = 1,       // thermal stress at the end
    kPETempsCoupure = 2,        // disconnection time
    kPEContrainteFinTemps = 3,  // both
    kPEChuteTension = 4,        // voltage drop of a d.c. circuit
    kPEContraintePE = 5,        // thermal stress on the earth fault
    kPENonProtegeSurcharge = 6, // not protected by the overload protection
    kPETableau541 = 7,          // least section of table 54.1
    kPETableauTT = 8,           // least section in TT
    kPEReductionRefusee = 9,    // a reduced PE the standard does not allow
};

// Checks (and, when not forced, chooses and reduces) the PE of the circuit;
// `skipPEN` leaves a PEN to the neutral rules. Returns the verdict, `verdict`
// when nothing refused the PE.
bool VerifSectionPE(TProjectDocument& doc, TRecCir& rec, bool skipPEN, bool verdict, TErreursSignalees& deja);
// The code of the check of the present PE for the earth-fault protection kind `typeProtDefaut`.
int CodeVerifPE(TProjectDocument& doc, TRecCir& rec, int typeProtDefaut);
// Steps the PE down while the checks allow it; true when it ends below the
// phase position. `peValues`: the PE slots already hold the PE values.
bool ReduitSectionPE(TProjectDocument& doc, TRecCir& rec, bool peValues);
// The least PE of table 54.1 and of the one-PE option: 0 fits, 7 below table
// 54.1 (or the option cannot be met), 8 below the TT minimum.
int VerifOptionNbPE(TProjectDocument& doc, TRecCir& rec);
// The least PE section (mm² per conductor, a listed one) of table 54.1 for
// the circuit's phases and `nbPE` conductors; 0 when it cannot be found.
double SectionPEMinimale(TProjectDocument& doc, const TRecCir& rec, int nbPE);
// The PE section (mm²) of a transformer-to-main-board link described by `rec`.
float CalculSectionPESource(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
