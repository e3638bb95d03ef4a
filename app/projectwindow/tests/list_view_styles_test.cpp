// The display styles of the project window's file lists and the hint of the
// row under the mouse: the columns each style shows (the identifier columns
// stay hidden when details come back), the hint's lines, the hint given only
// out of details and once per row, and the panels' "Affichage" entries
// acting on the list of the page shown; the study list's menu editing the
// supply of its row.
#include "editing/tests/editing_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/list_view_styles.h"
#include "projectwindow/project_files_panels.h"
#include "projectwindow/synoptic_panel.h"
#include "sources/source.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// A list of four columns whose last is an identifier details hides.
std::unique_ptr<QTreeWidget> FourColumns()
{
    // The application object must exist before any widget is built.
    platform::test_support::app();
    auto list = std::make_unique<QTreeWidget>();
    list->setHeaderLabels({"Nom", "Type", "Chemin", "Id"});
    // The identifier is hidden before any style is applied, so the style functions have to
    // remember by themselves that details must not show it.
    list->hideColumn(3);
    // Giving the list as parent adds the row to it and hands over ownership, so the rows are never
    // deleted here.
    new QTreeWidgetItem(list.get(), QStringList{"plan.pdf", "PDF", "/p", "12"});
    new QTreeWidgetItem(list.get(), QStringList{"note.txt", "Texte", "/q", "13"});
    return list;
}

// Looks only inside the submenu "Affichage", so an entry with the same caption elsewhere in the
// menu is not taken. Gives null when the submenu or the entry is absent.
QAction* Entry(QMenu& menu, const QString& caption)
{
    for (QAction* a : menu.actions())
        if (a->menu() && a->text() == QLatin1String("Affichage"))
            for (QAction* e : a->menu()->actions())
                if (e->text() == caption)
                    return e;
    return nullptr;
}

} // namespace

TEST(ListViewStyles, EachStyleShowsItsColumnsAndDetailsKeepsTheIdentifiersHidden)
{
    // The header flag also tells whether columns 1 and 2 are expected to show, as they come and go
    // with it. Details stands last, so it is checked as a return from other styles.
    const struct {
        TListViewStyle style;
        bool header;
        int iconSize;
    } cases[] = {
        {TListViewStyle::vsIcon, false, 32},
        {TListViewStyle::vsSmallIcon, false, 16},
        {TListViewStyle::vsList, false, 16},
        {TListViewStyle::vsReport, true, 16},
    };
    auto list = FourColumns();
    // A list that was never given a style counts as being in details.
    EXPECT_EQ(ListViewStyleOf(*list), TListViewStyle::vsReport);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        SetListViewStyle(*list, c.style);
        EXPECT_EQ(ListViewStyleOf(*list), c.style);
        EXPECT_EQ(!list->isHeaderHidden(), c.header);
        EXPECT_EQ(list->iconSize().width(), c.iconSize);
        EXPECT_FALSE(list->isColumnHidden(0));
        EXPECT_EQ(!list->isColumnHidden(1), c.header);
        EXPECT_EQ(!list->isColumnHidden(2), c.header);
        EXPECT_TRUE(list->isColumnHidden(3));
    }
    // Two other styles in a row, then details: the identifier stays hidden.
    SetListViewStyle(*list, TListViewStyle::vsIcon);
    // At this second change columns 1 and 2 are already hidden by the first. If the hidden columns
    // were noted afresh at every change, these two would be taken for identifiers and stay hidden
    // in details.
    SetListViewStyle(*list, TListViewStyle::vsList);
    SetListViewStyle(*list, TListViewStyle::vsReport);
    EXPECT_FALSE(list->isColumnHidden(1));
    EXPECT_FALSE(list->isColumnHidden(2));
    EXPECT_TRUE(list->isColumnHidden(3));
}

TEST(ListViewStyles, TheHintGivesTheCaptionThenEachColumnButTheLast)
{
    auto list = FourColumns();
    // The caption stands alone, then each middle column gives "header : value". The last column,
    // with its value 12, is left out.
    EXPECT_EQ(ListRowHint(*list, *list->topLevelItem(0)), QStringLiteral("plan.pdf\nType : PDF\nChemin : /p"));
    QTreeWidget one;
    one.setHeaderLabels({"Nom"});
    auto* item = new QTreeWidgetItem(&one, QStringList{"seul"});
    // With a single column the caption is also the last column, and it is still given.
    EXPECT_EQ(ListRowHint(one, *item), QStringLiteral("seul"));
}

