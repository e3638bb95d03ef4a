// A new project as a designer types it: a 400 kVA supply, seven circuits on
// TGBT in the quick-entry grid, one of them a 20 kW board feeder whose board
// is named TD1, and two circuits on TD1. A new row's circuit has its
// consumption and no current yet. F8 shows the power balance first, closed
// with OK: the feeder keeps the 20 kW typed on it at the first F8 as at the
// second (its board may draw 20 kW, 15.5 kW of which are left), and the
// balance shown during the first F8 is the one the second shows.
#include "calculation_driver.h"
#include "new_project_fixture.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/rename_distrib.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "records/power_balance_line.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class NewProjectFeeder : public fer::test_support::NewProjectFixture {
protected:
    void SetUp() override
    {
        NewProjectFixture::SetUp();
        if (HasFatalFailure())
            return;
        savedBilan = BilanShowHook();
        savedReport = RapportDesequilibresHook();
        RapportDesequilibresHook() = [](const QString&, const QStringList&) {};
    }
    void TearDown() override
    {
        BilanShowHook() = savedBilan;
        RapportDesequilibresHook() = savedReport;
        NewProjectFixture::TearDown();
    }
    // A row of the quick-entry grid on the current board: the style of the
    // receiver kind, its consumption and length; its current not worked out yet.
    static QString Row(TMDIChild& child, int kind, const char* conso, int16_t length)
    {
        const int no = CirNew(child, BuiltInStyleName(kind, false));
        EXPECT_GT(no, 0) << kind;
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(no, rec));
        const TRecCir old = rec;
        rec.DataSais.Consommation.setText(QLatin1String(conso));
        rec.DataSais.Longueur = length;
        rec.DataSais.Dist1erRecep = length;
        rec.DataResult.IBC = 0;
        rec.DataResult.EtatCir = 2;
        EXPECT_TRUE(child.EcritCir(no, rec, false, &old));
        return rec.DataSais.RepCir.text();
    }
    // The project: TGBT 1 to 7 (5 feeds the board renamed TD1), TD1 8 and 9.
    void TypeTheProject(TMDIChild& child)
    {
        Row(child, 3, "2kW", 35);
        Row(child, 2, "3.5kW", 25);
        Row(child, 1, "15kW", 40);
        Row(child, 4, "3kW", 20);
        feeder = Row(child, 6, "20kW", 60);
        Row(child, 3, "1kW", 100);
        Row(child, 2, "6kW", 30);
        TRecCir f{};
        ASSERT_TRUE(child.LitCir(feeder, f));
        QString td1 = QStringLiteral("TD1");
        ASSERT_TRUE(RenommeDistribution(child, f.CtrlX2.RepAval.text(), td1));
        SetTabName(child, QStringLiteral("TD1"));
        Row(child, 3, "1kW", 30);
        socket = Row(child, 2, "3.5kW", 45);
    }
    // F8 with the power balance shown first and closed with OK: TD1's line as shown.
    TBilan F8WithTheBalanceOk()
    {
        TBilan td1{};
        bool shownBalance = false;
        BilanShowHook() = [&](TFBilan& w) {
            shownBalance = true;
            const int row = w.IndexOfSpread(QStringLiteral("TD1"));
            EXPECT_GT(row, 0);
            td1 = w.LitLigne(row);
            w.acOkExecute();
            return w.result() == QDialog::Accepted;
        };
        TOptCalcAuto o = window->GetCalcAuto();
        o.AvecBilanPuissance = true;
        window->SetCalcAuto(o);
        fer::test_support::CalculateWithF8(*window);
        EXPECT_TRUE(shownBalance);
        return td1;
    }
    QString feeder, socket;
    std::function<bool(TFBilan&)> savedBilan;
    std::function<void(const QString&, const QStringList&)> savedReport;
};

