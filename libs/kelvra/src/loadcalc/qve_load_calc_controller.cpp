// The current and phase angle of one load.
#include <cmath>
#include <cstring>
#include <new>

#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_load_calc_controllers.h"

namespace qv::elec {

namespace {

// Works on a private copy of the load data. Compute has to be called after SetLoadData, because
// the getters return the stored results of the last Compute and do not recalculate.
class QVLoadCalcController final : public IQVLoadCalcController {
public:
    QVLoadCalcController(const QVLoadData* data, ICalcEngineClient* client) : m_context(AcquireEngineContext(client))
    {
        if (data != nullptr) {
            m_data = *data;
        } else {
            std::memset(&m_data, 0, sizeof m_data);
        }
    }

    void Destroy() override { delete this; }

    int32_t Compute() override
    {
        // Reset before the checks, so a Compute that fails leaves a current of 0 and not the
        // previous one. The angle is already updated by then.
        m_current = 0.0;
        m_phi = std::acos(m_data.cosPhi);
        const double v = m_data.value;
        // Written as a negation so that NaN is caught too. A load without a positive value counts
        // as computed, with no current.
        if (!(v > 0.0))
            return QVE_S_OK;
        double f;
        switch (m_data.supplyType) {
        case 1:
        case 2: f = 1.0; break;
        case 3:
        case 4: f = kSqrt3; break;
        default: return 0;
        }
        const double u = m_data.voltage, c = m_data.cosPhi;
        double i = 0.0;
        switch (m_data.unit) {
        case 0: i = v; break;
        case 1: i = 1000.0 * v; break;
        case 2:
        case 3: {
            // Units 2 and 3 are divided by the power factor as well, units 4 and 5 are not. For
            // supply type 1, unit 3, value 2.3, 230 V and cosPhi 0.8, d is 184 and the current
            // 2300 / 184 = 12.5.
            const double d = f * u * c;
            if (d == 0.0)
                return 0;
            i = (m_data.unit == 3 ? 1000.0 * v : v) / d;
            break;
        }
        case 4:
        case 5: {
            const double d = f * u;
            if (d == 0.0)
                return 0;
            i = (m_data.unit == 5 ? 1000.0 * v : v) / d;
            break;
        }
        case 6:
        case 7:
            if (Failed(QVElecComputations::CpteCurrentFromQcos(m_data.unit == 7 ? 1000.0 * v : v, m_data.supplyType, u,
                                                               c, i))) {
                return 0;
            }
            break;
        default: return 0;
        }
        // A count of 0 leaves the current as for one load, and a factor that is not above 0 is
        // ignored. A current of 12.5 with count 2 and factor 0.5 gives 12.5 again.
        if (m_data.count != 0)
            i = m_data.count * i;
        if (m_data.factor > 0.0)
            i = i * m_data.factor;
        m_current = i;
        return QVE_S_OK;
    }

    void GetLoadData(QVLoadData& out) override { out = m_data; }
    void SetLoadData(const QVLoadData& data) override { m_data = data; }
    double GetCurrent() override { return m_current; }
    void GetCurrentPhasor(double out[2]) override
    {
        out[0] = m_current;
        out[1] = m_phi;
    }

private:
    ~QVLoadCalcController() override { ReleaseEngineContext(m_context); }

    QVLoadData m_data;
    EngineClientContext* m_context;
    double m_current = 0.0;
    double m_phi = 0.0;
};

} // namespace

IQVLoadCalcController* IQVLoadCalcController::Create(const QVLoadData* data, ICalcEngineClient* client)
{
    return new (std::nothrow) QVLoadCalcController(data, client);
}

} // namespace qv::elec
