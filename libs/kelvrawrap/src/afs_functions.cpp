// Arc-flash family of the flat interface. Every function checks its handle
// against the live handles, forwards to the engine and lets no exception out.
#include "kelvrawrap/afs_functions.h"

#include <cstring>
#include <new>

#include "afs_engine_instance.h"
#include "handle_registry.h"
#include "kelvra/qve_standard_aflsh.h"
#include "kelvra/qve_standard_elec_sfty.h"

using namespace qv::elec;
using kelvrawrap::HandleKind;
using kelvrawrap::HandleRegistry;

namespace {

// Contains only compares the address, so a destroyed handle can be tested without reading its
// memory. The registry lock is released before the caller uses the instance, so the host must not
// destroy a handle while another thread is still in a call on it.
AFSEngineInstance* Live(HAFSEngine h)
{
    return HandleRegistry::Instance().Contains(h, HandleKind::ArcFlash) ? h : nullptr;
}

void ReleaseStandard(QVStandard* standard)
{
    if (standard != nullptr)
        standard->Release();
}

// The engine calls this for each clearing time; it hands the query to the
// host's callback with the host's caller data. An exception thrown by the
// host counts as a failed query.
int32_t ClearingTimeTrampoline(ClearingTimeRequest* request)
{
    if (request == nullptr)
        return AFS_E_INVALIDARG;
    // SyncCallback installs the instance itself as the engine's caller data. The host's own
    // pointer is read from the instance at each call, which is why AFS_SetCallbackCallerData can
    // change it without a new installation.
    auto* instance = static_cast<AFSEngineInstance*>(request->callerData);
    if (instance == nullptr || instance->callback == nullptr)
        return AFS_E_INVALIDARG;
    AFSDeviceQuery query{};
    query.code = static_cast<int32_t>(request->code);
    query.callerData = instance->callerData;
    query.device = request->payload;
    query.reserved = 0;
    try {
        return instance->callback(&query);
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

// A null callback given to AFS_InstallCallbackFunc ends up as a removal here. The sizing pointer
// is not null on a live handle, because creation registers only complete instances.
void SyncCallback(AFSEngineInstance* instance)
{
    if (instance->callback != nullptr)
        instance->sizing->InstallCallbackFunc(&ClearingTimeTrampoline, instance);
    else
        instance->sizing->RemoveCallbackFunc();
}

} // namespace

// Both standards are needed to get a handle. A failure on the way returns null, so the host does
// not get a partly built instance.
HAFSEngine CreateAFSEngineInstance(int32_t arcFlashStandardId, int32_t safetyStandardId)
{
    QVStandard* arcFlash = nullptr;
    QVStandard* safety = nullptr;
    AFSEngineInstance* instance = nullptr;
    try {
        arcFlash = QVStandard::Create(static_cast<uint32_t>(arcFlashStandardId), nullptr);
        if (arcFlash == nullptr)
            return nullptr;
        safety = QVStandard::Create(static_cast<uint32_t>(safetyStandardId), nullptr);
        if (safety == nullptr) {
            ReleaseStandard(arcFlash);
            return nullptr;
        }
        instance = new AFSEngineInstance();
        instance->arcFlashStandard = arcFlash;
        instance->safetyStandard = safety;
        // A standard of another family gives an engine without calculation model
        // (arc flash) or without classification (safety).
        instance->sizing = CreateNewArcFlashSizingObject(dynamic_cast<QVStandardAFlsh*>(arcFlash),
                                                         dynamic_cast<QVStandardElecSfty*>(safety), nullptr);
        // The sizing pointer is null in this branch, so only the struct and the two references
        // have to be given back.
        if (instance->sizing == nullptr) {
            delete instance;
            ReleaseStandard(safety);
            ReleaseStandard(arcFlash);
            return nullptr;
        }
        // Registration comes last, so the handle is live only once everything is in place. If Add
        // throws, the handler below still finds the pointers set and frees the sizing object, the
        // struct and both references.
        HandleRegistry::Instance().Add(instance, HandleKind::ArcFlash);
        return instance;
    } catch (...) {
        // instance is still null when the failure came before or during its allocation, but the
        // standards may already exist, hence their separate releases.
        if (instance != nullptr) {
            delete instance->sizing;
            delete instance;
        }
        ReleaseStandard(safety);
        ReleaseStandard(arcFlash);
        return nullptr;
    }
}

void DestroyAFSEngineInstance(HAFSEngine h)
{
    try {
        // Remove tests and erases in one locked step, so of two calls with the same handle only
        // the first goes on to delete.
        if (h == nullptr || !HandleRegistry::Instance().Remove(h, HandleKind::ArcFlash))
            return;
        // The sizing object was made with both standards, so it goes before their references are
        // released.
        delete h->sizing;
        ReleaseStandard(h->safetyStandard);
        ReleaseStandard(h->arcFlashStandard);
        delete h;
    } catch (...) {}
}

int32_t AFS_SetSizingDataValues(HAFSEngine h, const AFSDataBlock* block)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || block == nullptr)
            return AFS_E_INVALIDARG;
        // The block is written straight into the engine's own sizing data, so no further step is
        // needed to hand the inputs over.
        return kelvrawrap::LoadSizingBlock(*instance->sizing->GetSizingData(), *block);
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_GetSizingDataValues(HAFSEngine h, AFSDataBlock* block)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || block == nullptr)
            return AFS_E_INVALIDARG;
        return kelvrawrap::ReadSizingBlock(*instance->sizing->GetSizingData(), *block);
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_SetSizingDataValue_double(HAFSEngine h, uint16_t id, double value)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return AFS_E_INVALIDARG;
        return instance->sizing->SetSizingDataValue_double(id, value);
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_SetSizingDataValue_uint16(HAFSEngine h, uint16_t id, uint16_t value)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return AFS_E_INVALIDARG;
        return instance->sizing->SetSizingDataValue_uint16(id, value);
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_GetSizingDataValue_double(HAFSEngine h, uint16_t id, double* out)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || out == nullptr)
            return AFS_E_INVALIDARG;
        // The engine writes to a local, so *out keeps its old value when the call fails. Codes of
        // zero and above count as success.
        double value = 0.0;
        const int32_t r = instance->sizing->GetSizingDataValue_double(id, &value);
        if (r >= 0)
            *out = value;
        return r;
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_GetSizingDataValue_uint16(HAFSEngine h, uint16_t id, uint16_t* out)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || out == nullptr)
            return AFS_E_INVALIDARG;
        uint16_t value = 0;
        const int32_t r = instance->sizing->GetSizingDataValue_uint16(id, &value);
        if (r >= 0)
            *out = value;
        return r;
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

