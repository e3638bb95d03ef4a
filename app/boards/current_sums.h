#pragma once
// The current sums of a distribution: the currents of its circuits summed as
// active and reactive components for one side (normal or backup), with the
// available current, the thermal ratio and the power balance; and the
// available current under a busbar.
#include "records/dist_parts.h"
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Supply modes summed: bit m for mode m (normal side modes 1 and 2, backup side 2 and 3).
inline constexpr uint8_t kModesNormal = (1u << 1) | (1u << 2);
inline constexpr uint8_t kModesSecours = (1u << 2) | (1u << 3);

// Sums the circuits of `doc` (the project the distribution belongs to).
void CumulIPhases(TProjectDocument& doc, const QString& repTab, TContenu contenu, float& irThSurIz, uint8_t modes,
                  TBilanPuissance& bilan, float us, bool vide, float iAutorise, float& iDispo, float& sigmaI,
                  float& cosPhi, float kFoist, float inSurch);

// A distribution side's available current from its allowed and summed
// currents: 0 for an empty balance, else allowed − summed to the nearest
// ampere (halves to even).
float IDisponibleBilan(bool vide, float iAutorise, float sigmaI);

// The powers of a distribution side's balance, in the project's balance
// unit, at the side's power factor: allowed, available and summed powers,
// and the current and power without the compensation the balance holds
// (`bilan.CompensationPReactive`). The one rule of the calculation, the
// balancing and the displays.
void PuissancesBilan(const TProjectDocument& doc, float us, TContenu contenu, float iAutorise, float iDispo,
                     float sigmaI, float cosPhi, TBilanPuissance& bilan);

// The available current under the busbar that `busbar` feeds on distribution `repTab`.
void CalculIDispoSousJdB(TProjectDocument& doc, TRecCir& busbar, const QString& repTab, double factor);

// The contents board `rec` receives from its feeders: `defaut` (the backup
// side's with `backup`) unless two different feeders combine theirs (a
// supply giving its own); under a direct-current battery supply the board's
// contents and the result become two-pole.
TContenu GetPolariteAmont(TProjectDocument& doc, TRecTab& rec, TContenu defaut, bool backup);

} // namespace fer
