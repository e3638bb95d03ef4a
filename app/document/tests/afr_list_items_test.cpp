#include "document/afr_list_items.h"

#include "helpers/fer_exceptions.h"
#include "memory_owner.h"
#include "document/record_types.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

TIdx* AddDistrib(TAfrListItems& list, const QString& rep, const QString& amontN, const QString& amontS = {},
                 uint8_t recept = kRecTab, uint8_t mode = 1)
{
    TIdx* item = list.Add();
    item->Repere.setText(rep);
    item->Distrib.AmontN.setText(amontN);
    item->Distrib.AmontS.setText(amontS);
    item->Distrib.ModeSecTab = mode;
    item->Recept = recept;
    return item;
}

TIdx* AddCircuit(TAfrListItems& list, const QString& rep, const QString& tabAmont)
{
    TIdx* item = list.Add();
    item->Repere.setText(rep);
    item->Cir.TabAmont.setText(tabAmont);
    item->Recept = 1;
    return item;
}

} // namespace

TEST(AfrListItems, OutOfRangeAccessAndSearches)
{
    TMemoryOwner owner;
    TAfrListItems list(&owner, 100, kRecTab);
    AddDistrib(list, "TD1", "C1");
    AddDistrib(list, "TD2", "C2");
    EXPECT_EQ(list.GetIdx(0), nullptr);
    EXPECT_EQ(list.GetIdx(3), nullptr);
    EXPECT_NE(list.GetIdx(2), nullptr);
    EXPECT_EQ(list.NoItem("td2"), 2);
    EXPECT_EQ(list.NoItem("TD9"), 0);
    list.Next();
    list.SetSearchItem({});
    EXPECT_EQ(list.FirstThat([](TAfrListItems*, TIdx*, bool& r) { r = true; }), -1);
    EXPECT_EQ(list.Position(), 1);
    list.SetSearchItem("x");
    EXPECT_EQ(list.FirstThat([](TAfrListItems*, TIdx* i, bool& r) { r = i->Repere.text() == "TD2"; }), 1);
    EXPECT_EQ(list.Position(), 1); // restored
}

TEST(AfrListItems, ListOfATypeWithoutSizeIsRefused) { EXPECT_THROW(TAfrListItems(nullptr, 10, 29), EFerFile); }

TEST(AfrListItems, InsertAndCapacity)
{
    TMemoryOwner owner;
    TAfrListItems list(&owner, 2, kRecTab);
    int pos = 0;
    EXPECT_THROW(list.InsertItem(pos), EListError);
    pos = 10;
    EXPECT_EQ(list.InsertItem(pos), 1);
    EXPECT_EQ(pos, 1);
    pos = 1;
    list.InsertItem(pos);
    pos = 1;
    EXPECT_EQ(list.InsertItem(pos), 2); // full: shown, not inserted
    EXPECT_EQ(owner.messages, QStringList{"List capacity out of bounds (2)"});
    EXPECT_THROW(list.MajIdx(0, 0, nullptr), EListError);
    EXPECT_THROW(list.MajIdx(3, 0, nullptr), EListErrorFerlan);
    EXPECT_EQ(list.MajIdx(2, 0, nullptr), 2);
}

TEST(AfrListItems, VerifDoublon)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    AddDistrib(boards, "TD1", "C1", "C9");
    AddDistrib(boards, "TD2", "C2");
    struct Case {
        const char* rep;
        TWState state;
        const char* ref;
        bool expected;
    };
    const Case cases[] = {
        {"td1", wt_NewIdx, "C1", false}, // same name, same feeding circuit: same board
        {"TD1", wt_NewIdx, "C9", false}, // fed by its backup circuit
        {"TD1", wt_NewIdx, "C5", true},  {"TD1", wt_NewIdx, "", true},
        {"TD3", wt_NewIdx, "", false},   {"TD1", wt_Rename, "", false}, // present once: the edited item itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(boards.VerifDoublon(c.rep, c.state, c.ref), c.expected) << c.rep << " " << c.ref;
    AddDistrib(boards, "TD1", "C7");
    EXPECT_TRUE(boards.VerifDoublon("TD1", wt_Rename, ""));
}

