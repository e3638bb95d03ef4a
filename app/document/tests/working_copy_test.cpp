// Copying a project file into its working copy, at once or on a thread of
// its own while the file is read, and copying file contents at an offset (the
// fast save's copy): every byte arrives, in steps or not, with or without the
// write-back started on the way; and a save's copy made on a thread while
// the working copy is still written.
#include "document/working_copy_ahead.h"
#include "document/working_copy_fill.h"
#include "document/working_folder.h"
#include "working_copy_ahead_steps.h"
#include "platform/testing/private_nodes.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include <algorithm>
#include <functional>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace fer;

namespace {

QByteArray Random(qsizetype size, unsigned seed)
{
    std::mt19937 gen(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(gen());
    return bytes;
}

void Write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A project file of random bytes in a folder of its own and, when `before`
// is not negative, a working copy beside it holding that many other bytes.
struct TProjectAndCopy {
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("Usine.afr"));
    QString copy = dir.filePath(QStringLiteral("Usine.tmp"));
    QByteArray bytes;

    TProjectAndCopy(qsizetype size, unsigned seed, qsizetype before) : bytes(Random(size, seed))
    {
        EXPECT_TRUE(dir.isValid());
        Write(project, bytes);
        if (before >= 0)
            Write(copy, QByteArray(before, 'o'));
    }
};

int Open(const QString& name, int flags)
{
    return ::open(QFile::encodeName(name).constData(), flags | O_CLOEXEC, 0600);
}

struct CopyCase {
    const char* label;
    qsizetype size;
    qsizetype offset; // where the target's position stands before the copy
    bool writeBack;
};

class CopyContents : public testing::TestWithParam<CopyCase> {};

constexpr qsizetype kMiB = 1 << 20;

TEST_P(CopyContents, CopiesEveryByteAfterWhatTheTargetHolds)
{
    const CopyCase c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString target = dir.filePath(QStringLiteral("target.bin"));
    const QByteArray bytes = Random(c.size, unsigned(c.size + c.offset));
    const QByteArray head(c.offset, 'H');
    Write(source, bytes);
    Write(target, head);

    const int in = Open(source, O_RDONLY);
    const int out = Open(target, O_RDWR);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    ASSERT_EQ(::lseek(out, c.offset, SEEK_SET), c.offset);
    EXPECT_TRUE(CopyFileContents(in, out, c.writeBack));
    EXPECT_EQ(::lseek(out, 0, SEEK_CUR), c.offset + c.size);
    ::close(in);
    ::close(out);

    const QByteArray result = Read(target);
    ASSERT_EQ(result.size(), head.size() + bytes.size());
    EXPECT_TRUE(result == head + bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopyContents,
                         testing::Values(CopyCase{"Empty", 0, 0, false}, CopyCase{"EmptyAtOffset", 0, 100, true},
                                         CopyCase{"OneByte", 1, 0, true},
                                         CopyCase{"JustBelowAStep", 4 * kMiB - 1, 0, true},
                                         CopyCase{"OneStep", 4 * kMiB, 0, true},
                                         CopyCase{"OneStepAndAByte", 4 * kMiB + 1, 4096, true},
                                         CopyCase{"SeveralStepsAtAnOddOffset", 9 * kMiB + 123, 12345, true},
                                         CopyCase{"SeveralStepsWithoutWriteBack", 9 * kMiB + 123, 12345, false}),
                         [](const testing::TestParamInfo<CopyCase>& i) { return std::string(i.param.label); });

struct WorkingCopyCase {
    const char* label;
    qsizetype before; // -1: no working copy yet
    qsizetype size;
};

class WorkingCopy : public testing::TestWithParam<WorkingCopyCase> {};

// The working copy holds the project file's bytes and nothing of what it held before.
TEST_P(WorkingCopy, HoldsExactlyTheProjectFile)
{
    const WorkingCopyCase c = GetParam();
    const TProjectAndCopy files(c.size, unsigned(c.size), c.before);
    const QString &project = files.project, &copy = files.copy;
    const QByteArray& bytes = files.bytes;

    QString error;
    ASSERT_TRUE(CopyToWorkingCopy(project, copy, &error)) << error.toStdString();
    EXPECT_TRUE(Read(copy) == bytes);
    EXPECT_TRUE(Read(project) == bytes);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
    if (c.before < 0) {
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

INSTANTIATE_TEST_SUITE_P(Before, WorkingCopy,
                         testing::Values(WorkingCopyCase{"New", -1, 70000}, WorkingCopyCase{"Empty", 0, 70000},
                                         WorkingCopyCase{"Longer", 200000, 70000},
                                         WorkingCopyCase{"Shorter", 1000, 70000},
                                         WorkingCopyCase{"EmptyProjectOverLonger", 5000, 0}),
                         [](const testing::TestParamInfo<WorkingCopyCase>& i) { return std::string(i.param.label); });

TEST(WorkingCopyFailure, AMissingProjectFileLeavesTheWorkingCopyAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Usine.tmp"));
    Write(copy, QByteArray("records"));
    QString error;
    EXPECT_FALSE(CopyToWorkingCopy(dir.filePath(QStringLiteral("absent.afr")), copy, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(copy), QByteArray("records"));
}

struct FillCase {
    const char* label;
    qsizetype fileSize;
    qsizetype head;
    qsizetype length; // bytes the working copy gets
    qsizetype before; // bytes the working copy held, -1: none yet
};

class WorkingCopyFill : public testing::TestWithParam<FillCase> {};

TEST_P(WorkingCopyFill, HoldsTheFirstBytesOfTheFileAndNothingElse)
{
    const FillCase c = GetParam();
    const TProjectAndCopy files(c.fileSize, unsigned(c.fileSize + c.head), c.before);
    const QString &project = files.project, &copy = files.copy;
    const QByteArray& bytes = files.bytes;
    {
        TWorkingCopyFill fill(project, copy, c.head, c.length);
        ASSERT_TRUE(fill.Started()) << fill.Error().toStdString();
        // The head is there at once.
        const qsizetype head = std::min(c.head, c.length);
        EXPECT_TRUE(Read(copy).left(head) == bytes.left(head));
        EXPECT_TRUE(fill.Wait()) << fill.Error().toStdString();
        EXPECT_TRUE(fill.Wait());
    }
    EXPECT_TRUE(Read(copy) == bytes.left(c.length));
    EXPECT_TRUE(Read(project) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WorkingCopyFill,
                         testing::Values(FillCase{"WholeFile", 9 * kMiB + 7, 37488, 9 * kMiB + 7, -1},
                                         FillCase{"WithoutTheTail", 9 * kMiB + 7, 37488, 9 * kMiB - 5000, -1},
                                         FillCase{"OverALongerCopy", 100000, 37488, 60000, 500000},
                                         FillCase{"HeadOnly", 100000, 37488, 37488, 0},
                                         FillCase{"ShorterThanTheHead", 100000, 37488, 100, 0},
                                         FillCase{"Nothing", 100000, 37488, 0, 1000}),
                         [](const testing::TestParamInfo<FillCase>& i) { return std::string(i.param.label); });

TEST(WorkingCopyFillFailure, AFileShorterThanAskedIsAFailureWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("Usine.afr"));
    Write(project, Random(50000, 3));
    TWorkingCopyFill fill(project, dir.filePath(QStringLiteral("Usine.tmp")), 1000, 80000);
    ASSERT_TRUE(fill.Started());
    EXPECT_FALSE(fill.Wait());
    EXPECT_FALSE(fill.Error().isEmpty());
}

TEST(WorkingCopyFillFailure, AMissingFileDoesNotStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TWorkingCopyFill fill(dir.filePath(QStringLiteral("absent.afr")), dir.filePath(QStringLiteral("Usine.tmp")), 1000,
                          5000);
    EXPECT_FALSE(fill.Started());
    EXPECT_FALSE(fill.Error().isEmpty());
    EXPECT_FALSE(fill.Wait());
}

// A working copy the disk refuses (a full disk: the test hook answers its
// writes with ENOSPC) gives its reason in French, as the opening tells it.
TEST(WorkingCopyFailure, AFullDiskIsToldDisquePlein)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("Usine.afr"));
    Write(project, Random(300000, 5));
    const QString full = dir.filePath(QStringLiteral("full"));
    SetWorkingFileFailureHook([&](const QString& name) { return name == full ? ENOSPC : 0; });
    const auto noHook = qScopeGuard([] { SetWorkingFileFailureHook({}); });
    const struct {
        const char* writer;
        std::function<QString()> error; // empty: it wrote
    } cases[] = {
        {"copy", [&] {
             QString e;
             return CopyToWorkingCopy(project, full, &e) ? QString() : e;
         }},
        {"side file", [&] {
             QString e;
             return WriteWorkingFile(full, Random(5000, 6), &e) ? QString() : e;
         }},
        {"fill", [&] {
             TWorkingCopyFill fill(project, full, 1000, 300000);
             return fill.Started() && fill.Wait() ? QString() : fill.Error();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const QString error = c.error();
        EXPECT_EQ(error, QStringLiteral("disque plein"));
    }
    const QString told = WorkingCopyFailureText(project, dir.filePath(QStringLiteral("Usine.tmp")), QStringLiteral("disque plein"));
    EXPECT_TRUE(told.contains(QStringLiteral("Usine.afr n'a pas été ouverte"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Usine.tmp n'a pas pu être écrite (disque plein)"))) << told.toStdString();
}

struct TFiles {
    QTemporaryDir dir;
    QString copy = dir.filePath(QStringLiteral("Usine.tmp"));
    QString target = dir.filePath(QStringLiteral("Usine.afr.new"));
    int copyFd = -1, targetFd = -1;

    explicit TFiles(const QByteArray& bytes)
    {
        Write(copy, bytes);
        copyFd = Open(copy, O_RDWR);
        targetFd = Open(target, O_RDWR | O_CREAT);
    }
    ~TFiles()
    {
        ::close(copyFd);
        ::close(targetFd);
    }
    // A write into the working copy, as the window makes it, noted.
    void WriteNoted(TWorkingCopyAhead& ahead, int64_t offset, const QByteArray& bytes) const
    {
        ASSERT_EQ(::pwrite(copyFd, bytes.constData(), size_t(bytes.size()), off_t(offset)), bytes.size());
        ahead.NoteWrite(offset, bytes.size());
    }
};

// A save's copy of the working copy made on a thread ahead of the steps that
// write into it meanwhile: once finished, the new file holds the working copy
// exactly as it then stands, whatever was written and wherever. The writes
// are made once the thread has copied, so that only the noted ranges, joined
// where they meet, bring them into the target.
// Writes at the start, in the middle, overlapping, one inside an earlier and
// longer one, across the copy's steps and after the end (the working copy
// growing by new records), or none.
TEST(WorkingCopyAhead, TheTargetHoldsTheWorkingCopyAsItStandsOnceFinished)
{
    struct TWrite {
        int64_t offset;
        qsizetype size;
    };
    const qsizetype size = (9 << 20) + 12345; // more than two of the copy's steps
    const std::vector<std::vector<TWrite>> cases = {
        {},
        {{0, 4096}, {size / 2, 1000}},
        {{100, 50}, {120, 200}, {300, 10}, {4 << 20, 9000}},
        {{200, 6434}, {1000, 100}},
        {{5000, 100}, {1000, 20000}, {3000, 10}},
        {{size - 10, 500}, {size + 490, 800}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        TFiles f(Random(size, unsigned(n + 1)));
        const test::TAheadSteps steps;
        TWorkingCopyAhead ahead;
        ASSERT_TRUE(ahead.Start(f.copy, f.targetFd));
        steps.WaitCopied();
        unsigned seed = 100;
        for (const TWrite& w : cases[n])
            f.WriteNoted(ahead, w.offset, Random(w.size, ++seed));
        ASSERT_TRUE(ahead.Finish());
        const QByteArray now = Read(f.copy);
        EXPECT_EQ(ahead.Length(), now.size());
        EXPECT_TRUE(Read(f.target) == now);
    }
}

TEST(WorkingCopyAhead, AWorkingCopyReplacedUnderItsNameLeavesTheTargetEmptyForTheUsualCopy)
{
    TFiles f(Random(1 << 20, 7));
    TWorkingCopyAhead ahead;
    ASSERT_TRUE(ahead.Start(f.copy, f.targetFd));
    const QString other = f.dir.filePath(QStringLiteral("other"));
    Write(other, Random(1 << 20, 8));
    ASSERT_TRUE(QFile::remove(f.copy) && QFile::rename(other, f.copy));
    EXPECT_FALSE(ahead.Finish());
    EXPECT_EQ(ahead.Length(), 0);
    EXPECT_EQ(Read(f.target).size(), 0);
}

TEST(WorkingCopyAhead, ItStartsOnlyIntoAnEmptyTargetFromAWorkingCopyThatExists)
{
    TFiles f(Random(4096, 9));
    ASSERT_EQ(::write(f.targetFd, "x", 1), 1);
    TWorkingCopyAhead intoAFile;
    EXPECT_FALSE(intoAFile.Start(f.copy, f.targetFd));
    EXPECT_FALSE(intoAFile.Started());
    EXPECT_FALSE(intoAFile.Finish());
    ASSERT_EQ(::ftruncate(f.targetFd, 0), 0);
    TWorkingCopyAhead fromNothing;
    EXPECT_FALSE(fromNothing.Start(f.dir.filePath(QStringLiteral("absent.tmp")), f.targetFd));
    TWorkingCopyAhead once;
    EXPECT_TRUE(once.Start(f.copy, f.targetFd));
    EXPECT_FALSE(once.Start(f.copy, f.targetFd));
    EXPECT_TRUE(once.Finish());
    EXPECT_EQ(Read(f.target), Read(f.copy));
}

} // namespace
