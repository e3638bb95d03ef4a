// The messages the project window and the other windows send to the two
// diagrams of the sample (TGBT feeds C1-C5, C5 feeds TD1 with C6 and C7):
// where a dropped circuit goes, the busbar's feeder at the active row, the
// element another window points at, the selection by index or by mark, the
// next and previous circuits, the last circuit of a distribution, a node
// renamed, the circuits calculated or indexed from the selection.
#include "board_window_fixture.h"
#include "projectwindow/project_undo.h"
#include "boarddiagram/launch_pad.h"
#include "controls/cir_button.h"
#include "controls/cirs_drag_object.h"
#include "records/tt_rec.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "generaldiagram/hover_card.h"
#include "helpers/drawing_helpers.h"
#include "platform/metafile/gdi_types.h"
#include "generaldiagram/unif_gen.h"
#include "platform/window_messages.h"
#include "platform/testing/state_wait.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QToolBar>
#include <array>
#include <functional>
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// A mark passed by address, as the circuit sheet passes it.
struct Wide {
    explicit Wide(const QString& s)
    {
        for (qsizetype i = 0; i < s.size() && i < 25; ++i)
            text[size_t(i)] = s.at(i).unicode();
    }
    intptr_t Address() { return reinterpret_cast<intptr_t>(text.data()); }
    std::array<char16_t, 26> text{};
};

struct BoardMessages : BoardWindowTest {
    int No(const char* mark) { return Doc().Circuits().NoItem(QString::fromLatin1(mark)); }
    void Write(const char* mark, const std::function<void(TRecCir&)>& change)
    {
        TRecCir rec{};
        ASSERT_TRUE(Doc().LitCir(No(mark), rec)) << mark;
        change(rec);
        ASSERT_TRUE(Doc().EcritCir(No(mark), rec, false, nullptr)) << mark;
    }
};

struct GeneralMessages : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TUnifGen* general = nullptr;
    void Show()
    {
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        general = static_cast<TUnifGen*>(Doc().FWorks[2]);
        w->ShowView(TShowVision::tvUnifGen);
        w->resize(1200, 900);
        w->show();
        QApplication::processEvents();
        ASSERT_TRUE(general->FDiagram);
    }
    TMDIChild& Doc() { return w->Document(); }
    int No(const char* mark) { return Doc().Circuits().NoItem(QString::fromLatin1(mark)); }
    const TCirData* FirstCell(const char* mark) const
    {
        const TCir* node = general->FDiagram->CollCir.FindCir(QString::fromLatin1(mark));
        return node ? general->FDiagram->CirData.FindFirstItemByIndex(node->NoIndex) : nullptr;
    }
    // The first cell of the busbar of distribution `name`.
    const TCirData* BusbarCell(const char* name) const
    {
        const TCirData* bus = nullptr;
        general->FDiagram->CirData.ForEach([&](const TCirData& d) {
            const TCir* n = GetActiveCellType(*general->FDiagram, d.X, d.Y) == ckDistrib
                                ? NodeOfIndex(*general->FDiagram, d.Index)
                                : nullptr;
            if (!bus && n && n->NomTab == QLatin1String(name))
                bus = &d;
        });
        return bus;
    }
    void Choose(const char* mark)
    {
        const TCirData* cell = FirstCell(mark);
        ASSERT_TRUE(cell) << mark;
        general->UnifGenGrid->SetActiveCell({cell->X, cell->Y});
        general->SelectCell(cell->X, cell->Y);
    }
    intptr_t Send(uint32_t msg, intptr_t wParam, const char* mark)
    {
        Wide text(QString::fromLatin1(mark));
        return general->Message(msg, wParam, text.Address());
    }
};

} // namespace

