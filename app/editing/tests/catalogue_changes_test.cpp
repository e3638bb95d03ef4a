// Catalogue file changes: the kinds that changed, what the user's answer
// leaves of them, and which device files follow; the aM, aR, gR and gS fuses
// follow a change of their own file.
#include "editing/catalogue_changes.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TNameCons Names()
{
    TNameCons n;
    // Zeroing first leaves the names not set below empty, such as IrveFichier, which the charging
    // points row then changes from empty to a file.
    std::memset(&n, 0, sizeof n);
    n.DisFichier.setText("Dizi.dug");
    n.PdjFichier.setText("DiziModulaires.dmi");
    n.FusFichier.setText("Dizi.fsb");
    n.FaMFichier.setText("Dizi.fsa");
    n.FgSFichier.setText("Dizi.fgs");
    n.IntFichier.setText("Dizi.itr");
    n.dThFichier.setText("Dizi.dth");
    n.TrFichier.setText("Dizi.ztr");
    n.CatalogueTransfo.setText("Huile");
    return n;
}

// Turns the set into a list in ascending order, so the expected lists have to be written in
// ascending order too.
std::vector<int> Members(const TByteSet& set)
{
    std::vector<int> out;
    for (int m = 0; m < 256; ++m)
        if (set.test(size_t(m)))
            out.push_back(m);
    return out;
}

// A row edits a copy of Names(), and the set is worked out from the difference between the two. A
// name that differs in case alone counts as the same file.
TEST(CatalogueChangeSet, EachChangedFileGivesItsKind)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the rows capture nothing.
        void (*edit)(TNameCons&);
        std::set<int> unavailable;
        std::vector<int> members;
    };
    // The unavailable numbers are not those of the result: a changed FaMFichier gives member 18,
    // and it is 16 in the unavailable set that suppresses it.
    const Case cases[] = {
        {"nothing", [](TNameCons&) {}, {}, {}},
        {"curves B/C/D", [](TNameCons& n) { n.PdjFichier.setText("DiziModulaires25kA.dmi"); }, {}, {3}},
        {"case only", [](TNameCons& n) { n.PdjFichier.setText("DIZIMODULAIRES.DMI"); }, {}, {}},
        {"breaker without catalogue", [](TNameCons& n) { n.DisFichier.setText("Autre.dug"); }, {1}, {}},
        {"aM fuses", [](TNameCons& n) { n.FaMFichier.setText("Autre.fsa"); }, {}, {18}},
        {"gS fuses", [](TNameCons& n) { n.FgSFichier.setText("Autre.fgs"); }, {}, {21}},
        {"aM fuses without catalogue", [](TNameCons& n) { n.FaMFichier.setText("Autre.fsa"); }, {16}, {}},
        {"charging points", [](TNameCons& n) { n.IrveFichier.setText("Autre.irve"); }, {}, {30}},
    };
    for (const Case& c : cases) {
        TNameCons chosen = Names();
        c.edit(chosen);
        EXPECT_EQ(Members(CatalogueChangeSet(Names(), chosen, false, false, c.unavailable, {})), c.members) << c.what;
    }
    // The names are identical here, so 14 and 16 come from the two flags alone.
    EXPECT_EQ(Members(CatalogueChangeSet(Names(), Names(), true, true, {}, {})), (std::vector<int>{14, 16}));
    // The supplies' own files.
    const std::vector<TSupplyCatalogue> supplies{{1, "Ancien.ztr", "Huile"}, {2, "Groupe.zge", ""}};
    // The names are again identical and the flags off, so 23 and 24 come from the supplies:
    // Ancien.ztr is not the Dizi.ztr of Names(), and Groupe.zge matches none of its files.
    EXPECT_EQ(Members(CatalogueChangeSet(Names(), Names(), false, false, {}, supplies)), (std::vector<int>{23, 24}));
}

