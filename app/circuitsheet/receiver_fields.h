#pragma once
// The receiver fields of the circuit sheet that follow the circuit's
// conductors and its fire safety: the receiver polarity the conductors
// allow, the fire-safety box and its correction factors, the unbalanced
// circuit. No widget.
#include "records/shared_enums.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;

// The receiver polarities the conductors `cabContenu` do not offer (bit n
// hides polarity code n) and the polarity offered first.
struct TPolaritesRecepteur {
    uint64_t Masque = 0;
    TContenu Defaut = TContenu::tcNeant;
};
TPolaritesRecepteur PolaritesRecepteur(TContenu cabContenu);

// The receiver polarity brought within what the conductors offer: its earth
// removed first, then the default when it is not offered. True when the
// record changed.
bool dxContenuRecepteurEnter(TCirFormModel& model);

// A receiver polarity chosen: the consumption and design current follow.
void SetContenuRecepteur(TCirFormModel& model, TContenu contenu);

// "Sécurité incendie": checked, the temperature, proximity and
// complementary factors are 1; cleared, those of the installation method.
void SetFireSafety(TCirFormModel& model, bool checked);

// "Circuit déséquilibré": checked, the neutral is loaded (warned with
// `warn`); cleared while the neutral is loaded, only warned.
void SetIsDesequilibre(TCirFormModel& model, bool checked, const std::function<void(const QString&)>& warn);

} // namespace fer
