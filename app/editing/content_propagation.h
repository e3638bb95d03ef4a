#pragma once
// Conductor contents carried down the distribution tree: a distribution takes
// the contents of the circuit that feeds it, and the circuits under it are
// adapted to its phases, level by level. Every walk enters a distribution
// once; a loop of distributions ends with C104.
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// The phase kind a contents code gives a distribution or busbar; false for
// contents that leave the arrangement as it was (tcNeant, tc1P, tc1PT).
bool PhaseOfContenu(TContenu contenu, TPhase& phase);

// The phase kind, neutral, protective conductor and phase distribution of a
// board or busbar trunking from its contents.
void DerivePhasesFromContents(TTRec& dist);

// The distribution fed by circuit `repere` in normal (isNorm) or backup supply.
QString TabSuivCirMode(TProjectDocument& doc, const QString& repere, bool isNorm);

// Pushes the contents of the circuit being edited (FRecFer.DonEcranCir) into
// the distribution it feeds (`recDistr`, or read when none), then down.
void AffectCabContenu(TProjectDocument& doc, TTRec* recDistr = nullptr);
// The circuits of distribution `aval` adapted to its phases, and the walk below
// the distributions they feed.
void AffectPolCirAval(TProjectDocument& doc, const TTRec& amont, const TTRec& aval);
// The circuits of busbar circuit `aCir` on board `amont`, adapted to the busbar.
void AffectPolCirAvalJdb(TProjectDocument& doc, const TTRec& amont, const TRecCir& aCir);

// Whether two service voltages differ, a board's against a busbar trunking's
// by their own fields.
bool ServiceVoltagesDiffer(const TTRec& amont, const TTRec& aval);

} // namespace fer
