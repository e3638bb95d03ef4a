/*
 * Computes NFPA 70E category codes and approach distances from static voltage bands. For a
 * boundary, Prepare first resets and checks the record, then a band lookup finds the distance and
 * Scaled converts it to the record's unit. The 2015 entry point settles the lower voltages itself
 * and hands the rest to the 2012 tables, so a change to those tables affects both editions. A
 * successful result with distance 0 means that no boundary applies.
 */
#include "nfpa70e_tables.h"

#include <cmath>

#include "kelvra/qv_physics_calcs.h"

namespace qv::elec::detail {

namespace {

// Metric and imperial figures are stored side by side, not derived from each other: 3.0 m stands
// beside 10 ft, which is 3.048 m. Converting a result between units therefore differs from asking
// for the other unit.
struct Distance {
    double metres;
    int32_t feet;
    double inches;
};

// Bands must be in ascending order, since Lookup takes the first one that reaches the voltage.
struct Band {
    double upTo; // V, included
    Distance d;
};

// Equals the last upTo of each band table; raising it alone would only move the range error to the
// end of Lookup.
constexpr double kMaxVoltage = 800000.0;

// Limited approach boundary, exposed movable conductor; from above 50 V.
constexpr Band kLimitedMovable[] = {
    {72500, {3.0, 10, 0}},  {121000, {3.3, 10, 8}}, {145000, {3.4, 11, 0}}, {169000, {3.6, 11, 8}},
    {242000, {4.0, 13, 0}}, {363000, {4.7, 15, 4}}, {550000, {5.8, 19, 0}}, {800000, {7.2, 23, 9}},
};
// Limited approach boundary, exposed fixed circuit part; from above 50 V.
constexpr Band kLimitedFixed[] = {
    {750, {1.0, 3, 6}},     {15000, {1.5, 5, 0}},   {36000, {1.8, 6, 0}},   {121000, {2.5, 8, 0}},
    {145000, {3.0, 10, 0}}, {169000, {3.6, 11, 8}}, {242000, {4.0, 13, 0}}, {363000, {4.7, 15, 4}},
    {550000, {5.8, 19, 0}}, {800000, {7.2, 23, 9}},
};
// Restricted approach boundary; from above 300 V.
constexpr Band kRestricted[] = {
    {750, {0.3, 1, 0}},    {15000, {0.7, 2, 2}},  {36000, {0.8, 2, 7}},    {46000, {0.8, 2, 9}},
    {72500, {1.0, 3, 3}},  {121000, {1.0, 3, 4}}, {145000, {1.2, 3, 10}},  {169000, {1.3, 4, 3}},
    {242000, {1.7, 5, 8}}, {363000, {2.8, 9, 2}}, {550000, {3.6, 11, 10}}, {800000, {4.9, 15, 11}},
};
// Prohibited approach boundary; from above 300 V.
constexpr Band kProhibited[] = {
    {750, {0.025, 0, 1}},  {15000, {0.2, 0, 7}},  {36000, {0.3, 0, 10}},  {46000, {0.4, 1, 5}},
    {72500, {0.7, 2, 2}},  {121000, {0.8, 2, 9}}, {145000, {1.0, 3, 4}},  {169000, {1.1, 3, 9}},
    {242000, {1.6, 5, 2}}, {362000, {2.6, 8, 8}}, {550000, {3.5, 11, 4}}, {800000, {4.7, 15, 5}},
};

// The lower limit is excluded and each upper limit included: in kLimitedFixed 750 V gives 1.0 m,
// while 751 V falls in the next band and gives 1.5 m. Success with found false means the voltage
// is too low for a boundary, and d is then untouched.
template <size_t N>
QVResult Lookup(const Band (&bands)[N], double from, double voltage, bool& found, Distance& d)
{
    found = false;
    if (voltage <= from)
        return QVE_S_OK; // no boundary
    if (voltage > kMaxVoltage)
        return QVE_E_BOUNDARY_VOLTAGE_RANGE;
    for (const Band& b : bands) {
        if (voltage <= b.upTo) {
            d = b.d;
            found = true;
            return QVE_S_OK;
        }
    }
    return QVE_E_BOUNDARY_VOLTAGE_RANGE;
}

// Distance in the record's unit.
double Scaled(const Distance& d, uint16_t unit)
{
    // Inches and feet both come from the imperial figures: 3 ft 6 in gives 3.5 ft or 42 in.
    const double feet = qv::mp::QVPhysicsCalcs::ConvertFootInch2Foot({d.feet, d.inches});
    switch (unit) {
    case DU_MILLIMETRE: return d.metres * 1000.0;
    case DU_METRE: return d.metres;
    case DU_INCH: return feet * 12.0;
    default: return feet; // DU_FOOT
    }
}

// Steps shared by both editions: reset, voltage, unit and kind checks.
QVResult Prepare(ApproachBoundary& rec, bool allowProhibited, uint16_t& kind)
{
    // Cleared before any check, so a rejected record does not keep an earlier distance.
    rec.distance = 0.0;
    // Written as a negation so that a NaN voltage is rejected along with negative ones.
    if (!(rec.voltage >= 0.0))
        return QVE_E_INVALID_PARAM;
    // The default is replaced in the record itself, so the caller can read which unit the distance
    // is in.
    if (rec.unit == DU_DEFAULT)
        rec.unit = DU_MILLIMETRE;
    if (rec.unit != DU_MILLIMETRE && rec.unit != DU_METRE && rec.unit != DU_INCH && rec.unit != DU_FOOT)
        return QVE_E_INVALID_PARAM;
    // Only the low 16 bits select the boundary; higher bits are ignored and stay in the record.
    kind = static_cast<uint16_t>(rec.kind & 0xFFFFu);
    switch (kind) {
    case AB_LIMITED_FIXED_ALT:
    case AB_RESTRICTED:
    case AB_LIMITED_MOVABLE:
    case AB_LIMITED_FIXED: return QVE_S_OK;
    case AB_PROHIBITED: return allowProhibited ? QVE_S_OK : QVE_E_INVALID_PARAM;
    default: return QVE_E_INVALID_PARAM;
    }
}

QVResult Table2012(ApproachBoundary& rec, uint16_t kind)
{
    bool found = false;
    Distance d{};
    QVResult r;
    switch (kind) {
    case AB_LIMITED_MOVABLE: r = Lookup(kLimitedMovable, 50.0, rec.voltage, found, d); break;
    case AB_LIMITED_FIXED:
    case AB_LIMITED_FIXED_ALT: r = Lookup(kLimitedFixed, 50.0, rec.voltage, found, d); break;
    case AB_RESTRICTED: r = Lookup(kRestricted, 300.0, rec.voltage, found, d); break;
    // Stands for AB_PROHIBITED, the one remaining kind that Prepare lets through.
    default: r = Lookup(kProhibited, 300.0, rec.voltage, found, d); break;
    }
    if (Failed(r))
        return r;
    if (found)
        rec.distance = Scaled(d, rec.unit);
    return QVE_S_OK;
}

} // namespace

QVResult ClassifyIncidentEnergyNfpa70e(double energyCal, uint16_t& category)
{
    category = 0;
    // Also catches NaN, which would otherwise fail every comparison below and end up as 19.
    if (!(energyCal >= 0.0))
        return QVE_E_INVALID_PARAM; // negative or not a number
    // Upper limits are included: 1.2 gives 10, just above it gives 11, 40 still gives 14 and
    // anything higher 19.
    if (energyCal <= 1.2)
        category = 10;
    else if (energyCal <= 4.0)
        category = 11;
    else if (energyCal <= 8.0)
        category = 12;
    else if (energyCal <= 25.0)
        category = 13;
    else if (energyCal <= 40.0)
        category = 14;
    else
        category = 19;
    return QVE_S_OK;
}

QVResult ComputeApproachBoundaryNfpa70e2012(ApproachBoundary& rec)
{
    uint16_t kind = 0;
    const QVResult r = Prepare(rec, true, kind);
    if (Failed(r))
        return r;
    return Table2012(rec, kind);
}

QVResult ComputeApproachBoundaryNfpa70e2015(ApproachBoundary& rec)
{
    uint16_t kind = 0;
    const QVResult r = Prepare(rec, false, kind);
    if (Failed(r))
        return r;
    const double v = rec.voltage;
    if (v <= 50.0)
        return QVE_S_OK;
    // With prohibited boundaries already refused, the last branch here serves only the two
    // fixed-part kinds.
    if (v <= 150.0) {
        if (kind == AB_LIMITED_MOVABLE)
            rec.distance = Scaled({3.0, 10, 0}, rec.unit);
        else if (kind == AB_RESTRICTED)
            rec.distance = 0.0;
        else
            rec.distance = Scaled({1.0, 3, 6}, rec.unit);
        return QVE_S_OK;
    }
    // Must come before the shared table, which has no restricted boundary up to 300 V: at 208 V
    // this gives 0.3 m, where the 2012 edition gives 0.
    if (v <= 750.0 && kind == AB_RESTRICTED) {
        rec.distance = Scaled({0.3, 1, 0}, rec.unit);
        return QVE_S_OK;
    }
    return Table2012(rec, kind);
}

} // namespace qv::elec::detail
