#pragma once
// Whether an installation method suits the conductors asked for.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;

// A method made for no particular conductor kind (0) suits every cable;
// otherwise it suits the conductor kind it names.
bool IsPosesOk(const TProjectDocument& doc, TModePol asked, uint8_t methodKind);

} // namespace fer
