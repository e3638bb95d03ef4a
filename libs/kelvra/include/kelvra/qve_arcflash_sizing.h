// Arc-flash sizing object: sizing data block, study-case results, the
// clearing-time request to the host, and the sizing operations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_result_codes.h"
#include "kelvra/qve_standard_aflsh.h"
#include "kelvra/qve_standard_elec_sfty.h"

namespace qv::elec {

// Value ids of the sizing data.
enum eAFSizingDataId : uint16_t {
    AFS_ID_VOLTAGE = 1,              // V
    AFS_ID_BOLTED_FAULT_CURRENT = 2, // A
    AFS_ID_WORKING_DISTANCE = 3,     // mm
    AFS_ID_ARC_DURATION = 4,         // s, given by the user
    AFS_ID_BOUNDARY_ENERGY = 5,      // J/cm2
    AFS_ID_EQUIPMENT_CLASS = 6,
    AFS_ID_GAP = 7, // mm
    AFS_ID_GROUNDING = 8,
    AFS_ID_ELECTRODE_CONFIG = 9,
    AFS_ID_DEVICE_KIND = 10,          // 1 breaker, 2 fuse
    AFS_ID_DEVICE_RATING = 11,        // A
    AFS_ID_ENCLOSURE_HEIGHT = 12,     // mm
    AFS_ID_ENCLOSURE_WIDTH = 13,      // mm
    AFS_ID_ENCLOSURE_DEPTH = 14,      // mm
    AFS_ID_CURRENT_FACTOR = 15,       // (0, 1]
    AFS_ID_CLEARING_TIME_SOURCE = 51, // 1 asks the host callback
    AFS_ID_GAP_SOURCE = 52,           // 1 the gap is given
    AFS_ID_BREAKER_TYPE = 101,
    AFS_ID_TRIP_UNIT_TYPE = 102,
    AFS_ID_DEVICE_CURRENT = 103,         // A
    AFS_ID_TRIP_CURRENT_2 = 104,         // A
    AFS_ID_TRIP_CURRENT_1 = 105,         // A
    AFS_ID_FUSE_CLASS = 151,             // same field as 101
    AFS_ID_RESULT_ARCING_CURRENT = 200,  // A
    AFS_ID_RESULT_ARC_DURATION = 201,    // s
    AFS_ID_RESULT_INCIDENT_ENERGY = 202, // J/cm2
    AFS_ID_RESULT_BOUNDARY = 203,        // mm
};

enum eAFDeviceKind : uint16_t { AF_DEVICE_NONE = 0, AF_DEVICE_BREAKER = 1, AF_DEVICE_FUSE = 2 };

enum eAFStudyCase : uint16_t { AF_CASE_DEFAULT = 0, AF_CASE_FULL = 2, AF_CASE_REDUCED = 3 };

// The 224-byte sizing data block, exchanged raw with the host.
struct ArcFlashSizingData {
    uint16_t equipmentClass; // id 6
    uint8_t pad0[6];
    double voltage;            // id 1
    double boltedFaultCurrent; // id 2
    uint16_t grounding;        // id 8: 1 ungrounded, 2 solidly, 3 high-resistance
    uint16_t electrodeConfig;  // id 9: 51..55, or orientation 1 vertical / 2 horizontal
    uint16_t gapSource;        // id 52
    uint16_t pad1;
    double gap;                  // id 7
    double workingDistance;      // id 3
    double boundaryEnergy;       // id 5
    double enclosureHeight;      // id 12
    double enclosureWidth;       // id 13
    double enclosureDepth;       // id 14
    uint16_t clearingTimeSource; // id 51
    uint8_t pad2[6];
    double arcDuration;  // id 4
    uint16_t deviceKind; // id 10
    uint8_t pad3[6];
    double currentFactor;  // id 15
    double deviceRating;   // id 11
    uint16_t deviceType;   // ids 101 / 151: breaker type or fuse class
    uint16_t tripUnitType; // id 102
    uint8_t pad4[4];
    double deviceVoltage; // carried, not read
    double deviceCurrent; // id 103
    double tripCurrent2;  // id 104
    double tripCurrent1;  // id 105
    double deviceValue4;  // carried, not read
    double deviceValue5;  // carried, not read
    uint16_t reserved176; // carried, not read
    uint8_t pad5[6];
    double resultArcingCurrent;  // id 200
    double resultArcDuration;    // id 201
    double resultIncidentEnergy; // id 202
    double resultBoundary;       // id 203
    uint16_t resultCategory;     // PPE category code of the safety standard
    uint8_t pad6[6];
};
static_assert(sizeof(ArcFlashSizingData) == 224);
static_assert(offsetof(ArcFlashSizingData, voltage) == 8);
static_assert(offsetof(ArcFlashSizingData, grounding) == 24);
static_assert(offsetof(ArcFlashSizingData, electrodeConfig) == 26);
static_assert(offsetof(ArcFlashSizingData, gapSource) == 28);
static_assert(offsetof(ArcFlashSizingData, gap) == 32);
static_assert(offsetof(ArcFlashSizingData, boundaryEnergy) == 48);
static_assert(offsetof(ArcFlashSizingData, clearingTimeSource) == 80);
static_assert(offsetof(ArcFlashSizingData, arcDuration) == 88);
static_assert(offsetof(ArcFlashSizingData, deviceKind) == 96);
static_assert(offsetof(ArcFlashSizingData, currentFactor) == 104);
static_assert(offsetof(ArcFlashSizingData, deviceRating) == 112);
static_assert(offsetof(ArcFlashSizingData, deviceType) == 120);
static_assert(offsetof(ArcFlashSizingData, tripUnitType) == 122);
static_assert(offsetof(ArcFlashSizingData, deviceVoltage) == 128);
static_assert(offsetof(ArcFlashSizingData, tripCurrent1) == 152);
static_assert(offsetof(ArcFlashSizingData, reserved176) == 176);
static_assert(offsetof(ArcFlashSizingData, resultArcingCurrent) == 184);
static_assert(offsetof(ArcFlashSizingData, resultBoundary) == 208);
static_assert(offsetof(ArcFlashSizingData, resultCategory) == 216);

// One study case (full or reduced arcing current).
struct ArcFlashStudyCaseResult {
    uint16_t caseCode; // 2 full, 3 reduced
    uint8_t pad0[6];
    double arcingCurrent;  // A
    double arcDuration;    // s
    double incidentEnergy; // J/cm2
    double boundary;       // mm
    uint16_t category;     // PPE category code, 0 without a safety standard
    uint8_t pad1[6];
};
static_assert(sizeof(ArcFlashStudyCaseResult) == 48);
static_assert(offsetof(ArcFlashStudyCaseResult, arcingCurrent) == 8);
static_assert(offsetof(ArcFlashStudyCaseResult, boundary) == 32);
static_assert(offsetof(ArcFlashStudyCaseResult, category) == 40);

// Codes of the clearing-time request.
enum eClearingTimeRequestCode : uint32_t { CTR_BREAKER = 0x80, CTR_FUSE = 0x81 };

// Clearing-time request handed to the host callback. The caller data is
// pointer-sized so that a host can pass an object's address.
struct ClearingTimeRequest {
    uint32_t code;     // CTR_BREAKER or CTR_FUSE
    void* callerData;  // as installed
    void* payload;     // BreakerClearingTimeQuery or FuseClearingTimeQuery
    uint32_t reserved; // 0
};

struct FuseClearingTimeQuery {
    double rating; // A
    uint16_t fuseClass;
    uint8_t zero0[4];
    uint16_t zero1;
    double systemVoltage; // V
    double current;       // A, for which the time is asked
    double clearingTime;  // s, written by the host
};
static_assert(sizeof(FuseClearingTimeQuery) == 40);
static_assert(offsetof(FuseClearingTimeQuery, systemVoltage) == 16);
static_assert(offsetof(FuseClearingTimeQuery, current) == 24);
static_assert(offsetof(FuseClearingTimeQuery, clearingTime) == 32);

struct BreakerClearingTimeQuery {
    double rating; // A
    uint16_t breakerType;
    uint16_t tripUnitType;
    uint32_t zero0;
    double systemVoltage; // V
    double zero1[3];
    double current;      // A, for which the time is asked
    double clearingTime; // s, written by the host
};
static_assert(sizeof(BreakerClearingTimeQuery) == 64);
static_assert(offsetof(BreakerClearingTimeQuery, tripUnitType) == 10);
static_assert(offsetof(BreakerClearingTimeQuery, systemVoltage) == 16);
static_assert(offsetof(BreakerClearingTimeQuery, current) == 48);
static_assert(offsetof(BreakerClearingTimeQuery, clearingTime) == 56);

// The host's clearing-time function: negative means failure.
using ArcFlashClearingTimeCallback = int32_t (*)(ClearingTimeRequest* request);

class QVArcFlashComputations;

// Arc-flash sizing over an arc-flash standard and a safety standard, neither
// owned nor referenced: both must outlive the object.
class KELVRA_API QVArcFlashSizing {
public:
    virtual QVResult DoArcFlashSizing();
    virtual uint32_t GetArcFlashStudyCaseResultCount();
    virtual QVResult GetArcFlashStudyCaseResultFromIndex(uint32_t index, ArcFlashStudyCaseResult* result);
    virtual QVResult GetArcFlashStudyCaseResult(uint16_t caseCode, ArcFlashStudyCaseResult* result);
    virtual QVResult GetStudyCaseArcingCurrent(uint16_t caseCode, uint32_t reserved, double* out);
    virtual QVResult GetProtectionClearingTime(double current, uint32_t reserved, double* out);
    virtual QVResult GetStudyCaseIncidentEnergy(uint16_t caseCode, uint32_t reserved, double* out);
    virtual QVStandardAFlsh* GetArcFlashStandard();
    virtual void SetArcFlashStandard(QVStandardAFlsh* standard);
    virtual QVStandardElecSfty* GetSafetyStandard();
    virtual void SetSafetyStandard(QVStandardElecSfty* standard);
    virtual ArcFlashSizingData* GetSizingData();
    virtual QVResult ResetSizingData();
    virtual QVResult SetSizingDataValue_double(uint16_t id, double value);
    virtual QVResult SetSizingDataValue_uint16(uint16_t id, uint16_t value);
    virtual QVResult GetSizingDataValue_double(uint16_t id, double* out);
    virtual QVResult GetSizingDataValue_uint16(uint16_t id, uint16_t* out);
    virtual ~QVArcFlashSizing();
    virtual void InstallCallbackFunc(ArcFlashClearingTimeCallback callback, void* callerData);
    virtual void RemoveCallbackFunc();
    virtual void SetCallbackCallerData(void* callerData);

