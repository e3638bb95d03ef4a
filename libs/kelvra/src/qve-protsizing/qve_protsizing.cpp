/*
 * Answers a protection request by table lookup and copying, with no electrical calculation. The
 * factory accepts a null standard or the IEC 60364-5-52 one and logs any other before returning
 * null. The object it makes clears the result, adds option flags for a low-voltage circuit and
 * passes the request's values through. It borrows the standard but holds an engine context from
 * construction to destruction, so the standard has to outlive it.
 */
#include <cstring>
#include <new>

#include "kelvra/qve_protection_sizing.h"

namespace qv::elec {

namespace {

constexpr const char* kSourcePath = "src\\qve-protsizing\\qve_protsizing";

// Protection option flags of a low-voltage circuit by system code and content.
uint32_t ProtectionFlags(uint32_t system, uint16_t content)
{
    // Contents 1 to 5 form group 0, 6 and 7 group 1, and 8 group 2; any other content has no
    // flags. System 1 with content 7, for example, gives 0x120.
    const int group = content >= 1 && content <= 5 ? 0 : (content == 6 || content == 7) ? 1 : content == 8 ? 2 : -1;
    if (group < 0)
        return 0;
    switch (system) {
    case 1: return group == 0 ? 0x7E000u : group == 1 ? 0x120u : 0x30u;
    case 2:
    case 5: return group == 0 ? 0x7C000u : group == 1 ? 0x120u : 0x20u;
    case 3:
    case 6:
    // Groups 1 and 2 share one value for these systems, so only group 0 is told apart.
    case 7: return group == 0 ? 0x7C000u : 0x20u;
    case 4:
        // Content 3 is excluded for system 4 alone, ahead of the group rule that would otherwise
        // give it 0x7E000.
        if (content == 3)
            return 0;
        return group == 0 ? 0x7E000u : group == 1 ? 0x120u : 0x30u;
    default: return 0;
    }
}

class QVProtectionSizing final : public IQVProtectionSizing {
public:
    QVProtectionSizing(QVStandard* standard, uint32_t value, ICalcEngineClient* client)
        : m_standard(standard), m_context(AcquireEngineContext(client)), m_value(value)
    {}
    ~QVProtectionSizing() override { ReleaseEngineContext(m_context); }

    QVResult DoProtectionSizing(const QVProtectionContext& context, QVProtectionResult& result) override
    {
        std::memset(&result, 0, sizeof result);
        // A kind outside 1 to 4 is not an error: the caller gets success with an all-zero result.
        if (context.kind == 0 || context.kind > 4)
            return QVE_S_OK;
        // The limit is inclusive: 1000 V still gets flags. Above it the flags stay 0, but the
        // values below are copied all the same.
        if (context.voltage <= 1000.0)
            result.flags = ProtectionFlags(context.system, context.content);
        result.value0 = context.value;
        result.value16 = context.value;
        result.first = context.first;
        result.second = context.second;
        result.third = context.third;
        return QVE_S_OK;
    }

    QVStandard* GetStandard() const override { return m_standard; }

private:
    QVStandard* m_standard; // borrowed
    EngineClientContext* m_context;
    uint32_t m_value; // kept as given
};

} // namespace

IQVProtectionSizing* CreateNewProtectionSizingObject(QVStandard* standard, uint32_t value, ICalcEngineClient* client)
{
    if (standard != nullptr && standard->GetStandardID() != QV_STDID_WSS_IEC60364_5_52_2009) {
        // No object exists yet to hold a context, so one is acquired just for this message and
        // released before returning.
        EngineClientContext* context = AcquireEngineContext(client);
        LogFixed(context,
                 "Loading Protection Sizing Object : Invalid standard ID for installation standard to be compliant to.",
                 kSourcePath, 30);
        ReleaseEngineContext(context);
        return nullptr;
    }
    return new (std::nothrow) QVProtectionSizing(standard, value, client);
}

} // namespace qv::elec
