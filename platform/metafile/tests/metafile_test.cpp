// The recorded page: what a painter records, the enhanced and the 16-bit
// metafile files written and read back, and the play through a filter.
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A page of 2100 × 2970 units (0.1 mm on A4) drawn with the canvas calls and plain painter calls.
TMetafile samplePage()
{
    // Several tests count the records of this page or compare its texts, so a call added here
    // changes their expected numbers.
    TMetafile mf(2100, 2970, 254, 254);
    TMetafileCanvas c(mf);
    QPainter& p = c.painter();
    TCanvas& canvas = c.canvas();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    canvas.Rectangle({100, 100, 2000, 2870});
    canvas.MoveTo(100, 2500);
    canvas.LineTo(2000, 2500);
    p.setPen(QPen(QColor(255, 0, 0), 5));
    canvas.Ellipse({200, 200, 400, 300});
    canvas.Arc({500, 200, 700, 400}, QPoint(700, 300), QPoint(500, 300));
    p.setBrush(QColor(0, 0, 255));
    canvas.Polygon({{800, 200}, {900, 300}, {800, 300}});
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(40);
    canvas.SetFont(f);
    canvas.SetTextAlign(gdi::TA_TOP | gdi::TA_LEFT);
    canvas.TextOut(150, 2550, QStringLiteral("Affaire : Hôpital Nord"));
    canvas.SetTextAlign(gdi::TA_BASELINE | gdi::TA_RIGHT);
    canvas.TextOut(1950, 2800, QStringLiteral("Folio 2/3"));
    canvas.Comment(QStringLiteral("BEGINDXF 0 0 1"));
    // One colour throughout, so a test can check any pixel after the image has been through a
    // file.
    QImage img(4, 2, QImage::Format_ARGB32);
    img.fill(QColor(10, 200, 30));
    canvas.StretchDraw({1000, 1000, 1400, 1200}, img);
    // Closed by hand, because c is destroyed only after the return value has been made from mf.
    c.End();
    return mf;
}

struct TextAt {
    QString text;
    QPoint at;
};

// The texts and rectangles a page draws, with their positions on a page played into a recording.
struct Seen {
    QVector<TextAt> texts;
    QVector<TRect> boxes;
};

// The target has the page's own size and resolution and the destination is the whole page, so the
// scale is 1 and positions come out in the page's units. The inner scope closes the recording
// before its records are read.
Seen replayed(const TMetafile& page)
{
    TMetafile target(page.Width(), page.Height(), page.DpiX(), page.DpiY());
    {
        TMetafileCanvas c(target);
        PlayMetafile(c.painter(), page, QRectF(0, 0, page.Width(), page.Height()));
    }
    Seen s;
    for (const TMetaRecord& r : target.Records()) {
        if (r.Type == emr::EXTTEXTOUTW)
            s.texts << TextAt{r.Text, r.P1};
        if (r.Type == emr::RECTANGLE || r.Type == emr::ELLIPSE || r.Type == emr::ARC)
            s.boxes << r.Box;
    }
    return s;
}

// Allows one unit of rounding on each axis, for coordinates that went through a file or a scale.
bool near(const QPoint& a, const QPoint& b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

bool near(const TRect& a, const TRect& b)
{
    return std::abs(a.Left - b.Left) <= 1 && std::abs(a.Top - b.Top) <= 1 && std::abs(a.Right - b.Right) <= 1 &&
           std::abs(a.Bottom - b.Bottom) <= 1;
}

int countOf(const TMetafile& mf, uint32_t type)
{
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const TMetaRecord& r : mf.Records())
        n += r.Type == type;
    return n;
}

} // namespace

