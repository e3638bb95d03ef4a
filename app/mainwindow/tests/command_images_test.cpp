// The commands' images: every command of the ribbon and the menus has one,
// from the selected icon theme or among the program's own drawings.
#include "controls/theme_icon.h"
#include "mainwindow/command_images.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/gdi/deferred_icon.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

const QString kStagedIcons = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Icons");

class CommandImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        theme = SelectIconTheme(kStagedIcons);
    }
    QString theme;
};

TEST_F(CommandImages, EveryCommandOfTheSurfacesHasAnImageName)
{
    for (const QString& name : AllCommandNames())
        EXPECT_FALSE(CommandImageName(name).isEmpty()) << name.toStdString();
    EXPECT_TRUE(CommandImageName(QStringLiteral("NoSuchCommand")).isEmpty());
}

TEST_F(CommandImages, TheOwnDrawingsAreShippedAndDraw)
{
    ASSERT_FALSE(OwnImageNames().isEmpty());
    for (const QString& image : OwnImageNames()) {
        const QString file = QDir(kStagedIcons).filePath(image + QStringLiteral(".svg"));
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        const QPixmap drawn = QIcon(file).pixmap(32, 32);
        EXPECT_FALSE(drawn.isNull()) << image.toStdString();
        // Found by name, whatever the theme.
        EXPECT_FALSE(QIcon::fromTheme(image).isNull()) << image.toStdString();
    }
}

TEST_F(CommandImages, TheProgramIconIsDrawnFromItsShippedDrawing)
{
    const QIcon icon = ProgramIcon(kStagedIcons);
    ASSERT_FALSE(icon.isNull());
    // Drawn at the sizes a title bar and a task bar ask for, not Qt's logo.
    for (const int size : {16, 32, 64}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        // The drawing's blue ground at its centre row's left.
        const QColor ground = image.pixelColor(size * 3 / 32, size / 2);
        EXPECT_GT(ground.blue(), ground.red() + 60) << size;
    }
    EXPECT_TRUE(ProgramIcon(QStringLiteral("/no/such/folder")).isNull());
}

TEST_F(CommandImages, TheInstalledThemeIsSelectedAndHasTheOtherImages)
{
    // The set-up script installs the preferred theme.
    ASSERT_EQ(theme, PreferredIconThemes().constFirst());
    EXPECT_EQ(QIcon::themeName(), theme);
    for (const QString& name : AllCommandNames()) {
        const QString image = CommandImageName(name);
        if (!IsOwnImageName(image)) {
            EXPECT_TRUE(QIcon::hasThemeIcon(image)) << name.toStdString() << " " << image.toStdString();
        }
    }
}

TEST_F(CommandImages, ThemesOfTheInstallationAreFoundFirst)
{
    // A theme in the installation's own icon folder is found like a system one.
    const QString root = QDir::temp().filePath(QStringLiteral("icons-root"));
    const QString folder = root + QStringLiteral("/breeze");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(folder + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Breeze\nDirectories=\n");
    index.close();
    const QStringList before = QIcon::themeSearchPaths();
    EXPECT_EQ(SelectIconTheme(kStagedIcons, {root}), QStringLiteral("breeze"));
    EXPECT_EQ(QIcon::themeSearchPaths().constFirst(), root);
    QIcon::setThemeSearchPaths(before);
    EXPECT_EQ(SelectIconTheme(kStagedIcons, {QStringLiteral("/no/such/folder")}), theme);
    EXPECT_FALSE(QIcon::themeSearchPaths().contains(QStringLiteral("/no/such/folder")));
}

TEST_F(CommandImages, TheRibbonAndMenuActionsShowTheirImages)
{
    QMainWindow window;
    TCommandSurfaces s;
    BuildCommandSurfaces(window, s);
    for (auto it = s.actions.cbegin(); it != s.actions.cend(); ++it)
        EXPECT_FALSE(it.value()->icon().pixmap(24, 24).isNull()) << it.key().toStdString();
}

} // namespace

