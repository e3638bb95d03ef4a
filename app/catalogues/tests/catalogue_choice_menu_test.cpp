// The catalogue choice dialog's context menu: the view, the sort column and
// the grouping chosen from it, and what it offers for a kind without header.
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_choice_menu.h"
#include "catalogues/fic_const.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fer {
namespace {

// Three entries whose order by title, by maker and by country all differ, so a listing tells which
// one was applied: T1 T2 T3 by title, T2 T1 T3 by country. Without header only the flag changes;
// maker and country stay filled in.
std::unique_ptr<TStringListConst> Makers(bool header = true)
{
    auto list = std::make_unique<TStringListConst>(nullptr);
    list->FAvecEntete = header;
    struct E {
        const char* title;
        const char* maker;
        const char* country;
    };
    for (const E& e : {E{"T1", "B", "FR"}, E{"T2", "A", "BE"}, E{"T3", "B", "IT"}}) {
        // The list takes over each header. The tests declare the list before the dialog, which
        // gets a plain pointer to it, so it is destroyed after the dialog.
        auto h = std::make_unique<THeaderFicConst>();
        h->FileName = QString::fromLatin1(e.title) + QStringLiteral(".dmi");
        h->Header.Fabricant = e.maker;
        h->Header.Pays = e.country;
        list->Add(QString::fromLatin1(e.title), std::move(h));
    }
    return list;
}

// Children are indented under their group's caption. Without grouping the entries are top-level
// items themselves and come out without indent.
QStringList Lines(const QTreeWidget* view)
{
    QStringList lines;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = view->topLevelItem(i);
        lines << top->text(0);
        for (int c = 0; c < top->childCount(); ++c)
            lines << QStringLiteral("  ") + top->child(c)->text(0);
    }
    return lines;
}

struct CatalogueChoiceMenu : ::testing::Test {
    void SetUp() override { platform::test_support::app(); }
    // Brings the dialog to a known state without showing it: columns first, then the list grouped
    // by maker, sorted by title in direction 0, and the view style last. T3 is the current choice
    // that the tests look for after each rebuild.
    void Open(TChoixConstFrm& dialog, const TStringListConst& list)
    {
        dialog.FirstInit(QStringLiteral("T3"), &list, QPoint(), QString());
        dialog.InitColumns();
        dialog.FGroupType = TGroupType::gtFabricant;
        dialog.LoadList(TGroupType::gtFabricant, TGroupSort::gsAscendant);
        dialog.SortColumn(ccTitre, 0);
        dialog.ApplyViewStyle();
    }
};

TEST_F(CatalogueChoiceMenu, GroupingAndSortChosenFromTheMenuRebuildTheListAndKeepTheChoice)
{
    const auto list = Makers();
    TChoixConstFrm dialog;
    Open(dialog, *list);
    TChoixConstMenu& m = dialog.Menu();
    m.Popup();
    ASSERT_TRUE(m.GrouperPar->menuAction()->isVisible());
    // The entries follow TGroupType in this test: 0 is no grouping, 1 the country, 2 the
    // manufacturer.
    EXPECT_TRUE(m.Groups[2]->isChecked()) << "grouped by manufacturer";
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"A (1)", "  T2", "B (2)", "  T1", "  T3"}));

    // Only the groups change direction here; the order of titles inside them is a separate
    // setting.
    m.Decroissant->trigger();
    EXPECT_EQ(dialog.FGroupSort, TGroupSort::gsDescendant);
    EXPECT_EQ(Lines(dialog.ListViewFichiers).first(), QStringLiteral("B (2)"));

    m.Groups[1]->trigger(); // by country, still descending
    EXPECT_EQ(dialog.FGroupType, TGroupType::gtPays);
    // IT, FR, BE is the descending order: changing the grouping keeps the direction chosen before.
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"IT (1)", "  T3", "FR (1)", "  T1", "BE (1)", "  T2"}));

    m.Groups[0]->trigger(); // none: one group, the order entries off
    EXPECT_EQ(dialog.FGroupType, TGroupType::gtNone);
    EXPECT_FALSE(m.Croissant->isEnabled());
    // Under the order chosen before (descending).
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"T3", "T2", "T1"}));
    // Triggering the order entry while there are no groups must not bring a grouping back.
    m.Croissant->trigger();
    EXPECT_EQ(dialog.FGroupType, TGroupType::gtNone);

    m.Sorts[ccPays]->trigger();
    EXPECT_EQ(dialog.FColSort, int(ccPays));
    // A newly chosen column sorts ascending, BE, FR, IT, which gives T2, T1, T3 and replaces the
    // descending titles.
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"T2", "T1", "T3"}));
    // The current choice stays selected.
    ASSERT_NE(dialog.ListViewFichiers->currentItem(), nullptr);
    EXPECT_EQ(dialog.ListViewFichiers->currentItem()->text(ccTitre), QStringLiteral("T3"));
    // A header click checks its sort entry.
    dialog.HeaderClick(ccTitre);
    EXPECT_TRUE(m.Sorts[ccTitre]->isChecked());
}

