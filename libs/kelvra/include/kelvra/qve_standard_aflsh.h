// Family interface of the arc-flash standards (IEEE 1584 editions).
#pragma once

#include <cstdint>
#include <vector>

#include "kelvra/qve_standard.h"

namespace qv::elec {

// Equipment classes of the arc-flash sizing.
enum eAFEquipmentClass : uint16_t {
    AF_EQ_NONE = 0,
    AF_EQ_OPEN_AIR = 1,
    AF_EQ_SWITCHGEAR = 2,
    AF_EQ_MCC = 3,
    AF_EQ_PANELBOARD = 4,
    AF_EQ_CABLE_JUNCTION_BOX = 5,
};

class KELVRA_API QVStandardAFlsh : public QVStandard {
public:
    virtual QVResult GetSupportedEquipmentClasses(std::vector<uint16_t>& list) = 0;
    virtual QVResult GetSupportedElectrodeConfigurations(std::vector<uint16_t>& list) = 0;
    // Typical gap (mm) for a voltage in V and an equipment class; selector 0
    // minimum, 1 maximum, 2 mean where the edition gives a range.
    virtual QVResult GetTypicalGap(double voltage, uint16_t equipmentClass, uint16_t selector, double* gap) = 0;
    // Typical working distance (mm).
    virtual QVResult GetTypicalWorkingDistance(double voltage, uint16_t equipmentClass, uint16_t selector,
                                               double* distance) = 0;

protected:
    using QVStandard::QVStandard;
};

} // namespace qv::elec
