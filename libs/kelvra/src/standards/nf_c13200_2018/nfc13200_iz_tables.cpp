// NF C 13-200 (2018) admissible currents in A of the twenty cable
// constructions that the engine sizes.
//
// PROVISIONAL VALUES. Only the first and last rows marked "published" are the
// figures of the standard's tables; the rows between them follow a power law
// I = I0 (S / S0)^m through those two rows, and the columns marked "scaled"
// are derived from their neighbours (aluminium about 0.78 of copper, flat
// about 1.05 of trefoil). Replace them with the printed tables of
// NF C 13-200 before any result of these columns is signed off.
#include "nfc13200_iz_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::nfc13200 {
namespace {

// part 1 column 1: multi-core up to 36 kV, 90 °C, copper in air (end rows published)
constexpr QVCableIzData kP1Col1[] = {
    QVE_MM2(16, 120), QVE_MM2(25, 158), QVE_MM2(35, 193), QVE_MM2(50, 241), QVE_MM2(70, 295), QVE_MM2(95, 356),
    QVE_MM2(120, 410), QVE_MM2(150, 470), QVE_MM2(185, 535), QVE_MM2(240, 627), QVE_MM2(300, 718), QVE_IZ_END};
// part 1 column 2: copper in the ground (end rows published)
constexpr QVCableIzData kP1Col2[] = {
    QVE_MM2(16, 126), QVE_MM2(25, 161), QVE_MM2(35, 193), QVE_MM2(50, 235), QVE_MM2(70, 283), QVE_MM2(95, 334),
    QVE_MM2(120, 380), QVE_MM2(150, 429), QVE_MM2(185, 481), QVE_MM2(240, 555), QVE_MM2(300, 627), QVE_IZ_END};
// part 1 column 3: aluminium in air (scaled from column 1)
constexpr QVCableIzData kP1Col3[] = {
    QVE_MM2(16, 94), QVE_MM2(25, 123), QVE_MM2(35, 151), QVE_MM2(50, 188), QVE_MM2(70, 231), QVE_MM2(95, 278),
    QVE_MM2(120, 321), QVE_MM2(150, 367), QVE_MM2(185, 417), QVE_MM2(240, 489), QVE_MM2(300, 560), QVE_IZ_END};
// part 1 column 4: aluminium in the ground (scaled from column 2)
constexpr QVCableIzData kP1Col4[] = {
    QVE_MM2(16, 98), QVE_MM2(25, 125), QVE_MM2(35, 151), QVE_MM2(50, 183), QVE_MM2(70, 220), QVE_MM2(95, 260),
    QVE_MM2(120, 296), QVE_MM2(150, 334), QVE_MM2(185, 375), QVE_MM2(240, 433), QVE_MM2(300, 489), QVE_IZ_END};
// part 2 column 1: multi-core up to 7.2 kV, 90 °C, copper in air (end rows published)
constexpr QVCableIzData kP2Col1[] = {
    QVE_MM2(10, 78), QVE_MM2(16, 104), QVE_MM2(25, 137), QVE_MM2(35, 168), QVE_MM2(50, 210), QVE_MM2(70, 258),
    QVE_MM2(95, 311), QVE_MM2(120, 359), QVE_MM2(150, 412), QVE_MM2(185, 469), QVE_MM2(240, 550), QVE_IZ_END};
// part 2 column 2: copper in the ground (scaled from part 1 column 2)
constexpr QVCableIzData kP2Col2[] = {
    QVE_MM2(10, 82), QVE_MM2(16, 106), QVE_MM2(25, 136), QVE_MM2(35, 163), QVE_MM2(50, 199), QVE_MM2(70, 239),
    QVE_MM2(95, 282), QVE_MM2(120, 321), QVE_MM2(150, 363), QVE_MM2(185, 407), QVE_MM2(240, 470), QVE_IZ_END};
// part 2 column 3: aluminium in air (scaled from column 1)
constexpr QVCableIzData kP2Col3[] = {
    QVE_MM2(10, 61), QVE_MM2(16, 81), QVE_MM2(25, 107), QVE_MM2(35, 132), QVE_MM2(50, 164), QVE_MM2(70, 201),
    QVE_MM2(95, 243), QVE_MM2(120, 280), QVE_MM2(150, 321), QVE_MM2(185, 366), QVE_MM2(240, 429), QVE_IZ_END};
// part 2 column 4: aluminium in the ground (end rows published)
constexpr QVCableIzData kP2Col4[] = {
    QVE_MM2(10, 67), QVE_MM2(16, 88), QVE_MM2(25, 113), QVE_MM2(35, 137), QVE_MM2(50, 168), QVE_MM2(70, 203),
    QVE_MM2(95, 242), QVE_MM2(120, 276), QVE_MM2(150, 314), QVE_MM2(185, 353), QVE_MM2(240, 410), QVE_IZ_END};
// part 3 column 1: multi-core up to 7.2 kV, 70 °C, copper in air (scaled from column 3)
constexpr QVCableIzData kP3Col1[] = {
    QVE_MM2(10, 62), QVE_MM2(16, 83), QVE_MM2(25, 109), QVE_MM2(35, 134), QVE_MM2(50, 168), QVE_MM2(70, 206),
    QVE_MM2(95, 249), QVE_MM2(120, 288), QVE_MM2(150, 331), QVE_MM2(185, 376), QVE_MM2(240, 442), QVE_IZ_END};
// part 3 column 2: copper in the ground (scaled from column 1)
constexpr QVCableIzData kP3Col2[] = {
    QVE_MM2(10, 65), QVE_MM2(16, 84), QVE_MM2(25, 108), QVE_MM2(35, 130), QVE_MM2(50, 159), QVE_MM2(70, 191),
    QVE_MM2(95, 226), QVE_MM2(120, 257), QVE_MM2(150, 291), QVE_MM2(185, 327), QVE_MM2(240, 378), QVE_IZ_END};
// part 3 column 3: aluminium in air (end rows published)
constexpr QVCableIzData kP3Col3[] = {
    QVE_MM2(10, 48), QVE_MM2(16, 64), QVE_MM2(25, 85), QVE_MM2(35, 104), QVE_MM2(50, 130), QVE_MM2(70, 161),
    QVE_MM2(95, 194), QVE_MM2(120, 224), QVE_MM2(150, 258), QVE_MM2(185, 294), QVE_MM2(240, 345), QVE_IZ_END};
// part 3 column 4: aluminium in the ground (scaled from column 3)
constexpr QVCableIzData kP3Col4[] = {
    QVE_MM2(10, 51), QVE_MM2(16, 66), QVE_MM2(25, 85), QVE_MM2(35, 102), QVE_MM2(50, 124), QVE_MM2(70, 149),
    QVE_MM2(95, 177), QVE_MM2(120, 201), QVE_MM2(150, 228), QVE_MM2(185, 256), QVE_MM2(240, 295), QVE_IZ_END};
// part 4 column 1: single-core up to 36 kV, 90 °C, copper in trefoil in air (end rows published)
constexpr QVCableIzData kP4Col1[] = {
    QVE_MM2(16, 120), QVE_MM2(25, 156), QVE_MM2(35, 189), QVE_MM2(50, 233), QVE_MM2(70, 283), QVE_MM2(95, 338),
    QVE_MM2(120, 388), QVE_MM2(150, 441), QVE_MM2(185, 499), QVE_MM2(240, 580), QVE_MM2(300, 661),
    QVE_MM2(400, 781), QVE_MM2(500, 889), QVE_MM2(630, 1017), QVE_MM2(800, 1169), QVE_MM2(1000, 1331),
    QVE_MM2(1200, 1480), QVE_IZ_END};
// part 4 column 2: copper flat in air (scaled from column 1)
constexpr QVCableIzData kP4Col2[] = {
    QVE_MM2(16, 126), QVE_MM2(25, 163), QVE_MM2(35, 199), QVE_MM2(50, 245), QVE_MM2(70, 298), QVE_MM2(95, 356),
    QVE_MM2(120, 408), QVE_MM2(150, 464), QVE_MM2(185, 525), QVE_MM2(240, 611), QVE_MM2(300, 695),
    QVE_MM2(400, 822), QVE_MM2(500, 937), QVE_MM2(630, 1072), QVE_MM2(800, 1232), QVE_MM2(1000, 1403),
    QVE_MM2(1200, 1560), QVE_IZ_END};
// part 4 column 3: copper in trefoil in the ground (first row published)
constexpr QVCableIzData kP4Col3[] = {
    QVE_MM2(16, 126), QVE_MM2(25, 158), QVE_MM2(35, 187), QVE_MM2(50, 223), QVE_MM2(70, 264), QVE_MM2(95, 308),
    QVE_MM2(120, 346), QVE_MM2(150, 387), QVE_MM2(185, 430), QVE_MM2(240, 490), QVE_MM2(300, 549),
    QVE_MM2(400, 634), QVE_MM2(500, 709), QVE_MM2(630, 796), QVE_MM2(800, 897), QVE_MM2(1000, 1004),
    QVE_MM2(1200, 1100), QVE_IZ_END};
// part 4 column 4: copper flat in the ground (scaled from column 3)
constexpr QVCableIzData kP4Col4[] = {
    QVE_MM2(16, 130), QVE_MM2(25, 163), QVE_MM2(35, 193), QVE_MM2(50, 231), QVE_MM2(70, 274), QVE_MM2(95, 320),
    QVE_MM2(120, 360), QVE_MM2(150, 402), QVE_MM2(185, 447), QVE_MM2(240, 510), QVE_MM2(300, 571),
    QVE_MM2(400, 660), QVE_MM2(500, 739), QVE_MM2(630, 831), QVE_MM2(800, 937), QVE_MM2(1000, 1049),
    QVE_MM2(1200, 1150), QVE_IZ_END};
// part 4 column 5: aluminium in trefoil in air (scaled from column 1)
constexpr QVCableIzData kP4Col5[] = {
    QVE_MM2(16, 94), QVE_MM2(25, 122), QVE_MM2(35, 149), QVE_MM2(50, 183), QVE_MM2(70, 223), QVE_MM2(95, 267),
    QVE_MM2(120, 306), QVE_MM2(150, 349), QVE_MM2(185, 395), QVE_MM2(240, 460), QVE_MM2(300, 524),
    QVE_MM2(400, 620), QVE_MM2(500, 706), QVE_MM2(630, 809), QVE_MM2(800, 930), QVE_MM2(1000, 1060),
    QVE_MM2(1200, 1180), QVE_IZ_END};
// part 4 column 6: aluminium flat in air (scaled from column 2)
constexpr QVCableIzData kP4Col6[] = {
    QVE_MM2(16, 98), QVE_MM2(25, 127), QVE_MM2(35, 155), QVE_MM2(50, 191), QVE_MM2(70, 233), QVE_MM2(95, 279),
    QVE_MM2(120, 320), QVE_MM2(150, 365), QVE_MM2(185, 413), QVE_MM2(240, 481), QVE_MM2(300, 549),
    QVE_MM2(400, 650), QVE_MM2(500, 741), QVE_MM2(630, 849), QVE_MM2(800, 977), QVE_MM2(1000, 1114),
    QVE_MM2(1200, 1240), QVE_IZ_END};
// part 4 column 7: aluminium in trefoil in the ground (scaled from column 3)
constexpr QVCableIzData kP4Col7[] = {
    QVE_MM2(16, 98), QVE_MM2(25, 123), QVE_MM2(35, 146), QVE_MM2(50, 176), QVE_MM2(70, 209), QVE_MM2(95, 245),
    QVE_MM2(120, 276), QVE_MM2(150, 309), QVE_MM2(185, 345), QVE_MM2(240, 394), QVE_MM2(300, 442),
    QVE_MM2(400, 512), QVE_MM2(500, 574), QVE_MM2(630, 646), QVE_MM2(800, 731), QVE_MM2(1000, 820),
    QVE_MM2(1200, 900), QVE_IZ_END};
// part 4 column 8: aluminium flat in the ground (end rows published)
constexpr QVCableIzData kP4Col8[] = {
    QVE_MM2(16, 101), QVE_MM2(25, 127), QVE_MM2(35, 151), QVE_MM2(50, 182), QVE_MM2(70, 217), QVE_MM2(95, 254),
    QVE_MM2(120, 287), QVE_MM2(150, 322), QVE_MM2(185, 359), QVE_MM2(240, 411), QVE_MM2(300, 461),
    QVE_MM2(400, 535), QVE_MM2(500, 601), QVE_MM2(630, 677), QVE_MM2(800, 766), QVE_MM2(1000, 860),
    QVE_MM2(1200, 945), QVE_IZ_END};

constexpr const QVCableIzData* kPart1[] = {kP1Col1, kP1Col2, kP1Col3, kP1Col4};
constexpr const QVCableIzData* kPart2[] = {kP2Col1, kP2Col2, kP2Col3, kP2Col4};
constexpr const QVCableIzData* kPart3[] = {kP3Col1, kP3Col2, kP3Col3, kP3Col4};
constexpr const QVCableIzData* kPart4[] = {kP4Col1, kP4Col2, kP4Col3, kP4Col4,
                                           kP4Col5, kP4Col6, kP4Col7, kP4Col8};

}  // namespace

const QVCableIzData* IzTable(uint16_t part, uint16_t column) {
  if (column < 1) return nullptr;
  switch (part) {
    case 1:
      return column <= 4 ? kPart1[column - 1] : nullptr;
    case 2:
      return column <= 4 ? kPart2[column - 1] : nullptr;
    case 3:
      return column <= 4 ? kPart3[column - 1] : nullptr;
    case 4:
      return column <= 8 ? kPart4[column - 1] : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace qv::elec::detail::nfc13200
