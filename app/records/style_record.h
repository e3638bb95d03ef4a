/*
 * Defines the style file's record as plain packed data: names first, then groups of styled values,
 * then a diagram of complete circuits. In the groups a value is stored behind a mode byte, and
 * code that applies a style reads the mode first to learn whether and when the value is used. The
 * diagram's circuits carry no mode bytes. Group sizes add up to the record size, so a change to
 * one group moves the groups after it and breaks the reading of existing files.
 */
#pragma once
// The circuit style record of the style files (.sty): a named template of the
// values a new circuit, board or busbar trunking takes, with the diagram of
// the circuit and its associated circuits. Packed, little-endian; every
// offset checked below. Each Init* byte is the init mode of the value after it.
#include <cstddef>
#include <cstdint>

#include "records/cir_parts.h"
#include "records/packed_types.h"
#include "records/rec_cir.h"
#include "records/text_fields.h"

namespace fer {

// How a styled value reaches an item: 0 left, 1 the style's value, 2 the
// field's default, 3 the style's value when no previous item exists, 4 a rule
// of the field's own.
using TInitial = std::uint8_t;

// Stored little-endian, the bytes in the file are 53 54 59 00, so the letters appear in reading
// order.
inline constexpr std::int32_t kStyleSignature = 0x00595453; // "STY" and a zero byte
// A change to the layout below makes records that this number no longer describes.
inline constexpr std::int32_t kStyleFileVersion = 16;
inline constexpr std::int32_t kStyleHeaderSize = 8;
// Written as a number and not as sizeof, so that a layout change fails the assert on TStyle
// instead of silently changing the step from one record to the next.
inline constexpr std::int32_t kStyleRecordSize = 15285;
// Must stay one above kBuiltInStyleCount, as numbers 1 to 15 belong to the built-in styles. Style
// 16 gives position 1 and style 20 gives position 5.
inline constexpr int kFirstUserStyle = 16; // user style n sits at file position n - 15
inline constexpr int kBuiltInStyleCount = 15;

#pragma pack(push, 1)

// TCirStyle (119 bytes).
struct [[gnu::packed]] TCirStyle {
    // The mode is a plain byte to the compiler, so swapping a mode with a one-byte value next to
    // it still compiles. The strict order of mode, then value, is what keeps the pairs readable.
    TInitial      InitCont;      // 0
    // Kept as a byte although it holds a TContenu ordinal, so it needs a cast before it is
    // compared with the enumerators.
    std::uint8_t  Contenu;       // 1 TContenu
    TInitial      InitAlim;      // 2
    std::uint8_t  Alim;          // 3 1..3, 0 counts as 2
    TInitial      InitUL;        // 4
    std::uint8_t  UL;            // 5
    TInitial      InitDes;       // 6
    // The text starts on the odd offset 7 right after its mode byte. Its 51 units take 102 bytes,
    // which puts the next mode at 109.
    WideText<51>  Des;           // 7
    TInitial      InitVariateur; // 109
    Bool8         Variateur;     // 110
    TInitial      InitInterne;   // 111
    Bool8         Interne;       // 112
    TInitial      InitAttr1;     // 113
    std::uint8_t  Attr1;         // 114
    TInitial      InitAttr2;     // 115
    std::uint8_t  Attr2;         // 116
    TInitial      InitAttr3;     // 117
    std::uint8_t  Attr3;         // 118
};

// TCabStyle (192 bytes).
struct [[gnu::packed]] TCabStyle {
    // A mode byte before a wider value leaves most numbers here unaligned: Long is at 1 and KT at
    // 161. Access through the struct lets the compiler handle that, while the address of such a
    // field must not be passed on as an ordinary pointer.
    TInitial      InitLong;         // 0
    std::int16_t  Long;             // 1
    // Pairs are matched by position and not by spelling: InitDUMax governs DUmax, and further down
    // InitKt governs KT. Code that builds one name from the other would miss these.
    TInitial      InitDUMax;        // 3
    float         DUmax;            // 4
    TInitial      InitFabCab;       // 8
    WideText<31>  FabCab;           // 9
    TInitial      InitTypCab;       // 71
    WideText<31>  TypCab;           // 72
    // Two separate pairs: this mode governs only the CodeCPRForce flag, and the next one governs
    // the code itself, so a style can set one and leave the other.
    TInitial      InitCodeCPRForce; // 134
    Bool8         CodeCPRForce;     // 135
    TInitial      InitCodeCPR;      // 136
    std::uint8_t  CodeCPR;          // 137
    TInitial      InitAmeCab;       // 138
    std::uint8_t  AmeCab;           // 139
    TInitial      InitPole;         // 140
    std::uint8_t  Pole;             // 141 TModePol
    TInitial      InitPose;         // 142
    // Four units, 8 bytes, from 143 to 150.
    WideText<4>   Pose;             // 143
    TInitial      InitSMin;         // 151
    float         SMin;             // 152
    TInitial      InitPECondTC;     // 156
    std::uint8_t  PECondTC;         // 157
    TInitial      InitNbCabPEC;     // 158
    std::uint8_t  NbCabPEC;         // 159
    TInitial      InitKt;           // 160
    float         KT;               // 161
    TInitial      InitKN;           // 165
    float         KN;               // 166
    TInitial      InitBE2;          // 170
    Bool8         BE2;              // 171
    TInitial      InitBE3;          // 172
    Bool8         BE3;              // 173
    TInitial      InitAN3;          // 174
    Bool8         AN3;              // 175
    TInitial      InitKResSol;      // 176
    float         KResSol;          // 177
    TInitial      InitKprim;        // 181
    float         Kprim;            // 182
    TInitial      InitNbCondSup;    // 186
    std::uint8_t  NbCondSup;        // 187
    TInitial      InitCablageBorne; // 188
    Bool8         CablageBorne;     // 189
    TInitial      InitNbBornesSup;  // 190
    std::uint8_t  NbBornesSup;      // 191
};

// TProtStyle (84 bytes).
struct [[gnu::packed]] TProtStyle {
    // The same field names, InitTyp and TypProt, also occur in TDistribStyle, so the group has to
    // be named along with the field.
    TInitial      InitTyp;            // 0
    std::uint8_t  TypProt;            // 1
    TInitial      InitAFDRequis;      // 2
    Bool8         AFDRequis;          // 3
    TInitial      InitProtUC;         // 4
    std::uint8_t  ProtUC;             // 5
    TInitial      InitCalMin;         // 6
    // The only double among the styled values. At offset 7 it takes 8 bytes, which puts the next
    // mode at 15.
    double        CalMin;             // 7
    // Governs KSurCal, although the name is cut short.
    TInitial      InitKSurC;          // 15
    float         KSurCal;            // 16
    TInitial      InitNonAssSurchCCC; // 20
    Bool8         NonAssSurchCCC;     // 21
    TInitial      InitTypeApp2;       // 22
    std::uint8_t  TypeApp2;           // 23
    TInitial      InitNomApp2;        // 24
    WideText<26>  NomApp2;            // 25
    TInitial      InitCalibreApp2;    // 77
    float         CalibreApp2;        // 78
    TInitial      InitPolesApp2;      // 82
    std::uint8_t  PolesApp2;          // 83
};

// TRecepStyle (51 bytes).
struct [[gnu::packed]] TRecepStyle {
    // Numbers of one, four and twenty-six bytes alternate with modes here, so no fixed step leads
    // from one pair to the next.
    TInitial      InitNbRecep;        // 0
    std::uint8_t  NbRecep;            // 1
    TInitial      InitConsom;         // 2
    WideText<13>  Consom;             // 3
    TInitial      InitCosphi;         // 29
    float         CosPhi;             // 30
    // Governs kUtil, whose name starts with a small letter, unlike CosPhi and CosPhiD around it.
    TInitial      InitKUtil;          // 34
    float         kUtil;              // 35
    TInitial      InitIDIN;           // 39
    float         IDIN;               // 40
    TInitial      InitCosphiD;        // 44
    float         CosPhiD;            // 45
    TInitial      InitVitalRecepteur; // 49
    std::uint8_t  VitalRecepteur;     // 50
};

// TCalculsStyle (10 bytes): a switch is on when its value is 1.
struct [[gnu::packed]] TCalculsStyle {
    // Mode and switch are independent: mode 1 with value 0 turns the calculation off, while mode 0
    // leaves the item as it is whatever the switch holds.
    TInitial      InitCalcSI;   // 0
    // Not a Bool8, so it has to be compared with 1: a test for non-zero would take a stored 2 as
    // on.
    std::uint8_t  CalcSI;       // 1
    TInitial      InitCalcDU;   // 2
    std::uint8_t  CalcDU;       // 3
    TInitial      InitCalcCI;   // 4
    std::uint8_t  CalcCI;       // 5
    TInitial      InitCalcCC;   // 6
    std::uint8_t  CalcCC;       // 7
    TInitial      InitVerifIcu; // 8
    std::uint8_t  VerifIcu;     // 9
};

// TAuxiliairesStyle (55 bytes): control and signalling of the circuit's devices.
struct [[gnu::packed]] TAuxiliairesStyle {
    // The device number ends each name. App1 has the full set in bytes 0 to 37, App2 a shorter one
    // from 38, and App3 just two contact counts from 51, so a loop over the devices cannot use one
    // common layout.
    TInitial      InitCdeElectriqueApp1;    // 0
    std::uint8_t  CdeElectriqueApp1;        // 1
    TInitial      InitTensionCdeApp1;       // 2
    // Four bytes for a voltage against one for the frequency, so this pair takes 5 bytes and the
    // next mode falls on 7.
    std::int32_t  TensionCdeApp1;           // 3
    TInitial      InitFrequenceCdeApp1;     // 7
    std::uint8_t  FrequenceCdeApp1;         // 8
    TInitial      InitBobineApp1;           // 9
    std::uint8_t  BobineApp1;               // 10
    TInitial      InitTensionBobineApp1;    // 11
    std::int32_t  TensionBobineApp1;        // 12
    TInitial      InitFrequenceBobineApp1;  // 16
    std::uint8_t  FrequenceBobineApp1;      // 17
    TInitial      InitDPMMApp1;             // 18
    Bool8         DPMMApp1;                 // 19
    // Nine two-byte pairs follow, bytes 20 to 37: position, fault and early-break contacts, each
    // with OF, NO and NF counts.
    TInitial      InitNbPositionOFApp1;     // 20
    std::uint8_t  NbPositionOFApp1;         // 21
    TInitial      InitNbPositionNOApp1;     // 22
    std::uint8_t  NbPositionNOApp1;         // 23
    TInitial      InitNbPositionNFApp1;     // 24
    std::uint8_t  NbPositionNFApp1;         // 25
    TInitial      InitNbDefautOFApp1;       // 26
    std::uint8_t  NbDefautOFApp1;           // 27
    TInitial      InitNbDefautNOApp1;       // 28
    std::uint8_t  NbDefautNOApp1;           // 29
    TInitial      InitNbDefautNFApp1;       // 30
    std::uint8_t  NbDefautNFApp1;           // 31
    TInitial      InitNbPrecoupureOFApp1;   // 32
    std::uint8_t  NbPrecoupureOFApp1;       // 33
    TInitial      InitNbPrecoupureNOApp1;   // 34
    std::uint8_t  NbPrecoupureNOApp1;       // 35
    TInitial      InitNbPrecoupureNFApp1;   // 36
    std::uint8_t  NbPrecoupureNFApp1;       // 37
    // The second device has neither coil fields nor NF counts, so its voltage lies at 41, which is
    // not a constant distance from the App1 fields.
    TInitial      InitCdeElectriqueApp2;    // 38
    std::uint8_t  CdeElectriqueApp2;        // 39
    TInitial      InitTensionCdeApp2;       // 40
    std::int32_t  TensionCdeApp2;           // 41
    TInitial      InitFrequenceCdeApp2;     // 45
    std::uint8_t  FrequenceCdeApp2;         // 46
    TInitial      InitNbPositionOFApp2;     // 47
    std::uint8_t  NbPositionOFApp2;         // 48
    TInitial      InitNbPositionNOApp2;     // 49
    std::uint8_t  NbPositionNOApp2;         // 50
    TInitial      InitNbPositionOFApp3;     // 51
    std::uint8_t  NbPositionOFApp3;         // 52
    TInitial      InitNbPositionNOApp3;     // 53
    std::uint8_t  NbPositionNOApp3;         // 54
};

// TDistribStyle (75 bytes): values of the board, LV/LV transformer or busbar
// trunking that the circuit feeds.
struct [[gnu::packed]] TDistribStyle {
    // One group serves three kinds of fed item, and all its fields are present for each of them.
    // The record itself does not say which kind a value is meant for.
    TInitial      InitkFoison;         // 0
    float         KFoison;             // 1
    TInitial      InitTyp;             // 5
    std::uint8_t  TypProt;             // 6
    TInitial      InitProtUC;          // 7
    std::uint8_t  ProtUC;              // 8
    TInitial      InitAvecASI;         // 9
    Bool8         AvecASI;             // 10
    TInitial      InitPTrBT;           // 11
    float         PTrBT;               // 12
    TInitial      InitUccTrBT;         // 16
    float         UccTrBT;             // 17
    TInitial      InitUsTab;           // 21
    // Two bytes, as in TRecupDonTab, where the field of the same name is also a 16-bit integer.
    std::int16_t  UsTab;               // 22
    TInitial      InitTabNeutre;       // 24
    std::uint8_t  TabNeutre;           // 25
    // Governs ConducteursDistrib, a byte that holds a TContenu ordinal.
    TInitial      InitConducteurs;     // 26
    std::uint8_t  ConducteursDistrib;  // 27 TContenu
    TInitial      InitTypeTransfo;     // 28
    std::uint8_t  TypeTransfo;         // 29
    TInitial      InitCouplageTr;      // 30
    std::uint8_t  CouplageTr;          // 31
    TInitial      InitKTKan;           // 32
    float         KTKan;               // 33
    TInitial      InitKNKan;           // 37
    float         KNKan;               // 38
    TInitial      InitLongKan;         // 42
    std::int16_t  LongKan;             // 43
    TInitial      InitDistributionKan; // 45
    std::uint8_t  DistributionKan;     // 46
    TInitial      InitDispositionKan;  // 47
    std::uint8_t  DispositionKan;      // 48
    // Governs kDeclasstTh, a factor, although the mode's name speaks of a type.
    TInitial      InitTypDeclasstTh;   // 49
    float         kDeclasstTh;         // 50
    TInitial      InitDeclasstFus;     // 54
    float         kDeclasstFus;        // 55
    TInitial      InitTetaProtDis;     // 59
    std::uint8_t  TetaProtDis;         // 60
    TInitial      InitTetaProtPdj;     // 61
    std::uint8_t  TetaProtPdj;         // 62
    TInitial      InitTetaProtInter;   // 63
    std::uint8_t  TetaProtInter;       // 64
    TInitial      InitBarreTerre;      // 65
    Bool8         BarreTerre;          // 66
    // Governs BornierArrive. The last five pairs are all mode and flag, two bytes each, from 65 to
    // 74.
    TInitial      InitBornierArr;      // 67
    Bool8         BornierArrive;       // 68
    TInitial      InitBornierPuis;     // 69
    Bool8         BornierPuissance;    // 70
    TInitial      InitBornierPe;       // 71
    Bool8         BornierPE;           // 72
    TInitial      InitBornierAsso;     // 73
    Bool8         BornierAsso;         // 74
};

// TDataExt (1567 bytes): one circuit of a style's diagram.
struct [[gnu::packed]] TDataExt {
    // Unlike the groups above, there is no mode byte before a value: the entry is a finished
    // circuit, not a set of defaults.
    WideText<26>  RepCir;        // 0
    WideText<51>  Designation;   // 52
    std::uint8_t  NbRecept;      // 154
    WideText<13>  Consommation;  // 155
    std::uint8_t  TypeColRecept; // 181
    WideText<31>  TypeCable;     // 182
    std::uint8_t  CodeCPR;       // 244
    Bool8         CodeCPRForce;  // 245
    std::uint8_t  AmeCable;      // 246
    std::int16_t  LongueurCir;   // 247
    WideText<4>   ModePose;      // 249
    std::int16_t  nbCables;      // 257
    // Again a TContenu ordinal in a plain byte. Its odd offset, 259, puts RepPh at 260.
    std::uint8_t  CabContenu;    // 259 TContenu
    WideText<4>   RepPh;         // 260
    WideText<31>  Cable;         // 268
    WideText<31>  NEUTRE;        // 330
    WideText<31>  PE;            // 392
    WideText<26>  Protection;    // 454
    WideText<26>  Contacteur;    // 506
    WideText<26>  RelaisTh;      // 558
    std::uint8_t  NbCondSup;     // 610
    Bool8         CablageBorne;  // 611
    std::uint8_t  NbBornesSup;   // 612
    // Textes and Img are declared in an included header, and their sizes, 410 and 539 bytes, are
    // asserted below. A change to either of them there stops the build here.
    TTextes       Textes;        // 613
    std::uint8_t  TypRecepteur;  // 1023
    TInsertImg    Img;           // 1024
    Bool8         Interne;       // 1563
    std::uint8_t  Attr1;         // 1564
    std::uint8_t  Attr2;         // 1565
    std::uint8_t  Attr3;         // 1566
};

// Part of the file format, not a free limit: a tenth circuit would add 10 symbol bytes and 1567
// data bytes, so TDessin would grow from 14196 to 15773 bytes.
inline constexpr int kStyleDiagramCircuits = 9;

// TDessin (14196 bytes): the diagram, up to nine circuits; entry k and symbol line k describe circuit k.
struct [[gnu::packed]] TDessin {
    // The arrays have nine entries whatever this count is, so a diagram with two circuits takes as
    // much room as a full one. A byte can hold up to 255, so the count has to be checked against
    // kStyleDiagramCircuits before it bounds a loop.
    std::uint8_t  m_NbCir;                              // 0 0 = no diagram
    // Subtract 1 to index the arrays: a value of 3 means Data[2] and Symboles[2]. The field is
    // signed, so test for 0 or less before subtracting.
    std::int16_t  m_CirPrinc;                           // 1 1-based main circuit, 0 or less none
    // Line k starts at 3 plus 10 times k. The last one, k = 8, covers bytes 83 to 92, right up to
    // Data.
    std::uint8_t  Symboles[kStyleDiagramCircuits][10];  // 3
    // Entry k starts at 93 plus 1567 times k, so Data[2] is at 3227 here and at 4316 in TStyle.
    TDataExt      Data[kStyleDiagramCircuits];          // 93
};

// TStyle (15285 bytes).
struct [[gnu::packed]] TStyle {
    // Look at this first: with 0 here, the rest of the record describes no style.
    std::uint8_t      BaseStd;     // 0 base kind, 0 = empty record
    WideText<37>      StyleName;   // 1 full name
    // Circuits refer to a style by this text, so changing it breaks the link from circuits that
    // already store the old one, while a new StyleName does not.
    WideText<26>      StyleIdent;  // 75 identifier, the name circuits store
    // As wide as StyleName, 37 units, where StyleIdent has only 26.
    WideText<37>      StyleBase;   // 127 the style it derives from
    WideText<151>     Info;        // 201
    // The styled groups start here and run without gaps to 1089: 119, 192, 84, 51, 10, 55 and 75
    // bytes make 586, and 503 plus 586 is 1089.
    TCirStyle         Circuit;     // 503
    TCabStyle         Cable;       // 622
    TProtStyle        Protection;  // 814
    TRecepStyle       Recepteur;   // 898
    TCalculsStyle     Calculs;     // 949
    TAuxiliairesStyle Auxiliaires; // 959
    TDistribStyle     ReceptTab;   // 1014
    // By far the largest part, 14196 of the 15285 bytes, and present even when the style has no
    // diagram.
    TDessin           ExSchema;    // 1089
};

#pragma pack(pop)

// The offsets matter as well as the sizes: two swapped fields of different widths leave sizeof
// unchanged but move what lies between them.
static_assert(sizeof(TCirStyle) == 119 && alignof(TCirStyle) == 1);
static_assert(offsetof(TCirStyle, Des) == 7);
static_assert(offsetof(TCirStyle, InitVariateur) == 109);
static_assert(offsetof(TCirStyle, Attr3) == 118);
static_assert(sizeof(TCabStyle) == 192);
static_assert(offsetof(TCabStyle, DUmax) == 4);
static_assert(offsetof(TCabStyle, FabCab) == 9);
static_assert(offsetof(TCabStyle, TypCab) == 72);
static_assert(offsetof(TCabStyle, CodeCPRForce) == 135);
static_assert(offsetof(TCabStyle, Pose) == 143);
static_assert(offsetof(TCabStyle, SMin) == 152);
static_assert(offsetof(TCabStyle, KT) == 161);
static_assert(offsetof(TCabStyle, KN) == 166);
static_assert(offsetof(TCabStyle, KResSol) == 177);
static_assert(offsetof(TCabStyle, Kprim) == 182);
static_assert(offsetof(TCabStyle, NbBornesSup) == 191);
static_assert(sizeof(TProtStyle) == 84);
static_assert(offsetof(TProtStyle, CalMin) == 7);
static_assert(offsetof(TProtStyle, KSurCal) == 16);
static_assert(offsetof(TProtStyle, NomApp2) == 25);
static_assert(offsetof(TProtStyle, CalibreApp2) == 78);
static_assert(offsetof(TProtStyle, PolesApp2) == 83);
static_assert(sizeof(TRecepStyle) == 51);
static_assert(offsetof(TRecepStyle, Consom) == 3);
static_assert(offsetof(TRecepStyle, CosPhi) == 30);
static_assert(offsetof(TRecepStyle, CosPhiD) == 45);
static_assert(offsetof(TRecepStyle, VitalRecepteur) == 50);
static_assert(sizeof(TCalculsStyle) == 10);
static_assert(sizeof(TAuxiliairesStyle) == 55);
static_assert(offsetof(TAuxiliairesStyle, TensionBobineApp1) == 12);
static_assert(offsetof(TAuxiliairesStyle, TensionCdeApp2) == 41);
static_assert(offsetof(TAuxiliairesStyle, NbPositionNOApp3) == 54);
static_assert(sizeof(TDistribStyle) == 75);
static_assert(offsetof(TDistribStyle, PTrBT) == 12);
static_assert(offsetof(TDistribStyle, UsTab) == 22);
static_assert(offsetof(TDistribStyle, KTKan) == 33);
static_assert(offsetof(TDistribStyle, LongKan) == 43);
static_assert(offsetof(TDistribStyle, kDeclasstTh) == 50);
static_assert(offsetof(TDistribStyle, kDeclasstFus) == 55);
static_assert(offsetof(TDistribStyle, TetaProtDis) == 60);
static_assert(offsetof(TDistribStyle, BornierAsso) == 74);
// Checks types this header only includes, before the sizes of TDataExt and TStyle that build on
// them.
static_assert(sizeof(TTextes) == 410);
static_assert(sizeof(TInsertImg) == 539);
static_assert(sizeof(TDataExt) == 1567);
static_assert(offsetof(TDataExt, TypeColRecept) == 181);
static_assert(offsetof(TDataExt, LongueurCir) == 247);
static_assert(offsetof(TDataExt, CabContenu) == 259);
static_assert(offsetof(TDataExt, Protection) == 454);
static_assert(offsetof(TDataExt, NbCondSup) == 610);
static_assert(offsetof(TDataExt, Textes) == 613);
static_assert(offsetof(TDataExt, TypRecepteur) == 1023);
static_assert(offsetof(TDataExt, Img) == 1024);
static_assert(offsetof(TDataExt, Interne) == 1563);
static_assert(sizeof(TDessin) == 14196);
static_assert(offsetof(TDessin, m_CirPrinc) == 1);
static_assert(offsetof(TDessin, Symboles) == 3);
static_assert(offsetof(TDessin, Data) == 93);
// Ties the constant to the real layout. 1089 plus 14196 gives 15285, and the alignment of 1 means
// that consecutive records have no gap between them.
static_assert(sizeof(TStyle) == kStyleRecordSize && alignof(TStyle) == 1);
static_assert(offsetof(TStyle, StyleName) == 1);
static_assert(offsetof(TStyle, StyleIdent) == 75);
static_assert(offsetof(TStyle, StyleBase) == 127);
static_assert(offsetof(TStyle, Info) == 201);
static_assert(offsetof(TStyle, Circuit) == 503);
static_assert(offsetof(TStyle, Cable) == 622);
static_assert(offsetof(TStyle, Protection) == 814);
static_assert(offsetof(TStyle, Recepteur) == 898);
static_assert(offsetof(TStyle, Calculs) == 949);
static_assert(offsetof(TStyle, Auxiliaires) == 959);
static_assert(offsetof(TStyle, ReceptTab) == 1014);
static_assert(offsetof(TStyle, ExSchema) == 1089);

} // namespace fer