TEST(AfrListItems, DeleteFreesNameAndDictionaryEntry)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    boards.UsedNumbers()->SetNamePrefix("TD");
    TIdx* item = AddDistrib(boards, boards.UsedNumbers()->GetUniqueName(), "C1");
    boards.Dic().Add("TD1", item);
    EXPECT_TRUE(boards.UsedNumbers()->GetUsed(1));
    EXPECT_TRUE(boards.Efface(1, false));
    EXPECT_FALSE(boards.UsedNumbers()->GetUsed(1));
    EXPECT_FALSE(boards.Dic().ItemExists("td1"));
    EXPECT_THROW(boards.DeleteItem(1, false), EListError);
}

TEST(AfrListItems, DictionaryFindsAKeyWhateverItsLetterCase)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    TAfrDicItems& dic = boards.Dic();
    const QString longName = QString(70, QChar(u'b')) + QStringLiteral("td");
    const QString stored[] = {"TD1", "Tableau général", "straße", longName, "a-z[@]{`}", ""};
    std::vector<TIdx*> items;
    for (const QString& key : stored) {
        items.push_back(AddDistrib(boards, key.isEmpty() ? QStringLiteral("E") : key, "C1"));
        dic.Add(key, items.back());
    }
    struct Case {
        QString asked;
        int item; // index into stored, -1 none
    };
    const Case cases[] = {
        {"TD1", 0}, {"td1", 0}, {"tD1", 0}, {"TD", -1}, {"TD1 ", -1},
        {"TABLEAU GÉNÉRAL", 1}, {"tableau général", 1}, {"Tableau General", -1},
        {"STRASSE", 2}, {"straße", 2}, {"strasse", 2},
        {longName.toUpper(), 3}, {longName, 3}, {longName.left(71), -1},
        {"A-Z[@]{`}", 4}, {"a-z{`}[@]", -1},
        {"", 5}, {QString(), 5},
    };
    for (const Case& c : cases) {
        TIdx* found = nullptr;
        EXPECT_EQ(dic.TryGetIdx(c.asked, found), c.item >= 0) << qPrintable(c.asked);
        EXPECT_EQ(found, c.item >= 0 ? items[size_t(c.item)] : nullptr) << qPrintable(c.asked);
        EXPECT_EQ(dic.ItemExists(c.asked), c.item >= 0) << qPrintable(c.asked);
        // The same key seen in place, inside a longer text.
        const QString longer = c.asked + QStringLiteral("1z");
        TIdx* inPlace = nullptr;
        EXPECT_EQ(dic.TryGetIdx(QStringView(longer).first(c.asked.size()), inPlace), c.item >= 0)
            << qPrintable(c.asked);
        EXPECT_EQ(inPlace, found) << qPrintable(c.asked);
    }
}

// Two boards in a list, TD1 fed by C1 and TD2 by C2, none in the dictionary yet.
struct TwoBoards {
    TMemoryOwner owner;
    TAfrListItems boards{&owner, 100, kRecTab};
    TIdx* a = AddDistrib(boards, "TD1", "C1");
    TIdx* b = AddDistrib(boards, "TD2", "C2");
};

TEST(AfrListItems, DictionaryDropsTheKeysOfAnItemAndOnlyThose)
{
    TwoBoards two;
    TIdx *a = two.a, *b = two.b;
    TAfrDicItems& dic = two.boards.Dic();
    dic.Add("TD1", a);
    dic.Add("OLD", a);
    dic.Add("TD2", b);
    dic.RemoveItem(a);
    EXPECT_FALSE(dic.ItemExists("td1"));
    EXPECT_FALSE(dic.ItemExists("old"));
    EXPECT_TRUE(dic.ItemExists("TD2"));
    // A key taken over by another item is that item's: dropping the first leaves it.
    dic.Add("X", a);
    dic.Add("x", b);
    dic.RemoveItem(a);
    TIdx* found = nullptr;
    ASSERT_TRUE(dic.TryGetIdx("X", found));
    EXPECT_EQ(found, b);
    dic.Remove("X");
    dic.RemoveItem(b);
    EXPECT_EQ(dic.Count(), 0);
    // An item under an empty key and a named one leaves both.
    dic.Add("", a);
    dic.Add("TD1", a);
    dic.RemoveItem(a);
    EXPECT_EQ(dic.Count(), 0);
}

