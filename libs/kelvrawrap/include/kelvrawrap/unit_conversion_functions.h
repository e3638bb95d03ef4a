/* Unit conversions of the engine wrapper. */
#ifndef KELVRAWRAP_UNIT_CONVERSION_FUNCTIONS_H
#define KELVRAWRAP_UNIT_CONVERSION_FUNCTIONS_H

#include "kelvrawrap/kelvrawrap_export.h"

/* Each function takes one double and returns one, needs no handle and has no separate error code,
   so a caller gets only the converted value. */
KELVRAWRAP_API double ConvertFoot2Meter(double feet);
KELVRAWRAP_API double ConvertMeter2Foot(double metres);
KELVRAWRAP_API double ConvertInch2Millimeter(double inches);
KELVRAWRAP_API double ConvertMillimeter2Inch(double millimetres);
KELVRAWRAP_API double ConvertEnergyJoule2Cal(double joules);
KELVRAWRAP_API double ConvertEnergyCal2Joule(double calories);

#endif
