#pragma once
// Board record (item record types 26, 28 and 31) and the records nested only in it.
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

using TTabBuffer = std::uint8_t[50];

#pragma pack(push, 1)

// TTabData (429 bytes).
struct [[gnu::packed]] TTabData {
    std::uint8_t TabNeutre;     // 0
    std::int16_t UsTab;         // 1
    std::int16_t U0Tab;         // 3
    WideText<26> RepTab;        // 5 board mark, the reference of the record
    WideText<51> DesiTab;       // 57
    float        kFoistT;       // 159
    WideText<26> PtTab;         // 163
    WideText<26> CircAmontN;    // 215
    WideText<26> StyleN;        // 267
    std::uint8_t ProtTabN;      // 319
    std::uint8_t ProtUCN;       // 320
    std::uint8_t PresentationN; // 321
    WideText<26> CircAmontS;    // 322
    WideText<26> StyleS;        // 374
    std::uint8_t ProtTabS;      // 426
    std::uint8_t ProtUCS;       // 427
    std::uint8_t PresentationS; // 428
};

// TTabNSData (632 bytes).
struct [[gnu::packed]] TTabNSData {
    WideText<26> FicConstTN;       // 0
    Bool8        ProtecForceN;     // 52
    WideText<26> RefInterneN;      // 53
    WideText<26> FamProtN1;        // 105
    WideText<26> FamProtN2;        // 157
    WideText<26> FamProtN3;        // 209
    std::uint8_t ModeChoixProtecN; // 261
    Bool8        IsDDRRetardeN;    // 262
    Bool8        AvecFiliaITN;     // 263
    std::uint8_t PolProtN;         // 264
    Bool8        DemiDecCCN;       // 265
    double       CalProtN;         // 266
    float        InSurchProtN;     // 274
    float        INCCProtN;        // 278
    std::uint8_t MagnetiqueNTab;   // 282
    std::int16_t TempoTN;          // 283
    std::int16_t TempoDiffTN;      // 285
    double       IrDiffTN;         // 287
    WideText<26> FicConstTS;       // 295
    Bool8        ProtecForceS;     // 347
    WideText<26> RefInterneS;      // 348
    WideText<26> FamProtS1;        // 400
    WideText<26> FamProtS2;        // 452
    WideText<26> FamProtS3;        // 504
    std::uint8_t ModeChoixProtecS; // 556
    Bool8        IsDDRRetardeS;    // 557
    Bool8        AvecFiliaITS;     // 558
    std::uint8_t PolProtS;         // 559
    Bool8        DemiDecCCS;       // 560
    double       CalProtS;         // 561
    float        InSurchProtS;     // 569
    float        INCCProtS;        // 573
    std::uint8_t MagnetiqueSTab;   // 577
    std::int16_t TempoTS;          // 578
    std::int16_t TempoDiffTS;      // 580
    double       IrDiffTS;         // 582
    float        ICCMaxTabTriN;    // 590
    float        ICCMaxTabMonoN;   // 594
    float        IDTabN;           // 598
    float        ICC1TabN;         // 602
    float        DUamontTabN;      // 606
    float        ICCMaxTabTriS;    // 610
    float        ICCMaxTabMonoS;   // 614
    float        IDTabS;           // 618
    float        ICC1TabS;         // 622
    float        DUamontTabS;      // 626
    Bool8        IsCCRetardeN;     // 630
    Bool8        IsCCRetardeS;     // 631
};

// TTabBilanData (29 bytes).
struct [[gnu::packed]] TTabBilanData {
    float        IAutoriseTab; // 0
    float        IDispoTab;    // 4
    float        SigmaITab;    // 8
    float        CosPhiTab;    // 12
    std::uint8_t Declencheurs; // 16
    float        IrThSurIZ;    // 17
    float        PTrBT;        // 21
    float        UccTrBT;      // 25
};

// TTabInfoData (104 bytes): Upstream impedances of a board, normal supply then backup supply.
struct [[gnu::packed]] TTabInfoData {
    // FirstField_RXN: position marker at offset 0 (no storage)
    static constexpr std::size_t FirstField_RXN = 0;
    float R0PhPhAmN; // 0
    float R1PhPhAmN; // 4
    float XPhAmN;    // 8
    float XPhPhAmN;  // 12
    float R0PhNeAmN; // 16
    float R1PhNeAmN; // 20
    float XPhNAmN;   // 24
    float R0PhPeAmN; // 28
    float R1PhPEAmN; // 32
    float XPhPEAmN;  // 36
    float R0PhTeAmN; // 40
    float R1PhTeAmN; // 44
    float XPhTeAmN;  // 48
    // FirstField_RXS: position marker at offset 52 (no storage)
    static constexpr std::size_t FirstField_RXS = 52;
    float R0PhPhAmS; // 52
    float R1PhPhAmS; // 56
    float XPhAmS;    // 60
    float XPhPhAmS;  // 64
    float R0PhNeAmS; // 68
    float R1PhNeAmS; // 72
    float XPhNAmS;   // 76
    float R0PhPeAmS; // 80
    float R1PhPEAmS; // 84
    float XPhPEAmS;  // 88
    float R0PhTeAmS; // 92
    float R1PhTeAmS; // 96
    float XPhTeAmS;  // 100
    // LastField_RX: position marker at offset 104 (no storage)
    static constexpr std::size_t LastField_RX = 104;
};

