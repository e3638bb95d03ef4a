// Sizes 100 000 arc-flash cases through the flat functions and prints the rate.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "kelvrawrap/afs_functions.h"

namespace {

// Times arc-flash sizing on two engines that take turns: each case is written to a data block, set
// on an engine, sized and read back with its study cases. Clearing times come from
// FixedClearingTime, which must be installed on both engines before the loop because the cases ask
// for host times.
int32_t FixedClearingTime(AFSDeviceQuery* query)
{
    // The code tells which record device points to. The casts must match it: clearingTime lies at
    // offset 56 in the breaker record, beyond the end of the 40-byte fuse record.
    if (query->code == AFS_QUERY_BREAKER)
        static_cast<AFSBreakerQuery*>(query->device)->clearingTime = 0.05;
    else
        static_cast<AFSFuseQuery*>(query->device)->clearingTime = 0.02;
    // 2 reports success; a negative value would mean that no clearing time is given.
    return 2;
}

} // namespace

int main()
{
    constexpr int kCases = 100000;
    HAFSEngine engines[2] = {CreateAFSEngineInstance(3001, 4001), CreateAFSEngineInstance(3002, 4002)};
    if (engines[0] == nullptr || engines[1] == nullptr) {
        std::fprintf(stderr, "cannot create the engines\n");
        return 1;
    }
    for (HAFSEngine h : engines)
        AFS_InstallCallbackFunc(h, &FixedClearingTime, nullptr);

    AFSDataBlock block;
    int failures = 0;
    double energySum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCases; ++i) {
        // The previous pass left results in this block, so it is cleared before the new inputs go
        // in.
        std::memset(&block, 0, sizeof(block));
        block.version = AFS_DATABLOCK_VERSION;
        block.layout = AFS_LAYOUT_SIZING;
        AFSSizingData& d = block.data.sizing;
        d.voltage = (i % 3 == 0) ? 480.0 : (i % 3 == 1) ? 4160.0 : 13800.0;
        // Above 1 kV the 2002 edition has distance exponents for switchgear and cables only.
        d.equipmentClass = static_cast<uint16_t>(d.voltage < 1000.0 ? 2 + i % 4 : (i % 4 < 2 ? 2 : 5));
        d.boltedFaultCurrent = 5000.0 + (i % 40) * 1000.0;
        d.grounding = 2;
        // Follows the same i % 3 as the voltage, so 480 V goes with 51, 4160 V with 52 and 13800 V
        // with 53.
        d.electrodeConfig = static_cast<uint16_t>(51 + i % 3);
        d.gapSource = 1;
        d.gap = d.voltage < 1000.0 ? 32.0 : 104.0;
        d.workingDistance = 610.0;
        d.boundaryEnergy = 5.0;
        d.enclosureHeight = 914.4;
        d.enclosureWidth = 914.4;
        d.enclosureDepth = 914.4;
        d.clearingTimeSource = 1;
        // Even cases are breakers and odd ones fuses. The engine is also picked by i % 2, so
        // engines[0] gets only breakers and engines[1] only fuses.
        d.deviceKind = static_cast<uint16_t>(1 + i % 2);
        d.currentFactor = 1.0;
        d.deviceRating = 400.0;
        HAFSEngine h = engines[i % 2];
        // A refused block skips the sizing, and a failed case adds nothing to the energy sum.
        if (AFS_SetSizingDataValues(h, &block) != AFS_OK || AFS_DoArcFlashSizing(h) != AFS_OK) {
            ++failures;
            continue;
        }
        AFS_GetSizingDataValues(h, &block);
        AFSStudyCaseResult result;
        for (int k = 0; k < AFS_GetArcFlashStudyCaseResultCount(h); ++k)
            AFS_GetArcFlashStudyCaseResultFromIndex(h, k, &result);
        energySum += block.data.sizing.incidentEnergy;
    }
    const auto stop = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(stop - start).count();
    // The rate divides all kCases by the time, failed cases included.
    std::printf("%d arc-flash sizings in %.3f s: %.0f sizings/s (%d failed, energy sum %.1f J/cm2)\n", kCases, seconds,
                kCases / seconds, failures, energySum);
    for (HAFSEngine h : engines)
        DestroyAFSEngineInstance(h);
    return 0;
}
