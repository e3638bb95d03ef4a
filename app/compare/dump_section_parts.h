#pragma once
// Runs of lines that the board and busbar-trunking sections share: the same
// parts of both records under the same keys (a suffix " N", " S", "(N)" or
// "(S)" naming the supply where the keys carry one).
#include "compare/dump_section_lines.h"

#include <string_view>

namespace fer {

struct TICrete;
struct TITotalDistEquil;
struct TPTotalDistEquil;
struct TBilanPuissance;
struct TModeFncASI;

void WritePeakCurrents(TSectionLines& w, const TICrete& c);
void WritePhaseCurrents(TSectionLines& w, const TITotalDistEquil& i);
void WritePhasePowers(TSectionLines& w, const TPTotalDistEquil& p);
// The power balance of one supply but its cos φ: keys "PAutorise N" and so on.
void WritePowerBalance(TSectionLines& w, const TBilanPuissance& b, std::string_view suffix);
// The UPS operating modes of one supply: keys "ModI3Max(N)" and so on.
void WriteUpsModes(TSectionLines& w, const TModeFncASI& m, std::string_view suffix);

} // namespace fer
