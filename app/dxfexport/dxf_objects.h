#pragma once
// The drawing objects a replayed page is recorded in: one element per kept
// record of the page (its record type and its parameters) and the table of
// the objects (pens, brushes, fonts ...) the pages created, each stamped with
// the page being replayed.
#include <QString>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <variant>
#include <vector>

namespace fer {

// The user stopped an export ("Exportation annulée").
class EAbortExportDxfReader : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCoordinate {
    double X = 0, Y = 0;
};

struct TPolyline {
    uint32_t Id = 0;
    std::vector<TCoordinate> TabCoord;
};

struct TRectangle {
    int32_t Bottom = 0, Top = 0, Left = 0, Right = 0;
};

struct TAngleArc {
    double StartAngle = 0, StopAngle = 0, Radius = 0, cX = 0, cY = 0;
};

struct TPoint32 {
    int32_t X = 0, Y = 0;
};

// A pen, a brush or a colour: Color is a Windows colour (0x00BBGGRR).
struct TPinceau {
    uint32_t hd = 0;
    uint32_t Color = 0;
    TPoint32 Width;
    int32_t Space = 0;
    uint32_t Style = 0;
};

struct TFont4DXFReader {
    QString Name;
    int32_t Orientation = 0, Width = 0, Height = 0;
    uint32_t hd = 0;
    uint32_t Color = 0;
};

struct TTexte {
    double FactExpX = 0, ScaleX = 0, ScaleY = 0, X = 0, Y = 0;
    QString Text;
    TRectangle Rect, RectBounds;
    uint32_t fOption = 0, GraphicMode = 1, fRotation = 0;
};

struct TComment {
    QString Comment;
};

// A mode value, or (Mode -1 or a modification mode) a world transform.
struct TTransform {
    int32_t Mode = 0;
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};

// The object index of a select or delete record.
struct TObjetRef {
    uint32_t hd = 0;
    int32_t PageNumber = 0;
};

using TDxfParam =
    std::variant<TCoordinate, TPolyline, TRectangle, TAngleArc, TPinceau, TTexte, TComment, TTransform, TObjetRef>;

// One recorded record.
struct TElementDessin {
    uint32_t iType = 0;
    std::vector<TDxfParam> ListParams;
    // The record's standard name ("EMR_LINETO" ...).
    QString Nom() const;
};

enum tObj : int { objOther = 0, objPen = 1, objBrush = 2, objPalette = 5, objFont = 6, objExtPen = 11 };

// An object created by a page.
struct TObjetDessin {
    uint32_t hd = 0;
    int iType = objOther;
    int32_t PageNumber = 0;
    TPinceau Pen; // pens and brushes
    TFont4DXFReader Font4DXF;
};

// The replayed pages of one export: the object table and the elements in
// record order, page after page (each page starting with its header element).
struct TRecordList {
    std::vector<TObjetDessin> ObjectTable;
    std::deque<TElementDessin> Elements;
    int Count() const { return int(Elements.size()); }
};

// The standard name of a record type; "UNKNOWN" for 0, 69 and above 120.
QString EmrName(uint32_t type);

} // namespace fer
