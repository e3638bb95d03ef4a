// Lookups answered once within a scope: a file changed, created or removed
// while a scope lives is seen as it first was; once the outermost scope ends
// (and on another thread) the disk is asked again.
#include "platform/files/disk_lookups.h"
#include "platform/files/durable_file.h"
#include "platform/files/file_stamp.h"
#include "platform/paths/stored_path.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

void Write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(DiskLookupScope, AStampIsTakenOnceWithinTheScopeAndAskedAgainAfterIt)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("curves.crb");
    Write(name, "12");
    {
        const DiskLookupScope scope;
        const FileStamp first = fileStamp(name);
        ASSERT_TRUE(first.exists);
        Write(name, "123456");
        EXPECT_EQ(fileStamp(name), first);
        {
            const DiskLookupScope inner; // nested: the answers stay the outer one's
        }
        EXPECT_EQ(fileStamp(name), first);
    }
    EXPECT_EQ(fileStamp(name).size, 6);
}

TEST(DiskLookupScope, AMissingFileStaysMissingUntilTheScopeEnds)
{
    QTemporaryDir dir;
    const QString asked = dir.filePath("TABLE.COR");
    {
        const DiskLookupScope scope;
        EXPECT_TRUE(findPathIgnoringCase(asked).isEmpty());
        EXPECT_FALSE(fileStamp(asked).exists);
        Write(dir.filePath("table.cor"), "x");
        EXPECT_TRUE(findPathIgnoringCase(asked).isEmpty());
        EXPECT_FALSE(fileStamp(asked).exists);
    }
    EXPECT_EQ(findPathIgnoringCase(asked), dir.filePath("table.cor"));
}

// A file made under the very name asked for, by another program, is still
// missing for the scope that found it missing.
TEST(DiskLookupScope, AFileMadeUnderTheNameAskedForIsSeenByTheNextScope)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("afrsty.sty");
    {
        const DiskLookupScope scope;
        EXPECT_FALSE(fileStamp(name).exists);
        Write(name, "y");
        EXPECT_FALSE(fileStamp(name).exists);
    }
    EXPECT_TRUE(fileStamp(name).exists);
}

TEST(DiskLookupScope, OutsideAScopeAndOnAnotherThreadTheDiskIsAskedEachTime)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("steps.cra");
    Write(name, "1");
    EXPECT_EQ(fileStamp(name).size, 1);
    Write(name, "12");
    EXPECT_EQ(fileStamp(name).size, 2);
    EXPECT_FALSE(DiskLookupScope::active());

    const DiskLookupScope scope;
    EXPECT_TRUE(DiskLookupScope::active());
    EXPECT_EQ(fileStamp(name).size, 2);
    Write(name, "123");
    qint64 seen = -1;
    std::thread other([&] { seen = fileStamp(name).size; });
    other.join();
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(fileStamp(name).size, 2);
}

// A file the program itself writes within the scope is asked for again.
TEST(DiskLookupScope, AFileTheProgramWritesIsAskedForAgain)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("Steps.cra");
    const DiskLookupScope scope;
    EXPECT_FALSE(fileStamp(name).exists);
    EXPECT_TRUE(findPathIgnoringCase(dir.filePath("steps.cra")).isEmpty());
    TAtomicFile file(name);
    ASSERT_TRUE(file.Open());
    ASSERT_EQ(file.File().write("1234"), 4);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(fileStamp(name).size, 4);
    EXPECT_EQ(findPathIgnoringCase(dir.filePath("steps.cra")), name);
}

} // namespace

namespace {

// What a work keeps for the run holds under one epoch: a new run, or a file
// the program wrote, gives another one; none without a scope.
TEST(DiskLookupScope, TheEpochTellsTheRunAndChangesWithAForgottenFile)
{
    EXPECT_EQ(DiskLookupScope::epoch(), 0u);
    std::uint64_t first = 0;
    {
        const DiskLookupScope run;
        first = DiskLookupScope::epoch();
        EXPECT_NE(first, 0u);
        {
            const DiskLookupScope nested;
            EXPECT_EQ(DiskLookupScope::epoch(), first) << "a nested scope is the same run";
        }
        EXPECT_EQ(DiskLookupScope::epoch(), first);
        DiskLookupScope::forget(QStringLiteral("/nowhere/Steps.cra"));
        EXPECT_NE(DiskLookupScope::epoch(), first);
        EXPECT_NE(DiskLookupScope::epoch(), 0u);
    }
    EXPECT_EQ(DiskLookupScope::epoch(), 0u);
    DiskLookupScope::forget(QStringLiteral("/nowhere/Steps.cra"));
    EXPECT_EQ(DiskLookupScope::epoch(), 0u) << "nothing kept, no epoch";
    const DiskLookupScope next;
    EXPECT_NE(DiskLookupScope::epoch(), first) << "the next run";
    std::uint64_t other = 1;
    std::thread([&] { other = DiskLookupScope::epoch(); }).join();
    EXPECT_EQ(other, 0u) << "a scope is its thread's";
}

} // namespace