// Each canvas call is expected as a record of its own kind: the rectangle, for instance, must not
// show up as lines, which is why a single LINETO is counted.
TEST(RecordedPage, CanvasCallsBecomeTheirRecords)
{
    test_support::app();
    const TMetafile mf = samplePage();
    EXPECT_EQ(countOf(mf, emr::RECTANGLE), 1);
    EXPECT_EQ(countOf(mf, emr::ELLIPSE), 1);
    EXPECT_EQ(countOf(mf, emr::ARC), 1);
    EXPECT_EQ(countOf(mf, emr::POLYGON), 1);
    EXPECT_EQ(countOf(mf, emr::LINETO), 1);
    EXPECT_EQ(countOf(mf, emr::STRETCHDIBITS), 1);
    EXPECT_EQ(mf.Texts(), QStringList({QStringLiteral("Affaire : Hôpital Nord"), QStringLiteral("Folio 2/3")}));
    // One font object serves both texts; the alignment changes for the second.
    EXPECT_EQ(countOf(mf, emr::EXTCREATEFONTINDIRECTW), 1);
    EXPECT_EQ(countOf(mf, emr::SETTEXTALIGN), 1); // the first text takes the initial alignment
    const auto text = std::find_if(mf.Records().begin(), mf.Records().end(),
                                   [](const TMetaRecord& r) { return r.Type == emr::EXTTEXTOUTW; });
    ASSERT_NE(text, mf.Records().end());
    // The record keeps the point given to TextOut, not a baseline worked out from it.
    EXPECT_EQ(text->P1, QPoint(150, 2550));
    for (const TMetaRecord& r : mf.Records()) {
        if (r.Type == emr::GDICOMMENT) {
            EXPECT_EQ(r.Data, QByteArray("BEGINDXF 0 0 1"));
        }
    }
}

TEST(RecordedPage, PainterDrawingUnderATransformIsRecordedTransformed)
{
    test_support::app();
    TMetafile mf(1000, 1000);
    {
        // The scale applies before the shift, so the corner (10, 10) is recorded at (2·10 + 100,
        // 2·10 + 50) = (120, 70) and the opposite corner (30, 40) at (160, 130).
        TMetafileCanvas c(mf);
        c.painter().translate(100, 50);
        c.painter().scale(2, 2);
        c.painter().drawRect(QRectF(10, 10, 20, 30));
        c.painter().rotate(-90);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        c.painter().setFont(f);
        c.painter().drawText(QPointF(0, 0), QStringLiteral("vertical"));
    }
    // The scope above has closed the recording, so the records are complete here.
    const auto& recs = mf.Records();
    const auto rect = std::find_if(recs.begin(), recs.end(), [](const TMetaRecord& r) { return r.Type == emr::RECTANGLE; });
    ASSERT_NE(rect, recs.end());
    EXPECT_EQ(rect->Box, TRect(120, 70, 160, 130));
    const auto font =
        std::find_if(recs.begin(), recs.end(), [](const TMetaRecord& r) { return r.Type == emr::EXTCREATEFONTINDIRECTW; });
    ASSERT_NE(font, recs.end());
    // The 10 pixel font is doubled by the scale to 20, written negative as a character height. The
    // turn of -90 degrees in Qt, counterclockwise, is 900 in tenths of a degree.
    EXPECT_EQ(font->Font.Height, -20);
    EXPECT_EQ(font->Font.Escapement, 900);
}

