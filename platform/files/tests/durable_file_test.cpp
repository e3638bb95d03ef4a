// Durable writes: whole files only, modes kept, backups by link or copy, and
// a writer killed at any step leaves the old or the new content.
#include "platform/files/durable_file.h"
#include "platform/testing/state_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray Content(char c, int size) { return QByteArray(size, c); }

// Files of the folder other than those named.
QStringList Leftovers(const QString& folder, const QStringList& known)
{
    QStringList out;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!known.contains(n))
            out << n;
    return out;
}

} // namespace

TEST(DurableFile, ReplacesTheTargetWholeAndKeepsItsMode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr");
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, "new content"));
    EXPECT_EQ(Read(target), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(Leftovers(dir.path(), {"p.afr"}).isEmpty());
}

// A sync before the commit leaves the target as it was until the rename, and
// bytes written after the sync still reach the committed file.
TEST(DurableFile, ASyncBeforeTheCommitKeepsTheTargetUntilTheRename)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr");
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    TAtomicFile f(target);
    ASSERT_TRUE(f.Open());
    ASSERT_EQ(f.File().write("new "), 4);
    ASSERT_TRUE(f.Sync()) << f.ErrorText().toStdString();
    EXPECT_EQ(Read(target), "old");
    ASSERT_EQ(f.File().write("and later"), 9);
    ASSERT_TRUE(f.Commit()) << f.ErrorText().toStdString();
    EXPECT_EQ(Read(target), "new and later");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(Leftovers(dir.path(), {"p.afr"}).isEmpty());
}

// A content synced as it stands is not synced again by the commit; what
// changed since the sync is: bytes written through the file or its handle, or
// the mode of another target.
TEST(DurableFile, TheCommitSyncsAgainOnlyWhatChangedSinceTheSync)
{
    struct TCase {
        const char* name;
        std::function<void(TAtomicFile&, const QString& other)> afterSync;
        int syncs;
        QByteArray content;
        bool toOther;
    };
    const TCase cases[] = {
        {"nothing", [](TAtomicFile&, const QString&) {}, 1, "new", false},
        {"a write", [](TAtomicFile& f, const QString&) { f.File().write(" more"); }, 2, "new more", false},
        {"bytes through the handle",
         [](TAtomicFile& f, const QString&) { ASSERT_EQ(::write(f.File().handle(), "!", 1), 1); }, 2, "new!", false},
        {"another target", [](TAtomicFile& f, const QString& other) { f.SetTarget(other); }, 2, "new", true},
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        const QString target = dir.filePath("p.afr"), other = dir.filePath("q.afr");
        ASSERT_TRUE(WriteFileAtomically(target, "old"));
        ASSERT_TRUE(WriteFileAtomically(other, "other"));
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0604), 0);
        int syncs = 0;
        SetDurableStepHook([&](const char* step) { syncs += std::string(step) == "synced"; });
        TAtomicFile f(target);
        ASSERT_TRUE(f.Open());
        ASSERT_EQ(f.File().write("new"), 3);
        ASSERT_TRUE(f.Sync()) << f.ErrorText().toStdString();
        c.afterSync(f, other);
        const bool committed = f.Commit();
        SetDurableStepHook({});
        ASSERT_TRUE(committed) << c.name << ": " << f.ErrorText().toStdString();
        EXPECT_EQ(syncs, c.syncs) << c.name;
        const QString written = c.toOther ? other : target;
        EXPECT_EQ(Read(written), c.content) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.toOther ? 0604u : 0640u) << c.name;
    }
}

TEST(DurableFile, AnAbortedWriteLeavesTheTargetAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr");
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    {
        TAtomicFile f(target);
        ASSERT_TRUE(f.Open());
        EXPECT_EQ(QFileInfo(f.TempName()).absolutePath(), QFileInfo(target).absolutePath());
        f.File().write("half");
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_TRUE(Leftovers(dir.path(), {"p.afr"}).isEmpty());
}

TEST(DurableFile, AFailedRenameLeavesTheTargetAsItWasAndNoTemporaryFile)
{
    // A folder cannot be replaced by a file: the rename fails after the data was written.
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr");
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(target + "/inside").isDir());
    EXPECT_TRUE(Leftovers(dir.path(), {}).isEmpty());
}

