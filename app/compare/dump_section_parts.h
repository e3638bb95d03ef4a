#pragma once
// Runs of lines that the board and busbar-trunking sections share: the same
// parts of both records under the same keys (a suffix " N", " S", "(N)" or
// "(S)" naming the supply is added where the keys carry one).
#include "compare/dump_field_table.h"

namespace fer {

struct TICrete;
struct TITotalDistEquil;
struct TPTotalDistEquil;
struct TBilanPuissance;
struct TModeFncASI;

const TDumpFields<TICrete>& PeakCurrentFields();
const TDumpFields<TITotalDistEquil>& PhaseCurrentFields();
const TDumpFields<TPTotalDistEquil>& PhasePowerFields();
// The power balance of one supply but its cos φ: keys "PAutorise" and so on.
const TDumpFields<TBilanPuissance>& PowerBalanceFields();
// The UPS operating modes of one supply: keys "ModI3Max" and so on.
const TDumpFields<TModeFncASI>& UpsModeFields();

} // namespace fer
