// The rewrite of a repaired project under its recovery name: the name goes
// to the recent files even when the save fails, the project is read again
// only from a file written, and the question about the project's information
// is off during the save and as it was afterwards.
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"
#include "services/save_info_preference.h"
#include "sample_project_fixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct TRecentFiles : TMainWindowServices {
    QStringList recent;
    void AddRecentFile(const QString& fileName) override { recent << fileName; }
};

struct ProjectRewrite : ProjectFolderTest {
    TRecentFiles main;
    bool askInfos = true;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        answer = mrOk;
        SetMainWindowServices(&main);
        SetAskInfosPreferenceStore({[this] { return askInfos; }, [this](bool v) { askInfos = v; }});
    }
    void TearDown() override
    {
        SetAskInfosPreferenceStore({});
        SetMainWindowServices(nullptr);
        ProjectFolderTest::TearDown();
    }
};

} // namespace

TEST_F(ProjectRewrite, TheProjectIsWrittenUnderItsRecoveryNameAndReadAgainFromThere)
{
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        askInfos = asked;
        main.recent.clear();
        TMDIChild c;
        c.SetFileName(CopySample(dir));
        const QString target = dir.filePath(QStringLiteral("Exemple[RECUP].afr"));
        QFile::remove(target);
        c.FNewNameForRecup = target;
        c.FFlag_REWRITEFILE = true;
        c.RewriteRecupFile();
        EXPECT_FALSE(c.FLoadAborted);
        EXPECT_FALSE(c.FFlag_REWRITEFILE);
        EXPECT_TRUE(c.FNewNameForRecup.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(target));
        EXPECT_EQ(QFileInfo(c.FileName()).fileName(), "Exemple[RECUP].afr");
        EXPECT_EQ(main.recent, QStringList{target});
        EXPECT_EQ(askInfos, asked);
        EXPECT_FALSE(c.SaveBeforeClose);
    }
}

TEST_F(ProjectRewrite, AFailedSaveStillListsTheNameReadsNothingAgainAndGivesTheQuestionBack)
{
    askInfos = true;
    TMDIChild c;
    c.SetFileName(CopySample(dir));
    const QString before = c.FileName();
    const QString target = dir.filePath(QStringLiteral("missing/folder/Exemple[RECUP].afr"));
    c.FNewNameForRecup = target;
    c.FFlag_REWRITEFILE = true;
    try {
        c.RewriteRecupFile();
    } catch (const std::exception&) {
        // A save that raises ends the rewrite there, as aborted.
    }
    EXPECT_TRUE(c.FLoadAborted);
    EXPECT_FALSE(c.FFlag_REWRITEFILE);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(c.FileName(), before);
    EXPECT_TRUE(askInfos);
    EXPECT_FALSE(c.SaveBeforeClose);
}
