// A project holding more circuits than the program's limit: its opening
// stops and says so in French, naming the limit, instead of a list's
// internal error.
#include "catalogues/catalogue_databases.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "services/program_limits.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

TEST(CircuitLimit, AProjectBeyondTheLimitSaysSoAndNamesTheLimit)
{
    platform::test_support::app();
    // Collects the text of each dialog answered during the test. It is emptied again before the
    // opening, so that only what the opening says is judged.
    QStringList shown;
    int answer = mrOk;
    platform::AnswerDialogsFrom(shown, answer);
    // The folders and the circuit limit belong to the whole process, so their values are kept here
    // and put back for the tests that follow.
    const QString cfgBefore = Folders().Folder(QStringLiteral("CFG"));
    const QString baseBefore = Folders().Folder(QStringLiteral("BASE"));
    const QString databasesBefore = CatalogueDatabasesFolder();
    const QString config = kStage + QStringLiteral("/share/ferlan/Config");
    Folders().SetFolder(QStringLiteral("CFG"), config + QLatin1Char('/'));
    Folders().SetFolder(QStringLiteral("BASE"), kStage + QStringLiteral("/share/ferlan/Base/"));
    SetCatalogueDatabasesFolder(config);
    const uint16_t limit = MaxCirs();

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Grand.afr"));
    QString error;
    // The sample's seven circuits, written whatever the limit is.
    ASSERT_TRUE(WriteSampleProject(
        QDir::cleanPath(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/samples/exemple.ini")), target, QString(),
        &error))
        << error.toStdString();
    // Lowered only once the file exists: its seven circuits then exceed a limit of 5 when the
    // window reads it.
    SetMaxCirs(5);
    shown.clear();
    bool opened = true;
    // The failed opening throws. Catching it here lets the lines that put the settings back run,
    // and the window is already destroyed when they do.
    try {
        TMDIChild c;
        c.SetFileName(target);
    } catch (const std::exception&) {
        opened = false;
    }
    SetMaxCirs(limit);
    Folders().SetFolder(QStringLiteral("CFG"), cfgBefore);
    Folders().SetFolder(QStringLiteral("BASE"), baseBefore);
    SetCatalogueDatabasesFolder(databasesBefore);
    // The hook still writes to the local list, so it must be detached before the function ends.
    platform::DialogTestHook::reset();

    EXPECT_FALSE(opened);
    const QString said = shown.join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral(
        "L'affaire Grand.afr contient 7 circuits, plus que la limite du programme (5 circuits)")))
        << said.toStdString();
    // This is the wording of the list's internal error, which would appear if the count were not
    // checked before the circuits are added.
    EXPECT_FALSE(said.contains(QStringLiteral("List capacity"))) << said.toStdString();
    // The file is as it was written.
    EXPECT_TRUE(QFileInfo(target).size() > 0);
}

} // namespace
} // namespace fer
