/*
 * Implements the arc-flash equations as stateless functions that take plain numbers and return a
 * QVResult, a value or a yes/no answer. The general path runs from the arcing current through the
 * normalized energy to the energy at a distance and the boundary, with the factor and exponent
 * functions feeding the last two. Breakers and fuses have a second path: an applicability test, a
 * table lookup for the energy at 457 mm, then scaling to the real distance. A third pair of
 * functions covers high voltage and needs no arcing current. Functions with an output parameter
 * set it to zero first, so a failed call leaves no stale number behind.
 */
#include "ieee1584_2002_model.h"

#include <cmath>

#include "kelvra/qv_physics_calcs.h"

namespace qv::elec::detail {

using qv::mp::QVPhysicsCalcs;

namespace {
constexpr double kMinBoundaryEnergy = 0.1; // J/cm2
// The boundary formulas take the power 1/x, so an exponent near zero would blow up. The limit also
// catches the 0.0 that DistanceExponent2002 returns for "no exponent".
constexpr double kMinDistanceExponent = 0.001;
constexpr double kDeviceReferenceDistance = 457.0; // mm, distance of the device equations
constexpr double kLeeConstant = 2.142e6;
} // namespace

// The fit is made in base-10 logarithms, and the last step undoes them. Example at 0.48 kV with 10
// kA, a 32 mm gap and switchgear: lgIbf is 1, lgIa sums to about 0.799, and the arcing current is
// about 6.30 kA. Above 1 kV, voltage, gap and class drop out, and 10 kA gives about 9.71 kA.
QVResult ArcingCurrent2002(double vkV, double ibf, double gap, uint16_t equipmentClass, double& ia)
{
    ia = 0.0;
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // currents, whose logarithm does not exist. The other range tests here use the same form.
    if (!(ibf > 0.0))
        return QVE_E_MATH_DOMAIN;
    const double lgIbf = std::log10(ibf);
    double lgIa;
    if (vkV <= 1.0) {
        const double k = equipmentClass == EQ_OPEN_AIR ? -0.153 : -0.097;
        lgIa = k + 0.662 * lgIbf + 0.0966 * vkV + 0.000526 * gap + 0.5588 * vkV * lgIbf - 0.00304 * gap * lgIbf;
    } else {
        lgIa = 0.00402 + 0.983 * lgIbf;
    }
    ia = std::pow(10.0, lgIa);
    return QVE_S_OK;
}

QVResult NormalizedEnergy2002(uint16_t equipmentClass, uint16_t grounding, double ia, double gap, double& en)
{
    en = 0.0;
    if (equipmentClass == 0 || equipmentClass > 5)
        return QVE_E_AF_EQUIPMENT_CLASS;
    double k2;
    switch (grounding) {
    // k2 is added to a logarithm, so it acts as a factor: -0.113 for grounding 2 multiplies the
    // energy by about 0.77, while 0.0 leaves it unchanged.
    case 1: k2 = 0.0; break;
    case 2: k2 = -0.113; break;
    case 3: k2 = 0.0; break;
    default: return QVE_E_AF_GROUNDING;
    }
    if (!(ia > 0.0))
        return QVE_E_MATH_DOMAIN;
    const double k1 = equipmentClass == EQ_OPEN_AIR ? -0.792 : -0.555;
    const double lgEn = k1 + k2 + 1.081 * std::log10(ia) + 0.0011 * gap;
    // The power of ten is in calories, and the conversion to joules happens here.
    // GeneralEnergy2002 and GeneralBoundary2002 therefore carry no conversion factor; adding one
    // there would count it twice.
    en = QVPhysicsCalcs::ConvertEnergyCal2Joule(std::pow(10.0, lgEn));
    return QVE_S_OK;
}

double CalculationFactor2002(double vkV) { return vkV <= 1.0 ? 1.5 : 1.0; }

// Returns 0.0 where there is no exponent: MCC and panelboard above 1 kV, an unknown class, or more
// than 15 kV. Exactly 1 kV belongs to the first group and exactly 15 kV to the second.
double DistanceExponent2002(double vkV, uint16_t equipmentClass)
{
    if (vkV <= 1.0) {
        switch (equipmentClass) {
        case EQ_OPEN_AIR: return 2.000;
        case EQ_SWITCHGEAR: return 1.473;
        case EQ_MCC:
        case EQ_PANELBOARD: return 1.641;
        case EQ_CABLE: return 2.000;
        default: return 0.0;
        }
    }
    if (vkV <= 15.0) {
        switch (equipmentClass) {
        case EQ_OPEN_AIR: return 2.000;
        case EQ_SWITCHGEAR: return 0.973;
        case EQ_CABLE: return 2.000;
        default: return 0.0;
        }
    }
    return 0.0;
}

QVResult GeneralEnergy2002(double distance, double x, double en, double cf, double tMs, double& energy)
{
    energy = 0.0;
    if (!(distance > 0.0))
        return QVE_E_AF_WORKING_DISTANCE;
    // The normalized energy holds for 610 mm and 200 ms, so distance and time enter as ratios to
    // these. At 610 mm and 100 ms the result is half of en * cf.
    energy = std::pow(610.0 / distance, x) * en * cf * tMs / 200.0;
    return QVE_S_OK;
}

QVResult GeneralBoundary2002(double x, double en, double cf, double tMs, double eb, double& boundary)
{
    boundary = 0.0;
    if (!(eb >= kMinBoundaryEnergy))
        return QVE_E_AF_BOUNDARY_ENERGY;
    if (!(x >= kMinDistanceExponent))
        return QVE_E_AF_DISTANCE_EXPONENT;
    // This is the energy formula solved for the distance at which the energy equals eb. With x =
    // 2, en = 10, cf = 1, 200 ms and eb = 5 it gives about 863 mm, and GeneralEnergy2002 at that
    // distance returns 5 again.
    boundary = std::pow(std::pow(610.0, x) * en * cf * (tMs / 200.0) / eb, 1.0 / x);
    return QVE_S_OK;
}

// A zero trip current means "not set". The first one set wins; failing both, the value is
// estimated from the rating: 400 A gives 4000 A, and a rating below 100 A gives a flat 1300 A.
double BreakerTripCurrent2002(double rating, double trip1, double trip2)
{
    if (trip1 != 0.0)
        return trip1;
    if (trip2 != 0.0)
        return trip2;
    return rating < 100.0 ? 1300.0 : 10.0 * rating;
}

namespace {

enum class BreakerColumn { None, V480, V600 };

// Voltages between 480 and 575 V, and those above 690 V, belong to no column. Both breaker
// functions then decline instead of borrowing the nearest column.
BreakerColumn ColumnOf(double vV)
{
    if (vV > 0.0 && vV <= 480.0)
        return BreakerColumn::V480;
    if (vV >= 575.0 && vV <= 690.0)
        return BreakerColumn::V600;
    return BreakerColumn::None;
}

// The type and trip pairs are two alternatives, not ranges: a row with trips 1 and 13 does not
// serve 2 or 12. Both rating limits are included, and ratings between rows, such as 500 A for type
// 2, have no equation.
struct BreakerRow {
    uint16_t type1, type2; // breaker types served by the row
    uint16_t trip1, trip2; // trip unit types served by the row
    double ratingMin, ratingMax;
    double a480, b480, a600, b600; // E = a I + b, cal/cm2 at 457 mm, I in kA
};

// Breaker types: 1 and 5 power breaker, 2 moulded-case, 4 insulated-case.
// Trip units: 1 thermal-magnetic, 2 magnetic, 12 electronic short-time,
// 13 electronic instantaneous. The 600 V constant of the moulded-case
// electronic row is the published 4.600 J/cm2 (0.468 Ibf + 4.600) in cal/cm2.
constexpr BreakerRow kBreakerRows[] = {
    {2, 2, 1, 2, 100, 400, 0.045, 0.13, 0.065, 0.04},
    {2, 2, 1, 2, 600, 1200, 0.053, 0.38, 0.08, 0.09},
    {2, 2, 13, 13, 600, 1200, 0.09, 0.324, 0.112, 4.600 / 4.184},
    {2, 2, 1, 13, 1600, 6000, 0.107, 0.72, 0.164, 0.04},
    {4, 4, 1, 13, 1600, 6000, 0.107, 0.72, 0.164, 0.04},
    {1, 5, 13, 13, 800, 6300, 0.15, 0.88, 0.23, 0.07},
    {1, 5, 12, 12, 800, 6300, 1.09, 6.51, 1.64, 0.519},
};

const BreakerRow* FindBreakerRow(uint16_t type, uint16_t trip, double rating)
{
    for (const auto& r : kBreakerRows) {
        if ((type == r.type1 || type == r.type2) && (trip == r.trip1 || trip == r.trip2) && rating >= r.ratingMin &&
            rating <= r.ratingMax)
            return &r;
    }
    return nullptr;
}

} // namespace

bool BreakerEquationsApply2002(double vV, double ibfA, double tripCurrentA, uint16_t breakerType, uint16_t tripUnit,
                               double rating)
{
    // The fault must exceed a limit current derived from 1.3 times the trip current in kA. For a
    // 4000 A trip at 480 V, x is 5.2, l is about 0.878, and the fault has to be above roughly 7.56
    // kA.
    const double x = 1.3 * tripCurrentA / 1000.0;
    if (!(x > 0.0))
        return false;
    double l;
    switch (ColumnOf(vV)) {
    case BreakerColumn::V480: l = 1.17 * std::log10(x) + 0.0407; break;
    case BreakerColumn::V600: l = 1.09 * std::log10(x) + 0.0281; break;
    default: return false;
    }
    if (!(ibfA > 1000.0 * std::pow(10.0, l)))
        return false;
    return FindBreakerRow(breakerType, tripUnit, rating) != nullptr;
}

QVResult BreakerEnergy457_2002(double vV, double ibf, uint16_t breakerType, uint16_t tripUnit, double rating,
                               double& cal)
{
    cal = 0.0;
    const BreakerRow* row = FindBreakerRow(breakerType, tripUnit, rating);
    if (row == nullptr)
        return QVE_E_DEVICE_EQ_RANGE;
    switch (ColumnOf(vV)) {
    // A straight line in the fault current: type 2, trip 1, 400 A at 480 V and 20 kA gives 0.045 *
    // 20 + 0.13 = 1.03 cal/cm2.
    case BreakerColumn::V480: cal = row->a480 * ibf + row->b480; return QVE_S_OK;
    case BreakerColumn::V600: cal = row->a600 * ibf + row->b600; return QVE_S_OK;
    default: return QVE_E_DEVICE_EQ_RANGE;
    }
}

// Takes amperes, whereas FuseEnergy457_2002 takes kA. The minimum currents must match
// firstBandFrom in kFuseRows: if this test let a smaller current through, the energy lookup would
// fail and end the computation instead of leaving it to the general method.
bool FuseEquationsApply2002(double vV, double ibfA, uint16_t fuseClass, double rating)
{
    if (!(vV > 0.0 && vV <= 600.0) || !(ibfA > 0.0 && ibfA <= 106000.0))
        return false;
    if (fuseClass == 1012) {
        if (rating > 600.0 && rating <= 1600.0)
            return ibfA >= 15700.0;
        if (rating > 1600.0 && rating <= 2000.0)
            return ibfA >= 22600.0;
        return false;
    }
    if (fuseClass == 1181) {
        if (rating > 0.0 && rating <= 100.0)
            return ibfA >= 650.0;
        if (rating > 100.0 && rating <= 200.0)
            return ibfA >= 1160.0;
        if (rating > 200.0 && rating <= 400.0)
            return ibfA >= 3160.0;
        if (rating > 400.0 && rating <= 600.0)
            return ibfA >= 8500.0;
        return false;
    }
    return false;
}

namespace {

// One current band of a fuse row: E = c2 I^2 + c1 I + c0 for I up to `upTo` kA.
struct FuseBand {
    double upTo;
    double c2, c1, c0;
};

struct FuseRow {
    uint16_t fuseClass;
    double ratingMin, ratingMax; // ratingMin < rating <= ratingMax
    double firstBandFrom;        // kA, included
    FuseBand bands[4];
    int bandCount;
};

// Bands must stand in rising order of upTo, since the lookup takes the first that fits. Unused
// entries of the four are zero-filled, and bandCount keeps the loop away from them.
constexpr FuseRow kFuseRows[] = {
    {1012, 600, 800, 15.7, {{44.1, 0, -0.0601, 2.8992}, {106, 0, 0, 0.25}}, 2},
    {1012, 800, 1200, 15.7, {{22.6, 0, -0.1928, 14.226}, {44.1, 0.0143, -1.3919, 34.045}, {106, 0, 0, 0.39}}, 3},
    {1012,
     1200,
     1600,
     15.7,
     {{31.8, 0, -0.1863, 27.926}, {44.1, 0, -1.5504, 71.303}, {65.9, 0, 0, 2.93}, {106, 0, -0.0631, 7.0878}},
     4},
    {1012, 1600, 2000, 22.6, {{65.9, 0, -0.1284, 32.262}, {106, 0, -0.5177, 57.917}}, 2},
    {1181, 0, 100, 0.65, {{1.16, 0, -11.176, 13.565}, {1.4, 0, -1.4583, 2.2917}, {106, 0, 0, 0.25}}, 3},
    {1181, 100, 200, 1.16, {{1.6, 0, -18.409, 36.355}, {3.16, 0, -4.2628, 13.721}, {106, 0, 0, 0.25}}, 3},
    {1181, 200, 400, 3.16, {{5.04, 0, -19.053, 96.808}, {22.6, 0, -0.0302, 0.9321}, {106, 0, 0, 0.25}}, 3},
    {1181,
     400,
     600,
     8.5,
     {{14, 0, -3.0545, 43.364}, {15.7, 0, 0, 0.6}, {22.6, 0, -0.0507, 1.3964}, {106, 0, 0, 0.25}},
     4},
};

} // namespace

QVResult FuseEnergy457_2002(double vV, double ibf, uint16_t fuseClass, double rating, double& cal)
{
    cal = 0.0;
    if (!(vV > 0.0 && vV <= 600.0) || !(ibf > 0.0 && ibf <= 106.0))
        return QVE_E_DEVICE_EQ_RANGE;
    for (const auto& row : kFuseRows) {
        if (row.fuseClass != fuseClass || !(rating > row.ratingMin && rating <= row.ratingMax))
            continue;
        if (ibf < row.firstBandFrom)
            return QVE_E_DEVICE_EQ_RANGE;
        for (int i = 0; i < row.bandCount; ++i) {
            const FuseBand& b = row.bands[i];
            if (ibf <= b.upTo) {
                // Example: class 1012, rating 800, 20 kA. The rating falls in the first row
                // because its upper limit is included, the first band reaches 44.1 kA, and the
                // energy is -0.0601 * 20 + 2.8992, about 1.70 cal/cm2.
                cal = b.c2 * ibf * ibf + b.c1 * ibf + b.c0;
                return QVE_S_OK;
            }
        }
        return QVE_E_DEVICE_EQ_RANGE;
    }
    return QVE_E_DEVICE_EQ_RANGE;
}

QVResult DeviceEnergyAndBoundary2002(double distance, double x, double en457, double eb, double& energy,
                                     double& boundary)
{
    energy = 0.0;
    boundary = 0.0;
    if (!(distance >= 0.1))
        return QVE_E_AF_WORKING_DISTANCE;
    if (!(x >= kMinDistanceExponent))
        return QVE_E_AF_DISTANCE_EXPONENT;
    energy = std::pow(kDeviceReferenceDistance / distance, x) * en457;
    if (!(eb >= kMinBoundaryEnergy))
        return QVE_E_AF_BOUNDARY_ENERGY;
    // The distance cancels out, so the boundary does not depend on where the energy was taken.
    // With x = 2, en457 = 20 and eb = 5 it is 914 mm for any distance. The energy is already
    // written when eb is refused above.
    boundary = distance * std::pow(energy / eb, 1.0 / x);
    return QVE_S_OK;
}

QVResult HighVoltageEnergy2002(double vkV, double ibf, double tS, double distance, double& energy)
{
    energy = 0.0;
    if (!(distance >= 0.1))
        return QVE_E_AF_WORKING_DISTANCE;
    // Energy falls with the square of the distance, and time is in seconds here. 20 kV, 10 kA, 0.1
    // s at 910 mm give about 51.7 J/cm2.
    energy = kLeeConstant * vkV * ibf * tS / (distance * distance);
    return QVE_S_OK;
}

QVResult HighVoltageBoundary2002(double vkV, double ibf, double tS, double eb, double& boundary)
{
    boundary = 0.0;
    if (!(eb >= kMinBoundaryEnergy))
        return QVE_E_AF_BOUNDARY_ENERGY;
    const double radicand = kLeeConstant * vkV * ibf * tS / eb;
    if (!(radicand >= 0.0))
        return QVE_E_MATH_DOMAIN;
    // The energy formula solved for distance: the same 20 kV, 10 kA and 0.1 s with eb = 5 give
    // about 2927 mm.
    boundary = std::sqrt(radicand);
    return QVE_S_OK;
}

} // namespace qv::elec::detail
