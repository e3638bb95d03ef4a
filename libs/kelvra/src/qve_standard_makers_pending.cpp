// Standards of the short-circuit family that this
// library does not hold yet: their makers answer null, so that the factory
// reports them as not loadable.
#include "qve_standard_makers.h"

namespace qv::elec::detail {

QVStandard* MakeStandardIec60909_0_2002(ICalcEngineClient*) { return nullptr; }

} // namespace qv::elec::detail
