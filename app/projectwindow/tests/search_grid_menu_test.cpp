// The column menu of the search grids: a right click on the header row offers
// "Sélecteur de champs" and "Ajuster"; the field selector leaves the busbar
// columns out under the circuit style's mask and shows the chosen columns first.
#include "controls/column_chooser_dialog.h"
#include "controls/fspread8.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/search_grid_menu.h"
#include "projectwindow/search_grids.h"

#include <QHeaderView>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct MenuHooks {
    ~MenuHooks()
    {
        PickSearchGridMenu = nullptr;
        ExecColumnChooser = nullptr;
    }
};

QStringList Texts(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

} // namespace

TEST(SearchGridMenu, TheHeadersMenuOpensTheFieldSelectorWithoutTheBusbarColumnsUnderTheMask)
{
    platform::test_support::app();
    TMDIChild doc;
    CreateSearchGrids(doc, TSearchPickSources{});
    TCustomFSpread8& grid = *doc.FSprFindCir;
    EXPECT_EQ(grid.GetColID(3), "JdbAmont");
    doc.FSprFindCir_FilterJdB = true;
    grid.ShowCol(grid.GetColFromID("JdbAmont"), false);
    grid.ShowCol(grid.GetColFromID("zDesiCir"), false);
    const MenuHooks hooks;
    QStringList menu, hidden, shown;
    PickSearchGridMenu = [&menu](const QStringList& entries) {
        menu = entries;
        return QStringLiteral("Sélecteur de champs");
    };
    ExecColumnChooser = [&](TDualListDlg& dialog) {
        hidden = Texts(*dialog.SrcList);
        shown = Texts(*dialog.DstList);
        dialog.IncAllBtnClick();
        return true;
    };
    // The right click reaches the grid from its column headers.
    QHeaderView* header = nullptr;
    for (QHeaderView* h : grid.findChildren<QHeaderView*>())
        if (h->orientation() == Qt::Horizontal && h->contextMenuPolicy() == Qt::CustomContextMenu)
            header = h;
    ASSERT_NE(header, nullptr);
    emit header->customContextMenuRequested(QPoint(4, 4));
    EXPECT_EQ(menu, (QStringList{"Sélecteur de champs", "Ajuster"}));
    EXPECT_EQ(hidden, QStringList{"Désignation"});
    EXPECT_FALSE(shown.contains("Jdb amont")) << "left out under the mask";
    EXPECT_FALSE(shown.contains("Jdb aval"));
    EXPECT_EQ(shown.size(), 13);
    // ">>" then OK: the hidden column shown after the shown ones; the busbar columns keep their state.
    EXPECT_FALSE(grid.IsColHidden(grid.GetColFromID("zDesiCir")));
    EXPECT_EQ(grid.GetColFromID("zDesiCir"), 14);
    EXPECT_TRUE(grid.IsColHidden(grid.GetColFromID("JdbAmont")));
    EXPECT_FALSE(grid.IsColHidden(grid.GetColFromID("JdbAval")));

    // On a data row the column menu is not offered; the distribution grid keeps its busbar-free list.
    menu.clear();
    SearchGridRightClick(doc, grid, 2, 1);
    EXPECT_TRUE(menu.isEmpty());
    hidden.clear();
    shown.clear();
    SearchGridRightClick(doc, *doc.FSprFindDist, 1, 0);
    EXPECT_EQ(shown.size(), 8);
}