TEST_F(BoardMessages, ACircuitDroppedFromTheActiveColumnGoesBesideTheCircuitOnItsLeft)
{
    OpenBoard();
    board->UnifTabGrid->SetActiveCell({Col("C3"), 2});
    QString where;
    EXPECT_EQ(board->Message(platform::WM_CIRCUIT_REFERENCES, No("C4"), reinterpret_cast<intptr_t>(&where)), 3);
    EXPECT_EQ(where, "\tC3");
    // Dropped beside itself: the circuit before it.
    EXPECT_EQ(board->Message(platform::WM_CIRCUIT_REFERENCES, No("C3"), reinterpret_cast<intptr_t>(&where)), 3);
    EXPECT_EQ(where, "\tC2");
    EXPECT_EQ(board->Message(platform::WM_CIRCUIT_REFERENCES, No("C3"), 0), 0);
}

// C1 feeds busbar JB1, C2 on it feeds JB2 and C3 hangs on JB2: from C4's
// column the busbar met above the active row answers with its feeder.
TEST_F(BoardMessages, TheFeederOfTheBusbarMetAtTheActiveRowAnswers)
{
    OpenBoard();
    for (const auto& [mark, busbar, up, down] :
         {std::tuple{"C1", true, "", "JB1"}, {"C2", true, "JB1", "JB2"}, {"C3", false, "JB2", ""}})
        Write(mark, [&, busbar = busbar, up = up, down = down](TRecCir& r) {
            if (busbar)
                r.DataSais.TypRecepteur = 10;
            r.DataSais.JdbAmont.setText(up);
            r.CtrlX2.JdBAval.setText(down);
        });
    board->Message(platform::WM_REFRESH_VIEW, 1, -1);
    QApplication::processEvents();
    ASSERT_EQ(Col("C4"), Col("C3") + 1);
    const struct {
        const char* column;
        int row;
        const char* feeder;
    } cases[] = {{"C4", 3, "C2"}, {"C4", 2, "C1"}, {"C4", 8, "C2"}, {"C4", 1, nullptr}, {"C2", 4, nullptr},
                 {"C1", 4, nullptr}};
    for (const auto& c : cases) {
        board->UnifTabGrid->SetActiveCell({Col(c.column), c.row});
        const intptr_t expected = c.feeder ? No(c.feeder) : 0;
        EXPECT_EQ(board->Message(platform::WM_CIRCUIT_BEFORE, 0, 0), expected) << c.column << " row " << c.row;
        EXPECT_EQ(board->Message(platform::WM_LAST_CIRCUIT_2, 0, 0), expected) << c.column << " row " << c.row;
    }
}

TEST_F(BoardMessages, TheElementAnotherWindowPointsAtIsMadeActiveAndOpenedOnRequest)
{
    OpenBoard();
    int opened = 0;
    Doc().SaisCir = [&](int n) {
        opened = n;
        return false;
    };
    Doc().FCurDistr = "TD1";
    Doc().FCurElemName = "c7";
    board->Message(platform::WM_SHOW_COMPARED_ELEMENT, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(Doc().FCurDistrib.FName, "TD1");
    ASSERT_GT(Col("C7"), 0);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, Col("C7"));
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Row, 5);
    EXPECT_EQ(opened, 0);
    board->Message(platform::WM_SHOW_COMPARED_ELEMENT, 1, 0);
    EXPECT_EQ(opened, No("C7"));
    // A mark of no column leaves the active cell where it is.
    Doc().FCurElemName = "C99";
    board->Message(platform::WM_SHOW_COMPARED_ELEMENT, 1, 0);
    EXPECT_EQ(board->UnifTabGrid->ActiveCell().Col, Col("C7"));
}

