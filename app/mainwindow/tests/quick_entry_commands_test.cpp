// The quick-entry sheet as a new user tries it on the sample project: typed
// cells saved with their undo steps, a circuit entered on the entry row, a
// style typed on a row, rows copied into a second project, the circuits
// sorted, the project saved and opened again.
#include "boarddiagram/block_picture.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "editing/circuit_sort.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "mainwindow/block_schema.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/main_window.h"
#include "platform/window_messages.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "records/tt_rec.h"
#include "sample_projects_fixture.h"

#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QMenu>
#include <QMdiSubWindow>

#include <cstring>

using namespace fer;

namespace {

class QuickEntryCommands : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The standard powers that give a circuit its design current.
        QFile::remove(install + QStringLiteral("Config/Pravelo.pui"));
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.pui"),
                    install + QStringLiteral("Config/Pravelo.pui"));
        answerDialogsWith(mrYes);
    }
    void TearDown() override
    {
        ChooseSortOptions = nullptr;
        SampleProjectsFixture::TearDown();
    }
    // A row as the user leaves it: the circuit's data with `edit` applied,
    // completed and saved by the sheet.
    static bool Type(TSRapide& sheet, int row, const std::function<void(TRecCir&)>& edit)
    {
        TRecCir rec{};
        sheet.Rows().ReadRow(row, rec);
        edit(rec);
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        TEmptyCols empty = TQuickEntryRows::EmptyColumnsOf(rec);
        sheet.Rows().CompleteRow(row, buffer, empty);
        return sheet.Rows().SaveRow(row, buffer, uint16_t(sizeof buffer));
    }
    static QStringList CircuitsOf(TMDIChild& c, const QString& board)
    {
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            if (SameRef(c.Circuits().GetIdx(i)->Cir.TabAmont.text(), board))
                out << c.Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    static TRecCir Circuit(TMDIChild& c, const QString& mark)
    {
        TRecCir rec{};
        c.LitCir(mark, rec);
        return rec;
    }
};

