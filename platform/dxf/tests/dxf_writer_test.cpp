// The drawing written as a file and read back group by group: R12 has no
// ellipse, so an ellipse's arc is written as a polyline along the curve.
#include "platform/dxf/dxf_writer.h"

#include <QFile>
#include <QPointF>
#include <QTemporaryDir>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The vertices of the first polyline of a file's text, as its 10/20 groups give them.
QVector<QPointF> firstPolyline(const QByteArray& file)
{
    const QStringList lines = QString::fromLatin1(file).split(QLatin1Char('\n'));
    QVector<QPointF> points;
    bool inPolyline = false, inVertex = false;
    double x = 0;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines[i].trimmed(), value = lines[i + 1].trimmed();
        if (code == QLatin1String("0")) {
            if (inPolyline && value == QLatin1String("SEQEND"))
                return points;
            inPolyline = inPolyline || value == QLatin1String("POLYLINE");
            inVertex = inPolyline && value == QLatin1String("VERTEX");
        } else if (inVertex && code == QLatin1String("10")) {
            x = value.toDouble();
        } else if (inVertex && code == QLatin1String("20")) {
            points << QPointF(x, value.toDouble());
        }
    }
    return points;
}

// An ellipse centred on (100, 50), its major axis 40 long turned 30° and its
// minor axis half as long, drawn from parameter 0 to π/2: the arc runs from
// the end of the major axis, counter-clockwise, to the end of the minor axis,
// which lies a quarter turn further (at 120°, 20 long).
TEST(DxfWriterR12, AnArcOfATiltedEllipseEndsWhereItWasDrawn)
{
    TDXFReader dxf;
    dxf.ACADVersion = QStringLiteral("AC1009");
    dxf.AddEntity(QStringLiteral("0"), 7);
    TDxfEntity& e = dxf.Entities.Item(dxf.Entities.Count());
    e.EntityType = QStringLiteral("ELLIPSE");
    e.X0 = 100;
    e.Y0 = 50;
    e.X1 = 40 * std::cos(kPi / 6);
    e.Y1 = 40 * std::sin(kPi / 6);
    e.g40 = 0.5;
    e.g41 = 0;
    e.g42 = kPi / 2;
    const QVector<QPointF> v = firstPolyline(dxf.ToDxf(8));
    ASSERT_GE(v.size(), 3);
    // Start: (100 + 34.641, 50 + 20); end: (100 − 10, 50 + 17.321).
    EXPECT_NEAR(v.front().x(), 134.6410, 1e-3);
    EXPECT_NEAR(v.front().y(), 70.0, 1e-3);
    EXPECT_NEAR(v.back().x(), 90.0, 1e-3);
    EXPECT_NEAR(v.back().y(), 67.3205, 1e-3);
    // Every vertex lies on the ellipse, (u / 40)² + (w / 20)² = 1 in its own
    // axes, on the side of the minor axis the arc turns to (w ≥ 0).
    int off = 0;
    for (const QPointF& p : v) {
        const double dx = p.x() - 100, dy = p.y() - 50;
        const double u = dx * std::cos(kPi / 6) + dy * std::sin(kPi / 6);
        const double w = -dx * std::sin(kPi / 6) + dy * std::cos(kPi / 6);
        off += std::fabs(u * u / 1600 + w * w / 400 - 1.0) > 1e-4 || w < -1e-6 ? 1 : 0;
    }
    EXPECT_EQ(off, 0) << "of " << v.size() << " vertices";
}

// The value of a header variable's point ($EXTMIN, $EXTMAX) in a file's text.
QPointF headerPoint(const QByteArray& file, const char* name)
{
    const QStringList lines = QString::fromLatin1(file).split(QLatin1Char('\n'));
    const int at = int(lines.indexOf(QString::fromLatin1(name)));
    return at < 0 ? QPointF(1e9, 1e9) : QPointF(lines.value(at + 2).toDouble(), lines.value(at + 4).toDouble());
}

