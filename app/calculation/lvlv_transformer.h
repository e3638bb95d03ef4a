#pragma once
// The own loop impedance of an LV/LV transformer.
#include "records/rec_tab.h"
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;

// R = 2 Rt, X = 2 Xt and X0 of transformer `t` fed by a circuit of contents
// `prim`; Rt and Xt are written into `t`. All 0 for a transformer of kind 2.
void CalculZTrBTBT(TProjectDocument& doc, TRecTab& t, TContenu prim, double& r, double& x, double& x0);

} // namespace fer
