#pragma once
// Small predicates the supply calculation shares: the two families of
// standard codes and what a supply's contents hold.
#include "records/shared_enums.h"

#include <cstdint>
#include <initializer_list>

namespace fer::source_rules {

// Standard codes 1 to 80 and 200 to 220 (code 0 belongs to neither family).
inline bool GroupeA(int code) { return (code >= 1 && code <= 80) || (code >= 200 && code <= 220); }
// Every other code, 0 included.
inline bool GroupeB(int code) { return !GroupeA(code); }
// Codes 81 to 199 and 221 to 255 only.
inline bool GroupeBStrict(int code) { return (code >= 81 && code <= 199) || code >= 221; }

inline int Code(TContenu c) { return static_cast<int>(c); }
inline bool In(TContenu c, std::initializer_list<int> codes)
{
    for (int v : codes)
        if (Code(c) == v)
            return true;
    return false;
}
// Three phases (with or without neutral, PE or PEN).
inline bool Triphase(TContenu c) { return In(c, {1, 2, 3, 4, 7}); }
// Three or two phases.
inline bool TriOuBiphase(TContenu c) { return In(c, {1, 2, 3, 4, 7, 8, 9}); }
inline bool AvecNeutre(TContenu c) { return In(c, {2, 4, 5, 6, 7}); }
inline bool AvecPE(TContenu c) { return In(c, {1, 2, 5, 7, 9, 11}); }
// A separate protective conductor (the PEN excluded).
inline bool AvecPESepare(TContenu c) { return In(c, {1, 2, 5, 9, 11}); }
inline bool PhaseNeutre(TContenu c) { return In(c, {5, 6}); }
inline bool Biphase(TContenu c) { return In(c, {8, 9}); }

} // namespace fer::source_rules