void AFS_InstallCallbackFunc(HAFSEngine h, AFSDeviceTimeCallback callback, void* callerData)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return;
        // Both fields are set before SyncCallback, so that once the trampoline is installed it
        // finds the matching pair.
        instance->callback = callback;
        instance->callerData = callerData;
        SyncCallback(instance);
    } catch (...) {}
}

void AFS_RemoveCallbackFunc(HAFSEngine h)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return;
        instance->callback = nullptr;
        instance->callerData = nullptr;
        SyncCallback(instance);
    } catch (...) {}
}

void AFS_SetCallbackCallerData(HAFSEngine h, void* callerData)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return;
        instance->callerData = callerData;
    } catch (...) {}
}

int32_t AFS_DoArcFlashSizing(HAFSEngine h)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr)
            return AFS_E_INVALIDARG;
        return instance->sizing->DoArcFlashSizing();
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_GetArcFlashStudyCaseResultCount(HAFSEngine h)
{
    try {
        AFSEngineInstance* instance = Live(h);
        // An invalid handle gives 0, the same answer as an engine without results.
        if (instance == nullptr)
            return 0;
        return static_cast<int32_t>(instance->sizing->GetArcFlashStudyCaseResultCount());
    } catch (...) {
        return 0;
    }
}

int32_t AFS_GetArcFlashStudyCaseResultFromIndex(HAFSEngine h, int32_t index, AFSStudyCaseResult* out)
{
    try {
        // Clearing comes before the handle check, so that a failing call with a valid pointer
        // returns a zeroed record rather than old figures.
        if (out != nullptr)
            std::memset(out, 0, sizeof(*out));
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || out == nullptr)
            return AFS_E_INVALIDARG;
        ArcFlashStudyCaseResult record{};
        // Judging the index is left to the engine; -1 reaches it as 4294967295.
        const int32_t r = instance->sizing->GetArcFlashStudyCaseResultFromIndex(static_cast<uint32_t>(index), &record);
        if (r < 0)
            return r;
        out->caseCode = record.caseCode;
        out->arcingCurrent = record.arcingCurrent;
        out->arcDuration = record.arcDuration;
        out->incidentEnergy = record.incidentEnergy;
        out->boundary = record.boundary;
        out->ppeCategory = record.category;
        return AFS_OK;
    } catch (...) {
        if (out != nullptr)
            std::memset(out, 0, sizeof(*out));
        return AFS_E_INVALIDARG;
    }
}

int32_t AFS_GetShockProtectionApproachBoundaries(HAFSEngine h, double voltage, uint16_t unit, AFSApproachBoundary* out,
                                                 uint32_t count)
{
    try {
        AFSEngineInstance* instance = Live(h);
        if (instance == nullptr || out == nullptr)
            return AFS_E_INVALIDARG;
        // The engine has no safety standard when the handle was created with an id from another
        // family; that gets its own code, apart from a bad argument.
        QVStandardElecSfty* safety = instance->sizing->GetSafetyStandard();
        if (safety == nullptr)
            return AFS_E_MISSINGOBJECT;
        if (count == 0)
            return AFS_E_INVALIDARG;
        // The editions give at most four boundaries.
        constexpr uint32_t kMaxBoundaries = 4;
        ApproachBoundary records[kMaxBoundaries]{};
        // out must have room for count entries, since all of them are cleared. With count 6,
        // filled is 4: entries 0 to 3 get the engine's records and 4 and 5 stay zero. With count 2
        // the engine is asked for two.
        const uint32_t filled = count < kMaxBoundaries ? count : kMaxBoundaries;
        const int32_t r = safety->GetShockProtectionApproachBoundaries(voltage, unit, records, filled);
        // Clearing after the engine call means that a refused argument or an exception leaves out
        // untouched, while a failure code from the engine leaves it zeroed.
        std::memset(out, 0, sizeof(AFSApproachBoundary) * count);
        if (r < 0)
            return r;
        for (uint32_t i = 0; i < filled; ++i) {
            // The mask keeps the low 16 bits that the wrapper's kind is cast to, so 0x00010002
            // would become 2.
            out[i].kind = static_cast<uint16_t>(records[i].kind & 0xFFFFu);
            out[i].voltage = records[i].voltage;
            out[i].distance = records[i].distance;
            out[i].unit = records[i].unit;
        }
        return AFS_OK;
    } catch (...) {
        return AFS_E_INVALIDARG;
    }
}
