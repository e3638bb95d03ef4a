/*
 * Verifies that undoing journaled actions puts a project back exactly as it was, both the file and
 * the lists held in memory. An action is whatever is written between BeginUndo and EndUndo;
 * HandleUndoMessage(n) then takes back the n + 1 latest actions, newest first. Deleted records
 * leave their slots in a chain of free slots, ListeLibre, and later records reuse them, so many
 * tests force a reuse before undoing. Take gives the snapshot that states are compared with. The
 * last two tests change the project with the journal disabled, so that an undo meets a slot that
 * now holds something else.
 */
#include "undo_fixture.h"

#include "document/record_write_batch.h"

#include <QFile>

using namespace fer;
using namespace fer::undotest;

namespace {

// Positions start at 1 and 0 means not found. They shift when a record is deleted, so the tests
// look a record up by name again instead of keeping its position.
int Find(TAfrListItems& list, const QString& rep) { return list.NoItem(rep); }

} // namespace

// states[0] is the empty project and states[k] the project after action k. Undoing action k must
// therefore give states[k - 1], checked after every single undo, so the first action that is badly
// restored is the one reported.
TEST_F(ProjectFixture, UndoGivesBackEveryStateOfASeriesOfEdits)
{
    std::vector<Snapshot> states{Take()};
    // An ASSERT that fails inside edit returns from edit only, so EndUndo still closes the action
    // and a state is still recorded; the journal count and the number of states stay in step.
    auto step = [&](const QString& name, auto&& edit) {
        undo->BeginUndo(name);
        edit();
        undo->EndUndo();
        states.push_back(Take());
    };
    TRecordStore store = Store();
    TAfrListItems& cirs = window->Circuits();
    TAfrListItems& tabs = window->Tableaux();

    step("Nouveau tableau", [&] { ASSERT_GT(Add(Board("TGBT", "")), 0); });
    step("Nouveau circuit", [&] { ASSERT_GT(Add(Circuit("C1", "TGBT")), 0); });
    step("Nouveau circuit", [&] { ASSERT_GT(Add(Circuit("C2", "TGBT", 6)), 0); });
    step("Nouveau tableau", [&] { ASSERT_GT(Add(Board("TD1", "C2")), 0); });
    step("Modifier", [&] {
        TRecCir c{};
        ASSERT_TRUE(store.ReadRecord(cirs, Find(cirs, "C1"), &c));
        c.DataSais.Longueur = 42.5f;
        c.DataSais.RepCir.setText("C1bis");
        // The item still carries the old name until this write, so the position is looked up as C1
        // although the record already says C1bis.
        ASSERT_TRUE(store.WriteRecord(cirs, Find(cirs, "C1"), &c));
    });
    step("Supprimer", [&] { ASSERT_TRUE(store.DeleteRecord(cirs, Find(cirs, "C1bis"))); });
    step("Nouveau circuit", [&] {
        // C1bis's slot is the only free one at this point. It is noted before the creation, which
        // takes it out of the chain.
        const int32_t slot = window->ListeLibre().Items(1).Position;
        const int i = Add(Circuit("C3", "TD1"));
        ASSERT_GT(i, 0);
        EXPECT_EQ(cirs.GetIdx(i)->IdxSeek, slot) << "the free slot is taken";
    });
    step("Déplacer", [&] {
        TRecCir c{};
        ASSERT_TRUE(store.ReadRecord(cirs, Find(cirs, "C3"), &c));
        c.DataSais.TabAmont.setText("TGBT");
        ASSERT_TRUE(store.WriteRecord(cirs, Find(cirs, "C3"), &c));
    });
    step("Supprimer", [&] {
        ASSERT_TRUE(store.DeleteRecord(cirs, Find(cirs, "C3")));
        ASSERT_TRUE(store.DeleteRecord(tabs, Find(tabs, "TD1")));
        ASSERT_TRUE(store.DeleteRecord(cirs, Find(cirs, "C2")));
    });
    // Three deletions in one action free two circuit slots and one board slot. C4, C5 and TD2 then
    // use them all, which is why the count is back to 0 below.
    ASSERT_EQ(window->ListeLibre().Count(), 3);
    step("Nouveau circuit", [&] { ASSERT_GT(Add(Circuit("C4", "TGBT")), 0); }); // first slot of the chain
    step("Nouveau circuit", [&] { ASSERT_GT(Add(Circuit("C5", "TGBT")), 0); }); // a later slot: relinks
    step("Nouveau tableau", [&] { ASSERT_GT(Add(Board("TD2", "C5")), 0); });
    ASSERT_EQ(window->ListeLibre().Count(), 0);
    step("Renommer tableau", [&] {
        TRecTab t{};
        ASSERT_TRUE(store.ReadRecord(tabs, Find(tabs, "TD2"), &t));
        t.TabData.RepTab.setText("TD3");
        ASSERT_TRUE(store.WriteRecord(tabs, Find(tabs, "TD2"), &t));
    });

    const int actions = int(states.size()) - 1;
    ASSERT_EQ(undo->Journal().Count(), actions);
    for (int k = actions; k > 0; --k) {
        undo->HandleUndoMessage(0);
        ASSERT_EQ(Take(), states[k - 1]) << "after undoing action " << k;
    }
    EXPECT_EQ(undo->Journal().Count(), 0);
    // An undo that meets a problem shows a message, so a silent run is part of the expected
    // result.
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    EXPECT_EQ(window->DocState(), tsOperational);
}

