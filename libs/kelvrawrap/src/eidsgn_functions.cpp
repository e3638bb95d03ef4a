// Installation-design standard family of the flat interface: the handle is
// the engine's standard object, holding the one reference the wrapper took.
#include "handle_registry.h"
#include "kelvra/qve_standard_install_design.h"
#include "kelvrawrap/izs_functions.h"

using namespace qv::elec;
using kelvrawrap::HandleKind;
using kelvrawrap::HandleRegistry;

namespace {

// Creation does not check the family of the standard, so a live handle can still fail the cast;
// the lookups then answer 0, as for a bad handle. The registry check has to come first, because
// dynamic_cast reads the object.
const QVStandardForInstallDesign* LiveDesign(HEIDSGNStandard h)
{
    if (!HandleRegistry::Instance().Contains(h, HandleKind::DesignStandard))
        return nullptr;
    return dynamic_cast<const QVStandardForInstallDesign*>(reinterpret_cast<QVStandard*>(h));
}

} // namespace

HEIDSGNStandard CreateEIDSGNStandardInstance(int32_t standardId)
{
    try {
        QVStandard* standard = QVStandard::Create(static_cast<uint32_t>(standardId), nullptr);
        if (standard == nullptr)
            return nullptr;
        // The handle is the QVStandard address itself, and reinterpret_cast does not adjust
        // pointers, so a cast back has to go through QVStandard first and not directly to the
        // derived class.
        auto* h = reinterpret_cast<HEIDSGNStandard>(standard);
        try {
            // Without an entry the host could not destroy the handle later, so the reference is
            // released when Add throws.
            HandleRegistry::Instance().Add(h, HandleKind::DesignStandard);
        } catch (...) {
            standard->Release();
            return nullptr;
        }
        return h;
    } catch (...) {
        return nullptr;
    }
}

void DestroyEIDSGNStandardInstance(HEIDSGNStandard h)
{
    try {
        if (h == nullptr || !HandleRegistry::Instance().Remove(h, HandleKind::DesignStandard))
            return;
        // Remove succeeds once per registered handle, so the wrapper's reference is released only
        // once.
        reinterpret_cast<QVStandard*>(h)->Release();
    } catch (...) {}
}

uint16_t EIDSGN_STD_GetInstallationMethodIDFromShortName(HEIDSGNStandard h, const char* shortName)
{
    try {
        const QVStandardForInstallDesign* standard = LiveDesign(h);
        return standard != nullptr ? standard->GetInstallationMethodIDFromShortName(shortName) : 0;
    } catch (...) {
        return 0;
    }
}

uint16_t EIDSGN_STD_GetInstallationMethodType(HEIDSGNStandard h, const char* shortName)
{
    try {
        const QVStandardForInstallDesign* standard = LiveDesign(h);
        return standard != nullptr ? standard->GetInstallationMethodType(shortName) : 0;
    } catch (...) {
        return 0;
    }
}
