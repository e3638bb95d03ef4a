#pragma once
// Conductor contents of a supply.
#include "records/shared_enums.h"

namespace fer {

// The same contents with a protective conductor (3P → 3PT, 3PN → 3PNT, PN →
// PNT, 2P → 2PT, 1P → 1PT); contents that have one, or a PEN, are kept.
TContenu ContenuAvecPE(TContenu contenu);
// The same contents without protective conductor (3PT → 3P, 3PNT → 3PN, PNT
// → PN, 3PPEN → 3PN, 2PT → 2P, 1PT → 1P); contents without one are kept.
TContenu ContenuSansPE(TContenu contenu);
// Contents with a protective conductor or a PEN: 3PT, 3PNT, PNT, 3PPEN, 2PT, 1PT.
bool ContenuAPE(TContenu contenu);
// Contents with a neutral: 3PNT, 3PN, PNT, PN.
bool ContenuANeutre(TContenu contenu);

} // namespace fer
