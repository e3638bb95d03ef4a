// CAD drawings read into a recorded page: where their lines and texts land,
// their blocks, colours and formatting, and the files refused without harm.
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/files/durable_file.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <algorithm>
#include <cerrno>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A drawing from its entities' groups (code and value pairs, one per line),
// with an optional header and block section.
QByteArray drawing(const QString& entities, const QString& header = {}, const QString& blocks = {},
                   const QString& tables = {})
{
    QString s;
    if (!header.isEmpty())
        s += QStringLiteral("0\nSECTION\n2\nHEADER\n") + header + QStringLiteral("0\nENDSEC\n");
    if (!tables.isEmpty())
        s += QStringLiteral("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n") + tables +
             QStringLiteral("0\nENDTAB\n0\nENDSEC\n");
    if (!blocks.isEmpty())
        s += QStringLiteral("0\nSECTION\n2\nBLOCKS\n") + blocks + QStringLiteral("0\nENDSEC\n");
    s += QStringLiteral("0\nSECTION\n2\nENTITIES\n") + entities + QStringLiteral("0\nENDSEC\n0\nEOF\n");
    return s.toUtf8();
}

QVector<QVector<QPoint>> polylines(const TMetafile& page)
{
    QVector<QVector<QPoint>> out;
    for (const TMetaRecord& r : page.Records())
        if (r.Type == emr::POLYLINE || r.Type == emr::POLYLINE16)
            out << r.Points;
    return out;
}

QStringList texts(const TMetafile& page, QVector<QPoint>* at = nullptr)
{
    QStringList out;
    for (const TMetaRecord& r : page.Records())
        if (r.Type == emr::EXTTEXTOUTW) {
            out << r.Text;
            if (at)
                *at << r.P1;
        }
    return out;
}

const QString kFrame = QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                                      "10\n0\n20\n0\n10\n210\n20\n0\n10\n210\n20\n297\n10\n0\n20\n297\n");

TEST(DxfDrawing, AFrameInMillimetresBecomesAPageInTenthsWithItsTextsFiltered)
{
    const QByteArray file =
        drawing(kFrame + QStringLiteral("0\nTEXT\n8\n0\n10\n20\n20\n20\n40\n5\n1\n@TITRE\n"),
                QStringLiteral("9\n$INSUNITS\n70\n4\n"));
    TMetafile page;
    QString error;
    TDxfReadOptions options;
    options.textFilter = [](QString& t) { t.replace(QLatin1String("@TITRE"), QStringLiteral("Schéma")); };
    ASSERT_TRUE(LoadDxfFromBytes(file, QStringLiteral("Cadre.dxf"), page, &error, options)) << error.toStdString();
    EXPECT_EQ(page.Width(), 2100);
    EXPECT_EQ(page.Height(), 2970);
    EXPECT_EQ(page.MMWidth(), 21000);
    EXPECT_EQ(page.MMHeight(), 29700);
    const auto lines = polylines(page);
    ASSERT_EQ(lines.size(), 1);
    // The drawing's y goes up, the page's down; the outline is closed.
    EXPECT_EQ(lines[0], QVector<QPoint>({{0, 2970}, {2100, 2970}, {2100, 0}, {0, 0}, {0, 2970}}));
    QVector<QPoint> at;
    EXPECT_EQ(texts(page, &at), QStringList({"Schéma"}));
    EXPECT_EQ(at.value(0), QPoint(200, 2770));
}

TEST(DxfDrawing, BlocksAreInsertedScaledAndRotatedAndNestedInsertsStop)
{
    const QString blocks = QStringLiteral("0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                                          "0\nENDBLK\n"
                                          // A block that inserts itself.
                                          "0\nBLOCK\n2\nSELF\n10\n0\n20\n0\n0\nINSERT\n2\nSELF\n10\n1\n20\n1\n"
                                          "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDBLK\n");
    const QString entities =
        kFrame + QStringLiteral("0\nINSERT\n8\n0\n2\nb\n10\n100\n20\n100\n41\n2\n42\n2\n50\n90\n"
                                "0\nINSERT\n8\n0\n2\nSELF\n10\n50\n20\n50\n");
    TMetafile page;
    QString error;
    ASSERT_TRUE(LoadDxfFromBytes(drawing(entities, {}, blocks), QStringLiteral("b.dxf"), page, &error))
        << error.toStdString();
    const auto lines = polylines(page);
    // The line of B at (100, 100), twice as long, turned a quarter: up to (100, 120).
    EXPECT_TRUE(lines.contains(QVector<QPoint>({{1000, 1970}, {1000, 1770}})));
    // The frame, B's line, and one line per level of SELF up to the bound.
    EXPECT_EQ(lines.size(), 2 + 16);
}

