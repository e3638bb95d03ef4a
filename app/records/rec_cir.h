/*
 * Lays out one circuit record byte by byte, so that 6434 packed bytes can be read or written
 * through member access; it holds data types and compile-time checks, no functions. One-byte enums
 * name the codes, small structs group related fields, and TRecCir chains these blocks with types
 * from the included headers. A field's place in the record is its block's offset plus its own:
 * RepCir lies at 9 + 52 = 61. Multi-byte fields use the host's byte order, so the little-endian
 * layout needs a little-endian host. A change to a field's size, order or name must be carried
 * into the assertions at the end.
 */
#pragma once
// Circuit record (item record types 1 to 12) and the records nested only in it.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/cir_parts.h"
#include "records/deb_rec.h"
#include "records/shared_enums.h"

namespace fer {

// The value 3 equals 1 | 2, so tavAlimLocaleRedondant has both the tavAlimLocale and the
// tavRedondant bit set. A scoped enum has no built-in bit operators, so testing one bit needs a
// cast to std::uint8_t first.
enum class TTypeAlimCircuitVital : std::uint8_t {
    tavNeant = 0,
    tavAlimLocale = 1,
    tavRedondant = 2,
    tavAlimLocaleRedondant = 3,
};
// The specialization must stand inside namespace fer, after the primary template that an include
// declares, and before any code that would instantiate EnumTraits for this enum.
template <>
struct EnumTraits<TTypeAlimCircuitVital> {
    // Number of enumerators, which is also the first value past the last one because the values
    // run from 0 without gaps: 3 + 1 = 4. A new enumerator needs this raised by hand, as no
    // assertion here ties the two together.
    static constexpr std::uint8_t count = 4;
};

// Zero is tc_Complet, an ordinary result and not a "not set" marker, so a zero-filled record reads
// as tc_Complet in CirCalcule. The fixed one-byte base also lets the enum hold 5 to 255 when a
// byte is copied in, so a switch over it can meet values with no name.
enum class TTypeCalcul : std::uint8_t {
    tc_Complet = 0,
    tc_Partiel = 1,
    tc_Protection = 2,
    tc_HorsEtude = 3,
    tc_AutreReferentiel = 4,
};
template <>
struct EnumTraits<TTypeCalcul> {
    // Valid codes are those below count: 4 passes as tc_AutreReferentiel, 5 does not.
    static constexpr std::uint8_t count = 5;
};

// Stored in VitalCableFR, the last byte of TCirVital, at 3386 + 21 = 3407 in the record. The
// one-byte base type is part of the layout: a wider one would make TCirVital longer than 22 bytes
// and move every block after it.
enum class TTypeFR1FR2 : std::uint8_t {
    tfrStd = 0,
    tfrFR = 1,
};
template <>
struct EnumTraits<TTypeFR1FR2> {
    static constexpr std::uint8_t count = 2;
};

// The numbers are what the record stores, so an enumerator may be renamed here but not renumbered
// or reordered without changing the meaning of existing records.
enum class TTypeIsolationVital : std::uint8_t {
    tivNeant = 0,
    tivRegimeIT = 1,
    tivMesures = 2,
};
template <>
struct EnumTraits<TTypeIsolationVital> {
    static constexpr std::uint8_t count = 3;
};

// Same shape as TTypeIsolationVital, with codes 0 to 2, but a separate scoped type: the compiler
// rejects an assignment between VitalRecepteur and VitalIsolation, although both are single bytes
// close to each other in TCirVital.
enum class TTypeRecepteurVital : std::uint8_t {
    trvNeant = 0,
    trvCritique = 1,
    trvSecurite = 2,
};
template <>
struct EnumTraits<TTypeRecepteurVital> {
    static constexpr std::uint8_t count = 3;
};

// Unlike the tav, tiv and trv enums, this one has no Neant value: zero already means tvcFR. A
// zeroed VitalCable therefore cannot be told apart from one set to tvcFR on purpose.
enum class TTypeVitalCable : std::uint8_t {
    tvcFR = 0,
    tvcRedondant = 1,
};
template <>
struct EnumTraits<TTypeVitalCable> {
    // Being a std::uint8_t, count goes to a standard stream as a character, not as the digit 2;
    // cast it to int before printing.
    static constexpr std::uint8_t count = 2;
};

using TCirBuffer = std::uint8_t[50];

#pragma pack(push, 1)

// TCirDataSais (563 bytes).
struct [[gnu::packed]] TCirDataSais {
    // WideText<N> takes 2 * N bytes, which is how the text offsets here follow: WideText<26> fills
    // 52 bytes, so three of them end at 156. Changing N moves every later field by two bytes for
    // each character added or removed.
    WideText<26> TabAmont;      // 0 board that feeds the circuit (key of an associated circuit)
    WideText<26> RepCir;        // 52 circuit mark, the reference of the record
    WideText<26> Style;         // 104
    TContenu     CabContenu;    // 156
    std::int16_t NbRecept;      // 157
    // Held as text, unlike the numeric fields around it, so it must be converted before any
    // arithmetic. Its 13 characters fill 26 bytes, from 159 to 185.
    WideText<13> Consommation;  // 159
    // A signed 16-bit whole number: the range is -32768 to 32767, and a fractional value loses its
    // decimals when assigned.
    std::int16_t Longueur;      // 185
    std::uint8_t ProtBase;      // 187
    std::uint8_t ProtUC;        // 188
    WideText<26> JdbAmont;      // 189
    std::int16_t DistOrigine;   // 241
    std::uint8_t ModeCir;       // 243
    WideText<26> PtRecepteur;   // 244
    WideText<51> zDesiCir;      // 296
    // The same WideText<31> type as Cable, Neutre and PE in TCirResultats, so texts pass between
    // these fields without a change of capacity.
    WideText<31> TypCable;      // 398
    std::uint8_t AmeCable;      // 460
    TModePol     CabMode;       // 461
    WideText<4>  Pose;          // 462
    std::int16_t Dist1erRecep;  // 470
    // Packed floats may sit at any address: this one is at 9 + 472 = 481 in the record, which is
    // not a multiple of 4. Read and write it through the struct or copy it to a local; a plain
    // float pointer to it would be misaligned, and GCC refuses to bind a non-const reference to
    // it.
    float        DUmax;         // 472
    float        KT;            // 476
    float        KN;            // 480
    float        KexP;          // 484
    float        kUtil;         // 488
    float        KFoison;       // 492
    // This two-byte field splits the run of floats, so the next one starts at 498 and not at 500.
    // The coefficients before and after it cannot be walked as one float array.
    std::int16_t ClasseConso;   // 496
    float        KSimult;       // 498
    float        CosPhi;        // 502
    // A second copy of the type held in DebR, at 9 + 506 = 515 in the record. Nothing in the
    // struct links the two, so code that changes the type of a record has to write both.
    std::uint8_t TypRecepteur;  // 506 receiver type, equals the record type code
    Bool8        Verrou;        // 507
    Bool8        IsNeCharge;    // 508
    Bool8        IsDUDemarrage; // 509
    std::uint8_t TypeHarmoniq;  // 510
    WideText<26> RepereCable;   // 511
};

// TCirResultForc (303 bytes).
struct [[gnu::packed]] TCirResultForc {
    // Three groups of the same shape, PH, N and PE, start at 0, 8 and 16. Each is flag and count
    // (1 + 2 bytes) then flag and float (1 + 4 bytes), 8 bytes in all. In each pair the flag
    // stands directly before the value that shares its name.
    Bool8        NBCPHForce;    // 0
    std::int16_t NBCPH;         // 1
    Bool8        SPHForce;      // 3
    float        SPH;           // 4
    Bool8        NBCNForce;     // 8
    std::int16_t NBCN;          // 9
    Bool8        SNForce;       // 11
    float        SN;            // 12
    Bool8        NBCPEForce;    // 16
    std::int16_t NBCPE;         // 17
    Bool8        SPEForce;      // 19
    float        SPE;           // 20
    // The pair of flag and value goes on here with a one-byte value, so it takes 2 bytes instead
    // of 3 or 5.
    Bool8        UtilNForce;    // 24
    std::uint8_t UtilN;         // 25
    // The pairing by name stops here: no field called Protec follows, and the next byte begins the
    // text RefInterne.
    Bool8        ProtecForce;   // 26
    WideText<26> RefInterne;    // 27
    WideText<26> RefInterneDTH; // 79
    // ProtFamille1 to ProtFamille3 are separate members, not an array, so choosing one by number
    // needs a switch. They lie 52 bytes apart, at 131, 183 and 235.
    WideText<26> ProtFamille1;  // 131
    WideText<26> ProtFamille2;  // 183
    WideText<26> ProtFamille3;  // 235
    // A double between text and floats. Copying it into a float such as CalibreDeclasse narrows
    // it, and the two may then no longer compare equal.
    double       ProtCalibre;   // 287
    float        INSUR;         // 295
    float        INCC;          // 299
};

// TCirResultats (267 bytes).
struct [[gnu::packed]] TCirResultats {
    std::int16_t NbCab;       // 0
    // Three texts of 62 bytes each, at 2, 64 and 126. As the first one starts after the two-byte
    // NbCab, the group ends at 188 and not at 186.
    WideText<31> Cable;       // 2
    WideText<31> Neutre;      // 64
    WideText<31> PE;          // 126
    WideText<6>  Critere;     // 188
    float        IBC;         // 200
    float        SINR_;       // 204
    float        DUTotal;     // 208
    float        DUDTotal;    // 212
    float        IrthMax;     // 216
    float        IrMagMax;    // 220
    // Declared as a plain byte, like Filiation after it, and not as Bool8, so the type does not
    // limit it to two states; testing it only against 1 could miss other codes.
    std::uint8_t Magnetique;  // 224
    std::uint8_t Filiation;   // 225
    // This is a text of 13 characters. It is not the TSelectivite struct of similar name, which
    // appears only in SelecGraf.
    WideText<13> Selectivite; // 226
    float        ICCMaxAm;    // 252
    float        ICCMaxAv;    // 256
    std::int16_t LChemin;     // 260
    float        PrixLiaison; // 262
    // Last byte of the block, at 875 + 266 = 1141 in the record, directly before CtrlX1.
    std::uint8_t EtatCir;     // 266
};

// TCirCtrlX1 (311 bytes).
struct [[gnu::packed]] TCirCtrlX1 {
    WideText<26> FicConst;        // 0
    WideText<26> FicDTH;          // 52
    // PCProtection is a double here, while PCProtectionVerifIcu in TRecCir is a float. Comparing
    // the two directly can fail for equal inputs: 0.1 stored as a float and widened again differs
    // from 0.1 as a double.
    double       PCProtection;    // 104
    double       PCAssocie;       // 112
    // This single byte puts the three doubles after it at odd offsets, 121, 129 and 137. The flag
    // stands between PCAssocie and PCAssocieF, two separate values whose names differ only by the
    // final F.
    Bool8        IsForcPCAssocie; // 120
    double       PCAssocieF;      // 121
    double       Icn;             // 129
    double       IcuAsso400V;     // 137
    float        ICCCrLimite;     // 145
    std::int16_t tMaxProt;        // 149
    std::int16_t Tempo;           // 151
    std::uint8_t ProtNeutre;      // 153
    WideText<26> Contacteur;      // 154
    WideText<26> RelaisTh;        // 206
    // Two bytes wide, 258 to 260, whereas the other flags in these structs are Bool8. Turning it
    // into a Bool8 would pull SelTherm and all that follows one byte forward.
    Bool16       WithDeclIkMin;   // 258
    std::uint8_t SelTherm;        // 260
    float        LimSelect;       // 261
    // The three zz fields still take up 2 + 8 + 2 = 12 bytes, from 265 to 277. They have to stay
    // even where code ignores them, since without them SelectDiff would land on 265.
    std::int16_t zzLongSel;       // 265
    double       zzIrDiff;        // 267
    std::int16_t zzTempoDiff;     // 275
    std::uint8_t SelectDiff;      // 277
    // Four two-byte integers fill 278 to 286, then five floats run to 306. The integers come in
    // the order UC, PH, PE, NE, which differs from the NE, PE, PH order in TCirConformite, so do
    // not copy between such groups by position.
    std::int16_t tUC;             // 278
    std::int16_t tPH;             // 280
    std::int16_t tPE;             // 282
    std::int16_t tNE;             // 284
    float        ICC3;            // 286
    float        ICC2Min;         // 290
    float        ICC1;            // 294
    float        ID;              // 298
    float        ICC1max;         // 302
    std::uint8_t ModeChoixProtec; // 306
    Bool8        IsDDRRetarde;    // 307
    Bool8        DemiDecCC;       // 308
    std::uint8_t Presentation;    // 309
    Bool8        IsCCRetarde;     // 310
};

// TCirCtrlX2 (217 bytes).
struct [[gnu::packed]] TCirCtrlX2 {
    // Three texts of 52 bytes, at 0, 52 and 104. JdBAval is written with a capital B, unlike
    // JdbAmont in TCirDataSais; member names are case sensitive, so each must be spelled as
    // declared.
    WideText<26> RepAval;      // 0
    WideText<26> JdBAval;      // 52
    WideText<26> RepRecept;    // 104
    WideText<5>  Indice;       // 156
    // A text, like Consommation, so a numeric comparison needs a conversion first, and an empty
    // text is a case to handle before converting.
    WideText<13> LMaxProtegee; // 166
    std::uint8_t ULMaxi;       // 192
    // The float takes 193 to 197, then two integers of two bytes bring the next float to 201. In
    // the record this value is at 1453 + 193 = 1646.
    float        DUCir;        // 193
    std::int16_t LargLiaison;  // 197
    std::int16_t hLiaison;     // 199
    float        PoidsLiaison; // 201
    float        CosPhiD;      // 205
    float        IDsurIN;      // 209
    float        DUD;          // 213
};

// TTextes (410 bytes): Circuit texts; Texte[0] .. Texte[7] are Texte1 .. Texte8.
struct [[gnu::packed]] TTextes {
    WideText<37> Texte36;  // 0
    // The index is one less than the number in the name: Texte[i] starts at 74 + 42 * i, so Texte8
    // is Texte[7], at 368, and ends at 410. Index 8 is out of bounds; in a full record its offset
    // would be that of CoefProx.
    WideText<21> Texte[8]; // 74 Texte1 ... Texte8
};

// TCirDataHors (62 bytes).
struct [[gnu::packed]] TCirDataHors {
    // Each TDateTime takes 8 bytes, so the three stamps fill the first 24 bytes of the block. They
    // are independent fields: writing one leaves the other two as they were.
    TDateTime    CirModif;       // 0
    TDateTime    CirModifDonn;   // 8
    TDateTime    CirModifConst;  // 16
    double       MinProt;        // 24
    float        SectionMin;     // 32
    float        IfMax;          // 36
    // Here the flag stands before its value, KSurCForce then KSurC, and the same goes for RepPhFor
    // and RepPh below. In TRecCir the order is reversed for CodeCPRCable and KDeclFus, so go by
    // name, not by position.
    Bool8        KSurCForce;     // 40
    float        KSurC;          // 41
    std::uint8_t AvecCoefDes;    // 45
    float        KDesequil;      // 46
    std::uint8_t PhaseRaccordee; // 50
    Bool8        RepPhFor;       // 51
    // Four characters, 8 bytes from 52 to 60, next to the one-byte code PhaseRaccordee: one is
    // text and the other a number, so neither can be assigned to the other.
    WideText<4>  RepPh;          // 52
    std::uint8_t MemCabPol;      // 60
    std::uint8_t FlagImporte;    // 61
};

// TCirHarmoV5 (8 bytes).
struct [[gnu::packed]] TCirHarmoV5 {
    // Reached in the record as DataHarmoV5. The member ConfHarmoV5 is of another type, TCirConfV5,
    // and lies much further on, at 4985.
    float SToNeutre; // 0
    float IBNeutre;  // 4
};

// TCirASI (20 bytes).
struct [[gnu::packed]] TCirASI {
    float        Ik3Min;         // 0
    // One byte after a float, followed by a second single byte, so nILimSelASI starts at 6 and
    // tSelASI at 10.
    Bool8        IsOnASI;        // 4
    std::uint8_t SelectiviteASI; // 5
    float        nILimSelASI;    // 6
    std::int16_t tSelASI;        // 10
    // Takes 8 bytes, from 12 to the end at 20, so TModeFncASI is not a one-byte code like the
    // enums of this header. Its content is settled where it is declared; here only its size
    // matters.
    TModeFncASI  ModeFncASI;     // 12
};

// TCirVital (22 bytes).
struct [[gnu::packed]] TCirVital {
    // Mixes one-byte codes with wider values, so the order of the fields alone gives the offsets.
    // Zeroing the block sets the enums of this header to tvcFR, trvNeant, tavNeant, tivNeant and
    // tfrStd.
    Bool8                 IsVital;           // 0
    std::uint8_t          DureeIncendie;     // 1
    std::int16_t          TempIncendie;      // 2
    std::int16_t          LongVital;         // 4
    // Five enums in a row, one byte each, from 6 to 10. The offsets hold only while each keeps a
    // std::uint8_t base; a plain enum class would use int and take 4 bytes.
    TTypeVital            VitalCir;          // 6
    TTypeVitalCable       VitalCable;        // 7
    TTypeRecepteurVital   VitalRecepteur;    // 8
    TTypeAlimCircuitVital VitalAlimSecurite; // 9
    TTypeIsolationVital   VitalIsolation;    // 10
    std::uint8_t          VitalDureeFonct;   // 11
    // The flag at 12 comes directly before its value at 13, which puts VitalDU and DUCirSansVital
    // at offsets that are not multiples of 4.
    Bool8                 VitalDUForce;      // 12
    float                 VitalDU;           // 13
    float                 DUCirSansVital;    // 17
    TTypeFR1FR2           VitalCableFR;      // 21
};

// TBorneIRVE (465 bytes).
struct [[gnu::packed]] TBorneIRVE {
    WideText<26>  IrveReferenceInterne; // 0
    WideText<26>  IrveFichierConst;     // 52
    // One-byte counts and codes hold 0 to 255; a larger number wraps modulo 256 when assigned, so
    // 256 would be stored as 0.
    std::uint8_t  IrveNbPointsCharge;   // 104
    std::uint8_t  IrveNbPrises;         // 105
    std::uint8_t  IrveTypeDifferentiel; // 106
    std::uint8_t  IrveDifferentielCC;   // 107
    WideText<26>  IrveNomSimplifie;     // 108
    // The longest text in these structs: 101 characters, 202 bytes, from 160 to 362.
    WideText<101> IrveDescription;      // 160
    WideText<26>  IrveCodProduit;       // 362
    std::uint8_t  IrveModeT4;           // 414
    // These 50 bytes belong to the stored size: 415 + 50 = 465. A new field can take bytes from
    // the array only if the array shrinks by the same amount, for example to 46 for one float, so
    // that TextesComp stays at 3873.
    std::uint8_t  IrveFiller[50];       // 415
};

// TTextesComp (200 bytes).
struct [[gnu::packed]] TTextesComp {
    // The same widths as in TTextes, 37 then 21 characters, but the three TexteComp texts are
    // separate members and cannot be indexed like Texte[i]. They start at 74, 116 and 158, 42
    // bytes apart.
    WideText<37> TexteDesiComp; // 0
    WideText<21> TexteComp1;    // 74
    WideText<21> TexteComp2;    // 116
    WideText<21> TexteComp3;    // 158
};

// TCirConformite (145 bytes).
struct [[gnu::packed]] TCirConformite {
    // A whole number in 16 bits, so a threshold with decimals would be cut on assignment, unlike
    // the float values further down.
    std::int16_t SeuilDuD;       // 0
    Bool8        DU_Seuil;       // 2
    Bool8        DUDem_Seuil;    // 3
    // The I2 values come in the order NE, PE, PH, not in the PH, N, PE order of TCirResultForc.
    // Assign them by name; copying three floats in sequence from the other order would swap
    // conductors.
    float        I2LimNE;        // 4
    float        I2LimPE;        // 8
    float        I2LimPH;        // 12
    float        I2miTfuNE;      // 16
    float        I2miTfuPE;      // 20
    float        I2miTfuPH;      // 24
    // Stands alone between two groups of three: there is no NE or PH counterpart. Counting in
    // threes from I2LimNE therefore goes wrong from this point on.
    float        I2mxTdifPE;     // 28
    float        I2mxTpmNE;      // 32
    float        I2mxTpmPE;      // 36
    float        I2mxTpmPH;      // 40
    float        I2Prot;         // 44
    Bool8        Id_Irm;         // 48
    float        IFoncMag;       // 49
    Bool8        ImiNE_Irm;      // 53
    Bool8        ImiPH_Irm;      // 54
    Bool8        Irth_Ib;        // 55
    Bool8        Iz_In;          // 56
    Bool8        Iz145_I2;       // 57
    // Three groups, each one float followed by its flags, but not of equal length. NE has 4 + 3 =
    // 7 bytes from 58, PE has 4 + 4 = 8 bytes from 65 because of the extra KS2PE_I2mxTdif, and PH
    // has 7 bytes from 73. No fixed stride fits, so address each by name.
    float        KS2NE;          // 58
    Bool8        KS2NE_I2Lim;    // 62
    Bool8        KS2NE_I2miTfu;  // 63
    Bool8        KS2NE_I2mxTpm;  // 64
    float        KS2PE;          // 65
    Bool8        KS2PE_I2Lim;    // 69
    Bool8        KS2PE_I2miTfu;  // 70
    Bool8        KS2PE_I2mxTdif; // 71
    Bool8        KS2PE_I2mxTpm;  // 72
    float        KS2PH;          // 73
    Bool8        KS2PH_I2Lim;    // 77
    Bool8        KS2PH_I2miTfu;  // 78
    Bool8        KS2PH_I2mxTpm;  // 79
    Bool8        PdC_Ik;         // 80
    Bool8        PdCFilia_Ik;    // 81
    Bool8        Sph_SphCal;     // 82
    // Follows three single-byte flags and so begins at 83; the three Tuc flags come after it, at
    // 87 to 89.
    float        Tfusible;       // 83
    Bool8        Tuc_TDR;        // 87
    Bool8        Tuc_Tfm;        // 88
    Bool8        Tuc_Tfus;       // 89
    float        IpNonLimAval;   // 90
    Bool8        Selec_Therm;    // 94
    Bool8        Selec_Magn;     // 95
    Bool8        Selec_Diff;     // 96
    float        IpLimAmont;     // 97
    float        NxSForce;       // 101
    float        NxSCalcule;     // 105
    float        IrthForce;      // 109
    float        InSurchToler;   // 113
    float        IDispoSousJdB;  // 117
    float        IccMonoIT;      // 121
    // A double among floats: it takes 125 to 133. Replacing it by a float would move PdCMono_Ik to
    // 129 and shorten the block by 4 bytes.
    double       PdCMonoDJ;      // 125
    Bool8        PdCMono_Ik;     // 133
    // Six one-byte codes in a row, 134 to 139. Swapping two of them would leave the size of the
    // struct unchanged; the offset checks by name are what catch it.
    std::uint8_t TypeProtCC;     // 134
    std::uint8_t TypeCalcSel;    // 135
    std::uint8_t TypeSelCC;      // 136
    std::uint8_t ColPdCNominal;  // 137
    std::uint8_t ColPdCIT;       // 138
    std::uint8_t ColPdC1TN;      // 139
    float        UColPdC1TN;     // 140
    Bool8        UL_UC;          // 144
};

// TSelectivite (6 bytes).
struct [[gnu::packed]] TSelectivite {
    // An element of 4 + 1 + 1 = 6 bytes without padding. Ordinary alignment would round it up to
    // 8, and the twelve copies in TSelecGraf would then take 96 bytes instead of 72.
    float        IkMax;       // 0
    Bool8        Selectif;    // 4
    std::uint8_t Probabilite; // 5
};

// TSelecGraf (72 bytes).
struct [[gnu::packed]] TSelecGraf {
    // Twelve equal elements in three groups of four: Amont from 0, PremRec from 24, Aval from 48.
    // Inside a group the order is Ik3, Ik2, Ik1, If, 6 bytes apart, so Ik1_Aval is at 48 + 2 * 6 =
    // 60.
    TSelectivite Ik3_Amont;   // 0
    TSelectivite Ik2_Amont;   // 6
    TSelectivite Ik1_Amont;   // 12
    TSelectivite If_Amont;    // 18
    TSelectivite Ik3_PremRec; // 24
    TSelectivite Ik2_PremRec; // 30
    TSelectivite Ik1_PremRec; // 36
    // Spelled with a small r, unlike the other three PremRec members. The assertion uses the same
    // spelling, so a rename has to change both.
    TSelectivite If_Premrec;  // 42
    TSelectivite Ik3_Aval;    // 48
    TSelectivite Ik2_Aval;    // 54
    TSelectivite Ik1_Aval;    // 60
    TSelectivite If_Aval;     // 66
};

// TCirConfV5 (24 bytes).
struct [[gnu::packed]] TCirConfV5 {
    // Three flags come before the first float, which puts CalBlocCoupure at 3; the DDRSepare byte
    // at 7 then brings the remaining floats to multiples of 4 within the block. In the record they
    // start from 4985, so they are still not aligned there.
    Bool8 CalSupINeutre;  // 0
    Bool8 InSup145IbPh;   // 1
    Bool8 SToSupSChoix;   // 2
    float CalBlocCoupure; // 3
    Bool8 DDRSepare;      // 7
    float StheoNeSansTol; // 8
    float IzNeAvecTol;    // 12
    float IzNeSansTol;    // 16
    float I2ProtNe;       // 20
};

// TCirEx (100 bytes).
struct [[gnu::packed]] TCirEx {
    // Room for 41 characters, 82 bytes. LinkedCir in TRecCir has the same type, so a value can go
    // from one to the other without being cut.
    WideText<41> GUID;          // 0
    // A signed 32-bit integer of fixed width. A long in its place would take 8 bytes on 64-bit
    // Linux and shift the rest of the block.
    std::int32_t TLR;           // 82
    float        IInstant;      // 86
    float        TInstant;      // 90
    Bool8        IInstantOnOff; // 94
    // A plain byte beside the Bool8 IInstantOnOff: despite the similar name its type allows more
    // than two values.
    std::uint8_t I2TOnOff;      // 95
    float        PdFDisj;       // 96
};

// TCirOptions (4 bytes).
struct [[gnu::packed]] TCirOptions {
    // Four single bytes, so the block would have the same layout even without packing. The first
    // is a flag and the others are numbers from 0 to 255.
    Bool8        NonAssSurchCCC; // 0
    std::uint8_t PECondTC;       // 1
    std::uint8_t NbCabPEC;       // 2
    std::uint8_t NbCondSup;      // 3
};

// TCirCoefs (16 bytes).
struct [[gnu::packed]] TCirCoefs {
    // Four flags fill exactly 4 bytes, so the three floats fall on 4, 8 and 12. A fifth flag would
    // move all three, and with them the 1248 bytes from Appareil2Data to the end of the record.
    Bool8 BE2;     // 0
    Bool8 BE3;     // 1
    Bool8 AN3;     // 2
    Bool8 ResSol;  // 3
    float KResSol; // 4
    float KAutre;  // 8
    float KCumule; // 12
};

// TRecCir (6434 bytes): A circuit or an associated circuit.
struct [[gnu::packed]] TRecCir {
    // Comes first, so the type can be read from the start of a record before the rest is
    // interpreted. Its 9 bytes push DataSais to an odd offset, which is why nothing after it can
    // count on natural alignment.
    TDebRec              DebR;                      // 0 tRec: receiver type 1..10, associated circuit 11 or 12
    TCirDataSais         DataSais;                  // 9
    TCirResultForc       DataForc;                  // 572
    TCirResultats        DataResult;                // 875
    TCirCtrlX1           CtrlX1;                    // 1142
    TCirCtrlX2           CtrlX2;                    // 1453
    TTextes              Textes;                    // 1670
    // Packing TRecCir closes the gaps between its members but does not repack the inside of a type
    // declared elsewhere. TCirParal must therefore be compact in its own header, at 2098 - 2080 =
    // 18 bytes.
    TCirParal            CoefProx;                  // 2080
    TCirDataHors         DataHors;                  // 2098
    TCirDataUnif         DataUnif;                  // 2160
    TCirHarmoV5          DataHarmoV5;               // 2545
    TDataCompApp         DataComplement;            // 2553
    WideText<6>          ReceptCodeConstTKR;        // 2600
    TDataAuxiliaire      DataAuxiliaire;            // 2612
    TCirASI              DataASI;                   // 3224
    // Four single bytes, 3244 to 3247, then a text of 61 characters. CodeCPRCableForce comes after
    // the code it is named for, the reverse of the pairs in TCirResultForc.
    Bool8                ProtArcFault;              // 3244
    std::uint8_t         ProtArcFaultType;          // 3245
    std::uint8_t         CodeCPRCable;              // 3246
    Bool8                CodeCPRCableForce;         // 3247
    WideText<61>         ProtReferencePGO;          // 3248
    Bool8                UsePStd;                   // 3370
    TTypeReseau          TypeReseau;                // 3371
    Bool8                IsPEAccole;                // 3372
    Bool8                RegleParConsole;           // 3373
    float                PuisCir;                   // 3374
    Bool8                FireSafety;                // 3378
    Bool8                IsDeuxConParPole;          // 3379
    float                DeltaUV;                   // 3380
    // Unsigned, unlike the other 16-bit fields of the record: it holds 0 to 65535. Copied into a
    // std::int16_t, 65535 would come out as -1.
    std::uint16_t        IErreurCir;                // 3384
    TCirVital            CirVital;                  // 3386
    TBorneIRVE           BorneIRVE;                 // 3408
    TTextesComp          TextesComp;                // 3873
    TCirConformite       CirConformite;             // 4073
    TRepereApp           ReperesApp;                // 4218
    TSelecGraf           SelecGraf;                 // 4374
    TInsertImg           Img;                       // 4446
    // Of type TCirConfV5, despite a name closer to TCirHarmoV5; the 8-byte block of that type is
    // DataHarmoV5, at 2545.
    TCirConfV5           ConfHarmoV5;               // 4985
    TCirEx               CirEx;                     // 5009
    TCirOptions          CirOptions;                // 5109
    TBorniers            Bornier;                   // 5113
    TCirCoefs            CirCoefs;                  // 5170
    TAppareil2Data       Appareil2Data;             // 5186
    float                CalibreDeclasse;           // 5193
    float                InNominalDeclasse;         // 5197
    Bool8                IsCirIntermitent;          // 5201
    // Two signed 16-bit integers, whereas DeltaUV is a float; passing a value from DeltaUV to one
    // of them drops the decimals.
    std::int16_t         DeltaUFinLig;              // 5202
    std::int16_t         DeltaUDemFinLig;           // 5204
    std::uint8_t         TypeBorne;                 // 5206
    TDataDC              DCData;                    // 5207
    WideText<13>         BlocAcadMoteur;            // 5213
    std::uint8_t         PosThermique;              // 5239
    float                IkLimMinExt;               // 5240
    float                IkLimMaxExt;               // 5244
    float                IkLimMax;                  // 5248
    std::uint8_t         StyleSpec;                 // 5252
    Bool8                CirInterne;                // 5253
    // Three separate one-byte members, not an array, at 5254 to 5256.
    std::uint8_t         CirAttr1;                  // 5254
    std::uint8_t         CirAttr2;                  // 5255
    std::uint8_t         CirAttr3;                  // 5256
    std::uint8_t         TechnoInter;               // 5257
    float                InFusNe;                   // 5258
    float                IpAmont;                   // 5262
    Bool8                IsFusInParal;              // 5266
    Bool8                IsCoupVis;                 // 5267
    Bool8                IsCoupApp;                 // 5268
    Bool8                IsOmni;                    // 5269
    // Categorie and TailleFus are plain byte codes set between two runs of Bool8 flags, so the
    // bytes from 5266 to 5275 cannot all be treated as yes or no.
    std::uint8_t         Categorie;                 // 5270
    std::uint8_t         TailleFus;                 // 5271
    Bool8                IsCalcSI;                  // 5272
    Bool8                IsCalcDU;                  // 5273
    Bool8                IsCalcCI;                  // 5274
    Bool8                IsCalcCC;                  // 5275
    float                IkForIcw;                  // 5276
    float                TForIcw;                   // 5280
    std::int16_t         UCCalc;                    // 5284
    float                Ik2Max;                    // 5286
    float                DUVariat;                  // 5290
    // Fills 5294 to 5376 and is stored inline, as text. It is not a pointer, so copying the record
    // copies the text and finding the other circuit takes a search.
    WideText<41>         LinkedCir;                 // 5294
    // A double, while I2tLimAval is a float with a 24-bit significand. Large values lose their
    // last digits in the float, 16777217 becoming 16777216, so compare the two with a tolerance.
    double               I2tAdm;                    // 5376
    // The flag KDeclFusForc follows its value here, at 5388, and pushes I2tLimAval to 5389.
    float                KDeclFus;                  // 5384
    Bool8                KDeclFusForc;              // 5388
    float                I2tLimAval;                // 5389
    Bool8                I2tURSupI2tRec;            // 5393
    Bool8                IsVerifIcu;                // 5394
    std::uint8_t         FncInter;                  // 5395
    std::uint8_t         ModeSelI;                  // 5396
    std::uint8_t         ModeSelDDR;                // 5397
    float                KNeuCharge;                // 5398
    std::uint8_t         TauxHarmo;                 // 5402
    Bool8                CirBoucle;                 // 5403
    float                TLongRetard;               // 5404
    Bool8                Arme;                      // 5408
    // Three texts of 102 bytes, in the order Ph, Ne, Pe, at 5409, 5511 and 5613. The four Norme
    // texts further down begin with the same order, 22 bytes apart, followed by SMinNorme.
    WideText<51>         IDCablePh;                 // 5409
    WideText<51>         IDCableNe;                 // 5511
    WideText<51>         IDCablePe;                 // 5613
    WideText<6>          CableCodeConstTKR;         // 5715
    // Contributes 5767 - 5727 = 40 bytes. A change of size in its own header would show up here as
    // a failed offset for IsSelLogic.
    TIdArticlesAppareils IdArticlesAppareils;       // 5727
    Bool8                IsSelLogic;                // 5767
    std::int16_t         T2Logic;                   // 5768
    std::int16_t         T3Logic;                   // 5770
    Bool8                IsDiagSelMasq;             // 5772
    float                K52G;                      // 5773
    WideText<11>         SPhNorme;                  // 5777
    WideText<11>         SNeNorme;                  // 5799
    WideText<11>         SPeNorme;                  // 5821
    WideText<11>         SMinNorme;                 // 5843
    WideText<6>          CodePays;                  // 5865
    Bool8                IsImportV54;               // 5877
    std::int16_t         IDPuisStd;                 // 5878
    float                Rendement;                 // 5880
    TContenu             ContenuRecepteur;          // 5884
    // The one-byte ContenuRecepteur before it puts this text on an odd offset, 5885. Its 61
    // characters take 122 bytes and end at 6007.
    WideText<61>         NomRecepteur;              // 5885
    // One byte holding a TTypeCalcul code, directly before the text MotifNonCalcul. The two are
    // independent in the layout, so changing the code does not clear an old text.
    TTypeCalcul          CirCalcule;                // 6007
    WideText<51>         MotifNonCalcul;            // 6008
    WideText<26>         RefCalculIz;               // 6110
    WideText<26>         RefCalculIk;               // 6162
    Bool8                CirVariateur;              // 6214
    TReglagesCrans       RegCrans;                  // 6215
    Bool8                IsDesequilibre;            // 6311
    TResTerre            ReseauTerre;               // 6312
    std::uint8_t         TfSupTAdmUC_RemediationUc; // 6365
    Bool8                ConformiteIcuUniAsso;      // 6366
    float                IkMaxChoixProt;            // 6367
    // A float, with about 7 significant decimal digits, next to IkMaxChoixProt of the same type;
    // CtrlX1.PCProtection keeps about 15 digits as a double.
    float                PCProtectionVerifIcu;      // 6371
    Bool8                IsAbsencePEEnEquipo;       // 6375
    float                Icu1TN;                    // 6376
    float                USCharge;                  // 6380
    // Closes the record: 6384 + 50 = 6434. If a field is added before it, TCirBuffer must lose as
    // many bytes, or the record size changes; an int16_t, for instance, would leave 48.
    TCirBuffer           Buffer;                    // 6384
};

#pragma pack(pop)

// The checks stop the build when a field moves or a struct changes length. Each offset proves the
// sizes of the fields before it, but the last field has no successor, so only sizeof covers it:
// 511 + 52 = 563. Types are not compared: a float replaced by a 32-bit integer would pass.
static_assert(sizeof(TCirDataSais) == 563);
// An alignment of 1 lets the struct start at any byte, which its place at offset 9 in the record
// requires. It also guards the packing itself.
static_assert(alignof(TCirDataSais) == 1);
static_assert(offsetof(TCirDataSais, TabAmont) == 0);
static_assert(offsetof(TCirDataSais, RepCir) == 52);
static_assert(offsetof(TCirDataSais, Style) == 104);
static_assert(offsetof(TCirDataSais, CabContenu) == 156);
static_assert(offsetof(TCirDataSais, NbRecept) == 157);
static_assert(offsetof(TCirDataSais, Consommation) == 159);
static_assert(offsetof(TCirDataSais, Longueur) == 185);
static_assert(offsetof(TCirDataSais, ProtBase) == 187);
static_assert(offsetof(TCirDataSais, ProtUC) == 188);
static_assert(offsetof(TCirDataSais, JdbAmont) == 189);
static_assert(offsetof(TCirDataSais, DistOrigine) == 241);
static_assert(offsetof(TCirDataSais, ModeCir) == 243);
static_assert(offsetof(TCirDataSais, PtRecepteur) == 244);
static_assert(offsetof(TCirDataSais, zDesiCir) == 296);
static_assert(offsetof(TCirDataSais, TypCable) == 398);
static_assert(offsetof(TCirDataSais, AmeCable) == 460);
static_assert(offsetof(TCirDataSais, CabMode) == 461);
static_assert(offsetof(TCirDataSais, Pose) == 462);
static_assert(offsetof(TCirDataSais, Dist1erRecep) == 470);
static_assert(offsetof(TCirDataSais, DUmax) == 472);
static_assert(offsetof(TCirDataSais, KT) == 476);
static_assert(offsetof(TCirDataSais, KN) == 480);
static_assert(offsetof(TCirDataSais, KexP) == 484);
static_assert(offsetof(TCirDataSais, kUtil) == 488);
static_assert(offsetof(TCirDataSais, KFoison) == 492);
static_assert(offsetof(TCirDataSais, ClasseConso) == 496);
static_assert(offsetof(TCirDataSais, KSimult) == 498);
static_assert(offsetof(TCirDataSais, CosPhi) == 502);
static_assert(offsetof(TCirDataSais, TypRecepteur) == 506);
static_assert(offsetof(TCirDataSais, Verrou) == 507);
static_assert(offsetof(TCirDataSais, IsNeCharge) == 508);
static_assert(offsetof(TCirDataSais, IsDUDemarrage) == 509);
static_assert(offsetof(TCirDataSais, TypeHarmoniq) == 510);
static_assert(offsetof(TCirDataSais, RepereCable) == 511);

// The last float is covered by this total: 299 + 4 = 303. It is also the distance from DataForc to
// DataResult, 875 - 572.
static_assert(sizeof(TCirResultForc) == 303);
static_assert(alignof(TCirResultForc) == 1);
static_assert(offsetof(TCirResultForc, NBCPHForce) == 0);
static_assert(offsetof(TCirResultForc, NBCPH) == 1);
static_assert(offsetof(TCirResultForc, SPHForce) == 3);
static_assert(offsetof(TCirResultForc, SPH) == 4);
static_assert(offsetof(TCirResultForc, NBCNForce) == 8);
static_assert(offsetof(TCirResultForc, NBCN) == 9);
static_assert(offsetof(TCirResultForc, SNForce) == 11);
static_assert(offsetof(TCirResultForc, SN) == 12);
static_assert(offsetof(TCirResultForc, NBCPEForce) == 16);
static_assert(offsetof(TCirResultForc, NBCPE) == 17);
static_assert(offsetof(TCirResultForc, SPEForce) == 19);
static_assert(offsetof(TCirResultForc, SPE) == 20);
static_assert(offsetof(TCirResultForc, UtilNForce) == 24);
static_assert(offsetof(TCirResultForc, UtilN) == 25);
static_assert(offsetof(TCirResultForc, ProtecForce) == 26);
static_assert(offsetof(TCirResultForc, RefInterne) == 27);
static_assert(offsetof(TCirResultForc, RefInterneDTH) == 79);
static_assert(offsetof(TCirResultForc, ProtFamille1) == 131);
static_assert(offsetof(TCirResultForc, ProtFamille2) == 183);
static_assert(offsetof(TCirResultForc, ProtFamille3) == 235);
static_assert(offsetof(TCirResultForc, ProtCalibre) == 287);
static_assert(offsetof(TCirResultForc, INSUR) == 295);
static_assert(offsetof(TCirResultForc, INCC) == 299);

// Holds only while EtatCir stays a single byte, 266 + 1 = 267; a two-byte code there would pass
// all the offset checks of this block and fail here.
static_assert(sizeof(TCirResultats) == 267);
static_assert(alignof(TCirResultats) == 1);
static_assert(offsetof(TCirResultats, NbCab) == 0);
static_assert(offsetof(TCirResultats, Cable) == 2);
static_assert(offsetof(TCirResultats, Neutre) == 64);
static_assert(offsetof(TCirResultats, PE) == 126);
static_assert(offsetof(TCirResultats, Critere) == 188);
static_assert(offsetof(TCirResultats, IBC) == 200);
static_assert(offsetof(TCirResultats, SINR_) == 204);
static_assert(offsetof(TCirResultats, DUTotal) == 208);
static_assert(offsetof(TCirResultats, DUDTotal) == 212);
static_assert(offsetof(TCirResultats, IrthMax) == 216);
static_assert(offsetof(TCirResultats, IrMagMax) == 220);
static_assert(offsetof(TCirResultats, Magnetique) == 224);
static_assert(offsetof(TCirResultats, Filiation) == 225);
static_assert(offsetof(TCirResultats, Selectivite) == 226);
static_assert(offsetof(TCirResultats, ICCMaxAm) == 252);
static_assert(offsetof(TCirResultats, ICCMaxAv) == 256);
static_assert(offsetof(TCirResultats, LChemin) == 260);
static_assert(offsetof(TCirResultats, PrixLiaison) == 262);
static_assert(offsetof(TCirResultats, EtatCir) == 266);

// Equals 1453 - 1142, the room the record gives to CtrlX1. If this fails together with a run of
// offsets below, the first failing offset points just past the field that changed.
static_assert(sizeof(TCirCtrlX1) == 311);
static_assert(alignof(TCirCtrlX1) == 1);
static_assert(offsetof(TCirCtrlX1, FicConst) == 0);
static_assert(offsetof(TCirCtrlX1, FicDTH) == 52);
static_assert(offsetof(TCirCtrlX1, PCProtection) == 104);
static_assert(offsetof(TCirCtrlX1, PCAssocie) == 112);
static_assert(offsetof(TCirCtrlX1, IsForcPCAssocie) == 120);
static_assert(offsetof(TCirCtrlX1, PCAssocieF) == 121);
static_assert(offsetof(TCirCtrlX1, Icn) == 129);
static_assert(offsetof(TCirCtrlX1, IcuAsso400V) == 137);
static_assert(offsetof(TCirCtrlX1, ICCCrLimite) == 145);
static_assert(offsetof(TCirCtrlX1, tMaxProt) == 149);
static_assert(offsetof(TCirCtrlX1, Tempo) == 151);
static_assert(offsetof(TCirCtrlX1, ProtNeutre) == 153);
static_assert(offsetof(TCirCtrlX1, Contacteur) == 154);
static_assert(offsetof(TCirCtrlX1, RelaisTh) == 206);
static_assert(offsetof(TCirCtrlX1, WithDeclIkMin) == 258);
static_assert(offsetof(TCirCtrlX1, SelTherm) == 260);
static_assert(offsetof(TCirCtrlX1, LimSelect) == 261);
static_assert(offsetof(TCirCtrlX1, zzLongSel) == 265);
static_assert(offsetof(TCirCtrlX1, zzIrDiff) == 267);
static_assert(offsetof(TCirCtrlX1, zzTempoDiff) == 275);
static_assert(offsetof(TCirCtrlX1, SelectDiff) == 277);
static_assert(offsetof(TCirCtrlX1, tUC) == 278);
static_assert(offsetof(TCirCtrlX1, tPH) == 280);
static_assert(offsetof(TCirCtrlX1, tPE) == 282);
static_assert(offsetof(TCirCtrlX1, tNE) == 284);
static_assert(offsetof(TCirCtrlX1, ICC3) == 286);
static_assert(offsetof(TCirCtrlX1, ICC2Min) == 290);
static_assert(offsetof(TCirCtrlX1, ICC1) == 294);
static_assert(offsetof(TCirCtrlX1, ID) == 298);
static_assert(offsetof(TCirCtrlX1, ICC1max) == 302);
static_assert(offsetof(TCirCtrlX1, ModeChoixProtec) == 306);
static_assert(offsetof(TCirCtrlX1, IsDDRRetarde) == 307);
static_assert(offsetof(TCirCtrlX1, DemiDecCC) == 308);
static_assert(offsetof(TCirCtrlX1, Presentation) == 309);
static_assert(offsetof(TCirCtrlX1, IsCCRetarde) == 310);

static_assert(sizeof(TCirCtrlX2) == 217);
static_assert(alignof(TCirCtrlX2) == 1);
static_assert(offsetof(TCirCtrlX2, RepAval) == 0);
static_assert(offsetof(TCirCtrlX2, JdBAval) == 52);
static_assert(offsetof(TCirCtrlX2, RepRecept) == 104);
static_assert(offsetof(TCirCtrlX2, Indice) == 156);
static_assert(offsetof(TCirCtrlX2, LMaxProtegee) == 166);
static_assert(offsetof(TCirCtrlX2, ULMaxi) == 192);
static_assert(offsetof(TCirCtrlX2, DUCir) == 193);
static_assert(offsetof(TCirCtrlX2, LargLiaison) == 197);
static_assert(offsetof(TCirCtrlX2, hLiaison) == 199);
static_assert(offsetof(TCirCtrlX2, PoidsLiaison) == 201);
static_assert(offsetof(TCirCtrlX2, CosPhiD) == 205);
static_assert(offsetof(TCirCtrlX2, IDsurIN) == 209);
static_assert(offsetof(TCirCtrlX2, DUD) == 213);

// Checks the element count of Texte, which its offset cannot do: 74 + 8 * 42 = 410. With seven
// elements the start would still be 74, but the size would be 368.
static_assert(sizeof(TTextes) == 410);
static_assert(alignof(TTextes) == 1);
static_assert(offsetof(TTextes, Texte36) == 0);
static_assert(offsetof(TTextes, Texte) == 74);

// Depends on the 8-byte TDateTime from an included header: were it to change size, CirModifDonn
// would be the first offset to fail.
static_assert(sizeof(TCirDataHors) == 62);
static_assert(alignof(TCirDataHors) == 1);
static_assert(offsetof(TCirDataHors, CirModif) == 0);
static_assert(offsetof(TCirDataHors, CirModifDonn) == 8);
static_assert(offsetof(TCirDataHors, CirModifConst) == 16);
static_assert(offsetof(TCirDataHors, MinProt) == 24);
static_assert(offsetof(TCirDataHors, SectionMin) == 32);
static_assert(offsetof(TCirDataHors, IfMax) == 36);
static_assert(offsetof(TCirDataHors, KSurCForce) == 40);
static_assert(offsetof(TCirDataHors, KSurC) == 41);
static_assert(offsetof(TCirDataHors, AvecCoefDes) == 45);
static_assert(offsetof(TCirDataHors, KDesequil) == 46);
static_assert(offsetof(TCirDataHors, PhaseRaccordee) == 50);
static_assert(offsetof(TCirDataHors, RepPhFor) == 51);
static_assert(offsetof(TCirDataHors, RepPh) == 52);
static_assert(offsetof(TCirDataHors, MemCabPol) == 60);
static_assert(offsetof(TCirDataHors, FlagImporte) == 61);

static_assert(sizeof(TCirHarmoV5) == 8);
static_assert(alignof(TCirHarmoV5) == 1);
static_assert(offsetof(TCirHarmoV5, SToNeutre) == 0);
static_assert(offsetof(TCirHarmoV5, IBNeutre) == 4);

// The only check on the size of TModeFncASI in this header, together with the record offsets after
// it: 20 - 12 = 8.
static_assert(sizeof(TCirASI) == 20);
static_assert(alignof(TCirASI) == 1);
static_assert(offsetof(TCirASI, Ik3Min) == 0);
static_assert(offsetof(TCirASI, IsOnASI) == 4);
static_assert(offsetof(TCirASI, SelectiviteASI) == 5);
static_assert(offsetof(TCirASI, nILimSelASI) == 6);
static_assert(offsetof(TCirASI, tSelASI) == 10);
static_assert(offsetof(TCirASI, ModeFncASI) == 12);

// Also guards the base types of the enums above, since five of them sit side by side and
// VitalCableFR is the final byte: 21 + 1 = 22.
static_assert(sizeof(TCirVital) == 22);
static_assert(alignof(TCirVital) == 1);
static_assert(offsetof(TCirVital, IsVital) == 0);
static_assert(offsetof(TCirVital, DureeIncendie) == 1);
static_assert(offsetof(TCirVital, TempIncendie) == 2);
static_assert(offsetof(TCirVital, LongVital) == 4);
static_assert(offsetof(TCirVital, VitalCir) == 6);
static_assert(offsetof(TCirVital, VitalCable) == 7);
static_assert(offsetof(TCirVital, VitalRecepteur) == 8);
static_assert(offsetof(TCirVital, VitalAlimSecurite) == 9);
static_assert(offsetof(TCirVital, VitalIsolation) == 10);
static_assert(offsetof(TCirVital, VitalDureeFonct) == 11);
static_assert(offsetof(TCirVital, VitalDUForce) == 12);
static_assert(offsetof(TCirVital, VitalDU) == 13);
static_assert(offsetof(TCirVital, DUCirSansVital) == 17);
static_assert(offsetof(TCirVital, VitalCableFR) == 21);

// Confirms the length of IrveFiller, whose own offset only shows where it begins.
static_assert(sizeof(TBorneIRVE) == 465);
static_assert(alignof(TBorneIRVE) == 1);
static_assert(offsetof(TBorneIRVE, IrveReferenceInterne) == 0);
static_assert(offsetof(TBorneIRVE, IrveFichierConst) == 52);
static_assert(offsetof(TBorneIRVE, IrveNbPointsCharge) == 104);
static_assert(offsetof(TBorneIRVE, IrveNbPrises) == 105);
static_assert(offsetof(TBorneIRVE, IrveTypeDifferentiel) == 106);
static_assert(offsetof(TBorneIRVE, IrveDifferentielCC) == 107);
static_assert(offsetof(TBorneIRVE, IrveNomSimplifie) == 108);
static_assert(offsetof(TBorneIRVE, IrveDescription) == 160);
static_assert(offsetof(TBorneIRVE, IrveCodProduit) == 362);
static_assert(offsetof(TBorneIRVE, IrveModeT4) == 414);
static_assert(offsetof(TBorneIRVE, IrveFiller) == 415);

static_assert(sizeof(TTextesComp) == 200);
static_assert(alignof(TTextesComp) == 1);
static_assert(offsetof(TTextesComp, TexteDesiComp) == 0);
static_assert(offsetof(TTextesComp, TexteComp1) == 74);
static_assert(offsetof(TTextesComp, TexteComp2) == 116);
static_assert(offsetof(TTextesComp, TexteComp3) == 158);

// With so many one-byte flags, reordering is easy to do without changing this total; the offsets
// by name below then report the swap.
static_assert(sizeof(TCirConformite) == 145);
static_assert(alignof(TCirConformite) == 1);
static_assert(offsetof(TCirConformite, SeuilDuD) == 0);
static_assert(offsetof(TCirConformite, DU_Seuil) == 2);
static_assert(offsetof(TCirConformite, DUDem_Seuil) == 3);
static_assert(offsetof(TCirConformite, I2LimNE) == 4);
static_assert(offsetof(TCirConformite, I2LimPE) == 8);
static_assert(offsetof(TCirConformite, I2LimPH) == 12);
static_assert(offsetof(TCirConformite, I2miTfuNE) == 16);
static_assert(offsetof(TCirConformite, I2miTfuPE) == 20);
static_assert(offsetof(TCirConformite, I2miTfuPH) == 24);
static_assert(offsetof(TCirConformite, I2mxTdifPE) == 28);
static_assert(offsetof(TCirConformite, I2mxTpmNE) == 32);
static_assert(offsetof(TCirConformite, I2mxTpmPE) == 36);
static_assert(offsetof(TCirConformite, I2mxTpmPH) == 40);
static_assert(offsetof(TCirConformite, I2Prot) == 44);
static_assert(offsetof(TCirConformite, Id_Irm) == 48);
static_assert(offsetof(TCirConformite, IFoncMag) == 49);
static_assert(offsetof(TCirConformite, ImiNE_Irm) == 53);
static_assert(offsetof(TCirConformite, ImiPH_Irm) == 54);
static_assert(offsetof(TCirConformite, Irth_Ib) == 55);
static_assert(offsetof(TCirConformite, Iz_In) == 56);
static_assert(offsetof(TCirConformite, Iz145_I2) == 57);
static_assert(offsetof(TCirConformite, KS2NE) == 58);
static_assert(offsetof(TCirConformite, KS2NE_I2Lim) == 62);
static_assert(offsetof(TCirConformite, KS2NE_I2miTfu) == 63);
static_assert(offsetof(TCirConformite, KS2NE_I2mxTpm) == 64);
static_assert(offsetof(TCirConformite, KS2PE) == 65);
static_assert(offsetof(TCirConformite, KS2PE_I2Lim) == 69);
static_assert(offsetof(TCirConformite, KS2PE_I2miTfu) == 70);
static_assert(offsetof(TCirConformite, KS2PE_I2mxTdif) == 71);
static_assert(offsetof(TCirConformite, KS2PE_I2mxTpm) == 72);
static_assert(offsetof(TCirConformite, KS2PH) == 73);
static_assert(offsetof(TCirConformite, KS2PH_I2Lim) == 77);
static_assert(offsetof(TCirConformite, KS2PH_I2miTfu) == 78);
static_assert(offsetof(TCirConformite, KS2PH_I2mxTpm) == 79);
static_assert(offsetof(TCirConformite, PdC_Ik) == 80);
static_assert(offsetof(TCirConformite, PdCFilia_Ik) == 81);
static_assert(offsetof(TCirConformite, Sph_SphCal) == 82);
static_assert(offsetof(TCirConformite, Tfusible) == 83);
static_assert(offsetof(TCirConformite, Tuc_TDR) == 87);
static_assert(offsetof(TCirConformite, Tuc_Tfm) == 88);
static_assert(offsetof(TCirConformite, Tuc_Tfus) == 89);
static_assert(offsetof(TCirConformite, IpNonLimAval) == 90);
static_assert(offsetof(TCirConformite, Selec_Therm) == 94);
static_assert(offsetof(TCirConformite, Selec_Magn) == 95);
static_assert(offsetof(TCirConformite, Selec_Diff) == 96);
static_assert(offsetof(TCirConformite, IpLimAmont) == 97);
static_assert(offsetof(TCirConformite, NxSForce) == 101);
static_assert(offsetof(TCirConformite, NxSCalcule) == 105);
static_assert(offsetof(TCirConformite, IrthForce) == 109);
static_assert(offsetof(TCirConformite, InSurchToler) == 113);
static_assert(offsetof(TCirConformite, IDispoSousJdB) == 117);
static_assert(offsetof(TCirConformite, IccMonoIT) == 121);
static_assert(offsetof(TCirConformite, PdCMonoDJ) == 125);
static_assert(offsetof(TCirConformite, PdCMono_Ik) == 133);
static_assert(offsetof(TCirConformite, TypeProtCC) == 134);
static_assert(offsetof(TCirConformite, TypeCalcSel) == 135);
static_assert(offsetof(TCirConformite, TypeSelCC) == 136);
static_assert(offsetof(TCirConformite, ColPdCNominal) == 137);
static_assert(offsetof(TCirConformite, ColPdCIT) == 138);
static_assert(offsetof(TCirConformite, ColPdC1TN) == 139);
static_assert(offsetof(TCirConformite, UColPdC1TN) == 140);
static_assert(offsetof(TCirConformite, UL_UC) == 144);

// Six bytes is the step that the TSelecGraf offsets below are built on, so a failure here brings a
// series of failures there.
static_assert(sizeof(TSelectivite) == 6);
static_assert(alignof(TSelectivite) == 1);
static_assert(offsetof(TSelectivite, IkMax) == 0);
static_assert(offsetof(TSelectivite, Selectif) == 4);
static_assert(offsetof(TSelectivite, Probabilite) == 5);

// Twelve elements of 6 bytes each; a thirteenth appended at the end would keep all twelve offsets
// and be noticed only here.
static_assert(sizeof(TSelecGraf) == 72);
static_assert(alignof(TSelecGraf) == 1);
static_assert(offsetof(TSelecGraf, Ik3_Amont) == 0);
static_assert(offsetof(TSelecGraf, Ik2_Amont) == 6);
static_assert(offsetof(TSelecGraf, Ik1_Amont) == 12);
static_assert(offsetof(TSelecGraf, If_Amont) == 18);
static_assert(offsetof(TSelecGraf, Ik3_PremRec) == 24);
static_assert(offsetof(TSelecGraf, Ik2_PremRec) == 30);
static_assert(offsetof(TSelecGraf, Ik1_PremRec) == 36);
static_assert(offsetof(TSelecGraf, If_Premrec) == 42);
static_assert(offsetof(TSelecGraf, Ik3_Aval) == 48);
static_assert(offsetof(TSelecGraf, Ik2_Aval) == 54);
static_assert(offsetof(TSelecGraf, Ik1_Aval) == 60);
static_assert(offsetof(TSelecGraf, If_Aval) == 66);

static_assert(sizeof(TCirConfV5) == 24);
static_assert(alignof(TCirConfV5) == 1);
static_assert(offsetof(TCirConfV5, CalSupINeutre) == 0);
static_assert(offsetof(TCirConfV5, InSup145IbPh) == 1);
static_assert(offsetof(TCirConfV5, SToSupSChoix) == 2);
static_assert(offsetof(TCirConfV5, CalBlocCoupure) == 3);
static_assert(offsetof(TCirConfV5, DDRSepare) == 7);
static_assert(offsetof(TCirConfV5, StheoNeSansTol) == 8);
static_assert(offsetof(TCirConfV5, IzNeAvecTol) == 12);
static_assert(offsetof(TCirConfV5, IzNeSansTol) == 16);
static_assert(offsetof(TCirConfV5, I2ProtNe) == 20);

// Relies on WideText<41> taking 82 bytes and on TLR being 4 bytes wide; the closing float ends at
// 96 + 4 = 100.
static_assert(sizeof(TCirEx) == 100);
static_assert(alignof(TCirEx) == 1);
static_assert(offsetof(TCirEx, GUID) == 0);
static_assert(offsetof(TCirEx, TLR) == 82);
static_assert(offsetof(TCirEx, IInstant) == 86);
static_assert(offsetof(TCirEx, TInstant) == 90);
static_assert(offsetof(TCirEx, IInstantOnOff) == 94);
static_assert(offsetof(TCirEx, I2TOnOff) == 95);
static_assert(offsetof(TCirEx, PdFDisj) == 96);

static_assert(sizeof(TCirOptions) == 4);
static_assert(alignof(TCirOptions) == 1);
static_assert(offsetof(TCirOptions, NonAssSurchCCC) == 0);
static_assert(offsetof(TCirOptions, PECondTC) == 1);
static_assert(offsetof(TCirOptions, NbCabPEC) == 2);
static_assert(offsetof(TCirOptions, NbCondSup) == 3);

// Four flags and three floats: 4 * 1 + 3 * 4 = 16.
static_assert(sizeof(TCirCoefs) == 16);
static_assert(alignof(TCirCoefs) == 1);
static_assert(offsetof(TCirCoefs, BE2) == 0);
static_assert(offsetof(TCirCoefs, BE3) == 1);
static_assert(offsetof(TCirCoefs, AN3) == 2);
static_assert(offsetof(TCirCoefs, ResSol) == 3);
static_assert(offsetof(TCirCoefs, KResSol) == 4);
static_assert(offsetof(TCirCoefs, KAutre) == 8);
static_assert(offsetof(TCirCoefs, KCumule) == 12);

// Fixes the length of a whole record. With an alignment of 1, records in an array follow each
// other directly, so element i starts at 6434 * i.
static_assert(sizeof(TRecCir) == 6434);
static_assert(alignof(TRecCir) == 1);
static_assert(offsetof(TRecCir, DebR) == 0);
static_assert(offsetof(TRecCir, DataSais) == 9);
static_assert(offsetof(TRecCir, DataForc) == 572);
static_assert(offsetof(TRecCir, DataResult) == 875);
static_assert(offsetof(TRecCir, CtrlX1) == 1142);
static_assert(offsetof(TRecCir, CtrlX2) == 1453);
static_assert(offsetof(TRecCir, Textes) == 1670);
static_assert(offsetof(TRecCir, CoefProx) == 2080);
static_assert(offsetof(TRecCir, DataHors) == 2098);
// From here the offsets also test types declared in other headers: DataUnif must take 2545 - 2160
// = 385 bytes, DataComplement 47 and DataAuxiliaire 612. An edit to one of those types can
// therefore break the build in this header.
static_assert(offsetof(TRecCir, DataUnif) == 2160);
static_assert(offsetof(TRecCir, DataHarmoV5) == 2545);
static_assert(offsetof(TRecCir, DataComplement) == 2553);
static_assert(offsetof(TRecCir, ReceptCodeConstTKR) == 2600);
static_assert(offsetof(TRecCir, DataAuxiliaire) == 2612);
static_assert(offsetof(TRecCir, DataASI) == 3224);
static_assert(offsetof(TRecCir, ProtArcFault) == 3244);
static_assert(offsetof(TRecCir, ProtArcFaultType) == 3245);
static_assert(offsetof(TRecCir, CodeCPRCable) == 3246);
static_assert(offsetof(TRecCir, CodeCPRCableForce) == 3247);
static_assert(offsetof(TRecCir, ProtReferencePGO) == 3248);
static_assert(offsetof(TRecCir, UsePStd) == 3370);
static_assert(offsetof(TRecCir, TypeReseau) == 3371);
static_assert(offsetof(TRecCir, IsPEAccole) == 3372);
static_assert(offsetof(TRecCir, RegleParConsole) == 3373);
static_assert(offsetof(TRecCir, PuisCir) == 3374);
static_assert(offsetof(TRecCir, FireSafety) == 3378);
static_assert(offsetof(TRecCir, IsDeuxConParPole) == 3379);
static_assert(offsetof(TRecCir, DeltaUV) == 3380);
static_assert(offsetof(TRecCir, IErreurCir) == 3384);
static_assert(offsetof(TRecCir, CirVital) == 3386);
static_assert(offsetof(TRecCir, BorneIRVE) == 3408);
static_assert(offsetof(TRecCir, TextesComp) == 3873);
static_assert(offsetof(TRecCir, CirConformite) == 4073);
// Pins three more imported sizes through the member that follows each: ReperesApp takes 156 bytes,
// Img 539 and Bornier 57.
static_assert(offsetof(TRecCir, ReperesApp) == 4218);
static_assert(offsetof(TRecCir, SelecGraf) == 4374);
static_assert(offsetof(TRecCir, Img) == 4446);
static_assert(offsetof(TRecCir, ConfHarmoV5) == 4985);
static_assert(offsetof(TRecCir, CirEx) == 5009);
static_assert(offsetof(TRecCir, CirOptions) == 5109);
static_assert(offsetof(TRecCir, Bornier) == 5113);
static_assert(offsetof(TRecCir, CirCoefs) == 5170);
static_assert(offsetof(TRecCir, Appareil2Data) == 5186);
static_assert(offsetof(TRecCir, CalibreDeclasse) == 5193);
static_assert(offsetof(TRecCir, InNominalDeclasse) == 5197);
static_assert(offsetof(TRecCir, IsCirIntermitent) == 5201);
static_assert(offsetof(TRecCir, DeltaUFinLig) == 5202);
static_assert(offsetof(TRecCir, DeltaUDemFinLig) == 5204);
static_assert(offsetof(TRecCir, TypeBorne) == 5206);
static_assert(offsetof(TRecCir, DCData) == 5207);
static_assert(offsetof(TRecCir, BlocAcadMoteur) == 5213);
static_assert(offsetof(TRecCir, PosThermique) == 5239);
static_assert(offsetof(TRecCir, IkLimMinExt) == 5240);
static_assert(offsetof(TRecCir, IkLimMaxExt) == 5244);
static_assert(offsetof(TRecCir, IkLimMax) == 5248);
static_assert(offsetof(TRecCir, StyleSpec) == 5252);
static_assert(offsetof(TRecCir, CirInterne) == 5253);
static_assert(offsetof(TRecCir, CirAttr1) == 5254);
static_assert(offsetof(TRecCir, CirAttr2) == 5255);
static_assert(offsetof(TRecCir, CirAttr3) == 5256);
static_assert(offsetof(TRecCir, TechnoInter) == 5257);
static_assert(offsetof(TRecCir, InFusNe) == 5258);
static_assert(offsetof(TRecCir, IpAmont) == 5262);
static_assert(offsetof(TRecCir, IsFusInParal) == 5266);
static_assert(offsetof(TRecCir, IsCoupVis) == 5267);
static_assert(offsetof(TRecCir, IsCoupApp) == 5268);
static_assert(offsetof(TRecCir, IsOmni) == 5269);
static_assert(offsetof(TRecCir, Categorie) == 5270);
static_assert(offsetof(TRecCir, TailleFus) == 5271);
static_assert(offsetof(TRecCir, IsCalcSI) == 5272);
static_assert(offsetof(TRecCir, IsCalcDU) == 5273);
static_assert(offsetof(TRecCir, IsCalcCI) == 5274);
static_assert(offsetof(TRecCir, IsCalcCC) == 5275);
static_assert(offsetof(TRecCir, IkForIcw) == 5276);
static_assert(offsetof(TRecCir, TForIcw) == 5280);
static_assert(offsetof(TRecCir, UCCalc) == 5284);
static_assert(offsetof(TRecCir, Ik2Max) == 5286);
static_assert(offsetof(TRecCir, DUVariat) == 5290);
static_assert(offsetof(TRecCir, LinkedCir) == 5294);
static_assert(offsetof(TRecCir, I2tAdm) == 5376);
static_assert(offsetof(TRecCir, KDeclFus) == 5384);
static_assert(offsetof(TRecCir, KDeclFusForc) == 5388);
static_assert(offsetof(TRecCir, I2tLimAval) == 5389);
static_assert(offsetof(TRecCir, I2tURSupI2tRec) == 5393);
static_assert(offsetof(TRecCir, IsVerifIcu) == 5394);
static_assert(offsetof(TRecCir, FncInter) == 5395);
static_assert(offsetof(TRecCir, ModeSelI) == 5396);
static_assert(offsetof(TRecCir, ModeSelDDR) == 5397);
static_assert(offsetof(TRecCir, KNeuCharge) == 5398);
static_assert(offsetof(TRecCir, TauxHarmo) == 5402);
static_assert(offsetof(TRecCir, CirBoucle) == 5403);
static_assert(offsetof(TRecCir, TLongRetard) == 5404);
static_assert(offsetof(TRecCir, Arme) == 5408);
static_assert(offsetof(TRecCir, IDCablePh) == 5409);
static_assert(offsetof(TRecCir, IDCableNe) == 5511);
static_assert(offsetof(TRecCir, IDCablePe) == 5613);
static_assert(offsetof(TRecCir, CableCodeConstTKR) == 5715);
static_assert(offsetof(TRecCir, IdArticlesAppareils) == 5727);
static_assert(offsetof(TRecCir, IsSelLogic) == 5767);
static_assert(offsetof(TRecCir, T2Logic) == 5768);
static_assert(offsetof(TRecCir, T3Logic) == 5770);
static_assert(offsetof(TRecCir, IsDiagSelMasq) == 5772);
static_assert(offsetof(TRecCir, K52G) == 5773);
static_assert(offsetof(TRecCir, SPhNorme) == 5777);
static_assert(offsetof(TRecCir, SNeNorme) == 5799);
static_assert(offsetof(TRecCir, SPeNorme) == 5821);
static_assert(offsetof(TRecCir, SMinNorme) == 5843);
static_assert(offsetof(TRecCir, CodePays) == 5865);
static_assert(offsetof(TRecCir, IsImportV54) == 5877);
static_assert(offsetof(TRecCir, IDPuisStd) == 5878);
static_assert(offsetof(TRecCir, Rendement) == 5880);
static_assert(offsetof(TRecCir, ContenuRecepteur) == 5884);
static_assert(offsetof(TRecCir, NomRecepteur) == 5885);
static_assert(offsetof(TRecCir, CirCalcule) == 6007);
static_assert(offsetof(TRecCir, MotifNonCalcul) == 6008);
static_assert(offsetof(TRecCir, RefCalculIz) == 6110);
static_assert(offsetof(TRecCir, RefCalculIk) == 6162);
static_assert(offsetof(TRecCir, CirVariateur) == 6214);
// RegCrans must take 6311 - 6215 = 96 bytes and ReseauTerre 6365 - 6312 = 53, both set by their
// own headers.
static_assert(offsetof(TRecCir, RegCrans) == 6215);
static_assert(offsetof(TRecCir, IsDesequilibre) == 6311);
static_assert(offsetof(TRecCir, ReseauTerre) == 6312);
static_assert(offsetof(TRecCir, TfSupTAdmUC_RemediationUc) == 6365);
static_assert(offsetof(TRecCir, ConformiteIcuUniAsso) == 6366);
static_assert(offsetof(TRecCir, IkMaxChoixProt) == 6367);
static_assert(offsetof(TRecCir, PCProtectionVerifIcu) == 6371);
static_assert(offsetof(TRecCir, IsAbsencePEEnEquipo) == 6375);
static_assert(offsetof(TRecCir, Icu1TN) == 6376);
static_assert(offsetof(TRecCir, USCharge) == 6380);
// Shows that the fields before Buffer still end at 6384. When a new field takes space from Buffer,
// this number grows by the field's size while the 6434 above stays as it is.
static_assert(offsetof(TRecCir, Buffer) == 6384);

} // namespace fer