TEST_F(GeneralMessages, ACircuitSelectedByItsIndexIsTheCurrentOneWithItsBoard)
{
    Show();
    general->Message(platform::WM_MAKE_CIRCUIT_CURRENT, 0, No("C6"));
    EXPECT_EQ(general->Sel.Typ, TTypeSelection::ts_Circuit);
    EXPECT_EQ(general->Sel.Name, "C6");
    EXPECT_EQ(general->Message(platform::WM_CURRENT_CIRCUIT, 0, 0), No("C6"));
    EXPECT_EQ(Doc().FCurDistrib.FName, "TD1");
    const TCirData* c6 = FirstCell("C6");
    ASSERT_TRUE(c6);
    EXPECT_EQ(general->UnifGenGrid->ActiveCell().Col, c6->X);
    EXPECT_EQ(general->UnifGenGrid->ActiveCell().Row, c6->Y);
    // With WParam 1 the board's busbar above the circuit.
    general->Message(platform::WM_MAKE_CIRCUIT_CURRENT, 1, No("C3"));
    const TCirData* c3 = FirstCell("C3");
    ASSERT_TRUE(c3);
    EXPECT_EQ(general->UnifGenGrid->ActiveCell().Row, c3->Y - 1);
    EXPECT_EQ(general->Sel.Typ, TTypeSelection::ts_Tableau);
    EXPECT_EQ(general->Message(platform::WM_CURRENT_CIRCUIT, 0, 0), No("C3"));
}

TEST_F(GeneralMessages, NextAndPreviousStayAmongTheCircuitsOfOneDistribution)
{
    Show();
    const struct {
        const char* mark;
        bool previous, next;
    } cases[] = {{"C1", false, true}, {"C3", true, true}, {"C5", true, false}, {"C6", false, true},
                 {"C7", true, false}, {"NONE", false, false}};
    for (const auto& c : cases) {
        const intptr_t answer = Send(platform::WM_HAS_PREV_NEXT, 0, c.mark);
        EXPECT_EQ((answer & 0xFFFF) != 0, c.previous) << c.mark;
        EXPECT_EQ(((answer >> 16) & 0xFFFF) != 0, c.next) << c.mark;
    }
    // Next from C3: C4 selected, its index in the high word.
    const intptr_t next = Send(platform::WM_MOVE_TO_CIRCUIT, 1, "C3");
    EXPECT_EQ(next & 0xFFFF, 0xFFFF);
    EXPECT_EQ((next >> 16) & 0xFFFF, No("C4"));
    EXPECT_EQ(general->Sel.Name, "C4");
    // Previous from the selection (no mark given): back to C3.
    EXPECT_EQ((general->Message(platform::WM_MOVE_TO_CIRCUIT, 0, 0) >> 16) & 0xFFFF, No("C3"));
    EXPECT_EQ(general->Sel.Name, "C3");
    // Past the last one the column moves on and nothing is found.
    Choose("C7");
    const int col = general->UnifGenGrid->ActiveCell().Col;
    EXPECT_EQ(Send(platform::WM_MOVE_TO_CIRCUIT, 1, "C7"), 0);
    EXPECT_EQ(general->UnifGenGrid->ActiveCell().Col, col + 1);
    EXPECT_EQ(general->Sel.Name, "C7");
}

TEST_F(GeneralMessages, TheLastCircuitIsTheCurrentDistributionsLast)
{
    Show();
    Choose("C2");
    ASSERT_TRUE(SetCurrentDistribution(Doc(), "TD1"));
    EXPECT_EQ(general->Message(platform::WM_LAST_CIRCUIT, 0, 0), No("C7"));
    EXPECT_EQ(general->Sel.Typ, TTypeSelection::ts_Tableau);
    EXPECT_EQ(general->Sel.Name, "TD1");
    ASSERT_TRUE(SetCurrentDistribution(Doc(), "TGBT"));
    EXPECT_EQ(general->Message(platform::WM_LAST_CIRCUIT, 0, 0), No("C5"));
}

TEST_F(GeneralMessages, ARenamedNodeIsFoundByItsNewMark)
{
    Show();
    Choose("C6");
    Wide from("C6"), to("C6X");
    general->Message(1422, from.Address(), to.Address());
    EXPECT_FALSE(general->FDiagram->CollCir.FindCir("C6"));
    ASSERT_TRUE(general->FDiagram->CollCir.FindCir("C6X"));
    EXPECT_EQ(general->Sel.Name, "C6X");
    // After a circuit: the node takes that circuit's mark.
    Wide again("C6X");
    general->Message(1455, No("C6"), again.Address());
    EXPECT_TRUE(general->FDiagram->CollCir.FindCir("C6"));
    EXPECT_FALSE(general->FDiagram->CollCir.FindCir("C6X"));
}

