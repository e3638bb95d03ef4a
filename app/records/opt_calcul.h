/*
 * Describes the calculation options as one packed record made of seven smaller blocks, most of
 * them followed by reserved bytes. A setting's place in the file is the sum of the record's offset
 * 16810, the block's offset and the field's offset. The reserved bytes let a block grow without
 * moving its neighbours, as long as the filler behind it shrinks by the same amount. The record
 * must keep its 1922 bytes, because the normal supply starts right behind it at 18732. Asserts
 * check the inner blocks first and the whole record last.
 */
#pragma once
// Calculation options record of the fixed part and its nested option blocks.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/shared_enums.h"

namespace fer {

// Stored as one byte in TOptCalc, so the numbers are part of the file format: new values go at the
// end and existing ones keep their number.
enum class TTypeVitalVerifTemps : std::uint8_t {
    tvtNeant = 0,
    tvtAlerte = 1,
    tvtConforme = 2,
};
template <>
struct EnumTraits<TTypeVitalVerifTemps> {
    // Number of enumerators, which is one more than the highest value as they run from 0 without a
    // gap. It has to grow with the enum.
    static constexpr std::uint8_t count = 3;
};

#pragma pack(push, 1)

// TPolesBytes (8 bytes).
struct [[gnu::packed]] TPolesBytes {
    // Eight separate bytes, not bits of a mask. The block is embedded in TOptCalcProt at 21, so
    // P1D1Autor lies at 16810 + 21 = 16831 in the file.
    std::uint8_t P1D1Autor;   // 0
    std::uint8_t P2D1Autor;   // 1
    std::uint8_t P2D2Autor;   // 2
    std::uint8_t P3D3Autor;   // 3
    std::uint8_t P4D3Autor;   // 4
    std::uint8_t P4D4Autor;   // 5
    std::uint8_t P4D3N2Autor; // 6
    std::uint8_t P4D3NAutor;  // 7
};

// TOptCalcProt (32 bytes).
struct [[gnu::packed]] TOptCalcProt {
    // This block opens TOptCalcul, so its offsets here are also its offsets in the whole record.
    Bool8        AutomatProt;            // 0
    // A plain byte among Bool8 neighbours: it can hold more than two states, so do not treat it as
    // a yes/no flag.
    std::uint8_t AvecSel;                // 1
    Bool8        AvecLim;                // 2
    Bool8        AvecCoord;              // 3
    // Offset 4 looks aligned, but the record itself starts at 16810, which is no multiple of four.
    // In a raw image of the file this float is misaligned.
    float        kDeclasstTh;            // 4
    float        kDeclasstFus;           // 8
    std::uint8_t TetaProtDis;            // 12
    std::uint8_t TetaProtPdj;            // 13
    Bool8        AvecCoordIT;            // 14
    Bool8        FiliationFus;           // 15
    Bool8        FiliationFusDisjSup100; // 16
    Bool8        FiliationFusDisjInf100; // 17
    Bool8        FiliationFusInter;      // 18
    Bool8        LimitationFus;          // 19
    Bool8        VerifPdFInter;          // 20
    // Takes bytes 21 to 28 as a nested block; adding a pole combination to TPolesBytes would move
    // the three fields behind it.
    TPolesBytes  PolesAutorises;         // 21
    Bool8        IsPseudoChrono;         // 29
    std::uint8_t IdxTempInter;           // 30
    Bool8        VerIcw;                 // 31
};

// TOptCalcCab (41 bytes).
struct [[gnu::packed]] TOptCalcCab {
    // Starts at offset 40 of TOptCalcul. The limits SMaxMulti, SMinAlu and SEquipot have text
    // fields with matching names and the ending Norme further down in TOptCalcul, so look at both
    // when changing one.
    float            SMaxMulti;           // 0
    float            SMinAlu;             // 4
    std::uint8_t     TolInSurch;          // 8
    Bool8            kSurchSrcTGBT;       // 9
    std::uint8_t     PECondT;             // 10
    std::uint8_t     NbCabPE;             // 11
    Bool8            RedNTab;             // 12
    Bool8            RedNDiv;             // 13
    Bool8            RedPETab;            // 14
    Bool8            RedPEDiv;            // 15
    Bool8            AppliquerFs;         // 16
    // Follows nine single bytes and therefore sits at an odd offset; natural alignment would push
    // it to 20 and shift the rest.
    float            SEquipot;            // 17
    std::uint8_t     TypePEMin;           // 21
    // The enum has to stay one byte wide, since ValDefResTerre follows at 23.
    TTypeReseauTerre TypeResTerre;        // 22
    Bool8            ValDefResTerre;      // 23
    // Three floats lie side by side at 24, 28 and 32, but KRho2Te comes after a flag byte at 37.
    // The four coefficients cannot be read as one array.
    float            KRho1Te;             // 24
    float            XTeParM;             // 28
    float            KI2tTe;              // 32
    Bool8            PresenceReseauTerre; // 36
    float            KRho2Te;             // 37
};

// TOptCalc (34 bytes).
struct [[gnu::packed]] TOptCalc {
    // Starts at offset 85 of TOptCalcul. The fields mix Bool8 flags with plain bytes that can hold
    // more than two values, so the declared type tells which is which.
    std::uint8_t         OptUC;                // 0
    Bool8                TabAEquipot;          // 1
    std::uint8_t         UConsom;              // 2
    std::uint8_t         OptMagBas;            // 3
    Bool8                NonAssSurchCC;        // 4
    std::uint8_t         ReglageTh;            // 5
    Bool8                FormuleFoison;        // 6
    std::uint8_t         NbPCaVide;            // 7
    Bool8                AffPrix;              // 8
    Bool8                PrixComplet;          // 9
    Bool8                TfMaxUC_Tab4AB;       // 10
    Bool8                CalcSpoParTab;        // 11
    // Room for three characters and the zero, the same size as MonnaieBase in TNameCons.
    WideText<4>          MonnaieAffaire;       // 12
    // The neutral value is 1, not 0, so a record filled with zeros does not yet hold a usable
    // rate.
    float                MonnaieTauxConv;      // 20 base currency -> display currency; 1 = no conversion
    // Four independent flags of one byte each; any combination of them can be stored.
    Bool8                IsCalcSI;             // 24
    Bool8                IsCalcDU;             // 25
    Bool8                IsCalcCI;             // 26
    Bool8                IsCalcCC;             // 27
    Bool8                IsDiagSelMasq;        // 28
    Bool8                IsVerifIcu;           // 29
    Bool8                TransfertTypCalcCir;  // 30
    std::uint8_t         DeterminationIZ;      // 31
    Bool8                CalculsSuivantC15500; // 32
    // Last byte of the block, at 33. A wider underlying type for the enum would use up part of
    // Filler3 and break the asserts.
    TTypeVitalVerifTemps VitalVerifTemps;      // 33
};

// TNameCons (1518 bytes).
struct [[gnu::packed]] TNameCons {
    // The 22 names from here to IrveFichier take 52 bytes each and hold 25 characters. Name k,
    // counted from 0, starts at k * 52: FusFichier is number 7 at 364, and the run ends at 22 * 52
    // = 1144.
    WideText<26> DisFichier;       // 0
    WideText<26> PdjFichier;       // 52
    WideText<26> PdmFichier;       // 104
    WideText<26> dMAFichier;       // 156
    WideText<26> dThFichier;       // 208
    WideText<26> aMtFichier;       // 260
    WideText<26> g1TFichier;       // 312
    WideText<26> FusFichier;       // 364
    WideText<26> KanFichier;       // 416
    WideText<26> KasFichier;       // 468
    WideText<26> TblFichier;       // 520
    WideText<26> IntFichier;       // 572
    WideText<26> StdFichier;       // 624
    WideText<26> SecFichier;       // 676
    WideText<26> ConFichier;       // 728
    WideText<26> FaMFichier;       // 780
    WideText<26> FaRFichier;       // 832
    WideText<26> FgRFichier;       // 884
    WideText<26> FgSFichier;       // 936
    WideText<26> GeFichier;        // 988
    WideText<26> TrFichier;        // 1040
    WideText<26> IrveFichier;      // 1092
    // Three longer names of 60 characters, 122 bytes each, end at 1144 + 3 * 122 = 1510. Code that
    // walks the names with a step of 52 must stop before this one.
    WideText<61> CatalogueTransfo; // 1144
    WideText<61> ClConsoFichier;   // 1266
    WideText<61> CatalogueASI;     // 1388
    // Eight bytes that close the block at 1518. With only three characters available, it suits a
    // short currency code rather than a full name.
    WideText<4>  MonnaieBase;      // 1510
};

// TOptChem (82 bytes).
struct [[gnu::packed]] TOptChem {
    // Starts at offset 1652 of TOptCalcul, where the member is called OptChemin although the type
    // is TOptChem.
    std::uint8_t Vue3D;          // 0
    Bool8        AvecNiveaux;    // 1
    Bool8        AvecLieux;      // 2
    Bool8        AvecReferences; // 3
    Bool8        VueComplete;    // 4
    // Signed, so levels below zero can be stored, and placed at an odd offset behind five single
    // bytes.
    std::int16_t VueNivSup;      // 5
    std::int16_t VueNivInf;      // 7
    // The same size as a record's reference field, 25 characters and the zero, which moves
    // FactZoom to 9 + 52 = 61.
    WideText<26> VueApartir;     // 9
    float        FactZoom;       // 61
    Bool8        UsedSiteOnly;   // 65
    std::uint8_t NbCouches;      // 66
    std::int16_t DiamMax;        // 67
    std::int16_t CoeffReserve;   // 69
    std::uint8_t DispoLarg1;     // 71
    // Five signed 16-bit values fill bytes 72 to 81, so negative origins and angles can be stored,
    // but no fractions.
    std::int16_t xOrg;           // 72
    std::int16_t zOrg;           // 74
    std::int16_t zProjection;    // 76
    std::int16_t yRotate3d;      // 78
    std::int16_t zRotate3d;      // 80
};

// TOptBilanPuis (8 bytes).
struct [[gnu::packed]] TOptBilanPuis {
    // Three selector bytes come first, so the float behind them sits at offset 3 and UniteBilan at
    // 7.
    std::uint8_t TypeCalculBP;   // 0
    std::uint8_t DispoBP;        // 1
    std::uint8_t TypeCoefSimult; // 2
    float        DefaultkFoist;  // 3
    std::uint8_t UniteBilan;     // 7
};

// TOptArcFlash (10 bytes).
struct [[gnu::packed]] TOptArcFlash {
    // Two unit selectors stand in front of the limit. EnergyLimit is a bare number, so read it
    // together with the units stored beside it.
    std::uint8_t EnergyUnit;   // 0
    std::uint8_t DistanceUnit; // 1
    // A double at offset 2, possible because of the packing. With its usual 8-byte alignment it
    // would move to 8 and the block would grow from 10 to 16 bytes.
    double       EnergyLimit;  // 2
};

// TOptPertesJoule (25 bytes).
struct [[gnu::packed]] TOptPertesJoule {
    // The first six fields share names and types with fields of TPertesJoule, the study of a
    // single circuit. The offsets differ: AnneeMax is at 15 here and at 897 there.
    Bool8        IsPJActiver;                   // 0
    std::int16_t AugmenterSph;                  // 1
    float        FacteurPerte;                  // 3
    float        PrixElectricite;               // 7
    float        PrixElectriciteTauxAugmAnnuel; // 11
    std::int16_t AnneeMax;                      // 15
    // Eight one-byte flags, one per kind of circuit, fill bytes 17 to 24. They are independent, so
    // all of them may be off while IsPJActiver is on.
    Bool8        IsCalculerCirDist;             // 17
    Bool8        IsCalculerCirTerm;             // 18
    Bool8        IsCalculerCirEcl;              // 19
    Bool8        IsCalculerCirChauf;            // 20
    Bool8        IsCalculerCirMot;              // 21
    Bool8        IsCalculerCirPC;               // 22
    Bool8        IsCalculerCirDiv;              // 23
    Bool8        IsCalculerCirCond;             // 24
};

// TOptCalcul (1922 bytes): Calculation options, at offset 16810 of the project file.
struct [[gnu::packed]] TOptCalcul {
    TOptCalcProt    OptCalcProt;           // 0
    // Spare room for OptCalcProt. If that block gained a float, this array would have to shrink
    // from 8 to 4 bytes to keep OptCalcCab at 40.
    std::uint8_t    Filler1[8];            // 32 reserved
    TOptCalcCab     OptCalcCab;            // 40
    // The cable block ends at 40 + 41 = 81, and these 4 bytes lead to OptCalc at 85. There is room
    // for one more float and no more.
    std::uint8_t    Filler2[4];            // 81 reserved
    TOptCalc        OptCalc;               // 85
    std::uint8_t    Filler3[7];            // 119 reserved
    // By far the largest block, 1518 of the 1922 bytes. One more file name would need 52 bytes,
    // while the filler behind it has 8.
    TNameCons       NameCons;              // 126
    std::uint8_t    Filler4[8];            // 1644 reserved
    // No filler follows this block: it ends at 1652 + 82 = 1734, where BornesSectionMax begins, so
    // it cannot grow in place.
    TOptChem        OptChemin;             // 1652
    float           BornesSectionMax;      // 1734
    // Four texts of 10 characters and a zero, 22 bytes each, run from 1738 to 1826. Their names
    // match the limits SMaxMulti, SMinAlu and SEquipot of OptCalcCab and the BornesSectionMax just
    // above.
    WideText<11>    SMaxMultiNorme;        // 1738
    WideText<11>    SMinAluNorme;          // 1760
    WideText<11>    SEquipotNorme;         // 1782
    WideText<11>    BornesSectionMaxNorme; // 1804
    std::uint8_t    Filler5[8];            // 1826 reserved
    TOptBilanPuis   OptBilanPuis;          // 1834
    // The 15 bytes here and in the two fillers below make the last three blocks the easiest to
    // extend.
    std::uint8_t    Filler6[15];           // 1842 reserved
    TOptArcFlash    OptArcFlash;           // 1857
    std::uint8_t    Filler7[15];           // 1867 reserved
    TOptPertesJoule OptPertesJoule;        // 1882
    // Ends the record at 1907 + 15 = 1922. In the file that is 16810 + 1922 = 18732, the first
    // byte of the normal supply.
    std::uint8_t    Filler8[15];           // 1907 reserved
};

#pragma pack(pop)

static_assert(sizeof(TPolesBytes) == 8);
// An alignment of 1 lets the block sit at any offset, such as 21 in TOptCalcProt, without a gap in
// front of it.
static_assert(alignof(TPolesBytes) == 1);
static_assert(offsetof(TPolesBytes, P1D1Autor) == 0);
static_assert(offsetof(TPolesBytes, P2D1Autor) == 1);
static_assert(offsetof(TPolesBytes, P2D2Autor) == 2);
static_assert(offsetof(TPolesBytes, P3D3Autor) == 3);
static_assert(offsetof(TPolesBytes, P4D3Autor) == 4);
static_assert(offsetof(TPolesBytes, P4D4Autor) == 5);
static_assert(offsetof(TPolesBytes, P4D3N2Autor) == 6);
static_assert(offsetof(TPolesBytes, P4D3NAutor) == 7);

// This size includes the nested TPolesBytes, so a change there fails in the group above first and
// then here.
static_assert(sizeof(TOptCalcProt) == 32);
static_assert(alignof(TOptCalcProt) == 1);
static_assert(offsetof(TOptCalcProt, AutomatProt) == 0);
static_assert(offsetof(TOptCalcProt, AvecSel) == 1);
static_assert(offsetof(TOptCalcProt, AvecLim) == 2);
static_assert(offsetof(TOptCalcProt, AvecCoord) == 3);
static_assert(offsetof(TOptCalcProt, kDeclasstTh) == 4);
static_assert(offsetof(TOptCalcProt, kDeclasstFus) == 8);
static_assert(offsetof(TOptCalcProt, TetaProtDis) == 12);
static_assert(offsetof(TOptCalcProt, TetaProtPdj) == 13);
static_assert(offsetof(TOptCalcProt, AvecCoordIT) == 14);
static_assert(offsetof(TOptCalcProt, FiliationFus) == 15);
static_assert(offsetof(TOptCalcProt, FiliationFusDisjSup100) == 16);
static_assert(offsetof(TOptCalcProt, FiliationFusDisjInf100) == 17);
static_assert(offsetof(TOptCalcProt, FiliationFusInter) == 18);
static_assert(offsetof(TOptCalcProt, LimitationFus) == 19);
static_assert(offsetof(TOptCalcProt, VerifPdFInter) == 20);
static_assert(offsetof(TOptCalcProt, PolesAutorises) == 21);
static_assert(offsetof(TOptCalcProt, IsPseudoChrono) == 29);
static_assert(offsetof(TOptCalcProt, IdxTempInter) == 30);
static_assert(offsetof(TOptCalcProt, VerIcw) == 31);

// Adding a field to a block means updating its size, the offsets behind the new field and the
// filler in TOptCalcul together.
static_assert(sizeof(TOptCalcCab) == 41);
static_assert(alignof(TOptCalcCab) == 1);
static_assert(offsetof(TOptCalcCab, SMaxMulti) == 0);
static_assert(offsetof(TOptCalcCab, SMinAlu) == 4);
static_assert(offsetof(TOptCalcCab, TolInSurch) == 8);
static_assert(offsetof(TOptCalcCab, kSurchSrcTGBT) == 9);
static_assert(offsetof(TOptCalcCab, PECondT) == 10);
static_assert(offsetof(TOptCalcCab, NbCabPE) == 11);
static_assert(offsetof(TOptCalcCab, RedNTab) == 12);
static_assert(offsetof(TOptCalcCab, RedNDiv) == 13);
static_assert(offsetof(TOptCalcCab, RedPETab) == 14);
static_assert(offsetof(TOptCalcCab, RedPEDiv) == 15);
static_assert(offsetof(TOptCalcCab, AppliquerFs) == 16);
static_assert(offsetof(TOptCalcCab, SEquipot) == 17);
static_assert(offsetof(TOptCalcCab, TypePEMin) == 21);
static_assert(offsetof(TOptCalcCab, TypeResTerre) == 22);
static_assert(offsetof(TOptCalcCab, ValDefResTerre) == 23);
static_assert(offsetof(TOptCalcCab, KRho1Te) == 24);
static_assert(offsetof(TOptCalcCab, XTeParM) == 28);
static_assert(offsetof(TOptCalcCab, KI2tTe) == 32);
static_assert(offsetof(TOptCalcCab, PresenceReseauTerre) == 36);
static_assert(offsetof(TOptCalcCab, KRho2Te) == 37);

static_assert(sizeof(TOptCalc) == 34);
static_assert(alignof(TOptCalc) == 1);
static_assert(offsetof(TOptCalc, OptUC) == 0);
static_assert(offsetof(TOptCalc, TabAEquipot) == 1);
static_assert(offsetof(TOptCalc, UConsom) == 2);
static_assert(offsetof(TOptCalc, OptMagBas) == 3);
static_assert(offsetof(TOptCalc, NonAssSurchCC) == 4);
static_assert(offsetof(TOptCalc, ReglageTh) == 5);
static_assert(offsetof(TOptCalc, FormuleFoison) == 6);
static_assert(offsetof(TOptCalc, NbPCaVide) == 7);
static_assert(offsetof(TOptCalc, AffPrix) == 8);
static_assert(offsetof(TOptCalc, PrixComplet) == 9);
static_assert(offsetof(TOptCalc, TfMaxUC_Tab4AB) == 10);
static_assert(offsetof(TOptCalc, CalcSpoParTab) == 11);
static_assert(offsetof(TOptCalc, MonnaieAffaire) == 12);
static_assert(offsetof(TOptCalc, MonnaieTauxConv) == 20);
static_assert(offsetof(TOptCalc, IsCalcSI) == 24);
static_assert(offsetof(TOptCalc, IsCalcDU) == 25);
static_assert(offsetof(TOptCalc, IsCalcCI) == 26);
static_assert(offsetof(TOptCalc, IsCalcCC) == 27);
static_assert(offsetof(TOptCalc, IsDiagSelMasq) == 28);
static_assert(offsetof(TOptCalc, IsVerifIcu) == 29);
static_assert(offsetof(TOptCalc, TransfertTypCalcCir) == 30);
static_assert(offsetof(TOptCalc, DeterminationIZ) == 31);
static_assert(offsetof(TOptCalc, CalculsSuivantC15500) == 32);
static_assert(offsetof(TOptCalc, VitalVerifTemps) == 33);

// The offsets also guard the order of the names: exchanging two of equal size would make the
// program read one catalogue's name as another's.
static_assert(sizeof(TNameCons) == 1518);
static_assert(alignof(TNameCons) == 1);
static_assert(offsetof(TNameCons, DisFichier) == 0);
static_assert(offsetof(TNameCons, PdjFichier) == 52);
static_assert(offsetof(TNameCons, PdmFichier) == 104);
static_assert(offsetof(TNameCons, dMAFichier) == 156);
static_assert(offsetof(TNameCons, dThFichier) == 208);
static_assert(offsetof(TNameCons, aMtFichier) == 260);
static_assert(offsetof(TNameCons, g1TFichier) == 312);
static_assert(offsetof(TNameCons, FusFichier) == 364);
static_assert(offsetof(TNameCons, KanFichier) == 416);
static_assert(offsetof(TNameCons, KasFichier) == 468);
static_assert(offsetof(TNameCons, TblFichier) == 520);
static_assert(offsetof(TNameCons, IntFichier) == 572);
static_assert(offsetof(TNameCons, StdFichier) == 624);
static_assert(offsetof(TNameCons, SecFichier) == 676);
static_assert(offsetof(TNameCons, ConFichier) == 728);
static_assert(offsetof(TNameCons, FaMFichier) == 780);
static_assert(offsetof(TNameCons, FaRFichier) == 832);
static_assert(offsetof(TNameCons, FgRFichier) == 884);
static_assert(offsetof(TNameCons, FgSFichier) == 936);
static_assert(offsetof(TNameCons, GeFichier) == 988);
static_assert(offsetof(TNameCons, TrFichier) == 1040);
static_assert(offsetof(TNameCons, IrveFichier) == 1092);
static_assert(offsetof(TNameCons, CatalogueTransfo) == 1144);
static_assert(offsetof(TNameCons, ClConsoFichier) == 1266);
static_assert(offsetof(TNameCons, CatalogueASI) == 1388);
static_assert(offsetof(TNameCons, MonnaieBase) == 1510);

static_assert(sizeof(TOptChem) == 82);
static_assert(alignof(TOptChem) == 1);
static_assert(offsetof(TOptChem, Vue3D) == 0);
static_assert(offsetof(TOptChem, AvecNiveaux) == 1);
static_assert(offsetof(TOptChem, AvecLieux) == 2);
static_assert(offsetof(TOptChem, AvecReferences) == 3);
static_assert(offsetof(TOptChem, VueComplete) == 4);
static_assert(offsetof(TOptChem, VueNivSup) == 5);
static_assert(offsetof(TOptChem, VueNivInf) == 7);
static_assert(offsetof(TOptChem, VueApartir) == 9);
static_assert(offsetof(TOptChem, FactZoom) == 61);
static_assert(offsetof(TOptChem, UsedSiteOnly) == 65);
static_assert(offsetof(TOptChem, NbCouches) == 66);
static_assert(offsetof(TOptChem, DiamMax) == 67);
static_assert(offsetof(TOptChem, CoeffReserve) == 69);
static_assert(offsetof(TOptChem, DispoLarg1) == 71);
static_assert(offsetof(TOptChem, xOrg) == 72);
static_assert(offsetof(TOptChem, zOrg) == 74);
static_assert(offsetof(TOptChem, zProjection) == 76);
static_assert(offsetof(TOptChem, yRotate3d) == 78);
static_assert(offsetof(TOptChem, zRotate3d) == 80);

static_assert(sizeof(TOptBilanPuis) == 8);
static_assert(alignof(TOptBilanPuis) == 1);
static_assert(offsetof(TOptBilanPuis, TypeCalculBP) == 0);
static_assert(offsetof(TOptBilanPuis, DispoBP) == 1);
static_assert(offsetof(TOptBilanPuis, TypeCoefSimult) == 2);
static_assert(offsetof(TOptBilanPuis, DefaultkFoist) == 3);
static_assert(offsetof(TOptBilanPuis, UniteBilan) == 7);

static_assert(sizeof(TOptArcFlash) == 10);
static_assert(alignof(TOptArcFlash) == 1);
static_assert(offsetof(TOptArcFlash, EnergyUnit) == 0);
static_assert(offsetof(TOptArcFlash, DistanceUnit) == 1);
static_assert(offsetof(TOptArcFlash, EnergyLimit) == 2);

static_assert(sizeof(TOptPertesJoule) == 25);
static_assert(alignof(TOptPertesJoule) == 1);
static_assert(offsetof(TOptPertesJoule, IsPJActiver) == 0);
static_assert(offsetof(TOptPertesJoule, AugmenterSph) == 1);
static_assert(offsetof(TOptPertesJoule, FacteurPerte) == 3);
static_assert(offsetof(TOptPertesJoule, PrixElectricite) == 7);
static_assert(offsetof(TOptPertesJoule, PrixElectriciteTauxAugmAnnuel) == 11);
static_assert(offsetof(TOptPertesJoule, AnneeMax) == 15);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirDist) == 17);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirTerm) == 18);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirEcl) == 19);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirChauf) == 20);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirMot) == 21);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirPC) == 22);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirDiv) == 23);
static_assert(offsetof(TOptPertesJoule, IsCalculerCirCond) == 24);