// Every change of the dictionary's keys moves its revision, so that a
// look-up made before stays true while the revision is the same; look-ups
// leave it.
TEST(AfrListItems, EveryChangeOfTheDictionaryMovesItsRevision)
{
    TwoBoards two;
    TIdx *a = two.a, *b = two.b;
    TAfrDicItems& dic = two.boards.Dic();
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a key added", [&] { dic.Add("TD1", a); }},
        {"a second key", [&] { dic.Add("OLD", a); }},
        {"a key taken over", [&] { dic.Add("td1", b); }},
        {"a key removed", [&] { dic.Remove("old"); }},
        {"an item's keys removed", [&] { dic.RemoveItem(b); }},
        {"a key added again", [&] { dic.Add("TD2", b); }},
        {"all removed", [&] { dic.Clear(); }},
    };
    for (const auto& c : changes) {
        const uint64_t before = dic.Revision();
        TIdx* found = nullptr;
        dic.TryGetIdx(QStringLiteral("TD1"), found);
        dic.HoldsOnly(a, QStringLiteral("TD1"));
        dic.ItemExists(QStringLiteral("TD2"));
        EXPECT_EQ(dic.Revision(), before) << c.what << ": looked up only";
        c.change();
        EXPECT_NE(dic.Revision(), before) << c.what;
    }
}

// Whether an item's keys dropped and one added again would change nothing:
// only when that key is the item's one key, in whatever letter case.
TEST(AfrListItems, DictionaryTellsAKeyThatIsAnItemsOnlyOne)
{
    TwoBoards two;
    TIdx *a = two.a, *b = two.b;
    TAfrDicItems& dic = two.boards.Dic();
    EXPECT_FALSE(dic.HoldsOnly(a, "TD1")) << "no key yet";
    dic.Add("TD1", a);
    dic.Add("TD2", b);
    EXPECT_TRUE(dic.HoldsOnly(a, "TD1"));
    EXPECT_TRUE(dic.HoldsOnly(a, "td1"));
    EXPECT_FALSE(dic.HoldsOnly(a, "TD2")) << "another item's key";
    EXPECT_FALSE(dic.HoldsOnly(a, "TD3")) << "a key of none";
    dic.Add("OLD", a);
    EXPECT_FALSE(dic.HoldsOnly(a, "TD1")) << "a second key would go";
    EXPECT_FALSE(dic.HoldsOnly(a, "OLD"));
    EXPECT_TRUE(dic.HoldsOnly(b, "TD2")) << "another item's second key leaves b's alone";
    dic.Remove("old");
    EXPECT_TRUE(dic.HoldsOnly(a, "TD1")) << "its second key gone";
    dic.Add("OLD", a);
    dic.Remove("TD1");
    EXPECT_TRUE(dic.HoldsOnly(a, "OLD")) << "its first key gone, the second is its only one";
    EXPECT_FALSE(dic.HoldsOnly(a, "TD1"));
    dic.RemoveItem(a);
    dic.Add("TD1", a);
    // The key taken over by another item.
    dic.Add("td1", b);
    EXPECT_FALSE(dic.HoldsOnly(a, "TD1"));
    EXPECT_FALSE(dic.HoldsOnly(b, "TD1")) << "b keeps TD2 too";
}

TEST(AfrListItems, PrefixChangeRegistersNamesOfTheDistribution)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    AddDistrib(boards, "TD1", "C1");
    AddDistrib(boards, "TD4", "C2");
    boards.UsedNumbers()->SetNamePrefix("TD");
    EXPECT_TRUE(boards.UsedNumbers()->GetUsed(4));
    EXPECT_EQ(boards.UsedNumbers()->GetUniqueName(), "TD2");
}

TEST(AfrListItems, RecalculationWalkOverALoopEnds)
{
    TMemoryOwner owner;
    TAfrListItems circuits(&owner, 100, 1);
    owner.circuits = &circuits;
    AddCircuit(circuits, "CA", "TDB"); // feeds TDA from TDB
    AddCircuit(circuits, "CB", "TDA"); // feeds TDB from TDA
    TAfrListItems boards(&owner, 100, kRecTab);
    TIdx* a = AddDistrib(boards, "TDA", "CA");
    TIdx* b = AddDistrib(boards, "TDB", "CB");
    for (int round = 0; round < 3; ++round) {
        int loops = 0;
        boards.SetARecalTab("TDA", true, false, loops);
        EXPECT_LT(loops, 10);
    }
    EXPECT_EQ(b->Etat, kEtatDejaVu);
    EXPECT_EQ(a->Etat, kEtatARecalculer);
}

