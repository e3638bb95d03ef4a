// The quick-entry sheet as a new user tries it on the sample project: typed
// cells saved with their undo steps, a circuit entered on the entry row, a
// style typed on a row, rows copied into a second project, the circuits
// sorted, the project saved and opened again.
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "editing/circuit_sort.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"

#include <QMdiArea>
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
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        ChooseSortOptions = nullptr;
        SampleProjectsFixture::TearDown();
    }
    static TSRapide* SheetOf(TMDIChild& c) { return dynamic_cast<TSRapide*>(c.FWorks[0]); }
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
    QStringList dialogs;
};

TEST_F(QuickEntryCommands, TypedCellsNewCircuitsStylesCopiesSortSaveAndReopen)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("saisie.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    TSRapide* sheet = SheetOf(*child);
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
    TSRapide* sheet2 = SheetOf(*second);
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
    ASSERT_NE(SheetOf(*child), nullptr);
    EXPECT_EQ(MarksShown(*SheetOf(*child)), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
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
    TSRapide* sheet = SheetOf(*again);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(again->FCurDistrib.FName, "TGBT");
    EXPECT_EQ(MarksShown(*sheet), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
}

namespace {

// The lock commands and the circuit menu of the sheet in the main window.
TEST_F(QuickEntryCommands, TheSheetsLockCommandsFollowItsSelectionAndItsMenuOffersThem)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("verrou.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    TSRapide* sheet = SheetOf(*child);
    ASSERT_NE(sheet, nullptr);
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
    for (const char* name : {"ActEditCut", "ActEditCopy", "ActEditPaste", "ActCirVerrouille", "ActCirDeverrouiller"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(name))) << name;
    child->SetAffModified(false);
}

} // namespace
