// Damage of the record area that the counters show: named, repaired without
// losing a circuit, and the project marked modified; a circuit freed by the
// program stays freed.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_area_repair.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "damaged_samples.h"
#include "project_file_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

// Damages a copy of the sample project one way at a time, opens it and checks what the repair
// kept, named and wrote back. Open writes the bytes to disk and loads them into a new document;
// the messages shown gather in `shown` and the log lines in `log`, so the tests that open several
// files clear both before each load whose output they check. Results are then compared with the
// circuit list, the repair and loss lines, and the working copy read again from disk. The last two
// tests need no document: they build small files in memory and call the area walk and the
// reclaiming directly.
struct DamagedSample : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    std::unique_ptr<TMDIChild> doc;
    TLogDial log;
    void SetUp() override
    {
        platform::test_support::app();
        // Each dialog is answered at once with mrOk and its text kept, so a load that reports
        // damage does not wait for a user.
        platform::AnswerDialogsWith(shown, mrOk);
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    void TearDown() override
    {
        // The document holds a pointer to `log`, which is declared after it and would be destroyed
        // first. Resetting here ends the document while the log and the dialog answers are still
        // in place.
        doc.reset();
        platform::DialogTestHook::reset();
    }
    // Writes `bytes` as a project and opens it.
    void Open(const QByteArray& bytes)
    {
        const QString name = dir.filePath("Exemple.afr");
        // A later Open in the same test writes over this file while the former document still
        // exists; that one goes only when the new one is assigned to `doc`.
        WriteAll(name, bytes);
        doc = std::make_unique<TMDIChild>();
        // The log and the document are tied to each other before SetFileName loads the project, so
        // that lines written during the load reach this log.
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        doc->SetFileName(name);
    }
    QStringList References()
    {
        QStringList refs;
        // The circuit list counts from 1, so the last index is Count() itself. The order of the
        // list is kept, which lets the tests check the place of a renamed circuit too.
        for (int i = 1; i <= doc->Circuits().Count(); ++i)
            refs << doc->Circuits().GetIdx(i)->Repere.text();
        return refs;
    }
};

