// The admissible-current sizing variant of each installation-design standard.
#pragma once

#include "kelvra/qve_iz_sizing.h"

namespace qv::elec::detail {

bool HasIzSizingVariant(uint16_t standardId);
// The variant of the standard's own identifier; null for another identifier
// or when memory runs out.
QVIzSizing* MakeIzSizingVariant(QVStandardForInstallDesign* standard, ICalcEngineClient* client);

} // namespace qv::elec::detail