// The checks on the whole record come last. If the inner groups hold and one of these fails, a
// filler or one of the loose fields between the blocks has the wrong size.
static_assert(sizeof(TOptCalcul) == 1922);
static_assert(alignof(TOptCalcul) == 1);
static_assert(offsetof(TOptCalcul, OptCalcProt) == 0);
static_assert(offsetof(TOptCalcul, Filler1) == 32);
static_assert(offsetof(TOptCalcul, OptCalcCab) == 40);
static_assert(offsetof(TOptCalcul, Filler2) == 81);
static_assert(offsetof(TOptCalcul, OptCalc) == 85);
static_assert(offsetof(TOptCalcul, Filler3) == 119);
static_assert(offsetof(TOptCalcul, NameCons) == 126);
static_assert(offsetof(TOptCalcul, Filler4) == 1644);
static_assert(offsetof(TOptCalcul, OptChemin) == 1652);
static_assert(offsetof(TOptCalcul, BornesSectionMax) == 1734);
static_assert(offsetof(TOptCalcul, SMaxMultiNorme) == 1738);
static_assert(offsetof(TOptCalcul, SMinAluNorme) == 1760);
static_assert(offsetof(TOptCalcul, SEquipotNorme) == 1782);
static_assert(offsetof(TOptCalcul, BornesSectionMaxNorme) == 1804);
static_assert(offsetof(TOptCalcul, Filler5) == 1826);
static_assert(offsetof(TOptCalcul, OptBilanPuis) == 1834);
static_assert(offsetof(TOptCalcul, Filler6) == 1842);
static_assert(offsetof(TOptCalcul, OptArcFlash) == 1857);
static_assert(offsetof(TOptCalcul, Filler7) == 1867);
static_assert(offsetof(TOptCalcul, OptPertesJoule) == 1882);
static_assert(offsetof(TOptCalcul, Filler8) == 1907);

} // namespace fer
