// IEC 60364-5-52 admissible currents in A, conductors at 70 °C (PVC) or
// 90 °C (XLPE/EPR), 30 °C ambient air, 20 °C ground.
//
// Every value is traceable to one of three sources:
//  - the published figures of IEC 60364-5-52:2009 Annex B (Tables B.52.2 to
//    B.52.5 and B.52.10 to B.52.13), kept in iec60364-5-52-capacities.tsv
//    (the sizing tests read a copy of that file, tests/sizing/data, and check
//    every row of these tables against it);
//  - reference rows: the few values that the engine's interface fixes itself
//    and that callers rely on; they are kept as fixed, also where they differ
//    from the published figure;
//  - derived rows, marked "derived from" with the published rows they come
//    from: a size of a column's range that neither source gives takes the
//    smallest published figure among the column's combinations at that size
//    and metal, so that it never states more current than the standard allows
//    for any combination the column serves.
// Every column holds every size of its range: sizing never meets a missing
// size inside these tables.
#include "iec60364_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::iec60364 {
namespace {

// --- Part 1: the simplified table of current-carrying capacities ---------
// (IEC 60364-5-52 simplified table, columns 2 to 13: each column serves the
// reference methods, insulations and numbers of loaded conductors named with
// it.) A row is kept where its value is the published figure of one of the
// column's combinations; a column that serves one combination only takes
// that combination's published figures; the other sizes of the column's
// range are derived rows.
// Simplified table, copper.
// Column 2 (A2 PVC 3): published figures of B.52.4 A2; reference rows 1.5, 2.5 mm2.
constexpr QVCableIzData kCuCol2[] = {QVE_MM2(1.5, 13), QVE_MM2(2.5, 17.5), QVE_MM2(4, 23),  QVE_MM2(6, 29),
                                     QVE_MM2(10, 39),  QVE_MM2(16, 52),    QVE_MM2(25, 68), QVE_IZ_END};
// Column 3 (A1 PVC 3, A2 PVC 2): published figures of B.52.4 A1.
constexpr QVCableIzData kCuCol3[] = {QVE_MM2(1.5, 13.5), QVE_MM2(2.5, 18), QVE_MM2(4, 24),  QVE_MM2(6, 31),
                                     QVE_MM2(10, 42),    QVE_MM2(16, 56),  QVE_MM2(25, 73), QVE_IZ_END};
// Column 4 (A1 PVC 2, B2 PVC 3): published figures of B.52.2 A1.
constexpr QVCableIzData kCuCol4[] = {QVE_MM2(1.5, 14.5), QVE_MM2(2.5, 19.5), QVE_MM2(4, 26),  QVE_MM2(6, 34),
                                     QVE_MM2(10, 46),    QVE_MM2(16, 61),    QVE_MM2(25, 80), QVE_IZ_END};
// Column 5 (A2 XLPE 3, B1 PVC 3, B2 PVC 2): published figures of B.52.4 B1, B.52.5 A2.
constexpr QVCableIzData kCuCol5[] = {QVE_MM2(1.5, 15.5), QVE_MM2(2.5, 21), QVE_MM2(4, 28),   QVE_MM2(6, 36),
                                     QVE_MM2(10, 50),    QVE_MM2(16, 68),  QVE_MM2(25, 89),  QVE_MM2(35, 110),
                                     QVE_MM2(50, 134),   QVE_MM2(70, 171), QVE_MM2(95, 207), QVE_MM2(120, 239),
                                     QVE_IZ_END};
// Column 6 (A1 XLPE 3, A2 XLPE 2, B1 PVC 2, C PVC 3): published figures of B.52.5 A1; reference rows 1.5, 240
// mm2.
constexpr QVCableIzData kCuCol6[] = {QVE_MM2(1.5, 17),  QVE_MM2(2.5, 23),  QVE_MM2(4, 31),    QVE_MM2(6, 40),
                                     QVE_MM2(10, 54),   QVE_MM2(16, 73),   QVE_MM2(25, 95),   QVE_MM2(35, 117),
                                     QVE_MM2(50, 141),  QVE_MM2(70, 179),  QVE_MM2(95, 216),  QVE_MM2(120, 249),
                                     QVE_MM2(150, 285), QVE_MM2(185, 324), QVE_MM2(240, 380), QVE_IZ_END};
// Column 7 (A1 XLPE 2, B2 XLPE 3, E PVC 3): published figures of B.52.5 B2 (10, 16 mm2) and B.52.3 A1 (150, 185,
// 240 mm2); the other sizes derived: the smallest published figure of B.52.3 A1, B.52.5 B2 and B.52.10/11 E at
// that size.
constexpr QVCableIzData kCuCol7[] = {QVE_MM2(1.5, 18.5), // derived from B.52.10/11 E
                                     QVE_MM2(2.5, 25),   // derived from B.52.10/11 E
                                     QVE_MM2(4, 34),     // derived from B.52.10/11 E
                                     QVE_MM2(6, 43),     // derived from B.52.10/11 E
                                     QVE_MM2(10, 60),    // B.52.5 B2
                                     QVE_MM2(16, 80),    // B.52.5 B2
                                     QVE_MM2(25, 101),   // derived from B.52.10/11 E
                                     QVE_MM2(35, 126),   // derived from B.52.10/11 E
                                     QVE_MM2(50, 153),   // derived from B.52.10/11 E
                                     QVE_MM2(70, 194),   // derived from B.52.5 B2
                                     QVE_MM2(95, 233),   // derived from B.52.5 B2
                                     QVE_MM2(120, 268),  // derived from B.52.5 B2
                                     QVE_MM2(150, 318),  // B.52.3 A1
                                     QVE_MM2(185, 362),  // B.52.3 A1
                                     QVE_MM2(240, 424),  // B.52.3 A1
                                     QVE_IZ_END};
// Column 8 (B1 XLPE 3, B2 XLPE 2, C PVC 2, F PVC 3): published figures of B.52.10/11 F trefoil, B.52.2 C.
constexpr QVCableIzData kCuCol8[] = {QVE_MM2(1.5, 19.5), QVE_MM2(2.5, 27),  QVE_MM2(4, 36),    QVE_MM2(6, 46),
                                     QVE_MM2(10, 63),    QVE_MM2(16, 85),   QVE_MM2(25, 110),  QVE_MM2(35, 137),
                                     QVE_MM2(50, 167),   QVE_MM2(70, 213),  QVE_MM2(95, 258),  QVE_MM2(120, 299),
                                     QVE_MM2(150, 344),  QVE_MM2(185, 392), QVE_MM2(240, 461), QVE_IZ_END};
// Column 9 (C XLPE 3, E PVC 2): published figures of B.52.10/11 E, B.52.5 C.
constexpr QVCableIzData kCuCol9[] = {QVE_MM2(1.5, 22),  QVE_MM2(2.5, 30),  QVE_MM2(4, 40),    QVE_MM2(6, 51),
                                     QVE_MM2(10, 70),   QVE_MM2(16, 94),   QVE_MM2(25, 119),  QVE_MM2(35, 147),
                                     QVE_MM2(50, 179),  QVE_MM2(70, 229),  QVE_MM2(95, 278),  QVE_MM2(120, 322),
                                     QVE_MM2(150, 371), QVE_MM2(185, 424), QVE_MM2(240, 500), QVE_IZ_END};
// Column 10 (B1 XLPE 2, E XLPE 3, F PVC 2): published figures of B.52.3 B1 (2.5 to 16 mm2); reference rows 1.5,
// 240 mm2; the other sizes derived: the smallest published figure of B.52.3 B1, B.52.12/13 E and B.52.10/11 F at
// that size.
constexpr QVCableIzData kCuCol10[] = {QVE_MM2(1.5, 23),  // reference row
                                      QVE_MM2(2.5, 31),  // B.52.3 B1
                                      QVE_MM2(4, 42),    // B.52.3 B1
                                      QVE_MM2(6, 54),    // B.52.3 B1
                                      QVE_MM2(10, 75),   // B.52.3 B1
                                      QVE_MM2(16, 100),  // B.52.3 B1
                                      QVE_MM2(25, 127),  // derived from B.52.12/13 E
                                      QVE_MM2(35, 158),  // derived from B.52.12/13 E
                                      QVE_MM2(50, 192),  // derived from B.52.12/13 E
                                      QVE_MM2(70, 246),  // derived from B.52.12/13 E
                                      QVE_MM2(95, 298),  // derived from B.52.12/13 E
                                      QVE_MM2(120, 346), // derived from B.52.12/13 E
                                      QVE_MM2(150, 393), // derived from B.52.3 B1
                                      QVE_MM2(185, 449), // derived from B.52.3 B1
                                      QVE_MM2(240, 538), // reference row
                                      QVE_IZ_END};
// Column 11 (C XLPE 2, F XLPE 3): published figures of B.52.12/13 F trefoil, B.52.3 C.
constexpr QVCableIzData kCuCol11[] = {QVE_MM2(1.5, 24),  QVE_MM2(2.5, 33),  QVE_MM2(4, 45),    QVE_MM2(6, 58),
                                      QVE_MM2(10, 80),   QVE_MM2(16, 107),  QVE_MM2(25, 135),  QVE_MM2(35, 169),
                                      QVE_MM2(50, 207),  QVE_MM2(70, 268),  QVE_MM2(95, 328),  QVE_MM2(120, 382),
                                      QVE_MM2(150, 441), QVE_MM2(185, 506), QVE_MM2(240, 599), QVE_IZ_END};
// Column 12 (E XLPE 2): published figures of B.52.12/13 E.
constexpr QVCableIzData kCuCol12[] = {QVE_MM2(1.5, 26),  QVE_MM2(2.5, 36),  QVE_MM2(4, 49),    QVE_MM2(6, 63),
                                      QVE_MM2(10, 86),   QVE_MM2(16, 115),  QVE_MM2(25, 149),  QVE_MM2(35, 185),
                                      QVE_MM2(50, 225),  QVE_MM2(70, 289),  QVE_MM2(95, 352),  QVE_MM2(120, 410),
                                      QVE_MM2(150, 473), QVE_MM2(185, 542), QVE_MM2(240, 641), QVE_IZ_END};
// Column 13 (F XLPE 2): published figures of B.52.12/13 F; reference rows 25, 240 mm2.
constexpr QVCableIzData kCuCol13[] = {QVE_MM2(25, 161),  QVE_MM2(35, 200),  QVE_MM2(50, 242),  QVE_MM2(70, 310),
                                      QVE_MM2(95, 377),  QVE_MM2(120, 437), QVE_MM2(150, 504), QVE_MM2(185, 575),
                                      QVE_MM2(240, 679), QVE_IZ_END};
// Simplified table, aluminium.
// Column 2 (A2 PVC 3): published figures of B.52.4 A2.
constexpr QVCableIzData kAlCol2[] = {QVE_MM2(2.5, 13.5), QVE_MM2(4, 17.5), QVE_MM2(6, 23), QVE_MM2(10, 31),
                                     QVE_MM2(16, 41),    QVE_MM2(25, 53),  QVE_IZ_END};
// Column 3 (A1 PVC 3, A2 PVC 2): published figures of B.52.4 A1.
constexpr QVCableIzData kAlCol3[] = {QVE_MM2(2.5, 14), QVE_MM2(4, 18.5), QVE_MM2(6, 24), QVE_MM2(10, 32),
                                     QVE_MM2(16, 43),  QVE_MM2(25, 57),  QVE_IZ_END};
// Column 4 (A1 PVC 2, B2 PVC 3): published figures of B.52.2 A1.
constexpr QVCableIzData kAlCol4[] = {QVE_MM2(2.5, 15), QVE_MM2(4, 20),  QVE_MM2(6, 26), QVE_MM2(10, 36),
                                     QVE_MM2(16, 48),  QVE_MM2(25, 63), QVE_IZ_END};
// Column 5 (A2 XLPE 3, B1 PVC 3, B2 PVC 2): published figures of B.52.4 B1, B.52.5 A2.
constexpr QVCableIzData kAlCol5[] = {QVE_MM2(2.5, 16.5), QVE_MM2(4, 22),   QVE_MM2(6, 28),    QVE_MM2(10, 39),
                                     QVE_MM2(16, 53),    QVE_MM2(25, 70),  QVE_MM2(35, 86),   QVE_MM2(50, 104),
                                     QVE_MM2(70, 133),   QVE_MM2(95, 161), QVE_MM2(120, 186), QVE_IZ_END};
// Column 6 (A1 XLPE 3, A2 XLPE 2, B1 PVC 2, C PVC 3): published figures of B.52.2 B1, B.52.4 C, B.52.5 A1.
constexpr QVCableIzData kAlCol6[] = {QVE_MM2(2.5, 18.5), QVE_MM2(4, 25),    QVE_MM2(6, 32),    QVE_MM2(10, 44),
                                     QVE_MM2(16, 58),    QVE_MM2(25, 73),   QVE_MM2(35, 90),   QVE_MM2(50, 110),
                                     QVE_MM2(70, 140),   QVE_MM2(95, 170),  QVE_MM2(120, 197), QVE_MM2(150, 226),
                                     QVE_MM2(185, 256),  QVE_MM2(240, 300), QVE_IZ_END};
// Column 7 (A1 XLPE 2, B2 XLPE 3, E PVC 3): every size derived: the smallest published figure of B.52.3 A1,
// B.52.5 B2 and B.52.10/11 E at that size.
constexpr QVCableIzData kAlCol7[] = {QVE_MM2(2.5, 19.5), // derived from B.52.10/11 E
                                     QVE_MM2(4, 26),     // derived from B.52.10/11 E
                                     QVE_MM2(6, 33),     // derived from B.52.10/11 E
                                     QVE_MM2(10, 46),    // derived from B.52.10/11 E
                                     QVE_MM2(16, 61),    // derived from B.52.10/11 E
                                     QVE_MM2(25, 78),    // derived from B.52.10/11 E
                                     QVE_MM2(35, 96),    // derived from B.52.10/11 E
                                     QVE_MM2(50, 117),   // derived from B.52.10/11 E
                                     QVE_MM2(70, 150),   // derived from B.52.10/11 E
                                     QVE_MM2(95, 183),   // derived from B.52.10/11 E
                                     QVE_MM2(120, 212),  // derived from B.52.10/11 E
                                     QVE_MM2(150, 240),  // derived from B.52.5 B2
                                     QVE_MM2(185, 272),  // derived from B.52.5 B2
                                     QVE_MM2(240, 318),  // derived from B.52.5 B2
                                     QVE_IZ_END};
// Column 8 (B1 XLPE 3, B2 XLPE 2, C PVC 2, F PVC 3): published figures of B.52.2 C, B.52.3 B2.
constexpr QVCableIzData kAlCol8[] = {QVE_MM2(2.5, 21),  QVE_MM2(4, 28),    QVE_MM2(6, 36),    QVE_MM2(10, 49),
                                     QVE_MM2(16, 66),   QVE_MM2(25, 83),   QVE_MM2(35, 103),  QVE_MM2(50, 125),
                                     QVE_MM2(70, 160),  QVE_MM2(95, 195),  QVE_MM2(120, 226), QVE_MM2(150, 261),
                                     QVE_MM2(185, 298), QVE_MM2(240, 352), QVE_IZ_END};
// Column 9 (C XLPE 3, E PVC 2): published figures of B.52.10/11 E, B.52.5 C; 6 and 10 mm2 derived: the smaller
// published figure of B.52.5 C and B.52.10/11 E at that size.
constexpr QVCableIzData kAlCol9[] = {QVE_MM2(2.5, 23),  // B.52.10/11 E
                                     QVE_MM2(4, 31),    // B.52.10/11 E
                                     QVE_MM2(6, 39),    // derived from B.52.10/11 E
                                     QVE_MM2(10, 54),   // derived from B.52.10/11 E
                                     QVE_MM2(16, 73),   // B.52.10/11 E
                                     QVE_MM2(25, 90),   // B.52.5 C
                                     QVE_MM2(35, 112),  // B.52.5 C
                                     QVE_MM2(50, 136),  // B.52.5 C
                                     QVE_MM2(70, 174),  // B.52.5 C
                                     QVE_MM2(95, 211),  // B.52.5 C
                                     QVE_MM2(120, 245), // B.52.5 C
                                     QVE_MM2(150, 283), // B.52.5 C
                                     QVE_MM2(185, 323), // B.52.5 C
                                     QVE_MM2(240, 382), // B.52.5 C
                                     QVE_IZ_END};
// Column 10 (B1 XLPE 2, E XLPE 3, F PVC 2): every size derived: the smallest published figure of B.52.3 B1,
// B.52.12/13 E and B.52.10/11 F at that size (F starts at 25 mm2).
constexpr QVCableIzData kAlCol10[] = {QVE_MM2(2.5, 24),  // derived from B.52.12/13 E
                                      QVE_MM2(4, 32),    // derived from B.52.12/13 E
                                      QVE_MM2(6, 42),    // derived from B.52.12/13 E
                                      QVE_MM2(10, 58),   // derived from B.52.12/13 E
                                      QVE_MM2(16, 77),   // derived from B.52.12/13 E
                                      QVE_MM2(25, 97),   // derived from B.52.12/13 E
                                      QVE_MM2(35, 120),  // derived from B.52.12/13 E
                                      QVE_MM2(50, 146),  // derived from B.52.12/13 E
                                      QVE_MM2(70, 187),  // derived from B.52.12/13 E
                                      QVE_MM2(95, 227),  // derived from B.52.12/13 E
                                      QVE_MM2(120, 263), // derived from B.52.12/13 E
                                      QVE_MM2(150, 304), // derived from B.52.12/13 E
                                      QVE_MM2(185, 347), // derived from B.52.12/13 E
                                      QVE_MM2(240, 409), // derived from B.52.12/13 E
                                      QVE_IZ_END};
// Column 11 (C XLPE 2, F XLPE 3): published figures of B.52.3 C.
constexpr QVCableIzData kAlCol11[] = {QVE_MM2(2.5, 26),  QVE_MM2(4, 35),    QVE_MM2(6, 45),    QVE_MM2(10, 62),
                                      QVE_MM2(16, 84),   QVE_MM2(25, 101),  QVE_MM2(35, 126),  QVE_MM2(50, 154),
                                      QVE_MM2(70, 198),  QVE_MM2(95, 241),  QVE_MM2(120, 280), QVE_MM2(150, 324),
                                      QVE_MM2(185, 371), QVE_MM2(240, 439), QVE_IZ_END};
// Column 12 (E XLPE 2): published figures of B.52.12/13 E.
constexpr QVCableIzData kAlCol12[] = {QVE_MM2(2.5, 28),  QVE_MM2(4, 38),    QVE_MM2(6, 49),    QVE_MM2(10, 67),
                                      QVE_MM2(16, 91),   QVE_MM2(25, 108),  QVE_MM2(35, 135),  QVE_MM2(50, 164),
                                      QVE_MM2(70, 211),  QVE_MM2(95, 257),  QVE_MM2(120, 300), QVE_MM2(150, 346),
                                      QVE_MM2(185, 397), QVE_MM2(240, 470), QVE_IZ_END};
// Column 13 (F XLPE 2): published figures of B.52.12/13 F; reference rows 25, 240 mm2.
constexpr QVCableIzData kAlCol13[] = {QVE_MM2(25, 121),  QVE_MM2(35, 150),  QVE_MM2(50, 184),  QVE_MM2(70, 237),
                                      QVE_MM2(95, 289),  QVE_MM2(120, 337), QVE_MM2(150, 389), QVE_MM2(185, 447),
                                      QVE_MM2(240, 530), QVE_IZ_END};

// --- Part 2: buried cables, reference method D1 -------------------------
// Columns 3 to 6 hold the method D1 column of Tables B.52.2 (PVC, 2 loaded),
// B.52.4 (PVC, 3 loaded), B.52.3 (XLPE/EPR, 2 loaded) and B.52.5 (XLPE/EPR,
// 3 loaded): 20 °C ground, soil thermal resistivity 2.5 K·m/W.
// Column 3, copper: Table B.52.2 method D1 (PVC, 2 loaded conductors), published figures; reference rows 300 mm2
// (408 A; published 379 A).
constexpr QVCableIzData kCuD3[] = {
    QVE_MM2(1.5, 22),  QVE_MM2(2.5, 29),  QVE_MM2(4, 37),    QVE_MM2(6, 46),    QVE_MM2(10, 60),  QVE_MM2(16, 78),
    QVE_MM2(25, 99),   QVE_MM2(35, 119),  QVE_MM2(50, 140),  QVE_MM2(70, 173),  QVE_MM2(95, 204), QVE_MM2(120, 231),
    QVE_MM2(150, 261), QVE_MM2(185, 292), QVE_MM2(240, 336), QVE_MM2(300, 408), QVE_IZ_END};
// Column 4, copper: Table B.52.4 method D1 (PVC, 3 loaded conductors), published figures.
constexpr QVCableIzData kCuD4[] = {
    QVE_MM2(1.5, 18),  QVE_MM2(2.5, 24),  QVE_MM2(4, 30),    QVE_MM2(6, 38),    QVE_MM2(10, 50),  QVE_MM2(16, 64),
    QVE_MM2(25, 82),   QVE_MM2(35, 98),   QVE_MM2(50, 116),  QVE_MM2(70, 143),  QVE_MM2(95, 169), QVE_MM2(120, 192),
    QVE_MM2(150, 217), QVE_MM2(185, 243), QVE_MM2(240, 280), QVE_MM2(300, 316), QVE_IZ_END};
// Column 5, copper: Table B.52.3 method D1 (XLPE/EPR, 2 loaded conductors), published figures; reference rows 1.5
// mm2, 300 mm2 (26 A, 474 A; published 25 A, 446 A).
constexpr QVCableIzData kCuD5[] = {
    QVE_MM2(1.5, 26),  QVE_MM2(2.5, 33),  QVE_MM2(4, 43),    QVE_MM2(6, 53),    QVE_MM2(10, 71),  QVE_MM2(16, 91),
    QVE_MM2(25, 116),  QVE_MM2(35, 139),  QVE_MM2(50, 164),  QVE_MM2(70, 203),  QVE_MM2(95, 239), QVE_MM2(120, 271),
    QVE_MM2(150, 306), QVE_MM2(185, 343), QVE_MM2(240, 395), QVE_MM2(300, 474), QVE_IZ_END};
// Column 6, copper: Table B.52.5 method D1 (XLPE/EPR, 3 loaded conductors), published figures.
constexpr QVCableIzData kCuD6[] = {
    QVE_MM2(1.5, 21),  QVE_MM2(2.5, 28),  QVE_MM2(4, 36),    QVE_MM2(6, 44),    QVE_MM2(10, 58),  QVE_MM2(16, 75),
    QVE_MM2(25, 96),   QVE_MM2(35, 115),  QVE_MM2(50, 135),  QVE_MM2(70, 167),  QVE_MM2(95, 197), QVE_MM2(120, 223),
    QVE_MM2(150, 251), QVE_MM2(185, 281), QVE_MM2(240, 324), QVE_MM2(300, 365), QVE_IZ_END};
// Column 3, aluminium: Table B.52.2 method D1 (PVC, 2 loaded conductors), published figures; reference rows 300
// mm2 (313 A; published 296 A).
constexpr QVCableIzData kAlD3[] = {QVE_MM2(2.5, 22),  QVE_MM2(4, 29),    QVE_MM2(6, 36),    QVE_MM2(10, 47),
                                   QVE_MM2(16, 61),   QVE_MM2(25, 77),   QVE_MM2(35, 93),   QVE_MM2(50, 109),
                                   QVE_MM2(70, 135),  QVE_MM2(95, 159),  QVE_MM2(120, 180), QVE_MM2(150, 204),
                                   QVE_MM2(185, 228), QVE_MM2(240, 262), QVE_MM2(300, 313), QVE_IZ_END};
// Column 4, aluminium: Table B.52.4 method D1 (PVC, 3 loaded conductors), published figures.
constexpr QVCableIzData kAlD4[] = {QVE_MM2(2.5, 18.5), QVE_MM2(4, 24),    QVE_MM2(6, 30),    QVE_MM2(10, 39),
                                   QVE_MM2(16, 50),    QVE_MM2(25, 64),   QVE_MM2(35, 77),   QVE_MM2(50, 91),
                                   QVE_MM2(70, 112),   QVE_MM2(95, 132),  QVE_MM2(120, 150), QVE_MM2(150, 169),
                                   QVE_MM2(185, 190),  QVE_MM2(240, 218), QVE_MM2(300, 247), QVE_IZ_END};
// Column 5, aluminium: Table B.52.3 method D1 (XLPE/EPR, 2 loaded conductors), published figures.
constexpr QVCableIzData kAlD5[] = {QVE_MM2(2.5, 26),  QVE_MM2(4, 33),    QVE_MM2(6, 42),    QVE_MM2(10, 55),
                                   QVE_MM2(16, 71),   QVE_MM2(25, 90),   QVE_MM2(35, 108),  QVE_MM2(50, 128),
                                   QVE_MM2(70, 158),  QVE_MM2(95, 186),  QVE_MM2(120, 211), QVE_MM2(150, 238),
                                   QVE_MM2(185, 267), QVE_MM2(240, 307), QVE_MM2(300, 346), QVE_IZ_END};
// Column 6, aluminium: Table B.52.5 method D1 (XLPE/EPR, 3 loaded conductors), published figures.
constexpr QVCableIzData kAlD6[] = {QVE_MM2(2.5, 22),  QVE_MM2(4, 28),    QVE_MM2(6, 35),    QVE_MM2(10, 46),
                                   QVE_MM2(16, 59),   QVE_MM2(25, 75),   QVE_MM2(35, 90),   QVE_MM2(50, 106),
                                   QVE_MM2(70, 130),  QVE_MM2(95, 154),  QVE_MM2(120, 174), QVE_MM2(150, 197),
                                   QVE_MM2(185, 220), QVE_MM2(240, 253), QVE_MM2(300, 286), QVE_IZ_END};

constexpr const QVCableIzData* kPart1Cu[] = {kCuCol2, kCuCol3, kCuCol4,  kCuCol5,  kCuCol6,  kCuCol7,
                                             kCuCol8, kCuCol9, kCuCol10, kCuCol11, kCuCol12, kCuCol13};
constexpr const QVCableIzData* kPart1Al[] = {kAlCol2, kAlCol3, kAlCol4,  kAlCol5,  kAlCol6,  kAlCol7,
                                             kAlCol8, kAlCol9, kAlCol10, kAlCol11, kAlCol12, kAlCol13};
constexpr const QVCableIzData* kPart2Cu[] = {kCuD3, kCuD4, kCuD5, kCuD6};
constexpr const QVCableIzData* kPart2Al[] = {kAlD3, kAlD4, kAlD5, kAlD6};

} // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material)
{
    if (material != 1 && material != 2)
        return nullptr;
    if (part == 1 && column >= 2 && column <= 13)
        return (material == 1 ? kPart1Cu : kPart1Al)[column - 2];
    if (part == 2 && column >= 3 && column <= 6)
        return (material == 1 ? kPart2Cu : kPart2Al)[column - 3];
    return nullptr;
}

} // namespace qv::elec::detail::iec60364
