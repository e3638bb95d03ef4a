// Enlarged copies of image lists for screens that are not at 96 dots per inch.
#include "controls/images_module.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The colour is a raw pixel value, and qRgb sets its alpha to 255, so the squares are opaque and a
// pixel of a copy can be compared with qRgb exactly.
QImage square(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// One row of the size table: target is the size the receiving list has beforehand, and expected is
// checked both as the list's size and as the size of each copied image.
struct HiDpiCase {
    const char* name;
    QSize target;
    bool resize;
    int dpi;
    QSize expected;
};

// The suite runs its one body for each row of the table, so a new size rule needs only a new row.
class ImageListHiDpi : public ::testing::TestWithParam<HiDpiCase> {};

TEST_P(ImageListHiDpi, TargetSizeAndCopies)
{
    const HiDpiCase& c = GetParam();
    TImageList source;
    source.size = QSize(16, 16);
    source.Transparent = true;
    source.images = {square(16, qRgb(255, 0, 0)), square(16, qRgb(0, 0, 255))};
    TImageList target;
    target.size = c.target;
    // The green square is there to be thrown away: if the target were not emptied, Count() would
    // be 3 and the first centre pixel green.
    target.images = {square(c.target.width(), qRgb(0, 255, 0))};
    TImagesModule::AddImageListHiDPI(source, target, c.resize, c.dpi);
    EXPECT_EQ(target.size, c.expected);
    // The target is emptied first, then holds the copies in order, in the source's style.
    ASSERT_EQ(target.Count(), 2);
    EXPECT_TRUE(target.Transparent);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(target.images[i].size(), c.expected) << i;
    // The centre is sampled because the middle of a one-colour square keeps its colour whatever
    // the scaling does along the edges.
    EXPECT_EQ(target.images[0].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.images[1].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(0, 0, 255));
}

// With resize, the expected side is 16 * dpi / 96: 144 gives 24 and 120 gives 20. The targets of 8
// and 32 would have given 12 and 40, so these rows show which size is scaled. Without resize the
// target's own size stands. The case names become test names and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageListHiDpi,
                         ::testing::Values(HiDpiCase{"SameSizeAt96", {16, 16}, true, 96, {16, 16}},
                                           // The source's size scaled, not the target's.
                                           HiDpiCase{"Resize16At144", {8, 8}, true, 144, {24, 24}},
                                           HiDpiCase{"Resize16At120", {32, 32}, true, 120, {20, 20}},
                                           // 16 * 130 / 96 = 21.7: rounded, not cut.
                                           HiDpiCase{"Resize16At130Rounds", {50, 50}, true, 130, {22, 22}},
                                           HiDpiCase{"NoResizeKeepsTarget", {24, 24}, false, 144, {24, 24}}),
                         [](const ::testing::TestParamInfo<HiDpiCase>& info) { return std::string(info.param.name); });

