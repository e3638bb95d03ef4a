// The record writes kept in memory reach their file all or not at all: a
// flush that fails puts back what it wrote (the file's bytes and size as
// they were, everything still kept for the next flush), one that the
// program's end cuts short leaves a journal that puts the file back as it
// was before it is read again, and a journal that is not whole is dropped.
#include "document/kept_writes_journal.h"
#include "document/record_write_batch.h"
#include "kept_writes_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace fer;
using namespace fer::test;

namespace {

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file of 4 KiB with two writes kept: one inside it, one past its end,
// which the size limit set by the tests (the file's size, more than the
// journal needs) refuses.
struct KeptWritesJournal : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    const QByteArray original = QByteArray(4096, 'o');
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("work.tmp"));
        WriteFile(file, original);
        TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
        kept.Buffer.Keep(8, "INSIDE", 6);
        kept.Buffer.Keep(4096, "PASTTHEEND", 10);
        kept.Size = 4106;
    }
    void TearDown() override { DropKeptRecordWrites(file); }
    QByteArray Written() const
    {
        QByteArray bytes = original;
        bytes.replace(8, 6, "INSIDE");
        return bytes + "PASTTHEEND";
    }
};

TEST_F(KeptWritesJournal, AFailedFlushLeavesTheFileAsItWasAndKeepsEverythingForTheNext)
{
    QString error;
    {
        const TSizeLimit limit(rlim_t(original.size()));
        EXPECT_FALSE(FlushKeptRecordWrites(file, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FileBytes(file), original) << "the write inside the file is taken back, the size is the old one";
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
    const TKeptRecordWrites* kept = KeptRecordWrites(file);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->Buffer.Covers(8, 6)) << "what was written and taken back stays kept";
    EXPECT_TRUE(kept->Buffer.Covers(4096, 10));
    // The next flush that can write them writes them all.
    EXPECT_TRUE(FlushKeptRecordWrites(file, &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(file), Written());
    EXPECT_EQ(KeptRecordWrites(file), nullptr);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
}

// The flush of a process killed while it writes (the size limit's signal
// ends it between the two writes); what it left is then played back.
TEST_F(KeptWritesJournal, AFlushCutShortByTheProgramsEndIsTakenBackBeforeTheFileIsReadAgain)
{
    ASSERT_TRUE(FlushCutShort(file, rlim_t(original.size())));
    EXPECT_EQ(FileBytes(file).mid(8, 6), "INSIDE") << "the first write went out before the end";
    ASSERT_TRUE(QFile::exists(KeptWritesJournalName(file)));
    QString error;
    EXPECT_TRUE(RollBackKeptWrites(file, &error)) << error.toStdString();
    EXPECT_EQ(FileBytes(file), original);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
    EXPECT_TRUE(RollBackKeptWrites(file)) << "nothing left to do";
}

TEST_F(KeptWritesJournal, TheNextFlushTakesBackWhatAnEarlierOneLeftHalfDone)
{
    ASSERT_TRUE(FlushCutShort(file, rlim_t(original.size())));
    ASSERT_TRUE(QFile::exists(KeptWritesJournalName(file)));
    // This process keeps other bytes now: only they reach the file.
    DropKeptRecordWrites(file);
    TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
    kept.Buffer.Keep(0, "AB", 2);
    EXPECT_TRUE(FlushKeptRecordWrites(file));
    EXPECT_EQ(FileBytes(file), "AB" + original.mid(2));
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
}

TEST_F(KeptWritesJournal, AJournalThatIsNotWholeIsDroppedAndTheFileLeftAlone)
{
    // A whole journal, written as a flush writes it, then cut or spoilt.
    ASSERT_TRUE(FlushCutShort(file, rlim_t(original.size())));
    const QString journal = KeptWritesJournalName(file);
    const QByteArray whole = FileBytes(journal);
    ASSERT_GT(whole.size(), 40);
    const QByteArray afterFlush = FileBytes(file);
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 3)},
        {"a byte changed", QByteArray(whole).replace(20, 1, "\x7f")},
        {"empty", QByteArray()},
        {"another file", QByteArray(whole.size(), 'x')},
    };
    for (const auto& c : cases) {
        WriteFile(journal, c.bytes);
        EXPECT_TRUE(RollBackKeptWrites(file)) << c.label;
        EXPECT_FALSE(QFile::exists(journal)) << c.label;
        EXPECT_EQ(FileBytes(file), afterFlush) << c.label;
    }
}

