// The catalogue choice dialog: its entries grouped and sorted, the columns a
// kind without header shows, and the entry of the current choice selected.
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/fic_const.h"
#include "controls/form_placement.h"
#include "platform/registry/registry.h"
#include "platform/settings/settings_store.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fer {
namespace {

// One line of test data. The texts are string literals, so the plain pointers stay valid for the
// whole run.
struct Entry {
    const char* title;
    const char* maker;
    const char* country;
    const char* file;
    int count;
};

// Builds a list in the order given, without sorting, so that the tests can pass entries out of
// order. The header flag alone separates the two kinds of list; the fields are filled in either
// way.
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
        // This value is the one the format column shows as "Tarnel", as the first test checks.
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
        // A top-level item without children is either an entry of an ungrouped list or an empty
        // group. Its number under Qt::UserRole + 1 decides: 0 or more is an entry. A value that is
        // not set also reads as 0, so a group must hold a negative one to be told apart.
        if (top->childCount() == 0 && top->data(0, Qt::UserRole + 1).toInt() >= 0)
            lines << QStringLiteral("  ") + top->text(0);
        else
            lines << top->text(0);
        for (int c = 0; c < top->childCount(); ++c)
            lines << QStringLiteral("  ") + top->child(c)->text(0);
    }
    return lines;
}

// Follows the entries from the list to the groups without any dialog. The makers come as B, A, B,
// so the groups must be both gathered and sorted.
TEST(CatalogueChoice, EntriesAreGroupedByTheirMakerInEitherOrder)
{
    platform::test_support::app();
    const auto list = ListOf({{"B 2020", "B", "FR", "b1.dmi", 3}, {"A 2021", "A", "DE", "a.dmi", 0},
                              {"B 2019", "B", "IT", "b2.dmi", 5}});
    std::vector<TConstructor> entries = ConstructorsOf(*list);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].FNbElements, QString()) << "a count of 0 shows nothing";
    EXPECT_EQ(entries[0].FFormat, QStringLiteral("Tarnel"));
    // Columns are read by number; 11 lies just past the last one, 10, and gives an empty text
    // instead of failing.
    EXPECT_EQ(entries[0].GetColumn(ccFichier), QStringLiteral("b1.dmi"));
    EXPECT_EQ(entries[0].GetColumn(11), QString());

    // The number in a caption is the count of entries in the group: one for A, two for B.
    std::vector<TConstructorGroup> up = LoadGroups(entries, TGroupType::gtFabricant, TGroupSort::gsAscendant);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].FCaption, QStringLiteral("A (1)"));
    EXPECT_EQ(up[1].FCaption, QStringLiteral("B (2)"));
    std::vector<TConstructorGroup> down = LoadGroups(entries, TGroupType::gtFabricant, TGroupSort::gsDescendant);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].FCaption, QStringLiteral("B (2)"));
    // No grouping still yields one group holding everything. Its name is "Tout", but its caption
    // keeps only the count.
    std::vector<TConstructorGroup> none = LoadGroups(entries, TGroupType::gtNone, TGroupSort::gsAscendant);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].FName, QStringLiteral("Tout"));
    EXPECT_EQ(none[0].FCaption, QStringLiteral("(3)"));
    // An empty list gives that single group as well, with the count 0, so the caller can rely on a
    // first element.
    std::vector<TConstructor> empty;
    EXPECT_EQ(LoadGroups(empty, TGroupType::gtNone, TGroupSort::gsAscendant).at(0).FCaption, QStringLiteral("(0)"));
}