// The macro has to expand to a string literal, because it is joined to the path at compile time.
QString StagedIcons() { return QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Icons"); }

TEST(ImagesModule, OnePictureAskedBeforeTheListIsThatOfTheListDrawnLater)
{
    platform::test_support::app();
    const QString name = QStringLiteral("ILBibSmall");
    TImagesModule lazy;
    ASSERT_TRUE(lazy.LoadImageLists(StagedIcons()));
    const int count = lazy.PictureCount(name);
    ASSERT_EQ(count, 32);
    // These pictures must be asked for before the first call of List(), since afterwards Picture()
    // answers from the drawn list and the comparison below would prove nothing.
    QList<QImage> early;
    for (int i = 0; i < count; ++i)
        early << lazy.Picture(name, i);
    // An index just past the end, a negative one and an unknown list name give a null image, not a
    // failure, and an unknown name counts 0 pictures.
    EXPECT_TRUE(lazy.Picture(name, count).isNull());
    EXPECT_TRUE(lazy.Picture(name, -1).isNull());
    EXPECT_TRUE(lazy.Picture(QStringLiteral("NoSuchList"), 0).isNull());
    EXPECT_EQ(lazy.PictureCount(QStringLiteral("NoSuchList")), 0);
    // The list, drawn whole at its first hand-out, holds the same pictures.
    const TImageList& list = lazy.List(name);
    // The loop reads list.images by index, so a wrong count has to stop the test here.
    ASSERT_EQ(list.Count(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(early[i], list.images[i]) << i;
        EXPECT_EQ(early[i].size(), QSize(20, 20)) << i;
    }
    // Drawn, the list answers from its images (a change to them shows).
    lazy.List(name).images[3].fill(Qt::red);
    EXPECT_EQ(lazy.Picture(name, 3), lazy.List(name).images[3]);
    EXPECT_NE(lazy.Picture(name, 3), early[3]);
    EXPECT_EQ(lazy.PictureCount(name), count);
}

TEST(ImagesModule, SharedListsFromThePicturesAndTheirEnlargedCopies)
{
    platform::test_support::app();
    TImagesModule at96;
    ASSERT_TRUE(at96.LoadImageLists(StagedIcons()));
    EXPECT_EQ(at96.List(QStringLiteral("ILBibSmall")).Count(), 32);
    EXPECT_EQ(at96.List(QStringLiteral("ILBibSmall")).size, QSize(20, 20));
    EXPECT_EQ(at96.List(QStringLiteral("StatusImageList")).Count(), 6);
    EXPECT_EQ(at96.List(QStringLiteral("ImageListFav1")).Count(), 4);
    // Every picture is drawn (no blank place).
    for (const QImage& image : at96.List(QStringLiteral("ILBibSmall")).images) {
        // The scan stops at the first pixel that is not fully transparent; a picture left blank
        // runs through to the end with drawn still false.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
    }
    // At 96 dots per inch nothing needs enlarging, so the HiDPI lists are not made at all; code
    // that uses them has to ask HasList() first, as List() would add an empty one.
    at96.DataModuleCreate(96);
    EXPECT_FALSE(at96.HasList(QStringLiteral("ImageListHiDPI")));
    EXPECT_FALSE(at96.HasList(QStringLiteral("SmallImgSourceHiDPI")));

    TImagesModule at144;
    ASSERT_TRUE(at144.LoadImageLists(StagedIcons()));
    // The pictures must be loaded before this call, as the enlarged lists are made from them.
    at144.DataModuleCreate(144);
    const TImageList& big = at144.List(QStringLiteral("ImageListHiDPI"));
    EXPECT_EQ(big.Count(), 32);
    // The figures match the 32 pictures of ILBibSmall at 20 pixels: 20 * 144 / 96 = 30.
    EXPECT_EQ(big.size, QSize(30, 30));
    EXPECT_EQ(big.images.front().size(), QSize(30, 30));
    EXPECT_EQ(at144.List(QStringLiteral("SmallImgSourceHiDPI")).Count(), 6);
    EXPECT_EQ(at144.List(QStringLiteral("SmallImgSourceHiDPI")).size, QSize(24, 24));
    // A folder that does not exist is reported by the return value, without an exception.
    EXPECT_FALSE(TImagesModule().LoadImageLists(QStringLiteral("/nowhere")));
}

TEST(ImagesModule, NamedListsAndProgramModule)
{
    TImagesModule module;
    EXPECT_FALSE(module.HasList(QStringLiteral("Symboles")));
    // List() on an unknown name adds an empty list under that name and returns it by reference, so
    // the append lands in the module and HasList() turns true. Asking for a list is therefore not
    // a neutral test of whether it exists.
    module.List(QStringLiteral("Symboles")).images.append(square(16, qRgb(1, 2, 3)));
    EXPECT_TRUE(module.HasList(QStringLiteral("Symboles")));
    EXPECT_EQ(module.List(QStringLiteral("Symboles")).Count(), 1);
    // The program's module is a global pointer that starts null; this holds only while each test
    // that sets it puts it back.
    EXPECT_EQ(ImagesModule(), nullptr);
    SetImagesModule(&module);
    EXPECT_EQ(ImagesModule(), &module);
    // The module is a local object, so the global pointer has to be cleared before it goes out of
    // scope, or it would dangle for later tests.
    SetImagesModule(nullptr);
}

// A folder with an "image_lists.ini" naming one list "L" of 8-pixel pictures.
void writeListFolder(const QString& folder, const QStringList& pictures, const QString& colour)
{
    // A failed ASSERT in a helper leaves only the helper: the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile ini(folder + QStringLiteral("/image_lists.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each picture is a key numbered from 0 whose value is a file name without ".svg", for example
    // "0=good". The number is the picture's place in the list.
    QByteArray text = "[L]\nSize=8\nTransparent=1\n";
    for (int i = 0; i < pictures.size(); ++i)
        text += QByteArray::number(i) + '=' + pictures.at(i).toUtf8() + '\n';
    ini.write(text);
    ini.close();
    // Only good.svg is written, whatever names the list holds, so an entry such as "missing"
    // points to no file.
    QFile svg(folder + QStringLiteral("/good.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // The rectangle covers x from 0 to 4 of 8, so the left half is coloured and the right half
    // stays transparent; the tests sample one pixel on each side.
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect x='0' y='0' width='4' height='8' fill='" +
              colour.toUtf8() + "'/></svg>");
}

// The pictures drawn on first use are those drawing them at once gives:
// the shipped lists, a picture that cannot be read (blank in its place), and
// a second load before any use, whose folder is the one drawn from.
TEST(ImagesModule, PicturesDrawnOnFirstUseAreThoseOfTheFolderLoaded)
{
    platform::test_support::app();
    TImagesModule module;
    ASSERT_TRUE(module.LoadImageLists(StagedIcons()));
    for (const char* name : {"ILBibSmall", "StatusImageList", "ImageListFav1", "SmallImgSource"}) {
        const QString list = QString::fromLatin1(name);
        ASSERT_TRUE(module.HasList(list)) << name;
        const TImageList& drawn = module.List(list);
        QSettings ini(QDir(StagedIcons()).filePath(QStringLiteral("image_lists.ini")), QSettings::IniFormat);
        ini.beginGroup(list);
        // Only keys made of digits are pictures; settings of the list such as Size and Transparent
        // share the group and must not be counted.
        ASSERT_EQ(drawn.Count(), ini.childKeys().filter(QRegularExpression(QStringLiteral("^[0-9]+$"))).size()) << name;
        for (int i = 0; i < drawn.Count(); ++i) {
            // QImage compares the format as well as the pixels, so the reference picture has to be
            // made in the format the module draws in, on the same transparent ground.
            QImage direct(drawn.size, QImage::Format_ARGB32_Premultiplied);
            direct.fill(Qt::transparent);
            QSvgRenderer svg(QDir(StagedIcons()).filePath(ini.value(QString::number(i)).toString() + QStringLiteral(".svg")));
            ASSERT_TRUE(svg.isValid()) << name << " " << i;
            QPainter p(&direct);
            svg.render(&p);
            // Painting is ended before the image is compared, so that nothing is still pending in
            // the painter.
            p.end();
            EXPECT_EQ(drawn.images.at(i), direct) << name << " " << i;
        }
        // Drawn once: asked again, the same images.
        EXPECT_EQ(module.List(list).images.constFirst().cacheKey(), drawn.images.constFirst().cacheKey()) << name;
    }

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString red = temp.filePath(QStringLiteral("red"));
    const QString blue = temp.filePath(QStringLiteral("blue"));
    writeListFolder(red, {QStringLiteral("good"), QStringLiteral("missing")}, QStringLiteral("#ff0000"));
    writeListFolder(blue, {QStringLiteral("missing"), QStringLiteral("good"), QStringLiteral("good")},
                    QStringLiteral("#0000ff"));
    TImagesModule lists;
    ASSERT_TRUE(lists.LoadImageLists(red));
    // The second load comes before any picture was drawn. The blue folder has three entries and
    // the red one two, with "missing" at different places, so a mixture of both would show in the
    // count or the pixels.
    ASSERT_TRUE(lists.LoadImageLists(blue));
    EXPECT_TRUE(lists.HasList(QStringLiteral("L")));
    const TImageList& l = lists.List(QStringLiteral("L"));
    EXPECT_EQ(l.size, QSize(8, 8));
    EXPECT_TRUE(l.Transparent);
    ASSERT_EQ(l.Count(), 3);
    // Entry 0 of the blue folder has no file. It stays as a fully transparent picture, so that the
    // later pictures keep their indexes.
    EXPECT_EQ(l.images.at(0).pixel(1, 4), qRgba(0, 0, 0, 0));
    EXPECT_EQ(l.images.at(1).pixel(1, 4), qRgb(0, 0, 255));
    // This pixel lies in the uncoloured right half of good.svg: the ground around a drawing stays
    // transparent too.
    EXPECT_EQ(l.images.at(2).pixel(6, 4), qRgba(0, 0, 0, 0));
    // Loaded again after use, the list is drawn again from the folder.
    ASSERT_TRUE(lists.LoadImageLists(red));
    const TImageList& again = lists.List(QStringLiteral("L"));
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.images.at(0).pixel(1, 4), qRgb(255, 0, 0));
    EXPECT_EQ(again.images.at(1).pixel(1, 4), qRgba(0, 0, 0, 0));
}

} // namespace
