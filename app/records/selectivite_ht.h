/*
 * Describes the high-voltage side of a supply as one packed block of the project file: a
 * protection, a cable and a transformer record nested between the supply's own values and results.
 * There are no methods, and a reader reaches a value by adding offsets, for example 205 for ProtHT
 * plus 512 for CalibreFusHT, which gives 717. Sizes therefore depend on each other: a byte gained
 * in a nested record moves what follows it in the outer one and in the file. The asserts at the
 * end stop the build when that happens.
 */
#pragma once
// HV selectivity record that follows each supply record in the fixed part.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

// The byte comes straight from the file, and an enum with a fixed underlying type can hold any
// value from 0 to 255, so a switch over it has to cope with values that match no enumerator.
enum class TNatProtHT : std::uint8_t {
    pht_NonDefini = 0,
    pht_Disj = 1,
    pht_Fus = 2,
};
template <>
struct EnumTraits<TNatProtHT> {
    // One more than the highest ordinal, which holds as long as the values run from 0 without
    // gaps. It has to grow with each enumerator added.
    static constexpr std::uint8_t count = 3;
};

#pragma pack(push, 1)

// TRecProtHT (582 bytes).
struct [[gnu::packed]] TRecProtHT {
    // Fifty-one units of two bytes take 102 bytes, which is why NatProtHT lands on 102 and the
    // texts after it start on odd offsets.
    WideText<51> RepereProtHT;     // 0
    TNatProtHT   NatProtHT;        // 102
    WideText<51> FabProtHT;        // 103
    WideText<51> ModelProtHT;      // 205
    WideText<51> GammeProtHT;      // 307
    std::uint8_t TypeCourbeProtHT; // 409
    // The fuse fields are present whatever NatProtHT says: the record is not a union and keeps its
    // size for each kind of protection.
    WideText<51> FicFusHT;         // 410
    float        CalibreFusHT;     // 512
    float        SeuilIHTMax;      // 516
    float        SeuilTHTMax;      // 520
    float        SeuilIHTMin;      // 524
    float        SeuilTHTMin;      // 528
    // Space for later fields inside the fixed 582 bytes. A field added here must shrink the array
    // by its own width, or CableHT and the rest of the outer record move.
    std::uint8_t Filler[50];       // 532 reserved
};

// TRecCableHT (382 bytes).
struct [[gnu::packed]] TRecCableHT {
    WideText<51> RepereCblHT;     // 0
    WideText<31> FichierCableHT;  // 102
    WideText<31> FamilleCableHT;  // 164
    WideText<31> USpecifHT;       // 226
    std::uint8_t IsolantCableHT;  // 288
    std::uint8_t DisposiCableHT;  // 289
    std::uint8_t AmeCableHT;      // 290
    float        LongueurCableHT; // 291
    // Only five units, so 10 bytes, between two floats: 295 plus 10 gives 305 for TempAmbHT.
    WideText<5>  MdPHT;           // 295
    float        TempAmbHT;       // 305
    // The coefficients are consecutive floats, 4 bytes apart, from 309 to the end of Coeff_K at
    // 345.
    float        Coeff_f1;        // 309
    float        Coeff_f2;        // 313
    float        Coeff_f3;        // 317
    float        Coeff_f4;        // 321
    float        Coeff_f5;        // 325
    float        Coeff_fs;        // 329
    float        Coeff_User;      // 333
    float        Coeff_Gbl;       // 337
    float        Coeff_K;         // 341
    // The one-byte fields between the floats leave no padding. SCableHT follows at 348, and in the
    // outer record at 787 plus 348, which is 1135.
    Bool8        NbCForceHT;      // 345
    std::uint8_t NbrCondHT;       // 346
    Bool8        SForceHT;        // 347
    float        SCableHT;        // 348
    std::uint8_t Filler[30];      // 352 reserved
};

