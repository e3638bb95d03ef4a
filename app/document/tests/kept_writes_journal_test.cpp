// The record writes kept in memory reach their file all or not at all: a
// flush that fails puts back what it wrote (the file's bytes and size as
// they were, everything still kept for the next flush), one that the
// program's end cuts short leaves a journal that puts the file back as it
// was before it is read again, and a journal that is not whole is dropped.
#include "document/kept_writes_journal.h"
#include "document/record_write_batch.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fer;

namespace {

QByteArray ReadFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file of 4 KiB with two writes kept: one inside it, one past its end,
// which the size limit set by the tests (the file's size, more than the
// journal needs) refuses.
struct KeptWritesJournal : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    const QByteArray original = QByteArray(4096, 'o');
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("work.tmp"));
        WriteFile(file, original);
        TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
        kept.Buffer.Keep(8, "INSIDE", 6);
        kept.Buffer.Keep(4096, "PASTTHEEND", 10);
        kept.Size = 4106;
    }
    void TearDown() override { DropKeptRecordWrites(file); }
    QByteArray Written() const
    {
        QByteArray bytes = original;
        bytes.replace(8, 6, "INSIDE");
        return bytes + "PASTTHEEND";
    }
};

// Files may grow to `bytes` at most while it lives; a write past that fails.
struct TSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit TSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

TEST_F(KeptWritesJournal, AFailedFlushLeavesTheFileAsItWasAndKeepsEverythingForTheNext)
{
    QString error;
    {
        const TSizeLimit limit(rlim_t(original.size()));
        EXPECT_FALSE(FlushKeptRecordWrites(file, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(file), original) << "the write inside the file is taken back, the size is the old one";
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
    const TKeptRecordWrites* kept = KeptRecordWrites(file);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->Buffer.Covers(8, 6)) << "what was written and taken back stays kept";
    EXPECT_TRUE(kept->Buffer.Covers(4096, 10));
    // The next flush that can write them writes them all.
    EXPECT_TRUE(FlushKeptRecordWrites(file, &error)) << error.toStdString();
    EXPECT_EQ(ReadFile(file), Written());
    EXPECT_EQ(KeptRecordWrites(file), nullptr);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
}

// The flush of a process killed while it writes (the size limit's signal
// ends it between the two writes); what it left is then played back.
TEST_F(KeptWritesJournal, AFlushCutShortByTheProgramsEndIsTakenBackBeforeTheFileIsReadAgain)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(original.size());
        setrlimit(RLIMIT_FSIZE, &limit);
        FlushKeptRecordWrites(file);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the flush was to be cut short";
    EXPECT_EQ(ReadFile(file).mid(8, 6), "INSIDE") << "the first write went out before the end";
    ASSERT_TRUE(QFile::exists(KeptWritesJournalName(file)));
    QString error;
    EXPECT_TRUE(RollBackKeptWrites(file, &error)) << error.toStdString();
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
    EXPECT_TRUE(RollBackKeptWrites(file)) << "nothing left to do";
}

TEST_F(KeptWritesJournal, TheNextFlushTakesBackWhatAnEarlierOneLeftHalfDone)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(original.size());
        setrlimit(RLIMIT_FSIZE, &limit);
        FlushKeptRecordWrites(file);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFile::exists(KeptWritesJournalName(file)));
    // This process keeps other bytes now: only they reach the file.
    DropKeptRecordWrites(file);
    TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
    kept.Buffer.Keep(0, "AB", 2);
    EXPECT_TRUE(FlushKeptRecordWrites(file));
    EXPECT_EQ(ReadFile(file), "AB" + original.mid(2));
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
}

TEST_F(KeptWritesJournal, AJournalThatIsNotWholeIsDroppedAndTheFileLeftAlone)
{
    // A whole journal, written as a flush writes it, then cut or spoilt.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(original.size());
        setrlimit(RLIMIT_FSIZE, &limit);
        FlushKeptRecordWrites(file);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const QString journal = KeptWritesJournalName(file);
    const QByteArray whole = ReadFile(journal);
    ASSERT_GT(whole.size(), 40);
    const QByteArray afterFlush = ReadFile(file);
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 3)},
        {"a byte changed", QByteArray(whole).replace(20, 1, "\x7f")},
        {"empty", QByteArray()},
        {"another file", QByteArray(whole.size(), 'x')},
    };
    for (const auto& c : cases) {
        WriteFile(journal, c.bytes);
        EXPECT_TRUE(RollBackKeptWrites(file)) << c.label;
        EXPECT_FALSE(QFile::exists(journal)) << c.label;
        EXPECT_EQ(ReadFile(file), afterFlush) << c.label;
    }
}

} // namespace
