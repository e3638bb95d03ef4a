#pragma once
// A small self-drawn graph: a few curves on a log-log grid (A against s) or
// a linear one, with movable labels (tags) pointing at a curve or at the X
// axis. It draws into a recorded page (the picture every output plays),
// played into its image `Buffer`, which is copied to its owner's surface.
// The layout the user gives the tags and the scale are kept as a small XML
// document in a byte stream or a file, read back when the same tags are
// made again. The mouse handlers give a cross-hair outside edit mode, and in
// edit mode the selection and dragging of tags.
#include "curves/chart_axis.h"
#include "curves/curve_functions.h"

#include "platform/metafile/metafile.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace fer {

// The scale of an HV/LV chart (A, s), which its document records: each
// chart has its own.
struct THVLVScale {
    double MinX = 100, MaxX = 500000, MinY = 0.001, MaxY = 10000;
};

// A Joule-loss window exists (some pens and fonts depend on it).
bool JouleLossWindowExists();
void SetJouleLossWindowExists(bool exists);

enum class TAlignH { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum class TAlignV { taAlignTop = 0, taAlignBottom = 1, taVerticalCenter = 2 };

struct TVisiblePart {
    int Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
};

struct TCurveHT {
    QString Name;
    TCurve* Curve = nullptr; // the caller's
    TVisiblePart VisiblePart;
    std::vector<QPoint> Pixels;
};

class TGraphHT;

struct TTag {
    int Id = 0;
    QString Name, Text;
    std::uint32_t Color = 0;
    int Position = 0; // 0 left, 90 below, 180 right, 270 above
    TAlignH AlignH = TAlignH::taLeftJustify;
    TAlignV AlignV = TAlignV::taAlignTop;
    double X = 0, Y = 0;
    int Height = 0, Width = 0;
    int ArrowLg = 9;
    QRect Rect, RectArrow;
    QPoint ScreenPoint;
    TCurveHT* CurveHT = nullptr;

    // Draws the tag with its anchor at ScreenPoint (on an image of `clip`).
    void Draw(class QPainter& p, const QRect& clip);
};

class TGraphHT {
public:
    // A graph for a surface of `size` pixels, its document in a byte stream
    // (not owned; may be none) or a file.
    TGraphHT(QSize size, QByteArray* stream, bool logLog);
    TGraphHT(QSize size, const QString& fileName, bool logLog);
    ~TGraphHT();

    // The surface's size changed.
    void SetSize(QSize size) { FSize = size; }
    QSize Size() const { return FSize; }

    // Adds a curve (and its tag when the text is not blank); throws
    // std::invalid_argument for a null curve, a point curve of fewer than 2
    // points or a function without its event.
    void AddCurve(TCurve* curve, const QString& name, const QString& text, double x, double y, bool left,
                  TAlignV alignV, int arrowLg);
    // An axis tag pointing down at X = pos.
    void AddTag(const QString& name, const QString& text, std::uint32_t color, double pos, TAlignH alignH, int arrowLg);
    void SetScaleX(double min, double max, const QString& unit);
    void SetScaleY(double min, double max, const QString& unit);
    void ClearList();
    // Lays out and paints the graph: the page and Buffer.
    void Draw();

    void SaveToStream();
    // Writes the document to the graph's file (none: nothing to do); false,
    // with the reason in `error`, when it could not be written whole.
    bool SaveToFile(QString* error = nullptr);
    QByteArray Document() const;
    void LoadScale();
    void InitMemoryProperties();
    bool Edit() const { return isEdit; }
    void SetEditMode(bool value);
    bool IsModified() const;
    TTag* GetTag(const QString& name);
    TCurveHT* GetCurveHT(const QString& name);
    void UnselectTag() { TagSelected = arrowSelected = nullptr; }

    // The mouse, in the surface's coordinates.
    void MouseMove(QWidget* sender, int x, int y);
    void MouseDown(QWidget* sender, bool left, int x, int y);
    void MouseUp(QWidget* sender, int x, int y);

    const QImage& Buffer() const { return FBuffer; }
    // What the surface shows now (the buffer, or the buffer with the
    // cross-hair or a dragged tag over it).
    const QImage& Shown() const { return FShown; }
    const platform::TMetafile& Page() const { return FPage; }
    const QRect& RectGraph() const { return FRectGraph; }
    const std::vector<std::unique_ptr<TTag>>& Tags() const { return FTags; }
    const std::vector<std::unique_ptr<TCurveHT>>& Curves() const { return FCurves; }

    double xMin = 0.01, xMax = 1000, yMin = 0.01, yMax = 1000;
    // The chart's scale as its document records it (LoadScale reads it back).
    THVLVScale Scale;
    double ScaleX = 0, ScaleY = 0;
    QString UnitX, UnitY;
    bool IsFirstDraw = true;
    TTag* TagSelected = nullptr;
    TTag* arrowSelected = nullptr;
    TTag* TagActif = nullptr;
    bool isMouseDown = false;
    bool FButtonRightClicked = false;

    // Value and pixel on the graph area (r: the area's rectangle or the clip of its image).
    int ValueToPixelX(const QRect& r, double v) const;
    int ValueToPixelY(const QRect& r, double v) const;
    double PixelToValueX(const QRect& r, int p) const;
    double PixelToValueY(const QRect& r, int p) const;

private:
    void InitGraph(bool logLog);
    void ComputeLayout(class QPainter& p);
    void DrawGrid(class QPainter& p);
    void DrawGridLine(class QPainter& p, bool onX, const TAxisTick& tick, const QColor& color);
    void DrawCurve(class QPainter& p, TCurveHT& c, const QRect& r);
    void RasterizeSegment(TCurveHT& c, const QRect& r, QPoint a, QPoint b);
    void ComputeVisiblePart(TCurveHT& c);
    void PlaceAndDrawTag(class QPainter& p, TTag& t, const QRect& r);
    QPoint FindTagAnchor(const TTag& t, QPoint target, bool fitTest) const;
    bool TagFitsAt(const TTag& t, QPoint candidate) const;
    void LoadTagProperties(TTag& t, int index);
    QByteArray ReadDocument() const;
    void DropStream();
    QString Label(double v, bool plain) const;
    // The graph area of the buffer with the curves and tags except a dragged one.
    QImage GraphArea(bool skipDragged);
    void ShowWithDragged();

    QSize FSize;
    QByteArray* FStream = nullptr;
    QString FFileName;
    bool FModeCourbesLogLog = true;
    bool isEdit = false;
    bool FHasMemory = false;
    QString MemoryProperties;
    int FontSize = 8;
    bool FUnitsBold = true, FAxesBold = false;
    QRect FRectGraph;
    int yTextX = 0, xTextY = 0;
    QPoint MousePoint;
    std::vector<std::unique_ptr<TCurveHT>> FCurves;
    std::vector<std::unique_ptr<TTag>> FTags;
    platform::TMetafile FPage;
    QImage FBuffer, FShown;
};

} // namespace fer
