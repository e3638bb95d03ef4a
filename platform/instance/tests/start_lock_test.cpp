#include "platform/instance/start_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::TStartLock;

namespace {

// A start killed while it held the lock: a child takes the lock as a start
// does and is killed before it lets go, the file left behind.
void LeaveLockOfAKilledStart(const QString& path)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(ok, '1');
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

enum class Left { Nothing, OldStyleFileOfADeadProcess, LockOfAKilledStart };

struct StaleCase {
    const char* name;
    Left left;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StartLockTakesOver : public ::testing::TestWithParam<StaleCase> {};

} // namespace

// What a start that is gone leaves holds nothing: the next one locks at once
// (no wait allowed) and removes the file as it lets go.
TEST_P(StartLockTakesOver, WhatAGoneStartLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pravelo5.16.lock"));
    switch (GetParam().left) {
    case Left::Nothing: break;
    case Left::OldStyleFileOfADeadProcess: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("999999999\nPravelo\nhost\n");
        break;
    }
    case Left::LockOfAKilledStart:
        LeaveLockOfAKilledStart(path);
        ASSERT_TRUE(QFileInfo::exists(path));
        break;
    }
    {
        const TStartLock lock(path, 0);
        EXPECT_TRUE(lock.Locked());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartLockTakesOver,
                         ::testing::Values(StaleCase{"Nothing", Left::Nothing},
                                           StaleCase{"OldStyleFileOfADeadProcess", Left::OldStyleFileOfADeadProcess},
                                           StaleCase{"LockOfAKilledStart", Left::LockOfAKilledStart}),
                         [](const auto& info) { return std::string(info.param.name); });

// A live holder keeps a second start out until it lets go; then the second
// start gets it, although the holder removed the file it had opened.
TEST(StartLock, ALiveHolderKeepsTheNextStartOutUntilItLetsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("P.lock"));
    auto first = std::make_unique<TStartLock>(path, 0);
    ASSERT_TRUE(first->Locked());
    {
        const TStartLock second(path, 0);
        EXPECT_FALSE(second.Locked());
        EXPECT_TRUE(QFileInfo::exists(path)); // a start without the lock removes nothing
    }
    // A start that opened the file before the holder let go.
    const int early = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(early, 0);
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(::flock(early, LOCK_EX | LOCK_NB), 0); // the removed file, locked by no one
    {
        const TStartLock third(path, 0);
        EXPECT_TRUE(third.Locked());
        const TStartLock fourth(path, 0);
        EXPECT_FALSE(fourth.Locked()); // the lock is on the file under the name, not the removed one
    }
    ::close(early);
}
