// Result codes of the calculation engine.
//
// Every operation that can fail answers a 32-bit code: 2 success, 0 success
// without change, negative (bit 31 set) failure. Callers test "negative",
// never equality with 2 alone.
#pragma once

#include <cstdint>

namespace qv::elec {

using QVResult = int32_t;

// Codes are written as unsigned hex because a value such as 0x80020002 is too large for a positive
// int32_t; the cast keeps the bit pattern and gives -2147352574. Being constexpr, the constants
// can serve as case labels, where two equal values in one switch would not compile, so a new code
// needs a value of its own.
constexpr QVResult Code(uint32_t v) { return static_cast<QVResult>(v); }
// Looks at the sign alone, so a code that has no constant below still counts as a failure when bit
// 31 is set.
constexpr bool Failed(QVResult r) { return r < 0; }
// Exact complement of Failed: 0 and 2 both pass, as does any other non-negative value.
constexpr bool Succeeded(QVResult r) { return r >= 0; }

// Success.
constexpr QVResult QVE_S_OK = 2;
// Zero is a success, so a plain truth test on a QVResult misleads: it is false here, yet true for
// 2 and for every failure.
constexpr QVResult QVE_S_UNCHANGED = 0;

// Memory blocks.
constexpr QVResult QVE_E_BLOCK_ALLOC = Code(0x80010002u);

// General failures shared with the base library.
constexpr QVResult QVE_E_FAIL = Code(0x80020001u);
// CopyGraphWithNodeMap answers this value for an id outside the node table. QVE_E_INVALID_PARAM is
// a different code (0x800A0005), so comparing against one does not catch the other.
constexpr QVResult QVE_E_INVALID_ARG = Code(0x80020002u);
constexpr QVResult QVE_E_NOT_IMPL = Code(0x80020003u);
constexpr QVResult QVE_E_OUT_OF_MEMORY = Code(0x80020005u);
constexpr QVResult QVE_E_DIV_BY_ZERO = Code(0x80020050u);
constexpr QVResult QVE_E_MATH_DOMAIN = Code(0x80020052u);

// Engine failures.
constexpr QVResult QVE_E_MISSING_OBJECT = Code(0x800A0001u);
constexpr QVResult QVE_E_DATA_INCOMPLETE = Code(0x800A0002u);
constexpr QVResult QVE_E_MODE_NOT_SUPPORTED = Code(0x800A0003u);
constexpr QVResult QVE_E_NOT_FOUND = Code(0x800A0004u);
constexpr QVResult QVE_E_INVALID_PARAM = Code(0x800A0005u);
constexpr QVResult QVE_E_DEVICE_EQ_RANGE = Code(0x800A0006u);
constexpr QVResult QVE_E_NO_STANDARD = Code(0x800A0007u);
constexpr QVResult QVE_E_VOLTAGE_UNUSABLE = Code(0x800A0008u);
constexpr QVResult QVE_E_NO_TYPICAL_VALUE = Code(0x800A000Au);
constexpr QVResult QVE_E_BOUNDARY_VOLTAGE_RANGE = Code(0x800A000Bu);
constexpr QVResult QVE_E_CATALOG_NOT_AVAILABLE = Code(0x800A0014u);
// The low half jumps here from 0x14 to 0x64 (20 to 100), so the engine codes are not consecutive
// and one cannot be derived from its neighbour.
constexpr QVResult QVE_E_UNKNOWN_MATERIAL = Code(0x800A0064u);
constexpr QVResult QVE_E_UNKNOWN_LAYOUT = Code(0x800A0065u);
constexpr QVResult QVE_E_SUPPLY_TYPE = Code(0x800A0066u);
constexpr QVResult QVE_E_VOLTAGE_MISSING = Code(0x800A0067u);
constexpr QVResult QVE_E_TEMP_COEFF = Code(0x800A0068u);
constexpr QVResult QVE_E_INSULATION_TEMP_MISSING = Code(0x800A006Eu);
constexpr QVResult QVE_E_COSPHI_MISSING = Code(0x800A0070u);
constexpr QVResult QVE_E_CURRENT_MISSING = Code(0x800A0071u);
constexpr QVResult QVE_E_NO_FORMULA_DATA = Code(0x800A0072u);
constexpr QVResult QVE_E_GROUNDING_METHOD_MISSING = Code(0x800A0073u);
constexpr QVResult QVE_E_NO_LAYOUT_REACTANCE = Code(0x800A0074u);
constexpr QVResult QVE_E_TABLE_SIZING = Code(0x800A00C9u);
constexpr QVResult QVE_E_FORMULA_SIZING = Code(0x800A00CAu);
constexpr QVResult QVE_E_IZ_TABLE_EMPTY = Code(0x800A00CBu);
constexpr QVResult QVE_E_NO_SIZE_SATISFIES = Code(0x800A00CEu);
constexpr QVResult QVE_E_INSTALL_METHOD_MISSING = Code(0x800A00D2u);
constexpr QVResult QVE_E_NO_ROW_COVERS_CURRENT = Code(0x800A00D3u);
constexpr QVResult QVE_E_SIZE_NOT_IN_TABLE = Code(0x800A00D4u);
constexpr QVResult QVE_E_NOT_REDUCIBLE = Code(0x800A012Du);
// The AF codes lie between 0x1FE and 0x212 with gaps: 0x205 to 0x207 and 0x20F to 0x211 have no
// constant here.
constexpr QVResult QVE_E_AF_VOLTAGE_RANGE = Code(0x800A01FEu);
constexpr QVResult QVE_E_AF_CURRENT_RANGE = Code(0x800A01FFu);
constexpr QVResult QVE_E_AF_EQUIPMENT_CLASS = Code(0x800A0200u);
constexpr QVResult QVE_E_AF_WORKING_DISTANCE = Code(0x800A0201u);
constexpr QVResult QVE_E_AF_BOUNDARY_ENERGY = Code(0x800A0202u);
constexpr QVResult QVE_E_AF_GROUNDING = Code(0x800A0203u);
constexpr QVResult QVE_E_AF_DEVICE_KIND = Code(0x800A0204u);
constexpr QVResult QVE_E_AF_GAP = Code(0x800A0208u);
constexpr QVResult QVE_E_AF_DISTANCE_EXPONENT = Code(0x800A0209u);
constexpr QVResult QVE_E_AF_ELECTRODE_CONFIG = Code(0x800A020Au);
constexpr QVResult QVE_E_AF_ENCLOSURE_HEIGHT = Code(0x800A020Bu);
constexpr QVResult QVE_E_AF_ENCLOSURE_WIDTH = Code(0x800A020Cu);
constexpr QVResult QVE_E_AF_ENCLOSURE_DEPTH = Code(0x800A020Du);
constexpr QVResult QVE_E_AF_CURRENT_FACTOR = Code(0x800A020Eu);
constexpr QVResult QVE_E_AF_STUDY_CASE = Code(0x800A0212u);
constexpr QVResult QVE_E_NODE_HAS_BRANCHES = Code(0x800A03E9u);

} // namespace qv::elec
