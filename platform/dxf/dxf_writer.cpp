/*
 * Writes a drawing held in memory, or partly moved out to a spool, as ASCII DXF, and holds the
 * operations that build, scale and measure that drawing beforehand. WriteDXF and ToDxf both go
 * through writeTo, which sets up a TFileWriter; that one gathers the table entries, then emits the
 * sections through TOut, which formats group codes and values into a buffered sink. Handles are
 * numbered as records are written, so tables come before blocks, blocks before entities and
 * entities before objects, and the handle seed in the header is patched last. When an extent is
 * still to be taken, the entities are measured in the pass that writes them and the header is made
 * afterwards.
 */
#include "platform/dxf/dxf_writer.h"

#include "platform/dxf/aci_palette.h"
#include "platform/dxf/dxf_entity_spool.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"

#include <QBuffer>
#include <QHash>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <QDir>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Table names are compared without regard to case, so "Walls" and "WALLS" are one entry throughout
// the writer.
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A name of a table entry with the characters the format forbids made "_".
QString tableName(const QString& name)
{
    // Definitions and the references to them both go through this, so they stay equal after
    // cleaning: "A/B:1" becomes "A_B_1" wherever it is written.
    QString s = name.trimmed();
    for (QChar& c : s)
        if (c.unicode() < 32 || QStringLiteral("<>/\\\":;?*|=`").contains(c))
            c = QLatin1Char('_');
    // A blank name becomes "0", the layer that collectTables puts in the table for certain; an
    // empty current layer or entity layer thus still refers to something that exists.
    return s.isEmpty() ? QStringLiteral("0") : s;
}

// The version of the file layout: R12 (no handles) or later.
bool isR12(const QString& code)
{
    // The digits after the two letters decide: "AC1009" gives 1009 and the old layout, "AC1014"
    // the later one. A code whose digits cannot be read is treated as R12.
    bool ok = false;
    const int n = code.mid(2).toInt(&ok);
    return !ok || n <= 1009;
}

int versionNumber(const QString& code)
{
    // Used to choose the text encoding: the constructor asks for UTF-8 from 1021 on. A code that
    // cannot be read counts as 1014 and so gets the one-byte encoding.
    bool ok = false;
    const int n = code.mid(2).toInt(&ok);
    return ok ? n : 1014;
}

// A bounding box that starts empty. The corners mean nothing while `any` is false: they are zero
// then, and using them would pull the origin into the extent.
struct TBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    void take(double x, double y)
    {
        // A coordinate that is NaN or infinite is left out, since a single one would spoil the
        // whole extent.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        // The first point sets both corners, so a drawing far from the origin gets a box that does
        // not reach back to zero.
        if (!any) {
            minX = maxX = x;
            minY = maxY = y;
            any = true;
            return;
        }
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The box of this one's points and then `b`'s, as if taken one by one.
    void merge(const TBox& b)
    {
        // An empty box adds nothing; its zero corners must not be merged as if they were points.
        if (!b.any)
            return;
        if (!any) {
            *this = b;
            return;
        }
        minX = std::min(minX, b.minX), maxX = std::max(maxX, b.maxX);
        minY = std::min(minY, b.minY), maxY = std::max(maxY, b.maxY);
    }
    // Adds another box moved by (dx, dy). Two opposite corners are enough because the move does
    // not turn the box.
    void take(const TBox& b, double dx, double dy)
    {
        if (!b.any)
            return;
        take(b.minX + dx, b.minY + dy);
        take(b.maxX + dx, b.maxY + dy);
    }
};

// The room a text takes: from its insertion point (or its aligned point),
// each character as wide as the text is high, its height below the baseline
// and a third more above it (whatever its vertical alignment), turned by its angle.
void takeText(TBox& box, const TDxfEntity& e)
{
    // A width factor above 1 enlarges the height used here as well as the width, a smaller one is
    // ignored, and a missing height counts as 1. The result is an estimate made without font
    // metrics.
    const double h = std::max(0.0, e.g40.value_or(1)) * std::max(1.0, e.g41.value_or(1));
    // An empty text still takes the room of one character. For an attribute definition the tag's
    // length is added to that of its text.
    const double w = h * std::max<qsizetype>(1, e.Text.size() + (e.EntityType == QLatin1String("ATTDEF") ? e.TagString.size() : 0));
    const int ha = e.g72.value_or(0), va = e.g73.value_or(0);
    // The same test as in writeText: once a horizontal or vertical alignment is set, the second
    // point (X1, Y1) is the one that places the text.
    const bool aligned = (ha >= 1 && ha <= 5) || (va >= 1 && va <= 3);
    const double x = aligned ? e.X1 : e.X0, y = aligned ? e.Y1 : e.Y0;
    const double a = e.g50.value_or(0) * kPi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // Left-aligned texts run right of their point, centred ones both ways, right-aligned ones left.
    const double from = ha == 1 || ha == 4 ? -w / 2 : ha == 2 ? -w : 0;
    // The four corners of the unturned rectangle are turned about the text's point. A left-aligned
    // text of 5 characters, height 2 and no angle covers x to x + 10 and y - 2 to y + 2.68.
    for (const double u : {from, from + w})
        for (const double v : {-h, h * 1.34}) {
            box.take(x + u * c - v * s, y + u * s + v * c);
        }
}

// The boxes of the blocks the drawing's own entities insert, each taken once
// in a pass over them (by block number).
using TBlockBoxes = QHash<int, TBox>;

// Declared ahead because this and blockBox call each other: a block's box needs its entities, and
// an insert among them needs another block's box.
TBox entitiesBox(const TDXFReader& d, const TDxfCollection<TDxfEntity>& list, int depth, TBlockBoxes* boxes = nullptr);

// The box of a block relative to its base point, so that the caller has just the insertion point
// to add. An unknown or empty block gives an empty box.
TBox blockBox(const TDXFReader& d, const QString& name, int depth, TBlockBoxes* boxes)
{
    TBox b;
    // Ends the recursion for blocks that insert themselves, directly or through others; what lies
    // deeper adds nothing to the box.
    if (depth > 16)
        return b;
    const int index = d.BlockIndexOf(name);
    if (index == 0)
        return b;
    if (boxes)
        if (const auto it = boxes->constFind(index); it != boxes->constEnd())
            return *it;
    const TDxfBlock& block = d.Blocks.Item(index);
    // The cache is not passed down: a box taken inside other blocks may be cut short by the depth
    // limit and must not be stored as the block's full box.
    b = entitiesBox(d, block.Entities, depth + 1);
    if (b.any) {
        // A block with base x = 10 whose lines run from 10 to 30 gets the range 0 to 20; inserted
        // at x = 100 it covers 100 to 120.
        b.minX -= block.X0, b.maxX -= block.X0;
        b.minY -= block.Y0, b.maxY -= block.Y0;
    }
    // Empty boxes are stored too, so a block that draws nothing is not gone through again at each
    // of its inserts.
    if (boxes)
        boxes->insert(index, b);
    return b;
}

// The box around a list of entities. `depth` is 0 for the drawing's own entities and counts the
// blocks entered; it decides whether attribute definitions count and whether the cache of block
// boxes is used.
TBox entitiesBox(const TDXFReader& d, const TDxfCollection<TDxfEntity>& list, int depth, TBlockBoxes* boxes)
{
    TBox box;
    for (const TDxfEntity& e : list) {
        const QString& t = e.EntityType;
        if (t == QLatin1String("POLYLINE")) {
            for (const TDxfVertex& v : e.Vertexes) {
                // The wider of the two widths is allowed for on each side of the vertex, whatever
                // the direction of the line there.
                const double half = std::max(v.g40, v.g41) / 2;
                box.take(v.X0 - half, v.Y0 - half);
                box.take(v.X0 + half, v.Y0 + half);
            }
        } else if (t == QLatin1String("ELLIPSE")) {
            // The ellipse is measured as the circle around its centre through the end of its major
            // axis (X1, Y1, relative to the centre), even when just an arc of it is drawn. An axis
            // of (30, 40) reaches 50 each way.
            const double r = std::hypot(e.X1, e.Y1);
            box.take(e.X0 - r, e.Y0 - r);
            box.take(e.X0 + r, e.Y0 + r);
        } else if (t == QLatin1String("TEXT") || t == QLatin1String("ATTDEF") || t == QLatin1String("ATTRIB")) {
            // A block's attribute definitions are not drawn where it is
            // inserted: its attributes are, which follow the insert.
            if (t == QLatin1String("ATTDEF") && depth > 0)
                continue;
            takeText(box, e);
        } else if (t == QLatin1String("INSERT")) {
            // The insertion point counts in its own right, so an insert of an empty or unknown
            // block still has a place in the extent.
            box.take(e.X0, e.Y0);
            box.take(blockBox(d, e.BlockName, depth, depth == 0 ? boxes : nullptr), e.X0, e.Y0);
        } else {
            // An entity type without a rule of its own counts with its first point; lines add
            // their end and solids their other three corners.
            box.take(e.X0, e.Y0);
            if (t == QLatin1String("LINE") || t == QLatin1String("SOLID"))
                box.take(e.X1, e.Y1);
            if (t == QLatin1String("SOLID")) {
                box.take(e.X2, e.Y2);
                box.take(e.X3, e.Y3);
            }
        }
    }
    return box;
}

