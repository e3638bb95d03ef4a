#pragma once
// Upstream data of the circuit being handled (impedances and short-circuit
// data of what feeds it). The network walks that fill them come with the
// calculation procedures; until then the gathering answers false.
#include <functional>
#include <memory>

namespace fer {

class TMDIChild;
struct TRecCir;

class TCAmont {
public:
    virtual ~TCAmont() = default;
    // Gathers the upstream data of `rec` (none: of the current distribution);
    // false when they could not be gathered.
    virtual bool GetAllData(TMDIChild& window, TRecCir* rec, bool fromSource);
};

// Makes the upstream-data objects of the project windows (tests replace it).
using TCAmontFactory = std::function<std::unique_ptr<TCAmont>()>;
TCAmontFactory& CAmontFactory();

} // namespace fer