TEST_F(QuickEntryCommands, TypedCellsNewCircuitsStylesCopiesSortSaveAndReopen)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("saisie.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    TSRapide* sheet = quickEntryOf(*child);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->SpreadCircuits->MaxCols(), 29);
    int shownCols = 0;
    for (int c = 1; c <= 29; ++c)
        shownCols += sheet->SpreadCircuits->IsColHidden(c) ? 0 : 1;
    EXPECT_EQ(shownCols, 27);

    // C2's designation, C3's consumption and cos phi.
    ASSERT_TRUE(Type(*sheet, 2, [](TRecCir& r) { r.DataSais.zDesiCir.setText("Prises bureaux RDC"); }));
    ASSERT_TRUE(Type(*sheet, 3, [](TRecCir& r) {
        r.DataSais.Consommation.setText("30kW");
        r.DataSais.CosPhi = 0.85f;
        r.DataSais.kUtil = 1.0f;
    }));
    EXPECT_NEAR(Circuit(*child, "C3").DataResult.IBC, 50.9, 0.05);
    // "C8" on the entry row: a circuit of the bar's style.
    ASSERT_TRUE(Type(*sheet, 6, [](TRecCir& r) { r.DataSais.RepCir.setText("C8"); }));
    EXPECT_EQ(CircuitsOf(*child, "TGBT"), (QStringList{"C1", "C2", "C3", "C4", "C5", "C8"}));
    // C1's style typed "Eclairage": lighting, same mark and length.
    const int16_t length = Circuit(*child, "C1").DataSais.Longueur;
    ASSERT_TRUE(Type(*sheet, 1, [](TRecCir& r) { r.DataSais.Style.setText("Eclairage"); }));
    EXPECT_EQ(Circuit(*child, "C1").DataSais.TypRecepteur, 3);
    EXPECT_EQ(Circuit(*child, "C1").DataSais.Longueur, length);
    // Undo takes the last change back.
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_NE(Circuit(*child, "C1").DataSais.TypRecepteur, 3);
    EXPECT_EQ(Circuit(*child, "C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");

    // TD1's rows C6-C7 copied and pasted on the entry row of a second copy's TGBT.
    const QString other = sampleCopy(QStringLiteral("second.afr"));
    TMDIChild* second = w.OpenOrCreateDocument(other, false, false);
    ASSERT_NE(second, nullptr);
    SetTabName(*child, "TD1");
    TCirArray rows;
    sheet->SelectBlock2CirArray(1, 2, rows);
    ASSERT_EQ(rows.Count(), 2);
    ASSERT_TRUE(DoCopyToClipBoard(*child, rows, false));
    TSRapide* sheet2 = quickEntryOf(*second);
    ASSERT_NE(sheet2, nullptr);
    const int entry = sheet2->Rows().Count() + 1;
    sheet2->SpreadCircuits->SetActiveRow(entry);
    bool handled = false;
    EXPECT_TRUE(sheet2->PasteRows(entry, entry, handled));
    EXPECT_TRUE(handled);
    const QStringList pasted = CircuitsOf(*second, "TGBT");
    ASSERT_EQ(pasted.size(), 7);
    EXPECT_FALSE(pasted.mid(5).contains("C6")) << "fresh references";
    EXPECT_FALSE(pasted.mid(5).contains("C7"));

    // Sorted by mark, descending, without the diagram order.
    w.mdiArea()->setActiveSubWindow(w.SubWindowOf(child));
    SetTabName(*child, "TGBT");
    ChooseSortOptions = [](TDataTri& d, bool) {
        d.OrdreSchema = false;
        d.Tri.Key1Reference = scRepere;
        d.Tri.Key1Order = 2;
        return true;
    };
    w.RunCommand(QStringLiteral("ActCirTri"), nullptr);
    EXPECT_EQ(CircuitsOf(*child, "TGBT"), (QStringList{"C8", "C5", "C4", "C3", "C2", "C1"}));

    // Saved, closed, opened again: all there.
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    child->SetAffModified(false);
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CircuitsOf(*again, "TGBT"), (QStringList{"C8", "C5", "C4", "C3", "C2", "C1"}));
    EXPECT_EQ(Circuit(*again, "C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");
    EXPECT_NEAR(Circuit(*again, "C3").DataResult.IBC, 50.9, 0.05);
}

} // namespace

namespace {

QStringList MarksShown(TSRapide& sheet)
{
    QStringList out;
    for (const QStringList& row : GridRows(*sheet.SpreadCircuits))
        out << row.value(0);
    return out;
}

} // namespace

