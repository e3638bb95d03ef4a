// Load calculation controllers: the current of one load, and the phase
// currents of a distribution system summed load by load. Failures answer 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"

namespace qv::elec {

// Phase connections: 1 L1, 2 L2, 3 L3, 4 L1-L2, 5 L2-L3, 6 L3-L1, 7 L1-L2-L3.
using ePhaseConnection = uint16_t;

class KELVRA_API IQVDistribSystemLoadCalcController {
public:
    struct DistributionSystemData {
        uint16_t unused;
        uint16_t supplyType; // 2
        uint8_t kept[20];
    };
    struct LoadCurrent {
        uint16_t supplyType; // 0
        uint16_t padding[3];
        double magnitude; // 8  A
        double angle;     // 16 rad
    };
    struct PhaseCurrentPhasors {
        double magnitude[4]; // L1, L2, L3 and a fourth one (always 0 in the totals)
        double angle[3];     // L1, L2, L3, rad
    };
    struct PhaseLoadCurrents {
        uint16_t supplyType;
        uint16_t padding[3];
        PhaseCurrentPhasors phases; // 8
    };

    virtual void Destroy() = 0;
    virtual uint32_t AddLoad(const LoadCurrent& load, ePhaseConnection connection) = 0;
    virtual uint32_t AddLoadAutoConnect(const LoadCurrent& load, ePhaseConnection& connection) = 0;
    virtual uint32_t AddPhaseLoads(const PhaseLoadCurrents& loads, ePhaseConnection connection) = 0;
    virtual uint32_t AddPhaseLoadsAutoConnect(const PhaseLoadCurrents& loads, ePhaseConnection& connection) = 0;
    virtual int32_t RemoveLoad(uint32_t id) = 0;
    virtual int32_t IsComputed() = 0;
    virtual int32_t IsComputedAgain() = 0;
    virtual DistributionSystemData* GetDistributionSystemData(DistributionSystemData& out) = 0;
    virtual const DistributionSystemData* SetDistributionSystemData(const DistributionSystemData& data) = 0;
    virtual PhaseCurrentPhasors* GetPhaseCurrents(PhaseCurrentPhasors& out) = 0;

    static IQVDistribSystemLoadCalcController* Create(const DistributionSystemData* data, ICalcEngineClient* client);

protected:
    virtual ~IQVDistribSystemLoadCalcController() = default;
};
static_assert(sizeof(IQVDistribSystemLoadCalcController::DistributionSystemData) == 24);
static_assert(sizeof(IQVDistribSystemLoadCalcController::LoadCurrent) == 24);
static_assert(sizeof(IQVDistribSystemLoadCalcController::PhaseCurrentPhasors) == 56);
static_assert(sizeof(IQVDistribSystemLoadCalcController::PhaseLoadCurrents) == 64);

class KELVRA_API IQVLoadCalcController {
public:
    struct QVLoadData {
        uint16_t unused0;
        uint16_t supplyType; // 2
        uint32_t padding0;
        double voltage; // 8
        double unused1; // 16
        double value;   // 24 in the unit below
        uint16_t unit;  // 32 ePowerUnitType 0 to 7
        uint16_t padding1[3];
        double cosPhi;  // 40
        uint16_t count; // 48 identical loads, 0 means one
        uint16_t padding2[3];
        double factor; // 56 applied to the current when above 0
    };

    virtual void Destroy() = 0;
    virtual int32_t Compute() = 0;
    virtual void GetLoadData(QVLoadData& out) = 0;
    virtual void SetLoadData(const QVLoadData& data) = 0;
    virtual double GetCurrent() = 0;
    virtual void GetCurrentPhasor(double out[2]) = 0;

    static IQVLoadCalcController* Create(const QVLoadData* data, ICalcEngineClient* client);

protected:
    virtual ~IQVLoadCalcController() = default;
};
static_assert(sizeof(IQVLoadCalcController::QVLoadData) == 64);
static_assert(offsetof(IQVLoadCalcController::QVLoadData, unit) == 32);
static_assert(offsetof(IQVLoadCalcController::QVLoadData, factor) == 56);

} // namespace qv::elec
