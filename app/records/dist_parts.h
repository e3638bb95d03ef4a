/*
 * Defines small fixed-layout blocks that larger records embed as members, holding schematic
 * options, currents, powers and impedances. Several blocks store two sets of values whose field
 * names differ by a final N or S, but the way the sets are interleaved differs from block to
 * block. Packing gives each block an alignment of 1, so it can sit at any offset of an enclosing
 * record without padding. Since the blocks are embedded, a change of size here moves what follows
 * them in the enclosing record. The header for circuit parts is included for TModeFncASI.
 */
#pragma once
// Nested records shared by the board and the busbar-trunking records.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/cir_parts.h"

namespace fer {

#pragma pack(push, 1)

// TSchematique (6 bytes).
struct [[gnu::packed]] TSchematique {
    // A code byte followed by five one-byte flags. All members are bytes, so the order alone fixes
    // the layout.
    std::uint8_t TypeBorneDefaut;     // 0
    Bool8        BornierPuissance;    // 1
    Bool8        BornierAsso;         // 2
    Bool8        BornierPE;           // 3
    Bool8        BornierNumerotation; // 4
    Bool8        BarreTerre;          // 5
};

// TTabOptions (52 bytes).
struct [[gnu::packed]] TTabOptions {
    WideText<21> NumeroPlan;     // 0
    // The 42 bytes of text before it leave this float off a 4-byte boundary. Without packing it
    // would move to 44 and the block would grow from 52 to 56 bytes.
    float        LocDeclasstTh;  // 42
    float        LocDeclasstFus; // 46
    std::uint8_t LocTetaProtDis; // 50
    std::uint8_t LocTetaProtPdj; // 51
};

// TICrete (32 bytes).
struct [[gnu::packed]] TICrete {
    // Four pairs of a current and its KAsym factor, 8 bytes apart: MonoN, PEN, MonoS, PES. The N
    // pairs fill the first 16 bytes and the S pairs the last 16.
    float IpMonoN;    // 0
    float KAsymMonoN; // 4
    float IpPEN;      // 8
    float KAsymPEN;   // 12
    float IpMonoS;    // 16
    float KAsymMonoS; // 20
    float IpPES;      // 24
    float KAsymPES;   // 28
};

// TITotalDistEquil (48 bytes).
struct [[gnu::packed]] TITotalDistEquil {
    // Each current is followed by its cosine, and the three N pairs come before the three S pairs.
    // Pair p is at 8 × (p - 1) in the N set and 24 bytes further in the S set, so IPh2S is at 8 +
    // 24 = 32.
    float IPh1N;     // 0
    float CosComp1N; // 4
    float IPh2N;     // 8
    float CosComp2N; // 12
    float IPh3N;     // 16
    float CosComp3N; // 20
    float IPh1S;     // 24
    float CosComp1S; // 28
    float IPh2S;     // 32
    float CosComp2S; // 36
    float IPh3S;     // 40
    float CosComp3S; // 44
};

// TPTotalDistEquil (24 bytes).
struct [[gnu::packed]] TPTotalDistEquil {
    // Same order as TITotalDistEquil but with no cosine between the values, so the step is 4 bytes
    // and the S set starts at 12. PPh2S is at 12 + 4 = 16, not 32.
    float PPh1N; // 0
    float PPh2N; // 4
    float PPh3N; // 8
    float PPh1S; // 12
    float PPh2S; // 16
    float PPh3S; // 20
};

// TBilanPuissance (32 bytes).
struct [[gnu::packed]] TBilanPuissance {
    // Eight floats that are already aligned on 4 bytes, so packing does not change the offsets; it
    // lowers the alignment from 4 to 1.
    float PAutorise;             // 0
    float PDisponible;           // 4
    float CompensationPReactive; // 8
    float SigmaPTab;             // 12
    float INonCompense;          // 16
    float PNonCompense;          // 20
    float IbAbs;                 // 24
    float CosPhiAbs;             // 28
};

// TCalculASI (56 bytes).
struct [[gnu::packed]] TCalculASI {
    // N and S alternate here group by group: Ik3Min for N then S, then an R and X pair for N
    // followed by one for S. Neither set is contiguous, so one side cannot be copied as a single
    // half of the block.
    float       Ik3MinN;     // 0
    float       Ik3MinS;     // 4
    float       R0Ph2_N;     // 8
    float       X0Ph2_N;     // 12
    float       R0Ph2_S;     // 16
    float       X0Ph2_S;     // 20
    float       R1Ph3_N;     // 24
    float       X1Ph3_N;     // 28
    float       R1Ph3_S;     // 32
    float       X1Ph3_S;     // 36
    // Each TModeFncASI takes 8 bytes, as 48 - 40 and 56 - 48 show. If that type changes size in
    // its own header, the asserts on this block fail.
    TModeFncASI ModeFncASIN; // 40
    TModeFncASI ModeFncASIS; // 48
};

#pragma pack(pop)

// Every field of this and the following blocks has its own offset check, so swapping two fields of
// equal size is caught too. A new field needs its offset comment, its own check and a new total
// size.
static_assert(sizeof(TSchematique) == 6);
static_assert(alignof(TSchematique) == 1);
static_assert(offsetof(TSchematique, TypeBorneDefaut) == 0);
static_assert(offsetof(TSchematique, BornierPuissance) == 1);
static_assert(offsetof(TSchematique, BornierAsso) == 2);
static_assert(offsetof(TSchematique, BornierPE) == 3);
static_assert(offsetof(TSchematique, BornierNumerotation) == 4);
static_assert(offsetof(TSchematique, BarreTerre) == 5);

static_assert(sizeof(TTabOptions) == 52);
static_assert(alignof(TTabOptions) == 1);
static_assert(offsetof(TTabOptions, NumeroPlan) == 0);
static_assert(offsetof(TTabOptions, LocDeclasstTh) == 42);
static_assert(offsetof(TTabOptions, LocDeclasstFus) == 46);
static_assert(offsetof(TTabOptions, LocTetaProtDis) == 50);
static_assert(offsetof(TTabOptions, LocTetaProtPdj) == 51);

static_assert(sizeof(TICrete) == 32);
static_assert(alignof(TICrete) == 1);
static_assert(offsetof(TICrete, IpMonoN) == 0);
static_assert(offsetof(TICrete, KAsymMonoN) == 4);
static_assert(offsetof(TICrete, IpPEN) == 8);
static_assert(offsetof(TICrete, KAsymPEN) == 12);
static_assert(offsetof(TICrete, IpMonoS) == 16);
static_assert(offsetof(TICrete, KAsymMonoS) == 20);
static_assert(offsetof(TICrete, IpPES) == 24);
static_assert(offsetof(TICrete, KAsymPES) == 28);

// 12 floats × 4 bytes = 48.
static_assert(sizeof(TITotalDistEquil) == 48);
static_assert(alignof(TITotalDistEquil) == 1);
static_assert(offsetof(TITotalDistEquil, IPh1N) == 0);
static_assert(offsetof(TITotalDistEquil, CosComp1N) == 4);
static_assert(offsetof(TITotalDistEquil, IPh2N) == 8);
static_assert(offsetof(TITotalDistEquil, CosComp2N) == 12);
static_assert(offsetof(TITotalDistEquil, IPh3N) == 16);
static_assert(offsetof(TITotalDistEquil, CosComp3N) == 20);
static_assert(offsetof(TITotalDistEquil, IPh1S) == 24);
static_assert(offsetof(TITotalDistEquil, CosComp1S) == 28);
static_assert(offsetof(TITotalDistEquil, IPh2S) == 32);
static_assert(offsetof(TITotalDistEquil, CosComp2S) == 36);
static_assert(offsetof(TITotalDistEquil, IPh3S) == 40);
static_assert(offsetof(TITotalDistEquil, CosComp3S) == 44);

static_assert(sizeof(TPTotalDistEquil) == 24);
static_assert(alignof(TPTotalDistEquil) == 1);
static_assert(offsetof(TPTotalDistEquil, PPh1N) == 0);
static_assert(offsetof(TPTotalDistEquil, PPh2N) == 4);
static_assert(offsetof(TPTotalDistEquil, PPh3N) == 8);
static_assert(offsetof(TPTotalDistEquil, PPh1S) == 12);
static_assert(offsetof(TPTotalDistEquil, PPh2S) == 16);
static_assert(offsetof(TPTotalDistEquil, PPh3S) == 20);

static_assert(sizeof(TBilanPuissance) == 32);
static_assert(alignof(TBilanPuissance) == 1);
static_assert(offsetof(TBilanPuissance, PAutorise) == 0);
static_assert(offsetof(TBilanPuissance, PDisponible) == 4);
static_assert(offsetof(TBilanPuissance, CompensationPReactive) == 8);
static_assert(offsetof(TBilanPuissance, SigmaPTab) == 12);
static_assert(offsetof(TBilanPuissance, INonCompense) == 16);
static_assert(offsetof(TBilanPuissance, PNonCompense) == 20);
static_assert(offsetof(TBilanPuissance, IbAbs) == 24);
static_assert(offsetof(TBilanPuissance, CosPhiAbs) == 28);

static_assert(sizeof(TCalculASI) == 56);
static_assert(alignof(TCalculASI) == 1);
static_assert(offsetof(TCalculASI, Ik3MinN) == 0);
static_assert(offsetof(TCalculASI, Ik3MinS) == 4);
static_assert(offsetof(TCalculASI, R0Ph2_N) == 8);
static_assert(offsetof(TCalculASI, X0Ph2_N) == 12);
static_assert(offsetof(TCalculASI, R0Ph2_S) == 16);
static_assert(offsetof(TCalculASI, X0Ph2_S) == 20);
static_assert(offsetof(TCalculASI, R1Ph3_N) == 24);
static_assert(offsetof(TCalculASI, X1Ph3_N) == 28);
static_assert(offsetof(TCalculASI, R1Ph3_S) == 32);
static_assert(offsetof(TCalculASI, X1Ph3_S) == 36);
// Ten floats come first, hence 40. A float added before this point would push both modes along by
// 4.
static_assert(offsetof(TCalculASI, ModeFncASIN) == 40);
static_assert(offsetof(TCalculASI, ModeFncASIS) == 48);

} // namespace fer