// Formats group codes and values into a byte buffer and passes the buffer on to a device. Write
// failures are not reported value by value: they are remembered, and flushBytes or redirect tells
// of them.
class TOut {
public:
    // The text goes to `sink` a few megabytes at a time.
    TOut(int precision, bool utf8, QIODevice& sink)
        : m_precision(std::max(6, std::min(precision, 16))), m_utf8(utf8), m_sink(&sink)
    {
        // Room for the first chunk and the group that may run past it, since code() looks at the
        // size before a group and not within it.
        m_bytes.reserve(kChunk + (1 << 16));
    }
    // What was written so far handed to its sink; the text that follows
    // goes to `sink`, at its end. False when the former sink refused.
    bool redirect(QIODevice& sink)
    {
        // The buffer must go to the former sink before the switch, otherwise its text would end up
        // in the wrong part of the file.
        const bool ok = flushBytes();
        m_sink = &sink;
        // Positions are counted from where the new sink stands, so position() gives an offset that
        // can be sought in that same sink.
        m_written = sink.pos();
        return ok;
    }
    // Where the next byte goes in the whole text.
    qint64 position() const { return m_written + m_bytes.size(); }
    // Everything written so far handed to the sink; false when it refused.
    bool flushBytes()
    {
        if (!m_bytes.isEmpty()) {
            // Once a write falls short, m_ok stays false and later buffers are dropped, even after
            // a redirect. That is why callers may ignore the results in between and test the last
            // one.
            m_ok = m_ok && m_sink->write(m_bytes) == m_bytes.size();
            m_written += m_bytes.size();
            m_bytes.clear();
        }
        return m_ok;
    }

    void code(int c)
    {
        // The test stands at the start of a group, so the buffer is handed over between groups and
        // may grow somewhat past kChunk.
        if (m_bytes.size() >= kChunk)
            flushBytes();
        char buf[16];
        // The code is padded to "  0", " 10" or "330"; a code of four digits gets no padding.
        char* e = std::to_chars(buf, buf + sizeof buf, c).ptr;
        // Group codes right-aligned on three characters, as CAD programs write them.
        for (qsizetype pad = 3 - (e - buf); pad > 0; --pad)
            m_bytes.append(' ');
        m_bytes.append(buf, e - buf);
        m_bytes.append('\n');
    }
    void str(int c, const QString& value)
    {
        code(c);
        appendText(value);
        m_bytes.append('\n');
    }
    void raw(int c, const char* value)
    {
        code(c);
        m_bytes.append(value);
        m_bytes.append('\n');
    }
    // Integers are written without padding or a sign for positive values.
    void integer(int c, long long value)
    {
        code(c);
        char buf[32];
        char* e = std::to_chars(buf, buf + sizeof buf, value).ptr;
        m_bytes.append(buf, e - buf);
        m_bytes.append('\n');
    }
    void real(int c, double value)
    {
        code(c);
        // The format has no way to write NaN or infinity, so these become 0; negative zero is
        // turned into plain zero by the same line.
        if (!std::isfinite(value) || value == 0)
            value = 0;
        // The longest double has 309 digits before the point; with a sign, the point and 16
        // decimals that makes 327 characters, so to_chars cannot run out of room.
        char buf[400];
        int n = int(std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, m_precision).ptr - buf);
        // Trailing zeros left out, one digit kept after the point.
        while (n > 2 && buf[n - 1] == '0' && buf[n - 2] != '.')
            --n;
        // A tiny negative value rounds to minus zero: -0.0000001 at 6 places gives "-0.000000", is
        // trimmed to "-0.0" and loses its sign here. The number is then three characters long.
        if (n == 4 && std::strncmp(buf, "-0.0", 4) == 0)
            std::memmove(buf, buf + 1, size_t(--n));
        m_bytes.append(buf, n);
        m_bytes.append('\n');
    }
    // The three coordinates of a point use codes ten apart: point(11, x, y) writes 11, 21 and 31,
    // with z = 0 unless given.
    void point(int c, double x, double y, double z = 0)
    {
        real(c, x);
        real(c + 10, y);
        real(c + 20, z);
    }
    // Handles are written in hexadecimal with capital letters and no leading zeros: 44 comes out
    // as "2C".
    void handleGroup(int c, unsigned h)
    {
        code(c);
        char buf[16];
        char* e = std::to_chars(buf, buf + sizeof buf, h, 16).ptr;
        for (char* p = buf; p < e; ++p)
            *p = char(std::toupper(static_cast<unsigned char>(*p)));
        m_bytes.append(buf, e - buf);
        m_bytes.append('\n');
    }

private:
    void appendText(const QString& value)
    {
        // A line break inside a value would end it early and shift the pairs of code and value for
        // the rest of the file, so both encodings write a space instead.
        if (m_utf8) {
            QString s = value;
            s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            m_bytes.append(s.toUtf8());
            return;
        }
        // Characters of code page 1252 take one byte (é is E9); others are written as an escape
        // with their code in hexadecimal, so U+0416 becomes \U+0416. A character stored as two
        // UTF-16 units gives two escapes.
        for (QChar ch : value) {
            const char16_t u = ch.unicode();
            if (u == '\r' || u == '\n') {
                m_bytes.append(' ');
            } else if (u < 0x80) {
                m_bytes.append(char(u));
            } else {
                unsigned char b = 0;
                if (unicodeToCp1252(u, b)) {
                    m_bytes.append(char(b));
                } else {
                    char buf[16];
                    const int n = std::snprintf(buf, sizeof buf, "\\U+%04X", unsigned(u));
                    m_bytes.append(buf, n);
                }
            }
        }
    }
    // 4 MiB: the buffer is handed to the sink once it has reached this size.
    static constexpr qsizetype kChunk = 4 << 20;
    QByteArray m_bytes;
    // Decimals after the point, held between 6 and 16 by the constructor.
    int m_precision;
    bool m_utf8;
    QIODevice* m_sink;
    // The sink's position at the last redirect plus what was flushed since; the buffered bytes are
    // not in it, position() adds them.
    qint64 m_written = 0;
    bool m_ok = true;
};

// What one write needs beside the drawing: handles, owners, the entries added.
class TFileWriter {
public:
    TFileWriter(const TDXFReader& d, int precision, double extents[4], double limits[4], const TDxfViewPort& view,
                float celtscale, QIODevice& sink)
        : m_d(d), m_r12(isR12(d.ACADVersion)), m_out(precision, versionNumber(d.ACADVersion) >= 1021, sink),
          m_celtscale(celtscale), m_view(view)
    {
        // Copied because writeDrawingTakingExtents replaces the extent with the one it measures
        // before it writes the header.
        for (int i = 0; i < 4; ++i) {
            m_ext[i] = extents[i];
            m_lim[i] = limits[i];
        }
        // The table entries must be known before the first section: each table states its count
        // ahead of its records, and the tables stand before the entities that name them.
        collectTables();
    }

    // The whole file, to the sink; false when the sink refused a part of it.
    bool writeDrawing()
    {
        // This order is also that of the handles. tables() makes the block records whose handles
        // writeBlocks and entitiesSection then write as owners; header and classes take no handle.
        header();
        classes();
        tables();
        writeBlocks();
        entitiesSection();
        if (!m_r12)
            objects();
        m_out.raw(0, "EOF");
        return m_out.flushBytes();
    }

