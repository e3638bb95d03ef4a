#pragma once
// A circuit's calculation kind (complete, partial, protection only, out of the
// study, other reference) and its five check flags, kept consistent.
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// The check flags packed as a word: bit 0 overload, 1 voltage drop, 2
// indirect contacts, 3 short circuit, 4 breaking capacities.
struct TCalcWords {
    int full = 31;
    int protection = 16;
};
// The words of a complete and of a protection-only calculation for the
// circuit: a circuit fed through a variable-speed drive or without a
// protection (base 15) checks no breaking capacity.
TCalcWords CalcWordsOf(const TProjectDocument& doc, const TRecCir& rec);
// The circuit's own word (bit 4 also set under a battery supply).
int CalcWordOfCircuit(const TProjectDocument& doc, const TRecCir& rec);

// Sets the five flags for a chosen kind; true when one of them changed.
bool SetCirCalculeType(const TProjectDocument& doc, TTypeCalcul kind, TRecCir& rec);
// The calculation kind follows the check flags.
void CoherenceCirCalcule(const TProjectDocument& doc, TRecCir& rec);

} // namespace fer
