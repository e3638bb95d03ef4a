// Sizes 100,000 circuits by admissible current through the flat functions
// (load the block, size, read the results) and prints the rate.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "kelvrawrap/izs_functions.h"

namespace {

// Times admissible-current sizing over a fixed set of profiles, with one engine per profile.
// Method names are turned into ids once, before the clock starts, so the loop holds only drawing
// inputs, filling the block, sizing and reading back. A Profile carries the inputs that stay
// constant for its engine, while current and factor are drawn for each circuit.
struct Profile {
    int32_t standard;
    const char* method;
    uint16_t wiring, material, insulation;
    double maxTemperature;
};

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0 from atol, and the loop then does not run.
    const long circuits = argc > 1 ? std::atol(argv[1]) : 100000;
    const Profile profiles[] = {
        {1001, "4", 2, 1, 16, 0.0},   {1001, "22", 2, 2, 17, 0.0},  {1001, "31", 1, 1, 17, 90.0},
        {1022, "13", 1, 1, 17, 0.0},  {1022, "22A", 2, 1, 16, 0.0}, {1022, "61", 2, 2, 17, 0.0},
        {1051, "TRY", 1, 1, 0, 75.0}, {1051, "AIR", 1, 2, 0, 90.0},
    };
    constexpr int kProfiles = sizeof profiles / sizeof profiles[0];
    HIZSEngine engines[kProfiles];
    uint16_t methods[kProfiles];
    for (int p = 0; p < kProfiles; ++p) {
        engines[p] = CreateIZSEngineInstance(profiles[p].standard);
        if (engines[p] == nullptr) {
            std::fprintf(stderr, "cannot create the engine of standard %d\n", profiles[p].standard);
            return 1;
        }
        // The id is looked up through the same engine that later receives it in methodId.
        methods[p] = IZS_GetInstallationMethodIDFromShortName(engines[p], profiles[p].method);
    }

    // The fixed seed repeats the same inputs on each run of a build, which makes the checksum
    // comparable between runs.
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> current(1.0, 2500.0);
    std::uniform_real_distribution<double> factor(0.5, 1.0);
    long sized = 0, refused = 0;
    double checksum = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (long c = 0; c < circuits; ++c) {
        const int p = static_cast<int>(c % kProfiles);
        IZSDataBlock block;
        // Also leaves flags at 0, so no size, count or tolerance is imposed.
        std::memset(&block, 0, sizeof block);
        block.version = 1;
        block.kind = 3;
        IZSSizingDataV3& d = block.data.v3;
        d.voltage = 400.0;
        d.designCurrent = current(random);
        d.correctionFactor = factor(random);
        // Runs from 1 to 4. As there are 8 profiles, each keeps one value: profile 5 gets circuits
        // 5, 13, 21 and so on, all with 2.
        d.supplyType = static_cast<uint16_t>(1 + c % 4);
        d.wiringSystemType = profiles[p].wiring;
        d.material = profiles[p].material;
        d.insulation = profiles[p].insulation;
        d.maxTemperature = profiles[p].maxTemperature;
        d.methodId = methods[p];
        d.layout = 1;
        IZS_SetSizingDataValues(engines[p], &block);
        if (IZS_DoIzSizing(engines[p], 1) == 2) {
            // d refers into block, so this call also refreshes d with the outputs.
            IZS_GetSizingDataValues(engines[p], &block);
            // Total section over the parallel conductors: 2 of 95 mm² add 190.
            checksum += d.section * d.parallelCount;
            ++sized;
        } else {
            ++refused;
        }
    }
    // The clock is read before the engines are destroyed, so teardown is not timed.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (HIZSEngine e : engines)
        DestroyIZSEngineInstance(e);
    std::printf("%ld circuits in %.3f s: %.0f circuits/s (%ld sized, %ld without admissible size; checksum %.1f)\n",
                circuits, seconds, circuits / seconds, sized, refused, checksum);
    return 0;
}