TEST_F(GeneralMessages, TheElementAnotherWindowPointsAtIsSelectedAndOpenedOnRequest)
{
    Show();
    int opened = 0;
    Doc().SaisCir = [&](int n) {
        opened = n;
        return false;
    };
    Doc().FCurElemName = "C6";
    general->Message(platform::WM_SHOW_COMPARED_ELEMENT, 0, 1);
    EXPECT_EQ(general->Sel.Name, "C6");
    EXPECT_EQ(opened, 0);
    Doc().FCurElemName = "C2";
    general->Message(platform::WM_SHOW_COMPARED_ELEMENT, 1, 1);
    EXPECT_EQ(general->Sel.Name, "C2");
    EXPECT_EQ(opened, No("C2"));
}

TEST_F(GeneralMessages, TheSelectionsCircuitsAreCalculatedABoardWithAllItsCircuits)
{
    Show();
    std::vector<int32_t> asked;
    Doc().EditServices.CalculerCircuits = [&](const std::vector<int32_t>& list) { asked = list; };
    Choose("C3");
    EXPECT_EQ(general->Message(1385, 0, 1), 255);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(general->Message(1385, 0, 0), 255);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, No("C3")}));
    // TD1's busbar: its two circuits in order.
    general->Message(platform::WM_MAKE_CIRCUIT_CURRENT, 0, No("C6"));
    ASSERT_TRUE(SetCurrentDistribution(Doc(), "TD1"));
    general->Message(platform::WM_LAST_CIRCUIT, 0, 0);
    ASSERT_EQ(general->Sel.Typ, TTypeSelection::ts_Tableau);
    EXPECT_EQ(general->Message(1385, 0, 0), 255);
    EXPECT_EQ(asked, (std::vector<int32_t>{2, No("C6"), No("C7")}));
}

TEST_F(GeneralMessages, TheRevisionIndexGoesToTheCircuitOnTheActiveRow)
{
    Show();
    Doc().FInfos.IndiceG.setText("B");
    Choose("C4");
    general->Message(platform::WM_GIVE_REVISION_INDEX, 0, 0);
    TRecCir rec{};
    ASSERT_TRUE(Doc().LitCir(No("C4"), rec));
    EXPECT_EQ(rec.CtrlX2.Indice.text(), "B");
    ASSERT_TRUE(Doc().LitCir(No("C3"), rec));
    EXPECT_NE(rec.CtrlX2.Indice.text(), "B");
}

