// Makers of the standard objects, one per identifier, used by the factory.
// Each allocates without throwing and answers null when memory runs out or
// when the standard is not built into this library.
#pragma once

#include "kelvra/qve_standard.h"

namespace qv::elec::detail {

QVStandard* MakeStandardIec60364_5_52_2009(ICalcEngineClient* client);
QVStandard* MakeStandardNfC13200_2018(ICalcEngineClient* client);
QVStandard* MakeStandardNfC15100_2015(ICalcEngineClient* client);
QVStandard* MakeStandardNec2014(ICalcEngineClient* client);
QVStandard* MakeStandardIec60909_0_2002(ICalcEngineClient* client);
QVStandard* MakeStandardIeee1584_2002(ICalcEngineClient* client);
QVStandard* MakeStandardIeee1584_2018(ICalcEngineClient* client);
QVStandard* MakeStandardNfpa70e2012(ICalcEngineClient* client);
QVStandard* MakeStandardNfpa70e2015(ICalcEngineClient* client);

} // namespace qv::elec::detail
