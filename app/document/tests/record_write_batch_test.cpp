// Record writes kept in memory and written once: what is read meanwhile is
// what was written, the file gets every byte at the end, and a write to the
// file that fails loses nothing: the bytes stay kept, are told, still read
// back, keep a save from copying a file without them, and go out at the next
// flush that can write them.
#include "document/record_write_batch.h"
#include "document/record_write_buffer.h"
#include "records/rec_cir.h"
#include "kept_writes_fixture.h"
#include "sample_project_fixture.h"
#include "working_copy_ahead_steps.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

using namespace fer;
using namespace fer::test;

namespace {

// Twenty dots with the kept bytes laid over them.
std::string Overlaid(const TRecordWriteBuffer& b, int64_t offset = 0, int32_t size = 20)
{
    std::string bytes(size_t(size), '.');
    b.Overlay(bytes.data(), offset, size);
    return bytes;
}

TEST(RecordWriteBuffer, KeptBytesReadOverTheFileInTheOrderTheyWereWritten)
{
    struct Write {
        int64_t at;
        const char* bytes;
    };
    const struct {
        const char* label;
        std::vector<Write> writes;
        const char* read; // the twenty first bytes
        int64_t end;
    } cases[] = {
        {"apart", {{2, "ab"}, {10, "cd"}}, "..ab......cd........", 12},
        {"the same slot again", {{4, "abcd"}, {4, "wxyz"}}, "....wxyz............", 8},
        {"over the start of one", {{6, "abcd"}, {4, "wxy"}}, "....wxybcd..........", 10},
        {"over its end", {{4, "abcd"}, {6, "wxyz"}}, "....abwxyz..........", 10},
        {"over two and the gap", {{2, "ab"}, {9, "cd"}, {3, "wxyzuvw"}}, "..awxyzuvwd.........", 11},
        {"inside one", {{2, "abcdef"}, {4, "X"}}, "..abXdef............", 8},
        {"side by side", {{2, "ab"}, {4, "cd"}}, "..abcd..............", 6},
        {"past the read", {{18, "abcd"}}, "..................ab", 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TRecordWriteBuffer b;
        for (const Write& w : c.writes)
            b.Keep(w.at, w.bytes, int32_t(std::strlen(w.bytes)));
        EXPECT_EQ(Overlaid(b), c.read);
        EXPECT_EQ(b.End(), c.end);
        // A read that starts inside a kept run sees its rest.
        EXPECT_EQ(Overlaid(b, 5, 5), std::string(c.read).substr(5, 5));
        EXPECT_TRUE(b.Holds(c.writes.front().at, 1));
        EXPECT_FALSE(b.Holds(40, 5));
        // The last write lies whole in one run: a read of it needs no file.
        const Write& last = c.writes.back();
        EXPECT_TRUE(b.Covers(last.at, int32_t(std::strlen(last.bytes))));
    }
}

// A read is served from the kept bytes alone only when one run holds every
// byte of it: a gap, a byte before or after, or nothing kept leaves the file
// to be read.
TEST(RecordWriteBuffer, OnlyARunHoldingTheWholeReadCoversIt)
{
    TRecordWriteBuffer b;
    EXPECT_FALSE(b.Covers(0, 4));
    b.Keep(2, "ab", 2);
    b.Keep(4, "cd", 2);   // beside the first: a run of its own
    b.Keep(10, "wxyz", 4);
    const struct {
        int64_t at;
        int32_t size;
        bool covered;
    } cases[] = {
        {2, 2, true},   {3, 1, true},   {4, 2, true},  {2, 4, false}, // two runs side by side
        {1, 2, false},  {5, 2, false},  {10, 4, true}, {11, 2, true},
        {9, 4, false},  {11, 4, false}, {6, 4, false}, {20, 1, false},
        {10, 0, false}, {-1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + "+" + std::to_string(c.size));
        EXPECT_EQ(b.Covers(c.at, c.size), c.covered);
        if (c.covered) {
            EXPECT_TRUE(b.Holds(c.at, c.size));
        }
        // Copied from the kept bytes alone exactly when covered, else left as it was.
        std::string copied(size_t(std::max(c.size, 0)), '.');
        EXPECT_EQ(b.CopyCovered(copied.data(), c.at, c.size), c.covered);
        EXPECT_EQ(copied, c.covered ? Overlaid(b, c.at, c.size) : std::string(copied.size(), '.'));
    }
}

// A file of `size` dots in a folder of its own, open for writing.
struct DotsFile {
    QTemporaryDir dir;
    QString name = dir.filePath(QStringLiteral("copie.tmp"));
    int fd = -1;
    explicit DotsFile(qsizetype size)
    {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(size, '.'));
        f.close();
        fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CLOEXEC);
    }
    ~DotsFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Kept bytes apart, side by side, across a few hundred bytes, far out, and
// thousands of writes merging runs with reads in between, beside and far
// from the runs just met: every read, however small and wherever it starts,
// tells and gives exactly the kept bytes it meets; after a run it found was
// merged with a neighbour it reads the new bytes, and after the buffer was
// written out nothing reads as kept until new bytes are.
TEST(RecordWriteBuffer, EveryReadMeetsTheKeptBytesItTouchesAndNoneElse)
{
    struct Write {
        int64_t at;
        std::string bytes;
    };
    const std::vector<Write> writes = {
        {511, "a"},
        {1024, "bcd"},
        {2047, "ef"},
        {64 * 512 - 3, "ghijkl"},
        {5000, std::string(200, 'm')},
        {200000, "n"},                      // far out, alone
        {200001, "op"},                     // beside it: a run of its own
    };
    std::string image(200100, '.');
    std::vector<bool> kept(image.size(), false);
    TRecordWriteBuffer b;
    for (const Write& w : writes) {
        b.Keep(w.at, w.bytes.data(), int32_t(w.bytes.size()));
        image.replace(size_t(w.at), w.bytes.size(), w.bytes);
        std::fill(kept.begin() + w.at, kept.begin() + w.at + int64_t(w.bytes.size()), true);
    }
    auto check = [&](int64_t at, int32_t size) {
        SCOPED_TRACE(std::to_string(at) + "+" + std::to_string(size));
        bool any = false, all = true;
        std::string expected(size_t(size), '.');
        for (int32_t i = 0; i < size; ++i) {
            const bool k = size_t(at + i) < kept.size() && kept[size_t(at + i)];
            any = any || k;
            all = all && k;
            if (k)
                expected[size_t(i)] = image[size_t(at + i)];
        }
        EXPECT_EQ(b.Holds(at, size), any);
        EXPECT_EQ(Overlaid(b, at, size), expected);
        std::string copied(size_t(size), '.');
        const bool covered = b.CopyCovered(copied.data(), at, size);
        EXPECT_EQ(covered, b.Covers(at, size));
        EXPECT_TRUE(!covered || all);
        EXPECT_EQ(copied, covered ? expected : std::string(size_t(size), '.'));
        for (const Write& w : writes)
            if (at >= w.at && at + size <= w.at + int64_t(w.bytes.size())) {
                EXPECT_TRUE(covered) << "inside the write at " << w.at;
            }
    };
    const struct {
        int64_t from, to;
    } spans[] = {{0, 2200}, {64 * 512 - 600, 64 * 512 + 600}, {4400, 5300}, {199400, 200010}};
    for (const auto& span : spans)
        for (int64_t at = span.from; at < span.to; ++at)
            for (const int32_t size : {1, 2, 7, 600})
                check(at, size);
    // Writes that merge runs, each followed by reads around it, by the runs
    // it merged and by others read a moment before.
    uint32_t seed = 77;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return int64_t((seed >> 8) % n);
    };
    for (int step = 0; step < 3000; ++step) {
        const int64_t at = 100000 + next(20000);
        const std::string bytes(size_t(1 + next(next(8) == 0 ? 3000 : 40)), char('A' + next(26)));
        b.Keep(at, bytes.data(), int32_t(bytes.size()));
        image.replace(size_t(at), bytes.size(), bytes);
        std::fill(kept.begin() + at, kept.begin() + at + int64_t(bytes.size()), true);
        for (const int64_t read : {at, at + int64_t(bytes.size()) - 1, 100000 + next(20000), 100000 + next(20000)})
            for (const int32_t size : {1, 30})
                check(read, size);
    }
    // A run found, then merged with its neighbour by a write over both.
    std::string read(3, '.');
    ASSERT_TRUE(b.CopyCovered(read.data(), 1024, 3));
    b.Keep(1025, "XYZ", 3);
    ASSERT_TRUE(b.CopyCovered(read.data(), 1024, 3));
    EXPECT_EQ(read, "bXY");
    EXPECT_EQ(Overlaid(b, 1024, 5), "bXYZ.");
    // Written out: nothing is kept, not even the run found last.
    ASSERT_TRUE(b.CopyCovered(read.data(), 5000, 3));
    const DotsFile file(qsizetype(image.size()));
    ASSERT_GE(file.fd, 0);
    QString error;
    ASSERT_TRUE(b.Flush(file.fd, error)) << error.toStdString();
    EXPECT_FALSE(b.Covers(5000, 3));
    EXPECT_FALSE(b.Holds(5000, 3));
    EXPECT_EQ(Overlaid(b, 5000, 3), "...");
    b.Keep(7000, "qr", 2);
    EXPECT_FALSE(b.Covers(5000, 3));
    EXPECT_EQ(Overlaid(b, 6999, 4), ".qr.");
    EXPECT_TRUE(b.Covers(7000, 2));
}

