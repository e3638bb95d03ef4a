// Starts the program itself: a second start of the same version hands its
// files to the first and ends; after the first has died, a start runs normally.
#include "platform/testing/state_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The longest a test waits for a program's state (a guard against a hang only).
constexpr int kCap = int(platform::test_support::kStateWaitCap.count());

class TwoInstances : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(program())) << program().toStdString();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("FERLAN_INSTANCE_DIR"), m_dir.filePath(QStringLiteral("instance")));
        m_env.insert(QStringLiteral("FERLAN_REGISTRY_DIR"), m_dir.filePath(QStringLiteral("registry")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("fer.instance.info=true"));
        m_env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        m_env.remove(QStringLiteral("LC_ALL"));
        // The installation's registry of the stage tree.
        QDir().mkpath(m_dir.filePath(QStringLiteral("registry")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("home")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/etc/registry.ini"),
                                m_dir.filePath(QStringLiteral("registry/HKLM.ini"))));
    }
    void TearDown() override
    {
        for (QProcess* p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    static QString program() { return QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"); }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("instance/Pravelo5.16")); }

    QProcess* start(const QStringList& args, const QString& folder = QString())
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(m_env);
        if (!folder.isEmpty())
            p->setWorkingDirectory(folder);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(program(), args);
        m_started << p;
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Waits until the running instance listens: its socket takes a
    // connection (a socket left by an instance that ended takes none).
    bool waitForListening(QProcess* p, int ms = kCap)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && p->state() == QProcess::Running) {
            if (QFileInfo(socketPath()).exists()) {
                QLocalSocket probe;
                probe.connectToServer(socketPath());
                if (probe.waitForConnected(100)) {
                    probe.abort();
                    return true;
                }
            }
            p->waitForFinished(50);
        }
        return false;
    }
    bool waitForOutput(QProcess* p, const QByteArray& text, int ms = kCap)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            p->waitForReadyRead(100);
            m_output += p->readAllStandardError();
            if (m_output.contains(text))
                return true;
        }
        return false;
    }
    // The text of the settings file at `path` once `done` holds for it, or
    // as it stands when the wait's cap has passed.
    static QString hiveOnceItHolds(const QString& path, const std::function<bool(const QString&)>& done)
    {
        QString text;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kCap) {
            QFile hive(path);
            if (hive.open(QIODevice::ReadOnly)) {
                text = QString::fromUtf8(hive.readAll());
                if (done(text))
                    break;
            }
            QThread::msleep(50);
        }
        return text;
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QList<QProcess*> m_started;
    QByteArray m_output;
};

TEST_F(TwoInstances, SecondStartHandsItsFilesToTheFirstAndEnds)
{
    QProcess* first = start({});
    ASSERT_TRUE(waitForListening(first));
    QProcess* second = start({QStringLiteral("/tmp/projets/site a,1.afr"), QStringLiteral("/tmp/b.afr")});
    ASSERT_TRUE(second->waitForFinished(kCap));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(waitForOutput(first, "Opening file: /tmp/projets/site a,1.afr")) << m_output.constData();
    EXPECT_TRUE(waitForOutput(first, "Opening file: /tmp/b.afr")) << m_output.constData();
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(TwoInstances, SecondStartFromAnotherFolderHandsOverAnAbsoluteName)
{
    QProcess* first = start({});
    ASSERT_TRUE(waitForListening(first));
    const QString folder = QDir(m_dir.filePath(QStringLiteral("elsewhere"))).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess* second = start({QStringLiteral("chantier/b.afr"), QStringLiteral("/AFR=modele.afr")}, folder);
    ASSERT_TRUE(second->waitForFinished(kCap));
    EXPECT_EQ(second->exitCode(), 0);
    const QByteArray expected = "Opening file: " + QDir(folder).filePath(QStringLiteral("chantier/b.afr")).toUtf8();
    EXPECT_TRUE(waitForOutput(first, expected)) << m_output.constData();
}

class FreshAccount : public TwoInstances, public ::testing::WithParamInterface<const char*> {};

TEST_P(FreshAccount, StartsInFrenchFromTheInstallation)
{
    m_env.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam()));
    QProcess* first = start({});
    ASSERT_TRUE(waitForListening(first));
    // The restore writes the user's hive during the start; on a loaded machine
    // that may end after the instance listens, so wait for the finished hive.
    const QString text = hiveOnceItHolds(m_dir.filePath(QStringLiteral("registry/HKCU.ini")), [&](const QString& t) {
        return t.contains(QStringLiteral("ResetUsersKeysVers=")) && t.contains(QStringLiteral("CFG=")) &&
               QFileInfo(m_dir.filePath(QStringLiteral("home/Documents/Pravelo"))).isDir();
    });
    EXPECT_TRUE(text.contains(QStringLiteral("ResetUsersKeysVers=sz:5.16.0.21"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[Software\\Lumet\\pravelo\\5.16\\FRA]")));
    EXPECT_TRUE(text.contains(QStringLiteral("CFG=sz:" FERLAN_STAGE_DIR "/share/ferlan/Config/")))
        << text.toStdString();
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("home/Documents/Pravelo"))).isDir());
    EXPECT_EQ(first->state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Locales, FreshAccount, ::testing::Values("C.UTF-8", "fr_FR.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return i.index == 0 ? std::string("C") : std::string("fr_FR");
                         });

// A start watched by a user changes the user's settings at several of its
// steps (the renewed keys, the main window's defaults): they reach the file
// in one write, one rename of a whole file over it, when the main window has
// been shown.
TEST_F(TwoInstances, AStartOnAFreshAccountWritesTheSettingsFileOnce)
{
    const QString folder = m_dir.filePath(QStringLiteral("registry"));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO), 0);
    QProcess* first = start({});
    ASSERT_TRUE(waitForListening(first));
    // The main window's defaults come at its first show, the last of the start's steps.
    const QString text = hiveOnceItHolds(QDir(folder).filePath(QStringLiteral("HKCU.ini")), [](const QString& t) {
        return t.contains(QStringLiteral("ResetUsersKeysVers=")) && t.contains(QStringLiteral("Express Bar")) &&
               t.contains(QStringLiteral("DefaultIndice="));
    });
    EXPECT_TRUE(text.contains(QStringLiteral("DefaultIndice="))) << text.toStdString();
    int renames = 0;
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(buffer + at);
            if (e->len > 0 && std::strcmp(e->name, "HKCU.ini") == 0)
                ++renames;
            at += ssize_t(sizeof(struct inotify_event)) + e->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(TwoInstances, StartAfterACrashedFirstInstanceRunsNormally)
{
    QProcess* first = start({});
    ASSERT_TRUE(waitForListening(first));
    first->kill(); // no clean-up: the socket file stays behind
    ASSERT_TRUE(first->waitForFinished(kCap));
    QProcess* next = start({});
    // It does not hand over to the dead one: it keeps running and listens.
    ASSERT_TRUE(waitForListening(next));
    ASSERT_EQ(next->state(), QProcess::Running);
    QProcess* later = start({QStringLiteral("/tmp/c.afr")});
    ASSERT_TRUE(later->waitForFinished(kCap));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_TRUE(waitForOutput(next, "Opening file: /tmp/c.afr")) << m_output.constData();
}

} // namespace
