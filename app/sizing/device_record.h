#pragma once
// The catalogue records of a circuit's own device, read again by its internal
// reference from the project's device files.
#include "records/device_records.h"
#include "records/switch_record.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// The breaker (or other catalogue device) record of the circuit; false
// without device files, file name or record.
bool LitAppareilCir(TProjectDocument& doc, const TRecCir& rec, TTypDIS& dis);
// The switch record of the circuit; false as above.
bool LitInterCir(TProjectDocument& doc, const TRecCir& rec, TTypInter& inter);

} // namespace fer
