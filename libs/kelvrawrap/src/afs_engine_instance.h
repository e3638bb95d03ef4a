// What an arc-flash handle stands for: the engine's sizing object, the two
// standards it was made with (the handle owns their one reference) and the
// host's callback with its caller data.
#pragma once

#include "kelvra/qve_arcflash_sizing.h"
#include "kelvra/qve_standard.h"
#include "kelvrawrap/afs_records.h"

struct AFSEngineInstance {
    qv::elec::QVArcFlashSizing* sizing = nullptr;
    qv::elec::QVStandard* arcFlashStandard = nullptr;
    qv::elec::QVStandard* safetyStandard = nullptr;
    AFSDeviceTimeCallback callback = nullptr;
    void* callerData = nullptr;
};

namespace kelvrawrap {

// Copies a version-3 block into the engine's data (inputs only) and back.
int32_t LoadSizingBlock(qv::elec::ArcFlashSizingData& engine, const AFSDataBlock& block);
int32_t ReadSizingBlock(const qv::elec::ArcFlashSizingData& engine, AFSDataBlock& block);

} // namespace kelvrawrap
