#pragma once
// The load of an LV/LV transformer taken from the circuit that feeds it.
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

class TProjectDocument;

// For a circuit feeding an LV/LV transformer (receiver kind 9): its
// consumption as a number (0 when the text is none) becomes the
// transformer's load `PTrBT`, in `aval` when given with a reference, else in
// the transformer record the circuit feeds, read and written back. The load
// is returned; 0 for any other circuit.
float MajConsoTrBT(TProjectDocument& doc, const TRecCir& cir, TRecTab* aval = nullptr);

} // namespace fer