TEST(DxfDrawing, BulgesColoursLayersAndParagraphs)
{
    const QString tables = QStringLiteral("0\nLAYER\n2\nROUGE\n62\n1\n0\nLAYER\n2\nCACHE\n62\n-3\n");
    const QString entities = QStringLiteral(
        // A half circle from (0, 0) to (10, 0), counter-clockwise: down to (5, -5).
        "0\nLWPOLYLINE\n8\nROUGE\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1\n10\n10\n20\n0\n"
        "0\nLINE\n8\nCACHE\n10\n0\n20\n0\n11\n10\n21\n0\n"
        "0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n71\n1\n1\n{\\fArial|b1;Ligne 1}\\PLigne\\~2\n");
    TMetafile page;
    QString error;
    ASSERT_TRUE(LoadDxfFromBytes(drawing(entities, {}, {}, tables), QStringLiteral("c.dxf"), page, &error))
        << error.toStdString();
    const auto lines = polylines(page);
    ASSERT_EQ(lines.size(), 1); // the hidden layer's line is not drawn
    const QVector<QPoint>& arc = lines[0];
    // The drawing's top (y 0) is the page's; the arc's lowest point 5 mm below.
    EXPECT_EQ(arc.first(), QPoint(0, 0));
    EXPECT_EQ(arc.last(), QPoint(100, 0));
    EXPECT_TRUE(arc.contains(QPoint(50, 50)));
    bool red = false;
    for (const TMetaRecord& r : page.Records())
        if ((r.Type == emr::CREATEPEN || r.Type == emr::EXTCREATEPEN) && (r.Pen.Color & 0xFFFFFF) == 0x0000FF)
            red = true;
    EXPECT_TRUE(red);
    EXPECT_EQ(texts(page), QStringList({"Ligne 1", "Ligne 2"}));
}

TEST(DxfDrawing, RefusedDrawingsNameTheFileAndLeaveThePage)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"binary", QByteArray("AutoCAD Binary DXF\r\n\x1a", 21), "DXF binaire"},
        {"not a drawing", QByteArray("bonjour\nmonde\n"), "pas un fichier DXF lisible"},
        {"bad group code", QByteArray("0\nSECTION\n2\nENTITIES\nx\nLINE\n"), "pas un fichier DXF lisible"},
        {"nothing drawn", drawing(QString()), "rien à dessiner"},
    };
    for (const Case& c : cases) {
        TMetafile page(100, 50);
        QString error;
        EXPECT_FALSE(LoadDxfFromBytes(c.bytes, QStringLiteral("Fond.dxf"), page, &error)) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("Fond.dxf"))) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << " " << error.toStdString();
        EXPECT_EQ(page.Width(), 100) << c.what;
        EXPECT_TRUE(page.Records().isEmpty()) << c.what;
    }
    TMetafile page;
    QString error;
    EXPECT_FALSE(LoadDxfFile(QStringLiteral("/nonexistent/Fond.dxf"), page, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Fond.dxf")));
}

TEST(DxfDrawing, AFileWrittenOnDiskReadsTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cadre.dxf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Windows line ends and trailing blank lines.
    f.write(drawing(kFrame).replace("\n", "\r\n") + "\r\n\r\n");
    f.close();
    TMetafile page;
    QString error;
    ASSERT_TRUE(LoadDxfFile(path, page, &error)) << error.toStdString();
    EXPECT_EQ(page.Width(), 2100);
    EXPECT_EQ(polylines(page).size(), 1);
}

// Damaged drawings (cut, bytes changed) are read or refused, never read past their end.
TEST(DxfDrawing, DamagedDrawingsAreReadOrRefusedSafely)
{
    const QString blocks = QStringLiteral("0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDBLK\n");
    const QByteArray good = drawing(kFrame + QStringLiteral("0\nINSERT\n2\nB\n66\n1\n10\n5\n20\n5\n"
                                                            "0\nATTRIB\n1\nX\n10\n1\n20\n1\n40\n2\n0\nSEQEND\n"
                                                            "0\nPOLYLINE\n70\n1\n0\nVERTEX\n10\n1\n20\n1\n42\n0.5\n"
                                                            "0\nVERTEX\n10\n9\n20\n9\n0\nSEQEND\n"
                                                            "0\nMTEXT\n10\n3\n20\n3\n40\n1\n71\n9\n1\nA\\PB\n"),
                                    QStringLiteral("9\n$INSUNITS\n70\n4\n"), blocks);
    uint32_t seed = 12345;
    const auto random = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const char replacements[] = {'0', '\n', '-', '9', 'e', ' ', '\0', '\xff'};
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        if (round % 3 == 0)
            bytes.truncate(int(random(uint32_t(bytes.size()))));
        for (int k = 0; k < 4; ++k)
            if (!bytes.isEmpty())
                bytes[int(random(uint32_t(bytes.size())))] = replacements[random(sizeof replacements)];
        TMetafile page;
        QString error;
        if (!LoadDxfFromBytes(bytes, QStringLiteral("Fond.dxf"), page, &error)) {
            EXPECT_FALSE(error.isEmpty()) << round;
        }
    }
}