TEST(DurableFile, SystemErrorsAreSaidInFrench)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {{ENOSPC, "disque plein"},
                 {EACCES, "accès refusé"},
                 {ENOENT, "fichier ou dossier introuvable"},
                 {EROFS, "support en lecture seule"}};
    for (const auto& c : cases)
        EXPECT_EQ(SystemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
    // A folder that cannot be written: the failure says so in French.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    const bool written = WriteFileAtomically(dir.filePath("p.afr"), "new", &error);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!written) { // root writes everywhere
        EXPECT_TRUE(error.contains(QStringLiteral("accès refusé"))) << qPrintable(error);
    }
}

TEST(DurableFile, LinkOrCopyKeepsTheSourceAndReplacesTheBackup)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("p.afr"), backup = dir.filePath("p.~afr");
    ASSERT_TRUE(WriteFileAtomically(source, "current"));
    ASSERT_TRUE(WriteFileAtomically(backup, "older backup"));
    ASSERT_TRUE(LinkOrCopyFile(source, backup));
    EXPECT_EQ(Read(source), "current");
    EXPECT_EQ(Read(backup), "current");
    // Replacing the source afterwards (a save) leaves the backup on the old bytes.
    ASSERT_TRUE(WriteFileAtomically(source, "saved"));
    EXPECT_EQ(Read(backup), "current");
    EXPECT_TRUE(Leftovers(dir.path(), {"p.afr", "p.~afr"}).isEmpty());
}

TEST(DurableFile, ABackupThatAlreadyIsALinkOfTheSourceLeavesNoTemporaryName)
{
    // What a save cut short between its backup link and its rename leaves.
    QTemporaryDir dir;
    const QString source = dir.filePath("p.afr"), backup = dir.filePath("p.~afr");
    ASSERT_TRUE(WriteFileAtomically(source, "current"));
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(backup).constData()), 0);
    EXPECT_TRUE(LinkOrCopyFile(source, backup));
    EXPECT_EQ(Read(backup), "current");
    EXPECT_EQ(Leftovers(dir.path(), {"p.afr", "p.~afr"}), QStringList());
    // The save that follows replaces the source; the backup keeps the old bytes.
    ASSERT_TRUE(WriteFileAtomically(source, "saved"));
    EXPECT_EQ(Read(backup), "current");
}

// The file a link or a commit replaces is let go of later, on another thread:
// it still ends up closed, and the names show only the new contents.
TEST(DurableFile, AReplacedFileIsClosedAfterwards)
{
    QTemporaryDir dir;
    // The descriptors of this process open on a file of the test's folder
    // (the folder itself included): whatever else the process holds open
    // meanwhile (another thread's files) does not count.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    auto openHere = [&] {
        QStringList open;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString to = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (to == folder || to.startsWith(folder + QLatin1Char('/')))
                open << to;
        }
        return open;
    };
    const QString target = dir.filePath("p.afr"), backup = dir.filePath("p.~afr");
    ASSERT_TRUE(WriteFileAtomically(target, Content('a', 100000)));
    ASSERT_TRUE(WriteFileAtomically(backup, Content('o', 100000)));
    ASSERT_TRUE(LinkOrCopyFile(target, backup));
    ASSERT_TRUE(WriteFileAtomically(target, Content('b', 50000)));
    EXPECT_EQ(Read(backup), Content('a', 100000));
    EXPECT_EQ(Read(target), Content('b', 50000));
    platform::test_support::Until([&] { return openHere().isEmpty(); });
    EXPECT_EQ(openHere(), QStringList());
    EXPECT_TRUE(Leftovers(dir.path(), {"p.afr", "p.~afr"}).isEmpty());
}

TEST(FileLock, AnExclusiveHolderRefusesOthersUntilReleased)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("p.afr");
    ASSERT_TRUE(WriteFileAtomically(name, "x"));
    TFileLock first, second;
    ASSERT_TRUE(first.Lock(name, TFileLock::TMode::Exclusive));
    EXPECT_FALSE(second.Lock(name, TFileLock::TMode::Shared));
    EXPECT_TRUE(second.Conflict());
    EXPECT_TRUE(FileIsLockedByOther(name, TFileLock::TMode::Shared));
    first.Unlock();
    EXPECT_FALSE(FileIsLockedByOther(name, TFileLock::TMode::Exclusive));
    EXPECT_TRUE(second.Lock(name, TFileLock::TMode::Shared));
    TFileLock third;
    EXPECT_TRUE(third.Lock(name, TFileLock::TMode::Shared)); // readers share
    EXPECT_FALSE(first.Lock(name, TFileLock::TMode::Exclusive));
    EXPECT_EQ(Read(name), "x");
}

