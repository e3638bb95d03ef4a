/*
 * Runs a project window's record writer against a small working copy on disk and checks where
 * WriteAff puts a record, what it hands to the undo recorder, and how the lists, free slots and
 * counters follow. Each test starts from a file holding just the fixed part, in the state
 * tsOperational. Several switch to tsInitialize while they prepare old records or index items,
 * then switch back before the write under test. A fake recorder stands in for the undo journal,
 * and a dialog hook collects the messages shown.
 */
#include "projectwindow/mdi_child.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/log_dial.h"
#include "document/project_file_container.h"
#include "document/project_window_routines.h"
#include "records/rec_cir.h"
#include "project_fixture.h"
#include "platform/testing/test_application.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Records what the writer asks of the undo journal.
class TFakeUndo : public TUndoRecorder {
public:
    bool actif = true;
    TItemToDel pending;
    struct Entry {
        int32_t size;
        uint16_t type;
        int32_t offset;
    };
    std::vector<Entry> entries;
    // The addFile flag of each ComputeNewRec call: true for a record appended to the file, false
    // for one that reuses a slot.
    std::vector<bool> newRecAppend;
    int escapes = 0;
    QByteArray buffer;

    bool UndoActif(uint16_t typUndo) const override { return actif && typUndo != 0; }
    TItemToDel ItemToDel() const override { return pending; }
    void SetItemToDel(const TItemToDel& item) override { pending = item; }
    // Reads from the file's current position, so the writer must have moved to the record before
    // the call. The buffer keeps the bytes of the last call alone.
    int32_t ChargeBufUndo(QFile& file, int32_t size) override
    {
        buffer = file.read(size);
        return static_cast<int32_t>(buffer.size());
    }
    // Changes the type in place and returns a different size for each case, so a test can see from
    // the journal entry that the writer used both results: a reused slot must give an entry of
    // size 61.
    int32_t ComputeNewRec(uint16_t& typUndo, bool addFile, const void*) override
    {
        newRecAppend.push_back(addFile);
        typUndo = static_cast<uint16_t>(typUndo + 7);
        return addFile ? 52 : 61;
    }
    bool WriteUndoEntry(int32_t size, uint16_t typUndo, int32_t offset) override
    {
        entries.push_back({size, typUndo, offset});
        return true;
    }
    void EscapeUndo() override { ++escapes; }
};

struct MdiChildFixture : ::testing::Test {
    // Declared before the window, so the window is destroyed before the folder that holds its
    // working copy is removed.
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> child;
    QStringList shown;

    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        // Answers OK at once so that no dialog waits for a user, and keeps the text for the test
        // to compare. The handler captures this fixture, which is why TearDown resets the hook.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction + QStringLiteral("\r\n") + s.content);
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        child = std::make_unique<TMDIChild>();
        child->SetTmpFileName(dir.filePath("afr.tmp"));
        child->SetDocState(tsOperational);
        // The file object is local to SetUp: its destructor flushes and closes it, so the fixed
        // part is on disk before the test body runs.
        QFile f(child->TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(MakeFixedPart({}));
    }
    void TearDown() override { platform::DialogTestHook::reset(); }

    // Opens the file by itself, so it sees what the window has really passed on to the file, not
    // what it may still hold.
    QByteArray FileBytes() const
    {
        QFile f(child->TmpFileName());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // The same type goes into the header and the receiver field; a test that needs them to differ
    // changes the header afterwards.
    static TRecCir Circuit(const QString& rep, uint8_t type = 2)
    {
        TRecCir c{};
        c.DebR = MakeDebRec(type);
        c.DataSais.RepCir.setText(rep);
        c.DataSais.TypRecepteur = type;
        return c;
    }
};

} // namespace

TEST_F(MdiChildFixture, ShortWorkingCopyReadFails)
{
    QFile f(child->TmpFileName());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("kW5", 3);
    f.close();
    TCertify cert;
    // Filled with 0xAA first, so that a zero found later must have been put there by the failed
    // read and cannot be left over.
    std::memset(&cert, 0xAA, sizeof cert);
    EXPECT_FALSE(child->ReadAff(&cert, sizeof cert, 0));
    // The three bytes in the file are the low ones of the little-endian signature; the mask drops
    // the fourth.
    EXPECT_EQ(cert.Signature & 0xFFFFFF, 'k' | ('W' << 8) | ('5' << 16)); // partly read, rest zero
    EXPECT_EQ(cert.OrgIndice, 0);
    EXPECT_FALSE(child->AffIsOpen());
}

