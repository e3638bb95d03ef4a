/*
 * Lays a point, a rectangle and a font description directly over stored bytes, so field order,
 * widths and packing are themselves the data format. A field that is moved, resized or inserted
 * stops the build at an assertion below instead of silently shifting stored data. The rectangle
 * derives its corner points from its four edges, and the font name relies on WideText for its
 * terminator and cutting.
 */
#pragma once
// Window-system records stored inside the project preferences: points, rectangles, font descriptions.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TPoint (8 bytes).
struct [[gnu::packed]] TPoint {
    std::int32_t X; // 0
    std::int32_t Y; // 4
};

// TRect (16 bytes): Rectangle; TopLeft and BottomRight overlay Left/Top and Right/Bottom.
struct [[gnu::packed]] TRect {
    std::int32_t Left;   // 0
    std::int32_t Top;    // 4
    std::int32_t Right;  // 8
    std::int32_t Bottom; // 12

    // The corner is a copy, so changing the returned point leaves the rectangle as it was until
    // setTopLeft stores it.
    TPoint TopLeft() const { return TPoint{Left, Top}; }
    TPoint BottomRight() const { return TPoint{Right, Bottom}; }
    // Right and Bottom stay put, so the size changes: with edges 0, 0, 10, 10, setting (4, 2)
    // leaves 6 by 8. The edges are not put in order.
    void setTopLeft(const TPoint& p)
    {
        Left = p.X;
        Top = p.Y;
    }
    void setBottomRight(const TPoint& p)
    {
        Right = p.X;
        Bottom = p.Y;
    }
};

// tagLOGFONTW (92 bytes).
struct [[gnu::packed]] tagLOGFONTW {
    std::int32_t lfHeight;         // 0
    std::int32_t lfWidth;          // 4
    std::int32_t lfEscapement;     // 8
    std::int32_t lfOrientation;    // 12
    std::int32_t lfWeight;         // 16
    std::uint8_t lfItalic;         // 20
    std::uint8_t lfUnderline;      // 21
    std::uint8_t lfStrikeOut;      // 22
    std::uint8_t lfCharSet;        // 23
    std::uint8_t lfOutPrecision;   // 24
    std::uint8_t lfClipPrecision;  // 25
    std::uint8_t lfQuality;        // 26
    std::uint8_t lfPitchAndFamily; // 27
    // 32 two-byte units fill bytes 28 to 91; setText keeps at most 31 of them and the terminator.
    WideText<32> lfFaceName;       // 28
};

#pragma pack(pop)

static_assert(sizeof(TPoint) == 8);
static_assert(alignof(TPoint) == 1);
static_assert(offsetof(TPoint, X) == 0);
static_assert(offsetof(TPoint, Y) == 4);

static_assert(sizeof(TRect) == 16);
static_assert(alignof(TRect) == 1);
static_assert(offsetof(TRect, Left) == 0);
static_assert(offsetof(TRect, Top) == 4);
static_assert(offsetof(TRect, Right) == 8);
static_assert(offsetof(TRect, Bottom) == 12);

static_assert(sizeof(tagLOGFONTW) == 92);
static_assert(alignof(tagLOGFONTW) == 1);
static_assert(offsetof(tagLOGFONTW, lfHeight) == 0);
static_assert(offsetof(tagLOGFONTW, lfWidth) == 4);
static_assert(offsetof(tagLOGFONTW, lfEscapement) == 8);
static_assert(offsetof(tagLOGFONTW, lfOrientation) == 12);
static_assert(offsetof(tagLOGFONTW, lfWeight) == 16);
static_assert(offsetof(tagLOGFONTW, lfItalic) == 20);
static_assert(offsetof(tagLOGFONTW, lfUnderline) == 21);
static_assert(offsetof(tagLOGFONTW, lfStrikeOut) == 22);
static_assert(offsetof(tagLOGFONTW, lfCharSet) == 23);
static_assert(offsetof(tagLOGFONTW, lfOutPrecision) == 24);
static_assert(offsetof(tagLOGFONTW, lfClipPrecision) == 25);
static_assert(offsetof(tagLOGFONTW, lfQuality) == 26);
static_assert(offsetof(tagLOGFONTW, lfPitchAndFamily) == 27);
static_assert(offsetof(tagLOGFONTW, lfFaceName) == 28);

} // namespace fer
