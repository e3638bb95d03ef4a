/*
 * Runs the list of trunkings on a small project and checks its lookups, its current sums, and what
 * a renaming or a deletion carries with it. The tests read a record as a copy, change it and write
 * it back, so the record in hand and the stored one can differ, and several checks rest on that
 * difference. The sums are checked first one trunking at a time, then through the balance of the
 * whole project.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/list_distributions.h"
#include "projectwindow/project_updates.h"
#include "helpers/fer_exceptions.h"

namespace fer::circuittest {
namespace {

// Trunking KA1 fed by F1 from TGBT, 400 V, 160 A allowed, with a 100 A load.
class TrunkingList : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FRecCan.DefVar.NrmFrequence = 50;
        Add(Board("TGBT", "SRC"));
        Add(Feeder("F1", "TGBT", "KA1", 7));
        TRecKan k{};
        k.KanData.RepKan.setText("KA1");
        k.KanData.CircAmontKan.setText("F1");
        k.KanData.UsKan = 400;
        k.KanData.ContenuKan = TContenu::tc3PNT;
        k.KanData.KFoistK = 1;
        k.ResultKan.IAutoriseKan = 160;
        k.BilanSecours.IAutoriseKanS = 160;
        // Mode 2 has both the normal and the backup sum calculated, so the allowed current is set
        // above for each side.
        k.HorsData.ModeKan = 2;
        Store().AddRecord(kans(), &k);
        TRecCir c = Circuit("C1", "KA1", 5);
        c.DataSais.CabContenu = TContenu::tc3PNT;
        // With both factors below at 1, the trunking's sum is expected to be this load itself,
        // which leaves 160 - 100 = 60 A available.
        c.DataResult.IBC = 100;
        c.DataSais.CosPhi = 0.8f;
        c.DataSais.kUtil = 1;
        c.DataSais.KSimult = 1;
        c.DataSais.ModeCir = 2;
        Add(c);
    }
    TListKanaPrefs& kans() { return window->KanaPrefs(); }
    TRecKan ReadKan(int i)
    {
        TRecKan k{};
        kans().GetItems(i, k);
        return k;
    }
};

TEST_F(TrunkingList, EntryAndLookups)
{
    const TIdx* e = kans().GetIdx(1);
    EXPECT_EQ(e->Recept, kRecKan);
    EXPECT_EQ(e->Distrib.AmontN.text(), "F1");
    // The trunking has a single feeder field, so the second upstream name stays empty even in mode
    // 2.
    EXPECT_TRUE(e->Distrib.AmontS.isEmpty());
    EXPECT_EQ(e->Distrib.ModeSecTab, 2);
    EXPECT_FALSE(ReadKan(1).KanEx.GUID.isEmpty()) << "a new trunking gets a GUID";
    EXPECT_TRUE(window->TabSet1.contains("KA1"));
    EXPECT_EQ(kans().Aval("f1"), 1);
    EXPECT_EQ(kans().NumKanAval("F1"), 1);
    EXPECT_EQ(kans().KanAval("F1"), "KA1");
    EXPECT_EQ(kans().KanAval("X"), "");
    EXPECT_EQ(kans().NoCirAlimTab("KA1"), circuits().NoItem("F1"));
    EXPECT_EQ(kans().NoCirAlimTab("NONE"), 0);
    EXPECT_EQ(kans().IndexOf("ka1"), 1);
    EXPECT_EQ(kans().IndexOf(""), -1);
    EXPECT_EQ(kans().ListeAmontsPossibles("", 3), "KA1\r");
    TRecKan k{};
    // With one trunking in the list, 2 is the index MajIdx would take for an append; SetItems must
    // refuse it.
    EXPECT_THROW(kans().SetItems(2, k), EListError);
    LitKanDic(kans().Dic(), "KA1", k);
    EXPECT_EQ(k.KanData.UsKan, 400);
    LitKanDic(kans().Dic(), "NONE", k);
    // The same k held KA1 just before, so a name that is not found has to empty the record and not
    // leave the previous one in it.
    EXPECT_TRUE(k.KanData.RepKan.isEmpty());
}

TEST_F(TrunkingList, BothSumsInModeTwoAndNothingWritten)
{
    TRecKan k = ReadKan(1);
    const TRecKan stored = k;
    // Lowered by hand, because the sums only ever raise this flag.
    window->FaEquilibrer = false;
    kans().SigmaIK(k);
    EXPECT_NEAR(k.ResultKan.SigmaIKan, 100.0f, 0.01f);
    EXPECT_NEAR(k.ResultKan.CosPhiKan, 0.8f, 0.0001f);
    EXPECT_EQ(k.ResultKan.IDispoKan, 60.0f);
    EXPECT_EQ(k.ResultKan.KUtilAvalK, 1);
    EXPECT_NEAR(k.BilanSecours.SigmaIKanS, 100.0f, 0.01f) << "the backup sum has its own fields";
    EXPECT_NEAR(k.BilanSecours.CosPhiKanS, 0.8f, 0.0001f);
    EXPECT_TRUE(window->FaEquilibrer) << "a changed sum asks for phase balancing";
    const TRecKan after = ReadKan(1);
    // In mode 2 neither side is cleaned, so SigmaIK has nothing to write and the stored bytes must
    // be those read before.
    EXPECT_EQ(std::memcmp(&stored, &after, sizeof stored), 0) << "the caller writes";
    window->FaEquilibrer = false;
    // k already holds the 100 A found above, so the same sum comes out again and the flag stays
    // down.
    kans().SigmaIKN(k);
    EXPECT_FALSE(window->FaEquilibrer) << "an unchanged sum does not";
}

TEST_F(TrunkingList, TheWholeBalanceStoresTheSumsOfBoardsAndTrunkings)
{
    // F1 gets a load of its own because it is the circuit that leaves TGBT: without a current
    // there, the board's sum could not rise above 0.
    TRecCir f1 = Read(circuits(), circuits().NoItem("F1"));
    f1.DataSais.CabContenu = TContenu::tc3PNT;
    f1.DataResult.IBC = 30;
    f1.DataSais.CosPhi = 1;
    f1.DataSais.kUtil = 1;
    f1.DataSais.KSimult = 1;
    f1.DataSais.ModeCir = 1;
    circuits().SetItems(circuits().NoItem("F1"), f1);
    TRecTab tgbt{};
    window->Tableaux().GetItems(1, tgbt);
    tgbt.TabData.UsTab = 400;
    tgbt.HorsData.ContenuTab = TContenu::tc3PNT;
    tgbt.HorsData.ModeTab = 1;
    tgbt.TabData.kFoistT = 1;
    tgbt.BilanData.SigmaITab = 0;
    window->Tableaux().SetItems(1, tgbt);
    // Both stored sums are put at 0 first, so the 100 A read later can only come from the balance.
    TRecKan k = ReadKan(1);
    k.ResultKan.SigmaIKan = 0;
    k.BilanSecours.SigmaIKanS = 0;
    kans().SetItems(1, k);

    CalculBilanTous(*window);

    EXPECT_NEAR(ReadKan(1).ResultKan.SigmaIKan, 100.0f, 0.01f) << "the trunking's sum is stored";
    EXPECT_NEAR(ReadKan(1).BilanSecours.SigmaIKanS, 100.0f, 0.01f);
    TRecTab stored{};
    window->Tableaux().GetItems(1, stored);
    EXPECT_GT(stored.BilanData.SigmaITab, 0.0f) << "the board's sum is stored";
}

TEST_F(TrunkingList, ModeOneOrThreeWritesTheCleanedCopy)
{
    for (const uint8_t mode : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(mode));
        TRecKan k = ReadKan(1);
        k.HorsData.ModeKan = mode;
        // The 7 marks both sides as old values: the side of the mode is summed anew to 100, and
        // the other must be 0 in the store.
        k.ResultKan.SigmaIKan = 7;
        k.BilanSecours.SigmaIKanS = 7;
        k.HorsData.RepartiPhase.setText("L1");
        kans().SetItems(1, k);
        kans().SigmaIK(k);
        // r is what was stored and k what the caller holds. The cleaned side is looked at in r,
        // because SigmaIK cleans a copy and leaves k's old value alone.
        const TRecKan r = ReadKan(1);
        if (mode == 1) {
            EXPECT_EQ(r.BilanSecours.SigmaIKanS, 0.0f);
            EXPECT_NEAR(k.ResultKan.SigmaIKan, 100.0f, 0.01f);
        } else {
            EXPECT_EQ(r.ResultKan.SigmaIKan, 0.0f);
            EXPECT_TRUE(r.HorsData.RepartiPhase.isEmpty());
            EXPECT_NEAR(k.BilanSecours.SigmaIKanS, 100.0f, 0.01f);
        }
    }
    // The loop ended on mode 3, the one mode in which the normal side is cleared.
    TRecKan k = ReadKan(1);
    EXPECT_TRUE(kans().NettoyerBilanNormal(k, false)) << "cleared without testing the values";
    k.HorsData.ModeKan = 2;
    EXPECT_FALSE(kans().NettoyerBilanNormal(k, false));
    EXPECT_FALSE(kans().NettoyerBilanSecours(k, false));
}

TEST_F(TrunkingList, LockRenamingsAndDeletion)
{
    TRecKan k = ReadKan(1);
    k.Bornier.NumBornier.setText("X1");
    k.Bornier.ForceBorne = true;
    k.Bornier.BorneNum.setText("1-4");
    kans().SetItems(1, k);
    // The third argument says not to keep the terminals, so the numbers 1-4 are emptied along with
    // the change of block.
    kans().RenameBornier("KA1", "X1", false, "X2");
    EXPECT_EQ(ReadKan(1).Bornier.NumBornier.text(), "X2");
    EXPECT_TRUE(ReadKan(1).Bornier.BorneNum.isEmpty());
    EXPECT_FALSE(kans().IsKanaVerrouille("KA1"));
    TRecCir f1 = Read(circuits(), circuits().NoItem("F1"));
    // The lock is set on the feeder F1, and the trunking is locked through it.
    f1.DataSais.Verrou = true;
    ASSERT_TRUE(window->EcritCir(circuits().NoItem("F1"), f1, true, nullptr));
    EXPECT_TRUE(kans().IsKanaVerrouille("KA1"));
    kans().RenameBornier("KA1", "X2", false, "X3");
    EXPECT_EQ(ReadKan(1).Bornier.NumBornier.text(), "X2") << "a locked trunking is left as it is";
    kans().DeleteBornier("KA1", "X2");
    EXPECT_EQ(ReadKan(1).Bornier.NumBornier.text(), "X2") << "nor is its block deleted";
    EXPECT_FALSE(kans().IsKanaVerrouille("NONE"));
    // Renamed trunking: its tab and circuits follow.
    k = ReadKan(1);
    k.KanData.RepKan.setText("KA7");
    // Written through the store, so that the renaming reaches the tabs and the circuits as well as
    // the record.
    ASSERT_TRUE(Store().WriteRecord(kans(), 1, &k));
    EXPECT_TRUE(window->TabSet1.contains("KA7"));
    EXPECT_FALSE(window->TabSet1.contains("KA1"));
    EXPECT_EQ(Read(circuits(), circuits().NoItem("C1")).DataSais.TabAmont.text(), "KA7");
    // Deleting it, forced: its circuits, its tab and its slot.
    const int32_t slot = kans().GetIdx(1)->IdxSeek;
    ASSERT_TRUE(Store().DeleteRecord(kans(), 1));
    EXPECT_EQ(kans().Count(), 0);
    EXPECT_EQ(circuits().NoItem("C1"), 0);
    EXPECT_FALSE(window->TabSet1.contains("KA7"));
    ASSERT_EQ(window->ListeLibre().Count(), 2) << "the trunking's slot and its circuit's";
    // Counts the free entries that hold the trunking's slot. The total of 2 alone would not show a
    // slot given back twice in place of the circuit's.
    int freed = 0;
    for (int i = 1; i <= window->ListeLibre().Count(); ++i)
        freed += window->ListeLibre().Items(i).Position == slot;
    EXPECT_EQ(freed, 1);
}

} // namespace
} // namespace fer::circuittest