    bool HasCallback() const { return m_callback != nullptr; }
    bool HasComputations() const { return m_computations != nullptr; }

    // The block with its defaults (clearing-time source 1, current factor 1.0).
    static void SetDefaults(ArcFlashSizingData& data);

private:
    friend KELVRA_API QVArcFlashSizing* CreateNewArcFlashSizingObject(QVStandardAFlsh*, QVStandardElecSfty*,
                                                                      ICalcEngineClient*);
    QVArcFlashSizing(QVStandardAFlsh* arcFlash, QVStandardElecSfty* safety);
    QVResult LoadComputations(QVStandardAFlsh* standard);
    void ClassifyCase(ArcFlashStudyCaseResult* result);

    QVStandardAFlsh* m_arcFlashStandard = nullptr;
    QVStandardElecSfty* m_safetyStandard = nullptr;
    uint32_t m_reserved = 0;
    ArcFlashSizingData m_data{};
    QVArcFlashComputations* m_computations = nullptr;
    ArcFlashClearingTimeCallback m_callback = nullptr;
    void* m_callerData = nullptr;
};

// A new sizing object with the default block and the computations object of
// the arc-flash standard's edition (none for a null or unsupported standard);
// null when memory runs out. The client is not used.
KELVRA_API QVArcFlashSizing* CreateNewArcFlashSizingObject(QVStandardAFlsh* arcFlash, QVStandardElecSfty* safety,
                                                           ICalcEngineClient* client);

} // namespace qv::elec
