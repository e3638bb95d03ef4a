#pragma once
// The distributions of a phase-balancing run, the phase texts that go down
// the distribution tree and into the circuits, and the per-phase totals of
// the distribution records.
#include "records/rec_cir.h"
#include "records/shared_enums.h"
#include "studies/phasebalance/equil_run.h"

#include <QString>

namespace fer {

class TDistRec;
class TProjectDocument;

// The boards, transformers and busbar trunkings of network `mode` (1 or 3)
// into the run's list, each with the item of the distribution that feeds it.
void ConstruitListeDistrib(TEquilRun& run, uint8_t mode);
// Every board and busbar trunking loses its phase powers and absolute currents.
void RazBilansDistrib(TProjectDocument& doc);
// Clears the distribution's phase currents of the network and writes it.
void RazTotauxDistrib(TProjectDocument& doc, TDistRec& rec, uint8_t mode);
// A single- or two-phase distribution's phase currents from item `k` (its
// movable part, plus its fixed part and the write of the record with `avecFixe`).
void EcritTotauxDistrib(TEquilRun& run, TDistRec& rec, int k, uint8_t mode, bool avecFixe);
// The design current of every circuit to recalculate, from its consumption.
void RecalculeIbCircuits(TProjectDocument& doc);
// The design current circuit `rec` (number `no`) draws before it is
// calculated again: a circuit to recalculate takes the current its
// consumption gives (the record is not written). True when `rec` changed.
bool RecalculeIbCircuit(TProjectDocument& doc, int no, TRecCir& rec);
// The same for a circuit to recalculate that has no current yet (a new
// row of the quick-entry grid): a current it has, the calculation's or the
// one a balancing gave a feeder, stays. True when `rec` changed.
bool CourantAvantCalcul(TProjectDocument& doc, int no, TRecCir& rec);
// The default phase texts of every unlocked circuit (forced with `forcer`).
void InitPhasesCircuits(TProjectDocument& doc, bool forcer);
// Fits a phase text to the contents; false when the text was replaced.
bool NormaliseRepPhase(TContenu contenu, QString& text);
// The phase texts from the main boards, rotated down the three-phase tree and
// given from three-phase boards to their single- and two-phase distributions.
void PropagePhasesReseau(TEquilRun& run);
void PropageRotations(TEquilRun& run, int k, const QString& text);
void PropagePhasesAval(TEquilRun& run, int k, const QString& text);
// The circuits of distribution `dist` (and busbar `jdb` when given) take the text.
void EcritPhasesCircuits(TProjectDocument& doc, const QString& dist, const QString& jdb, const QString& text);
// A three-phase text turned by its upstream's: the currents and power factors
// move with it; empty (nothing moved) unless both texts have three digits.
QString ComposePhases(TPhaseGroup& group, const QString& own, const QString& upstream);
// The phases of text `a` as positions in the three-digit text `t`.
QString TraduitPhases(const QString& a, const QString& t);
// No circuit of `dist` hangs on the busbar named by the first n + 1
// characters of `jdb` (with `triOnly`, no three-phase one).
bool AucunCirSurJdb(TProjectDocument& doc, const QString& dist, const QString& jdb, int n, bool triOnly);
// base + the movable then the fixed currents of item `k`, each divided by x.
TCumulLig VecteursPhasesDistrib(const TEquilRun& run, int k, const TCumulLig& base, float x);
// The circuit that feeds the distribution in network `mode`, or a record
// made from the supply that feeds it directly.
void LitCirAmontDistrib(TProjectDocument& doc, const TDistRec& rec, uint8_t mode, TRecCir& out);
// The power factor a circuit counts with: its own, capped at 1, whatever the
// unit of its consumption (the calculation's board sums take the same).
float CosPhiEquil(const TRecCir& rec);
// The contents of an upstream LV/LV transformer's board, else `defaut`.
TContenu IsAmontTransfo(TProjectDocument& doc, const QString& amont, TContenu defaut);
// The reactive power of the capacitor banks of the distribution, both networks.
void MajCompensationReactive(TProjectDocument& doc, TDistRec& rec);
// The contents of the circuit that feeds an LV/LV transformer in network
// `mode` (1, 2 or 3), else `defaut`.
TContenu ContenuCirAmontTransfo(TProjectDocument& doc, const QString& dist, uint8_t mode, TContenu defaut);

} // namespace fer
