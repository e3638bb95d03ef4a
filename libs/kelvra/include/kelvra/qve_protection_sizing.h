// Protection sizing object of IEC 60364-5-52: protection option flags of a
// low-voltage circuit and four values passed through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_standard.h"

namespace qv::elec {

struct QVProtectionContext {
    double voltage; // 0   V
    uint16_t kind;  // 8   1 to 4
    uint8_t padding0[14];
    uint16_t content; // 24  eCircuitContent 1 to 8
    uint16_t padding1;
    uint32_t system; // 28  1 to 7
    double value;    // 32  passed through
    uint32_t first;  // 40  passed through
    uint32_t second; // 44
    uint32_t third;  // 48
    uint32_t padding2;
};
static_assert(sizeof(QVProtectionContext) == 56);
static_assert(offsetof(QVProtectionContext, content) == 24);
static_assert(offsetof(QVProtectionContext, third) == 48);

struct QVProtectionResult {
    double value0; // 0   the context's value
    double reserved0;
    double value16; // 16  the context's value
    double reserved1;
    uint32_t flags;  // 32
    uint32_t first;  // 36
    uint32_t second; // 40
    uint32_t third;  // 44
    uint8_t reserved[264];
};
static_assert(sizeof(QVProtectionResult) == 312);
static_assert(offsetof(QVProtectionResult, flags) == 32);
static_assert(offsetof(QVProtectionResult, third) == 44);

class KELVRA_API IQVProtectionSizing {
public:
    virtual QVResult DoProtectionSizing(const QVProtectionContext& context, QVProtectionResult& result) = 0;
    virtual QVStandard* GetStandard() const = 0;
    virtual ~IQVProtectionSizing() = default;
};

// For the IEC 60364-5-52 standard (or none); null for another standard.
KELVRA_API IQVProtectionSizing* CreateNewProtectionSizingObject(QVStandard* standard, uint32_t value,
                                                                ICalcEngineClient* client);

} // namespace qv::elec