TEST_F(GeneralMessages, TheContextMenuOffersWhatTheActiveCellAllows)
{
    Show();
    const auto find = [](QMenu& menu, const char* name) {
        QAction* found = nullptr;
        for (QAction* a : menu.actions())
            if (a->objectName() == QLatin1String(name) || (a->menu() && a->menu()->objectName() == QLatin1String(name)))
                found = a;
        return found;
    };
    Choose("C3");
    std::unique_ptr<QMenu> menu = general->BuildPopupMenu();
    ASSERT_TRUE(menu);
    for (const char* name : {"Editer1", "NouveauCircuit1", "Optionsoutilsaisie", "Proprietedusymbole1",
                             "Barredoutilsunifilairegnral1", "Verrouiller1", "Verrou", "VuePersoItem"})
        EXPECT_TRUE(find(*menu, name)) << name;
    EXPECT_EQ(menu->defaultAction(), find(*menu, "Editer1"));
    EXPECT_TRUE(find(*menu, "Editer1")->isEnabled());
    EXPECT_TRUE(find(*menu, "Proprietedusymbole1")->isEnabled());
    EXPECT_TRUE(find(*menu, "Verrouiller1")->isEnabled());
    EXPECT_FALSE(find(*menu, "Verrou")->isEnabled());
    EXPECT_FALSE(find(*menu, "VuePersoItem")->isEnabled());
    // The tool bar's item hides it.
    QAction* bar = find(*menu, "Barredoutilsunifilairegnral1");
    ASSERT_TRUE(bar->isChecked());
    bar->trigger();
    EXPECT_TRUE(general->UGenToolBar->isHidden());
    // A cell that holds nothing: no editor, no symbol.
    general->UnifGenGrid->SetActiveCell({general->UnifGenGrid->MaxCols(), 1});
    menu = general->BuildPopupMenu();
    EXPECT_FALSE(find(*menu, "Editer1")->isEnabled());
    EXPECT_FALSE(find(*menu, "Proprietedusymbole1")->isEnabled());
    // After a zoom step from a zoom of the list that zoom comes back from the menu.
    general->TrckbrZoomChange(100, false);
    ASSERT_FALSE(general->VuePerso);
    const int cell = general->CellSize;
    general->ZoomStep(true, 1, 1);
    ASSERT_NE(general->CellSize, cell);
    menu = general->BuildPopupMenu();
    QAction* previous = find(*menu, "VuePersoItem");
    ASSERT_TRUE(previous->isEnabled());
    previous->trigger();
    EXPECT_FALSE(general->VuePerso);
    EXPECT_EQ(general->CellSize, cell);
}

// An item of the new-circuit menu makes one circuit of its style (the "&"
// of its caption removed) under the selected board.
TEST_F(GeneralMessages, ANewCircuitItemMakesOneCircuitOfItsStyleUnderTheSelectedBoard)
{
    Show();
    const TCirData* c6 = FirstCell("C6");
    ASSERT_TRUE(c6);
    general->Message(platform::WM_MAKE_CIRCUIT_CURRENT, 0, No("C6"));
    ASSERT_TRUE(SetCurrentDistribution(Doc(), "TD1"));
    general->Message(platform::WM_LAST_CIRCUIT, 0, 0);
    ASSERT_EQ(general->Sel.Typ, TTypeSelection::ts_Tableau);
    TRecCir c7{};
    ASSERT_TRUE(Doc().LitCir(No("C7"), c7));
    const QString style = c7.DataSais.Style.text();
    ASSERT_GE(style.size(), 2);
    const int before = Doc().Circuits().GetNbCirInTab("TD1");
    general->NewCirMenuClick(style.left(1) + "&" + style.mid(1));
    EXPECT_EQ(Doc().Circuits().GetNbCirInTab("TD1"), before + 1);
}

TEST_F(GeneralMessages, TheHoverCardsMenuShowsWhatTheCircuitsCalculationVerifies)
{
    Show();
    ASSERT_TRUE(general->HoverCard);
    EXPECT_FALSE(general->PpMenuInfoTypeCalcul());
    TRecCir rec{};
    ASSERT_TRUE(Doc().LitCir(No("C3"), rec));
    rec.IsCalcSI = true;
    rec.IsCalcDU = false;
    rec.IsCalcCI = true;
    rec.IsCalcCC = false;
    rec.IsVerifIcu = true;
    ASSERT_TRUE(Doc().EcritCir(No("C3"), rec, false, nullptr));
    general->HoverCard->SetaCir(&Doc(), "C3");
    const std::unique_ptr<QMenu> menu = general->PpMenuInfoTypeCalcul();
    ASSERT_TRUE(menu);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), "Conditions de calcul de C3");
    EXPECT_TRUE(items[0]->isEnabled());
    const bool ticked[] = {true, false, true, false, true};
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(items[i]->isCheckable());
        EXPECT_FALSE(items[i]->isEnabled());
        EXPECT_EQ(items[i]->isChecked(), ticked[i - 1]) << items[i]->text().toStdString();
    }
    EXPECT_EQ(items[5]->text(), QString::fromUtf8("Vérification Icu disjoncteur"));
}

