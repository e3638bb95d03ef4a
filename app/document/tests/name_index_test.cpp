#include "document/name_index.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/list_index_registry.h"
#include "document/record_types.h"
#include "memory_owner.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

// A list whose items are named as its records refresh them.
class TNamedList : public TAfrListItems {
public:
    using TAfrListItems::TAfrListItems;
    void Name(int index, const QString& repere)
    {
        std::vector<char> record(size_t(Size()), 0);
        IndexRecord(index, 64, record.data(), kRecTab, repere, QString(), repere);
    }
};

const char* const kQueries[] = {"TD1", "td1", "Td2", "TD3", "tgbt", "TD9", "", "TDé", "tdé", "TD2 ",
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZA"};

// What the list answers without a scope, for every query: the position
// found, then whether the name is borne twice (a rewrite of an item) and
// whether it is borne at all (a new item).
std::vector<int> Plain(TAfrListItems& list)
{
    std::vector<int> out;
    for (const char* q : kQueries) {
        const QString name = QString::fromUtf8(q);
        out.push_back(list.NoItem(name));
        out.push_back(list.VerifDoublon(name, wt_Update, QString()) ? 1 : 0);
        out.push_back(list.VerifDoublon(name, wt_NewIdx, QString()) ? 1 : 0);
    }
    return out;
}

std::vector<int> Scoped(TAfrListItems& list)
{
    const TNameIndexScope scope(list);
    return Plain(list);
}

} // namespace

// With the names gathered, every search answers as the walk of the list:
// first of twins, any case, a name unknown, empty, not ASCII, too long.
TEST(NameIndex, SearchesAnswerAsTheWalkOfTheList)
{
    const std::vector<QStringList> lists = {
        {"TGBT", "TD1", "TD2", "td1", "TD3"},
        {"TD2", "TD2", "tgbt", "TD1"},
        {"TD1", "TDÉ", "TD2"}, // a name of other units: the list is walked
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", "TD3"},
        {},
    };
    for (const auto& names : lists) {
        TMemoryOwner owner;
        TNamedList list(&owner, 100, kRecTab);
        for (int i = 0; i < names.size(); ++i)
            list.Name(i + 1, names[i]);
        EXPECT_EQ(Scoped(list), Plain(list)) << names.join(QLatin1Char(',')).toStdString();
    }
}

// The index follows items added, removed, moved, set and renamed while the
// scope lasts.
TEST(NameIndex, TheIndexFollowsTheChangesOfTheList)
{
    TMemoryOwner owner;
    TNamedList list(&owner, 100, kRecTab);
    for (const char* name : {"TGBT", "TD1", "TD2", "TD3"})
        list.Name(list.Count() + 1, name);
    const TNameIndexScope scope(list);
    EXPECT_EQ(list.NoItem("td3"), 4);
    // Each answer against the first item that SameRef finds walking the list.
    // The same for the count of the items of that name.
    const auto check = [&](const char* what) {
        const std::vector<int> scoped = Plain(list);
        for (size_t i = 0; i < std::size(kQueries); ++i) {
            int walked = 0, named = 0;
            const QString q = QString::fromUtf8(kQueries[i]);
            for (int p = 1; p <= list.Count(); ++p)
                if (SameRef(list.GetIdx(p)->Repere, q) && ++named == 1)
                    walked = p;
            EXPECT_EQ(scoped[3 * i], walked) << what << " " << kQueries[i];
            EXPECT_EQ(scoped[3 * i + 1], named > 1 ? 1 : 0) << what << " twice " << kQueries[i];
            EXPECT_EQ(scoped[3 * i + 2], named > 0 ? 1 : 0) << what << " borne " << kQueries[i];
        }
    };
    EXPECT_FALSE(list.VerifDoublon("TD3", wt_Update, QString()));
    list.Name(2, "TD3"); // renamed through its record: now the first TD3
    EXPECT_EQ(list.NoItem("TD3"), 2);
    EXPECT_TRUE(list.VerifDoublon("td3", wt_Update, QString())) << "borne twice since the renaming";
    check("renamed");
    list.Name(2, "TD1"); // and back: TD3 once again
    EXPECT_FALSE(list.VerifDoublon("TD3", wt_Update, QString()));
    check("renamed back");
    list.Name(2, "TD3");
    list.Name(list.Count() + 1, "TD1");
    check("added");
    int at = 1;
    list.InsertItem(at);
    list.GetIdx(1)->Repere.setText("TD2"); // a new item named before it is searched
    check("inserted");
    list.DeleteItem(3, true);
    check("deleted");
    ASSERT_TRUE(list.Reorder({5, 4, 3, 2, 1}));
    check("reordered");
    TIdx copy = *list.GetIdx(5);
    copy.Repere.setText("TD9");
    list.SetIdx(1, copy);
    check("set");
}

// Scopes nest on a list; when the last one ends the list is walked again
// and sees a name written into an item directly.
TEST(NameIndex, ScopesNestAndTheLastOneEndsTheIndex)
{
    TMemoryOwner owner;
    TNamedList list(&owner, 100, kRecTab);
    list.Name(1, "TD1");
    list.Name(2, "TD2");
    {
        const TNameIndexScope outer(list);
        {
            const TNameIndexScope inner(list);
            EXPECT_EQ(list.NoItem("TD2"), 2);
        }
        EXPECT_EQ(list.NoItem("td2"), 2);
    }
    list.GetIdx(1)->Repere.setText("TD2");
    EXPECT_EQ(list.NoItem("TD2"), 1);
}

// A key made in place for a look-up is the key a name is filed under: the
// letters A to Z folded, others kept, refused for other units, a terminator
// inside or a name longer than a stored one.
TEST(NameIndex, AKeyMadeInPlaceIsTheKeyOfTheName)
{
    const struct {
        const char16_t* name;
        const char* key; // null: refused
    } cases[] = {
        {u"TD1", "td1"},
        {u"azAZ@[`{09 -_", "azaz@[`{09 -_"},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZA", nullptr},
        {u"TD\u00c9", nullptr},
        {u"", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        QString stored, inPlace;
        char16_t units[listindex::kNameUnits];
        const auto* u = reinterpret_cast<const char16_t*>(name.constData());
        EXPECT_EQ(listindex::AsciiKey(u, name.size(), stored), c.key != nullptr);
        ASSERT_EQ(listindex::AsciiKeyIn(u, name.size(), units, inPlace), c.key != nullptr);
        if (c.key) {
            EXPECT_EQ(inPlace, QString::fromLatin1(c.key));
            EXPECT_EQ(inPlace, stored);
        }
    }
    const char16_t withTerminator[] = {u'T', u'D', 0, u'1'};
    char16_t units[listindex::kNameUnits];
    QString key;
    EXPECT_FALSE(listindex::AsciiKeyIn(withTerminator, 4, units, key));
}
