#pragma once
// The unit of a project's power balance, as the calculation and the forms
// use it: the position of the option's choice (UniteBilan, from 0: "Ampère",
// "kW", "W", "kVA", "VA", "kvar") plus 1.
#include "records/opt_calcul.h"

#include <algorithm>
#include <cstdint>

namespace fer {

// 1 the current itself, 2 kW, 3 W, 4 kVA, 5 VA, 6 kVA without cos φ.
inline std::uint8_t UniteElecBilan(const TOptBilanPuis& options)
{
    return std::uint8_t(std::min<int>(options.UniteBilan, 5) + 1);
}

// True when the balance is kept in amperes: its windows and folios show the
// currents, and their percentages are taken on the currents; otherwise on
// the powers they show.
inline bool BilanEnCourants(const TOptBilanPuis& options) { return UniteElecBilan(options) == 1; }

} // namespace fer
