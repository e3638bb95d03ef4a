// NEC 2014 installation-design standard and its ampacity table selection.
#pragma once

#include "../iec_60364/qve_elstd_iec60364.h"

namespace qv::elec::detail {

class QVStandardNec2014 final : public InstallDesignStandardBase {
public:
    explicit QVStandardNec2014(ICalcEngineClient* client);

    QVE_INSTALL_DESIGN_STANDARD_OPERATIONS
};

namespace nec2014 {

QVResult SelectIzTable(const IzTableKey& key, const QVCableIzData*& table);

} // namespace nec2014

} // namespace qv::elec::detail
