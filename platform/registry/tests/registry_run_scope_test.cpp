// A run scope keeps the hives in memory for a run without a user: its reads
// see its own changes, the user's hive is written once with the bytes the
// changes written one by one would have left, and a write that cannot be made
// leaves the file as it was.
#include "platform/files/lock_file.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// Grid and Columns in kStored lie beside this key, not below it, so the step that deletes Grid
// leaves Probe and Kept in place.
const QString kOptions = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options");
// Tests compare the hive with these bytes as a whole, so the byte order mark, the CRLF line ends
// and the order of sections all count.
const QByteArray kStored = "\xEF\xBB\xBF[Software\\Lumet\\pravelo\\5.16\\Options]\r\nKept=sz:1\r\nGone=dword:4\r\n"
                           "[Software\\Lumet\\pravelo\\5.16\\Grid]\r\nW=dword:1\r\n"
                           "[Software\\Lumet\\pravelo\\5.16\\Grid\\Columns]\r\nC=dword:2\r\n";

// Folder, message handler and lock wait are process-wide settings. Each test gets a fixture object
// and folder of its own, and TearDown undoes the settings even when an ASSERT ended the test
// early.
class RegistryRunScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        use(m_dir);
        SetRegistryMessageHandler([this](const QString& text) { m_messages << text; });
    }
    void TearDown() override
    {
        // The handler holds this fixture's address, so it has to go before m_messages is
        // destroyed.
        SetRegistryMessageHandler({});
        // Set after each test, so the wait of 50 used by the lock test does not reach the tests
        // that follow.
        SetRegistryLockWait(5000);
        qunsetenv("FERLAN_REGISTRY_DIR");
    }
    // Later calls of hive() follow the folder named here, which lets one test fill two folders
    // with the same helpers.
    static void use(const QTemporaryDir& dir) { qputenv("FERLAN_REGISTRY_DIR", dir.path().toLocal8Bit()); }
    static QString hive(HKEY root = HKEY::HKEY_CURRENT_USER) { return registryHiveFile(root); }
    // Writes the file directly, past the registry code, and so also plays the part of another
    // program. The file is closed on return, so the next read finds all the bytes.
    static void put(const QByteArray& bytes, HKEY root = HKEY::HKEY_CURRENT_USER)
    {
        QFile f(hive(root));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray bytes(HKEY root = HKEY::HKEY_CURRENT_USER)
    {
        QFile f(hive(root));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A fresh TRegistry for each read, so the answer cannot come from something the writing object
    // kept to itself. A missing key and a missing value both give "<absent>".
    static QString read(const QString& key, const QString& name)
    {
        TRegistry reg;
        return reg.OpenKeyReadOnly(key) && reg.ValueExists(name) ? reg.ReadString(name) : QStringLiteral("<absent>");
    }

    QTemporaryDir m_dir;
    QStringList m_messages;
};

// One change of a run and what a read of "Probe" (in the options key) answers after it.
struct TStep {
    const char* name;
    std::function<void()> change;
    const char* probe;
};

// The order matters, because each probe is the result of all steps so far: "b" stays the answer
// through four steps that do not touch Probe. The list runs twice, so a step may depend only on
// kStored and the steps before it.
std::vector<TStep> Steps()
{
    const auto options = [](const std::function<void(TRegistry&)>& fn) {
        // The function is captured by copy: the parameter is a reference to a temporary that is
        // gone by the time the step runs.
        return [fn] {
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(kOptions, true));
            fn(reg);
        };
    };
    return {
        {"a new value", options([](TRegistry& r) { r.WriteString(QStringLiteral("Probe"), QStringLiteral("a")); }), "a"},
        {"written again", options([](TRegistry& r) { r.WriteString(QStringLiteral("Probe"), QStringLiteral("b")); }), "b"},
        {"numbers and bytes", options([](TRegistry& r) {
             // These two values are not read back. They are checked through the comparison of the
             // final bytes, so they must be written in the same form with and without the scope.
             r.WriteInteger(QStringLiteral("N"), -7);
             r.WriteFloat(QStringLiteral("F"), 0.25);
         }),
         "b"},
        {"a value deleted", options([](TRegistry& r) { EXPECT_TRUE(r.DeleteValue(QStringLiteral("Gone"))); }), "b"},
        {"a key and its sub-keys deleted", [] { EXPECT_TRUE(TRegistry().DeleteKey(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Grid"))); },
         "b"},
        {"a new key in a nested batch", [] {
             // During the run this batch lies inside the scope: Commit answers true, yet the hive
             // must still hold kStored afterwards.
             TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
             TRegistry reg;
             ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Lumet\\pravelo\\User"), true));
             reg.WriteString(QStringLiteral("UserInitials"), QStringLiteral("JD"));
             EXPECT_TRUE(batch.Commit());
         },
         "b"},
        {"the probe deleted", options([](TRegistry& r) { EXPECT_TRUE(r.DeleteValue(QStringLiteral("Probe"))); }), "<absent>"},
        {"written last", options([](TRegistry& r) { r.WriteString(QStringLiteral("Probe"), QStringLiteral("c")); }), "c"},
    };
}

TEST_F(RegistryRunScopeTest, ReadsSeeTheRunsChangesAndOneWriteLeavesTheBytesOfTheSeparateWrites)
{
    // The changes written one by one, in a folder of their own.
    QTemporaryDir alone;
    use(alone);
    put(kStored);
    for (const TStep& s : Steps())
        s.change();
    // Taken while the folder is still the separate one; after the next line bytes() would read the
    // other hive.
    const QByteArray expected = bytes();
    use(m_dir);
    put(kStored);
    // The counters also took in the separate writes above, so only differences from here on tell
    // about the run.
    const int readsBefore = RegistryHiveReads();
    const int writesBefore = RegistryHiveWrites();
    {
        const TRegistryRunScope run(true);
        // What another program wrote before the run is seen.
        EXPECT_EQ(read(kOptions, QStringLiteral("Kept")), QStringLiteral("1"));
        for (const TStep& s : Steps()) {
            SCOPED_TRACE(s.name);
            s.change();
            EXPECT_EQ(read(kOptions, QStringLiteral("Probe")), QLatin1String(s.probe));
            EXPECT_EQ(bytes(), kStored) << "nothing is written before the run's end";
        }
        EXPECT_EQ(read(QStringLiteral("Software\\Lumet\\pravelo\\User"), QStringLiteral("UserInitials")),
                  QStringLiteral("JD"));
        EXPECT_FALSE(TRegistry().KeyExists(QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Grid\\Columns")));
        // Each hive read once, at the start.
        EXPECT_EQ(RegistryHiveReads() - readsBefore, 1);
        EXPECT_EQ(RegistryHiveWrites(), writesBefore);
    }
    EXPECT_EQ(RegistryHiveWrites() - writesBefore, 1);
    // Probe was deleted and then written again, so this also checks that a value ends up at the
    // same place in its section either way.
    EXPECT_EQ(bytes(), expected);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
    // The next start reads what the run wrote.
    EXPECT_EQ(read(kOptions, QStringLiteral("Probe")), QStringLiteral("c"));
    EXPECT_FALSE(QFile::exists(hive() + QStringLiteral(".lock")));
}

TEST_F(RegistryRunScopeTest, AFlushWritesWhatIsHeldAndTheEndOnlyWhatCameAfter)
{
    {
        const TRegistryRunScope run(true);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        reg.WriteString(QStringLiteral("First"), QStringLiteral("1"));
        // Counted after the first WriteString, so the difference of 1 below belongs to the flush
        // alone.
        const int writes = RegistryHiveWrites();
        EXPECT_TRUE(TRegistryRunScope::Flush());
        EXPECT_EQ(RegistryHiveWrites() - writes, 1);
        EXPECT_TRUE(bytes().contains("First=sz:1"));
        // Nothing new: a second flush writes nothing.
        EXPECT_TRUE(TRegistryRunScope::Flush());
        EXPECT_EQ(RegistryHiveWrites() - writes, 1);
        reg.WriteString(QStringLiteral("Second"), QStringLiteral("2"));
        EXPECT_FALSE(bytes().contains("Second"));
    }
    // Checked after the scope has ended: the second write added to the file and did not drop what
    // the flush had put there.
    EXPECT_TRUE(bytes().contains("First=sz:1"));
    EXPECT_TRUE(bytes().contains("Second=sz:2"));
}

TEST_F(RegistryRunScopeTest, AChangeAnotherProgramMadeDuringTheRunIsKept)
{
    put(kStored);
    {
        const TRegistryRunScope run(true);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        reg.WriteString(QStringLiteral("Ours"), QStringLiteral("1"));
        ASSERT_TRUE(reg.DeleteValue(QStringLiteral("Gone")));
        // Another program writes the file meanwhile: the run does not read it again.
        put(QByteArray(kStored).replace("Kept=sz:1", "Kept=sz:1\r\nTheirs=sz:2"));
        EXPECT_EQ(read(kOptions, QStringLiteral("Theirs")), QStringLiteral("<absent>"));
    }
    // The end applies the run's changes to the file as it then stands, not the whole copy over it.
    // The other program's file still had Gone, so its absence below shows that the deletion was
    // applied again; writing the copy would have lost Theirs.
    EXPECT_EQ(read(kOptions, QStringLiteral("Theirs")), QStringLiteral("2"));
    EXPECT_EQ(read(kOptions, QStringLiteral("Ours")), QStringLiteral("1"));
    EXPECT_EQ(read(kOptions, QStringLiteral("Gone")), QStringLiteral("<absent>"));
    EXPECT_EQ(read(kOptions, QStringLiteral("Kept")), QStringLiteral("1"));
}

TEST_F(RegistryRunScopeTest, AFinalWriteThatCannotBeMadeKeepsTheFileAndIsToldOnce)
{
    put(kStored);
    // The flush below has to wait for a lock that is not released; a short wait keeps the test
    // quick.
    SetRegistryLockWait(50);
    // The same path the registry locks for this hive, so holding it stands for another program at
    // work.
    TLockFile other(hive() + QStringLiteral(".lock"));
    {
        const TRegistryRunScope run(true);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        // Changes are made in memory: they do not fail while the lock is held.
        ASSERT_EQ(other.Lock(0), TLockFile::TResult::Locked);
        EXPECT_NO_THROW(reg.WriteString(QStringLiteral("Lost"), QStringLiteral("1")));
        EXPECT_TRUE(m_messages.isEmpty());
        EXPECT_FALSE(TRegistryRunScope::Flush());
        EXPECT_EQ(m_messages.size(), 1);
        // value(0) gives an empty string when there is no message, so a failed count above does
        // not turn into an access past the end.
        EXPECT_TRUE(m_messages.value(0).contains(QStringLiteral("verrouillé")));
        // The changes are forgotten: reads answer as the file does.
        EXPECT_EQ(read(kOptions, QStringLiteral("Lost")), QStringLiteral("<absent>"));
    }
    // The scope's end neither writes nor tells again.
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(bytes(), kStored);
    // Released only after the scope has ended, so the end too ran with the lock held.
    other.Unlock();
}

TEST_F(RegistryRunScopeTest, ChangesThatLeaveTheBytesAsTheyWereWriteNothing)
{
    put(kStored);
    const int writes = RegistryHiveWrites();
    {
        const TRegistryRunScope run(true);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        // The first write repeats the stored value; the next two change it and change it back.
        // What counts is the result, not the number of writes: Kept is "1" again, so the end has
        // nothing to write.
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("changed"));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("1"));
    }
    EXPECT_EQ(RegistryHiveWrites(), writes);
    EXPECT_EQ(bytes(), kStored);
    // Nor does a run that only reads create a file where there was none.
    QFile::remove(hive());
    {
        const TRegistryRunScope run(true);
        EXPECT_EQ(read(kOptions, QStringLiteral("Kept")), QStringLiteral("<absent>"));
    }
    EXPECT_FALSE(QFile::exists(hive()));
}

TEST_F(RegistryRunScopeTest, TheMachineHiveIsReadFromTheCopyUntilItsFirstChange)
{
    put("[Software\\Lumet\\pravelo\\5.16]\nCFG=sz:/a/\n", HKEY::HKEY_LOCAL_MACHINE);
    const TRegistryRunScope run(true);
    // Does for the machine hive what read() does for the user's, since read() opens its TRegistry
    // without naming a root.
    const auto machine = [](const QString& name) {
        TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
        return lm.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\5.16")) && lm.ValueExists(name)
                   ? lm.ReadString(name)
                   : QStringLiteral("<absent>");
    };
    // Written after the scope began: the copy says /a/ and the file /b/, so each later read shows
    // which of the two answered.
    put("[Software\\Lumet\\pravelo\\5.16]\nCFG=sz:/b/\n", HKEY::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(machine(QStringLiteral("CFG")), QStringLiteral("/a/"));
    // Opening a key the copy holds, or writing what it holds, changes nothing: the copy stays.
    TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.OpenKey(QStringLiteral("Software\\Lumet\\pravelo\\5.16"), true));
    // Compared with the copy, not the file. Had it gone to the file, /b/ would be replaced and the
    // last check of this test would find /a/.
    lm.WriteString(QStringLiteral("CFG"), QStringLiteral("/a/"));
    EXPECT_EQ(machine(QStringLiteral("CFG")), QStringLiteral("/a/"));
    // A change goes to the file at once, as without the scope, and lets the copy go.
    lm.WriteString(QStringLiteral("Added"), QStringLiteral("1"));
    EXPECT_TRUE(bytes(HKEY::HKEY_LOCAL_MACHINE).contains("Added=sz:1"));
    // The file kept /b/ when Added was put in, so the change was made on the file's content and
    // not on the older copy.
    EXPECT_EQ(machine(QStringLiteral("CFG")), QStringLiteral("/b/"));
}

TEST_F(RegistryRunScopeTest, AnInactiveScopeOrOneInsideABatchLeavesTheWritesAsTheyAre)
{
    {
        const TRegistryRunScope run(false);
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kOptions, true));
        reg.WriteString(QStringLiteral("Now"), QStringLiteral("1"));
        // Read while the scope is still open, so the value cannot have come from a write at its
        // end.
        EXPECT_TRUE(bytes().contains("Now=sz:1"));
    }
    {
        TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
        {
            // The batch was there first and keeps charge of the write: the scope's end leaves
            // InBatch out of the file, and Commit puts it in.
            const TRegistryRunScope run(true);
            TRegistry reg;
            ASSERT_TRUE(reg.OpenKey(kOptions, true));
            reg.WriteString(QStringLiteral("InBatch"), QStringLiteral("1"));
        }
        EXPECT_FALSE(bytes().contains("InBatch"));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_TRUE(bytes().contains("InBatch=sz:1"));
}

TEST_F(RegistryRunScopeTest, ARefusedFileFailsEachWriteAtOnce)
{
    // The length is given because the text holds zero bytes: 11 characters and three zeros make
    // 14. Without it the array would stop at the first zero and the hive would be an ordinary
    // readable one.
    put(QByteArray("[K]\nA=sz:1\n\0\0\0", 14));
    const QByteArray before = bytes();
    {
        const TRegistryRunScope run(true);
        TRegistry reg;
        // Even with creation asked for, the key does not open, so the caller learns of the refusal
        // here and not at the end of the run.
        EXPECT_FALSE(reg.OpenKey(kOptions, true));
    }
    // Compared after the scope's end, which must not replace the refused file either.
    EXPECT_EQ(bytes(), before);
}

} // namespace