    // The same file, the drawing's extent taken from the entities as they are
    // written, in the one pass over them: the header that states it is made
    // last. The tables and blocks (which number their handles before the
    // entities do) and the objects wait in memory, the entities in a
    // temporary file, until the header leads them into the sink. The extent
    // is given in `extents`; false when a part could not be written (`why`
    // says it when the temporary file failed).
    bool writeDrawingTakingExtents(QIODevice& sink, double extents[4], bool& hasExtents, QString* why)
    {
        // Held in memory because they must follow a header that cannot be written yet. The
        // entities, which may be far larger, go to a file.
        QByteArray tablesText, objectsText;
        QBuffer tablesOut(&tablesText), objectsOut(&objectsText);
        tablesOut.open(QIODevice::WriteOnly);
        objectsOut.open(QIODevice::WriteOnly);
        QTemporaryFile entitiesOut(QDir::tempPath() + QStringLiteral("/drawing-XXXXXX.dxf"));
        if (!platform::OpenNewTempFile(entitiesOut, why))
            return false;
        // Nothing has been written at this point, so the switch leaves the sink given to the
        // constructor empty.
        m_out.redirect(tablesOut);
        tables();
        writeBlocks();
        m_out.redirect(entitiesOut);
        TBox box;
        TBlockBoxes blocks;
        m_out.raw(0, "SECTION");
        m_out.raw(2, "ENTITIES");
        m_d.ForEachEntityRun([&](const TDxfCollection<TDxfEntity>& run) {
            // Each run is measured and then written, so the entities are read once. The block
            // boxes are shared between the runs, and a block inserted thousands of times is
            // measured a single time.
            box.merge(entitiesBox(m_d, run, 0, &blocks));
            writeEntities(run, m_modelSpace, QString());
        });
        m_out.raw(0, "ENDSEC");
        // Because failures are remembered, this also catches one from an earlier chunk of entities
        // or from the tables.
        if (!m_out.redirect(objectsOut)) {
            if (why)
                *why = entitiesOut.errorString();
            return false;
        }
        if (!m_r12)
            objects();
        m_out.raw(0, "EOF");
        // The objects are flushed into their buffer, and positions count from the sink again, so
        // the place of the handle seed noted by header() is an offset in the final file.
        m_out.redirect(sink);
        // Without a measurable point the extent is written as zeros, and `hasExtents` tells the
        // caller so.
        hasExtents = box.any;
        extents[0] = m_ext[0] = box.minX, extents[1] = m_ext[1] = box.minY;
        extents[2] = m_ext[2] = box.maxX, extents[3] = m_ext[3] = box.maxY;
        header();
        classes();
        // The header has to leave the buffer first: the stored parts are written straight to the
        // sink, past m_out, and would otherwise come before it.
        if (!m_out.flushBytes() || sink.write(tablesText) != tablesText.size() || !entitiesOut.seek(0))
            return false;
        QByteArray chunk;
        for (;;) {
            chunk = entitiesOut.read(4 << 20);
            if (chunk.isEmpty())
                break;
            if (sink.write(chunk) != chunk.size())
                return false;
        }
        // An empty read means either the end or a failure, and the file's error state tells them
        // apart; without this test a cut-off entity section would pass for a whole one.
        if (entitiesOut.error() != QFileDevice::NoError) {
            if (why)
                *why = entitiesOut.errorString();
            return false;
        }
        return sink.write(objectsText) == objectsText.size();
    }

private:
    // Each call uses up a handle, so calls must follow the order in which records are written. The
    // value left at the end is the handle seed.
    unsigned next() { return m_handle++; }
    // The table name of a name, made once.
    const QString& tableNameOf(const QString& raw)
    {
        // The reference handed back points into m_names and may be lost when a new name is added:
        // use it at once or copy it.
        auto it = m_names.constFind(raw);
        if (it == m_names.constEnd())
            it = m_names.insert(raw, tableName(raw));
        return *it;
    }

    // ---- the entries of the tables: the drawing's, then those its entities name.
    void collectTables()
    {
        // The first layer of a name wins, with case ignored. Colour 0 and colours beyond 255
        // either way become 7; a negative one within range is kept, as it marks a layer that is
        // off.
        auto addLayer = [this](const QString& raw, int colour, const QString& lt) {
            const QString& n = tableNameOf(raw);
            const QString key = n.toUpper();
            if (m_layerKeys.contains(key))
                return;
            m_layerKeys.insert(key);
            m_layers.push_back({n, colour == 0 || colour > 255 || colour < -255 ? 7 : colour, lt});
            // Line types named by layers join those named by entities, so that tables() can add
            // the ones nothing defines.
            if (!lt.isEmpty())
                m_lineTypeNames.insert(lt.toUpper());
        };
        addLayer(QStringLiteral("0"), 7, QString());
        for (const TDxfLayer& l : m_d.Layers)
            addLayer(l.LayerName, l.LayerColor, l.LineType);
        // The three standard line types are left out because tables() writes them itself; keeping
        // them here would list them twice. Of equal names the first stays. The pointers lead into
        // the drawing, which must not change meanwhile.
        for (const TDxfLineType& lt : m_d.LineTypes) {
            const QString n = tableNameOf(lt.LineTypeName);
            bool dup = isStandardLineType(n);
            for (const TDxfLineType* o : m_lineTypes)
                dup = dup || sameName(tableNameOf(o->LineTypeName), n);
            if (!dup)
                m_lineTypes.push_back(&lt);
        }
        // m_styles holds names that are already cleaned, so they are compared as they stand. Of
        // styles with equal names the first one is kept.
        for (const TDxfStyle& s : m_d.Styles) {
            const QString n = tableNameOf(s.StyleName);
            bool dup = false;
            for (const TDxfStyle& o : m_styles)
                dup = dup || sameName(o.StyleName, n);
            if (!dup)
                m_styles.push_back({n, s.FontName, s.FontFileName, s.WidthFactor});
        }
        // Neighbouring entities tend to share their names, so the last ones are remembered to save
        // a look-up for each entity.
        QString lastLayer, lastLineType, lastStyle;
        auto visit = [&](const TDxfEntity& e) {
            // The null test lets the first entity through even when its layer is empty; after it
            // an empty layer is remembered as a non-null empty string.
            if (e.LayerName != lastLayer || lastLayer.isNull()) {
                lastLayer = e.LayerName.isNull() ? QStringLiteral("") : e.LayerName;
                addLayer(e.LayerName.isEmpty() ? QStringLiteral("0") : e.LayerName, 7, QString());
            }
            if (!e.LineType.isEmpty() && e.LineType != lastLineType) {
                lastLineType = e.LineType;
                m_lineTypeNames.insert(tableNameOf(e.LineType).toUpper());
            }
            if (!e.TextStyle.isEmpty() && e.TextStyle != lastStyle) {
                lastStyle = e.TextStyle;
                addStyle(e.TextStyle);
            }
        };
        // The entities moved out of memory give their names without being read
        // back (each once, in the order first named: the order the tables
        // take them in), then those in memory.
        if (const TDxfEntityNames* moved = m_d.MovedEntityNames()) {
            for (const QString& layer : moved->Layers)
                addLayer(layer.isEmpty() ? QStringLiteral("0") : layer, 7, QString());
            for (const QString& lineType : moved->LineTypes)
                m_lineTypeNames.insert(tableNameOf(lineType).toUpper());
            for (const QString& style : moved->TextStyles)
                addStyle(style);
        }
        // Entities inside blocks name layers, line types and styles just as those of the drawing
        // do, so they are visited too.
        for (const TDxfEntity& e : m_d.Entities)
            visit(e);
        for (const TDxfBlock& b : m_d.Blocks)
            for (const TDxfEntity& e : b.Entities)
                visit(e);
        // Added after the drawing's own styles, so a STANDARD style the drawing defines keeps its
        // font.
        addStyle(QStringLiteral("STANDARD"));
        if (!m_d.CurrentTextStyle.isEmpty())
            addStyle(m_d.CurrentTextStyle);
        if (!m_d.CurrentLayer.isEmpty())
            addLayer(m_d.CurrentLayer, 7, QString());
        // Blocks: one per name (the first of equal names), named inserts must exist.
        for (const TDxfBlock& b : m_d.Blocks) {
            // Keys are in capitals, as in blockExists and m_blockRecords; these must agree or
            // inserts would be dropped as unknown.
            const QString key = tableNameOf(b.BlockName).toUpper();
            if (!m_blockKeys.contains(key)) {
                m_blocks.push_back(&b);
                m_blockKeys.insert(key);
            }
        }
    }
    // Enters a style that is named but not defined, with the font "Romans" and a width factor of
    // 1. A style already present is left as it is.
    void addStyle(const QString& raw)
    {
        const QString n = tableNameOf(raw);
        for (const TDxfStyle& s : m_styles)
            if (sameName(s.StyleName, n))
                return;
        m_styles.push_back({n, QString(), QStringLiteral("Romans"), 1});
    }
    static bool isStandardLineType(const QString& name)
    {
        return sameName(name, QStringLiteral("BYLAYER")) || sameName(name, QStringLiteral("BYBLOCK")) ||
               sameName(name, QStringLiteral("CONTINUOUS"));
    }
    // Tells writeEntities whether an insert has a block to refer to; one without is not written.
    bool blockExists(const QString& raw) { return m_blockKeys.contains(tableNameOf(raw).toUpper()); }

