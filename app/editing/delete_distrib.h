#pragma once
// Deletion of a distribution (board, LV/LV transformer, busbar trunking) with
// its feeders, circuits and UPS as one undo step, and the removal of the
// backup supply.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the distribution holds circuits and every one is locked.
bool IsDistribVerrouille(TProjectDocument& doc, const QString& reference);

// The item at 1-based `index` of the board list (types 6, 9, 26, 28) or of the
// busbar-trunking list (7, 27), its circuits, associated circuits and UPS;
// false when the list refused (what hangs on it then stays).
bool EffaceTab(TProjectDocument& doc, int index, uint8_t typeDistrib, bool forceDel);
// The board or busbar trunking of that reference, as the step "Saisie distribution <ref>".
bool EffaceTab(TProjectDocument& doc, const QString& name, bool forceDel);
// The distribution fed by the circuit (the circuit sheet's deferred deletion).
void EffacerAval(TProjectDocument& doc, const TRecCir& rec);

// Deletes a distribution and what hangs on it after asking, as the step
// "Suppression d'une distribution <name>". An empty name asks which one
// (`choose`, given the tab captions and the current one; none: nothing).
// The main boards of the supplies are never deleted here; a locked one only
// when `forced` (Shift and Control held).
bool EffaceDistrib(TProjectDocument& doc, QString delName, bool forced,
                   const std::function<bool(const QStringList& names, QString& chosen)>& choose = {});

// Removes the backup supply: the backup-only distributions and circuits go,
// every other becomes normal-only and to recalculate ("Suppression du secours").
void SupprimeScr(TProjectDocument& doc);

} // namespace fer
