/*
 * Converts supply contents to their form with or without a protective conductor, and tests them
 * for one or for a neutral. The two conversions are not inverses: 3PPEN becomes 3PN, which comes
 * back as 3PNT.
 */
#include "calculation/supply_contents.h"

namespace fer {

TContenu ContenuAvecPE(TContenu contenu)
{
    switch (contenu) {
    case TContenu::tc3P: return TContenu::tc3PT;
    case TContenu::tc3PN: return TContenu::tc3PNT;
    case TContenu::tcPN: return TContenu::tcPNT;
    case TContenu::tc2P: return TContenu::tc2PT;
    case TContenu::tc1P: return TContenu::tc1PT;
    default: return contenu;
    }
}

TContenu ContenuSansPE(TContenu contenu)
{
    switch (contenu) {
    case TContenu::tc3PT: return TContenu::tc3P;
    case TContenu::tc3PNT: return TContenu::tc3PN;
    case TContenu::tcPNT: return TContenu::tcPN;
    case TContenu::tc3PPEN: return TContenu::tc3PN;
    case TContenu::tc2PT: return TContenu::tc2P;
    case TContenu::tc1PT: return TContenu::tc1P;
    default: return contenu;
    }
}

bool ContenuAPE(TContenu contenu)
{
    // These numbers repeat the order of TContenu, so renumbering the enum means revising both
    // tests.
    const auto v = static_cast<uint8_t>(contenu);
    return v == 1 || v == 2 || v == 5 || v == 7 || v == 9 || v == 11;
}

bool ContenuANeutre(TContenu contenu)
{
    const auto v = static_cast<uint8_t>(contenu);
    return v == 2 || v == 4 || v == 5 || v == 6;
}

} // namespace fer
