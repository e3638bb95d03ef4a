#pragma once
// The HV/LV selectivity chart of a supply opened from the supply dialog
// (button "Affichage des courbes de sélectivité"), its layout read from and
// stored in the project's table SelectiviteHT; and what the chart needs of
// the supply that the curves do not compute (the circuit standing for the
// supply at its main board, the conductor factors of the LV link).
#include "curves/hvlv_curves.h"

namespace fer {

class TGenForm;
class TSource;

THVLVInputs HVLVInputsOf(TSource& source, const TRecSource& rec, const TRecTab& tab);
// Opens the modal chart of the supply shown in the dialog; on OK its layout
// is stored and a fuse rating the chart chose taken when the supply had none.
void OpenHVLVSelectivity(TGenForm& form);
// The dialog's layout of the chart for its supply's generator type: the
// stored one the first time (and when the type changed), then the one the
// chart was last accepted with.
const QByteArray& DialogHVLVLayout(TGenForm& form);

} // namespace fer