TEST_F(GeneralMessages, TheZoomWindowModeGreysTheSelectionAndMessageOneFourSixSixStartsIt)
{
    Show();
    const QPalette palette = general->UnifGenGrid->palette();
    const uint32_t window = platform::ColorRef(palette.base().color());
    TColor back = 0, fore = 0;
    general->Message(1466, 0, 0);
    EXPECT_EQ(general->ZoomMode, TUnifGen::TZoomMode::Window);
    ASSERT_TRUE(general->UnifGenGrid->GetSelColor(back, fore));
    EXPECT_EQ(uint32_t(back), PaleColor(window, TUnifGen::kZoomWindowTint));
    general->SetZoomMode(TUnifGen::TZoomMode::None);
    ASSERT_TRUE(general->UnifGenGrid->GetSelColor(back, fore));
    EXPECT_EQ(uint32_t(back), PaleColor(window, platform::ColorRef(palette.highlight().color())));
}

// Dragged over the general diagram: a new cell restarts the dwell, resting
// past it selects the item there; a style button dropped on a board makes a
// circuit of its style there, circuits dropped move there.
TEST_F(GeneralMessages, ButtonsAndCircuitsDroppedGoUnderTheItemThePointerRestsOn)
{
    Show();
    QWidget host;
    TLaunchPadCir styles(QStringLiteral("LaunchPadStyles"), &Doc(), &host);
    TCirArray none;
    TRecCir c7{};
    ASSERT_TRUE(Doc().LitCir(No("C7"), c7));
    TCirButton* button = styles.AddButton(QSize(68, 180), none, c7.DataSais.Style.text());
    button->BtnName = c7.DataSais.Style.text();
    int other = 0;
    TCirButtonDragObject mine(button, &Doc()), foreign(button, &other);
    TCirsDragObject circuits(general);
    TRecCir c2{};
    ASSERT_TRUE(Doc().LitCir(No("C2"), c2));
    circuits.FCircuits.Add(TTRec::from(c2));
    EXPECT_EQ(general->DropKindOf(&mine, Qt::NoModifier), TUnifGen::TGeneralDrop::CircuitButton);
    EXPECT_EQ(general->DropKindOf(&foreign, Qt::NoModifier), TUnifGen::TGeneralDrop::None);
    EXPECT_EQ(general->DropKindOf(&circuits, Qt::NoModifier), TUnifGen::TGeneralDrop::Circuits);
    // The point over a cell of TD1's busbar, brought into the view.
    QTableView* view = general->UnifGenGrid->View();
    const auto busbarPoint = [&] {
        const TCirData* bus = BusbarCell("TD1");
        EXPECT_TRUE(bus);
        if (!bus)
            return QPoint();
        general->UnifGenGrid->ShowCell(bus->X, bus->Y, 4);
        QApplication::processEvents();
        return view->visualRect(view->model()->index(bus->Y - 1, bus->X - 1)).center();
    };
    const QPoint at = busbarPoint();
    ASSERT_TRUE(view->viewport()->rect().contains(at));
    Choose("C3");
    EXPECT_FALSE(general->UnifGenGridDragOver(TUnifGen::TGeneralDrop::Circuits, at)); // a new cell
    EXPECT_EQ(general->Sel.Name, "C3");
    // Resting past the dwell, with no further move: TD1 is the selection, which takes circuits.
    EXPECT_TRUE(platform::test_support::EventsUntil([&] { return general->Sel.Name == "TD1"; }))
        << general->Sel.Name.toStdString();
    EXPECT_TRUE(general->UnifGenGridDragOver(TUnifGen::TGeneralDrop::Circuits, at));
    EXPECT_EQ(general->Sel.Typ, TTypeSelection::ts_Tableau);
    EXPECT_EQ(general->Sel.Name, "TD1");
    // The button dropped: one circuit more on TD1.
    const int onTd1 = Doc().Circuits().GetNbCirInTab("TD1");
    ASSERT_TRUE(general->UnifGenGridDragDrop(&mine, Qt::NoModifier, at));
    EXPECT_EQ(Doc().Circuits().GetNbCirInTab("TD1"), onTd1 + 1);
    // C2 dropped there moves under TD1.
    ASSERT_TRUE(general->UnifGenGridDragDrop(&circuits, Qt::NoModifier, busbarPoint()));
    ASSERT_TRUE(Doc().LitCir(No("C2"), c2));
    EXPECT_EQ(c2.DataSais.TabAmont.text(), "TD1");
}