    // ---- sections
    void header()
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, "HEADER");
        m_out.str(9, QStringLiteral("$ACADVER"));
        m_out.str(1, m_d.ACADVersion);
        if (!m_r12) {
            m_out.str(9, QStringLiteral("$HANDSEED"));
            // Noted before the group so that patchHandseed can find the value. The eight digits
            // hold the place: the seed is known once the last object is numbered, and its
            // replacement has to be just as long.
            m_handseedAt = m_out.position();
            m_out.raw(5, "FFFFFFFF");
        }
        m_out.str(9, QStringLiteral("$DWGCODEPAGE"));
        m_out.raw(3, "ANSI_1252");
        m_out.str(9, QStringLiteral("$INSUNITS"));
        m_out.integer(70, m_d.InsUnits);
        m_out.str(9, QStringLiteral("$INSBASE"));
        m_out.point(10, 0, 0);
        m_out.str(9, QStringLiteral("$EXTMIN"));
        m_out.point(10, m_ext[0], m_ext[1]);
        m_out.str(9, QStringLiteral("$EXTMAX"));
        m_out.point(10, m_ext[2], m_ext[3]);
        m_out.str(9, QStringLiteral("$LIMMIN"));
        m_out.real(10, m_lim[0]);
        m_out.real(20, m_lim[1]);
        m_out.str(9, QStringLiteral("$LIMMAX"));
        m_out.real(10, m_lim[2]);
        m_out.real(20, m_lim[3]);
        m_out.str(9, QStringLiteral("$CELTSCALE"));
        m_out.real(40, m_celtscale > 0 ? m_celtscale : 1.0);
        m_out.str(9, QStringLiteral("$CLAYER"));
        m_out.str(8, tableNameOf(m_d.CurrentLayer));
        m_out.raw(0, "ENDSEC");
    }

    // Opens a table and returns its handle, which its records name as their owner; in R12 it takes
    // no handle and returns 0. `count` must match the records that follow.
    unsigned tableHead(const char* name, int count)
    {
        m_out.raw(0, "TABLE");
        m_out.raw(2, name);
        unsigned h = 0;
        if (!m_r12) {
            h = next();
            m_out.handleGroup(5, h);
            m_out.raw(330, "0");
            m_out.raw(100, "AcDbSymbolTable");
        }
        m_out.integer(70, count);
        return h;
    }
    // Opens a table record. The owner and the subclass markers belong to the later layout, so R12
    // gets the type alone.
    void recordHead(const char* type, unsigned table, const char* subclass, int handleCode = 5)
    {
        m_out.raw(0, type);
        if (!m_r12) {
            m_out.handleGroup(handleCode, next());
            m_out.handleGroup(330, table);
            m_out.raw(100, "AcDbSymbolTableRecord");
            m_out.raw(100, subclass);
        }
    }

    void tables()
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, "TABLES");
        // The view.
        unsigned t = tableHead("VPORT", 1);
        recordHead("VPORT", t, "AcDbViewportTableRecord");
        m_out.raw(2, "*ACTIVE");
        m_out.integer(70, 0);
        m_out.real(10, 0);
        m_out.real(20, 0);
        m_out.real(11, 1);
        m_out.real(21, 1);
        m_out.real(12, m_view.CenterX);
        m_out.real(22, m_view.CenterY);
        m_out.real(13, 0);
        m_out.real(23, 0);
        m_out.real(14, 10);
        m_out.real(24, 10);
        m_out.real(15, 10);
        m_out.real(25, 10);
        m_out.point(16, 0, 0, 1);
        m_out.point(17, 0, 0, 0);
        // A view that was never set has zero sizes; these fallbacks keep the height, the
        // proportion and the lens above zero.
        m_out.real(40, m_view.ViewHeight > 0 ? m_view.ViewHeight : 297);
        m_out.real(41, m_view.AspectRatio > 0 ? m_view.AspectRatio : 1);
        m_out.real(42, m_view.LensLength > 0 ? m_view.LensLength : 50);
        m_out.real(43, 0);
        m_out.real(44, 0);
        m_out.real(50, 0);
        m_out.real(51, 0);
        m_out.raw(0, "ENDTAB");
        // Line types.
        QVector<const TDxfLineType*> extra;
        // Line types that a layer or an entity names but the drawing does not define. They are
        // written below as continuous, so that the reference has an entry to find.
        QStringList missing;
        for (const QString& n : m_lineTypeNames) {
            if (isStandardLineType(n))
                continue;
            bool found = false;
            for (const TDxfLineType* lt : m_lineTypes)
                found = found || sameName(tableNameOf(lt->LineTypeName), n);
            if (!found)
                missing << n;
        }
        // The names come out of a hash set in no fixed order; sorting makes the same drawing give
        // the same file each time.
        missing.sort();
        // The 3 stands for BYBLOCK, BYLAYER and CONTINUOUS, which are written first.
        t = tableHead("LTYPE", 3 + int(m_lineTypes.size()) + int(missing.size()));
        auto lineType = [&](const QString& name, const QString& text, double length,
                            const TDxfCollection<TDxfLineTypeElement>* elements, int flag) {
            recordHead("LTYPE", t, "AcDbLinetypeTableRecord");
            m_out.str(2, name);
            m_out.integer(70, flag);
            m_out.str(3, text);
            m_out.integer(72, 65);
            m_out.integer(73, elements ? elements->Count() : 0);
            m_out.real(40, elements && elements->Count() ? length : 0);
            if (elements)
                for (const TDxfLineTypeElement& e : *elements) {
                    m_out.real(49, e.DashDotSpaceLength);
                    if (!m_r12)
                        m_out.integer(74, 0);
                }
        };
        lineType(QStringLiteral("BYBLOCK"), QString(), 0, nullptr, 0);
        lineType(QStringLiteral("BYLAYER"), QString(), 0, nullptr, 0);
        lineType(QStringLiteral("CONTINUOUS"), QStringLiteral("Solid line"), 0, nullptr, 0);
        for (const TDxfLineType* lt : m_lineTypes) {
            // The pattern length is the sum of the dash lengths whatever was set.
            double total = 0;
            // Gaps are stored as negative lengths, hence the absolute values: a dash of 3, a gap
            // of -0.75, a dot of 0 and a gap of -0.75 make a pattern of 4.5.
            for (const TDxfLineTypeElement& e : lt->LineTypeElements)
                total += std::fabs(e.DashDotSpaceLength);
            lineType(tableNameOf(lt->LineTypeName), lt->DescriptiveText, total, &lt->LineTypeElements, 0);
        }
        for (const QString& n : missing)
            lineType(n, QStringLiteral("Continuous Line"), 0, nullptr, 0);
        m_out.raw(0, "ENDTAB");
        // Layers.
        t = tableHead("LAYER", int(m_layers.size()));
        for (const TDxfLayer& l : m_layers) {
            recordHead("LAYER", t, "AcDbLayerTableRecord");
            m_out.str(2, l.LayerName);
            m_out.integer(70, 0);
            // A negative colour keeps its sign, which marks the layer as switched off.
            m_out.integer(62, l.LayerColor < 0 ? l.LayerColor : std::max(1, std::min(l.LayerColor, 255)));
            m_out.str(6, l.LineType.isEmpty() ? QStringLiteral("CONTINUOUS") : tableNameOf(l.LineType));
        }
        m_out.raw(0, "ENDTAB");
        // Text styles.
        t = tableHead("STYLE", int(m_styles.size()));
        for (const TDxfStyle& s : m_styles) {
            recordHead("STYLE", t, "AcDbTextStyleTableRecord");
            m_out.str(2, s.StyleName);
            m_out.integer(70, 0);
            m_out.real(40, 0);
            m_out.real(41, s.WidthFactor > 0 ? s.WidthFactor : 1);
            m_out.real(50, 0);
            m_out.integer(71, 0);
            m_out.real(42, 2.5);
            // The font's file is preferred, and its name is written when no file is given.
            m_out.str(3, s.FontFileName.isEmpty() ? s.FontName : s.FontFileName);
            m_out.str(4, QString());
        }
        m_out.raw(0, "ENDTAB");
        t = tableHead("VIEW", 0);
        m_out.raw(0, "ENDTAB");
        t = tableHead("UCS", 0);
        m_out.raw(0, "ENDTAB");
        t = tableHead("APPID", 1);
        recordHead("APPID", t, "AcDbRegAppTableRecord");
        m_out.raw(2, "ACAD");
        m_out.integer(70, 0);
        m_out.raw(0, "ENDTAB");
        t = tableHead("DIMSTYLE", 1);
        // The table of dimension styles carries a second subclass marker of its own, and its
        // record gives its handle under code 105 in place of 5.
        if (!m_r12)
            m_out.raw(100, "AcDbDimStyleTable");
        recordHead("DIMSTYLE", t, "AcDbDimStyleTableRecord", 105);
        m_out.raw(2, "STANDARD");
        m_out.integer(70, 0);
        m_out.raw(0, "ENDTAB");
        if (!m_r12) {
            t = tableHead("BLOCK_RECORD", 2 + int(m_blocks.size()));
            auto record = [&](const QString& name) {
                // Reads the handle that recordHead is about to take through its first next(). A
                // handle taken between these two lines would leave the blocks and entities with
                // the wrong owner.
                const unsigned h = m_handle;
                recordHead("BLOCK_RECORD", t, "AcDbBlockTableRecord");
                m_out.str(2, name);
                return h;
            };
            m_modelSpace = record(QStringLiteral("*Model_Space"));
            m_paperSpace = record(QStringLiteral("*Paper_Space"));
            // Stored under the name in capitals, the form in which writeBlocks looks the record
            // up.
            for (const TDxfBlock* b : m_blocks)
                m_blockRecords.insert(tableNameOf(b->BlockName).toUpper(), record(tableNameOf(b->BlockName)));
            m_out.raw(0, "ENDTAB");
        }
        m_out.raw(0, "ENDSEC");
    }

    // Writes the opening of a block under the record that owns it. The name goes out twice, under
    // codes 2 and 3; (x, y) is the base point that inserts place.
    void blockBegin(const QString& name, unsigned record, int flag, double x, double y)
    {
        m_out.raw(0, "BLOCK");
        if (!m_r12) {
            m_out.handleGroup(5, next());
            m_out.handleGroup(330, record);
            m_out.raw(100, "AcDbEntity");
        }
        m_out.raw(8, "0");
        if (!m_r12)
            m_out.raw(100, "AcDbBlockBegin");
        m_out.str(2, name);
        m_out.integer(70, flag);
        m_out.point(10, x, y);
        m_out.str(3, name);
        if (!m_r12)
            m_out.str(1, QString());
    }
    void blockEnd(unsigned record)
    {
        m_out.raw(0, "ENDBLK");
        if (!m_r12) {
            m_out.handleGroup(5, next());
            m_out.handleGroup(330, record);
            m_out.raw(100, "AcDbEntity");
        }
        m_out.raw(8, "0");
        if (!m_r12)
            m_out.raw(100, "AcDbBlockEnd");
    }

    void writeBlocks()
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, "BLOCKS");
        // The later layout expects a block for the model and one for the paper. Both stay empty,
        // as the drawing's entities stand in their own section with the model's record as their
        // owner.
        if (!m_r12) {
            blockBegin(QStringLiteral("*Model_Space"), m_modelSpace, 0, 0, 0);
            blockEnd(m_modelSpace);
            blockBegin(QStringLiteral("*Paper_Space"), m_paperSpace, 0, 0, 0);
            blockEnd(m_paperSpace);
        }
        for (const TDxfBlock* b : m_blocks) {
            const QString blockName = tableNameOf(b->BlockName);
            // In R12 there are no block records, so this is 0; it goes unused, because owners are
            // not written in that layout.
            const unsigned record = m_blockRecords.value(blockName.toUpper());
            // Flag 2 says that the block has attribute definitions. The test is the one
            // writeEntities applies, so a definition without a tag, which is not written, does not
            // raise it.
            bool hasAttDef = false;
            for (const TDxfEntity& e : b->Entities)
                hasAttDef = hasAttDef || (e.EntityType == QLatin1String("ATTDEF") && !e.TagString.trimmed().isEmpty());
            blockBegin(blockName, record, hasAttDef ? 2 : 0, b->X0, b->Y0);
            // The block's name goes along for two reasons: attribute definitions are written
            // inside blocks alone, and an insert of the block in itself is left out.
            writeEntities(b->Entities, record, blockName);
            blockEnd(record);
        }
        m_out.raw(0, "ENDSEC");
    }

    // The section is written without entries, and R12 does not have it.
    void classes()
    {
        if (m_r12)
            return;
        m_out.raw(0, "SECTION");
        m_out.raw(2, "CLASSES");
        m_out.raw(0, "ENDSEC");
    }

    void entitiesSection()
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, "ENTITIES");
        // The runs never part an insert from its attributes.
        m_d.ForEachEntityRun(
            [&](const TDxfCollection<TDxfEntity>& run) { writeEntities(run, m_modelSpace, QString()); });
        m_out.raw(0, "ENDSEC");
    }

    void objects()
    {
        m_out.raw(0, "SECTION");
        m_out.raw(2, "OBJECTS");
        // Both handles are taken first because the root dictionary points to the group dictionary
        // before that one is written.
        const unsigned root = next(), groups = next();
        m_out.raw(0, "DICTIONARY");
        m_out.handleGroup(5, root);
        m_out.raw(330, "0");
        m_out.raw(100, "AcDbDictionary");
        m_out.integer(281, 1);
        m_out.raw(3, "ACAD_GROUP");
        m_out.handleGroup(350, groups);
        m_out.raw(0, "DICTIONARY");
        m_out.handleGroup(5, groups);
        m_out.handleGroup(330, root);
        m_out.raw(100, "AcDbDictionary");
        m_out.integer(281, 1);
        m_out.raw(0, "ENDSEC");
    }

    // ---- entities
    unsigned entityHead(const char* type, const TDxfEntity& e, unsigned owner, const char* subclass,
                        bool lineType = true)
    {
        // The common start of an entity: type, handle, owner, layer, line type, colour and scale,
        // in the order of the format. The handle it returns becomes the owner of vertices and
        // attributes; it is 0 in R12.
        m_out.raw(0, type);
        unsigned h = 0;
        if (!m_r12) {
            h = next();
            m_out.handleGroup(5, h);
            m_out.handleGroup(330, owner);
            m_out.raw(100, "AcDbEntity");
        }
        m_out.str(8, tableNameOf(e.LayerName.isEmpty() ? QStringLiteral("0") : e.LayerName));
        if (lineType && !e.LineType.isEmpty())
            m_out.str(6, tableNameOf(e.LineType));
        // BYLAYER for a negative or out-of-range colour.
        const int colour = e.Color < 0 || e.Color > 256 ? 256 : e.Color;
        // 256, by layer, is what a reader assumes when the group is missing. Colour 0, by block,
        // is written out.
        if (colour != 256)
            m_out.integer(62, colour);
        // A scale of 1 is the default and is left out, as is one that is missing, zero or
        // negative.
        if (lineType && e.LineTypeScale && *e.LineTypeScale > 0 && *e.LineTypeScale != 1.0)
            m_out.real(48, *e.LineTypeScale);
        if (!m_r12 && subclass)
            m_out.raw(100, subclass);
        return h;
    }
    // Closes the vertices of a polyline or the attributes of an insert. `owner` is the handle of
    // that polyline or insert.
    void seqend(unsigned owner, const QString& layer)
    {
        m_out.raw(0, "SEQEND");
        if (!m_r12) {
            m_out.handleGroup(5, next());
            m_out.handleGroup(330, owner);
            m_out.raw(100, "AcDbEntity");
        }
        m_out.str(8, tableNameOf(layer.isEmpty() ? QStringLiteral("0") : layer));
    }

    // A vertex ready to be written, whether it comes from the drawing or from an ellipse broken
    // into chords.
    struct TVertexOut {
        double x, y, startWidth, endWidth, bulge;
    };
    void polyline(const TDxfEntity& e, unsigned owner, const QVector<TVertexOut>& vertices, int flags)
    {
        // A polyline needs two points to draw anything; a shorter one is dropped before it takes a
        // handle.
        if (vertices.size() < 2)
            return;
        const unsigned h = entityHead("POLYLINE", e, owner, "AcDb2dPolyline");
        // Group 66 announces that vertices follow, up to the SEQEND written at the end.
        m_out.integer(66, 1);
        m_out.point(10, 0, 0);
        m_out.integer(70, flags);
        for (const TVertexOut& v : vertices) {
            TDxfEntity ve;
            ve.LayerName = e.LayerName;
            ve.Color = 256;
            m_out.raw(0, "VERTEX");
            if (!m_r12) {
                m_out.handleGroup(5, next());
                m_out.handleGroup(330, h);
                m_out.raw(100, "AcDbEntity");
            }
            m_out.str(8, tableNameOf(e.LayerName.isEmpty() ? QStringLiteral("0") : e.LayerName));
            if (!m_r12) {
                m_out.raw(100, "AcDbVertex");
                m_out.raw(100, "AcDb2dVertex");
            }
            m_out.point(10, v.x, v.y);
            // Widths and the bulge are left out when they are zero, which is the value a missing
            // group stands for.
            if (v.startWidth > 0)
                m_out.real(40, v.startWidth);
            if (v.endWidth > 0)
                m_out.real(41, v.endWidth);
            if (v.bulge != 0)
                m_out.real(42, v.bulge);
            m_out.integer(70, 0);
        }
        seqend(h, e.LayerName);
    }

    // The points of an ellipse's arc, for R12.
    static QVector<TVertexOut> ellipsePoints(const TDxfEntity& e)
    {
        const double mx = e.X1, my = e.Y1;
        const double ratio = e.g40.value_or(1);
        // Start and end are angles of the ellipse's parameter in radians, a full turn when not
        // given.
        double t0 = e.g41.value_or(0), t1 = e.g42.value_or(2 * kPi);
        // An arc may run past zero: from 3π/2 to π/2 the end becomes 5π/2, a sweep of π, drawn
        // with 36 chords.
        while (t1 <= t0)
            t1 += 2 * kPi;
        // 72 chords for a full turn, one for each 5 degrees, and at least 8 for a short arc.
        const int n = std::max(8, int(std::ceil((t1 - t0) / (2 * kPi) * 72)));
        QVector<TVertexOut> v;
        v.reserve(n + 1);
        for (int i = 0; i <= n; ++i) {
            const double t = t0 + (t1 - t0) * i / n;
            const double c = std::cos(t), s = std::sin(t);
            // The minor axis is the major one turned by 90 degrees and shortened by the ratio.
            // With the axis (10, 0), ratio 0.5 and t = π/2 the point lies 5 above the centre.
            v.push_back({e.X0 + mx * c - ratio * my * s, e.Y0 + my * c + ratio * mx * s, 0, 0, 0});
        }
        return v;
    }

    // Writes a text, an attribute or an attribute definition, which share their first groups. The
    // later groups follow a second subclass marker that depends on the kind, so their order
    // matters.
    void writeText(const char* type, const TDxfEntity& e, unsigned owner, bool attribute, bool definition)
    {
        entityHead(type, e, owner, "AcDbText");
        m_out.point(10, e.X0, e.Y0);
        const double height = e.g40.value_or(1);
        m_out.real(40, height > 0 ? height : 1);
        m_out.str(1, e.Text);
        if (e.g50 && *e.g50 != 0)
            m_out.real(50, *e.g50);
        if (e.g41 && *e.g41 > 0)
            m_out.real(41, *e.g41);
        if (!e.TextStyle.isEmpty())
            m_out.str(7, tableNameOf(e.TextStyle));
        const int h = e.g72.value_or(0), v = e.g73.value_or(0);
        // The second point is written just when an alignment uses it; without one the first point
        // places the text.
        const bool aligned = (h >= 1 && h <= 5) || (v >= 1 && v <= 3);
        if (h >= 1 && h <= 5)
            m_out.integer(72, h);
        if (aligned)
            m_out.point(11, e.X1, e.Y1);
        // A plain text ends here. Its vertical alignment goes under code 73, that of an attribute
        // under 74.
        if (!attribute) {
            if (!m_r12)
                m_out.raw(100, "AcDbText");
            if (v >= 1 && v <= 3)
                m_out.integer(73, v);
            return;
        }
        if (!m_r12)
            m_out.raw(100, definition ? "AcDbAttributeDefinition" : "AcDbAttribute");
        if (definition)
            m_out.str(3, e.PromptString);
        // A tag is a single word, so its spaces become "_". The copy keeps the cached name
        // unchanged for its other uses.
        m_out.str(2, QString(tableNameOf(e.TagString)).replace(QLatin1Char(' '), QLatin1Char('_')));
        // Keeps the four lowest flags and clears the others.
        m_out.integer(70, e.g70.value_or(0) & 15);
        if (v >= 1 && v <= 3)
            m_out.integer(74, v);
    }

    // Writes a list of entities under one owner. `block` is the name of the block they belong to,
    // empty for the drawing's own. Types without a branch here are left out.
    void writeEntities(const TDxfCollection<TDxfEntity>& list, unsigned owner, const QString& block)
    {
        const int n = list.Count();
        for (int i = 1; i <= n; ++i) {
            const TDxfEntity& e = list.Item(i);
            const QString& type = e.EntityType;
            if (type == QLatin1String("LINE")) {
                entityHead("LINE", e, owner, "AcDbLine");
                m_out.point(10, e.X0, e.Y0, e.Z0);
                m_out.point(11, e.X1, e.Y1, e.Z1);
            } else if (type == QLatin1String("SOLID")) {
                // Solids are filled, so neither a line type nor its scale is written for them.
                entityHead("SOLID", e, owner, "AcDbTrace", false);
                m_out.point(10, e.X0, e.Y0, e.Z0);
                m_out.point(11, e.X1, e.Y1, e.Z1);
                m_out.point(12, e.X2, e.Y2, e.Z2);
                m_out.point(13, e.X3, e.Y3, e.Z3);
            } else if (type == QLatin1String("POLYLINE")) {
                QVector<TVertexOut> v;
                v.reserve(e.Vertexes.Count());
                for (const TDxfVertex& p : e.Vertexes)
                    v.push_back({p.X0, p.Y0, p.g40, p.g41, p.g42});
                // Of the polyline's flags just the lowest, which closes it, is passed on.
                polyline(e, owner, v, e.g70.value_or(0) & 1);
            } else if (type == QLatin1String("ELLIPSE")) {
                const double major = std::hypot(e.X1, e.Y1);
                const double ratio = e.g40.value_or(1);
                // Written as a negated test so that a NaN length is refused as well as a zero one.
                if (!(major > 1e-9))
                    continue;
                if (m_r12) {
                    // R12 has no ellipses, so this one becomes an open polyline; for a full turn
                    // its last point falls on the first.
                    polyline(e, owner, ellipsePoints(e), 0);
                    continue;
                }
                entityHead("ELLIPSE", e, owner, "AcDbEllipse");
                m_out.point(10, e.X0, e.Y0);
                m_out.point(11, e.X1, e.Y1);
                m_out.point(210, 0, 0, 1);
                // The format wants a ratio above 0 and at most 1, so the sign is dropped and the
                // value is held in that range.
                m_out.real(40, std::max(1e-6, std::min(std::fabs(ratio), 1.0)));
                m_out.real(41, e.g41.value_or(0));
                m_out.real(42, e.g42.value_or(2 * kPi));
            } else if (type == QLatin1String("TEXT")) {
                writeText("TEXT", e, owner, false, false);
            } else if (type == QLatin1String("ATTDEF")) {
                // Definitions belong to blocks, and one without a tag could not be matched with an
                // attribute.
                if (block.isEmpty() || e.TagString.trimmed().isEmpty())
                    continue;
                writeText("ATTDEF", e, owner, true, true);
            } else if (type == QLatin1String("INSERT")) {
                // An insert without its block, or of the block in itself, is dropped. The loop
                // then goes on with the next entity, so the attributes behind it reach the last
                // branch and are written as plain texts.
                if (!blockExists(e.BlockName) || sameName(tableNameOf(e.BlockName), block))
                    continue;
                // The attributes that follow the insert are its own.
                int last = i;
                while (last + 1 <= n && list.Item(last + 1).EntityType == QLatin1String("ATTRIB"))
                    ++last;
                // Announcing attributes, writing them and closing them with SEQEND depend on this
                // one flag; a reader told to expect attributes would otherwise miss the end of the
                // sequence.
                bool any = false;
                for (int k = i + 1; k <= last; ++k)
                    any = any || !list.Item(k).TagString.trimmed().isEmpty();
                const unsigned h = entityHead("INSERT", e, owner, "AcDbBlockReference");
                if (any)
                    m_out.integer(66, 1);
                m_out.str(2, tableNameOf(e.BlockName));
                m_out.point(10, e.X0, e.Y0, e.Z0);
                if (any) {
                    // Attributes without a tag are skipped here. The insert's handle is the owner
                    // of those written.
                    for (int k = i + 1; k <= last; ++k)
                        if (!list.Item(k).TagString.trimmed().isEmpty())
                            writeText("ATTRIB", list.Item(k), h, true, false);
                    seqend(h, e.LayerName);
                }
                // The attributes are done with the insert: for an insert at 4 with attributes at 5
                // and 6 the loop goes on at 7.
                i = last;
            } else if (type == QLatin1String("ATTRIB")) {
                // An attribute without its insert stays readable as a text.
                if (!e.Text.isEmpty())
                    writeText("TEXT", e, owner, false, false);
            }
        }
    }

    // Held by reference, and the lists below point into its line types and blocks, so the drawing
    // must outlive the writer and stay unchanged while it works.
    const TDXFReader& m_d;
    bool m_r12;
    TOut m_out;
    float m_celtscale;
    TDxfViewPort m_view;
    double m_ext[4], m_lim[4];
    // The next free handle.
    unsigned m_handle = 0x20;
    // Where the seed's group starts in the sink; -1 until the header is written, and for R12,
    // which has none.
    qint64 m_handseedAt = -1;
    // Handles of the two records made by tables(), used as owners by the blocks and the drawing's
    // entities; they stay 0 in R12.
    unsigned m_modelSpace = 0, m_paperSpace = 0;
    QHash<QString, unsigned> m_blockRecords;
    std::vector<TDxfLayer> m_layers;
    QVector<const TDxfLineType*> m_lineTypes;
    // In capitals, as they are compared without regard to case.
    QSet<QString> m_lineTypeNames;
    std::vector<TDxfStyle> m_styles;
    QVector<const TDxfBlock*> m_blocks;
    // Raw names with their cleaned form, so that a name shared by many entities is cleaned once.
    QHash<QString, QString> m_names;
    QSet<QString> m_layerKeys;
    QSet<QString> m_blockKeys;