TEST(CatalogueChoice, AHeaderClickSortsOneWayThenTheOtherAndLateColumnsDoNothing)
{
    platform::test_support::app();
    // Title, country and file name each put these entries in a different order, which makes the
    // column really used visible in the lines.
    const auto list = ListOf({{"T1", "M", "FR", "z.dmi", 9}, {"T2", "M", "BE", "y.dmi", 10},
                              {"T3", "M", "IT", "x.dmi", 2}});
    TChoixConstFrm dialog;
    dialog.FirstInit(QString(), list.get(), QPoint(), QString());
    dialog.InitColumns();
    // A single maker puts all the entries in one group, so only the order inside it can change.
    dialog.LoadList(TGroupType::gtFabricant, TGroupSort::gsAscendant);
    dialog.SortColumn(ccTitre, 0);
    const QStringList byTitle = {"M (3)", "  T1", "  T2", "  T3"};
    EXPECT_EQ(Lines(dialog.ListViewFichiers), byTitle);
    // The first click on a new column sorts ascending: BE, FR, IT gives T2, T1, T3. The second
    // click on the same column reverses it.
    dialog.HeaderClick(ccPays);
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T2", "  T1", "  T3"}));
    dialog.HeaderClick(ccPays);
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"M (3)", "  T3", "  T1", "  T2"}));
    // Clicks on these three columns must leave the last order alone, here the descending
    // countries.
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
    // Collects the visible columns by their logical number, so the result does not depend on where
    // each one is placed.
    QList<int> shown;
    for (int c = 0; c < kChoixConstColumns; ++c)
        if (!dialog.ListViewFichiers->isColumnHidden(c))
            shown << c;
    EXPECT_EQ(shown, (QList<int>{ccTitre, ccFichier, ccCreation, ccMiseAJour, ccNbElements}));
    // The default order of the columns: title, count, catalogue …
    EXPECT_EQ(dialog.ListViewFichiers->header()->logicalIndex(1), ccNbElements);
}

// The wanted name is tried as a file name first and as a title when no file matches; the selection
// is then read back from the view.
TEST(CatalogueChoice, TheCurrentChoiceIsSelectedByFileThenByTitleAndReadBack)
{
    platform::test_support::app();
    const auto list = ListOf({{"Maker 2020", "M", "FR", "m20.dmi", 1}, {"Maker 2021", "M", "FR", "m21.dmi", 1}});
    TChoixConstFrm dialog;
    // The title is kept before FirstInit, which appends the caption in brackets to it.
    const QString before = dialog.windowTitle();
    dialog.FirstInit(QStringLiteral("Maker 2021"), list.get(), QPoint(), QStringLiteral("Disjoncteurs"));
    EXPECT_EQ(dialog.windowTitle(), before + QStringLiteral(" [Disjoncteurs]"));
    dialog.FSelectByFilename = true; // a name of no file: the title that matches it
    dialog.InitColumns();
    dialog.LoadList(TGroupType::gtFabricant, TGroupSort::gsAscendant);
    dialog.SelectCurrentItem();
    // Reads the view's current item, so SelectCurrentItem must have run before. The caller owns
    // the result, which is null when the current line is no entry.
    std::unique_ptr<TSelection> chosen = TChoixConstFrm::SelectionFromFocusedItem(dialog.ListViewFichiers);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->FCaption, QStringLiteral("Maker 2021"));
    // The title is the caption, and the other ten columns are the sub-items. Column c is thus
    // found at c - 1.
    ASSERT_EQ(chosen->FSubItems.size(), 10);
    EXPECT_EQ(chosen->FSubItems.at(ccFichier - 1), QStringLiteral("m21.dmi"));

    // Now the name is that of a file, and the match goes to the entry holding it although its
    // title differs.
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

// The remembered text is a list of number=width pairs. It is accepted only when each of the eleven
// numbers, 0 to 10, occurs exactly once with a numeric width.
TEST(CatalogueChoice, TheRememberedColumnsGiveEachColumnOnceWithItsWidth)
{
    TColumnLayout layout;
    ASSERT_TRUE(ParseColumnsOrder(DefaultColumnsOrder(), layout));
    EXPECT_EQ(layout.Positions, (std::vector<int>{0, 2, 3, 4, 10, 5, 6, 7, 8, 9, 1}));
    // Widths are looked up by column number and not by the rank of the pair in the text: the pair
    // 10=63 gives the count column its 63.
    EXPECT_EQ(layout.Widths[ccCatalogue], 250);
    EXPECT_EQ(layout.Widths[ccNbElements], 63);
    // Writing the layout back yields the same text, so reading and saving without a change leaves
    // the setting as it was.
    EXPECT_EQ(FormatColumnsOrder(layout), DefaultColumnsOrder());
    const char* refused[] = {
        "0=250,2=125,3=75,4=75,10=63,5=75,6=88,7=63,8=63,9=88",             // ten columns
        "0=250,2=125,3=75,4=75,10=63,5=75,6=88,7=63,8=63,9=88,1=250,1=9",   // twelve
        "0=250,2=125,3=75,4=75,10=63,5=75,6=88,7=63,8=63,9=88,9=250",       // a column twice
        "0=250,2=125,3=75,4=75,11=63,5=75,6=88,7=63,8=63,9=88,1=250",       // no column 11
        "0=250,2=125,3=75,4=75,10=x,5=75,6=88,7=63,8=63,9=88,1=250",        // a width that is no number
        "",
    };
    for (const char* text : refused) {
        // Each text starts from a copy of the accepted layout, so a layout half filled before the
        // refusal would show in the comparison.
        TColumnLayout kept = layout;
        EXPECT_FALSE(ParseColumnsOrder(QString::fromLatin1(text), kept)) << text;
        EXPECT_EQ(kept.Positions, layout.Positions) << "a refused text changes nothing";
    }
}

