#pragma once
// After the check flags of one distribution changed in its form, the offer to
// give them to every circuit it feeds: each circuit changed is logged, marked
// to recalculate and its calculation kind follows its flags.
#include <QString>

namespace fer {

class TProjectDocument;
union TTRec;

// The five flags of a distribution, as the question lists them: "• " before a
// flag that is on, three blanks before one that is off, one per line.
QString DistributionFlagsText(int flagWord);
// The flag word of a board, transformer or busbar trunking record (bit 0
// overload, 1 voltage drop, 2 indirect contacts, 3 short circuit, 4 breaking
// capacities, always set for a trunking) and its reference.
int DistributionFlagWord(const TTRec& distrib, QString& reference);
// Offers, when the options ask for it and the distribution feeds circuits, to
// copy its flags to them; true when a circuit changed.
bool ApplyOptCalcCir(TProjectDocument& doc, const TTRec& distrib, bool paramChanged);

} // namespace fer
