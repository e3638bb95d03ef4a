#pragma once
// The cable state of the calculation record: which conductors the cable of the
// circuit being sized carries and how it is laid.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// Sets the cable state from a cable mode and a contents code.
void InitEtatCalculCable(TProjectDocument& doc, TModePol mode, TContenu contenu);
// Sets the cable state from a circuit (its mode and contents, the 5.4 cable
// layout) and, unless forced, its fuse derating factor from the upstream
// distribution of the calculation record.
void InitEtatCalculCir(TProjectDocument& doc, TRecCir& rec);
// The local fuse derating factor of a distribution; 0 for protection bases 18 to 20.
float GetValeurDistribInit(uint8_t protBase, const TTRec& dist);

} // namespace fer
