#pragma once
// The capacitor banks of a distribution taken off the reactive part of its phase totals.
#include "document/balance_state.h"
#include "records/tt_rec.h"

#include <vector>

namespace fer {

class TProjectDocument;
struct TRepPhCir;

// The totals `in` less the capacitors' current on every phase whose reactive
// part in the run's board totals (BalanceState(doc).CumulITab) is at least that large;
// the capacitors are the rows' when given, else the distribution's circuits.
TCumulLig CompenseReactif(TProjectDocument& doc, const TTRec& distrib, const std::vector<TRepPhCir*>* rows,
                          uint8_t mode, const TCumulLig& in);

} // namespace fer
