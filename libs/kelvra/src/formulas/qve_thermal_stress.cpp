// Adiabatic thermal stress: section and parallel count of conductors that
// carry a fault current I during t with the conductor factor k.
#include <cmath>

#include "kelvra/qve_elec_computations.h"

namespace qv::elec {

namespace {

// ceil(v) as a 16-bit count; false for a NaN, a negative or a too large value.
bool CeilCount(double v, uint16_t& n)
{
    const double c = std::ceil(v);
    if (!(c >= 0.0 && c <= kMaxParallelCount16))
        return false;
    n = static_cast<uint16_t>(c);
    return true;
}

} // namespace

using TS = QVElecComputations::QVThermalStress;

QVResult TS::Section(double i, uint16_t n, double k, double t, double& s)
{
    const double d = static_cast<double>(n) * k;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    s = i * std::sqrt(t) / d;
    return QVE_S_OK;
}

QVResult TS::ConductorParallelCount(double i, double k, double t, double sMax, uint16_t& n)
{
    const double d = k * sMax;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    if (!CeilCount(i * std::sqrt(t) / d, n)) {
        n = 0;
        return QVE_E_FAIL;
    }
    return QVE_S_OK;
}

QVResult TS::SizingConductors(const QVSizingConductorsData& data, QVConductorsDataResult& result)
{
    const double d = data.factor * data.maxSection;
    if (d == 0.0)
        return QVE_E_DIV_BY_ZERO;
    const double stress = data.current * std::sqrt(data.duration);
    uint16_t count = 0;
    if (!CeilCount(stress / d, count)) {
        result.parallelCount = 0;
        return QVE_E_FAIL;
    }
    result.parallelCount = count;
    const double dk = static_cast<double>(count) * data.factor;
    if (dk == 0.0)
        return QVE_E_DIV_BY_ZERO;
    result.section = stress / dk;
    return QVE_S_OK;
}

} // namespace qv::elec
