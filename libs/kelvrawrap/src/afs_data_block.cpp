// Copies between the wrapper's versioned data block and the engine's sizing data.
#include <cstring>

#include "afs_engine_instance.h"

namespace kelvrawrap {

using qv::elec::ArcFlashSizingData;

// The wrapper's records are the engine's, byte for byte.
static_assert(sizeof(AFSSizingData) == sizeof(ArcFlashSizingData));
// CopyDevice moves raw bytes between the two records, so a field at different offsets would land
// in another field unnoticed. These checks stop the build instead, also where names differ, as
// with deviceDatum2 and tripCurrent2. They compare the records only with each other: if a field
// moves alike in both, the numbers in kBreakerPart and kFusePart have to be changed by hand.
static_assert(offsetof(AFSSizingData, gap) == offsetof(ArcFlashSizingData, gap));
static_assert(offsetof(AFSSizingData, currentFactor) == offsetof(ArcFlashSizingData, currentFactor));
static_assert(offsetof(AFSSizingData, deviceDatum5) == offsetof(ArcFlashSizingData, deviceValue5));
static_assert(offsetof(AFSSizingData, ppeCategory) == offsetof(ArcFlashSizingData, resultCategory));
static_assert(offsetof(AFSSizingData, deviceRating) == offsetof(ArcFlashSizingData, deviceRating));
static_assert(offsetof(AFSSizingData, deviceType) == offsetof(ArcFlashSizingData, deviceType));
static_assert(offsetof(AFSSizingData, tripUnitType) == offsetof(ArcFlashSizingData, tripUnitType));
static_assert(offsetof(AFSSizingData, deviceVoltage) == offsetof(ArcFlashSizingData, deviceVoltage));
static_assert(offsetof(AFSSizingData, deviceDatum1) == offsetof(ArcFlashSizingData, deviceCurrent));
static_assert(offsetof(AFSSizingData, deviceDatum2) == offsetof(ArcFlashSizingData, tripCurrent2));
static_assert(offsetof(AFSSizingData, deviceDatum3) == offsetof(ArcFlashSizingData, tripCurrent1));
static_assert(sizeof(AFSStudyCaseResult) == sizeof(qv::elec::ArcFlashStudyCaseResult));
static_assert(sizeof(AFSBreakerQuery) == sizeof(qv::elec::BreakerClearingTimeQuery));
static_assert(sizeof(AFSFuseQuery) == sizeof(qv::elec::FuseClearingTimeQuery));

namespace {

// The inputs that every load replaces (device part aside).
template <typename From, typename To>
void CopyInputs(const From& from, To& to)
{
    // Only fields whose names match in both records are here, so one template serves loading and
    // reading. Results are left out, so a load does not touch those the engine holds.
    to.equipmentClass = from.equipmentClass;
    to.voltage = from.voltage;
    to.boltedFaultCurrent = from.boltedFaultCurrent;
    to.grounding = from.grounding;
    to.electrodeConfig = from.electrodeConfig;
    to.gapSource = from.gapSource;
    to.gap = from.gap;
    to.workingDistance = from.workingDistance;
    to.boundaryEnergy = from.boundaryEnergy;
    to.enclosureHeight = from.enclosureHeight;
    to.enclosureWidth = from.enclosureWidth;
    to.enclosureDepth = from.enclosureDepth;
    to.clearingTimeSource = from.clearingTimeSource;
    to.arcDuration = from.arcDuration;
    to.deviceKind = from.deviceKind;
    to.currentFactor = from.currentFactor;
}

// Byte ranges of the device part, by device kind: everything for a breaker;
// rating, class, voltage and the first two data for a fuse. The wrapper's
// record and the engine's are the same bytes, so one copy serves both ways.
struct ByteRange {
    size_t from, to;
};
// The first range ends at 124 and the second starts at 128, so the four bytes between are not
// copied. The 48 bytes from 128 are the voltage and five data at 8 bytes each.
constexpr ByteRange kBreakerPart[] = {{112, 124}, {128, 176}};
constexpr ByteRange kFusePart[] = {{112, 122}, {128, 152}};

// A kind other than 1 or 2 copies nothing, so the destination keeps what it had. After a breaker,
// loading a fuse also leaves the engine's trip unit type and data 3 to 5 as they were.
void CopyDevice(const void* from, void* to, uint16_t kind)
{
    const auto* src = static_cast<const unsigned char*>(from);
    auto* dst = static_cast<unsigned char*>(to);
    if (kind == 1)
        for (const ByteRange& r : kBreakerPart)
            std::memcpy(dst + r.from, src + r.from, r.to - r.from);
    else if (kind == 2)
        for (const ByteRange& r : kFusePart)
            std::memcpy(dst + r.from, src + r.from, r.to - r.from);
}

// Device fields between the legacy layout and the sizing data (same names).
template <typename From, typename To>
void CopyDeviceFields(const From& from, To& to, uint16_t kind)
{
    if (kind != 1 && kind != 2)
        return;
    to.deviceRating = from.deviceRating;
    to.deviceType = from.deviceType;
    to.deviceVoltage = from.deviceVoltage;
    to.deviceDatum1 = from.deviceDatum1;
    to.deviceDatum2 = from.deviceDatum2;
    if (kind == 1) {
        to.tripUnitType = from.tripUnitType;
        to.deviceDatum3 = from.deviceDatum3;
        to.deviceDatum4 = from.deviceDatum4;
        to.deviceDatum5 = from.deviceDatum5;
    }
}

// Inputs not set here, such as gap and electrodeConfig, stay at the zero that LoadSizingBlock put
// into img, so a legacy load also resets them in the engine.
void LegacyToImage(const AFSLegacySizingData& l, AFSSizingData& img)
{
    img.voltage = l.voltage;
    img.boltedFaultCurrent = l.boltedFaultCurrent;
    img.workingDistance = l.workingDistance;
    img.boundaryEnergy = l.boundaryEnergy;
    img.deviceKind = l.deviceKind;
    img.clearingTimeSource = l.clearingTimeSource;
    img.arcDuration = l.arcDuration;
    CopyDeviceFields(l, img, l.deviceKind);
}

void ImageToLegacy(const AFSSizingData& img, AFSLegacySizingData& l)
{
    std::memset(&l, 0, sizeof(l));
    l.voltage = img.voltage;
    l.boltedFaultCurrent = img.boltedFaultCurrent;
    l.workingDistance = img.workingDistance;
    l.boundaryEnergy = img.boundaryEnergy;
    l.deviceKind = img.deviceKind;
    l.clearingTimeSource = img.clearingTimeSource;
    // The one duration field has two uses: LegacyToImage reads it as the input, while here it
    // receives the calculated result. A block that is read and then loaded again thus supplies
    // that result as the input.
    l.arcDuration = img.arcDurationResult;
    CopyDeviceFields(img, l, img.deviceKind);
    l.arcingCurrent = img.arcingCurrent;
    l.incidentEnergy = img.incidentEnergy;
    l.boundary = img.boundary;
    l.ppeCategory = img.ppeCategory;
}

} // namespace

int32_t LoadSizingBlock(ArcFlashSizingData& engine, const AFSDataBlock& block)
{
    // Another version is skipped with a success code and the engine stays unchanged.
    if (block.version != AFS_DATABLOCK_VERSION)
        return AFS_OK;
    if (block.layout > AFS_LAYOUT_SIZING)
        return AFS_E_INVALIDARG;
    AFSSizingData img;
    std::memset(&img, 0, sizeof(img));
    if (block.layout == AFS_LAYOUT_SIZING)
        std::memcpy(&img, &block.data.sizing, sizeof(img));
    else if (block.layout == AFS_LAYOUT_LEGACY)
        LegacyToImage(block.data.legacy, img);
    // With AFS_LAYOUT_NONE the image is still all zero here, so the load clears the inputs. Its
    // device kind of 0 makes CopyDevice leave the device part alone.
    CopyInputs(img, engine);
    // Zero counts as not given: a legacy block does not set the factor, so it becomes 1.0, while
    // 0.85 from a sizing block is kept.
    if (engine.currentFactor == 0.0)
        engine.currentFactor = 1.0;
    CopyDevice(&img, &engine, img.deviceKind);
    return AFS_OK;
}

int32_t ReadSizingBlock(const ArcFlashSizingData& engine, AFSDataBlock& block)
{
    if (block.version != AFS_DATABLOCK_VERSION)
        return AFS_OK;
    if (block.layout > AFS_LAYOUT_SIZING)
        return AFS_E_INVALIDARG;
    if (block.layout == AFS_LAYOUT_NONE)
        return AFS_OK;
    AFSSizingData img;
    // Fields that the device kind does not use are returned as zero: for a fuse, data 3 to 5 read
    // 0 even if the engine holds older values.
    std::memset(&img, 0, sizeof(img));
    CopyInputs(engine, img);
    CopyDevice(&engine, &img, engine.deviceKind);
    img.reservedOutput = engine.reserved176;
    img.arcingCurrent = engine.resultArcingCurrent;
    img.arcDurationResult = engine.resultArcDuration;
    img.incidentEnergy = engine.resultIncidentEnergy;
    img.boundary = engine.resultBoundary;
    img.ppeCategory = engine.resultCategory;
    if (block.layout == AFS_LAYOUT_SIZING)
        std::memcpy(&block.data.sizing, &img, sizeof(img));
    else
        ImageToLegacy(img, block.data.legacy);
    return AFS_OK;
}

} // namespace kelvrawrap