TEST_F(DamagedSample, EachDamageIsNamedAndRepairedWithoutLoss)
{
    const QByteArray sample = SampleBytes();
    const QStringList all = {"C1", "C2", "C3", "C4", "C5", "C6", "C7"};
    const struct {
        const char* name;
        QByteArray bytes;
        // Text before the tab is the mark the line is about. The counter line is about no circuit
        // and stands here without its leading tab.
        QString repair; // the line of the repair
    } cases[] = {
        {"header says free", FreeMarked(sample, "C3"), "C3\tmarqué libre dans son en-tête : circuit repris"},
        {"counter too low", CircuitsCounted(sample, 1), "7 circuits lus, 1 dans l'en-tête de l'affaire"},
        {"written twice", WrittenTwice(sample, "C1"), "C1\tcircuit en double à l'octet %1 : seconde copie, identique, écartée"},
    };
    // The second copy is inserted right after C1, so it begins at C1's offset plus its size: with
    // C1 at 1000 and 500 bytes long, the line would name byte 1500.
    const auto c1 = CircuitSlot(sample, "C1");
    ASSERT_TRUE(c1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        log.Clear();
        Open(c.bytes);
        EXPECT_EQ(References(), all);
        const QString repair =
            c.repair.contains("%1") ? QString(c.repair).arg(c1->offset + c1->size) : c.repair;
        // The lists must be equal, so one damage gives one line and no other. A line that starts
        // with a circuit mark is taken as it is; the counter line gets its leading tab back.
        EXPECT_EQ(doc->RecordRepairs(), QStringList{c.repair.startsWith("C") ? repair : "\t" + repair});
        EXPECT_TRUE(doc->IsModified());
        // Once in a message, and in the log.
        ASSERT_EQ(shown.size(), 1);
        // The message shows " : " where the line has a tab. The replacement works on a copy
        // because replace() changes its string in place and the log check below needs the tab.
        EXPECT_TRUE(shown.front().contains(QString(repair).replace('\t', " : "))) << shown.front().toStdString();
        EXPECT_TRUE(log.Lines().contains(repair)) << log.Lines().join('\n').toStdString();
        // The counters follow the lists again.
        EXPECT_EQ(doc->FInfos.nbCirs, 7);
    }
    // The sample itself is whole: nothing named.
    shown.clear();
    Open(sample);
    EXPECT_TRUE(doc->RecordRepairs().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// A record whose content can be read is kept, whatever part of it the
// damage took: its header's type byte, its receiver kind, its mark (made
// another's), its board's header marked free. Nothing is lost: "sans perte",
// and the working copy holds the repair.
TEST_F(DamagedSample, EveryReadableRecordIsKeptAndTheRepairLosesNothing)
{
    const QByteArray sample = SampleBytes();
    const QStringList all = {"C1", "C2", "C3", "C4", "C5", "C6", "C7"};
    // These damages overwrite bytes without moving any, so offsets taken from the sound sample
    // also hold in the damaged file.
    const auto c3 = CircuitSlot(sample, "C3");
    const auto c6 = CircuitSlot(sample, "C6");
    const auto c7 = CircuitSlot(sample, "C7");
    ASSERT_TRUE(c3 && c6 && c7);
    // Marks are compared ignoring case, accented letters included: é1 collides with É1. The repair
    // line quotes the record's own letters (c1-2), while the list and the working copy are
    // expected to give C1-2.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList refs;
        QString repair;
    } cases[] = {
        {"type byte of a revision index", TypeByteSet(sample, "C3", 35), all,
         QStringLiteral("C3\ttype d'enregistrement endommagé (35) à l'octet %1 : relu comme circuit").arg(c3->offset)},
        {"type byte of no record", TypeByteSet(sample, "C6", 255), all,
         QStringLiteral("C6\ttype d'enregistrement endommagé (255) à l'octet %1 : relu comme circuit").arg(c6->offset)},
        {"type byte 0", TypeByteSet(sample, "C6", 0), all,
         QStringLiteral("C6\ttype d'enregistrement endommagé (0) à l'octet %1 : relu comme circuit").arg(c6->offset)},
        {"signature damaged", SignatureDamaged(sample, "C3"), all,
         QStringLiteral("C3\ten-tête d'enregistrement endommagé (signature) à l'octet %1 : relu et réécrit")
             .arg(c3->offset)},
        {"receiver kind out of its list", FieldSet<uint8_t>(sample, "C3", offsetof(TCirDataSais, TypRecepteur), 0), all,
         QStringLiteral("C3\ttype de récepteur endommagé (0) à l'octet %1 : repris de l'en-tête de l'enregistrement (5)")
             .arg(c3->offset)},
        {"mark of another circuit", MarkSet(sample, "C7", "C1"), {"C1", "C2", "C3", "C4", "C5", "C6", "C1-2"},
         QStringLiteral("C1\tcircuit en double à l'octet %1 : second enregistrement gardé sous le repère C1-2")
             .arg(c7->offset)},
        {"mark of another circuit in other letters", MarkSet(sample, "C7", "c1"),
         {"C1", "C2", "C3", "C4", "C5", "C6", "C1-2"},
         QStringLiteral("c1\tcircuit en double à l'octet %1 : second enregistrement gardé sous le repère c1-2")
             .arg(c7->offset)},
        {"accented mark of another circuit in other letters", MarkSet(MarkSet(sample, "C6", "É1"), "C7", "é1"),
         {"C1", "C2", "C3", "C4", "C5", "É1", "É1-2"},
         QStringLiteral("é1\tcircuit en double à l'octet %1 : second enregistrement gardé sous le repère é1-2")
             .arg(c7->offset)},
        {"board marked free", BoardFreed(sample, "TGBT"), all,
         QStringLiteral("TGBT\tmarqué libre dans son en-tête : tableau repris")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        log.Clear();
        Open(c.bytes);
        EXPECT_EQ(References(), c.refs);
        // The count of boards tells whether TGBT was taken back in the last case; the circuits
        // alone would not show it.
        EXPECT_EQ(doc->Tableaux().Count(), 2);
        EXPECT_TRUE(doc->RecordRepairs().contains(c.repair)) << doc->RecordRepairs().join('\n').toStdString();
        EXPECT_TRUE(doc->RecordLosses().isEmpty()) << doc->RecordLosses().join('\n').toStdString();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().contains("sans perte")) << shown.front().toStdString();
        EXPECT_TRUE(doc->IsModified());
        // The working copy reads back whole: every record at its place, sound.
        const QByteArray copy = ReadAll(doc->TmpFileName());
        for (const QString& ref : c.refs) {
            const auto slot = CircuitSlot(copy, ref);
            ASSERT_TRUE(slot) << ref.toStdString();
            // Finding the mark is not enough: the entry must carry no damaged type, and the
            // receiver kind in the content must agree with the entry's type.
            EXPECT_EQ(slot->damagedType, 0) << ref.toStdString();
            TRecCir rec{};
            std::memcpy(&rec, copy.constData() + slot->offset, sizeof rec);
            EXPECT_EQ(rec.DataSais.TypRecepteur, slot->type) << ref.toStdString();
        }
        EXPECT_TRUE(BoardSlot(copy, "TGBT"));
    }
}

// A circuit whose header's type names another kind of circuit than its
// content's receiver kind (another receiver, an associated circuit, one of
// a busbar, either way): read by its content, named with both types, the
// header written back in the working copy, nothing lost.
TEST_F(DamagedSample, AHeaderTypeOfAnotherCircuitKindIsReadByTheContentAndNamed)
{
    const QByteArray sample = SampleBytes();
    // The sample's circuits by their receiver kind.
    std::map<int, QString> byKind;
    // emplace keeps the first circuit met of a kind and ignores later ones, so each kind is tested
    // on one circuit.
    for (const char* ref : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
        if (const auto slot = CircuitSlot(sample, QString::fromLatin1(ref)))
            byKind.emplace(slot->type, QString::fromLatin1(ref));
    // The content's kind comes first, then the type put in the header: {3, 11} takes a circuit of
    // kind 3 and makes its header say 11.
    const struct {
        int content, header;
    } cases[] = {{3, 11}, {1, 6}, {3, 12}, {6, 1}, {3, 1}, {1, 10}, {6, 11}, {5, 3}, {2, 12}, {10, 7}};
    int ran = 0;
    for (const auto& c : cases) {
        const auto at = byKind.find(c.content);
        // A kind the sample does not hold is passed over; `ran` counts the rows really tested, so
        // that the test cannot succeed by skipping nearly all of them.
        if (at == byKind.end())
            continue;
        ++ran;
        const QString ref = at->second;
        SCOPED_TRACE(QStringLiteral("%1: content %2, header %3").arg(ref).arg(c.content).arg(c.header).toStdString());
        const auto slot = CircuitSlot(sample, ref);
        ASSERT_TRUE(slot);
        shown.clear();
        log.Clear();
        Open(TypeByteSet(sample, ref, uint8_t(c.header)));
        EXPECT_EQ(References(), QStringList({"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
        const QString repair = QStringLiteral("%1\ttype d'enregistrement endommagé (%2) à l'octet %3 : autre que le type "
                                              "de récepteur de son contenu (%4), relu comme ce dernier")
                                   .arg(ref)
                                   .arg(c.header)
                                   .arg(slot->offset)
                                   .arg(c.content);
        EXPECT_TRUE(doc->RecordRepairs().contains(repair)) << doc->RecordRepairs().join('\n').toStdString();
        EXPECT_TRUE(doc->RecordLosses().isEmpty());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().contains("sans perte")) << shown.front().toStdString();
        EXPECT_TRUE(doc->IsModified());
        const auto repaired = CircuitSlot(ReadAll(doc->TmpFileName()), ref);
        ASSERT_TRUE(repaired);
        EXPECT_EQ(repaired->type, c.content) << "the header written back";
    }
    EXPECT_GE(ran, 5) << "the sample's kinds cover the table";
}

// What cannot be kept is named, and then the repair is not "sans perte".
TEST_F(DamagedSample, ARecordLostIsNamedAndTheRepairSaysSo)
{
    const QByteArray sample = SampleBytes();
    const auto c3 = CircuitSlot(sample, "C3");
    ASSERT_TRUE(c3);
    // An empty mark leaves nothing to list the circuit under, so it is dropped instead of being
    // renamed as a duplicate is.
    Open(MarkSet(sample, "C3", QString()));
    EXPECT_EQ(References(), (QStringList{"C1", "C2", "C4", "C5", "C6", "C7"}));
    const QString lost = QStringLiteral("\tcircuit sans repère à l'octet %1 : écarté").arg(c3->offset);
    EXPECT_TRUE(doc->RecordLosses().contains(lost)) << doc->RecordLosses().join('\n').toStdString();
    // The missing circuit also leaves the counter one too high, which makes a second loss line.
    // The message therefore speaks of 2 lost elements for a single circuit.
    EXPECT_TRUE(doc->RecordLosses().contains("\t6 circuits lus, 7 dans l'en-tête de l'affaire"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown.front().contains("sans perte")) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains("avec des pertes (2 éléments perdus)")) << shown.front().toStdString();
    // The loss line starts with a tab because it has no mark to name; mid(1) drops it before the
    // text is sought in the message.
    EXPECT_TRUE(shown.front().contains(lost.mid(1)));
}

TEST_F(DamagedSample, ATakenBackCircuitIsLiveInTheWorkingCopy)
{
    Open(FreeMarked(SampleBytes(), "C3"));
    // CircuitSlot passes over entries marked free, so it finds C3 only if the header was written
    // back to the file and not just corrected in memory.
    const auto slot = CircuitSlot(ReadAll(doc->TmpFileName()), "C3");
    EXPECT_TRUE(slot) << "C3 is read as a live record from the working copy";
}

// A freed slot is taken back only when the counter leaves no doubt. With 3 counted and 2 live, one
// freed circuit is the missing one; two freed ones leave a choice, so neither is taken. A freed
// copy of a live mark is left alone, as it would make a duplicate.
TEST(ReclaimFreeCircuits, OnlyAClearCaseIsTakenBack)
{
    // Counted: C1, C2, C3; C2 is free in the file.
    const auto file = [](int counted, std::initializer_list<std::pair<const char*, int32_t>> circuits) {
        TProjectFileWriter w;
        // The counter is set apart from the records appended below, so the file can claim more
        // circuits than it holds live.
        w.SetFixedPart(FixedPartWithHistory({counted, 0, 1, 0, 0, 0, 0}));
        w.AppendRecord(BoardRecord("TGBT", ""));
        for (const auto& [ref, libre] : circuits)
            w.AppendRecord(CircuitRecord(ref, "TGBT", 1, libre));
        return w.Data();
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList taken;
    } cases[] = {
        {"the missing circuit", file(3, {{"C1", 0}, {"C2", -1}, {"C3", 0}}), {"C2"}},
        {"counters agree: a freed circuit stays freed", file(2, {{"C1", 0}, {"C2", -1}, {"C3", 0}}), {}},
        {"two candidates for one missing", file(3, {{"C1", 0}, {"C2", -1}, {"C4", -1}, {"C3", 0}}), {}},
        {"a freed copy of a live reference", file(3, {{"C1", 0}, {"C1", -1}, {"C3", 0}}), {}},
        {"a counter too high and no freed circuit", file(4, {{"C1", 0}, {"C2", 0}, {"C3", 0}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRecordCounters counted = ReadInfoCounters(c.bytes);
        TAreaWalk walk = WalkWholeRecordArea(c.bytes, c.bytes.size(), counted, {});
        const size_t freeBefore = std::count_if(walk.entries.begin(), walk.entries.end(), [](auto& e) { return e.free; });
        EXPECT_EQ(ReclaimFreeCircuits(c.bytes, walk, counted), c.taken);
        const size_t freeAfter = std::count_if(walk.entries.begin(), walk.entries.end(), [](auto& e) { return e.free; });
        // The walk is changed along with the returned marks: as many entries must stop being free
        // as there are circuits taken back.
        EXPECT_EQ(freeBefore - freeAfter, size_t(c.taken.size()));
    }
}

TEST(WalkWholeRecordArea, ReadsPastTheCountersAndStopsQuietlyOnLaterDamage)
{
    TProjectFileWriter w;
    // One circuit is counted but two are written, so C2 lies past the counter and before the
    // damage.
    w.SetFixedPart(FixedPartWithHistory({1, 0, 1, 0, 0, 0, 0}));
    w.AppendRecord(BoardRecord("TGBT", ""));
    w.AppendRecord(CircuitRecord("C1", "TGBT", 1));
    w.AppendRecord(CircuitRecord("C2", "TGBT", 1));
    QByteArray bytes = w.Data() + QByteArray(20, 'x'); // damage after every counted record
    int asked = 0;
    // Returning false refuses to go on past damage, so a walk that asks must fail. `asked` shows
    // whether the question was put at all.
    const auto policy = [&](int64_t) {
        ++asked;
        return false;
    };
    const TRecordCounters counted = ReadInfoCounters(bytes);
    EXPECT_EQ(WalkRecordArea(bytes, bytes.size(), counted, policy).read.nbCirs, 1);
    const TAreaWalk whole = WalkWholeRecordArea(bytes, bytes.size(), counted, policy);
    EXPECT_EQ(whole.read.nbCirs, 2);
    EXPECT_TRUE(whole.streamError);
    // Covers both walks: the first stopped at the counter, the second met the damage after all
    // counted records and only noted it in streamError.
    EXPECT_EQ(asked, 0);
    // Damage before a counted record still asks.
    TRecordCounters more = counted;
    // With 3 counted and 2 readable, the same damage now stands where a counted record is due: the
    // policy is asked once, refuses, and the walk throws.
    more.nbCirs = 3;
    EXPECT_THROW(WalkWholeRecordArea(bytes, bytes.size(), more, policy), EFerFile);
    EXPECT_EQ(asked, 1);
}

} // namespace
