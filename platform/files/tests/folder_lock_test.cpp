// The lock of a folder among runs: one holder at a time, a bounded wait that
// ends in a refusal naming why, and the lock let go with its holder.
#include "platform/files/folder_lock.h"
#include "platform/testing/private_nodes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

// Exercises the folder lock between two objects of one process, between two processes, and on
// paths that cannot be locked. The tests pass a wait in milliseconds to Lock, where 0 means a
// single try, and read the reason for a refusal from the string they hand in. Timings are checked
// with wide margins so that a loaded machine does not fail them.
TEST(FolderLock, OneHolderAtATimeAndTheWaitEndsInARefusal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFolderLock first, second;
    QString why;
    ASSERT_TRUE(first.Lock(dir.path(), 0, &why)) << why.toStdString();
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(second.Lock(dir.path(), 300, &why));
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_LT(waited.elapsed(), 5000);
    // The wait was 300 ms, yet the text is expected to speak of 1 s.
    EXPECT_EQ(why, QStringLiteral("un autre programme le tient depuis plus de 1 s"));
    EXPECT_FALSE(second.Locked());
    first.Unlock();
    EXPECT_TRUE(second.Lock(dir.path(), 0, &why)) << why.toStdString();
}

TEST(FolderLock, AWaiterTakesItWhenTheOtherProgramLetsGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFolderLock held;
        QString why;
        const bool locked = held.Lock(dir.path(), 0, &why);
        const char c = locked ? 'y' : 'n';
        (void)::write(ready[1], &c, 1);
        ::usleep(400 * 1000);
        ::_exit(0); // the lock goes with the process
    }
    ::close(ready[1]);
    // The read blocks until the child reports. With the parent's write end closed, a child that
    // dies early gives 0 bytes and a failure, not a hang.
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    TFolderLock waiter;
    QString why;
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(waiter.Lock(dir.path(), 10000, &why)) << why.toStdString();
    // The child keeps the lock for 400 ms after its byte, but the clock starts a little later,
    // hence the lower bound of 200.
    EXPECT_GE(waited.elapsed(), 200);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(FolderLock, WhatIsNoFolderIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("tube")), file = dir.filePath(QStringLiteral("fichier"));
    ASSERT_TRUE(test_support::MakePipe(pipe));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const QString& path : {pipe, file, dir.filePath(QStringLiteral("absent"))}) {
        TFolderLock lock;
        QString why;
        EXPECT_FALSE(lock.Lock(path, 10000, &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
}
