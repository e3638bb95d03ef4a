// The distribution tree's flat sorts and the display set-up's rules.
#include "projectwindow/display_setup_rules.h"
#include "projectwindow/tree_sort.h"

#include <gtest/gtest.h>

using namespace fer;
using N = TTriNodes;
using S = TTriSens;

namespace {

// The amounts default to zero, so a case names only those its sort mode reads.
TDistribSortEntry Entry(const char* name, uint8_t recept, uint8_t mode, float power = 0, float conso = 0,
                        float dispo = 0)
{
    return {QString::fromLatin1(name), recept, mode, power, conso, dispo};
}

QStringList Names(const std::vector<TDistribSortEntry>& list)
{
    QStringList out;
    for (const TDistribSortEntry& e : list)
        out << e.name;
    return out;
}

} // namespace

// An amount is multiplied by 100, cut to an integer and padded with zeros to ten characters, then
// joined to the name: 12.5 gives 0000001250=TD1, and 0.019 gives 1.9, cut to 1. The padding makes
// text order follow numeric order for positive amounts. The last three modes give an empty key
// even though the entry has a power of 5.
TEST(TreeSort, KeysOfEachModeAndNoneForTheModesThatListNothing)
{
    struct Case {
        N mode;
        TDistribSortEntry entry;
        const char* key;
    } cases[] = {
        {N::tnName, Entry("td1", 6, 1), "td1"},
        {N::tnCreation, Entry("TD1", 6, 1), "TD1"},
        {N::tnTypeDist, Entry("K1", 7, 1), "7=K1"},
        {N::tnPuissance, Entry("TD1", 6, 1, 12.5f), "0000001250=TD1"},
        {N::tnConso, Entry("TD1", 6, 1, 0, 3.0f), "0000000300=TD1"},
        // Truncated, not rounded; a negative availability keeps its sign after the zeros.
        {N::tnDispo, Entry("TD1", 6, 1, 0, 0, 0.019f), "0000000001=TD1"},
        {N::tnDispo, Entry("TD1", 6, 1, 0, 0, -2.5f), "000000-250=TD1"},
        {N::tnIndice, Entry("TD1", 6, 1, 5), ""},
        {N::tnSchema, Entry("TD1", 6, 1, 5), ""},
        {N::tnNone, Entry("TD1", 6, 1, 5), ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DistribSortKey(k.mode, k.entry), QString::fromLatin1(k.key)) << int(k.mode);
}

// The normal supply lists modes 1 and 2 and the backup supply modes 2 and 3, so TGBT and K1 appear
// in both and TDS only in the backup.
TEST(TreeSort, FlatListsInEveryModeAndDirectionForEachSupply)
{
    // In tab order (creation order).
    const std::vector<TDistribSortEntry> tabs = {
        Entry("TGBT", 6, 2, 630, 300, 330), Entry("td2", 6, 1, 100, 90, 10), Entry("K1", 7, 2, 250, 20, 230),
        Entry("TDS", 9, 3, 40, 35, 5),      Entry("TD1", 6, 1, 100, 50, 50),
    };
    // Names sort without regard to case, which puts td2 between TD1 and TGBT. By type, the 6 of
    // the boards comes before the 7 of K1, and names decide within a type. TD1 and td2 share a
    // power of 100, so their names settle that order too. Creation order is the order of the
    // input, reversed when descending.
    struct Case {
        N mode;
        S sens;
        bool normal;
        QStringList names;
    } cases[] = {
        {N::tnCreation, S::tsAscending, true, {"TGBT", "td2", "K1", "TD1"}},
        {N::tnCreation, S::tsDescending, true, {"TD1", "K1", "td2", "TGBT"}},
        {N::tnName, S::tsAscending, true, {"K1", "TD1", "td2", "TGBT"}},
        {N::tnName, S::tsDescending, true, {"TGBT", "td2", "TD1", "K1"}},
        {N::tnTypeDist, S::tsAscending, true, {"TD1", "td2", "TGBT", "K1"}},
        // Equal currents: by name.
        {N::tnPuissance, S::tsAscending, true, {"TD1", "td2", "K1", "TGBT"}},
        {N::tnConso, S::tsDescending, true, {"TGBT", "td2", "TD1", "K1"}},
        {N::tnDispo, S::tsAscending, true, {"td2", "TD1", "K1", "TGBT"}},
        // The backup tree lists the distributions of modes 2 and 3.
        {N::tnName, S::tsAscending, false, {"K1", "TDS", "TGBT"}},
        {N::tnCreation, S::tsAscending, false, {"TGBT", "K1", "TDS"}},
        {N::tnIndice, S::tsAscending, true, {}},
        {N::tnSchema, S::tsAscending, true, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Names(SortedDistribList(tabs, k.mode, k.sens, SupplySetOf(k.normal))), k.names)
            << int(k.mode) << int(k.sens) << k.normal;
}

TEST(DisplaySetUpRules, TheTabBarShowsWithTheSheetAndTheDiagramsWhenWanted)
{
    using V = TShowVision;
    // Both conditions must hold: the setting is on and the view is one of the first three. With
    // the setting off, even tvTableur shows no bar.
    struct Case {
        bool setting;
        V view;
        bool shown;
    } cases[] = {
        {true, V::tvTableur, true},       {true, V::tvUnifTab, true},       {true, V::tvUnifGen, true},
        {true, V::tvChemins, false},      {true, V::tvArmoire, false},      {true, V::tvNomenclature, false},
        {true, V::tvNone, false},         {false, V::tvTableur, false},     {false, V::tvUnifGen, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DistribTabsShown(k.setting, k.view), k.shown) << k.setting << int(k.view);
    // tvChemins is available although it has no tab bar, so the two rules must not be merged into
    // one list of views.
    for (V v : {V::tvTableur, V::tvUnifTab, V::tvUnifGen, V::tvChemins})
        EXPECT_TRUE(IsVueDisponible(v)) << int(v);
    for (V v : {V::tvNone, V::tvArmoire, V::tvNomenclature})
        EXPECT_FALSE(IsVueDisponible(v)) << int(v);
}

// Sizes scale by dpi / 96 and round to the nearest pixel: at 144 the arrow is 11 * 1.5 = 16.5,
// giving 17, and at 72 it is 8.25, giving 8. A density of 0 keeps the base sizes.
TEST(DisplaySetUpRules, NavigationSizesFollowTheScreenDensityAwayFrom96Dpi)
{
    struct Case {
        int dpi, icon, arrow;
    } cases[] = {
        {96, 16, 11}, {144, 24, 17}, {120, 20, 14}, {192, 32, 22}, {72, 12, 8}, {0, 16, 11},
    };
    for (const Case& k : cases) {
        // The empty braces leave the base sizes at their defaults, 16 and 11 as the 96 dpi case
        // shows.
        const TNavigationSizes s = ScaledNavigationSizes({}, k.dpi);
        EXPECT_EQ(s.treeIcon, k.icon) << k.dpi;
        EXPECT_EQ(s.arrowWidth, k.arrow) << k.dpi;
    }
    // List equality also checks order, so moving a caption fails here just as rewording it does.
    EXPECT_EQ(SynopticCaptions(), QStringList({"Graphe standard", "Etat des distributions",
                                               "Graphe des consommations", "Répartition des phases"}));
}
