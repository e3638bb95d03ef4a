// IEC 60364-5-52 (2009) installation-design standard and its table selection.
#pragma once

#include "../install_design/qve_install_design_base.h"

namespace qv::elec::detail {

// What the admissible-current sizing knows of a conductor when it looks up a table.
struct IzTableKey {
    double voltage;
    uint16_t supplyType;
    eWiringSystemType wiringType;
    uint16_t material;
    uint16_t insulation;
    double maxTemperature;
    uint16_t cableVoltageRange;
    uint16_t methodId;
    uint16_t layout;
};

namespace iec60364 {

// Reference methods: 1 A1, 2 A2, 3 B1, 4 B2, 5 C, 6 D1, 7 D2, 8 E, 9 F, 10 G; 0 none.
uint16_t ReferenceMethod(uint16_t methodId, eWiringSystemType type, uint16_t layout);

// The part-1 table of a key; `loaded` is the number of loaded conductors (2 or 3).
// QVE_E_IZ_TABLE_EMPTY when the key has no table.
QVResult SelectIzTable(const IzTableKey& key, uint16_t loaded, const QVCableIzData*& table);

} // namespace iec60364

class QVStandardIec60364_5_52 final : public InstallDesignStandardBase {
public:
    explicit QVStandardIec60364_5_52(ICalcEngineClient* client);

    QVE_INSTALL_DESIGN_STANDARD_OPERATIONS
};

} // namespace qv::elec::detail
