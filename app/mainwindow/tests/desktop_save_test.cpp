// "Enregistrer le bureau": the project's display, grid and last-use options
// go into the settings file; its other preferences stay the program's.
#include "document/settings_file.h"
#include "mainwindow/desktop_save.h"
#include "platform/testing/test_application.h"
#include "records/fixed_part.h"
#include "records/preferences_afr.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

TEST(DesktopSave, TheThreeOptionGroupsAreTakenAndTheRestKept)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString file = dir.filePath("Pravelo.wpa");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"), file));
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    TSettingsFile settings(file);
    TPreferencesAfr before{};
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof before), &before));

    TPreferencesAfr project = before;
    project.OptLastUse.LastTabName.setText(QStringLiteral("TD7"));
    project.OptGrids.ShowGrid = !before.OptGrids.ShowGrid;
    std::memset(&project.OptAffiche, 0x5A, sizeof project.OptAffiche);
    project.OptDefValues.DefaultCable.setText(QStringLiteral("not taken"));
    ASSERT_TRUE(SaveBureau(project, file));

    TPreferencesAfr after{};
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof after), &after));
    EXPECT_EQ(after.OptLastUse.LastTabName.text(), "TD7");
    EXPECT_EQ(bool(after.OptGrids.ShowGrid), !bool(before.OptGrids.ShowGrid));
    EXPECT_EQ(std::memcmp(&after.OptAffiche, &project.OptAffiche, sizeof after.OptAffiche), 0);
    EXPECT_EQ(after.OptDefValues.DefaultCable.text(), before.OptDefValues.DefaultCable.text());

    // No settings file: nothing is written, and it is said.
    EXPECT_FALSE(SaveBureau(project, dir.filePath("absent.wpa")));
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.wpa")));
}

// The project's options are brought up to date (its tool windows' places)
// after the settings are read and before they are taken; not at all when the
// settings cannot be read.
TEST(DesktopSave, TheOptionsAreBroughtUpToDateBeforeTheyAreTaken)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString file = dir.filePath("Pravelo.wpa");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"), file));
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner);
    TSettingsFile settings(file);
    TPreferencesAfr project{};
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof project), &project));
    const bool graph = !bool(project.OptAffiche.AvecGraphe);
    int calls = 0;
    const auto update = [&] {
        ++calls;
        project.OptAffiche.AvecGraphe = graph;
        project.OptLastUse.LastTabName.setText(QStringLiteral("TGBT"));
    };

    EXPECT_FALSE(SaveBureau(project, dir.filePath("absent.wpa"), update));
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(SaveBureau(project, file, update));
    EXPECT_EQ(calls, 1);
    TPreferencesAfr after{};
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof after), &after));
    EXPECT_EQ(bool(after.OptAffiche.AvecGraphe), graph);
    EXPECT_EQ(after.OptLastUse.LastTabName.text(), "TGBT");
}