public:
    // The handle seed once everything is numbered, written over its place
    // in the sink; false when the sink refused.
    bool patchHandseed(QIODevice& sink) const
    {
        // R12 has no seed to patch. For the others this must run after the last flush, when the
        // group is in the sink, and the sink must allow seeking.
        if (m_handseedAt < 0)
            return true;
        char buf[16];
        // Eight digits with leading zeros, exactly the length of the placeholder: 0x2F gives
        // "0000002F".
        std::snprintf(buf, sizeof buf, "%08X", m_handle);
        // "  5\nFFFFFFFF\n": the value starts 4 bytes after the group.
        const qint64 end = sink.pos();
        // Goes back to the end afterwards, so that what is written to the sink next does not land
        // in the header.
        return sink.seek(m_handseedAt + 4) && sink.write(buf, 8) == 8 && sink.seek(end);
    }
};

} // namespace

TDXFReader::TDXFReader() = default;
TDXFReader::~TDXFReader() = default;

// Moves the entities in memory to the spool to free their room. Those left behind are numbered
// from 1 again, which matters to callers of AddVertex.
bool TDXFReader::SpoolEntities()
{
    // An extent asked for is of the entities held when it was asked.
    regenNow();
    // A last insert and its attributes stay: the next entities may be more of them.
    int last = Entities.Count();
    // For LINE, INSERT, ATTRIB, ATTRIB this stops at the insert, 2; one step more gives 1, so the
    // line is moved and the other three are kept. Attributes with no insert before them are moved
    // with the rest.
    while (last >= 1 && Entities.Item(last).EntityType == QLatin1String("ATTRIB"))
        --last;
    if (last >= 1 && Entities.Item(last).EntityType == QLatin1String("INSERT"))
        --last;
    else
        last = Entities.Count();
    if (last < 1)
        return true;
    if (!m_spool)
        m_spool = std::make_unique<TDxfEntitySpool>();
    // The entities leave memory after the spool has accepted them; when it refuses, the list is
    // left in place.
    if (!m_spool->Append(Entities, 1, last))
        return false;
    TDxfCollection<TDxfEntity> kept;
    for (int i = last + 1; i <= Entities.Count(); ++i)
        kept.Add() = std::move(Entities.Item(i));
    Entities = std::move(kept);
    return true;
}

