// Family interface of the electrical safety standards (NFPA 70E editions).
#pragma once

#include <cstdint>

#include "kelvra/qve_approach_boundary.h"
#include "kelvra/qve_standard.h"

namespace qv::elec {

class KELVRA_API QVStandardElecSfty : public QVStandard {
public:
    // PPE category code of an incident energy in cal/cm2: 10 up to 1.2, 11 up
    // to 4, 12 up to 8, 13 up to 25, 14 up to 40, 19 above.
    virtual QVResult ClassifyIncidentEnergy(double energyCal, uint16_t* category);
    // Distance of one boundary record (kind, voltage, unit given).
    virtual QVResult ComputeApproachBoundary(ApproachBoundary* record) = 0;
    // Zero-fills count records and fills the edition's boundaries in order.
    virtual QVResult GetShockProtectionApproachBoundaries(double voltage, uint16_t unit, ApproachBoundary* records,
                                                          uint32_t count) = 0;

protected:
    using QVStandard::QVStandard;
};

} // namespace qv::elec
