// Hive files that are damaged, huge, locked by another program or hold values
// out of their type's range: the registry reads them once, refuses what it
// cannot take with a message naming the file, and never writes over them.
#include "platform/files/lock_file.h"
#include "platform/registry/registry.h"
#include "platform/testing/file_mutations.h"
#include "platform/testing/path_nodes.h"
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
    TLockFile other(hive() + QStringLiteral(".lock"));
    ASSERT_EQ(other.Lock(0), TLockFile::TResult::Locked);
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
    other.Unlock();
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
    TLockFile other(hive() + QStringLiteral(".lock"));
    ASSERT_EQ(other.Lock(0), TLockFile::TResult::Locked);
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
    other.Unlock();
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
        TLockFile other(hive() + QStringLiteral(".lock"));
        ASSERT_EQ(other.Lock(0), TLockFile::TResult::Locked);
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
        TLockFile other(hive() + QStringLiteral(".lock"));
        EXPECT_EQ(other.Lock(0), TLockFile::TResult::HeldByOther);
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

namespace {

// What may stand where the user's hive is expected, made at `hive` (with
// `folder` beside it for what a link leads to); false where it cannot be
// made here.
struct THiveKind {
    const char* name;
    std::function<bool(const QString& hive, const QString& folder)> make;
    const char* words; // in the message (empty: read, nothing said)
    bool unreadableForUser = false;
};

bool WriteHive(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QByteArray kStored = "[Software\\Lumet\\pravelo\\5.16\\Options]\r\nKept=sz:1\r\n";

const THiveKind kRefusedHives[] = {
    {"Folder", [](const QString& h, const QString&) { return QDir().mkdir(h); }, "dossier"},
    {"NamedPipe", [](const QString& h, const QString&) { return test_support::MakePipe(h); }, "tube nommé"},
    {"Socket", [](const QString& h, const QString&) { return test_support::MakeSocket(h); }, "socket"},
    {"LinkToADevice",
     [](const QString& h, const QString& f) {
         return test_support::MakeDevice(f + "/zero") && test_support::MakeLink(f + "/zero", h);
     },
     "périphérique"},
    {"DanglingLink", [](const QString& h, const QString& f) { return test_support::MakeLink(f + "/gone.ini", h); },
     "n'existe pas"},
    {"LinkToItself", [](const QString& h, const QString&) { return test_support::MakeLink(h, h); }, "boucle"},
    {"Unreadable", [](const QString& h, const QString&) { return WriteHive(h, kStored) && ::chmod(QFile::encodeName(h), 0) == 0; },
     "accès refusé", true},
};

} // namespace

// Whatever kind of file stands where the user's settings are expected, the
// registry never waits on it nor reads it without end: what is no regular
// file it can read is refused, named with its reason once, its values read
// as absent, every write fails, and it is left as it was.
TEST_F(RegistryDamagedTest, AHiveThatIsNoReadableFileIsRefusedAndLeftAsItIs)
{
    for (const THiveKind& k : kRefusedHives) {
        SCOPED_TRACE(k.name);
        QFile::remove(hive());
        QDir(hive()).removeRecursively();
        const QString beside = m_dir.filePath(QStringLiteral("beside-") + QLatin1String(k.name));
        ASSERT_TRUE(QDir().mkpath(beside));
        if (!k.make(hive(), beside)) {
            std::printf("skipped: %s cannot be made here\n", k.name);
            continue;
        }
        m_messages.clear();
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(hive()).constData(), &before), 0);
        const auto work = [&] {
            const test_support::HangGuard guard("a read of a hive that is no regular file");
            TRegistry reg;
            EXPECT_FALSE(reg.OpenKeyReadOnly(kOptions));
            EXPECT_FALSE(reg.OpenKey(QStringLiteral("Other"), true));
            TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
            TRegistry inBatch;
            if (inBatch.OpenKey(QStringLiteral("Other"), true))
                inBatch.WriteInteger(QStringLiteral("V"), 1);
            EXPECT_FALSE(batch.Commit());
        };
        if (k.unreadableForUser)
            ASSERT_TRUE(test_support::WithoutPermissionOverride(work));
        else
            work();
        ASSERT_EQ(m_messages.size(), 1) << m_messages.join('\n').toStdString();
        EXPECT_TRUE(m_messages.first().contains(QDir::toNativeSeparators(hive()))) << m_messages.first().toStdString();
        EXPECT_TRUE(m_messages.first().contains(QString::fromUtf8(k.words))) << m_messages.first().toStdString();
        EXPECT_TRUE(m_messages.first().contains(QStringLiteral("les réglages par défaut sont utilisés")));
        EXPECT_TRUE(RegistryRefusals().contains(m_messages.first()));
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(hive()).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".HKCU")),
                  QStringList());
        ::chmod(QFile::encodeName(hive()).constData(), 0600);
    }
}