namespace {

// A child that replaces `target` by `next` after keeping `backup` by link:
// killed at hook step `killAt` (-1: never), or after `delayUs` microseconds.
pid_t SpawnSaver(const QString& target, const QString& backup, const QByteArray& next, int killAt,
                 TDurability durability)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int step = 0;
    SetDurableStepHook([&](const char*) {
        if (step++ == killAt)
            ::raise(SIGKILL);
    });
    bool ok = LinkOrCopyFile(target, backup);
    ok = ok && WriteFileAtomically(target, next, nullptr, TTargetLinks::Refused, durability);
    ::_exit(ok ? 0 : 3);
}

} // namespace

TEST(DurableFile, AKilledSaveLeavesTheOldOrTheNewFileAndAWholeBackup)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr"), backup = dir.filePath("p.~afr");
    std::mt19937 rng(20261219);
    QByteArray current = Content('a', 300000);
    ASSERT_TRUE(WriteFileAtomically(target, current));
    for (int round = 0; round < 100; ++round) {
        const QByteArray next = Content(char('b' + round % 20), 200000 + round * 977);
        // The first rounds kill at each step in turn, the others at a random time.
        // Every other round the new content is written replaceable (nothing flushed).
        const int killAt = round < 16 ? round / 2 : -1;
        const pid_t pid =
            SpawnSaver(target, backup, next, killAt, round % 2 ? TDurability::Replaceable : TDurability::Flushed);
        ASSERT_GT(pid, 0);
        if (killAt < 0) {
            ::usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        const QByteArray now = Read(target);
        ASSERT_TRUE(now == current || now == next) << "round " << round << ": target size " << now.size();
        if (QFileInfo::exists(backup)) {
            const QByteArray b = Read(backup);
            // The backup is a whole earlier state: the file before this save or an earlier one.
            ASSERT_TRUE(b == current || b.size() >= 200000) << "round " << round;
            ASSERT_EQ(b.count(b.at(0)), b.size()) << "round " << round;
        }
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        current = now;
        // Temporary files of killed writers are the only leftovers allowed; clean them.
        for (const QString& n : Leftovers(dir.path(), {"p.afr", "p.~afr"})) {
            ASSERT_TRUE(n.startsWith(".p.")) << n.toStdString();
            QFile::remove(dir.filePath(n));
        }
    }
}

// What each way of writing flushes (the steps its hook sees), while every
// one replaces the target whole with the target's mode, and a disk that
// refuses the content leaves the target as it was.
TEST(DurableFile, EachWayOfWritingFlushesWhatItKeepsAndReplacesTheTargetWhole)
{
    struct TCase {
        const char* name;
        std::function<bool(const QString& target, const QString& source)> write;
        QStringList steps;
    };
    const TCase cases[] = {
        {"flushed",
         [](const QString& t, const QString&) { return WriteFileAtomically(t, "new content"); },
         {"written", "synced", "renamed", "folder-synced"}},
        {"replaceable",
         [](const QString& t, const QString&) {
             return WriteFileAtomically(t, "new content", nullptr, TTargetLinks::Refused, TDurability::Replaceable);
         },
         {"written", "renamed"}},
        {"a copy whose folder its caller flushes",
         [](const QString& t, const QString& source) {
             return CopyFileAtomically(source, t, nullptr, TTargetLinks::Refused, TFolderSync::ByCaller);
         },
         {"copied", "written", "synced", "renamed"}},
        {"a commit whose folder its caller flushes",
         [](const QString& t, const QString&) {
             TAtomicFile f(t);
             return f.Open() && f.File().write("new content") == 11 && f.Commit(TFolderSync::ByCaller);
         },
         {"written", "synced", "renamed"}},
    };
    for (const TCase& c : cases) {
        for (const bool diskFull : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (diskFull ? ", disk full" : ""));
            QTemporaryDir dir;
            const QString target = dir.filePath("p.afr"), source = dir.filePath("source");
            ASSERT_TRUE(WriteFileAtomically(target, "old"));
            ASSERT_TRUE(WriteFileAtomically(source, "new content"));
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
            QStringList steps;
            SetDurableStepHook([&](const char* step) { steps << QString::fromLatin1(step); });
            if (diskFull)
                SetWriteFailureHook([](const QString&) { return ENOSPC; });
            const bool written = c.write(target, source);
            SetWriteFailureHook({});
            SetDurableStepHook({});
            EXPECT_EQ(written, !diskFull);
            EXPECT_EQ(Read(target), diskFull ? QByteArray("old") : QByteArray("new content"));
            if (!diskFull) {
                EXPECT_EQ(steps, c.steps) << steps.join(",").toStdString();
            }
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            EXPECT_TRUE(Leftovers(dir.path(), {"p.afr", "source"}).isEmpty());
        }
    }
}

