// Copies between the wrapper's versioned data block and the engine's sizing data.
#include <cstring>

#include "afs_engine_instance.h"

namespace kelvrawrap {

using qv::elec::ArcFlashSizingData;

// The wrapper's records are the engine's, byte for byte.
static_assert(sizeof(AFSSizingData) == sizeof(ArcFlashSizingData));
static_assert(offsetof(AFSSizingData, gap) == offsetof(ArcFlashSizingData, gap));
static_assert(offsetof(AFSSizingData, currentFactor) == offsetof(ArcFlashSizingData, currentFactor));
static_assert(offsetof(AFSSizingData, deviceDatum5) == offsetof(ArcFlashSizingData, deviceValue5));
static_assert(offsetof(AFSSizingData, ppeCategory) == offsetof(ArcFlashSizingData, resultCategory));
static_assert(sizeof(AFSStudyCaseResult) == sizeof(qv::elec::ArcFlashStudyCaseResult));
static_assert(sizeof(AFSBreakerQuery) == sizeof(qv::elec::BreakerClearingTimeQuery));
static_assert(sizeof(AFSFuseQuery) == sizeof(qv::elec::FuseClearingTimeQuery));

namespace {

// The inputs that every load replaces (device part aside).
template <typename From, typename To>
void CopyInputs(const From& from, To& to) {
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

// The device part, by device kind: everything for a breaker, rating, class,
// voltage and the first two data for a fuse, nothing otherwise.
void CopyDevice(const AFSSizingData& from, ArcFlashSizingData& to, uint16_t kind) {
  if (kind != 1 && kind != 2) return;
  to.deviceRating = from.deviceRating;
  to.deviceType = from.deviceType;
  to.deviceVoltage = from.deviceVoltage;
  to.deviceCurrent = from.deviceDatum1;
  to.tripCurrent2 = from.deviceDatum2;
  if (kind == 1) {
    to.tripUnitType = from.tripUnitType;
    to.tripCurrent1 = from.deviceDatum3;
    to.deviceValue4 = from.deviceDatum4;
    to.deviceValue5 = from.deviceDatum5;
  }
}

void CopyDevice(const ArcFlashSizingData& from, AFSSizingData& to, uint16_t kind) {
  if (kind != 1 && kind != 2) return;
  to.deviceRating = from.deviceRating;
  to.deviceType = from.deviceType;
  to.deviceVoltage = from.deviceVoltage;
  to.deviceDatum1 = from.deviceCurrent;
  to.deviceDatum2 = from.tripCurrent2;
  if (kind == 1) {
    to.tripUnitType = from.tripUnitType;
    to.deviceDatum3 = from.tripCurrent1;
    to.deviceDatum4 = from.deviceValue4;
    to.deviceDatum5 = from.deviceValue5;
  }
}

void LegacyToImage(const AFSLegacySizingData& l, AFSSizingData& img) {
  img.voltage = l.voltage;
  img.boltedFaultCurrent = l.boltedFaultCurrent;
  img.workingDistance = l.workingDistance;
  img.boundaryEnergy = l.boundaryEnergy;
  img.deviceKind = l.deviceKind;
  img.clearingTimeSource = l.clearingTimeSource;
  img.arcDuration = l.arcDuration;
  if (l.deviceKind == 1 || l.deviceKind == 2) {
    img.deviceRating = l.deviceRating;
    img.deviceType = l.deviceType;
    img.deviceVoltage = l.deviceVoltage;
    img.deviceDatum1 = l.deviceDatum1;
    img.deviceDatum2 = l.deviceDatum2;
    if (l.deviceKind == 1) {
      img.tripUnitType = l.tripUnitType;
      img.deviceDatum3 = l.deviceDatum3;
      img.deviceDatum4 = l.deviceDatum4;
      img.deviceDatum5 = l.deviceDatum5;
    }
  }
}

void ImageToLegacy(const AFSSizingData& img, AFSLegacySizingData& l) {
  std::memset(&l, 0, sizeof(l));
  l.voltage = img.voltage;
  l.boltedFaultCurrent = img.boltedFaultCurrent;
  l.workingDistance = img.workingDistance;
  l.boundaryEnergy = img.boundaryEnergy;
  l.deviceKind = img.deviceKind;
  l.clearingTimeSource = img.clearingTimeSource;
  l.arcDuration = img.arcDurationResult;
  if (img.deviceKind == 1 || img.deviceKind == 2) {
    l.deviceRating = img.deviceRating;
    l.deviceType = img.deviceType;
    l.deviceVoltage = img.deviceVoltage;
    l.deviceDatum1 = img.deviceDatum1;
    l.deviceDatum2 = img.deviceDatum2;
    if (img.deviceKind == 1) {
      l.tripUnitType = img.tripUnitType;
      l.deviceDatum3 = img.deviceDatum3;
      l.deviceDatum4 = img.deviceDatum4;
      l.deviceDatum5 = img.deviceDatum5;
    }
  }
  l.arcingCurrent = img.arcingCurrent;
  l.incidentEnergy = img.incidentEnergy;
  l.boundary = img.boundary;
  l.ppeCategory = img.ppeCategory;
}

}  // namespace

int32_t LoadSizingBlock(ArcFlashSizingData& engine, const AFSDataBlock& block) {
  if (block.version != AFS_DATABLOCK_VERSION) return AFS_OK;
  if (block.layout > AFS_LAYOUT_SIZING) return AFS_E_INVALIDARG;
  AFSSizingData img;
  std::memset(&img, 0, sizeof(img));
  if (block.layout == AFS_LAYOUT_SIZING) std::memcpy(&img, &block.data.sizing, sizeof(img));
  else if (block.layout == AFS_LAYOUT_LEGACY) LegacyToImage(block.data.legacy, img);
  CopyInputs(img, engine);
  if (engine.currentFactor == 0.0) engine.currentFactor = 1.0;
  CopyDevice(img, engine, img.deviceKind);
  return AFS_OK;
}

int32_t ReadSizingBlock(const ArcFlashSizingData& engine, AFSDataBlock& block) {
  if (block.version != AFS_DATABLOCK_VERSION) return AFS_OK;
  if (block.layout > AFS_LAYOUT_SIZING) return AFS_E_INVALIDARG;
  if (block.layout == AFS_LAYOUT_NONE) return AFS_OK;
  AFSSizingData img;
  std::memset(&img, 0, sizeof(img));
  CopyInputs(engine, img);
  CopyDevice(engine, img, engine.deviceKind);
  img.reservedOutput = engine.reserved176;
  img.arcingCurrent = engine.resultArcingCurrent;
  img.arcDurationResult = engine.resultArcDuration;
  img.incidentEnergy = engine.resultIncidentEnergy;
  img.boundary = engine.resultBoundary;
  img.ppeCategory = engine.resultCategory;
  if (block.layout == AFS_LAYOUT_SIZING) std::memcpy(&block.data.sizing, &img, sizeof(img));
  else ImageToLegacy(img, block.data.legacy);
  return AFS_OK;
}

}  // namespace kelvrawrap