// TTabHorsData (92 bytes).
struct [[gnu::packed]] TTabHorsData {
    float        ZZI1Tab;         // 0
    float        ZZI2Tab;         // 4
    float        ZZI3Tab;         // 8
    Bool8        ASI_Oui;         // 12
    std::uint8_t ModeTab;         // 13
    std::uint8_t ErroneTab;       // 14
    std::uint8_t TypeDeclenN;     // 15
    std::uint8_t TypeDeclenS;     // 16
    TPhase       TabPhase;        // 17
    Bool8        TabAvecN;        // 18
    Bool8        TabAvecT;        // 19
    Bool8        TabAvecPEN;      // 20
    TContenu     ContenuTab;      // 21
    TDateTime    TabModif;        // 22
    float        CosPhiReel;      // 30
    std::uint8_t TypArrN;         // 34
    std::uint8_t TypArrS;         // 35
    Bool8        NoAfficCarac;    // 36
    WideText<4>  RepartiPhase;    // 37
    std::uint8_t ColPdCNominal_N; // 45
    std::uint8_t ColPdCIT_N;      // 46
    double       PdCNominal_N;    // 47
    double       PdCMonoIT_N;     // 55
    std::uint8_t ColPdCNominal_S; // 63
    std::uint8_t ColPdCIT_S;      // 64
    double       PdCNominal_S;    // 65
    double       PdCMonoIT_S;     // 73
    std::uint8_t ColPdC1TN_N;     // 81
    float        UColPdC1TN_N;    // 82
    std::uint8_t ColPdC1TN_S;     // 86
    float        UColPdC1TN_S;    // 87
    std::uint8_t FlagImporte;     // 91
};

// TTabEx (268 bytes).
struct [[gnu::packed]] TTabEx {
    WideText<41> GUID;           // 0
    float        CalBlocN;       // 82
    float        CalBlocS;       // 86
    Bool8        DDRSepareN;     // 90
    Bool8        DDRSepareS;     // 91
    float        IpN;            // 92
    float        IpLimN;         // 96
    float        KAsymN;         // 100
    std::uint8_t ContribMotN;    // 104
    std::int32_t TLRN;           // 105
    float        IInstantN;      // 109
    float        TInstantN;      // 113
    Bool8        IInstantOnOffN; // 117
    std::uint8_t I2TOnOffN;      // 118
    float        PdFDisjN;       // 119
    std::uint8_t PolesDisjN;     // 123
    float        Ik2MaxN;        // 124
    WideText<26> ConstrFusN;     // 128
    float        IpS;            // 180
    float        IpLimS;         // 184
    float        KAsymS;         // 188
    std::uint8_t ContribMotS;    // 192
    std::int32_t TLRS;           // 193
    float        IInstantS;      // 197
    float        TInstantS;      // 201
    Bool8        IInstantOnOffS; // 205
    std::uint8_t I2TOnOffS;      // 206
    float        PdFDisjS;       // 207
    std::uint8_t PolesDisjS;     // 211
    float        Ik2MaxS;        // 212
    WideText<26> ConstrFusS;     // 216
};

// TBilanTabSecours (44 bytes).
struct [[gnu::packed]] TBilanTabSecours {
    float       IAutoriseTabS; // 0
    float       IDispoTabS;    // 4
    float       SigmaITabS;    // 8
    float       CosPhiTabS;    // 12
    float       IrThSurIZS;    // 16
    float       ZZI1TabS;      // 20
    float       ZZI2TabS;      // 24
    float       ZZI3TabS;      // 28
    float       CosPhiReelS;   // 32
    WideText<4> RepartiPhaseS; // 36
};

