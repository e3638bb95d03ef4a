// The style that keeps the tool bars' extension images answers as its base style does.
#include "controls/standard_icon_style.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Two icons give the same pictures at the sizes and modes a widget draws.
void expectSamePictures(const QIcon& a, const QIcon& b)
{
    // An ASSERT leaves only this helper and not the calling test, and it needs a function that
    // returns void.
    ASSERT_EQ(a.isNull(), b.isNull());
    EXPECT_EQ(a.availableSizes(), b.availableSizes());
    // QPixmap has no comparison of its own, so the 15 pictures, five sizes in three modes, are
    // compared as images.
    for (int size : {8, 16, 24, 32, 48})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            EXPECT_EQ(a.pixmap(size, mode).toImage(), b.pixmap(size, mode).toImage()) << size << ' ' << int(mode);
}

QString styleName() { return QApplication::style()->name(); }

// The option an extension button passes: the one of its own widget.
QStyleOption optionOf(const QWidget& widget)
{
    // initFrom() copies the widget's state and direction, the two parts of the option that these
    // tests vary.
    QStyleOption option;
    option.initFrom(&widget);
    return option;
}

const QStyle::StandardPixmap kExtensions[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                              QStyle::SP_ToolBarVerticalExtensionButton};

// Equal cache keys mean that two icons share the same data, so the key tells a kept image from a
// fresh one with the same pixels. expectSamePictures() covers the other half: that the pixels are
// those of the base style.
TEST(StandardIconStyle, ExtensionImagesAreThoseOfTheBaseStyleMadeOnce)
{
    platform::test_support::app();
    // Two styles of the same name are made: direct is asked without the wrapper and serves as the
    // reference, kept is the one under test.
    std::unique_ptr<QStyle> direct(QStyleFactory::create(styleName()));
    TStandardIconStyle kept(QStyleFactory::create(styleName()));
    QWidget one;
    QWidget other;
    for (QStyle::StandardPixmap sp : kExtensions) {
        SCOPED_TRACE(int(sp));
        const QStyleOption option = optionOf(one);
        const QIcon first = kept.standardIcon(sp, &option);
        expectSamePictures(first, direct->standardIcon(sp, &option));
        // Another button's request gets the image kept, not a new one.
        const QStyleOption second = optionOf(other);
        // Neither the widget behind the option nor a missing option makes a difference, as state
        // and direction are the same in all three requests.
        EXPECT_EQ(kept.standardIcon(sp, &second).cacheKey(), first.cacheKey());
        EXPECT_EQ(kept.standardIcon(sp).cacheKey(), first.cacheKey());
        // Disabled, its button gets the image made for that state.
        QStyleOption disabled = option;
        // Only the enabled bit is cleared, so a different image can come from that bit alone.
        disabled.state &= ~QStyle::State_Enabled;
        const QIcon off = kept.standardIcon(sp, &disabled);
        expectSamePictures(off, direct->standardIcon(sp, &disabled));
        EXPECT_NE(off.cacheKey(), first.cacheKey());
    }
}

TEST(StandardIconStyle, OtherImagesAndRequestsWithAWidgetGoToTheBaseStyle)
{
    platform::test_support::app();
    std::unique_ptr<QStyle> direct(QStyleFactory::create(styleName()));
    TStandardIconStyle kept(QStyleFactory::create(styleName()));
    QWidget widget;
    const QStyleOption option = optionOf(widget);
    for (QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton, QStyle::SP_MessageBoxWarning,
          QStyle::SP_ArrowBack, QStyle::SP_DialogOkButton, QStyle::SP_FileIcon}) {
        SCOPED_TRACE(int(sp));
        const QIcon first = kept.standardIcon(sp, &option);
        expectSamePictures(first, direct->standardIcon(sp, &option));
        // Nothing is kept for these images, so a second request gives an icon with a key of its
        // own.
        EXPECT_NE(kept.standardIcon(sp, &option).cacheKey(), first.cacheKey());
    }
    const QStyle::StandardPixmap sp = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QIcon plain = kept.standardIcon(sp, &option);
    // The widget argument alone sends the request to the base style, although the image is one
    // that is otherwise kept.
    const QIcon withWidget = kept.standardIcon(sp, &option, &widget);
    expectSamePictures(withWidget, direct->standardIcon(sp, &option, &widget));
    EXPECT_NE(withWidget.cacheKey(), plain.cacheKey());
    EXPECT_NE(kept.standardIcon(sp, &option, &widget).cacheKey(), withWidget.cacheKey());
}

