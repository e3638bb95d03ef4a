/*
 * Checks what adding, changing and deleting boards and UPS does to everything tied to them: window
 * tabs, favourites, folios, GUIDs, the supplies' cached board numbers, free slots and circuits. A
 * UPS is tied to its board by the GUID in GUIDTab, while its entry shows the board's mark. Most
 * steps go through the store, which updates record and entry together; SetItems is used where a
 * record has to be stored as it is. The last test rebuilds the lists from raw records, as a file
 * read does.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boards/list_distributions.h"
#include "document/project_file_container.h"

namespace fer::circuittest {
namespace {

// TGBT fed by the supply "SRC"; TD1 under F1 with a UPS named "ONDULEUR".
class BoardUpkeep : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The two callbacks note each call as "old>new", so a test sees the values passed as well
        // as how often the call came.
        window->OnRenommerDistFav = [this](const QString& a, const QString& b) { favourites << a + ">" + b; };
        window->OnRemplaceGUIDFolios = [this](const QString& a, const QString& b) { folios << a + ">" + b; };
        TRecTab tgbt = Board("TGBT", "SRC");
        tgbt.TabEx.GUID.setText("{TGBT}");
        Add(tgbt);
        Add(Feeder("F1", "TGBT", "TD1"));
        TRecTab td1 = Board("TD1", "F1");
        td1.TabEx.GUID.setText("{TD1}");
        td1.HorsData.ASI_Oui = true;
        Add(td1);
        TRecASI ups{};
        // The UPS names its board by GUID only, so TD1 is added first with a fixed GUID.
        ups.AsiData.GUIDTab.setText("{TD1}");
        ups.AsiData.ASI_Repere.setText("ONDULEUR");
        Store().AddRecord(window->AsiList(), &ups);
    }
    TListTableaux& boards() { return window->Tableaux(); }
    TListASI& ups() { return window->AsiList(); }
    TRecTab ReadBoard(int i)
    {
        TRecTab t{};
        boards().GetItems(i, t);
        return t;
    }
    TRecASI ReadUps(int i)
    {
        TRecASI a{};
        ups().GetItems(i, a);
        return a;
    }
    // Gives back the position of the new UPS; the record itself may hold another name than the one
    // passed, as names are made unique.
    int AddUps(const QString& guidTab, const QString& name)
    {
        TRecASI a{};
        a.AsiData.GUIDTab.setText(guidTab);
        a.AsiData.ASI_Repere.setText(name);
        return Store().AddRecord(ups(), &a);
    }
    QStringList favourites, folios;
};

TEST_F(BoardUpkeep, NewBoardsGetATabAndAGuidOfTheirOwn)
{
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD1"}));
    EXPECT_EQ(ReadBoard(1).TabEx.GUID.text(), "{TGBT}") << "kept: the document keeps marks";
    TRecTab twin = Board("TD2", "F1");
    // The GUID of TD1 is reused on purpose, to force a replacement.
    twin.TabEx.GUID.setText("{TD1}");
    ASSERT_EQ(Add(twin), 3);
    const QString given = ReadBoard(3).TabEx.GUID.text();
    EXPECT_NE(given, "{TD1}") << "a GUID another board has is replaced";
    // A GUID in braces has 32 digits, 4 hyphens and 2 braces, 38 characters in all.
    EXPECT_EQ(given.size(), 38);
    EXPECT_TRUE(given.startsWith('{'));
    EXPECT_EQ(boards().GetIdx(3)->GUID.text(), given);
    // With this flag off, even a GUID no other board has is replaced.
    window->FConserverRepere = false;
    TRecTab fresh = Board("TD3", "F1");
    fresh.TabEx.GUID.setText("{UNIQUE}");
    ASSERT_EQ(Add(fresh), 4);
    EXPECT_NE(ReadBoard(4).TabEx.GUID.text(), "{UNIQUE}") << "without keeping marks every new board gets a new one";
    EXPECT_TRUE(window->TabSet1.contains("TD3"));
}

TEST_F(BoardUpkeep, RenamedBoardRenamesItsTabAndFavouriteAndItsUpsFollows)
{
    TRecTab td1 = ReadBoard(2);
    td1.TabData.RepTab.setText("TD9");
    ASSERT_TRUE(Store().WriteRecord(boards(), 2, &td1));
    // The tab keeps its place, so the order of the tabs doesn't change with a renaming.
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD9"})) << "renamed in place";
    EXPECT_EQ(favourites, QStringList{"TD1>TD9"});
    EXPECT_FALSE(boards().Dic().ItemExists("TD1"));
    EXPECT_TRUE(boards().Dic().ItemExists("TD9"));
    // The UPS takes the board's new mark at its next update.
    TRecASI a = ReadUps(1);
    // Writing the UPS back unchanged is enough: the update finds the board by its GUID and copies
    // the mark TD9 into the record and the entry.
    ASSERT_TRUE(Store().WriteRecord(ups(), 1, &a));
    EXPECT_EQ(ups().GetIdx(1)->Repere.text(), "TD9");
    EXPECT_EQ(ReadUps(1).AsiData.RepTab.text(), "TD9");
    EXPECT_EQ(ups().IndexOf("td9"), 1);
}

TEST_F(BoardUpkeep, ABoardThatTakesAnotherGuidCarriesItIntoItsUpsAndFolios)
{
    TRecTab td1 = ReadBoard(2);
    td1.TabEx.GUID.setText("{NEW}");
    // Only the board is written. Without the change in GUIDTab the UPS would still point at {TD1},
    // a GUID no board has any more.
    ASSERT_TRUE(Store().WriteRecord(boards(), 2, &td1));
    EXPECT_EQ(boards().GetIdx(2)->GUID.text(), "{NEW}");
    EXPECT_EQ(folios, QStringList{"{TD1}>{NEW}"});
    EXPECT_EQ(ReadUps(1).AsiData.GUIDTab.text(), "{NEW}");
    EXPECT_EQ(ups().GetIdx(1)->GUID.text(), "{NEW}");
    TRecASI found{};
    EXPECT_TRUE(window->LitAsi("{NEW}", found)) << "the UPS is still found by its board's GUID";
}

TEST_F(BoardUpkeep, KindFollowsTheFeederAndStaysWhileTheFeederIsUnknown)
{
    Add(Feeder("T1", "TGBT", "TR1", 9));
    // Nothing here sets the new board's kind; it becomes a transformer through its feeder T1, in
    // the entry and in the stored header alike.
    ASSERT_EQ(Add(Board("TR1", "T1")), 3);
    EXPECT_EQ(boards().GetIdx(3)->Recept, kRecTransfo);
    EXPECT_EQ(ReadBoard(3).DebR.tRec, kRecTransfo);
    TRecTab tr = ReadBoard(3);
    // No circuit is called ABSENT, so there is nothing to derive a kind from; falling back to an
    // ordinary board would lose the transformer.
    tr.TabData.CircAmontN.setText("ABSENT");
    ASSERT_TRUE(Store().WriteRecord(boards(), 3, &tr));
    EXPECT_EQ(boards().GetIdx(3)->Recept, kRecTransfo) << "no feeder known: the kind stays";
    tr.TabData.CircAmontN.setText("F1");
    ASSERT_TRUE(Store().WriteRecord(boards(), 3, &tr));
    EXPECT_EQ(boards().GetIdx(3)->Recept, kRecTab) << "an ordinary feeder makes it a board";
}

struct CacheCase {
    const char* name;
    int cached;   // the normal supply's main-board number before
    int deleted;  // the board deleted
    int expected; // the number after
};

class MainBoardCache : public BoardUpkeep, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(MainBoardCache, DeletingABoardResetsTheSuppliesCache)
{
    // Boards 3 and 4, so that a case can delete a board other than TGBT and TD1.
    Add(Board("TD2", "F1"));
    Add(Board("TD3", "F1"));
    window->FNormale->FNumTableau = GetParam().cached;
    // The backup supply's number 2 has to drop to 0 in each case, whichever board goes.
    window->FSecours->FNumTableau = 2;
    // Counted after the two extra boards are added: 4, which becomes 2 when TGBT goes and 3
    // otherwise.
    const int before = boards().Count();
    ASSERT_TRUE(Store().DeleteRecord(boards(), GetParam().deleted));
    // Deleting TGBT deletes its feeder F1, and F1 takes the board it feeds (TD1) with it.
    EXPECT_EQ(boards().Count(), before - (GetParam().deleted == 1 ? 2 : 1));
    EXPECT_EQ(window->FNormale->FNumTableau, GetParam().expected);
    EXPECT_EQ(window->FSecours->FNumTableau, 0);
}

// A cached 1 survives unless board 1 itself goes, as deletions further down don't move it. A
// higher number falls back to 0 even when a later board is deleted (cached 2, deleted 4), and a 0
// stays 0.
INSTANTIATE_TEST_SUITE_P(Table, MainBoardCache,
                         ::testing::Values(CacheCase{"board1_goes", 1, 1, 0}, CacheCase{"another_goes", 1, 3, 1},
                                           CacheCase{"above1", 3, 2, 0}, CacheCase{"above1_later", 2, 4, 0},
                                           CacheCase{"not_looked_up", 0, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardUpkeep, DeletingABoardDeletesItsCircuitsItsTabAndFreesItsSlotOnce)
{
    Add(Circuit("C1", "TD1"));
    // The offset is noted beforehand because the entry disappears with the board.
    const int32_t slot = boards().GetIdx(2)->IdxSeek;
    ASSERT_TRUE(Store().DeleteRecord(boards(), 2));
    EXPECT_EQ(circuits().NoItem("C1"), 0) << "its circuits went first";
    EXPECT_FALSE(window->TabSet1.contains("TD1"));
    EXPECT_FALSE(boards().Dic().ItemExists("TD1"));
    // Exactly one free entry may carry this offset; a slot listed twice could be given to two
    // records, the second overwriting the first.
    int freed = 0;
    for (int i = 1; i <= window->ListeLibre().Count(); ++i)
        freed += window->ListeLibre().Items(i).Position == slot;
    EXPECT_EQ(freed, 1);
    // A locked circuit keeps the board unless forced.
    Add(Board("TD4", "F1"));
    TRecCir locked = Circuit("C2", "TD4");
    locked.DataSais.Verrou = true;
    Add(locked);
    // False means not forced: the locked C2 makes the deletion fail and TD4 stays in the list.
    EXPECT_FALSE(boards().Efface(boards().NoItem("TD4"), false));
    EXPECT_GT(boards().NoItem("TD4"), 0);
}

TEST_F(BoardUpkeep, BoardsThatASupplyMayFeed)
{
    // TGBT (fed by the supply), TD1 (fed by F1, no backup feeder), TD5 on both sides.
    TRecTab tgbt = ReadBoard(1);
    tgbt.TabData.UsTab = 400;
    tgbt.TabData.TabNeutre = 3;
    tgbt.HorsData.ContenuTab = TContenu::tc3PN;
    boards().SetItems(1, tgbt);
    TRecTab td1 = ReadBoard(2);
    // 401 against 400 V is a difference of 0.25 %, inside the tolerance, whereas the 390 V asked
    // for further down is 2.5 % off.
    td1.TabData.UsTab = 401; // within 0.3 %
    td1.TabData.TabNeutre = 3;
    td1.HorsData.ContenuTab = TContenu::tc3PPEN;
    boards().SetItems(2, td1);
    TRecTab td5 = Board("TD5", "F1");
    td5.TabData.CircAmontS.setText("F1");
    td5.TabData.UsTab = 400;
    td5.TabData.TabNeutre = 3;
    td5.HorsData.ContenuTab = TContenu::tc3PNT;
    Add(td5);
    // TGBT names SRC as its feeder; giving the normal supply that mark makes TGBT a board fed by
    // this supply.
    window->FNormale->FData.Repere.setText("SRC");
    QString result;
    boards().ListeTabNRaccordab(true, "", result, TContenu::tc3PNT, 400, 3, "");
    // Names are separated by a line break, with none after the last.
    EXPECT_EQ(result, "TGBT\r\nTD1") << "TD5 has a backup feeder";
    result.clear();
    // TD5 is listed this time despite its backup feeder. TD6 doesn't exist yet and is offered at
    // the end, marked as a new board.
    boards().ListeTabNRaccordab(false, "TD5", result, TContenu::tc3PNT, 400, 3, "TD6");
    EXPECT_EQ(result, "TGBT\r\nTD1\r\nTD5\r\nTD6 (Nouveau tableau)");
    result.clear();
    boards().ListeTabNRaccordab(false, "TD1", result, TContenu::tc3PNT, 390, 3, "td1");
    EXPECT_EQ(result, "td1") << "no voltage fits; the same board is offered alone";
    // A text is put in first to show that the call adds to the caller's string and leaves it alone
    // when no board fits.
    result = "X";
    boards().ListeTabNRaccordab(true, "", result, TContenu::tcPN, 400, 3, "");
    EXPECT_EQ(result, "X") << "incompatible contents, nothing appended";
    result.clear();
    // The boards have neutral value 3; asking for 2 rules them out although voltage and contents
    // fit.
    boards().ListeTabNRaccordab(true, "", result, TContenu::tc3PNT, 400, 2, "");
    EXPECT_EQ(result, "");
}

TEST_F(BoardUpkeep, UpsNamesStayUnique)
{
    // Names the list makes up start with this prefix, which is how a replacement is recognised
    // below.
    ups().UsedNumbers()->SetNamePrefix("ASI");
    Add(Board("TD2", "F1"));
    Add(Board("TD3", "F1"));
    const QString g2 = ReadBoard(3).TabEx.GUID.text(), g3 = ReadBoard(4).TabEx.GUID.text();
    ASSERT_EQ(AddUps(g2, "ONDULEUR"), 2);
    EXPECT_NE(ReadUps(2).AsiData.ASI_Repere.text(), "ONDULEUR") << "a name another UPS has is replaced";
    EXPECT_TRUE(ReadUps(2).AsiData.ASI_Repere.text().startsWith("ASI"));
    ASSERT_EQ(AddUps(g3, ""), 3);
    EXPECT_FALSE(ReadUps(3).AsiData.ASI_Repere.isEmpty()) << "a UPS without a name gets one";
    EXPECT_EQ(ReadUps(3).AsiData.RepTab.text(), "TD3");
    EXPECT_TRUE(ups().RepereASIExite("onduleur"));
    EXPECT_FALSE(ups().RepereASIExite("AUTRE"));
    EXPECT_EQ(ups().NoASI("ONDULEUR"), 1);
    EXPECT_EQ(ups().IndexOf("TD1"), 1);
    EXPECT_EQ(ups().IndexOf(""), -1);
    // Deleting a UPS frees its name and its slot.
    const int32_t slot = ups().GetIdx(1)->IdxSeek;
    EXPECT_TRUE(ups().Efface(1, true));
    EXPECT_FALSE(ups().RepereASIExite("ONDULEUR"));
    EXPECT_EQ(window->ListeLibre().Count(), 1);
    EXPECT_EQ(window->ListeLibre().Items(1).Position, slot);
    // Two UPS are left after the deletion, so the new one is third although its record lies in the
    // slot of the former first.
    EXPECT_EQ(AddUps(ReadBoard(2).TabEx.GUID.text(), "ONDULEUR"), 3);
    EXPECT_EQ(ups().GetIdx(3)->IdxSeek, slot) << "the freed slot is taken again";
    EXPECT_EQ(ReadUps(3).AsiData.ASI_Repere.text(), "ONDULEUR") << "the freed name too";
    TRecASI a{};
    // Positions run from 1 to the number of entries; 0 and 9 lie on either side of that range.
    EXPECT_THROW(ups().SetItems(0, a), EListError);
    EXPECT_THROW(ups().SetItems(9, a), EListError);
}

// A file read indexes the records at their offsets with the kinds of their headers.
TEST_F(BoardUpkeep, ReindexingWhileInitialisingGivesBackEveryDistribution)
{
    Add(Feeder("T1", "TGBT", "TR1", 9));
    Add(Board("TR1", "T1"));
    AddKan("KA1", "F1");
    ASSERT_EQ(AddUps(ReadBoard(1).TabEx.GUID.text(), "ASI9"), 2);
    TRecASI dup = ReadUps(2); // a second UPS of the same name in the file, on TGBT
    dup.AsiData.ASI_Repere.setText("ONDULEUR");
    // SetItems stores the duplicate name as it is, where a write through the store would have
    // given the UPS another.
    ups().SetItems(2, dup);
    // Keeps what a file read supplies, the offset and the raw bytes, together with the list they
    // belong to.
    struct Stored {
        TAfrListItems* list;
        int32_t offset;
        QByteArray bytes;
    };
    std::vector<Stored> stored;
    // The order of the lists fixes the order in stored: three boards, then the KA1 record, then
    // two UPS. That is why stored[2] is TR1 below.
    for (TAfrListItems* list :
         std::initializer_list<TAfrListItems*>{&window->Tableaux(), &window->KanaPrefs(), &window->AsiList()})
        for (int i = 1; i <= list->Count(); ++i) {
            QByteArray b(list->Size(), '\0');
            // Offsets come from the entries, so the bytes have to be read before the lists are
            // cleared.
            ASSERT_TRUE(list->ReadItem(b.data(), list->GetIdx(i)->IdxSeek));
            stored.push_back({list, list->GetIdx(i)->IdxSeek, b});
        }
    for (TAfrListItems* list :
         std::initializer_list<TAfrListItems*>{&window->Tableaux(), &window->KanaPrefs(), &window->AsiList()})
        list->Clear();
    // In this state the lists take records as they come; outside it the second ONDULEUR would be
    // renamed during indexing.
    window->SetDocState(tsInitialize);
    for (Stored& s : stored)
        s.list->MajIdx(s.list->Count() + 1, s.offset, s.bytes.data());
    // Normal operation must be restored before the final write, which relies on names being made
    // unique again.
    window->SetDocState(tsOperational);
    ASSERT_EQ(boards().Count(), 3);
    EXPECT_EQ(boards().GetIdx(1)->Recept, kRecTab);
    EXPECT_EQ(boards().GetIdx(3)->Recept, kRecTransfo);
    // The record keeps its place in the working copy: reindexing rebuilds entries and moves
    // nothing.
    EXPECT_EQ(boards().GetIdx(3)->IdxSeek, stored[2].offset);
    ASSERT_EQ(window->KanaPrefs().Count(), 1);
    EXPECT_EQ(window->KanaPrefs().GetIdx(1)->Recept, kRecKan);
    EXPECT_EQ(window->KanaPrefs().GetIdx(1)->Distrib.AmontN.text(), "F1");
    ASSERT_EQ(ups().Count(), 2);
    EXPECT_EQ(ups().GetIdx(1)->Recept, kRecASI);
    EXPECT_EQ(ups().GetIdx(1)->Repere.text(), "TD1");
    EXPECT_EQ(ups().GetIdx(2)->Repere.text(), "TGBT");
    EXPECT_EQ(ups().GetIdx(2)->Asi.RepereASI.text(), "ONDULEUR") << "names are kept as read";
    EXPECT_TRUE(boards().Dic().ItemExists("TR1"));
    // Outside loading, the second UPS of that name gets another at its next update.
    TRecASI a = ReadUps(2);
    // The UPS being written gives way and gets a new name, while the first one keeps ONDULEUR.
    ASSERT_TRUE(Store().WriteRecord(ups(), 2, &a));
    EXPECT_NE(ReadUps(2).AsiData.ASI_Repere.text(), "ONDULEUR");
    EXPECT_EQ(ReadUps(1).AsiData.ASI_Repere.text(), "ONDULEUR");
}

} // namespace
} // namespace fer::circuittest