// TRecTab (6657 bytes): A board, an LV/LV transformer stored as a board, or a busbar of board layout.
struct [[gnu::packed]] TRecTab {
    TDebRec                         DebR;                 // 0
    TTabData                        TabData;              // 9
    TTabNSData                      NSData;               // 438
    TTabBilanData                   BilanData;            // 1070
    TTabInfoData                    InfoData;             // 1099
    TTabHorsData                    HorsData;             // 1203
    TTabEx                          TabEx;                // 1295
    TCirDataUnif                    DataUnifN;            // 1563
    TInsertImg                      ImgN;                 // 1948
    TCirDataUnif                    DataUnifS;            // 2487
    TInsertImg                      ImgS;                 // 2872
    RangeArray<std::uint8_t, 1, 12> TypColArr;            // 3411 indexed 1..12
    TSchematique                    Schematique;          // 3423
    TTabOptions                     TabOptions;           // 3429
    TBorniers                       BornierN;             // 3481
    TBorniers                       BornierS;             // 3538
    TAppareil2Data                  Appareil2N;           // 3595
    TAppareil2Data                  Appareil2S;           // 3602
    TRepereApp                      RepereAppN;           // 3609
    TRepereApp                      RepereAppS;           // 3765
    TDataDC                         DCDataN;              // 3921
    TDataDC                         DCDataS;              // 3927
    float                           CosPhiReelN2;         // 3933
    float                           CosPhiReelN3;         // 3937
    float                           CosPhiReelS2;         // 3941
    float                           CosPhiReelS3;         // 3945
    TBilanTabSecours                BilanSecours;         // 3949
    TICrete                         ICrete;               // 3993
    float                           CalibreDeclasseN;     // 4025
    float                           CalibreDeclasseS;     // 4029
    std::uint8_t                    TypeBorneN;           // 4033
    std::uint8_t                    TypeBorneS;           // 4034
    float                           BornesSectionMax;     // 4035
    Bool8                           BilTabVide;           // 4039
    std::uint8_t                    TechnoInterN;         // 4040
    std::uint8_t                    TechnoInterS;         // 4041
    float                           I2NeN;                // 4042
    float                           InFusNeN;             // 4046
    Bool8                           IsFusInParalN;        // 4050
    Bool8                           IsCoupVisN;           // 4051
    Bool8                           IsCoupAppN;           // 4052
    Bool8                           IsOmniN;              // 4053
    std::uint8_t                    CategorieN;           // 4054
    std::uint8_t                    TailleFusN;           // 4055
    float                           I2NeS;                // 4056
    float                           InFusNeS;             // 4060
    Bool8                           IsFusInParalS;        // 4064
    Bool8                           IsCoupVisS;           // 4065
    Bool8                           IsCoupAppS;           // 4066
    Bool8                           IsOmniS;              // 4067
    std::uint8_t                    CategorieS;           // 4068
    std::uint8_t                    TailleFusS;           // 4069
    std::uint8_t                    IdxTempInter;         // 4070
    Bool8                           IsCalcSI;             // 4071
    Bool8                           IsCalcDU;             // 4072
    Bool8                           IsCalcCI;             // 4073
    Bool8                           IsCalcCC;             // 4074
    float                           IkForIcwN;            // 4075
    float                           TForIcwN;             // 4079
    float                           IkForIcwS;            // 4083
    float                           TForIcwS;             // 4087
    float                           Ik2MinN;              // 4091
    float                           Ik2MinS;              // 4095
    float                           IfMinN;               // 4099
    float                           IfMinS;               // 4103
    float                           Ip2N;                 // 4107
    float                           Ip2S;                 // 4111
    float                           KAsym2N;              // 4115
    float                           KAsym2S;              // 4119
    double                          I2tAdm;               // 4123
    float                           KDeclFusN;            // 4131
    Bool8                           KDeclFusForcN;        // 4135
    float                           KDeclFusS;            // 4136
    Bool8                           KDeclFusForcS;        // 4140
    Bool8                           IsVerifIcu;           // 4141
    std::uint8_t                    FncInterN;            // 4142
    std::uint8_t                    FncInterS;            // 4143
    std::uint8_t                    TypeTransfo;          // 4144
    std::uint8_t                    Couplage;             // 4145
    float                           TLongRetardN;         // 4146
    float                           TLongRetardS;         // 4150
    TIdArticlesAppareils            IdArticlesAppareilsN; // 4154
    TIdArticlesAppareils            IdArticlesAppareilsS; // 4194
    TDataCompApp                    DataComplementN;      // 4234
    TDataCompApp                    DataComplementS;      // 4281
    TDataAuxiliaire                 DataAuxiliaireN;      // 4328
    TDataAuxiliaire                 DataAuxiliaireS;      // 4940
    Bool8                           RecalculerMeA;        // 5552
    Bool8                           IsSelLogicN;          // 5553
    std::int16_t                    T2LogicN;             // 5554
    std::int16_t                    T3LogicN;             // 5556
    Bool8                           IsSelLogicS;          // 5558
    std::int16_t                    T2LogicS;             // 5559
    std::int16_t                    T3LogicS;             // 5561
    Bool8                           FaceAvantModifiee;    // 5563
    TBorneState                     BornesModifies;       // 5564
    std::uint8_t                    CaractSource;         // 5565
    float                           Rt;                   // 5566
    float                           Xt;                   // 5570
    float                           Pkrt;                 // 5574
    std::uint8_t                    TechnoTransfo;        // 5578
    WideText<61>                    CatalogueTransfo;     // 5579
    WideText<61>                    NomTransfo;           // 5701
    WideText<6>                     IDFabricantTransfo;   // 5823
    WideText<51>                    CodeTKRTransfo;       // 5835
    TReglagesCrans                  RegCransN;            // 5937
    TReglagesCrans                  RegCransS;            // 6033
    std::int16_t                    UVideTransfo;         // 6129
    TTypeReseau                     TypeReseau;           // 6131
    TITotalDistEquil                ITotalDistEquil;      // 6132
    Bool8                           IsRaccToLEP;          // 6180
    float                           RPECumuleN;           // 6181
    float                           RPECumuleS;           // 6185
    Bool8                           RegleParConsoleN;     // 6189
    Bool8                           RegleParConsoleS;     // 6190
    TPTotalDistEquil                PTotalDistEquil;      // 6191
    TBilanPuissance                 BilanPuissancePN;     // 6215
    TBilanPuissance                 BilanPuissancePS;     // 6247
    std::uint8_t                    ModeCalc;             // 6279
    Bool8                           Adjusted;             // 6280
    float                           Disponibilite;        // 6281
    Bool8                           SJBAdjusted;          // 6285
    TCalculASI                      CalculASI;            // 6286
    float                           IMoyInstalN;          // 6342
    float                           IMoyInstalS;          // 6346
    float                           PMoyInstalN;          // 6350
    float                           PMoyInstalS;          // 6354
    Bool8                           ProtArcFaultN;        // 6358
    std::uint8_t                    ProtArcFaultTypeN;    // 6359
    Bool8                           ProtArcFaultS;        // 6360
    std::uint8_t                    ProtArcFaultTypeS;    // 6361
    WideText<61>                    ProtReferencePGON;    // 6362
    WideText<61>                    ProtReferencePGOS;    // 6484
    TTypeVital                      VitalTab;             // 6606
    TTabBuffer                      Buffer;               // 6607
};

