/*
 * Turns the text of a DXF drawing into a metafile page in three passes. parseDrawing() reads pairs
 * of code and value into blocks, layers, line types and entities; TFlattener follows the inserts
 * and turns the entities into lines and texts in drawing coordinates; drawPrimitives() paints
 * these in units of 0.1 mm. The extents are settled before the last pass, because the page size,
 * the flip of the y axis and the place of a form's caption depend on them. On failure the
 * functions return false with a message, and the caller's page changes only once the new one is
 * complete.
 */
#include "platform/dxf/dxf_reader.h"

#include "platform/dxf/aci_palette.h"

#include "platform/files/open_file.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platform {

namespace {

// LoadDxfFile() refuses a larger file before reading it into memory.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// Inserts inside inserts deeper than this are not drawn (a block that inserts itself).
constexpr int kMaxInsertDepth = 16;
// Primitives drawn at most (an insert array of a huge count).
constexpr int kMaxPrimitives = 2000000;
constexpr double kPi = 3.14159265358979323846;

struct TGroup {
    int code;
    QString value;
};

// One entity: its type, its groups in file order, and the vertices of an
// old-style polyline or the attributes of an insert.
struct TEntity {
    QString type;
    QVector<TGroup> groups;
    QVector<TEntity> children;

    // Gives the first group with the code, as a pointer into `groups` that holds only until the
    // list changes. Codes that repeat, such as the vertices of an LWPOLYLINE, need a loop over the
    // groups instead.
    const QString* find(int code) const
    {
        for (const TGroup& g : groups)
            if (g.code == code)
                return &g.value;
        return nullptr;
    }
    QString str(int code, const QString& fallback = {}) const
    {
        const QString* v = find(code);
        return v ? *v : fallback;
    }
    // A missing, unreadable or infinite number gives the fallback, so that no such value reaches
    // the geometry.
    double num(int code, double fallback = 0) const
    {
        const QString* v = find(code);
        if (!v)
            return fallback;
        bool ok = false;
        const double d = v->toDouble(&ok);
        return ok && std::isfinite(d) ? d : fallback;
    }
    // The value must be written as a whole number: "1.0" does not convert and gives the fallback.
    int integer(int code, int fallback = 0) const
    {
        const QString* v = find(code);
        if (!v)
            return fallback;
        bool ok = false;
        const int i = v->toInt(&ok);
        return ok ? i : fallback;
    }
};

struct TBlock {
    QPointF base;
    QVector<TEntity> entities;
};

// Names are put in upper case when stored, and each lookup must do the same, so "Murs" and "MURS"
// are one layer. A negative layer colour is kept as read: it marks a layer switched off.
struct TDrawing {
    QHash<QString, TBlock> blocks; // by upper-case name
    QVector<TEntity> entities;
    QHash<QString, int> layerColours; // by upper-case name
    // The line types' patterns, by upper-case name: dashes (positive), gaps
    // (negative) and dots (0), in drawing units.
    QHash<QString, QVector<double>> lineTypes;
    int insUnits = 0;
    QPointF extMin, extMax;
    bool hasExtMin = false, hasExtMax = false;
};

// What the drawing draws, in its own coordinates.
struct TPrimitive {
    bool text = false;
    QPolygonF points;
    bool closed = false;
    QString value;
    QPointF at;
    double height = 0;
    double angle = 0; // degrees, counter-clockwise
    int hAlign = 0;   // 0 left, 1 centre, 2 right
    int vAlign = 0;   // 0 baseline, 1 bottom, 2 middle, 3 top
    int colour = 7;
    int lineWeight = -1; // 0.01 mm
    bool filled = false; // a solid: the outline filled in its colour
    // A form's look: the colour (when valid, over `colour`) and the dash.
    QColor rgb;
    Qt::PenStyle style = Qt::SolidLine;
    // A form's attribute definition: placed once the drawing's size is known.
    bool formCaption = false;
    // A form's caption: its own font.
    std::optional<QFont> font;
};

// The dashes of `line` along `pattern` (dashes positive, gaps negative, dots
// 0), restarted at each polyline; `dashed` false, and no dash, when the
// pattern would make more than `maxDashes` of them.
QVector<QPolygonF> DashedLine(const QPolygonF& line, const QVector<double>& pattern, int maxDashes, bool& dashed)
{
    dashed = false;
    double period = 0, length = 0;
    for (double e : pattern)
        period += std::abs(e);
    for (int i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    // The test estimates the number of elements: a line of 100 with the pattern 3, -0.75 has 26.7
    // periods of 3.75 and so about 53 elements. The minimum period also refuses a pattern made of
    // dots alone, on which the loop in `enter` would never end.
    if (line.size() < 2 || pattern.isEmpty() || period <= 1e-9 || length / period * pattern.size() > maxDashes)
        return {};
    dashed = true;
    const int n = int(pattern.size());
    QVector<QPolygonF> dashes;
    QPolygonF current;
    int element = 0;
    // What remains of the current element; it is carried over the corners, so the pattern does not
    // restart at each vertex.
    double left = 0;
    // The pattern's element `element` begins at `at`; dots are drawn there at once.
    const auto enter = [&](const QPointF& at) {
        while (pattern[element] == 0) {
            dashes << QPolygonF({at, at});
            element = (element + 1) % n;
        }
        left = std::abs(pattern[element]);
        current.clear();
        if (pattern[element] > 0)
            current << at;
    };
    enter(line[0]);
    for (int i = 1; i < line.size(); ++i) {
        QPointF from = line[i - 1];
        const QPointF to = line[i];
        double segment = std::hypot(to.x() - from.x(), to.y() - from.y());
        while (segment > 1e-12) {
            // The element goes on past this vertex. The corner is added to the dash, which then
            // bends with the line.
            if (left > segment) {
                left -= segment;
                if (pattern[element] > 0)
                    current << to;
                break;
            }
            // The element ends inside the segment. With the pattern 3, -0.75 on a line from 0 to
            // 10 the dashes are 0 to 3, 3.75 to 6.75 and 7.5 to 10, the last one cut short by the
            // end of the line.
            const QPointF at = from + (to - from) * (left / segment);
            if (pattern[element] > 0) {
                current << at;
                dashes << current;
            }
            segment -= left;
            from = at;
            element = (element + 1) % n;
            enter(at);
        }
    }
    // The dash still open at the end is kept, unless it has just begun and holds a single point.
    if (pattern[element] > 0 && current.size() > 1)
        dashes << current;
    return dashes;
}

// ---- reading the groups

class TGroupReader {
public:
    explicit TGroupReader(const QString& text) : m_lines(text.split(QLatin1Char('\n'))) {}
    // The next group; false at the end; `bad` when a code is not a number.
    bool next(TGroup& g, bool& bad)
    {
        // A group takes two lines, the code and its value; a single line left over counts as the
        // end.
        if (m_pos + 1 >= m_lines.size())
            return false;
        const QString code = m_lines[m_pos].trimmed();
        // Blank lines at the end of a file are no error, but a blank code with text after it is
        // one.
        if (code.isEmpty() && restIsBlank())
            return false;
        bool ok = false;
        g.code = code.toInt(&ok);
        if (!ok) {
            bad = true;
            return false;
        }
        QString v = m_lines[m_pos + 1];
        // The text was split at line feeds, so a file with CR LF line ends leaves a CR on each
        // value.
        if (v.endsWith(QLatin1Char('\r')))
            v.chop(1);
        // Codes 1 and 3 carry text whose spaces matter: MTEXT pieces are joined end to end, and
        // trimming would glue words together.
        g.value = (g.code == 1 || g.code == 3) ? v : v.trimmed();
        m_pos += 2;
        return true;
    }
    // Goes back by one group; right only just after a next() that returned true.
    void back() { m_pos -= 2; }
    // The position does not move on a bad code, so this is the number, from 1, of the line at
    // fault.
    int line() const { return m_pos + 1; }

private:
    bool restIsBlank() const
    {
        for (int i = m_pos; i < m_lines.size(); ++i)
            if (!m_lines[i].trimmed().isEmpty())
                return false;
        return true;
    }

    QStringList m_lines;
    int m_pos = 0;
};

// The entities of a section or a block up to the 0-group `end` (ENDSEC, ENDBLK).
bool readEntities(TGroupReader& r, const QString& firstType, QVector<TEntity>& out, QString& stop, bool& bad)
{
    // The entities are first collected in one flat list, then grouped. The caller has already read
    // the first "0" group, which is why its type comes in as `firstType`.
    QVector<TEntity> flat;
    TEntity current;
    current.type = firstType;
    TGroup g;
    while (r.next(g, bad)) {
        if (g.code == 0) {
            if (g.value == QLatin1String("ENDSEC") || g.value == QLatin1String("ENDBLK") ||
                g.value == QLatin1String("EOF")) {
                // The end mark is consumed here, so the caller must not look for it again.
                stop = g.value;
                break;
            }
            if (!current.type.isEmpty())
                flat << current;
            current = TEntity{};
            current.type = g.value;
        } else {
            current.groups << g;
        }
    }
    if (bad)
        return false;
    if (!current.type.isEmpty())
        flat << current;
    // Vertices and attributes join their polyline or insert.
    for (int i = 0; i < flat.size(); ++i) {
        TEntity e = flat[i];
        const bool polyline = e.type == QLatin1String("POLYLINE");
        // An insert takes the attributes after it only when its code 66 is 1. Otherwise they stay
        // in the list as entities of their own and are drawn as such.
        const bool insertWithAttributes = e.type == QLatin1String("INSERT") && e.integer(66) == 1;
        if (polyline || insertWithAttributes) {
            const QLatin1String child(polyline ? "VERTEX" : "ATTRIB");
            while (i + 1 < flat.size() && flat[i + 1].type == child)
                e.children << flat[++i];
            // SEQEND closes the children and draws nothing, so it is passed over.
            if (i + 1 < flat.size() && flat[i + 1].type == QLatin1String("SEQEND"))
                ++i;
        }
        out << e;
    }
    return true;
}

// The groups after a "0" group up to the next one.
QVector<TGroup> readGroupsUntilZero(TGroupReader& r, bool& bad)
{
    QVector<TGroup> groups;
    TGroup g;
    while (r.next(g, bad)) {
        if (g.code == 0) {
            // The "0" group belongs to the next record: it is put back so that the caller reads it
            // as the start of that record.
            r.back();
            break;
        }
        groups << g;
    }
    return groups;
}

// Walks the sections one after another, each branch reading up to its own ENDSEC. Unknown sections
// are skipped, and tables other than LTYPE and LAYER are passed over group by group. It fails on a
// code that is not a number or when no section is found, with the line reached in `badLine`.
bool parseDrawing(const QString& text, TDrawing& d, int& badLine)
{
    TGroupReader r(text);
    TGroup g;
    bool bad = false;
    bool sawSection = false;
    while (r.next(g, bad)) {
        if (g.code == 0 && g.value == QLatin1String("EOF"))
            break;
        if (g.code != 0 || g.value != QLatin1String("SECTION"))
            continue;
        sawSection = true;
        if (!r.next(g, bad) || g.code != 2)
            break;
        const QString section = g.value;
        if (section == QLatin1String("HEADER")) {
            QString variable;
            while (r.next(g, bad)) {
                if (g.code == 0 && g.value == QLatin1String("ENDSEC"))
                    break;
                // Code 9 names a variable, and the groups after it belong to that variable until
                // the next 9. So $EXTMIN is followed by 10 for its x and 20 for its y.
                if (g.code == 9) {
                    variable = g.value;
                    continue;
                }
                bool ok = false;
                const double v = g.value.toDouble(&ok);
                if (!ok)
                    continue;
                if (variable == QLatin1String("$EXTMIN") && (g.code == 10 || g.code == 20)) {
                    (g.code == 10 ? d.extMin.rx() : d.extMin.ry()) = v;
                    d.hasExtMin = true;
                } else if (variable == QLatin1String("$EXTMAX") && (g.code == 10 || g.code == 20)) {
                    (g.code == 10 ? d.extMax.rx() : d.extMax.ry()) = v;
                    d.hasExtMax = true;
                } else if (variable == QLatin1String("$INSUNITS") && g.code == 70) {
                    d.insUnits = int(v);
                }
            }
        } else if (section == QLatin1String("TABLES")) {
            while (r.next(g, bad)) {
                if (g.code == 0 && g.value == QLatin1String("ENDSEC"))
                    break;
                if (g.code == 0 && g.value == QLatin1String("LTYPE")) {
                    TEntity type;
                    type.groups = readGroupsUntilZero(r, bad);
                    QVector<double> pattern;
                    // Code 49 repeats, once for each element of the pattern, and the order in the
                    // file is the order along the line.
                    for (const TGroup& element : type.groups)
                        if (element.code == 49) {
                            bool ok = false;
                            const double v = element.value.toDouble(&ok);
                            if (ok && std::isfinite(v))
                                pattern << v;
                        }
                    const QString name = type.str(2);
                    if (!name.isEmpty())
                        d.lineTypes.insert(name.toUpper(), pattern);
                    continue;
                }
                if (g.code == 0 && g.value == QLatin1String("LAYER")) {
                    TEntity layer;
                    layer.groups = readGroupsUntilZero(r, bad);
                    const QString name = layer.str(2);
                    if (!name.isEmpty())
                        d.layerColours.insert(name.toUpper(), layer.integer(62, 7));
                }
            }
        } else if (section == QLatin1String("BLOCKS")) {
            while (r.next(g, bad)) {
                if (g.code == 0 && g.value == QLatin1String("ENDSEC"))
                    break;
                if (g.code == 0 && g.value == QLatin1String("BLOCK")) {
                    TEntity header;
                    header.groups = readGroupsUntilZero(r, bad);
                    TBlock block;
                    block.base = QPointF(header.num(10), header.num(20));
                    TGroup first;
                    QString stop;
                    // The header was read up to the next "0" group, which is either the block's
                    // first entity or, for an empty block, ENDBLK itself. Either way ENDBLK has
                    // been consumed when its remaining groups are read below.
                    if (r.next(first, bad) && first.code == 0 && first.value != QLatin1String("ENDBLK")) {
                        if (!readEntities(r, first.value, block.entities, stop, bad))
                            break;
                    }
                    // The block's end record.
                    readGroupsUntilZero(r, bad);
                    d.blocks.insert(header.str(2).toUpper(), block);
                }
            }
        } else if (section == QLatin1String("ENTITIES")) {
            TGroup first;
            QString stop;
            // When the section is empty, this reads its ENDSEC and leaves nothing more to do.
            if (r.next(first, bad) && first.code == 0 && first.value != QLatin1String("ENDSEC"))
                readEntities(r, first.value, d.entities, stop, bad);
        } else {
            while (r.next(g, bad))
                if (g.code == 0 && g.value == QLatin1String("ENDSEC"))
                    break;
        }
        if (bad)
            break;
    }
    if (bad || !sawSection) {
        badLine = r.line();
        return false;
    }
    return true;
}

// ---- what the entities draw

double unitsToMillimetres(int insUnits)
{
    // Gives the millimetres in one drawing unit, by the code of $INSUNITS. Dashes given in
    // millimetres are divided by it, and the page scale is multiplied by it.
    switch (insUnits) {
    case 1:
        return 25.4; // inches
    case 2:
        return 304.8; // feet
    case 5:
        return 10; // centimetres
    case 6:
        return 1000; // metres
    case 14:
        return 100; // decimetres
    default:
        return 1; // millimetres, or unitless
    }
}

QColor aciColour(int index)
{
    // Colour 7 is the paper's opposite: black on paper; 0 (the block's colour) too.
    return index >= 1 && index <= 255 && index != 7 ? QColor(AciRgb(index)) : QColor(Qt::black);
}

// The text of a paragraph without its formatting codes, one line per paragraph.
QString plainParagraph(QString text)
{
    static const QRegularExpression unicode(QStringLiteral("\\\\[Uu]\\+([0-9A-Fa-f]{4})"));
    static const QRegularExpression withArgument(QStringLiteral("\\\\[ACcFfHhQqTtWwp][^;]*;"));
    static const QRegularExpression toggles(QStringLiteral("\\\\[LlOoKk]"));
    static const QRegularExpression stacked(QStringLiteral("\\\\S([^;]*);"));
    // The order matters: the codes are removed first and a doubled backslash becomes a single one
    // last, so that the result is not taken for a code. "{\fArial;Cote}\Pbas" gives "Cote" and
    // "bas" on two lines. The upper-case \P is a line break, while the lower-case \p takes an
    // argument and is removed.
    text.replace(QLatin1String("\\P"), QLatin1String("\n"));
    text.replace(QLatin1String("\\~"), QLatin1String(" "));
    text.replace(withArgument, QString());
    text.replace(toggles, QString());
    text.replace(stacked, QStringLiteral("\\1"));
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    QRegularExpressionMatch m;
    // Each turn replaces seven characters by one, "\U+00B0" by the degree sign, so the text gets
    // shorter and the loop ends.
    while ((m = unicode.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUShort(nullptr, 16))));
    text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return text;
}

QString plainText(QString text)
{
    static const QRegularExpression unicode(QStringLiteral("\\\\[Uu]\\+([0-9A-Fa-f]{4})"));
    QRegularExpressionMatch m;
    while ((m = unicode.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUShort(nullptr, 16))));
    // "%%c20%%p0.1" becomes "Ø20±0.1". The tripled sign comes last and gives a plain percent sign.
    text.replace(QLatin1String("%%c"), QStringLiteral("Ø"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
    text.replace(QLatin1String("%%%"), QStringLiteral("%"));
    return text;
}

// The dashes of the form line styles, in millimetres: dashes of 12, long
// dashes of 24 and dots of 0.5 line widths with gaps of 3, for lines of 0.25 mm.
QVector<double> StyleDashes(Qt::PenStyle style)
{
    // A solid line gives an empty pattern, which polyline() takes as no dashes.
    switch (style) {
    case Qt::DashLine: return {3, -0.75};
    case Qt::DotLine: return {0, -0.75};
    case Qt::DashDotLine: return {6, -0.75, 0, -0.75};
    case Qt::DashDotDotLine: return {6, -0.75, 0, -0.75, 0, -0.75};
    default: return {};
    }
}

class TFlattener {
public:
    // Keeps references to the drawing and the options, which must outlive it. Dashes are prepared
    // for a form with a line style other than solid; otherwise m_dashes stays empty and lines are
    // drawn whole.
    TFlattener(const TDrawing& d, const TDxfReadOptions& o) : m_d(d), m_options(o)
    {
        // A form's dashes: the drawing's line type of that name, else the style's.
        if (!o.form || o.form->lineStyle == Qt::SolidLine)
            return;
        const QString name = o.form->lineTypeName.toUpper();
        if (!name.isEmpty() && !d.lineTypes.value(name).isEmpty()) {
            // The drawing's own pattern is already in drawing units and is taken as it is.
            m_dashes = d.lineTypes.value(name);
        } else {
            // The built-in patterns are in millimetres and are converted: in a drawing in
            // centimetres the dash of 3 mm becomes 0.3 units.
            m_dashes = StyleDashes(o.form->lineStyle);
            for (double& e : m_dashes)
                e /= unitsToMillimetres(d.insUnits);
        }
        // A scale of zero or less counts as 1, since zero would give a pattern without length.
        const double scale = o.form->lineTypeScale > 0 ? o.form->lineTypeScale : 1.0;
        for (double& e : m_dashes)
            e *= scale;
    }
    QVector<TPrimitive> out;
    // Set when a bound is reached. It ends the loops of entities() and insert() at every depth,
    // and what was collected before stays in `out`.
    bool truncated = false;

    // `t` leads from the coordinates of the list to those of the drawing, and `blockColour` is the
    // colour that entities of colour 0 take. insert() calls back here for a block, one level
    // deeper.
    void entities(const QVector<TEntity>& list, const QTransform& t, int blockColour, int depth)
    {
        for (const TEntity& e : list) {
            // Inserts of inserts multiply: the work has a bound too.
            if (truncated || ++m_visits > kMaxVisits) {
                truncated = true;
                return;
            }
            entity(e, t, blockColour, depth);
        }
    }

private:
    static constexpr qint64 kMaxVisits = 10000000;
    // Dashes of one line at most; a line that would have more is drawn whole.
    static constexpr int kMaxDashes = 20000;
    const TDrawing& m_d;
    const TDxfReadOptions& m_options;
    QVector<double> m_dashes;
    qint64 m_visits = 0;

    // The entity's colour; -1 for an entity of a layer switched off.
    int colourOf(const TEntity& e, int blockColour) const
    {
        // A missing layer name means layer "0", and a layer not in the table has colour 7. The
        // layer is tested first, so an entity on a layer switched off is hidden even when it has a
        // colour of its own.
        const int layer = m_d.layerColours.value(e.str(8, QStringLiteral("0")).toUpper(), 7);
        if (layer < 0)
            return -1;
        // 256, also taken when the code is missing, means the layer's colour, and 0 the insert's.
        // In a block inserted with colour 3, an entity with 62 = 0 is drawn in 3.
        const int c = e.integer(62, 256);
        if (c == 256)
            return layer;
        if (c == 0)
            return blockColour;
        return c < 0 ? -1 : c;
    }

    void add(TPrimitive p)
    {
        if (out.size() >= kMaxPrimitives) {
            truncated = true;
            return;
        }
        out << std::move(p);
    }

    void polyline(const QPolygonF& world, bool closed, const QTransform& t, int colour, int weight)
    {
        // A line needs two points. This also drops what withBulges() gives for an empty or
        // single-vertex polyline.
        if (world.size() < 2)
            return;
        TPrimitive p;
        p.points = t.map(world);
        p.closed = closed;
        p.colour = colour;
        p.lineWeight = weight;
        formLine(p);
        if (!m_dashes.isEmpty()) {
            // The first point is added again, so that the closing side gets dashes too.
            QPolygonF whole = p.points;
            if (closed)
                whole << whole.first();
            bool dashed = false;
            // The points are already in drawing coordinates, so the dashes keep their length when
            // an insert enlarges its block.
            const QVector<QPolygonF> dashes = DashedLine(whole, m_dashes, kMaxDashes, dashed);
            if (dashed) {
                // Each dash becomes a solid line of its own; with the form's pen style it would be
                // dashed a second time. A line with too many dashes skips this and is drawn whole
                // with the pen style.
                p.style = Qt::SolidLine;
                p.closed = false;
                for (const QPolygonF& dash : dashes) {
                    TPrimitive d = p;
                    d.points = dash;
                    add(std::move(d));
                }
                return;
            }
        }
        add(std::move(p));
    }

    // A form's caption font.
    std::optional<QFont> captionFont() const
    {
        // Reads the form without a test, so callers must have checked that there is one.
        const TDxfFormLook& look = *m_options.form;
        QFont f(look.captionFamily.isEmpty() ? QStringLiteral("Arial") : look.captionFamily);
        f.setBold(look.bold);
        f.setItalic(look.italic);
        f.setUnderline(look.underline);
        f.setStrikeOut(look.strikeOut);
        if (look.captionWidthFactor > 0) {
            // QFont takes the stretch in percent, from 1 to 4000: a factor of 0.8 gives 80. A
            // factor of 1 gives 100, the normal width, and is not set.
            const int stretch = std::clamp(int(std::lround(look.captionWidthFactor * 100)), 1, 4000);
            if (stretch != QFont::Unstretched)
                f.setStretch(stretch);
        }
        return f;
    }

    // A form's lines take the picture's look.
    void formLine(TPrimitive& p) const
    {
        if (!m_options.form)
            return;
        // Called after the entity's own weight is set, so the form's wins when it is above zero.
        // An invalid line colour leaves the entity's colour in use.
        p.rgb = m_options.form->lineColour;
        p.style = m_options.form->lineStyle;
        if (m_options.form->lineWeight > 0)
            p.lineWeight = m_options.form->lineWeight;
    }

    static void arcPoints(QPolygonF& points, const QPointF& centre, double rx, double ry, double rotation,
                          double start, double sweep)
    {
        // Steps of at most 5.625 degrees: a quarter turn takes 16 segments and a full circle 64.
        // The points include both ends, n + 1 in all, and a negative sweep runs clockwise.
        const int n = std::clamp(int(std::ceil(std::abs(sweep) / (kPi / 32))), 2, 256);
        const double c = std::cos(rotation), s = std::sin(rotation);
        for (int i = 0; i <= n; ++i) {
            const double a = start + sweep * i / n;
            const double x = rx * std::cos(a), y = ry * std::sin(a);
            points << QPointF(centre.x() + x * c - y * s, centre.y() + x * s + y * c);
        }
    }

    // The vertices of a polyline, each segment after a vertex with a bulge drawn as an arc.
    static QPolygonF withBulges(const QVector<QPointF>& vertices, const QVector<double>& bulges, bool closed)
    {
        QPolygonF points;
        const int n = int(vertices.size());
        // An open line has one segment fewer than vertices; a closed one has a last segment back
        // to the first vertex.
        const int segments = closed ? n : n - 1;
        if (n > 0)
            points << vertices[0];
        for (int i = 0; i < segments; ++i) {
            const QPointF p1 = vertices[i], p2 = vertices[(i + 1) % n];
            // A bulge is the tangent of a quarter of the arc's angle, positive when the arc runs
            // counter-clockwise; value() gives 0 for a missing one.
            const double b = bulges.value(i);
            if (std::abs(b) > 1e-9) {
                const QPointF v = p2 - p1;
                const double chord = std::hypot(v.x(), v.y());
                // Two vertices at the same place have no chord to divide by, so no arc is drawn
                // between them.
                if (chord > 1e-12) {
                    const QPointF normal(-v.y() / chord, v.x() / chord);
                    // The centre lies on the perpendicular through the middle of the chord. From
                    // (0,0) to (2,0) a bulge of 1 gives the centre (1,0) and a half circle below
                    // the chord; a bulge of 0.5 gives (1, 0.75), a radius of 1.25 and a sweep of
                    // about 106 degrees.
                    const QPointF centre = (p1 + p2) / 2 + normal * (chord / 2 * (1 - b * b) / (2 * b));
                    const double r = std::hypot(p1.x() - centre.x(), p1.y() - centre.y());
                    const double start = std::atan2(p1.y() - centre.y(), p1.x() - centre.x());
                    QPolygonF arc;
                    arcPoints(arc, centre, r, r, 0, start, 4 * std::atan(b));
                    // Both ends are dropped, because the vertices themselves are added exactly as
                    // given and would otherwise appear twice.
                    arc.removeFirst();
                    if (!arc.isEmpty())
                        arc.removeLast();
                    points << arc;
                }
            }
            if (i + 1 < n || !closed)
                points << p2;
        }
        return points;
    }

    void text(const QString& raw, const QPointF& at, double height, double angleDeg, int hAlign, int vAlign,
              const QTransform& t, int colour, bool attribute = false)
    {
        QString value = raw;
        // With a form, the text of an attribute is replaced by the form's caption, or left out
        // when the caption is hidden.
        const bool formCaption = attribute && m_options.form;
        if (formCaption) {
            if (!m_options.form->captionVisible)
                return;
            value = m_options.form->caption;
        }
        // The filter may change the text, so the test for a blank one comes after it.
        if (m_options.textFilter)
            m_options.textFilter(value);
        if (value.trimmed().isEmpty() || height <= 0)
            return;
        const double a = angleDeg * kPi / 180;
        const QPointF dir(std::cos(a), std::sin(a)), up(-std::sin(a), std::cos(a));
        const QPointF p = t.map(at);
        // Direction and height are measured on mapped points, so the text follows the turn and
        // scale of its insert. At scale 2 and a rotation of 90, a height of 2.5 becomes 5 and the
        // angle 0 becomes 90.
        const QPointF d = t.map(at + dir) - p;
        const QPointF u = t.map(at + up * height) - p;
        TPrimitive prim;
        prim.text = true;
        prim.value = value;
        prim.at = p;
        prim.height = std::hypot(u.x(), u.y());
        prim.angle = std::atan2(d.y(), d.x()) * 180 / kPi;
        prim.hAlign = hAlign;
        prim.vAlign = vAlign;
        prim.colour = colour;
        if (formCaption) {
            prim.rgb = m_options.form->captionColour;
            prim.font = captionFont();
        }
        add(std::move(prim));
    }

    void entity(const TEntity& e, const QTransform& t, int blockColour, int depth)
    {
        const int colour = colourOf(e, blockColour);
        // Returning here hides an insert with its whole block and its attributes.
        if (colour < 0)
            return;
        const int weight = e.integer(370, -1);
        const QString& type = e.type;
        // Without a fourth corner the third is used in its place, which gives a triangle.
        if (type == QLatin1String("SOLID") || type == QLatin1String("TRACE")) {
            // The corners come in the order 1, 2, 4, 3 around the outline; a
            // triangle repeats its third corner as the fourth.
            const QPolygonF corners({QPointF(e.num(10), e.num(20)), QPointF(e.num(11), e.num(21)),
                                     QPointF(e.num(13, e.num(12)), e.num(23, e.num(22))),
                                     QPointF(e.num(12), e.num(22))});
            TPrimitive p;
            p.points = t.map(corners);
            p.closed = true;
            p.filled = true;
            p.colour = colour;
            p.lineWeight = weight;
            formLine(p);
            add(std::move(p));
        } else if (type == QLatin1String("LINE")) {
            polyline(QPolygonF({QPointF(e.num(10), e.num(20)), QPointF(e.num(11), e.num(21))}), false, t, colour,
                     weight);
        } else if (type == QLatin1String("LWPOLYLINE")) {
            QVector<QPointF> vertices;
            QVector<double> bulges;
            // The vertices are repeated groups, read in file order: a 10 opens a vertex, and the
            // 20 and the 42 after it belong to that vertex. The bulge list grows with the vertex
            // list, so both keep the same length.
            for (const TGroup& g : e.groups) {
                const double v = g.value.toDouble();
                if (g.code == 10) {
                    vertices << QPointF(v, 0);
                    bulges << 0;
                } else if (g.code == 20 && !vertices.isEmpty()) {
                    vertices.last().ry() = v;
                } else if (g.code == 42 && !bulges.isEmpty()) {
                    bulges.last() = std::isfinite(v) ? v : 0;
                }
            }
            const bool closed = e.integer(70) & 1;
            polyline(withBulges(vertices, bulges, closed), closed, t, colour, weight);
        } else if (type == QLatin1String("POLYLINE")) {
            // Meshes and polyface meshes are not drawn.
            if (e.integer(70) & (16 | 64))
                return;
            QVector<QPointF> vertices;
            QVector<double> bulges;
            for (const TEntity& v : e.children) {
                vertices << QPointF(v.num(10), v.num(20));
                bulges << v.num(42);
            }
            const bool closed = e.integer(70) & 1;
            polyline(withBulges(vertices, bulges, closed), closed, t, colour, weight);
        } else if (type == QLatin1String("CIRCLE") || type == QLatin1String("ARC")) {
            const double r = e.num(40);
            if (r <= 0)
                return;
            QPolygonF points;
            const QPointF centre(e.num(10), e.num(20));
            if (type == QLatin1String("CIRCLE")) {
                arcPoints(points, centre, r, r, 0, 0, 2 * kPi);
            } else {
                const double start = e.num(50) * kPi / 180;
                double end = e.num(51, 360) * kPi / 180;
                // Arcs run counter-clockwise, so the end must lie after the start: from 350 to 10
                // degrees the end becomes 370 and the sweep 20. Equal angles give a full turn.
                while (end <= start)
                    end += 2 * kPi;
                arcPoints(points, centre, r, r, 0, start, end - start);
            }
            polyline(points, type == QLatin1String("CIRCLE"), t, colour, weight);
        } else if (type == QLatin1String("ELLIPSE")) {
            // The major axis is given as a vector from the centre, and the minor one as a ratio to
            // it. The axis (0,4) with ratio 0.5 gives radii of 4 and 2, turned by 90 degrees. The
            // start and end are in radians, not in degrees as for an arc.
            const QPointF major(e.num(11), e.num(21));
            const double rx = std::hypot(major.x(), major.y());
            const double ry = rx * e.num(40, 1);
            if (rx <= 0)
                return;
            const double start = e.num(41, 0);
            double end = e.num(42, 2 * kPi);
            while (end <= start)
                end += 2 * kPi;
            QPolygonF points;
            arcPoints(points, QPointF(e.num(10), e.num(20)), rx, ry, std::atan2(major.y(), major.x()), start,
                      end - start);
            polyline(points, std::abs(end - start - 2 * kPi) < 1e-6, t, colour, weight);
        } else if (type == QLatin1String("ATTDEF") && !m_options.form && depth == 0) {
            // A definition outside any block shows its default value (else its tag).
            const QString value = e.str(1);
            // Inside a block and without a form, a definition draws nothing: the insert's
            // attributes carry the text.
            text(plainText(value.isEmpty() ? e.str(2) : value), QPointF(e.num(10), e.num(20)), e.num(40, 2.5),
                 e.num(50), 0, 0, t, colour);
        } else if (type == QLatin1String("ATTDEF") && m_options.form) {
            // A form's caption: placed on the drawing once its size is known.
            const TDxfFormLook& look = *m_options.form;
            if (!look.captionVisible || look.caption.trimmed().isEmpty())
                return;
            // The place stays unset and primitivesBounds() leaves this text out;
            // LoadDxfFromBytes() sets it after the extents are known. The height and angle are the
            // form's own and ignore the transform of the insert.
            TPrimitive prim;
            prim.text = true;
            prim.formCaption = true;
            prim.value = look.caption;
            prim.height = look.captionHeight;
            prim.angle = look.captionRotation;
            prim.hAlign = std::clamp(look.captionAlign, 0, 2);
            prim.colour = colour;
            prim.rgb = look.captionColour;
            prim.font = captionFont();
            add(std::move(prim));
        } else if (type == QLatin1String("TEXT") || type == QLatin1String("ATTRIB")) {
            // An attribute may be invisible; a form's shows the caption instead.
            if (type == QLatin1String("ATTRIB") && (e.integer(70) & 1) && !m_options.form)
                return;
            const int h = e.integer(72);
            // The vertical alignment has code 73 in a TEXT but 74 in an ATTRIB.
            const int v = e.integer(type == QLatin1String("TEXT") ? 73 : 74);
            // The second point counts only when an alignment is set and the point is there;
            // otherwise the text starts at the first one. So 72 = 4 with a point 11 centres the
            // text on that point both ways.
            const bool justified = (h != 0 || v != 0) && e.find(11);
            const QPointF at = justified ? QPointF(e.num(11), e.num(21)) : QPointF(e.num(10), e.num(20));
            // Middle (4) is centred on both axes; aligned (3) and fit (5) start at the first point.
            int hAlign = h == 1 || h == 4 ? 1 : h == 2 ? 2 : 0;
            int vAlign = h == 4 ? 2 : v;
            if (h == 3 || h == 5) {
                hAlign = 0;
                vAlign = 0;
            }
            text(plainText(e.str(1)), h == 3 || h == 5 ? QPointF(e.num(10), e.num(20)) : at, e.num(40, 2.5),
                 e.num(50), hAlign, vAlign, t, colour, type == QLatin1String("ATTRIB"));
        } else if (type == QLatin1String("MTEXT")) {
            QString raw;
            for (const TGroup& g : e.groups)
                if (g.code == 3)
                    raw += g.value;
            // A long text comes in pieces of code 3, with the last piece under code 1.
            raw += e.str(1);
            double angle = e.num(50);
            // The direction can be given as a vector instead of an angle; an angle, when present,
            // wins.
            if (e.find(11) && !e.find(50))
                angle = std::atan2(e.num(21), e.num(11)) * 180 / kPi;
            // The nine attachment points run row by row, from 1 at the top left to 9 at the bottom
            // right, so the quotient by 3 gives the row and the remainder the column.
            const int attachment = std::clamp(e.integer(71, 1), 1, 9);
            const double height = e.num(40, 2.5);
            const QStringList lines = plainParagraph(raw).split(QLatin1Char('\n'));
            const double spacing = height * 5.0 / 3.0 * e.num(44, 1);
            const double block = height + spacing * double(lines.size() - 1);
            // The top of the first line, from the attachment point.
            const int row = (attachment - 1) / 3;
            const double a = angle * kPi / 180;
            const QPointF up(-std::sin(a), std::cos(a));
            // With a height of 3 and two lines the spacing is 5 and the block 8 high; attached at
            // its middle, the first line's top lies 4 above the point and the second's 5 lower
            // than the first's.
            const QPointF top = QPointF(e.num(10), e.num(20)) + up * (row == 0 ? 0 : row == 1 ? block / 2 : block);
            // The place of a line comes from its number, so an empty line, which text() drops,
            // still leaves its gap.
            for (int i = 0; i < lines.size(); ++i)
                text(lines[i], top - up * (spacing * i), height, angle, (attachment - 1) % 3, 3, t, colour);
        } else if (type == QLatin1String("INSERT")) {
            insert(e, t, colour, depth);
        }
    }

    void insert(const TEntity& e, const QTransform& t, int colour, int depth)
    {
        // The attributes stand where they are, in the drawing's coordinates.
        for (const TEntity& attribute : e.children)
            entity(attribute, t, colour, depth);
        // Tested after the attributes, which are drawn even at the deepest level.
        if (depth >= kMaxInsertDepth)
            return;
        const auto it = m_d.blocks.constFind(e.str(2).toUpper());
        if (it == m_d.blocks.constEnd())
            return;
        const TBlock& block = *it;
        // A missing or zero count gives one copy, and the product is held to a million copies for
        // one insert.
        const int columns = std::clamp(e.integer(70, 1), 1, 1000);
        const int rows = std::clamp(e.integer(71, 1), 1, 1000);
        const double dx = e.num(44), dy = e.num(45);
        const double rotation = e.num(50);
        for (int row = 0; row < rows && !truncated; ++row)
            for (int column = 0; column < columns && !truncated; ++column) {
                QTransform local;
                local.translate(-block.base.x(), -block.base.y());
                QTransform scale;
                scale.scale(e.num(41, 1), e.num(42, 1));
                QTransform offset = QTransform::fromTranslate(column * dx, row * dy);
                QTransform rotate;
                rotate.rotate(rotation);
                const QTransform place = QTransform::fromTranslate(e.num(10), e.num(20));
                // Qt applies the leftmost factor first: base point to the origin, scale, place in
                // the array, rotation, insertion point, then the outer transform. With base (1,0),
                // scale 2, rotation 90 and insertion at (10,0), the point (3,0) goes to (2,0),
                // (4,0), (0,4) and (10,4). The array's spacing is turned but not scaled.
                entities(block.entities, local * scale * offset * rotate * place * t, colour, depth + 1);
            }
    }
};

QRectF primitivesBounds(const QVector<TPrimitive>& prims)
{
    // The limits start inside out, so a list without a point leaves x0 above x1 and gives an empty
    // rectangle.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    const auto extend = [&](const QPointF& p) {
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x());
        y1 = std::max(y1, p.y());
    };
    for (const TPrimitive& p : prims) {
        if (p.formCaption)
            continue;
        // A text counts by its anchor alone, since its width is not known here; long texts can
        // reach past the extents.
        if (p.text)
            extend(p.at);
        else
            for (const QPointF& q : p.points)
                extend(q);
    }
    return x0 <= x1 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
}

