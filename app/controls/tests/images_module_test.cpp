// Enlarged copies of image lists for screens that are not at 96 dots per inch.
#include "controls/images_module.h"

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
    source.images = {square(16, qRgb(255, 0, 0)), square(16, qRgb(0, 0, 255))};
    TImageList target;
    target.size = c.target;
    target.images = {square(c.target.width(), qRgb(0, 255, 0))};
    TImagesModule::AddImageListHiDPI(source, target, c.resize, c.dpi);
    EXPECT_EQ(target.size, c.expected);
    // The images already there stay first; the copies follow in order.
    ASSERT_EQ(target.Count(), 3);
    EXPECT_EQ(target.images[0].pixel(0, 0), qRgb(0, 255, 0));
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(target.images[i].size(), c.expected) << i;
    EXPECT_EQ(target.images[1].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.images[2].pixel(c.expected.width() / 2, c.expected.height() / 2), qRgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageListHiDpi,
                         ::testing::Values(HiDpiCase{"SameSizeAt96", {16, 16}, true, 96, {16, 16}},
                                           HiDpiCase{"Resize16At144", {16, 16}, true, 144, {24, 24}},
                                           HiDpiCase{"Resize32At120", {32, 32}, true, 120, {40, 40}},
                                           // 50 * 130 / 96 = 67.7: rounded, not cut.
                                           HiDpiCase{"Resize50At130Rounds", {50, 50}, true, 130, {68, 68}},
                                           HiDpiCase{"NoResizeKeepsTarget", {24, 24}, false, 144, {24, 24}}),
                         [](const ::testing::TestParamInfo<HiDpiCase>& info) { return std::string(info.param.name); });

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