TEST_F(MdiChildFixture, ItemWriteOutsideTheRecordAreaIsReportedAndAppended)
{
    const TRecCir c = Circuit("C1");
    // With an undo type, an offset of -1 or one inside the fixed part is reported, yet the record
    // is not lost: it goes to the end and its full size is returned.
    EXPECT_EQ(child->WriteAff(&c, sizeof c, -1, kUndoCir), int32_t(sizeof c));
    EXPECT_EQ(shown, QStringList{"Erreur de flux"});
    EXPECT_EQ(FileBytes().size(), kFixedPartSize + int(sizeof c));
    EXPECT_TRUE(child->AffModified());
    shown.clear();
    EXPECT_EQ(child->WriteAff(&c, sizeof c, 100, kUndoCir), int32_t(sizeof c)); // inside the fixed part
    EXPECT_EQ(shown, QStringList{"Erreur de flux"});
    // The bytes at offset 100 are still zero, so the refused offset left the fixed part untouched.
    EXPECT_EQ(FileBytes().mid(100, 9), QByteArray(9, '\0'));
    shown.clear();
    // Without an undo type, -1 is a plain request to append, so no message comes. Three records
    // now follow the fixed part.
    EXPECT_GT(child->WriteAff(&c, sizeof c, -1, kUndoNone), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(FileBytes().size(), kFixedPartSize + 3 * int(sizeof c));
}

TEST_F(MdiChildFixture, RecordOfUnknownTypeIsNotWritten)
{
    const TRecCir c = Circuit("C1", 29);
    // Refused before anything changes: 0 is returned, the file keeps its size and the project is
    // not marked as modified.
    EXPECT_EQ(child->WriteAff(&c, sizeof c, kFixedPartSize, kUndoCir), 0);
    EXPECT_EQ(shown, QStringList{"Erreur sur le type d'enregistrement"});
    EXPECT_EQ(FileBytes().size(), kFixedPartSize);
    EXPECT_FALSE(child->AffModified());
}

TEST_F(MdiChildFixture, FirstJournaledWriteOfANewRecordIsACreation)
{
    TFakeUndo undo;
    child->SetUndoRecorder(&undo);
    // A circuit created in a reused slot: its item says Nouveau.
    const TRecCir old = Circuit("OLD");
    child->SetDocState(tsInitialize);
    child->WriteAff(&old, sizeof old, -1, kUndoNone);
    child->SetDocState(tsOperational);
    // The base class's Add is named explicitly to get a bare item, whose name, offset and Nouveau
    // flag the test then sets by hand.
    TIdx* item = child->Circuits().TAfrListItems::Add();
    item->Repere.setText("C1");
    item->IdxSeek = kFixedPartSize;
    item->Nouveau = true;
    const TRecCir c = Circuit("C1");
    child->WriteAff(&c, sizeof c, kFixedPartSize, kUndoCir);
    // The record's entry, then the information record's (its counters changed).
    ASSERT_EQ(undo.entries.size(), 2u);
    EXPECT_EQ(undo.entries[1].type, kUndoInfos);
    undo.entries.pop_back();
    EXPECT_EQ(undo.entries[0].type, kUndoNewCir);
    EXPECT_EQ(undo.entries[0].size, 61);
    // The slot already lies within the file, so this creation is not an append.
    EXPECT_EQ(undo.newRecAppend, std::vector<bool>{false});
    // The first journaled write clears the flag; otherwise the next write would be recorded as a
    // second creation.
    EXPECT_FALSE(item->Nouveau);
    // The second write journals the old bytes.
    child->WriteAff(&c, sizeof c, kFixedPartSize, kUndoCir);
    // One entry remained and one was added: the counters did not change this time, so no
    // information record follows.
    ASSERT_EQ(undo.entries.size(), 2u);
    EXPECT_EQ(undo.entries[1].type, kUndoCir);
    EXPECT_EQ(undo.entries[1].size, int32_t(sizeof c));
    // The journaled bytes hold the C of "C1", stored as a two-byte character, and not the O of
    // "OLD": they are what the first write left.
    EXPECT_EQ(undo.buffer.mid(9 + 52, 2), QByteArray("C\0", 2));
}

TEST_F(MdiChildFixture, AppendedRecordGetsACreationEntry)
{
    TFakeUndo undo;
    child->SetUndoRecorder(&undo);
    const TRecCir c = Circuit("C7");
    child->WriteAff(&c, sizeof c, kFixedPartSize, kUndoCir); // at the end: appended
    // No item was added to a list, so the counters stay the same and the record's own entry stands
    // alone.
    ASSERT_EQ(undo.entries.size(), 1u);
    EXPECT_EQ(undo.newRecAppend, std::vector<bool>{true});
    EXPECT_EQ(undo.entries[0].offset, kFixedPartSize);
}

TEST_F(MdiChildFixture, FreeSlotHeaderJournalsTheWholeRecordOfAPendingDeletion)
{
    TFakeUndo undo;
    child->SetUndoRecorder(&undo);
    const TRecCir c = Circuit("C1");
    child->SetDocState(tsInitialize);
    child->WriteAff(&c, sizeof c, -1, kUndoNone);
    child->SetDocState(tsOperational);
    // While a deletion is pending, writing the bare header of the freed slot must journal the full
    // old record, since undoing the deletion needs more than its header.
    undo.pending = {1, 8};
    const TDebRec h = MakeDebRec(2, -1);
    child->WriteAff(&h, sizeof h, kFixedPartSize, kUndoLibre);
    ASSERT_EQ(undo.entries.size(), 1u);
    EXPECT_EQ(undo.entries[0].size, kSizeRecCir);
}

TEST_F(MdiChildFixture, CountersFollowTheListsAfterAWrite)
{
    // The counters are taken from the lengths of the lists, not from the record written: the board
    // counts as 1 although no board record is written.
    child->Circuits().TAfrListItems::Add();
    child->Tableaux().TAfrListItems::Add();
    const TRecCir c = Circuit("C1");
    child->WriteAff(&c, sizeof c, -1, kUndoCir);
    const auto counters = ReadInfoCounters(FileBytes());
    EXPECT_EQ(counters.nbCirs, 1);
    EXPECT_EQ(counters.nbTabs, 1);
}

TEST_F(MdiChildFixture, WritesGoToTheSavedFileWhileStoring)
{
    QFile target(dir.filePath("saved.afr"));
    ASSERT_TRUE(target.open(QIODevice::ReadWrite));
    child->SetFileAfr(&target);
    child->SetDocState(tsStoring);
    // The length is given because the chunk contains zero bytes, at the first of which the
    // constructor would otherwise stop.
    const QByteArray chunk("payloadQMI\0\x12\0\0\0", 14);
    EXPECT_EQ(child->WriteAff(chunk.constData(), chunk.size(), -1, kUndoNone), chunk.size());
    EXPECT_EQ(target.size(), chunk.size());
    EXPECT_EQ(FileBytes().size(), kFixedPartSize);
}

TEST_F(MdiChildFixture, MajTabCirMajFindsCircuitsAndAssociatedCircuits)
{
    child->SetDocState(tsInitialize);
    // The test writes no records at these offsets; they just give each index item a distinct
    // place.
    int32_t offset = kFixedPartSize + 1000;
    for (auto name : {"C1", "C2", "C3"}) {
        TRecCir c = Circuit(name);
        child->Circuits().Add(child->Circuits().Count() + 1, offset += kSizeRecCir, c);
    }
    for (auto name : {"A1", "A2"}) {
        TRecCir c = Circuit(name, kRecCirAss);
        c.DataSais.TabAmont.setText("TD1");
        child->CircuitsAsso().Add(child->CircuitsAsso().Count() + 1, offset += kSizeRecCir, c);
    }
    child->SetDocState(tsOperational);
    TRecCir a = Circuit("A9", kRecCirAss);
    a.DataSais.TabAmont.setText("TD2");
    const int32_t seekOfFirst = child->CircuitsAsso().GetIdx(1)->IdxSeek;
    // Indexes above 32767 address the associated circuits: 32768 - 32767 = 1, the first one. Its
    // name and board are replaced, while its offset in the file must stay.
    EXPECT_EQ(child->MajTabCirMaj(32768, a), 2); // the first associated circuit, refreshed
    EXPECT_EQ(child->CircuitsAsso().GetIdx(1)->Repere.text(), "A9");
    EXPECT_EQ(child->CircuitsAsso().GetIdx(1)->Cir.TabAmont.text(), "TD2");
    EXPECT_EQ(child->CircuitsAsso().GetIdx(1)->IdxSeek, seekOfFirst);
    TRecCir c2 = Circuit("C2", 7);
    c2.DataSais.TabAmont.setText("TGBT");
    // With index 0 the circuit is found by its name. The 3 returned is not its place in the list,
    // which is 2; the same 3 comes back below when nothing is found.
    EXPECT_EQ(child->MajTabCirMaj(0, c2), 3);
    EXPECT_EQ(child->Circuits().GetIdx(2)->Cir.TabAmont.text(), "TGBT");
    EXPECT_EQ(child->Circuits().GetIdx(2)->Recept, 7);
    TRecCir none = Circuit("NONE");
    EXPECT_EQ(child->MajTabCirMaj(0, none), 3);
    // This asks for the ninth associated circuit where there are two, so nothing is refreshed.
    EXPECT_EQ(child->MajTabCirMaj(32767 + 9, a), 3); // no such associated circuit
}

TEST_F(MdiChildFixture, NewRecordTakesAFreeSlotAndItsFirstWriteIsACreation)
{
    TFakeUndo undo;
    child->SetUndoRecorder(&undo);
    child->SetDocState(tsInitialize);
    TRecCir old = Circuit("OLD", 3);
    child->WriteAff(&old, sizeof old, -1, kUndoNone);
    // The old record had type 3 and the new one has type 2; the slot can be reused because
    // circuits share one size.
    child->ListeLibre().MajIdx(old.DebR, kFixedPartSize, tcl_Add);
    child->SetDocState(tsOperational);
    TRecCir c = Circuit("C1", 2);
    c.DebR.tRec = 0; // stamped by the list from the receiver type
    child->Circuits().MajIdx(1, 0, &c);
    const TIdx* item = child->Circuits().GetIdx(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IdxSeek, kFixedPartSize);
    EXPECT_TRUE(item->Nouveau);
    EXPECT_EQ(c.DebR.tRec, 2);
    EXPECT_TRUE(HasRecordSignature(c.DebR));
    EXPECT_EQ(child->ListeLibre().Count(), 0);
    // The lookup is in lower case although the circuit is named C1: the dictionary ignores case.
    EXPECT_TRUE(child->Circuits().Dic().ItemExists("c1"));
    // Drops whatever taking the slot journaled, so that the first entry below belongs to the
    // circuit's own write.
    undo.entries.clear();
    child->WriteAff(&c, sizeof c, item->IdxSeek, kUndoCir);
    ASSERT_FALSE(undo.entries.empty());
    EXPECT_EQ(undo.entries[0].type, kUndoNewCir);
    EXPECT_FALSE(item->Nouveau);
}

TEST_F(MdiChildFixture, OlderFileVersion)
{
    struct Case {
        uint8_t v, r, i;
        bool older;
    };
    // The limit is 5.16: the version decides first, then the revision. So 4.20 is older despite
    // its higher revision, 6.0 is not despite its lower one, and 5.15 stays older even with index
    // 9.
    const Case cases[] = {{5, 16, 0, false}, {5, 15, 9, true}, {4, 20, 0, true}, {6, 0, 0, false}, {5, 17, 0, false}};
    for (const auto& c : cases) {
        child->FAutentic.Version = c.v;
        child->FAutentic.Revision = c.r;
        child->FAutentic.Indice = c.i;
        EXPECT_EQ(child->IsOlderFileVersion(), c.older) << int(c.v) << "." << int(c.r) << "." << int(c.i);
    }
}

TEST_F(MdiChildFixture, TraceLinesInDebugMode)
{
    struct Log : TLogDial {
        bool Warning(const QString& ref, const QString& msg, int help, TMsgDlgType type) override
        {
            EXPECT_EQ(help, 0);
            EXPECT_EQ(type, mtTrace);
            // Joins both arguments with a bar so that one string shows them: the first ends with a
            // tab, the second is the number after the bar.
            lines << ref + "|" + msg;
            return true;
        }
        QStringList lines;
    } log;
    child->SetLogDial(&log);
    child->SetInDebug(true);
    const TRecCir c = Circuit("C1", 3);
    child->WriteAff(&c, sizeof c, kFixedPartSize, kUndoCir);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].startsWith(QString("Ecriture : ").leftJustified(25) + "\tEclairage C1___"));
    EXPECT_TRUE(log.lines[0].endsWith("\t|37488"));
    // With this flag set, Warning still returns true but the line does not reach the log, which
    // keeps its single entry.
    child->FIgnorerAlerte = true;
    EXPECT_TRUE(child->Warning("C1", "dropped", 0, mtWarning));
    EXPECT_EQ(log.lines.size(), 1);
}

