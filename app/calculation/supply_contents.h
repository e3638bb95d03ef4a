#pragma once
// Conductor contents of a supply.
#include "records/shared_enums.h"

namespace fer {

// The same contents with a protective conductor (3P → 3PT, 3PN → 3PNT, PN →
// PNT, 2P → 2PT, 1P → 1PT); contents that have one, or a PEN, are kept.
TContenu ContenuAvecPE(TContenu contenu);

} // namespace fer
