#include "platform/registry/registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_REGISTRY_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_REGISTRY_DIR"); }
    QTemporaryDir m_dir;
};

TEST_F(RegistryTest, HivesLiveInTheTestFolder)
{
    EXPECT_EQ(registryHiveFile(HKEY::HKEY_CURRENT_USER), m_dir.path() + QStringLiteral("/HKCU.ini"));
    EXPECT_EQ(registryHiveFile(HKEY::HKEY_LOCAL_MACHINE), m_dir.path() + QStringLiteral("/HKLM.ini"));
}

TEST_F(RegistryTest, TypedValuesRoundTripAndKeysIgnoreCase)
{
    {
        TRegistry reg;
        ASSERT_FALSE(reg.OpenKey(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options"), false));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Lumet\\pravelo\\5.16\\Options"), true));
        reg.WriteInteger(QStringLiteral("TraceLevel"), 3);
        reg.WriteString(QStringLiteral("Path"), QStringLiteral("C:\\Data\\ a=b; \r\nnext  "));
        reg.WriteString(QString(), QStringLiteral("default"));
        reg.WriteFloat(QStringLiteral("Ratio"), 0.1);
        reg.WriteBool(QStringLiteral("On"), true);
        reg.WriteCurrency(QStringLiteral("Price"), 123456);
    }
    TRegistry reg(HKEY::HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("software\\LUMET\\Pravelo\\5.16\\options")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("tracelevel")), 3);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Path")), QStringLiteral("C:\\Data\\ a=b; \r\nnext  "));
    EXPECT_EQ(reg.ReadString(QString()), QStringLiteral("default"));
    EXPECT_DOUBLE_EQ(reg.ReadFloat(QStringLiteral("Ratio")), 0.1);
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("On")));
    EXPECT_EQ(reg.ReadCurrency(QStringLiteral("Price")), 123456);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Missing")), QString());
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Missing")), ERegistryException);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Path")), ERegistryException);
    EXPECT_THROW(reg.ReadString(QStringLiteral("TraceLevel")), ERegistryException);
    EXPECT_THROW(reg.WriteInteger(QStringLiteral("X"), 1), ERegistryException); // read-only
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Software\\Lumet")));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo")));
    EXPECT_EQ(reg.GetKeyNames(), QStringList{QStringLiteral("5.16")});
    // The other hive is separate.
    TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(lm.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options")));
}

TEST_F(RegistryTest, DeleteValueAndKey)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("A\\B"), true));
    reg.WriteInteger(QStringLiteral("v"), 1);
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("V")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("v")));
    reg.OpenKey(QStringLiteral("A\\B\\C"), true);
    reg.CloseKey();
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("a\\b")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("A\\B\\C")));
}

TEST(RegistryPaths, UserHiveFollowsXdgConfigHome)
{
    qunsetenv("FERLAN_REGISTRY_DIR");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(registryHiveFile(HKEY::HKEY_CURRENT_USER), QStringLiteral("/tmp/cfg/Lumet/pravelo/registry.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(
        registryHiveFile(HKEY::HKEY_CURRENT_USER).endsWith(QStringLiteral("/.config/Lumet/pravelo/registry.ini")));
    EXPECT_TRUE(registryHiveFile(HKEY::HKEY_LOCAL_MACHINE).endsWith(QStringLiteral("/etc/registry.ini")));
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace

#include <QThread>

namespace {

TEST_F(RegistryTest, ConcurrentWritersLoseNothing)
{
    auto writer = [](const QString& prefix) {
        return QThread::create([prefix] {
            for (int i = 0; i < 40; ++i) {
                TRegistry reg;
                reg.OpenKey(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Dialogs"), true);
                reg.WriteInteger(prefix + QString::number(i), i);
            }
        });
    };
    QThread* a = writer(QStringLiteral("a"));
    QThread* b = writer(QStringLiteral("b"));
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Dialogs")));
    EXPECT_EQ(reg.GetValueNames().size(), 80);
}

} // namespace
