#pragma once
// The choice parameters of a protection read from, and written back into, a
// circuit or one side (normal or backup) of a board's incoming protection.
#include "protection/param_prot.h"

namespace fer {

struct TRecCir;
struct TRecTab;

// Clears `p` and fills it from the circuit, or with `isTab` from the side of
// the board (the circuit then gives only its minimum rating, content and
// harmonic class). A circuit's KSurC of 0 is set to 1 in the record. IRef is
// the circuit's IBC × KSurC at the catalogue precision of the kind; IBC
// alone for a board whose circuit has its overload protection in position 3.
void InitParamProt(bool isTab, bool normal, TRecCir& cir, const TRecTab& tab, TParamProt& p,
                  const TTabOptions& options, float ifMaxAmont);

// Writes `p` back into the circuit, or with `isTab` into the side of the board.
void EcritParamProt(bool isTab, bool normal, TRecCir& cir, TRecTab& tab, const TParamProt& p);

} // namespace fer
