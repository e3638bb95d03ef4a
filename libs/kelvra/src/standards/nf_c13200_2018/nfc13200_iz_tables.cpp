// NF C 13-200 (2018) admissible currents in A of the twenty cable
// constructions that the engine sizes.
//
// The standard's figures are not in the published data the engine is built
// from: each table holds only its reference rows, the values that the
// engine's interface fixes itself and that callers rely on. Every other size
// of the standard's table has no row: looking it up gives "size not in the
// table", the row after such sizes is marked QV_IZROW_GAP_BELOW and a table
// that stops early ends with QVE_IZ_END_CUT, so that the sizing answers "no
// row covers the current" rather than a size it cannot show to be the
// smallest. A column without any reference row holds no row.
#include "nfc13200_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::nfc13200 {
namespace {

// --- Part 1: multi-core cables up to 36 kV, 90 °C class ---
// Part 1 column 1, copper in air: reference rows 16, 300 mm2. No figure for 25, 35, 50, 70, 95, 120, 150, 185,
// 240 mm2: absent.
constexpr QVCableIzData kP1Col1[] = {QVE_MM2(16, 120), QVE_MM2_GAP(300, 718), QVE_IZ_END};
// Part 1 column 2, copper in the ground: reference rows 16, 300 mm2. No figure for 25, 35, 50, 70, 95, 120, 150,
// 185, 240 mm2: absent.
constexpr QVCableIzData kP1Col2[] = {QVE_MM2(16, 126), QVE_MM2_GAP(300, 627), QVE_IZ_END};
// Part 1 column 3, aluminium in air: no published figure; no figure held, the column holds no row.
// Part 1 column 4, aluminium in the ground: no published figure; no figure held, the column holds no row.
// --- Part 2: multi-core cables up to 7.2 kV, 90 °C class ---
// Part 2 column 1, copper in air: reference rows 10, 240 mm2. No figure for 16, 25, 35, 50, 70, 95, 120, 150, 185
// mm2: absent.
constexpr QVCableIzData kP2Col1[] = {QVE_MM2(10, 78), QVE_MM2_GAP(240, 550), QVE_IZ_END};
// Part 2 column 2, copper in the ground: no published figure; no figure held, the column holds no row.
// Part 2 column 3, aluminium in air: no published figure; no figure held, the column holds no row.
// Part 2 column 4, aluminium in the ground: reference rows 10, 240 mm2. No figure for 16, 25, 35, 50, 70, 95,
// 120, 150, 185 mm2: absent.
constexpr QVCableIzData kP2Col4[] = {QVE_MM2(10, 67), QVE_MM2_GAP(240, 410), QVE_IZ_END};
// --- Part 3: multi-core cables up to 7.2 kV, 70 °C class ---
// Part 3 column 1, copper in air: no published figure; no figure held, the column holds no row.
// Part 3 column 2, copper in the ground: no published figure; no figure held, the column holds no row.
// Part 3 column 3, aluminium in air: reference rows 10, 240 mm2. No figure for 16, 25, 35, 50, 70, 95, 120, 150,
// 185 mm2: absent.
constexpr QVCableIzData kP3Col3[] = {QVE_MM2(10, 48), QVE_MM2_GAP(240, 345), QVE_IZ_END};
// Part 3 column 4, aluminium in the ground: no published figure; no figure held, the column holds no row.
// --- Part 4: single-core cables up to 36 kV, 90 °C class ---
// Part 4 column 1, copper in trefoil in air: reference rows 16, 1200 mm2. No figure for 25, 35, 50, 70, 95, 120,
// 150, 185, 240, 300, 400, 500, 630, 800, 1000 mm2: absent.
constexpr QVCableIzData kP4Col1[] = {QVE_MM2(16, 120), QVE_MM2_GAP(1200, 1480), QVE_IZ_END};
// Part 4 column 2, copper flat in air: no published figure; no figure held, the column holds no row.
// Part 4 column 3, copper in trefoil in the ground: reference rows 16 mm2. No figure for 25, 35, 50, 70, 95, 120,
// 150, 185, 240, 300, 400, 500, 630, 800, 1000, 1200 mm2: absent (the column stops there).
constexpr QVCableIzData kP4Col3[] = {QVE_MM2(16, 126), QVE_IZ_END_CUT};
// Part 4 column 4, copper flat in the ground: no published figure; no figure held, the column holds no row.
// Part 4 column 5, aluminium in trefoil in air: no published figure; no figure held, the column holds no row.
// Part 4 column 6, aluminium flat in air: no published figure; no figure held, the column holds no row.
// Part 4 column 7, aluminium in trefoil in the ground: no published figure; no figure held, the column holds no
// row.
// Part 4 column 8, aluminium flat in the ground: reference rows 16, 1200 mm2. No figure for 25, 35, 50, 70, 95,
// 120, 150, 185, 240, 300, 400, 500, 630, 800, 1000 mm2: absent.
constexpr QVCableIzData kP4Col8[] = {QVE_MM2(16, 101), QVE_MM2_GAP(1200, 945), QVE_IZ_END};

constexpr const QVCableIzData* kPart1[] = {kP1Col1, kP1Col2, kIzNoFigures, kIzNoFigures};
constexpr const QVCableIzData* kPart2[] = {kP2Col1, kIzNoFigures, kIzNoFigures, kP2Col4};
constexpr const QVCableIzData* kPart3[] = {kIzNoFigures, kIzNoFigures, kP3Col3, kIzNoFigures};
constexpr const QVCableIzData* kPart4[] = {kP4Col1,      kIzNoFigures, kP4Col3,      kIzNoFigures,
                                           kIzNoFigures, kIzNoFigures, kIzNoFigures, kP4Col8};

} // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column)
{
    if (column < 1)
        return nullptr;
    switch (part) {
    case 1: return column <= 4 ? kPart1[column - 1] : nullptr;
    case 2: return column <= 4 ? kPart2[column - 1] : nullptr;
    case 3: return column <= 4 ? kPart3[column - 1] : nullptr;
    case 4: return column <= 8 ? kPart4[column - 1] : nullptr;
    default: return nullptr;
    }
}

} // namespace qv::elec::detail::nfc13200
