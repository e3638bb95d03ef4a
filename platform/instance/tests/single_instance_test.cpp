#include "platform/instance/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A second start in its own thread (the first instance's event loop must run
// to answer).
bool handOverFromThread(const QString& key, const QString& line)
{
    bool result = false;
    QThread* t = QThread::create([&] {
        SingleInstance second(key);
        result = second.handOverOrListen(line);
    });
    t->start();
    while (!t->wait(10))
        QCoreApplication::processEvents();
    delete t;
    return result;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_INSTANCE_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_INSTANCE_DIR"); }
    QTemporaryDir m_dir;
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
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly);
        f.close();
    }
    bool failed = true;
    EXPECT_FALSE(probe.handOverOrListen(QStringLiteral("x"), &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(probe.isFirst());
}

} // namespace