// Texts turned at any angle inside an upright clip: the page keeps that one
// rectangle as its clip, once, however many texts are drawn; a clip set while
// turned stays a turned region.
TEST(RecordedPage, TurnedTextsKeepTheUprightClipAsOneRectangle)
{
    test_support::app();
    for (const double angle : {-25.0, -90.0, 30.0, 180.0}) {
        SCOPED_TRACE(angle);
        TMetafile mf(4000, 3000);
        {
            TMetafileCanvas c(mf);
            QPainter& p = c.painter();
            // This shift shows up in the expected clip: left 100 + 7 = 107, top 200 + 3 = 203,
            // right 3100 + 7 = 3107, bottom 2200 + 3 = 2203.
            p.translate(7, 3);
            p.setClipRect(QRect(100, 200, 3000, 2000));
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(40);
            p.setFont(f);
            for (int i = 0; i < 20; ++i) {
                // Each text gets its own save and restore, so the painter's state changes twenty
                // times while the clip stays the same; a recorder that wrote the clip on each
                // change would fail the count below.
                p.save();
                p.translate(150 + 100 * i, 400 + 50 * i);
                p.rotate(angle);
                p.drawText(QPointF(0, 0), QStringLiteral("C%1").arg(i));
                p.restore();
            }
        }
        QVector<QVector<TRect>> clips;
        for (const TMetaRecord& r : mf.Records())
            if (r.Type == emr::EXTSELECTCLIPRGN)
                clips << r.Region;
        // Asserted before clips[0] is read, which would be out of range on an empty list.
        ASSERT_EQ(clips.size(), 1);
        EXPECT_EQ(clips[0], QVector<TRect>{TRect(107, 203, 3107, 2203)});
        EXPECT_EQ(mf.Texts().size(), 20);
    }
    // A square turned by 45 degrees has slanted edges, which upright rectangles can only follow in
    // steps, hence the expected region of more than one rectangle.
    TMetafile turned(1000, 1000);
    {
        TMetafileCanvas c(turned);
        QPainter& p = c.painter();
        p.translate(500, 500);
        p.rotate(45);
        p.setClipRect(QRect(-100, -100, 200, 200));
        p.drawLine(QPoint(-50, 0), QPoint(50, 0));
    }
    QVector<TRect> region;
    for (const TMetaRecord& r : turned.Records())
        if (r.Type == emr::EXTSELECTCLIPRGN)
            region = r.Region;
    EXPECT_GT(region.size(), 1);
}

// A painter on an image has no recorder, and a comment sent to it must do nothing. On a recording
// painter the comment must be the only record, with no pen or font record in front of it.
TEST(RecordedPage, CommentsGoOnlyIntoRecordingPainters)
{
    test_support::app();
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    EXPECT_EQ(TMetafileDevice::RecorderOf(p), nullptr);
    GdiComment(p, QStringLiteral("ENDDXF 0 0 1")); // nothing happens, nothing breaks
    TMetafile mf(10, 10);
    TMetafileCanvas c(mf);
    GdiComment(c.painter(), QStringLiteral("é"));
    ASSERT_EQ(mf.Records().size(), 1);
    // The accented letter is stored as a single byte, its Latin-1 code, and not as the two bytes
    // of UTF-8.
    EXPECT_EQ(mf.Records()[0].Data, QByteArray("\xE9"));
}

TEST(RecordedPage, AStretchedTextKeepsItsWidthInTheRecordAndPlaysStretched)
{
    test_support::app();
    struct Case {
        // Percent of the font's normal width, as in QFont::setStretch; 100 is unstretched and must
        // leave the record's width at 0.
        int stretch;
        bool widthRecorded;
    } cases[] = {{100, false}, {50, true}, {200, true}};
    for (const Case& c : cases) {
        TMetafile mf(1000, 1000);
        {
            TMetafileCanvas canvas(mf);
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(40);
            f.setStretch(c.stretch);
            canvas.canvas().SetFont(f);
            canvas.canvas().TextOut(10, 100, QStringLiteral("Légende"));
        }
        const auto& recs = mf.Records();
        const auto font = std::find_if(recs.begin(), recs.end(),
                                       [](const TMetaRecord& r) { return r.Type == emr::EXTCREATEFONTINDIRECTW; });
        ASSERT_NE(font, recs.end()) << c.stretch;
        EXPECT_EQ(font->Font.Width > 0, c.widthRecorded) << c.stretch;
        // Read back (a file's width too), the font has the stretch again.
        const QFont played = font->Font.toQFont();
        if (c.widthRecorded) {
            // The stretch is worked back from the recorded width, so a tenth either way is
            // accepted: 45 to 55 for 50, 180 to 220 for 200.
            EXPECT_NEAR(played.stretch(), c.stretch, c.stretch * 0.1) << c.stretch;
        } else {
            // QFont reports an untouched stretch as 0 or 100, depending on how the font was made;
            // both mean normal width.
            EXPECT_TRUE(played.stretch() == 0 || played.stretch() == 100) << played.stretch();
        }
        // The width also has to survive the enhanced file exactly, with no tolerance.
        TMetafile back;
        ASSERT_TRUE(back.LoadFromEmf(mf.SaveToEmf()));
        const auto again = std::find_if(back.Records().begin(), back.Records().end(),
                                        [](const TMetaRecord& r) { return r.Type == emr::EXTCREATEFONTINDIRECTW; });
        ASSERT_NE(again, back.Records().end());
        EXPECT_EQ(again->Font.Width, font->Font.Width);
    }
}