#pragma pack(pop)

static_assert(sizeof(TTabData) == 429);
static_assert(alignof(TTabData) == 1);
static_assert(offsetof(TTabData, TabNeutre) == 0);
static_assert(offsetof(TTabData, UsTab) == 1);
static_assert(offsetof(TTabData, U0Tab) == 3);
static_assert(offsetof(TTabData, RepTab) == 5);
static_assert(offsetof(TTabData, DesiTab) == 57);
static_assert(offsetof(TTabData, kFoistT) == 159);
static_assert(offsetof(TTabData, PtTab) == 163);
static_assert(offsetof(TTabData, CircAmontN) == 215);
static_assert(offsetof(TTabData, StyleN) == 267);
static_assert(offsetof(TTabData, ProtTabN) == 319);
static_assert(offsetof(TTabData, ProtUCN) == 320);
static_assert(offsetof(TTabData, PresentationN) == 321);
static_assert(offsetof(TTabData, CircAmontS) == 322);
static_assert(offsetof(TTabData, StyleS) == 374);
static_assert(offsetof(TTabData, ProtTabS) == 426);
static_assert(offsetof(TTabData, ProtUCS) == 427);
static_assert(offsetof(TTabData, PresentationS) == 428);

static_assert(sizeof(TTabNSData) == 632);
static_assert(alignof(TTabNSData) == 1);
static_assert(offsetof(TTabNSData, FicConstTN) == 0);
static_assert(offsetof(TTabNSData, ProtecForceN) == 52);
static_assert(offsetof(TTabNSData, RefInterneN) == 53);
static_assert(offsetof(TTabNSData, FamProtN1) == 105);
static_assert(offsetof(TTabNSData, FamProtN2) == 157);
static_assert(offsetof(TTabNSData, FamProtN3) == 209);
static_assert(offsetof(TTabNSData, ModeChoixProtecN) == 261);
static_assert(offsetof(TTabNSData, IsDDRRetardeN) == 262);
static_assert(offsetof(TTabNSData, AvecFiliaITN) == 263);
static_assert(offsetof(TTabNSData, PolProtN) == 264);
static_assert(offsetof(TTabNSData, DemiDecCCN) == 265);
static_assert(offsetof(TTabNSData, CalProtN) == 266);
static_assert(offsetof(TTabNSData, InSurchProtN) == 274);
static_assert(offsetof(TTabNSData, INCCProtN) == 278);
static_assert(offsetof(TTabNSData, MagnetiqueNTab) == 282);
static_assert(offsetof(TTabNSData, TempoTN) == 283);
static_assert(offsetof(TTabNSData, TempoDiffTN) == 285);
static_assert(offsetof(TTabNSData, IrDiffTN) == 287);
static_assert(offsetof(TTabNSData, FicConstTS) == 295);
static_assert(offsetof(TTabNSData, ProtecForceS) == 347);
static_assert(offsetof(TTabNSData, RefInterneS) == 348);
static_assert(offsetof(TTabNSData, FamProtS1) == 400);
static_assert(offsetof(TTabNSData, FamProtS2) == 452);
static_assert(offsetof(TTabNSData, FamProtS3) == 504);
static_assert(offsetof(TTabNSData, ModeChoixProtecS) == 556);
static_assert(offsetof(TTabNSData, IsDDRRetardeS) == 557);
static_assert(offsetof(TTabNSData, AvecFiliaITS) == 558);
static_assert(offsetof(TTabNSData, PolProtS) == 559);
static_assert(offsetof(TTabNSData, DemiDecCCS) == 560);
static_assert(offsetof(TTabNSData, CalProtS) == 561);
static_assert(offsetof(TTabNSData, InSurchProtS) == 569);
static_assert(offsetof(TTabNSData, INCCProtS) == 573);
static_assert(offsetof(TTabNSData, MagnetiqueSTab) == 577);
static_assert(offsetof(TTabNSData, TempoTS) == 578);
static_assert(offsetof(TTabNSData, TempoDiffTS) == 580);
static_assert(offsetof(TTabNSData, IrDiffTS) == 582);
static_assert(offsetof(TTabNSData, ICCMaxTabTriN) == 590);
static_assert(offsetof(TTabNSData, ICCMaxTabMonoN) == 594);
static_assert(offsetof(TTabNSData, IDTabN) == 598);
static_assert(offsetof(TTabNSData, ICC1TabN) == 602);
static_assert(offsetof(TTabNSData, DUamontTabN) == 606);
static_assert(offsetof(TTabNSData, ICCMaxTabTriS) == 610);
static_assert(offsetof(TTabNSData, ICCMaxTabMonoS) == 614);
static_assert(offsetof(TTabNSData, IDTabS) == 618);
static_assert(offsetof(TTabNSData, ICC1TabS) == 622);
static_assert(offsetof(TTabNSData, DUamontTabS) == 626);
static_assert(offsetof(TTabNSData, IsCCRetardeN) == 630);
static_assert(offsetof(TTabNSData, IsCCRetardeS) == 631);

