/*
 * Lays out two byte-exact structs, so that a catalogue record can be copied between file bytes and
 * memory without converting its fields one by one. TTypInter embeds five TIcwPoint values among
 * its fixed-size texts, numbers and flags. Both structs are packed to an alignment of 1, and the
 * static assertions after them stop the build when a size or a pinned offset moves. The number
 * beside a field is its byte offset from the start of its struct.
 */
#pragma once
// The record of a switch in a manufacturer's switch file (.itr, also the slot of the
// isolating switches).
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TIcwPoint (8 bytes): one short-time withstand point: time, then current
struct [[gnu::packed]] TIcwPoint {
    float Tcw; // 0
    float Icw; // 4
};

// TTypInter (423 bytes): one switch of a manufacturer's catalogue
struct [[gnu::packed]] TTypInter {
    ShortString<25>             RefInterne;       // 0
    ShortString<25>             RefCoupure;       // 26
    ShortString<25>             RefDecl;          // 52
    ShortString<25>             RefDR;            // 78
    std::uint8_t                Techno;           // 104
    std::uint8_t                Fonction;         // 105 1 switch-disconnector, 2 switch
    // Byte 106 is not a multiple of 8: on a target that aligns doubles to 8 bytes, an unpacked
    // struct would move this field to 112 and shift what follows.
    double                      Calibre;          // 106
    // Element i stands for 15 + 5 * i degrees, so 40 degrees is element 5, at byte 114 + 4 * 8 =
    // 146.
    RangeArray<double, 1, 11>   CalibreDecl;      // 114 derated rating for 20 to 70 degrees by steps of 5
    std::uint8_t                NbPole;           // 202
    Bool8                       IsCoupVis;        // 203
    Bool8                       IsCoupApp;        // 204
    Bool8                       IsCoupOmni;       // 205
    std::uint8_t                TypeDDR;          // 206
    double                      IDiffMin;         // 207
    double                      IDiffMax;         // 215
    std::int16_t                TempoMin;         // 223
    std::int16_t                TempoMax;         // 225
    // The voltages are not evenly spaced, so the index has to come from this list: 240 V is
    // element 3, at byte 227 + 2 * 8 = 243.
    RangeArray<double, 1, 8>    Icm;              // 227 making capacity at 60, 133, 240, 415, 440, 500, 660 and 1000 V
    RangeArray<TIcwPoint, 1, 5> TIcw;             // 291
    double                      CalMingG;         // 331
    double                      CalMinaM;         // 339
    double                      CalMaxNe;         // 347
    Bool8                       IsFusInParal;     // 355
    std::int32_t                NoAsIcmDisj;      // 356
    std::int32_t                NoAsIcmgG;        // 360
    std::int32_t                NoAsIcmaM;        // 364
    std::int32_t                NoAsIcwDisj;      // 368
    std::int32_t                NoAsIcwgG;        // 372
    std::int32_t                NoAsIcwaM;        // 376
    std::uint8_t                Taille;           // 380
    Bool8                       DecInt;           // 381
    float                       PU;               // 382
    float                       TU;               // 386
    std::uint8_t                TMax;             // 390
    std::uint8_t                TRef;             // 391
    Bool8                       IsTeteDeGroupe;   // 392
    std::uint8_t                TypeDifferentiel; // 393
    // Brings the record to 394 + 29 = 423 bytes; a field added to the record has to take its bytes
    // from this array.
    std::uint8_t                Reserve[29];      // 394
};

#pragma pack(pop)

static_assert(sizeof(TIcwPoint) == 8);
static_assert(alignof(TIcwPoint) == 1);
static_assert(offsetof(TIcwPoint, Icw) == 4);

static_assert(sizeof(TTypInter) == 423);
static_assert(alignof(TTypInter) == 1);
// A pinned offset also fixes the total size of the fields before it: 104 holds only while the four
// texts take 4 * 26 bytes together.
static_assert(offsetof(TTypInter, Techno) == 104);
static_assert(offsetof(TTypInter, Calibre) == 106);
static_assert(offsetof(TTypInter, CalibreDecl) == 114);
static_assert(offsetof(TTypInter, NbPole) == 202);
static_assert(offsetof(TTypInter, IDiffMin) == 207);
static_assert(offsetof(TTypInter, TempoMin) == 223);
static_assert(offsetof(TTypInter, Icm) == 227);
static_assert(offsetof(TTypInter, TIcw) == 291);
static_assert(offsetof(TTypInter, CalMingG) == 331);
static_assert(offsetof(TTypInter, IsFusInParal) == 355);
static_assert(offsetof(TTypInter, NoAsIcmDisj) == 356);
static_assert(offsetof(TTypInter, Taille) == 380);
static_assert(offsetof(TTypInter, PU) == 382);
static_assert(offsetof(TTypInter, TMax) == 390);
static_assert(offsetof(TTypInter, IsTeteDeGroupe) == 392);
static_assert(offsetof(TTypInter, TypeDifferentiel) == 393);
static_assert(offsetof(TTypInter, Reserve) == 394);

} // namespace fer
