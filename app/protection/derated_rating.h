#pragma once
// The rating a protective device keeps inside its board, derated for the
// board's temperature (breakers) or by the circuit's factor (fuses, relays).
#include "records/device_records.h"
#include "records/dist_parts.h"

#include <cstdint>

namespace fer {

struct TDtaCons;

// The derated rating (A) of a device of a kind: 0 for devices without a
// rating, −1 for a kind that is not handled or a thermal relay number beyond
// the loaded relay file. `relayNo` is the circuit's thermal relay in the
// loaded thermal-relay file (0: none).
float GetCalibreDeclasse(const TDtaCons* dta, int relayNo, int kind, const TTabOptions& options, const TTypDIS& dis,
                         double protCalibre, double fuseRating, double previous, double fuseFactor);

} // namespace fer