static_assert(sizeof(TTabBilanData) == 29);
static_assert(alignof(TTabBilanData) == 1);
static_assert(offsetof(TTabBilanData, IAutoriseTab) == 0);
static_assert(offsetof(TTabBilanData, IDispoTab) == 4);
static_assert(offsetof(TTabBilanData, SigmaITab) == 8);
static_assert(offsetof(TTabBilanData, CosPhiTab) == 12);
static_assert(offsetof(TTabBilanData, Declencheurs) == 16);
static_assert(offsetof(TTabBilanData, IrThSurIZ) == 17);
static_assert(offsetof(TTabBilanData, PTrBT) == 21);
static_assert(offsetof(TTabBilanData, UccTrBT) == 25);

static_assert(sizeof(TTabInfoData) == 104);
static_assert(alignof(TTabInfoData) == 1);
static_assert(offsetof(TTabInfoData, R0PhPhAmN) == 0);
static_assert(offsetof(TTabInfoData, R1PhPhAmN) == 4);
static_assert(offsetof(TTabInfoData, XPhAmN) == 8);
static_assert(offsetof(TTabInfoData, XPhPhAmN) == 12);
static_assert(offsetof(TTabInfoData, R0PhNeAmN) == 16);
static_assert(offsetof(TTabInfoData, R1PhNeAmN) == 20);
static_assert(offsetof(TTabInfoData, XPhNAmN) == 24);
static_assert(offsetof(TTabInfoData, R0PhPeAmN) == 28);
static_assert(offsetof(TTabInfoData, R1PhPEAmN) == 32);
static_assert(offsetof(TTabInfoData, XPhPEAmN) == 36);
static_assert(offsetof(TTabInfoData, R0PhTeAmN) == 40);
static_assert(offsetof(TTabInfoData, R1PhTeAmN) == 44);
static_assert(offsetof(TTabInfoData, XPhTeAmN) == 48);
static_assert(offsetof(TTabInfoData, R0PhPhAmS) == 52);
static_assert(offsetof(TTabInfoData, R1PhPhAmS) == 56);
static_assert(offsetof(TTabInfoData, XPhAmS) == 60);
static_assert(offsetof(TTabInfoData, XPhPhAmS) == 64);
static_assert(offsetof(TTabInfoData, R0PhNeAmS) == 68);
static_assert(offsetof(TTabInfoData, R1PhNeAmS) == 72);
static_assert(offsetof(TTabInfoData, XPhNAmS) == 76);
static_assert(offsetof(TTabInfoData, R0PhPeAmS) == 80);
static_assert(offsetof(TTabInfoData, R1PhPEAmS) == 84);
static_assert(offsetof(TTabInfoData, XPhPEAmS) == 88);
static_assert(offsetof(TTabInfoData, R0PhTeAmS) == 92);
static_assert(offsetof(TTabInfoData, R1PhTeAmS) == 96);
static_assert(offsetof(TTabInfoData, XPhTeAmS) == 100);

