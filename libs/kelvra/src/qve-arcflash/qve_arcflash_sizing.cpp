/*
 * Runs arc-flash sizing on one data block that holds both inputs and results, while a computations
 * object chosen by the standard's ID does the calculating. A caller normally creates the sizing
 * object, sets values by id, runs DoArcFlashSizing and reads results from the same block or by
 * study case. Ids without a field in the block go to the computations object. An optional safety
 * standard turns incident energy into a category, and an installed callback supplies the clearing
 * times of breakers and fuses.
 */
#include "kelvra/qve_arcflash_sizing.h"

#include <cstring>
#include <new>

#include "kelvra/qv_physics_calcs.h"
#include "qve_arcflash_sizing_common.h"

namespace qv::elec {

namespace {
constexpr const char* kCommonSourcePath = "src\\qve-arcflash\\qve_arcflash_sizing_common";
}

// The memset overwrites the whole struct, so ArcFlashSizingData must stay plain data without
// members that need a constructor. A new field that has to start at something other than zero
// needs its own line here.
void QVArcFlashSizing::SetDefaults(ArcFlashSizingData& data)
{
    std::memset(&data, 0, sizeof(data));
    data.clearingTimeSource = 1;
    data.currentFactor = 1.0;
}

// Only stores the standards and the defaults. Until LoadComputations succeeds, the object cannot
// calculate.
QVArcFlashSizing::QVArcFlashSizing(QVStandardAFlsh* arcFlash, QVStandardElecSfty* safety)
    : m_arcFlashStandard(arcFlash), m_safetyStandard(safety)
{
    SetDefaults(m_data);
}

QVArcFlashSizing::~QVArcFlashSizing()
{
    // The computations object belongs to this class. The two standards are only borrowed and are
    // not deleted here.
    delete m_computations;
    m_computations = nullptr;
}

QVArcFlashSizing* CreateNewArcFlashSizingObject(QVStandardAFlsh* arcFlash, QVStandardElecSfty* safety,
                                                ICalcEngineClient*)
{
    // Allocation failure of the object itself gives null. If only the computations cannot be
    // loaded, the caller still gets an object, and DoArcFlashSizing on it returns
    // QVE_E_NO_STANDARD.
    auto* sizing = new (std::nothrow) QVArcFlashSizing(arcFlash, safety);
    if (sizing != nullptr)
        (void)sizing->LoadComputations(arcFlash);
    return sizing;
}

// Replaces the computations object by one that matches the given standard. A null standard returns
// early and keeps the present one, whereas an unsupported ID leaves the object with none. The
// stored arc-flash standard is not changed.
QVResult QVArcFlashSizing::LoadComputations(QVStandardAFlsh* standard)
{
    if (standard == nullptr)
        return QVE_E_NO_STANDARD;
    delete m_computations;
    // Cleared before the switch, because the default branch returns without assigning and would
    // otherwise leave a pointer to the deleted object.
    m_computations = nullptr;
    switch (standard->GetStandardID()) {
    case QV_STDID_AFLSH_IEEE1584_2002:
        m_computations = CreateComputationsIeee1584_2002(this, standard);
        return m_computations ? QVE_S_OK : QVE_E_MISSING_OBJECT;
    case QV_STDID_AFLSH_IEEE1584_2018:
        m_computations = CreateComputationsIeee1584_2018(this, standard);
        return m_computations ? QVE_S_OK : QVE_E_MISSING_OBJECT;
    default: {
        // The context is needed only for the log entry, so it is acquired and released within this
        // branch.
        EngineClientContext* context = AcquireEngineContext(standard->GetClientContext());
        LogFixed(context, "Loading Arc Flash Computations Object : Invalid standard ID for Arc Flash calculations",
                 kCommonSourcePath, 29);
        ReleaseEngineContext(context);
        return QVE_E_NO_STANDARD;
    }
    }
}

QVResult QVArcFlashSizing::DoArcFlashSizing()
{
    if (m_computations == nullptr)
        return QVE_E_NO_STANDARD;
    // Has to run before the classification, which reads the incident energy from the data block.
    QVResult r = m_computations->ComputeArcFlash();
    if (Failed(r))
        return r;
    if (m_safetyStandard != nullptr) {
        // The block holds the energy in joules, while the classification takes calories.
        const double cal = qv::mp::QVPhysicsCalcs::ConvertEnergyJoule2Cal(m_data.resultIncidentEnergy);
        uint16_t category = 0;
        r = m_safetyStandard->ClassifyIncidentEnergy(cal, &category);
        // Stored before the result is tested, so a failed classification does not leave the
        // category of an earlier run in place.
        m_data.resultCategory = category;
        if (Failed(r))
            return r;
    }
    return QVE_S_OK;
}

uint32_t QVArcFlashSizing::GetArcFlashStudyCaseResultCount()
{
    // Without computations the count is 0, so a loop over study-case indexes simply does nothing.
    return m_computations ? m_computations->GetStudyCaseCount() : 0;
}

// Expects a non-null, already filled result, which both callers ensure. Without a safety standard
// the category stays as it is, and a failed classification is not reported to the caller.
void QVArcFlashSizing::ClassifyCase(ArcFlashStudyCaseResult* result)
{
    if (m_safetyStandard == nullptr)
        return;
    uint16_t category = 0;
    (void)m_safetyStandard->ClassifyIncidentEnergy(
        qv::mp::QVPhysicsCalcs::ConvertEnergyJoule2Cal(result->incidentEnergy), &category);
    result->category = category;
}

QVResult QVArcFlashSizing::GetArcFlashStudyCaseResultFromIndex(uint32_t index, ArcFlashStudyCaseResult* result)
{
    if (m_computations == nullptr)
        return QVE_E_NO_STANDARD;
    if (result == nullptr)
        return QVE_E_INVALID_PARAM;
    // Cleared only after the pointer check, and before the lookup, so values from an earlier case
    // cannot show through in fields the computations leave unset.
    std::memset(result, 0, sizeof(*result));
    const QVResult r = m_computations->GetStudyCaseResultByIndex(index, result);
    if (Failed(r))
        return r;
    ClassifyCase(result);
    // Returns the lookup's own code, so a success code other than QVE_S_OK still reaches the
    // caller.
    return r;
}

// Same path as the lookup by index, but the case is named by its code.
QVResult QVArcFlashSizing::GetArcFlashStudyCaseResult(uint16_t caseCode, ArcFlashStudyCaseResult* result)
{
    if (m_computations == nullptr)
        return QVE_E_NO_STANDARD;
    if (result == nullptr)
        return QVE_E_INVALID_PARAM;
    std::memset(result, 0, sizeof(*result));
    const QVResult r = m_computations->GetStudyCaseResult(caseCode, result);
    if (Failed(r))
        return r;
    ClassifyCase(result);
    return r;
}

QVResult QVArcFlashSizing::GetStudyCaseArcingCurrent(uint16_t caseCode, uint32_t reserved, double* out)
{
    if (m_computations == nullptr)
        return QVE_E_NO_STANDARD;
    if (out == nullptr)
        return QVE_E_INVALID_PARAM;
    *out = 0.0;
    return m_computations->GetStudyCaseArcingCurrent(caseCode, reserved, out);
}

QVResult QVArcFlashSizing::GetStudyCaseIncidentEnergy(uint16_t caseCode, uint32_t reserved, double* out)
{
    if (m_computations == nullptr)
        return QVE_E_NO_STANDARD;
    if (out == nullptr)
        return QVE_E_INVALID_PARAM;
    *out = 0.0;
    return m_computations->GetStudyCaseIncidentEnergy(caseCode, reserved, out);
}

// Asks the installed callback how long the protective device takes to clear the given current. The
// query lives on this stack frame and the callback writes its answer into it, so the callback must
// finish before returning and must not keep the pointers.
QVResult QVArcFlashSizing::GetProtectionClearingTime(double current, uint32_t, double* out)
{
    if (out == nullptr)
        return QVE_E_INVALID_PARAM;
    *out = 0.0;
    BreakerClearingTimeQuery breaker{};
    FuseClearingTimeQuery fuse{};
    ClearingTimeRequest request{};
    request.callerData = m_callerData;
    // deviceRating and deviceType serve both kinds of device, so the kind decides whether the type
    // is read as a breaker type or a fuse class. The request code then tells the callback which
    // struct the payload points to.
    switch (m_data.deviceKind) {
    case AF_DEVICE_BREAKER:
        breaker.rating = m_data.deviceRating;
        breaker.breakerType = m_data.deviceType;
        breaker.tripUnitType = m_data.tripUnitType;
        breaker.systemVoltage = m_data.voltage;
        breaker.current = current;
        request.code = CTR_BREAKER;
        request.payload = &breaker;
        break;
    case AF_DEVICE_FUSE:
        fuse.rating = m_data.deviceRating;
        fuse.fuseClass = m_data.deviceType;
        fuse.systemVoltage = m_data.voltage;
        fuse.current = current;
        request.code = CTR_FUSE;
        request.payload = &fuse;
        break;
    default: return QVE_E_AF_DEVICE_KIND;
    }
    // Tested after the device kind, so an unsupported kind is an error even with no callback
    // installed. With a supported kind and no callback, the call succeeds and the time stays 0.0.
    if (m_callback == nullptr)
        return QVE_S_OK;
    // A negative answer means failure and leaves the output at 0.0; zero and positive answers
    // count as success.
    if (m_callback(&request) < 0)
        return QVE_E_INVALID_PARAM;
    *out = request.code == CTR_BREAKER ? breaker.clearingTime : fuse.clearingTime;
    return QVE_S_OK;
}

QVStandardAFlsh* QVArcFlashSizing::GetArcFlashStandard() { return m_arcFlashStandard; }
// Only exchanges the pointer. The computations object stays the one built earlier until
// LoadComputations is called.
void QVArcFlashSizing::SetArcFlashStandard(QVStandardAFlsh* standard) { m_arcFlashStandard = standard; }
QVStandardElecSfty* QVArcFlashSizing::GetSafetyStandard() { return m_safetyStandard; }
void QVArcFlashSizing::SetSafetyStandard(QVStandardElecSfty* standard) { m_safetyStandard = standard; }
// Points at the live block, so writes through it bypass the checks of the setters. The pointer
// stays valid across ResetSizingData, which refills the block in place.
ArcFlashSizingData* QVArcFlashSizing::GetSizingData() { return &m_data; }

// Resets the inputs and results here and in the computations object. The standards, the callback
// and its caller data are kept.
QVResult QVArcFlashSizing::ResetSizingData()
{
    SetDefaults(m_data);
    if (m_computations != nullptr)
        (void)m_computations->ResetSizingData();
    return QVE_S_UNCHANGED;
}

namespace {

// Gives the address of the field for an id, so setter and getter share one table. Null means the
// block has no such double, which is the callers' cue to ask the computations object. A new double
// field needs a case here to be reachable by id.
double* DoubleField(ArcFlashSizingData& d, uint16_t id)
{
    switch (id) {
    case AFS_ID_VOLTAGE: return &d.voltage;
    case AFS_ID_BOLTED_FAULT_CURRENT: return &d.boltedFaultCurrent;
    case AFS_ID_WORKING_DISTANCE: return &d.workingDistance;
    case AFS_ID_ARC_DURATION: return &d.arcDuration;
    case AFS_ID_BOUNDARY_ENERGY: return &d.boundaryEnergy;
    case AFS_ID_GAP: return &d.gap;
    case AFS_ID_DEVICE_RATING: return &d.deviceRating;
    case AFS_ID_ENCLOSURE_HEIGHT: return &d.enclosureHeight;
    case AFS_ID_ENCLOSURE_WIDTH: return &d.enclosureWidth;
    case AFS_ID_ENCLOSURE_DEPTH: return &d.enclosureDepth;
    case AFS_ID_CURRENT_FACTOR: return &d.currentFactor;
    case AFS_ID_DEVICE_CURRENT: return &d.deviceCurrent;
    case AFS_ID_TRIP_CURRENT_2: return &d.tripCurrent2;
    case AFS_ID_TRIP_CURRENT_1: return &d.tripCurrent1;
    case AFS_ID_RESULT_ARCING_CURRENT: return &d.resultArcingCurrent;
    case AFS_ID_RESULT_ARC_DURATION: return &d.resultArcDuration;
    case AFS_ID_RESULT_INCIDENT_ENERGY: return &d.resultIncidentEnergy;
    case AFS_ID_RESULT_BOUNDARY: return &d.resultBoundary;
    default: return nullptr;
    }
}

// The breaker type and the fuse class share one field, so setting either id overwrites the other.
uint16_t* Uint16Field(ArcFlashSizingData& d, uint16_t id)
{
    switch (id) {
    case AFS_ID_EQUIPMENT_CLASS: return &d.equipmentClass;
    case AFS_ID_GROUNDING: return &d.grounding;
    case AFS_ID_ELECTRODE_CONFIG: return &d.electrodeConfig;
    case AFS_ID_DEVICE_KIND: return &d.deviceKind;
    case AFS_ID_CLEARING_TIME_SOURCE: return &d.clearingTimeSource;
    case AFS_ID_GAP_SOURCE: return &d.gapSource;
    case AFS_ID_BREAKER_TYPE:
    case AFS_ID_FUSE_CLASS: return &d.deviceType;
    case AFS_ID_TRIP_UNIT_TYPE: return &d.tripUnitType;
    default: return nullptr;
    }
}

// Folds the various success codes into QVE_S_OK, so an id answers alike whether it is held here or
// by the computations object. Failures pass through unchanged.
QVResult ForwardResult(QVResult r) { return Failed(r) ? r : QVE_S_OK; }

} // namespace

QVResult QVArcFlashSizing::SetSizingDataValue_double(uint16_t id, double value)
{
    if (double* field = DoubleField(m_data, id)) {
        // The rating is dropped, though the call reports success, unless the device kind is
        // already breaker or fuse. Callers must therefore set AFS_ID_DEVICE_KIND before the
        // rating.
        if (id == AFS_ID_DEVICE_RATING && m_data.deviceKind != AF_DEVICE_BREAKER && m_data.deviceKind != AF_DEVICE_FUSE)
            return QVE_S_OK;
        *field = value;
        return QVE_S_OK;
    }
    if (m_computations == nullptr)
        return QVE_E_INVALID_PARAM;
    return ForwardResult(m_computations->SetValue(id, value));
}

QVResult QVArcFlashSizing::SetSizingDataValue_uint16(uint16_t id, uint16_t value)
{
    if (uint16_t* field = Uint16Field(m_data, id)) {
        *field = value;
        return QVE_S_OK;
    }
    // With no computations loaded there is nowhere else to look, so an id missing from the block
    // is an invalid parameter.
    if (m_computations == nullptr)
        return QVE_E_INVALID_PARAM;
    return ForwardResult(m_computations->SetValue(id, value));
}

QVResult QVArcFlashSizing::GetSizingDataValue_double(uint16_t id, double* out)
{
    if (out == nullptr)
        return QVE_E_INVALID_PARAM;
    // Results are read through the same ids as inputs and hold zero until something has written
    // them after a reset.
    if (double* field = DoubleField(m_data, id)) {
        *out = *field;
        return QVE_S_OK;
    }
    if (m_computations == nullptr)
        return QVE_E_INVALID_PARAM;
    return ForwardResult(m_computations->GetValue(id, out));
}

QVResult QVArcFlashSizing::GetSizingDataValue_uint16(uint16_t id, uint16_t* out)
{
    if (out == nullptr)
        return QVE_E_INVALID_PARAM;
    if (uint16_t* field = Uint16Field(m_data, id)) {
        *out = *field;
        return QVE_S_OK;
    }
    if (m_computations == nullptr)
        return QVE_E_INVALID_PARAM;
    return ForwardResult(m_computations->GetValue(id, out));
}

// Replaces callback and caller data together. The data pointer is handed back unchanged in each
// request and is never freed here, so it must stay valid while installed.
void QVArcFlashSizing::InstallCallbackFunc(ArcFlashClearingTimeCallback callback, void* callerData)
{
    m_callback = callback;
    m_callerData = callerData;
}

void QVArcFlashSizing::RemoveCallbackFunc()
{
    // From here on, clearing-time queries for a breaker or fuse succeed with 0.0.
    m_callback = nullptr;
    m_callerData = nullptr;
}

// Changes the data for later requests without touching the installed callback.
void QVArcFlashSizing::SetCallbackCallerData(void* callerData) { m_callerData = callerData; }

} // namespace qv::elec
