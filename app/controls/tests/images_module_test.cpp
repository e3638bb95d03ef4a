// Enlarged copies of image lists for screens that are not at 96 dots per inch.
#include "controls/images_module.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

QImage square(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct HiDpiCase {
    const char* name;
    QSize target;
    bool resize;
    int dpi;
    QSize expected;
};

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
    target.images = {square(c.target.width(), qRgb(0, 255, 0))};
    TImagesModule::AddImageListHiDPI(source, target, c.resize, c.dpi);
    EXPECT_EQ(target.size, c.expected);
    // The target is emptied first, then holds the copies in order, in the source's style.
    ASSERT_EQ(target.Count(), 2);
    EXPECT_TRUE(target.Transparent);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(target.images[i].size(), c.expected) << i;
    EXPECT_EQ(target.images[0].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.images[1].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageListHiDpi,
                         ::testing::Values(HiDpiCase{"SameSizeAt96", {16, 16}, true, 96, {16, 16}},
                                           // The source's size scaled, not the target's.
                                           HiDpiCase{"Resize16At144", {8, 8}, true, 144, {24, 24}},
                                           HiDpiCase{"Resize16At120", {32, 32}, true, 120, {20, 20}},
                                           // 16 * 130 / 96 = 21.7: rounded, not cut.
                                           HiDpiCase{"Resize16At130Rounds", {50, 50}, true, 130, {22, 22}},
                                           HiDpiCase{"NoResizeKeepsTarget", {24, 24}, false, 144, {24, 24}}),
                         [](const ::testing::TestParamInfo<HiDpiCase>& info) { return std::string(info.param.name); });

QString StagedIcons() { return QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Icons"); }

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
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
    }
    at96.DataModuleCreate(96);
    EXPECT_FALSE(at96.HasList(QStringLiteral("ImageListHiDPI")));
    EXPECT_FALSE(at96.HasList(QStringLiteral("SmallImgSourceHiDPI")));

    TImagesModule at144;
    ASSERT_TRUE(at144.LoadImageLists(StagedIcons()));
    at144.DataModuleCreate(144);
    const TImageList& big = at144.List(QStringLiteral("ImageListHiDPI"));
    EXPECT_EQ(big.Count(), 32);
    EXPECT_EQ(big.size, QSize(30, 30));
    EXPECT_EQ(big.images.front().size(), QSize(30, 30));
    EXPECT_EQ(at144.List(QStringLiteral("SmallImgSourceHiDPI")).Count(), 6);
    EXPECT_EQ(at144.List(QStringLiteral("SmallImgSourceHiDPI")).size, QSize(24, 24));
    EXPECT_FALSE(TImagesModule().LoadImageLists(QStringLiteral("/nowhere")));
}

TEST(ImagesModule, NamedListsAndProgramModule)
{
    TImagesModule module;
    EXPECT_FALSE(module.HasList(QStringLiteral("Symboles")));
    module.List(QStringLiteral("Symboles")).images.append(square(16, qRgb(1, 2, 3)));
    EXPECT_TRUE(module.HasList(QStringLiteral("Symboles")));
    EXPECT_EQ(module.List(QStringLiteral("Symboles")).Count(), 1);
    EXPECT_EQ(ImagesModule(), nullptr);
    SetImagesModule(&module);
    EXPECT_EQ(ImagesModule(), &module);
    SetImagesModule(nullptr);
}

} // namespace