TEST(AfrListItems, DownstreamSearches)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    AddDistrib(boards, "TD1", "C1", "CS1");
    AddDistrib(boards, "TR1", "C2", "", kRecTransfo, 2);
    EXPECT_EQ(boards.TabSuivCir("cs1"), "TD1");
    EXPECT_EQ(boards.TabSuivCir("C9"), "");
    EXPECT_EQ(boards.TabSuivCirMode("C1", true, 1), "TD1");
    EXPECT_EQ(boards.TabSuivCirMode("C1", false, 1), "");
    EXPECT_EQ(boards.TabSuivCirMode("CS1", false, 1), "TD1");
    EXPECT_EQ(boards.TabSuivCirMode("C2", false, 3), "TR1"); // a transformer in both supplies
    TAfrListItems routes(&owner, 100, kRecChem);
    EXPECT_EQ(routes.TabSuivCir("C1"), "");
}

TEST(AfrListItems, NumItemPrefersGuidAndIgnoresAnEmptyOne)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    AddDistrib(boards, "TD1", "C1");
    TIdx* two = AddDistrib(boards, "TD2", "C2");
    two->GUID.setText("{ABC}");
    EXPECT_EQ(boards.NumItem("{abc}", "TD1", {}), 2);
    EXPECT_EQ(boards.NumItem("", "TD2", {}), 2);
    EXPECT_FALSE(boards.DoublonGUID("{ABC}"));
    boards.GetIdx(1)->GUID.setText("{abc}");
    EXPECT_TRUE(boards.DoublonGUID("{ABC}"));
}

TEST(AfrListItems, RecordTypeTable)
{
    struct Case {
        int code, size, undoWrite, undoDeleted;
    };
    const Case cases[] = {{1, 6434, 8, 15},   {10, 6434, 8, 15},  {11, 6434, 9, 16},  {12, 6434, 9, 16},
                          {26, 6657, 10, 17}, {27, 2663, 11, 18}, {28, 6657, 10, 17}, {31, 6657, 0, 0},
                          {33, 312, 12, 19},  {35, 201, 13, 20},  {58, 9, 1, 14},     {76, 721, 23, 24},
                          {126, 9, 0, 0},     {0, 0, 0, 0},       {29, 0, 0, 0},      {255, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TAfrListItems::SizeRec(c.code), c.size) << c.code;
        EXPECT_EQ(TAfrListItems::UndoType(c.code, false), c.undoWrite) << c.code;
        EXPECT_EQ(TAfrDicItems::UndoType(c.code, true), c.undoDeleted) << c.code;
    }
    QString label = "kept";
    EXPECT_FALSE(TypeRecName(58, label));
    EXPECT_EQ(label, "kept");
    EXPECT_TRUE(TypeRecName(35, label));
    EXPECT_EQ(label, "Indice de Révison");
}

// A long run of deletions and insertions, near and far from the items looked
// up, between look-ups: every item's position is its place in the list.
TEST(AfrListItems, PositionsHoldThroughRunsOfDeletionsAndInsertions)
{
    TMemoryOwner owner;
    TAfrListItems list(&owner, 100, 1);
    for (int i = 1; i <= 400; ++i)
        AddCircuit(list, QStringLiteral("C%1").arg(i).toLatin1().constData(), i <= 200 ? "TGBT" : "TD1");
    const auto check = [&list] {
        for (int p = 1; p <= list.Count(); ++p)
            ASSERT_EQ(list.PositionOf(list.GetIdx(p)), p) << p;
    };
    check();
    // A board's circuits deleted one by one, each looked up first.
    for (int k = 0; k < 150; ++k) {
        const TIdx* next = list.GetIdx(201);
        ASSERT_EQ(list.PositionOf(next), 201);
        list.DeleteItem(201, true);
    }
    check();
    // Insertions far before the items looked up, then deletions at the front.
    for (int k = 0; k < 100; ++k) {
        int at = 1;
        list.InsertItem(at);
        ASSERT_EQ(list.PositionOf(list.GetIdx(list.Count())), list.Count());
    }
    for (int k = 0; k < 100; ++k) {
        list.DeleteItem(1, true);
        ASSERT_EQ(list.PositionOf(list.GetIdx(150)), 150);
    }
    check();
}

