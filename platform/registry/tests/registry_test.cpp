/*
 * Exercises the registry classes through real hive files, one for each of the two root keys used
 * here. The fixture points FERLAN_REGISTRY_DIR at a new temporary folder, while the path test
 * works without it and handles the environment itself. Several tests write through one TRegistry
 * and read through another, so values have to outlive the object that wrote them. The batch tests
 * also compare the raw bytes of the hive file, which shows when the file changes and not just what
 * a reader sees.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Googletest builds a new fixture object for each test, so m_dir starts as an empty folder and is
// removed when the object goes. The variable belongs to the whole process, which is why TearDown
// must unset it.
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
        // Without the create flag a missing key isn't made and OpenKey returns false; the same
        // path with true then makes it, parents included. The leading backslash is optional: the
        // read below leaves it out and finds the same key.
        ASSERT_FALSE(reg.OpenKey(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options"), false));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Lumet\\pravelo\\5.16\\Options"), true));
        reg.WriteInteger(QStringLiteral("TraceLevel"), 3);
        // Backslash, equals sign, semicolon, line break and trailing spaces could be mistaken for
        // syntax in an INI file, so this text comes back unchanged only if the hive protects them.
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
    // A missing string reads as empty, but a missing integer throws, as does a value of another
    // type in either direction.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Missing")), QString());
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Missing")), ERegistryException);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Path")), ERegistryException);
    EXPECT_THROW(reg.ReadString(QStringLiteral("TraceLevel")), ERegistryException);
    EXPECT_THROW(reg.WriteInteger(QStringLiteral("X"), 1), ERegistryException); // read-only
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("Software\\Lumet")));
    // A second open replaces the current key, and its path starts at the root, not at the key open
    // before. GetKeyNames lists direct children, so Options, one level further down, doesn't
    // appear.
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
    // Deleting the key takes its subkey C along, and the path matches in another case.
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("a\\b")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("A\\B\\C")));
}

// Plain TEST, without the fixture: FERLAN_REGISTRY_DIR would redirect the hives, so it is unset
// here.
TEST(RegistryPaths, UserHiveFollowsXdgConfigHome)
{
    qunsetenv("FERLAN_REGISTRY_DIR");
    // Kept so that later tests see the caller's setting again; an unset and an empty variable both
    // end up unset.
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

// Two threads write 40 values each into one key, a0 to a39 and b0 to b39. The names don't collide,
// so a count below 80 means that one writer saved over the other's change.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing)
{
    auto writer = [](const QString& prefix) {
        // The thread runs after this call has returned, so the prefix is captured by copy; a
        // captured reference would dangle.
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

namespace {

const QString kKey = QStringLiteral("Software\\Lumet\\pravelo\\5.16");

// Reads the file itself, past any TRegistry or batch. A hive that can't be opened looks like an
// empty file, so the batch tests write a value first.
QByteArray hiveBytes(HKEY root)
{
    QFile f(registryHiveFile(root));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(RegistryTest, ValuesEnumerateWithTheirTypes)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString(QStringLiteral("Text"), QStringLiteral("a=b"));
    reg.WriteExpandString(QStringLiteral("Expand"), QStringLiteral("$HOME/x"));
    reg.WriteInteger(QStringLiteral("Number"), -5);
    // The length is passed because the middle byte is zero and would end the string early.
    reg.WriteBinaryData(QStringLiteral("Bytes"), QByteArray("\x01\x00\xff", 3));
    reg.WriteValue(TRegValue{QStringLiteral("Big"), TRegDataType::rdInt64, QVariant(qlonglong(1) << 40)});
    // The refused value must leave nothing behind: the count below is 5, not 6.
    EXPECT_THROW(reg.WriteValue(TRegValue{QStringLiteral("Bad"), TRegDataType::rdUnknown, QVariant()}),
                 ERegistryException);

    const QList<TRegValue> values = reg.GetValues();
    ASSERT_EQ(values.size(), 5);
    // The order is that of writing. Sorted by name, Big would come first, not Text.
    EXPECT_EQ(values[0].type, TRegDataType::rdString);
    EXPECT_EQ(values[0].data.toString(), QStringLiteral("a=b"));
    EXPECT_EQ(values[1].type, TRegDataType::rdExpandString);
    EXPECT_EQ(values[2].type, TRegDataType::rdInteger);
    EXPECT_EQ(values[2].data.toLongLong(), -5);
    EXPECT_EQ(values[3].type, TRegDataType::rdBinary);
    EXPECT_EQ(values[3].data.toByteArray(), QByteArray("\x01\x00\xff", 3));
    EXPECT_EQ(values[4].type, TRegDataType::rdInt64);
    EXPECT_EQ(values[4].data.toLongLong(), qlonglong(1) << 40);
}

TEST_F(RegistryTest, KeyTreesCopyAcrossHivesAndDeleteWhole)
{
    {
        TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(lm.OpenKey(kKey + QStringLiteral("\\Options\\Themes\\EC"), true));
        lm.WriteInteger(QStringLiteral("ClrConforme"), 7);
        ASSERT_TRUE(lm.OpenKey(kKey + QStringLiteral("\\FRA"), true));
        lm.WriteString(QStringLiteral("CFG"), QStringLiteral("/opt/cfg/"));
        ASSERT_TRUE(lm.OpenKey(kKey, true));
        lm.WriteString(QStringLiteral("ResetUsersKeys"), QStringLiteral("True"));
    }
    {
        TRegistry cu;
        ASSERT_TRUE(cu.OpenKey(kKey + QStringLiteral("\\FRA"), true));
        // FRA now exists on both sides with different values, which shows that the copy merges:
        // CFG arrives and BASE stays.
        cu.WriteString(QStringLiteral("BASE"), QStringLiteral("/mine/"));
    }
    ASSERT_TRUE(CopyKeyTree(HKEY::HKEY_LOCAL_MACHINE, kKey, HKEY::HKEY_CURRENT_USER, kKey));
    EXPECT_FALSE(CopyKeyTree(HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\None"), HKEY::HKEY_CURRENT_USER,
                             QStringLiteral("Software\\None")));

    TRegistry cu;
    ASSERT_TRUE(cu.OpenKeyReadOnly(kKey + QStringLiteral("\\options\\themes\\ec")));
    EXPECT_EQ(cu.ReadInteger(QStringLiteral("ClrConforme")), 7);
    ASSERT_TRUE(cu.OpenKeyReadOnly(kKey + QStringLiteral("\\FRA")));
    EXPECT_EQ(cu.ReadString(QStringLiteral("CFG")), QStringLiteral("/opt/cfg/"));
    EXPECT_EQ(cu.ReadString(QStringLiteral("BASE")), QStringLiteral("/mine/"));
    ASSERT_TRUE(cu.OpenKeyReadOnly(kKey));
    EXPECT_EQ(cu.ReadString(QStringLiteral("ResetUsersKeys")), QStringLiteral("True"));

    // Removes the subtree in one call, even though cu has this key open for reading. The local
    // machine hive keeps its own copy.
    EXPECT_TRUE(cu.DeleteKey(kKey));
    EXPECT_FALSE(cu.KeyExists(kKey + QStringLiteral("\\Options\\Themes\\EC")));
    EXPECT_FALSE(cu.KeyExists(kKey));
    TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(lm.KeyExists(kKey + QStringLiteral("\\FRA")));
}

TEST_F(RegistryTest, BatchWritesTheHiveOnceAtCommit)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(QStringLiteral("Before"), QStringLiteral("1"));
    }
    const QByteArray before = hiveBytes(HKEY::HKEY_CURRENT_USER);
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey + QStringLiteral("\\Options"), true));
        for (int i = 0; i < 50; ++i)
            reg.WriteInteger(QStringLiteral("V%1").arg(i), i);
        // Reads inside the batch see its changes; the file is untouched.
        EXPECT_EQ(reg.ReadInteger(QStringLiteral("V49")), 49);
        EXPECT_TRUE(reg.KeyExists(kKey + QStringLiteral("\\Options")));
        EXPECT_EQ(hiveBytes(HKEY::HKEY_CURRENT_USER), before);
        {
            // Batches nest. Committing the inner one succeeds but leaves its change with the outer
            // one, so the file keeps its old bytes until the outer Commit.
            TRegistryBatch inner(HKEY::HKEY_CURRENT_USER);
            reg.WriteString(QStringLiteral("Inner"), QStringLiteral("x"));
            EXPECT_TRUE(inner.Commit());
            EXPECT_EQ(hiveBytes(HKEY::HKEY_CURRENT_USER), before);
        }
        EXPECT_TRUE(batch.Commit());
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey + QStringLiteral("\\Options")));
    // 50 numbered values plus Inner. Before isn't counted, as it sits one level up in kKey.
    EXPECT_EQ(reg.GetValueNames().size(), 51);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Inner")), QStringLiteral("x"));
}

TEST_F(RegistryTest, BatchWithoutCommitChangesNothing)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
    }
    const QByteArray before = hiveBytes(HKEY::HKEY_CURRENT_USER);
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(QStringLiteral("Lost"), QStringLiteral("2"));
        // Leaving the scope without Commit has to drop both kinds of change, the added value and
        // the deletion.
        reg.DeleteValue(QStringLiteral("Kept"));
    }
    EXPECT_EQ(hiveBytes(HKEY::HKEY_CURRENT_USER), before);
}

TEST_F(RegistryTest, FailedBatchWriteReportsItAndThrowsNothing)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
    }
    const QString hive = registryHiveFile(HKEY::HKEY_CURRENT_USER);
    const QByteArray before = hiveBytes(HKEY::HKEY_CURRENT_USER);
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString(QStringLiteral("New"), QStringLiteral("2"));
        // The hive's place cannot take a file any more.
        ASSERT_TRUE(QFile::rename(hive, hive + QStringLiteral(".away")));
        ASSERT_TRUE(QDir().mkdir(hive));
        bool ok = true;
        EXPECT_NO_THROW(ok = batch.Commit());
        EXPECT_FALSE(ok);
        // rmdir removes only an empty folder, so this also checks that Commit left nothing inside.
        // It comes first because QFile::rename doesn't overwrite. Both steps run before the batch
        // goes out of scope, so the last comparison also shows that its destructor doesn't write
        // the failed change late.
        ASSERT_TRUE(QDir().rmdir(hive));
        ASSERT_TRUE(QFile::rename(hive + QStringLiteral(".away"), hive));
    }
    EXPECT_EQ(hiveBytes(HKEY::HKEY_CURRENT_USER), before);
}

} // namespace