// The second write of a record in the batch finds the first one still in memory. The journal must
// then keep enough for the undo to reach the state before the batch, not the length of 10 left by
// the first pass.
TEST_F(ProjectFixture, RecordsWrittenTwiceInAJournaledBatchStayInMemoryUntilItsEndAndUndoGivesThemBack)
{
    ASSERT_GT(Add(Board("TGBT", "")), 0);
    ASSERT_GT(Add(Circuit("C1", "TGBT")), 0);
    ASSERT_GT(Add(Circuit("C2", "TGBT")), 0);
    const Snapshot before = Take();
    // Opens the file through a handle of its own, so it sees only what has reached the disk and
    // not the records held back by the batch.
    const auto fileBytes = [&] {
        QFile f(window->TmpFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray onDisk = fileBytes();
    TRecordStore store = Store();
    TAfrListItems& cirs = window->Circuits();
    undo->BeginUndo("Calcul");
    {
        // The object's lifetime is the batch: records are kept in memory until the closing brace
        // destroys it. The block must end before the file is compared again.
        const TRecordWriteBatch batch;
        // Each circuit written twice, as a run writes a circuit and then the
        // board it feeds: the second write journals what the first one kept.
        for (const float length : {10.0f, 20.0f})
            for (const char* rep : {"C1", "C2"}) {
                TRecCir c{};
                ASSERT_TRUE(store.ReadRecord(cirs, cirs.NoItem(rep), &c));
                c.DataSais.Longueur = length;
                ASSERT_TRUE(store.WriteRecord(cirs, cirs.NoItem(rep), &c));
            }
        EXPECT_EQ(fileBytes(), onDisk) << "nothing reaches the file during the batch";
        TRecCir c{};
        ASSERT_TRUE(store.ReadRecord(cirs, cirs.NoItem("C2"), &c));
        EXPECT_EQ(c.DataSais.Longueur, 20.0f) << "read as last written";
    }
    undo->EndUndo();
    EXPECT_NE(fileBytes(), onDisk) << "the batch's end writes the records";
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
}

TEST_F(ProjectFixture, UndoingSeveralActionsAtOnce)
{
    const Snapshot start = Take();
    for (const char* rep : {"TGBT", "TD1", "TD2"}) {
        undo->BeginUndo("Nouveau tableau");
        Add(Board(rep, ""));
        undo->EndUndo();
    }
    undo->BeginUndo("Supprimer");
    // Position 2 is TD1, the second board created.
    Store().DeleteRecord(window->Tableaux(), 2);
    undo->EndUndo();
    // The argument counts from 0, the latest action. 3 takes back the deletion and then the three
    // creations; the order matters, since TD1 has to exist again before its creation can be
    // undone.
    undo->HandleUndoMessage(3); // 4 actions
    EXPECT_EQ(Take(), start);
}

// Creations of busbar trunkings, revision indices and UPS units in reused slots
// leave the lists and the free chain as they were once undone.
TEST_F(ProjectFixture, UndoCreationsOfEveryKindInReusedSlots)
{
    TRecordStore store = Store();
    auto kan = [](const QString& rep) {
        TRecKan k{};
        k.KanData.RepKan.setText(rep);
        return k;
    };
    auto indice = [](const QString& ind) {
        TRecIndice r{};
        r.Data.Indice.setText(ind);
        return r;
    };
    auto asi = [](const QString& guid) {
        TRecASI a{};
        a.AsiData.GUIDTab.setText(guid);
        a.AsiData.RepTab.setText("TGBT");
        return a;
    };
    auto route = [](const QString& a, const QString& b) {
        TRecChem r{};
        r.ChemData.Tenant.setText(a);
        r.ChemData.Aboutissant.setText(b);
        return r;
    };
    // One action creates two records of each of the four kinds, and the next deletes the first of
    // each. The second records keep the freed slots away from the end of the file, so there are
    // four holes to reuse.
    undo->BeginUndo("Création");
    {
        TRecKan k1 = kan("K1"), k2 = kan("K2");
        store.AddRecord(window->KanaPrefs(), &k1);
        store.AddRecord(window->KanaPrefs(), &k2);
        TRecIndice a = indice("A"), b = indice("B");
        store.AddRecord(window->Indices(), &a);
        store.AddRecord(window->Indices(), &b);
        TRecASI u1 = asi("{1}"), u2 = asi("{2}");
        store.AddRecord(window->AsiList(), &u1);
        store.AddRecord(window->AsiList(), &u2);
        TRecChem r1 = route("TGBT", "TD1"), r2 = route("TGBT", "TD2");
        store.AddRecord(window->Chemins(), &r1);
        store.AddRecord(window->Chemins(), &r2);
    }
    undo->EndUndo();
    undo->BeginUndo("Suppression");
    store.DeleteRecord(window->KanaPrefs(), 1);
    store.DeleteRecord(window->Indices(), 1);
    store.DeleteRecord(window->AsiList(), 1);
    store.DeleteRecord(window->Chemins(), 1);
    undo->EndUndo();
    const Snapshot beforeReuse = Take();
    ASSERT_EQ(window->ListeLibre().Count(), 4);

    // Each round creates one record, which takes the chain from 4 free slots to 3, and undoes it.
    // The project is then back at beforeReuse, so the rounds do not depend on each other.
    for (int kind = 0; kind < 4; ++kind) {
        undo->BeginUndo("Reprise");
        switch (kind) {
        case 0: {
            TRecKan k = kan("K3");
            ASSERT_GT(store.AddRecord(window->KanaPrefs(), &k), 0);
            break;
        }
        case 1: {
            TRecIndice i = indice("C");
            ASSERT_GT(store.AddRecord(window->Indices(), &i), 0);
            break;
        }
        case 2: {
            TRecASI u = asi("{3}");
            ASSERT_GT(store.AddRecord(window->AsiList(), &u), 0);
            break;
        }
        case 3: {
            TRecChem r = route("TD1", "TD2");
            ASSERT_GT(store.AddRecord(window->Chemins(), &r), 0);
            break;
        }
        }
        undo->EndUndo();
        EXPECT_EQ(window->ListeLibre().Count(), 3);
        undo->HandleUndoMessage(0);
        EXPECT_EQ(Take(), beforeReuse) << "kind " << kind;
    }
    // Undoes the two remaining actions, the deletions and then the creations. The file must shrink
    // to its fixed part, with no leftover free slots.
    undo->HandleUndoMessage(1);
    EXPECT_EQ(window->AfrFileSize(), kFixedPartSize);
    EXPECT_EQ(window->KanaPrefs().Count() + window->Indices().Count() + window->AsiList().Count() +
                  window->Chemins().Count() + window->ListeLibre().Count(),
              0);
}

TEST_F(ProjectFixture, SavingEmptiesTheJournal)
{
    undo->BeginUndo("Nouveau tableau");
    Add(Board("TGBT", ""));
    undo->EndUndo();
    ASSERT_TRUE(undo->Journal().AsUndo());
    // Emptying the journal does not touch the project. An undo request that then finds nothing to
    // undo must leave it unchanged as well.
    undo->Journal().ClearUndo();
    EXPECT_FALSE(undo->Journal().AsUndo());
    const Snapshot s = Take();
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), s);
}

