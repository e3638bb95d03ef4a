// The commands' images: every command of the ribbon and the menus has one,
// from the selected icon theme or among the program's own drawings.
#include "mainwindow/command_images.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/ribbon_layout.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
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