// A project saved with its index opens with the last board's circuits in the
// sheet, without the tree being selected again.
TEST_F(QuickEntryCommands, ASavedProjectOpensWithItsBoardsCircuitsInTheSheet)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("ouverte.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(quickEntryOf(*child), nullptr);
    EXPECT_EQ(MarksShown(*quickEntryOf(*child)), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    child->SetAffModified(false);
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();

    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    QCoreApplication::processEvents();
    TSRapide* sheet = quickEntryOf(*again);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(again->FCurDistrib.FName, "TGBT");
    EXPECT_EQ(MarksShown(*sheet), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
}

namespace {

// "Editer..." (Ctrl+E) with a circuit selected in the sheet: offered, and it
// opens the circuit sheet on that circuit; past the circuits it is not.
TEST_F(QuickEntryCommands, EditIsOfferedForTheCircuitSelectedAndOpensItsSheet)
{
    TMDIChild* child = nullptr;
    TSRapide* sheet = quickEntryOfCopy(QStringLiteral("editer.afr"), child);
    ASSERT_NE(sheet, nullptr);
    TMainFerlan5& w = *window;
    QAction* edit = w.Command(QStringLiteral("ActCirEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    int opened = 0;
    child->SaisCir = [&opened](int num) {
        opened = num;
        return false;
    };
    sheet->SpreadCircuits->SetActiveCell({1, 2});
    w.UpdateMenuItems();
    EXPECT_TRUE(edit->isEnabled());
    edit->trigger();
    EXPECT_EQ(opened, child->NoCirLoc2Gbl(2));
    EXPECT_EQ(child->Circuits().GetIdx(opened)->Repere.text(), "C2");
    // A double click on a row's number opens its circuit's sheet as well.
    opened = 0;
    QHeaderView* numbers = sheet->SpreadCircuits->View()->verticalHeader();
    QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {},
                       QPoint(4, numbers->sectionViewportPosition(0) + numbers->sectionSize(0) / 2));
    EXPECT_EQ(opened, child->NoCirLoc2Gbl(1));
    sheet->SpreadCircuits->SetActiveCell({1, sheet->Rows().Count() + 1});
    w.UpdateMenuItems();
    EXPECT_FALSE(edit->isEnabled()) << "the entry row holds no circuit";
}

// A circuit changed on its sheet: the editing bar above the rows shows it as
// the sheet left it, not as it was when the sheet opened.
TEST_F(QuickEntryCommands, TheEditingBarShowsTheCircuitAsItsSheetLeftIt)
{
    TMDIChild* child = nullptr;
    TSRapide* sheet = quickEntryOfCopy(QStringLiteral("barre.afr"), child);
    ASSERT_NE(sheet, nullptr);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_TRUE(frame && frame->EditingBar());
    sheet->SpreadCircuits->SetActiveCell({1, 1});
    child->EditServices.AffectSelectorCir(1, 0);
    const QString before = frame->EditingBar()->Length()->text();
    child->SaisCir = [child](int num) {
        // What the sheet's OK writes: the circuit with its new length.
        TRecCir rec{};
        EXPECT_TRUE(child->LitCir(num, rec));
        rec.DataSais.Longueur = int16_t(rec.DataSais.Longueur + 1);
        child->EcritCir(num, rec, false, nullptr);
        child->FRecFer.DonEcranCir = rec;
        return true;
    };
    EXPECT_TRUE(sheet->EditCirAtRow(1));
    TRecCir now{};
    ASSERT_TRUE(child->LitCir(child->NoCirLoc2Gbl(1), now));
    const QString after = frame->EditingBar()->Length()->text();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.startsWith(QString::number(now.DataSais.Longueur))) << after.toStdString();
}

// The lock commands and the circuit menu of the sheet in the main window.
TEST_F(QuickEntryCommands, TheSheetsLockCommandsFollowItsSelectionAndItsMenuOffersThem)
{
    TMDIChild* child = nullptr;
    TSRapide* sheet = quickEntryOfCopy(QStringLiteral("verrou.afr"), child);
    ASSERT_NE(sheet, nullptr);
    TMainFerlan5& w = *window;
    sheet->SpreadCircuits->SetActiveCell({1, 2});
    TCommandContext before = w.CommandContext(child);
    EXPECT_TRUE(before.lockEnabled);
    EXPECT_FALSE(before.unlockEnabled);
    w.RunCommand(QStringLiteral("ActCirVerrouille"), nullptr);
    EXPECT_TRUE(Circuit(*child, "C2").DataSais.Verrou);
    EXPECT_FALSE(Circuit(*child, "C1").DataSais.Verrou);
    TCommandContext after = w.CommandContext(child);
    EXPECT_FALSE(after.lockEnabled);
    EXPECT_TRUE(after.unlockEnabled);
    w.RunCommand(QStringLiteral("ActCirDeverrouiller"), nullptr);
    EXPECT_FALSE(Circuit(*child, "C2").DataSais.Verrou);
    QMenu menu;
    sheet->BuildCircuitMenu(menu);
    QStringList items;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            items << a->objectName();
    for (const char* name : {"ActEditCut", "ActEditCopy", "ActEditPaste", "ActCirVerrouille", "ActCirDeverrouiller",
                             "NouveauCircuit1", "ActOutilPrefs"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(name))) << name;
    // A style of the new-circuit submenu makes a circuit at the active row.
    QMenu* styles = nullptr;
    for (QAction* a : menu.actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("NouveauCircuit1"))
            styles = a->menu();
    ASSERT_TRUE(styles);
    QAction* lighting = nullptr;
    for (QAction* a : styles->actions())
        if (a->text() == QLatin1String("Eclairage"))
            lighting = a;
    ASSERT_TRUE(lighting);
    sheet->SpreadCircuits->DeSelectBlock();
    sheet->SpreadCircuits->SetActiveCell({1, 1});
    // Were Ctrl or Shift taken as held (a key state an earlier test left), the
    // count asked is one.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrOk, std::nullopt, QStringLiteral("1")};
    });
    lighting->trigger();
    TRecCir first{};
    sheet->Rows().ReadRow(1, first);
    EXPECT_EQ(first.DataSais.Style.text(), "Eclairage");
    EXPECT_EQ(CircuitsOf(*child, "TGBT").size(), 6);
    QMenu columns;
    sheet->BuildColumnMenu(columns);
    QStringList texts;
    for (QAction* a : columns.actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({"Ajuster la largeur des colonnes", "&Afficher/Masquer des colonnes",
                                  "Fonte de l'entête des colonnes"}));
    child->SetAffModified(false);
}

} // namespace

