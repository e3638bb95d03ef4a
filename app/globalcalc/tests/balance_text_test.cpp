// The closing balance of the global calculation: the lines of a board.
#include "circuits/tests/circuit_fixture.h"
#include "globalcalc/calc_global.h"

#include <QPlainTextEdit>

namespace fer::circuittest {
namespace {

class BalanceText : public CircuitFixture {};

TEST_F(BalanceText, BoardLinesOfAThreePhaseAndASinglePhaseCircuit)
{
    window->FRecCan.DefVar.NrmFrequence = 50;
    TRecTab tgbt = Board("TGBT", "SRC");
    tgbt.TabData.UsTab = 400;
    tgbt.HorsData.ContenuTab = TContenu::tc3PNT;
    tgbt.HorsData.ModeTab = 1;
    tgbt.BilanData.IAutoriseTab = 160;
    tgbt.TabData.kFoistT = 1;
    Add(tgbt);
    const auto load = [](const char* rep, TContenu contenu, float ib, float cosPhi) {
        TRecCir c = Circuit(rep, "TGBT", 5);
        c.DataSais.CabContenu = contenu;
        c.DataResult.IBC = ib;
        c.DataSais.CosPhi = cosPhi;
        c.DataSais.kUtil = c.DataSais.KSimult = 1;
        return c;
    };
    Add(load("C1", TContenu::tc3PNT, 100, 0.8f));
    Add(load("C2", TContenu::tcPN, 20, 1.0f));
    TFCalcGlobal dialog(*window, nullptr);
    dialog.bASuivre = true;
    EXPECT_FALSE(dialog.BilanTableaux());
    const QString text = dialog.ResultsText();
    EXPECT_TRUE(text.contains(QStringLiteral("Circuit amont: SRC Distribution: TGBT"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(
        QStringLiteral("I autorisé: 160A I disponible: 55A Σ I circuits: 105.41A Cos φ moyen: 0.82")))
        << qPrintable(text);
}

TEST_F(BalanceText, BoardFedByNothingEndsTheBalance)
{
    Add(Board("TD9", "PERSONNE"));
    TFCalcGlobal dialog(*window, nullptr);
    EXPECT_FALSE(dialog.BilanTableaux());
    EXPECT_FALSE(dialog.ResultsText().contains("TD9"));
}

} // namespace
} // namespace fer::circuittest