// A content that the target holds already is neither written nor flushed:
// the file stays the same file; another content, or another size, replaces it.
TEST(DurableFile, AContentTheTargetHoldsIsNotWrittenAgain)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("registry.ini");
    ASSERT_TRUE(WriteFileIfChanged(target, "[a]\nb=1\n"));
    EXPECT_EQ(Read(target), "[a]\nb=1\n");
    struct stat before {}, after {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);
    int steps = 0;
    SetDurableStepHook([&](const char*) { ++steps; });
    EXPECT_TRUE(WriteFileIfChanged(target, "[a]\nb=1\n"));
    SetDurableStepHook({});
    EXPECT_EQ(steps, 0);
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    for (const QByteArray& next : {QByteArray("[a]\nb=2\n"), QByteArray("[a]\nb=22\n"), QByteArray()}) {
        ASSERT_TRUE(WriteFileIfChanged(target, next));
        EXPECT_EQ(Read(target), next);
    }
    EXPECT_TRUE(Leftovers(dir.path(), {"registry.ini"}).isEmpty());
}

// A write killed before its rename leaves its hidden temporary file; the next
// write of the same target removes it, never one that a running write holds.
TEST(DurableFile, StaleTemporaryFilesGoAtTheNextWriteButHeldOnesStay)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p[1].afr");
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    const QString stale = dir.filePath(".p[1].afr.Ab3xYz");
    ASSERT_TRUE(WriteFileAtomically(dir.filePath("x"), "left by a killed save") &&
                QFile::rename(dir.filePath("x"), stale));
    // Not temporary files of this target.
    ASSERT_TRUE(WriteFileAtomically(dir.filePath(".p[1].afr.bak"), "kept"));
    ASSERT_TRUE(WriteFileAtomically(dir.filePath(".q.afr.Ab3xYz"), "kept"));
    TAtomicFile running(target);
    ASSERT_TRUE(running.Open());
    running.File().write("in progress");

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(running.TempName()));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(".p[1].afr.bak")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(".q.afr.Ab3xYz")));
    EXPECT_EQ(RemoveStaleTempFiles(target), 0);
    running.Abort();
    EXPECT_EQ(Read(target), "new");
}

