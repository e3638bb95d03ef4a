#pragma once
// The installation-method tables of a standard: the methods (".pse", 93-byte
// records) and the current-capacity coefficients Iz = A × S^n of each method
// column (".cof", 49-byte records of 6-byte reals). No header in either file.
#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/device_records.h" // Real48

#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)

struct [[gnu::packed]] TTypPos {
    ShortString<3> Pose;        // 0 method code, the key
    ShortString<60> Desi;       // 4 designation
    std::uint8_t MPVC3;         // 65 columns: multi-core PVC 3 and 2 loaded conductors,
    std::uint8_t MPVC2;         // 66
    std::uint8_t MPR3;          // 67 multi-core PR,
    std::uint8_t MPR2;          // 68
    std::uint8_t UPVC3;         // 69 single-core PVC,
    std::uint8_t UPVC2;         // 70
    std::uint8_t UPR3;          // 71 single-core PR
    std::uint8_t UPR2;          // 72
    std::uint8_t NivDif;        // 73 row in the grouping-factor tables
    std::uint8_t TypePose;      // 74 0 and 2 ordinary, 1 buried (2 counts as buried for the temperature)
    ShortString<3> PoseCompat;  // 75 method to use instead ("0" or empty: a new choice)
    std::uint8_t TypeCond;      // 79 conductor kind the method is made for
    float K52G;                 // 80
    Bool8 EVSE;                 // 84 offered for charging points
    std::int32_t CodeNormePse;  // 85
    std::int32_t Divers;        // 89
};

struct [[gnu::packed]] TTypCoef {
    std::uint8_t Col; // 0 method column
    Real48 A16Cu;    // 1 copper up to the threshold section, then above it
    Real48 A25Cu;    // 7
    Real48 n16Cu;    // 13
    Real48 n25Cu;    // 19
    Real48 A16Alu;   // 25 aluminium
    Real48 A25Alu;   // 31
    Real48 n16Alu;   // 37
    Real48 n25Alu;   // 43
};

#pragma pack(pop)

static_assert(sizeof(TTypPos) == 93);
static_assert(offsetof(TTypPos, Desi) == 4);
static_assert(offsetof(TTypPos, MPVC3) == 65);
static_assert(offsetof(TTypPos, UPR2) == 72);
static_assert(offsetof(TTypPos, TypePose) == 74);
static_assert(offsetof(TTypPos, PoseCompat) == 75);
static_assert(offsetof(TTypPos, TypeCond) == 79);
static_assert(offsetof(TTypPos, K52G) == 80);
static_assert(offsetof(TTypPos, EVSE) == 84);
static_assert(offsetof(TTypPos, CodeNormePse) == 85);
static_assert(offsetof(TTypPos, Divers) == 89);
static_assert(sizeof(TTypCoef) == 49);
static_assert(offsetof(TTypCoef, A16Cu) == 1);
static_assert(offsetof(TTypCoef, n25Alu) == 43);

} // namespace fer
