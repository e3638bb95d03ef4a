#pragma once
// An image placed on a board diagram (table ImagesDoc). Bmp, RectBmp and ASupprimer
// live in memory only; Bmp is a handle slot, never a pointer stored in a file.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TInsertImgEx (955 bytes): an image of a board diagram
struct [[gnu::packed]] TInsertImgEx {
    std::int32_t  Num;              // 0
    WideText<41>  DistributionGUID; // 4
    WideText<41>  CircuitGUID;      // 86
    WideText<261> FileName;         // 168
    Bool8         IsForm;           // 690
    std::int16_t  Height;           // 691
    std::int16_t  Width;            // 693
    std::int16_t  x0;               // 695
    std::int16_t  y0;               // 697
    float         ProportionX;      // 699
    float         ProportionY;      // 703
    Bool8         Proportional;     // 707
    std::int16_t  AngleRotation;    // 708
    std::uint8_t  LineWidth;        // 710
    std::uint8_t  LineStyle;        // 711 pen style 0..4
    std::uint32_t LineClr;          // 712
    std::uint8_t  LineScale;        // 716
    std::uint32_t BkGndClr;         // 717
    WideText<51>  Caption;          // 721
    std::uint8_t  CaptionFont[92];  // 823 LOGFONTW
    std::uint32_t CaptionClr;       // 915
    std::uint8_t  CaptionAlign;     // 919 0 left, 1 centre, 2 right
    std::uint8_t  CaptionPositionV; // 920 TAlignV
    std::uint8_t  CaptionPositionH; // 921 TAlignH
    std::int16_t  CaptionRotation;  // 922
    float         CaptionScaleX;    // 924
    Bool8         CaptionVisible;   // 928
    std::uint8_t  CaptionAlignV;    // 929
    std::uint8_t  noArrSymboles;    // 930
    std::uint8_t  FormType;         // 931
    std::int16_t  ZOrder;           // 932
    std::uint32_t Bmp;              // 934 memory only
    std::uint8_t  RectBmp[16];      // 938 memory only
    Bool8         ASupprimer;       // 954 memory only
};

#pragma pack(pop)

static_assert(sizeof(TInsertImgEx) == 955);
static_assert(alignof(TInsertImgEx) == 1);
static_assert(offsetof(TInsertImgEx, FileName) == 168);
static_assert(offsetof(TInsertImgEx, IsForm) == 690);
static_assert(offsetof(TInsertImgEx, AngleRotation) == 708);
static_assert(offsetof(TInsertImgEx, Caption) == 721);
static_assert(offsetof(TInsertImgEx, CaptionFont) == 823);
static_assert(offsetof(TInsertImgEx, CaptionClr) == 915);
static_assert(offsetof(TInsertImgEx, ZOrder) == 932);
static_assert(offsetof(TInsertImgEx, Bmp) == 934);
static_assert(offsetof(TInsertImgEx, RectBmp) == 938);
static_assert(offsetof(TInsertImgEx, ASupprimer) == 954);

} // namespace fer
