/*
 * Fixes byte for byte the options block of a project: saving, display, grids, default values, name
 * prefixes, last-used state and similar groups. The groups are declared first as small packed
 * records, and TPreferencesAfr at the end joins them with reserved gaps between; TOptPrintAfr is
 * nested in the same way from its own header. Several choices are one-byte enumerations with an
 * EnumTraits specialisation, so that enumInRange can check a byte read from a file before it is
 * used. A change of field size moves whatever follows, in its group and then in TPreferencesAfr,
 * and the asserts stop the build until sizes and offsets agree again.
 */
#pragma once
// Project preferences record of the fixed part and its nested option blocks.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/info_afr.h"
#include "records/opt_print_afr.h"
#include "records/win_types.h"

namespace fer {

// The ordinal is the stored byte, so existing values must keep their numbers; a further one would
// take 3 and raise count to 4. The fixed one-byte type can hold any value from 0 to 255, so a
// stray byte such as 9 arrives unchanged and has to be caught with enumInRange.
enum class TDrawContacts : std::uint8_t {
    tdc_dontDisplay = 0,
    tdc_Left = 1,
    tdcRight = 2,
};
// The primary EnumTraits template is declared without a body, so enumInRange does not compile for
// an enumeration that lacks a specialisation like this one.
template <>
struct EnumTraits<TDrawContacts> {
    // One more than the highest ordinal. It works as an upper bound because the ordinals start at
    // 0 and leave no gap: enumInRange accepts 2 and refuses 3.
    static constexpr std::uint8_t count = 3;
};

// Stored in TtrkZoomRec.FitTo. A zeroed record reads as ztfNone, which is a valid choice.
enum class TFitKind : std::uint8_t {
    ztfNone = 0,
    ztfWidth = 1,
    ztfPage = 2,
};
template <>
struct EnumTraits<TFitKind> {
    static constexpr std::uint8_t count = 3;
};

// The ordinals do not group related names: mnHierarchie and mnHierarchie1 are 2 and 3, but
// mnHierarchie2 is 6. A range test cannot pick out the three, since 2 to 3 misses the last and 2
// to 6 also takes in mnUniqueNum and mnNumCir; compare with each enumerator by name.
enum class TMethodeNommage : std::uint8_t {
    mnRangCir = 0,
    mnRangProt = 1,
    mnHierarchie = 2,
    mnHierarchie1 = 3,
    mnUniqueNum = 4,
    mnNumCir = 5,
    mnHierarchie2 = 6,
};
template <>
struct EnumTraits<TMethodeNommage> {
    static constexpr std::uint8_t count = 7;
};

// Stored in TOptLastUse.LastCurSel. A byte of 7 or more matches no enumerator, so a switch that
// lists the seven names and has no default would do nothing for it.
enum class TShowVision : std::uint8_t {
    tvNone = 0,
    tvTableur = 1,
    tvUnifTab = 2,
    tvUnifGen = 3,
    tvChemins = 4,
    tvArmoire = 5,
    tvNomenclature = 6,
};
template <>
struct EnumTraits<TShowVision> {
    static constexpr std::uint8_t count = 7;
};

// Stored in TOptLastUse.OrdreTriDist, next to the TTriSens byte that completes the sort choice;
// both bytes at zero give tnNone with tsAscending.
enum class TTriNodes : std::uint8_t {
    tnNone = 0,
    tnCreation = 1,
    tnSchema = 2,
    tnName = 3,
    tnTypeDist = 4,
    tnIndice = 5,
    tnPuissance = 6,
    tnConso = 7,
    tnDispo = 8,
};
template <>
struct EnumTraits<TTriNodes> {
    static constexpr std::uint8_t count = 9;
};

// An enumeration and not a Bool8, which matters for bad input: a byte of 2 would read as true in a
// Bool8, whereas here it equals neither enumerator and enumInRange refuses it.
enum class TTriSens : std::uint8_t {
    tsAscending = 0,
    tsDescending = 1,
};
template <>
struct EnumTraits<TTriSens> {
    static constexpr std::uint8_t count = 2;
};

// The records below store this type as bit positions in a one-byte EnumSet, not as a plain
// ordinal. wt_DkRight (2) alone is therefore the byte 4, and wt_DkLeft with wt_DkTab is 1 + 64 =
// 65.
enum class TWinType : std::uint8_t {
    wt_DkLeft = 0,
    wt_DkTop = 1,
    wt_DkRight = 2,
    wt_DkBottom = 3,
    wt_DkFloating = 4,
    wt_DkConjoint = 5,
    wt_DkTab = 6,
};
template <>
struct EnumTraits<TWinType> {
    // Seven ordinals use bits 0 to 6 of the one-byte sets. One more member would still fit in bit
    // 7; a member of ordinal 8 would make include() throw std::out_of_range until the sets were
    // widened, which would move the fields after them.
    static constexpr std::uint8_t count = 7;
};

#pragma pack(push, 1)

// TOptEnregAfr (66 bytes).
struct [[gnu::packed]] TOptEnregAfr {
    // The length of a WideText counts two-byte units, not bytes: 16 units take 32 bytes, which is
    // why WritePW starts at 32 and ReadOnly at 64.
    WideText<16> ReadPW;            // 0
    WideText<16> WritePW;           // 32
    // Assigning a bool stores 0 or 1, but copying a Bool8 or a whole record keeps the raw byte. A
    // file byte of 255 reads as true and stays 255, so two records with equal settings may still
    // differ under memcmp.
    Bool8        ReadOnly;          // 64
    Bool8        SaveHistoryActive; // 65
};

// TOptAffiche (285 bytes).
struct [[gnu::packed]] TOptAffiche {
    std::uint8_t                    TypeArbo;                  // 0
    Bool8                           AvecGraphe;                // 1
    Bool8                           AvecBiblio;                // 2
    Bool8                           AvecRapportEx;             // 3
    Bool8                           AvecResultats;             // 4
    Bool8                           AvecInspecteurCir;         // 5
    // Six single bytes precede this four-byte integer, so it is not on a four-byte boundary within
    // the record. Read or assign it by value, or go through FER_PACKED_FIELD, instead of keeping
    // an int32_t pointer to it.
    std::int32_t                    GraphWinSize;              // 6
    // First of four groups with the same 19-byte shape: a set of window types (1), a rectangle
    // (16), a rectangle number (1) and an order (1). They start at 10, 29, 48 and 67, and the last
    // one ends at 86, where HostBottomPanelHeight begins.
    EnumSet<TWinType, 1>            BibWinType;                // 10
    TRect                           BibWinBoundsRect;          // 11
    std::uint8_t                    BibWinNumRect;             // 27
    std::uint8_t                    BibWinOrder;               // 28
    EnumSet<TWinType, 1>            RapWinType;                // 29
    TRect                           RapWinBoundsRect;          // 30
    std::uint8_t                    RapWinNumRect;             // 46
    std::uint8_t                    RapWinOrder;               // 47
    EnumSet<TWinType, 1>            ResWinType;                // 48
    TRect                           ResWinBoundsRect;          // 49
    std::uint8_t                    ResWinNumRect;             // 65
    std::uint8_t                    ResWinOrder;               // 66
    // The fourth group has the same shape, but its last two names drop the "Win" part that the
    // other groups carry, so code that builds field names from a common pattern would not find
    // them.
    EnumSet<TWinType, 1>            CirInspectorWinType;       // 67
    TRect                           CirInspectorWinBoundsRect; // 68
    std::uint8_t                    CirInspectorNumRect;       // 84
    std::uint8_t                    CirInspectorOrder;         // 85
    std::int16_t                    HostBottomPanelHeight;     // 86
    std::int16_t                    HostRightPanelWidth;       // 88
    // at() and set() take indexes 1 to 96 and throw std::out_of_range otherwise, index 0 included.
    // Direct access through items is zero-based and unchecked: at(1) is items[0], at offset 90,
    // and at(96) is items[95], at offset 185.
    RangeArray<std::uint8_t, 1, 96> TabHostBoundsRect;         // 90 indexed 1..96
    RangeArray<std::uint8_t, 1, 96> ConjointHostBoundsRect;    // 186 indexed 1..96
    std::int16_t                    LibResultColSize;          // 282
    Bool8                           TVExpanded;                // 284
};

// TUGZoom (4 bytes): Zoom of the general diagram; ValIndex and ValZoom overlay the two halves of Zoom.
struct [[gnu::packed]] TUGZoom {
    // One integer is stored and the halves are worked out from its value, so no union is needed.
    // For example, 0x00640003 holds ValIndex 3 and ValZoom 100.
    std::int32_t Zoom; // 0; its low half is ValIndex, its high half ValZoom

