// The catalogue choice dialog: its entries grouped and sorted, the columns a
// kind without header shows, and the entry of the current choice selected.
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/fic_const.h"
#include "platform/testing/test_application.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fer {
namespace {

struct Entry {
    const char* title;
    const char* maker;
    const char* country;
    const char* file;
    int count;
};

std::unique_ptr<TStringListConst> ListOf(std::initializer_list<Entry> entries, bool header = true)
{
    auto list = std::make_unique<TStringListConst>(nullptr);
    list->FAvecEntete = header;
    for (const Entry& e : entries) {
        auto h = std::make_unique<THeaderFicConst>();
        h->FileName = QString::fromLatin1(e.file);
        h->NbElements = e.count;
        h->Header.Fabricant = e.maker;
        h->Header.Pays = e.country;
        h->Header.FormatType = 1;
        list->Add(QString::fromLatin1(e.title), std::move(h));
    }
    return list;
}

// The view's lines: a group's caption, or "  " and an entry's title.
QStringList Lines(const QTreeWidget* view)
{
    QStringList lines;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = view->topLevelItem(i);
        if (top->childCount() == 0 && top->data(0, Qt::UserRole + 1).toInt() >= 0)
            lines << QStringLiteral("  ") + top->text(0);
        else
            lines << top->text(0);
        for (int c = 0; c < top->childCount(); ++c)
            lines << QStringLiteral("  ") + top->child(c)->text(0);
    }
    return lines;
}

TEST(CatalogueChoice, EntriesAreGroupedByTheirMakerInEitherOrder)
{
    platform::test_support::app();
    const auto list = ListOf({{"B 2020", "B", "FR", "b1.dmi", 3}, {"A 2021", "A", "DE", "a.dmi", 0},
                              {"B 2019", "B", "IT", "b2.dmi", 5}});
    std::vector<TConstructor> entries = ConstructorsOf(*list);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].FNbElements, QString()) << "a count of 0 shows nothing";
    EXPECT_EQ(entries[0].FFormat, QStringLiteral("Tarnel"));
    EXPECT_EQ(entries[0].GetColumn(ccFichier), QStringLiteral("b1.dmi"));
    EXPECT_EQ(entries[0].GetColumn(11), QString());

    std::vector<TConstructorGroup> up = LoadGroups(entries, TGroupType::gtFabricant, TGroupSort::gsAscendant);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].FCaption, QStringLiteral("A (1)"));
    EXPECT_EQ(up[1].FCaption, QStringLiteral("B (2)"));
    std::vector<TConstructorGroup> down = LoadGroups(entries, TGroupType::gtFabricant, TGroupSort::gsDescendant);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].FCaption, QStringLiteral("B (2)"));
    std::vector<TConstructorGroup> none = LoadGroups(entries, TGroupType::gtNone, TGroupSort::gsAscendant);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].FName, QStringLiteral("Tout"));
    EXPECT_EQ(none[0].FCaption, QStringLiteral("(3)"));
    std::vector<TConstructor> empty;
    EXPECT_EQ(LoadGroups(empty, TGroupType::gtNone, TGroupSort::gsAscendant).at(0).FCaption, QStringLiteral("(0)"));
}

TEST(CatalogueChoice, AHeaderClickSortsOneWayThenTheOtherAndLateColumnsDoNothing)
{
    platform::test_support::app();
    const auto list = ListOf({{"T1", "M", "FR", "z.dmi", 9}, {"T2", "M", "BE", "y.dmi", 10},
                              {"T3", "M", "IT", "x.dmi", 2}});
    TChoixConstFrm dialog;
    dialog.FirstInit(QString(), list.get(), QPoint(), QString());
    dialog.InitColumns();
    dialog.LoadList(TGroupType::gtFabricant, TGroupSort::gsAscendant);
    dialog.SortColumn(ccTitre, 0);
    const QStringList byTitle = {"M (3)", "  T1", "  T2", "  T3"};
    EXPECT_EQ(Lines(dialog.ListViewFichiers), byTitle);
    dialog.HeaderClick(ccPays);
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T2", "  T1", "  T3"}));
    dialog.HeaderClick(ccPays);
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T3", "  T1", "  T2"}));
    for (int column : {ccFormat, ccNorme, ccNbElements}) {
        dialog.HeaderClick(column);
        EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T3", "  T1", "  T2"})) << column;
    }
    // The file column keeps the order as it is.
    dialog.SortColumn(ccFichier, 0);
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T3", "  T1", "  T2"}));
}

TEST(CatalogueChoice, AKindWithoutHeaderShowsTitleFileDatesAndCount)
{
    platform::test_support::app();
    const auto list = ListOf({{"T1", "", "", "a.itr", 1}}, false);
    TChoixConstFrm dialog;
    dialog.FirstInit(QString(), list.get(), QPoint(), QString());
    dialog.InitColumns();
    QList<int> shown;
    for (int c = 0; c < kChoixConstColumns; ++c)
        if (!dialog.ListViewFichiers->isColumnHidden(c))
            shown << c;
    EXPECT_EQ(shown, (QList<int>{ccTitre, ccFichier, ccCreation, ccMiseAJour, ccNbElements}));
    // The default order of the columns: title, count, catalogue …
    EXPECT_EQ(dialog.ListViewFichiers->header()->logicalIndex(1), ccNbElements);
}

TEST(CatalogueChoice, TheCurrentChoiceIsSelectedByFileThenByTitleAndReadBack)
{
    platform::test_support::app();
    const auto list = ListOf({{"Maker 2020", "M", "FR", "m20.dmi", 1}, {"Maker 2021", "M", "FR", "m21.dmi", 1}});
    TChoixConstFrm dialog;
    const QString before = dialog.windowTitle();
    dialog.FirstInit(QStringLiteral("Maker 2021"), list.get(), QPoint(), QStringLiteral("Disjoncteurs"));
    EXPECT_EQ(dialog.windowTitle(), before + QStringLiteral(" [Disjoncteurs]"));
    dialog.FSelectByFilename = true; // a name of no file: the title that matches it
    dialog.InitColumns();
    dialog.LoadList(TGroupType::gtFabricant, TGroupSort::gsAscendant);
    dialog.SelectCurrentItem();
    std::unique_ptr<TSelection> chosen = TChoixConstFrm::SelectionFromFocusedItem(dialog.ListViewFichiers);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->FCaption, QStringLiteral("Maker 2021"));
    ASSERT_EQ(chosen->FSubItems.size(), 10);
    EXPECT_EQ(chosen->FSubItems.at(ccFichier - 1), QStringLiteral("m21.dmi"));

    dialog.FSelectedName = QStringLiteral("m20.dmi");
    dialog.SelectCurrentItem();
    chosen = TChoixConstFrm::SelectionFromFocusedItem(dialog.ListViewFichiers);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->FCaption, QStringLiteral("Maker 2020"));
    // A group line is no choice.
    dialog.ListViewFichiers->setCurrentItem(dialog.ListViewFichiers->topLevelItem(0));
    EXPECT_EQ(TChoixConstFrm::SelectionFromFocusedItem(dialog.ListViewFichiers), nullptr);
    TChoixConstFrm other;
    EXPECT_EQ(other.windowTitle(), before) << "an empty caption leaves the title";
}

} // namespace
} // namespace fer