// Writes the sample page to the enhanced format, reads it back and compares the two record by
// record, so order counts as well as content.
TEST(RecordedPage, EnhancedFileKeepsEveryRecord)
{
    test_support::app();
    const TMetafile mf = samplePage();
    TMetafile back;
    QString error;
    ASSERT_TRUE(back.LoadFromEmf(mf.SaveToEmf(), &error)) << error.toStdString();
    EXPECT_EQ(back.Width(), mf.Width());
    EXPECT_EQ(back.Height(), mf.Height());
    EXPECT_EQ(back.MMWidth(), mf.MMWidth());
    // A fatal check, since the loop below uses the same index in both lists.
    ASSERT_EQ(back.Records().size(), mf.Records().size());
    for (int i = 0; i < mf.Records().size(); ++i) {
        const TMetaRecord& a = mf.Records()[i];
        const TMetaRecord& b = back.Records()[i];
        // Adds the record's index to the message of a failing comparison, which otherwise wouldn't
        // tell which record it was.
        SCOPED_TRACE(i);
        EXPECT_EQ(a.Type, b.Type);
        EXPECT_EQ(a.Box, b.Box);
        EXPECT_EQ(a.P1, b.P1);
        EXPECT_EQ(a.Points, b.Points);
        EXPECT_EQ(a.Text, b.Text);
        EXPECT_EQ(a.Handle, b.Handle);
        EXPECT_EQ(a.Pen.Style, b.Pen.Style);
        EXPECT_EQ(a.Pen.Width, b.Pen.Width);
        EXPECT_EQ(a.Font, b.Font);
        EXPECT_EQ(a.Data, b.Data);
        if (a.Type == emr::STRETCHDIBITS) {
            EXPECT_EQ(b.Image.size(), a.Image.size());
            EXPECT_EQ(b.Image.pixelColor(1, 1), QColor(10, 200, 30));
            EXPECT_EQ(b.Source, a.Source);
        }
    }
}

// The copies are compared by what they draw and not by their records, as the 16-bit format need
// not hold the same ones. Each is played into a fresh recording and set against the page played
// directly.
TEST(RecordedPage, PagePlayedFromItsFilesGivesTheSameTextsAndBoxes)
{
    test_support::app();
    const TMetafile page = samplePage();
    TMetafile emf, wmf;
    ASSERT_TRUE(emf.LoadFromEmf(page.SaveToEmf()));
    QString error;
    ASSERT_TRUE(wmf.LoadFromWmf(page.SaveToWmf(), &error)) << error.toStdString();
    const Seen direct = replayed(page);
    for (const TMetafile* copy : {&emf, &wmf}) {
        const Seen seen = replayed(*copy);
        // The sizes are asserted first, so the loop can't index past a shorter list.
        ASSERT_EQ(seen.texts.size(), direct.texts.size());
        for (int i = 0; i < direct.texts.size(); ++i) {
            EXPECT_EQ(seen.texts[i].text, direct.texts[i].text);
            EXPECT_TRUE(near(seen.texts[i].at, direct.texts[i].at)) << i;
        }
        ASSERT_EQ(seen.boxes.size(), direct.boxes.size());
        for (int i = 0; i < direct.boxes.size(); ++i)
            EXPECT_TRUE(near(seen.boxes[i], direct.boxes[i])) << i;
    }
    // Ties the reference itself to a known position; otherwise replays that were all wrong in the
    // same way would still agree.
    EXPECT_EQ(direct.texts[0].at, QPoint(150, 2550));
}