// A block of two fields inserted twice, its attribute definitions placed
// where its first insert's fields were (far from its second): the drawing's
// extents hold the frame line and the attributes that follow each insert,
// never the definitions, which no insert draws.
TEST(DxfWriter, TheExtentsAreThoseOfTheInsertsAttributesNotOfTheBlocksDefinitions)
{
    TDXFReader dxf;
    dxf.ACADVersion = QStringLiteral("AC1014");
    dxf.AddBlock(QStringLiteral("FIELDS"));
    for (int i = 0; i < 2; ++i) {
        dxf.AddBlockEntity(QStringLiteral("FIELDS"), QStringLiteral("0"), 7);
        TDxfEntity& d = dxf.Blocks.Item(dxf.Blocks.Count()).Entities.Item(i + 1);
        d.EntityType = QStringLiteral("ATTDEF");
        d.TagString = QStringLiteral("F%1").arg(i);
        d.X0 = -50;
        d.Y0 = 170 + 10 * i;
        d.g40 = 3;
    }
    const auto add = [&dxf](const QString& type, double x, double y) -> TDxfEntity& {
        dxf.AddEntity(QStringLiteral("0"), 7);
        TDxfEntity& e = dxf.Entities.Item(dxf.Entities.Count());
        e.EntityType = type;
        e.X0 = x;
        e.Y0 = y;
        return e;
    };
    TDxfEntity& frame = add(QStringLiteral("LINE"), 0, -287);
    frame.X1 = 200;
    frame.Y1 = -10;
    for (const QPointF at : {QPointF(70, -250), QPointF(30, -70)}) {
        TDxfEntity& insert = add(QStringLiteral("INSERT"), at.x(), at.y());
        insert.BlockName = QStringLiteral("FIELDS");
        TDxfEntity& value = add(QStringLiteral("ATTRIB"), at.x() + 1, at.y() - 5);
        value.TagString = QStringLiteral("F0");
        value.Text = QStringLiteral("A");
        value.g40 = 3;
    }
    dxf.Regen();
    const QByteArray text = dxf.ToDxf(6);
    const QPointF lo = headerPoint(text, "$EXTMIN"), hi = headerPoint(text, "$EXTMAX");
    // The line and the attributes' letters (3 high, 3 wide; the box of a
    // letter: 3 below its point, 4.02 above it).
    EXPECT_NEAR(lo.x(), 0, 1e-9);
    EXPECT_NEAR(lo.y(), -287, 1e-9);
    EXPECT_NEAR(hi.x(), 200, 1e-9);
    EXPECT_NEAR(hi.y(), -10, 1e-9);
}

// A drawing larger than what the writer holds before passing it on: the
// file holds the same text as the drawing's, its handle seed above every
// handle written.
TEST(DxfWriter, ALargeDrawingsFileIsItsTextWithItsHandleSeed)
{
    TDXFReader dxf;
    dxf.ACADVersion = QStringLiteral("AC1014");
    for (int i = 0; i < 60000; ++i) {
        dxf.AddEntity(QStringLiteral("0"), 7);
        TDxfEntity& e = dxf.Entities.Item(dxf.Entities.Count());
        e.EntityType = QStringLiteral("TEXT");
        e.X0 = i;
        e.Y0 = -i;
        e.g40 = 2.5;
        e.Text = QStringLiteral("Texte %1 é").arg(i);
    }
    const QByteArray text = dxf.ToDxf(6);
    ASSERT_GT(text.size(), 6 << 20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.dxf"));
    dxf.WriteDXF(path, 14, false, 6);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == text);
    // "$HANDSEED" then "  5" and the seed in hexadecimal, above the last handle ("  5" groups).
    const QStringList lines = QString::fromLatin1(text).split(QLatin1Char('\n'));
    const int at = int(lines.indexOf(QStringLiteral("$HANDSEED")));
    ASSERT_GT(at, 0);
    bool ok = false;
    const uint seed = lines.value(at + 2).toUInt(&ok, 16);
    ASSERT_TRUE(ok) << lines.value(at + 2).toStdString();
    uint highest = 0;
    for (int i = at + 3; i + 1 < lines.size(); ++i)
        if (lines[i] == QLatin1String("  5"))
            highest = std::max(highest, lines[i + 1].toUInt(nullptr, 16));
    EXPECT_GT(seed, highest);
    EXPECT_GT(highest, 60000u);
}

} // namespace

