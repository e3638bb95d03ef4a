#pragma once
// Recalculation marks: a distribution, what it feeds and the circuits that
// feed it marked to recalculate after an edit, and the whole project.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
class TDistribWalk;

// Marks distribution `lRepTab` (or its busbar `jdbAval`) and what it feeds in
// supply mode `modeCir`, while the document's DistribARecalculer switch is
// on; turns the switch off. A busbar loop or a missing busbar gives its text
// in `erreur` (the marks are made all the same).
void DistribARecalc(TProjectDocument& doc, const QString& lRepTab, const QString& jdbAval, uint8_t modeCir,
                    bool refreshSpread, QString& erreur, bool aRecalcCirAlim);
// One distribution and, recursively, those fed from it in normal (isNorm) or
// backup supply. A loop of distributions ends with C104 (said once).
void DistribARecalcPrim(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim);
void DistribARecalcPrim(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim,
                        TDistribWalk& walk);
// The whole project from the boards of both supplies, as the undo step
// "Affaire à recalculer"; with genARecalc the supplies too.
void AffaireArecalculer(TProjectDocument& doc, bool genARecalc);
// Marks the circuits that feed distribution `repere` (both feeders of a board).
void AReCalculerCirAlimTab(TProjectDocument& doc, const QString& repere, bool recalcSource);
// Marks feeding circuit `numCir` (1-based; none: the supply whose main board
// `repTab` is, with recalcSource). A circuit not in state 0 is left.
void AReCalculerCirAlim(TProjectDocument& doc, const QString& repTab, int numCir, bool recalcSource);
// Marks the distributions fed from `repere`, recursively, and writes their records' state.
void MarkFedDistributions(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim);
// Writes state 2 into the records of the distributions whose item is in state 2.
void MajRecalcTabs(TProjectDocument& doc);

} // namespace fer