    // The mask drops the upper half, then the narrowing to 16 bits restores the sign: a low half
    // of 0xFFFF is returned as -1, not 65535.
    std::int16_t ValIndex() const { return static_cast<std::int16_t>(static_cast<std::uint32_t>(Zoom) & 0xFFFFu); }
    // Going through uint32_t makes the shift fill with zeros, so a negative Zoom needs no special
    // care. The narrowing then gives the half its own sign: 0xFFFE0003 yields 0xFFFE, that is -2.
    std::int16_t ValZoom() const { return static_cast<std::int16_t>(static_cast<std::uint32_t>(Zoom) >> 16); }
    // Replaces the low half and keeps ValZoom, so the two setters may be called in either order.
    // Both read Zoom first, so it must already hold a value; a record created without an
    // initialiser does not have one.
    void setValIndex(std::int16_t v)
    {
        // The uint16_t step stops sign extension. With Zoom at 0x00640003 and v = -1, the mask
        // leaves 0x00640000 and the OR adds 0xFFFF, giving 0x0064FFFF: ValIndex is -1 and ValZoom
        // still 100. Widened directly, -1 would be 0xFFFFFFFF and would overwrite ValZoom as well.
        Zoom = static_cast<std::int32_t>((static_cast<std::uint32_t>(Zoom) & 0xFFFF0000u) | std::uint16_t(v));
    }
    void setValZoom(std::int16_t v)
    {
        // The mask keeps ValIndex, and the shifted value has sixteen zero bits at the bottom, so
        // the OR cannot disturb it. From 0x00640003, v = -2 becomes 0xFFFE, then 0xFFFE0000, and
        // the result is 0xFFFE0003.
        Zoom = static_cast<std::int32_t>((static_cast<std::uint32_t>(Zoom) & 0xFFFFu) |
                                         (std::uint32_t(std::uint16_t(v)) << 16));
    }
};

// TtrkZoomRec (3 bytes).
struct [[gnu::packed]] TtrkZoomRec {
    std::int16_t RealZoom; // 0
    // Third byte of a three-byte record; with default alignment the int16_t before it would pad
    // the record to four bytes and push DrawContacts from 685 to 686.
    TFitKind     FitTo;    // 2
};

// TOptGrids (686 bytes).
struct [[gnu::packed]] TOptGrids {
    Bool8                           AjusterCols;         // 0
    Bool8                           ShowRowsHeader;      // 1
    Bool8                           ShowGrid;            // 2
    Bool8                           GridAppearence;      // 3
    // The whole 92-byte font structure is embedded, here from 4 to 95, not a pointer or a handle,
    // so it is copied along with the record. Its colour is not part of it and follows as a
    // separate integer.
    tagLOGFONTW                     GridHeaderFont;      // 4
    std::int32_t                    GridHeaderColor;     // 96 colour
    tagLOGFONTW                     GridCirFont;         // 100
    std::int32_t                    GridCirColor;        // 192 colour
    std::int32_t                    ColFigee;            // 196
    // Indexed from 1, one byte per entry, so an entry cannot exceed 255; assigning a wider integer
    // directly to an element of items keeps just its low eight bits. Entry 1 is at offset 200 and
    // entry 54 at 253.
    RangeArray<std::uint8_t, 1, 54> LargeursCols;        // 200 indexed 1..54
    std::int32_t                    ColsMasquees;        // 254
    Bool8                           DisplayImg;          // 258
    std::int32_t                    CellSize;            // 259
    std::int32_t                    RepCellSize;         // 263
    Bool8                           UnifShowRowsHeader;  // 267
    Bool8                           UnifShowGrid;        // 268
    std::int32_t                    UnifColFigee;        // 269
    tagLOGFONTW                     UnifTextFont;        // 273
    std::int32_t                    UnifTextColor;       // 365 colour
    Bool8                           UnifShowSymbText;    // 369
    Bool8                           DisplayRefMarks;     // 370
    Bool8                           DisplayPhases;       // 371
    Bool8                           DisplayNbPoles;      // 372
    Bool8                           DisplayOtherInfo;    // 373
    std::uint8_t                    DisplayAuxiliaries;  // 374
    WideText<26>                    UGNomTabBase;        // 375
    Bool8                           UGGrille;            // 427
    Bool8                           UGEtiquettes;        // 428
    Bool8                           UGArboComplete;      // 429
    Bool8                           UGCircTerminaux;     // 430
    Bool8                           UGDisplayCalculType; // 431
    // Four bytes with two views: a write to UGZoom.Zoom changes both halves, while setValIndex and
    // setValZoom change one half each.
    TUGZoom                         UGZoom;              // 432
    std::int32_t                    UGCoefEtiquettes;    // 436
    // From here to ColsMasqueesCh the fields repeat, in the same order, those from ShowRowsHeader
    // to ColsMasquees. Up to LargeursColsCh the distance is 439 bytes, for example 4 to 443 for
    // the header font. After it the distance falls to 421, because this array has 36 entries
    // instead of 54; the two runs therefore cannot be copied onto each other as one block.
    Bool8                           ShowRowsHeaderCh;    // 440
    Bool8                           ShowGridCh;          // 441
    Bool8                           GridAppearenceCh;    // 442
    tagLOGFONTW                     GridHeaderFontCh;    // 443
    std::int32_t                    GridHeaderColorCh;   // 535 colour
    tagLOGFONTW                     GridCirFontCh;       // 539
    std::int32_t                    GridCirColorCh;      // 631 colour
    std::int32_t                    ColFigeeCh;          // 635
    // The upper bound differs from that of LargeursCols: an index from 37 to 54 is valid there but
    // throws here. Loops should take their limits from the array's own low and high.
    RangeArray<std::uint8_t, 1, 36> LargeursColsCh;      // 639 indexed 1..36
    std::int32_t                    ColsMasqueesCh;      // 675
    Bool8                           UseEN61082;          // 679
    std::uint8_t                    PositionBornier;     // 680
    std::uint8_t                    PositionBorne;       // 681
    TtrkZoomRec                     TrkZoomRec;          // 682
    // A check with enumInRange belongs before use, as for TrkZoomRec.FitTo: both come straight
    // from stored bytes, and copying the record validates neither.
    TDrawContacts                   DrawContacts;        // 685
};

// TOptDefValues (1890 bytes).
struct [[gnu::packed]] TOptDefValues {
    WideText<6>  DefaultConstructeurCable; // 0
    WideText<31> DefaultCable;             // 12
    std::uint8_t DefaultCodeCPRCable;      // 74
    Bool8        CodeCPRCableForce;        // 75
    WideText<4>  DefaultMdp;               // 76
    // Takes up 1806 of the 1890 bytes (1890 - 84). As the last field it has no successor whose
    // offset would show a change in TRecCoord; the size assert of this record catches it.
    TRecCoord    DefautEtude;              // 84
};

// TOptPrefixBase (130 bytes).
struct [[gnu::packed]] TOptPrefixBase {
    // Seven texts of nine two-byte units, 18 bytes each, fill offsets 0 to 125; the four
    // single-byte options follow from 126.
    WideText<9>  PrefixTableaux;     // 0
    WideText<9>  PrefixCanaPrefs;    // 18
    WideText<9>  PrefixCirs;         // 36
    WideText<9>  PrefixCirAss;       // 54
    WideText<9>  PrefixJdb;          // 72
    WideText<9>  PrefixASI;          // 90
    WideText<9>  PrefixStyles;       // 108
    Bool8        CirUseDistName;     // 126
    Bool8        CirAssoUseDistName; // 127
    std::uint8_t PrefixFormat;       // 128
    Bool8        JdbIdentiqueCir;    // 129
};

// TOptPrefixEx (181 bytes).
struct [[gnu::packed]] TOptPrefixEx {
    // This one byte puts the ten 18-byte texts at odd offsets (1, 19, 37 and so on to 163). Their
    // two-byte units are therefore misaligned within the record, and taking a char16_t pointer to
    // them is not valid.
    Bool8       UseAdvancedPrefix; // 0
    WideText<9> PrefixMoteur;      // 1
    WideText<9> PrefixPC;          // 19
    WideText<9> PrefixEclairage;   // 37
    WideText<9> PrefixChauffage;   // 55
    WideText<9> PrefixDivers;      // 73
    WideText<9> PrefixTableau;     // 91
    WideText<9> PrefixKana;        // 109
    WideText<9> PrefixCondo;       // 127
    WideText<9> PrefixTransfo;     // 145
    WideText<9> PrefixCirJdb;      // 163
};

// TOptPrefixEquip (40 bytes).
struct [[gnu::packed]] TOptPrefixEquip {
    // Two halves of 20 bytes with the same shape, two flags and then a prefix: the Cable half at 0
    // and the Recept half at 20.
    Bool8       CableIdentiqueCir;  // 0
    Bool8       CableUseDistName;   // 1
    WideText<9> PrefixCable;        // 2
    Bool8       ReceptIdentiqueCir; // 20
    Bool8       ReceptUseDistName;  // 21
    WideText<9> PrefixRecept;       // 22
};

// TOptPrefixMateriel (113 bytes).
struct [[gnu::packed]] TOptPrefixMateriel {
    Bool8           RepereUseDistName;     // 0
    // Checked with enumInRange, a stored byte is accepted from 0 to 6. The field sits second, so
    // the six prefixes begin at 2 and end at 110, where three flags close the record.
    TMethodeNommage MethodeNommage;        // 1
    WideText<9>     PrefixDisj;            // 2
    WideText<9>     PrefixContact;         // 20
    WideText<9>     PrefixRelais;          // 38
    WideText<9>     PrefixSectFus;         // 56
    WideText<9>     PrefixInter;           // 74
    WideText<9>     PrefixBornier;         // 92
    Bool8           OptimiserBornier;      // 110
    Bool8           ForcerBornesCalculees; // 111
    Bool8           ProtIdentiqueCir;      // 112
};

// TOptPrefix (482 bytes).
struct [[gnu::packed]] TOptPrefix {
    // Starts follow from the sizes: 0, then 130, 130 + 181 = 311, 311 + 40 = 351 and 351 + 113 =
    // 464; the final 18-byte text brings the total to 482. A prefix added to one nested record
    // shifts those after it.
    TOptPrefixBase     PrefixBase;     // 0
    TOptPrefixEx       PrefixEx;       // 130
    TOptPrefixEquip    PrefixEquip;    // 311
    TOptPrefixMateriel PrefixMateriel; // 351
    WideText<9>        PrefixFolios;   // 464
};

// TOptLastUse (57 bytes).
struct [[gnu::packed]] TOptLastUse {
    // This byte, OrdreTriDist and SensTriDist are independent ordinals, each with its own
    // EnumTraits count (7, 9 and 2), so they need separate range checks.
    TShowVision  LastCurSel;        // 0
    WideText<26> LastTabName;       // 1
    std::uint8_t LastCurOngletChem; // 53
    TTriNodes    OrdreTriDist;      // 54
    TTriSens     SensTriDist;       // 55
    Bool8        ModeFolio;         // 56
};

// TOptEtiqUnif (239 bytes).
struct [[gnu::packed]] TOptEtiqUnif {
    // The four display flags and the four colours below run in the same order: Cir, Gen, Tab, ASI.
    Bool8        AfficheCir;    // 0
    Bool8        AfficheGen;    // 1
    Bool8        AfficheTab;    // 2
    Bool8        AfficheASI;    // 3
    Bool8        Labels;        // 4
    Bool8        Cadre;         // 5
    Bool8        Ombre;         // 6
    std::int32_t ClFondCir;     // 7 colour
    std::int32_t ClFondGen;     // 11 colour
    std::int32_t ClFondTab;     // 15 colour
    std::int32_t ClFondASI;     // 19 colour
    // Plain arrays, unlike the RangeArray fields above: indexes start at 0 and nothing checks
    // them. ChampsCir runs from 0 to 33 and the other four from 0 to 21, so a loop bound taken
    // from the first would run past the others.
    std::uint8_t ChampsCir[34]; // 23
    std::uint8_t ChampsGen[22]; // 57
    std::uint8_t ChampsTab[22]; // 79
    // This list has no matching flag or colour in the record. It also breaks the parallel order:
    // ASI comes fourth among the flags and colours but fifth among the lists.
    std::uint8_t ChampsKan[22]; // 101
    std::uint8_t ChampsASI[22]; // 123
    tagLOGFONTW  FontEtiq;      // 145
    std::int16_t LargeurEtiq;   // 237
};

// TOptTampon (134 bytes).
struct [[gnu::packed]] TOptTampon {
    std::uint8_t TamponTexte;           // 0
    Bool8        TexteTemponAvancement; // 1
    WideText<26> TexteOuPath;           // 2
    std::int16_t OffsetX;               // 54
    std::int16_t OffsetY;               // 56
    std::int16_t Scale;                 // 58
    std::int16_t Rotation;              // 60
    std::int16_t Transparence;          // 62
    std::int32_t CouleurTexte;          // 64 colour
    // A text of 33 units, 66 bytes, and not a full font structure like FontEtiq, so a size or
    // weight has no place in this field.
    WideText<33> FonteTexte;            // 68
};

// TOptChoixAppareils (40 bytes).
struct [[gnu::packed]] TOptChoixAppareils {
    // Eight pairs of a one-byte code and a four-byte integer follow, packed to five bytes each.
    // Pair k, counted from 0, has its code at 5k and its integer at 5k + 1: FrequenceRelais is
    // pair 4, hence offsets 20 and 21. With natural alignment a pair would take eight bytes and
    // the record 64 instead of 40.
    std::uint8_t FrequenceCdeAux;        // 0
    std::int32_t TensionCdeAux;          // 1
    std::uint8_t FrequenceBobine1;       // 5
    std::int32_t TensionBobine1;         // 6
    std::uint8_t FrequenceBobine2;       // 10
    std::int32_t TensionBobine2;         // 11
    std::uint8_t FrequenceBobine3;       // 15
    std::int32_t TensionBobine3;         // 16
    std::uint8_t FrequenceRelais;        // 20
    std::int32_t TensionRelais;          // 21
    std::uint8_t FrequenceCdeContacteur; // 25
    std::int32_t TensionCdeContacteur;   // 26
    std::uint8_t FrequenceCdeModulaire;  // 30
    std::int32_t TensionCdeModulaire;    // 31
    std::uint8_t FrequenceVoyant;        // 35
    std::int32_t TensionVoyant;          // 36
};

// TPreferencesAfr (4705 bytes): Project preferences, at offset 12105 of the project file.
struct [[gnu::packed]] TPreferencesAfr {
    // Offsets add up through the nesting. In the project file a field lies at 12105 plus its
    // group's offset plus its own: OptGrids.UGZoom is at 12105 + 367 + 432 = 12904. The whole
    // record ends just before 16810.
    TOptEnregAfr       OptEnregAfr;           // 0
    // Copying the record whole carries the reserved bytes along; code that builds a new one field
    // by field has to give them a value itself, since no member here has an initialiser.
    std::uint8_t       Filler1[8];            // 66 reserved
    TOptAffiche        OptAffiche;            // 74
    std::uint8_t       Filler2[8];            // 359 reserved
    TOptGrids          OptGrids;              // 367
    std::uint8_t       Filler3[8];            // 1053 reserved
    // The type is shared with the "QMI" chunk and with TOptExportGraph, so a change to its layout
    // reaches beyond this record. Here it starts at 12105 + 1061 = 13166 in the file.
    TOptPrintAfr       OptPrintAfr;           // 1061
    // Seven bytes, where the other ten gaps have eight: 1061 + 737 + 7 = 1805. Making it uniform
    // would move OptDefValues and everything after it by one byte.
    std::uint8_t       Filler4[7];            // 1798 reserved
    TOptDefValues      OptDefValues;          // 1805
    std::uint8_t       Filler5[8];            // 3695 reserved
    TOptPrefix         OptPrefix;             // 3703
    std::uint8_t       Filler6[8];            // 4185 reserved
    TOptLastUse        OptLastUse;            // 4193
    std::uint8_t       Filler7[8];            // 4250 reserved
    TOptEtiqUnif       OptEtiqUnif;           // 4258
    std::uint8_t       Filler8[8];            // 4497 reserved
    TOptTampon         OptTampon;             // 4505
    std::uint8_t       Filler9[8];            // 4639 reserved
    std::uint8_t       AlternateSymbAfr;      // 4647
    Bool8              ReplaceSymbEditionAfr; // 4648
    // Follows two loose single-byte options that belong to no group. Taking a byte of this gap for
    // a third would mean shortening it to seven, so that OptChoixAppareils stays at 4657.
    std::uint8_t       Filler10[8];           // 4649 reserved
    TOptChoixAppareils OptChoixAppareils;     // 4657
    std::uint8_t       Filler11[8];           // 4697 reserved
};

#pragma pack(pop)

// The asserts for each record work together: the size catches a change in the last field, alignof
// shows that packing is in force, and the offsets catch two fields of equal size being swapped,
// which the size alone would miss. They say nothing about enumeration ordinals or signedness.
static_assert(sizeof(TOptEnregAfr) == 66);
static_assert(alignof(TOptEnregAfr) == 1);
static_assert(offsetof(TOptEnregAfr, ReadPW) == 0);
static_assert(offsetof(TOptEnregAfr, WritePW) == 32);
static_assert(offsetof(TOptEnregAfr, ReadOnly) == 64);
static_assert(offsetof(TOptEnregAfr, SaveHistoryActive) == 65);

static_assert(sizeof(TOptAffiche) == 285);
static_assert(alignof(TOptAffiche) == 1);
static_assert(offsetof(TOptAffiche, TypeArbo) == 0);
static_assert(offsetof(TOptAffiche, AvecGraphe) == 1);
static_assert(offsetof(TOptAffiche, AvecBiblio) == 2);
static_assert(offsetof(TOptAffiche, AvecRapportEx) == 3);
static_assert(offsetof(TOptAffiche, AvecResultats) == 4);
static_assert(offsetof(TOptAffiche, AvecInspecteurCir) == 5);
static_assert(offsetof(TOptAffiche, GraphWinSize) == 6);
static_assert(offsetof(TOptAffiche, BibWinType) == 10);
static_assert(offsetof(TOptAffiche, BibWinBoundsRect) == 11);
static_assert(offsetof(TOptAffiche, BibWinNumRect) == 27);
static_assert(offsetof(TOptAffiche, BibWinOrder) == 28);
static_assert(offsetof(TOptAffiche, RapWinType) == 29);
static_assert(offsetof(TOptAffiche, RapWinBoundsRect) == 30);
static_assert(offsetof(TOptAffiche, RapWinNumRect) == 46);
static_assert(offsetof(TOptAffiche, RapWinOrder) == 47);
static_assert(offsetof(TOptAffiche, ResWinType) == 48);
static_assert(offsetof(TOptAffiche, ResWinBoundsRect) == 49);
static_assert(offsetof(TOptAffiche, ResWinNumRect) == 65);
static_assert(offsetof(TOptAffiche, ResWinOrder) == 66);
static_assert(offsetof(TOptAffiche, CirInspectorWinType) == 67);
static_assert(offsetof(TOptAffiche, CirInspectorWinBoundsRect) == 68);
static_assert(offsetof(TOptAffiche, CirInspectorNumRect) == 84);
static_assert(offsetof(TOptAffiche, CirInspectorOrder) == 85);
static_assert(offsetof(TOptAffiche, HostBottomPanelHeight) == 86);
static_assert(offsetof(TOptAffiche, HostRightPanelWidth) == 88);
static_assert(offsetof(TOptAffiche, TabHostBoundsRect) == 90);
static_assert(offsetof(TOptAffiche, ConjointHostBoundsRect) == 186);
static_assert(offsetof(TOptAffiche, LibResultColSize) == 282);
static_assert(offsetof(TOptAffiche, TVExpanded) == 284);

// The accessors are non-virtual, so they add nothing to the size; a virtual function would add a
// hidden pointer and fail this check.
static_assert(sizeof(TUGZoom) == 4);
static_assert(alignof(TUGZoom) == 1);
static_assert(offsetof(TUGZoom, Zoom) == 0);

static_assert(sizeof(TtrkZoomRec) == 3);
static_assert(alignof(TtrkZoomRec) == 1);
static_assert(offsetof(TtrkZoomRec, RealZoom) == 0);
static_assert(offsetof(TtrkZoomRec, FitTo) == 2);

// TOptGrids embeds five 92-byte fonts, so a change in tagLOGFONTW shows up here first as a wrong
// offset for GridHeaderColor.
static_assert(sizeof(TOptGrids) == 686);
static_assert(alignof(TOptGrids) == 1);
static_assert(offsetof(TOptGrids, AjusterCols) == 0);
static_assert(offsetof(TOptGrids, ShowRowsHeader) == 1);
static_assert(offsetof(TOptGrids, ShowGrid) == 2);
static_assert(offsetof(TOptGrids, GridAppearence) == 3);
static_assert(offsetof(TOptGrids, GridHeaderFont) == 4);
static_assert(offsetof(TOptGrids, GridHeaderColor) == 96);
static_assert(offsetof(TOptGrids, GridCirFont) == 100);
static_assert(offsetof(TOptGrids, GridCirColor) == 192);
static_assert(offsetof(TOptGrids, ColFigee) == 196);
static_assert(offsetof(TOptGrids, LargeursCols) == 200);
static_assert(offsetof(TOptGrids, ColsMasquees) == 254);
static_assert(offsetof(TOptGrids, DisplayImg) == 258);
static_assert(offsetof(TOptGrids, CellSize) == 259);
static_assert(offsetof(TOptGrids, RepCellSize) == 263);
static_assert(offsetof(TOptGrids, UnifShowRowsHeader) == 267);
static_assert(offsetof(TOptGrids, UnifShowGrid) == 268);
static_assert(offsetof(TOptGrids, UnifColFigee) == 269);
static_assert(offsetof(TOptGrids, UnifTextFont) == 273);
static_assert(offsetof(TOptGrids, UnifTextColor) == 365);
static_assert(offsetof(TOptGrids, UnifShowSymbText) == 369);
static_assert(offsetof(TOptGrids, DisplayRefMarks) == 370);
static_assert(offsetof(TOptGrids, DisplayPhases) == 371);
static_assert(offsetof(TOptGrids, DisplayNbPoles) == 372);
static_assert(offsetof(TOptGrids, DisplayOtherInfo) == 373);
static_assert(offsetof(TOptGrids, DisplayAuxiliaries) == 374);
static_assert(offsetof(TOptGrids, UGNomTabBase) == 375);
static_assert(offsetof(TOptGrids, UGGrille) == 427);
static_assert(offsetof(TOptGrids, UGEtiquettes) == 428);
static_assert(offsetof(TOptGrids, UGArboComplete) == 429);
static_assert(offsetof(TOptGrids, UGCircTerminaux) == 430);
static_assert(offsetof(TOptGrids, UGDisplayCalculType) == 431);
static_assert(offsetof(TOptGrids, UGZoom) == 432);
static_assert(offsetof(TOptGrids, UGCoefEtiquettes) == 436);
static_assert(offsetof(TOptGrids, ShowRowsHeaderCh) == 440);
static_assert(offsetof(TOptGrids, ShowGridCh) == 441);
static_assert(offsetof(TOptGrids, GridAppearenceCh) == 442);
static_assert(offsetof(TOptGrids, GridHeaderFontCh) == 443);
static_assert(offsetof(TOptGrids, GridHeaderColorCh) == 535);
static_assert(offsetof(TOptGrids, GridCirFontCh) == 539);
static_assert(offsetof(TOptGrids, GridCirColorCh) == 631);
static_assert(offsetof(TOptGrids, ColFigeeCh) == 635);
static_assert(offsetof(TOptGrids, LargeursColsCh) == 639);
static_assert(offsetof(TOptGrids, ColsMasqueesCh) == 675);
static_assert(offsetof(TOptGrids, UseEN61082) == 679);
static_assert(offsetof(TOptGrids, PositionBornier) == 680);
static_assert(offsetof(TOptGrids, PositionBorne) == 681);
static_assert(offsetof(TOptGrids, TrkZoomRec) == 682);
static_assert(offsetof(TOptGrids, DrawContacts) == 685);

static_assert(sizeof(TOptDefValues) == 1890);
static_assert(alignof(TOptDefValues) == 1);
static_assert(offsetof(TOptDefValues, DefaultConstructeurCable) == 0);
static_assert(offsetof(TOptDefValues, DefaultCable) == 12);
static_assert(offsetof(TOptDefValues, DefaultCodeCPRCable) == 74);
static_assert(offsetof(TOptDefValues, CodeCPRCableForce) == 75);
static_assert(offsetof(TOptDefValues, DefaultMdp) == 76);
static_assert(offsetof(TOptDefValues, DefautEtude) == 84);

static_assert(sizeof(TOptPrefixBase) == 130);
static_assert(alignof(TOptPrefixBase) == 1);
static_assert(offsetof(TOptPrefixBase, PrefixTableaux) == 0);
static_assert(offsetof(TOptPrefixBase, PrefixCanaPrefs) == 18);
static_assert(offsetof(TOptPrefixBase, PrefixCirs) == 36);
static_assert(offsetof(TOptPrefixBase, PrefixCirAss) == 54);
static_assert(offsetof(TOptPrefixBase, PrefixJdb) == 72);
static_assert(offsetof(TOptPrefixBase, PrefixASI) == 90);
static_assert(offsetof(TOptPrefixBase, PrefixStyles) == 108);
static_assert(offsetof(TOptPrefixBase, CirUseDistName) == 126);
static_assert(offsetof(TOptPrefixBase, CirAssoUseDistName) == 127);
static_assert(offsetof(TOptPrefixBase, PrefixFormat) == 128);
static_assert(offsetof(TOptPrefixBase, JdbIdentiqueCir) == 129);

static_assert(sizeof(TOptPrefixEx) == 181);
static_assert(alignof(TOptPrefixEx) == 1);
static_assert(offsetof(TOptPrefixEx, UseAdvancedPrefix) == 0);
static_assert(offsetof(TOptPrefixEx, PrefixMoteur) == 1);
static_assert(offsetof(TOptPrefixEx, PrefixPC) == 19);
static_assert(offsetof(TOptPrefixEx, PrefixEclairage) == 37);
static_assert(offsetof(TOptPrefixEx, PrefixChauffage) == 55);
static_assert(offsetof(TOptPrefixEx, PrefixDivers) == 73);
static_assert(offsetof(TOptPrefixEx, PrefixTableau) == 91);
static_assert(offsetof(TOptPrefixEx, PrefixKana) == 109);
static_assert(offsetof(TOptPrefixEx, PrefixCondo) == 127);
static_assert(offsetof(TOptPrefixEx, PrefixTransfo) == 145);
static_assert(offsetof(TOptPrefixEx, PrefixCirJdb) == 163);

static_assert(sizeof(TOptPrefixEquip) == 40);
static_assert(alignof(TOptPrefixEquip) == 1);
static_assert(offsetof(TOptPrefixEquip, CableIdentiqueCir) == 0);
static_assert(offsetof(TOptPrefixEquip, CableUseDistName) == 1);
static_assert(offsetof(TOptPrefixEquip, PrefixCable) == 2);
static_assert(offsetof(TOptPrefixEquip, ReceptIdentiqueCir) == 20);
static_assert(offsetof(TOptPrefixEquip, ReceptUseDistName) == 21);
static_assert(offsetof(TOptPrefixEquip, PrefixRecept) == 22);

static_assert(sizeof(TOptPrefixMateriel) == 113);
static_assert(alignof(TOptPrefixMateriel) == 1);
static_assert(offsetof(TOptPrefixMateriel, RepereUseDistName) == 0);
static_assert(offsetof(TOptPrefixMateriel, MethodeNommage) == 1);
static_assert(offsetof(TOptPrefixMateriel, PrefixDisj) == 2);
static_assert(offsetof(TOptPrefixMateriel, PrefixContact) == 20);
static_assert(offsetof(TOptPrefixMateriel, PrefixRelais) == 38);
static_assert(offsetof(TOptPrefixMateriel, PrefixSectFus) == 56);
static_assert(offsetof(TOptPrefixMateriel, PrefixInter) == 74);
static_assert(offsetof(TOptPrefixMateriel, PrefixBornier) == 92);
static_assert(offsetof(TOptPrefixMateriel, OptimiserBornier) == 110);
static_assert(offsetof(TOptPrefixMateriel, ForcerBornesCalculees) == 111);
static_assert(offsetof(TOptPrefixMateriel, ProtIdentiqueCir) == 112);

static_assert(sizeof(TOptPrefix) == 482);
static_assert(alignof(TOptPrefix) == 1);
static_assert(offsetof(TOptPrefix, PrefixBase) == 0);
static_assert(offsetof(TOptPrefix, PrefixEx) == 130);
static_assert(offsetof(TOptPrefix, PrefixEquip) == 311);
static_assert(offsetof(TOptPrefix, PrefixMateriel) == 351);
static_assert(offsetof(TOptPrefix, PrefixFolios) == 464);

static_assert(sizeof(TOptLastUse) == 57);
static_assert(alignof(TOptLastUse) == 1);
static_assert(offsetof(TOptLastUse, LastCurSel) == 0);
static_assert(offsetof(TOptLastUse, LastTabName) == 1);
static_assert(offsetof(TOptLastUse, LastCurOngletChem) == 53);
static_assert(offsetof(TOptLastUse, OrdreTriDist) == 54);
static_assert(offsetof(TOptLastUse, SensTriDist) == 55);
static_assert(offsetof(TOptLastUse, ModeFolio) == 56);

static_assert(sizeof(TOptEtiqUnif) == 239);
static_assert(alignof(TOptEtiqUnif) == 1);
static_assert(offsetof(TOptEtiqUnif, AfficheCir) == 0);
static_assert(offsetof(TOptEtiqUnif, AfficheGen) == 1);
static_assert(offsetof(TOptEtiqUnif, AfficheTab) == 2);
static_assert(offsetof(TOptEtiqUnif, AfficheASI) == 3);
static_assert(offsetof(TOptEtiqUnif, Labels) == 4);
static_assert(offsetof(TOptEtiqUnif, Cadre) == 5);
static_assert(offsetof(TOptEtiqUnif, Ombre) == 6);
static_assert(offsetof(TOptEtiqUnif, ClFondCir) == 7);
static_assert(offsetof(TOptEtiqUnif, ClFondGen) == 11);
static_assert(offsetof(TOptEtiqUnif, ClFondTab) == 15);
static_assert(offsetof(TOptEtiqUnif, ClFondASI) == 19);
static_assert(offsetof(TOptEtiqUnif, ChampsCir) == 23);
static_assert(offsetof(TOptEtiqUnif, ChampsGen) == 57);
static_assert(offsetof(TOptEtiqUnif, ChampsTab) == 79);
static_assert(offsetof(TOptEtiqUnif, ChampsKan) == 101);
static_assert(offsetof(TOptEtiqUnif, ChampsASI) == 123);
static_assert(offsetof(TOptEtiqUnif, FontEtiq) == 145);
static_assert(offsetof(TOptEtiqUnif, LargeurEtiq) == 237);

static_assert(sizeof(TOptTampon) == 134);
static_assert(alignof(TOptTampon) == 1);
static_assert(offsetof(TOptTampon, TamponTexte) == 0);
static_assert(offsetof(TOptTampon, TexteTemponAvancement) == 1);
static_assert(offsetof(TOptTampon, TexteOuPath) == 2);
static_assert(offsetof(TOptTampon, OffsetX) == 54);
static_assert(offsetof(TOptTampon, OffsetY) == 56);
static_assert(offsetof(TOptTampon, Scale) == 58);
static_assert(offsetof(TOptTampon, Rotation) == 60);
static_assert(offsetof(TOptTampon, Transparence) == 62);
static_assert(offsetof(TOptTampon, CouleurTexte) == 64);
static_assert(offsetof(TOptTampon, FonteTexte) == 68);

static_assert(sizeof(TOptChoixAppareils) == 40);
static_assert(alignof(TOptChoixAppareils) == 1);
static_assert(offsetof(TOptChoixAppareils, FrequenceCdeAux) == 0);
static_assert(offsetof(TOptChoixAppareils, TensionCdeAux) == 1);
static_assert(offsetof(TOptChoixAppareils, FrequenceBobine1) == 5);
static_assert(offsetof(TOptChoixAppareils, TensionBobine1) == 6);
static_assert(offsetof(TOptChoixAppareils, FrequenceBobine2) == 10);
static_assert(offsetof(TOptChoixAppareils, TensionBobine2) == 11);
static_assert(offsetof(TOptChoixAppareils, FrequenceBobine3) == 15);
static_assert(offsetof(TOptChoixAppareils, TensionBobine3) == 16);
static_assert(offsetof(TOptChoixAppareils, FrequenceRelais) == 20);
static_assert(offsetof(TOptChoixAppareils, TensionRelais) == 21);
static_assert(offsetof(TOptChoixAppareils, FrequenceCdeContacteur) == 25);
static_assert(offsetof(TOptChoixAppareils, TensionCdeContacteur) == 26);
static_assert(offsetof(TOptChoixAppareils, FrequenceCdeModulaire) == 30);
static_assert(offsetof(TOptChoixAppareils, TensionCdeModulaire) == 31);
static_assert(offsetof(TOptChoixAppareils, FrequenceVoyant) == 35);
static_assert(offsetof(TOptChoixAppareils, TensionVoyant) == 36);

// The total also guards what lies behind the record in the file: one byte more or less would
// displace whatever is read from 16810 on.
static_assert(sizeof(TPreferencesAfr) == 4705);
static_assert(alignof(TPreferencesAfr) == 1);
static_assert(offsetof(TPreferencesAfr, OptEnregAfr) == 0);
static_assert(offsetof(TPreferencesAfr, Filler1) == 66);
static_assert(offsetof(TPreferencesAfr, OptAffiche) == 74);
static_assert(offsetof(TPreferencesAfr, Filler2) == 359);
static_assert(offsetof(TPreferencesAfr, OptGrids) == 367);
static_assert(offsetof(TPreferencesAfr, Filler3) == 1053);
static_assert(offsetof(TPreferencesAfr, OptPrintAfr) == 1061);
static_assert(offsetof(TPreferencesAfr, Filler4) == 1798);
static_assert(offsetof(TPreferencesAfr, OptDefValues) == 1805);
static_assert(offsetof(TPreferencesAfr, Filler5) == 3695);
static_assert(offsetof(TPreferencesAfr, OptPrefix) == 3703);
static_assert(offsetof(TPreferencesAfr, Filler6) == 4185);
static_assert(offsetof(TPreferencesAfr, OptLastUse) == 4193);
static_assert(offsetof(TPreferencesAfr, Filler7) == 4250);
static_assert(offsetof(TPreferencesAfr, OptEtiqUnif) == 4258);
static_assert(offsetof(TPreferencesAfr, Filler8) == 4497);
static_assert(offsetof(TPreferencesAfr, OptTampon) == 4505);
static_assert(offsetof(TPreferencesAfr, Filler9) == 4639);
static_assert(offsetof(TPreferencesAfr, AlternateSymbAfr) == 4647);
static_assert(offsetof(TPreferencesAfr, ReplaceSymbEditionAfr) == 4648);
static_assert(offsetof(TPreferencesAfr, Filler10) == 4649);
static_assert(offsetof(TPreferencesAfr, OptChoixAppareils) == 4657);
static_assert(offsetof(TPreferencesAfr, Filler11) == 4697);

} // namespace fer