TEST(ListViewStyles, AHintIsGivenOutOfDetailsOncePerRow)
{
    auto list = FourColumns();
    auto other = FourColumns();
    TListRowHints hints;
    QTreeWidgetItem* first = list->topLevelItem(0);
    QTreeWidgetItem* second = list->topLevelItem(1);
    // MouseMove reports through this whether the row differs from the one remembered, separately
    // from the hint, which can be empty even when the row changed.
    bool changed = false;
    // Details: no hint, though the row changed.
    EXPECT_TRUE(hints.MouseMove(*list, first, changed).isEmpty());
    EXPECT_TRUE(changed);
    SetListViewStyle(*list, TListViewStyle::vsList);
    EXPECT_EQ(hints.MouseMove(*list, second, changed), ListRowHint(*list, *second));
    EXPECT_TRUE(changed);
    // The same row again: nothing new.
    EXPECT_TRUE(hints.MouseMove(*list, second, changed).isEmpty());
    EXPECT_FALSE(changed);
    // Off the rows: the hint goes.
    EXPECT_TRUE(hints.MouseMove(*list, nullptr, changed).isEmpty());
    EXPECT_TRUE(changed);
    // One row remembered for every list: another list in details gives none.
    EXPECT_TRUE(hints.MouseMove(*other, other->topLevelItem(0), changed).isEmpty());
    EXPECT_TRUE(changed);
    EXPECT_EQ(hints.MouseMove(*list, first, changed), ListRowHint(*list, *first));
    // Without this the next call would name the row already remembered and give an empty hint, as
    // for the second row above.
    hints.Forget();
    EXPECT_EQ(hints.MouseMove(*list, first, changed), ListRowHint(*list, *first));
    EXPECT_TRUE(changed);
}

namespace {

// Opens the sample project before each test, as the panels are built on its window.
class ProjectListViewStyles : public edittest::EditFixture {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        EditFixture::SetUp();
        Sample();
    }
};

} // namespace

TEST_F(ProjectListViewStyles, TheFilesMenuSetsTheStyleOfTheListOfThePageShown)
{
    TProjectFilesPanel panel(*window);
    QAction* icons = Entry(*panel.PpMenuLVDocImp, QStringLiteral("Grandes icônes"));
    QAction* details = Entry(*panel.PpMenuLVDocImp, QStringLiteral("Détail"));
    ASSERT_TRUE(icons && details);
    for (const char* caption : {"Petites icônes", "Liste"})
        EXPECT_TRUE(Entry(*panel.PpMenuLVDocImp, QString::fromUtf8(caption))) << caption;
    // The page is chosen before the entry is triggered, because the entry acts on whichever list
    // is shown at that moment. The other page's list must keep its details.
    panel.PCFichiers->setCurrentWidget(panel.ListViewDocGenerique);
    icons->trigger();
    EXPECT_EQ(ListViewStyleOf(*panel.ListViewDocGenerique), TListViewStyle::vsIcon);
    EXPECT_EQ(ListViewStyleOf(*panel.ListViewDocImp), TListViewStyle::vsReport);
    EXPECT_TRUE(icons->isChecked());
    // The document models' identifiers stay hidden once details come back.
    panel.PCFichiers->setCurrentWidget(panel.ListViewDocImp);
    icons->trigger();
    details->trigger();
    EXPECT_EQ(ListViewStyleOf(*panel.ListViewDocImp), TListViewStyle::vsReport);
    EXPECT_FALSE(panel.ListViewDocImp->isColumnHidden(1));
    // Columns 7 and 8 hold the identifiers, and passing through icons must not bring them back.
    EXPECT_TRUE(panel.ListViewDocImp->isColumnHidden(7));
    EXPECT_TRUE(panel.ListViewDocImp->isColumnHidden(8));
    // Opening the menu checks the style of the list shown.
    panel.PCFichiers->setCurrentWidget(panel.ListViewDocGenerique);
    // The entry's parent is the submenu, so its aboutToShow signal can be emitted without opening
    // a menu on screen. The last entry triggered was details, on the other page, while this list
    // is still in icons: the check mark has to be worked out again from the list shown.
    auto* view = qobject_cast<QMenu*>(icons->parent());
    ASSERT_TRUE(view);
    emit view->aboutToShow();
    EXPECT_TRUE(icons->isChecked());
    EXPECT_FALSE(details->isChecked());
}

