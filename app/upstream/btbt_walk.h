#pragma once
// The walk that fills the LV/LV transformer data of a circuit's sides.
#include "calculation/btbt_amont.h"
#include "records/rec_tab.h"

#include <QString>

namespace fer {

class TProjectDocument;

// Recomputes `b` for a circuit whose upstream distribution is `distAmont`
// and whose supply mode is `mode` (1 normal, 2 both, 3 backup). The kind of
// transformer kept for a side is that of the side's first transformer.
void SetDataBTBTAmont(TCBTBTAmont& b, TProjectDocument& doc, const QString& distAmont, int mode);
// Contents of the circuit feeding board `tab` (its normal feeder, else the
// backup one); the board's own contents when that circuit cannot be read.
TContenu GetContenuCirAlim(TProjectDocument& doc, const TRecTab& tab);
// Contents of the first transformer feeder (receiver kind 9) whose downstream
// item is `mark`; tcNeant when none.
TContenu GetContenuPrimBTBT(TProjectDocument& doc, const QString& mark);

} // namespace fer