// A drawing written by a CAD library, with every section, handle and subclass
// marker: its frame, texts, paragraph, curves and inserted block with its attribute.
TEST(DxfDrawing, ADrawingOfACadLibraryIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cadre.dxf"));
    const QString script = QStringLiteral(
        "import ezdxf, sys\n"
        "doc = ezdxf.new('R2010')\n"
        "doc.header['$INSUNITS'] = 4\n"
        "msp = doc.modelspace()\n"
        "msp.add_lwpolyline([(0,0),(297,0),(297,210),(0,210)], close=True)\n"
        "msp.add_text('@CA 4', dxfattribs={'height': 3.5}).set_placement((200, 10))\n"
        "msp.add_mtext('Bureau\\\\Pd\\'etudes', dxfattribs={'char_height': 2.5, 'insert': (200, 30)})\n"
        "msp.add_circle((50,50), 10)\n"
        "msp.add_arc((80,50), 10, 0, 90)\n"
        "msp.add_ellipse((120,50), major_axis=(20,0), ratio=0.5)\n"
        "blk = doc.blocks.new(name='LOGO')\n"
        "blk.add_line((0,0),(10,10))\n"
        "blk.add_attdef('NOM', (0,-5), dxfattribs={'height': 2})\n"
        "ref = msp.add_blockref('LOGO', (150, 150), dxfattribs={'rotation': 45})\n"
        "ref.add_attrib('NOM', 'Client', (150, 145), dxfattribs={'height': 2})\n"
        "doc.saveas(sys.argv[1])\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    TMetafile page;
    QString error;
    QStringList seen;
    TDxfReadOptions options;
    options.textFilter = [&seen](QString& t) { seen << t; };
    ASSERT_TRUE(LoadDxfFile(path, page, &error, options)) << error.toStdString();
    // The header's extents are unset: the page is what the drawing draws.
    EXPECT_EQ(page.Width(), 2970);
    EXPECT_EQ(page.Height(), 2100);
    EXPECT_EQ(texts(page), QStringList({"@CA 4", "Bureau", "d'etudes", "Client"}));
    EXPECT_EQ(seen, texts(page));
    // The frame, the circle, the arc, the ellipse and the block's line.
    EXPECT_EQ(polylines(page).size(), 5);
}

} // namespace

TEST(DxfDrawing, SolidsAreFilledInTheirPaletteColour)
{
    // A square solid of colour 8 (grey 128) and a triangle of colour 30 (orange).
    const QString entities = QStringLiteral(
        "0\nSOLID\n8\n0\n62\n8\n10\n0\n20\n0\n11\n10\n21\n0\n12\n0\n22\n10\n13\n10\n23\n10\n"
        "0\nSOLID\n8\n0\n62\n30\n10\n20\n20\n0\n11\n30\n21\n0\n12\n25\n22\n10\n13\n25\n23\n10\n");
    TMetafile page;
    QString error;
    ASSERT_TRUE(LoadDxfFromBytes(drawing(entities), QStringLiteral("s.dxf"), page, &error)) << error.toStdString();
    QVector<QVector<QPoint>> polygons;
    QVector<uint32_t> brushes;
    for (const TMetaRecord& r : page.Records()) {
        if (r.Type == emr::POLYGON || r.Type == emr::POLYGON16)
            polygons << r.Points;
        if (r.Type == emr::CREATEBRUSHINDIRECT && r.Brush.Style == gdi::BS_SOLID)
            brushes << (r.Brush.Color & 0xFFFFFF);
    }
    ASSERT_EQ(polygons.size(), 2);
    // The corners in the order around the outline: (0, 0), (10, 0), (10, 10), (0, 10), Y downwards.
    EXPECT_EQ(polygons[0], QVector<QPoint>({{0, 100}, {100, 100}, {100, 0}, {0, 0}}));
    EXPECT_TRUE(brushes.contains(0x808080u));
    EXPECT_TRUE(brushes.contains(0x007FFFu)); // (255, 127, 0)
}

