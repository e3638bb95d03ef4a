// The quick-entry sheet on the sample project: its 29 columns over the
// circuit's entered data, rows saved through the circuit commit in their
// undo step, the entry row making a circuit of its style, style changes,
// refused marks and busbars.
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

struct QuickEntry : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TSRapide* sheet = nullptr;
    QStringList warnings;
    void Open()
    {
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        sheet = dynamic_cast<TSRapide*>(w->Document().FWorks[0]);
        ASSERT_TRUE(sheet);
        sheet->Rows().OnWarning = [this](const QString& t) { warnings << t; };
    }
    TMDIChild& Doc() { return w->Document(); }
    QStringList Steps() { return Doc().FProjectUndo->Journal().ListeUndo(); }
    void Undo() { Doc().FProjectUndo->HandleUndoMessage(0); }
    TRecCir Row(int row)
    {
        TRecCir rec{};
        sheet->Rows().ReadRow(row, rec);
        return rec;
    }
    // The user's row as the grid hands it over: the circuit's data with `edit` applied.
    bool Save(int row, const std::function<void(TRecCir&)>& edit, bool changed = true)
    {
        TRecCir rec = Row(row);
        edit(rec);
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        // The grid completes only a row the user changed.
        TEmptyCols empty = TQuickEntryRows::EmptyColumnsOf(rec);
        if (changed)
            sheet->Rows().CompleteRow(row, buffer, empty);
        return sheet->Rows().SaveRow(row, buffer, uint16_t(sizeof buffer));
    }
    TRecCir Circuit(const QString& mark)
    {
        TRecCir rec{};
        Doc().LitCir(mark, rec);
        return rec;
    }
    QStringList Marks()
    {
        QStringList out;
        for (int r = 1; r <= sheet->Rows().Count(); ++r)
            out << Row(r).DataSais.RepCir.text();
        return out;
    }
};

TEST(QuickEntryColumns, TheColumnsAreTheRecordsEnteredFieldsInOrder)
{
    platform::test_support::app();
    QWidget form;
    TFSpread8 grid(&form);
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    grid.SetMaxRows(3);
    EXPECT_EQ(grid.MaxCols(), kQuickEntryColumns);
    EXPECT_EQ(grid.TransferRows(1, nullptr, 0), kRowBufferSize);
    const QStringList titles = QuickEntryTitles();
    EXPECT_EQ(titles.first(), "Repère");
    EXPECT_EQ(titles[qcDUMax - 1], "ΔU Max");
    EXPECT_EQ(titles.last(), "Verrou");
    EXPECT_TRUE(grid.IsColHidden(qcTypeRecepteur));
    EXPECT_FALSE(grid.IsColHidden(qcCosPhi));
    // A circuit's entered data goes through a row and comes back byte for byte.
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C12");
    rec.DataSais.Style.setText("Eclairage");
    rec.DataSais.CabContenu = TContenu::tcPN;
    rec.DataSais.NbRecept = 3;
    rec.DataSais.Consommation.setText("2kW");
    rec.DataSais.ProtBase = 7;
    rec.DataSais.ModeCir = 2;
    rec.DataSais.zDesiCir.setText("Prises bureaux RDC");
    rec.DataSais.KT = 0.87f;
    rec.DataSais.CosPhi = 0.85f;
    rec.DataSais.TypRecepteur = 3;
    grid.TransferRows(2, RowBuffer(rec), 2);
    EXPECT_EQ(grid.GetData(qcDesignation, 2), "Prises bureaux RDC");
    TRecCir back{};
    grid.TransferRows(2, RowBuffer(back), 1);
    EXPECT_EQ(std::memcmp(RowBuffer(back), RowBuffer(rec), kRowBufferSize), 0);
}

