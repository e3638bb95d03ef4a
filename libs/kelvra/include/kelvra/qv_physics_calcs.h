// Physical-unit conversions used by the engine and its wrapper.
#pragma once

#include <cstdint>

#include "kelvra/kelvra_export.h"

namespace qv::mp {

// Kinds of physical quantity that have an "infinite equivalent" value.
enum ePhysicalQuantityType : uint16_t {
    PQT_NONE = 0,
    PQT_IMPEDANCE = 450,
};

// Area units of the conductor-size searches.
enum eAreaUnitType : uint16_t {
    AREA_UNIT_NONE = 0,
    AREA_UNIT_MM2 = 1,
    AREA_UNIT_M2 = 2,
    AREA_UNIT_KM2 = 3,
    AREA_UNIT_SQ_INCH = 11,
    AREA_UNIT_SQ_FOOT = 12,
};

// A distance in whole feet and inches (5 ft 6.5 in).
struct QVSizeInFootInch {
    int32_t feet;
    double inches;
};

class KELVRA_API QVPhysicsCalcs {
public:
    static constexpr double kJoulesPerCalorie = 4.184; // thermochemical calorie, as IEEE 1584
    static constexpr double kMillimetresPerInch = 25.4;
    static constexpr double kMetresPerFoot = 0.3048;

    static double ConvertEnergyJoule2Cal(double joules);
    static double ConvertEnergyCal2Joule(double calories);
    static double ConvertFootInch2Foot(const QVSizeInFootInch& size);
    static double ConvertInch2Millimeter(double inches);
    static double ConvertMillimeter2Inch(double millimetres);
    static double ConvertFoot2Meter(double feet);
    static double ConvertMeter2Foot(double metres);

    // A finite value that stands for infinity for the quantity (an open
    // impedance); far above any real value of the engine's networks.
    static double GetInfiniteEquivalentValue(ePhysicalQuantityType type);
    // True when the value stands for infinity (the value above, anything
    // larger, or a true infinity).
    static bool IsValueEquivalentToInfinite(double value, ePhysicalQuantityType type);
};

} // namespace qv::mp