// A link to a regular file (beside the hive or far from it) is the user's
// own way to keep the file elsewhere: read and written through, the link
// stays. A file the user may read but not write is read and never written.
TEST_F(RegistryDamagedTest, ALinkToARegularHiveIsFollowedAndAReadOnlyOneIsKept)
{
    QTemporaryDir elsewhere;
    for (const QString& real : {m_dir.filePath(QStringLiteral("kept.ini")), elsewhere.filePath(QStringLiteral("kept.ini"))}) {
        SCOPED_TRACE(real.toStdString());
        QFile::remove(hive());
        ASSERT_TRUE(WriteHive(real, kStored));
        ASSERT_TRUE(test_support::MakeLink(real, hive()));
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
        reg.WriteString(QStringLiteral("Added"), QStringLiteral("2"));
        EXPECT_TRUE(QFileInfo(hive()).isSymLink());
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("Added=sz:2"));
    }
    QFile::remove(hive());
    ASSERT_TRUE(WriteHive(hive(), kStored));
    ASSERT_EQ(::chmod(QFile::encodeName(hive()).constData(), 0400), 0);
    m_messages.clear();
    ASSERT_TRUE(test_support::WithoutPermissionOverride([&] {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, false));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
        EXPECT_THROW(reg.WriteString(QStringLiteral("Added"), QStringLiteral("2")), ERegistryException);
    }));
    ::chmod(QFile::encodeName(hive()).constData(), 0600);
    EXPECT_EQ(bytes(), kStored);
}