TEST_F(MdiChildFixture, OpenedProjectReusesItsFreeSlot)
{
    // A saved project is opened: its free slot is chained again and the next
    // new circuit takes it instead of growing the working copy.
    const auto p = BuildFixtureProject(true);
    const auto container = ReadProjectContainer(p.file, {});
    {
        QFile f(child->TmpFileName());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Keeps the file up to the end of the record area, so that a record appended by mistake
        // would show as a larger file.
        f.write(p.file.left(container.chunks.recordAreaEnd));
    }
    child->SetDocState(tsInitialize);
    for (const auto& e : container.area.entries)
        if (e.free)
            child->ListeLibre().MajIdx(e.header, e.offset, tcl_Add);
    child->SetDocState(tsOperational);
    EXPECT_FALSE(child->AffModified());
    // Read before the slot is asked for, because taking the first slot moves libre1.
    const int32_t freeSlot = child->ListeLibre().libre1;
    const int32_t at = child->ListeLibre().GetRecLibre(MakeDebRec(4), 4);
    EXPECT_EQ(at, freeSlot);
    const TRecCir c = Circuit("C99", 4);
    EXPECT_GT(child->WriteAff(&c, sizeof c, at, kUndoCir), 0);
    // The write filled the free slot in place: the size is unchanged, and the list is empty since
    // GetRecLibre already took the slot out.
    EXPECT_EQ(FileBytes().size(), container.chunks.recordAreaEnd);
    EXPECT_EQ(child->ListeLibre().Count(), 0);
}

