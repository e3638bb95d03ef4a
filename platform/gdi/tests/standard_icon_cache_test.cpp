/*
 * Checks the icon cache by two measures: cacheKey() tells whether two requests returned the same
 * kept icon, and rendered images tell whether the picture equals that of an uncached Fusion style.
 * The first two tests call a cache they own directly, while the last installs one as the
 * application's style. That last test changes global state and leaves the Windows style set.
 */
#include "platform/gdi/standard_icon_cache.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

#include <memory>

namespace {

// Renders the icon to pixels, so icons built separately compare equal when they draw the same,
// although their cacheKey() differs.
QImage picture(const QIcon& icon, int size = 16)
{
    return icon.pixmap(QSize(size, size)).toImage();
}

// The proxy owns the style the factory made, so the returned pointer frees both.
std::unique_ptr<platform::TStandardIconCacheStyle> cachingFusion()
{
    return std::make_unique<platform::TStandardIconCacheStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace

TEST(StandardIconCache, TheExtensionArrowsAreReadOnceForEachDirection)
{
    platform::test_support::app();
    auto cache = cachingFusion();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    QToolBar bar;
    QStyleOption fromBar;
    fromBar.initFrom(&bar);
    // Differs from fromBar in the enabled state and the button colour but not in direction, so the
    // cache must answer it with the same icon.
    QStyleOption disabledOtherPalette = fromBar;
    disabledOtherPalette.state &= ~QStyle::State_Enabled;
    disabledOtherPalette.palette.setColor(QPalette::Button, Qt::red);
    QStyleOption rightToLeft = fromBar;
    rightToLeft.direction = Qt::RightToLeft;
    for (const QStyle::StandardPixmap sp :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon first = cache->standardIcon(sp, &fromBar);
        EXPECT_EQ(cache->standardIcon(sp, &fromBar).cacheKey(), first.cacheKey()) << int(sp);
        // Without an option the application's direction is used, which the bar has inherited, so
        // this request must meet the same entry.
        EXPECT_EQ(cache->standardIcon(sp).cacheKey(), first.cacheKey()) << int(sp);
        EXPECT_EQ(cache->standardIcon(sp, &disabledOtherPalette).cacheKey(), first.cacheKey()) << int(sp);
        for (const int size : {16, 32}) {
            EXPECT_EQ(picture(first, size), picture(plain->standardIcon(sp, &fromBar), size)) << int(sp);
            // Asking the plain style with the altered option confirms that the state and palette,
            // which the key leaves out, do not change the picture.
            EXPECT_EQ(picture(first, size), picture(plain->standardIcon(sp, &disabledOtherPalette), size)) << int(sp);
        }
        const QIcon mirrored = cache->standardIcon(sp, &rightToLeft);
        EXPECT_NE(mirrored.cacheKey(), first.cacheKey()) << int(sp);
        EXPECT_EQ(cache->standardIcon(sp, &rightToLeft).cacheKey(), mirrored.cacheKey()) << int(sp);
        EXPECT_EQ(picture(mirrored), picture(plain->standardIcon(sp, &rightToLeft))) << int(sp);
    }
    // Separate entries alone would satisfy the key checks even if both directions held the same
    // picture, so the pixels are compared too.
    EXPECT_NE(picture(cache->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)),
              picture(cache->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &fromBar)));
}

TEST(StandardIconCache, OtherIconsAndAnotherThemeAreAskedOfTheBaseStyle)
{
    platform::test_support::app();
    auto cache = cachingFusion();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowBack, QStyle::SP_DialogOkButton}) {
        const QIcon first = cache->standardIcon(sp);
        // A new cacheKey() on the second request shows that these icons are made again each time
        // and not kept.
        EXPECT_NE(cache->standardIcon(sp).cacheKey(), first.cacheKey()) << int(sp);
        EXPECT_EQ(picture(first), picture(plain->standardIcon(sp))) << int(sp);
    }
    const QIcon kept = cache->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QString theme = QIcon::themeName();
    // Only the theme name changes here, so a different icon shows that the name is part of the
    // key. Once the old name is back, the icon kept first must return, which also means that a
    // change of theme must not empty the cache.
    QIcon::setThemeName(QStringLiteral("another-theme"));
    const QIcon otherTheme = cache->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QIcon::setThemeName(theme);
    EXPECT_NE(otherTheme.cacheKey(), kept.cacheKey());
    EXPECT_EQ(cache->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).cacheKey(), kept.cacheKey());
}

TEST(StandardIconCache, InstalledOverTheApplicationsStyleItKeepsItsName)
{
    platform::test_support::app();
    // Starts from a style the factory can create again by name, and replaces a cache that may
    // already be installed; in either case the install below would otherwise return false.
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString before = QApplication::style()->name();
    ASSERT_TRUE(platform::InstallStandardIconCache());
    EXPECT_NE(qobject_cast<platform::TStandardIconCacheStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(platform::ApplicationStyleName(), before);
    // Once is enough.
    EXPECT_FALSE(platform::InstallStandardIconCache());
    // A toolbar made under it shows the arrows the plain style gives.
    QToolBar bar;
    QStyleOption option;
    option.initFrom(&bar);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // The bar has no style of its own, so bar.style() is the installed cache.
    EXPECT_EQ(picture(bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option)),
              picture(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option)));
    // A style chosen afterwards replaces it.
    QApplication::setStyle(QStringLiteral("Windows"));
    // No cache lies on top any more, so the name comes from the application's style itself.
    EXPECT_EQ(platform::ApplicationStyleName().toLower(), QStringLiteral("windows"));
}
