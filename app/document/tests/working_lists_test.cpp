// The working lists the studies and the typical-block file fill and walk.
#include "document/balance_lists.h"
#include "document/switch_candidates.h"
#include "document/typical_block_list.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fer;

namespace {

// One block is indexed, looked up and refreshed in turn, each step relying on the item the first
// Add left. The two lookups answer a missing reference differently: ExistSchmTyp gives -1, NoItem
// gives 0.
TEST(TypicalBlockList, AbsentReferencesAndBadIndexes)
{
    TListSchmType list;
    TItemSType h{};
    h.Name.setText(QStringLiteral("Moteurs"));
    h.Nbre = 3;
    EXPECT_EQ(list.Add(1, 18, h, true, 1), 1);
    EXPECT_EQ(list.ExistSchmTyp(QStringLiteral("MOTEURS")), 1);
    EXPECT_EQ(list.ExistSchmTyp(QStringLiteral("Pompes")), -1);
    EXPECT_EQ(list.NoItem(QStringLiteral("Pompes")), 0);
    // The same reference again refreshes the item named by the index.
    h.Nbre = 5;
    // "Moteurs" is found, so Add hands index 1 to MajIdx instead of appending: the count returned
    // stays 1, Nbre 5 lands in NbrCir and 500 replaces 18 in IdxSeek.
    EXPECT_EQ(list.Add(1, 500, h, false, 2), 1);
    EXPECT_EQ(list.GetIdx(1)->Sch.NbrCir, 5);
    EXPECT_EQ(list.GetIdx(1)->IdxSeek, 500);
    // Index 0 is neither an item nor the position just past the end, so the call raises; the count
    // checked next shows that nothing was appended.
    EXPECT_THROW(list.MajIdx(0, 18, h, true, 1), std::exception);
    EXPECT_EQ(list.Count(), 1);
}

TEST(PhaseBalanceList, ItemsAreZeroFilledOneBasedAndFoundByNameIgnoringCase)
{
    TLstEquilDistrib list;
    EXPECT_EQ(list.Add(), 0) << "the first item's 0-based index";
    TPhasesDistrib& first = list.Items(1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&first);
    // Looking at raw bytes also catches a field that this test does not name.
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof first, [](unsigned char b) { return b == 0; }));
    TPhasesDistrib td1{};
    td1.Nom.setText(QStringLiteral("TD1"));
    td1.I2Flot = 12.5f;
    td1.ISinMoyReel = 3.25f;
    EXPECT_EQ(list.Add(), 1);
    list.SetItems(2, td1);
    EXPECT_EQ(list.NoItem(QStringLiteral("td1")), 2);
    EXPECT_EQ(list.NoItem(QStringLiteral("TD9")), 0);
    // The whole name, not a part of it either way.
    EXPECT_EQ(list.NoItem(QStringLiteral("TD")), 0);
    EXPECT_EQ(list.NoItem(QStringLiteral("TD10")), 0);
    EXPECT_EQ(list.NoItem(QString()), 1) << "the first item's blank name";
    EXPECT_FLOAT_EQ(list.Items(2).ISinMoyReel, 3.25f) << "all 209 bytes copied";
    list.Delete(1);
    // Positions close up after a deletion: TD1 moves from 2 to 1, so a position kept from before
    // no longer names the same item.
    EXPECT_EQ(list.NoItem(QStringLiteral("TD1")), 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PowerBalanceLists, CircuitsAndDistributionsAreOneBased)
{
    TLstCirBilan circuits;
    EXPECT_EQ(circuits.Add(), 0);
    EXPECT_TRUE(circuits.Items(1).Repere.isEmpty());
    EXPECT_EQ(circuits.Items(1).IbCalc, 0.0f);
    TDonCirBil c;
    c.Repere = QStringLiteral("C1");
    c.PuisCalc = 4.5f;
    circuits.SetItems(1, c);
    EXPECT_EQ(circuits.Items(1).Repere, "C1");

    TLstDistBilan boards;
    boards.Add();
    boards.Add();
    // Items gives a reference into the list, so this assignment alone names the second board for
    // the lookup below.
    boards.Items(2).Repere = QStringLiteral("TGBT");
    EXPECT_EQ(boards.IndexOf(QStringLiteral("tgbt")), 2);
    EXPECT_EQ(boards.IndexOf(QStringLiteral("TD1")), 0);
}

// Unlike the lists above, Items here takes the same 0-based index that Add returns.
TEST(SwitchCandidates, PositionsStartAtZero)
{
    TLstInterSel list;
    EXPECT_EQ(list.Add(nullptr, 63, 40, 1, 2, 3, QStringLiteral("gG 63")), 0);
    EXPECT_EQ(list.Add(nullptr, 80, 0, 4, 5, 6, QStringLiteral("gG 80")), 1);
    EXPECT_EQ(list.Items(0).NomFus, "gG 63");
    EXPECT_EQ(list.Items(0).LimAssoIcmN, 0.0);
    EXPECT_EQ(list.Items(1).NumInBase, 6);
}

} // namespace