void drawPrimitives(TMetafile& page, const QVector<TPrimitive>& prims, const QRectF& extents, double k)
{
    TMetafileCanvas mc(page);
    QPainter& painter = mc.painter();
    TCanvas& canvas = mc.canvas();
    // The y axis is turned over: the drawing's grows upwards and the page's downwards. The
    // bottom() of the extents is the highest y, so with extents 0 to 100 and k = 10, y = 100 goes
    // to 0 and y = 0 to 1000.
    const auto toPage = [&](const QPointF& p) {
        return QPoint(int(std::lround((p.x() - extents.left()) * k)), int(std::lround((extents.bottom() - p.y()) * k)));
    };
    painter.setBrush(Qt::NoBrush);
    canvas.SetBkMode(gdi::TRANSPARENT);
    QFont font(QStringLiteral("Arial"));
    for (const TPrimitive& p : prims) {
        const QColor colour = p.rgb.isValid() ? p.rgb : aciColour(p.colour);
        if (!p.text) {
            // Line weights in 0.01 mm; the default is a fine line.
            const int width = p.lineWeight > 0 ? std::max(1, int(std::lround(p.lineWeight / 10.0))) : 2;
            // A weight of 25, which is 0.25 mm, gives 3 page units after rounding. The round caps
            // make a dot, a line of no length, visible.
            painter.setPen(QPen(colour, width, p.style, Qt::RoundCap, Qt::RoundJoin));
            QVector<QPoint> points;
            points.reserve(p.points.size() + 1);
            for (const QPointF& q : p.points)
                points << toPage(q);
            if (p.filled) {
                // The brush is put back afterwards, so that no later shape is filled by it.
                painter.setBrush(colour);
                canvas.Polygon(points);
                painter.setBrush(Qt::NoBrush);
                continue;
            }
            if (p.closed)
                points << points.first();
            canvas.Polyline(points);
            continue;
        }
        // The clamp keeps a tiny text at one unit and a huge one within the range of an int.
        const int height = int(std::lround(std::clamp(p.height * k, 1.0, 100000.0)));
        canvas.SetFont(p.font ? *p.font : font);
        // In GDI a negative height is the height of the characters, without the leading above
        // them.
        canvas.SetFontHeight(-height);
        // The escapement is in tenths of a degree: 45 degrees is 450.
        canvas.SetEscapement(int(std::lround(p.angle * 10)));
        canvas.SetTextColor(colour);
        const uint32_t h = p.hAlign == 1 ? gdi::TA_CENTER : p.hAlign == 2 ? gdi::TA_RIGHT : gdi::TA_LEFT;
        uint32_t v = gdi::TA_BASELINE;
        QPointF at = p.at;
        if (p.vAlign == 1) {
            v = gdi::TA_BOTTOM;
        } else if (p.vAlign == 3) {
            v = gdi::TA_TOP;
        } else if (p.vAlign == 2) {
            // The middle of the letters: the baseline half a height below.
            const double a = p.angle * kPi / 180;
            // The shift follows the text's own upward direction and is made in drawing units,
            // before the conversion to the page. A level text 4 high has its baseline 2 below the
            // point.
            at -= QPointF(-std::sin(a), std::cos(a)) * (p.height / 2);
        }
        canvas.SetTextAlign(h | v);
        const QPoint q = toPage(at);
        canvas.TextOut(q.x(), q.y(), p.value);
    }
    mc.End();
}

