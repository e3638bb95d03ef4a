/*
 * Checks the cable and record-type predicates, the sizes and cursor of TRecArray, and the searches
 * and sorts of TCirArray. The helpers build zero-initialised TTRec values whose layout depends on
 * tRec, and `order` turns a sorted array back into its list of marks. The sort tests link circuits
 * and boards by text: a feeder names the mark of its board, and a fed circuit names the busbar
 * that another one creates. AllowedStyleKinds is global, and the first test expects it still in
 * its initial state.
 */
#include "helpers/cir_predicates.h"
#include "helpers/rec_array.h"
#include "platform/rtl/rtl_errors.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TTRec circuit(uint8_t type, const char* mark, const char* upstreamBusbar = "", const char* feeds = "",
              const char* createsBusbar = "")
{
    TTRec r{};
    r.DebR.tRec = type;
    // The type is stored twice, in the common header and in the circuit's own data, and the two
    // must agree.
    r.Cir.DataSais.TypRecepteur = type;
    r.Cir.DataSais.RepCir.setText(QString::fromLatin1(mark));
    r.Cir.DataSais.JdbAmont.setText(QString::fromLatin1(upstreamBusbar));
    r.Cir.CtrlX2.RepAval.setText(QString::fromLatin1(feeds));
    r.Cir.CtrlX2.JdBAval.setText(QString::fromLatin1(createsBusbar));
    return r;
}

TTRec board(const char* mark, uint8_t type = 26)
{
    TTRec r{};
    r.DebR.tRec = type;
    // Type 27 keeps its mark in another layout than the other boards, so the type decides which
    // member may be written; `order` makes the same choice when it reads.
    if (type == 27)
        r.Kan.KanData.RepKan.setText(QString::fromLatin1(mark));
    else
        r.Tab.TabData.RepTab.setText(QString::fromLatin1(mark));
    return r;
}

QStringList order(const TCirArray& a)
{
    QStringList out;
    for (int i = 0; i < a.Count(); ++i) {
        const TTRec r = a.Items(i);
        const uint8_t t = r.DebR.tRec;
        out << (t == 26 || t == 28 ? r.Tab.TabData.RepTab.text()
                : t == 27          ? r.Kan.KanData.RepKan.text()
                                   : r.Cir.DataSais.RepCir.text());
    }
    return out;
}

// Looks at the raw bytes, so a leftover in whichever layout is noticed.
bool allZero(const TTRec& r)
{
    return std::all_of(std::begin(r.Bytes), std::end(r.Bytes), [](uint8_t b) { return b == 0; });
}

TEST(CirPredicates, ConductorsAndReceiverAttributes)
{
    struct Case {
        uint8_t contenu;
        bool neutral, pe, pen;
    };
    // The columns are neutral, PE and PEN. Content 7 is a PEN conductor and counts neither as a
    // neutral nor as a PE, while contents 2 and 5 have both of these.
    const Case cases[] = {
        {0, false, false, false}, {1, false, true, false}, {2, true, true, false},    {3, false, false, false},
        {4, true, false, false},  {5, true, true, false},  {6, true, false, false},   {7, false, false, true},
        {8, false, false, false}, {9, false, true, false}, {10, false, false, false}, {11, false, true, false},
    };
    for (const Case& c : cases) {
        TRecCir r{};
        r.DataSais.CabContenu = static_cast<TContenu>(c.contenu);
        EXPECT_EQ(CirHasNeutral(r), c.neutral) << int(c.contenu);
        EXPECT_EQ(CirHasPE(r), c.pe) << int(c.contenu);
        EXPECT_EQ(CirIsPEN(r), c.pen) << int(c.contenu);
    }
    TTRec r{};
    r.Cir.DataSais.TypRecepteur = 5;
    r.Cir.CirAttr1 = 10;
    EXPECT_TRUE(IsCirType5Attr10(r.Cir));
    EXPECT_FALSE(IsCirType5Attr9(r.Cir));
    r.Cir.CirAttr1 = 9;
    EXPECT_TRUE(IsCirType5Attr9(r.Cir));
    r.DebR.tRec = 11;
    r.Cir.CirAttr1 = 2;
    EXPECT_FALSE(IsRec11Attr1(r));
    r.Cir.CirAttr1 = 1;
    EXPECT_TRUE(IsRec11Attr1(r));
    EXPECT_EQ(AllowedStyleKinds, (std::set<uint8_t>{1, 2, 3, 4, 5, 6, 10}));
}