namespace {

// A red frame 40 × 20 with a caption's definition.
const QString kForm = QStringLiteral("0\nLWPOLYLINE\n8\n0\n62\n1\n90\n4\n70\n1\n"
                                     "10\n0\n20\n0\n10\n40\n20\n0\n10\n40\n20\n20\n10\n0\n20\n20\n"
                                     "0\nATTDEF\n8\n0\n10\n4\n20\n7\n40\n3\n1\nLégende\n3\nLégende\n2\nLEG\n70\n0\n");

QList<uint32_t> penColours(const TMetafile& page)
{
    QList<uint32_t> out;
    for (const TMetaRecord& r : page.Records())
        if (r.Type == emr::CREATEPEN || r.Type == emr::EXTCREATEPEN)
            out << (r.Pen.Color & 0xFFFFFF);
    return out;
}

TEST(DxfDrawing, AFormTakesItsPicturesLineAndCaption)
{
    TMetafile page;
    QString error;
    // As it stands: its own colour, the definition's default value.
    ASSERT_TRUE(LoadDxfFromBytes(drawing(kForm), QStringLiteral("f.dxf"), page, &error)) << error.toStdString();
    EXPECT_TRUE(penColours(page).contains(0x0000FFu));
    EXPECT_EQ(texts(page), QStringList{QStringLiteral("Légende")});

    TDxfReadOptions options;
    TDxfFormLook look;
    look.lineColour = QColor(0, 0, 255);
    look.lineWeight = 50;
    look.lineStyle = Qt::DashLine;
    look.caption = QStringLiteral("Tableau A");
    look.captionColour = QColor(0, 128, 0);
    look.captionHeight = 2;
    options.form = look;
    ASSERT_TRUE(LoadDxfFromBytes(drawing(kForm), QStringLiteral("f.dxf"), page, &error, options));
    const QList<uint32_t> pens = penColours(page);
    EXPECT_TRUE(pens.contains(0xFF0000u));
    EXPECT_FALSE(pens.contains(0x0000FFu));
    QVector<QPoint> at;
    EXPECT_EQ(texts(page, &at), QStringList{QStringLiteral("Tableau A")});
    ASSERT_EQ(at.size(), 1);
    // At the top left: 1 mm from the left, two caption heights below the top; the page's y goes down.
    EXPECT_EQ(at[0].x(), 10);
    EXPECT_NEAR(at[0].y(), 40, 6);
    // The page keeps the frame's size: the caption is not part of it.
    EXPECT_EQ(page.Width(), 400);
    EXPECT_EQ(page.Height(), 200);

    options.form->captionVisible = false;
    ASSERT_TRUE(LoadDxfFromBytes(drawing(kForm), QStringLiteral("f.dxf"), page, &error, options));
    EXPECT_TRUE(texts(page).isEmpty());
}

// A form of one straight line 40 mm long, with a caption definition.
const QString kFormLine = QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n10\n40\n20\n0\n"
                                         "0\nATTDEF\n8\n0\n10\n4\n20\n7\n40\n3\n1\nL\n3\nL\n2\nLEG\n70\n0\n");

TEST(DxfDrawing, AFormsDashesFollowItsLineTypeAndItsScale)
{
    // The drawing's own "CACHE": dashes of 10 and gaps of 10.
    const QString cache = QStringLiteral("0\nLTYPE\n2\nCACHE\n70\n0\n3\nCaché\n72\n65\n73\n2\n40\n20\n"
                                         "49\n10\n49\n-10\n");
    struct Case {
        Qt::PenStyle style;
        const char* name;
        double scale;
        bool withType;
        int dashes;
        int firstLength; // 0.1 mm
    } cases[] = {
        {Qt::SolidLine, "Continuous", 1, false, 1, 400},
        // 3 mm dashes, 0.75 mm gaps: ten whole dashes and a last one of 2.5 mm.
        {Qt::DashLine, "CACHE", 1, false, 11, 30},
        {Qt::DashLine, "CACHE", 2, false, 6, 60},
        // A scale of 0 draws as 1.
        {Qt::DashLine, "CACHE", 0, false, 11, 30},
        // Dots every 0.75 mm, from the start.
        {Qt::DotLine, "POINTILLE", 1, false, 54, 0},
        // The drawing's line type of that name comes first.
        {Qt::DashLine, "CACHE", 1, true, 2, 100},
        {Qt::DashLine, "cache", 0.5, true, 4, 50},
        // Another name than the drawing's: the style's own dashes.
        {Qt::DashLine, "AXES", 1, true, 11, 30},
    };
    for (const Case& c : cases) {
        TDxfReadOptions options;
        TDxfFormLook look;
        look.lineStyle = c.style;
        look.lineTypeName = QString::fromLatin1(c.name);
        look.lineTypeScale = c.scale;
        look.captionVisible = false;
        options.form = look;
        TMetafile page;
        QString error;
        ASSERT_TRUE(LoadDxfFromBytes(drawing(kFormLine, {}, {}, c.withType ? cache : QString()),
                                     QStringLiteral("f.dxf"), page, &error, options))
            << error.toStdString();
        const QVector<QVector<QPoint>> lines = polylines(page);
        ASSERT_EQ(lines.size(), c.dashes) << c.name << " " << c.scale;
        EXPECT_EQ(lines[0].first().x(), 0) << c.name << " " << c.scale;
        EXPECT_EQ(lines[0].last().x() - lines[0].first().x(), c.firstLength) << c.name << " " << c.scale;
        // Every dash stays on the line.
        for (const QVector<QPoint>& dash : lines)
            for (const QPoint& p : dash)
                EXPECT_TRUE(p.x() >= 0 && p.x() <= 400) << p.x();
    }
}