static_assert(sizeof(TTabHorsData) == 92);
static_assert(alignof(TTabHorsData) == 1);
static_assert(offsetof(TTabHorsData, ZZI1Tab) == 0);
static_assert(offsetof(TTabHorsData, ZZI2Tab) == 4);
static_assert(offsetof(TTabHorsData, ZZI3Tab) == 8);
static_assert(offsetof(TTabHorsData, ASI_Oui) == 12);
static_assert(offsetof(TTabHorsData, ModeTab) == 13);
static_assert(offsetof(TTabHorsData, ErroneTab) == 14);
static_assert(offsetof(TTabHorsData, TypeDeclenN) == 15);
static_assert(offsetof(TTabHorsData, TypeDeclenS) == 16);
static_assert(offsetof(TTabHorsData, TabPhase) == 17);
static_assert(offsetof(TTabHorsData, TabAvecN) == 18);
static_assert(offsetof(TTabHorsData, TabAvecT) == 19);
static_assert(offsetof(TTabHorsData, TabAvecPEN) == 20);
static_assert(offsetof(TTabHorsData, ContenuTab) == 21);
static_assert(offsetof(TTabHorsData, TabModif) == 22);
static_assert(offsetof(TTabHorsData, CosPhiReel) == 30);
static_assert(offsetof(TTabHorsData, TypArrN) == 34);
static_assert(offsetof(TTabHorsData, TypArrS) == 35);
static_assert(offsetof(TTabHorsData, NoAfficCarac) == 36);
static_assert(offsetof(TTabHorsData, RepartiPhase) == 37);
static_assert(offsetof(TTabHorsData, ColPdCNominal_N) == 45);
static_assert(offsetof(TTabHorsData, ColPdCIT_N) == 46);
static_assert(offsetof(TTabHorsData, PdCNominal_N) == 47);
static_assert(offsetof(TTabHorsData, PdCMonoIT_N) == 55);
static_assert(offsetof(TTabHorsData, ColPdCNominal_S) == 63);
static_assert(offsetof(TTabHorsData, ColPdCIT_S) == 64);
static_assert(offsetof(TTabHorsData, PdCNominal_S) == 65);
static_assert(offsetof(TTabHorsData, PdCMonoIT_S) == 73);
static_assert(offsetof(TTabHorsData, ColPdC1TN_N) == 81);
static_assert(offsetof(TTabHorsData, UColPdC1TN_N) == 82);
static_assert(offsetof(TTabHorsData, ColPdC1TN_S) == 86);
static_assert(offsetof(TTabHorsData, UColPdC1TN_S) == 87);
static_assert(offsetof(TTabHorsData, FlagImporte) == 91);

static_assert(sizeof(TTabEx) == 268);
static_assert(alignof(TTabEx) == 1);
static_assert(offsetof(TTabEx, GUID) == 0);
static_assert(offsetof(TTabEx, CalBlocN) == 82);
static_assert(offsetof(TTabEx, CalBlocS) == 86);
static_assert(offsetof(TTabEx, DDRSepareN) == 90);
static_assert(offsetof(TTabEx, DDRSepareS) == 91);
static_assert(offsetof(TTabEx, IpN) == 92);
static_assert(offsetof(TTabEx, IpLimN) == 96);
static_assert(offsetof(TTabEx, KAsymN) == 100);
static_assert(offsetof(TTabEx, ContribMotN) == 104);
static_assert(offsetof(TTabEx, TLRN) == 105);
static_assert(offsetof(TTabEx, IInstantN) == 109);
static_assert(offsetof(TTabEx, TInstantN) == 113);
static_assert(offsetof(TTabEx, IInstantOnOffN) == 117);
static_assert(offsetof(TTabEx, I2TOnOffN) == 118);
static_assert(offsetof(TTabEx, PdFDisjN) == 119);
static_assert(offsetof(TTabEx, PolesDisjN) == 123);
static_assert(offsetof(TTabEx, Ik2MaxN) == 124);
static_assert(offsetof(TTabEx, ConstrFusN) == 128);
static_assert(offsetof(TTabEx, IpS) == 180);
static_assert(offsetof(TTabEx, IpLimS) == 184);
static_assert(offsetof(TTabEx, KAsymS) == 188);
static_assert(offsetof(TTabEx, ContribMotS) == 192);
static_assert(offsetof(TTabEx, TLRS) == 193);
static_assert(offsetof(TTabEx, IInstantS) == 197);
static_assert(offsetof(TTabEx, TInstantS) == 201);
static_assert(offsetof(TTabEx, IInstantOnOffS) == 205);
static_assert(offsetof(TTabEx, I2TOnOffS) == 206);
static_assert(offsetof(TTabEx, PdFDisjS) == 207);
static_assert(offsetof(TTabEx, PolesDisjS) == 211);
static_assert(offsetof(TTabEx, Ik2MaxS) == 212);
static_assert(offsetof(TTabEx, ConstrFusS) == 216);

static_assert(sizeof(TBilanTabSecours) == 44);
static_assert(alignof(TBilanTabSecours) == 1);
static_assert(offsetof(TBilanTabSecours, IAutoriseTabS) == 0);
static_assert(offsetof(TBilanTabSecours, IDispoTabS) == 4);
static_assert(offsetof(TBilanTabSecours, SigmaITabS) == 8);
static_assert(offsetof(TBilanTabSecours, CosPhiTabS) == 12);
static_assert(offsetof(TBilanTabSecours, IrThSurIZS) == 16);
static_assert(offsetof(TBilanTabSecours, ZZI1TabS) == 20);
static_assert(offsetof(TBilanTabSecours, ZZI2TabS) == 24);
static_assert(offsetof(TBilanTabSecours, ZZI3TabS) == 28);
static_assert(offsetof(TBilanTabSecours, CosPhiReelS) == 32);
static_assert(offsetof(TBilanTabSecours, RepartiPhaseS) == 36);

