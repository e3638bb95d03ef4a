// Conductor size codes and rows of admissible-current tables.
#pragma once

#include <cstdint>

namespace qv::elec {

// Conductor cross-section as a code; 0 means no size.
//   metric:        1 000 000 + 100 x section in mm2   (0.5 mm2 = 1000050)
//   AWG 18 to 1:   2 001 000 - 10 x gauge             (AWG 18 = 2000820)
//   AWG 1/0-4/0:   2 001 000 + number of zeros        (4/0 = 2001004)
//   kcmil:         3 000 000 + 10 x kcmil             (250 kcmil = 3002500)
using eConductorSize = uint32_t;

constexpr eConductorSize QV_CS_NONE = 0;
constexpr eConductorSize MetricSize(double mm2)
{
    return static_cast<eConductorSize>(1000000 + static_cast<uint32_t>(mm2 * 100.0 + 0.5));
}
constexpr eConductorSize AwgSize(uint32_t gauge) { return 2001000 - 10 * gauge; }
constexpr eConductorSize AwgZerosSize(uint32_t zeros) { return 2001000 + zeros; }
constexpr eConductorSize KcmilSize(uint32_t kcmil) { return 3000000 + 10 * kcmil; }

// Size systems.
enum eCondSizeDescriptionSystem : uint16_t {
    CSDS_NONE = 0,
    CSDS_METRIC = 1,
    CSDS_AWG_KCMIL = 2,
};

// One row of an admissible-current table; a table is an array of rows in
// ascending size order ended by a row of size 0.
struct QVCableIzData {
    eConductorSize size;
    uint32_t marks; // QV_IZROW_* bits, 0 for a plain row
    double iz;      // A
};

// Row marks of a table that holds only part of the standard's rows.
// On a row: the standard lists sizes just below it (between the previous row
// and this one, or below the first row) whose figure the table does not hold.
constexpr uint32_t QV_IZROW_GAP_BELOW = 0x1u;
// On the end marker: the standard's table goes on beyond the last row.
constexpr uint32_t QV_IZROW_CUT_SHORT = 0x2u;
static_assert(sizeof(QVCableIzData) == 16);

} // namespace qv::elec