TEST(RecordWriteBuffer, AFailedWriteKeepsWhatItDidNotWriteForTheNextFlush)
{
    const DotsFile file(100);
    const QString& name = file.name;
    const int fd = file.fd;
    ASSERT_GE(fd, 0);
    TRecordWriteBuffer b;
    b.Keep(10, "abc", 3);
    b.Keep(120, "xyz", 3);
    QString error;
    {
        const TSizeLimit limit(110);
        EXPECT_FALSE(b.Flush(fd, error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FileBytes(name).mid(10, 3), "abc");
    EXPECT_EQ(FileBytes(name).size(), 100);
    EXPECT_FALSE(b.Holds(10, 3)) << "what was written leaves the buffer";
    EXPECT_TRUE(b.Holds(120, 3));
    EXPECT_TRUE(b.Flush(fd, error));
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(FileBytes(name).mid(120, 3), "xyz");
}

// Writes that overlap the runs kept again and again, records rewritten in
// place, parts of them rewritten: at every step the kept bytes read as the
// file would after the same writes, many megabytes of them after the runs'
// room was made anew, and they reach the file as they read.
TEST(RecordWriteBuffer, OverlappingRewritesReadAsTheSameWritesToAFile)
{
    constexpr int64_t kRecord = 6434; // a circuit record's size
    std::string image;                // the file as the writes leave it
    std::vector<bool> kept;           // its bytes written
    TRecordWriteBuffer b;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    auto write = [&](int64_t at, int64_t size) {
        std::string bytes(size_t(size), '\0');
        for (char& c : bytes)
            c = char('a' + next(26));
        if (int64_t(image.size()) < at + size) {
            image.resize(size_t(at + size), '.');
            kept.resize(size_t(at + size), false);
        }
        image.replace(size_t(at), size_t(size), bytes);
        std::fill(kept.begin() + at, kept.begin() + at + size, true);
        b.Keep(at, bytes.data(), int32_t(size));
    };
    auto readsAsImage = [&](int64_t at, int64_t size) {
        std::string read(size_t(size), '.');
        b.Overlay(read.data(), at, int32_t(size));
        std::string expected(size_t(size), '.');
        for (int64_t i = 0; i < size && at + i < int64_t(image.size()); ++i)
            if (kept[size_t(at + i)])
                expected[size_t(i)] = image[size_t(at + i)];
        return read == expected;
    };
    // 1. Records in their slots, some rewritten, some written in part.
    for (int i = 0; i < 300; ++i) {
        const int64_t slot = next(200);
        if (next(4) == 0)
            write(slot * kRecord + next(kRecord - 16), 16);
        else
            write(slot * kRecord, kRecord);
    }
    // 2. A run that grows by writes over its end: each merges it whole again.
    for (int i = 0; i < 80; ++i)
        write(200 * kRecord + i * 100000, 100001);
    for (int64_t at = 0; at < int64_t(image.size()); at += 4093)
        ASSERT_TRUE(readsAsImage(at, 5000)) << at;
    // 3. In place after all that.
    write(3 * kRecord, kRecord);
    write(200 * kRecord + 50, 1000);
    EXPECT_TRUE(readsAsImage(3 * kRecord, kRecord));
    EXPECT_TRUE(readsAsImage(200 * kRecord, 2000));
    EXPECT_TRUE(b.Covers(200 * kRecord, 1000));

    const DotsFile file(qsizetype(image.size()));
    ASSERT_GE(file.fd, 0);
    QString error;
    EXPECT_TRUE(b.Flush(file.fd, error)) << error.toStdString();
    EXPECT_TRUE(b.IsEmpty());
    std::string expected = image;
    for (size_t i = 0; i < expected.size(); ++i)
        if (!kept[i])
            expected[i] = '.';
    EXPECT_TRUE(FileBytes(file.name).toStdString() == expected);
}

// A run written in part by a flush keeps its rest, at the rest's own offset,
// read back as kept; the next flush writes it where it belongs.
TEST(RecordWriteBuffer, ARunWrittenInPartKeepsItsRestWhereItBelongs)
{
    const DotsFile file(100);
    const QString& name = file.name;
    const int fd = file.fd;
    ASSERT_GE(fd, 0);
    TRecordWriteBuffer b;
    b.Keep(95, "abcdefghijklmnopqrst", 20);
    QString error;
    {
        const TSizeLimit limit(110);
        EXPECT_FALSE(b.Flush(fd, error));
    }
    EXPECT_EQ(FileBytes(name).mid(95), "abcdefghijklmno");
    EXPECT_FALSE(b.Holds(95, 15));
    EXPECT_TRUE(b.Covers(110, 5));
    EXPECT_EQ(Overlaid(b, 105, 12), ".....pqrst..");
    b.Keep(112, "XY", 2); // into the rest, in place
    EXPECT_TRUE(b.Flush(fd, error));
    EXPECT_EQ(FileBytes(name).mid(95), "abcdefghijklmnopqXYt");
}

// The sample opened, a circuit written inside a batch.
struct RecordWriteBatchOnSample : SampleProjectTest {
    QStringList told;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            told << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
        changed = c3;
        changed.DataSais.zDesiCir.setText(QStringLiteral("Essai d'écriture groupée"));
        ASSERT_NE(c3.DataSais.zDesiCir.text(), changed.DataSais.zDesiCir.text());
    }
    QString Designation()
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QStringLiteral("C3"), r));
        return r.DataSais.zDesiCir.text();
    }
    TRecCir c3{}, changed{};
};

