// The symbol palette: the families, the layout of their cells, the hint of a
// symbol, and a click on a cell handing its symbol on.
#include "boarddiagram/symbol_palette.h"
#include "platform/testing/test_application.h"
#include "symbols/symbols.h"

#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

std::unique_ptr<TSymboles> Library(const std::vector<std::tuple<int, int, int, int>>& symbols)
{
    auto lib = std::make_unique<TSymboles>(true);
    for (const auto& [id, fnc, genre, compl_] : symbols) {
        auto s = std::make_unique<TSymbole>();
        s->FName = QString::number(id);
        s->FGUID = QStringLiteral("{G%1}").arg(id);
        s->FsFnc = fnc;
        s->FGenre = genre;
        s->FCompl = compl_;
        lib->Add(std::move(s));
    }
    return lib;
}

TEST(SymbolPalette, SwitchesAndContactorsAreCommandsAndNotProtections)
{
    const auto lib = Library({{1, 1, 3, 1}, {2, 1, 16, 1}, {3, 7, 1, 1}, {4, 1, 35, 1}, {5, 0, 1, 1}});
    EXPECT_EQ(PaletteFamily(*lib, 1), (std::vector<QString>{"{G1}"}));
    EXPECT_EQ(PaletteFamily(*lib, 7), (std::vector<QString>{"{G2}", "{G3}", "{G4}"}));
    EXPECT_EQ(PaletteFamily(*lib, 0), (std::vector<QString>{"{G5}"}));
    EXPECT_TRUE(PaletteFamily(*lib, 6).empty());
    EXPECT_EQ(PaletteFamilyCaptions().size(), 8);
    EXPECT_EQ(PaletteFamilyCaptions().at(7), QStringLiteral("Commandes"));
}

TEST(SymbolPalette, MembersFillTheirLinesOneAfterTheOther)
{
    // Ten symbols at four a row: three rows, the last one half filled.
    EXPECT_EQ(PaletteShape(10, 4, true), QPoint(4, 3));
    EXPECT_EQ(PaletteCell(9, 4, true), QPoint(1, 2));
    // At four a column: three columns.
    EXPECT_EQ(PaletteShape(10, 4, false), QPoint(3, 4));
    EXPECT_EQ(PaletteCell(9, 4, false), QPoint(2, 1));
    // A single line as long as its members; an empty family keeps one cell.
    EXPECT_EQ(PaletteShape(3, 4, true), QPoint(3, 1));
    EXPECT_EQ(PaletteShape(0, 4, true), QPoint(1, 1));
    EXPECT_EQ(PaletteShape(5, 0, true), QPoint(1, 5));
}

TEST(SymbolPalette, TheHintNamesTheSymbolsAttributesAndItsComment)
{
    TSymbole s;
    s.FName = QStringLiteral("16");
    s.FsFnc = 1;
    s.FGenre = 16;
    s.FCompl = 1;
    EXPECT_EQ(PaletteHint(s), QStringLiteral("Identifiant : 16\rType : Commande\rGenre : Interrupteur\rComplément : Normal|"));
    s.FComment = QStringLiteral("Interrupteur général");
    EXPECT_EQ(PaletteHint(s),
              QStringLiteral("Identifiant : 16\rType : Commande\rGenre : Interrupteur\rComplément : Normal\r"
                             "Interrupteur général|"));
    s.FName = QStringLiteral("sans");
    EXPECT_TRUE(PaletteHint(s).isEmpty());
}

TEST(SymbolPalette, AClickOnACellHandsItsSymbolOnAndATabShowsItsFamily)
{
    platform::test_support::app();
    const auto lib = Library({{1, 1, 3, 1}, {2, 1, 16, 1}, {3, 7, 1, 1}});
    TSymbPanel panel(nullptr, nullptr);
    panel.resize(200, 300);
    panel.show();
    panel.SetSymboles([&lib]() -> const TSymboles* { return lib.get(); });
    QStringList clicked;
    panel.OnSymbolClick = [&](const QString& guid) { clicked << guid; };
    panel.Tabs()->setCurrentIndex(7);
    EXPECT_EQ(panel.Family(), 7);
    EXPECT_EQ(panel.CellGuid(0, 0), QStringLiteral("{G2}"));
    EXPECT_EQ(panel.CellGuid(1, 0), QStringLiteral("{G3}"));
    panel.PressCell(1, 0);
    EXPECT_EQ(clicked, QStringList{"{G3}"});
    EXPECT_EQ(panel.ActiveSymb(), QStringLiteral("{G3}"));
    // In drag mode a press chooses the symbol and clicks nothing.
    panel.SetDrawSymbMode(TDrawingSymb::dsm_Drag);
    panel.PressCell(0, 0);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(panel.ActiveSymb(), QStringLiteral("{G2}"));
    panel.Grid()->grab();
    // An empty family keeps one empty cell.
    panel.Tabs()->setCurrentIndex(6);
    EXPECT_EQ(panel.Grid()->rowCount(), 1);
    EXPECT_EQ(panel.Grid()->columnCount(), 1);
    EXPECT_TRUE(panel.CellGuid(0, 0).isEmpty());
}

} // namespace
