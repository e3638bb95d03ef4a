// Short-circuit impedance sets of devices after IEC 60909-0, with its
// correction factors.
#include <algorithm>
#include <cmath>
#include <limits>

#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_sources.h"
#include "kelvra/qve_standard_install_design.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

namespace {

using cx = std::complex<double>;
using Set = QVSCImpedanceSetModelSTP;
// Builds the positive, negative and zero-sequence impedance sets of devices for short-circuit
// calculations. A dispatcher picks the computation by device type; the computation derives R and X
// from rated data, applies a correction factor to generators and transformers, and fills the sets
// whose pointers are not null. A set has a minimum and a maximum half, each with a subtransient, a
// transient and a steady-state entry. Generators and transformers in a power station unit look up
// their partner through the unit and share one factor routine. Voltage factors, material data and
// options come from m_standard.
constexpr double kEps = std::numeric_limits<double>::epsilon();

// Turns a division by zero into 0, so a missing rating gives a zero term rather than an infinity
// or a NaN.
double Div(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

void All(Set* s, const cx& z)
{
    if (s == nullptr)
        return;
    for (int i = 0; i < Set::kCount; ++i)
        (*s)[i] = z;
}

void Halves(Set* s, const cx& min, const cx& max)
{
    if (s == nullptr)
        return;
    s->SubTransientMin = s->TransientMin = s->SteadyMin = min;
    s->SubTransientMax = s->TransientMax = s->SteadyMax = max;
}

void Triple(Set* s, const cx t[3])
{
    if (s == nullptr)
        return;
    // Writes the same three period values to both halves, for devices whose impedance is the same
    // in the minimum and the maximum case.
    for (int k = 0; k < 3; ++k) {
        (*s)[k] = t[k];
        (*s)[3 + k] = t[k];
    }
}

cx Infinite()
{
    const double v = qv::mp::QVPhysicsCalcs::GetInfiniteEquivalentValue(qv::mp::PQT_IMPEDANCE);
    return cx(v, v);
}

// Relative reactance of a transformer from u_kr, P_kr and S_r.
double RelativeReactance(double uk, double pk, double s)
{
    const double ur = Div(pk, s);
    // For uk = 0.06 and ur = 0.01 the result is sqrt(0.0036 - 0.0001) = 0.0592. A loss share above
    // uk gives 0 instead of the NaN of a negative root.
    const double d = uk * uk - ur * ur;
    return d < 0.0 ? 0.0 : std::sqrt(d);
}

// The lower of two rated voltages that are set; the other when one is not.
double LowSide(double a, double b)
{
    // A voltage counts as set above kEps. When neither is set, b comes back, and the callers see
    // that it is not above kEps and use their own voltage.
    if (a > kEps && b > kEps)
        return std::min(a, b);
    return a > kEps ? a : b;
}

} // namespace

QVDeviceZkComputer::~QVDeviceZkComputer() = default;

namespace {

// The device as its concrete class: the object itself when it is one, else
// a view built over its record.
template <typename T>
struct As {
    explicit As(const QVElecDevice& device)
        : direct(dynamic_cast<const T*>(&device)), built(direct != nullptr ? nullptr : device.GetData())
    {}
    // The reference may point into this object, so it is valid only while the As lives. The
    // temporaries in ComputeDeviceZk last until the end of the whole return expression, which
    // covers the call.
    const T& Get() const { return direct != nullptr ? *direct : built; }
    // Must stay declared before built: members are initialized in declaration order, and the
    // initializer of built reads direct.
    const T* direct;
    T built;
};

} // namespace

int QVDeviceZkComputer::ComputeDeviceZk(const QVElecDevice& device, const Ctx& ctx, uint16_t branch, Set* z1, Set* z2,
                                        Set* z0) const
{
    switch (device.GetDeviceType()) {
    case QV_DEVTYPE_SYNCHRONOUS_GENERATOR:
        return ComputeGeneratorZk(As<QVSynchronousGenerator>(device).Get(), ctx, z1, z2, z0);
    case QV_DEVTYPE_NETWORK_FEEDER: return ComputeNetworkFeederZk(As<QVNetworkFeeder>(device).Get(), ctx, z1, z2, z0);
    case QV_DEVTYPE_TRANSFORMER: return ComputeTransformerZk(As<QVTransformer>(device).Get(), ctx, z1, z2, z0);
    case QV_DEVTYPE_TRANSFORMER_3W:
        return ComputeTransformer3WZk(As<QVTransformer3Windings>(device).Get(), branch, ctx, z1, z2, z0);
    case QV_DEVTYPE_ASYNCHRONOUS_MOTOR:
        return ComputeAsynchronousMotorZk(As<QVAsynchronousMotor>(device).Get(), ctx, z1, z2, z0);
    case QV_DEVTYPE_SYNCHRONOUS_MOTOR:
        return ComputeSynchronousMotorZk(As<QVSynchronousMotor>(device).Get(), ctx, z1, z2, z0);
    case QV_DEVTYPE_POWER_CONNECTION:
        return ComputePowerConnectionZk(As<QVPowerConnection>(device).Get(), ctx, z1, z2, z0);
    // Other device types succeed without touching the sets, so the caller finds in them whatever
    // they held before.
    default: return QVE_S_OK;
    }
}

namespace {

// Tests values in order; reports each failing one when the network has a host,
// stopping at the first report the host does not accept.
class DataCheck {
public:
    DataCheck(const QVElecDevice& device, int (*report)(const QVElecDevice&, int, unsigned int))
        : m_device(device), m_report(report)
    {
        QVData* r = device.GetData();
        EngineClientContext* context = r != nullptr && r->network != nullptr ? r->network->GetClientContext() : nullptr;
        // Without a host no report is made, and the tests then serve just to find out whether the
        // data is valid.
        m_hasHost = context != nullptr && context->Host() != nullptr;
    }
    // A NaN fails as well, because it does not compare greater than kEps.
    bool Positive(double v, unsigned int id, int code = QVE_E_VOLTAGE_UNUSABLE) { return Check(v > kEps, id, code); }
    bool Code(uint32_t v, unsigned int id, int code = QVE_E_VOLTAGE_UNUSABLE) { return Check(v != 0, id, code); }
    bool Valid() const { return m_valid; }
    bool Stopped() const { return m_stopped; }

private:
    bool Check(bool pass, unsigned int id, int code)
    {
        // Once stopped, later tests are neither counted nor reported; m_valid is already false by
        // then.
        if (m_stopped)
            return false;
        if (pass)
            return true;
        m_valid = false;
        if (m_hasHost && m_report(m_device, code, id) != QVE_S_OK)
            m_stopped = true;
        return false;
    }