TEST_F(RecordWriteBatchOnSample, TheRecordsReadAsWrittenAndReachTheFileAtTheEnd)
{
    const QByteArray before = FileBytes(doc->TmpFileName());
    {
        const TRecordWriteBatch batch;
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), changed, &c3));
        EXPECT_EQ(Designation(), QStringLiteral("Essai d'écriture groupée"));
        EXPECT_EQ(FileBytes(doc->TmpFileName()), before) << "nothing written to the file yet";
        EXPECT_TRUE(doc->AffModified());
    }
    EXPECT_EQ(KeptRecordWrites(doc->TmpFileName()), nullptr);
    EXPECT_NE(FileBytes(doc->TmpFileName()), before);
    EXPECT_EQ(Designation(), QStringLiteral("Essai d'écriture groupée"));
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

// A batch that bounds what it keeps sends it to the file at the first write
// once it holds more than its bound, and keeps that write; within another
// batch it keeps everything as that one does. Whatever the bound, every
// write reads back as written and is in the file once the batch ends.
TEST_F(RecordWriteBatchOnSample, ABatchThatBoundsWhatItKeepsWritesItOutOnceItHoldsMore)
{
    const struct {
        const char* label;
        int64_t bound; // -1: no bound
        bool inside;   // within a batch without a bound
        bool firstWrittenAtSecond, secondWrittenAtThird;
    } cases[] = {
        {"no bound", -1, false, false, false},
        {"a bound below one record", 100, false, true, true},
        {"a bound above two records", 3 * int64_t(sizeof(TRecCir)), false, false, false},
        {"a bound above one record, below two", int64_t(sizeof(TRecCir)) + 1, false, false, true},
        {"a bound inside a batch without one", 100, true, false, false},
    };
    TRecCir c2{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), c2));
    const QString work = doc->TmpFileName();
    const int64_t at3 = doc->Circuits().GetIdx(doc->Circuits().IndexOf(QStringLiteral("C3")))->IdxSeek;
    const int64_t at2 = doc->Circuits().GetIdx(doc->Circuits().IndexOf(QStringLiteral("C2")))->IdxSeek;
    // The designation a circuit's record holds in the file.
    const auto stored = [&](int64_t at) {
        TRecCir r{};
        std::memcpy(&r, FileBytes(work).constData() + at, sizeof r);
        return r.DataSais.zDesiCir.text();
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ++round;
        TRecCir three = c3, two = c2;
        three.DataSais.zDesiCir.setText(QStringLiteral("C3 %1").arg(round));
        two.DataSais.zDesiCir.setText(QStringLiteral("C2 %1").arg(round));
        const QString before3 = stored(at3), before2 = stored(at2);
        {
            std::optional<TRecordWriteBatch> outer;
            if (c.inside)
                outer.emplace();
            std::optional<TRecordWriteBatch> batch;
            if (c.bound < 0)
                batch.emplace();
            else
                batch.emplace(c.bound);
            TRecCir was3{}, was2{};
            ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), was3));
            ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), three, &was3));
            EXPECT_EQ(stored(at3), before3) << "the first write is kept";
            ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), was2));
            ASSERT_TRUE(doc->EcritCir(QStringLiteral("C2"), two, &was2));
            EXPECT_EQ(stored(at3), c.firstWrittenAtSecond ? three.DataSais.zDesiCir.text() : before3);
            EXPECT_EQ(stored(at2), before2) << "the write that finds the batch full is kept";
            // The third write: C3 again.
            three.DataSais.zDesiCir.setText(QStringLiteral("C3 %1 again").arg(round));
            ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), was3));
            ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), three, &was3));
            EXPECT_EQ(stored(at2), c.secondWrittenAtThird ? two.DataSais.zDesiCir.text() : before2);
            EXPECT_EQ(Designation(), three.DataSais.zDesiCir.text());
            TRecCir r{};
            ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), r));
            EXPECT_EQ(r.DataSais.zDesiCir.text(), two.DataSais.zDesiCir.text());
        }
        EXPECT_EQ(KeptRecordWrites(work), nullptr);
        EXPECT_EQ(stored(at3), three.DataSais.zDesiCir.text());
        EXPECT_EQ(stored(at2), two.DataSais.zDesiCir.text());
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

