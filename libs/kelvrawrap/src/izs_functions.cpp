// Admissible-current family of the flat interface: the handle is the engine's
// sizing object, which owns one reference on its installation-design standard.
#include "kelvrawrap/izs_functions.h"

#include <cstring>
#include <type_traits>

#include "handle_registry.h"
#include "kelvra/qve_iz_sizing.h"

using namespace qv::elec;
using kelvrawrap::HandleKind;
using kelvrawrap::HandleRegistry;

namespace {

// Success is 2 rather than 0, and both failure codes have the top bit set, which makes them
// negative as int32_t. A host has to test the sign, not compare with zero.
constexpr int32_t kOk = 2;
constexpr int32_t kInvalid = static_cast<int32_t>(0x800A0005u);
constexpr int32_t kNotImplemented = static_cast<int32_t>(0x80020003u);

// The handle is the address of a QVIzSizing, so the cast back must name exactly that type; the
// registry check keeps a handle of another family from reaching it.
QVIzSizing* Live(HIZSEngine h)
{
    if (!HandleRegistry::Instance().Contains(h, HandleKind::AdmissibleCurrent))
        return nullptr;
    return reinterpret_cast<QVIzSizing*>(h);
}

// LoadV3 masks the host's flags with these three, so other bits do not reach the engine's flags.
constexpr uint32_t kOptionFlags = QV_IZS_IMPOSED_SIZE | QV_IZS_IMPOSED_COUNT | QV_IZS_TOLERANCE_GIVEN;

// The input fields that every kind carries; kinds 2 and 3 also the section
// bounds and the count limits.
template <typename Kind>
void LoadCommon(const Kind& b, QVIzSizingData& in)
{
    in.voltage = b.voltage;
    in.designCurrent = b.designCurrent;
    in.correctionFactor = b.correctionFactor;
    in.supplyType = b.supplyType;
    in.wiringSystemType = b.wiringSystemType;
    in.material = b.material;
    in.insulation = b.insulation;
    in.maxTemperature = b.maxTemperature;
    in.methodId = b.methodId;
    in.layout = b.layout;
    in.maxSection = b.maxSection;
    // if constexpr discards this branch for IZSSizingDataV1, so that type needs none of the three
    // fields. Their engine values then stay at the zero set by IZS_SetSizingDataValues.
    if constexpr (!std::is_same_v<Kind, IZSSizingDataV1>) {
        in.minSection = b.minSection;
        in.minParallelCount = b.minParallelCount;
        in.maxParallelCount = b.maxParallelCount;
    }
}

void LoadV3(const IZSSizingDataV3& b, QVIzSizingData& in)
{
    LoadCommon(b, in);
    std::memcpy(&in.reserved, &b.reserved, sizeof b.reserved); // the u32 at 28
    in.cableVoltageRange = b.cableVoltageRange;
    in.flags = b.flags & kOptionFlags;
    // An optional value is taken only with its flag. With QV_IZS_IMPOSED_COUNT alone, imposedCount
    // is copied while tolerance and imposedSize stay zero, whatever the block holds in them.
    if ((in.flags & QV_IZS_TOLERANCE_GIVEN) != 0)
        in.tolerance = b.tolerance;
    if ((in.flags & QV_IZS_IMPOSED_SIZE) != 0)
        in.imposedSize = b.imposedSize;
    if ((in.flags & QV_IZS_IMPOSED_COUNT) != 0)
        in.imposedCount = b.imposedCount;
}

// The outputs that every kind carries; kinds 2 and 3 also the theoretical section.
template <typename Kind>
void StoreOutputs(const QVIzSizingResults& out, Kind& b)
{
    // Only outputs are written, so the host's inputs in the block survive the read.
    b.parallelCount = out.parallelCount;
    b.requiredIz = out.requiredIz;
    b.size = out.size;
    b.section = out.section;
    b.correctedIz = out.correctedIz;
    if constexpr (!std::is_same_v<Kind, IZSSizingDataV1>)
        b.theoreticalSection = out.theoreticalSection;
}

} // namespace

HIZSEngine CreateIZSEngineInstance(int32_t standardId)
{
    QVStandard* standard = nullptr;
    try {
        standard = QVStandard::Create(static_cast<uint32_t>(standardId), nullptr);
        if (standard == nullptr)
            return nullptr;
        QVIzSizing* sizing = CreateNewIzSizingObject(standard, nullptr);
        if (sizing == nullptr) {
            // No sizing object exists to take over the reference, so it is given back here.
            standard->Release();
            return nullptr;
        }
        auto* h = reinterpret_cast<HIZSEngine>(sizing);
        try {
            HandleRegistry::Instance().Add(h, HandleKind::AdmissibleCurrent);
        } catch (...) {
            // Without a registry entry the host could not free the handle, so the sizing object
            // goes first and then the standard it was made with.
            delete sizing;
            standard->Release();
            return nullptr;
        }
        return h;
    } catch (...) {
        return nullptr;
    }
}

void DestroyIZSEngineInstance(HIZSEngine h)
{
    try {
        if (h == nullptr || !HandleRegistry::Instance().Remove(h, HandleKind::AdmissibleCurrent))
            return;
        auto* sizing = reinterpret_cast<QVIzSizing*>(h);
        // The standard is fetched before the delete, since the handle leads to it only through the
        // sizing object, and released afterwards, so that it outlives its user.
        QVStandardForInstallDesign* standard = sizing->GetStandard();
        delete sizing;
        if (standard != nullptr)
            standard->Release();
    } catch (...) {}
}