// TRecTransfoHT (9 bytes).
struct [[gnu::packed]] TRecTransfoHT {
    // This leading byte puts both floats on odd offsets, so they must be read through the packed
    // type or by memcpy. A plain float pointer to them would assume an alignment they lack.
    Bool8 TeNeHTForce; // 0
    float TeHT;        // 1
    float NeHT;        // 5
};

// TRecSelectiviteHT (1550 bytes): HV selectivity of a supply (offsets 26560 and 35938 of the project file).
struct [[gnu::packed]] TRecSelectiviteHT {
    // The single byte at the start shifts the two texts to 1 and 103 and makes ProtHT start at
    // 205.
    std::uint8_t  TypeGen;        // 0
    WideText<51>  ReperePosteHT;  // 1
    WideText<51>  NormeHT;        // 103
    // Nested by value, so its 582 bytes lie inline: 205 plus 582 gives 787 for CableHT, and 787
    // plus 382 gives 1169 for IbTrHT.
    TRecProtHT    ProtHT;         // 205
    TRecCableHT   CableHT;        // 787
    float         IbTrHT;         // 1169
    float         TolHT;          // 1173
    float         IkHT;           // 1177
    float         CosPhiHT;       // 1181
    std::uint8_t  CondContrHT;    // 1185
    std::uint8_t  CondSurchHT;    // 1186
    float         IZResultHT;     // 1187
    float         IZCorrigeHT;    // 1191
    float         ChuteTensionHT; // 1195
    WideText<51>  ResCondSurch;   // 1199
    WideText<51>  ResContrTh;     // 1301
    WideText<51>  ResContrTh2;    // 1403
    float         ResSectProp;    // 1505
    std::uint8_t  ckBoxHT;        // 1509
    // Nine bytes from 1510, which puts TeHT at 1511 and NeHT at 1515 of this record.
    TRecTransfoHT TransfoHT;      // 1510
    std::uint8_t  ckFerlanHT;     // 1519
    // Completes the 1550 bytes. In the project file the first record then ends at 28110, and 7828
    // bytes separate it from the second at 35938.
    std::uint8_t  Filler[30];     // 1520 reserved
};

#pragma pack(pop)

static_assert(sizeof(TRecProtHT) == 582);
// An alignment of 1 lets the record sit at an odd offset such as 205 without the compiler adding
// padding before it.
static_assert(alignof(TRecProtHT) == 1);
static_assert(offsetof(TRecProtHT, RepereProtHT) == 0);
static_assert(offsetof(TRecProtHT, NatProtHT) == 102);
static_assert(offsetof(TRecProtHT, FabProtHT) == 103);
static_assert(offsetof(TRecProtHT, ModelProtHT) == 205);
static_assert(offsetof(TRecProtHT, GammeProtHT) == 307);
static_assert(offsetof(TRecProtHT, TypeCourbeProtHT) == 409);
static_assert(offsetof(TRecProtHT, FicFusHT) == 410);
static_assert(offsetof(TRecProtHT, CalibreFusHT) == 512);
static_assert(offsetof(TRecProtHT, SeuilIHTMax) == 516);
static_assert(offsetof(TRecProtHT, SeuilTHTMax) == 520);
static_assert(offsetof(TRecProtHT, SeuilIHTMin) == 524);
static_assert(offsetof(TRecProtHT, SeuilTHTMin) == 528);
static_assert(offsetof(TRecProtHT, Filler) == 532);