namespace {

// The pictures of an icon at the sizes the window asks, with its measures.
struct TIconPictures {
    bool null = true;
    QString name;
    QList<QSize> actual;
    QList<QSize> available;
    QList<QImage> images;
    QList<qreal> ratios; // of the pictures drawn for a screen of another pixel ratio
    bool operator==(const TIconPictures&) const = default;
};

TIconPictures Pictures(const QIcon& icon)
{
    TIconPictures out;
    out.null = icon.isNull();
    out.name = icon.name();
    out.available = icon.availableSizes();
    for (const int size : {16, 20, 24, 32, 48}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            out.actual << icon.actualSize(QSize(size, size), mode);
            out.images << icon.pixmap(size, size, mode).toImage();
        }
    }
    QImage painted(30, 30, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    icon.paint(&painter, QRect(3, 3, 24, 24));
    painter.end();
    out.images << painted;
    // On a screen of two or one and a half device pixels to the pixel: the
    // picture of each size, its device pixels and its ratio.
    for (const qreal ratio : {2.0, 1.5}) {
        for (const int size : {16, 24}) {
            const QPixmap p = icon.pixmap(QSize(size, size), ratio);
            out.images << p.toImage();
            out.ratios << p.devicePixelRatio();
        }
    }
    return out;
}

TEST_F(CommandImages, EveryActionShowsThePictureTheThemeLoaderGives)
{
    // Own drawings are read from their files without a search of the themes;
    // every command must still show what the theme loader shows for its name.
    QMainWindow window;
    TCommandSurfaces s;
    BuildCommandSurfaces(window, s);
    int own = 0;
    for (auto it = s.actions.cbegin(); it != s.actions.cend(); ++it) {
        const QString image = CommandImageName(it.key());
        if (image.isEmpty())
            continue;
        own += IsOwnImageName(image) ? 1 : 0;
        EXPECT_TRUE(Pictures(it.value()->icon()) == Pictures(QIcon::fromTheme(image)))
            << it.key().toStdString() << " " << image.toStdString();
    }
    EXPECT_GT(own, 0);
}

TEST_F(CommandImages, ImagesLookedUpWhenAskedShowWhatTheThemeLoaderGives)
{
    // The surfaces of a window nobody sees: each action's image, once asked,
    // is the theme loader's; a command without an image has none.
    QMainWindow window;
    TCommandSurfaces s;
    s.imagesWhenAsked = true;
    BuildCommandSurfaces(window, s, TRibbonPagesBuild::WhenShown);
    int compared = 0;
    for (auto it = s.actions.cbegin(); it != s.actions.cend(); ++it) {
        const QString image = CommandImageName(it.key());
        const QIcon expected = image.isEmpty() ? QIcon() : QIcon::fromTheme(image);
        EXPECT_TRUE(Pictures(it.value()->icon()) == Pictures(expected))
            << it.key().toStdString() << " " << image.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST_F(CommandImages, ADeferredImageIsMadeOnceWhenFirstAskedAndSharedByItsCopies)
{
    struct TCase {
        QString image;
        bool null;
    };
    for (const TCase& c : {TCase{QStringLiteral("document-save"), false}, TCase{OwnImageNames().constFirst(), false},
                           TCase{QStringLiteral("no-such-image"), true}}) {
        int made = 0;
        const QIcon icon = platform::DeferredIcon([&made, image = c.image] {
            ++made;
            return ThemeIcon(image);
        });
        const QIcon copy = icon;
        EXPECT_EQ(made, 0) << c.image.toStdString();
        EXPECT_EQ(copy.isNull(), c.null) << c.image.toStdString();
        EXPECT_TRUE(Pictures(icon) == Pictures(QIcon::fromTheme(c.image))) << c.image.toStdString();
        // A detached copy (a clone of the engine) answers from the same image.
        QIcon detached = icon;
        detached.detach();
        QIcon theme = QIcon::fromTheme(c.image);
        theme.detach();
        EXPECT_TRUE(Pictures(detached) == Pictures(theme)) << c.image.toStdString();
        EXPECT_EQ(made, 1) << c.image.toStdString();
    }
}

TEST_F(CommandImages, OwnNamesWithoutADrawingFallBackToTheThemes)
{
    // A name of the own prefix that no file draws (null, without a search of
    // the themes), one whose file is not an SVG drawing, and names of the
    // theme: each as the theme loader gives it.
    const QString folder = QDir::temp().filePath(QStringLiteral("own-png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage square(8, 8, QImage::Format_ARGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(folder + QStringLiteral("/ferlan-png-only.png")));
    const QStringList before = QIcon::fallbackSearchPaths();
    QIcon::setFallbackSearchPaths(QStringList(folder) + before);
    const QStringList names = {QStringLiteral("ferlan-no-such-drawing"), QStringLiteral("ferlan-png-only"),
                               QStringLiteral("document-save"), QStringLiteral("no-such-image"),
                               OwnImageNames().constFirst()};
    for (const QString& image : names)
        EXPECT_TRUE(Pictures(ThemeIcon(image)) == Pictures(QIcon::fromTheme(image))) << image.toStdString();
    EXPECT_TRUE(ThemeIcon(QStringLiteral("ferlan-no-such-drawing")).isNull());
    EXPECT_TRUE(ThemeIcon(QStringLiteral("ferlan-general-diagram")).isNull());
    EXPECT_FALSE(ThemeIcon(QStringLiteral("ferlan-png-only")).isNull());
    QIcon::setFallbackSearchPaths(before);
}

} // namespace