// A typical-block button of this window's pad dropped on TD1's busbar: the
// project window inserts the block among TD1's circuits as one step that
// undo takes back whole; a button without a block is refused.
TEST_F(GeneralMessages, ATypicalBlockButtonDroppedOnABusbarInsertsItsBlockThere)
{
    Show();
    BlockStore store;
    TMainWindowServicesScope scope(&store);
    Choose("C6");
    general->Message(platform::WM_SAVE_TYPICAL_BLOCK, 0, 0);
    ASSERT_EQ(store.blocks.size(), 1u);
    QWidget host;
    TLaunchPadCir blocks(QStringLiteral("LaunchPadBlocs"), &Doc(), &host);
    TCirArray none;
    TCirButton* button = blocks.AddButton(QSize(68, 180), none, QStringLiteral("Bloc 1"));
    TCirButton* empty = blocks.AddButton(QSize(68, 180), none, QStringLiteral("Vide"));
    button->BtnIndex = 1;
    empty->BtnIndex = 0;
    int other = 0;
    TCirButtonDragObject mine(button, &Doc()), foreign(button, &other), nothing(empty, &Doc());
    EXPECT_EQ(general->DropKindOf(&mine, Qt::NoModifier), TUnifGen::TGeneralDrop::CircuitButton);
    EXPECT_EQ(general->DropKindOf(&foreign, Qt::NoModifier), TUnifGen::TGeneralDrop::None);
    EXPECT_EQ(general->DropKindOf(&nothing, Qt::NoModifier), TUnifGen::TGeneralDrop::None);
    const TCirData* bus = BusbarCell("TD1");
    ASSERT_TRUE(bus);
    general->UnifGenGrid->ShowCell(bus->X, bus->Y, 4);
    QApplication::processEvents();
    QTableView* view = general->UnifGenGrid->View();
    const QPoint at = view->visualRect(view->model()->index(bus->Y - 1, bus->X - 1)).center();
    ASSERT_TRUE(view->viewport()->rect().contains(at));
    const int circuits = Doc().Circuits().Count();
    const int onTd1 = Doc().Circuits().GetNbCirInTab("TD1");
    const int steps = int(Doc().FProjectUndo->Journal().ListeUndo().size());
    EXPECT_FALSE(general->UnifGenGridDragDrop(&nothing, Qt::NoModifier, at));
    ASSERT_TRUE(general->UnifGenGridDragDrop(&mine, Qt::NoModifier, at));
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    EXPECT_EQ(Doc().Circuits().GetNbCirInTab("TD1"), onTd1 + 1);
    const QStringList journal = Doc().FProjectUndo->Journal().ListeUndo();
    ASSERT_EQ(int(journal.size()), steps + 1);
    EXPECT_EQ(journal.last(), "Insertion de bloc");
    Doc().FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    EXPECT_EQ(Doc().Circuits().GetNbCirInTab("TD1"), onTd1);
}

