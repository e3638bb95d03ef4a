#pragma once
// Which circuit records other circuits hang on: a write of one changes what
// lies upstream of them (the document's upstream version), and so does a
// write that turns such a record into an end circuit.
#include "records/text_fields.h"

#include <cstdint>

namespace fer {

struct TRecCir;

// What of a circuit record tells whether other circuits hang on it.
struct TUpstreamKeys {
    uint8_t Kind = 0;      // DataSais.TypRecepteur
    bool JdBAval = false;  // CtrlX2.JdBAval is set
    bool RepAval = false;  // CtrlX2.RepAval is set
};

TUpstreamKeys UpstreamKeysOf(const TRecCir& rec);
// The keys read out of a circuit record's bytes (of sizeof(TRecCir) at least).
TUpstreamKeys UpstreamKeysOfBytes(const void* rec);

// A feeder of a board, busbar trunking or LV/LV transformer, a busbar
// circuit, or a circuit with a downstream busbar or distribution.
bool IsUpstreamCircuit(const TUpstreamKeys& keys);
bool IsUpstreamCircuit(const TRecCir& rec);

// Whether writing a circuit `written` over `replaced` (none for a new
// record) changes what lies upstream of another circuit: either of the two
// is one other circuits hang on.
bool CircuitWriteIsUpstream(const TUpstreamKeys& written, const TUpstreamKeys* replaced);

} // namespace fer
