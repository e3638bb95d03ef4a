#pragma once
// The phase balancing of a whole project: for the backup network and then
// the normal one, every distribution balanced from the deepest level up, its
// phase currents written into its record, the phase texts carried down the
// tree, and the report of the boards left more than 10 % unbalanced.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;

// True when the run met an error and the project stays to be balanced
// (callers store it in the to-balance flag), false when it finished or had
// nothing to do.
bool EquilibreReseau(TProjectDocument& doc, bool avecDialogue, bool majCirAmont, bool depuisBilan,
                     bool cosDistCourante);
// The adjustment entry of a distribution (0-based), -1 when none.
int NoOptAdjust(const TProjectDocument& doc, const QString& repere);
// The report of the unbalanced boards: a window when `fenetre` (the balancing
// command), else, or while the project ignores alerts or no one can see it,
// the calculation log.
void AfficheDesequilibres(TProjectDocument& doc, const QStringList& lignes, bool fenetre);
// Receives the report in tests in place of the window.
std::function<void(const QString& caption, const QStringList& lignes)>& RapportDesequilibresHook();

} // namespace fer