namespace {

// Entities of every kind, names null, empty and set, optional groups on and
// off, vertices with and without their colour; the n-th of them varies with n.
void AddEntities(TDXFReader& d, int from, int count)
{
    static const char* const kTypes[] = {"LINE", "SOLID", "POLYLINE", "ELLIPSE", "TEXT", "INSERT", "ATTRIB", "ATTRIB"};
    for (int n = from; n < from + count; ++n) {
        TDxfEntity& e = d.Entities.Add();
        e.EntityType = QString::fromLatin1(kTypes[n % 8]);
        e.LayerName = n % 3 == 0 ? QString() : n % 3 == 1 ? QStringLiteral("") : QStringLiteral("COUCHE%1").arg(n % 4);
        e.Color = n % 5 == 0 ? -1 : n % 256;
        e.LineType = n % 4 == 0 ? QStringLiteral("DASHED") : QString();
        if (n % 6 == 0)
            e.LineTypeScale = 0.5 + n;
        e.X0 = n * 1.25, e.Y0 = -n * 0.5, e.X1 = n + 10.1, e.Y1 = n * 0.3 + 1, e.X2 = 1.0 / (n + 1), e.Y3 = -0.0;
        e.g40 = 0.25 + n % 7;
        if (n % 2)
            e.g41 = 0.8;
        if (e.EntityType == QLatin1String("ELLIPSE"))
            e.g42 = 3.0;
        e.g72 = n % 3;
        if (n % 4 == 1)
            e.g73 = 2;
        if (n % 5 == 2)
            e.g50 = 15.0 * n;
        if (n % 7 == 3)
            e.g70 = n % 4;
        if (n % 9 == 4)
            e.PromptString = QStringLiteral("Valeur");
        e.Text = QStringLiteral("Texte n\u00B0%1 \u20AC").arg(n);
        e.TextStyle = n % 2 ? QStringLiteral("STANDARD") : QString();
        e.TagString = e.EntityType == QLatin1String("ATTRIB") ? QStringLiteral("CI103") : QString();
        e.BlockName = QStringLiteral("SYM%1").arg(n % 3);
        if (e.EntityType == QLatin1String("POLYLINE"))
            for (int v = 0; v < 3; ++v) {
                TDxfVertex& x = e.Vertexes.Add();
                x.X0 = n + v, x.Y0 = v * 0.5, x.g40 = v, x.g41 = 0.1 * v, x.g42 = v == 1 ? 0.4 : 0;
                if (v == 2)
                    x.Color = 3;
                x.LayerName = e.LayerName;
            }
    }
}

} // namespace

