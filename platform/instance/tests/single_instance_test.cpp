/*
 * Runs first and second starts of SingleInstance inside one test process, on temporary folders,
 * and checks who listens, which text arrives and whom the socket's place lets in. A hand-over
 * needs two threads, since the first instance answers from the event loop that the test's own
 * thread pumps. The folder is chosen when a SingleInstance is built, so the environment has to be
 * set before that. handOverOrListen also returns true when the socket is held but no answer comes,
 * so the tests look at the pending text as well.
 */
#include "platform/instance/single_instance.h"

#include "platform/testing/scoped_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using platform::test_support::ScopedEnv;

namespace {

// A second start in its own thread (the first instance's event loop must run
// to answer).
bool handOverFromThread(const QString& key, const QString& line)
{
    bool result = false;
    // The second instance is built inside the thread so that its blocking socket belongs there.
    // The captures by reference hold because the function waits for the thread to end before it
    // returns.
    QThread* t = QThread::create([&] {
        SingleInstance second(key);
        result = second.handOverOrListen(line);
    });
    t->start();
    // wait(10) gives false while the thread still runs, and each round lets the first instance
    // accept and answer. A plain wait() would stall that loop, and the second start would give up
    // after 5000 ms with NoAnswer.
    while (!t->wait(10))
        QCoreApplication::processEvents();
    delete t;
    // The first instance tells of the line once back in its event loop.
    QCoreApplication::processEvents();
    return result;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_INSTANCE_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_INSTANCE_DIR"); }
    QTemporaryDir m_dir;
    // QCoreApplication keeps references to argc and argv, so they are declared before app and,
    // members being destroyed in reverse order, outlive it.
    int argc = 1;
    char name[2] = "t";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(SingleInstanceTest, SecondStartHandsOverAndTextAccumulates)
{
    SingleInstance first(QStringLiteral("Pravelo5.16"));
    ASSERT_FALSE(first.handOverOrListen(QStringLiteral("\"/opt/bin/Pravelo\"")));
    ASSERT_TRUE(first.isFirst());
    // A first start's own command line is not kept as pending; only forwarded ones are.
    EXPECT_TRUE(first.pendingText().isEmpty());
    int received = 0;
    QObject::connect(&first, &SingleInstance::commandLineReceived, [&] { ++received; });
    EXPECT_TRUE(handOverFromThread(QStringLiteral("Pravelo5.16"), QStringLiteral("\"/opt/bin/Pravelo\" /tmp/a.afr")));
    EXPECT_TRUE(handOverFromThread(QStringLiteral("Pravelo5.16"), QStringLiteral("\"/opt/bin/Pravelo\" /tmp/b.afr")));
    EXPECT_EQ(received, 2);
    EXPECT_EQ(first.pendingText(), QStringLiteral("\"/opt/bin/Pravelo\" /tmp/a.afr \"/opt/bin/Pravelo\" /tmp/b.afr"));
    // Another version is another program.
    SingleInstance other(QStringLiteral("Pravelo5.15"));
    EXPECT_FALSE(other.handOverOrListen(QStringLiteral("x")));
    EXPECT_TRUE(other.isFirst());
}

TEST_F(SingleInstanceTest, PendingTextIsCutAt4095)
{
    SingleInstance first(QStringLiteral("P"));
    first.appendPending(QString(4000, QLatin1Char('a')));
    // 4000 characters, one blank and 200 more make 4201, cut to 4095: the blank sits at index 4000
    // and 94 of the b's remain.
    first.appendPending(QString(200, QLatin1Char('b')));
    EXPECT_EQ(first.pendingText().size(), SingleInstance::kMaxPendingText);
    EXPECT_EQ(first.pendingText().at(4000), QLatin1Char(' '));
    first.clearPending();
    EXPECT_TRUE(first.pendingText().isEmpty());
}

TEST_F(SingleInstanceTest, StaleSocketOfACrashedInstanceIsReplaced)
{
    SingleInstance probe(QStringLiteral("Crashed5.16"));
    // A socket file nobody listens on, as a killed process leaves it.
    {
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(server.listen(probe.socketPath()));
        QFile::copy(probe.socketPath(), probe.socketPath() + QStringLiteral(".keep"));
    }
    QFile f(probe.socketPath());
    // When the closing server has taken its socket file along, a plain file holds the name
    // instead. Nothing accepts a connection there, so the start has to remove the name before it
    // can listen.
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly);
        f.close();
    }
    // Starts as true so that the check below proves the call resets it.
    bool failed = true;
    EXPECT_FALSE(probe.handOverOrListen(QStringLiteral("x"), &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(probe.isFirst());
}

// Without a runtime folder the socket goes in a folder of the user's alone in
// the temporary folder; a name held by anything else opens no socket.
enum class TempEntry { Absent, OpenFolder, LinkToAFolder, PlainFile };

struct NoRuntimeCase {
    const char* name;
    TempEntry entry;
    bool listens;
};

void PrintTo(const NoRuntimeCase& c, std::ostream* os) { *os << c.name; }

class SingleInstanceWithoutRuntimeFolder : public ::testing::TestWithParam<NoRuntimeCase> {
protected:
    QTemporaryDir m_tmp;
    int argc = 1;
    char name[2] = "t";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_P(SingleInstanceWithoutRuntimeFolder, SocketGoesInAPrivateFolder)
{
    const NoRuntimeCase& c = GetParam();
    // QDir::tempPath() follows TMPDIR, which sends privateTempDir into m_tmp. The other two
    // variables come first in instanceDir and would win over the temporary folder if they were
    // set.
    ScopedEnv tmp("TMPDIR", m_tmp.path().toLocal8Bit().constData());
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv test("FERLAN_INSTANCE_DIR", nullptr);
    const QString folder = m_tmp.filePath(QStringLiteral("ferlan-%1").arg(::getuid()));
    const QByteArray folderName = QFile::encodeName(folder);
    QTemporaryDir elsewhere;
    switch (c.entry) {
    case TempEntry::Absent: break;
    case TempEntry::OpenFolder:
        // The umask takes bits from mkdir's mode (0777 under 022 gives 0755), so chmod sets the
        // full rights afterwards.
        ASSERT_EQ(::mkdir(folderName.constData(), 0777), 0);
        ::chmod(folderName.constData(), 0777);
        break;
    // The target is a folder of this user's, yet the name is refused: lstat looks at the link
    // itself, which is no directory.
    case TempEntry::LinkToAFolder: ASSERT_TRUE(QFile::link(elsewhere.path(), folder)); break;
    case TempEntry::PlainFile: {
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        break;
    }
    }
    SingleInstance first(QStringLiteral("Pravelo5.16"));
    bool failed = false;
    // The result is false both for a listening first instance and for a process that runs alone;
    // only isFirst() and the failure flag tell them apart.
    EXPECT_FALSE(first.handOverOrListen(QStringLiteral("x"), &failed));
    EXPECT_EQ(first.isFirst(), c.listens);
    EXPECT_EQ(failed, !c.listens);
    if (c.listens) {
        EXPECT_EQ(first.socketPath(), folder + QStringLiteral("/Pravelo5.16"));
        struct stat st {};
        ASSERT_EQ(::lstat(folderName.constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    } else {
        EXPECT_TRUE(first.socketPath().isEmpty());
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << "nothing is put where the link points";
    }
}

INSTANTIATE_TEST_SUITE_P(TemporaryFolder, SingleInstanceWithoutRuntimeFolder,
                         ::testing::Values(NoRuntimeCase{"FolderMadeWhenAbsent", TempEntry::Absent, true},
                                           NoRuntimeCase{"OpenFolderClosedToOthers", TempEntry::OpenFolder, true},
                                           NoRuntimeCase{"LinkRefused", TempEntry::LinkToAFolder, false},
                                           NoRuntimeCase{"FileRefused", TempEntry::PlainFile, false}),
                         [](const ::testing::TestParamInfo<NoRuntimeCase>& info) {
                             return std::string(info.param.name);
                         });

// Whatever the rights of the socket's folder, a first instance's socket is
// reached by this user alone (through its folder or by its own rights), and a
// second start still hands over.
class SingleInstanceFolderRights : public ::testing::TestWithParam<mode_t> {
protected:
    QTemporaryDir m_dir;
    int argc = 1;
    char name[2] = "t";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_P(SingleInstanceFolderRights, SocketIsTheUsersAlone)
{
    const QString folder = m_dir.filePath(QStringLiteral("instances"));
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), GetParam()), 0);
    ScopedEnv test("FERLAN_INSTANCE_DIR", folder.toLocal8Bit().constData());
    SingleInstance first(QStringLiteral("Pravelo5.16"));
    ASSERT_FALSE(first.handOverOrListen(QStringLiteral("x")));
    ASSERT_TRUE(first.isFirst());
    struct stat dir {};
    struct stat socket {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &dir), 0);
    ASSERT_EQ(::lstat(QFile::encodeName(first.socketPath()).constData(), &socket), 0);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    // At 0700 the folder shuts others out and the socket is made with no options. At 0755 or 0777
    // the group and other bits are not zero, UserAccessOption is used, and the socket's own rights
    // must be closed.
    EXPECT_TRUE((dir.st_mode & 0077) == 0 || (socket.st_mode & 0077) == 0)
        << std::oct << "folder " << (dir.st_mode & 0777) << " socket " << (socket.st_mode & 0777);
    EXPECT_TRUE(handOverFromThread(QStringLiteral("Pravelo5.16"), QStringLiteral("y")));
    EXPECT_EQ(first.pendingText(), QStringLiteral("y"));
}

INSTANTIATE_TEST_SUITE_P(Rights, SingleInstanceFolderRights,
                         ::testing::Values(mode_t(0700), mode_t(0755), mode_t(0777)),
                         [](const ::testing::TestParamInfo<mode_t>& info) {
                             // Spells the mode in octal digits: 0755 gives 7, 5 and 5, so the case
                             // is called Mode755.
                             return "Mode" + std::to_string(info.param >> 6) + std::to_string((info.param >> 3) & 7) +
                                    std::to_string(info.param & 7);
                         });

} // namespace