int32_t IZS_SetSizingDataValues(HIZSEngine h, const IZSDataBlock* block)
{
    try {
        QVIzSizing* sizing = Live(h);
        if (sizing == nullptr || block == nullptr)
            return kInvalid;
        // Another version is answered with success and changes nothing, unlike an unknown kind,
        // which is an error.
        if (block->version != 1)
            return kOk;
        if (block->kind < 1 || block->kind > 3)
            return kInvalid;
        QVIzSizingData& in = *sizing->GetSizingData();
        // The kind is checked before this, so a refused block leaves the earlier inputs intact.
        // Clearing removes what a smaller kind does not carry: after a kind 3 block with an
        // imposed size, a kind 1 block leaves flags and imposedSize at 0.
        std::memset(&in, 0, sizeof in);
        switch (block->kind) {
        case 1: LoadCommon(block->data.v1, in); break;
        case 2: LoadCommon(block->data.v2, in); break;
        default: LoadV3(block->data.v3, in); break;
        }
        return kOk;
    } catch (...) {
        return kInvalid;
    }
}

int32_t IZS_GetSizingDataValues(HIZSEngine h, IZSDataBlock* block)
{
    try {
        QVIzSizing* sizing = Live(h);
        if (sizing == nullptr || block == nullptr)
            return kInvalid;
        if (block->version != 1)
            return kOk;
        // The block gets whatever the results record holds at this moment, so IZS_DoIzSizing has
        // to run first for figures that match the loaded inputs.
        const QVIzSizingResults& out = *sizing->GetResults();
        switch (block->kind) {
        case 1: StoreOutputs(out, block->data.v1); return kOk;
        case 2: StoreOutputs(out, block->data.v2); return kOk;
        case 3:
            StoreOutputs(out, block->data.v3);
            block->data.v3.toleranceUsed = out.tolerance;
            return kOk;
        default: return kInvalid;
        }
    } catch (...) {
        return kInvalid;
    }
}

int32_t IZS_DoIzSizing(HIZSEngine h, uint16_t sizingType)
{
    try {
        QVIzSizing* sizing = Live(h);
        if (sizing == nullptr)
            return kInvalid;
        if (sizingType == 1)
            return sizing->DoIzSizing();
        if (sizingType == 2)
            return sizing->DoIzSizingByFormula();
        return kInvalid;
    } catch (...) {
        return kInvalid;
    }
}

int32_t IZS_GetCableConductorIz(HIZSEngine h, uint16_t a, uint32_t b, double c, uint16_t d, double e, uint16_t f,
                                uint16_t g, uint16_t hh, uint16_t i, uint16_t kind, double* out)
{
    try {
        // Clearing comes before the handle check, so a refused handle or kind leaves 0 in *out and
        // no old figure.
        if (out != nullptr)
            *out = 0.0;
        QVIzSizing* sizing = Live(h);
        if (sizing == nullptr || out == nullptr)
            return kInvalid;
        if (kind != 1 && kind != 2)
            return kInvalid;
        QVIzConductorData conductor{};
        // The argument order differs from the records: b is the size, c the voltage, g the method
        // id, and hh, not g, the supply type.
        conductor.wiringSystemType = a;
        conductor.voltage = c;
        conductor.material = d;
        conductor.maxTemperature = e;
        conductor.size = b;
        conductor.cableVoltageRange = f;
        IzInstallConditions conditions{};
        conditions.supplyType = hh;
        conditions.methodId = g;
        conditions.layout = i;
        double iz = 0.0;
        // iz starts at 0 and is passed on even when the engine reports a failure, so the host must
        // judge the figure by the returned code.
        const int32_t r = kind == 1 ? sizing->GetConductorIz(conductor, conditions, iz)
                                    : sizing->GetConductorIzByFormula(conductor, conditions, iz);
        *out = iz;
        return r;
    } catch (...) {
        return kInvalid;
    }
}

uint16_t IZS_GetInstallationMethodIDFromShortName(HIZSEngine h, const char* shortName)
{
    try {
        QVIzSizing* sizing = Live(h);
        if (sizing == nullptr || sizing->GetStandard() == nullptr)
            return 0;
        return sizing->GetStandard()->GetInstallationMethodIDFromShortName(shortName);
    } catch (...) {
        return 0;
    }
}

// The single-value functions are not offered: one shared answer.
namespace {
// The callers below ignore their arguments, so even a null handle gets this answer and the getters
// leave their output untouched.
int32_t SingleValueNotOffered() { return kNotImplemented; }
} // namespace

int32_t IZS_SetSizingDataValue_uint16(HIZSEngine, uint16_t, uint16_t) { return SingleValueNotOffered(); }
int32_t IZS_SetSizingDataValue_double(HIZSEngine, uint16_t, double) { return SingleValueNotOffered(); }
int32_t IZS_GetSizingDataValue_uint16(HIZSEngine, uint16_t, uint16_t*) { return SingleValueNotOffered(); }
int32_t IZS_GetSizingDataValue_double(HIZSEngine, uint16_t, double*) { return SingleValueNotOffered(); }