TEST(CatalogueChoice, TheRememberedViewIsReadAfterItsFirstCharacter)
{
    struct Case {
        const char* text;
        bool known;
        TViewStyle style;
    };
    // An unknown text returns false and leaves the style as it was. That is why the two unknown
    // cases expect vsList, the value set before the call.
    const Case cases[] = {
        {"vsSmallIcon", true, TViewStyle::vsSmallIcon}, {"vsIcon", true, TViewStyle::vsIcon},
        {"vsList", true, TViewStyle::vsList},           {"vsReport", true, TViewStyle::vsReport},
        {"Icon", false, TViewStyle::vsList},            {"vsTiles", false, TViewStyle::vsList},
    };
    for (const Case& c : cases) {
        TViewStyle style = TViewStyle::vsList;
        EXPECT_EQ(ViewStyleFromText(QString::fromLatin1(c.text), style), c.known) << c.text;
        EXPECT_EQ(style, c.style) << c.text;
    }
    EXPECT_EQ(ViewStyleText(TViewStyle::vsSmallIcon), QStringLiteral("vsSmallIcon"));
}

// Writes settings as an earlier session would have left them, opens the dialog at a forced corner,
// changes the columns, closes it and reads back what was stored.
TEST(CatalogueChoice, SortGroupingAndColumnsAreRememberedButNotAForcedPlace)
{
    platform::test_support::app();
    const auto list = ListOf({{"T1", "B", "FR", "z.dmi", 9}, {"T2", "A", "BE", "y.dmi", 10},
                              {"T3", "B", "IT", "x.dmi", 2}});
    QString key;
    {
        // A dialog made only to learn the registry key, and gone before the settings are written
        // there.
        TChoixConstFrm probe;
        key = probe.Placement().Store().Key();
    }
    platform::TRegistry reg;
    // Whatever an earlier run left under the key is removed first, so the dialog sees only the
    // values written below.
    reg.DeleteKey(key);
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteInteger(QStringLiteral("ColSort"), ccPays);
    // Direction 1 is descending: with the countries FR, BE, IT the expected order is IT, FR, BE,
    // that is T3, T1, T2. Grouping 0 means none.
    reg.WriteInteger(QStringLiteral("DirSort"), 1);
    reg.WriteInteger(QStringLiteral("GroupType"), 0);
    reg.WriteString(QStringLiteral("ListViewFichiers_ColumnsOrder"),
                    QStringLiteral("3=90,0=240,2=125,4=75,10=63,5=75,6=88,7=63,8=63,9=88,1=250"));
    reg.WriteString(QStringLiteral("ListViewFichiers_ViewStyle"), QStringLiteral("vsSmallIcon"));
    // This place must be neither used nor overwritten, because FirstInit is given a corner of its
    // own.
    reg.WriteInteger(QStringLiteral("Left"), 30);
    reg.WriteInteger(QStringLiteral("Top"), 40);
    reg.CloseKey();

    TChoixConstFrm dialog;
    dialog.FirstInit(QString(), list.get(), QPoint(900, 200), QString());
    // Nothing here calls InitColumns or LoadList: showing the dialog is what applies the
    // remembered settings and fills the list.
    dialog.show();
    // Without grouping, by country, descending.
    EXPECT_EQ(Lines(dialog.ListViewFichiers), (QStringList{"  T3", "  T1", "  T2"}));
    EXPECT_EQ(dialog.FViewStyle, TViewStyle::vsSmallIcon);
    QHeaderView* header = dialog.ListViewFichiers->header();
    // The stored text begins with 3=90, so column 3, the manufacturer, comes first on screen,
    // while 0=240 gives the title its width.
    EXPECT_EQ(header->logicalIndex(0), ccFabricant);
    EXPECT_EQ(header->sectionSize(ccTitre), 240);
    // At the given corner, not at the remembered place.
    EXPECT_EQ(dialog.y(), 200);
    // Width and place of the title are both changed, so that the text saved on closing must differ
    // from the one read.
    header->resizeSection(ccTitre, 180);
    header->moveSection(header->visualIndex(ccTitre), 0);
    // Cancelling stores the settings too; the checks below read the registry after it.
    dialog.reject();

    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    // The title has moved to the front with its new width, 0=180, and the other ten pairs keep
    // their order and widths.
    EXPECT_EQ(reg.ReadString(QStringLiteral("ListViewFichiers_ColumnsOrder")),
              QStringLiteral("0=180,3=90,2=125,4=75,10=63,5=75,6=88,7=63,8=63,9=88,1=250"));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("GroupType")), 0);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("ColSort")), ccPays);
    EXPECT_EQ(reg.ReadString(QStringLiteral("ListViewFichiers_ViewStyle")), QStringLiteral("vsSmallIcon"));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Left")), 30) << "the forced place is never remembered";
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Top")), 40);
    reg.CloseKey();
    // Removes the test's settings, so that later dialogs start from the defaults.
    reg.DeleteKey(key);
}

