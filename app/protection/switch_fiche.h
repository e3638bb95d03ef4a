#pragma once
// The texts of the "Fiche" page of the switch choice list for one switch:
// its making capacities by voltage (with the association's limit on the
// circuit's voltage), its short-time withstand points and its derated
// ratings by temperature. Each text is lines separated by CR; the line drawn
// in bold is given apart (-1 none).
#include "records/switch_record.h"

#include <QString>

namespace fer {

struct TFicheText {
    QString Text;
    int BoldLine = -1; // 0-based
};

// `column` the circuit's voltage column (1 to 8, 0 none); `limAsso` and `typeAsso` the
// association of the making capacity on the normal side (type 2: it covers the requirement).
TFicheText SwitchIcmText(const TTypInter& s, int column, double limAsso, int typeAsso);
TFicheText SwitchIcwText(const TTypInter& s);
// `idxTemp` the temperature column of the derated ratings (1 to 11).
TFicheText SwitchDeratedText(const TTypInter& s, int idxTemp);

} // namespace fer