static_assert(sizeof(TRecCableHT) == 382);
static_assert(alignof(TRecCableHT) == 1);
static_assert(offsetof(TRecCableHT, RepereCblHT) == 0);
static_assert(offsetof(TRecCableHT, FichierCableHT) == 102);
static_assert(offsetof(TRecCableHT, FamilleCableHT) == 164);
static_assert(offsetof(TRecCableHT, USpecifHT) == 226);
static_assert(offsetof(TRecCableHT, IsolantCableHT) == 288);
static_assert(offsetof(TRecCableHT, DisposiCableHT) == 289);
static_assert(offsetof(TRecCableHT, AmeCableHT) == 290);
static_assert(offsetof(TRecCableHT, LongueurCableHT) == 291);
static_assert(offsetof(TRecCableHT, MdPHT) == 295);
static_assert(offsetof(TRecCableHT, TempAmbHT) == 305);
static_assert(offsetof(TRecCableHT, Coeff_f1) == 309);
static_assert(offsetof(TRecCableHT, Coeff_f2) == 313);
static_assert(offsetof(TRecCableHT, Coeff_f3) == 317);
static_assert(offsetof(TRecCableHT, Coeff_f4) == 321);
static_assert(offsetof(TRecCableHT, Coeff_f5) == 325);
static_assert(offsetof(TRecCableHT, Coeff_fs) == 329);
static_assert(offsetof(TRecCableHT, Coeff_User) == 333);
static_assert(offsetof(TRecCableHT, Coeff_Gbl) == 337);
static_assert(offsetof(TRecCableHT, Coeff_K) == 341);
static_assert(offsetof(TRecCableHT, NbCForceHT) == 345);
static_assert(offsetof(TRecCableHT, NbrCondHT) == 346);
static_assert(offsetof(TRecCableHT, SForceHT) == 347);
static_assert(offsetof(TRecCableHT, SCableHT) == 348);
static_assert(offsetof(TRecCableHT, Filler) == 352);

static_assert(sizeof(TRecTransfoHT) == 9);
static_assert(alignof(TRecTransfoHT) == 1);
static_assert(offsetof(TRecTransfoHT, TeNeHTForce) == 0);
static_assert(offsetof(TRecTransfoHT, TeHT) == 1);
static_assert(offsetof(TRecTransfoHT, NeHT) == 5);

// Depends on the three nested sizes checked above, so when several asserts fail the first one
// shows where the layout changed.
static_assert(sizeof(TRecSelectiviteHT) == 1550);
static_assert(alignof(TRecSelectiviteHT) == 1);
static_assert(offsetof(TRecSelectiviteHT, TypeGen) == 0);
static_assert(offsetof(TRecSelectiviteHT, ReperePosteHT) == 1);
static_assert(offsetof(TRecSelectiviteHT, NormeHT) == 103);
static_assert(offsetof(TRecSelectiviteHT, ProtHT) == 205);
static_assert(offsetof(TRecSelectiviteHT, CableHT) == 787);
static_assert(offsetof(TRecSelectiviteHT, IbTrHT) == 1169);
static_assert(offsetof(TRecSelectiviteHT, TolHT) == 1173);
static_assert(offsetof(TRecSelectiviteHT, IkHT) == 1177);
static_assert(offsetof(TRecSelectiviteHT, CosPhiHT) == 1181);
static_assert(offsetof(TRecSelectiviteHT, CondContrHT) == 1185);
static_assert(offsetof(TRecSelectiviteHT, CondSurchHT) == 1186);
static_assert(offsetof(TRecSelectiviteHT, IZResultHT) == 1187);
static_assert(offsetof(TRecSelectiviteHT, IZCorrigeHT) == 1191);
static_assert(offsetof(TRecSelectiviteHT, ChuteTensionHT) == 1195);
static_assert(offsetof(TRecSelectiviteHT, ResCondSurch) == 1199);
static_assert(offsetof(TRecSelectiviteHT, ResContrTh) == 1301);
static_assert(offsetof(TRecSelectiviteHT, ResContrTh2) == 1403);
static_assert(offsetof(TRecSelectiviteHT, ResSectProp) == 1505);
static_assert(offsetof(TRecSelectiviteHT, ckBoxHT) == 1509);
static_assert(offsetof(TRecSelectiviteHT, TransfoHT) == 1510);
static_assert(offsetof(TRecSelectiviteHT, ckFerlanHT) == 1519);
static_assert(offsetof(TRecSelectiviteHT, Filler) == 1520);

} // namespace fer
