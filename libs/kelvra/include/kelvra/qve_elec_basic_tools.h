// Stateless utilities of the engine: enumeration tests, conductor counts,
// admissible-current table lookups, size/section/text conversions, flags.
#pragma once

#include <cstdint>
#include <vector>

#include "kelvra/kelvra_export.h"
#include "kelvra/qv_physics_calcs.h"
#include "kelvra/qve_conductor_size.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

using eCircuitContent = uint16_t;  // 1..9 AC contents, 20 DC two conductors
using ePowerSupplyType = uint16_t; // 1 ph-N, 2 ph-ph, 3 three-phase, 4 3ph+N, 5 other, 10 DC
using ePowerUnitType = uint16_t;   // 0 A .. 10 metric horsepower
using eConsumptionType = uint16_t; // 1 current, 2 active, 3 reactive, 4 apparent
using eMaterial = uint16_t;        // < 15 conductive, > 15 insulation, 0 unknown
using eConductorLayout = uint16_t; // low five bits: 1 trefoil, 2 flat, 4 spaced; higher bits flags

namespace QVElecBasicTools {

KELVRA_API bool IsValidCosPhiElec(double cosPhi);
KELVRA_API bool IsValidPowerSupplyType(ePowerSupplyType type);
// Compare a layout with 1, 2 or 4 only after masking it with 0x1F, since higher bits may carry
// flags: 0x22 is not equal to 2, but 0x22 & 0x1F is 2, a flat layout.
KELVRA_API bool IsValidConductorLayout(eConductorLayout layout);
// Code 0 lies below 15 yet means unknown, and 15 itself falls in neither range, so "not
// conductive" must not be read as "insulating".
KELVRA_API bool IsValidConductiveMaterial(eMaterial material);
KELVRA_API bool IsValidInsulatingMaterial(eMaterial material);

// Contents and supply types are both aliases of uint16_t, so the compiler accepts one in place of
// the other. Convert a content here before a call that takes a supply type, such as
// LoadedConductorCount.
KELVRA_API ePowerSupplyType PowerSupplyType(eCircuitContent content);
KELVRA_API uint16_t ConductorCount(eCircuitContent content);
KELVRA_API bool ContainsPE(eCircuitContent content);
KELVRA_API uint16_t LoadedConductorCount(ePowerSupplyType type, uint16_t flags);
KELVRA_API double UnitTypeFactor(ePowerUnitType unit);
KELVRA_API eConsumptionType ConsumptionType(ePowerUnitType unit);

// No row count is passed, so the table's end can be known only from its closing row of size 0; an
// array without that row must not be given to the table functions.
KELVRA_API QVResult FindIzFromSize(eConductorSize size, const QVCableIzData* table, double& iz);
// The bounds are size codes. Their numeric order follows the section within one system, but a
// metric code is below an AWG one whatever the sections: 240 mm2 is 1024000, AWG 18 is 2000820.
// Give bounds in the table's own system.
KELVRA_API QVResult FindSizeFromIwithTol(double current, double tolerancePercent, const QVCableIzData* table,
                                         eConductorSize minSize, eConductorSize maxSize, eConductorSize& size,
                                         double& iz);
KELVRA_API QVResult FindSizeFromIwithTol(double current, double tolerancePercent, const QVCableIzData* table,
                                         eConductorSize& size, double& iz);
KELVRA_API QVResult FindSizeFromIB(double current, const QVCableIzData* table, eConductorSize& size, double& iz);
KELVRA_API QVResult FindMaxIzFromTable(const QVCableIzData* table, double& iz, eConductorSize& size);
KELVRA_API QVResult FindMaxIzFromTable(const QVCableIzData* table, double& iz);
KELVRA_API uint16_t GatIzTableItemsCount(const QVCableIzData* table);
// The two American notations share one system: 2001004 (4/0) and 3002500 (250 kcmil) are both
// CSDS_AWG_KCMIL, while 1000050 is metric.
KELVRA_API eCondSizeDescriptionSystem GetConductorSizeSystemFromSize(eConductorSize size);
KELVRA_API eCondSizeDescriptionSystem GetConductorSizeSystemOfCableFamilly(const QVCableIzData* table);

// Size codes are not areas and cannot be scaled or added. A metric code gives its section as (size
// - 1000000) / 100, so 1000050 is 0.5 mm2, but an AWG code holds a gauge or a number of zeros.
KELVRA_API double SectionFromSize(eConductorSize size);
KELVRA_API QVResult FindNearestCondSizeFromArea(double area, qv::mp::eAreaUnitType unit, double tolerancePercent,
                                                eCondSizeDescriptionSystem system, eConductorSize& size);
KELVRA_API QVResult FindCondSizeAboveArea(double area, qv::mp::eAreaUnitType unit, double tolerancePercent,
                                          eCondSizeDescriptionSystem system, eConductorSize& size);
KELVRA_API eConductorSize SizeFromText(const char* text, eCondSizeDescriptionSystem system);

KELVRA_API uint32_t ListToFlags32(const std::vector<uint32_t>& bits);
KELVRA_API QVResult Flags32ToList(uint32_t word, std::vector<uint32_t>& bits);

} // namespace QVElecBasicTools
} // namespace qv::elec
