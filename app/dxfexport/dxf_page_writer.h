#pragma once
// The page writer: the record list of replayed pages turned into the layers,
// line types, text styles, blocks and entities of a DXF drawing, record by
// record in page order. The marker comments open and close blocks, switch
// layers, frame folios and carry attributes; the state records set pens,
// brushes, fonts, colours and the world transform; the drawing records become
// lines, polylines, solids, ellipses and texts. Coordinates are the pages'
// logical units with Y negated.
//
// One run is one export. The drawing state starts afresh with each run and
// with each page that a BEGINDXF marker opens.
#include "dxfexport/dxf_declare.h"
#include "dxfexport/dxf_objects.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace fer {

// The wait window the export shows (progress and stop); unset: no window and
// no stop.
struct TDxfWaitHooks {
    std::function<void(const QString& message)> begin;
    std::function<void(int percent)> progress;
    std::function<bool()> cancelled;
    std::function<void(bool all)> end;
};
void SetDxfWaitHooks(const TDxfWaitHooks& hooks);
const TDxfWaitHooks& DxfWaitHooks();

// The ACI number of a Windows colour: its palette number (black 7), else the
// nearest palette entry but 7.
int ColorToACI(uint32_t colorRef);
int DxfColourRule(uint32_t colorRef);

struct TPenSetting {
    TPoint32 Width;
    uint32_t Style = 0;
    QString LType;
    int PenColor = 7;
    int32_t Space = 1;
};
struct TTransformSetting {
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};
struct TTexteSetting {
    int TextColor = 7, TextVAlign = 0, TextHAlign = 0;
    float TextOrientation = 0, TextWidth = 0, TextHeight = 0;
};

struct TDxfDrawingState {
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
    float TextScale = 1;
    TPoint32 PenWidth;
    uint32_t PenStyle = 0;
    int PenColor = 7;
    int32_t Space = 1;
    double LineTypeScale = 1.0;
    double LineWidth = 0;
    int BrushColor = 7;
    int TextColor = 7;
    int TextHAlign = 0, TextVAlign = 0;
    float TextOrientation = 0, TextHeight = 0, TextWidth = 0;
    bool BkTransparent = false;
    TCoordinate CurrentPos;
    bool FigureClosed = false;
    int OpenBlock = 0;
    QStringList OpenBlockStack;
    bool SkipBlockContent = false, DoNothing = false;
    TCoordinate BlockOffset, BaseOffset;
    int BlockColorMode = 0;
    int DxfPage = 0, TableauCount = 0;
    bool InFolio = false, InAttDef = false, InLogoRef = false, InDrawTable = false;
    bool InTextInBlock = true;
    QStringList MarkerParams;
    QStringList LayerNames;
    TAttributs Attributes;
    // Block name (upper case) → its definitions (item 0) and occurrences.
    std::map<QString, TAttributsList> BlockAttributeLists;
    int AttribBlock = 0;
    int AttribOccurrence = 0;
    std::vector<TPenSetting> PenStack;
    std::vector<int> BrushStack;
    std::vector<TTransformSetting> TransformStack;
    std::vector<TTexteSetting> TextStack;

    // The pen, brush, text and transform settings and the save stacks back to
    // their start values (a new page of a dossier).
    void ResetDrawing();
};

class TDxfPageWriter {
public:
    explicit TDxfPageWriter(TDXFReader& dxf) : m_dxf(dxf) {}

    // Consumes the list (left empty whatever happens); -1 when every record
    // was handled. Raises EAbortExportDxfReader when the user stops, and any
    // error of a record, after the clean-up.
    int RecordsToDXF(int openBlock, int pageLayer, std::unique_ptr<TRecordList>& list);

    // A drawing written page by page, each page's records handled (and
    // freed) as soon as they are replayed into `list`, which keeps the
    // objects of the pages: Start once, Add after each page, End after the
    // last. Add raises EAbortExportDxfReader when the user stops (after the
    // clean-up), and any error of a record. The drawing is the one the
    // whole list would give to RecordsToDXF.
    void Start(int openBlock, int pageLayer, TRecordList& list);
    void Add(TRecordList& list);
    void End();

    // One element (the run's set-up done by Begin).
    void Begin(int openBlock, int pageLayer);
    void Handle(TElementDessin& element);
    void Finish();

    TDxfDrawingState S;
    std::vector<TObjetDessin>* ObjectTable = nullptr;

    // The point of the page (Y downwards) in the drawing, and the stored
    // current position (Y negated) in the drawing.
    TCoordinate Transform(double x, double y) const;
    TCoordinate TransformPos(const TCoordinate& pos) const;

private:
    // State records: objects, pens, saved states, text scale
    void stateRecord(TElementDessin& e);
    void selectObject(uint32_t handle);
    void lineTypeOfPen(uint32_t style);
    void restoreDC();
    void recomputeTextScale();
    // Polylines, polygons and curves
    void polyRecord(TElementDessin& e);
    // Rectangles and lines
    void rectangle(TElementDessin& e, bool rounded);
    void lineTo(TElementDessin& e);
    void deleteObject(TElementDessin& e);
    // Ellipses and arcs
    void ellipse(TElementDessin& e);
    void arc(TElementDessin& e, bool to);
    // Paths, comments, markers, blocks and attributes
    void pathRecord(TElementDessin& e);
    void comment(TElementDessin& e);
    void marker(int index, const QString& text);
    void writeInsert(int block, int colour);
    void writeAttributes(int block, const TCoordinate& offset, bool named, TAttributs* occurrence,
                         TAttributs* definitions);
    void push();
    void pop();
    int number(int index) const;
    // Texts
    void text(TElementDessin& e);

    // The entity rule: the new entity of the drawing or the open block, null
    // when nothing is written; `inBlock` tells which.
    platform::TDxfEntity* newEntity(bool& inBlock, bool fill = false);
    TCoordinate place(const TCoordinate& p, bool inBlock) const;
    int blockColour(int colour) const;
    void addVertex(platform::TDxfEntity& entity, bool inBlock, const TCoordinate& p, bool bulge, bool layer);

    TDXFReader& m_dxf;
};

// The page writer's run over a list.
int RecordsToDXF(TDXFReader& dxf, int openBlock, int pageLayer, std::unique_ptr<TRecordList>& list);

} // namespace fer