// The selected circuit stored as a typical block, then inserted under the
// active cell's place in one step that undo takes back.
TEST_F(GeneralMessages, ATypicalBlockIsStoredFromTheSelectionAndInsertedUnderTheActiveCell)
{
    Show();
    BlockStore store;
    TMainWindowServicesScope scope(&store);
    Choose("C6");
    general->Message(platform::WM_SAVE_TYPICAL_BLOCK, 0, 0);
    ASSERT_EQ(store.blocks.size(), 1u);
    ASSERT_EQ(store.blocks[0].size(), 1u);
    EXPECT_EQ(store.blocks[0][0].Cir.DataSais.RepCir.text(), "C6");
    const int circuits = Doc().Circuits().Count();
    const int onTd1 = Doc().Circuits().GetNbCirInTab("TD1");
    // TD1's busbar chosen: the block goes among its circuits.
    const TCirData* bus = BusbarCell("TD1");
    ASSERT_TRUE(bus);
    general->UnifGenGrid->SetActiveCell({bus->X, bus->Y});
    general->SelectCell(bus->X, bus->Y);
    general->Message(platform::WM_INSERT_TYPICAL_BLOCK, 1, 0);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    EXPECT_EQ(Doc().Circuits().GetNbCirInTab("TD1"), onTd1 + 1);
    EXPECT_EQ(Doc().FProjectUndo->Journal().ListeUndo().last(), "Insertion de bloc");
    // A block the store does not hold inserts nothing.
    general->Message(platform::WM_INSERT_TYPICAL_BLOCK, 5, 0);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
}

// Behind a utility connection (normal supply of nature 6) circuits computed
// under the standard go on boards, never on the supply itself.
TEST_F(GeneralMessages, BehindAUtilityConnectionTheSupplyTakesOnlyCircuitsOfAnotherReference)
{
    Show();
    TCirsDragObject circuits(general);
    TRecCir c2{};
    ASSERT_TRUE(Doc().LitCir(No("C2"), c2));
    circuits.FCircuits.Add(TTRec::from(c2));
    ASSERT_FALSE(circuits.HasAutreReferentiel());
    const TCirData* td1 = BusbarCell("TD1");
    ASSERT_TRUE(td1);
    general->SelectCell(td1->X, td1->Y);
    EXPECT_TRUE(general->DropAccepted(TUnifGen::TGeneralDrop::Circuits, &circuits));
    // The supply selected: taken while the supply is not a utility connection.
    general->Sel.Idx = general->FDiagram->SourceN.NoIndex + kDistribIndex;
    general->Sel.Typ = TTypeSelection::ts_Source;
    ASSERT_EQ(NodeOfIndex(*general->FDiagram, general->Sel.Idx), &general->FDiagram->SourceN);
    EXPECT_TRUE(general->DropAccepted(TUnifGen::TGeneralDrop::Circuits, &circuits));
    const uint8_t nature = Doc().SourceNormale()->FData.NatSource;
    Doc().SourceNormale()->FData.NatSource = 6;
    EXPECT_FALSE(general->DropAccepted(TUnifGen::TGeneralDrop::Circuits, &circuits));
    general->SelectCell(td1->X, td1->Y);
    EXPECT_TRUE(general->DropAccepted(TUnifGen::TGeneralDrop::Circuits, &circuits));
    Doc().SourceNormale()->FData.NatSource = nature;
}

// The picture of dragged circuits: the board diagram's drawing of their
// columns, ten pixels a column and eleven cells high.
TEST_F(GeneralMessages, TheDragPictureIsTheBoardDiagramsDrawingOfTheCircuits)
{
    Show();
    Choose("C3");
    const QPixmap picture = general->GetDragImages();
    ASSERT_FALSE(picture.isNull());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double u = 10.0 * (screen ? screen->logicalDotsPerInchX() : 96.0) / 96.0;
    EXPECT_EQ(picture.height(), int(std::lround(u * 11)));
    EXPECT_EQ(picture.width(), int(std::lround(u)));
    // Nothing selected: no picture.
    general->UnifGenGrid->SetActiveCell({general->UnifGenGrid->MaxCols(), 1});
    general->SelectCell(general->UnifGenGrid->MaxCols(), 1);
    EXPECT_TRUE(general->GetDragImages().isNull());
}
