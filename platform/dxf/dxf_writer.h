#pragma once
// A DXF drawing built in memory and written as an ASCII DXF file: layers,
// line types, text styles, blocks with their entities, the drawing's own
// entities and the vertices of its polylines, each in a collection numbered
// from 1 (an item just added is the last one).
//
// The version code (ACADVersion) chooses the file written: "AC1009" and older
// codes give the handle-less R12 layout; "AC1012" to "AC1021" add handles,
// subclass markers, the block records and the objects section. R12 has no
// ellipse: ellipses are written there as polylines along the curve. A
// negative entity colour is written as the layer's (256). Layers, line types
// and text styles that entities name without defining them are added when the
// file is written. The writer knows nothing of pages or metafiles.
#include <QString>
#include <QHash>
#include <QVector>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace platform {

// A failed write of a drawing (the message names the file).
class EDxfWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The version code of a release number: 2 "AC1003", 9 "AC1004", 10
// "AC1006", 11 and 12 "AC1009", 13 "AC1012", 15 "AC1015", 18 "AC1018", 21
// "AC1021", 14 and every other number "AC1014".
QString DxfVersionCode(int release);
// Whether a release number is one of those named above (14 included).
bool IsDxfRelease(int release);
// The release number of a version code (12 for "AC1009"); 14 for a code not named above.
int DxfReleaseOfCode(const QString& code);

// A collection numbered from 1; in the default storage items keep their
// place while others are added (a vector's do not, and it takes no memory
// while empty).
template <class T, class Storage = std::deque<T>>
class TDxfCollection {
public:
    int Count() const { return int(m_items.size()); }
    T& Item(int index) { return m_items.at(size_t(index - 1)); }
    const T& Item(int index) const { return m_items.at(size_t(index - 1)); }
    T& Add() { return m_items.emplace_back(); }
    void Clear() { m_items.clear(); }
    // `count` items: those beyond it dropped, new ones added at the end.
    void Resize(int count) { m_items.resize(size_t(std::max(count, 0))); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Storage m_items;
};

struct TDxfLayer {
    QString LayerName;
    int LayerColor = 7;
    QString LineType;
};

struct TDxfLineTypeElement {
    int Complex = 0, XOffset = 0, YOffset = 0, ShapeNumber = 0;
    double DashDotSpaceLength = 0;
};

struct TDxfLineType {
    QString LineTypeName;
    QString DescriptiveText;
    int AlignmentCode = 65;
    double PatternLength = 0;
    int Flag = 0;
    TDxfCollection<TDxfLineTypeElement> LineTypeElements;
};

struct TDxfStyle {
    QString StyleName;
    QString FontName;
    QString FontFileName;
    double WidthFactor = 1;
};

struct TDxfVertex {
    double X0 = 0, Y0 = 0;
    double g40 = 0, g41 = 0, g42 = 0;
    std::optional<int> Color;
    QString LayerName;
};

// One entity: its type names the groups that count ("LINE" X0-X1, "SOLID"
// X0-X3, "POLYLINE" its vertices, "ELLIPSE" the centre X0, the axis X1, the
// ratio g40 and the parameters g41, g42, "TEXT", "ATTDEF", "ATTRIB" the
// points X0, X1, the height g40, the width g41, the angle g50 and the
// justification g72, g73, "INSERT" the block and its point X0).
struct TDxfEntity {
    QString EntityType;
    QString LayerName;
    int Color = 256;
    QString LineType;
    std::optional<double> LineTypeScale;
    double X0 = 0, X1 = 0, X2 = 0, X3 = 0;
    double Y0 = 0, Y1 = 0, Y2 = 0, Y3 = 0;
    double Z0 = 0, Z1 = 0, Z2 = 0, Z3 = 0;
    std::optional<double> g40, g41, g42, g50;
    std::optional<int> g70, g72, g73;
    // The text of a TEXT, the value of an ATTRIB, the default of an ATTDEF.
    QString Text;
    QString TextStyle;
    QString TagString;
    QString PromptString;
    QString BlockName;
    // Most entities have no vertex: the list takes no memory until it has one.
    TDxfCollection<TDxfVertex, std::vector<TDxfVertex>> Vertexes;
};

// The names entities give their layers, their line types and their text
// styles, each once, in the order first named (null and empty layer names as
// given; line types and styles only when named).
struct TDxfEntityNames {
    std::vector<QString> Layers, LineTypes, TextStyles;
};

struct TDxfBlock {
    QString BlockName;
    double X0 = 0, Y0 = 0;
    int Flag = 0;
    QString LayerName = QStringLiteral("0");
    TDxfCollection<TDxfEntity> Entities;
};

// The view of the drawing.
struct TDxfViewPort {
    double LensLength = 50;
    double ViewHeight = 0;
    double AspectRatio = 1;
    double CenterX = 0, CenterY = 0;
};

class TDxfEntitySpool;

// A block's name as a key of the drawing's index, its case ignored as the
// names of a drawing's tables are.
struct TDxfNameKey {
    QString Name;
    friend bool operator==(const TDxfNameKey& a, const TDxfNameKey& b)
    {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const TDxfNameKey& key, size_t seed = 0) noexcept;

// The drawing (it stands where the CAD writer control of the export stood).
class TDXFReader {
public:
    TDXFReader();
    ~TDXFReader();