TEST(CatalogueAnswer, OnlyNewOnesKeepTheSuppliesAndEverythingMeansOneToThirty)
{
    TByteSet changed;
    changed.set(3);
    changed.set(23);
    // The answer is passed by reference and may be rewritten, which is why it is set again before
    // the later calls.
    int answer = 100;
    // With 100, member 3 is dropped and 23 is kept; as something is left to change, the answer
    // becomes 101.
    EXPECT_EQ(Members(CatalogueSetForAnswer(answer, changed)), (std::vector<int>{23}));
    EXPECT_EQ(answer, 101);
    TByteSet breakersOnly;
    breakersOnly.set(3);
    answer = 100;
    // Without a supply member nothing is left for 100, so the set is empty and the answer stays as
    // it was.
    EXPECT_TRUE(CatalogueSetForAnswer(answer, breakersOnly).none());
    EXPECT_EQ(answer, 100);
    answer = 101;
    EXPECT_EQ(Members(CatalogueSetForAnswer(answer, breakersOnly)), (std::vector<int>{3}));
    for (const TByteSet& set : {breakersOnly, TByteSet{}}) {
        // Two ways lead to the full set: 102 whatever has changed, tried here with member 3, and
        // 101 when the changed set is empty. An empty set with 101 therefore means everything, not
        // nothing.
        answer = set.none() ? 101 : 102;
        const TByteSet all = CatalogueSetForAnswer(answer, set);
        EXPECT_EQ(all.count(), 30u);
        EXPECT_TRUE(all.test(1) && all.test(30) && !all.test(0) && !all.test(31));
    }
}

// A row gives the protection kind, the changed members and the device's two files before and
// after. With kind 6 and member 6, x.dst stays and Old.dth becomes Dizi.dth, so the two files are
// judged separately.
TEST(AffectConsProt, DeviceFilesFollowTheirKind)
{
    struct Case {
        const char* what;
        uint8_t protBase;
        std::vector<int> members;
        const char* first;
        const char* second;
        bool changed;
        const char* newFirst;
        const char* newSecond;
    };
    const Case cases[] = {
        {"curves B/C/D", 2, {3}, "DiziModulaires25kA.dmi", "", true, "DiziModulaires.dmi", ""},
        {"curves, other member", 2, {2}, "DiziModulaires25kA.dmi", "", false, "DiziModulaires25kA.dmi", ""},
        {"same file in capitals", 3, {3}, "DIZIMODULAIRES.DMI", "", false, "DIZIMODULAIRES.DMI", ""},
        {"breaker + thermal relay", 6, {6}, "x.dst", "Old.dth", true, "x.dst", "Dizi.dth"},
        {"gG fuse and its switch", 7, {9, 10}, "Old.fsb", "Old.itr", true, "Dizi.fsb", "Dizi.itr"},
        // The aM and gS fuses under the general fuse member or their own.
        {"aM under 9", 16, {9}, "Old.fsa", "", true, "Dizi.fsa", ""},
        {"aM under 18", 16, {18}, "Old.fsa", "", true, "Dizi.fsa", ""},
        {"gS under 21", 20, {21}, "Old.fgs", "", true, "Dizi.fgs", ""},
        {"gS under 18", 20, {18}, "Old.fgs", "", false, "Old.fgs", ""},
        {"no file of its own", 15, {1, 2, 3, 9}, "x", "", false, "x", ""},
    };
    for (const Case& c : cases) {
        TByteSet set;
        for (int m : c.members)
            set.set(size_t(m));
        // Both strings are rewritten in place by the call, so they are compared with the expected
        // names afterwards.
        QString first = QString::fromLatin1(c.first);
        QString second = QString::fromLatin1(c.second);
        std::vector<TProtFileChange> changes;
        EXPECT_EQ(AffectConsProt(c.protBase, first, &second, Names(), set, &changes), c.changed) << c.what;
        EXPECT_EQ(first, QString::fromLatin1(c.newFirst)) << c.what;
        EXPECT_EQ(second, QString::fromLatin1(c.newSecond)) << c.what;
        // The list of changes must agree with the returned value: filled when a file was replaced,
        // empty otherwise.
        EXPECT_EQ(changes.empty(), !c.changed) << c.what;
    }
    // The title is followed by two spaces before the bracket, and the old file comes before the
    // new one.
    EXPECT_EQ(ChangeInfoText("Fichier constructeur - protection -", "DiziModulaires25kA.dmi", "DiziModulaires.dmi"),
              "Fichier constructeur - protection -  (DiziModulaires25kA.dmi -> DiziModulaires.dmi)");
}

} // namespace