namespace {

// Circuits dragged out of one project's sheet and dropped on another's.
TEST_F(QuickEntryCommands, CircuitsOfAnotherProjectDroppedWithCtrlGoInAtTheActiveCell)
{
    TMainFerlan5& w = shown();
    TMDIChild* first = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("glisse1.afr")), false, false);
    TMDIChild* second = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("glisse2.afr")), false, false);
    ASSERT_TRUE(first && second);
    TSRapide* from = quickEntryOf(*first);
    TSRapide* to = quickEntryOf(*second);
    ASSERT_TRUE(from && to);
    SetTabName(*first, "TD1");
    from->SpreadCircuits->SetSelectBlock({1, 1}, {-1, 2});
    EXPECT_TRUE(from->InsideDragBlock({3, 2}));
    EXPECT_TRUE(from->InsideDragBlock({0, 1})) << "a row header counts for every column";
    EXPECT_FALSE(from->InsideDragBlock({3, 3}));
    TCirsDragObject drag(from->SpreadCircuits->View());
    from->SelectBlock2CirArray(1, 2, drag.FCircuits);
    ASSERT_EQ(drag.FCircuits.Count(), 2);
    TCirsDragObject nothing(from->SpreadCircuits->View());
    struct Case {
        const char* what;
        TSRapide* target;
        const TCirsDragObject* data;
        Qt::KeyboardModifiers keys;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"its own project", from, &drag, Qt::ControlModifier, false},
        {"another project without Ctrl", to, &drag, Qt::NoModifier, false},
        {"another project with Ctrl", to, &drag, Qt::ControlModifier, true},
        {"no circuits", to, &nothing, Qt::ControlModifier, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.target->AcceptsDrag(c.data, c.keys), c.accepted) << c.what;

    // The active cell follows the pointer after ten moves over a visible cell.
    TCustomFSpread8& g = *to->SpreadCircuits;
    g.SetActiveCell({1, 1});
    to->DragOverCell({1, 1}, true);
    for (int i = 0; i < 9; ++i)
        to->DragOverCell({2, 2}, true);
    EXPECT_EQ(g.ActiveCell().Row, 1);
    EXPECT_TRUE(to->DragOverCell({2, 2}, true));
    EXPECT_EQ(g.ActiveCell().Row, 2);
    // Beyond the bottom of the grid: one row further at each step.
    to->DragOverCell({0, -1}, false);
    EXPECT_EQ(g.ActiveCell().Row, 3);

    // Dropped: only on the active cell, the circuits with fresh references.
    const int entry = to->Rows().Count() + 1;
    g.SetActiveCell({1, entry});
    EXPECT_FALSE(to->DropCircuits(&drag, {1, 2}));
    // The events as the sheet gets them: entering without Ctrl is taken (the
    // moves go on coming), a move without Ctrl refused, with Ctrl accepted.
    QWidget* viewport = g.View()->viewport();
    const QPoint over = g.View()->visualRect(g.View()->model()->index(entry - 1, 0)).center();
    QDragEnterEvent enter(over, Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent plain(over, Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &plain);
    EXPECT_FALSE(plain.isAccepted());
    QDragMoveEvent withCtrl(over, Qt::CopyAction, &drag, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &withCtrl);
    EXPECT_TRUE(withCtrl.isAccepted());
    QDropEvent drop(QPointF(over), Qt::CopyAction, &drag, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    const QStringList marks = CircuitsOf(*second, "TGBT");
    ASSERT_EQ(marks.size(), 7);
    EXPECT_FALSE(marks.mid(5).contains("C6"));
    EXPECT_EQ(CircuitsOf(*first, "TD1").size(), 2) << "the source project keeps its circuits";
}

// The picture a drag of the sheet's block shows is the board diagram's
// drawing of its circuits' columns (as a drag from either diagram shows it):
// ten pixels a column, eleven cells high, never a grab of the sheet's rows.
TEST_F(QuickEntryCommands, TheDragPictureIsTheBoardDiagramsDrawingOfTheBlocksCircuits)
{
    TMDIChild* child = nullptr;
    TSRapide* sheet = quickEntryOfCopy(QStringLiteral("glisse.afr"), child);
    ASSERT_TRUE(sheet && child);
    auto* board = dynamic_cast<TUnifTab*>(child->FWorks[int(TShowVision::tvUnifTab) - 1]);
    ASSERT_NE(board, nullptr);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double u = 10.0 * (screen ? screen->logicalDotsPerInchX() : 96.0) / 96.0;
    EXPECT_TRUE(sheet->GetDragImages().isNull()) << "no block selected";
    struct Case {
        int first, last, columns;
    };
    for (const Case c : {Case{1, 3, 3}, Case{2, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "rows " << c.first << " to " << c.last);
        sheet->SpreadCircuits->SetSelectBlock({1, c.first}, {-1, c.last});
        const QPixmap dragged = sheet->GetDragImages();
        ASSERT_FALSE(dragged.isNull());
        TCirArray records;
        sheet->SelectBlock2CirArray(c.first, c.last, records);
        TBlockPicture picture;
        ASSERT_TRUE(board->GetImage(records, picture));
        EXPECT_EQ(picture.columns, c.columns);
        EXPECT_EQ(dragged.width(), int(std::lround(u * c.columns)));
        EXPECT_EQ(dragged.height(), int(std::lround(u * 11)));
        EXPECT_EQ(dragged.toImage().convertToFormat(QImage::Format_ARGB32),
                  DragPixmap(picture, 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

// A selected block saved as a typical block, then inserted at a row of a board.
TEST_F(QuickEntryCommands, ATypicalBlockIsSavedFromTheSelectionAndInsertedAtTheActiveRow)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("blocs.afr")), false, false);
    ASSERT_NE(child, nullptr);
    TSRapide* sheet = quickEntryOf(*child);
    ASSERT_NE(sheet, nullptr);
    QFile::remove(w.BlocksSchema()->FileName());
    w.BlocksSchema()->Load();
    platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
        dialogs << s.title + QLatin1Char('\n') + s.content;
        if (s.kind == QLatin1String("input") && s.title == QLatin1String("Nouveau bloc de circuits"))
            return platform::DialogAnswer{mrOk, std::nullopt, QStringLiteral("Départs TD1")};
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    SetTabName(*child, "TD1");
    sheet->SpreadCircuits->SetSelectBlock({1, 1}, {-1, 2});
    sheet->Message(platform::WM_SAVE_TYPICAL_BLOCK, 0, 0);
    EXPECT_EQ(w.TypicalBlockNames(), QStringList({"DÉPARTS TD1"})) << "a block's reference is upper case";
    EXPECT_EQ(QFileInfo(w.BlocksSchema()->FileName()).size(), 18 + 457 + 2 * 7828);
    // Read again from the file.
    TBlockSchema file(w.BlocksSchema()->FileName());
    file.Load();
    ASSERT_EQ(file.Count(), 1);
    EXPECT_EQ(file.ReadHeadSchmTyp(1).Nbre, 2);
    EXPECT_EQ(file.ReadHeadSchmTyp(1).Designat.text(), "DÉPARTS TD1") << "the name stands for an empty designation";

    SetTabName(*child, "TGBT");
    sheet->SpreadCircuits->DeSelectBlock();
    sheet->SpreadCircuits->SetActiveCell({1, 2});
    sheet->Message(platform::WM_INSERT_TYPICAL_BLOCK, 1, 0);
    const QStringList marks = CircuitsOf(*child, "TGBT");
    ASSERT_EQ(marks.size(), 7);
    EXPECT_EQ(sheet->Rows().Count(), 7);
    EXPECT_EQ(sheet->SpreadCircuits->ActiveRow(), 4) << "below the two inserted circuits";
    TRecCir row4{};
    sheet->Rows().ReadRow(4, row4);
    EXPECT_EQ(row4.DataSais.RepCir.text(), "C2") << "inserted before the active row's circuit";
    // A block that is not there inserts nothing.
    sheet->Message(platform::WM_INSERT_TYPICAL_BLOCK, 5, 0);
    EXPECT_EQ(CircuitsOf(*child, "TGBT").size(), 7);
    // A paste asked for no copy pastes once.
    TCirArray block;
    ASSERT_TRUE(w.ReadTypicalBlock(1, block));
    child->BeginUndo(QStringLiteral("Coller"));
    EXPECT_TRUE(DoPasteCirArray(*child, block, 0, 0));
    child->EndUndo();
    EXPECT_EQ(CircuitsOf(*child, "TGBT").size(), 9);
}

TEST(TypicalBlockFile, ABlockIsWrittenInSlotsAndAFileOfAnotherLayoutIsLeftAlone)
{
    // The file of another layout is said to fail its conversion.
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pravelo.blk"));
    TBlockSchema blocks(path);
    blocks.Load();
    EXPECT_EQ(blocks.Count(), 0) << "no file";
    TCirArray records;
    TRecCir c{};
    c.DebR.tRec = 2;
    c.DataSais.RepCir.setText("C1");
    c.DataSais.Verrou = true;
    c.CtrlX1.FicConst.setText("ABC.dis");
    records.Add(TTRec::from(c));
    TItemSType head{};
    head.Name.setText("B1");
    ASSERT_TRUE(blocks.AppendBlock(records, head));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_EQ(bytes.size(), 18 + 457 + 7828);
    EXPECT_EQ(bytes.left(8), QByteArray("ORVO-TYP"));
    EXPECT_EQ(uint8_t(bytes[16]) | (uint8_t(bytes[17]) << 8), 3841);
    EXPECT_EQ(uint8_t(bytes[18 + 52]), 1) << "the number of records";
    TRecCir stored{};
    std::memcpy(&stored, bytes.constData() + 18 + 457, sizeof stored);
    EXPECT_FALSE(stored.DataSais.Verrou) << "a block's circuits are not locked";
    TBlockSchema again(path);
    again.Load();
    TCirArray read;
    ASSERT_TRUE(again.ReadSchmTyp(1, read));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_TRUE(read.Items(0).Cir.CtrlX1.FicConst.isEmpty()) << "catalogue files are the target project's";
    EXPECT_FALSE(again.ReadSchmTyp(2, read));
    // A file of an older layout this version does not convert: no block read, none written into it.
    QByteArray old = bytes;
    old[16] = char(0x00);
    old[17] = char(0x07);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
    f.close();
    TBlockSchema older(path);
    older.Load();
    EXPECT_EQ(older.Count(), 0);
    EXPECT_FALSE(older.AppendBlock(records, head));
    EXPECT_EQ(QFileInfo(path).size(), old.size());
}

} // namespace