// Kept images are told apart by direction and by theme name. After each change the test goes back
// to the first setting and must find the first image again, so a new image is added beside the old
// one and does not replace it.
TEST(StandardIconStyle, ADirectionOrIconThemeChangeGivesItsOwnImage)
{
    platform::test_support::app();
    std::unique_ptr<QStyle> direct(QStyleFactory::create(styleName()));
    TStandardIconStyle kept(QStyleFactory::create(styleName()));
    QWidget widget;
    const QStyle::StandardPixmap sp = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QStyleOption leftOption = optionOf(widget);
    const QIcon leftToRight = kept.standardIcon(sp, &leftOption);

    QStyleOption rightOption = leftOption;
    rightOption.direction = Qt::RightToLeft;
    const QIcon rightToLeft = kept.standardIcon(sp, &rightOption);
    expectSamePictures(rightToLeft, direct->standardIcon(sp, &rightOption));
    EXPECT_NE(rightToLeft.cacheKey(), leftToRight.cacheKey());
    EXPECT_EQ(kept.standardIcon(sp, &leftOption).cacheKey(), leftToRight.cacheKey());
    // Without an option, the application's direction holds.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(kept.standardIcon(sp).cacheKey(), rightToLeft.cacheKey());
    // Direction and theme belong to the whole process, which other tests share, so both are put
    // back. The checks before that are EXPECTs, or ASSERTs inside the helper, so a failed one does
    // not skip the reset.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    const QString theme = QIcon::themeName();
    // The name itself counts: a theme that cannot be found still gets its own image.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    const QIcon otherTheme = kept.standardIcon(sp, &leftOption);
    expectSamePictures(otherTheme, direct->standardIcon(sp, &leftOption));
    EXPECT_NE(otherTheme.cacheKey(), leftToRight.cacheKey());
    QIcon::setThemeName(theme);
    EXPECT_EQ(kept.standardIcon(sp, &leftOption).cacheKey(), leftToRight.cacheKey());
}

TEST(StandardIconStyle, TheApplicationKeepsItsStyleUnderTheKeptImages)
{
    platform::test_support::app();
    // The name is taken before the wrapper goes in, because it is needed to build the reference
    // and to put the style back at the end.
    const QString before = styleName();
    std::unique_ptr<QStyle> direct(QStyleFactory::create(before));
    UseStandardIconStyle();
    auto* now = dynamic_cast<TStandardIconStyle*>(QApplication::style());
    ASSERT_NE(now, nullptr);
    // Style names are compared without case because QStyleFactory ignores case in its keys.
    EXPECT_EQ(now->baseStyle()->name().toLower(), before.toLower());
    // Measures and palette are the base style's; tool bars share one extension image.
    for (QStyle::PixelMetric pm : {QStyle::PM_ToolBarExtensionExtent, QStyle::PM_ButtonMargin, QStyle::PM_SmallIconSize,
                                   QStyle::PM_ToolBarIconSize, QStyle::PM_ScrollBarExtent})
        EXPECT_EQ(now->pixelMetric(pm), direct->pixelMetric(pm)) << int(pm);
    EXPECT_EQ(now->standardPalette(), direct->standardPalette());
    {
        // The block ends the life of the tool bars before the application's style is replaced
        // below.
        QToolBar first;
        QToolBar second;
        // Qt offers no public accessor for the extension button, so it is found by the object name
        // that Qt gives it.
        auto* a = first.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        auto* b = second.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->icon().cacheKey(), b->icon().cacheKey());
        const QStyleOption option = optionOf(*a);
        expectSamePictures(a->icon(), direct->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option));
    }
    // QApplication owns its style and deletes the old one here, so now must not be used after this
    // line.
    QApplication::setStyle(QStyleFactory::create(before));
}

} // namespace
