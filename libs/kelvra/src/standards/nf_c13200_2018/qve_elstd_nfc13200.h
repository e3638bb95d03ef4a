// NF C 13-200 (2018) installation-design standard and its table selection.
#pragma once

#include "../iec_60364/qve_elstd_iec60364.h"

namespace qv::elec::detail {

class QVStandardNfC13200 final : public InstallDesignStandardBase {
public:
    explicit QVStandardNfC13200(ICalcEngineClient* client);

    QVE_INSTALL_DESIGN_STANDARD_OPERATIONS
};

namespace nfc13200 {

// The table of a key for a standard whose own identifier must be 1012;
// QVE_E_IZ_TABLE_EMPTY for any combination without table.
QVResult SelectIzTable(const QVStandardForInstallDesign& standard, const IzTableKey& key, const QVCableIzData*& table);

} // namespace nfc13200

} // namespace qv::elec::detail