TEST(ProjectWindowRoutines, SharedRootAndSmallRoutines)
{
    // The application object must exist before the widgets below are created.
    platform::test_support::app();
    const QString root = GetTempPathForAfr();
    EXPECT_TRUE(root.endsWith(QDir::separator()));
    EXPECT_TRUE(root.contains("Pravelo "));
    EXPECT_TRUE(QDir(root).exists());
    EXPECT_EQ(GetTempPathForAfr(), root);
    QTabWidget pages;
    auto* a = new QWidget;
    a->setObjectName("TabInfos");
    auto* b = new QWidget;
    b->setObjectName("TabNotes");
    pages.addTab(a, "a");
    pages.addTab(b, "b");
    EXPECT_EQ(GetPageIndexByName(&pages, "tabnotes"), 1);
    // An unknown name gives 0, which is also the index of the first page, so the result alone does
    // not tell a caller that the page is missing.
    EXPECT_EQ(GetPageIndexByName(&pages, "none"), 0);
    std::unique_ptr<TRecInfo> info(NewRecInfo());
    // A GUID in text form has 36 characters, plus the two braces.
    EXPECT_EQ(info->GUID.size(), 38);
    EXPECT_TRUE(info->GUID.startsWith('{'));
    EXPECT_EQ(info->ID_CIR, 0);
    EXPECT_EQ(StateChangeText("C1", EtatCalculLabel(false), EtatCalculLabel(true)), "C1  (Non calculé -> Calculé)");
    EXPECT_EQ(OuiNonLabel(true), "Oui");
    EXPECT_EQ(EtatVerifLabel(false), "Non vérifié");
}