// The positions of the items follow the list through every kind of change: an
// item set in place keeps them, an insertion, a deletion or a reorder moves them.
TEST(AfrListItems, PositionsFollowSetsInsertionsDeletionsAndReorders)
{
    TMemoryOwner owner;
    TAfrListItems list(&owner, 100, 1);
    TIdx* a = AddCircuit(list, "C1", "TGBT");
    TIdx* b = AddCircuit(list, "C2", "TGBT");
    TIdx* c = AddCircuit(list, "C3", "TD1");
    EXPECT_EQ(list.PositionOf(c), 3);

    TIdx changed = *list.GetIdx(2);
    changed.Etat = 2;
    list.SetIdx(2, changed);
    EXPECT_EQ(list.GetIdx(2)->Etat, 2);
    EXPECT_EQ(list.PositionOf(b), 2);
    EXPECT_EQ(list.PositionOf(c), 3);

    int at = 1;
    list.InsertItem(at);
    EXPECT_EQ(list.PositionOf(a), 2);
    EXPECT_EQ(list.PositionOf(c), 4);

    list.DeleteItem(2, true); // a
    EXPECT_EQ(list.PositionOf(b), 2);
    EXPECT_EQ(list.PositionOf(c), 3);

    ASSERT_TRUE(list.Reorder({3, 1, 2}));
    EXPECT_EQ(list.PositionOf(c), 1);
    EXPECT_EQ(list.PositionOf(b), 3);
    EXPECT_EQ(list.PositionOf(nullptr), 0);

    // Items added at the end after the positions were known.
    TIdx* d = AddCircuit(list, "C4", "TD1");
    TIdx* e = AddCircuit(list, "C5", "TD1");
    EXPECT_EQ(list.PositionOf(e), 5);
    EXPECT_EQ(list.PositionOf(d), 4);
    EXPECT_EQ(list.PositionOf(c), 1);
    list.DeleteItem(4, true); // d
    EXPECT_EQ(list.PositionOf(e), 4);
    EXPECT_EQ(list.PositionOf(d), 0);
}

// A stored reference compared in place answers as Qt compares its text,
// ignoring case: letters of either case, prefixes either way, a full-length
// reference, and texts beyond plain ASCII.
TEST(AfrListItems, AStoredReferenceComparesInPlaceAsItsText)
{
    const QString full = QString(26, QLatin1Char('A'));
    const struct {
        QString stored, other;
    } rows[] = {
        {"TD12", "TD12"},   {"TD12", "td12"},         {"td12", "TD12"},      {"TD12", "TD13"},
        {"TD1", "TD12"},    {"TD12", "TD1"},          {"", ""},             {"", "TD1"},
        {"TD1", ""},        {full, full.toLower()},   {full, full + "A"},    {u"Éclairage"_qs, u"éCLAIRAGE"_qs},
        {u"Été"_qs, "Ete"}, {u"\u212A1"_qs, "k1"},    {"k1", u"\u212A1"_qs}, {u"Ω2"_qs, u"ω2"_qs},
        {"TD-1", "td_1"},   {"@1", "`1"},             {"[1", "{1"},
    };
    for (const auto& r : rows) {
        WideText<26> stored{};
        stored.setText(r.stored);
        EXPECT_EQ(SameRef(stored, r.other), QString::compare(stored.text(), r.other, Qt::CaseInsensitive) == 0)
            << r.stored.toStdString() << " / " << r.other.toStdString();
    }
}

// A search by name answers the first item of that name, whatever the
// dictionary points at: an item under a stale key, a name written in place
// without its key, twins where the dictionary holds the later one.
TEST(AfrListItems, ASearchByNameAnswersTheFirstItemOfThatNameWhateverTheDictionaryHolds)
{
    TMemoryOwner owner;
    TAfrListItems boards(&owner, 100, kRecTab);
    TIdx* td1 = AddDistrib(boards, "TD1", "C1");
    TIdx* td2 = AddDistrib(boards, "TD2", "C2");
    TIdx* td3 = AddDistrib(boards, "TD3", "C3");
    TIdx* twin = AddDistrib(boards, "TD2", "C4");
    TAfrDicItems& dic = boards.Dic();
    dic.Add("TD1", td1);
    dic.Add("TD2", twin); // the later twin
    dic.Add("TD3", td3);
    dic.Add("OLD", td2);  // a key its item no longer bears
    const struct {
        const char* name;
        int position;
    } rows[] = {{"td1", 1}, {"TD2", 2}, {"td3", 3}, {"OLD", 0}, {"TD9", 0}};
    for (const auto& r : rows)
        EXPECT_EQ(boards.NoItem(r.name), r.position) << r.name;
    // Renamed in place, its key left behind: found by its new name, not by the old one.
    td3->Repere.setText("TD7");
    EXPECT_EQ(boards.NoItem("TD7"), 3);
    EXPECT_EQ(boards.NoItem("TD3"), 0);
    // An item before the dictionary's one takes the name: it comes first.
    td1->Repere.setText("TD3");
    dic.Add("TD3", td3);
    td3->Repere.setText("TD3");
    EXPECT_EQ(boards.NoItem("TD3"), 1);
}