// The lock of a write in progress is seen from another process too.
TEST(DurableFile, ATemporaryFileHeldByAnotherProcessStays)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("p.afr");
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TAtomicFile held(target);
        const bool opened = held.Open();
        char c = opened ? '1' : '0';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(go[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    EXPECT_EQ(RemoveStaleTempFiles(target), 0);
    EXPECT_EQ(Leftovers(dir.path(), {}).size(), 1);
    (void)!::write(go[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Ended without cleaning up, its file is stale now.
    EXPECT_EQ(RemoveStaleTempFiles(target), 1);
    EXPECT_TRUE(Leftovers(dir.path(), {}).isEmpty());
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

// Several targets at once, in two folders and one named twice: each target's
// stale files go, a held one and the files of other names stay.
TEST(DurableFile, StaleTemporaryFilesOfSeveralTargetsGoTogether)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString a = dir.filePath("p.afr");
    const QString b = dir.filePath("p.~afr");
    const QString c = dir.filePath("sub/p.rap");
    const auto leave = [&](const QString& name) {
        ASSERT_TRUE(WriteFileAtomically(dir.filePath("x"), "left by a killed save") &&
                    QFile::rename(dir.filePath("x"), dir.filePath(name)));
    };
    // Open before the stale files are left: an opening cleans its own target.
    TAtomicFile running(b);
    ASSERT_TRUE(running.Open());
    leave(".p.afr.Ab3xYz");
    leave(".p.afr.Cd4xYz");
    leave(".p.~afr.Ef5xYz");
    leave("sub/.p.rap.Gh6xYz");
    // Not temporary files of these targets.
    leave(".p.rap.Ij7xYz");     // p.rap is a target in sub/ only
    leave("sub/.p.afr.Kl8xYz"); // p.afr is a target beside the project only
    leave(".p.afr.Mn9xY");      // one character short

    EXPECT_EQ(RemoveStaleTempFiles(QStringList{a, b, c, a}), 4);
    EXPECT_EQ(Leftovers(dir.path(), {"sub", ".p.rap.Ij7xYz", ".p.afr.Mn9xY"}),
              QStringList{QFileInfo(running.TempName()).fileName()});
    EXPECT_EQ(Leftovers(dir.filePath("sub"), {".p.afr.Kl8xYz"}), QStringList{});
    EXPECT_EQ(RemoveStaleTempFiles(QStringList{a, b, c}), 0);
    EXPECT_EQ(RemoveStaleTempFiles(QStringList{}), 0);
    running.Abort();
}

namespace {

// A full disk for the temporary files of one target, for a test's scope.
struct TFullDiskFor {
    explicit TFullDiskFor(const QString& target, int error = ENOSPC)
    {
        const QString prefix = QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName();
        SetWriteFailureHook([prefix, error](const QString& temp) { return temp.startsWith(prefix) ? error : 0; });
    }
    ~TFullDiskFor() { SetWriteFailureHook({}); }
};

} // namespace

// A full disk fails the write with "disque plein": a new file leaves nothing
// under its name, an existing one stays as it was, no temporary file stays.
TEST(DurableFile, AFullDiskLeavesTheTargetAsItWasAndSaysDisquePlein)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("neuf.afr"), existing = dir.filePath("ancien.afr");
    ASSERT_TRUE(WriteFileAtomically(existing, "old"));
    for (const QString& target : {fresh, existing}) {
        SCOPED_TRACE(target.toStdString());
        const TFullDiskFor full(target);
        QString error;
        EXPECT_FALSE(WriteFileAtomically(target, Content('x', 100000), &error));
        EXPECT_EQ(error, QStringLiteral("disque plein"));
        // Through the steps: the write, then the flush.
        TAtomicFile f(target);
        ASSERT_TRUE(f.Open());
        EXPECT_EQ(f.File().write(Content('y', 1 << 20)), -1);
        EXPECT_TRUE(f.WriteFailed());
        EXPECT_EQ(f.WriteErrorText(), QStringLiteral("disque plein"));
        EXPECT_FALSE(f.Commit());
        EXPECT_EQ(f.ErrorCode(), ENOSPC);
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(Read(existing), "old");
    EXPECT_TRUE(Leftovers(dir.path(), {"ancien.afr"}).isEmpty());
}

// A writer of its own fills the temporary file by name: nothing shows under
// the target's name until the commit, a content found incomplete is not
// committed, and a full disk says so.
TEST(TempOutput, TheTargetAppearsOnlyWholeAndAtTheCommit)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("dossier.pdf");
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    {
        TTempOutput out(target);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(write(out.TempName(), "whole"));
        EXPECT_FALSE(QFileInfo::exists(target)) << "nothing under the final name while it is written";
        EXPECT_TRUE(out.Commit([](const QString&) { return QString(); }));
    }
    EXPECT_EQ(Read(target), "whole");
    {
        TTempOutput out(target);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(write(out.TempName(), "cut"));
        EXPECT_FALSE(out.Commit([](const QString&) { return QStringLiteral("fichier tronqué"); }));
        EXPECT_EQ(out.ErrorText(), QStringLiteral("fichier tronqué"));
    }
    {
        const TFullDiskFor full(target);
        TTempOutput out(target);
        ASSERT_TRUE(out.Open());
        ASSERT_TRUE(write(out.TempName(), "new"));
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.ErrorText(), QStringLiteral("disque plein"));
    }
    {
        TTempOutput abandoned(target); // a job dropped before its end
        ASSERT_TRUE(abandoned.Open());
        ASSERT_TRUE(write(abandoned.TempName(), "partial"));
    }
    EXPECT_EQ(Read(target), "whole");
    EXPECT_TRUE(Leftovers(dir.path(), {"dossier.pdf"}).isEmpty());
    // A folder that went: said in French.
    TTempOutput gone(dir.filePath("parti/dossier.pdf"));
    EXPECT_FALSE(gone.Open());
    EXPECT_EQ(gone.ErrorText(), QStringLiteral("fichier ou dossier introuvable"));
    QString why;
    EXPECT_FALSE(CanWriteBeside(dir.filePath("parti/x.dxf"), &why));
    EXPECT_EQ(why, QStringLiteral("fichier ou dossier introuvable"));
    EXPECT_TRUE(CanWriteBeside(target));
}

TEST(FileErrorText, SystemErrorsAreSaidInFrench)
{
    const struct {
        int error;
        const char* text;
    } cases[] = {{ENOSPC, "disque plein"},
                 {EDQUOT, "quota du disque dépassé"},
                 {EACCES, "accès refusé"},
                 {EROFS, "support en lecture seule"},
                 {ENOENT, "fichier ou dossier introuvable"},
                 {EIO, "erreur d'entrée/sortie du disque"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FileErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
        EXPECT_EQ(SystemErrorText(c.error), FileErrorText(c.error));
    }
}