void TDXFReader::ForEachEntityRun(const std::function<void(const TDxfCollection<TDxfEntity>&)>& f) const
{
    // The moved entities were added first, so they come first, and the order of the drawing is
    // kept.
    if (m_spool)
        m_spool->ForEachRun(f);
    // This run may be empty, and the callback must cope with that.
    f(Entities);
}

// Null when nothing has been moved, which callers also use as the test for whether entities lie
// outside memory.
const TDxfEntityNames* TDXFReader::MovedEntityNames() const
{
    return m_spool && !m_spool->Empty() ? &m_spool->Names() : nullptr;
}

void TDXFReader::NewDrawing()
{
    Clear();
    ACADVersion = QStringLiteral("AC1014");
    CurrentLayer = QStringLiteral("0");
    CurrentLineType.clear();
    CurrentTextStyle = QStringLiteral("STANDARD");
    CELTSCALE = 1;
}

// Empties the drawing together with what was derived from it. An extent still asked for is
// cancelled, since there is nothing left to measure.
void TDXFReader::Clear()
{
    Layers.Clear();
    LineTypes.Clear();
    Styles.Clear();
    Blocks.Clear();
    Entities.Clear();
    m_spool.reset();
    m_hasExtents = false;
    m_regenPending = false;
    // The index holds block numbers, which mean nothing once the blocks are gone.
    m_blockIndex.clear();
    m_blocksIndexed = 0;
}

