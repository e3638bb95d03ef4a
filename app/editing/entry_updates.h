#pragma once
// What follows the commit of a circuit: the allowed current of the
// distribution it feeds, its linked circuit, the circuits of a busbar whose
// drive attribute changed, the backup branches under a board.
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// The allowed current of board `tabAval` fed by `cir` by its supply mode: its
// design current, or for an LV/LV transformer PTrBT × 1000 / UsTab / k
// (k = √3 for three-phase contents); 0 when the voltage is 0.
void AffecterIAutoriseTab(TTRec& tabAval, const TRecCir& cir);
void AffecterIAutoriseKan(TTRec& kanAval, const TRecCir& cir);
// Re-reads, updates and writes the distribution fed by `cir`.
void MajBilanAval(TProjectDocument& doc, const TRecCir& cir);
// A circuit by its GUID: its number in the circuit list, or its position in
// the associated-circuit list above kAssocCirBase; 0 when neither holds it.
int CircuitByGuid(TProjectDocument& doc, const QString& guid);
// The link of the committed circuit (FRecFer.DonEcranCir) against OldCur.
void MajCircuitLie(TProjectDocument& doc);
// The circuits of a busbar whose drive attribute turned on or off.
void CheckVariateurJdB(TProjectDocument& doc, const TRecCir& cirInitial, TRecCir& cirNew);
// Backup-only board feeders left under a board that became normal-only go,
// walking down the distributions (each entered once).
void CheckSecoursArbo(TProjectDocument& doc, const QString& oldRepAval);

} // namespace fer
