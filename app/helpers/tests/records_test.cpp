#include "helpers/cir_predicates.h"
#include "helpers/rec_array.h"
#include "helpers/record_bytes.h"
#include "platform/rtl/rtl_errors.h"

#include <gtest/gtest.h>

using namespace fer;
namespace rf = fer::recfields;

namespace {

TTRecBytes circuit(uint8_t type, const char* mark, const char* upstreamBusbar = "", const char* feeds = "",
                   const char* createsBusbar = "")
{
    TTRecBytes r{};
    r[rf::kDebRecTRec] = type;
    r[rf::kCirTypRecepteur] = type;
    SetRecordMark(r.data(), rf::kCirRepCir, QString::fromLatin1(mark));
    SetRecordMark(r.data(), rf::kCirJdbAmont, QString::fromLatin1(upstreamBusbar));
    SetRecordMark(r.data(), rf::kCirRepAval, QString::fromLatin1(feeds));
    SetRecordMark(r.data(), rf::kCirJdBAval, QString::fromLatin1(createsBusbar));
    return r;
}

TTRecBytes board(const char* mark, uint8_t type = 26)
{
    TTRecBytes r{};
    r[rf::kDebRecTRec] = type;
    SetRecordMark(r.data(), type == 27 ? rf::kKanRepKan : rf::kTabRepTab, QString::fromLatin1(mark));
    return r;
}

QStringList order(const TCirArray& a)
{
    QStringList out;
    for (int i = 0; i < a.Count(); ++i) {
        const TTRecBytes r = a.Items(i);
        const uint8_t t = r[rf::kDebRecTRec];
        out << RecordMark(r.data(), t == 26 || t == 28 ? rf::kTabRepTab : t == 27 ? rf::kKanRepKan : rf::kCirRepCir);
    }
    return out;
}

TEST(CirPredicates, ConductorsAndReceiverAttributes)
{
    struct Case { uint8_t contenu; bool neutral, pe, pen; };
    const Case cases[] = {
        {0, false, false, false}, {1, false, true, false}, {2, true, true, false}, {3, false, false, false},
        {4, true, false, false}, {5, true, true, false}, {6, true, false, false}, {7, false, false, true},
        {8, false, false, false}, {9, false, true, false}, {10, false, false, false}, {11, false, true, false},
    };
    for (const Case& c : cases) {
        TTRecBytes r{};
        r[rf::kCirCabContenu] = c.contenu;
        EXPECT_EQ(CirHasNeutral(r.data()), c.neutral) << int(c.contenu);
        EXPECT_EQ(CirHasPE(r.data()), c.pe) << int(c.contenu);
        EXPECT_EQ(CirIsPEN(r.data()), c.pen) << int(c.contenu);
    }
    TTRecBytes r{};
    r[rf::kCirTypRecepteur] = 5;
    r[rf::kCirAttr1] = 10;
    EXPECT_TRUE(IsCirType5Attr10(r.data()));
    EXPECT_FALSE(IsCirType5Attr9(r.data()));
    r[rf::kCirAttr1] = 9;
    EXPECT_TRUE(IsCirType5Attr9(r.data()));
    r[rf::kDebRecTRec] = 11;
    r[rf::kCirAttr1] = 2;
    EXPECT_FALSE(IsRec11Attr1(r.data()));
    r[rf::kCirAttr1] = 1;
    EXPECT_TRUE(IsRec11Attr1(r.data()));
    EXPECT_EQ(AllowedStyleKinds, (std::set<uint8_t>{1, 2, 3, 4, 5, 6, 10}));
}

TEST(RecArray, SizesCreationAndCursor)
{
    EXPECT_EQ(TRecArray::SizeRec(0), 7828);
    EXPECT_EQ(TRecArray::SizeRec(12), 6434);
    EXPECT_EQ(TRecArray::SizeRec(28), 6657);
    EXPECT_EQ(TRecArray::SizeRec(27), 2663);
    EXPECT_EQ(TRecArray::SizeRec(33), 312);
    EXPECT_EQ(TRecArray::SizeRec(13), 0);
    EXPECT_THROW(TRecArray(13), ERecArray);
    TRecArray a(33);
    a.Add();
    a.Add();
    a.Next();
    const int found = a.FirstThat([](TRecArray&, uint8_t*, bool& f) { f = false; });
    EXPECT_EQ(found, -1);
    EXPECT_EQ(a.Position(), 1);
    EXPECT_EQ(a.FirstThat(nullptr), -1);
    EXPECT_EQ(a.FirstThat([](TRecArray& s, uint8_t*, bool& f) { f = s.Position() == 1; }), 1);
    EXPECT_THROW(a.Item(2), platform::EListError);
    EXPECT_EQ(a.ID_Recept(5), 0);
    a.SetID_Recept(7, 42);
    EXPECT_EQ(a.ID_Recept(7), 42);
}

TEST(CirArray, SetItemsExtendsWithZeroFilledItems)
{
    TCirArray a;
    const TTRecBytes rec = circuit(3, "C1");
    a.SetItems(5, rec);
    ASSERT_EQ(a.Count(), 6);
    for (int i = 0; i < 5; ++i) {
        const TTRecBytes z = a.Items(i);
        EXPECT_TRUE(std::all_of(z.begin(), z.end(), [](uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(a.Items(5), rec);
    a.SetFiller(std::malloc(16));
    a.SetFiller(std::malloc(8)); // the first block is freed
    EXPECT_NE(a.Filler(), nullptr);
}

TEST(CirArray, CountsAndSearches)
{
    TCirArray a;
    a.Add(circuit(12, "X"));
    a.Add(circuit(1, "TD1"));
    TTRecBytes other{};
    other[rf::kDebRecTRec] = 13;
    a.Add(other);
    a.Add(board("TD1"));
    TTRecBytes arrival{};
    arrival[rf::kDebRecTRec] = 29;
    a.Add(arrival);
    EXPECT_EQ(a.nbCirs(), 2);
    EXPECT_EQ(a.NbArrivees(), 1);
    EXPECT_EQ(a.IndexOf(QStringLiteral("TD1")), 1);
    EXPECT_EQ(a.IndexOfByType(QStringLiteral("TD1"), 26), 3);
    EXPECT_EQ(a.IndexOfByType(QStringLiteral("TD1"), 5), 1);
    EXPECT_EQ(a.IndexOf(QStringLiteral("td1")), -1);
}

TEST(CirArray, TriCirArrayPlacesBoardsAfterFeedersAndCircuitsAfterBusbarCreators)
{
    TCirArray a;
    a.Add(board("B"));
    a.Add(circuit(6, "C1", "", "b"));
    a.TriCirArray();
    EXPECT_EQ(order(a), (QStringList{QStringLiteral("C1"), QStringLiteral("B")}));

    TCirArray b;
    b.Add(board("ORPHAN"));
    b.Add(circuit(3, "X"));
    b.Add(board("LATE"));
    b.TriCirArray();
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
    std::vector<uint16_t> list = {1, 2, 3};
    a.Tri(&list);
    // S2 moves to the place of the first circuit of its busbar.
    EXPECT_EQ(order(a), (QStringList{QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("OTHER")}));
    EXPECT_EQ(list, (std::vector<uint16_t>{3, 1, 2}));
}

} // namespace
