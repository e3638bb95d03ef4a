/*
 * Tests the undo journal alone, against a plain file of 4096 'a' bytes in place of a project
 * window. FakeProject::Write saves the old bytes as a journal entry before overwriting them, and
 * TFerUndo hands those entries back through UndoEntry when an action is undone. The tests compare
 * file content, action count and journal size after each step. An action costs a 2-byte marker
 * plus, for each entry, the saved bytes and 12 more, and the expected sizes below rest on that
 * sum.
 */
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "document/undo_journal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace fer;

namespace {

// A working copy in a real file, written the way the project window's writer
// journals its writes: the bytes about to be overwritten go first into the journal.
class FakeProject : public TUndoOwner {
public:
    // The work file is filled before the journal exists, so this first content belongs to no
    // action and is the state a full undo must return to.
    FakeProject()
    {
        work.setFileName(dir.filePath("work.tmp"));
        work.open(QIODevice::ReadWrite | QIODevice::Truncate);
        work.write(QByteArray(4096, 'a'));
        work.flush();
        undo = std::make_unique<TFerUndo>(this, dir.filePath("undo.tmp"));
    }

    // The default type, kUndoInfos, is one that is journaled at each write, even at the same
    // offset and size. Tests that count entries or bytes rely on this.
    void Write(int32_t offset, const QByteArray& bytes, uint16_t typ = kUndoInfos)
    {
        // As the project window's writer: a record the open action journaled
        // already is written without a new entry.
        if (undo->UndoActif(typ) && !undo->RewriteJournaled(offset, int32_t(bytes.size()), typ)) {
            // ChargeBufUndo is given the file and a length but no offset, so the file must already
            // stand at the bytes to save.
            work.seek(offset);
            const int32_t n = undo->ChargeBufUndo(work, int32_t(bytes.size()));
            // A short read means the old bytes are not all known. The action is then given up as a
            // whole, since undoing part of it would leave a mixed state.
            if (n == bytes.size())
                undo->WriteUndoEntry(n, typ, offset);
            else
                undo->EscapeUndo();
        }
        // Needed again because saving the old bytes has used the same file position.
        work.seek(offset);
        work.write(bytes);
        work.flush();
    }
    QByteArray Content()
    {
        work.seek(0);
        return work.readAll();
    }

    void ShowMessageEx(const QString& msg) override { messages << msg; }
    // Puts the saved bytes straight into the file instead of calling Write, so a replay adds no
    // entries. The types are kept in replay order, one per entry, which lets tests count entries.
    bool UndoEntry(const uint8_t* rec, int32_t size, int32_t offset, uint16_t typUndo) override
    {
        EXPECT_FALSE(undo->UndoActif(typUndo)) << "the replay must not journal itself";
        replayed.push_back(typUndo);
        work.seek(offset);
        work.write(reinterpret_cast<const char*>(rec), size);
        work.flush();
        return false;
    }
    void BeginUndoReplay() override { ++begun; }
    void EndUndoReplay(bool replayedAny, bool) override { ended.push_back(replayedAny); }