TEST_F(CatalogueChoiceMenu, TheViewsShowTheDetailsOrTheTitlesAlone)
{
    const auto list = Makers();
    TChoixConstFrm dialog;
    Open(dialog, *list);
    TChoixConstMenu& m = dialog.Menu();
    // The entries used here are 0 for large icons, 2 for the list and 3 for the details, the view
    // in force after Open.
    EXPECT_TRUE(m.Views[3]->isChecked());
    m.Views[2]->trigger(); // "Liste"
    EXPECT_EQ(dialog.FViewStyle, TViewStyle::vsList);
    EXPECT_TRUE(dialog.ListViewFichiers->isHeaderHidden());
    // The list view hides the other columns rather than removing them, which lets the details
    // bring them back below.
    EXPECT_TRUE(dialog.ListViewFichiers->isColumnHidden(ccPays));
    EXPECT_FALSE(dialog.ListViewFichiers->isColumnHidden(ccTitre));
    m.Views[0]->trigger(); // "Grandes icônes"
    EXPECT_EQ(dialog.FViewStyle, TViewStyle::vsIcon);
    EXPECT_EQ(dialog.ListViewFichiers->iconSize().width(), 32);
    m.Views[3]->trigger(); // "Détail"
    EXPECT_FALSE(dialog.ListViewFichiers->isHeaderHidden());
    EXPECT_FALSE(dialog.ListViewFichiers->isColumnHidden(ccPays));
    EXPECT_EQ(dialog.ListViewFichiers->currentItem()->text(ccTitre), QStringLiteral("T3"));
}

// Open groups by manufacturer even for this list, so what the menu offers must depend on the
// list's header flag and not on the grouping in force.
TEST_F(CatalogueChoiceMenu, AKindWithoutHeaderOffersNoSortNorGrouping)
{
    const auto list = Makers(false);
    TChoixConstFrm dialog;
    Open(dialog, *list);
    TChoixConstMenu& m = dialog.Menu();
    m.Popup();
    EXPECT_FALSE(m.TrierPar->menuAction()->isEnabled());
    EXPECT_FALSE(m.GrouperPar->menuAction()->isVisible());
    // The sort entries are indexed by column number. The four columns named here are filled from
    // the header, so a kind without one has nothing to sort by in them.
    for (int c : {int(ccCatalogue), int(ccFabricant), int(ccAnnee), int(ccPays)})
        EXPECT_FALSE(m.Sorts[size_t(c)]->isVisible()) << c;
    EXPECT_TRUE(m.Sorts[ccTitre]->isVisible());
    // The details of such a kind keep their five columns.
    m.Views[3]->trigger();
    // Choosing the details must not simply show every column: the country stays hidden for this
    // kind.
    EXPECT_TRUE(dialog.ListViewFichiers->isColumnHidden(ccPays));
    EXPECT_FALSE(dialog.ListViewFichiers->isColumnHidden(ccFichier));
}

} // namespace
} // namespace fer