TEST_F(ProjectListViewStyles, TheDiagramsMenuSetsTheStyleOfTheListOfThePageShown)
{
    TProjectDiagramsPanel panel(*window);
    QAction* list = Entry(*panel.PpMenuLVImages, QStringLiteral("Liste"));
    ASSERT_TRUE(list);
    panel.PCSchemas->setCurrentWidget(panel.LVFichiersSchema);
    list->trigger();
    EXPECT_EQ(ListViewStyleOf(*panel.LVFichiersSchema), TListViewStyle::vsList);
    // The images list on the other page is untouched, as in the files panel.
    EXPECT_EQ(ListViewStyleOf(*panel.ListViewImages), TListViewStyle::vsReport);
    EXPECT_TRUE(panel.LVFichiersSchema->isHeaderHidden());
}

TEST_F(ProjectListViewStyles, TheStudyListsMenuEditsTheSupplyOfTheSelectedRowAndSetsTheListsStyle)
{
    TSynopticPanel panel(*window, nullptr);
    QTreeWidget& list = *panel.StudyList();
    // The rows are replaced by two known ones, so the result does not depend on the sample's
    // supplies.
    list.clear();
    auto* normal = new QTreeWidgetItem(&list, QStringList{"SRC", "TGBT"});
    auto* backup = new QTreeWidgetItem(&list, QStringList{"GE", "TGBT"});
    std::vector<bool> opened;
    // Stands in for the supply's dialog: it notes whether the supply is the normal one and returns
    // false.
    window->ShowSourceDialog = [&opened](TSource& source, bool) {
        opened.push_back(source.IsNormale());
        return false;
    };
    panel.Modifier2Click();
    EXPECT_TRUE(opened.empty()) << "no row selected";
    list.setCurrentItem(normal);
    panel.Modifier2Click();
    list.setCurrentItem(backup);
    panel.Modifier2Click();
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    // The handler refers to a local variable of this test while the window belongs to the fixture,
    // so it is removed before that variable goes.
    window->ShowSourceDialog = {};

    QMenu& menu = *panel.StudyMenu();
    ASSERT_TRUE(menu.defaultAction());
    EXPECT_EQ(menu.defaultAction()->text(), QStringLiteral("Modifier la source"));
    QAction* small = Entry(menu, QStringLiteral("Petites icônes"));
    ASSERT_TRUE(small);
    small->trigger();
    EXPECT_EQ(ListViewStyleOf(list), TListViewStyle::vsSmallIcon);
    EXPECT_TRUE(list.isHeaderHidden());
}

TEST(ListViewStyles, MovingOverARowOutOfDetailsShowsItsHintAtTheCursor)
{
    auto list = FourColumns();
    InstallListRowHints(*list);
    list->resize(300, 200);
    list->show();
    // Sends the move straight to the viewport, where the rows are drawn, with both its local and
    // global positions, so the real mouse plays no part. The row's rectangle is only meaningful
    // once the list has its size and is shown.
    const auto moveTo = [&](QTreeWidgetItem* item) {
        const QPoint at = list->visualItemRect(item).center();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    };
    moveTo(list->topLevelItem(0));
    EXPECT_FALSE(QToolTip::isVisible()) << "no hint in details";
    SetListViewStyle(*list, TListViewStyle::vsSmallIcon);
    // Another row is used on purpose: the first was already remembered by the move in details, and
    // moving over it again would give no new hint.
    moveTo(list->topLevelItem(1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), ListRowHint(*list, *list->topLevelItem(1)));
    QToolTip::hideText();
    // The tooltip and the remembered row outlive this list, so both are cleared to keep later
    // tests from starting with them.
    ListRowHints().Forget();
}