    QTemporaryDir dir;
    QFile work;
    std::unique_ptr<TFerUndo> undo;
    QStringList messages;
    std::vector<uint16_t> replayed;
    int begun = 0;
    std::vector<bool> ended;
};

// Reads through a separate file handle, so it sees what has reached the disk and not what the
// journal still holds in memory.
QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// The size must be 0 and not 2: an action that wrote nothing may not leave its marker behind, or
// the next undo would meet an action without entries.
TEST(UndoJournal, ActionWithoutEntryLeavesNoMarker)
{
    FakeProject p;
    p.undo->BeginUndo("Rien");
    EXPECT_TRUE(p.undo->UndoInProgress());
    p.undo->EndUndo();
    EXPECT_EQ(p.undo->Count(), 0);
    EXPECT_EQ(p.undo->FileSize(), 0);
    EXPECT_FALSE(p.undo->UndoInProgress());
    EXPECT_FALSE(p.undo->AsUndo());
}

TEST(UndoJournal, EntryLayoutReadsBackwards)
{
    FakeProject p;
    p.undo->BeginUndo("");
    // The pending deletion is stored with each entry written while it is set, so it is set before
    // the write and cleared after it.
    p.undo->SetItemToDel({3, 8});
    p.Write(100, QByteArray("xyz"));
    p.undo->SetItemToDel({});
    p.undo->EndUndo();
    ASSERT_EQ(p.undo->Count(), 1);
    // An empty name is replaced by a default one in the list.
    EXPECT_EQ(p.undo->ListeUndo().first(), "Last Action");

    const QByteArray f = FileBytes(p.undo->UndoFileName());
    // Numbers are stored low byte first. The length stands last so that a reader can start at the
    // end of the file: 7 here covers the 3 saved bytes and the 4 of the pending deletion, and the
    // offset and type lie 6 bytes before those. Marker included, the file is 17 bytes.
    const QByteArray expected = QByteArray::fromHex(
        "554d"     // marker 0x4D55
        "64000000" // offset 100
        "0300"     // type 3
        "616161"   // the bytes overwritten
        "03000800" // pending deletion 3 of list 8
        "0700");   // n + 4
    EXPECT_EQ(f.toHex(), expected.toHex());
}

TEST(UndoJournal, NestedActionsMakeOneNamedAfterOutermost)
{
    FakeProject p;
    p.undo->BeginUndo("Dehors");
    p.undo->BeginUndo("Dedans");
    p.Write(10, "1");
    p.undo->EndUndo();
    // This write comes after the inner EndUndo and must still join the same action, which only the
    // outermost EndUndo closes.
    p.Write(20, "2");
    p.undo->EndUndo();
    ASSERT_EQ(p.undo->Count(), 1);
    EXPECT_EQ(p.undo->ListeUndo().first(), "Dehors");
}

TEST(UndoJournal, UndoRestoresEachStateInTurn)
{
    FakeProject p;
    std::vector<QByteArray> snapshots{p.Content()};
    const char* edits[][2] = {{"0", "AB"}, {"1", "CDEF"}, {"2", "G"}, {"3", "HIJ"}};
    int i = 0;
    for (auto& e : edits) {
        p.undo->BeginUndo(QString("Action %1").arg(i));
        // For action 0 the writes cover bytes 5-6, then 7, then 6-7. The third entry therefore
        // saves "B0", bytes written by the first two. Replayed newest first, 6-7 becomes "B0", 7
        // becomes 'a' and 5-6 becomes "aa". In the opposite order "B0" would remain at 6-7.
        p.Write(10 * i + 5, e[1]);
        p.Write(7, e[0]); // overlapping writes within and across actions
        p.Write(10 * i + 6, e[1]);
        p.undo->EndUndo();
        snapshots.push_back(p.Content());
        ++i;
    }
    ASSERT_EQ(p.undo->Count(), 4);
    for (int k = 4; k > 0; --k) {
        p.undo->Undo(1);
        EXPECT_EQ(p.Content(), snapshots[k - 1]) << "after undoing action " << k - 1;
        EXPECT_EQ(p.undo->Count(), k - 1);
    }
    EXPECT_EQ(p.undo->FileSize(), 0);
    EXPECT_EQ(p.begun, 4);
}

// A record written again within one action is journaled at its first write
// alone; any other entry over its bytes, another size, another list, a
// pending deletion or a later action journal it anew. Undoing gives back
// the bytes as they were before each action all the same.
TEST(UndoJournal, ARecordRewrittenWithinAnActionIsJournaledOnce)
{
    // One write of a case. entries, further down, is the number of journal entries one round of
    // these writes must make, so 1 for three writes means that two were recognised as rewrites.
    struct Write {
        int32_t offset;
        int size;
        uint16_t type;
        bool pending = false; // with a pending deletion
    };
    const struct {
        const char* what;
        std::vector<Write> writes;
        size_t entries;
    } cases[] = {
        {"a record written three times", {{100, 100, kUndoCir}, {100, 100, kUndoCir}, {100, 100, kUndoCir}}, 1},
        {"two records written twice",
         {{100, 100, kUndoTab}, {300, 100, kUndoTab}, {100, 100, kUndoTab}, {300, 100, kUndoTab}},
         2},
        {"another size at its offset", {{100, 100, kUndoCir}, {100, 50, kUndoCir}, {100, 100, kUndoCir}}, 3},
        {"a free slot's header over it", {{100, 100, kUndoCir}, {100, 9, kUndoLibre}, {100, 100, kUndoCir}}, 3},
        {"a header over its end", {{100, 100, kUndoCir}, {195, 9, kUndoLibre}, {100, 100, kUndoCir}}, 3},
        {"a write into it", {{100, 100, kUndoCir}, {150, 4, kUndoInfos}, {100, 100, kUndoCir}}, 3},
        {"a write just before it", {{100, 100, kUndoCir}, {96, 4, kUndoInfos}, {100, 100, kUndoCir}}, 2},
        {"a rewrite with a pending deletion", {{100, 100, kUndoCir}, {100, 100, kUndoCir, true}}, 2},
        {"journaled with a pending deletion first", {{100, 100, kUndoCir, true}, {100, 100, kUndoCir}}, 2},
        {"as another list's record", {{100, 100, kUndoCir}, {100, 100, kUndoCirAss}}, 2},
        {"bytes that are no record", {{100, 100, kUndoInfos}, {100, 100, kUndoInfos}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeProject p;
        const QByteArray original = p.Content();
        QByteArray afterFirst;
        // The same writes in two actions: each journals its own first write.
        for (char round : {'1', '2'}) {
            {
                TUndoStep step(p.undo.get(), "a");
                char fill = 'A';
                for (const Write& w : c.writes) {
                    p.undo->SetItemToDel(w.pending ? TItemToDel{2, 8} : TItemToDel{});
                    // Each write has its own fill letter, and its last byte is the round digit.
                    // The content thus differs between writes and between rounds, and a wrong
                    // restore shows up in the comparison.
                    p.Write(w.offset, QByteArray(w.size - 1, fill++) + round, w.type);
                }
                p.undo->SetItemToDel({});
            }
            if (round == '1')
                afterFirst = p.Content();
        }
        ASSERT_EQ(p.undo->Count(), 2);
        p.undo->Undo(1);
        EXPECT_EQ(p.replayed.size(), c.entries);
        EXPECT_EQ(p.Content(), afterFirst) << "the second action undone";
        // The count builds up over replays, so it is emptied before the second undo is measured.
        p.replayed.clear();
        p.undo->Undo(1);
        EXPECT_EQ(p.replayed.size(), c.entries);
        EXPECT_EQ(p.Content(), original) << "every byte given back";
    }
}

TEST(UndoJournal, UndoSeveralAtOnce)
{
    FakeProject p;
    const QByteArray before = p.Content();
    for (int i = 0; i < 3; ++i) {
        TUndoStep step(p.undo.get(), "x");
        p.Write(i, "z");
    }
    // A single call takes back three actions, whose writes touch bytes 0, 1 and 2.
    p.undo->Undo(3);
    EXPECT_EQ(p.Content(), before);
    EXPECT_EQ(p.undo->Count(), 0);
}

TEST(UndoJournal, KeepsTheTwentyMostRecentActions)
{
    FakeProject p;
    std::vector<QByteArray> snapshots{p.Content()};
    for (int i = 0; i < 21; ++i) {
        TUndoStep step(p.undo.get(), QString("A%1").arg(i));
        // The two writes overlap by one byte, and both are still journaled, which gives the two
        // entries per action counted below.
        p.Write(i * 3, QByteArray(2, char('A' + i)));
        p.Write(i * 3 + 1, QByteArray(2, char('a' + i)));
        snapshots.push_back(p.Content());
    }
    EXPECT_EQ(p.undo->Count(), 20);
    // Of the 21 actions A0 to A20, the oldest was dropped to make room.
    EXPECT_EQ(p.undo->ListeUndo().first(), "A1");
    // 20 actions of one marker and two entries of 2 bytes each (14 bytes).
    EXPECT_EQ(p.undo->FileSize(), 20 * (2 + 2 * 14));
    p.undo->Undo(20);
    // With A0 no longer undoable, the furthest state reachable is the one just after it,
    // snapshots[1], and not the original content.
    EXPECT_EQ(p.Content(), snapshots[1]);
    EXPECT_EQ(p.undo->Count(), 0);
    EXPECT_EQ(p.undo->FileSize(), 0);
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
}

TEST(UndoJournal, EscapeAndDisableMakeNoAction)
{
    FakeProject p;
    p.undo->BeginUndo("a");
    p.Write(1, "q");
    p.undo->EscapeUndo();
    // Giving up removes the entry at once, before EndUndo. The EndUndo that follows must then be
    // harmless, as callers still close what they opened.
    EXPECT_EQ(p.undo->FileSize(), 0);
    p.undo->EndUndo();
    EXPECT_EQ(p.undo->Count(), 0);

    p.undo->BeginDisableUndo();
    p.undo->BeginUndo("b");
    EXPECT_FALSE(p.undo->UndoActif(kUndoCir));
    // UndoActif is false here, so Write changes the file without an entry, although an action was
    // begun.
    p.Write(2, "r");
    p.undo->EndUndo();
    p.undo->EndDisableUndo();
    EXPECT_EQ(p.undo->Count(), 0);
    EXPECT_EQ(p.undo->FileSize(), 0);
    EXPECT_FALSE(p.undo->UndoInProgress());
}

TEST(UndoJournal, ClearUndoEmptiesButNotDuringAnAction)
{
    FakeProject p;
    {
        TUndoStep step(p.undo.get(), "a");
        p.Write(1, "q");
    }
    p.undo->BeginUndo("b");
    p.Write(2, "r");
    // Refused while "b" is open: action "a" stays counted. The same call takes effect once "b" is
    // closed.
    p.undo->ClearUndo();
    EXPECT_EQ(p.undo->Count(), 1);
    p.undo->EndUndo();
    p.undo->ClearUndo();
    EXPECT_EQ(p.undo->Count(), 0);
    EXPECT_EQ(p.undo->FileSize(), 0);
}

TEST(UndoJournal, CorruptTailIsNeverReplayed)
{
    FakeProject p;
    {
        TUndoStep step(p.undo.get(), "a");
        p.Write(1, "q");
    }
    {
        TUndoStep step(p.undo.get(), "b");
        p.Write(2, "r");
    }
    const QByteArray before = p.Content();
    // A length field pointing before the start of the file.
    {
        QFile f(p.undo->UndoFileName());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 2);
        // Low byte first this is 0x7FFF, or 32767, while the whole journal is 30 bytes: two
        // actions of one marker and one 13-byte entry.
        f.write(QByteArray::fromHex("ff7f"));
    }
    p.undo->Undo(1);
    EXPECT_TRUE(p.replayed.empty());
    EXPECT_EQ(p.Content(), before);
    // Action "a" lies intact before the damage but goes as well, because entries are found only by
    // stepping back from the end.
    EXPECT_EQ(p.undo->Count(), 0) << "the untrusted journal is emptied";
    EXPECT_EQ(p.undo->FileSize(), 0);
}

// A damaged journal longer than the replay buffer whose last length field
// claims more than any entry holds (the largest written is 65508 bytes saved,
// length 65512): nothing is read into the buffer, the journal is emptied.
class UndoJournalOversizedLength : public ::testing::TestWithParam<uint16_t> {};

TEST_P(UndoJournalOversizedLength, IsEmptiedNotReplayed)
{
    FakeProject p;
    {
        TUndoStep step(p.undo.get(), "big");
        // 20 entries of 4012 bytes and the marker make 80242 bytes, more than the 65551 asserted
        // below. The false length therefore still points inside the file, and checking it against
        // the file size alone would not stop it.
        for (int i = 0; i < 20; ++i)
            p.Write(0, QByteArray(4000, char('b' + i % 20)));
    }
    ASSERT_GT(p.undo->FileSize(), 0xFFFF + 16);
    const QByteArray before = p.Content();
    {
        QFile f(p.undo->UndoFileName());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 2);
        const uint16_t length = GetParam();
        f.write(reinterpret_cast<const char*>(&length), 2);
    }
    p.undo->Undo(1);
    EXPECT_TRUE(p.replayed.empty());
    EXPECT_EQ(p.Content(), before);
    EXPECT_EQ(p.undo->Count(), 0) << "the untrusted journal is emptied";
    EXPECT_EQ(p.undo->FileSize(), 0);
}

// The first value is 65513, one more than the largest valid length; the last is the highest a
// 16-bit field can hold.
INSTANTIATE_TEST_SUITE_P(LengthsAboveTheBuffer, UndoJournalOversizedLength,
                         ::testing::Values(uint16_t(65508 + 4 + 1), uint16_t(0xFFF0), uint16_t(0xFFF4),
                                           uint16_t(0xFFF5), uint16_t(0xFFFF)),
                         [](const ::testing::TestParamInfo<uint16_t>& info) {
                             // The length in hexadecimal, such as LengthFFE9, keeps the names
                             // distinct and made of letters and digits, as the test framework
                             // requires.
                             return "Length" + QString::number(info.param, 16).toUpper().toStdString();
                         });

TEST(UndoJournal, UnwritableFileMeansNoUndo)
{
    QTemporaryDir dir;
    struct Owner : TUndoOwner {
        QStringList messages;
        void ShowMessageEx(const QString& m) override { messages << m; }
        bool UndoEntry(const uint8_t*, int32_t, int32_t, uint16_t) override { return false; }
    } owner;
    // The folder does not exist, so the file cannot be created. The constructor reports this once
    // through the owner, which must therefore exist before the journal. After that, actions can be
    // opened and closed but record nothing.
    TFerUndo undo(&owner, dir.filePath("missing/folder/undo.tmp"));
    EXPECT_EQ(owner.messages.size(), 1);
    undo.BeginUndo("a");
    EXPECT_FALSE(undo.UndoActif(kUndoCir));
    undo.EndUndo();
    EXPECT_EQ(undo.Count(), 0);
}

TEST(UndoJournal, CreationEntryKeysAndOldHeader)
{
    FakeProject p;
    TRecCir cir{};
    cir.DataSais.RepCir.setText("C12");
    cir.DataSais.TabAmont.setText("TGBT");
    p.undo->BeginUndo("a");
    // The buffer holds the slot's old header, as the writer reads it before.
    uint8_t* buf = const_cast<uint8_t*>(p.undo->Buffer());
    // These nine bytes sit at the start of the buffer, where the keys are about to be written, so
    // ComputeNewRec has to move them behind the keys before they are lost.
    std::memcpy(buf, "\x24\x44\x52\x24\x3a\x10\x20\x30\x40", 9);

    uint16_t typ = kUndoCirAss;
    // With false the old header is kept after the keys: two keys of 52 bytes, then 9. With true,
    // further down, the result is the keys alone. typ is passed by reference and comes back as the
    // matching creation type.
    EXPECT_EQ(p.undo->ComputeNewRec(typ, false, &cir), 104 + 9);
    EXPECT_EQ(typ, kUndoNewCirAss);
    // Zeroed first, since the comparison covers all 52 bytes of each key and not just its text.
    TCirDataSais expect{};
    expect.RepCir.setText("C12");
    EXPECT_EQ(std::memcmp(p.undo->Buffer(), &expect.RepCir, 52), 0);
    expect.TabAmont.setText("TGBT");
    EXPECT_EQ(std::memcmp(p.undo->Buffer() + 52, &expect.TabAmont, 52), 0);
    EXPECT_EQ(std::memcmp(p.undo->Buffer() + 104, "\x24\x44\x52\x24\x3a\x10\x20\x30\x40", 9), 0);

    typ = kUndoCir;
    EXPECT_EQ(p.undo->ComputeNewRec(typ, true, &cir), 52);
    EXPECT_EQ(typ, kUndoNewCir);
    typ = kUndoASI;
    EXPECT_EQ(p.undo->ComputeNewRec(typ, true, &cir), 82);
    EXPECT_EQ(typ, kUndoNewASI);
    p.undo->EscapeUndo();
}

TEST(UndoJournal, NoUndoWhileAnActionIsOpen)
{
    FakeProject p;
    {
        TUndoStep step(p.undo.get(), "a");
        p.Write(1, "q");
    }
    p.undo->BeginUndo("b");
    p.Write(2, "r");
    const QByteArray during = p.Content();
    // Undoing now would restore older bytes beneath an action still being recorded, so the call
    // must change neither the file nor the count.
    p.undo->Undo(1);
    EXPECT_EQ(p.Content(), during);
    EXPECT_EQ(p.undo->Count(), 1);
    p.undo->EndUndo();
    EXPECT_EQ(p.undo->Count(), 2);
    p.undo->Undo(2);
    // Both actions wrote within the first four bytes, at 1 and 2, so these are enough to show that
    // both were taken back.
    EXPECT_EQ(p.Content().left(4), QByteArray("aaaa"));
}

// An action whose entries outgrow what the journal gathers in memory before
// writing: the file and its size hold every entry in order, undoing gives
// back every byte, and an action given up after part of it reached the file
// leaves nothing of it, the action before it still undoable.
TEST(UndoJournal, AnActionOfMoreThanAMegabyteIsKeptWholeOrNotAtAll)
{
    FakeProject p;
    {
        TUndoStep step(p.undo.get(), "petit");
        p.Write(7, "z");
    }
    const QByteArray original = p.Content();
    const int64_t first = p.undo->FileSize();
    // Marker 2, saved byte 1, and 12 for the rest of the entry: 15 bytes.
    ASSERT_EQ(first, 2 + 1 + 12);
    const int writes = 300; // 300 entries of 4,012 bytes: past one megabyte
    // The recorded pass runs first and ends by undoing its own action, so the second pass starts
    // from the same 15-byte journal and the same content.
    for (bool given_up : {false, true}) {
        SCOPED_TRACE(given_up ? "given up" : "recorded");
        p.undo->BeginUndo("grand");
        for (int i = 0; i < writes; ++i) {
            // The offset is at most 95, so a write ends at byte 4095 at the latest. It never goes
            // past the 4096-byte file, where the old bytes could not be read in full.
            p.Write((i * 37) % 96, QByteArray(4000, char('A' + i % 26)));
            // Checked after each write: FileSize must count entries still held in memory, so it
            // grows by 4012 whether or not they have reached the disk.
            ASSERT_EQ(p.undo->FileSize(), first + 2 + int64_t(i + 1) * (4000 + 12));
        }
        if (given_up) {
            p.undo->EscapeUndo();
            EXPECT_EQ(p.undo->FileSize(), first);
            EXPECT_EQ(FileBytes(p.undo->UndoFileName()).size(), first);
            EXPECT_EQ(p.undo->ListeUndo(), QStringList{"petit"});
            // No EndUndo comes first: EscapeUndo has closed the action itself, otherwise this undo
            // would be refused.
            p.undo->Undo(1);
            // Just this byte is compared, because giving up an action drops its entries without
            // restoring the file, and the large writes remain in it.
            EXPECT_EQ(p.Content()[7], 'a') << "the small action's byte is given back";
            EXPECT_EQ(p.undo->Count(), 0);
        } else {
            p.undo->EndUndo();
            ASSERT_EQ(p.undo->ListeUndo(), (QStringList{"petit", "grand"}));
            const QByteArray f = FileBytes(p.undo->UndoFileName());
            ASSERT_EQ(f.size(), first + 2 + int64_t(writes) * (4000 + 12));
            // The last entry, read backwards from the end as the replay does.
            uint16_t n = 0;
            std::memcpy(&n, f.constData() + f.size() - 2, 2);
            // 4000 saved bytes and the 4 of the pending deletion.
            EXPECT_EQ(n, 4004);
            int32_t offset = 0;
            // Steps back over the length (2), the pending deletion (4), the saved bytes (4000),
            // then the type and offset (6). For the last write, i = 299, the offset is 11063 % 96
            // = 23.
            std::memcpy(&offset, f.constData() + f.size() - 2 - 4 - 4000 - 6, 4);
            EXPECT_EQ(offset, ((writes - 1) * 37) % 96);
            p.undo->Undo(1);
            EXPECT_EQ(p.Content(), original);
            EXPECT_EQ(p.undo->ListeUndo(), QStringList{"petit"});
            EXPECT_EQ(p.undo->FileSize(), first);
        }
    }
}

TEST(UndoJournal, DeletingTheJournalRemovesItsFile)
{
    FakeProject p;
    const QString name = p.dir.filePath("undo.tmp");
    // The file exists from construction, before any action is opened.
    ASSERT_TRUE(QFile::exists(name));
    p.undo->DeleteUndoFile();
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(p.undo->AsUndo());
}
