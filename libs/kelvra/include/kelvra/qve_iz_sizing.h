// Admissible-current sizing: the conductor size and the number of parallel
// conductors per phase whose corrected admissible current covers the design
// current, under one installation-design standard.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_standard_install_design.h"

namespace qv::elec {

// Flags of the sizing input.
constexpr uint32_t QV_IZS_IMPOSED_SIZE = 0x100;
constexpr uint32_t QV_IZS_IMPOSED_COUNT = 0x200;
constexpr uint32_t QV_IZS_TOLERANCE_GIVEN = 0x400;

// Sizing input block (96 bytes, written in place by the callers).
struct QVIzSizingData {
    double voltage;             // 0   V (NF C 13-200)
    double designCurrent;       // 8   IB, A
    double correctionFactor;    // 16  k
    uint16_t supplyType;        // 24
    uint16_t wiringSystemType;  // 26
    uint16_t reserved;          // 28
    uint16_t padding0;          // 30
    uint16_t material;          // 32
    uint16_t insulation;        // 34
    uint32_t padding1;          // 36
    double maxTemperature;      // 40  °C, 0: the insulation decides
    uint16_t cableVoltageRange; // 48
    uint16_t methodId;          // 50
    uint16_t layout;            // 52
    uint16_t padding2;          // 54
    double minSection;          // 56  mm², 0 none
    double maxSection;          // 64  mm², 0 none
    uint16_t minParallelCount;  // 72  0 none
    uint16_t maxParallelCount;  // 74  0 none
    uint32_t flags;             // 76
    double tolerance;           // 80  %
    uint32_t imposedSize;       // 88
    uint16_t imposedCount;      // 92
    uint16_t padding3;          // 94
};
static_assert(sizeof(QVIzSizingData) == 96);
static_assert(offsetof(QVIzSizingData, maxTemperature) == 40);
static_assert(offsetof(QVIzSizingData, methodId) == 50);
static_assert(offsetof(QVIzSizingData, flags) == 76);
static_assert(offsetof(QVIzSizingData, imposedCount) == 92);

// Results block (72 bytes).
struct QVIzSizingResults {
    uint16_t parallelCount; // 0
    uint16_t padding0[3];
    double requiredIz;         // 8   IB / (k f1 f2 n)
    double theoreticalSection; // 16  formula sizing only
    uint32_t size;             // 24
    uint32_t padding1;
    double section;        // 32
    double iz;             // 40  Iz of one conductor from the table or formula
    double correctedIz;    // 48  Iz k f1 f2
    double tolerance;      // 56
    double parallelFactor; // 64  f1 f2
};
static_assert(sizeof(QVIzSizingResults) == 72);
static_assert(offsetof(QVIzSizingResults, size) == 24);
static_assert(offsetof(QVIzSizingResults, parallelFactor) == 64);

// One conductor whose Iz is asked (56 bytes as the callers build it).
struct QVIzConductorData {
    uint16_t wiringSystemType; // 0
    uint16_t padding0[3];
    double voltage;      // 8   0: the conditions' voltage
    uint16_t material;   // 16
    uint16_t insulation; // 18
    uint32_t padding1;
    double maxTemperature;      // 24
    uint32_t size;              // 32
    uint16_t cableVoltageRange; // 36
    uint8_t padding2[18];
};
static_assert(sizeof(QVIzConductorData) == 56);
static_assert(offsetof(QVIzConductorData, size) == 32);
static_assert(offsetof(QVIzConductorData, cableVoltageRange) == 36);

// One range of an admissible-current formula list (56 bytes): Iz = A·S^m
// (form 1) or A·S^m − B·S^n (form 2), S in mm². A list ends with a record
// whose largest size is 0.
struct QVIzFormulaData {
    eConductorSize minSize;
    eConductorSize maxSize;
    uint16_t form;
    uint8_t padding[6];
    double a;
    double m;
    double b;
    double n;
    double reserved;
};
static_assert(sizeof(QVIzFormulaData) == 56);

class KELVRA_API QVIzSizing {
public:
    QVIzSizing(QVStandardForInstallDesign* standard, ICalcEngineClient* client);
    QVIzSizing(const QVIzSizing&) = delete;
    QVIzSizing& operator=(const QVIzSizing&) = delete;

    virtual QVResult GetConductorIz(const QVIzConductorData& conductor, const IzInstallConditions& conditions,
                                    double& iz);
    virtual QVResult GetConductorIzByFormula(const QVIzConductorData& conductor, const IzInstallConditions& conditions,
                                             double& iz);
    virtual QVResult GetIzFormula(const QVIzConductorData& conductor, const IzInstallConditions& conditions,
                                  QVIzFormulaData& formula);
    virtual QVResult SizeByTable(const QVIzSizingData& input, QVIzSizingResults& results);
    virtual QVResult DoIzSizing();
    virtual QVResult SizeByFormula(const QVIzSizingData& input, QVIzSizingResults& results);
    virtual QVResult DoIzSizingByFormula();
    // Reports missing data to the host (request 228).
    virtual void CheckSizingData(const QVIzSizingData& input);
    virtual QVResult SizeFromCatalogue(const QVIzSizingData& input, QVIzSizingResults& results);
    virtual QVStandardForInstallDesign* GetStandard() const;
    virtual QVIzSizingData* GetSizingData();
    virtual QVIzSizingResults* GetResults();
    virtual ~QVIzSizing();

protected:
    QVStandardForInstallDesign* m_standard; // borrowed
    EngineClientContext* m_context;
    QVIzSizingData m_data;
    QVIzSizingResults m_results;
};

// A new sizing object for an installation-design standard (null standard: a
// base object whose sizings fail); null for a standard of another kind.
KELVRA_API QVIzSizing* CreateNewIzSizingObject(QVStandard* standard, ICalcEngineClient* client);

} // namespace qv::elec
