// The pictures of the board diagrams kept in the project's ImagesDoc table:
// numbering, reading back, the working list of one distribution, its flush
// (all or nothing) and the purge of pictures whose board or circuit is gone.
#include "boarddiagram/image_list.h"

#include "helpers/font_blob.h"
#include "platform/sql/sql_connection.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;
using platform::SqlConnection;

namespace {

// Checks the picture list at its two levels: single rows written and read by number in ImagesDoc,
// and the working list of one distribution, which BuildImageList loads and FlushImages writes
// back. The fixture gives each test a fresh copy of the template database, and its callbacks
// answer from plain string lists, so a test decides which boards and circuits exist. Rows are
// counted by SQL, apart from the list under test. The last tests need no database: they cover the
// placing of a picture, the conversion of older records, stored fonts and the reading of DXF
// files.
TInsertImgEx Image(int num, const QString& dist, const QString& cir, const QString& file, uint8_t noArr = 0,
                   int16_t zOrder = 0)
{
    TInsertImgEx r;
    // The record is raw storage that starts undefined. Zeroing it gives the fields not set below a
    // known value, which the comparisons after a read need.
    std::memset(&r, 0, sizeof r);
    r.Num = num;
    r.DistributionGUID.setText(dist);
    r.CircuitGUID.setText(cir);
    r.FileName.setText(file);
    r.ProportionX = 100;
    r.ProportionY = 100;
    r.noArrSymboles = noArr;
    r.ZOrder = zOrder;
    return r;
}

// Members are destroyed in reverse order, and the declarations rely on it: the list goes before
// the database it points to, and the folder goes last, once the database file is no longer open.
struct ImageStore : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<SqlConnection> db;
    QString current = QStringLiteral("TAB-1");
    QStringList reports, progress;
    QStringList distributions{QStringLiteral("TAB-1"), QStringLiteral("TAB-2")};
    // SRC-N plays a column that is not a circuit but still owns pictures, which matters for the
    // purge.
    QStringList items{QStringLiteral("CIR-1"), QStringLiteral("CIR-2"), QStringLiteral("SRC-N")};
    std::unique_ptr<TListImageUnif> list;

