/*
 * Mirrors one 7828-byte block of the project file as a plain struct, so that a member's position
 * in memory is the position of its bytes in the stored record. The order and width of the
 * declarations are therefore the format itself: inserting, widening or reordering a member changes
 * which stored bytes the later members see. Nested types from the included headers take part in
 * this, because their sizes push the members that follow them. The assertions after the struct
 * compare the resulting layout with fixed numbers at compile time, so a shift stops the build
 * instead of misreading data at run time.
 */
#pragma once
// Supply record (normal and backup supply of the fixed part).
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/cir_parts.h"
#include "records/shared_enums.h"

namespace fer {

// The one-byte underlying type is what lets the enum sit directly in the packed record; the
// default int would move the members behind it by three bytes. Because that type is fixed, a
// TLiaison can hold any byte from 0 to 255, so a value read from a file may match none of the
// enumerators and a switch on it needs a path for that.
enum class TLiaison : std::uint8_t {
    // These numbers are stored in records, so an existing enumerator must keep its value. Zero
    // belongs to tlNeant, which is therefore what a record filled with zero bytes yields.
    tlNeant = 0,
    tlCable = 1,
    tlCEP = 2,
    tlCableMulti = 3,
};
// The specialization has to be visible before code uses EnumTraits<TLiaison>, which is why it
// stands right next to the enum and ahead of the struct.
template <>
struct EnumTraits<TLiaison> {
    // The enumerators run from 0 to 3 without gaps, so 4 is both their number and the first value
    // past the end. Nothing ties this constant to the enum: adding an enumerator with value 4
    // means raising it to 5 by hand.
    static constexpr std::uint8_t count = 4;
};

#pragma pack(push, 1)

// TRecSource (7828 bytes): A supply of the installation (offsets 18732 and 28110 of the project file).
struct [[gnu::packed]] TRecSource {
    // A WideText<N> takes 2 * N bytes here, so 26 units fill bytes 0 to 51 and Schema follows at
    // 52. The number in the angle brackets counts two-byte units, not bytes, and changing it moves
    // the rest of the record.
    WideText<26>           Repere;                 // 0
    std::uint8_t           Schema;                 // 52
    // The single byte before it puts this 16-bit value at the odd offset 53. With natural
    // alignment it would start at 54, and the members behind it would no longer match the stored
    // bytes.
    std::int16_t           UTransfo;               // 53
    std::int16_t           UaVide;                 // 55
    // Max comes before Min here and in TFoncHTMax and TFoncHTMin, whereas RQMin and XQMin come
    // before RQMax and XQMax. Access these values by name, as assuming one common order would swap
    // the limits.
    double                 PccHTMax;               // 57
    double                 PccHTMin;               // 65
    float                  DuOrigine;              // 73
    // Kept as a raw byte and not as an enum, so the compiler does not check the values assigned or
    // compared; the meaning of 8 has to be respected by the code that uses it.
    std::uint8_t           NatSource;              // 77 8 = direct-current supply
    std::uint8_t           CaractSource;           // 78
    WideText<26>           FichierSource;          // 79
    float                  UccOuXd;                // 131
    float                  Xo;                     // 135
    std::int16_t           PSource;                // 139
    std::uint8_t           NbSourceMin;            // 141
    std::uint8_t           NbSourceMax;            // 142
    std::uint8_t           LTRTGBT;                // 143
    // Stored as one byte through the underlying type of TLiaison, which keeps AmeLiaison at 145.
    // Check that the value is below 4 before using it as an index into a table with one entry per
    // enumerator.
    TLiaison               LiaisonTrTGBT;          // 144
    std::uint8_t           AmeLiaison;             // 145
    WideText<4>            PoseG;                  // 146
    WideText<26>           ConstrucKan;            // 154
    Bool8                  TypKGForce;             // 206
    // Two-byte text units start at the odd offset 207 here. A pointer to 16-bit characters aimed
    // straight at these bytes would be misaligned whenever the record itself starts at an even
    // address.
    WideText<31>           TypKanTr;               // 207
    // Several members ending in Force stand directly before a member with the same stem, as
    // KTGForce at 269 does before KTG at 270. The pattern is not regular: Npo lies between
    // SpoForce and Spo, and CodeCPRCable comes before CodeCPRCableForce. Code that handles such
    // pairs must name both members and not step from one to the next.
    Bool8                  KTGForce;               // 269
    float                  KTG;                    // 270
    Bool8                  KNGForce;               // 274
    float                  KNG;                    // 275
    Bool8                  FreqForce;              // 279
    std::uint8_t           Frequence;              // 280
    Bool8                  NbPHGForce;             // 281
    std::uint8_t           NbPHG;                  // 282
    Bool8                  SPHGForce;              // 283
    float                  SPHG;                   // 284
    Bool8                  NbNEGforce;             // 288
    std::uint8_t           NbNEG;                  // 289
    Bool8                  SNEGForce;              // 290
    float                  SNEG;                   // 291
    Bool8                  STGForce;               // 295
    float                  STG;                    // 296
    float                  DUG;                    // 300
    float                  INTransfo;              // 304
    float                  INUaVide;               // 308
    float                  ICCMaxG;                // 312
    float                  ICCMaxMonoG;            // 316
    float                  IDG;                    // 320
    float                  ICCMonoG;               // 324
    // The float carries no currency of its own, so an amount in another currency has to be
    // converted before it is stored and converted back after it is read.
    float                  PrixGen;                // 328 stored in the base currency
    Bool8                  ImpedGforce;            // 332
    float                  R0PhPhG;                // 333
    float                  R1PhPhG;                // 337
    float                  XPhPhG;                 // 341
    float                  XPhG;                   // 345
    float                  R0PhNG;                 // 349
    float                  R1PhNG;                 // 353
    float                  XPhNG;                  // 357
    std::uint8_t           TypeGen;                // 361
    WideText<13>           NameNorme;              // 362
    TContenu               NatureAlim;             // 388
    std::uint8_t           TypeInstallation;       // 389
    float                  SthCalc;                // 390
    float                  XPhNGMin;               // 394
    std::int16_t           TFoncHTMax;             // 398
    std::int16_t           TFoncHTMin;             // 400
    std::uint8_t           NBTG;                   // 402
    std::uint8_t           CoefDes;                // 403
    // The record is plain data and does not link its members: changing another value leaves this
    // flag as it was, so the code that makes the change must also set the flag if it is meant to
    // change.
    Bool8                  ARecalculer;            // 404
    // TDateTime fills the eight bytes from 405 to 412.
    TDateTime              GenModif;               // 405
    Bool8                  IsNeCharge;             // 413
    std::uint8_t           TypeHarmoniq;           // 414
    float                  SToNeutre;              // 415
    float                  IBNeutre;               // 419
    // A nested record of 18 bytes, from 423 to 440. A change to the size of TCirParal in its own
    // header shows up here as a wrong offset for KDesequil.
    TCirParal              CoefProx;               // 423
    // A double among floats: it takes eight bytes, and turning it into a float would pull the rest
    // of the record forward by four.
    double                 KDesequil;              // 441
    float                  R1PhPeG;                // 449
    float                  XPhPeG;                 // 453
    std::uint8_t           PoseKan;                // 457
    // Ip1SecHT and n1SecHT are doubles, while Ip2SecHT, n2SecHT, Ip3SecHT and nSecHT are floats
    // and lie far away, at 6165, 6169, 6105 and 6109. Code that treats them as one series has to
    // allow for both widths and cannot step through them by a fixed distance.
    double                 Ip1SecHT;               // 458
    double                 n1SecHT;                // 466
    // Held as text of 41 two-byte units, 82 bytes in all, and not as a 16-byte binary value. It
    // ends at 474 + 82 = 556, where DataUnif begins.
    WideText<41>           GUID;                   // 474
    // Valid k runs from 0 to 5. The last element starts at 556 + 385 * 5 = 2481 and ends at 2866,
    // so the layout holds just as long as TCirDataUnif stays 385 bytes.
    TCirDataUnif           DataUnif[6];            // 556 diagram data of up to six incoming devices, at 556 + 385 k
    // Six elements of 539 bytes take 3234 bytes; the last starts at 2866 + 539 * 5 = 5561 and ends
    // at 6100. An index of 6 would reach into IBForce and the members behind it.
    TInsertImg             Img[6];                 // 2866 images of the six incoming devices, at 2866 + 539 k
    Bool8                  IBForce;                // 6100
    float                  IkForIcu;               // 6101
    float                  Ip3SecHT;               // 6105
    float                  nSecHT;                 // 6109
    Bool8                  Verrou;                 // 6113
    std::uint8_t           TypeCable;              // 6114
    std::int16_t           UnFinDech;              // 6115
    Bool8                  WithPtMilieuDC;         // 6117
    float                  Ik2MinG;                // 6118
    Bool8                  SpoForce;               // 6122
    std::uint8_t           Npo;                    // 6123
    float                  Spo;                    // 6124
    float                  ResTerre;               // 6128
    Bool8                  IsHTEnParallele;        // 6132
    float                  R0PhPeG;                // 6133
    float                  XPhPeMinG;              // 6137
    float                  IfMaxG;                 // 6141
    Bool8                  IsCalcSI;               // 6145
    Bool8                  IsCalcCC;               // 6146
    float                  RatioIn;                // 6147
    float                  InConso;                // 6151
    float                  ContribMot;             // 6155
    Bool8                  IsCalcDU;               // 6159
    std::uint8_t           MetalSPo;               // 6160
    float                  Ik2MaxG;                // 6161
    float                  Ip2SecHT;               // 6165
    float                  n2SecHT;                // 6169
    std::uint8_t           NbSources;              // 6173
    float                  KCompl;                 // 6174
    Bool8                  IsRaOk;                 // 6178
    std::uint8_t           ULMaxi;                 // 6179
    float                  KNeuCharge;             // 6180
    std::uint8_t           TauxHarmo;              // 6184
    // Cable, NEUTRE, PE and Po are four texts of 62 bytes each, starting at 6185, 6247, 6309 and
    // 6371. They are adjacent but separate members, so address each by name and do not index past
    // the end of one to reach the next.
    WideText<31>           Cable;                  // 6185
    WideText<31>           NEUTRE;                 // 6247
    WideText<31>           PE;                     // 6309
    WideText<31>           Po;                     // 6371
    Bool8                  Arme;                   // 6433
    // The order Ph, Ne, Pe, Po used for these four 102-byte texts returns in SPhNorme to SPoNorme
    // and in TAdmisPh to TAdmisPo. Keep the groups in the same order when copying between them,
    // since members of one group share a type and the compiler will not notice a mix-up.
    WideText<51>           IDCablePh;              // 6434
    WideText<51>           IDCableNe;              // 6536
    WideText<51>           IDCablePe;              // 6638
    WideText<51>           IDCablePo;              // 6740
    WideText<6>            CableCodeConstTKR;      // 6842
    // Each of the six elements is 40 bytes, so element k starts at 6854 + 40 * k and the last one,
    // at 7054, ends where SPhNorme begins.
    TIdArticlesAppareils   IdArticlesAppareils[6]; // 6854
    // These four members are text of 11 units, not numbers, unlike the float members SPHG and
    // SNEG. Using them in a calculation needs a conversion that copes with empty or non-numeric
    // content.
    WideText<11>           SPhNorme;               // 7094
    WideText<11>           SNeNorme;               // 7116
    WideText<11>           SPeNorme;               // 7138
    WideText<11>           SPoNorme;               // 7160
    float                  K52G;                   // 7182
    WideText<6>            CodePays;               // 7186
    Bool8                  IsTnsImpedant;          // 7198
    float                  RnTns;                  // 7199
    float                  XnTns;                  // 7203
    WideText<6>            CanaCodeConstTKR;       // 7207
    std::uint8_t           CouplageTr;             // 7219
    // This member is 32 bits wide, while the other signed integers declared directly in the struct
    // have 16. Read it into a 32-bit variable, because a value above 32767 does not fit in the
    // narrower type.
    std::int32_t           UnQ;                    // 7220
    Bool8                  RXQForce;               // 7224
    float                  RQMin;                  // 7225
    float                  XQMin;                  // 7229
    float                  RQMax;                  // 7233
    float                  XQMax;                  // 7237
    float                  Rt;                     // 7241
    float                  Xt;                     // 7245
    float                  Pkrt;                   // 7249
    std::uint8_t           TechnoTransfo;          // 7253
    WideText<61>           CatalogueTransfo;       // 7254
    WideText<61>           NomTransfo;             // 7376
    WideText<6>            IDFabricantTransfo;     // 7498
    WideText<51>           CodeTKRTransfo;         // 7510
    // A separate member from UaVide at offset 55. The struct does not keep the two equal, so code
    // that changes one has to decide about the other.
    std::int16_t           UVideTransfo;           // 7612
    float                  XSubt;                  // 7614
    Bool8                  IsPEAccole;             // 7618
    float                  CosPhi;                 // 7619
    TModePol               CabMode;                // 7623
    float                  Xd;                     // 7624
    float                  Rg;                     // 7628
    // TSubt, Trans and Td are whole numbers next to float members. Assigning a float to them drops
    // the fraction, so 12.7 becomes 12, and a value outside the 16-bit range must be rejected
    // before the conversion.
    std::int16_t           TSubt;                  // 7632
    std::int16_t           Trans;                  // 7634
    std::int16_t           Td;                     // 7636
    float                  Ik3Perm;                // 7638
    std::int16_t           TIk3Per;                // 7642
    float                  TAdmisPh;               // 7644
    float                  TAdmisNe;               // 7648
    float                  TAdmisPe;               // 7652
    float                  TAdmisPo;               // 7656
    float                  Ik3MinG;                // 7660
    Bool8                  FireSafety;             // 7664
    float                  Ukr0;                   // 7665
    float                  Xt0;                    // 7669
    float                  DeltaUV;                // 7673
    std::uint8_t           CodeCPRCable;           // 7677
    Bool8                  CodeCPRCableForce;      // 7678
    WideText<21>           KanReferencePGO;        // 7679
    // TResTerre is 53 bytes long, which takes the record from the odd offset 7721 to the even
    // offset 7774.
    TResTerre              ReseauTerre;            // 7721
    std::int16_t           UCCalc;                 // 7774
    TTypeAlimSecuriteVital VitalAlimSecours;       // 7776
    std::uint8_t           VitalDureeFonct;        // 7777
    // Room for new members without changing the record size. A new float would go at 7778, with
    // the array cut to 46 bytes and starting at 7782, so the total remains 7782 + 46 = 7828 and
    // existing offsets stay put.
    std::uint8_t           Reserve[50];            // 7778 reserved
};

#pragma pack(pop)

// Guards the tail of the record, which the offset checks cannot see: making Reserve 51 bytes long
// would leave the listed offsets correct but fail here.
static_assert(sizeof(TRecSource) == 7828);
// An alignment of 1 means that the struct may start at any byte, which the file needs: 28110 is
// not a multiple of 4. It also keeps the compiler from adding padding at the end of the struct.
static_assert(alignof(TRecSource) == 1);
// The checks follow declaration order, so the first failure points just behind the change. If
// Schema grew to two bytes, its own check would still pass and UTransfo would fail with 54 instead
// of 53. They prove position, not type: replacing a float by a 32-bit integer would pass all of
// them and still misread the value.
static_assert(offsetof(TRecSource, Repere) == 0);
static_assert(offsetof(TRecSource, Schema) == 52);
static_assert(offsetof(TRecSource, UTransfo) == 53);
static_assert(offsetof(TRecSource, UaVide) == 55);
static_assert(offsetof(TRecSource, PccHTMax) == 57);
static_assert(offsetof(TRecSource, PccHTMin) == 65);
static_assert(offsetof(TRecSource, DuOrigine) == 73);
static_assert(offsetof(TRecSource, NatSource) == 77);
static_assert(offsetof(TRecSource, CaractSource) == 78);
static_assert(offsetof(TRecSource, FichierSource) == 79);
static_assert(offsetof(TRecSource, UccOuXd) == 131);
static_assert(offsetof(TRecSource, Xo) == 135);
static_assert(offsetof(TRecSource, PSource) == 139);
static_assert(offsetof(TRecSource, NbSourceMin) == 141);
static_assert(offsetof(TRecSource, NbSourceMax) == 142);
static_assert(offsetof(TRecSource, LTRTGBT) == 143);
static_assert(offsetof(TRecSource, LiaisonTrTGBT) == 144);
static_assert(offsetof(TRecSource, AmeLiaison) == 145);
static_assert(offsetof(TRecSource, PoseG) == 146);
static_assert(offsetof(TRecSource, ConstrucKan) == 154);
static_assert(offsetof(TRecSource, TypKGForce) == 206);
static_assert(offsetof(TRecSource, TypKanTr) == 207);
static_assert(offsetof(TRecSource, KTGForce) == 269);
static_assert(offsetof(TRecSource, KTG) == 270);
static_assert(offsetof(TRecSource, KNGForce) == 274);
static_assert(offsetof(TRecSource, KNG) == 275);
static_assert(offsetof(TRecSource, FreqForce) == 279);
static_assert(offsetof(TRecSource, Frequence) == 280);
static_assert(offsetof(TRecSource, NbPHGForce) == 281);
static_assert(offsetof(TRecSource, NbPHG) == 282);
static_assert(offsetof(TRecSource, SPHGForce) == 283);
static_assert(offsetof(TRecSource, SPHG) == 284);
static_assert(offsetof(TRecSource, NbNEGforce) == 288);
static_assert(offsetof(TRecSource, NbNEG) == 289);
static_assert(offsetof(TRecSource, SNEGForce) == 290);
static_assert(offsetof(TRecSource, SNEG) == 291);
static_assert(offsetof(TRecSource, STGForce) == 295);
static_assert(offsetof(TRecSource, STG) == 296);
static_assert(offsetof(TRecSource, DUG) == 300);
static_assert(offsetof(TRecSource, INTransfo) == 304);
static_assert(offsetof(TRecSource, INUaVide) == 308);
static_assert(offsetof(TRecSource, ICCMaxG) == 312);
static_assert(offsetof(TRecSource, ICCMaxMonoG) == 316);
static_assert(offsetof(TRecSource, IDG) == 320);
static_assert(offsetof(TRecSource, ICCMonoG) == 324);
static_assert(offsetof(TRecSource, PrixGen) == 328);
static_assert(offsetof(TRecSource, ImpedGforce) == 332);
static_assert(offsetof(TRecSource, R0PhPhG) == 333);
static_assert(offsetof(TRecSource, R1PhPhG) == 337);
static_assert(offsetof(TRecSource, XPhPhG) == 341);
static_assert(offsetof(TRecSource, XPhG) == 345);
static_assert(offsetof(TRecSource, R0PhNG) == 349);
static_assert(offsetof(TRecSource, R1PhNG) == 353);
static_assert(offsetof(TRecSource, XPhNG) == 357);
static_assert(offsetof(TRecSource, TypeGen) == 361);
static_assert(offsetof(TRecSource, NameNorme) == 362);
static_assert(offsetof(TRecSource, NatureAlim) == 388);
static_assert(offsetof(TRecSource, TypeInstallation) == 389);
static_assert(offsetof(TRecSource, SthCalc) == 390);
static_assert(offsetof(TRecSource, XPhNGMin) == 394);
static_assert(offsetof(TRecSource, TFoncHTMax) == 398);
static_assert(offsetof(TRecSource, TFoncHTMin) == 400);
static_assert(offsetof(TRecSource, NBTG) == 402);
static_assert(offsetof(TRecSource, CoefDes) == 403);
static_assert(offsetof(TRecSource, ARecalculer) == 404);
static_assert(offsetof(TRecSource, GenModif) == 405);
static_assert(offsetof(TRecSource, IsNeCharge) == 413);
static_assert(offsetof(TRecSource, TypeHarmoniq) == 414);
static_assert(offsetof(TRecSource, SToNeutre) == 415);
static_assert(offsetof(TRecSource, IBNeutre) == 419);
static_assert(offsetof(TRecSource, CoefProx) == 423);
static_assert(offsetof(TRecSource, KDesequil) == 441);
static_assert(offsetof(TRecSource, R1PhPeG) == 449);
static_assert(offsetof(TRecSource, XPhPeG) == 453);
static_assert(offsetof(TRecSource, PoseKan) == 457);
static_assert(offsetof(TRecSource, Ip1SecHT) == 458);
static_assert(offsetof(TRecSource, n1SecHT) == 466);
static_assert(offsetof(TRecSource, GUID) == 474);
// Covers the start of element 0. The element size is tested by the next check, since Img lands on
// 2866 only if six elements add up to 2310 bytes.
static_assert(offsetof(TRecSource, DataUnif) == 556);
static_assert(offsetof(TRecSource, Img) == 2866);
// Tests the size of the image array as well, because 6100 - 2866 = 3234 = 6 * 539.
static_assert(offsetof(TRecSource, IBForce) == 6100);
static_assert(offsetof(TRecSource, IkForIcu) == 6101);
static_assert(offsetof(TRecSource, Ip3SecHT) == 6105);
static_assert(offsetof(TRecSource, nSecHT) == 6109);
static_assert(offsetof(TRecSource, Verrou) == 6113);
static_assert(offsetof(TRecSource, TypeCable) == 6114);
static_assert(offsetof(TRecSource, UnFinDech) == 6115);
static_assert(offsetof(TRecSource, WithPtMilieuDC) == 6117);
static_assert(offsetof(TRecSource, Ik2MinG) == 6118);
static_assert(offsetof(TRecSource, SpoForce) == 6122);
static_assert(offsetof(TRecSource, Npo) == 6123);
static_assert(offsetof(TRecSource, Spo) == 6124);
static_assert(offsetof(TRecSource, ResTerre) == 6128);
static_assert(offsetof(TRecSource, IsHTEnParallele) == 6132);
static_assert(offsetof(TRecSource, R0PhPeG) == 6133);
static_assert(offsetof(TRecSource, XPhPeMinG) == 6137);
static_assert(offsetof(TRecSource, IfMaxG) == 6141);
static_assert(offsetof(TRecSource, IsCalcSI) == 6145);
static_assert(offsetof(TRecSource, IsCalcCC) == 6146);
static_assert(offsetof(TRecSource, RatioIn) == 6147);
static_assert(offsetof(TRecSource, InConso) == 6151);
static_assert(offsetof(TRecSource, ContribMot) == 6155);
static_assert(offsetof(TRecSource, IsCalcDU) == 6159);
static_assert(offsetof(TRecSource, MetalSPo) == 6160);
static_assert(offsetof(TRecSource, Ik2MaxG) == 6161);
static_assert(offsetof(TRecSource, Ip2SecHT) == 6165);
static_assert(offsetof(TRecSource, n2SecHT) == 6169);
static_assert(offsetof(TRecSource, NbSources) == 6173);
static_assert(offsetof(TRecSource, KCompl) == 6174);
static_assert(offsetof(TRecSource, IsRaOk) == 6178);
static_assert(offsetof(TRecSource, ULMaxi) == 6179);
static_assert(offsetof(TRecSource, KNeuCharge) == 6180);
static_assert(offsetof(TRecSource, TauxHarmo) == 6184);
static_assert(offsetof(TRecSource, Cable) == 6185);
static_assert(offsetof(TRecSource, NEUTRE) == 6247);
static_assert(offsetof(TRecSource, PE) == 6309);
static_assert(offsetof(TRecSource, Po) == 6371);
static_assert(offsetof(TRecSource, Arme) == 6433);
static_assert(offsetof(TRecSource, IDCablePh) == 6434);
static_assert(offsetof(TRecSource, IDCableNe) == 6536);
static_assert(offsetof(TRecSource, IDCablePe) == 6638);
static_assert(offsetof(TRecSource, IDCablePo) == 6740);
static_assert(offsetof(TRecSource, CableCodeConstTKR) == 6842);
static_assert(offsetof(TRecSource, IdArticlesAppareils) == 6854);
// Confirms the 40-byte element size of IdArticlesAppareils, as 7094 - 6854 = 240 = 6 * 40.
static_assert(offsetof(TRecSource, SPhNorme) == 7094);
static_assert(offsetof(TRecSource, SNeNorme) == 7116);
static_assert(offsetof(TRecSource, SPeNorme) == 7138);
static_assert(offsetof(TRecSource, SPoNorme) == 7160);
static_assert(offsetof(TRecSource, K52G) == 7182);
static_assert(offsetof(TRecSource, CodePays) == 7186);
static_assert(offsetof(TRecSource, IsTnsImpedant) == 7198);
static_assert(offsetof(TRecSource, RnTns) == 7199);
static_assert(offsetof(TRecSource, XnTns) == 7203);
static_assert(offsetof(TRecSource, CanaCodeConstTKR) == 7207);
static_assert(offsetof(TRecSource, CouplageTr) == 7219);
static_assert(offsetof(TRecSource, UnQ) == 7220);
static_assert(offsetof(TRecSource, RXQForce) == 7224);
static_assert(offsetof(TRecSource, RQMin) == 7225);
static_assert(offsetof(TRecSource, XQMin) == 7229);
static_assert(offsetof(TRecSource, RQMax) == 7233);
static_assert(offsetof(TRecSource, XQMax) == 7237);
static_assert(offsetof(TRecSource, Rt) == 7241);
static_assert(offsetof(TRecSource, Xt) == 7245);
static_assert(offsetof(TRecSource, Pkrt) == 7249);
static_assert(offsetof(TRecSource, TechnoTransfo) == 7253);
static_assert(offsetof(TRecSource, CatalogueTransfo) == 7254);
static_assert(offsetof(TRecSource, NomTransfo) == 7376);
static_assert(offsetof(TRecSource, IDFabricantTransfo) == 7498);
static_assert(offsetof(TRecSource, CodeTKRTransfo) == 7510);
static_assert(offsetof(TRecSource, UVideTransfo) == 7612);
static_assert(offsetof(TRecSource, XSubt) == 7614);
static_assert(offsetof(TRecSource, IsPEAccole) == 7618);
static_assert(offsetof(TRecSource, CosPhi) == 7619);
static_assert(offsetof(TRecSource, CabMode) == 7623);
static_assert(offsetof(TRecSource, Xd) == 7624);
static_assert(offsetof(TRecSource, Rg) == 7628);
static_assert(offsetof(TRecSource, TSubt) == 7632);
static_assert(offsetof(TRecSource, Trans) == 7634);
static_assert(offsetof(TRecSource, Td) == 7636);
static_assert(offsetof(TRecSource, Ik3Perm) == 7638);
static_assert(offsetof(TRecSource, TIk3Per) == 7642);
static_assert(offsetof(TRecSource, TAdmisPh) == 7644);
static_assert(offsetof(TRecSource, TAdmisNe) == 7648);
static_assert(offsetof(TRecSource, TAdmisPe) == 7652);
static_assert(offsetof(TRecSource, TAdmisPo) == 7656);
static_assert(offsetof(TRecSource, Ik3MinG) == 7660);
static_assert(offsetof(TRecSource, FireSafety) == 7664);
static_assert(offsetof(TRecSource, Ukr0) == 7665);
static_assert(offsetof(TRecSource, Xt0) == 7669);
static_assert(offsetof(TRecSource, DeltaUV) == 7673);
static_assert(offsetof(TRecSource, CodeCPRCable) == 7677);
static_assert(offsetof(TRecSource, CodeCPRCableForce) == 7678);
static_assert(offsetof(TRecSource, KanReferencePGO) == 7679);
static_assert(offsetof(TRecSource, ReseauTerre) == 7721);
// Fails if TResTerre stops being 53 bytes long, even though the type is defined in another header.
static_assert(offsetof(TRecSource, UCCalc) == 7774);
static_assert(offsetof(TRecSource, VitalAlimSecours) == 7776);
static_assert(offsetof(TRecSource, VitalDureeFonct) == 7777);
// Changes whenever bytes are taken from the reserve, and must then be updated together with the
// array length. The size check above ties the two together, as 7778 + 50 = 7828.
static_assert(offsetof(TRecSource, Reserve) == 7778);

} // namespace fer
