// A standard created by identifier for a test, released at the end of scope.
#pragma once

#include "kelvra/qve_standard_install_design.h"

namespace qv::elec::testing_support {

struct StandardHolder {
    explicit StandardHolder(uint16_t id) : base(QVStandard::Create(id, nullptr))
    {
        std_ = dynamic_cast<QVStandardForInstallDesign*>(base);
    }
    ~StandardHolder()
    {
        if (base != nullptr)
            base->Release();
    }
    StandardHolder(const StandardHolder&) = delete;
    StandardHolder& operator=(const StandardHolder&) = delete;
    QVStandardForInstallDesign* operator->() const { return std_; }
    QVStandard* base;
    QVStandardForInstallDesign* std_;
};

} // namespace qv::elec::testing_support
