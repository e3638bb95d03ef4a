// Common body of the installation-design standards: the constant answers of
// a profile, grouping range tables and the short-name and insulation readers
// that several standards share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/qve_standard_install_design.h"

namespace qv::elec::detail {

// Constants of one installation-design standard.
struct InstallDesignProfile {
    uint16_t standardId;
    uint16_t seriesId;
    bool izTables;
    bool izFormulas;
    eConductorSize maxSize;
    double firstLimit;
    double secondLimit;
    double thirdLimit;
    uint16_t maxParallelCount;
    double frequencies[2];
    uint16_t frequencyCount;
    double copperResistivity;
    double aluminiumResistivity;
    double frequency;
    double defaultIzTolerance;
    uint16_t countValue;
    uint16_t izTablePartCount;
    uint16_t highestColumns[5]; // highest column number of each table part
    uint16_t izTableMaterialCount;
};

// The operations that each installation-design standard answers in its own way.
#define QVE_INSTALL_DESIGN_STANDARD_OPERATIONS \
    QVResult GetTemperatureCoefficient(uint16_t material, double& coefficient, double& temperature) const override; \
    QVResult GetLinearReactance(eWiringSystemType type, uint16_t layout, double& reactance, double& frequency) \
        const override; \
    uint16_t GetInstallationMethodIDFromShortName(const char* shortName) const override; \
    uint16_t GetInstallationMethodType(uint16_t methodId) const override; \
    using QVStandardForInstallDesign::GetInstallationMethodType; \
    const QVCableIzData* GetIzTable(uint16_t part, uint16_t column, uint16_t material) const override; \
    double GetParallelGroupingFactor(uint16_t n, eWiringSystemType type, const IzInstallConditions& conditions) \
        const override; \
    double GetParallelArrangementFactor(uint16_t n, eWiringSystemType type, const IzInstallConditions& conditions) \
        const override;

class InstallDesignStandardBase : public QVStandardForInstallDesign {
public:
    InstallDesignStandardBase(const InstallDesignProfile& profile, ICalcEngineClient* client)
        : QVStandardForInstallDesign(client), m_profile(profile)
    {}

    uint16_t GetStandardID() const override { return m_profile.standardId; }
    uint16_t GetFamilyID() const override { return QV_STDID_FAMILY_INSTALL_DESIGN; }
    uint16_t GetSeriesID() const override { return m_profile.seriesId; }

    bool SupportsIzTables() const override { return m_profile.izTables; }
    bool SupportsIzFormulas() const override { return m_profile.izFormulas; }
    eConductorSize GetMaxConductorSize() const override { return m_profile.maxSize; }
    double GetFirstLimit() const override { return m_profile.firstLimit; }
    double GetSecondLimit() const override { return m_profile.secondLimit; }
    double GetThirdLimit() const override { return m_profile.thirdLimit; }
    uint16_t GetMaxParallelConductorCount() const override { return m_profile.maxParallelCount; }
    QVResult GetSupportedFrequencies(std::vector<double>& frequencies) const override;
    double GetCopperResistivity() const override { return m_profile.copperResistivity; }
    double GetAluminiumResistivity() const override { return m_profile.aluminiumResistivity; }
    double GetResistivityReferenceTemperature() const override { return 20.0; }
    double GetFrequency() const override { return m_profile.frequency; }
    double GetDefaultIzTolerance() const override { return m_profile.defaultIzTolerance; }
    uint16_t GetCountValue() const override { return m_profile.countValue; }
    uint16_t GetIzTablePartCount() const override { return m_profile.izTablePartCount; }
    QVResult GetIzTableLayout(uint16_t part, uint16_t& highestColumn, uint16_t& materialCount) const override;

protected:
    // 0.004 per K at the reference temperature for copper and aluminium.
    QVResult LinearTemperatureCoefficient(uint16_t material, double& coefficient, double& temperature) const;

private:
    InstallDesignProfile m_profile;
};

// One row of a grouping range table; a table ends with a row whose highest n is 0.
struct GroupingRange {
    uint16_t lowest;
    uint16_t highest;
    uint32_t padding;
    double factor;
};
static_assert(sizeof(GroupingRange) == 16);

// The factor of the first row that holds n; 0.0 beyond the last row.
double ReadGroupingRange(const GroupingRange* table, uint16_t n);

// The integer at the start of a text by the atoi rules (leading blanks, an
// optional sign, decimal digits); 0 when no digit comes; saturates instead of
// overflowing.
long LeadingInteger(const char* text);

// Insulation class of a conductor: 1 the 70 °C class (PVC), 2 the 90 °C class
// (XLPE/EPR), 0 none. A maximum temperature above `zeroTolerance` decides;
// otherwise the insulation code.
uint16_t InsulationClass(double maxTemperature, uint16_t insulation, double zeroTolerance);

// Parallel arrangement factor of the French standards.
double FrenchArrangementFactor(uint16_t n, eWiringSystemType type, const IzInstallConditions& conditions);

} // namespace qv::elec::detail
