/*
 * Converts energies and lengths between metric and imperial units, and represents "infinite" by a
 * large finite number. The functions keep no state, and the infinity pair ignores the quantity
 * type.
 */
#include "kelvra/qv_physics_calcs.h"

#include <cmath>

namespace qv::mp {

namespace {
constexpr double kInfiniteEquivalent = 1.0e20;
}

double QVPhysicsCalcs::ConvertEnergyJoule2Cal(double joules) { return joules / kJoulesPerCalorie; }
double QVPhysicsCalcs::ConvertEnergyCal2Joule(double calories) { return calories * kJoulesPerCalorie; }

double QVPhysicsCalcs::ConvertFootInch2Foot(const QVSizeInFootInch& size)
{
    // 5 feet 6 inches gives 5 + 6 / 12.0 = 5.5.
    return static_cast<double>(size.feet) + size.inches / 12.0;
}

double QVPhysicsCalcs::ConvertInch2Millimeter(double inches) { return inches * kMillimetresPerInch; }
double QVPhysicsCalcs::ConvertMillimeter2Inch(double millimetres) { return millimetres / kMillimetresPerInch; }
double QVPhysicsCalcs::ConvertFoot2Meter(double feet) { return feet * kMetresPerFoot; }
double QVPhysicsCalcs::ConvertMeter2Foot(double metres) { return metres / kMetresPerFoot; }

double QVPhysicsCalcs::GetInfiniteEquivalentValue(ePhysicalQuantityType) { return kInfiniteEquivalent; }

bool QVPhysicsCalcs::IsValueEquivalentToInfinite(double value, ePhysicalQuantityType)
{
    if (std::isnan(value))
        return false;
    // The sign is dropped, so large negative values count too, and the limit itself is included so
    // that the value handed out above is recognised.
    return std::fabs(value) >= kInfiniteEquivalent;
}

} // namespace qv::mp