TEST_F(NewProjectFeeder, TheTypedPowerOfABoardFeederStaysAtTheFirstF8AsAtTheSecond)
{
    TMDIChild* child = NewProject();
    ASSERT_NE(child, nullptr);
    TypeTheProject(*child);
    ASSERT_EQ(feeder, QStringLiteral("5"));

    const TBilan first = F8WithTheBalanceOk();
    TRecCir afterFirst{};
    ASSERT_TRUE(child->LitCir(feeder, afterFirst));
    const TBilan second = F8WithTheBalanceOk();
    TRecCir afterSecond{};
    ASSERT_TRUE(child->LitCir(feeder, afterSecond));

    // The power balance of a new board: 20 kW allowed, what its two circuits
    // draw (1 + 3.5 kW) left to spare, in black as at the second F8.
    for (const TBilan& b : {first, second}) {
        EXPECT_NEAR(b.PuisAutorise, 20.0f, 0.01f);
        EXPECT_NEAR(b.KSommePuis, 4.5f, 0.01f);
        EXPECT_NEAR(b.PuisDispo, 15.5f, 0.01f);
        EXPECT_NEAR(b.Dispo, 77.5f, 0.1f);
    }
    EXPECT_EQ(first.PuisAutorise, second.PuisAutorise);
    EXPECT_EQ(first.PuisDispo, second.PuisDispo);

    // The feeder keeps its 20 kW, and what the calculation made of it.
    for (const TRecCir* c : {&afterFirst, &afterSecond}) {
        EXPECT_EQ(c->DataSais.Consommation.text(), QStringLiteral("20kW"));
        EXPECT_NEAR(c->DataResult.IBC, 20000 / (400 * 1.7320508 * c->DataSais.CosPhi), 0.05);
    }
    EXPECT_EQ(afterFirst.DataForc.ProtCalibre, afterSecond.DataForc.ProtCalibre);
    EXPECT_EQ(afterFirst.DataResult.Cable.text(), afterSecond.DataResult.Cable.text());
    EXPECT_GE(afterFirst.DataForc.ProtCalibre, 32.0f) << "a device for some 36 A";

    // TD1's socket circuit under it: a device no larger than its feeder's,
    // and no cable sized up to reach its minimum current.
    TRecCir pc{};
    ASSERT_TRUE(child->LitCir(socket, pc));
    EXPECT_LE(pc.DataForc.ProtCalibre, afterSecond.DataForc.ProtCalibre);
    EXPECT_FALSE(pc.DataResult.Critere.text().contains(QStringLiteral("!!"))) << pc.DataResult.Critere.text().toStdString();
}

} // namespace

namespace {

// TD1's balancing window opened before any calculation and closed with OK
// updates its feeding circuit: the 20 kW typed on it stay, as at F8, also
// when no balancing is pending (the window's own run then balances first).
TEST_F(NewProjectFeeder, TheBalancingWindowsOkKeepsTheTypedPowerOfItsFeeder)
{
    TMDIChild* child = NewProject();
    ASSERT_NE(child, nullptr);
    TypeTheProject(*child);
    child->SetaEquilibrer(false);
    const auto saved = EquilPhaseShowHook();
    bool shownWindow = false;
    EquilPhaseShowHook() = [&](TEquilPhase&) { return shownWindow = true; };
    EquilibrageDistrib(child);
    EquilPhaseShowHook() = saved;
    ASSERT_TRUE(shownWindow);
    TRecCir f{};
    ASSERT_TRUE(child->LitCir(feeder, f));
    EXPECT_EQ(f.DataSais.Consommation.text(), QStringLiteral("20kW"));
    EXPECT_NEAR(f.DataResult.IBC, 20000 / (400 * 1.7320508 * f.DataSais.CosPhi), 0.05);
}

// A reserve typed below what the board draws: TD1's feeder of 2 kW (a 6 A
// device at most) over a socket circuit of 3.5 kW (a 20 A device). What the
// calculation makes of a device rated above its upstream feeder's.
TEST_F(NewProjectFeeder, ADeviceRatedAboveItsFeedersIsToldAsTheCalculationDecides)
{
    TMDIChild* child = NewProject();
    ASSERT_NE(child, nullptr);
    Row(*child, 3, "2kW", 35);
    feeder = Row(*child, 6, "2kW", 60);
    TRecCir f{};
    ASSERT_TRUE(child->LitCir(feeder, f));
    QString td1 = QStringLiteral("TD1");
    ASSERT_TRUE(RenommeDistribution(*child, f.CtrlX2.RepAval.text(), td1));
    SetTabName(*child, QStringLiteral("TD1"));
    socket = Row(*child, 2, "3.5kW", 45);
    F8WithTheBalanceOk();
    TRecCir up{}, pc{};
    ASSERT_TRUE(child->LitCir(feeder, up));
    ASSERT_TRUE(child->LitCir(socket, pc));
    // A larger device under a smaller one is no non-conformity: the circuit
    // is conforming, with the selectivity found nil on both counts (C82, C81)
    // and the cable it takes to be protected (C55) as notices in the log, its
    // selectivity "0" in its record, which the sheet, the grid and the dossier
    // read; the board's negative availability is told at its balance (C89).
    EXPECT_GT(pc.DataForc.ProtCalibre, up.DataForc.ProtCalibre);
    EXPECT_EQ(pc.DataResult.EtatCir, 0) << "conforming";
    EXPECT_EQ(child->Circuits().GetIdx(child->Circuits().IndexOf(socket))->Etat, 0);
    EXPECT_EQ(pc.DataResult.Selectivite.text(), QStringLiteral("0"));
    TLogDial* log = child->LogDial();
    ASSERT_NE(log, nullptr);
    const QString lines = log->Lines().join(QLatin1Char('\n'));
    for (const char* notice : {"(C82)", "(C81)", "(C55)"})
        EXPECT_TRUE(lines.contains(socket + QLatin1Char('\t')) &&
                    lines.contains(QLatin1String(notice)))
            << notice;
    EXPECT_TRUE(lines.contains(QStringLiteral("TD1\tAttention: Disponible négatif ! (C89)")));
    EXPECT_FALSE(lines.contains(socket + QStringLiteral("\tCircuit non conforme")));
}

} // namespace
