// The admissible-current sizing object: base behaviour, the factory, the data
// check and the catalogue sizing.
#include <cmath>
#include <cstring>
#include <new>

#include "kelvra/qve_elec_catalog_tools.h"
#include "kelvra/qve_iz_sizing.h"
#include "qve_iz_sizing_variants.h"

namespace qv::elec {

namespace {

constexpr const char* kSourcePath = "src\\qve-ccc-sizing\\qve_conductors_ccc_sizing";
constexpr double kEpsilon = 2.220446049250313e-16;

// Issue record of request 228.
struct IzDataIssue {
    int32_t code;
    uint32_t severity;
};

// NaN compares false and so does not count as zero.
bool IsZero(double v) { return std::fabs(v) <= kEpsilon; }

} // namespace

// The context acquired here is held for the object's lifetime and released in the destructor; the
// standard is only borrowed.
QVIzSizing::QVIzSizing(QVStandardForInstallDesign* standard, ICalcEngineClient* client)
    : m_standard(standard), m_context(AcquireEngineContext(client))
{
    // Zeroed inputs read as "not given", which is what CheckSizingData looks for.
    std::memset(&m_data, 0, sizeof m_data);
    std::memset(&m_results, 0, sizeof m_results);
}

QVIzSizing::~QVIzSizing() { ReleaseEngineContext(m_context); }

// Fallback for an object with no current-carrying data of its own: the output is zeroed and the
// code tells the caller that table sizing is unavailable.
QVResult QVIzSizing::GetConductorIz(const QVIzConductorData&, const IzInstallConditions&, double& iz)
{
    iz = 0.0;
    return QVE_E_TABLE_SIZING;
}

QVResult QVIzSizing::GetConductorIzByFormula(const QVIzConductorData&, const IzInstallConditions&, double& iz)
{
    iz = 0.0;
    return QVE_E_FORMULA_SIZING;
}

QVResult QVIzSizing::GetIzFormula(const QVIzConductorData&, const IzInstallConditions&, QVIzFormulaData& formula)
{
    std::memset(&formula, 0, sizeof formula);
    return QVE_E_FORMULA_SIZING;
}

QVResult QVIzSizing::SizeByTable(const QVIzSizingData&, QVIzSizingResults& results)
{
    std::memset(&results, 0, sizeof results);
    return QVE_E_TABLE_SIZING;
}

// Binds the sizing to the object's own input and result records; SizeByTable itself works on
// whichever pair it is given.
QVResult QVIzSizing::DoIzSizing() { return SizeByTable(m_data, m_results); }

QVResult QVIzSizing::SizeByFormula(const QVIzSizingData&, QVIzSizingResults& results)
{
    std::memset(&results, 0, sizeof results);
    return QVE_E_FORMULA_SIZING;
}

QVResult QVIzSizing::DoIzSizingByFormula() { return SizeByFormula(m_data, m_results); }

void QVIzSizing::CheckSizingData(const QVIzSizingData& input)
{
    // Findings go only to the host, so without one there is nothing to do.
    if (m_context == nullptr || m_context->Host() == nullptr)
        return;
    auto report = [this](QVResult code) {
        // The issue lives on this stack frame, so its address is valid only during the request.
        IzDataIssue issue{code, 3};
        ClientRequest request{};
        request.code = CLIENT_REQ_IZ_DATA_CHECK;
        request.requester = m_context;
        request.payload = &issue;
        // An answer of 1 means carry on; any other answer ends the check.
        return m_context->Request(&request) == 1;
    };
    const bool voltageZero = IsZero(input.voltage);
    // The host is asked only when the value is missing. With voltage and current both zero, an
    // answer of 1 to the first report lets the second follow, while an answer of 0 stops after the
    // voltage.
    if (voltageZero && !report(QVE_E_VOLTAGE_MISSING))
        return;
    if (input.designCurrent == 0.0 && !report(QVE_E_CURRENT_MISSING))
        return;
    if (input.methodId == 0 && !report(QVE_E_INSTALL_METHOD_MISSING))
        return;
    if (input.material == 0 && !report(QVE_E_UNKNOWN_MATERIAL))
        return;
    // Either an insulation or a maximum temperature is enough, so this is reported only when both
    // are absent.
    if (input.insulation == 0 && input.maxTemperature == 0.0 && !report(QVE_E_INSULATION_TEMP_MISSING))
        return;
    if (input.layout == 0 && !report(QVE_E_UNKNOWN_LAYOUT))
        return;
    // These three fields share one code and produce a single report, however many are missing.
    // Being the last check, it has no use for the host's answer.
    if (input.correctionFactor == 0.0 || input.supplyType == 0 || input.wiringSystemType == 0) {
        report(QVE_E_DATA_INCOMPLETE);
    }
}

QVResult QVIzSizing::SizeFromCatalogue(const QVIzSizingData& input, QVIzSizingResults& results)
{
    std::memset(&results, 0, sizeof results);
    if (m_standard == nullptr)
        return QVE_E_MISSING_OBJECT;
    // A tolerance counts only when its flag is set. It must then lie between 0 and 100 inclusive,
    // and the negated test also refuses NaN.
    if ((input.flags & QV_IZS_TOLERANCE_GIVEN) != 0 && !(input.tolerance >= 0.0 && input.tolerance <= 100.0)) {
        return QVE_E_INVALID_PARAM;
    }
    (void)m_standard->GetInstallationMethodType(input.methodId);
    IQVElecCatalogTools* tools = IQVElecCatalogTools::Create(m_context);
    delete tools;
    return QVE_E_CATALOG_NOT_AVAILABLE;
}

QVStandardForInstallDesign* QVIzSizing::GetStandard() const { return m_standard; }
// Hands out the live record, so edits made through the pointer take effect at the next DoIzSizing
// and the pointer lasts only as long as the object.
QVIzSizingData* QVIzSizing::GetSizingData() { return &m_data; }
QVIzSizingResults* QVIzSizing::GetResults() { return &m_results; }

QVIzSizing* CreateNewIzSizingObject(QVStandard* standard, ICalcEngineClient* client)
{
    // Without a standard the caller gets a plain base object, whose table and formula sizing
    // report failure, or null if memory runs out.
    if (standard == nullptr)
        return new (std::nothrow) QVIzSizing(nullptr, nullptr);
    // Yields null when the standard does not support installation design, which leads to the log
    // message below.
    auto* design = dynamic_cast<QVStandardForInstallDesign*>(standard);
    QVIzSizing* object = nullptr;
    if (design != nullptr)
        object = detail::MakeIzSizingVariant(design, client);
    // Logs only when no variant exists for the standard. A null object for a standard that has one
    // is a different failure and is not reported as an invalid ID. Testing design first keeps
    // GetStandardID from being called on null.
    if (object == nullptr && (design == nullptr || !detail::HasIzSizingVariant(design->GetStandardID()))) {
        // No sizing object exists to lend its context, so one is acquired for this message and
        // released straight after.
        EngineClientContext* context = AcquireEngineContext(client);
        LogFixed(context,
                 "Loading IzSizing Object : Invalid standard ID for wiring system admissible current calculations",
                 kSourcePath, 35);
        ReleaseEngineContext(context);
    }
    // May be null, so callers must test it before use.
    return object;
}

} // namespace qv::elec