// Records written again over a file of zero and other bytes, most of
// their bytes as the file holds them: the journal holds little more than
// the bytes that change, and what a flush cut short wrote is taken back
// byte for byte, over zero bytes and others, next to unchanged ones.
TEST(KeptWritesJournalOfChanges, OnlyTheChangedBytesAreJournaledAndTakenBackByteForByte)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("work.tmp"));
    // Blocks of 1000 bytes, zero and patterned in turn.
    QByteArray original(20000, '\0');
    for (int i = 0; i < original.size(); ++i)
        if ((i / 1000) % 2 == 1)
            original[i] = char('a' + i % 23);
    WriteFile(file, original);
    // Three records written again side by side, the file's bytes but for a few.
    QByteArray records = original.mid(2000, 12000);
    const int changed[] = {0, 1, 2, 3, 150, 151, 900, 999, 1000, 1001, 1500, 1507, 1990, 2991, 2992, 4100, 5000, 11999};
    for (const int at : changed)
        records[at] = char(records[at] ^ 0x5a);
    TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
    kept.Buffer.Keep(2000, records.constData(), 4000);
    kept.Buffer.Keep(6000, records.constData() + 4000, 4000);
    kept.Buffer.Keep(10000, records.constData() + 8000, 4000);
    kept.Buffer.Keep(original.size(), "PASTTHEEND", 10);
    kept.Size = original.size() + 10;
    ASSERT_TRUE(FlushCutShort(file, rlim_t(original.size())));
    QByteArray written = original;
    written.replace(2000, records.size(), records);
    EXPECT_TRUE(FileBytes(file) == written) << "the records went out before the end";
    const QByteArray journal = FileBytes(KeptWritesJournalName(file));
    EXPECT_LT(journal.size(), 300) << "the journal holds the changed bytes, not the 12,000 written";
    EXPECT_TRUE(RollBackKeptWrites(file));
    EXPECT_TRUE(FileBytes(file) == original);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
    DropKeptRecordWrites(file);
}

// Kept bytes of several megabytes go to the file in parts, each journaled
// just before it: a flush cut short at its last part is taken back whole,
// and a journal whose last part was cut short while it was written gives
// back the parts before it (its own had not reached the file).
TEST(KeptWritesJournalOfChanges, APartCutShortLeavesThePartsBeforeItToTakeBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("work.tmp"));
    QByteArray original(3 * 1024 * 1024, '\0');
    for (int i = 0; i < original.size(); i += 7)
        original[i] = char('a' + i % 19);
    WriteFile(file, original);
    // Records of 4,000 bytes written again, a few bytes of each changed.
    QByteArray written = original;
    TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
    for (int at = 0; at + 4000 <= original.size(); at += 4000) {
        QByteArray record = original.mid(at, 4000);
        record[100] = char(record[100] ^ 0x21);
        record[3001] = char(record[3001] ^ 0x42);
        written.replace(at, record.size(), record);
        kept.Buffer.Keep(at, record.constData(), int32_t(record.size()));
    }
    kept.Buffer.Keep(original.size(), "PASTTHEEND", 10);
    kept.Size = original.size() + 10;
    ASSERT_TRUE(FlushCutShort(file, rlim_t(original.size())));
    EXPECT_TRUE(FileBytes(file) == written) << "every part within the file went out before the end";
    const QString name = KeptWritesJournalName(file);
    const QByteArray journal = FileBytes(name);
    ASSERT_LT(journal.size(), 30000) << "the changed bytes alone";
    EXPECT_TRUE(RollBackKeptWrites(file));
    EXPECT_TRUE(FileBytes(file) == original);
    // The same journal with its last frame cut short, or spoilt as a write
    // cut short may leave it: the parts before it are taken back, the last
    // part's bytes stay as they are.
    QByteArray spoilt = journal;
    spoilt[spoilt.size() - 12] = char(spoilt[spoilt.size() - 12] ^ 0x01);
    for (const QByteArray& left : {journal.left(journal.size() - 5), spoilt}) {
        WriteFile(file, written);
        WriteFile(name, left);
        EXPECT_TRUE(RollBackKeptWrites(file));
        EXPECT_FALSE(QFile::exists(name));
        const QByteArray after = FileBytes(file);
        ASSERT_EQ(after.size(), original.size());
        int firstStill = -1;
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != original[i]) {
                firstStill = i;
                break;
            }
        ASSERT_GT(firstStill, 1024 * 1024) << "the first parts taken back";
        EXPECT_TRUE(after.mid(firstStill) == written.mid(firstStill)) << "the last part left as the flush left it";
    }
    DropKeptRecordWrites(file);
}

TEST(KeptWritesJournalOfChanges, WritesThatChangeNothingLeaveTheFileAndNoJournal)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("work.tmp"));
    const QByteArray original(8192, 'o');
    WriteFile(file, original);
    TKeptRecordWrites& kept = KeepRecordWrites(file, original.size());
    kept.Buffer.Keep(100, original.constData() + 100, 5000);
    // Even a file that may not grow at all takes such a flush.
    {
        const TSizeLimit limit(0);
        EXPECT_TRUE(FlushKeptRecordWrites(file));
    }
    EXPECT_EQ(KeptRecordWrites(file), nullptr);
    EXPECT_TRUE(FileBytes(file) == original);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(file)));
}

} // namespace
