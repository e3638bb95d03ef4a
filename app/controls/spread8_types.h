/*
 * Gives the grid code its vocabulary of colours, option bits and enumerated settings, with a range
 * check for codes coming from the library. Two kinds of enumeration stand side by side: those with
 * explicit powers of two are flags, ORed into the unsigned alias declared after them, while the
 * scoped ones are single choices numbered from 0. Several scoped ones are cast straight to and
 * from library codes, so the order of their members is part of that exchange.
 */
#pragma once
// Enumerations and small helpers of the program's grid control.
#include "platform/rtl/date_time.h"
#include "platform/spread/spread_types.h"

#include <QColor>
#include <cstdint>

namespace fer {

using platform::spread::TSS_CellCoord;
using platform::spread::TSS_CellType;
using platform::spread::TSS_SelBlock;

// A VCL-style colour: 0x00BBGGRR, or a system colour 0xFF0000nn (negative).
using TColor = int32_t;
// Neither clNone nor clDefault is an RGB value. Both are positive, so SysColorToRGB passes them on
// unchanged, and code that accepts them has to test for them first.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
// The top byte 0xFF makes the value negative as int32_t, which sets system colours apart from RGB
// values. The index is ORed into the low byte: clWindow is 0xFF000005, or -16777211.
constexpr TColor clSystemColor = int32_t(0xFF000000);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clHotLight = clSystemColor | 26;

// The RGB value of a system colour index, from the application palette.
TColor GetSysColor(int index);
// Every colour handed to the grid library goes through this: a system colour
// (below -1) becomes its current RGB value; anything else passes unchanged.
TColor SysColorToRGB(TColor color);

// Horizontal is 1 and vertical 2 here, the reverse of TScrollBarTrack, so a cast between the two
// would swap the directions.
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TBorderStyle { bsNone, bsSingle };

// Single bits that combine with |: opPROTECTDOC | opLOCKDOC is 0x000C. The twelve bits together
// make 0x0FFF, which fits TOptionsSet.
enum TOption : uint16_t {
    opRESTRICTROWS = 0x0001,
    opRESTRICTCOLS = 0x0002,
    opPROTECTDOC = 0x0004,
    opLOCKDOC = 0x0008,
    opNORESIZE = 0x0010,
    opNOSELECTBLOCK = 0x0020,
    opNOGRIDLINES = 0x0040,
    opALLOWUSERFORMULAS = 0x0080,
    opHIDECOLHEADERS = 0x0100,
    opHIDEROWHEADERS = 0x0200,
    opALLOWCELLOVERFLOW = 0x0400,
    opSCROLLBAREXTMODE = 0x0800,
};
using TOptionsSet = uint16_t;

// SELBLOCKALL is a bit of its own, 8, not the union of the other three, 7, so a test for
// SELBLOCKCOLS does not find it.
enum TSelBlockOpt : uint8_t { SELBLOCKCOLS = 1, SELBLOCKROWS = 2, SELBLOCKBLOCKS = 4, SELBLOCKALL = 8 };
using TSelBlockOptSet = uint8_t;
enum TUserResizeOpt : uint8_t { USERRESIZECOL = 1, USERRESIZEROW = 2 };
using TUserResizeSet = uint8_t;
enum TVModeStyle : uint8_t { SCROLLBARSHOWBUFFER = 1, NOROWNUMBERS = 2 };
using TVModeStyleSet = uint8_t;
enum TVScrollSpecialType : uint8_t { VSCROLL_NOHOMEEND = 1, VSCROLL_NOPAGEUPDN = 2, VSCROLL_NOUPDN = 4 };
using TVScrollSpecialTypeSet = uint8_t;

enum class TButtonDrawMode {
    bdmALWAYS,
    bdmCURRENTCELL,
    bdmCURRENTCOLUMN,
    bdmCURRENTROW,
    bdmcALWAYSBUTTON,
    bdmcALWAYSCOMBO
};
// THeaderDisplay casts these to and from library codes, so the members must stay 0, 1 and 2 in
// this order.
enum class TColumDisplay { cdBlank, cdNumbers, cdLetters };
enum TGridStyleBit : uint8_t { gtHorizontal = 1, gtVERTICAL = 2, gtSOLID = 4 };
using TSetGridStyle = uint8_t;
enum class TGridBackColorStyle { bcsDefault, bcsOverGrid, bcsUnderGrid, bcsOverHorzGridOnly };
enum class TAppearanceStyle { asClassic, asEnhanced, asVisualStyles };
enum class TAppearance { apFlat, ap3D, ap3DBorder, apDefault };
// Off is 1 and on is 2 here, while THighlightHeaders has on as 1 and off as 2; a cast between them
// would invert the choice.
enum class TSpreadVisualStyle { vsDefault, vsOff, vsOn };
enum class THighlightStyle { hsDefault, hsAlternate, hsOff, hsInverse };
enum class THighlightHeaders { hhDefault, hhOn, hhOff };
enum class TCellNoteIndicatorShape { ciSquare, ciTriangle };
// The default comes last, as 3, so a zero value means sbsClassic. TTabEnhancedShape is laid out
// the same way, with tesRounded as 0.
enum class TScrollBarStyle { sbsClassic, sbsEnhanced, sbsVisualStyles, sbsDefault };
enum class TTabStripPolicy { tspAsNeeded, tspAlways, tspNever };
enum class TTabEnhancedShape { tesRounded, tesSquare, tesTriangle, tesDefault };

enum class TOperationMode { omNormal, omRead, omRow, omSingle, omMulti, omExtended };
enum class TUnitType { utNORMAL, utDEFAULT, utTWIPS };
enum class TEditEnterAction {
    eaENTERACTION_NONE,
    eaENTERACTION_UP,
    eaENTERACTION_DOWN,
    eaENTERACTION_LEFT,
    eaENTERACTION_RIGHT,
    eaENTERACTION_NEXT,
    eaENTERACTION_PREVIOUS,
    eaENTERACTION_SAME,
    eaENTERACTION_NEXTROW
};
enum class TActiveCellHighlightStyle { acHighlightStyleOff, HighlightStyleNormal };
enum class TUserResizeColRow { urDefault, urOn, urOff };
enum class TScrollBarTrack { sbTrackOff, sbTrackVertical, sbTrackHorizontal, sbTrackBoth };

// Column model.
enum class TColType {
    coDefault,
    coDate,
    coEdit,
    coPic,
    coFloat,
    coInteger,
    coStaticText,
    coTime,
    coPicture,
    coButton,
    coCombobox,
    coCHECKBOX,
    coOWNERDRAW
};
enum class TAlignmentV { alVTop, alVCenter, alVBottom };
enum class TAlignmentH { alHLeft, alHCenter, alHRight };
enum class TTransfertCheck { trcByte, trcWord };
enum class TStyleCheckBox { bsLEFTTEXT, bsCENTER, bs3STATE };
enum class TTransfert { trsPChar, trsString, trsShort, trsByte, trsSingle };
enum class TComboStyle { scDown, scDownList, scDownListName_Value };
enum class TChaines { etPChar, etString };
// A zero-initialised value is ecLowerCase, not ecNoCase, which is 1.
enum class TCharCase { ecLowerCase, ecNoCase, ecUpperCase };
enum class TCharSet { ssCHRSET_CHR, ssCHRSET_ALPHA, ssCHRSET_ALPHANUM, ssCHRSET_NUM };
enum TStyleSpreadEdit : uint8_t { esAutoHScroll = 1, esMultiline = 2, esWantReturn = 4, esReadOnly = 8 };
using TStyleSpreadEditSet = uint8_t;
enum class TReals { ftReal48, ftSingle, ftDouble };
enum TStyleFloat : uint8_t { fsMoney = 1, fsSeparator = 2, fsNoDecimals = 4 };
using TStyleFloatSet = uint8_t;
enum class TInts { itShortInt, itByte, itSmallInt, itWord, itInteger, itLongInt };
enum class TDates { dtStr, dtDate };
enum class TTimes { ttStr, ttTime };
enum class TStyleTime { ts12HOUR, ts24HOUR };
enum class TTexteStyle { TEXTTOP_PICTBOT, TEXTBOT_PICTTOP, TEXTLEFT_PICTRIGHT, TEXTRIGHT_PICTLEFT };
enum class TBtnFrameStyle { BTNFRAMEIN, BTNFRAMEOUT };
enum class TPicFrameStyle { PICTFRAMEIN, PICTFRAMEOUT };
enum class TTextFrameStyle { TEXTFRAMEIN, TEXTFRAMEOUT };
enum class TUsedAsTextStyle { TEXTICON, TEXTBITMAP, TEXTTEXT };
enum class TPictureType { PICT_NONE, PICT_ICON, PICT_BITMAP, PICT_HANDLE };
enum class TButtonType { TYPE_NORMAL, TYPE_2STATE };

// A library code as a member of an enumeration; a code outside 0..last gives the fallback.
template <class E>
E enumOr(int value, int last, E fallback)
{
    // Both ends count: with last 2, codes 0, 1 and 2 are cast, while 3 and -1 give the fallback.
    // The cast relies on E numbering its members from 0 to last without gaps.
    return value >= 0 && value <= last ? E(value) : fallback;
}

using platform::TDateTime;

} // namespace fer
