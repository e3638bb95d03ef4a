/*
 * Tests the file logger, the slot for the active logger and the behaviour at process exit. Log
 * calls queue their lines, so a test flushes or destroys the logger before it reads the file back.
 * Tests that change the active logger save the previous one and put it back at the end. The
 * shutdown tests run a separate probe program, because normal exit and a crash can be observed
 * just from outside the process.
 */
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <qv/core/filesystem.h>
#include <qv/core/logger.h>

#include "test_folder.h"

using namespace qv;
using namespace qv::core;

namespace {

// Each search resumes one character after the last hit, so overlapping matches count too: "aa"
// occurs twice in "aaa".
int CountOccurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// Gives each test its own logger and folder. TearDown runs before the members are destroyed, so
// the logger has closed down by the time the folder goes away.
struct FileLoggerTest : ::testing::Test {
    TempFolder folder;
    QVFileLogger* logger = nullptr;
    void SetUp() override
    {
        logger = QVFileLogger::Create("T", folder.Path().c_str());
        ASSERT_NE(logger, nullptr);
    }
    void TearDown() override
    {
        // The pointer is null if creation failed or if a test destroyed the logger itself and
        // cleared it.
        if (logger)
            logger->Destroy();
    }
    std::string Content()
    {
        logger->Flush();
        std::string name;
        EXPECT_EQ(logger->GetLogFileName(name), QV_SUCCESS);
        return ReadWhole(name);
    }
};

} // namespace

TEST_F(FileLoggerTest, FileLiesInTheFolderAndStartsWithThePrefix)
{
    std::string name;
    ASSERT_EQ(logger->GetLogFileName(name), QV_SUCCESS);
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind(folder.Path() + "/T.", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".log");
    EXPECT_EQ(logger->GetUserValue(), 4);
}

TEST_F(FileLoggerTest, EmptyAndNullTextsAreRefused)
{
    // An empty text and a null text have different failure codes, and a null format counts as a
    // null text.
    EXPECT_EQ(logger->LogString("", QVLogger::eInfo, "f.cpp", 1), QVFailure(0x80020001));
    EXPECT_EQ(logger->LogString(nullptr, QVLogger::eInfo, "f.cpp", 1), QVFailure(0x80020002));
    EXPECT_EQ(logger->FormatLogString(QVLogger::eInfo, "f.cpp", 1, nullptr), QVFailure(0x80020002));
}

TEST_F(FileLoggerTest, LinesCarryLevelFileAndLine)
{
    EXPECT_EQ(logger->LogString("x", QVLogger::eInfo, "dir/source.cpp", 42), QV_SUCCESS);
    EXPECT_EQ(logger->FormatLogString(QVLogger::eWarning, "other.cpp", 7, "%d items", 3), QV_SUCCESS);
    EXPECT_EQ(logger->LogString("dbg", QVLogger::eDebug, nullptr, 0), QV_SUCCESS);
    std::string text = Content();
    // The level is padded to eight columns and the directory part of the source file is dropped. A
    // null file name leaves its place empty.
    EXPECT_NE(text.find("INFO    [source.cpp->:42] x\n"), std::string::npos) << text;
    EXPECT_NE(text.find("WARNING [other.cpp->:7] 3 items\n"), std::string::npos) << text;
    EXPECT_NE(text.find("DEBUG   [->:0] dbg\n"), std::string::npos) << text;
}

TEST_F(FileLoggerTest, FatalCategoryIsWrittenAndTheProcessGoesOn)
{
    EXPECT_EQ(logger->LogString("boom", QVLogger::eFatal, "f.cpp", 3), QV_SUCCESS);
    EXPECT_NE(Content().find("FATAL   [f.cpp->:3] boom"), std::string::npos);
}

TEST_F(FileLoggerTest, CategoryMaskIsOnlyAdvisory)
{
    EXPECT_EQ(logger->EnableCategory(QVLogger::eWarning, true), QV_SUCCESS);
    EXPECT_TRUE(logger->IsCategoryEnabled(QVLogger::eWarning));
    EXPECT_FALSE(logger->IsCategoryEnabled(QVLogger::eInfo));
    // LogString does not consult the mask, so a caller who wants filtering has to ask
    // IsCategoryEnabled first.
    EXPECT_EQ(logger->LogString("still written", QVLogger::eInfo, "f.cpp", 1), QV_SUCCESS);
    EXPECT_NE(Content().find("still written"), std::string::npos);
    logger->EnableCategory(QVLogger::eWarning, false);
    EXPECT_FALSE(logger->IsCategoryEnabled(QVLogger::eWarning));
}

TEST_F(FileLoggerTest, LongFormattedMessagesAreCut)
{
    std::string big(3000, 'a');
    EXPECT_EQ(logger->FormatLogString(QVLogger::eInfo, "f.cpp", 1, "%s", big.c_str()), QV_SUCCESS);
    std::string text = Content();
    // The two searches fix the limit from both sides: a run of 1022 characters is there, a run of
    // 1023 is not.
    EXPECT_NE(text.find(std::string(1022, 'a')), std::string::npos);
    EXPECT_EQ(text.find(std::string(1023, 'a')), std::string::npos);
}

