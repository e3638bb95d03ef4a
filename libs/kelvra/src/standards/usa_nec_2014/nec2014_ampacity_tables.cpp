// NEC 2014 ampacity tables of Article 310 (A), sizes as conductor size codes.
//
// Table 310.15(B)(16) holds the published figures of the current editions
// (nec-ampacity.tsv; the sizing tests read a copy of that file and check every
// row against it). The other tables are not in the published data the engine
// is built from: they hold only reference rows, the values that the engine's
// interface fixes itself and that callers rely on. A size without a figure has
// no row (looking it up gives "size not in the table"); the row after such
// sizes is marked QV_IZROW_GAP_BELOW and a table that stops early ends with
// QVE_IZ_END_CUT, so that the sizing never answers with a size it cannot show
// to be the smallest. A column without any figure holds no row.
#include "nec2014_ampacity_tables.h"

#include "../install_design/qve_iz_table_rows.h"

namespace qv::elec::detail::nec2014 {
namespace {

// --- NEC 2014 Table 310.15(B)(16), not more than three current-carrying conductors in raceway, cable or earth, 30 °C ambient ---
// B16, column 1: copper 60 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity).
constexpr QVCableIzData kB16Col1[] = {{::qv::elec::AwgSize(14), 0u, 15},
                                      {::qv::elec::AwgSize(12), 0u, 20},
                                      {::qv::elec::AwgSize(10), 0u, 30},
                                      {::qv::elec::AwgSize(8), 0u, 40},
                                      {::qv::elec::AwgSize(6), 0u, 55},
                                      {::qv::elec::AwgSize(4), 0u, 70},
                                      {::qv::elec::AwgSize(3), 0u, 85},
                                      {::qv::elec::AwgSize(2), 0u, 95},
                                      {::qv::elec::AwgSize(1), 0u, 110},
                                      {::qv::elec::AwgZerosSize(1), 0u, 125},
                                      {::qv::elec::AwgZerosSize(2), 0u, 145},
                                      {::qv::elec::AwgZerosSize(3), 0u, 165},
                                      {::qv::elec::AwgZerosSize(4), 0u, 195},
                                      {::qv::elec::KcmilSize(250), 0u, 215},
                                      {::qv::elec::KcmilSize(300), 0u, 240},
                                      {::qv::elec::KcmilSize(350), 0u, 260},
                                      {::qv::elec::KcmilSize(400), 0u, 280},
                                      {::qv::elec::KcmilSize(500), 0u, 320},
                                      {::qv::elec::KcmilSize(600), 0u, 350},
                                      {::qv::elec::KcmilSize(700), 0u, 385},
                                      {::qv::elec::KcmilSize(750), 0u, 400},
                                      {::qv::elec::KcmilSize(800), 0u, 410},
                                      {::qv::elec::KcmilSize(900), 0u, 435},
                                      {::qv::elec::KcmilSize(1000), 0u, 455},
                                      {::qv::elec::KcmilSize(1250), 0u, 495},
                                      {::qv::elec::KcmilSize(1500), 0u, 525},
                                      {::qv::elec::KcmilSize(1750), 0u, 545},
                                      {::qv::elec::KcmilSize(2000), 0u, 555},
                                      QVE_IZ_END};
// B16, column 2: copper 75 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity).
constexpr QVCableIzData kB16Col2[] = {{::qv::elec::AwgSize(14), 0u, 20},
                                      {::qv::elec::AwgSize(12), 0u, 25},
                                      {::qv::elec::AwgSize(10), 0u, 35},
                                      {::qv::elec::AwgSize(8), 0u, 50},
                                      {::qv::elec::AwgSize(6), 0u, 65},
                                      {::qv::elec::AwgSize(4), 0u, 85},
                                      {::qv::elec::AwgSize(3), 0u, 100},
                                      {::qv::elec::AwgSize(2), 0u, 115},
                                      {::qv::elec::AwgSize(1), 0u, 130},
                                      {::qv::elec::AwgZerosSize(1), 0u, 150},
                                      {::qv::elec::AwgZerosSize(2), 0u, 175},
                                      {::qv::elec::AwgZerosSize(3), 0u, 200},
                                      {::qv::elec::AwgZerosSize(4), 0u, 230},
                                      {::qv::elec::KcmilSize(250), 0u, 255},
                                      {::qv::elec::KcmilSize(300), 0u, 285},
                                      {::qv::elec::KcmilSize(350), 0u, 310},
                                      {::qv::elec::KcmilSize(400), 0u, 335},
                                      {::qv::elec::KcmilSize(500), 0u, 380},
                                      {::qv::elec::KcmilSize(600), 0u, 420},
                                      {::qv::elec::KcmilSize(700), 0u, 460},
                                      {::qv::elec::KcmilSize(750), 0u, 475},
                                      {::qv::elec::KcmilSize(800), 0u, 490},
                                      {::qv::elec::KcmilSize(900), 0u, 520},
                                      {::qv::elec::KcmilSize(1000), 0u, 545},
                                      {::qv::elec::KcmilSize(1250), 0u, 590},
                                      {::qv::elec::KcmilSize(1500), 0u, 625},
                                      {::qv::elec::KcmilSize(1750), 0u, 650},
                                      {::qv::elec::KcmilSize(2000), 0u, 665},
                                      QVE_IZ_END};
// B16, column 3: copper 90 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity);
// reference rows 18 AWG. No figure for 16 AWG: absent.
constexpr QVCableIzData kB16Col3[] = {
    {::qv::elec::AwgSize(18), 0u, 14},      {::qv::elec::AwgSize(14), ::qv::elec::QV_IZROW_GAP_BELOW, 25},
    {::qv::elec::AwgSize(12), 0u, 30},      {::qv::elec::AwgSize(10), 0u, 40},
    {::qv::elec::AwgSize(8), 0u, 55},       {::qv::elec::AwgSize(6), 0u, 75},
    {::qv::elec::AwgSize(4), 0u, 95},       {::qv::elec::AwgSize(3), 0u, 115},
    {::qv::elec::AwgSize(2), 0u, 130},      {::qv::elec::AwgSize(1), 0u, 145},
    {::qv::elec::AwgZerosSize(1), 0u, 170}, {::qv::elec::AwgZerosSize(2), 0u, 195},
    {::qv::elec::AwgZerosSize(3), 0u, 225}, {::qv::elec::AwgZerosSize(4), 0u, 260},
    {::qv::elec::KcmilSize(250), 0u, 290},  {::qv::elec::KcmilSize(300), 0u, 320},
    {::qv::elec::KcmilSize(350), 0u, 350},  {::qv::elec::KcmilSize(400), 0u, 380},
    {::qv::elec::KcmilSize(500), 0u, 430},  {::qv::elec::KcmilSize(600), 0u, 475},
    {::qv::elec::KcmilSize(700), 0u, 520},  {::qv::elec::KcmilSize(750), 0u, 535},
    {::qv::elec::KcmilSize(800), 0u, 555},  {::qv::elec::KcmilSize(900), 0u, 585},
    {::qv::elec::KcmilSize(1000), 0u, 615}, {::qv::elec::KcmilSize(1250), 0u, 665},
    {::qv::elec::KcmilSize(1500), 0u, 705}, {::qv::elec::KcmilSize(1750), 0u, 735},
    {::qv::elec::KcmilSize(2000), 0u, 750}, QVE_IZ_END};
// B16, column 4: aluminium 60 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity).
constexpr QVCableIzData kB16Col4[] = {{::qv::elec::AwgSize(12), 0u, 15},      {::qv::elec::AwgSize(10), 0u, 25},
                                      {::qv::elec::AwgSize(8), 0u, 35},       {::qv::elec::AwgSize(6), 0u, 40},
                                      {::qv::elec::AwgSize(4), 0u, 55},       {::qv::elec::AwgSize(3), 0u, 65},
                                      {::qv::elec::AwgSize(2), 0u, 75},       {::qv::elec::AwgSize(1), 0u, 85},
                                      {::qv::elec::AwgZerosSize(1), 0u, 100}, {::qv::elec::AwgZerosSize(2), 0u, 115},
                                      {::qv::elec::AwgZerosSize(3), 0u, 130}, {::qv::elec::AwgZerosSize(4), 0u, 150},
                                      {::qv::elec::KcmilSize(250), 0u, 170},  {::qv::elec::KcmilSize(300), 0u, 195},
                                      {::qv::elec::KcmilSize(350), 0u, 210},  {::qv::elec::KcmilSize(400), 0u, 225},
                                      {::qv::elec::KcmilSize(500), 0u, 260},  {::qv::elec::KcmilSize(600), 0u, 285},
                                      {::qv::elec::KcmilSize(700), 0u, 315},  {::qv::elec::KcmilSize(750), 0u, 320},
                                      {::qv::elec::KcmilSize(800), 0u, 330},  {::qv::elec::KcmilSize(900), 0u, 355},
                                      {::qv::elec::KcmilSize(1000), 0u, 375}, {::qv::elec::KcmilSize(1250), 0u, 405},
                                      {::qv::elec::KcmilSize(1500), 0u, 435}, {::qv::elec::KcmilSize(1750), 0u, 455},
                                      {::qv::elec::KcmilSize(2000), 0u, 470}, QVE_IZ_END};
// B16, column 5: aluminium 75 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity).
constexpr QVCableIzData kB16Col5[] = {{::qv::elec::AwgSize(12), 0u, 20},      {::qv::elec::AwgSize(10), 0u, 30},
                                      {::qv::elec::AwgSize(8), 0u, 40},       {::qv::elec::AwgSize(6), 0u, 50},
                                      {::qv::elec::AwgSize(4), 0u, 65},       {::qv::elec::AwgSize(3), 0u, 75},
                                      {::qv::elec::AwgSize(2), 0u, 90},       {::qv::elec::AwgSize(1), 0u, 100},
                                      {::qv::elec::AwgZerosSize(1), 0u, 120}, {::qv::elec::AwgZerosSize(2), 0u, 135},
                                      {::qv::elec::AwgZerosSize(3), 0u, 155}, {::qv::elec::AwgZerosSize(4), 0u, 180},
                                      {::qv::elec::KcmilSize(250), 0u, 205},  {::qv::elec::KcmilSize(300), 0u, 230},
                                      {::qv::elec::KcmilSize(350), 0u, 250},  {::qv::elec::KcmilSize(400), 0u, 270},
                                      {::qv::elec::KcmilSize(500), 0u, 310},  {::qv::elec::KcmilSize(600), 0u, 340},
                                      {::qv::elec::KcmilSize(700), 0u, 375},  {::qv::elec::KcmilSize(750), 0u, 385},
                                      {::qv::elec::KcmilSize(800), 0u, 395},  {::qv::elec::KcmilSize(900), 0u, 425},
                                      {::qv::elec::KcmilSize(1000), 0u, 445}, {::qv::elec::KcmilSize(1250), 0u, 485},
                                      {::qv::elec::KcmilSize(1500), 0u, 520}, {::qv::elec::KcmilSize(1750), 0u, 545},
                                      {::qv::elec::KcmilSize(2000), 0u, 560}, QVE_IZ_END};
// B16, column 6: aluminium 90 °C: published figures (nec-ampacity.tsv, block nec_310_16_allowable_ampacity).
constexpr QVCableIzData kB16Col6[] = {{::qv::elec::AwgSize(12), 0u, 25},      {::qv::elec::AwgSize(10), 0u, 35},
                                      {::qv::elec::AwgSize(8), 0u, 45},       {::qv::elec::AwgSize(6), 0u, 55},
                                      {::qv::elec::AwgSize(4), 0u, 75},       {::qv::elec::AwgSize(3), 0u, 85},
                                      {::qv::elec::AwgSize(2), 0u, 100},      {::qv::elec::AwgSize(1), 0u, 115},
                                      {::qv::elec::AwgZerosSize(1), 0u, 135}, {::qv::elec::AwgZerosSize(2), 0u, 150},
                                      {::qv::elec::AwgZerosSize(3), 0u, 175}, {::qv::elec::AwgZerosSize(4), 0u, 205},
                                      {::qv::elec::KcmilSize(250), 0u, 230},  {::qv::elec::KcmilSize(300), 0u, 260},
                                      {::qv::elec::KcmilSize(350), 0u, 280},  {::qv::elec::KcmilSize(400), 0u, 305},
                                      {::qv::elec::KcmilSize(500), 0u, 350},  {::qv::elec::KcmilSize(600), 0u, 385},
                                      {::qv::elec::KcmilSize(700), 0u, 425},  {::qv::elec::KcmilSize(750), 0u, 435},
                                      {::qv::elec::KcmilSize(800), 0u, 445},  {::qv::elec::KcmilSize(900), 0u, 480},
                                      {::qv::elec::KcmilSize(1000), 0u, 500}, {::qv::elec::KcmilSize(1250), 0u, 545},
                                      {::qv::elec::KcmilSize(1500), 0u, 585}, {::qv::elec::KcmilSize(1750), 0u, 615},
                                      {::qv::elec::KcmilSize(2000), 0u, 630}, QVE_IZ_END};
// --- NEC 2014 Table 310.15(B)(17), single insulated conductors in free air, 30 °C ambient ---
// B17, column 1: copper 60 °C: reference rows 14 AWG. No figure for 12 AWG, 10 AWG, 8 AWG, 6 AWG, 4 AWG, 3 AWG, 2
// AWG, 1 AWG, 1/0 AWG, 2/0 AWG, 3/0 AWG, 4/0 AWG, 250 kcmil, 300 kcmil, 350 kcmil, 400 kcmil, 500 kcmil, 600
// kcmil, 700 kcmil, 750 kcmil, 800 kcmil, 900 kcmil, 1000 kcmil, 1250 kcmil, 1500 kcmil, 1750 kcmil, 2000 kcmil:
// absent (the column stops there).
constexpr QVCableIzData kB17Col1[] = {{::qv::elec::AwgSize(14), 0u, 25}, QVE_IZ_END_CUT};
// B17, column 2: copper 75 °C: no published figure; the column holds no row.
// B17, column 3: copper 90 °C: no published figure; the column holds no row.
// B17, column 4: aluminium 60 °C: no published figure; the column holds no row.
// B17, column 5: aluminium 75 °C: no published figure; the column holds no row.
// B17, column 6: aluminium 90 °C: no published figure; the column holds no row.
// --- NEC 2014 Table 310.15(B)(18), conductors rated 150 to 250 °C in raceway or cable, 40 °C ambient ---
// B18, column 1: copper 150 °C: reference rows 14 AWG. No figure for 12 AWG, 10 AWG, 8 AWG, 6 AWG, 4 AWG, 3 AWG,
// 2 AWG, 1 AWG, 1/0 AWG, 2/0 AWG, 3/0 AWG, 4/0 AWG: absent (the column stops there).
constexpr QVCableIzData kB18Col1[] = {{::qv::elec::AwgSize(14), 0u, 34}, QVE_IZ_END_CUT};
// B18, column 2: copper 200 °C: no published figure; the column holds no row.
// B18, column 3: copper 250 °C: no published figure; the column holds no row.
// B18, column 4: aluminium 150 °C: no published figure; the column holds no row.
// --- NEC 2014 Table 310.15(B)(19), conductors rated 150 to 250 °C in free air, 40 °C ambient ---
// B19, column 1: copper 150 °C: no published figure; the column holds no row.
// B19, column 2: copper 200 °C: no published figure; the column holds no row.
// B19, column 3: copper 250 °C: no published figure; the column holds no row.
// B19, column 4: aluminium 150 °C: no published figure; the column holds no row.
// --- NEC 2014 Table 310.15(B)(20), single insulated conductors supported on a messenger, 40 °C ambient ---
// B20, column 1: copper 75 °C: reference rows 8 AWG. No figure for 6 AWG, 4 AWG, 3 AWG, 2 AWG, 1 AWG, 1/0 AWG,
// 2/0 AWG, 3/0 AWG, 4/0 AWG, 250 kcmil, 300 kcmil, 350 kcmil, 400 kcmil, 500 kcmil, 600 kcmil, 700 kcmil, 750
// kcmil, 800 kcmil, 900 kcmil, 1000 kcmil: absent (the column stops there).
constexpr QVCableIzData kB20Col1[] = {{::qv::elec::AwgSize(8), 0u, 57}, QVE_IZ_END_CUT};
// B20, column 2: copper 90 °C: no published figure; the column holds no row.
// B20, column 3: aluminium 75 °C: no published figure; the column holds no row.
// B20, column 4: aluminium 90 °C: no published figure; the column holds no row.

constexpr const QVCableIzData* kPart1[] = {kB16Col1, kB16Col2, kB16Col3, kB16Col4, kB16Col5, kB16Col6};
constexpr const QVCableIzData* kPart2[] = {kB17Col1,     kIzNoFigures, kIzNoFigures,
                                           kIzNoFigures, kIzNoFigures, kIzNoFigures};
constexpr const QVCableIzData* kPart3[] = {kB18Col1, kIzNoFigures, kIzNoFigures, kIzNoFigures};
constexpr const QVCableIzData* kPart4[] = {kIzNoFigures, kIzNoFigures, kIzNoFigures, kIzNoFigures};
constexpr const QVCableIzData* kPart5[] = {kB20Col1, kIzNoFigures, kIzNoFigures, kIzNoFigures};

} // namespace

const QVCableIzData* AmpacityTable(uint16_t part, uint16_t column)
{
    if (column < 1)
        return nullptr;
    switch (part) {
    case 1: return column <= 6 ? kPart1[column - 1] : nullptr;
    case 2: return column <= 6 ? kPart2[column - 1] : nullptr;
    case 3: return column <= 4 ? kPart3[column - 1] : nullptr;
    case 4: return column <= 4 ? kPart4[column - 1] : nullptr;
    case 5: return column <= 4 ? kPart5[column - 1] : nullptr;
    default: return nullptr;
    }
}

} // namespace qv::elec::detail::nec2014