    const QVElecDevice& m_device;
    int (*m_report)(const QVElecDevice&, int, unsigned int);
    bool m_hasHost = false;
    bool m_valid = true;
    bool m_stopped = false;
};

} // namespace

bool QVDeviceZkComputer::AreDeviceDataValid(const QVElecDevice& device) const
{
    QVData* r = device.GetData();
    auto report = [](const QVElecDevice& d, int code, unsigned int id) {
        auto concrete = detail::QVElecEntityInstance::Shared().PrototypeFor(d);
        // The report names the concrete device when there is a prototype for it. named refers into
        // concrete, so concrete has to stay in scope until the report returns.
        const QVElecDevice& named = concrete ? static_cast<const QVElecDevice&>(*concrete) : d;
        return QVElecDevice::ReportPropertyIssue(named, code, id);
    };
    DataCheck c(device, report);
    switch (device.GetDeviceType()) {
    case QV_DEVTYPE_NETWORK_FEEDER: {
        const QVNetworkFeeder f(r);
        // Each && chain ends at its first bad value and so reports one gap at most. The second
        // chain still runs after a failure in the first, unless the host stopped the reports.
        c.Positive(f.GetVoltage(), 8) && c.Positive(f.GetPCC3Max(), 12);
        c.Positive(f.GetRXCC3Max(), 10) && c.Positive(f.GetPCC3Min(), 11) && c.Positive(f.GetRXCC3Min(), 9);
        break;
    }
    case QV_DEVTYPE_TRANSFORMER: {
        const QVTransformer t(r);
        c.Positive(t.GetPrimaryVoltage(), 9);
        c.Positive(t.GetSecondaryNoLoadVoltage(), 10);
        c.Positive(t.GetApparentPower(), 12);
        c.Positive(t.GetTotalLoss(), 13);
        c.Positive(t.GetSCvoltage(), 14);
        // A code of 0 means that no grounding method is set, which is reported under its own error
        // code.
        c.Code(t.GetGroundingMethod1(), 7, QVE_E_GROUNDING_METHOD_MISSING);
        c.Code(t.GetGroundingMethod2(), 8, QVE_E_GROUNDING_METHOD_MISSING);
        break;
    }
    case QV_DEVTYPE_SYNCHRONOUS_GENERATOR: {
        const QVSynchronousGenerator g(r);
        c.Positive(g.GetVoltage(), 9);
        c.Positive(g.GetApparentPower(), 10);
        c.Positive(g.GetCosPhi(), 11);
        c.Positive(g.GetX1SubTransientFactor(), 15);
        c.Positive(g.GetX1TransientFactor(), 16);
        c.Positive(g.GetX1SteadyStateFactor(), 17);
        break;
    }
    case QV_DEVTYPE_ASYNCHRONOUS_MOTOR: {
        const QVAsynchronousMotor m(r);
        c.Positive(m.GetVoltage(), 7);
        c.Positive(m.GetMechnicalPower(), 8);
        c.Positive(m.GetEfficiency(), 10);
        c.Positive(m.GetCosPhi(), 9, QVE_E_COSPHI_MISSING);
        c.Positive(m.GetILRIrM(), 11);
        break;
    }
    case QV_DEVTYPE_SYNCHRONOUS_MOTOR: {
        const QVSynchronousMotor m(r);
        c.Positive(m.GetVoltage(), 7);
        c.Positive(m.GetMechnicalPower(), 8);
        c.Positive(m.GetEfficiency(), 10);
        c.Positive(m.GetCosPhi(), 9);
        c.Positive(m.GetX1SubTransientFactor(), 12);
        c.Positive(m.GetX1TransientFactor(), 13);
        c.Positive(m.GetX1SteadyStateFactor(), 14);
        break;
    }
    case QV_DEVTYPE_TRANSFORMER_3W: {
        const QVTransformer3Windings t(r);
        // The first entry names std::pair; that fixes the element type and lets the bare braces
        // after it convert. The reports follow the order of this list, not that of the ids.
        for (auto [v, id] : {std::pair{t.GetVoltageA(), 10u},
                             {t.GetVoltageB(), 11u},
                             {t.GetVoltageC(), 12u},
                             {t.GetApparentPower_AB(), 13u},
                             {t.GetApparentPower_AC(), 15u},
                             {t.GetApparentPower_BC(), 14u},
                             {t.GetTotalLoss_AB(), 16u},
                             {t.GetTotalLoss_AC(), 18u},
                             {t.GetTotalLoss_BC(), 17u},
                             {t.GetSCvoltage_AB(), 19u},
                             {t.GetSCvoltage_AC(), 21u},
                             {t.GetSCvoltage_BC(), 20u}})
            c.Positive(v, id);
        break;
    }
    case QV_DEVTYPE_POWER_CONNECTION: {
        const QVPowerConnection p(r);
        // A connection without length gets no resistance or reactance in ComputePowerConnectionZk,
        // so its other data is not required.
        if (!(p.GetLength() > kEps))
            return true;
        c.Positive(p.GetNominalVoltage(), 8);
        c.Code(p.GetPWCNContent(), 9);
        c.Code(p.GetPWCNCoreMetal(), 10);
        c.Code(p.GetPWCNCoreInsulation(), 11);
        c.Code(p.GetPWCNInstallMethodID(), 13);
        c.Code(p.GetPWCNConductorLayout(), 14);
        c.Code(p.GetPWCNPhaseContent(), 18);
        break;
    }
    // ComputeDeviceZk has no case for this type, so there is no data to check.
    case QV_DEVTYPE_IMPEDANCE: return true;
    default: return false;
    }
    return c.Valid();
}

bool QVDeviceZkComputer::HasCorrectionFactor(uint16_t type) const
{
    // These are the three types whose computations look at bit 0 of ctx.flags.
    return type == QV_DEVTYPE_SYNCHRONOUS_GENERATOR || type == QV_DEVTYPE_TRANSFORMER ||
           type == QV_DEVTYPE_TRANSFORMER_3W;
}

// ---- network feeder ----

int QVDeviceZkComputer::ComputeNetworkFeederZk(const QVNetworkFeeder& f, const Ctx&, Set* z1, Set* z2, Set* z0) const
{
    const double u = f.GetVoltage();
    const QVVoltageFactorsMgr* factors = m_standard->GetVoltageFactorsMgr();
    auto rx = [u](double c, double s, double r, double& R, double& X) {
        const double z = Div(c * u * u, s);
        const double t = Div(1.0, r * r);
        // z is the impedance behind the short-circuit power s, and r is the ratio R/X. From these
        // follows R = z / sqrt(1 + 1/r²): z = 10.05 and r = 0.1 give R = 1 and X = 10.
        R = z / std::sqrt(1.0 + t);
        X = std::sqrt(z * z - R * R);
    };
    if (z1 != nullptr || z2 != nullptr) {
        double rMax = 0, xMax = 0;
        rx(factors->Cmax(u), f.GetPCC3Max(), f.GetRXCC3Max(), rMax, xMax);
        // Without a minimum short-circuit power the minimum half repeats the maximum values.
        double rMin = rMax, xMin = xMax;
        if (f.GetPCC3Min() > 0.0)
            rx(factors->Cmin(u), f.GetPCC3Min(), f.GetRXCC3Min(), rMin, xMin);
        Halves(z1, cx(rMin, xMin), cx(rMax, xMax));
        Halves(z2, cx(rMin, xMin), cx(rMax, xMax));
    }
    if (z0 != nullptr) {
        // The feeder's neutral-point impedance in the zero-sequence network.
        const uint16_t g = f.GetGroundingMethod();
        const cx z = f.GetZ0();
        // The neutral carries the sum of three equal zero-sequence currents, so its impedance
        // counts three times in each phase. For method codes outside 1 to 4 the set is filled with
        // zeros.
        All(z0, g >= 1 && g <= 4 ? cx(3.0 * z.real(), 3.0 * z.imag()) : cx(0.0, 0.0));
    }
    return QVE_S_OK;
}

// ---- two-winding transformer ----

double QVDeviceZkComputer::ComputeKT(const QVTransformer& t, double u) const
{
    const double xt = RelativeReactance(t.GetSCvoltage(), t.GetTotalLoss(), t.GetApparentPower());
    // c_max of the transformer's low-voltage side, wherever the fault lies.
    const double lv = LowSide(t.GetPrimaryVoltage(), t.GetSecondaryNoLoadVoltage());
    // The argument u matters just when neither rated voltage is set.
    const double cmax = m_standard->GetVoltageFactorsMgr()->Cmax(lv > kEps ? lv : u);
    // With xt = 0.06 and cmax = 1.1 the factor is 1.045 / 1.036 = 1.009.
    return 0.95 * cmax / (1.0 + 0.6 * xt);
}

int QVDeviceZkComputer::ComputeTransformerK(const QVTransformer& t, const Ctx& ctx, double& k) const
{
    // Both locations give the same k as long as one rated voltage is set, since ComputeKT takes
    // c_max at the low-voltage side. Any other location leaves k at 1 and returns an error.
    switch (ctx.location) {
    case 1: k = ComputeKT(t, t.GetPrimaryVoltage()); return QVE_S_OK;
    case 2: k = ComputeKT(t, t.GetSecondaryNoLoadVoltage()); return QVE_S_OK;
    default: k = 1.0; return QVE_E_INVALID_PARAM;
    }
}

int QVDeviceZkComputer::ComputeTransformerZk(const QVTransformer& t, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const
{
    const double u1 = t.GetPrimaryVoltage(), s = t.GetApparentPower();
    const double zt = Div(t.GetSCvoltage() * u1 * u1, s);
    // Values refer to the primary side. For 20 kV, 1 MVA, a short-circuit voltage of 0.06 and 10
    // kW of losses, zt = 24 Ω, rt = 0.02² * 10000 = 4 Ω and the reactance is 23.66 Ω.
    const double rt = s == 0.0 ? 0.0 : (u1 / s) * (u1 / s) * t.GetTotalLoss();
    const cx base(rt, std::sqrt(zt * zt - rt * rt));
    // Bit 0 of the flags asks for the uncorrected impedance.
    const bool corrected = (ctx.flags & 1u) == 0;
    cx periods[3] = {base, base, base};
    // Cleared when the unit's factors cannot be had; z1 and z2 then keep their previous content
    // and the error is returned.
    bool written = true;
    int result = QVE_S_OK;
    if (corrected && t.IsPartOfAPowerStationUnit()) {
        const QVPowerStationUnit unit(static_cast<QVData*>(t.GetPowerStationUnitDataPtr()));
        const QVSynchronousGenerator g = unit.GetFirstPSUGenerator();
        double a[3], b[3];
        if (!g.IsValid() || Failed(result = ComputePowerStationUnitFactors(g, t, ctx, a, b))) {
            written = false;
            // With no valid generator the factor routine was never called and result still reads
            // as success, so the error is set here.
            if (result == QVE_S_OK)
                result = QVE_E_INVALID_PARAM;
        } else {
            // The transformer takes the b factors; the a factors are the generator's and are not
            // used here.
            for (int k = 0; k < 3; ++k)
                periods[k] = b[k] * base;
        }
    } else if (corrected) {
        // One factor serves all three periods. If it cannot be computed, zeros are written and the
        // error is returned.
        double k = 1.0;
        result = ComputeTransformerK(t, ctx, k);
        for (auto& p : periods)
            p = Failed(result) ? cx(0.0, 0.0) : k * base;
    }
    if (written) {
        Triple(z1, periods);
        Triple(z2, periods);
    }
    if (z0 != nullptr) {
        const cx given = t.GetZ0();
        switch (t.GetZ0Unit()) {
        case 0: {
            // An absolute zero-sequence impedance takes the same correction.
            for (int k = 0; k < 3; ++k) {
                // The scale is a ratio of magnitudes, so the given value keeps its angle. With a
                // zero base there is nothing to compare and the value stays unscaled.
                const double factor = std::abs(base) > 0.0 ? std::abs(periods[k]) / std::abs(base) : 1.0;
                (*z0)[k] = (*z0)[3 + k] = corrected ? factor * given : given;
            }
            break;
        }
        case 2:
            if (written) {
                for (int k = 0; k < 3; ++k) {
                    // The given pair holds multipliers, one for R and one for X. They act on the
                    // already corrected positive-sequence value, so no second correction is
                    // applied.
                    const cx v(periods[k].real() * given.real(), periods[k].imag() * given.imag());
                    (*z0)[k] = (*z0)[3 + k] = v;
                }
            }
            break;
        default: break;
        }
    }
    return result;
}

// ---- power station unit ----

int QVDeviceZkComputer::ComputePowerStationUnitFactors(const QVSynchronousGenerator& g, const QVTransformer& t,
                                                       const Ctx& ctx, double a[3], double b[3]) const
{
    // Both arrays hold 1 before the first check, so a failed call still leaves them defined.
    for (int k = 0; k < 3; ++k)
        a[k] = b[k] = 1.0;
    const double xt = RelativeReactance(t.GetSCvoltage(), t.GetTotalLoss(), t.GetApparentPower());
    const double cos = g.GetCosPhi();
    if (1.0 - cos * cos < 0.0)
        return QVE_E_INVALID_PARAM;
    const double sin = std::sqrt(1.0 - cos * cos);
    const double x[3] = {g.GetX1SubTransientFactor(), g.GetX1TransientFactor(), g.GetX1SteadyStateFactor()};
    const QVVoltageFactorsMgr* factors = m_standard->GetVoltageFactorsMgr();
    const double ur1 = t.GetPrimaryVoltage(), ur2 = t.GetSecondaryNoLoadVoltage(), urg = g.GetVoltage();
    if (ctx.location == 1) {
        const double c = factors->Cmax(ur2);
        const double uq = t.GetSecondaryNetworkVoltage();
        if (urg == 0.0 || ur2 == 0.0)
            return QVE_E_INVALID_PARAM;
        for (int k = 0; k < 3; ++k) {
            const double d = 1.0 + std::abs(x[k] - xt) * sin;
            if (d == 0.0)
                return QVE_E_INVALID_PARAM;
            // At this location one joint factor covers generator and transformer, hence a = b. If
            // the voltage ratios cancel to 1, then c = 1.1, x = 0.2, xt = 0.15 and sin = 0.6 give
            // 1.1 / 1.03 = 1.068.
            a[k] = b[k] = (uq / urg) * (uq / urg) * (ur1 / ur2) * (ur1 / ur2) * c / d;
        }
        return QVE_S_OK;
    }
    if (ctx.location == 2) {
        const double c = factors->Cmax(ur1);
        for (int k = 0; k < 3; ++k)
            a[k] = c / (1.0 + x[k] * sin);
        // With this option the transformer keeps the factor 1 set at the start, and the
        // generator's factors are already in place.
        if ((m_standard->GetVoltageFactorSettings().options & SCC_OPT_KTS_ONE) != 0)
            return QVE_S_OK;
        const double d = 1.0 - xt * sin;
        if (d == 0.0)
            return QVE_E_INVALID_PARAM;
        // xt does not depend on the period, so the three b values are equal, while the a values
        // follow the generator's three reactances.
        for (int k = 0; k < 3; ++k)
            b[k] = c / d;
        return QVE_S_OK;
    }
    return QVE_E_INVALID_PARAM;
}

// ---- generator ----

double QVDeviceZkComputer::GetGeneratorRX(const QVSynchronousGenerator& g) const
{
    switch (m_standard->GetVoltageLevel(g.GetVoltage())) {
    case 1: return 0.15;
    // The ratio drops from 0.07 to 0.05 at 100 MVA, that limit included.
    case 2: return g.GetApparentPower() >= 1e8 ? 0.05 : 0.07;
    default: return 0.0;
    }
}

double QVDeviceZkComputer::GetGeneratorDefaultRG(const QVSynchronousGenerator& g) const
{
    const double u = g.GetVoltage();
    // The reactance in ohms times the ratio R/X. For 10 kV, 10 MVA, x = 0.2 and a ratio of 0.07
    // this is 0.07 * 0.2 * 1e8 / 1e7 = 0.14 Ω.
    return Div(GetGeneratorRX(g) * g.GetX1SubTransientFactor() * u * u, g.GetApparentPower());
}

namespace {

// The three ComputeKG methods share this formula and differ just in the reactance x. With c_max =
// 1.1, equal voltages, x = 0.2 and cosPhi = 0.8 the factor is 1.1 / 1.12 = 0.982.
double KG(const QVStandardSCC& standard, const QVSynchronousGenerator& g, double x)
{
    const double urg = g.GetVoltage();
    const double ratio = Div(g.GetNetworkVoltage(), urg);
    const double sin = std::sin(std::acos(g.GetCosPhi()));
    const double d = 1.0 + x * sin;
    if (d == 0.0)
        return ratio;
    return standard.GetVoltageFactorsMgr()->Cmax(urg) * ratio / d;
}

} // namespace

double QVDeviceZkComputer::ComputeKGSubTransient(const QVSynchronousGenerator& g) const
{
    return KG(*m_standard, g, g.GetX1SubTransientFactor());
}
double QVDeviceZkComputer::ComputeKGTransient(const QVSynchronousGenerator& g) const
{
    return KG(*m_standard, g, g.GetX1TransientFactor());
}
double QVDeviceZkComputer::ComputeKGSteadyState(const QVSynchronousGenerator& g) const
{
    return KG(*m_standard, g, g.GetX1SteadyStateFactor());
}

int QVDeviceZkComputer::ComputeGeneratorZk(const QVSynchronousGenerator& g, const Ctx& ctx, Set* z1, Set* z2,
                                           Set* z0) const
{
    const double urg = g.GetVoltage(), srg = g.GetApparentPower();
    const double zr = urg * urg / srg;
    const uint32_t options = m_standard->GetVoltageFactorSettings().options;
    double r = g.GetRG();
    // The "given" option wins when both are set. With neither, a resistance of practically zero
    // counts as not entered and is replaced by the default.
    if ((options & SCC_OPT_RG_ALWAYS_GIVEN) != 0)
        r = g.GetRG();
    else if ((options & SCC_OPT_RG_ALWAYS_DEFAULT) != 0)
        r = GetGeneratorDefaultRG(g);
    else if (std::abs(g.GetRG()) < kEps)
        r = GetGeneratorDefaultRG(g);
    double k[3] = {1.0, 1.0, 1.0};
    int result = QVE_S_OK;
    bool failed = false;
    if ((ctx.flags & 1u) == 0) {
        if (g.IsPartOfAPowerStationUnit()) {
            const QVPowerStationUnit unit(static_cast<QVData*>(g.GetPowerStationUnitDataPtr()));
            const QVTransformer t = unit.GetFirstPSUTransfo();
            // Receives the transformer's factors, which the shared routine writes and the
            // generator does not need; its own go into k.
            double b[3];
            if (!t.IsValid())
                result = QVE_E_INVALID_PARAM;
            else
                result = ComputePowerStationUnitFactors(g, t, ctx, k, b);
            failed = Failed(result);
        } else {
            k[0] = ComputeKGSubTransient(g);
            k[1] = ComputeKGTransient(g);
            k[2] = ComputeKGSteadyState(g);
        }
    }
    // R is the same in all periods, while X and the factor change with the period. When the unit's
    // factors failed, zeros are written and the error is returned with them.
    auto triple = [&](const double x[3], cx out[3]) {
        for (int i = 0; i < 3; ++i)
            out[i] = failed ? cx(0.0, 0.0) : k[i] * cx(r, x[i] * zr);
    };
    if (z1 != nullptr || z2 != nullptr) {
        const double x[3] = {g.GetX1SubTransientFactor(), g.GetX1TransientFactor(), g.GetX1SteadyStateFactor()};
        cx t[3];
        triple(x, t);
        Triple(z1, t);
        Triple(z2, t);
    }
    // The zero sequence keeps the resistance and the factors and replaces only the reactances.
    if (z0 != nullptr) {
        const double x[3] = {g.GetX0SubTransientFactor(), g.GetX0TransientFactor(), g.GetX0SteadyStateFactor()};
        cx t[3];
        triple(x, t);
        Triple(z0, t);
    }
    return result;
}

// ---- motors ----

double QVDeviceZkComputer::GetSynchronousMotorRX(const QVSynchronousMotor& m) const
{
    // The 100 MVA limit below applies to the electrical input, so the mechanical power is first
    // divided by power factor and efficiency.
    const double s = Div(m.GetMechnicalPower(), m.GetCosPhi() * m.GetEfficiency());
    switch (m_standard->GetVoltageLevel(m.GetVoltage())) {
    case 1: return 0.15;
    case 2: return s >= 1e8 ? 0.05 : 0.07;
    default: return 0.0;
    }
}

double QVDeviceZkComputer::GetAsynchronousMotorRX(const QVAsynchronousMotor& m) const
{
    switch (m_standard->GetVoltageLevel(m.GetVoltage())) {
    case 1: return 0.42;
    case 2: return m.GetMechnicalPower() >= 1e6 ? 0.10 : 0.15;
    default: return 0.0;
    }
}

int QVDeviceZkComputer::ComputeSynchronousMotorZk(const QVSynchronousMotor& m, const Ctx&, Set* z1, Set* z2, Set*) const
{
    if (z1 == nullptr && z2 == nullptr)
        return QVE_S_OK;
    const double u = m.GetVoltage();
    const double zr = u * u * m.GetCosPhi() * m.GetEfficiency() / m.GetMechnicalPower();
    // A ratio entered by the user takes precedence over the standard's; 0 means not entered.
    const double rho = m.GetRMXMUser() != 0.0 ? m.GetRMXMUser() : GetSynchronousMotorRX(m);
    const double s = std::sqrt(1.0 + rho * rho);
    const double x[3] = {m.GetX1SubTransientFactor(), m.GetX1TransientFactor(), m.GetX1SteadyStateFactor()};
    // The motor is left out of the minimum half, which an infinite impedance expresses: it feeds
    // no current there.
    const cx inf = Infinite();
    for (Set* set : {z1, z2}) {
        if (set == nullptr)
            continue;
        for (int k = 0; k < 3; ++k) {
            // Dividing by s makes the magnitude of the pair (rho * xk, xk) equal to x[k] * zr,
            // since sqrt(rho² + 1) cancels.
            const double xk = Div(x[k] * zr, s);
            (*set)[k] = inf;
            (*set)[3 + k] = cx(rho * xk, xk);
        }
    }
    return QVE_S_OK;
}

int QVDeviceZkComputer::ComputeAsynchronousMotorZk(const QVAsynchronousMotor& m, const Ctx&, Set* z1, Set* z2,
                                                   Set*) const
{
    if (z1 == nullptr && z2 == nullptr)
        return QVE_S_OK;
    const double u = m.GetVoltage();
    const double zb = Div(u * u * m.GetCosPhi() * m.GetEfficiency(), m.GetMechnicalPower());
    const double r = GetAsynchronousMotorRX(m);
    // The magnitude of the impedance is zb / GetILRIrM(), and the root splits it into R and X. For
    // r = 0.42 the reactance is 0.922 of the magnitude.
    const double xm = Div(zb, std::sqrt(1.0 + r * r) * m.GetILRIrM());
    const cx inf = Infinite();
    for (Set* set : {z1, z2}) {
        if (set == nullptr)
            continue;
        // The whole set starts as an open circuit and the subtransient maximum alone then gets a
        // value, so the motor counts in no later period and in no minimum case. The order matters,
        // because All overwrites each entry.
        All(set, inf);
        set->SubTransientMax = cx(r * xm, xm);
    }
    return QVE_S_OK;
}

// ---- three-winding transformer ----

double QVDeviceZkComputer::ComputeKT3W(const QVTransformer3Windings& t, uint16_t pair, double u) const
{
    double uk = 0.0, pk = 0.0, s = 0.0, lv = 0.0;
    switch (pair) {
    case QV_DBT_3W_AB:
        uk = t.GetSCvoltage_AB(), pk = t.GetTotalLoss_AB(), s = t.GetApparentPower_AB();
        lv = LowSide(t.GetVoltageA(), t.GetVoltageB());
        break;
    case QV_DBT_3W_AC:
        uk = t.GetSCvoltage_AC(), pk = t.GetTotalLoss_AC(), s = t.GetApparentPower_AC();
        lv = LowSide(t.GetVoltageA(), t.GetVoltageC());
        break;
    case QV_DBT_3W_BC:
        uk = t.GetSCvoltage_BC(), pk = t.GetTotalLoss_BC(), s = t.GetApparentPower_BC();
        lv = LowSide(t.GetVoltageB(), t.GetVoltageC());
        break;
    // Other values leave uk, pk, s and lv at zero, so x is 0 and the factor becomes 0.95 *
    // Cmax(u).
    default: break;
    }
    const double x = RelativeReactance(uk, pk, s);
    return 0.95 * m_standard->GetVoltageFactorsMgr()->Cmax(lv > kEps ? lv : u) / (1.0 + 0.6 * x);
}

int QVDeviceZkComputer::ComputeTransformer3WZk(const QVTransformer3Windings& t, uint16_t branch, const Ctx& ctx,
                                               Set* z1, Set* z2, Set* z0) const
{
    const double ua = t.GetVoltageA();
    const bool corrected = (ctx.flags & 1u) == 0;
    // Each pair is referred to the voltage of side A, whichever pair it is, because the star arms
    // below add and subtract the results and need a common base. The correction is applied per
    // pair, before that.
    auto pairZ = [&](uint16_t pair, double uk, double pk, double s) {
        const double z = Div(uk * ua * ua, s);
        const double r = s == 0.0 ? 0.0 : (ua / s) * (ua / s) * pk;
        cx v(r, std::sqrt(z * z - r * r));
        if (corrected)
            v *= ComputeKT3W(t, pair, ua);
        return v;
    };
    auto ab = [&] { return pairZ(QV_DBT_3W_AB, t.GetSCvoltage_AB(), t.GetTotalLoss_AB(), t.GetApparentPower_AB()); };
    auto ac = [&] { return pairZ(QV_DBT_3W_AC, t.GetSCvoltage_AC(), t.GetTotalLoss_AC(), t.GetApparentPower_AC()); };
    auto bc = [&] { return pairZ(QV_DBT_3W_BC, t.GetSCvoltage_BC(), t.GetTotalLoss_BC(), t.GetApparentPower_BC()); };
    cx z(0.0, 0.0);
    switch (branch) {
    case QV_DBT_3W_AB: z = ab(); break;
    case QV_DBT_3W_AC: z = ac(); break;
    case QV_DBT_3W_BC: z = bc(); break;
    // The arms solve AB = A + B, AC = A + C and BC = B + C. Pairs of 3, 4 and 5 Ω give A = 1, B =
    // 2 and C = 3.
    case QV_DBT_3W_A_STAR: z = 0.5 * (ab() + ac() - bc()); break;
    case QV_DBT_3W_B_STAR: z = 0.5 * (ab() + bc() - ac()); break;
    case QV_DBT_3W_C_STAR: z = 0.5 * (ac() + bc() - ab()); break;
    default: break;
    }
    All(z1, z);
    All(z2, z);
    if (z0 != nullptr) {
        // A value that matches neither unit handled below, so the zeros written for a star branch
        // are not overwritten.
        uint16_t unit = 0xFFFF;
        cx given;
        switch (branch) {
        case QV_DBT_3W_AB: unit = t.GetZ0Unit_AB(), given = t.GetZ0_AB(); break;
        case QV_DBT_3W_AC: unit = t.GetZ0Unit_AC(), given = t.GetZ0_AC(); break;
        case QV_DBT_3W_BC: unit = t.GetZ0Unit_BC(), given = t.GetZ0_BC(); break;
        case QV_DBT_3W_A_STAR:
        case QV_DBT_3W_B_STAR:
        case QV_DBT_3W_C_STAR: All(z0, cx(0.0, 0.0)); break;
        default: break;
        }
        // Unit 0 is an impedance written as given; unit 2 holds separate multipliers for the R and
        // X of the positive-sequence value.
        if (unit == 0)
            All(z0, given);
        else if (unit == 2)
            All(z0, cx(z.real() * given.real(), z.imag() * given.imag()));
    }
    return QVE_S_OK;
}

// ---- power connection ----

namespace {

// Resistance per metre and count of one kind of conductor of a connection.
struct Conductor {
    double resistance20 = 0.0; // Ω for the run, all conductors in parallel
    double reactance = 0.0;
    // Zero stands for an absent conductor.
    eConductorSize size = 0;
};

} // namespace

int QVDeviceZkComputer::ComputePowerConnectionZk(const QVPowerConnection& c, const Ctx&, Set* z1, Set* z2,
                                                 Set* z0) const
{
    const double length = c.GetLength();
    const uint16_t metal = c.GetPWCNCoreMetal();
    // A metal other than copper or aluminium leaves the resistance at zero.
    const double rho = metal == QV_MAT_COPPER      ? m_standard->GetCopperResistivity()
                       : metal == QV_MAT_ALUMINIUM ? m_standard->GetAluminiumResistivity()
                                                   : 0.0;
    double xPerMetre = 0.0, unused = 0.0;
    // The short-circuit standard is asked first, and the connection's installation standard is the
    // fallback. If neither has a value the reactance is 0.
    if (Failed(m_standard->GetReactancePerLength(c.GetPWCNConductorLayout(), xPerMetre, unused))) {
        xPerMetre = 0.0;
        if (const QVStandardForInstallDesign* design = c.GetInstallDesignStandard()) {
            double frequency = 0.0;
            if (Failed(
                    design->GetLinearReactance(c.GetPWCNContent(), c.GetPWCNConductorLayout(), xPerMetre, frequency)))
                xPerMetre = 0.0;
        }
    }
    auto conductor = [&](eConductorSize size, uint16_t count) {
        Conductor k;
        k.size = size;
        // A count of 0 is taken as one conductor, which avoids a division by zero. Two in parallel
        // halve resistance and reactance.
        const double n = count < 1 ? 1.0 : double(count);
        if (length > kEps && size != 0) {
            const double q = QVElecBasicTools::SectionFromSize(size);
            k.resistance20 = Div(rho, q) * length / n;
            k.reactance = xPerMetre * length / n;
        }
        return k;
    };
    double alpha = 0.0, reference = 0.0;
    m_standard->GetTemperatureCoefficient(metal, alpha, reference);
    const double theta20 = m_standard->GetReferenceTemperature();
    // Resistance at the final temperature of the fault. With alpha = 0.004, a reference of 20 °C
    // and a final 160 °C, the factor is 1 + 0.004 * 140 = 1.56. Without usable temperature data
    // the reference value is returned unchanged.
    auto hot = [&](const Conductor& k) {
        const double thetaE = m_standard->GetFinalTemperature(metal, c.GetPWCNCoreInsulation(), k.size);
        if (!(thetaE > kEps && alpha > kEps && k.resistance20 > kEps) || thetaE == theta20)
            return k.resistance20;
        return k.resistance20 * (1.0 + alpha * (thetaE - theta20));
    };

    const Conductor phase = conductor(c.GetPWCNPhCondSize(), c.GetPWCNPhCondParalCount());
    if (z1 != nullptr || z2 != nullptr) {
        // The hot resistance goes to the minimum half and the cold one to the maximum, because the
        // smallest fault current belongs to the highest resistance.
        Halves(z1, cx(hot(phase), phase.reactance), cx(phase.resistance20, phase.reactance));
        Halves(z2, cx(hot(phase), phase.reactance), cx(phase.resistance20, phase.reactance));
    }
    if (z0 != nullptr) {
        // The zero-sequence loop returns through the protective conductor or the
        // neutral (else a conductor like the phases): Z(0) = Z_L + 3 Z_return.
        Conductor back = phase;
        switch (c.GetPWCNPhaseContent()) {
        case 3:
        case 5:
        case 7:
        case 9: back = conductor(c.GetPWCNPECondSize(), c.GetPWCNPECondParalCount()); break;
        case 2:
        case 4:
        case 8: back = conductor(c.GetPWCNNtCondSize(), c.GetPWCNNtCondParalCount()); break;
        default: break;
        }
        // A return conductor without a size would count as a return path of 0 Ω, so the phase
        // conductor takes its place.
        if (back.size == 0)
            back = phase;
        // The return path carries three equal phase currents, hence the factor 3: a phase and a
        // return of 0.1 Ω each give 0.4 Ω.
        const cx max(phase.resistance20 + 3.0 * back.resistance20, phase.reactance + 3.0 * back.reactance);
        const cx min(hot(phase) + 3.0 * hot(back), phase.reactance + 3.0 * back.reactance);
        Halves(z0, min, max);
    }
    return QVE_S_OK;
}

} // namespace qv::elec