// A record made outside any action (a new project, a read) survives the undo of
// a later action that rewrote it.
TEST_F(ProjectFixture, UndoOfARewriteKeepsARecordMadeOutsideTheAction)
{
    // Added before BeginUndo, so no action knows of this board's creation; undoing the rewrite
    // must bring back its old content and not remove it.
    Add(Board("TGBT", ""));
    const Snapshot before = Take();
    undo->BeginUndo("Modifier");
    TRecTab t{};
    TRecordStore store = Store();
    ASSERT_TRUE(store.ReadRecord(window->Tableaux(), 1, &t));
    t.TabData.PtTab.setText("Local 1");
    ASSERT_TRUE(store.WriteRecord(window->Tableaux(), 1, &t));
    undo->EndUndo();
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

// A supply lives both in the file and in FNormale, and undo must refresh the second from the
// first. With a rate of 2 the 100 shown is stored as 50, so a reload without conversion would show
// 50 instead of 100.
TEST_F(ProjectFixture, UndoOfASupplyWriteGivesBackTheSupplyInMemory)
{
    window->FOptCalc.OptCalc.MonnaieTauxConv = 2.0f;
    window->FNormale = TSource::CreateNormale();
    window->FNormale->FData.Repere.setText("TR1");
    window->FNormale->FData.PrixGen = 100.0f; // display currency
    ASSERT_TRUE(window->EcritSource(true));
    // Read back so that the object in memory starts out equal to the file.
    ASSERT_TRUE(window->LitSource(true));
    undo->BeginUndo("Saisie source");
    window->FNormale->FData.PrixGen = 500.0f;
    window->FNormale->FRecSelectiviteHT.IkHT = 12.5f;
    window->EcritSource(true);
    undo->EndUndo();
    undo->HandleUndoMessage(0);
    EXPECT_FLOAT_EQ(window->FNormale->FData.PrixGen, 100.0f);
    EXPECT_FLOAT_EQ(window->FNormale->FRecSelectiviteHT.IkHT, 0.0f);
    EXPECT_EQ(window->FNormale->FData.Repere.text(), "TR1");
}

// Deleting TGBT moves TD2 from position 3 to 2, and undo moves it back to 3. Keeping the number 2
// would silently make TD1 the current board, so the name in FCurDistrib decides.
TEST_F(ProjectFixture, CurrentDistributionIsFoundAgainByName)
{
    Add(Board("TGBT", ""));
    Add(Board("TD1", ""));
    Add(Board("TD2", ""));
    window->SetCurTabIdx({3, kRecTab});
    undo->BeginUndo("Supprimer");
    Store().DeleteRecord(window->Tableaux(), 1);
    undo->EndUndo();
    window->SetCurTabIdx({2, kRecTab}); // TD2 is now second
    ASSERT_EQ(window->FCurDistrib.FName, "TD2");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(window->CurTabIdx().IdxDist, 3);
    EXPECT_EQ(window->FCurDistrib.FName, "TD2");
}

namespace {

// Reads the bytes at a file offset without going through the list, so it shows what a slot really
// holds whatever the index items say.
QString RepAt(TMDIChild& window, int32_t offset)
{
    TRecCir c{};
    window.ReadAff(&c, sizeof c, offset);
    return c.DataSais.RepCir.text();
}

} // namespace

// The slot of a deleted record went to another record outside the journal
// (undo disabled): undoing the deletion must not write over that record.
TEST_F(ProjectFixture, UndoOfADeletionKeepsARecordThatTookItsSlotSince)
{
    TRecordStore store = Store();
    TAfrListItems& cirs = window->Circuits();
    ASSERT_GT(Add(Circuit("C1", "TGBT")), 0);
    ASSERT_GT(Add(Circuit("C2", "TGBT")), 0);
    const int32_t slot = cirs.GetIdx(1)->IdxSeek;
    undo->BeginUndo("Supprimer");
    ASSERT_TRUE(store.DeleteRecord(cirs, 1));
    undo->EndUndo();
    // While undo is disabled, C3 enters C1's former slot without a trace in the journal.
    undo->Journal().BeginDisableUndo();
    const int c3 = Add(Circuit("C3", "TGBT"));
    undo->Journal().EndDisableUndo();
    ASSERT_EQ(cirs.GetIdx(c3)->IdxSeek, slot);
    // The current file size is the offset at which an appended record will start, where C1 is
    // expected to come back.
    const int32_t end = window->AfrFileSize();

    undo->HandleUndoMessage(0);
    ASSERT_EQ(cirs.Count(), 3);
    EXPECT_EQ(RepAt(*window, slot), "C3");
    EXPECT_EQ(cirs.GetIdx(Find(cirs, "C3"))->IdxSeek, slot);
    const int c1 = Find(cirs, "C1");
    ASSERT_GT(c1, 0);
    EXPECT_EQ(cirs.GetIdx(c1)->IdxSeek, end);
    EXPECT_EQ(RepAt(*window, end), "C1");
    // The slot went to C3 and C1 was appended, so the chain must not list the slot as free again.
    EXPECT_EQ(window->ListeLibre().Count(), 0);
}

// A record created in a reused slot was renamed outside the journal and a
// namesake made elsewhere: undoing the creation must neither free the slot
// under the renamed record nor delete the namesake.
TEST_F(ProjectFixture, UndoOfACreationLeavesASlotThatAnotherRecordHolds)
{
    TRecordStore store = Store();
    TAfrListItems& cirs = window->Circuits();
    ASSERT_GT(Add(Circuit("C1", "TGBT")), 0);
    ASSERT_GT(Add(Circuit("C2", "TGBT")), 0);
    const int32_t slot = cirs.GetIdx(1)->IdxSeek;
    // Deleted outside any action, just to leave a free slot; the creation of C5 is the only action
    // in the journal.
    ASSERT_TRUE(store.DeleteRecord(cirs, 1));
    undo->BeginUndo("Nouveau circuit");
    const int c5 = Add(Circuit("C5", "TGBT"));
    undo->EndUndo();
    ASSERT_EQ(cirs.GetIdx(c5)->IdxSeek, slot);
    undo->Journal().BeginDisableUndo();
    TRecCir c{};
    ASSERT_TRUE(store.ReadRecord(cirs, c5, &c));
    // After this the slot holds C6, and the C5 added below lies elsewhere. The journal remembers a
    // creation of C5 in slot: the name now leads to the namesake and the slot to the renamed
    // record, so neither alone identifies what was created.
    c.DataSais.RepCir.setText("C6");
    ASSERT_TRUE(store.WriteRecord(cirs, c5, &c));
    ASSERT_GT(Add(Circuit("C5", "TGBT")), 0);
    undo->Journal().EndDisableUndo();
    // Taken after the unjournaled changes, because the undo is expected to alter nothing at all.
    const Snapshot before = Take();

    undo->HandleUndoMessage(0);
    EXPECT_FALSE(window->ListeLibre().IsLibre(slot));
    EXPECT_EQ(RepAt(*window, slot), "C6");
    EXPECT_EQ(Take(), before);
}