    void SetUp() override
    {
        const QString cfg = dir.filePath(QStringLiteral("p.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<SqlConnection>(cfg);
        db->open();
        TImageListContext ctx;
        // Returns the member as it stands at the call, so a test switches distribution just by
        // assigning current.
        ctx.CurDistGUID = [this] { return current; };
        ctx.Suspended = [] { return false; };
        // GUIDs are compared without regard to case, in line with the list's own search.
        ctx.DistributionExists = [this](const QString& g) { return distributions.contains(g, Qt::CaseInsensitive); };
        ctx.ColumnItemExists = [this](const QString& g) { return items.contains(g, Qt::CaseInsensitive); };
        // An empty name stays empty. Joined to the folder, it would become the folder's path and
        // no longer look like a missing file name.
        ctx.AbsolutePath = [this](const QString& f) { return f.isEmpty() ? f : dir.filePath(f); };
        ctx.FormsFolder = [this] { return dir.filePath(QStringLiteral("forms")); };
        ctx.Progress = [this](const QString& t) { progress << t; };
        ctx.Report = [this](const QString& t) { reports << t; };
        list = std::make_unique<TListImageUnif>(db.get(), ctx);
    }
    // Appends the record, as -1 names no existing row. The argument is a copy, so a number changed
    // during the write does not reach the caller.
    void Write(TInsertImgEx r) { ASSERT_TRUE(list->DBSetItem(-1, r)); }
    int Rows(const QString& where = QStringLiteral("1 = 1"))
    {
        return int(db->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc WHERE ") + where).value(0).toLongLong());
    }
    void Picture(const QString& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(dir.filePath(name)));
    }
};

TEST_F(ImageStore, FirstImageIsNumberOneAndReadsBackWhole)
{
    // An empty table gives 0, so the first picture is numbered 0 + 1 = 1.
    EXPECT_EQ(list->LastImageNum(), 0);
    TInsertImgEx r = Image(0, current, QStringLiteral("CIR-1"), QStringLiteral("a.png"), 2, 3);
    r.x0 = 40;
    r.y0 = 25;
    r.ProportionX = 0; // a stored scale below 1 reads as 1
    r.ProportionY = 150;
    r.AngleRotation = 90;
    r.LineClr = 0xFF8000;
    r.BkGndClr = 0x1FFFFFFF;
    r.Caption.setText(QStringLiteral("Légende @CI 12"));
    r.CaptionScaleX = 0.75f;
    tagLOGFONTW f{};
    f.lfHeight = -15;
    f.lfWeight = 700;
    f.lfFaceName.setText(QStringLiteral("Tahoma"));
    // CaptionFont is a plain byte buffer, so the font structure is copied in and later out as
    // bytes.
    std::memcpy(r.CaptionFont, &f, sizeof f);
    list->AddImage(r);
    EXPECT_EQ(r.Num, 1);

    TInsertImgEx back;
    list->DBGetItem(1, back);
    EXPECT_EQ(back.Num, 1);
    EXPECT_EQ(back.DistributionGUID.text(), current);
    EXPECT_EQ(back.CircuitGUID.text(), QStringLiteral("CIR-1"));
    EXPECT_EQ(back.FileName.text(), QStringLiteral("a.png"));
    EXPECT_EQ(back.x0, 40);
    EXPECT_EQ(back.y0, 25);
    // Written as 0 and read as 1: the lower limit applies to the scale, while the 150 of the other
    // direction comes back unchanged.
    EXPECT_FLOAT_EQ(back.ProportionX, 1.0f);
    EXPECT_FLOAT_EQ(back.ProportionY, 150.0f);
    EXPECT_EQ(back.AngleRotation, 90);
    EXPECT_EQ(back.LineClr, 0xFF8000u);
    EXPECT_EQ(back.BkGndClr, 0x1FFFFFFFu);
    EXPECT_EQ(back.Caption.text(), QStringLiteral("Légende @CI 12"));
    EXPECT_FLOAT_EQ(back.CaptionScaleX, 0.75f);
    EXPECT_EQ(back.noArrSymboles, 2);
    EXPECT_EQ(back.ZOrder, 3);
    tagLOGFONTW g;
    std::memcpy(&g, back.CaptionFont, sizeof g);
    EXPECT_EQ(g.lfHeight, -15);
    EXPECT_EQ(g.lfWeight, 700);
    EXPECT_EQ(g.lfFaceName.text(), QStringLiteral("Tahoma"));

    // A number without a row reads as a zero-filled record.
    list->DBGetItem(7, back);
    // back still held picture 1 before this read, so the zeros show that a miss clears the record
    // and does not leave old data in it.
    EXPECT_EQ(back.Num, 0);
    EXPECT_TRUE(back.FileName.isEmpty());
}

TEST_F(ImageStore, AppendingAUsedNumberRenumbersAndAnEmptyFileIsNotWritten)
{
    Write(Image(1, current, QStringLiteral("CIR-1"), QStringLiteral("a.png")));
    Write(Image(4, current, QStringLiteral("CIR-1"), QStringLiteral("b.png")));
    TInsertImgEx c = Image(1, current, QStringLiteral("CIR-2"), QStringLiteral("c.png"));
    EXPECT_TRUE(list->DBSetItem(-1, c));
    // Number 1 is taken, so the record gets the highest number plus one, 4 + 1 = 5. The gap at 2
    // and 3 is not filled, and the new number is written back to the caller's record.
    EXPECT_EQ(c.Num, 5);
    TInsertImgEx none = Image(9, current, QStringLiteral("CIR-2"), QString());
    // An empty file name is refused even though number 9 is free, and no row is left behind.
    EXPECT_FALSE(list->DBSetItem(9, none));
    EXPECT_EQ(Rows(), 3);
    // By number: the row of that number is edited in place.
    TInsertImgEx b = Image(4, current, QStringLiteral("CIR-1"), QStringLiteral("b2.png"));
    EXPECT_TRUE(list->DBSetItem(4, b));
    EXPECT_EQ(Rows(QStringLiteral("Num = 4 AND FileName = 'b2.png'")), 1);
    EXPECT_EQ(Rows(), 3);
}

TEST_F(ImageStore, ANumberHeldBySeveralRowsIsLeftAlone)
{
    // A table that lost its key.
    db->executeScript(QStringLiteral("DROP TABLE ImagesDoc; CREATE TABLE ImagesDoc (Num INTEGER, DistributionGUID "
                                     "TEXT, CircuitGUID TEXT, FileName TEXT);"
                                     "INSERT INTO ImagesDoc VALUES (3, 'TAB-1', 'CIR-1', 'x.png');"
                                     "INSERT INTO ImagesDoc VALUES (3, 'TAB-1', 'CIR-2', 'y.png');"));
    TInsertImgEx r = Image(3, current, QStringLiteral("CIR-1"), QStringLiteral("z.png"));
    // Two rows answer to number 3, so there is no telling which one to edit. The write reports
    // failure and leaves both as they were.
    EXPECT_FALSE(list->DBSetItem(3, r));
    EXPECT_EQ(Rows(QStringLiteral("FileName = 'z.png'")), 0);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(ImageStore, AColumnsImagesAreFoundByGuidAndIncomingNumber)
{
    // Makes four blank records to be filled by position. The search works on the list alone, so
    // nothing is written to the table.
    for (int i = 0; i < 4; ++i)
        list->Add();
    const TInsertImgEx recs[] = {Image(1, current, QStringLiteral("SRC-N"), QStringLiteral("a.png"), 1),
                                 Image(2, current, QStringLiteral("CIR-1"), QStringLiteral("b.png")),
                                 Image(3, current, QStringLiteral("src-n"), QStringLiteral("c.png"), 2),
                                 Image(4, current, QStringLiteral("SRC-N"), QStringLiteral("d.png"), 1)};
    for (int i = 0; i < 4; ++i)
        list->SetItem(i, recs[i]);
    struct Case {
        const char* guid;
        // 0 matches any incoming number; another value keeps only the records that carry it. So
        // SRC-N finds 0, 2 and 3, but with 1 only 0 and 3. Record 2 has its GUID in lower case and
        // is found all the same.
        uint8_t noArr;
        std::vector<int> found;
    } cases[] = {{"SRC-N", 0, {0, 2, 3}}, {"SRC-N", 1, {0, 3}}, {"SRC-N", 2, {2}}, {"CIR-1", 0, {1}}, {"CIR-9", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guid) + " " + std::to_string(c.noArr));
        std::vector<int> got;
        // IndexOf sets what is searched for and FindNext goes on from the last hit with the same
        // GUID and number, so the two must be used in this order.
        for (int i = list->IndexOf(QString::fromLatin1(c.guid), c.noArr); i >= 0; i = list->FindNext())
            got.push_back(i);
        EXPECT_EQ(got, c.found);
        // Past the end the search stays at its end.
        EXPECT_EQ(list->FindNext(), -1);
    }
}

TEST_F(ImageStore, BuildingLoadsTheCurrentDistributionOnlyAndTellsAFailedPictureOnce)
{
    list->BuildImageList();
    EXPECT_EQ(list->Count(), 0);
    // With no rows to load, the progress text is not even shown.
    EXPECT_TRUE(progress.isEmpty());

    Picture(QStringLiteral("p.png"), 12, 5);
    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file that exists but cannot be decoded, as opposed to gone.png below, which is never
    // created. The two are treated differently.
    bad.write("not a picture");
    bad.close();
    QFile::copy(dir.filePath(QStringLiteral("bad.png")), dir.filePath(QStringLiteral("bad2.png")));
    // The drawing orders run against the numbers, so a list sorted by Num would not pass: CIR-1
    // gives 3 then 4, and CIR-2 gives 2 then 1.
    Write(Image(1, current, QStringLiteral("CIR-2"), QStringLiteral("p.png"), 0, 1));
    Write(Image(2, current, QStringLiteral("CIR-2"), QStringLiteral("bad.png"), 0, 0));
    Write(Image(3, current, QStringLiteral("CIR-1"), QStringLiteral("bad2.png")));
    Write(Image(4, current, QStringLiteral("CIR-1"), QStringLiteral("gone.png"), 0, 1));
    Write(Image(5, QStringLiteral("TAB-2"), QStringLiteral("CIR-1"), QStringLiteral("p.png")));

    list->BuildImageList();
    ASSERT_EQ(list->Count(), 4);
    QList<int> order;
    for (int i = 0; i < list->Count(); ++i) {
        TInsertImgEx r;
        list->GetItem(i, r);
        order << r.Num;
    }
    EXPECT_EQ(order, (QList<int>{3, 4, 2, 1})); // by circuit, then drawing order
    // Two files cannot be read, but only the first one met in list order, bad2.png, is reported.
    // The missing file causes no report.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("\nbad2.png"))) << reports[0].toStdString();
    // The empty text at the end takes the message away again.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("Chargement des images de l'Unifilaire Tableau"), QString()}));

    // The loaded picture gives the size reference, 8 times its pixels; a missing file leaves its record as it was.
    TInsertImgEx p, gone;
    // Position 3 holds picture 1 (p.png) and position 1 holds picture 4 (gone.png), by the order
    // checked above.
    list->GetItem(3, p);
    list->GetItem(1, gone);
    // 12 × 8 = 96 across and 5 × 8 = 40 down.
    EXPECT_EQ(p.Width, 96);
    EXPECT_EQ(p.Height, 40);
    ASSERT_TRUE(list->Picture(p));
    EXPECT_FALSE(list->Picture(gone));
    EXPECT_EQ(gone.Width, 0);

    // Unchanged images: the list is not rebuilt.
    list->ImagesInchangees = true;
    current = QStringLiteral("TAB-2");
    list->BuildImageList();
    EXPECT_EQ(list->Count(), 4);
}

TEST_F(ImageStore, FlushingWritesTheListBackAndLeavesOtherDistributionsAlone)
{
    Write(Image(1, current, QStringLiteral("CIR-1"), QStringLiteral("a.png")));
    Write(Image(2, current, QStringLiteral("CIR-2"), QStringLiteral("b.png")));
    Write(Image(3, QStringLiteral("TAB-2"), QStringLiteral("CIR-1"), QStringLiteral("c.png")));

    // An empty list touches nothing.
    EXPECT_TRUE(list->FlushImages());
    EXPECT_EQ(Rows(), 3);

    list->BuildImageList();
    ASSERT_EQ(list->Count(), 2);
    TInsertImgEx r;
    list->GetItem(0, r);
    r.x0 = 77;
    // GetItem gave a copy, so the change counts only once it is set back.
    list->SetItem(0, r);
    list->SetImageToDel(1, true);
    EXPECT_TRUE(list->GetImageToDel(1));
    // A position past the end answers false and is not an error.
    EXPECT_FALSE(list->GetImageToDel(5));
    EXPECT_TRUE(list->FlushImages());
    // The flush drops the marked record and writes the other one with its new x0.
    EXPECT_EQ(Rows(QStringLiteral("DistributionGUID = 'TAB-1'")), 1);
    EXPECT_EQ(Rows(QStringLiteral("Num = 1 AND x0 = 77")), 1);
    EXPECT_EQ(Rows(QStringLiteral("DistributionGUID = 'TAB-2'")), 1);

    // Every record marked: the distribution's rows are gone.
    list->SetImageToDel(0, true);
    EXPECT_TRUE(list->FlushImages());
    EXPECT_EQ(Rows(QStringLiteral("DistributionGUID = 'TAB-1'")), 0);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ImageStore, AFailedFlushChangesNothing)
{
    Write(Image(1, current, QStringLiteral("CIR-1"), QStringLiteral("a.png")));
    Write(Image(2, current, QStringLiteral("CIR-2"), QStringLiteral("b.png")));
    list->BuildImageList();
    ASSERT_EQ(list->Count(), 2);
    // Refuses b.png only. The list puts CIR-1 first, so a.png can already have been written when
    // the failure comes, and the flush then has work to take back.
    db->executeScript(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ImagesDoc WHEN NEW.FileName = 'b.png' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_FALSE(list->FlushImages());
    // The failed flush has to close its transaction, or later writes would join it.
    EXPECT_FALSE(db->inTransaction());
    // Both rows are still there, so whatever was removed or written before the failure was rolled
    // back.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Rows(QStringLiteral("FileName = 'b.png'")), 1);
}

TEST_F(ImageStore, PurgingKeepsTheSourcesColumnsAndDropsWhatIsGone)
{
    // Of the four rows, 1 stays because SRC-N counts as an existing column, 2 goes with its
    // circuit, 3 goes with its board although CIR-1 exists, and 4 stays although its board is not
    // the current one.
    Write(Image(1, current, QStringLiteral("SRC-N"), QStringLiteral("a.png"), 1));
    Write(Image(2, current, QStringLiteral("CIR-GONE"), QStringLiteral("b.png")));
    Write(Image(3, QStringLiteral("TAB-GONE"), QStringLiteral("CIR-1"), QStringLiteral("c.png")));
    Write(Image(4, QStringLiteral("TAB-2"), QStringLiteral("CIR-2"), QStringLiteral("d.png")));
    list->PurgeImages();
    QList<int> left;
    platform::SqlRecordset rs = db->select(QStringLiteral("SELECT Num FROM ImagesDoc ORDER BY Num"));
    for (rs.first(); !rs.eof(); rs.next())
        left << rs.value(0).toInt();
    EXPECT_EQ(left, (QList<int>{1, 4}));
}

TEST_F(ImageStore, ACircuitsImagesAreWalkedFromTheOpenQuery)
{
    Write(Image(1, current, QStringLiteral("CIR-1"), QStringLiteral("a.png"), 0, 2));
    Write(Image(2, current, QStringLiteral("CIR-1"), QStringLiteral("b.png"), 0, 1));
    EXPECT_EQ(list->ImagesOfCir(QStringLiteral("CIR-9")), 0);
    // Leaves its query open on the first row, in drawing order; the read below depends on that.
    ASSERT_EQ(list->ImagesOfCir(QStringLiteral("CIR-1")), 2);
    TInsertImgEx r;
    // -1 means the current row of the open query and not a number. Picture 2 has drawing order 1,
    // so b.png comes before a.png.
    list->DBGetItem(-1, r);
    EXPECT_EQ(r.FileName.text(), QStringLiteral("b.png"));
    list->DelCirImages(QStringLiteral("CIR-1"));
    EXPECT_EQ(Rows(), 0);
}

TEST(ImageGeometry, APictureIsPlacedInItsColumnByCellHeight)
{
    TInsertImgEx r;
    std::memset(&r, 0, sizeof r);
    r.x0 = 50;
    r.y0 = 25;
    r.Width = 720;
    r.Height = 240;
    r.ProportionX = 100;
    r.ProportionY = 50;
    // Half a column (3 cells) right, 2.5 cells down; 720 units of a 90-wide cell are 8 columns.
    EXPECT_EQ(InitPicRect(r, 30), QRect(45, 75, 720, 120));
    // A cell twice as high doubles everything: the column is 3 × 60 = 180 wide, so x is half of
    // it, 90, y is 2.5 × 60 = 150, and the height is 240 × 50 % × 2 = 240.
    EXPECT_EQ(InitPicRect(r, 60), QRect(90, 150, 1440, 240));
    TInsertImg old;
    // Converted to the older record, the picture must land on the same rectangle.
    ImageEx2Image(r, old);
    EXPECT_EQ(InitPicRect(old, 60), QRect(90, 150, 1440, 240));
}

TEST(ImageRecords, AnOlderColumnImageTakesTheDefaultsOfANewOne)
{
    TInsertImg old{};
    old.x0 = 10;
    old.y0 = 3;
    old.ProportionX = 80;
    old.ProportionY = 80;
    old.Proportional = true;
    old.FileName.setText(QStringLiteral("forms/title.emf"));
    old.Width = 400;
    old.Height = 200;
    TInsertImgEx r;
    // The zeroed font marks the record as new, and so the conversion fills in the defaults for
    // line, background and caption.
    std::memset(&r, 0, sizeof r);
    Image2ImageEx(old, r, QStringLiteral("/p/forms/title.emf"), QStringLiteral("/p/forms/"));
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.Width, 400);
    EXPECT_TRUE(r.Proportional);
    EXPECT_EQ(r.LineWidth, 1);
    EXPECT_EQ(r.LineScale, 1);
    EXPECT_EQ(r.BkGndClr, 0x1FFFFFFFu);
    EXPECT_TRUE(r.CaptionVisible);
    EXPECT_FLOAT_EQ(r.CaptionScaleX, 1.0f);
    // Follows from the two paths passed: the picture's full path lies under the forms folder.
    EXPECT_TRUE(r.IsForm);
    tagLOGFONTW f;
    std::memcpy(&f, r.CaptionFont, sizeof f);
    EXPECT_EQ(f.lfHeight, 12);
    EXPECT_EQ(f.lfFaceName.text(), QStringLiteral("Arial"));
    // A record that has its font keeps its own attributes.
    r.LineWidth = 5;
    // The font is set by now, so the second conversion leaves the line width of 5 and does not put
    // back the default of 1.
    Image2ImageEx(old, r);
    EXPECT_EQ(r.LineWidth, 5);
}

TEST(FontBlob, StoredFontsOfBothLengthsAndTheRest)
{
    tagLOGFONTW f;
    // No bytes at all is a normal case with its own result, and it gives a usable default font,
    // Arial at -11.
    EXPECT_EQ(FontFromBlob({}, true, f), TFontBlob::Empty);
    EXPECT_EQ(f.lfHeight, -11);
    EXPECT_EQ(f.lfFaceName.text(), QStringLiteral("Arial"));
    // The shorter layout holds one byte per character: the height in the first four bytes and the
    // face name from byte 28. The zeros around the copied name end it.
    QByteArray older(60, '\0');
    const int32_t h = -13;
    std::memcpy(older.data(), &h, 4);
    std::memcpy(older.data() + 28, "Cour\xe9", 5);
    EXPECT_EQ(FontFromBlob(older, false, f), TFontBlob::Read);
    EXPECT_EQ(f.lfHeight, -13);
    EXPECT_EQ(f.lfFaceName.text(), QStringLiteral("Couré"));
    // The blob is built from f before the call writes to f, so using it as both source and target
    // is sound. The accent must survive the trip through the longer layout.
    EXPECT_EQ(FontFromBlob(FontToBlob(f), false, f), TFontBlob::Read);
    EXPECT_EQ(f.lfFaceName.text(), QStringLiteral("Couré"));
    // 12 bytes fit neither layout. The font comes back zeroed, unlike the default given for an
    // empty blob, so the caller has to look at the result.
    EXPECT_EQ(FontFromBlob(QByteArray(12, 'x'), false, f), TFontBlob::Unreadable);
    EXPECT_EQ(f.lfHeight, 0);
}

} // namespace

// The files a picture is read from: a DXF drawing becomes a recorded page of
// its physical size; a DWG drawing and a damaged DXF are refused, naming the file.
TEST(DiagramPictures, ADxfDrawingIsReadAsAPageAndDwgOrDamagedDrawingsAreRefused)
{
    QTemporaryDir dir;
    // A closed rectangle of 75 × 25 units with one text in it. The header's $INSUNITS value of 4
    // means millimetres in DXF, and the expected page size depends on it.
    const QByteArray frame = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                             "0\nSECTION\n2\nENTITIES\n"
                             "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n75\n20\n0\n10\n75\n20\n25\n10\n0\n20\n25\n"
                             "0\nTEXT\n8\n0\n10\n3\n20\n6\n40\n3\n1\nCartouche\n"
                             "0\nENDSEC\n0\nEOF\n";
    const struct Case {
        const char* name;
        QByteArray bytes;
        bool read;
    } cases[] = {{"Cadre.dxf", frame, true},
                 {"CADRE.DXF", frame, true},
                 {"Cadre.dwg", "AC1027 binary", false},
                 {"Abime.dxf", frame.left(60), false},
                 {"Vide.dxf", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closed before loading, so that the bytes are on disk when the loader opens the file by
        // its path.
        f.close();
        TDiagramPicture picture;
        QString error;
        EXPECT_EQ(LoadDiagramPicture(path, picture, error), c.read) << error.toStdString();
        if (c.read) {
            EXPECT_TRUE(picture.IsMetafile);
            // 75 x 25 mm at 96 dots per inch.
            EXPECT_EQ(picture.Pixels(), QSize(283, 94));
            // The text is kept as text in the recorded page and not only as drawn lines.
            EXPECT_TRUE(picture.Metafile.Texts().contains(QStringLiteral("Cartouche")));
        } else {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.name))) << error.toStdString();
        }
    }
}