// Moved out of memory as the drawing grows, in runs of several sizes, the
// entities come back as they were (in their order, every member, scaled as
// the drawing is), and the file written is the one of the drawing kept
// whole, in each version; its extent taken as it is written is the same.
TEST(DxfWriter, EntitiesMovedOutOfMemoryWriteTheSameFile)
{
    for (const char* version : {"AC1009", "AC1014", "AC1021"}) {
        TDXFReader whole, moved, late;
        for (TDXFReader* d : {&whole, &moved, &late}) {
            d->NewDrawing();
            d->ACADVersion = QString::fromLatin1(version);
            for (const QString& block : {QStringLiteral("SYM0"), QStringLiteral("SYM1"), QStringLiteral("SYM2")}) {
                d->AddBlock(block);
                d->AddBlockEntity(block, QStringLiteral("0"), 7);
                TDxfEntity& line = d->Blocks.Item(d->Blocks.Count()).Entities.Item(1);
                line.EntityType = QStringLiteral("LINE");
                line.X1 = 5 + d->Blocks.Count();
                line.Y1 = -3;
            }
        }
        int from = 0;
        for (const int count : {50, 30, 70, 50}) {
            for (TDXFReader* d : {&whole, &moved, &late})
                AddEntities(*d, from, count);
            from += count;
            ASSERT_TRUE(moved.SpoolEntities());
            ASSERT_TRUE(late.SpoolEntities());
        }
        // An insert and its attributes, last, stay in memory.
        EXPECT_LE(moved.Entities.Count(), 3);
        for (TDXFReader* d : {&whole, &moved, &late})
            d->ScaleDrawing(0.1);
        whole.Regen();
        moved.Regen();
        late.RegenWhenWritten();
        std::vector<const TDxfEntity*> kept;
        for (const TDxfEntity& e : whole.Entities)
            kept.push_back(&e);
        std::size_t i = 0;
        const auto same = [](const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); };
        const auto bits = [](const double& a, const double& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        moved.ForEachEntityRun([&](const TDxfCollection<TDxfEntity>& run) {
            for (const TDxfEntity& e : run) {
                ASSERT_LT(i, kept.size());
                const TDxfEntity& k = *kept[i++];
                for (const auto& [got, want] : {std::pair{&e.EntityType, &k.EntityType}, {&e.LayerName, &k.LayerName},
                                                {&e.LineType, &k.LineType}, {&e.Text, &k.Text},
                                                {&e.TextStyle, &k.TextStyle}, {&e.TagString, &k.TagString},
                                                {&e.PromptString, &k.PromptString}, {&e.BlockName, &k.BlockName}})
                    EXPECT_TRUE(same(*got, *want)) << i << " " << want->toStdString();
                EXPECT_EQ(e.Color, k.Color) << i;
                const double* got[] = {&e.X0, &e.X1, &e.X2, &e.X3, &e.Y0, &e.Y1, &e.Y2, &e.Y3, &e.Z0, &e.Z1, &e.Z2, &e.Z3};
                const double* want[] = {&k.X0, &k.X1, &k.X2, &k.X3, &k.Y0, &k.Y1, &k.Y2, &k.Y3, &k.Z0, &k.Z1, &k.Z2, &k.Z3};
                for (int c = 0; c < 12; ++c)
                    EXPECT_TRUE(bits(*got[c], *want[c])) << i << " coordinate " << c;
                EXPECT_EQ(e.LineTypeScale, k.LineTypeScale) << i;
                EXPECT_EQ(e.g40, k.g40) << i;
                EXPECT_EQ(e.g41, k.g41) << i;
                EXPECT_EQ(e.g42, k.g42) << i;
                EXPECT_EQ(e.g50, k.g50) << i;
                EXPECT_EQ(e.g70, k.g70) << i;
                EXPECT_EQ(e.g72, k.g72) << i;
                EXPECT_EQ(e.g73, k.g73) << i;
                ASSERT_EQ(e.Vertexes.Count(), k.Vertexes.Count()) << i;
                for (int v = 1; v <= e.Vertexes.Count(); ++v) {
                    const TDxfVertex &a = e.Vertexes.Item(v), &b = k.Vertexes.Item(v);
                    EXPECT_TRUE(bits(a.X0, b.X0) && bits(a.Y0, b.Y0) && bits(a.g40, b.g40) && bits(a.g41, b.g41) &&
                                bits(a.g42, b.g42))
                        << i << " vertex " << v;
                    EXPECT_EQ(a.Color, b.Color) << i;
                    EXPECT_TRUE(same(a.LayerName, b.LayerName)) << i;
                }
            }
        });
        EXPECT_EQ(i, kept.size());
        const QByteArray file = whole.ToDxf();
        EXPECT_TRUE(moved.ToDxf() == file) << version;
        EXPECT_TRUE(late.ToDxf() == file) << version;
        EXPECT_TRUE(headerPoint(file, "$EXTMAX").x() > 0) << version;
    }
}
