// NF C 15-100 (2015) installation-design standard, its table and formula selection.
#pragma once

#include "../iec_60364/qve_elstd_iec60364.h"
#include "kelvra/qve_iz_sizing.h"

namespace qv::elec::detail {

namespace nfc15100 {

// Reference methods: 1 B, 2 C, 3 D, 4 E, 5 F; 0 none.
uint16_t ReferenceMethod(uint16_t methodId, eWiringSystemType type);
// Method correction factor f0; 0 when the method has none.
double MethodFactor(uint16_t methodId, eWiringSystemType type);

// The table of a key (before f0); QVE_E_IZ_TABLE_EMPTY without reference method
// or table key.
QVResult SelectIzTable(const IzTableKey& key, const QVCableIzData*& table, double& f0);
// The formula list of a key (before f0), null when there is none.
QVResult SelectIzFormulas(const IzTableKey& key, const QVIzFormulaData*& list, double& f0);

} // namespace nfc15100

class QVStandardNfC15100 final : public InstallDesignStandardBase {
public:
    explicit QVStandardNfC15100(ICalcEngineClient* client);

    QVE_INSTALL_DESIGN_STANDARD_OPERATIONS
};

} // namespace qv::elec::detail