TEST_F(FileLoggerTest, ManyThreadsLoseNoLine)
{
    constexpr int kThreads = 8, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The thread number is captured by value because the loop goes on changing t while the
            // threads run. It also serves as the line number in the log.
            for (int i = 0; i < kLines; ++i)
                logger->FormatLogString(QVLogger::eInfo, "load.cpp", t, "line %d of %d", i, t);
        });
    for (auto& th : threads)
        th.join();
    std::string name;
    // The name has to be fetched now, as the logger is gone by the time the file is read.
    logger->GetLogFileName(name);
    logger->Destroy(); // destruction drains the queue
    // Keeps TearDown from destroying the logger a second time.
    logger = nullptr;
    EXPECT_EQ(CountOccurrences(ReadWhole(name), "[load.cpp->:"), kThreads * kLines);
}

TEST(ActiveLogger, SetGetAndDestructionOfTheActiveOne)
{
    TempFolder folder;
    QVLogger* previous = QVLogger::SetActiveLogger(nullptr);
    EXPECT_EQ(QVLogger::GetActiveLogger(false), nullptr);
    // A null prefix falls back to "QV", as the file name check below shows.
    QVFileLogger* a = QVFileLogger::Create(nullptr, folder.Path().c_str());
    EXPECT_EQ(QVLogger::SetActiveLogger(a), nullptr);
    EXPECT_EQ(QVLogger::GetActiveLogger(false), a);
    std::string name;
    a->GetLogFileName(name);
    EXPECT_NE(name.find("/QV."), std::string::npos);
    a->Destroy();
    // A logger that is destroyed while active clears the slot, so no dangling pointer is handed
    // out.
    EXPECT_EQ(QVLogger::GetActiveLogger(false), nullptr);
    QVLogger::SetActiveLogger(previous);
}

TEST(ActiveLogger, CreatedOnDemandInTheTemporaryFolderAndKept)
{
    TempFolder folder;
    ::setenv("TMPDIR", folder.Path().c_str(), 1);
    // The slot must be empty, or the next call would return the existing logger instead of
    // creating one.
    QVLogger* previous = QVLogger::SetActiveLogger(nullptr);
    QVLogger* made = QVLogger::GetActiveLogger(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(QVLogger::GetActiveLogger(true), made);
    std::string name;
    ASSERT_EQ(static_cast<QVFileLogger*>(made)->GetLogFileName(name), QV_SUCCESS);
    EXPECT_EQ(name.rfind(folder.Path() + "/QV", 0), 0u) << name;
    made->Destroy();
    ::unsetenv("TMPDIR");
    QVLogger::SetActiveLogger(previous);
}

TEST(FileLogger, FolderThatCannotBeWrittenGivesALoggerThatRefuses)
{
    // Nobody can create folders under /proc, not even root. Create still returns an object, which
    // refuses each line and has to be destroyed like any other.
    QVFileLogger* logger = QVFileLogger::Create("X", "/proc/no/such/folder");
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->LogString("x", QVLogger::eInfo, "f", 1), QVFailure(0x80020001));
    std::string name;
    EXPECT_EQ(logger->GetLogFileName(name), QVFailure(0x80020001));
    logger->Destroy();
}

// The probe logs from the thread pool under load and returns from main without
// destroying anything; exit must neither hang nor lose a line.
TEST(Shutdown, ExitDrainsLoggerAndStopsPoolUnderLoad)
{
    TempFolder folder;
    // The timeout command ends a hanging probe after 60 seconds and then returns 124, so a hang
    // becomes a failed test rather than a stalled run.
    std::string command = std::string("timeout 60 '") + CORE_EXIT_PROBE + "' '" + folder.Path() + "' 2000";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the probe hung or failed";
    std::vector<std::string> files;
    ASSERT_EQ(ListDirectory(folder.Path().c_str(), "*.log", eListFiles, &files), 1u);
    std::string text = ReadWhole(files[0]);
    // The probe runs 4 tasks of 2000 lines each, besides the 2000 lines written by main.
    EXPECT_EQ(CountOccurrences(text, "task line"), 2000 * 4);
    EXPECT_EQ(CountOccurrences(text, "main line"), 2000);
}

TEST(Shutdown, CrashHandlerFlushesTheLogAndEndsTheProcess)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer handles the fault itself";
#endif
    TempFolder folder;
    // The error output goes into the same folder, but its name does not end in .log, so the
    // listing below still finds one file.
    std::string command =
        std::string("timeout 60 '") + CORE_EXIT_PROBE + "' '" + folder.Path() + "' 500 crash 2>'" + folder.Path() +
        "/probe.stderr'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(WEXITSTATUS(status), 124) << "the probe hung";
    std::vector<std::string> files;
    ASSERT_EQ(ListDirectory(folder.Path().c_str(), "*.log", eListFiles, &files), 1u);
    std::string text = ReadWhole(files[0]);
    // Main has logged its 500 lines before it faults, so they must all be there. Task lines are
    // not counted, since tasks may still be running at that moment.
    EXPECT_EQ(CountOccurrences(text, "main line"), 500);
    // Signal 11 is SIGSEGV, raised by the write through a null pointer.
    EXPECT_NE(text.find("FATAL   [->:0] fatal signal 11"), std::string::npos);
}
