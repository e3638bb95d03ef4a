// NF C 15-100 (2015) admissible currents in A, conductors at 70 °C (PVC) or
// 90 °C (PR: XLPE or EPR).
#include "nfc15100_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::nfc15100 {
namespace {

// --- Part 1: NF C 15-100 Table B.52.1 (simplified table of current-carrying
// capacities, reference methods B, C, E and F, 30 °C ambient air), copper. ---
constexpr QVCableIzData kCuCol1[] = {
    QVE_MM2(1.5, 15.5), QVE_MM2(2.5, 21), QVE_MM2(4, 28), QVE_MM2(6, 36), QVE_MM2(10, 50), QVE_MM2(16, 68),
    QVE_MM2(25, 89), QVE_MM2(35, 110), QVE_MM2(50, 134), QVE_MM2(70, 171), QVE_MM2(95, 207), QVE_MM2(120, 239), QVE_IZ_END};
constexpr QVCableIzData kCuCol2[] = {
    QVE_MM2(1.5, 17.5), QVE_MM2(2.5, 24), QVE_MM2(4, 32), QVE_MM2(6, 41), QVE_MM2(10, 57), QVE_MM2(16, 76),
    QVE_MM2(25, 96), QVE_MM2(35, 119), QVE_MM2(50, 144), QVE_MM2(70, 184), QVE_MM2(95, 223), QVE_MM2(120, 259),
    QVE_MM2(150, 299), QVE_MM2(185, 341), QVE_MM2(240, 403), QVE_MM2(300, 464), QVE_IZ_END};
constexpr QVCableIzData kCuCol3[] = {
    QVE_MM2(1.5, 18.5), QVE_MM2(2.5, 25), QVE_MM2(4, 34), QVE_MM2(6, 43), QVE_MM2(10, 60), QVE_MM2(16, 80),
    QVE_MM2(25, 101), QVE_MM2(35, 126), QVE_MM2(50, 153), QVE_MM2(70, 196), QVE_MM2(95, 238), QVE_MM2(120, 276),
    QVE_MM2(150, 319), QVE_MM2(185, 364), QVE_MM2(240, 430), QVE_MM2(300, 497), QVE_IZ_END};
constexpr QVCableIzData kCuCol4[] = {
    QVE_MM2(1.5, 19.5), QVE_MM2(2.5, 27), QVE_MM2(4, 36), QVE_MM2(6, 46), QVE_MM2(10, 63), QVE_MM2(16, 85),
    QVE_MM2(25, 112), QVE_MM2(35, 138), QVE_MM2(50, 168), QVE_MM2(70, 213), QVE_MM2(95, 258), QVE_MM2(120, 299),
    QVE_MM2(150, 344), QVE_MM2(185, 392), QVE_MM2(240, 461), QVE_MM2(300, 530), QVE_MM2(400, 656),
    QVE_MM2(500, 749), QVE_MM2(630, 855), QVE_IZ_END};
constexpr QVCableIzData kCuCol5[] = {
    QVE_MM2(1.5, 22), QVE_MM2(2.5, 30), QVE_MM2(4, 40), QVE_MM2(6, 51), QVE_MM2(10, 70), QVE_MM2(16, 94),
    QVE_MM2(25, 119), QVE_MM2(35, 147), QVE_MM2(50, 179), QVE_MM2(70, 229), QVE_MM2(95, 278), QVE_MM2(120, 322),
    QVE_MM2(150, 371), QVE_MM2(185, 424), QVE_MM2(240, 500), QVE_MM2(300, 576), QVE_IZ_END};
constexpr QVCableIzData kCuCol6[] = {
    QVE_MM2(1.5, 23), QVE_MM2(2.5, 31), QVE_MM2(4, 42), QVE_MM2(6, 54), QVE_MM2(10, 75), QVE_MM2(16, 100),
    QVE_MM2(25, 127), QVE_MM2(35, 158), QVE_MM2(50, 192), QVE_MM2(70, 246), QVE_MM2(95, 298), QVE_MM2(120, 346),
    QVE_MM2(150, 395), QVE_MM2(185, 450), QVE_MM2(240, 538), QVE_MM2(300, 621), QVE_MM2(400, 754),
    QVE_MM2(500, 868), QVE_MM2(630, 1005), QVE_IZ_END};
constexpr QVCableIzData kCuCol7[] = {
    QVE_MM2(1.5, 24), QVE_MM2(2.5, 33), QVE_MM2(4, 45), QVE_MM2(6, 58), QVE_MM2(10, 80), QVE_MM2(16, 107),
    QVE_MM2(25, 138), QVE_MM2(35, 169), QVE_MM2(50, 207), QVE_MM2(70, 268), QVE_MM2(95, 328), QVE_MM2(120, 382),
    QVE_MM2(150, 441), QVE_MM2(185, 506), QVE_MM2(240, 599), QVE_MM2(300, 693), QVE_MM2(400, 825),
    QVE_MM2(500, 946), QVE_MM2(630, 1088), QVE_IZ_END};
constexpr QVCableIzData kCuCol8[] = {
    QVE_MM2(1.5, 26), QVE_MM2(2.5, 36), QVE_MM2(4, 49), QVE_MM2(6, 63), QVE_MM2(10, 86), QVE_MM2(16, 115),
    QVE_MM2(25, 149), QVE_MM2(35, 185), QVE_MM2(50, 225), QVE_MM2(70, 289), QVE_MM2(95, 352), QVE_MM2(120, 410),
    QVE_MM2(150, 473), QVE_MM2(185, 542), QVE_MM2(240, 641), QVE_MM2(300, 741), QVE_IZ_END};
constexpr QVCableIzData kCuCol9[] = {
    QVE_MM2(25, 161), QVE_MM2(35, 200), QVE_MM2(50, 242), QVE_MM2(70, 310), QVE_MM2(95, 377), QVE_MM2(120, 437),
    QVE_MM2(150, 504), QVE_MM2(185, 575), QVE_MM2(240, 679), QVE_MM2(300, 783), QVE_MM2(400, 940),
    QVE_MM2(500, 1083), QVE_MM2(630, 1254), QVE_IZ_END};

// Table B.52.1, aluminium (from 10 mm²; column 9 from 25 mm²). Rows above 300 mm²
// are kept only for column 9, the one whose large sections are confirmed.
constexpr QVCableIzData kAlCol1[] = {
    QVE_MM2(10, 39), QVE_MM2(16, 53), QVE_MM2(25, 70), QVE_MM2(35, 86), QVE_MM2(50, 104), QVE_MM2(70, 133),
    QVE_MM2(95, 161), QVE_MM2(120, 186), QVE_IZ_END};
// Column 2 from 25 mm²: the values of the column's coefficient form
// (9.536 S^0.624), the lower of the figures found for these cells.
constexpr QVCableIzData kAlCol2[] = {
    QVE_MM2(10, 44), QVE_MM2(16, 59), QVE_MM2(25, 71), QVE_MM2(35, 88), QVE_MM2(50, 110), QVE_MM2(70, 135),
    QVE_MM2(95, 163), QVE_MM2(120, 189), QVE_MM2(150, 217), QVE_MM2(185, 248), QVE_MM2(240, 291), QVE_MM2(300, 335),
    QVE_IZ_END};
constexpr QVCableIzData kAlCol3[] = {
    QVE_MM2(10, 46), QVE_MM2(16, 61), QVE_MM2(25, 78), QVE_MM2(35, 96), QVE_MM2(50, 117), QVE_MM2(70, 150),
    QVE_MM2(95, 183), QVE_MM2(120, 212), QVE_MM2(150, 245), QVE_MM2(185, 280), QVE_MM2(240, 330),
    QVE_MM2(300, 381), QVE_IZ_END};
constexpr QVCableIzData kAlCol4[] = {
    QVE_MM2(10, 49), QVE_MM2(16, 66), QVE_MM2(25, 83), QVE_MM2(35, 103), QVE_MM2(50, 125), QVE_MM2(70, 160),
    QVE_MM2(95, 195), QVE_MM2(120, 226), QVE_MM2(150, 261), QVE_MM2(185, 298), QVE_MM2(240, 352),
    QVE_MM2(300, 406), QVE_IZ_END};
constexpr QVCableIzData kAlCol5[] = {
    QVE_MM2(10, 54), QVE_MM2(16, 73), QVE_MM2(25, 90), QVE_MM2(35, 112), QVE_MM2(50, 136), QVE_MM2(70, 174),
    QVE_MM2(95, 211), QVE_MM2(120, 245), QVE_MM2(150, 283), QVE_MM2(185, 323), QVE_MM2(240, 382),
    QVE_MM2(300, 440), QVE_IZ_END};
constexpr QVCableIzData kAlCol6[] = {
    QVE_MM2(10, 58), QVE_MM2(16, 77), QVE_MM2(25, 97), QVE_MM2(35, 120), QVE_MM2(50, 146), QVE_MM2(70, 187),
    QVE_MM2(95, 227), QVE_MM2(120, 263), QVE_MM2(150, 304), QVE_MM2(185, 347), QVE_MM2(240, 409),
    QVE_MM2(300, 471), QVE_IZ_END};
constexpr QVCableIzData kAlCol7[] = {
    QVE_MM2(10, 62), QVE_MM2(16, 84), QVE_MM2(25, 101), QVE_MM2(35, 126), QVE_MM2(50, 154), QVE_MM2(70, 198),
    QVE_MM2(95, 241), QVE_MM2(120, 280), QVE_MM2(150, 324), QVE_MM2(185, 371), QVE_MM2(240, 439),
    QVE_MM2(300, 508), QVE_IZ_END};
constexpr QVCableIzData kAlCol8[] = {
    QVE_MM2(10, 67), QVE_MM2(16, 91), QVE_MM2(25, 108), QVE_MM2(35, 135), QVE_MM2(50, 164), QVE_MM2(70, 211),
    QVE_MM2(95, 257), QVE_MM2(120, 300), QVE_MM2(150, 346), QVE_MM2(185, 397), QVE_MM2(240, 470),
    QVE_MM2(300, 543), QVE_IZ_END};
constexpr QVCableIzData kAlCol9[] = {
    QVE_MM2(25, 121), QVE_MM2(35, 150), QVE_MM2(50, 184), QVE_MM2(70, 237), QVE_MM2(95, 289), QVE_MM2(120, 337),
    QVE_MM2(150, 389), QVE_MM2(185, 447), QVE_MM2(240, 530), QVE_MM2(300, 613), QVE_MM2(400, 740),
    QVE_MM2(500, 856), QVE_MM2(630, 996), QVE_IZ_END};

// --- Part 2: NF C 15-100 Table B.52.1, reference method D (buried cables, 20 °C
// ground): 1 PVC 3 loaded, 2 PVC 2 loaded, 3 PR 3 loaded, 4 PR 2 loaded. ---
constexpr QVCableIzData kCuD1[] = {
    QVE_MM2(1.5, 26), QVE_MM2(2.5, 34), QVE_MM2(4, 44), QVE_MM2(6, 56), QVE_MM2(10, 74), QVE_MM2(16, 96),
    QVE_MM2(25, 123), QVE_MM2(35, 147), QVE_MM2(50, 174), QVE_MM2(70, 216), QVE_MM2(95, 256), QVE_MM2(120, 290),
    QVE_MM2(150, 328), QVE_MM2(185, 367), QVE_MM2(240, 424), QVE_MM2(300, 480), QVE_IZ_END};
constexpr QVCableIzData kCuD2[] = {
    QVE_MM2(1.5, 32), QVE_MM2(2.5, 42), QVE_MM2(4, 54), QVE_MM2(6, 67), QVE_MM2(10, 90), QVE_MM2(16, 116),
    QVE_MM2(25, 148), QVE_MM2(35, 178), QVE_MM2(50, 211), QVE_MM2(70, 261), QVE_MM2(95, 308), QVE_MM2(120, 351),
    QVE_MM2(150, 397), QVE_MM2(185, 445), QVE_MM2(240, 514), QVE_MM2(300, 581), QVE_IZ_END};
constexpr QVCableIzData kCuD3[] = {
    QVE_MM2(1.5, 31), QVE_MM2(2.5, 41), QVE_MM2(4, 53), QVE_MM2(6, 66), QVE_MM2(10, 87), QVE_MM2(16, 113),
    QVE_MM2(25, 144), QVE_MM2(35, 174), QVE_MM2(50, 206), QVE_MM2(70, 254), QVE_MM2(95, 301), QVE_MM2(120, 343),
    QVE_MM2(150, 387), QVE_MM2(185, 434), QVE_MM2(240, 501), QVE_MM2(300, 565), QVE_IZ_END};
constexpr QVCableIzData kCuD4[] = {
    QVE_MM2(1.5, 37), QVE_MM2(2.5, 48), QVE_MM2(4, 63), QVE_MM2(6, 80), QVE_MM2(10, 104), QVE_MM2(16, 136),
    QVE_MM2(25, 173), QVE_MM2(35, 208), QVE_MM2(50, 247), QVE_MM2(70, 304), QVE_MM2(95, 360), QVE_MM2(120, 410),
    QVE_MM2(150, 463), QVE_MM2(185, 518), QVE_MM2(240, 598), QVE_MM2(300, 677), QVE_IZ_END};
constexpr QVCableIzData kAlD1[] = {
    QVE_MM2(10, 57), QVE_MM2(16, 74), QVE_MM2(25, 94), QVE_MM2(35, 114), QVE_MM2(50, 134), QVE_MM2(70, 167),
    QVE_MM2(95, 197), QVE_MM2(120, 224), QVE_MM2(150, 254), QVE_MM2(185, 285), QVE_MM2(240, 328),
    QVE_MM2(300, 371), QVE_IZ_END};
constexpr QVCableIzData kAlD2[] = {
    QVE_MM2(10, 68), QVE_MM2(16, 88), QVE_MM2(25, 114), QVE_MM2(35, 137), QVE_MM2(50, 161), QVE_MM2(70, 200),
    QVE_MM2(95, 237), QVE_MM2(120, 270), QVE_MM2(150, 305), QVE_MM2(185, 343), QVE_MM2(240, 396),
    QVE_MM2(300, 447), QVE_IZ_END};
constexpr QVCableIzData kAlD3[] = {
    QVE_MM2(10, 67), QVE_MM2(16, 87), QVE_MM2(25, 111), QVE_MM2(35, 134), QVE_MM2(50, 160), QVE_MM2(70, 197),
    QVE_MM2(95, 234), QVE_MM2(120, 266), QVE_MM2(150, 300), QVE_MM2(185, 337), QVE_MM2(240, 388),
    QVE_MM2(300, 440), QVE_IZ_END};
constexpr QVCableIzData kAlD4[] = {
    QVE_MM2(10, 80), QVE_MM2(16, 104), QVE_MM2(25, 133), QVE_MM2(35, 160), QVE_MM2(50, 188), QVE_MM2(70, 233),
    QVE_MM2(95, 275), QVE_MM2(120, 314), QVE_MM2(150, 359), QVE_MM2(185, 398), QVE_MM2(240, 458),
    QVE_MM2(300, 520), QVE_IZ_END};

constexpr const QVCableIzData* kPart1Cu[] = {kCuCol1, kCuCol2, kCuCol3, kCuCol4, kCuCol5,
                                             kCuCol6, kCuCol7, kCuCol8, kCuCol9};
constexpr const QVCableIzData* kPart1Al[] = {kAlCol1, kAlCol2, kAlCol3, kAlCol4, kAlCol5,
                                             kAlCol6, kAlCol7, kAlCol8, kAlCol9};
constexpr const QVCableIzData* kPart2Cu[] = {kCuD1, kCuD2, kCuD3, kCuD4};
constexpr const QVCableIzData* kPart2Al[] = {kAlD1, kAlD2, kAlD3, kAlD4};

}  // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material) {
  if (material != 1 && material != 2) return nullptr;
  if (part == 1 && column >= 1 && column <= 9) return (material == 1 ? kPart1Cu : kPart1Al)[column - 1];
  if (part == 2 && column >= 1 && column <= 4) return (material == 1 ? kPart2Cu : kPart2Al)[column - 1];
  return nullptr;
}

}  // namespace qv::elec::detail::nfc15100
