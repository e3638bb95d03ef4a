// A save's copy of the working copy made on a thread ahead of the steps that
// write into the working copy meanwhile: once finished, the new file holds the
// working copy exactly as it then stands, whatever was written and wherever.
#include "document/working_copy_ahead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <fcntl.h>
#include <unistd.h>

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

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct TFiles {
    QTemporaryDir dir;
    QString copy = dir.filePath(QStringLiteral("Usine.tmp"));
    QString target = dir.filePath(QStringLiteral("Usine.afr.new"));
    int copyFd = -1, targetFd = -1;

    explicit TFiles(const QByteArray& bytes)
    {
        QFile f(copy);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        copyFd = ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CLOEXEC);
        targetFd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    ~TFiles()
    {
        ::close(copyFd);
        ::close(targetFd);
    }
    // A write into the working copy, as the window makes it, noted.
    void Write(TWorkingCopyAhead& ahead, int64_t offset, const QByteArray& bytes) const
    {
        ASSERT_EQ(::pwrite(copyFd, bytes.constData(), size_t(bytes.size()), off_t(offset)), bytes.size());
        ahead.NoteWrite(offset, bytes.size());
    }
};

} // namespace

// Writes at the start, in the middle, overlapping, across the copy's steps and
// after the end (the working copy growing by new records), or none.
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
        {{size - 10, 500}, {size + 490, 800}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        TFiles f(Random(size, unsigned(n + 1)));
        TWorkingCopyAhead ahead;
        ASSERT_TRUE(ahead.Start(f.copy, f.targetFd));
        unsigned seed = 100;
        for (const TWrite& w : cases[n])
            f.Write(ahead, w.offset, Random(w.size, ++seed));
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
    QFile o(other);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly) && o.write(Random(1 << 20, 8)) == (1 << 20));
    o.close();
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
