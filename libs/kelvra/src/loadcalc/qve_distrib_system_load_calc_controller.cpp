// Phase currents of a distribution system, summed load by load.
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <variant>

#include "kelvra/qve_load_calc_controllers.h"

namespace qv::elec {

namespace {

using Controller = IQVDistribSystemLoadCalcController;
using Phasors = Controller::PhaseCurrentPhasors;

// Lower bound on |x| in SumCurrentPhasors, below which y / x is not formed.
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kHalfPi = 1.5707963267948966;

// Phases of a connection code, as a bit set (bit 0 L1, 1 L2, 2 L3).
unsigned PhasesOf(ePhaseConnection c)
{
    // Codes 1 to 3 are single phases, 4 to 6 are pairs and 7 is all three. Code 6 gives 5u, bits 0
    // and 2, so L1 and L3. An unknown code gives the empty set, and a load with it adds to no
    // phase.
    switch (c) {
    case 1: return 1u;
    case 2: return 2u;
    case 3: return 4u;
    case 4: return 3u;
    case 5: return 6u;
    case 6: return 5u;
    case 7: return 7u;
    default: return 0u;
    }
}

// Adds the phasor (ib, phib) to the total of a phase. The angle is taken with
// atan, not with a four-quadrant arctangent.
void SumCurrentPhasors(double ib, double phib, double& ia, double& phia)
{
    // Both components are taken before ia and phia are overwritten, since each needs the old
    // magnitude and angle. For ia = 3 at 0 and ib = 4 at pi/2, x is 3 and y is 4, so the total
    // becomes 5 at atan(4/3), about 0.927 rad.
    const double x = ib * std::cos(phib) + ia * std::cos(phia);
    const double y = ib * std::sin(phib) + ia * std::sin(phia);
    ia = std::sqrt(x * x + y * y);
    phia = std::fabs(x) < kEpsilon ? kHalfPi : std::atan(y / x);
}

struct Entry {
    uint16_t placement; // 1 given by the caller, 2 chosen by the controller
    ePhaseConnection connection;
    // Holds a copy of the caller's record, so the caller's structure need not outlive the call.
    // The variant lets one map keep both kinds of load.
    std::variant<Controller::LoadCurrent, Controller::PhaseLoadCurrents> record;
};

// The Add methods first store the load through Record and add it to m_totals only when that gives
// a non-zero id, so a load that could not be stored is not counted. Automatic placement reads
// m_totals, so the order in which loads arrive decides the phases they get.
class QVDistribSystemLoadCalcController final : public Controller {
public:
    QVDistribSystemLoadCalcController(const DistributionSystemData* data, ICalcEngineClient* client)
        : m_context(AcquireEngineContext(client))
    {
        if (data != nullptr) {
            m_system = *data;
        } else {
            // With no data the supply type is 0, which matches no case in Choose or AddToTotals:
            // automatic placement then refuses loads and the totals stay at zero.
            std::memset(&m_system, 0, sizeof m_system);
        }
        std::memset(&m_totals, 0, sizeof m_totals);
    }

    void Destroy() override { delete this; }

    uint32_t AddLoad(const LoadCurrent& load, ePhaseConnection connection) override
    {
        const uint32_t id = Record(1, connection, load);
        if (id != 0)
            AddToTotals(load, connection);
        return id;
    }

    uint32_t AddLoadAutoConnect(const LoadCurrent& load, ePhaseConnection& connection) override
    {
        // Cleared first, so a load that Choose refuses leaves 0 in the caller's variable as well
        // as in the returned id.
        connection = 0;
        const ePhaseConnection chosen = Choose(load.supplyType);
        if (chosen == 0)
            return 0;
        connection = chosen;
        const uint32_t id = Record(2, chosen, load);
        if (id != 0)
            AddToTotals(load, chosen);
        return id;
    }

    uint32_t AddPhaseLoads(const PhaseLoadCurrents& loads, ePhaseConnection connection) override
    {
        const uint32_t id = Record(1, connection, loads);
        if (id != 0)
            AddToTotals(loads, connection);
        return id;
    }

    uint32_t AddPhaseLoadsAutoConnect(const PhaseLoadCurrents& loads, ePhaseConnection& connection) override
    {
        const uint16_t system = m_system.supplyType;
        // Per-phase currents are placed on L1, L2 and L3 together or not at all. A type 3 system
        // takes type 3 loads only, a type 4 system takes types 3 and 4.
        const bool accepted =
            (system == 3 && loads.supplyType == 3) || (system == 4 && (loads.supplyType == 3 || loads.supplyType == 4));
        if (!accepted) {
            connection = 0;
            return 0;
        }
        connection = 7;
        const uint32_t id = Record(2, 7, loads);
        if (id != 0)
            AddToTotals(loads, 7);
        return id;
    }

    int32_t RemoveLoad(uint32_t id) override { return m_loads.erase(id) != 0 ? QVE_S_OK : 0; }
    int32_t IsComputed() override { return m_computed ? QVE_S_OK : 0; }
    int32_t IsComputedAgain() override { return IsComputed(); }

    DistributionSystemData* GetDistributionSystemData(DistributionSystemData& out) override
    {
        out = m_system;
        return &out;
    }

    // The returned pointer is the caller's own argument, not the copy kept in m_system.
    const DistributionSystemData* SetDistributionSystemData(const DistributionSystemData& data) override
    {
        m_system = data;
        m_computed = false;
        return &data;
    }

