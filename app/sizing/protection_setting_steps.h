#pragma once
// The trip-unit steps of the breaker chosen for a circuit or for a side of a
// board's incoming protection, as the forms that edit its settings use them:
// the settings fitted to the steps before a typed value is checked, and the
// steps an editor offers.
#include <QString>

#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// Fits the settings of the circuit's breaker to the steps of its trip unit and
// records the step numbers. Nothing for another kind, a modular breaker, a
// breaker not found in its file, one without steps or one set on the console.
void AjusteReglagesCransCir(TProjectDocument& doc, TRecCir& rec);
// The same for one side of the board's incoming protection.
void AjusteReglagesCransTab(TProjectDocument& doc, TRecTab& tab, bool normal);

// The settings the circuit's breaker offers for the setting field `name`
// ("INSUR", "INCC", "Tempo", "IInstant", "zzIrDiff", "zzTempoDiff",
// "TLongRetard"), lowest first. Empty when any value of the device's range is
// typed: another field, no breaker, no step table for that setting, a linear
// step, or settings made on the console.
std::vector<double> CransOffertsCir(TProjectDocument& doc, const TRecCir& rec, const QString& name);

} // namespace fer
