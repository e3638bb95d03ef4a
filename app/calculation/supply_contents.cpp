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

} // namespace fer