    PhaseCurrentPhasors* GetPhaseCurrents(PhaseCurrentPhasors& out) override
    {
        out = m_totals;
        return &out;
    }

private:
    // Private, so an instance must live on the heap and end through Destroy.
    ~QVDistribSystemLoadCalcController() override { ReleaseEngineContext(m_context); }

    template <typename R>
    uint32_t Record(uint16_t placement, ePhaseConnection connection, const R& record)
    {
        try {
            // The counter moves on only after the insertion has succeeded, so an exception uses up
            // no id. The first id is 1, which leaves 0 free to mean failure.
            const uint32_t id = m_counter + 1;
            m_loads.emplace(id, Entry{placement, connection, record});
            m_counter = id;
            return id;
        } catch (...) {
            return 0;
        }
    }

    void AddTo(int phase, double magnitude, double angle)
    {
        SumCurrentPhasors(magnitude, angle, m_totals.magnitude[phase], m_totals.angle[phase]);
    }

    // The system's supply type picks the rule: type 1 counts on L1, type 2 puts the same phasor on
    // L1 and L2, and types 3 and 4 follow the connection code alone. Connection 5 has the bits 6u,
    // so the phasor goes to indices 1 and 2.
    void AddToTotals(const LoadCurrent& load, ePhaseConnection connection)
    {
        switch (m_system.supplyType) {
        case 1:
            if (load.supplyType == 1)
                AddTo(0, load.magnitude, load.angle);
            break;
        case 2:
            if (load.supplyType == 2) {
                AddTo(0, load.magnitude, load.angle);
                AddTo(1, load.magnitude, load.angle);
            }
            break;
        case 3:
        case 4: {
            const unsigned phases = PhasesOf(connection);
            for (int k = 0; k < 3; ++k) {
                if ((phases & (1u << k)) != 0)
                    AddTo(k, load.magnitude, load.angle);
            }
            break;
        }
        default: break;
        }
        m_computed = true;
    }

    void AddToTotals(const PhaseLoadCurrents& loads, ePhaseConnection connection)
    {
        const Phasors& p = loads.phases;
        switch (m_system.supplyType) {
        case 1:
            if (loads.supplyType == 1)
                AddTo(0, p.magnitude[0], p.angle[0]);
            break;
        case 2:
            if (loads.supplyType == 2) {
                AddTo(0, p.magnitude[0], p.angle[0]);
                AddTo(1, p.magnitude[1], p.angle[1]);
            }
            break;
        case 3:
        case 4:
            // The three phasors are matched to the phases by index, which has a meaning only when
            // all three phases are connected.
            if (connection == 7) {
                for (int k = 0; k < 3; ++k)
                    AddTo(k, p.magnitude[k], p.angle[k]);
            }
            break;
        default: break;
        }
        m_computed = true;
    }

    // The phase with the largest total (strictly larger replaces), or -1 when none is above 0.
    int MostLoadedPhase() const
    {
        int phase = -1;
        double largest = 0.0;
        for (int k = 0; k < 3; ++k) {
            if (m_totals.magnitude[k] > largest) {
                largest = m_totals.magnitude[k];
                phase = k;
            }
        }
        return phase;
    }

    // Strictly smaller replaces, so a tie goes to the lowest index: totals of 10, 4 and 4 give 1,
    // and three zero totals give 0. The result is -1 when no total is below 1e15, as with NaN.
    int LeastLoadedPhase() const
    {
        int phase = -1;
        double least = 1e15;
        for (int k = 0; k < 3; ++k) {
            if (m_totals.magnitude[k] < least) {
                least = m_totals.magnitude[k];
                phase = k;
            }
        }
        return phase;
    }

    // Picks the pair that leaves out the most loaded phase. If L2 (index 1) carries the most, the
    // code is 6, which is L1 and L3.
    ePhaseConnection TwoPhaseConnection() const
    {
        switch (MostLoadedPhase()) {
        case 0: return 5;
        case 1: return 6;
        case 2: return 4;
        default: return 0;
        }
    }

    ePhaseConnection Choose(uint16_t loadType) const
    {
        switch (m_system.supplyType) {
        case 1: return loadType == 1 ? 1 : 0;
        case 2: return loadType == 2 ? 4 : 0;
        case 3:
            if (loadType == 2)
                return TwoPhaseConnection();
            return loadType == 3 ? 7 : 0;
        case 4:
            if (loadType == 1) {
                const int phase = LeastLoadedPhase();
                // The single-phase codes are the phase index plus one: index 1 becomes code 2, L2.
                return phase < 0 ? 0 : static_cast<ePhaseConnection>(phase + 1);
            }
            if (loadType == 2)
                return TwoPhaseConnection();
            return (loadType == 3 || loadType == 4) ? 7 : 0;
        default: return 0;
        }
    }

    DistributionSystemData m_system;
    // Running totals, indexed 0 to 2 for L1 to L3, with angles in radians.
    Phasors m_totals;
    std::map<uint32_t, Entry> m_loads;
    // The last id given out.
    uint32_t m_counter = 0;
    EngineClientContext* m_context;
    bool m_computed = false;
};

} // namespace

// Returns null when memory runs out. The caller owns the result and ends it with Destroy.
IQVDistribSystemLoadCalcController* IQVDistribSystemLoadCalcController::Create(const DistributionSystemData* data,
                                                                               ICalcEngineClient* client)
{
    return new (std::nothrow) QVDistribSystemLoadCalcController(data, client);
}

} // namespace qv::elec
