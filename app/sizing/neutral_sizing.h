#pragma once
// The neutral of a link: how many conductors in parallel a separately sized
// neutral of single-core cables needs once the phases are sized, and the
// smallest neutral section below the phase section that the standard and the
// neutral checks allow.
namespace fer {

class TProjectDocument;
struct TRecCir;

// `ligne` the governing criterion's row of the solution table; `choix` the sizing's choice flag.
void ChoixNbParalleleNeutre(TProjectDocument& doc, TRecCir& rec, int ligne, bool choix);
// Applies n neutral (and phase) conductors from the solution table; n < 0: no count fits (IErrDon 40).
void AppliqueNbParallele(TProjectDocument& doc, TRecCir& rec, int n, int ligne);
// True when the neutral ends thinner than the phase. `parPhase` takes the
// phase position from SPHX first.
bool CalculSectionNeutreReduite(TProjectDocument& doc, TRecCir& rec, bool parPhase);

struct TReductionNeutre {
    bool reduit = false, encore = false, fin = false;
};
// One step of the reduction of the neutral (NBCNX, SNX, NumCabN of the state).
TReductionNeutre ReductionSectionNeutre(TProjectDocument& doc, int posPhase, bool neutreForce, int nbPhase,
                                        double coefExp, int nbNeutreForce);

} // namespace fer
