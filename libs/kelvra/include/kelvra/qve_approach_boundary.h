// Shock-protection approach boundary record of the electrical safety standards.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::elec {

// Boundary kinds.
enum eApproachBoundaryKind : uint16_t {
    AB_LIMITED_FIXED_ALT = 1, // limited approach, exposed fixed circuit part (alias of 12)
    AB_RESTRICTED = 2,        // restricted approach
    AB_PROHIBITED = 3,        // prohibited approach (NFPA 70E 2012 only)
    AB_LIMITED_MOVABLE = 11,  // limited approach, exposed movable conductor
    AB_LIMITED_FIXED = 12,    // limited approach, exposed fixed circuit part
};

// Distance units.
enum eDistanceUnit : uint16_t {
    DU_DEFAULT = 0, // taken as millimetre
    DU_MILLIMETRE = 1,
    DU_METRE = 2,
    DU_INCH = 11,
    DU_FOOT = 12,
};

struct ApproachBoundary {
    uint32_t kind; // only the low 16 bits are read
    uint32_t reserved0;
    double voltage;  // V, AC phase to phase
    double distance; // result, in the record's unit
    uint16_t unit;   // eDistanceUnit
    uint8_t reserved1[6];
};
static_assert(sizeof(ApproachBoundary) == 32);
static_assert(offsetof(ApproachBoundary, voltage) == 8);
static_assert(offsetof(ApproachBoundary, distance) == 16);
static_assert(offsetof(ApproachBoundary, unit) == 24);

} // namespace qv::elec
