// The project's questions about its distributions, on the editing sample
// (TGBT with C1-C5 on SRC, TD1 with C6, C7 on C5).
#include "editing/distribution_queries.h"
#include "editing_fixture.h"
#include "records/tt_rec.h"

#include <gtest/gtest.h>

namespace fer::edittest {
namespace {

struct DistributionQueries : EditFixture {
    // TD1 fed from both sides: C5 normally, `backup` as backup.
    void FeedTd1FromBothSides(const char* backup)
    {
        // TD1 is the second board the sample adds, hence number 2. Its normal feeder C5 is left as
        // it is; only the backup side and the mode change.
        TRecTab td1{};
        window->Tableaux().GetItems(2, td1);
        td1.HorsData.ModeTab = 2;
        td1.TabData.CircAmontS.setText(QString::fromLatin1(backup));
        Store().WriteRecord(window->Tableaux(), 2, &td1);
    }
};

TEST_F(DistributionQueries, TheDistributionsAboveACircuitTopMostFirstEachAfterACarriageReturn)
{
    Sample();
    EXPECT_EQ(AmontOf(*window, "C1"), "\rTGBT");
    EXPECT_EQ(AmontOf(*window, "c6"), "\rTGBT\rTD1");
    EXPECT_EQ(AmontOf(*window, "C99"), "") << "an unknown circuit";
    EXPECT_EQ(AmontOf(*window, ""), "");
    // Both sides by different circuits: the normal chain, the backup chain, the board.
    FeedTd1FromBothSides("C2");
    // Makes sure the written record has reached the index item; otherwise the next expectation
    // would be judging the old one-sided feed.
    ASSERT_EQ(window->Tableaux().GetIdx(2)->Distrib.AmontS.text(), "C2");
    // C5 gives "\rTGBT" and C2 gives "\rTGBT" again. A further carriage return stands between the
    // two chains, which explains the double one, and "\rTD1" closes the text.
    EXPECT_EQ(AmontOf(*window, "C7"), "\rTGBT\r\rTGBT\rTD1");
    // The same circuit on both sides counts once.
    FeedTd1FromBothSides("C5");
    EXPECT_EQ(AmontOf(*window, "C7"), "\rTGBT\rTD1");
}

TEST_F(DistributionQueries, AChainThatLoopsBackEndsInsteadOfRecursingForever)
{
    Sample();
    // TGBT fed by C6, which hangs on TD1, fed by C5 on TGBT.
    TRecTab tgbt{};
    window->Tableaux().GetItems(1, tgbt);
    tgbt.TabData.CircAmontN.setText("C6");
    Store().WriteRecord(window->Tableaux(), 1, &tgbt);
    const QString chain = AmontOf(*window, "C7");
    EXPECT_TRUE(chain.endsWith("\rTD1")) << chain.toStdString();
    // One turn of the loop, "\rTGBT\rTD1", is 9 characters, so the bound tolerates a few repeats
    // but no runaway text.
    EXPECT_LT(chain.size(), 40);
}

TEST_F(DistributionQueries, ThePossibleUpstreamsLeaveOutTheDistributionAndWhatItFeeds)
{
    Sample();
    const uint8_t mode = window->Tableaux().GetIdx(2)->Distrib.ModeSecTab;
    // Here the carriage return follows each name, unlike in AmontOf, where it precedes it.
    EXPECT_EQ(AmontsPossibles(*window, "TD1", mode), "TGBT\r");
    EXPECT_EQ(AmontsPossibles(*window, "TGBT", mode), "") << "TD1 is fed by TGBT";
    EXPECT_FALSE(CtrlBouclageDist(*window, "TD1", nullptr));
    TRecCir c5{};
    ASSERT_TRUE(window->LitCir("C5", c5));
    EXPECT_FALSE(CtrlBouclageDist(*window, "TGBT", &c5));
}

TEST_F(DistributionQueries, ALoopAmongTheBoardsReachesTheCaller)
{
    Sample();
    // C6 on TD1 feeds TGBT: TGBT -> C5 -> TD1 -> C6 -> TGBT.
    TRecCir c6{};
    ASSERT_TRUE(window->LitCir("C6", c6));
    const int no = window->Circuits().NoItem("C6");
    // Kind 6 is the circuit that feeds a board, as C5 does. It is set both in the data and in the
    // record header, so that the two agree when the record is written.
    c6.DataSais.TypRecepteur = 6;
    c6.DebR.tRec = 6;
    c6.CtrlX2.RepAval.setText("TGBT");
    Store().WriteRecord(window->Circuits(), no, &c6);
    const uint8_t mode = window->Tableaux().GetIdx(1)->Distrib.ModeSecTab;
    // AmontOf ends quietly on a loop, but these two functions let ETabBouclage through, so their
    // callers have to be ready for it.
    EXPECT_THROW(AmontsPossibles(*window, "TGBT", mode), ETabBouclage);
    EXPECT_THROW(CtrlBouclageDist(*window, "TD1", nullptr), ETabBouclage);
}

TEST_F(DistributionQueries, AReferenceTakenByASupplyABoardOrATrunking)
{
    Sample();
    EXPECT_EQ(NwRepDistExist(*window, "src"), 1);
    EXPECT_EQ(NwRepDistExist(*window, "TD1"), 2);
    // An unused reference gives a value below 1, and the exact value is left open. GE counts as
    // taken only once BackupOnlyBoard has named the backup supply.
    EXPECT_LT(NwRepDistExist(*window, "GE"), 1) << "no backup supply yet";
    EXPECT_LT(NwRepDistExist(*window, "XX"), 1);
    BackupOnlyBoard();
    EXPECT_EQ(NwRepDistExist(*window, "ge"), 1);
    EXPECT_EQ(NwRepDistExist(*window, "TS1"), 3);
}

TEST_F(DistributionQueries, CircuitsAndDistributionsFoundByTheirGuid)
{
    Sample();
    TRecCir a = Cir("A1", "TD1", 11);
    a.CtrlX2.RepAval.setText("C6");
    Store().AddRecord(window->CircuitsAsso(), &a);
    // The fixture stores "{G-C3}", so the lower case shows that GUIDs are compared without regard
    // to case.
    EXPECT_EQ(NumCirByGUID(*window, "{g-c3}"), window->Circuits().NoItem("C3"));
    const QString asso = window->CircuitsAsso().GetIdx(1)->GUID.text();
    ASSERT_FALSE(asso.isEmpty());
    // Associated circuits are numbered above 32767: the first one comes back as 32768, so a single
    // number tells which list it belongs to. 0 means not found.
    EXPECT_EQ(NumCirByGUID(*window, asso), 1 + 32767) << "an associated circuit";
    EXPECT_EQ(NumCirByGUID(*window, "{G-NONE}"), 0);
    EXPECT_EQ(NumCirByGUID(*window, ""), 0);
    TRecCir rec{};
    rec.DataSais.RepCir.setText("junk");
    ASSERT_TRUE(CirByGUID(*window, "{G-C3}", rec));
    EXPECT_EQ(rec.DataSais.RepCir.text(), "C3");
    EXPECT_FALSE(CirByGUID(*window, "{G-NONE}", rec));
    EXPECT_TRUE(rec.DataSais.RepCir.text().isEmpty()) << "zero-filled first";
    const QString guid = window->Tableaux().GetIdx(2)->GUID.text();
    ASSERT_FALSE(guid.isEmpty());
    TTRec dist{};
    ASSERT_TRUE(DistByGUID(*window, guid, dist));
    EXPECT_EQ(dist.Tab.TabData.RepTab.text(), "TD1");
    EXPECT_FALSE(DistByGUID(*window, "", dist));
    // dist still held TD1 from the successful search, so a record type of 0 shows that a failed
    // search clears the caller's record.
    EXPECT_EQ(dist.recordType(), 0);
}

} // namespace
} // namespace fer::edittest
