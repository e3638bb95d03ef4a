/*
 * Supplies the answers that installation-design standards can share, so that a concrete standard
 * adds only its own tables and rules. The first group of methods builds on virtual getters, so its
 * results follow whatever the derived standard returns. The second group answers from the constant
 * profile given at construction. The free functions at the end keep no state and depend on their
 * arguments alone.
 */
#include "qve_install_design_base.h"

#include <cctype>
#include <climits>

#include "kelvra/qve_elec_basic_tools.h"

namespace qv::elec {

double QVStandardForInstallDesign::GetMaxConductorSection() const
{
    return QVElecBasicTools::SectionFromSize(GetMaxConductorSize());
}

QVResult QVStandardForInstallDesign::GetResistivity(uint16_t material, double& resistivity,
                                                    double& referenceTemperature) const
{
    referenceTemperature = GetResistivityReferenceTemperature();
    if (material == QV_MAT_COPPER) {
        resistivity = GetCopperResistivity();
        return QVE_S_OK;
    }
    if (material == QV_MAT_ALUMINIUM) {
        resistivity = GetAluminiumResistivity();
        return QVE_S_OK;
    }
    // Both outputs are zeroed, including the temperature already set above, so no half-filled
    // answer goes out with the error.
    resistivity = 0.0;
    referenceTemperature = 0.0;
    return QVE_E_UNKNOWN_MATERIAL;
}

double QVStandardForInstallDesign::SectionFromSize(eConductorSize size) const
{
    return QVElecBasicTools::SectionFromSize(size);
}

// Resolves the name to an ID and passes it to the numeric overload, both answered by the derived
// standard. A class that overrides only the numeric overload hides this one unless it has a using
// declaration.
uint16_t QVStandardForInstallDesign::GetInstallationMethodType(const char* shortName) const
{
    return GetInstallationMethodType(GetInstallationMethodIDFromShortName(shortName));
}

namespace detail {

QVResult InstallDesignStandardBase::GetSupportedFrequencies(std::vector<double>& frequencies) const
{
    // The frequencies are appended; entries already in the list stay.
    frequencies.reserve(frequencies.size() + m_profile.frequencyCount);
    for (uint16_t i = 0; i < m_profile.frequencyCount; ++i)
        frequencies.push_back(m_profile.frequencies[i]);
    return QVE_S_OK;
}

QVResult InstallDesignStandardBase::GetIzTableLayout(uint16_t part, uint16_t& highestColumn,
                                                     uint16_t& materialCount) const
{
    highestColumn = 0;
    materialCount = 0;
    // Parts count from 1, so part 1 reads highestColumns[0]. The limit of 5 is the size of that
    // array and holds even if a profile states more parts.
    if (part < 1 || part > m_profile.izTablePartCount || part > 5)
        return QVE_E_NOT_FOUND;
    highestColumn = m_profile.highestColumns[part - 1];
    materialCount = m_profile.izTableMaterialCount;
    return QVE_S_OK;
}

QVResult InstallDesignStandardBase::LinearTemperatureCoefficient(uint16_t material, double& coefficient,
                                                                 double& temperature) const
{
    temperature = GetResistivityReferenceTemperature();
    if (material == QV_MAT_COPPER || material == QV_MAT_ALUMINIUM) {
        coefficient = 0.004;
        return QVE_S_OK;
    }
    coefficient = 0.0;
    temperature = 0.0;
    return QVE_E_UNKNOWN_MATERIAL;
}

// The first matching row wins, so the order matters if ranges overlap. The table must not be null
// and must end with a row whose highest is 0, the only thing that stops the loop. An n in a gap
// between rows also gives 0.0.
double ReadGroupingRange(const GroupingRange* table, uint16_t n)
{
    for (const GroupingRange* row = table; row->highest != 0; ++row) {
        if (row->lowest <= n && n <= row->highest)
            return row->factor;
    }
    return 0.0;
}

// Reading stops at the first character that is not a digit: " -12b" gives -12, and "b12" gives 0.
long LeadingInteger(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < INT_MAX / 10)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return negative ? -value : value;
}

uint16_t InsulationClass(double maxTemperature, uint16_t insulation, double zeroTolerance)
{
    // A temperature above the tolerance overrides the insulation code: 75 gives class 1 even for
    // XLPE, and 60 gives class 0 even for PVC.
    if (maxTemperature > zeroTolerance) {
        if (maxTemperature >= 90.0)
            return 2;
        if (maxTemperature >= 70.0)
            return 1;
        return 0;
    }
    // A clearly negative temperature has no class. Only a value within the tolerance of zero
    // counts as not given and falls through to the insulation code.
    if (maxTemperature < -zeroTolerance)
        return 0;
    if (insulation == QV_INS_PVC)
        return 1;
    if (insulation == QV_INS_XLPE || insulation == QV_INS_EPR)
        return 2;
    return 0;
}

double FrenchArrangementFactor(uint16_t n, eWiringSystemType type, const IzInstallConditions& conditions)
{
    if (type == 2)
        return 1.0;
    if (type != 1 && type != 4)
        return 0.8;
    if (n == 1)
        return 1.0;
    // For types 1 and 4, only two or four conductors can avoid the reduction, and only with layout
    // bit 0x100 set: n = 4 then gives 1.0, while n = 3 gives 0.8 with or without it.
    if (n == 2 || n == 4)
        return (conditions.layout & 0x100) != 0 ? 1.0 : 0.8;
    return 0.8;
}

} // namespace detail
} // namespace qv::elec
