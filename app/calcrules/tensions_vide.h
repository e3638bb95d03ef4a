#pragma once
// Voltages of a distribution: the equality test (helpers), the no-load voltages of a
// supply or transformer from its nominal voltage, and those of a circuit.
#include "helpers/voltage_equality.h"
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// round(U × factor) (a factor of 0 counts as 1.05, halves to even); above
// 300 V brought to the nearest ten (a last digit 5 goes up).
int16_t CalculTensionVide(int16_t u, float factor);
// The no-load voltage by the standard's factor, and the transformer no-load
// voltage (factor 1.05 for standard codes 81 to 199 and above 220, the same
// value otherwise).
void SetTensionsVide(TProjectDocument& doc, int16_t u, int16_t& uaVide, int16_t& uTransfoVide);
void SetTensionsVide(TProjectDocument& doc, int16_t u, int16_t& uaVide);
// The voltages of the distribution fed by `rec` under the upstream record
// `amont`: an LV/LV transformer circuit gives the transformer's own voltages
// (from the calculation record's downstream record); otherwise the nominal
// voltage is the upstream's, phase to neutral for single-phase contents under
// a four-wire upstream, and both no-load outputs follow from it.
void GetTensionsCir(TProjectDocument& doc, const TRecCir& rec, TContenu contenuAval, const TTRec& amont, int16_t& uTransfoVide,
                    int16_t& u0, int16_t& us);

// The load voltage a circuit of contents `contenuCir` works at under an
// upstream of voltage `usAmont` and contents `contenuAmont`: phase to neutral
// (U / √3, halves to even) for a single-phase circuit (contents 5, 6, 10, 11)
// under an upstream that is not single-phase itself, its contents not yet
// given (0) counting as three-phase; the upstream's voltage otherwise.
int TensionEnChargeCir(int usAmont, TContenu contenuCir, int contenuAmont);

} // namespace fer
