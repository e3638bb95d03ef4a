// Standards of the installation-design and short-circuit families that this
// library does not hold yet: their makers answer null, so that the factory
// reports them as not loadable.
#include "qve_standard_makers.h"

namespace qv::elec::detail {

QVStandard* MakeStandardIec60364_5_52_2009(ICalcEngineClient*) { return nullptr; }
QVStandard* MakeStandardNfC13200_2018(ICalcEngineClient*) { return nullptr; }
QVStandard* MakeStandardNfC15100_2015(ICalcEngineClient*) { return nullptr; }
QVStandard* MakeStandardNec2014(ICalcEngineClient*) { return nullptr; }
QVStandard* MakeStandardIec60909_0_2002(ICalcEngineClient*) { return nullptr; }

}  // namespace qv::elec::detail