TEST(QuickEntryColumns, ZeroCoefficientsTakeTheirColumnsLowerBound)
{
    struct Case {
        int col;
        float in, out;
    } cases[] = {{qcKTemp, 0, 0.4f},  {qcKFoison, 0, 0.1f}, {qcDUMax, 0, 0},
                 {qcKUtil, 0, 0},     {qcKTemp, 1.1f, 1.1f}, {qcCosPhi, 0, 0.1f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DefaultCoefValue(c.col, c.in), c.out) << c.col;
    double lo = 0, hi = 0;
    QuickEntryBounds(qcDUMax, lo, hi);
    EXPECT_EQ(hi, 20.0) << "20, not the column's design value of 13";
    QuickEntryBounds(qcNb, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 99);
}

TEST(QuickEntryCells, RefusedCountsAndFactorsPutTheOldValueBack)
{
    struct Case {
        int col;
        const char* typed;
        const char* old;
        const char* kept;
    } cases[] = {{qcNb, "0", "3", "3"},          {qcNb, "-2", "0", "1"},        {qcNb, "12", "3", "12"},
                 {qcNb, "abc", "2", "2"},        {qcKUtil, "0", "0.8", "0"},    {qcKUtil, "-1", "0.8", "0.8"},
                 {qcCosPhi, "0", "0.85", "0.85"}, {qcCosPhi, "0,9", "0.85", "0,9"}, {qcCosPhi, "x", "", "1"},
                 {qcDesignation, "", "Atelier", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TQuickEntryRows::CheckedCellText(c.col, c.typed, c.old), c.kept) << c.col << " " << c.typed;
}

TEST_F(QuickEntry, TheSheetShowsTheBoardsCircuitsAndAnEditIsOneUndoableStep)
{
    Open();
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(sheet->SpreadCircuits->GetData(qcRepere, 2), "C2");
    ASSERT_TRUE(Save(2, [](TRecCir& r) { r.DataSais.zDesiCir.setText("Prises bureaux RDC"); }));
    EXPECT_EQ(Circuit("C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");
    EXPECT_EQ(Steps().last(), "Saisie circuit C2");
    Undo();
    EXPECT_NE(Circuit("C2").DataSais.zDesiCir.text(), "Prises bureaux RDC");
}

TEST_F(QuickEntry, AnUnchangedRowWritesNothingAndOpensNoStep)
{
    Open();
    const QStringList before = Steps();
    EXPECT_TRUE(Save(3, [](TRecCir&) {}, false));
    EXPECT_EQ(Steps(), before);
}

TEST_F(QuickEntry, AMarkOfAnotherCircuitIsRefusedWithC98AndTheRowKeepsItsOwn)
{
    Open();
    EXPECT_TRUE(Save(2, [](TRecCir& r) { r.DataSais.RepCir.setText("C6"); }));
    EXPECT_TRUE(warnings.join("|").contains("Le circuit 'C6' existe déjà. (C98)"));
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
}

TEST_F(QuickEntry, AnUpstreamBusbarTheBoardDoesNotHaveIsRefusedAndNothingIsWritten)
{
    Open();
    const QStringList before = Steps();
    EXPECT_FALSE(Save(2, [](TRecCir& r) {
        r.DataSais.JdbAmont.setText("NOPE");
        r.DataSais.zDesiCir.setText("lost?");
    }));
    EXPECT_TRUE(warnings.join("|").contains("Jeu de barres amont incorrect (NOPE)."));
    EXPECT_TRUE(Circuit("C2").DataSais.JdbAmont.isEmpty());
    EXPECT_EQ(Steps(), before) << "no earlier action is undone either";
}

TEST_F(QuickEntry, TheEntryRowMakesACircuitOfTheBarsStyleWithTheTypedMark)
{
    Open();
    const int entry = sheet->Rows().Count() + 1;
    ASSERT_TRUE(Save(entry, [](TRecCir& r) { r.DataSais.RepCir.setText("C8"); }));
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5", "C8"}));
    const TRecCir c8 = Circuit("C8");
    EXPECT_EQ(c8.DataSais.TabAmont.text(), "TGBT");
    EXPECT_GE(c8.DataSais.TypRecepteur, 1);
    EXPECT_FALSE(c8.DataSais.Style.isEmpty());
    Undo();
    EXPECT_EQ(Marks(), QStringList({"C1", "C2", "C3", "C4", "C5"}));
}

TEST_F(QuickEntry, ANameThatIsNoStyleOnTheEntryRowGivesTheBarsStyle)
{
    Open();
    const int entry = sheet->Rows().Count() + 1;
    ASSERT_TRUE(Save(entry, [](TRecCir& r) { r.DataSais.Style.setText("C8"); }));
    ASSERT_EQ(sheet->Rows().Count(), 6);
    const TRecCir made = Row(6);
    EXPECT_NE(made.DataSais.Style.text(), "C8");
    EXPECT_GE(made.DataSais.TypRecepteur, 1);
}

TEST_F(QuickEntry, AStyleTypedOnARowGivesTheCircuitItsKindAndKeepsMarkAndLength)
{
    Open();
    const TRecCir before = Circuit("C1");
    ASSERT_TRUE(Save(1, [](TRecCir& r) { r.DataSais.Style.setText("Eclairage"); }));
    const TRecCir after = Circuit("C1");
    EXPECT_EQ(after.DataSais.TypRecepteur, 3);
    EXPECT_EQ(after.DataSais.Style.text(), "Eclairage");
    EXPECT_EQ(after.DataSais.Longueur, before.DataSais.Longueur);
    EXPECT_EQ(Marks().first(), "C1");
    Undo();
    EXPECT_EQ(Circuit("C1").DataSais.TypRecepteur, before.DataSais.TypRecepteur);
}

} // namespace
