/*
 * Defines small plain-data blocks to be embedded by value in larger packed records, so a change of
 * size here shifts whatever follows the block in its container. One-byte enums come first, each
 * paired with an EnumTraits count, then fixed-size array aliases, then the blocks themselves.
 * TDataCompApp stores the three enums, and TResTerre nests TElementResTerre three times. Nothing
 * here runs: the layout is settled during compilation, and the asserts at the end stop the build
 * when a size or an offset moves.
 */
#pragma once
// Nested records of the circuit record that the supply and distribution records share.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/shared_enums.h"

namespace fer {

// These numbers are what the byte CdeClasse stores, so a new class belongs at the end with the
// next number. Inserting one in the middle would make existing bytes read as another class: a
// stored 4 is cde_ClassAC20 and has to stay so.
enum class TCdeClass : std::uint8_t {
    cde_ClassNone = 0,
    cde_ClassAC1 = 1,
    cde_ClassAC3 = 2,
    cde_ClassAC4 = 3,
    cde_ClassAC20 = 4,
    cde_ClassAC21 = 5,
    cde_ClassAC22 = 6,
    cde_ClassAC23 = 7,
    cde_ClassDC20 = 8,
    cde_ClassDC21 = 9,
    cde_ClassDC22 = 10,
    cde_ClassDC23 = 11,
};
// The specialisation has to be visible before the first use of EnumTraits for this enum, which is
// why it directly follows the declaration.
template <>
struct EnumTraits<TCdeClass> {
    // One more than the highest value, because the values run from 0 without gaps: 11 + 1 = 12. A
    // byte names a class exactly when it is below this count, so adding an enumerator means
    // raising it too.
    static constexpr std::uint8_t count = 12;
};

// The explicit one-byte base type is part of the layout. A scoped enum defaults to int, which
// would make CdeTechnologie 4 bytes long and push CdeClasse from offset 18 to 21.
enum class TCdeTechnologie : std::uint8_t {
    cde_TechnoModulaire = 0,
    cde_TechnoIndus = 1,
};
template <>
struct EnumTraits<TCdeTechnologie> {
    // Bytes 0 and 1 have names. The enum type can also hold 2 to 255 when filled from raw bytes,
    // so a switch over it can meet a value with no enumerator.
    static constexpr std::uint8_t count = 2;
};

// Zero is a real choice here, so a zero-filled record reads as rls_TechnoAccessoire; in TCdeClass,
// by contrast, zero is cde_ClassNone.
enum class TRlsTechnologie : std::uint8_t {
    rls_TechnoAccessoire = 0,
    rls_TechnoIntegre = 1,
    rls_TechnoSepare = 2,
};
template <>
struct EnumTraits<TRlsTechnologie> {
    static constexpr std::uint8_t count = 3;
};

using TwfTxt = std::uint8_t[10];
using TSymboles16 = std::uint8_t[10];
using TIdArticlesSymboles = std::int32_t[10];
using TIdArticlesAppareils = std::int32_t[10];

#pragma pack(push, 1)

// TCirParal (18 bytes).
struct [[gnu::packed]] TCirParal {
    std::int16_t NbCirParal;               // 0
    std::uint8_t EspacemtCir;              // 2
    // Sits at odd offset 3, right after a single byte. Natural alignment would move it to 4 and
    // shift the rest of the block.
    std::int16_t NbCouches;                // 3
    std::int16_t NbCirMaxParCond;          // 5
    std::int16_t NbCondH;                  // 7
    std::int16_t NbCondV;                  // 9
    std::uint8_t EspacemtCond;             // 11
    std::uint8_t Disposition;              // 12
    std::int16_t NbTablettes;              // 13
    Bool8        IsDistInterTab;           // 15
    std::int16_t NbCouchesComplementaires; // 16
};

// TCirDataUnif (385 bytes).
struct [[gnu::packed]] TCirDataUnif {
    std::uint8_t        WfStPage;   // 0
    // Signed, unlike the byte before it: the stored byte 0xFF reads as -1 here and would read as
    // 255 if the type became unsigned.
    std::int8_t         PosCirAss;  // 1
    TwfTxt              WfTxt;      // 2
    WideText<161>       TxtGraph;   // 12
    // Ten bytes, whatever the 16 in the alias name suggests: 334 + 10 = 344. TwfTxt and
    // TSymboles16 name the same array type, so the compiler does not catch one being used for the
    // other.
    TSymboles16         Symboles;   // 334
    std::uint8_t        NumArr;     // 344
    // Ten 4-byte integers fill the rest of the block: 345 + 40 = 385. As a built-in array it is
    // copied along with the struct but cannot be assigned on its own.
    TIdArticlesSymboles IdArticles; // 345 Int32[10]
};

// TInsertImg (539 bytes).
struct [[gnu::packed]] TInsertImg {
    std::int16_t  x0;           // 0
    std::int16_t  y0;           // 2
    float         ProportionX;  // 4
    float         ProportionY;  // 8
    Bool8         Proportional; // 12
    // Holds up to 260 characters and the terminator inside the record; 261 units of 2 bytes end at
    // 13 + 522 = 535. A longer name has to be refused or cut before it is stored.
    WideText<261> FileName;     // 13
    // Height comes before Width, the reverse of the x, y order used above, which matters when the
    // struct is initialised by position.
    std::int16_t  Height;       // 535
    std::int16_t  Width;        // 537
};

// TBorniers (57 bytes).
struct [[gnu::packed]] TBorniers {
    Bool8        CablageBorne; // 0
    Bool8        ForceBorne;   // 1
    WideText<16> NumBornier;   // 2
    std::uint8_t NbBornesSup;  // 34
    WideText<11> BorneNum;     // 35
};

// TAppareil2Data (7 bytes).
struct [[gnu::packed]] TAppareil2Data {
    Bool8        Appareil2Present; // 0
    std::uint8_t TypeAppareil2;    // 1
    // A float starting at offset 2, so it is not 4-byte aligned; copy it to a local variable
    // before handing it to code that takes a float pointer.
    float        CalibreAppareil2; // 2
    std::uint8_t NbPolesAppareil2; // 6
};

// TRepereApp (156 bytes).
struct [[gnu::packed]] TRepereApp {
    WideText<26> RepereProt;     // 0
    WideText<26> RepereContact;  // 52
    WideText<26> RepereRelaisTh; // 104
};

// TDataDC (6 bytes).
struct [[gnu::packed]] TDataDC {
    std::uint8_t NbPolesSerieDCPlus;  // 0
    std::uint8_t NbPolesSerieDCMoins; // 1
    float        IcuDC;               // 2
};

// TReglagesCrans (96 bytes).
struct [[gnu::packed]] TReglagesCrans {
    // The first four fields and the next four follow the same pattern, 32 bytes apart:
    // CranPasLRiPrim at 8 matches CranPasCRiPrim at 40.
    double NoCranPasLRiPrim; // 0
    double CranPasLRiPrim;   // 8
    double NoCranPasLRiFin;  // 16
    double NoCranPasLRt;     // 24
    double NoCranPasCRiPrim; // 32
    double CranPasCRiPrim;   // 40
    double NoCranPasCRiFin;  // 48
    double NoCranPasCRt;     // 56
    double NoCranPasInst;    // 64
    double NoCranPasDDRi;    // 72
    double NoCranPasDDRt;    // 80
    // Stands last, away from NoCranPasLRt at 24. Moving it next to its relatives would shift the
    // fields from offset 32 onwards.
    double NoCranPasLRtFin;  // 88
};

// TElementResTerre (12 bytes).
struct [[gnu::packed]] TElementResTerre {
    std::int16_t Long;      // 0
    std::int16_t Nbre;      // 2
    float        SectionCu; // 4
    float        XTeParM;   // 8
};

// TResTerre (53 bytes).
struct [[gnu::packed]] TResTerre {
    // This enum must stay one byte wide, since ZteMesure starts at offset 1.
    TTypeReseauTerre TypeResTerre; // 0
    float            ZteMesure;    // 1
    // Three 12-byte elements in a row start at 5, 17 and 29 and end at 41. One extra byte in
    // TElementResTerre would therefore move Rte by three.
    TElementResTerre CPP1;         // 5
    TElementResTerre CPP2;         // 17
    TElementResTerre CP;           // 29
    float            Rte;          // 41
    float            Xte;          // 45
    float            SteTheo;      // 49
};

// TDataCompApp (47 bytes).
struct [[gnu::packed]] TDataCompApp {
    std::uint8_t    ProtType;         // 0
    std::uint8_t    ProtTechnologie;  // 1
    std::uint8_t    ProtDeclencheur;  // 2
    Bool8           ProtDifferentiel; // 3
    Bool8           ProtBlocLimiteur; // 4
    WideText<6>     ProtCodeConstTKR; // 5
    // Stored as a raw byte; compare it with the EnumTraits count before relying on a named value,
    // because loading bytes into the struct checks nothing.
    TCdeTechnologie CdeTechnologie;   // 17
    TCdeClass       CdeClasse;        // 18
    Bool8           CdeDifferentiel;  // 19
    Bool8           CdeIntegre;       // 20
    WideText<6>     CdeCodeConstTKR;  // 21
    std::uint8_t    RlsType;          // 33
    TRlsTechnologie RlsTechnologie;   // 34
    WideText<6>     RlsCodeConstTKR;  // 35
};

// TDataAuxiliaire (612 bytes).
struct [[gnu::packed]] TDataAuxiliaire {
    // Six texts of 50 characters plus terminator, 102 bytes each, give 6 * 102 = 612. They
    // alternate Requis and Dispo, so the two halves of a pair lie 102 bytes apart.
    WideText<51> AuxiliaireProtRequis; // 0
    WideText<51> AuxiliaireProtDispo;  // 102
    WideText<51> AuxiliaireCdeRequis;  // 204
    WideText<51> AuxiliaireCdeDispo;   // 306
    WideText<51> AuxiliaireRlsRequis;  // 408
    WideText<51> AuxiliaireRlsDispo;   // 510
};

// TModeFncASI (8 bytes).
struct [[gnu::packed]] TModeFncASI {
    // The four Max bytes come first and the four Min bytes follow in the same order, so each Min
    // lies 4 bytes after its Max: ModI2Max at 1, ModI2Min at 5.
    std::uint8_t ModI3Max; // 0
    std::uint8_t ModI2Max; // 1
    std::uint8_t ModI1Max; // 2
    std::uint8_t ModIFMax; // 3
    std::uint8_t ModI3Min; // 4
    std::uint8_t ModI2Min; // 5
    std::uint8_t ModI1Min; // 6
    std::uint8_t ModIFMin; // 7
};

#pragma pack(pop)

// The size check also covers the last field, whose growth would move no offset within the block.
// When a layout change is intended, update the assert and the offset comment beside the field
// together.
static_assert(sizeof(TCirParal) == 18);
static_assert(alignof(TCirParal) == 1);
static_assert(offsetof(TCirParal, NbCirParal) == 0);
static_assert(offsetof(TCirParal, EspacemtCir) == 2);
static_assert(offsetof(TCirParal, NbCouches) == 3);
static_assert(offsetof(TCirParal, NbCirMaxParCond) == 5);
static_assert(offsetof(TCirParal, NbCondH) == 7);
static_assert(offsetof(TCirParal, NbCondV) == 9);
static_assert(offsetof(TCirParal, EspacemtCond) == 11);
static_assert(offsetof(TCirParal, Disposition) == 12);
static_assert(offsetof(TCirParal, NbTablettes) == 13);
static_assert(offsetof(TCirParal, IsDistInterTab) == 15);
static_assert(offsetof(TCirParal, NbCouchesComplementaires) == 16);

static_assert(sizeof(TCirDataUnif) == 385);
static_assert(alignof(TCirDataUnif) == 1);
static_assert(offsetof(TCirDataUnif, WfStPage) == 0);
static_assert(offsetof(TCirDataUnif, PosCirAss) == 1);
static_assert(offsetof(TCirDataUnif, WfTxt) == 2);
static_assert(offsetof(TCirDataUnif, TxtGraph) == 12);
static_assert(offsetof(TCirDataUnif, Symboles) == 334);
static_assert(offsetof(TCirDataUnif, NumArr) == 344);
static_assert(offsetof(TCirDataUnif, IdArticles) == 345);

// 535 + 2 + 2 = 539: the size follows from the two integers after the file name, with no padding
// at the end.
static_assert(sizeof(TInsertImg) == 539);
static_assert(alignof(TInsertImg) == 1);
static_assert(offsetof(TInsertImg, x0) == 0);
static_assert(offsetof(TInsertImg, y0) == 2);
static_assert(offsetof(TInsertImg, ProportionX) == 4);
static_assert(offsetof(TInsertImg, ProportionY) == 8);
static_assert(offsetof(TInsertImg, Proportional) == 12);
static_assert(offsetof(TInsertImg, FileName) == 13);
static_assert(offsetof(TInsertImg, Height) == 535);
static_assert(offsetof(TInsertImg, Width) == 537);

static_assert(sizeof(TBorniers) == 57);
static_assert(alignof(TBorniers) == 1);
static_assert(offsetof(TBorniers, CablageBorne) == 0);
static_assert(offsetof(TBorniers, ForceBorne) == 1);
static_assert(offsetof(TBorniers, NumBornier) == 2);
static_assert(offsetof(TBorniers, NbBornesSup) == 34);
static_assert(offsetof(TBorniers, BorneNum) == 35);

static_assert(sizeof(TAppareil2Data) == 7);
static_assert(alignof(TAppareil2Data) == 1);
static_assert(offsetof(TAppareil2Data, Appareil2Present) == 0);
static_assert(offsetof(TAppareil2Data, TypeAppareil2) == 1);
static_assert(offsetof(TAppareil2Data, CalibreAppareil2) == 2);
static_assert(offsetof(TAppareil2Data, NbPolesAppareil2) == 6);

static_assert(sizeof(TRepereApp) == 156);
static_assert(alignof(TRepereApp) == 1);
static_assert(offsetof(TRepereApp, RepereProt) == 0);
static_assert(offsetof(TRepereApp, RepereContact) == 52);
static_assert(offsetof(TRepereApp, RepereRelaisTh) == 104);

static_assert(sizeof(TDataDC) == 6);
static_assert(alignof(TDataDC) == 1);
static_assert(offsetof(TDataDC, NbPolesSerieDCPlus) == 0);
static_assert(offsetof(TDataDC, NbPolesSerieDCMoins) == 1);
static_assert(offsetof(TDataDC, IcuDC) == 2);

// The twelve fields share one type, so exchanging two of them leaves the size at 96; the offset
// checks are what catch it.
static_assert(sizeof(TReglagesCrans) == 96);
static_assert(alignof(TReglagesCrans) == 1);
static_assert(offsetof(TReglagesCrans, NoCranPasLRiPrim) == 0);
static_assert(offsetof(TReglagesCrans, CranPasLRiPrim) == 8);
static_assert(offsetof(TReglagesCrans, NoCranPasLRiFin) == 16);
static_assert(offsetof(TReglagesCrans, NoCranPasLRt) == 24);
static_assert(offsetof(TReglagesCrans, NoCranPasCRiPrim) == 32);
static_assert(offsetof(TReglagesCrans, CranPasCRiPrim) == 40);
static_assert(offsetof(TReglagesCrans, NoCranPasCRiFin) == 48);
static_assert(offsetof(TReglagesCrans, NoCranPasCRt) == 56);
static_assert(offsetof(TReglagesCrans, NoCranPasInst) == 64);
static_assert(offsetof(TReglagesCrans, NoCranPasDDRi) == 72);
static_assert(offsetof(TReglagesCrans, NoCranPasDDRt) == 80);
static_assert(offsetof(TReglagesCrans, NoCranPasLRtFin) == 88);

static_assert(sizeof(TElementResTerre) == 12);
static_assert(alignof(TElementResTerre) == 1);
static_assert(offsetof(TElementResTerre, Long) == 0);
static_assert(offsetof(TElementResTerre, Nbre) == 2);
static_assert(offsetof(TElementResTerre, SectionCu) == 4);
static_assert(offsetof(TElementResTerre, XTeParM) == 8);

// The size of TElementResTerre is asserted before this block, so a change there reports at its
// source as well as here.
static_assert(sizeof(TResTerre) == 53);
static_assert(alignof(TResTerre) == 1);
static_assert(offsetof(TResTerre, TypeResTerre) == 0);
static_assert(offsetof(TResTerre, ZteMesure) == 1);
static_assert(offsetof(TResTerre, CPP1) == 5);
static_assert(offsetof(TResTerre, CPP2) == 17);
static_assert(offsetof(TResTerre, CP) == 29);
static_assert(offsetof(TResTerre, Rte) == 41);
static_assert(offsetof(TResTerre, Xte) == 45);
static_assert(offsetof(TResTerre, SteTheo) == 49);

// 35 + 12 = 47, the last text being 6 units of 2 bytes.
static_assert(sizeof(TDataCompApp) == 47);
static_assert(alignof(TDataCompApp) == 1);
static_assert(offsetof(TDataCompApp, ProtType) == 0);
static_assert(offsetof(TDataCompApp, ProtTechnologie) == 1);
static_assert(offsetof(TDataCompApp, ProtDeclencheur) == 2);
static_assert(offsetof(TDataCompApp, ProtDifferentiel) == 3);
static_assert(offsetof(TDataCompApp, ProtBlocLimiteur) == 4);
static_assert(offsetof(TDataCompApp, ProtCodeConstTKR) == 5);
static_assert(offsetof(TDataCompApp, CdeTechnologie) == 17);
static_assert(offsetof(TDataCompApp, CdeClasse) == 18);
static_assert(offsetof(TDataCompApp, CdeDifferentiel) == 19);
static_assert(offsetof(TDataCompApp, CdeIntegre) == 20);
static_assert(offsetof(TDataCompApp, CdeCodeConstTKR) == 21);
static_assert(offsetof(TDataCompApp, RlsType) == 33);
static_assert(offsetof(TDataCompApp, RlsTechnologie) == 34);
static_assert(offsetof(TDataCompApp, RlsCodeConstTKR) == 35);

static_assert(sizeof(TDataAuxiliaire) == 612);
static_assert(alignof(TDataAuxiliaire) == 1);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireProtRequis) == 0);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireProtDispo) == 102);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireCdeRequis) == 204);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireCdeDispo) == 306);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireRlsRequis) == 408);
static_assert(offsetof(TDataAuxiliaire, AuxiliaireRlsDispo) == 510);

// All eight members are single bytes, so the offsets here guard their order rather than padding.
static_assert(sizeof(TModeFncASI) == 8);
static_assert(alignof(TModeFncASI) == 1);
static_assert(offsetof(TModeFncASI, ModI3Max) == 0);
static_assert(offsetof(TModeFncASI, ModI2Max) == 1);
static_assert(offsetof(TModeFncASI, ModI1Max) == 2);
static_assert(offsetof(TModeFncASI, ModIFMax) == 3);
static_assert(offsetof(TModeFncASI, ModI3Min) == 4);
static_assert(offsetof(TModeFncASI, ModI2Min) == 5);
static_assert(offsetof(TModeFncASI, ModI1Min) == 6);
static_assert(offsetof(TModeFncASI, ModIFMin) == 7);

} // namespace fer