    // An empty drawing: no layer, line type, style, block or entity.
    void NewDrawing();
    void Clear();

    // The version code written into the header ("AC1009", "AC1014" ...).
    QString ACADVersion = QStringLiteral("AC1014");
    // The file of the drawing: the last one written, or the one it is made for.
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    // Writes the whole drawing in the version of `dxfVersion` (a release
    // number of DxfVersionCode, which ACADVersion then takes; any other number
    // keeps ACADVersion's code); the entities-only switch is taken as given,
    // precision digits after the point, at least 6. Raises EDxfWriteError;
    // the file keeps its previous content when the write fails.
    void WriteDXF(const QString& fileName, int dxfVersion, bool onlyEntities, int precision);
    // The drawing as the file's text.
    QByteArray ToDxf(int precision = 6) const;

    // The units of the drawing written as $INSUNITS (0 unitless, 4 millimetres).
    int InsUnits = 0;
    // Every length of the drawing multiplied by `k` (points, heights, widths,
    // dash lengths, block bases, the limits and the view): drawing units
    // changed, e.g. tenths of a millimetre into millimetres with 0.1.
    void ScaleDrawing(double k);

    // The extent of what is drawn (Regen: every entity, texts by their height
    // and length, inserts by their block's drawing without its attribute
    // definitions, their attributes by their texts) and the view fitted to it; the limits.
    void Regen();
    // The same extent, taken over the entities moved out of memory as the
    // drawing is next written (in the one pass that writes them), or as soon
    // as it is zoomed, scaled or moves more entities out: what the drawing
    // holds then is what the extent is of. Without moved entities: Regen.
    void RegenWhenWritten();
    void ZoomExtents();
    void ZoomLimits();
    void SetLimits(double x1, double y1, double x2, double y2);
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    TDxfViewPort* ViewPort() { return &m_viewPort; }

    // Settings of later entities.
    QString CurrentLayer = QStringLiteral("0");
    QString CurrentLineType;
    QString CurrentTextStyle = QStringLiteral("STANDARD");
    float CELTSCALE = 1;
    int FontCharset = 1;

    TDxfCollection<TDxfLayer> Layers;
    TDxfCollection<TDxfLineType> LineTypes;
    TDxfCollection<TDxfStyle> Styles;
    TDxfCollection<TDxfBlock> Blocks;
    TDxfCollection<TDxfEntity> Entities;

    void AddLayer(const QString& layerName, int layerColor, const QString& lineType);
    void AddLineType(const QString& lineTypeName, int elementsNumber);
    void AddStyle(const QString& styleName, const QString& fontName);
    void AddBlock(const QString& blockName);
    void AddEntity(const QString& layerName, int color);
    // Raises EDxfWriteError for a block that does not exist.
    void AddBlockEntity(const QString& blockName, const QString& layerName, int color);
    // A vertex of the entity of the drawing (blockName empty) or of the block.
    void AddVertex(int entityNumber, const QString& blockName);
    // The block of that name (ASCII case ignored), or null.
    TDxfBlock* BlockNamed(const QString& blockName);
    const TDxfBlock* BlockNamed(const QString& blockName) const;
    // The number (from 1) of the first block of that name, case ignored; 0
    // when there is none. Looked up by name: blocks keep their names once added.
    int BlockIndexOf(const QString& blockName) const;
    // The same for the last block of that name.
    int LastBlockIndexOf(const QString& blockName) const;

    // The index nearest a Windows colour (0x00BBGGRR); 7 for black.
    static int GetACIColor(uint32_t rgbColor);

    // Moves the drawing's entities out of memory, to a temporary file, but
    // a last insert with the attributes after it (the next entities may add
    // to them); every later use of the drawing's entities (extent, scale,
    // tables, the file written) takes the moved ones first, in their order.
    // False when they cannot be moved (they then stay in memory).
    bool SpoolEntities();
    // Calls `f` with each run of the drawing's entities in their order: the
    // moved ones, then those in memory. Raises EDxfWriteError when the moved
    // ones cannot be read back.
    void ForEachEntityRun(const std::function<void(const TDxfCollection<TDxfEntity>&)>& f) const;
    // The names of the entities moved out of memory (each once, in the order
    // first named); null when none were moved.
    const TDxfEntityNames* MovedEntityNames() const;

private:
    std::unique_ptr<TDxfEntitySpool> m_spool;
    // The file's text written to `sink`; false when the sink refused a part
    // of it (`why`: a reason of its own, when it has one).
    bool writeTo(QIODevice& sink, int precision, QString* why = nullptr) const;
    // The extent asked for by RegenWhenWritten, taken now.
    void regenNow() const;
    QString m_fileName;
    TDxfViewPort m_viewPort;
    // The extent: taken by Regen, or while the drawing is written.
    mutable double m_extMinX = 0, m_extMinY = 0, m_extMaxX = 0, m_extMaxY = 0;
    double m_limMinX = 0, m_limMinY = 0, m_limMaxX = 420, m_limMaxY = 297;
    mutable bool m_hasExtents = false;
    mutable bool m_regenPending = false;
    // The first and the last block of each case-folded name, for the first `m_blocksIndexed`.
    mutable QHash<TDxfNameKey, std::pair<int, int>> m_blockIndex;
    mutable int m_blocksIndexed = 0;
    std::pair<int, int> blockRange(const QString& blockName) const;
};

} // namespace platform
