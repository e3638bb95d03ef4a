// IEC 60364-5-52 admissible currents in A, conductors at 70 °C (PVC) or
// 90 °C (XLPE/EPR), 30 °C ambient air, 20 °C ground.
#include "iec60364_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::iec60364 {
namespace {

// --- Part 1: the simplified table of current-carrying capacities ---------
// (IEC 60364-5-52 simplified table, columns 2 to 13: each column groups the
// reference methods, numbers of loaded conductors and insulations that share
// its values). Copper.
constexpr QVCableIzData kCuCol2[] = {QVE_MM2(1.5, 13), QVE_MM2(2.5, 17.5), QVE_MM2(4, 23), QVE_MM2(6, 29),
                                    QVE_MM2(10, 39), QVE_MM2(16, 52), QVE_MM2(25, 68), QVE_IZ_END};
constexpr QVCableIzData kCuCol3[] = {QVE_MM2(1.5, 13.5), QVE_MM2(2.5, 18), QVE_MM2(4, 24), QVE_MM2(6, 31),
                                    QVE_MM2(10, 42), QVE_MM2(16, 56), QVE_MM2(25, 73), QVE_IZ_END};
constexpr QVCableIzData kCuCol4[] = {QVE_MM2(1.5, 14.5), QVE_MM2(2.5, 19.5), QVE_MM2(4, 26), QVE_MM2(6, 34),
                                    QVE_MM2(10, 46), QVE_MM2(16, 61), QVE_MM2(25, 80), QVE_IZ_END};
constexpr QVCableIzData kCuCol5[] = {QVE_MM2(1.5, 15.5), QVE_MM2(2.5, 21), QVE_MM2(4, 28), QVE_MM2(6, 36),
                                    QVE_MM2(10, 50), QVE_MM2(16, 68), QVE_MM2(25, 89), QVE_MM2(35, 110),
                                    QVE_MM2(50, 134), QVE_MM2(70, 171), QVE_MM2(95, 207), QVE_MM2(120, 239),
                                    QVE_IZ_END};
constexpr QVCableIzData kCuCol6[] = {
    QVE_MM2(1.5, 17),  QVE_MM2(2.5, 23),  QVE_MM2(4, 31),    QVE_MM2(6, 40),    QVE_MM2(10, 54),
    QVE_MM2(16, 73),   QVE_MM2(25, 95),   QVE_MM2(35, 117),  QVE_MM2(50, 141),  QVE_MM2(70, 179),
    QVE_MM2(95, 216),  QVE_MM2(120, 249), QVE_MM2(150, 285), QVE_MM2(185, 324), QVE_MM2(240, 380),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol7[] = {
    QVE_MM2(1.5, 18.5), QVE_MM2(2.5, 25),  QVE_MM2(4, 34),    QVE_MM2(6, 43),    QVE_MM2(10, 60),
    QVE_MM2(16, 80),    QVE_MM2(25, 101),  QVE_MM2(35, 126),  QVE_MM2(50, 153),  QVE_MM2(70, 196),
    QVE_MM2(95, 238),   QVE_MM2(120, 276), QVE_MM2(150, 318), QVE_MM2(185, 362), QVE_MM2(240, 424),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol8[] = {
    QVE_MM2(1.5, 19.5), QVE_MM2(2.5, 27),  QVE_MM2(4, 36),    QVE_MM2(6, 46),    QVE_MM2(10, 63),
    QVE_MM2(16, 85),    QVE_MM2(25, 110),  QVE_MM2(35, 137),  QVE_MM2(50, 167),  QVE_MM2(70, 213),
    QVE_MM2(95, 258),   QVE_MM2(120, 299), QVE_MM2(150, 344), QVE_MM2(185, 392), QVE_MM2(240, 461),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol9[] = {
    QVE_MM2(1.5, 22),  QVE_MM2(2.5, 30),  QVE_MM2(4, 40),    QVE_MM2(6, 51),    QVE_MM2(10, 70),
    QVE_MM2(16, 94),   QVE_MM2(25, 119),  QVE_MM2(35, 147),  QVE_MM2(50, 179),  QVE_MM2(70, 229),
    QVE_MM2(95, 278),  QVE_MM2(120, 322), QVE_MM2(150, 371), QVE_MM2(185, 424), QVE_MM2(240, 500),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol10[] = {
    QVE_MM2(1.5, 23),  QVE_MM2(2.5, 31),  QVE_MM2(4, 42),    QVE_MM2(6, 54),    QVE_MM2(10, 75),
    QVE_MM2(16, 100),  QVE_MM2(25, 127),  QVE_MM2(35, 158),  QVE_MM2(50, 192),  QVE_MM2(70, 246),
    QVE_MM2(95, 298),  QVE_MM2(120, 346), QVE_MM2(150, 395), QVE_MM2(185, 450), QVE_MM2(240, 538),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol11[] = {
    QVE_MM2(1.5, 24),  QVE_MM2(2.5, 33),  QVE_MM2(4, 45),    QVE_MM2(6, 58),    QVE_MM2(10, 80),
    QVE_MM2(16, 107),  QVE_MM2(25, 135),  QVE_MM2(35, 169),  QVE_MM2(50, 207),  QVE_MM2(70, 268),
    QVE_MM2(95, 328),  QVE_MM2(120, 382), QVE_MM2(150, 441), QVE_MM2(185, 506), QVE_MM2(240, 599),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol12[] = {
    QVE_MM2(1.5, 26),  QVE_MM2(2.5, 36),  QVE_MM2(4, 49),    QVE_MM2(6, 63),    QVE_MM2(10, 86),
    QVE_MM2(16, 115),  QVE_MM2(25, 149),  QVE_MM2(35, 185),  QVE_MM2(50, 225),  QVE_MM2(70, 289),
    QVE_MM2(95, 352),  QVE_MM2(120, 410), QVE_MM2(150, 473), QVE_MM2(185, 542), QVE_MM2(240, 641),
    QVE_IZ_END};
constexpr QVCableIzData kCuCol13[] = {QVE_MM2(25, 161),  QVE_MM2(35, 200),  QVE_MM2(50, 242),
                                     QVE_MM2(70, 310),  QVE_MM2(95, 377),  QVE_MM2(120, 437),
                                     QVE_MM2(150, 504), QVE_MM2(185, 575), QVE_MM2(240, 679), QVE_IZ_END};

// Simplified table, aluminium.
constexpr QVCableIzData kAlCol2[] = {QVE_MM2(2.5, 13.5), QVE_MM2(4, 17.5), QVE_MM2(6, 23), QVE_MM2(10, 31),
                                    QVE_MM2(16, 41), QVE_MM2(25, 53), QVE_IZ_END};
constexpr QVCableIzData kAlCol3[] = {QVE_MM2(2.5, 14), QVE_MM2(4, 18.5), QVE_MM2(6, 24), QVE_MM2(10, 32),
                                    QVE_MM2(16, 43), QVE_MM2(25, 57), QVE_IZ_END};
constexpr QVCableIzData kAlCol4[] = {QVE_MM2(2.5, 15), QVE_MM2(4, 20), QVE_MM2(6, 26), QVE_MM2(10, 36),
                                    QVE_MM2(16, 48), QVE_MM2(25, 63), QVE_IZ_END};
constexpr QVCableIzData kAlCol5[] = {QVE_MM2(2.5, 16.5), QVE_MM2(4, 22), QVE_MM2(6, 28),  QVE_MM2(10, 39),
                                    QVE_MM2(16, 53),    QVE_MM2(25, 70), QVE_MM2(35, 86), QVE_MM2(50, 104),
                                    QVE_MM2(70, 133),   QVE_MM2(95, 161), QVE_MM2(120, 186), QVE_IZ_END};
constexpr QVCableIzData kAlCol6[] = {
    QVE_MM2(2.5, 18.5), QVE_MM2(4, 25),    QVE_MM2(6, 32),    QVE_MM2(10, 44),   QVE_MM2(16, 58),
    QVE_MM2(25, 73),    QVE_MM2(35, 90),   QVE_MM2(50, 110),  QVE_MM2(70, 140),  QVE_MM2(95, 170),
    QVE_MM2(120, 197),  QVE_MM2(150, 226), QVE_MM2(185, 256), QVE_MM2(240, 300), QVE_IZ_END};
constexpr QVCableIzData kAlCol7[] = {
    QVE_MM2(2.5, 19.5), QVE_MM2(4, 26),    QVE_MM2(6, 33),    QVE_MM2(10, 46),   QVE_MM2(16, 61),
    QVE_MM2(25, 78),    QVE_MM2(35, 96),   QVE_MM2(50, 117),  QVE_MM2(70, 150),  QVE_MM2(95, 183),
    QVE_MM2(120, 212),  QVE_MM2(150, 245), QVE_MM2(185, 280), QVE_MM2(240, 330), QVE_IZ_END};
constexpr QVCableIzData kAlCol8[] = {
    QVE_MM2(2.5, 21),  QVE_MM2(4, 28),    QVE_MM2(6, 36),    QVE_MM2(10, 49),   QVE_MM2(16, 66),
    QVE_MM2(25, 83),   QVE_MM2(35, 103),  QVE_MM2(50, 125),  QVE_MM2(70, 160),  QVE_MM2(95, 195),
    QVE_MM2(120, 226), QVE_MM2(150, 261), QVE_MM2(185, 298), QVE_MM2(240, 352), QVE_IZ_END};
constexpr QVCableIzData kAlCol9[] = {
    QVE_MM2(2.5, 23),  QVE_MM2(4, 31),    QVE_MM2(6, 39),    QVE_MM2(10, 54),   QVE_MM2(16, 73),
    QVE_MM2(25, 90),   QVE_MM2(35, 112),  QVE_MM2(50, 136),  QVE_MM2(70, 174),  QVE_MM2(95, 211),
    QVE_MM2(120, 245), QVE_MM2(150, 283), QVE_MM2(185, 323), QVE_MM2(240, 382), QVE_IZ_END};
constexpr QVCableIzData kAlCol10[] = {
    QVE_MM2(2.5, 24),  QVE_MM2(4, 32),    QVE_MM2(6, 42),    QVE_MM2(10, 58),   QVE_MM2(16, 77),
    QVE_MM2(25, 97),   QVE_MM2(35, 120),  QVE_MM2(50, 146),  QVE_MM2(70, 187),  QVE_MM2(95, 227),
    QVE_MM2(120, 263), QVE_MM2(150, 304), QVE_MM2(185, 347), QVE_MM2(240, 409), QVE_IZ_END};
constexpr QVCableIzData kAlCol11[] = {
    QVE_MM2(2.5, 26),  QVE_MM2(4, 35),    QVE_MM2(6, 45),    QVE_MM2(10, 62),   QVE_MM2(16, 84),
    QVE_MM2(25, 101),  QVE_MM2(35, 126),  QVE_MM2(50, 154),  QVE_MM2(70, 198),  QVE_MM2(95, 241),
    QVE_MM2(120, 280), QVE_MM2(150, 324), QVE_MM2(185, 371), QVE_MM2(240, 439), QVE_IZ_END};
constexpr QVCableIzData kAlCol12[] = {
    QVE_MM2(2.5, 28),  QVE_MM2(4, 38),    QVE_MM2(6, 49),    QVE_MM2(10, 67),   QVE_MM2(16, 90),
    QVE_MM2(25, 108),  QVE_MM2(35, 135),  QVE_MM2(50, 164),  QVE_MM2(70, 211),  QVE_MM2(95, 257),
    QVE_MM2(120, 300), QVE_MM2(150, 346), QVE_MM2(185, 397), QVE_MM2(240, 470), QVE_IZ_END};
constexpr QVCableIzData kAlCol13[] = {QVE_MM2(25, 121),  QVE_MM2(35, 150),  QVE_MM2(50, 184),
                                     QVE_MM2(70, 237),  QVE_MM2(95, 289),  QVE_MM2(120, 337),
                                     QVE_MM2(150, 389), QVE_MM2(185, 447), QVE_MM2(240, 530), QVE_IZ_END};

// --- Part 2: buried cables, reference method D ----------------------------
// Columns 3 to 6: Table B.52.2 (PVC, 2 loaded), B.52.4 (PVC, 3 loaded),
// B.52.3 (XLPE/EPR, 2 loaded), B.52.5 (XLPE/EPR, 3 loaded), method D column,
// 20 °C ground, soil thermal resistivity 2.5 K·m/W, as the engine has always
// held them (the figures of the method D column before it was split into D1
// and D2).
constexpr QVCableIzData kCuD3[] = {
    QVE_MM2(1.5, 22),  QVE_MM2(2.5, 29),  QVE_MM2(4, 38),    QVE_MM2(6, 47),    QVE_MM2(10, 63),
    QVE_MM2(16, 81),   QVE_MM2(25, 104),  QVE_MM2(35, 125),  QVE_MM2(50, 148),  QVE_MM2(70, 183),
    QVE_MM2(95, 216),  QVE_MM2(120, 246), QVE_MM2(150, 278), QVE_MM2(185, 312), QVE_MM2(240, 361),
    QVE_MM2(300, 408), QVE_IZ_END};
constexpr QVCableIzData kCuD4[] = {
    QVE_MM2(1.5, 18),  QVE_MM2(2.5, 24),  QVE_MM2(4, 31),    QVE_MM2(6, 39),    QVE_MM2(10, 52),
    QVE_MM2(16, 67),   QVE_MM2(25, 86),   QVE_MM2(35, 103),  QVE_MM2(50, 122),  QVE_MM2(70, 151),
    QVE_MM2(95, 179),  QVE_MM2(120, 203), QVE_MM2(150, 230), QVE_MM2(185, 258), QVE_MM2(240, 297),
    QVE_MM2(300, 336), QVE_IZ_END};
constexpr QVCableIzData kCuD5[] = {
    QVE_MM2(1.5, 26),  QVE_MM2(2.5, 34),  QVE_MM2(4, 44),    QVE_MM2(6, 56),    QVE_MM2(10, 73),
    QVE_MM2(16, 95),   QVE_MM2(25, 121),  QVE_MM2(35, 146),  QVE_MM2(50, 173),  QVE_MM2(70, 213),
    QVE_MM2(95, 252),  QVE_MM2(120, 287), QVE_MM2(150, 324), QVE_MM2(185, 363), QVE_MM2(240, 419),
    QVE_MM2(300, 474), QVE_IZ_END};
constexpr QVCableIzData kCuD6[] = {
    QVE_MM2(1.5, 22),  QVE_MM2(2.5, 29),  QVE_MM2(4, 37),    QVE_MM2(6, 46),    QVE_MM2(10, 61),
    QVE_MM2(16, 79),   QVE_MM2(25, 101),  QVE_MM2(35, 122),  QVE_MM2(50, 144),  QVE_MM2(70, 178),
    QVE_MM2(95, 211),  QVE_MM2(120, 240), QVE_MM2(150, 271), QVE_MM2(185, 304), QVE_MM2(240, 351),
    QVE_MM2(300, 396), QVE_IZ_END};
constexpr QVCableIzData kAlD3[] = {
    QVE_MM2(2.5, 22),  QVE_MM2(4, 29),    QVE_MM2(6, 36),    QVE_MM2(10, 48),   QVE_MM2(16, 62),
    QVE_MM2(25, 80),   QVE_MM2(35, 96),   QVE_MM2(50, 113),  QVE_MM2(70, 140),  QVE_MM2(95, 166),
    QVE_MM2(120, 189), QVE_MM2(150, 213), QVE_MM2(185, 240), QVE_MM2(240, 277), QVE_MM2(300, 313),
    QVE_IZ_END};
constexpr QVCableIzData kAlD4[] = {
    QVE_MM2(2.5, 18.5), QVE_MM2(4, 24),    QVE_MM2(6, 30),    QVE_MM2(10, 40),   QVE_MM2(16, 52),
    QVE_MM2(25, 66),    QVE_MM2(35, 80),   QVE_MM2(50, 94),   QVE_MM2(70, 117),  QVE_MM2(95, 138),
    QVE_MM2(120, 157),  QVE_MM2(150, 178), QVE_MM2(185, 200), QVE_MM2(240, 230), QVE_MM2(300, 260),
    QVE_IZ_END};
constexpr QVCableIzData kAlD5[] = {
    QVE_MM2(2.5, 26),  QVE_MM2(4, 34),    QVE_MM2(6, 42),    QVE_MM2(10, 56),   QVE_MM2(16, 73),
    QVE_MM2(25, 93),   QVE_MM2(35, 112),  QVE_MM2(50, 132),  QVE_MM2(70, 163),  QVE_MM2(95, 193),
    QVE_MM2(120, 220), QVE_MM2(150, 249), QVE_MM2(185, 279), QVE_MM2(240, 322), QVE_MM2(300, 364),
    QVE_IZ_END};
constexpr QVCableIzData kAlD6[] = {
    QVE_MM2(2.5, 22),  QVE_MM2(4, 29),    QVE_MM2(6, 36),    QVE_MM2(10, 47),   QVE_MM2(16, 61),
    QVE_MM2(25, 78),   QVE_MM2(35, 94),   QVE_MM2(50, 112),  QVE_MM2(70, 138),  QVE_MM2(95, 164),
    QVE_MM2(120, 186), QVE_MM2(150, 210), QVE_MM2(185, 236), QVE_MM2(240, 272), QVE_MM2(300, 308),
    QVE_IZ_END};

constexpr const QVCableIzData* kPart1Cu[] = {kCuCol2, kCuCol3,  kCuCol4,  kCuCol5,  kCuCol6,  kCuCol7,
                                             kCuCol8, kCuCol9,  kCuCol10, kCuCol11, kCuCol12, kCuCol13};
constexpr const QVCableIzData* kPart1Al[] = {kAlCol2, kAlCol3,  kAlCol4,  kAlCol5,  kAlCol6,  kAlCol7,
                                             kAlCol8, kAlCol9,  kAlCol10, kAlCol11, kAlCol12, kAlCol13};
constexpr const QVCableIzData* kPart2Cu[] = {kCuD3, kCuD4, kCuD5, kCuD6};
constexpr const QVCableIzData* kPart2Al[] = {kAlD3, kAlD4, kAlD5, kAlD6};

}  // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material) {
  if (material != 1 && material != 2) return nullptr;
  if (part == 1 && column >= 2 && column <= 13) return (material == 1 ? kPart1Cu : kPart1Al)[column - 2];
  if (part == 2 && column >= 3 && column <= 6) return (material == 1 ? kPart2Cu : kPart2Al)[column - 3];
  return nullptr;
}

}  // namespace qv::elec::detail::iec60364
