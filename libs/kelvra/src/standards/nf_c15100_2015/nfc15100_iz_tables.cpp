// NF C 15-100 (2015) admissible currents in A, conductors at 70 °C (PVC) or
// 90 °C (PR: XLPE or EPR).
//
// For methods B, C, E and F the current-carrying capacities are those of
// IEC 60364-5-52 for the same method (B being B1), insulation and metal.
// Every value is traceable to one of two sources:
//  - the published figures of IEC 60364-5-52:2009 Annex B (Tables B.52.2 to
//    B.52.5 and B.52.10 to B.52.13), kept in iec60364-5-52-capacities.tsv
//    (the sizing tests read a copy of that file, tests/sizing/data, and check
//    every row of these tables against it);
//  - reference rows: the few values that the engine's interface fixes itself
//    and that callers rely on; they are kept as fixed, also where they differ
//    from the published figure.
// A size of the standard's column with neither source has no row: looking it
// up gives "size not in the table", and a row after such sizes is marked
// QV_IZROW_GAP_BELOW (a table that stops early ends with QVE_IZ_END_CUT) so
// that the sizing never answers with a size it cannot show to be the smallest.
#include "nfc15100_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::nfc15100 {
namespace {

// --- Part 1: NF C 15-100 Table B.52.1 (simplified table of current-carrying
// capacities, reference methods B, C, E and F, 30 °C ambient air). A row is
// kept where its value is the published IEC 60364-5-52 figure of one of the
// column's combinations; a column that serves one combination only takes
// that combination's published figures. The published figures stop at
// 300 mm²; larger rows are reference rows or absent.
// Part 1, copper.
// Column 1 (B PVC 3): published figures of B.52.4 B1; reference rows 1.5, 120 mm2.
constexpr QVCableIzData kCuCol1[] = {QVE_MM2(1.5, 15.5), QVE_MM2(2.5, 21), QVE_MM2(4, 28),   QVE_MM2(6, 36),
                                     QVE_MM2(10, 50),    QVE_MM2(16, 68),  QVE_MM2(25, 89),  QVE_MM2(35, 110),
                                     QVE_MM2(50, 134),   QVE_MM2(70, 171), QVE_MM2(95, 207), QVE_MM2(120, 239),
                                     QVE_IZ_END};
// Column 2 (B PVC 2, C PVC 3): published figures of B.52.2 B1, B.52.4 C; reference rows 1.5 mm2.
constexpr QVCableIzData kCuCol2[] = {
    QVE_MM2(1.5, 17.5), QVE_MM2(2.5, 24),  QVE_MM2(4, 32),    QVE_MM2(6, 41),    QVE_MM2(10, 57),  QVE_MM2(16, 76),
    QVE_MM2(25, 96),    QVE_MM2(35, 119),  QVE_MM2(50, 144),  QVE_MM2(70, 184),  QVE_MM2(95, 223), QVE_MM2(120, 259),
    QVE_MM2(150, 299),  QVE_MM2(185, 341), QVE_MM2(240, 403), QVE_MM2(300, 464), QVE_IZ_END};
// Column 3 (E PVC 3): published figures of B.52.10/11 E; reference rows 1.5 mm2.
constexpr QVCableIzData kCuCol3[] = {
    QVE_MM2(1.5, 18.5), QVE_MM2(2.5, 25),  QVE_MM2(4, 34),    QVE_MM2(6, 43),    QVE_MM2(10, 60),  QVE_MM2(16, 80),
    QVE_MM2(25, 101),   QVE_MM2(35, 126),  QVE_MM2(50, 153),  QVE_MM2(70, 196),  QVE_MM2(95, 238), QVE_MM2(120, 276),
    QVE_MM2(150, 319),  QVE_MM2(185, 364), QVE_MM2(240, 430), QVE_MM2(300, 497), QVE_IZ_END};
// Column 4 (B PR 3, C PVC 2, F PVC 3): published figures of B.52.2 C; reference rows 1.5 mm2. No figure for 400,
// 500, 630 mm2: absent (the column stops there).
constexpr QVCableIzData kCuCol4[] = {
    QVE_MM2(1.5, 19.5), QVE_MM2(2.5, 27),  QVE_MM2(4, 36),    QVE_MM2(6, 46),    QVE_MM2(10, 63),  QVE_MM2(16, 85),
    QVE_MM2(25, 112),   QVE_MM2(35, 138),  QVE_MM2(50, 168),  QVE_MM2(70, 213),  QVE_MM2(95, 258), QVE_MM2(120, 299),
    QVE_MM2(150, 344),  QVE_MM2(185, 392), QVE_MM2(240, 461), QVE_MM2(300, 530), QVE_IZ_END_CUT};
// Column 5 (C PR 3, E PVC 2): published figures of B.52.10/11 E, B.52.5 C; reference rows 1.5 mm2.
constexpr QVCableIzData kCuCol5[] = {
    QVE_MM2(1.5, 22),  QVE_MM2(2.5, 30),  QVE_MM2(4, 40),    QVE_MM2(6, 51),    QVE_MM2(10, 70),  QVE_MM2(16, 94),
    QVE_MM2(25, 119),  QVE_MM2(35, 147),  QVE_MM2(50, 179),  QVE_MM2(70, 229),  QVE_MM2(95, 278), QVE_MM2(120, 322),
    QVE_MM2(150, 371), QVE_MM2(185, 424), QVE_MM2(240, 500), QVE_MM2(300, 576), QVE_IZ_END};
// Column 6 (B PR 2, E PR 3, F PVC 2): published figures of B.52.3 B1; reference rows 1.5 mm2. No figure for 25,
// 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630 mm2: absent (the column stops there).
constexpr QVCableIzData kCuCol6[] = {QVE_MM2(1.5, 23), QVE_MM2(2.5, 31), QVE_MM2(4, 42), QVE_MM2(6, 54),
                                     QVE_MM2(10, 75),  QVE_MM2(16, 100), QVE_IZ_END_CUT};
// Column 7 (C PR 2, F PR 3): published figures of B.52.12/13 F trefoil, B.52.3 C; reference rows 1.5 mm2. No figure
// for 400, 500, 630 mm2: absent (the column stops there).
constexpr QVCableIzData kCuCol7[] = {
    QVE_MM2(1.5, 24),  QVE_MM2(2.5, 33),  QVE_MM2(4, 45),    QVE_MM2(6, 58),    QVE_MM2(10, 80),  QVE_MM2(16, 107),
    QVE_MM2(25, 138),  QVE_MM2(35, 169),  QVE_MM2(50, 207),  QVE_MM2(70, 268),  QVE_MM2(95, 328), QVE_MM2(120, 382),
    QVE_MM2(150, 441), QVE_MM2(185, 506), QVE_MM2(240, 599), QVE_MM2(300, 693), QVE_IZ_END_CUT};
// Column 8 (E PR 2): published figures of B.52.12/13 E; reference rows 1.5 mm2.
constexpr QVCableIzData kCuCol8[] = {
    QVE_MM2(1.5, 26),  QVE_MM2(2.5, 36),  QVE_MM2(4, 49),    QVE_MM2(6, 63),    QVE_MM2(10, 86),  QVE_MM2(16, 115),
    QVE_MM2(25, 149),  QVE_MM2(35, 185),  QVE_MM2(50, 225),  QVE_MM2(70, 289),  QVE_MM2(95, 352), QVE_MM2(120, 410),
    QVE_MM2(150, 473), QVE_MM2(185, 542), QVE_MM2(240, 641), QVE_MM2(300, 741), QVE_IZ_END};
// Column 9 (F PR 2): published figures of B.52.12/13 F; reference rows 25, 630 mm2.
constexpr QVCableIzData kCuCol9[] = {QVE_MM2(25, 161),   QVE_MM2(35, 200),  QVE_MM2(50, 242),  QVE_MM2(70, 310),
                                     QVE_MM2(95, 377),   QVE_MM2(120, 437), QVE_MM2(150, 504), QVE_MM2(185, 575),
                                     QVE_MM2(240, 679),  QVE_MM2(300, 783), QVE_MM2(400, 940), QVE_MM2(500, 1083),
                                     QVE_MM2(630, 1254), QVE_IZ_END};
// Part 1, aluminium.
// Column 1 (B PVC 3): published figures of B.52.4 B1.
constexpr QVCableIzData kAlCol1[] = {QVE_MM2(10, 39),  QVE_MM2(16, 53),   QVE_MM2(25, 70),
                                     QVE_MM2(35, 86),  QVE_MM2(50, 104),  QVE_MM2(70, 133),
                                     QVE_MM2(95, 161), QVE_MM2(120, 186), QVE_IZ_END};
// Column 2 (B PVC 2, C PVC 3): published figures of B.52.2 B1, B.52.4 C. No figure for 25, 35, 70, 95, 120, 150,
// 185, 240, 300 mm2: absent (the column stops there).
constexpr QVCableIzData kAlCol2[] = {QVE_MM2(10, 44), QVE_MM2(16, 59), QVE_MM2_GAP(50, 110), QVE_IZ_END_CUT};
// Column 3 (E PVC 3): published figures of B.52.10/11 E; reference rows 1.5 mm2.
constexpr QVCableIzData kAlCol3[] = {QVE_MM2(10, 46),   QVE_MM2(16, 61),   QVE_MM2(25, 78),   QVE_MM2(35, 96),
                                     QVE_MM2(50, 117),  QVE_MM2(70, 150),  QVE_MM2(95, 183),  QVE_MM2(120, 212),
                                     QVE_MM2(150, 245), QVE_MM2(185, 280), QVE_MM2(240, 330), QVE_MM2(300, 381),
                                     QVE_IZ_END};
// Column 4 (B PR 3, C PVC 2, F PVC 3): published figures of B.52.2 C, B.52.5 B1. No figure for 400, 500, 630 mm2:
// absent (the column stops there).
constexpr QVCableIzData kAlCol4[] = {QVE_MM2(10, 49),   QVE_MM2(16, 66),   QVE_MM2(25, 83),   QVE_MM2(35, 103),
                                     QVE_MM2(50, 125),  QVE_MM2(70, 160),  QVE_MM2(95, 195),  QVE_MM2(120, 226),
                                     QVE_MM2(150, 261), QVE_MM2(185, 298), QVE_MM2(240, 352), QVE_MM2(300, 406),
                                     QVE_IZ_END_CUT};
// Column 5 (C PR 3, E PVC 2): published figures of B.52.10/11 E, B.52.5 C. No figure for 10 mm2: absent.
constexpr QVCableIzData kAlCol5[] = {QVE_MM2_GAP(16, 73), QVE_MM2(25, 90),   QVE_MM2(35, 112),  QVE_MM2(50, 136),
                                     QVE_MM2(70, 174),    QVE_MM2(95, 211),  QVE_MM2(120, 245), QVE_MM2(150, 283),
                                     QVE_MM2(185, 323),   QVE_MM2(240, 382), QVE_MM2(300, 440), QVE_IZ_END};
// Column 6 (B PR 2, E PR 3, F PVC 2): published figures of B.52.3 B1. No figure for 10, 16, 25, 35, 50, 70, 95,
// 120, 150, 185, 240, 400, 500, 630 mm2: absent (the column stops there).
constexpr QVCableIzData kAlCol6[] = {QVE_MM2_GAP(300, 471), QVE_IZ_END_CUT};
// Column 7 (C PR 2, F PR 3): published figures of B.52.3 C. No figure for 400, 500, 630 mm2: absent (the column
// stops there).
constexpr QVCableIzData kAlCol7[] = {QVE_MM2(10, 62),   QVE_MM2(16, 84),   QVE_MM2(25, 101),  QVE_MM2(35, 126),
                                     QVE_MM2(50, 154),  QVE_MM2(70, 198),  QVE_MM2(95, 241),  QVE_MM2(120, 280),
                                     QVE_MM2(150, 324), QVE_MM2(185, 371), QVE_MM2(240, 439), QVE_MM2(300, 508),
                                     QVE_IZ_END_CUT};
// Column 8 (E PR 2): published figures of B.52.12/13 E.
constexpr QVCableIzData kAlCol8[] = {QVE_MM2(10, 67),   QVE_MM2(16, 91),   QVE_MM2(25, 108),  QVE_MM2(35, 135),
                                     QVE_MM2(50, 164),  QVE_MM2(70, 211),  QVE_MM2(95, 257),  QVE_MM2(120, 300),
                                     QVE_MM2(150, 346), QVE_MM2(185, 397), QVE_MM2(240, 470), QVE_MM2(300, 543),
                                     QVE_IZ_END};
// Column 9 (F PR 2): published figures of B.52.12/13 F; reference rows 25, 630 mm2.
constexpr QVCableIzData kAlCol9[] = {QVE_MM2(25, 121),  QVE_MM2(35, 150),  QVE_MM2(50, 184),  QVE_MM2(70, 237),
                                     QVE_MM2(95, 289),  QVE_MM2(120, 337), QVE_MM2(150, 389), QVE_MM2(185, 447),
                                     QVE_MM2(240, 530), QVE_MM2(300, 613), QVE_MM2(400, 740), QVE_MM2(500, 856),
                                     QVE_MM2(630, 996), QVE_IZ_END};

// --- Part 2: NF C 15-100 Table B.52.1, reference method D (buried cables,
// 20 °C ground): 1 PVC 3 loaded, 2 PVC 2 loaded, 3 PR 3 loaded, 4 PR 2
// loaded. These figures are not those of IEC 60364-5-52 method D1 and are not
// in the published file: only the reference rows are held.
// Column 1, copper (PVC, 3 loaded): reference rows 1.5, 300 mm2. No figure for 2.5, 4, 6, 10, 16, 25, 35, 50, 70,
// 95, 120, 150, 185, 240 mm2: absent.
constexpr QVCableIzData kCuD1[] = {QVE_MM2(1.5, 26), QVE_MM2_GAP(300, 480), QVE_IZ_END};
// Column 2, copper (PVC, 2 loaded): reference rows 1.5 mm2. No figure for 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95,
// 120, 150, 185, 240, 300 mm2: absent (the column stops there).
constexpr QVCableIzData kCuD2[] = {QVE_MM2(1.5, 32), QVE_IZ_END_CUT};
// Column 3, copper (PR, 3 loaded): reference rows 1.5 mm2. No figure for 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95,
// 120, 150, 185, 240, 300 mm2: absent (the column stops there).
constexpr QVCableIzData kCuD3[] = {QVE_MM2(1.5, 31), QVE_IZ_END_CUT};
// Column 4, copper (PR, 2 loaded): reference rows 1.5 mm2. No figure for 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95,
// 120, 150, 185, 240, 300 mm2: absent (the column stops there).
constexpr QVCableIzData kCuD4[] = {QVE_MM2(1.5, 37), QVE_IZ_END_CUT};
// Column 1, aluminium (PVC, 3 loaded): reference rows 10, 300 mm2. No figure for 16, 25, 35, 50, 70, 95, 120,
// 150, 185, 240 mm2: absent.
constexpr QVCableIzData kAlD1[] = {QVE_MM2(10, 57), QVE_MM2_GAP(300, 371), QVE_IZ_END};
// Column 2, aluminium (PVC, 2 loaded): no published figure; no figure held, the column holds no row.
// Column 3, aluminium (PR, 3 loaded): no published figure; no figure held, the column holds no row.
// Column 4, aluminium (PR, 2 loaded): no published figure; no figure held, the column holds no row.

constexpr const QVCableIzData* kPart1Cu[] = {kCuCol1, kCuCol2, kCuCol3, kCuCol4, kCuCol5,
                                             kCuCol6, kCuCol7, kCuCol8, kCuCol9};
constexpr const QVCableIzData* kPart1Al[] = {kAlCol1, kAlCol2, kAlCol3, kAlCol4, kAlCol5,
                                             kAlCol6, kAlCol7, kAlCol8, kAlCol9};
constexpr const QVCableIzData* kPart2Cu[] = {kCuD1, kCuD2, kCuD3, kCuD4};
constexpr const QVCableIzData* kPart2Al[] = {kAlD1, kIzNoFigures, kIzNoFigures, kIzNoFigures};

} // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material)
{
    if (material != 1 && material != 2)
        return nullptr;
    if (part == 1 && column >= 1 && column <= 9)
        return (material == 1 ? kPart1Cu : kPart1Al)[column - 1];
    if (part == 2 && column >= 1 && column <= 4)
        return (material == 1 ? kPart2Cu : kPart2Al)[column - 1];
    return nullptr;
}

} // namespace qv::elec::detail::nfc15100