TEST(RecordedPage, WmfOfAPageBeyondSixteenBitsIsScaledDown)
{
    test_support::app();
    // Both sides exceed 32767, the largest signed 16-bit coordinate.
    TMetafile big(60000, 40000, 1200, 1200);
    {
        TMetafileCanvas c(big);
        c.canvas().Rectangle({0, 0, 60000, 40000});
    }
    TMetafile back;
    ASSERT_TRUE(back.LoadFromWmf(big.SaveToWmf()));
    // The page is halved on both axes, 60000 to 30000 and 40000 to 20000, while its size in
    // millimetres must stay as it was.
    EXPECT_EQ(back.Width(), 30000);
    EXPECT_EQ(back.Height(), 20000);
    EXPECT_EQ(back.MMWidth(), big.MMWidth());
}

// The format is chosen from the file name, and the upper-case extension checks that case doesn't
// matter there. A name with another extension must be refused with a message that mentions the
// file.
TEST(RecordedPage, FilesByExtensionAndDwgRefused)
{
    test_support::app();
    QTemporaryDir dir;
    const TMetafile page = samplePage();
    const QString emf = dir.filePath(QStringLiteral("page.emf")), wmf = dir.filePath(QStringLiteral("page.WMF"));
    ASSERT_TRUE(page.SaveToFile(emf));
    ASSERT_TRUE(page.SaveToFile(wmf));
    QFile w(wmf);
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    // The length is given because the bytes are compared as raw data, not as a text.
    EXPECT_EQ(w.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4)); // the placeable header of the 16-bit format
    TMetafile a, b;
    EXPECT_TRUE(a.LoadFromFile(emf));
    EXPECT_TRUE(b.LoadFromFile(wmf));
    EXPECT_EQ(a.Texts(), page.Texts());
    EXPECT_EQ(b.Texts(), page.Texts());
    QString error;
    TMetafile c;
    EXPECT_FALSE(c.LoadFromFile(dir.filePath(QStringLiteral("Cartouche.dwg")), &error));
    EXPECT_TRUE(error.contains(QLatin1String("Cartouche.dwg"))) << error.toStdString();
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the list.
struct BadFile {
    const char* name;
    QByteArray bytes;
};

class MalformedFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedFiles, AreRefusedWithAReason)
{
    test_support::app();
    TMetafile mf(10, 10);
    // A mark on the page: it must still be there after the failed load, which shows that a refused
    // file doesn't clear or half fill the page.
    mf.Add(emr::SAVEDC);
    QString error;
    EXPECT_FALSE(mf.LoadFromBytes(GetParam().bytes, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(mf.Records().size(), 1); // the page is left as it was
}

// Makes a well-formed file and then overwrites the size of the first record after the header, so
// that the size is the one thing wrong with it.
QByteArray emfWithRecordSize(uint32_t size)
{
    TMetafile mf(100, 100);
    {
        TMetafileCanvas c(mf);
        c.canvas().Rectangle({1, 1, 50, 50});
    }
    QByteArray b = mf.SaveToEmf();
    // An enhanced metafile starts with the header's type and its size, both little-endian 32-bit
    // numbers. Two bytes of the size are enough for a header this small.
    const uint32_t headerSize = uint8_t(b[4]) | (uint8_t(b[5]) << 8);
    // The record's type takes its first four bytes, so its size starts at offset 4, lowest byte
    // first. A size of 13 is written as 0D 00 00 00.
    b[headerSize + 4] = char(size & 0xFF);
    b[headerSize + 5] = char((size >> 8) & 0xFF);
    b[headerSize + 6] = char((size >> 16) & 0xFF);
    b[headerSize + 7] = char(size >> 24);
    return b;
}

QByteArray emfWithPolylineCount(uint32_t count)
{
    TMetafile mf(100, 100);
    // Added straight to the page so that the polyline directly follows the header, which the
    // offset below relies on.
    mf.Add(emr::POLYLINE).Points = {{1, 1}, {2, 2}};
    QByteArray b = mf.SaveToEmf();
    const uint32_t headerSize = uint8_t(b[4]) | (uint8_t(b[5]) << 8);
    // Skips the record's type and size (8 bytes) and its bounds (16 bytes) to reach the point
    // count.
    const int at = int(headerSize) + 8 + 16;
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((count >> (8 * i)) & 0xFF);
    return b;
}

// The sizes each break one rule: 0x7FFFFFF0 is a multiple of four but far larger than the file,
// while 13 is small but not a multiple of four. The point count 0x10000000 times 8 bytes a point
// is 0x80000000, just past a signed 32-bit number, so a reader that multiplies without care would
// let it through.
INSTANTIATE_TEST_SUITE_P(
    Metafiles, MalformedFiles,
    ::testing::Values(BadFile{"Empty", QByteArray()}, BadFile{"NotAMetafile", QByteArray("hello world, not a picture")},
                      BadFile{"RecordLargerThanTheFile", emfWithRecordSize(0x7FFFFFF0)},
                      BadFile{"RecordSizeNotAMultipleOfFour", emfWithRecordSize(13)},
                      BadFile{"PointCountBeyondTheRecord", emfWithPolylineCount(0x10000000)},
                      BadFile{"WmfRecordTooLong", QByteArray::fromHex("010009000003000000000000000000000000ffffff7f1302")}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// One filter does three things at once: it rewrites a text, recolours the pens and skips the
// ellipse. The result is read from a second recording, where each effect can be seen as a record.
TEST(RecordedPage, FilterChangesAndSkipsRecordsWhilePlaying)
{
    test_support::app();
    const TMetafile page = samplePage();
    TMetafile target(page.Width(), page.Height());
    int headers = 0, eofs = 0;
    {
        TMetafileCanvas c(target);
        PlayMetafile(c.painter(), page, QRectF(0, 0, page.Width(), page.Height()),
                     [&](TMetafilePlayer&, TMetaRecord& r) {
                         // Counted to check that the two extra calls, before the first record and
                         // after the last, come exactly once.
                         headers += r.Type == emr::HEADER;
                         eofs += r.Type == emr::EOF_;
                         if (r.Type == emr::EXTTEXTOUTW && r.Text.startsWith(QLatin1String("Folio")))
                             r.Text = QStringLiteral("Folio 3/3");
                         if (r.Type == emr::CREATEPEN)
                             r.Pen.Color = 0x00FF00; // green
                         return r.Type != emr::ELLIPSE;
                     });
    }
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(eofs, 1);
    EXPECT_EQ(target.Texts(), QStringList({QStringLiteral("Affaire : Hôpital Nord"), QStringLiteral("Folio 3/3")}));
    EXPECT_EQ(countOf(target, emr::ELLIPSE), 0);
    bool green = false;
    // The recorder may write a pen as either record type, so both are searched.
    for (const TMetaRecord& r : target.Records())
        if (r.Type == emr::CREATEPEN || r.Type == emr::EXTCREATEPEN)
            green = green || (r.Pen.Color & 0xFFFFFF) == 0x00FF00;
    EXPECT_TRUE(green);
}

// The page is 200 × 100 and its destination 400 × 200, so everything is doubled and then moved by
// the painter's shift of 5.
TEST(RecordedPage, PlayDrawsScaledAndLeavesThePainterAsItWas)
{
    test_support::app();
    TMetafile page(200, 100);
    {
        TMetafileCanvas c(page);
        c.painter().setPen(Qt::NoPen);
        c.painter().setBrush(Qt::black);
        c.canvas().Rectangle({100, 0, 200, 100});
        // The clip and the red brush are set inside a save, so the player has to take both back at
        // the restore.
        c.canvas().SaveDC();
        c.canvas().SetClipRect({0, 0, 10, 10});
        c.painter().setBrush(Qt::red);
        // Covers the left half, but the clip lets only its 10 × 10 corner through.
        c.canvas().Rectangle({0, 0, 100, 100});
        c.canvas().RestoreDC();
    }
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QPen pen(Qt::blue);
    p.setPen(pen);
    p.translate(5, 5);
    PlayMetafile(p, page, QRectF(0, 0, 400, 200));
    EXPECT_EQ(p.pen(), pen);
    EXPECT_EQ(p.worldTransform(), QTransform::fromTranslate(5, 5));
    EXPECT_FALSE(p.hasClipping());
    // The painter is closed before the image's pixels are read.
    p.end();
    EXPECT_EQ(image.pixelColor(300, 100), QColor(Qt::black)); // the right half, doubled
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));    // inside the clip (0..20 once doubled, +5)
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white)); // the red rectangle beyond its clip is not drawn
}

