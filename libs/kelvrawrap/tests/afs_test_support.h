// Helpers of the arc-flash tests: a handle that destroys itself, a sizing
// data block, and a host callback with configurable clearing times.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "kelvrawrap/afs_functions.h"

namespace afs_test {

constexpr int32_t kOk = 2;
constexpr int32_t Code(uint32_t v) { return static_cast<int32_t>(v); }

class Engine {
public:
    Engine(int32_t arcFlashId, int32_t safetyId) : m_h(CreateAFSEngineInstance(arcFlashId, safetyId)) {}
    ~Engine() { DestroyAFSEngineInstance(m_h); }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    HAFSEngine get() const { return m_h; }

private:
    HAFSEngine m_h;
};

inline AFSDataBlock Block()
{
    AFSDataBlock b;
    std::memset(&b, 0, sizeof(b));
    b.version = AFS_DATABLOCK_VERSION;
    b.layout = AFS_LAYOUT_SIZING;
    b.data.sizing.clearingTimeSource = 1;
    b.data.sizing.currentFactor = 1.0;
    return b;
}

// A study with a given gap and, when arcDuration > 0, a given arc duration
// (otherwise the duration comes from the host callback).
struct Study {
    uint16_t equipmentClass;
    double voltage, boltedFaultCurrent; // V, A
    uint16_t electrodeConfig;
    double gap, workingDistance; // mm
    double height = 0, width = 0, depth = 0;
    double arcDuration = 0; // s
};

inline AFSDataBlock Given(const Study& s)
{
    AFSDataBlock b = Block();
    AFSSizingData& d = b.data.sizing;
    d.equipmentClass = s.equipmentClass;
    d.voltage = s.voltage;
    d.boltedFaultCurrent = s.boltedFaultCurrent;
    d.grounding = 2;
    d.electrodeConfig = s.electrodeConfig;
    d.gapSource = 1;
    d.gap = s.gap;
    d.workingDistance = s.workingDistance;
    d.boundaryEnergy = 5.0;
    d.enclosureHeight = s.height;
    d.enclosureWidth = s.width;
    d.enclosureDepth = s.depth;
    if (s.arcDuration > 0) {
        d.clearingTimeSource = 0;
        d.arcDuration = s.arcDuration;
    }
    return b;
}

// One call of the host callback, as the host saw it.
struct SeenQuery {
    int32_t code;
    void* callerData;
    AFSBreakerQuery breaker;
    AFSFuseQuery fuse;
};

// Host side of the clearing-time callback: the time (s) is a function of the
// current (A); a time of 0 makes the host answer "no clearing time".
struct Host {
    std::function<double(double)> time = [](double) { return 0.1; };
    std::vector<SeenQuery> seen;

    static int32_t Callback(AFSDeviceQuery* query)
    {
        Host* host = static_cast<Host*>(query->callerData);
        SeenQuery s{};
        s.code = query->code;
        s.callerData = query->callerData;
        double current = 0.0;
        if (query->code == AFS_QUERY_BREAKER) {
            s.breaker = *static_cast<AFSBreakerQuery*>(query->device);
            current = s.breaker.current;
        } else {
            s.fuse = *static_cast<AFSFuseQuery*>(query->device);
            current = s.fuse.current;
        }
        host->seen.push_back(s);
        const double t = host->time(current);
        if (t == 0.0)
            return Code(0x80020001u);
        if (query->code == AFS_QUERY_BREAKER)
            static_cast<AFSBreakerQuery*>(query->device)->clearingTime = t;
        else
            static_cast<AFSFuseQuery*>(query->device)->clearingTime = t;
        return kOk;
    }

    void InstallOn(HAFSEngine h) { AFS_InstallCallbackFunc(h, &Host::Callback, this); }
};

inline AFSSizingData ReadBack(HAFSEngine h)
{
    AFSDataBlock b = Block();
    std::memset(&b.data, 0, sizeof(b.data));
    AFS_GetSizingDataValues(h, &b);
    return b.data.sizing;
}

inline AFSStudyCaseResult StudyCase(HAFSEngine h, int32_t index)
{
    AFSStudyCaseResult r;
    AFS_GetArcFlashStudyCaseResultFromIndex(h, index, &r);
    return r;
}

} // namespace afs_test