QString decode(const QByteArray& bytes)
{
    // UTF-8 is tried first because it can fail; Latin-1 accepts any bytes and would turn UTF-8
    // accents into wrong letters.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

QPointF FormCaptionPlace(const QSizeF& size, double captionHeight, int placeV, int placeH)
{
    // Measured from the lower left corner, y upwards. For a drawing of 100 by 50 and a caption 4
    // high, y is 42 by default, 23 for place 1 and 4.1 for place 2. When the drawing is no taller
    // than three captions, place 2 goes below it, at -8. The x is 1, 50 or 99.9.
    const double h = captionHeight;
    double y = size.height() - 2 * h;
    if (placeV == 1)
        y = (size.height() - h) / 2;
    else if (placeV == 2)
        y = size.height() > 3 * h ? h + 0.1 : -2 * h;
    const double x = placeH == 1 ? size.width() / 2 : placeH == 2 ? size.width() - 0.1 : 1.0;
    return QPointF(x, y);
}

bool LoadDxfFromBytes(const QByteArray& bytes, const QString& name, TMetafile& page, QString* error,
                      const TDxfReadOptions& options)
{
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (bytes.startsWith("AutoCAD Binary DXF"))
        return fail(QStringLiteral("Le dessin %1 est un DXF binaire, que le programme ne lit pas.").arg(name));
    TDrawing drawing;
    int badLine = 0;
    if (!parseDrawing(decode(bytes), drawing, badLine))
        return fail(QStringLiteral("Le dessin %1 n'est pas un fichier DXF lisible (ligne %2).").arg(name).arg(badLine));
    TFlattener flattener(drawing, options);
    // The outermost entities have no insert above them: identity transform, colour 7 in place of a
    // block's, and depth 0.
    flattener.entities(drawing.entities, QTransform(), 7, 0);
    QRectF extents;
    // The header's extents are used only when both corners are given, in the right order and less
    // than 1e12 apart. Otherwise they are worked out from what is drawn.
    if (drawing.hasExtMin && drawing.hasExtMax && drawing.extMax.x() > drawing.extMin.x() &&
        drawing.extMax.y() > drawing.extMin.y() && drawing.extMax.x() - drawing.extMin.x() < 1e12 &&
        drawing.extMax.y() - drawing.extMin.y() < 1e12)
        extents = QRectF(drawing.extMin, drawing.extMax);
    else
        extents = primitivesBounds(flattener.out);
    // One side may be zero, as for a single horizontal line; both at zero leave no size to make a
    // page from.
    if (flattener.out.isEmpty() || (extents.width() <= 0 && extents.height() <= 0))
        return fail(QStringLiteral("Le dessin %1 ne contient rien à dessiner.").arg(name));
    // A form's caption takes its place on the drawing.
    if (options.form)
        for (TPrimitive& p : flattener.out)
            if (p.formCaption) {
                const QPointF at = FormCaptionPlace(extents.size(), p.height, options.form->captionPlaceV,
                                                    options.form->captionPlaceH);
                // The extents' top is the drawing's lowest y.
                p.at = QPointF(extents.left() + at.x(), extents.top() + at.y());
            }
    // 0.1 mm per drawing unit.
    const double k = unitsToMillimetres(drawing.insUnits) * 10;
    // For a width of 2 inches k is 254 and w is 508, or 50.8 mm. The sizes stay doubles until the
    // limit below is passed, so that the conversion to int cannot overflow.
    const double w = std::ceil(extents.width() * k), h = std::ceil(extents.height() * k);
    // Larger than 10 km: not a drawing of a page.
    if (w > 1e8 || h > 1e8)
        return fail(QStringLiteral("Le dessin %1 est trop grand pour être dessiné.").arg(name));
    // Drawn apart and moved into `page` at the end, so a failure above leaves the caller's page as
    // it was.
    TMetafile result;
    // A drawing without height or width still gets a page one unit thick.
    result.SetSize(std::max(1, int(w)), std::max(1, int(h)), 254.0, 254.0);
    result.Description = QFileInfo(name).fileName();
    drawPrimitives(result, flattener.out, extents, k);
    page = std::move(result);
    return true;
}

bool LoadDxfFile(const QString& file, TMetafile& page, QString* error, const TDxfReadOptions& options)
{
    QFile f(file);
    const QString name = QFileInfo(file).fileName();
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Impossible de lire le dessin %1.").arg(file);
        return false;
    }
    if (f.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("Le dessin %1 est trop grand pour être lu.").arg(name);
        return false;
    }
    return LoadDxfFromBytes(f.readAll(), name, page, error, options);
}

} // namespace platform