TEST(DxfDrawing, AFormsCaptionIsNarrowedOrWidenedByItsWidthFactor)
{
    // The widths are measured on the screen's fonts.
    test_support::app();
    struct Case {
        double factor;
        int stretch; // 0: the font's own width
    } cases[] = {{1, 0}, {0.5, 50}, {2, 200}};
    for (const Case& c : cases) {
        TDxfReadOptions options;
        TDxfFormLook look;
        look.caption = QStringLiteral("Tableau A");
        look.captionHeight = 3;
        look.captionWidthFactor = c.factor;
        options.form = look;
        TMetafile page;
        QString error;
        ASSERT_TRUE(LoadDxfFromBytes(drawing(kForm), QStringLiteral("f.dxf"), page, &error, options));
        const auto& recs = page.Records();
        const auto font = std::find_if(recs.begin(), recs.end(),
                                       [](const TMetaRecord& r) { return r.Type == emr::EXTCREATEFONTINDIRECTW; });
        ASSERT_NE(font, recs.end());
        if (c.stretch == 0) {
            EXPECT_EQ(font->Font.Width, 0);
        } else {
            EXPECT_GT(font->Font.Width, 0);
            // The width is whole units: the stretch comes back within a few per cent.
            EXPECT_NEAR(font->Font.toQFont().stretch(), c.stretch, c.stretch * 0.1);
        }
    }
}

TEST(DxfDrawing, AFormsCaptionStandsAtItsPlaceAndBelowADrawingTooLowForIt)
{
    struct Case {
        QSizeF size;
        int v, h;
        QPointF at;
    } cases[] = {
        {{40, 20}, 0, 0, {1, 16}},    {{40, 20}, 1, 1, {20, 9}},  {{40, 20}, 2, 2, {39.9, 2.1}},
        {{40, 5}, 2, 0, {1, -4}},     {{40, 6}, 2, 0, {1, -4}},   {{40, 6.5}, 2, 0, {1, 2.1}},
    };
    for (const Case& c : cases) {
        const QPointF at = FormCaptionPlace(c.size, 2, c.v, c.h);
        EXPECT_NEAR(at.x(), c.at.x(), 1e-9) << c.size.height() << "/" << c.v;
        EXPECT_NEAR(at.y(), c.at.y(), 1e-9) << c.size.height() << "/" << c.v;
    }
}

} // namespace

// The drawing's file appears only whole: a full disk says "disque plein",
// naming the file, and leaves the previous file (or none) and no temporary.
TEST(DxfWriter, AFullDiskLeavesNoPartialDrawing)
{
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("Folio.dxf"));
    TDXFReader drawing;
    drawing.NewDrawing();
    drawing.AddLayer(QStringLiteral("0"), 7, QString());
    drawing.WriteDXF(dxf, 14, false, 6);
    QFile f(dxf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    ASSERT_FALSE(before.isEmpty());
    platform::SetWriteFailureHook([](const QString& temp) { return temp.contains(QStringLiteral(".dxf.")) ? ENOSPC : 0; });
    for (const QString& target : {dxf, dir.filePath(QStringLiteral("Neuf.dxf"))}) {
        try {
            drawing.WriteDXF(target, 14, false, 6);
            ADD_FAILURE() << "a write on a full disk succeeded";
        } catch (const EDxfWriteError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(QStringLiteral("disque plein"))) << text.toStdString();
            EXPECT_TRUE(text.contains(target)) << text.toStdString();
        }
    }
    platform::SetWriteFailureHook({});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Folio.dxf")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