TEST_F(RecordWriteBatchOnSample, AFailedFlushIsToldLosesNothingAndKeepsTheSaveFromACopyWithoutThem)
{
    const QString work = doc->TmpFileName(), aside = work + QStringLiteral(".aside");
    const QByteArray project = FileBytes(this->project);
    {
        const TRecordWriteBatch batch;
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), changed, &c3));
        // The working copy cannot be written when the batch ends.
        ASSERT_TRUE(QFile::rename(work, aside));
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("Ecriture impossible"))) << told.front().toStdString();
    EXPECT_NE(KeptRecordWrites(work), nullptr);
    EXPECT_EQ(Designation(), QStringLiteral("Essai d'écriture groupée"));
    QString name;
    EXPECT_FALSE(doc->WriteFile(name));
    EXPECT_EQ(FileBytes(this->project), project) << "the project file is left as it was";
    // Once the copy can be written, the save writes the records kept. Were
    // the working copy's bytes copied into the new file ahead of the save's
    // other steps, they would go in without the records, which reach the
    // copy later, unnoted: the balancing holds on until such a copy is done.
    ASSERT_TRUE(QFile::rename(aside, work));
    const TAheadSteps steps;
    doc->EquilibrerPhases = [&](TProjectDocument&) {
        if (steps.Started())
            steps.WaitCopied();
        return false;
    };
    name.clear();
    ASSERT_TRUE(doc->WriteFile(name)) << told.join('\n').toStdString();
    EXPECT_EQ(KeptRecordWrites(work), nullptr);
    doc.reset();
    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(this->project);
    EXPECT_EQ(Designation(), QStringLiteral("Essai d'écriture groupée"));
}

} // namespace
