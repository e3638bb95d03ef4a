// Family interface of the installation-design standards: installation
// methods, conductor limits, resistivities, reactances, admissible-current
// tables and the grouping factors of parallel conductors.
#pragma once

#include <cstdint>
#include <vector>

#include "kelvra/qve_conductor_size.h"
#include "kelvra/qve_result_codes.h"
#include "kelvra/qve_standard.h"

namespace qv::elec {

// 1 single-core cables, 2 multi-core cable, 4 and 8 further kinds.
using eWiringSystemType = uint16_t;

constexpr uint16_t QV_MAT_COPPER = 1;
constexpr uint16_t QV_MAT_ALUMINIUM = 2;
constexpr uint16_t QV_INS_PVC = 16;  // 70 °C class
constexpr uint16_t QV_INS_XLPE = 17; // 90 °C class
constexpr uint16_t QV_INS_EPR = 21;  // 90 °C class

// Installation method types.
constexpr uint16_t QV_IMT_NONE = 0;
constexpr uint16_t QV_IMT_IN_AIR = 1;
constexpr uint16_t QV_IMT_IN_GROUND = 2;
constexpr uint16_t QV_IMT_IMMERSED = 3;

// Conditions of installation passed to the grouping factors and Iz queries.
struct IzInstallConditions {
    double voltage;      // V
    uint16_t supplyType; // ePowerSupplyType
    uint16_t methodId;   // the standard's installation method identifier
    uint16_t layout;     // eConductorLayout
    uint16_t reserved;
};
static_assert(sizeof(IzInstallConditions) == 16);

class KELVRA_API QVStandardForInstallDesign : public QVStandard {
public:
    virtual bool SupportsIzTables() const = 0;
    virtual bool SupportsIzFormulas() const = 0;
    virtual eConductorSize GetMaxConductorSize() const = 0;
    virtual double GetMaxConductorSection() const;
    virtual double GetFirstLimit() const = 0;
    virtual double GetSecondLimit() const = 0;
    virtual double GetThirdLimit() const = 0;
    virtual uint16_t GetMaxParallelConductorCount() const = 0;
    // Appends the supported frequencies (Hz) to the list; 2.
    virtual QVResult GetSupportedFrequencies(std::vector<double>& frequencies) const = 0;
    virtual double GetCopperResistivity() const = 0;               // Ω·mm²/m
    virtual double GetAluminiumResistivity() const = 0;            // Ω·mm²/m
    virtual double GetResistivityReferenceTemperature() const = 0; // °C
    virtual QVResult GetTemperatureCoefficient(uint16_t material, double& coefficient, double& temperature) const = 0;
    virtual QVResult GetLinearReactance(eWiringSystemType type, uint16_t layout, double& reactance,
                                        double& frequency) const = 0;
    virtual double GetFrequency() const = 0;
    virtual double GetDefaultIzTolerance() const = 0; // %
    virtual QVResult GetResistivity(uint16_t material, double& resistivity, double& referenceTemperature) const;
    virtual double SectionFromSize(eConductorSize size) const;
    virtual uint16_t GetCountValue() const = 0;
    virtual uint16_t GetInstallationMethodIDFromShortName(const char* shortName) const = 0;
    virtual uint16_t GetInstallationMethodType(uint16_t methodId) const = 0;
    virtual uint16_t GetInstallationMethodType(const char* shortName) const;
    virtual uint16_t GetIzTablePartCount() const = 0;
    virtual QVResult GetIzTableLayout(uint16_t part, uint16_t& highestColumn, uint16_t& materialCount) const = 0;
    virtual const QVCableIzData* GetIzTable(uint16_t part, uint16_t column, uint16_t material) const = 0;
    virtual double GetParallelGroupingFactor(uint16_t n, eWiringSystemType type,
                                             const IzInstallConditions& conditions) const = 0;
    virtual double GetParallelArrangementFactor(uint16_t n, eWiringSystemType type,
                                                const IzInstallConditions& conditions) const = 0;

protected:
    using QVStandard::QVStandard;
};

} // namespace qv::elec