// Equal names are not refused here; when the drawing is written, the first layer of a name is the
// one kept.
void TDXFReader::AddLayer(const QString& layerName, int layerColor, const QString& lineType)
{
    TDxfLayer& l = Layers.Add();
    l.LayerName = layerName;
    l.LayerColor = layerColor;
    l.LineType = lineType;
}

// Makes the pattern's elements without setting their lengths, which the caller fills in: dashes
// positive, gaps negative, dots 0.
void TDXFReader::AddLineType(const QString& lineTypeName, int elementsNumber)
{
    TDxfLineType& t = LineTypes.Add();
    t.LineTypeName = lineTypeName;
    for (int i = 0; i < elementsNumber; ++i)
        t.LineTypeElements.Add();
}

void TDXFReader::AddStyle(const QString& styleName, const QString& fontName)
{
    TDxfStyle& s = Styles.Add();
    s.StyleName = styleName;
    s.FontName = fontName;
}

// Several blocks may share a name: BlockNamed and the writer take the first, LastBlockIndexOf
// finds the last.
void TDXFReader::AddBlock(const QString& blockName) { Blocks.Add().BlockName = blockName; }

void TDXFReader::AddEntity(const QString& layerName, int color)
{
    TDxfEntity& e = Entities.Add();
    e.LayerName = layerName;
    e.Color = color;
}

size_t qHash(const TDxfNameKey& key, size_t seed) noexcept
{
    // The characters as the comparison that ignores their case takes them.
    size_t h = seed;
    // Names that differ in case alone count as equal keys and must therefore give the same hash,
    // or look-ups would miss them.
    for (const QChar c : key.Name)
        h = h * 31 + c.toCaseFolded().unicode();
    return h;
}

// The first and last number of the blocks with this name, or {0, 0}. Though const, it brings the
// index up to date, so two threads must not call it on one drawing at the same time.
std::pair<int, int> TDXFReader::blockRange(const QString& blockName) const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The blocks added since the last look-up join the index. A drawing
        // cleared or filled again otherwise since starts it again.
        if (Blocks.Count() < m_blocksIndexed || attempt == 1) {
            m_blockIndex.clear();
            m_blocksIndexed = 0;
        }
        // Just the blocks not yet indexed are read, so adding blocks and looking them up in turn
        // does not go through the whole list each time.
        for (; m_blocksIndexed < Blocks.Count(); ++m_blocksIndexed) {
            const int index = m_blocksIndexed + 1;
            const TDxfNameKey key{Blocks.Item(index).BlockName};
            // The first number stays and the second moves on: for blocks A, B, a the name "A"
            // gives {1, 3}.
            auto it = m_blockIndex.find(key);
            if (it == m_blockIndex.end())
                m_blockIndex.insert(key, {index, index});
            else
                it->second = index;
        }
        const std::pair<int, int> range = m_blockIndex.value(TDxfNameKey{blockName}, {0, 0});
        // Checks that the block found still bears the name. When it does not, the list was changed
        // behind the index, and the second attempt builds it anew.
        if (range.first == 0 || sameName(Blocks.Item(range.first).BlockName, blockName))
            return range;
    }
    return {0, 0};
}

int TDXFReader::BlockIndexOf(const QString& blockName) const { return blockRange(blockName).first; }

int TDXFReader::LastBlockIndexOf(const QString& blockName) const { return blockRange(blockName).second; }

TDxfBlock* TDXFReader::BlockNamed(const QString& blockName)
{
    // Numbers count from 1, and 0 means not found, which becomes a null pointer here.
    const int index = BlockIndexOf(blockName);
    return index > 0 ? &Blocks.Item(index) : nullptr;
}

const TDxfBlock* TDXFReader::BlockNamed(const QString& blockName) const
{
    const int index = BlockIndexOf(blockName);
    return index > 0 ? &Blocks.Item(index) : nullptr;
}

// The entity joins the first block of that name; a missing block throws EDxfWriteError and nothing
// is added.
void TDXFReader::AddBlockEntity(const QString& blockName, const QString& layerName, int color)
{
    TDxfBlock* b = BlockNamed(blockName);
    if (!b)
        throw EDxfWriteError(QStringLiteral("Le bloc \"%1\" n'existe pas.").arg(blockName).toStdString());
    TDxfEntity& e = b->Entities.Add();
    e.LayerName = layerName;
    e.Color = color;
}

// An empty block name means the drawing's own entities in memory. The number counts from 1 within
// that list; one outside it throws before anything is changed.
void TDXFReader::AddVertex(int entityNumber, const QString& blockName)
{
    TDxfCollection<TDxfEntity>* list = &Entities;
    if (!blockName.isEmpty()) {
        TDxfBlock* b = BlockNamed(blockName);
        if (!b)
            throw EDxfWriteError(QStringLiteral("Le bloc \"%1\" n'existe pas.").arg(blockName).toStdString());
        list = &b->Entities;
    }
    if (entityNumber < 1 || entityNumber > list->Count())
        throw EDxfWriteError(QStringLiteral("L'entité %1 n'existe pas.").arg(entityNumber).toStdString());
    list->Item(entityNumber).Vertexes.Add();
}

namespace {

void scaleEntities(TDxfCollection<TDxfEntity>& list, double k)
{
    for (TDxfEntity& e : list)
        ScaleEntity(e, k);
}

} // namespace

