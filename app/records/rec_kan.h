#pragma once
// Busbar-trunking record (item record type 27) and the records nested only in it.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/cir_parts.h"
#include "records/deb_rec.h"
#include "records/dist_parts.h"
#include "records/shared_enums.h"

namespace fer {

using TKanBuffer = std::uint8_t[50];

#pragma pack(push, 1)

// TKanData (395 bytes).
struct [[gnu::packed]] TKanData {
    std::uint8_t KanNeutre;    // 0
    std::int16_t UsKan;        // 1
    std::int16_t U0Kan;        // 3
    WideText<26> CircAmontKan; // 5
    WideText<26> RepKan;       // 57 busbar-trunking mark, the reference of the record
    WideText<51> DesiKan;      // 109
    WideText<26> Style;        // 211
    std::uint8_t TypDistrKan;  // 263
    float        KTKan;        // 264
    std::uint8_t PoseKan;      // 268
    float        KNKan;        // 269
    TContenu     ContenuKan;   // 273
    float        KFoistK;      // 274
    std::int16_t LongKan;      // 278
    WideText<26> FicConstKan;  // 280
    Bool8        KanForce;     // 332
    WideText<31> RefKan;       // 333
};

// TResultKan (57 bytes).
struct [[gnu::packed]] TResultKan {
    float        ICCMTeteTriKan;  // 0
    float        ICCMExtrTriKan;  // 4
    float        IDKan;           // 8
    float        ICCMTeteMonoKan; // 12
    float        ICCMExtrMonoKan; // 16
    float        ICC1Kan;         // 20
    float        DUamontK;        // 24
    float        DUavalK;         // 28
    float        INKan;           // 32
    float        IZKan;           // 36
    float        IAutoriseKan;    // 40
    float        IDispoKan;       // 44
    float        SigmaIKan;       // 48
    float        CosPhiKan;       // 52
    std::uint8_t KUtilAvalK;      // 56
};

// TKanInfoData (144 bytes): Upstream impedances of a busbar trunking (normal, backup) and its own impedances.
struct [[gnu::packed]] TKanInfoData {
    // FirstField_RX: position marker at offset 0 (no storage)
    static constexpr std::size_t FirstField_RX = 0;
    float R0PhPhAmNK; // 0
    float R1PhPhAmN;  // 4
    float XPhAmKN;    // 8
    float XPhPhAmN;   // 12
    float R0PhNAmN;   // 16
    float R1PhNAmN;   // 20
    float XPhNAmN;    // 24
    float R0PhPeAmN;  // 28
    float R1PhPEAmN;  // 32
    float XPhPEAmN;   // 36
    float R0PhTeAmN;  // 40
    float R1PhTeAmN;  // 44
    float XPhTeAmN;   // 48
    float R0PhPhAmS;  // 52
    float R1PhPhAmS;  // 56
    float XPhAmKS;    // 60
    float XPhPhAmS;   // 64
    float R0PhNAmS;   // 68
    float R1PhNAmS;   // 72
    float XPhNAmS;    // 76
    float R0PhPeAmS;  // 80
    float R1PhPEAmS;  // 84
    float XPhPEAmS;   // 88
    float R0PhTeAmS;  // 92
    float R1PhTeAmS;  // 96
    float XPhTeAmS;   // 100
    // LastField_RX: position marker at offset 104 (no storage)
    static constexpr std::size_t LastField_RX = 104;
    float R0PhPh;     // 104
    float R1PhPh;     // 108
    float XPh;        // 112
    float XPhPh;      // 116
    float R0PhN;      // 120
    float R1PhN;      // 124
    float XPhN;       // 128
    float R0PhPe;     // 132
    float R1PhPe;     // 136
    float XPhPe;      // 140
};

// TKanHorsData (63 bytes).
struct [[gnu::packed]] TKanHorsData {
    float                   ZZI1Kan;      // 0
    float                   ZZI2Kan;      // 4
    float                   ZZI3Kan;      // 8
    float                   ZZINeutre;    // 12
    std::uint8_t            ModeKan;      // 16
    std::uint8_t            ErroneKan;    // 17
    TPhase                  KanPhase;     // 18
    Bool8                   KanAvecN;     // 19
    Bool8                   KanAvecT;     // 20
    Bool8                   KanAvecPEN;   // 21
    float                   IBkan;        // 22
    float                   CosPhiK;      // 26
    TDateTime               KanModif;     // 30
    float                   SigmaIFK;     // 38
    float                   SigmaIK;      // 42
    std::uint8_t            TypArrN;      // 46
    Bool8                   NoAfficCarac; // 47
    WideText<4>             RepartiPhase; // 48
    RangeArray<Bool8, 1, 3> PhaseForce;   // 56 indexed 1..3
    float                   CosPhiReel;   // 59
};

// TKanConformite (44 bytes).
struct [[gnu::packed]] TKanConformite {
    Bool8 DUK_Seuil;        // 0
    Bool8 InK_Iz;           // 1
    float Io2toNE;          // 2
    Bool8 Io2toNE_I2Lim;    // 6
    Bool8 Io2toNE_I2miTfu;  // 7
    Bool8 Io2toNE_I2mxTpm;  // 8
    float Io2toPE;          // 9
    Bool8 Io2toPE_I2Lim;    // 13
    Bool8 Io2toPE_I2miTfu;  // 14
    Bool8 Io2toPE_I2mxTdif; // 15
    Bool8 Io2toPE_I2mxTpm;  // 16
    float Io2toPH;          // 17
    Bool8 Io2toPH_I2Lim;    // 21
    Bool8 Io2toPH_I2miTfu;  // 22
    Bool8 Io2toPH_I2mxTpm;  // 23
    Bool8 IpCal_IpCEP;      // 24
    Bool8 IpLim_IpCEP;      // 25
    Bool8 Iz145K_I2;        // 26
    float IpCal;            // 27
    float IpCEP;            // 31
    Bool8 InK_Ib;           // 35
    float IzKanFictif;      // 36
    float Cep145Iz;         // 40
};

// TKanEx (303 bytes).
struct [[gnu::packed]] TKanEx {
    WideText<41> GUID;             // 0
    std::uint8_t TypeHarmonique;   // 82
    float        INNeutre;         // 83
    float        IzNeutre;         // 87
    WideText<51> Specif;           // 91
    WideText<26> RefInterneK;      // 193
    float        KAsymN;           // 245
    float        IpLimKN;          // 249
    std::uint8_t ContribMotN;      // 253
    float        Ik2MaxKN;         // 254
    float        IpKS;             // 258
    float        KAsymS;           // 262
    float        IpLimKS;          // 266
    std::uint8_t ContribMotS;      // 270
    float        Ik2MaxKS;         // 271
    float        ICCMTeteTriKanS;  // 275
    float        ICCMExtrTriKanS;  // 279
    float        ICCMTeteMonoKanS; // 283
    float        ICCMExtrMonoKanS; // 287
    float        DUamontKS;        // 291
    float        DUavalKS;         // 295
    float        IZKanS;           // 299
};

// TBilanKanSecours (47 bytes).
struct [[gnu::packed]] TBilanKanSecours {
    float                   IAutoriseKanS; // 0
    float                   IDispoKanS;    // 4
    float                   SigmaIKanS;    // 8
    float                   CosPhiKanS;    // 12
    float                   ZZI1KanS;      // 16
    float                   ZZI2KanS;      // 20
    float                   ZZI3KanS;      // 24
    float                   ZZINeutreS;    // 28
    float                   CosPhiReelS;   // 32
    WideText<4>             RepartiPhaseS; // 36
    RangeArray<Bool8, 1, 3> PhaseForceS;   // 44 indexed 1..3
};

// TRecKan (2663 bytes): A busbar trunking.
struct [[gnu::packed]] TRecKan {
    TDebRec                         DebR;                // 0
    TKanData                        KanData;             // 9
    TResultKan                      ResultKan;           // 404
    TKanInfoData                    InfoData;            // 461
    TKanHorsData                    HorsData;            // 605
    TKanConformite                  KanConformite;       // 668
    TKanEx                          KanEx;               // 712
    TCirDataUnif                    DataUnif;            // 1015
    TInsertImg                      Img;                 // 1400
    RangeArray<std::uint8_t, 1, 12> TypColArr;           // 1939 indexed 1..12
    TSchematique                    Schematique;         // 1951
    TTabOptions                     TabOptions;          // 1957
    TBorniers                       Bornier;             // 2009
    TBilanKanSecours                BilanSecours;        // 2066
    TICrete                         ICrete;              // 2113
    std::uint8_t                    TypeBorne;           // 2145
    float                           BornesSectionMax;    // 2146
    float                           CosPhiReelN2;        // 2150
    float                           CosPhiReelN3;        // 2154
    Bool8                           BilKanVide;          // 2158
    std::int16_t                    LPremApp;            // 2159
    std::uint8_t                    IdxTempInter;        // 2161
    float                           CosPhiReelS2;        // 2162
    float                           CosPhiReelS3;        // 2166
    Bool8                           IsCalcSI;            // 2170
    Bool8                           IsCalcDU;            // 2171
    Bool8                           IsCalcCI;            // 2172
    Bool8                           IsCalcCC;            // 2173
    float                           Ik2MaxExtrKN;        // 2174
    float                           Ik2MinKN;            // 2178
    float                           Ik2MaxExtrKS;        // 2182
    float                           Ik2MinKS;            // 2186
    float                           Ik1KS;               // 2190
    float                           IfKS;                // 2194
    float                           Ip2N;                // 2198
    float                           Ip2S;                // 2202
    float                           KAsym2N;             // 2206
    float                           KAsym2S;             // 2210
    float                           IfMaxTeteKN;         // 2214
    float                           IfMaxTeteKS;         // 2218
    float                           IfMaxExtrKN;         // 2222
    float                           IfMaxExtrKS;         // 2226
    float                           KNeuCharge;          // 2230
    float                           I2LimPHK;            // 2234
    float                           I2LimNEK;            // 2238
    float                           I2LimPEK;            // 2242
    float                           I2mxTpmPHK;          // 2246
    float                           I2mxTpmNEK;          // 2250
    float                           I2mxTpmPEK;          // 2254
    float                           I2mxTdifPEK;         // 2258
    TIdArticlesAppareils            IdArticlesAppareils; // 2262
    Bool8                           RecalculerMeA;       // 2302
    WideText<6>                     CanaCodeConstTKR;    // 2303
    TBorneState                     BornesModifies;      // 2315
    TTypeReseau                     TypeReseau;          // 2316
    TITotalDistEquil                ITotalDistEquil;     // 2317
    Bool8                           IsRaccToLEP;         // 2365
    float                           RPECumuleN;          // 2366
    float                           RPECumuleS;          // 2370
    TPTotalDistEquil                PTotalDistEquil;     // 2374
    TBilanPuissance                 BilanPuissancePN;    // 2398
    TBilanPuissance                 BilanPuissancePS;    // 2430
    std::uint8_t                    ModeCalc;            // 2462
    Bool8                           Adjusted;            // 2463
    float                           Disponibilite;       // 2464
    Bool8                           SJBAdjusted;         // 2468
    Bool8                           IsInstalFixe;        // 2469
    TCalculASI                      CalculASI;           // 2470
    float                           IMoyInstalN;         // 2526
    float                           IMoyInstalS;         // 2530
    float                           PMoyInstalN;         // 2534
    float                           PMoyInstalS;         // 2538
    std::uint8_t                    MetalCEP;            // 2542
    WideText<21>                    KanReferencePGO;     // 2543
    TTypeVital                      VitalKan;            // 2585
    WideText<4>                     PoseKanS;            // 2586
    TCirParal                       CoefProx;            // 2594
    Bool8                           VerifIcw;            // 2612
    TKanBuffer                      Buffer;              // 2613
};

#pragma pack(pop)

static_assert(sizeof(TKanData) == 395);
static_assert(alignof(TKanData) == 1);
static_assert(offsetof(TKanData, KanNeutre) == 0);
static_assert(offsetof(TKanData, UsKan) == 1);
static_assert(offsetof(TKanData, U0Kan) == 3);
static_assert(offsetof(TKanData, CircAmontKan) == 5);
static_assert(offsetof(TKanData, RepKan) == 57);
static_assert(offsetof(TKanData, DesiKan) == 109);
static_assert(offsetof(TKanData, Style) == 211);
static_assert(offsetof(TKanData, TypDistrKan) == 263);
static_assert(offsetof(TKanData, KTKan) == 264);
static_assert(offsetof(TKanData, PoseKan) == 268);
static_assert(offsetof(TKanData, KNKan) == 269);
static_assert(offsetof(TKanData, ContenuKan) == 273);
static_assert(offsetof(TKanData, KFoistK) == 274);
static_assert(offsetof(TKanData, LongKan) == 278);
static_assert(offsetof(TKanData, FicConstKan) == 280);
static_assert(offsetof(TKanData, KanForce) == 332);
static_assert(offsetof(TKanData, RefKan) == 333);

static_assert(sizeof(TResultKan) == 57);
static_assert(alignof(TResultKan) == 1);
static_assert(offsetof(TResultKan, ICCMTeteTriKan) == 0);
static_assert(offsetof(TResultKan, ICCMExtrTriKan) == 4);
static_assert(offsetof(TResultKan, IDKan) == 8);
static_assert(offsetof(TResultKan, ICCMTeteMonoKan) == 12);
static_assert(offsetof(TResultKan, ICCMExtrMonoKan) == 16);
static_assert(offsetof(TResultKan, ICC1Kan) == 20);
static_assert(offsetof(TResultKan, DUamontK) == 24);
static_assert(offsetof(TResultKan, DUavalK) == 28);
static_assert(offsetof(TResultKan, INKan) == 32);
static_assert(offsetof(TResultKan, IZKan) == 36);
static_assert(offsetof(TResultKan, IAutoriseKan) == 40);
static_assert(offsetof(TResultKan, IDispoKan) == 44);
static_assert(offsetof(TResultKan, SigmaIKan) == 48);
static_assert(offsetof(TResultKan, CosPhiKan) == 52);
static_assert(offsetof(TResultKan, KUtilAvalK) == 56);

static_assert(sizeof(TKanInfoData) == 144);
static_assert(alignof(TKanInfoData) == 1);
static_assert(offsetof(TKanInfoData, R0PhPhAmNK) == 0);
static_assert(offsetof(TKanInfoData, R1PhPhAmN) == 4);
static_assert(offsetof(TKanInfoData, XPhAmKN) == 8);
static_assert(offsetof(TKanInfoData, XPhPhAmN) == 12);
static_assert(offsetof(TKanInfoData, R0PhNAmN) == 16);
static_assert(offsetof(TKanInfoData, R1PhNAmN) == 20);
static_assert(offsetof(TKanInfoData, XPhNAmN) == 24);
static_assert(offsetof(TKanInfoData, R0PhPeAmN) == 28);
static_assert(offsetof(TKanInfoData, R1PhPEAmN) == 32);
static_assert(offsetof(TKanInfoData, XPhPEAmN) == 36);
static_assert(offsetof(TKanInfoData, R0PhTeAmN) == 40);
static_assert(offsetof(TKanInfoData, R1PhTeAmN) == 44);
static_assert(offsetof(TKanInfoData, XPhTeAmN) == 48);
static_assert(offsetof(TKanInfoData, R0PhPhAmS) == 52);
static_assert(offsetof(TKanInfoData, R1PhPhAmS) == 56);
static_assert(offsetof(TKanInfoData, XPhAmKS) == 60);
static_assert(offsetof(TKanInfoData, XPhPhAmS) == 64);
static_assert(offsetof(TKanInfoData, R0PhNAmS) == 68);
static_assert(offsetof(TKanInfoData, R1PhNAmS) == 72);
static_assert(offsetof(TKanInfoData, XPhNAmS) == 76);
static_assert(offsetof(TKanInfoData, R0PhPeAmS) == 80);
static_assert(offsetof(TKanInfoData, R1PhPEAmS) == 84);
static_assert(offsetof(TKanInfoData, XPhPEAmS) == 88);
static_assert(offsetof(TKanInfoData, R0PhTeAmS) == 92);
static_assert(offsetof(TKanInfoData, R1PhTeAmS) == 96);
static_assert(offsetof(TKanInfoData, XPhTeAmS) == 100);
static_assert(offsetof(TKanInfoData, R0PhPh) == 104);
static_assert(offsetof(TKanInfoData, R1PhPh) == 108);
static_assert(offsetof(TKanInfoData, XPh) == 112);
static_assert(offsetof(TKanInfoData, XPhPh) == 116);
static_assert(offsetof(TKanInfoData, R0PhN) == 120);
static_assert(offsetof(TKanInfoData, R1PhN) == 124);
static_assert(offsetof(TKanInfoData, XPhN) == 128);
static_assert(offsetof(TKanInfoData, R0PhPe) == 132);
static_assert(offsetof(TKanInfoData, R1PhPe) == 136);
static_assert(offsetof(TKanInfoData, XPhPe) == 140);

static_assert(sizeof(TKanHorsData) == 63);
static_assert(alignof(TKanHorsData) == 1);
static_assert(offsetof(TKanHorsData, ZZI1Kan) == 0);
static_assert(offsetof(TKanHorsData, ZZI2Kan) == 4);
static_assert(offsetof(TKanHorsData, ZZI3Kan) == 8);
static_assert(offsetof(TKanHorsData, ZZINeutre) == 12);
static_assert(offsetof(TKanHorsData, ModeKan) == 16);
static_assert(offsetof(TKanHorsData, ErroneKan) == 17);
static_assert(offsetof(TKanHorsData, KanPhase) == 18);
static_assert(offsetof(TKanHorsData, KanAvecN) == 19);
static_assert(offsetof(TKanHorsData, KanAvecT) == 20);
static_assert(offsetof(TKanHorsData, KanAvecPEN) == 21);
static_assert(offsetof(TKanHorsData, IBkan) == 22);
static_assert(offsetof(TKanHorsData, CosPhiK) == 26);
static_assert(offsetof(TKanHorsData, KanModif) == 30);
static_assert(offsetof(TKanHorsData, SigmaIFK) == 38);
static_assert(offsetof(TKanHorsData, SigmaIK) == 42);
static_assert(offsetof(TKanHorsData, TypArrN) == 46);
static_assert(offsetof(TKanHorsData, NoAfficCarac) == 47);
static_assert(offsetof(TKanHorsData, RepartiPhase) == 48);
static_assert(offsetof(TKanHorsData, PhaseForce) == 56);
static_assert(offsetof(TKanHorsData, CosPhiReel) == 59);

static_assert(sizeof(TKanConformite) == 44);
static_assert(alignof(TKanConformite) == 1);
static_assert(offsetof(TKanConformite, DUK_Seuil) == 0);
static_assert(offsetof(TKanConformite, InK_Iz) == 1);
static_assert(offsetof(TKanConformite, Io2toNE) == 2);
static_assert(offsetof(TKanConformite, Io2toNE_I2Lim) == 6);
static_assert(offsetof(TKanConformite, Io2toNE_I2miTfu) == 7);
static_assert(offsetof(TKanConformite, Io2toNE_I2mxTpm) == 8);
static_assert(offsetof(TKanConformite, Io2toPE) == 9);
static_assert(offsetof(TKanConformite, Io2toPE_I2Lim) == 13);
static_assert(offsetof(TKanConformite, Io2toPE_I2miTfu) == 14);
static_assert(offsetof(TKanConformite, Io2toPE_I2mxTdif) == 15);
static_assert(offsetof(TKanConformite, Io2toPE_I2mxTpm) == 16);
static_assert(offsetof(TKanConformite, Io2toPH) == 17);
static_assert(offsetof(TKanConformite, Io2toPH_I2Lim) == 21);
static_assert(offsetof(TKanConformite, Io2toPH_I2miTfu) == 22);
static_assert(offsetof(TKanConformite, Io2toPH_I2mxTpm) == 23);
static_assert(offsetof(TKanConformite, IpCal_IpCEP) == 24);
static_assert(offsetof(TKanConformite, IpLim_IpCEP) == 25);
static_assert(offsetof(TKanConformite, Iz145K_I2) == 26);
static_assert(offsetof(TKanConformite, IpCal) == 27);
static_assert(offsetof(TKanConformite, IpCEP) == 31);
static_assert(offsetof(TKanConformite, InK_Ib) == 35);
static_assert(offsetof(TKanConformite, IzKanFictif) == 36);
static_assert(offsetof(TKanConformite, Cep145Iz) == 40);

static_assert(sizeof(TKanEx) == 303);
static_assert(alignof(TKanEx) == 1);
static_assert(offsetof(TKanEx, GUID) == 0);
static_assert(offsetof(TKanEx, TypeHarmonique) == 82);
static_assert(offsetof(TKanEx, INNeutre) == 83);
static_assert(offsetof(TKanEx, IzNeutre) == 87);
static_assert(offsetof(TKanEx, Specif) == 91);
static_assert(offsetof(TKanEx, RefInterneK) == 193);
static_assert(offsetof(TKanEx, KAsymN) == 245);
static_assert(offsetof(TKanEx, IpLimKN) == 249);
static_assert(offsetof(TKanEx, ContribMotN) == 253);
static_assert(offsetof(TKanEx, Ik2MaxKN) == 254);
static_assert(offsetof(TKanEx, IpKS) == 258);
static_assert(offsetof(TKanEx, KAsymS) == 262);
static_assert(offsetof(TKanEx, IpLimKS) == 266);
static_assert(offsetof(TKanEx, ContribMotS) == 270);
static_assert(offsetof(TKanEx, Ik2MaxKS) == 271);
static_assert(offsetof(TKanEx, ICCMTeteTriKanS) == 275);
static_assert(offsetof(TKanEx, ICCMExtrTriKanS) == 279);
static_assert(offsetof(TKanEx, ICCMTeteMonoKanS) == 283);
static_assert(offsetof(TKanEx, ICCMExtrMonoKanS) == 287);
static_assert(offsetof(TKanEx, DUamontKS) == 291);
static_assert(offsetof(TKanEx, DUavalKS) == 295);
static_assert(offsetof(TKanEx, IZKanS) == 299);

static_assert(sizeof(TBilanKanSecours) == 47);
static_assert(alignof(TBilanKanSecours) == 1);
static_assert(offsetof(TBilanKanSecours, IAutoriseKanS) == 0);
static_assert(offsetof(TBilanKanSecours, IDispoKanS) == 4);
static_assert(offsetof(TBilanKanSecours, SigmaIKanS) == 8);
static_assert(offsetof(TBilanKanSecours, CosPhiKanS) == 12);
static_assert(offsetof(TBilanKanSecours, ZZI1KanS) == 16);
static_assert(offsetof(TBilanKanSecours, ZZI2KanS) == 20);
static_assert(offsetof(TBilanKanSecours, ZZI3KanS) == 24);
static_assert(offsetof(TBilanKanSecours, ZZINeutreS) == 28);
static_assert(offsetof(TBilanKanSecours, CosPhiReelS) == 32);
static_assert(offsetof(TBilanKanSecours, RepartiPhaseS) == 36);
static_assert(offsetof(TBilanKanSecours, PhaseForceS) == 44);

static_assert(sizeof(TRecKan) == 2663);
static_assert(alignof(TRecKan) == 1);
static_assert(offsetof(TRecKan, DebR) == 0);
static_assert(offsetof(TRecKan, KanData) == 9);
static_assert(offsetof(TRecKan, ResultKan) == 404);
static_assert(offsetof(TRecKan, InfoData) == 461);
static_assert(offsetof(TRecKan, HorsData) == 605);
static_assert(offsetof(TRecKan, KanConformite) == 668);
static_assert(offsetof(TRecKan, KanEx) == 712);
static_assert(offsetof(TRecKan, DataUnif) == 1015);
static_assert(offsetof(TRecKan, Img) == 1400);
static_assert(offsetof(TRecKan, TypColArr) == 1939);
static_assert(offsetof(TRecKan, Schematique) == 1951);
static_assert(offsetof(TRecKan, TabOptions) == 1957);
static_assert(offsetof(TRecKan, Bornier) == 2009);
static_assert(offsetof(TRecKan, BilanSecours) == 2066);
static_assert(offsetof(TRecKan, ICrete) == 2113);
static_assert(offsetof(TRecKan, TypeBorne) == 2145);
static_assert(offsetof(TRecKan, BornesSectionMax) == 2146);
static_assert(offsetof(TRecKan, CosPhiReelN2) == 2150);
static_assert(offsetof(TRecKan, CosPhiReelN3) == 2154);
static_assert(offsetof(TRecKan, BilKanVide) == 2158);
static_assert(offsetof(TRecKan, LPremApp) == 2159);
static_assert(offsetof(TRecKan, IdxTempInter) == 2161);
static_assert(offsetof(TRecKan, CosPhiReelS2) == 2162);
static_assert(offsetof(TRecKan, CosPhiReelS3) == 2166);
static_assert(offsetof(TRecKan, IsCalcSI) == 2170);
static_assert(offsetof(TRecKan, IsCalcDU) == 2171);
static_assert(offsetof(TRecKan, IsCalcCI) == 2172);
static_assert(offsetof(TRecKan, IsCalcCC) == 2173);
static_assert(offsetof(TRecKan, Ik2MaxExtrKN) == 2174);
static_assert(offsetof(TRecKan, Ik2MinKN) == 2178);
static_assert(offsetof(TRecKan, Ik2MaxExtrKS) == 2182);
static_assert(offsetof(TRecKan, Ik2MinKS) == 2186);
static_assert(offsetof(TRecKan, Ik1KS) == 2190);
static_assert(offsetof(TRecKan, IfKS) == 2194);
static_assert(offsetof(TRecKan, Ip2N) == 2198);
static_assert(offsetof(TRecKan, Ip2S) == 2202);
static_assert(offsetof(TRecKan, KAsym2N) == 2206);
static_assert(offsetof(TRecKan, KAsym2S) == 2210);
static_assert(offsetof(TRecKan, IfMaxTeteKN) == 2214);
static_assert(offsetof(TRecKan, IfMaxTeteKS) == 2218);
static_assert(offsetof(TRecKan, IfMaxExtrKN) == 2222);
static_assert(offsetof(TRecKan, IfMaxExtrKS) == 2226);
static_assert(offsetof(TRecKan, KNeuCharge) == 2230);
static_assert(offsetof(TRecKan, I2LimPHK) == 2234);
static_assert(offsetof(TRecKan, I2LimNEK) == 2238);
static_assert(offsetof(TRecKan, I2LimPEK) == 2242);
static_assert(offsetof(TRecKan, I2mxTpmPHK) == 2246);
static_assert(offsetof(TRecKan, I2mxTpmNEK) == 2250);
static_assert(offsetof(TRecKan, I2mxTpmPEK) == 2254);
static_assert(offsetof(TRecKan, I2mxTdifPEK) == 2258);
static_assert(offsetof(TRecKan, IdArticlesAppareils) == 2262);
static_assert(offsetof(TRecKan, RecalculerMeA) == 2302);
static_assert(offsetof(TRecKan, CanaCodeConstTKR) == 2303);
static_assert(offsetof(TRecKan, BornesModifies) == 2315);
static_assert(offsetof(TRecKan, TypeReseau) == 2316);
static_assert(offsetof(TRecKan, ITotalDistEquil) == 2317);
static_assert(offsetof(TRecKan, IsRaccToLEP) == 2365);
static_assert(offsetof(TRecKan, RPECumuleN) == 2366);
static_assert(offsetof(TRecKan, RPECumuleS) == 2370);
static_assert(offsetof(TRecKan, PTotalDistEquil) == 2374);
static_assert(offsetof(TRecKan, BilanPuissancePN) == 2398);
static_assert(offsetof(TRecKan, BilanPuissancePS) == 2430);
static_assert(offsetof(TRecKan, ModeCalc) == 2462);
static_assert(offsetof(TRecKan, Adjusted) == 2463);
static_assert(offsetof(TRecKan, Disponibilite) == 2464);
static_assert(offsetof(TRecKan, SJBAdjusted) == 2468);
static_assert(offsetof(TRecKan, IsInstalFixe) == 2469);
static_assert(offsetof(TRecKan, CalculASI) == 2470);
static_assert(offsetof(TRecKan, IMoyInstalN) == 2526);
static_assert(offsetof(TRecKan, IMoyInstalS) == 2530);
static_assert(offsetof(TRecKan, PMoyInstalN) == 2534);
static_assert(offsetof(TRecKan, PMoyInstalS) == 2538);
static_assert(offsetof(TRecKan, MetalCEP) == 2542);
static_assert(offsetof(TRecKan, KanReferencePGO) == 2543);
static_assert(offsetof(TRecKan, VitalKan) == 2585);
static_assert(offsetof(TRecKan, PoseKanS) == 2586);
static_assert(offsetof(TRecKan, CoefProx) == 2594);
static_assert(offsetof(TRecKan, VerifIcw) == 2612);
static_assert(offsetof(TRecKan, Buffer) == 2613);

} // namespace fer