static_assert(sizeof(TRecTab) == 6657);
static_assert(alignof(TRecTab) == 1);
static_assert(offsetof(TRecTab, DebR) == 0);
static_assert(offsetof(TRecTab, TabData) == 9);
static_assert(offsetof(TRecTab, NSData) == 438);
static_assert(offsetof(TRecTab, BilanData) == 1070);
static_assert(offsetof(TRecTab, InfoData) == 1099);
static_assert(offsetof(TRecTab, HorsData) == 1203);
static_assert(offsetof(TRecTab, TabEx) == 1295);
static_assert(offsetof(TRecTab, DataUnifN) == 1563);
static_assert(offsetof(TRecTab, ImgN) == 1948);
static_assert(offsetof(TRecTab, DataUnifS) == 2487);
static_assert(offsetof(TRecTab, ImgS) == 2872);
static_assert(offsetof(TRecTab, TypColArr) == 3411);
static_assert(offsetof(TRecTab, Schematique) == 3423);
static_assert(offsetof(TRecTab, TabOptions) == 3429);
static_assert(offsetof(TRecTab, BornierN) == 3481);
static_assert(offsetof(TRecTab, BornierS) == 3538);
static_assert(offsetof(TRecTab, Appareil2N) == 3595);
static_assert(offsetof(TRecTab, Appareil2S) == 3602);
static_assert(offsetof(TRecTab, RepereAppN) == 3609);
static_assert(offsetof(TRecTab, RepereAppS) == 3765);
static_assert(offsetof(TRecTab, DCDataN) == 3921);
static_assert(offsetof(TRecTab, DCDataS) == 3927);
static_assert(offsetof(TRecTab, CosPhiReelN2) == 3933);
static_assert(offsetof(TRecTab, CosPhiReelN3) == 3937);
static_assert(offsetof(TRecTab, CosPhiReelS2) == 3941);
static_assert(offsetof(TRecTab, CosPhiReelS3) == 3945);
static_assert(offsetof(TRecTab, BilanSecours) == 3949);
static_assert(offsetof(TRecTab, ICrete) == 3993);
static_assert(offsetof(TRecTab, CalibreDeclasseN) == 4025);
static_assert(offsetof(TRecTab, CalibreDeclasseS) == 4029);
static_assert(offsetof(TRecTab, TypeBorneN) == 4033);
static_assert(offsetof(TRecTab, TypeBorneS) == 4034);
static_assert(offsetof(TRecTab, BornesSectionMax) == 4035);
static_assert(offsetof(TRecTab, BilTabVide) == 4039);
static_assert(offsetof(TRecTab, TechnoInterN) == 4040);
static_assert(offsetof(TRecTab, TechnoInterS) == 4041);
static_assert(offsetof(TRecTab, I2NeN) == 4042);
static_assert(offsetof(TRecTab, InFusNeN) == 4046);
static_assert(offsetof(TRecTab, IsFusInParalN) == 4050);
static_assert(offsetof(TRecTab, IsCoupVisN) == 4051);
static_assert(offsetof(TRecTab, IsCoupAppN) == 4052);
static_assert(offsetof(TRecTab, IsOmniN) == 4053);
static_assert(offsetof(TRecTab, CategorieN) == 4054);
static_assert(offsetof(TRecTab, TailleFusN) == 4055);
static_assert(offsetof(TRecTab, I2NeS) == 4056);
static_assert(offsetof(TRecTab, InFusNeS) == 4060);
static_assert(offsetof(TRecTab, IsFusInParalS) == 4064);
static_assert(offsetof(TRecTab, IsCoupVisS) == 4065);
static_assert(offsetof(TRecTab, IsCoupAppS) == 4066);
static_assert(offsetof(TRecTab, IsOmniS) == 4067);
static_assert(offsetof(TRecTab, CategorieS) == 4068);
static_assert(offsetof(TRecTab, TailleFusS) == 4069);
static_assert(offsetof(TRecTab, IdxTempInter) == 4070);
static_assert(offsetof(TRecTab, IsCalcSI) == 4071);
static_assert(offsetof(TRecTab, IsCalcDU) == 4072);
static_assert(offsetof(TRecTab, IsCalcCI) == 4073);
static_assert(offsetof(TRecTab, IsCalcCC) == 4074);
static_assert(offsetof(TRecTab, IkForIcwN) == 4075);
static_assert(offsetof(TRecTab, TForIcwN) == 4079);
static_assert(offsetof(TRecTab, IkForIcwS) == 4083);
static_assert(offsetof(TRecTab, TForIcwS) == 4087);
static_assert(offsetof(TRecTab, Ik2MinN) == 4091);
static_assert(offsetof(TRecTab, Ik2MinS) == 4095);
static_assert(offsetof(TRecTab, IfMinN) == 4099);
static_assert(offsetof(TRecTab, IfMinS) == 4103);
static_assert(offsetof(TRecTab, Ip2N) == 4107);
static_assert(offsetof(TRecTab, Ip2S) == 4111);
static_assert(offsetof(TRecTab, KAsym2N) == 4115);
static_assert(offsetof(TRecTab, KAsym2S) == 4119);
static_assert(offsetof(TRecTab, I2tAdm) == 4123);
static_assert(offsetof(TRecTab, KDeclFusN) == 4131);
static_assert(offsetof(TRecTab, KDeclFusForcN) == 4135);
static_assert(offsetof(TRecTab, KDeclFusS) == 4136);
static_assert(offsetof(TRecTab, KDeclFusForcS) == 4140);
static_assert(offsetof(TRecTab, IsVerifIcu) == 4141);
static_assert(offsetof(TRecTab, FncInterN) == 4142);
static_assert(offsetof(TRecTab, FncInterS) == 4143);
static_assert(offsetof(TRecTab, TypeTransfo) == 4144);
static_assert(offsetof(TRecTab, Couplage) == 4145);
static_assert(offsetof(TRecTab, TLongRetardN) == 4146);
static_assert(offsetof(TRecTab, TLongRetardS) == 4150);
static_assert(offsetof(TRecTab, IdArticlesAppareilsN) == 4154);
static_assert(offsetof(TRecTab, IdArticlesAppareilsS) == 4194);
static_assert(offsetof(TRecTab, DataComplementN) == 4234);
static_assert(offsetof(TRecTab, DataComplementS) == 4281);
static_assert(offsetof(TRecTab, DataAuxiliaireN) == 4328);
static_assert(offsetof(TRecTab, DataAuxiliaireS) == 4940);
static_assert(offsetof(TRecTab, RecalculerMeA) == 5552);
static_assert(offsetof(TRecTab, IsSelLogicN) == 5553);
static_assert(offsetof(TRecTab, T2LogicN) == 5554);
static_assert(offsetof(TRecTab, T3LogicN) == 5556);
static_assert(offsetof(TRecTab, IsSelLogicS) == 5558);
static_assert(offsetof(TRecTab, T2LogicS) == 5559);
static_assert(offsetof(TRecTab, T3LogicS) == 5561);
static_assert(offsetof(TRecTab, FaceAvantModifiee) == 5563);
static_assert(offsetof(TRecTab, BornesModifies) == 5564);
static_assert(offsetof(TRecTab, CaractSource) == 5565);
static_assert(offsetof(TRecTab, Rt) == 5566);
static_assert(offsetof(TRecTab, Xt) == 5570);
static_assert(offsetof(TRecTab, Pkrt) == 5574);
static_assert(offsetof(TRecTab, TechnoTransfo) == 5578);
static_assert(offsetof(TRecTab, CatalogueTransfo) == 5579);
static_assert(offsetof(TRecTab, NomTransfo) == 5701);
static_assert(offsetof(TRecTab, IDFabricantTransfo) == 5823);
static_assert(offsetof(TRecTab, CodeTKRTransfo) == 5835);
static_assert(offsetof(TRecTab, RegCransN) == 5937);
static_assert(offsetof(TRecTab, RegCransS) == 6033);
static_assert(offsetof(TRecTab, UVideTransfo) == 6129);
static_assert(offsetof(TRecTab, TypeReseau) == 6131);
static_assert(offsetof(TRecTab, ITotalDistEquil) == 6132);
static_assert(offsetof(TRecTab, IsRaccToLEP) == 6180);
static_assert(offsetof(TRecTab, RPECumuleN) == 6181);
static_assert(offsetof(TRecTab, RPECumuleS) == 6185);
static_assert(offsetof(TRecTab, RegleParConsoleN) == 6189);
static_assert(offsetof(TRecTab, RegleParConsoleS) == 6190);
static_assert(offsetof(TRecTab, PTotalDistEquil) == 6191);
static_assert(offsetof(TRecTab, BilanPuissancePN) == 6215);
static_assert(offsetof(TRecTab, BilanPuissancePS) == 6247);
static_assert(offsetof(TRecTab, ModeCalc) == 6279);
static_assert(offsetof(TRecTab, Adjusted) == 6280);
static_assert(offsetof(TRecTab, Disponibilite) == 6281);
static_assert(offsetof(TRecTab, SJBAdjusted) == 6285);
static_assert(offsetof(TRecTab, CalculASI) == 6286);
static_assert(offsetof(TRecTab, IMoyInstalN) == 6342);
static_assert(offsetof(TRecTab, IMoyInstalS) == 6346);
static_assert(offsetof(TRecTab, PMoyInstalN) == 6350);
static_assert(offsetof(TRecTab, PMoyInstalS) == 6354);
static_assert(offsetof(TRecTab, ProtArcFaultN) == 6358);
static_assert(offsetof(TRecTab, ProtArcFaultTypeN) == 6359);
static_assert(offsetof(TRecTab, ProtArcFaultS) == 6360);
static_assert(offsetof(TRecTab, ProtArcFaultTypeS) == 6361);
static_assert(offsetof(TRecTab, ProtReferencePGON) == 6362);
static_assert(offsetof(TRecTab, ProtReferencePGOS) == 6484);
static_assert(offsetof(TRecTab, VitalTab) == 6606);
static_assert(offsetof(TRecTab, Buffer) == 6607);

} // namespace fer