// Multiplies the drawing by `k` in place, with what depends on its size: blocks, dash patterns,
// limits, extent and view.
void TDXFReader::ScaleDrawing(double k)
{
    // Zero, negative and NaN factors are ignored, and 1 would change nothing.
    if (!(k > 0) || k == 1)
        return;
    // An extent asked for is of the drawing before it is scaled.
    regenNow();
    scaleEntities(Entities, k);
    // The moved entities are scaled by the spool, so both parts of the drawing keep the same
    // scale.
    if (m_spool)
        m_spool->Scale(k);
    for (TDxfBlock& b : Blocks) {
        // The base point has to follow the block's contents, or its inserts would be displaced.
        b.X0 *= k, b.Y0 *= k;
        scaleEntities(b.Entities, k);
    }
    // Dashes are lengths in drawing units: scaled by 10, a dash of 3 becomes 30 and the line keeps
    // its look.
    for (TDxfLineType& t : LineTypes) {
        t.PatternLength *= k;
        for (TDxfLineTypeElement& e : t.LineTypeElements)
            e.DashDotSpaceLength *= k;
    }
    MinX *= float(k), MaxX *= float(k), MinY *= float(k), MaxY *= float(k);
    m_limMinX *= k, m_limMinY *= k, m_limMaxX *= k, m_limMaxY *= k;
    m_extMinX *= k, m_extMinY *= k, m_extMaxX *= k, m_extMaxY *= k;
    // The height and the centre are lengths; the proportion does not depend on the scale and
    // stays.
    m_viewPort.ViewHeight *= k;
    m_viewPort.CenterX *= k, m_viewPort.CenterY *= k;
}

// Takes the extent at once, reading back moved entities if there are some.
void TDXFReader::Regen()
{
    m_regenPending = true;
    regenNow();
}

void TDXFReader::RegenWhenWritten()
{
    m_regenPending = true;
    // Entities in memory are cheap to measure now. Moved ones would have to be read back just for
    // this, so their extent waits for writeTo, which reads them anyway.
    if (!MovedEntityNames())
        regenNow();
}

// Takes the extent if one is asked for. Methods about to change or use the extent or the entities
// call it first, so that a postponed request gives the same result as an immediate one.
void TDXFReader::regenNow() const
{
    if (!m_regenPending)
        return;
    m_regenPending = false;
    TBox b;
    TBlockBoxes blocks;
    // The block boxes are shared by the runs, so a block inserted in several of them is measured
    // once.
    ForEachEntityRun([&](const TDxfCollection<TDxfEntity>& run) { b.merge(entitiesBox(*this, run, 0, &blocks)); });
    m_hasExtents = b.any;
    m_extMinX = b.minX, m_extMinY = b.minY, m_extMaxX = b.maxX, m_extMaxY = b.maxY;
}

void TDXFReader::ZoomExtents()
{
    regenNow();
    // Without a measured extent the view stays as it was.
    if (!m_hasExtents)
        return;
    // At least 1 each way, so that a single point or a level line gives no zero height and no
    // division by zero. An extent of 200 by 100 from the origin gives height 100, proportion 2 and
    // centre (100, 50).
    const double w = std::max(1.0, m_extMaxX - m_extMinX), h = std::max(1.0, m_extMaxY - m_extMinY);
    m_viewPort.ViewHeight = h;
    m_viewPort.AspectRatio = w / h;
    m_viewPort.CenterX = (m_extMinX + m_extMaxX) / 2;
    m_viewPort.CenterY = (m_extMinY + m_extMaxY) / 2;
}

void TDXFReader::ZoomLimits()
{
    // The same floor of 1 as for the extent, here for limits that are not set or are flat.
    const double w = std::max(1.0, m_limMaxX - m_limMinX), h = std::max(1.0, std::fabs(m_limMaxY - m_limMinY));
    m_viewPort.ViewHeight = h;
    m_viewPort.AspectRatio = w / h;
    m_viewPort.CenterX = (m_limMinX + m_limMaxX) / 2;
    m_viewPort.CenterY = (m_limMinY + m_limMaxY) / 2;
}

// Takes two opposite corners in either order and stores the lower and the upper values apart.
void TDXFReader::SetLimits(double x1, double y1, double x2, double y2)
{
    m_limMinX = std::min(x1, x2), m_limMaxX = std::max(x1, x2);
    m_limMinY = std::min(y1, y2), m_limMaxY = std::max(y1, y2);
}

// Writes the drawing into a sink that must allow seeking, since the handle seed is patched in
// afterwards. False when a part could not be written.
bool TDXFReader::writeTo(QIODevice& sink, int precision, QString* why) const
{
    double ext[4] = {m_extMinX, m_extMinY, m_extMaxX, m_extMaxY};
    double lim[4] = {m_limMinX, m_limMinY, m_limMaxX, m_limMaxY};
    TFileWriter w(*this, precision, ext, lim, m_viewPort, CELTSCALE, sink);
    // Nothing is postponed, so the extent is already known, and the sections can go straight to
    // the sink in their order.
    if (!m_regenPending)
        return w.writeDrawing() && w.patchHandseed(sink);
    // The extent asked for is taken as the entities are written.
    bool any = false;
    const bool written = w.writeDrawingTakingExtents(sink, ext, any, why) && w.patchHandseed(sink);
    m_regenPending = false;
    m_hasExtents = any;
    // The extent found while writing is stored, so that a later write or zoom does not have to
    // measure again.
    m_extMinX = ext[0], m_extMinY = ext[1], m_extMaxX = ext[2], m_extMaxY = ext[3];
    return written;
}

QByteArray TDXFReader::ToDxf(int precision) const
{
    QByteArray bytes;
    // A buffer in memory can be sought, as the patch of the handle seed needs.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeTo(buffer, precision);
    return bytes;
}

// Releases 11 and 12 share one code. A release not listed gives that of release 14.
QString DxfVersionCode(int release)
{
    switch (release) {
    case 2: return QStringLiteral("AC1003");
    case 9: return QStringLiteral("AC1004");
    case 10: return QStringLiteral("AC1006");
    case 11:
    case 12: return QStringLiteral("AC1009");
    case 13: return QStringLiteral("AC1012");
    case 15: return QStringLiteral("AC1015");
    case 18: return QStringLiteral("AC1018");
    case 21: return QStringLiteral("AC1021");
    default: return QStringLiteral("AC1014");
    }
}

// DxfVersionCode has an answer for unknown releases too, so this list is what tells a real one;
// the two must be changed together.
bool IsDxfRelease(int release)
{
    switch (release) {
    case 2: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 18: case 21: return true;
    default: return false;
    }
}

int DxfReleaseOfCode(const QString& code)
{
    // Release 11 is left out because its code is also that of 12: "AC1009" gives 12. The match is
    // exact, and an unknown code gives 14.
    for (const int release : {2, 9, 10, 12, 13, 14, 15, 18, 21})
        if (DxfVersionCode(release) == code)
            return release;
    return 14;
}

void TDXFReader::WriteDXF(const QString& fileName, int dxfVersion, bool, int precision)
{
    // A release that is not in the list leaves the drawing's own version in force.
    if (IsDxfRelease(dxfVersion))
        ACADVersion = DxfVersionCode(dxfVersion);
    m_fileName = fileName;
    // The text goes to a temporary file beside its target as it is made (never
    // whole in memory) and is renamed when whole: a full disk or a kill leaves
    // the previous file, or none. An export is written again by the next
    // run: nothing of it is flushed to the disk.
    TAtomicFile file(fileName);
    file.SetDurability(TDurability::Replaceable);
    QString why;
    // Each step runs if the one before it succeeded, so the file takes its final name after the
    // handle seed is in place.
    const bool written = file.Open() && writeTo(file.File(), precision, &why) && file.Commit();
    if (!written) {
        // The most specific reason is taken first: a failed write, then the atomic file's own
        // message, then that of the temporary entity file. It is read before Abort gives the file
        // up.
        const QString error = file.WriteFailed() ? file.WriteErrorText()
                              : !file.ErrorText().isEmpty() ? file.ErrorText()
                              : !why.isEmpty()              ? why
                                                            : file.File().errorString();
        // The unfinished file is given up before the message looks at the target, so a file found
        // under that name is the previous one.
        file.Abort();
        throw EDxfWriteError(QStringLiteral("Impossible d'écrire le fichier DXF \"%1\" : %2. Aucun fichier n'a été "
                                            "laissé sous ce nom%3.")
                                 .arg(fileName, error,
                                      QFileInfo::exists(fileName) ? QStringLiteral(" autre que le précédent, conservé")
                                                                  : QString())
                                 .toStdString());
    }
}

int TDXFReader::GetACIColor(uint32_t rgbColor)
{
    // Red is in the lowest byte, then green, then blue, the reverse of Qt's order: 0x0000FF is
    // pure red and 0xFF0000 pure blue. Bits above the 24th are ignored.
    const QRgb rgb = qRgb(int(rgbColor & 0xFF), int((rgbColor >> 8) & 0xFF), int((rgbColor >> 16) & 0xFF));
    return AciNearestIndex(rgb);
}

} // namespace platform
