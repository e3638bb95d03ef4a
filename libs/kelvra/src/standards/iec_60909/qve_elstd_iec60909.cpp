// The IEC 60909-0 (2002) short-circuit standard.
#include <new>

#include "../../qve_standard_makers.h"
#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

QVVoltageFactorsMgr::~QVVoltageFactorsMgr() = default;

namespace {

// A factor of exactly 0.0 counts as "not set" and gives way to the fallback; a nonzero value is
// taken as it is.
double Effective(double set, double fallback) { return set == 0.0 ? fallback : set; }

} // namespace

// The settings and the defaults are read again at each call, so a factor changed in the standard's
// settings takes effect at once and nothing has to be refreshed here.
double QVVoltageFactorsMgr::CminLV() const
{
    return Effective(m_standard->GetVoltageFactorSettings().cminLV, m_standard->GetDefaultVoltageFactors().cminLV);
}
double QVVoltageFactorsMgr::CmaxLV() const
{
    return Effective(m_standard->GetVoltageFactorSettings().cmaxLV, m_standard->GetDefaultVoltageFactors().cmaxLV);
}
double QVVoltageFactorsMgr::CminHV() const
{
    return Effective(m_standard->GetVoltageFactorSettings().cminHV, m_standard->GetDefaultVoltageFactors().cminHV);
}
double QVVoltageFactorsMgr::CmaxHV() const
{
    return Effective(m_standard->GetVoltageFactorSettings().cmaxHV, m_standard->GetDefaultVoltageFactors().cmaxHV);
}

// The standard decides the level. With its 1000 V limit, 400 V is level 1 and gets CmaxLV(), while
// 20000 V is level 2 and gets CmaxHV(). Another level yields 0.0, which means "no factor" and must
// not enter a calculation.
double QVVoltageFactorsMgr::Cmax(double u) const
{
    switch (m_standard->GetVoltageLevel(u)) {
    case 1: return CmaxLV();
    case 2: return CmaxHV();
    default: return 0.0;
    }
}

double QVVoltageFactorsMgr::Cmin(double u) const
{
    switch (m_standard->GetVoltageLevel(u)) {
    case 1: return CminLV();
    case 2: return CminHV();
    default: return 0.0;
    }
}

namespace detail {

namespace {

constexpr QVVoltageFactorSet kDefaults{0.95, 1.05, 1.0, 1.1, SCC_OPT_RG_DEFAULT_IF_ZERO};

class QVStandardSCCIec60909 final : public QVStandardSCC {
public:
    explicit QVStandardSCCIec60909(ICalcEngineClient* client)
        : QVStandardSCC(client), m_factors(*this), m_calculator(*this), m_computer(*this)
    {}

    // Lets the host adjust the factors and options once, at creation.
    void AskHostForSettings()
    {
        // Without a context or a host the settings stay at kDefaults.
        if (m_context == nullptr || m_context->Host() == nullptr)
            return;
        ClientRequest request{};
        request.code = CLIENT_REQ_VOLTAGE_FACTORS;
        request.requester = m_context;
        // The payload is m_settings itself, so the host edits the factors in place. The request
        // lives on the stack and is valid only during this call. The result is ignored: a host
        // that declines and writes nothing leaves the defaults standing.
        request.payload = &m_settings;
        (void)m_context->Host()->Request(&request);
    }

    uint16_t GetStandardID() const override { return QV_STDID_SCC_IEC60909_0_2002; }
    uint16_t GetFamilyID() const override { return QV_STDID_FAMILY_SHORT_CIRCUIT; }
    uint16_t GetSeriesID() const override { return QV_STDID_SCC_IEC60909_0_2002; }

    int GetConstantOne() const override { return 1; }
    double GetCopperResistivity() const override { return 0.01851; }
    double GetAluminiumResistivity() const override { return 0.02941; }
    double GetReferenceTemperature() const override { return 20.0; }
    // For PVC the limit depends on the cross-section: 300 mm2 still gives 160, anything larger
    // 140. An insulation other than the two codes gives 0.0, meaning no value is known.
    double GetFinalTemperature(uint16_t, uint16_t insulation, eConductorSize size) const override
    {
        if (insulation == QV_INS_PVC_CODE)
            return QVElecBasicTools::SectionFromSize(size) <= 300.0 ? 160.0 : 140.0;
        if (insulation == QV_INS_XLPE_CODE)
            return 250.0;
        return 0.0;
    }
    QVResult GetTemperatureCoefficient(uint16_t, double& alpha, double& reference) const override
    {
        alpha = 0.004;
        reference = 20.0;
        return QVE_S_OK;
    }
    // No reactance is supplied by this standard; the zeros are placeholders, so callers must test
    // the result code.
    QVResult GetReactancePerLength(uint16_t, double& x, double& y) const override
    {
        x = 0.0;
        y = 0.0;
        return QVE_E_NOT_FOUND;
    }
    double GetFrequency() const override { return 50.0; }
    double GetLowVoltageLimit() const override { return 1000.0; }
    // The limit belongs to low voltage: 1000 V is level 1. Cmin() and Cmax() switch on these two
    // numbers.
    uint16_t GetVoltageLevel(double u) const override { return u <= GetLowVoltageLimit() ? 1 : 2; }
    const QVVoltageFactorSet& GetDefaultVoltageFactors() const override { return kDefaults; }
    QVVoltageFactorSet GetVoltageFactorSettings() const override { return m_settings; }
    const QVVoltageFactorsMgr* GetVoltageFactorsMgr() const override { return &m_factors; }
    QVSCCurrentCalculator* GetCurrentCalculator() const override { return &m_calculator; }
    QVDeviceZkComputer* GetDeviceZkComputer() const override { return &m_computer; }

private:
    static constexpr uint16_t QV_INS_PVC_CODE = 16;
    static constexpr uint16_t QV_INS_XLPE_CODE = 17;

    // Declared ahead of the helpers because members are built in this order: the defaults are in
    // place when the helpers receive the standard.
    QVVoltageFactorSet m_settings = kDefaults;
    QVVoltageFactorsMgr m_factors;
    // Mutable so that the const getters can hand out non-const pointers. The helpers live inside
    // the standard, and those pointers end with it.
    mutable QVSCCurrentCalculator m_calculator;
    mutable QVDeviceZkComputer m_computer;
};

} // namespace

QVStandard* MakeStandardIec60909_0_2002(ICalcEngineClient* client)
{
    auto* standard = new (std::nothrow) QVStandardSCCIec60909(client);
    // The host is asked after construction, when the object is complete; a failed allocation skips
    // this and returns null.
    if (standard != nullptr)
        standard->AskHostForSettings();
    return standard;
}

} // namespace detail

} // namespace qv::elec
