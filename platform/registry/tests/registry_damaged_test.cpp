// Hive files that are damaged, huge, locked by another program or hold values
// out of their type's range: the registry reads them once, refuses what it
// cannot take with a message naming the file, and never writes over them.
#include "platform/registry/registry.h"
#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegistryDamagedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("FERLAN_REGISTRY_DIR", m_dir.path().toLocal8Bit());
        SetRegistryMessageHandler([this](const QString& text) { m_messages << text; });
    }
    void TearDown() override
    {
        SetRegistryMessageHandler({});
        SetRegistryLockWait(5000);
        qunsetenv("FERLAN_REGISTRY_DIR");
    }
    QString hive() const { return registryHiveFile(HKEY::HKEY_CURRENT_USER); }
    void install(const QString& fixture)
    {
        QFile::remove(hive());
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/") + fixture, hive()));
        QFile::setPermissions(hive(), QFile::ReadOwner | QFile::WriteOwner);
    }
    void write(const QByteArray& bytes)
    {
        QFile f(hive());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(hive());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
    QStringList m_messages;
};

const QString kOptions = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options");

TEST_F(RegistryDamagedTest, DwordsThatDoNotFitIn32BitsAreRefused)
{
    install(QStringLiteral("S9_registry_dword_wrap.ini"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kOptions));
    // 4294967297 wrapped to 1 and turned the timing log on.
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("TimingLog")), ERegistryException);
    EXPECT_THROW(reg.ReadBool(QStringLiteral("TimingLog")), ERegistryException);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("TraceLevel")), ERegistryException);
    for (const TRegValue& v : reg.GetValues())
        EXPECT_EQ(v.type, TRegDataType::rdUnknown) << v.name.toStdString();
}

TEST_F(RegistryDamagedTest, DwordsOfEither32BitSpellingRead)
{
    write("[K]\nMinusOne=dword:-1\nMax=dword:4294967295\nLow=dword:-2147483648\nOver=dword:-2147483649\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("K")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("MinusOne")), -1);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Max")), -1);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Low")), INT32_MIN);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Over")), ERegistryException);
}

TEST_F(RegistryDamagedTest, AllValuesOfAKeyComeFromOneReadOfTheHive)
{
    install(QStringLiteral("H1_registry_2000_values.ini"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\MRU")));
    const int before = RegistryHiveReads();
    const QList<TRegValue> values = reg.GetValues();
    EXPECT_EQ(RegistryHiveReads() - before, 1);
    ASSERT_EQ(values.size(), 2000);
    EXPECT_EQ(values.at(1999).name, QStringLiteral("File1999"));
    EXPECT_EQ(values.at(1999).data.toString(), QStringLiteral("/home/u/Projets/affaire_1999.afr"));
}

TEST_F(RegistryDamagedTest, AValueNamedManyTimesReadsAsItsFirstLine)
{
    install(QStringLiteral("H1b_registry_1661_values.ini"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kOptions));
    const QList<TRegValue> values = reg.GetValues();
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.first().name, QStringLiteral("AFR"));
    EXPECT_EQ(reg.GetValueNames().size(), 1661);
}

TEST_F(RegistryDamagedTest, ThousandsOfKeysAreListedAndReadInOneBatch)
{
    install(QStringLiteral("H2_registry_5000_keys.ini"));
    TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
    const int before = RegistryHiveReads();
    TRegistry reg;
    const QString projects = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Projets");
    ASSERT_TRUE(reg.OpenKeyReadOnly(projects));
    const QStringList keys = reg.GetKeyNames();
    ASSERT_EQ(keys.size(), 5000);
    EXPECT_EQ(keys.first(), QStringLiteral("P0"));
    EXPECT_EQ(keys.last(), QStringLiteral("P4999"));
    int read = 0;
    for (const QString& k : keys) {
        ASSERT_TRUE(reg.OpenKeyReadOnly(projects + QLatin1Char('\\') + k));
        read += reg.ReadString(QStringLiteral("A")) == QStringLiteral("x");
    }
    EXPECT_EQ(read, 5000);
    EXPECT_EQ(RegistryHiveReads(), before);
}

TEST_F(RegistryDamagedTest, AHiveOverTheSizeLimitIsNeitherReadNorWrittenOver)
{
    QByteArray big = "[Software\\Lumet\\pravelo\\5.16\\Options]\nTraceLevel=dword:3\n";
    big += QByteArray(int(kMaxHiveSize), ';');
    write(big);
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKeyReadOnly(kOptions));
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_TRUE(m_messages.first().contains(QDir::toNativeSeparators(hive()))) << m_messages.first().toStdString();
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("Other"), true));
    EXPECT_FALSE(reg.KeyExists(kOptions));
    EXPECT_EQ(m_messages.size(), 1) << "said once, however often the file is read";
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry inBatch;
        ASSERT_TRUE(inBatch.OpenKey(QStringLiteral("Other"), true));
        inBatch.WriteInteger(QStringLiteral("V"), 1);
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(bytes(), big);
}

TEST_F(RegistryDamagedTest, RandomBytesAreRefusedWithAMessageNamingTheFile)
{
    const QByteArray random = test_support::RandomBytes(4096, 46);
    write(random);
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKeyReadOnly(kOptions));
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_TRUE(m_messages.first().contains(QDir::toNativeSeparators(hive())));
    EXPECT_FALSE(reg.OpenKey(kOptions, true));
    EXPECT_EQ(bytes(), random);
}

