// Family interface of the short-circuit standards.
#pragma once

#include <cstdint>

#include "kelvra/qve_standard.h"

namespace qv::elec {

class KELVRA_API QVStandardSCC : public QVStandard {
public:
    // What a device impedance computation needs to know of its call.
    struct QVDeviceZkComputationContext {
        uint32_t flags = 0;
        uint32_t location = 0;
    };

protected:
    using QVStandard::QVStandard;
};

} // namespace qv::elec
