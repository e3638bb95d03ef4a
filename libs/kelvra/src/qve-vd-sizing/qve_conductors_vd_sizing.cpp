// The voltage-drop sizing object: the factory and the sizing procedures of
// the standards.
#include <cmath>
#include <cstring>
#include <new>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_vd_sizing.h"

namespace qv::elec {

namespace {

constexpr const char* kSourcePath = "src\\qve-vd-sizing\\qve_conductors_vd_sizing";

// Procedures: the base one, and those of the French standards.
enum class Procedure { Base, NfC15100, NfC13200 };

// A null standard also maps to Base, so DoVoltageDropSizing can call this before its own null
// check.
Procedure ProcedureOf(const QVStandardForInstallDesign* standard)
{
    if (standard == nullptr)
        return Procedure::Base;
    switch (standard->GetStandardID()) {
    case QV_STDID_EIDSGN_NF_C15100_2015: return Procedure::NfC15100;
    case QV_STDID_EIDSGN_NF_C13200_2018: return Procedure::NfC13200;
    default: return Procedure::Base;
    }
}

// Line and phase voltages of the nominal voltage; false for an unknown kind.
bool Voltages(const QVVDSizingData& in, double& uLine, double& uPhase)
{
    // Kind 1 gives the line voltage and kind 2 the phase voltage. A nominal 400 of kind 1 yields
    // 400 and about 230.9. For any other kind both outputs keep what the caller put in them.
    if (in.voltageKind == 1) {
        uLine = in.voltage;
        uPhase = in.voltage / kSqrt3;
        return true;
    }
    if (in.voltageKind == 2) {
        uPhase = in.voltage;
        uLine = in.voltage * kSqrt3;
        return true;
    }
    return false;
}

// The admitted drop of one conductor, and the phase voltage the exact formulas use.
QVResult AdmittedConductorDrop(const QVVDSizingData& in, bool french, double& duc, double& uPhase)
{
    const uint16_t supply = in.supplyType;
    // The French procedures stop at supply type 3; types 4 and 5 are accepted by the base
    // procedure only.
    const uint16_t highestSupply = french ? 3 : 5;
    if (supply < 1 || supply > highestSupply)
        return QVE_E_FAIL;
    double du;
    double uLine = 0.0;
    uPhase = 0.0;
    if (in.maxDropUnit == 0) {
        du = in.maxDrop;
        // The exact formulas need the phase voltage also when the drop is in volts.
        Voltages(in, uLine, uPhase);
    } else if (in.maxDropUnit == 1) {
        if (!Voltages(in, uLine, uPhase))
            return QVE_E_FAIL;
        // The percentage refers to the phase voltage for supply type 1, to the line voltage for 2
        // to 4, and for 5 to whichever voltage was given. With 3 % of a 400 V line voltage, type 3
        // admits 12 V.
        if (supply == 1) {
            du = in.maxDrop / 100.0 * uPhase;
        } else if (supply <= 4) {
            du = in.maxDrop / 100.0 * uLine;
        } else {
            du = in.maxDrop / 100.0 * (in.voltageKind == 1 ? uLine : uPhase);
        }
    } else {
        return QVE_E_FAIL;
    }
    // The formulas work on one conductor, so the circuit drop is divided by √3 for types 3 and 4
    // and halved for the others, where two conductors share it. The 12 V above become about 6.93 V
    // for type 3 and 6 V for type 2. For types 1 to 3 this reverses CircuitVoltageDrop.
    duc = (supply == 3 || supply == 4) ? du / kSqrt3 : du * 0.5;
    return QVE_S_OK;
}

} // namespace

QVVDSizing::QVVDSizing(QVStandardForInstallDesign* standard, uint16_t mode, ICalcEngineClient* client)
    : m_standard(standard), m_context(AcquireEngineContext(client)), m_mode(mode)
{}

QVVDSizing::~QVVDSizing() { ReleaseEngineContext(m_context); }

QVStandardForInstallDesign* QVVDSizing::GetStandard() const { return m_standard; }
uint16_t QVVDSizing::GetFormulaMode() const { return m_mode; }
void QVVDSizing::SetFormulaMode(uint16_t mode) { m_mode = mode; }

// Works in a fixed order: resistivity, reactance at the circuit frequency, admitted drop per
// conductor, then the count and section. Each step feeds the next, and the first failure ends the
// sizing with its code.
QVResult QVVDSizing::DoVoltageDropSizing(const QVVDSizingData& in, QVVDSizingResults& out)
{
    std::memset(&out, 0, sizeof out);
    const Procedure procedure = ProcedureOf(m_standard);
    double rho = 0.0;
    // This procedure has fixed resistivities, so it skips both the lookup in the standard and the
    // temperature correction below.
    if (procedure == Procedure::NfC13200) {
        if (in.material == QV_MAT_COPPER) {
            rho = 0.0225;
        } else if (in.material == QV_MAT_ALUMINIUM) {
            rho = 0.036;
        } else {
            return QVE_E_UNKNOWN_MATERIAL;
        }
    }
    if (m_standard == nullptr)
        return QVE_E_FAIL;
    // With both the size and the count imposed there is nothing left to solve for.
    if ((in.flags & QV_VDS_IMPOSED_SIZE) != 0 && (in.flags & QV_VDS_IMPOSED_COUNT) != 0)
        return QVE_E_FAIL;

    if (procedure != Procedure::NfC13200) {
        double t0 = 0.0;
        QVResult r = m_standard->GetResistivity(in.material, rho, t0);
        if (Failed(r))
            return r;
        // The base procedure corrects for temperature without being asked; NF C 15-100 does so
        // only when the flag is set.
        const bool correct = procedure == Procedure::Base || (in.flags & QV_VDS_TEMPERATURE_CORRECTION) != 0;
        if (correct && std::fabs(in.temperature - t0) > 0.001) {
            double alpha = 0.0, temperature = t0;
            r = m_standard->GetTemperatureCoefficient(in.material, alpha, temperature);
            if (Failed(r))
                return r;
            // Linear correction from the reference temperature t0. A resistivity of 0.018 with a
            // coefficient of 0.004 at 50 degrees above t0 becomes 0.018 · 1.2 = 0.0216.
            rho = rho * (1.0 + alpha * (in.temperature - t0));
        }
    }

    double x = 0.0, f0 = 0.0;
    QVResult r = m_standard->GetLinearReactance(in.wiringSystemType, in.layout, x, f0);
    if (Failed(r))
        return r;
    // Reactance grows in proportion to frequency: 0.08 given at 50 Hz becomes 0.096 at 60 Hz. A
    // zero reference frequency is an error only when it would have to be divided by.
    if (in.frequency != f0) {
        if (f0 == 0.0)
            return QVE_E_DIV_BY_ZERO;
        x = x * in.frequency / f0;
    }

    double duc = 0.0, uPhase = 0.0;
    r = AdmittedConductorDrop(in, procedure != Procedure::Base, duc, uPhase);
    if (Failed(r))
        return r;

    const double i = in.current, cosPhi = in.cosPhi, l = in.length;
    // Solves for the section at a given count in the object's mode. The captures are references,
    // so the lambda must be called only while these locals are alive, as it is below.
    auto section = [&](uint16_t n, double& s) -> QVResult {
        if (m_mode == QV_VD_MODE_APPROX)
            return SectionApprox(duc, i, cosPhi, rho, x, l, n, s);
        if (m_mode == QV_VD_MODE_EXACT)
            return SectionExact(duc, uPhase, i, cosPhi, rho, x, l, n, s);
        return QVE_E_FAIL;
    };
    if ((in.flags & QV_VDS_IMPOSED_COUNT) != 0) {
        // Written before the section is solved, so the imposed count stays in the results even
        // when the solution fails.
        out.parallelCount = in.imposedCount;
        return section(in.imposedCount, out.section);
    }
    if ((in.flags & QV_VDS_IMPOSED_SIZE) != 0) {
        out.section = QVElecBasicTools::SectionFromSize(in.imposedSize);
        // The approximate formula gives the count here in either mode; only the section has a
        // choice of formula.
        return ParallelCountApprox(duc, i, cosPhi, rho, x, out.section, l, out.parallelCount);
    }
    // Tested before the count is computed, so that an unknown mode leaves the count at 0.
    if (m_mode != QV_VD_MODE_APPROX && m_mode != QV_VD_MODE_EXACT)
        return QVE_E_FAIL;
    // With nothing imposed, the count is found at the reference section and the section is then
    // solved again for that count. Ignoring reactance in approximate mode, a need of 1.6
    // conductors of 240 is rounded up to 2, and the section drops to 240 · 1.6 / 2 = 192.
    r = ParallelCountApprox(duc, i, cosPhi, rho, x, in.referenceSection, l, out.parallelCount);
    if (Failed(r))
        return r;
    return section(out.parallelCount, out.section);
}

QVVDSizing* CreateNewVDSizingObject(QVStandard* standard, uint16_t mode, ICalcEngineClient* client)
{
    QVVDSizing* object = nullptr;
    if (standard == nullptr) {
        // Without a standard the client is not passed on either. Such an object still serves the
        // formula methods, but DoVoltageDropSizing refuses it.
        object = new (std::nothrow) QVVDSizing(nullptr, QV_VD_MODE_APPROX, nullptr);
    } else {
        auto* design = dynamic_cast<QVStandardForInstallDesign*>(standard);
        // A standard that is not an installation-design one fails the cast and is treated as
        // identifier 0.
        const uint16_t id = design != nullptr ? design->GetStandardID() : 0;
        if (id == QV_STDID_WSS_IEC60364_5_52_2009 || id == QV_STDID_EIDSGN_NF_C13200_2018 ||
            id == QV_STDID_EIDSGN_NF_C15100_2015) {
            object = new (std::nothrow) QVVDSizing(design, QV_VD_MODE_APPROX, client);
        } else if (id == QV_STDID_WSS_NEC_2014) {
            // NEC objects start in exact mode, the others in approximate mode.
            object = new (std::nothrow) QVVDSizing(design, QV_VD_MODE_EXACT, client);
        } else {
            EngineClientContext* context = AcquireEngineContext(client);
            LogFixed(context, "Loading Voltage Drop Sizing Object : Invalid standard ID for voltage drop calculations",
                     kSourcePath, 35);
            ReleaseEngineContext(context);
            return nullptr;
        }
    }
    // Mode 0 keeps the default chosen above; any other value replaces it and is not checked here.
    if (object != nullptr && mode != 0)
        object->SetFormulaMode(mode);
    return object;
}

} // namespace qv::elec
