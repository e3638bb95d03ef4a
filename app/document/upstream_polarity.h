#pragma once
// What a circuit's conductors are adapted to: the phases, PEN flag and
// earthing system of its upstream distribution.
#include "records/shared_enums.h"

namespace fer {

union TTRec;

struct TPolAmont {
    TPhase PhAm = TPhase::TriPh;
    uint8_t RegNe = 0;
    bool TrBTBTAm = false; // an LV/LV transformer with no busbar between
    bool PENAm = false;
    bool Connu = false; // `amont` is a board, a transformer or a busbar trunking
};

// The values of board, transformer or busbar trunking `amont`; `sansJdb` when
// the circuit does not hang on a busbar of it.
TPolAmont PolAmontDe(const TTRec& amont, bool sansJdb);

} // namespace fer
