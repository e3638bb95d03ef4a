#pragma once
// The pole arrangements the circuit sheet offers ("Pôles"): those the
// conductors per pole, the cable family, the supply, the standard, the cable
// catalogue and the contents rule out are masked, and an arrangement masked
// gives way to one that is offered. No widget.
#include "records/shared_enums.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace fer {

class TCirFormModel;

// What the offered arrangements depend on.
struct TCabModeContext {
    bool DeuxConParPole = false; // two conductors per pole
    bool Torsade = false;        // a twisted cable family
    bool Batterie = false;       // the normal source is a DC battery
    bool Cenelec = true;         // the standard follows CENELEC
    bool CondIsoles = true;      // the cable catalogue holds insulated conductors
    int CodeNorme = 0;
    TContenu Contenu = TContenu::tcNeant;
};

// The standards that know no mixed arrangement.
bool NormeSansMixte(int codeNorme);
// Bit n set: arrangement n is masked.
uint16_t CabModesMasques(const TCabModeContext& c);
// The arrangement kept for `current` under `mask`; `defaut` the family's
// own arrangement, taken for none.
TModePol CabModeRetenu(TModePol current, uint16_t mask, TModePol defaut, const TCabModeContext& c);

// The sheet's context for its working copy.
TCabModeContext CabModeContextOf(const TCirFormModel& model);
// The arrangements offered with their labels.
std::vector<std::pair<TModePol, QString>> CabModesOfferts(const TCirFormModel& model);
// The working copy's arrangement set to the one kept; true when it changed.
bool UpdateCabModeList(TCirFormModel& model);

} // namespace fer