TEST(RecordedPage, RecordingAPlayedPageRecordsItInTheTargetsUnits)
{
    test_support::app();
    const TMetafile folio = samplePage(); // 0.1 mm units
    TMetafile printerPage(4961, 7016, 600, 600);
    {
        TMetafileCanvas c(printerPage);
        PlayMetafile(c.painter(), folio, QRectF(0, 0, 4961, 7016));
    }
    const auto& recs = printerPage.Records();
    const auto rect = std::find_if(recs.begin(), recs.end(), [](const TMetaRecord& r) { return r.Type == emr::RECTANGLE; });
    ASSERT_NE(rect, recs.end());
    // The scale is 4961 / 2100, about 2.362, so 100 becomes 236 and 2000 becomes 4725; downwards,
    // 7016 / 2970 takes 2870 to 6780.
    EXPECT_TRUE(near(rect->Box, TRect(236, 236, 4725, 6780))) << rect->Box.Left << " " << rect->Box.Right;
}

// Loads 300 damaged copies of each file format. The answer of the load doesn't matter; the test
// passes when all of them return without a crash.
TEST(RecordedPage, DamagedFilesNeverReadOutsideTheirBytes)
{
    test_support::app();
    const TMetafile page = samplePage();
    for (const QByteArray& original : {page.SaveToEmf(), page.SaveToWmf()}) {
        // A fixed seed gives the same damage on every run, so a failure can be repeated.
        uint32_t seed = 12345;
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = original;
            for (int k = 0; k < 8; ++k) {
                seed = seed * 1103515245u + 12345u;
                // The lowest bits of such a generator repeat after a few steps, so the position is
                // taken from higher ones.
                const int at = int((seed >> 8) % uint32_t(damaged.size()));
                seed = seed * 1103515245u + 12345u;
                damaged[at] = char(seed >> 16);
            }
            // Every third round also cuts the file short, for data that ends in the middle of a
            // record or of the header.
            if (round % 3 == 0)
                damaged.truncate(int((seed >> 4) % uint32_t(damaged.size())));
            TMetafile mf;
            mf.LoadFromBytes(damaged); // refused or read: either way within its bytes
        }
    }
    SUCCEED();
}

