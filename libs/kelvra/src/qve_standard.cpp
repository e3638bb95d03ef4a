/*
 * Creates calculation standards by numeric id through a table of maker functions and logs a
 * message when that fails. Each standard holds its own engine context reference from construction
 * to destruction. Callers end a standard's use through DestroySelf, which releases a reference
 * instead of deleting directly.
 */
#include "kelvra/qve_standard.h"

#include "qve_standard_makers.h"

namespace qv::elec {

namespace {

constexpr const char* kSourcePath = "src\\qve_standard";

// Ties an id to its maker and to the message logged when the maker returns null. The line value is
// a constant passed to the log along with kSourcePath, so it does not follow edits to this table.
struct StandardEntry {
    uint16_t id;
    QVStandard* (*make)(ICalcEngineClient*);
    const char* failure;
    int32_t line;
};

constexpr StandardEntry kStandards[] = {
    {QV_STDID_WSS_IEC60364_5_52_2009, &detail::MakeStandardIec60364_5_52_2009,
     "Error while Loading Standard : QV_STDID_WSS_IEC60364_5_52_2009", 23},
    {QV_STDID_WSS_NEC_2014, &detail::MakeStandardNec2014, "Error while Loading Standard : QV_STDID_WSS_NEC_2014", 29},
    {QV_STDID_EIDSGN_NF_C13200_2018, &detail::MakeStandardNfC13200_2018,
     "Error while Loading Standard : QV_STDID_EIDSGN_NF_C13200_2018", 35},
    {QV_STDID_EIDSGN_NF_C15100_2015, &detail::MakeStandardNfC15100_2015,
     "Error while Loading Standard : QV_STDID_EIDSGN_NF_C15100_2015", 41},
    {QV_STDID_SCC_IEC60909_0_2002, &detail::MakeStandardIec60909_0_2002,
     "Error while Loading Standard : QV_STDID_SCC_IEC60909_0_2002", 47},
    {QV_STDID_AFLSH_IEEE1584_2002, &detail::MakeStandardIeee1584_2002,
     "Error while Loading Standard : QV_STDID_AFLSH_IEEE1584_2002", 53},
    {QV_STDID_AFLSH_IEEE1584_2018, &detail::MakeStandardIeee1584_2018,
     "Error while Loading Standard : QV_STDID_AFLSH_IEEE1584_2018", 59},
    {QV_STDID_SAFETY_NFPA70E_2012, &detail::MakeStandardNfpa70e2012,
     "Error while Loading Standard : QV_STDID_SAFETY_NFPA70E_2012", 65},
    {QV_STDID_SAFETY_NFPA70E_2015, &detail::MakeStandardNfpa70e2015,
     "Error while Loading Standard : QV_STDID_SAFETY_NFPA70E_2015", 71},
};

} // namespace

IQVDestroySelf::~IQVDestroySelf() = default;

QVStandard::QVStandard(ICalcEngineClient* client) : m_context(AcquireEngineContext(client)) {}

QVStandard::~QVStandard()
{
    ReleaseEngineContext(m_context);
    m_context = nullptr;
}

EngineClientContext* QVStandard::GetClientContext() const { return m_context; }

void QVStandard::DestroySelf() { Release(); }

QVStandard* QVStandard::Create(uint32_t id, ICalcEngineClient* client)
{
    // A separate reference for logging, so that messages can be written even when no standard
    // exists to lend its context.
    EngineClientContext* logging = AcquireEngineContext(client);
    // Only the low 16 bits select the standard; 0x00010005 and 0x00000005 look up the same entry.
    const auto low = static_cast<uint16_t>(id & 0xFFFFu);
    QVStandard* standard = nullptr;
    bool known = false;
    for (const StandardEntry& e : kStandards) {
        if (e.id != low)
            continue;
        // Separates an unknown id from a maker that failed, since both leave standard null but log
        // different messages.
        known = true;
        standard = e.make(client);
        if (standard == nullptr)
            LogFixed(logging, e.failure, kSourcePath, e.line);
        break;
    }
    if (!known)
        LogFixed(logging, "Error Loading Standard : Invalid id", kSourcePath, 75);
    // Reached on success and failure alike, as the loop leaves by break and not by return.
    ReleaseEngineContext(logging);
    return standard;
}

// A failed Create puts a null pointer in the wrapper, so the result has to be checked before use.
QVDestroySelf<QVStandard> QVStandard::Unique(uint32_t id, ICalcEngineClient* client)
{
    return QVDestroySelf<QVStandard>(Create(id, client));
}

} // namespace qv::elec