// An entry dragged with the mouse leaves the list offering a copy, a move or
// a link, with its title as text; the list keeps it even when the target
// takes it as a move. A drag over the list answers the move effect and its
// drop changes nothing.
TEST(CatalogueChoice, AnEntryIsDraggedOutOfTheListAndTheListKeepsIt)
{
    platform::test_support::app();
    const auto list = ListOf({{"T1", "M", "FR", "z.dmi", 9}, {"T2", "M", "BE", "y.dmi", 10}});
    TChoixConstFrm dialog;
    dialog.FirstInit(QString(), list.get(), QPoint(), QString());
    dialog.show();
    QTreeWidget* view = dialog.ListViewFichiers;
    const QStringList before = Lines(view);
    ASSERT_EQ(before, (QStringList{"M (2)", "  T1", "  T2"}));
    QString text;
    Qt::DropActions offered;
    int drags = 0;
    // Stands in for the real drag, which would wait for the mouse. It notes what is offered and
    // answers as a target that took the entry as a move, the case in which a view might delete its
    // line.
    dialog.RunDrag = [&](QDrag& drag, Qt::DropActions actions) {
        ++drags;
        text = drag.mimeData()->text();
        offered = actions;
        return Qt::MoveAction;
    };
    // Pressed on a line and pulled away with the button held.
    const auto pull = [view](QPoint from) {
        // An item view receives its mouse events on the viewport, so they are sent there in
        // viewport coordinates.
        QWidget* port = view->viewport();
        const auto send = [port](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), port->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(port, &e);
        };
        // A press, six moves of 10 pixels each and a release. The distance grows to 60 pixels
        // because Qt starts a drag only once the pointer has gone past a threshold.
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int dx = 10; dx <= 60; dx += 10)
            send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    };
    QTreeWidgetItem* t2 = view->topLevelItem(0)->child(1);
    const QPoint at = view->visualItemRect(t2).center();
    pull(at);
    // The six moves must start one drag, not one for each move.
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(text, QStringLiteral("T2"));
    EXPECT_EQ(offered, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    EXPECT_EQ(Lines(view), before);

    // A group's line is no entry: nothing leaves.
    pull(view->visualItemRect(view->topLevelItem(0)).center());
    // The counter still stands at 1 from the entry's drag, so the group's line started none.
    EXPECT_EQ(drags, 1);

    QMimeData data;
    data.setText(QStringLiteral("T1"));
    // The source proposes a copy or a move, and the list must answer the move for the enter and
    // for the move event alike.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::MoveAction);
    // The drop carries the title of an existing entry, so neither a second T1 nor a reordered list
    // may appear.
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    EXPECT_EQ(Lines(view), before);
    dialog.reject();
}

} // namespace
} // namespace fer