TEST_F(RegistryDamagedTest, NothingIsWrittenWhileAnotherProgramHoldsTheLock)
{
    write("[Software\\Lumet\\pravelo\\5.16\\Options]\nKept=sz:1\n");
    const QByteArray before = bytes();
    SetRegistryLockWait(50);
    QLockFile other(hive() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("New"), true));
    ASSERT_TRUE(reg.OpenKeyReadOnly(kOptions));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry inBatch;
        ASSERT_TRUE(inBatch.OpenKey(kOptions, true));
        inBatch.WriteString(QStringLiteral("Lost"), QStringLiteral("2"));
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(bytes(), before);
    ASSERT_GE(m_messages.size(), 2);
    EXPECT_TRUE(m_messages.first().contains(QStringLiteral("verrouillé")));
    EXPECT_TRUE(m_messages.first().contains(QDir::toNativeSeparators(hive())));
    // Once the other program lets go, writes go through again.
    other.unlock();
    m_messages.clear();
    EXPECT_TRUE(reg.OpenKey(QStringLiteral("New"), true));
    EXPECT_TRUE(m_messages.isEmpty());
}

// A change that leaves the file as it is needs no lock: with another program
// holding it, such changes answer at once, as they would without it, and only
// a real change waits, fails and tells.
TEST_F(RegistryDamagedTest, WhatChangesNothingNeedsNoLock)
{
    write("[Software\\Lumet\\pravelo\\5.16\\Options]\nKept=sz:1\nCount=dword:7\n");
    const QByteArray before = bytes();
    SetRegistryLockWait(50);
    QLockFile other(hive() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    TRegistry reg;
    // An existing key opens for writing; an absent one without creation does not.
    EXPECT_TRUE(reg.OpenKey(kOptions, true));
    EXPECT_FALSE(TRegistry().OpenKey(QStringLiteral("Absent"), false));
    ASSERT_TRUE(reg.OpenKey(kOptions, false));
    EXPECT_EQ(reg.CurrentPath(), kOptions);
    // The values already stored, written again; nothing to delete.
    EXPECT_NO_THROW(reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1")));
    EXPECT_NO_THROW(reg.WriteInteger(QStringLiteral("Count"), 7));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("Absent")));
    EXPECT_FALSE(TRegistry().DeleteKey(QStringLiteral("Absent\\Key")));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bytes(), before);
    // Each real change waits for the lock, writes nothing and says so.
    const struct {
        const char* what;
        std::function<bool()> change;
    } changes[] = {
        {"another text", [&] { return (reg.WriteString(QStringLiteral("Kept"), QStringLiteral("2")), true); }},
        {"another number", [&] { return (reg.WriteInteger(QStringLiteral("Count"), 8), true); }},
        {"a new value", [&] { return (reg.WriteString(QStringLiteral("New"), QStringLiteral("1")), true); }},
        {"a value deleted", [&] { return reg.DeleteValue(QStringLiteral("Kept")); }},
        {"a key deleted", [&] { return TRegistry().DeleteKey(kOptions); }},
        {"a key created", [&] { return TRegistry().OpenKey(QStringLiteral("New"), true); }},
    };
    for (const auto& c : changes) {
        m_messages.clear();
        bool done = true;
        try {
            done = c.change();
        } catch (const ERegistryException&) {
            done = false;
        }
        EXPECT_FALSE(done) << c.what;
        ASSERT_EQ(m_messages.size(), 1) << c.what;
        EXPECT_TRUE(m_messages.first().contains(QStringLiteral("verrouillé"))) << c.what;
        EXPECT_EQ(bytes(), before) << c.what;
    }
    // Let go, the same changes go through.
    other.unlock();
    reg.WriteString(QStringLiteral("Kept"), QStringLiteral("2"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("2"));
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("Count")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("Count")));
}

// A batch waits for the lock only at its first change, and then works on the
// file as it is under the lock: what another program wrote while the batch
// only read is kept.
TEST_F(RegistryDamagedTest, ABatchTakesTheLockAtItsFirstChange)
{
    write("[Software\\Lumet\\pravelo\\5.16\\Options]\nKept=sz:1\n");
    const QByteArray before = bytes();
    SetRegistryLockWait(50);
    {
        QLockFile other(hive() + QStringLiteral(".lock"));
        ASSERT_TRUE(other.tryLock(0));
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
        EXPECT_TRUE(batch.Commit());
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(bytes(), before);
    }
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
        // Another program writes the file meanwhile.
        write("[Software\\Lumet\\pravelo\\5.16\\Options]\nKept=sz:1\nTheirs=sz:3\n");
        reg.WriteString(QStringLiteral("Mine"), QStringLiteral("2"));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Theirs")), QStringLiteral("3"));
        // Held from the first change on: another program cannot take it.
        QLockFile other(hive() + QStringLiteral(".lock"));
        EXPECT_FALSE(other.tryLock(0));
        EXPECT_TRUE(batch.Commit());
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kOptions));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Theirs")), QStringLiteral("3"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Mine")), QStringLiteral("2"));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(RegistryDamagedTest, DeletingAKeyKeepsASiblingThatStartsWithItsName)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Ferlan\\Grid"), true));
        reg.WriteString(QStringLiteral("A"), QStringLiteral("1"));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Ferlan\\GridColumns"), true));
        reg.WriteString(QStringLiteral("B"), QStringLiteral("2"));
    }
    TRegistry reg;
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("Software\\Ferlan\\Grid")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("Software\\Ferlan\\Grid")));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Ferlan\\GridColumns")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("B")), QStringLiteral("2"));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("Software\\Ferlan")));
    EXPECT_EQ(reg.GetKeyNames(), QStringList{QStringLiteral("GridColumns")});
}

} // namespace