// A part of a stored record read alone is the same bytes as that part of the
// record read whole; a part the list cannot read so is refused, and the
// caller reads the record whole.
TEST(AfrListItems, APartOfAStoredRecordIsThoseBytesOfTheWholeRecordOrRefused)
{
    TMemoryOwner owner;
    TAfrListItems circuits(&owner, 100, kRecCirFirst);
    const int32_t size = circuits.Size();
    // Two records after the fixed part, each byte telling its place; a third item never written.
    for (int r = 0; r < 2; ++r) {
        TIdx* item = AddCircuit(circuits, QStringLiteral("C%1").arg(r + 1), "TGBT");
        item->IdxSeek = kFixedPartSize + r * size;
    }
    AddCircuit(circuits, "C3", "TGBT")->IdxSeek = 0;
    owner.file.resize(kFixedPartSize + 2 * size);
    for (int32_t i = kFixedPartSize; i < owner.file.size(); ++i)
        owner.file[i] = char(i * 7 + i / 251);
    const struct {
        int index;
        int32_t offset, size;
        bool read;
    } rows[] = {{1, 0, 1, true},         {2, 0, size, true},      {2, 516, 1, true},        {1, 9, 157, true},
                {2, size - 1, 1, true},  {1, size - 1, 2, false}, {1, -1, 1, false},        {1, 0, 0, false},
                {1, 0, -4, false},       {1, size, 1, false},     {0, 0, 1, false},         {3, 0, 1, false},
                {4, 0, 1, false},        {1, 1, INT32_MAX, false}};
    for (const auto& r : rows) {
        std::vector<char> part(size_t(r.read ? r.size : 0) + 8, '\x5A');
        EXPECT_EQ(circuits.ReadStoredPart(r.index, r.offset, r.size, part.data()), r.read)
            << r.index << " " << r.offset << " " << r.size;
        if (!r.read)
            continue;
        std::vector<char> whole(size);
        ASSERT_TRUE(circuits.ReadItem(whole.data(), circuits.GetIdx(r.index)->IdxSeek));
        EXPECT_EQ(std::vector<char>(part.begin(), part.begin() + r.size),
                  std::vector<char>(whole.begin() + r.offset, whole.begin() + r.offset + r.size))
            << r.index << " " << r.offset;
        // Nothing past the part is written.
        EXPECT_EQ(part[r.size], '\x5A');
    }
    // A list that reads its records through its event is not read past it.
    circuits.OnReadItem = [](void*, int32_t, int32_t) { return true; };
    char byte = 0;
    EXPECT_FALSE(circuits.ReadStoredPart(1, 0, 1, &byte));
    // Nor is a list without an owner.
    TAfrListItems orphan(nullptr, 10, kRecCirFirst);
    AddCircuit(orphan, "C1", "TGBT")->IdxSeek = kFixedPartSize;
    EXPECT_FALSE(orphan.ReadStoredPart(1, 0, 1, &byte));
}

// An error of the project's kind while a part is read is no failure of the
// caller: the part is refused, and the whole read meets the error again.
TEST(AfrListItems, AnErrorWhileAPartIsReadRefusesThePart)
{
    struct TFailingOwner : TMemoryOwner {
        bool ReadAff(void*, int32_t, int32_t) override { throw EFerError(QStringLiteral("lecture impossible")); }
    } owner;
    TAfrListItems circuits(&owner, 100, kRecCirFirst);
    AddCircuit(circuits, "C1", "TGBT")->IdxSeek = kFixedPartSize;
    char byte = 0;
    EXPECT_FALSE(circuits.ReadStoredPart(1, 0, 1, &byte));
}
