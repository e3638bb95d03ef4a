#pragma once
// One value given to many circuits: the per-circuit assignment handlers the
// assignment tool calls for every circuit of its scope, and the forcing of
// the boards' protections. A handler decides whether the circuit may take the
// value; it answers true only when it changed the circuit and wrote it.
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// A handler applied to circuit `rec` (number `cirIndex` of the circuit list).
using TAffecterEvent = std::function<bool(TRecCir& rec, int32_t cirIndex)>;

// Refreshes the circuit's index entry (its file position kept) and writes it.
bool EcritureCircuitApresAffectation(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex);

bool ForceProtCir(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, bool force);
bool ForceCable(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, bool force);
bool AffecterIndiceRev(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, const QString& indice);
bool AffecterModeAlim(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, std::uint8_t mode);
// `kind`: 0 none, 1 measured, 2 bare copper.
bool AffecterReseauTerre(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, std::uint8_t kind);
bool SupprimerConso(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex);

// Forces (or releases) the protections of the boards as the undo step
// "Forçage de la protection des tableaux": `etendue` 0 and 1 the current
// distribution, 2 every board. True when a board changed.
bool ForceProtTab(TProjectDocument& doc, std::uint8_t etendue, bool forcer);

// Whether distribution `aDistrib` (empty: the current one) holds a capacitor
// bank supplied in `modeCir` (or in both modes).
bool DistribContientCondo(TProjectDocument& doc, std::uint8_t modeCir, const QString& aDistrib);

} // namespace fer
