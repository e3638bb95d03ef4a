#pragma once
// The choice among the sizing criteria after each pass of the link sizing:
// the governing criterion, the chosen count and section with the marks of how
// unfavourable it is, the minimum section, and the merge of the criteria's
// solutions so that each count offers a section that satisfies them all.
#include "calcrules/voltage_drop_sizing.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// `choix` (in/out) asks for the list of solutions; `critere` (out) the
// governing criterion: 1 current, 2 voltage drop, 3 protection of persons,
// 4 short circuit, 6 forced. `ucAvertit` is the curve C advice flag of the
// sizing; `typeCC` the short-circuit criterion's last answer (4 before it ran).
void ArbitrageCriteres(TProjectDocument& doc, bool& choix, uint8_t& critere, TRecCir& rec, TErreursSignalees& deja,
                       bool ucAvertit, int typeCC);
// The program-wide option that keeps the governing criterion's minimum solutions.
bool& GardeSolutionsMinimales();

} // namespace fer