// With the stand-in on (as the program runs), a refused hive does not stop
// the program: it runs on the defaults, its changes read back from memory,
// and the file is never written; a Commit, which promises the file, fails.
TEST_F(RegistryDamagedTest, ARefusedHiveIsStoodInForInMemoryAndNeverWritten)
{
    SetRefusedHivesStandIn(true);
    const auto off = qScopeGuard([] { SetRefusedHivesStandIn(false); });
    ASSERT_TRUE(test_support::MakePipe(hive()));
    {
        const test_support::HangGuard guard("a run on a hive that is a named pipe");
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKeyReadOnly(kOptions));
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        reg.WriteString(QStringLiteral("Taken"), QStringLiteral("1"));
        TRegistry again;
        ASSERT_TRUE(again.OpenKeyReadOnly(kOptions));
        EXPECT_EQ(again.ReadString(QStringLiteral("Taken")), QStringLiteral("1"));
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        TRegistry inBatch;
        ASSERT_TRUE(inBatch.OpenKey(QStringLiteral("Other"), true));
        inBatch.WriteInteger(QStringLiteral("V"), 1);
        EXPECT_FALSE(batch.Commit());
    }
    {
        const test_support::HangGuard guard("a run scope on a hive that is a named pipe");
        const TRegistryRunScope run(true);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        reg.WriteString(QStringLiteral("InRun"), QStringLiteral("2"));
        EXPECT_EQ(reg.ReadString(QStringLiteral("Taken")), QStringLiteral("1"));
        EXPECT_FALSE(TRegistryRunScope::Flush());
    }
    EXPECT_EQ(m_messages.size(), 1) << m_messages.join('\n').toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(hive()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

namespace {

// What may stand where a lock file or a folder is expected, besides the
// kinds above: a regular file (a folder expected) and a link to one (a lock
// file expected: never taken through a link).
const THiveKind kRegularFile = {"RegularFile", [](const QString& h, const QString&) { return WriteHive(h, "x"); },
                                "c'est un fichier, pas un dossier"};
const THiveKind kLinkToARegularFile = {
    "LinkToARegularFile",
    [](const QString& h, const QString& f) { return WriteHive(f + "/real", "") && test_support::MakeLink(f + "/real", h); },
    "lien symbolique vers"};

} // namespace

// Whatever stands at the lock file's name but a regular file, the settings
// are read, never waited on, and not written: the lock file is named with
// its cause, once, as the reason the settings were not written (a lock
// refused costs the writes, not the values: it is no refusal of the file).
TEST_F(RegistryDamagedTest, ALockThatIsNoRegularFileIsNamedAndNeverWaitedOn)
{
    ASSERT_TRUE(WriteHive(hive(), kStored));
    const QString lock = hive() + QStringLiteral(".lock");
    std::vector<THiveKind> kinds(std::begin(kRefusedHives), std::end(kRefusedHives) - 1);
    kinds.push_back(kLinkToARegularFile);
    for (const THiveKind& k : kinds) {
        SCOPED_TRACE(k.name);
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        const QString beside = m_dir.filePath(QStringLiteral("beside-") + QLatin1String(k.name));
        ASSERT_TRUE(QDir().mkpath(beside));
        if (!k.make(lock, beside)) {
            std::printf("skipped: %s cannot be made here\n", k.name);
            continue;
        }
        const test_support::TPathNode before = test_support::PathNodeAt(lock);
        m_messages.clear();
        {
            const test_support::HangGuard guard("a change with a lock that is no regular file");
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(kOptions, false));
            EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("1"));
            EXPECT_THROW(reg.WriteString(QStringLiteral("Added"), QStringLiteral("2")), ERegistryException);
        }
        ASSERT_EQ(m_messages.size(), 1) << m_messages.join('\n').toStdString();
        const QString& said = m_messages.first();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(lock))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(k.words))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("verrouillé par un autre programme"))) << said.toStdString();
        EXPECT_FALSE(RegistryRefusals().contains(said));
        EXPECT_TRUE(RegistryWriteFailure().contains(QDir::toNativeSeparators(lock)));
        EXPECT_EQ(bytes(), kStored);
        EXPECT_EQ(test_support::PathNodeAt(lock), before);
    }
}

// A folder of the settings that is no folder (a file, a special file, a link
// leading nowhere or to a special file) holds no settings: the hive is
// refused, the folder named with what it is, and nothing is made there.
TEST_F(RegistryDamagedTest, ASettingsFolderThatIsNoFolderIsNamedAndNothingIsMadeThere)
{
    const QString folder = m_dir.filePath(QStringLiteral("settings"));
    qputenv("FERLAN_REGISTRY_DIR", QFile::encodeName(folder));
    std::vector<THiveKind> kinds(std::begin(kRefusedHives) + 1, std::end(kRefusedHives) - 1);
    kinds.push_back(kRegularFile);
    for (const THiveKind& k : kinds) {
        SCOPED_TRACE(k.name);
        QFile::remove(folder);
        const QString beside = m_dir.filePath(QStringLiteral("folder-beside-") + QLatin1String(k.name));
        ASSERT_TRUE(QDir().mkpath(beside));
        if (!k.make(folder, beside)) {
            std::printf("skipped: %s cannot be made here\n", k.name);
            continue;
        }
        const test_support::TPathNode before = test_support::PathNodeAt(folder);
        m_messages.clear();
        {
            const test_support::HangGuard guard("a change in a settings folder that is no folder");
            TRegistry reg;
            EXPECT_FALSE(reg.OpenKeyReadOnly(kOptions));
            EXPECT_FALSE(reg.OpenKey(kOptions, true));
        }
        ASSERT_FALSE(m_messages.isEmpty());
        const QString& said = m_messages.first();
        EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(folder))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(k.words))) << said.toStdString();
        EXPECT_TRUE(RegistryRefusals().contains(said));
        EXPECT_EQ(test_support::PathNodeAt(folder), before);
    }
}