namespace {

// A page of line runs: pen changes between them, a text between two lines of
// one path, a line that continues from the position a text left, lines far
// outside the page, and a clip.
TMetafile linesPage()
{
    // The records are added by hand and not through a canvas, so their order is exactly the one
    // written here.
    TMetafile mf(400, 300);
    // Each reference from Add is filled in before the next Add, because a growing list may move
    // its records.
    TMetaRecord& pen = mf.Add(emr::CREATEPEN);
    pen.Handle = 1;
    // The low byte of a record's colour is red, so this pen is red and the thin one green. Width 3
    // scales with the page and width 1 plays as a cosmetic pen, so both kinds of margin in the
    // player are used.
    pen.Pen.Color = 0x0000FF;
    pen.Pen.Width = 3;
    TMetaRecord& thin = mf.Add(emr::CREATEPEN);
    thin.Handle = 2;
    thin.Pen.Color = 0x00FF00;
    thin.Pen.Width = 1;
    const auto line = [&](int x1, int y1, int x2, int y2) {
        mf.Add(emr::MOVETOEX).P1 = QPoint(x1, y1);
        mf.Add(emr::LINETO).P1 = QPoint(x2, y2);
    };
    mf.Add(emr::SELECTOBJECT).Handle = 1;
    line(10, 10, 390, 10);
    line(10, 20, 390, 290);
    mf.Add(emr::LINETO).P1 = QPoint(10, 290); // from where the last line ended
    line(-5000, -5000, -4000, -5000);        // wholly outside
    // A change of pen ends the run: the lines before it must be drawn with the thick pen and those
    // after it with the thin one.
    mf.Add(emr::SELECTOBJECT).Handle = 2;
    line(200, 0, 200, 300);
    TMetaRecord& text = mf.Add(emr::EXTTEXTOUTW);
    text.P1 = QPoint(50, 100);
    text.Text = QStringLiteral("J");
    // Starts at (200, 300), the end of the line before the text.
    mf.Add(emr::LINETO).P1 = QPoint(300, 150); // the text leaves the position alone
    mf.Add(emr::SELECTOBJECT).Handle = 1;
    TMetaRecord& clip = mf.Add(emr::INTERSECTCLIPRECT);
    clip.Box = TRect{0, 0, 250, 200};
    // Crosses the clip's edges: it enters at (100, 200) and leaves at (250, 125), so it must be
    // drawn but cut.
    line(0, 250, 400, 50);
    line(300, 280, 390, 280); // outside the clip
    return mf;
}

QImage played(const TMetafile& mf, bool oneByOne, const QRectF& dest, const QRect& outerClip = {})
{
    // Larger than the 400 × 300 page, so a line wrongly drawn beyond the page would show in the
    // comparison.
    QImage image(500, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    if (!outerClip.isEmpty())
        p.setClipRect(outerClip);
    // A filter that takes every record plays them one by one.
    PlayMetafile(p, mf, dest, oneByOne ? TEnumRecordProc([](TMetafilePlayer&, TMetaRecord&) { return true; })
                                       : TEnumRecordProc());
    return image;
}

} // namespace

// Plays the same page along the player's two paths, lines gathered and records one by one, and
// expects identical pixels. A line dropped though part of it was visible, or drawn with the wrong
// pen or in the wrong order, makes the images differ.
TEST(RecordedPage, LineRunsPlayedTogetherDrawWhatTheRecordsDrawOneByOne)
{
    test_support::app();
    const TMetafile mf = linesPage();
    struct Case {
        QRectF dest;
        QRect clip;
    };
    // The destinations vary which lines fall outside the visible area, by scale, by offset and by
    // a clip set before the play.
    const Case cases[] = {
        {QRectF(0, 0, 400, 300), {}},
        {QRectF(20, 30, 800, 600), {}},           // scaled, partly off the image
        {QRectF(-100, -50, 400, 300), {}},        // moved off the top left
        {QRectF(0, 0, 400, 300), QRect(100, 50, 150, 120)}, // the painter's own clip
    };
    for (const Case& c : cases) {
        const QImage together = played(mf, false, c.dest, c.clip);
        const QImage single = played(mf, true, c.dest, c.clip);
        EXPECT_TRUE(together == single) << c.dest.x() << "," << c.dest.width();
        // Something was drawn at all.
        EXPECT_NE(together, played(TMetafile(400, 300), false, c.dest, c.clip));
    }
}