TEST(RecArray, SizesCreationAndCursor)
{
    EXPECT_EQ(TRecArray::SizeRec(0), 7828);
    EXPECT_EQ(TRecArray::SizeRec(12), 6434);
    EXPECT_EQ(TRecArray::SizeRec(28), 6657);
    EXPECT_EQ(TRecArray::SizeRec(27), 2663);
    EXPECT_EQ(TRecArray::SizeRec(33), 312);
    // Type 13 has no size of its own: SizeRec answers 0 and the constructor refuses the type with
    // ERecArray.
    EXPECT_EQ(TRecArray::SizeRec(13), 0);
    EXPECT_THROW(TRecArray(13), ERecArray);
    TRecArray a(33);
    a.Add();
    a.Add();
    a.Next();
    // A search that finds nothing returns -1 and leaves the cursor where Next() had put it, at 1.
    const int found = a.FirstThat([](TRecArray&, uint8_t*, bool& f) { f = false; });
    EXPECT_EQ(found, -1);
    EXPECT_EQ(a.Position(), 1);
    EXPECT_EQ(a.FirstThat(nullptr), -1);
    // The callback sees the cursor on the item being examined: it refuses item 0 and accepts item
    // 1, so the result is 1.
    EXPECT_EQ(a.FirstThat([](TRecArray& s, uint8_t*, bool& f) { f = s.Position() == 1; }), 1);
    EXPECT_THROW(a.Item(2), platform::EListError);
    // Receiver ids do not depend on the item count: an unset one reads 0, and number 7 can be
    // stored although the array holds two items.
    EXPECT_EQ(a.ID_Recept(5), 0);
    a.SetID_Recept(7, 42);
    EXPECT_EQ(a.ID_Recept(7), 42);
}

TEST(CirArray, SetItemsExtendsWithZeroFilledItems)
{
    TCirArray a;
    const TTRec rec = circuit(3, "C1");
    // Writing at index 5 of an empty array makes six items, the first five of them filled with
    // zeros.
    a.SetItems(5, rec);
    ASSERT_EQ(a.Count(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(allZero(a.Items(i)));
    EXPECT_EQ(std::memcmp(a.Items(5).Bytes, rec.Bytes, sizeof(TTRec)), 0);
    // A shorter record copied in: the rest of the item stays zero.
    TRecCir cir{};
    cir.DebR.tRec = 4;
    a.SetValue(0, &cir, sizeof cir);
    EXPECT_EQ(a.Items(0).DebR.tRec, 4);
    a.SetFiller(std::malloc(16));
    a.SetFiller(std::malloc(8)); // the first block is freed
    EXPECT_NE(a.Filler(), nullptr);
}

TEST(CirArray, CountsAndSearches)
{
    TCirArray a;
    a.Add(circuit(12, "X"));
    a.Add(circuit(1, "TD1"));
    TTRec other{};
    other.DebR.tRec = 13;
    a.Add(other);
    a.Add(board("TD1"));
    TTRec arrival{};
    arrival.DebR.tRec = 29;
    a.Add(arrival);
    // Of the five records, types 12 and 1 count as circuits; types 13, 26 and 29 do not. Type 29
    // is the one arrival.
    EXPECT_EQ(a.nbCirs(), 2);
    EXPECT_EQ(a.NbArrivees(), 1);
    EXPECT_EQ(a.IndexOf(QStringLiteral("TD1")), 1);
    EXPECT_EQ(a.IndexOfByType(QStringLiteral("TD1"), 26), 3);
    // For a circuit the type asked need not be the exact one: asking for 5 finds the record of
    // type 1 at index 1, while 26 skips it and finds the board at 3.
    EXPECT_EQ(a.IndexOfByType(QStringLiteral("TD1"), 5), 1);
    EXPECT_EQ(a.IndexOf(QStringLiteral("td1")), -1);
}

TEST(CirArray, TriCirArrayPlacesBoardsAfterFeedersAndCircuitsAfterBusbarCreators)
{
    TCirArray a;
    a.Add(board("B"));
    // The circuit feeds "b" and the board is "B": the link ignores case, unlike IndexOf.
    a.Add(circuit(6, "C1", "", "b"));
    a.TriCirArray();
    EXPECT_EQ(order(a), (QStringList{QStringLiteral("C1"), QStringLiteral("B")}));

    TCirArray b;
    b.Add(board("ORPHAN"));
    b.Add(circuit(3, "X"));
    b.Add(board("LATE"));
    b.TriCirArray();
    // Neither board has a feeder; the one added last ends up in front.
    EXPECT_EQ(order(b).first(), QStringLiteral("LATE"));

    TCirArray c;
    c.Add(circuit(3, "FED", "JDB1"));
    c.Add(circuit(4, "CREATOR", "", "", "jdb1"));
    c.TriCirArray();
    EXPECT_EQ(order(c), (QStringList{QStringLiteral("CREATOR"), QStringLiteral("FED")}));
}

TEST(CirArray, ReorderingsEndOnBusbarCycles)
{
    TCirArray a;
    // A needs the busbar B creates and B needs the one A creates, so no order satisfies both. The
    // sorts must still end, with no record lost or doubled.
    a.Add(circuit(3, "A", "J2", "", "J1"));
    a.Add(circuit(3, "B", "J1", "", "J2"));
    a.TriCirArray();
    EXPECT_EQ(a.Count(), 2);
    std::vector<uint16_t> list = {10, 20};
    a.Tri(&list);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(list.size(), 2u);
}

TEST(CirArray, TriKeepsTheParallelListInStep)
{
    TCirArray a;
    a.Add(circuit(3, "S1", "J"));
    a.Add(circuit(3, "OTHER"));
    a.Add(circuit(3, "S2", "J"));
    // Each value is the starting rank of its record, so the 3, 1, 2 expected below reads as the
    // permutation made by the sort.
    std::vector<uint16_t> list = {1, 2, 3};
    a.Tri(&list);
    // S2 moves to the place of the first circuit of its busbar.
    EXPECT_EQ(order(a), (QStringList{QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("OTHER")}));
    EXPECT_EQ(list, (std::vector<uint16_t>{3, 1, 2}));
}

} // namespace
