// The sample writer writes, from the staged configuration, the project the
// program itself would write: opened as the program opens it (with the
// program's model configuration database), it needs no update.
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "document/cfg_side_files.h"
#include "document/save_history.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

// Must stay above kProgramModel: constants of one source file are initialised from top to bottom,
// and the next one is built from this one.
const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);
const QString kProgramModel = kStage + QStringLiteral("/bin/ModelAfr.cfg");

// The database's own version number (the header's user version).
int UserVersion(const QString& file)
{
    // Reads the raw header instead of opening a connection; -1 stands for a file that cannot be
    // opened or holds fewer than 64 bytes.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray h = f.read(64);
    if (h.size() < 64)
        return -1;
    // Big-endian, at offsets 60 to 63: bytes 0, 0, 1, 2 give 258. The uchar casts keep a byte of
    // 0x80 or more from being sign-extended where char is signed.
    return (uchar(h[60]) << 24) | (uchar(h[61]) << 16) | (uchar(h[62]) << 8) | uchar(h[63]);
}

// Names come back in lower case and sorted, so that a table spelled with another case in the two
// databases still matches.
QStringList Tables(const QString& file)
{
    auto c = OpenCfgConnection(file);
    c->open(true);
    QStringList names = c->tableNames();
    for (QString& n : names)
        n = n.toLower();
    names.sort();
    return names;
}

// The writer's folders, as the build gives them: the staged configuration and catalogues.
class SampleFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsFrom(shown, answer);
        // The folder settings outlive a test, so the current ones are kept before they are
        // replaced, for TearDown to put back.
        cfgBefore = Folders().Folder(QStringLiteral("CFG"));
        baseBefore = Folders().Folder(QStringLiteral("BASE"));
        databasesBefore = CatalogueDatabasesFolder();
        const QString config = kStage + QStringLiteral("/share/ferlan/Config");
        Folders().SetFolder(QStringLiteral("CFG"), config + QLatin1Char('/'));
        Folders().SetFolder(QStringLiteral("BASE"), kStage + QStringLiteral("/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(config);
        // A fatal failure here skips the test body, but TearDown still runs and restores the
        // folders.
        ASSERT_TRUE(QFileInfo(kProgramModel).isFile());
    }
    void TearDown() override
    {
        // Clears the model a test body may have chosen, so that the next test starts without it.
        Folders().SetModelAfrFileName(QString());
        Folders().SetFolder(QStringLiteral("CFG"), cfgBefore);
        Folders().SetFolder(QStringLiteral("BASE"), baseBefore);
        SetCatalogueDatabasesFolder(databasesBefore);
        platform::DialogTestHook::reset();
    }

    QTemporaryDir dir;
    // The dialogs met while a test runs; empty means that none was shown.
    QStringList shown;
    int answer = mrYes;
    QString cfgBefore, baseBefore, databasesBefore;
};

// SampleFolders already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SampleWriter : public SampleFolders, public ::testing::WithParamInterface<const char*> {
protected:
    QString Description() const
    {
        // cleanPath folds the four parent steps: a data folder /r/a/b/c/d with exemple.ini gives
        // /r/data/samples/exemple.ini.
        return QDir::cleanPath(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/samples/") +
                               QLatin1String(GetParam()));
    }
};

TEST_P(SampleWriter, WritesAProjectThatTheProgramOpensWithoutUpdatingIt)
{
    const QString target = dir.filePath(QStringLiteral("Sample.afr"));
    QString error;
    ASSERT_TRUE(WriteSampleProject(Description(), target, QString(), &error)) << error.toStdString();
    QString model;
    Folders().GetModelAfrFileName(model);
    EXPECT_NE(model, kProgramModel) << "the writer leaves the program's model as it found it";

    // Opened as the program opens it: with its model.
    Folders().SetModelAfrFileName(kProgramModel);
    // Drops whatever the writing showed, so that the check below counts the dialogs of the opening
    // alone.
    shown.clear();
    TMDIChild c;
    c.SetFileName(target);
    // Stops here on a project without circuits, for which the absence of messages would prove
    // nothing.
    ASSERT_GT(c.Circuits().Count(), 0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    EXPECT_FALSE(c.FileUpdated) << "nothing to convert or complete";
    for (const TSaveHistoryRow& row : ReadSaveHistory(c.FWork.cfg))
        EXPECT_NE(row.saveType, sConvert);
    // Its configuration database is the model's, with the tables a project adds.
    EXPECT_EQ(UserVersion(c.FWork.cfg), UserVersion(kProgramModel));
    // Compared one way only: the project may hold more tables than the model, but must lack none
    // of them.
    const QStringList own = Tables(c.FWork.cfg);
    for (const QString& table : Tables(kProgramModel))
        EXPECT_TRUE(own.contains(table)) << table.toStdString();
}

// The samples the build's writer ships, opened as the program opens them.
TEST_F(SampleFolders, TheShippedSamplesOpenWithoutAnyUpdate)
{
    Folders().SetModelAfrFileName(kProgramModel);
    for (const char* name : {"Exemple.afr", "Exemple2.afr"}) {
        SCOPED_TRACE(name);
        // Opens a copy in the test's temporary folder, so the staged sample itself is not the file
        // the window works on.
        const QString copy = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(QFile::copy(kStage + QStringLiteral("/share/ferlan/Samples/") + QLatin1String(name), copy));
        shown.clear();
        TMDIChild c;
        c.SetFileName(copy);
        ASSERT_GT(c.Circuits().Count(), 0);
        EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
        EXPECT_FALSE(c.FileUpdated);
        EXPECT_FALSE(c.AffModified());
        EXPECT_EQ(UserVersion(c.FWork.cfg), UserVersion(kProgramModel));
    }
}

// Each description file name makes a separate run of the parameterised test, with its own fixture
// and temporary folder.
INSTANTIATE_TEST_SUITE_P(Descriptions, SampleWriter, ::testing::Values("exemple.ini", "exemple2.ini"));

} // namespace
} // namespace fer
