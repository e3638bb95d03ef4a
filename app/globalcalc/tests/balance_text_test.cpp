// The closing balance of the global calculation: the lines of a board.
#include "circuits/tests/circuit_fixture.h"
#include "globalcalc/calc_global.h"
#include "platform/rtl/format_settings.h"

#include <QPlainTextEdit>

namespace fer::circuittest {
namespace {

// Runs the global calculation dialog's balance on small installations built in memory and checks
// the text it leaves. A test adds its boards and circuits to the fixture's window first, then
// builds TFCalcGlobal on that window, calls BilanTableaux and reads ResultsText. Boards with
// circuits have their figures worked out from the loads, while boards without any show the figures
// set in their records. Line checks look for a substring, so other text around the line does not
// matter.
class BalanceText : public CircuitFixture {};

TEST_F(BalanceText, BoardLinesOfAThreePhaseAndASinglePhaseCircuit)
{
    // The expected sum adds the currents as vectors, the single-phase one counted for a third:
    // active 100 × 0.8 + 20 / 3 = 86.67, reactive 100 × 0.6 = 60, so √(86.67² + 60²) = 105.41 A
    // and cos φ = 86.67 / 105.41 = 0.82. What is left is 160 - 105.41 = 54.59, shown as 55.
    window->FRecCan.DefVar.NrmFrequence = 50;
    TRecTab tgbt = Board("TGBT", "SRC");
    tgbt.TabData.UsTab = 400;
    tgbt.HorsData.ContenuTab = TContenu::tc3PNT;
    tgbt.HorsData.ModeTab = 1;
    tgbt.BilanData.IAutoriseTab = 160;
    tgbt.TabData.kFoistT = 1;
    Add(tgbt);
    // Both use factors are 1, as is the board's kFoistT, so the currents enter the sum unreduced.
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

// The board's figures as the balance line shows them, with and without a battery
// supply, from either side's figures (no circuit: the record's figures stand).
TEST_F(BalanceText, TheBalanceLineWritesEachFigureAsPrintfDoes)
{
    struct Case {
        uint8_t mode;
        bool battery;
        float autorise, dispo, sigma, cosPhi;
        const char* line;
    };
    // Currents keep five significant digits and cos φ two: 123456.7 gives 1.2346e+05, 99999.5
    // rounds up to 1e+05, 0.999 gives 1 but 0.056 stays whole. A negative zero is written without
    // its sign. With a battery a dash replaces the cos φ label.
    const Case cases[] = {
        {1, false, 160, 55, 105.41f, 0.82f, "I autorisé: 160A I disponible: 55A Σ I circuits: 105.41A Cos φ moyen: 0.82"},
        {2, true, 1250000, -3.5f, 0.000012345f, 1, "I autorisé: 1.25e+06A I disponible: -3.5A Σ I circuits: 1.2345e-05A - 1"},
        {3, false, 0, -0.0f, 123456.7f, 0.999f, "I autorisé: 0A I disponible: 0A Σ I circuits: 1.2346e+05A Cos φ moyen: 1"},
        {3, true, 63.25f, 0.125f, 99999.5f, 0.056f, "I autorisé: 63.25A I disponible: 0.125A Σ I circuits: 1e+05A - 0.056"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        window->FNormale->FData.NatSource = c.battery ? 8 : 0;
        // The index in the array (0 to 3) gives each board its own name, as the cases share one
        // window.
        TRecTab tgbt = Board(QStringLiteral("T%1").arg(int(&c - cases)), "SRC");
        tgbt.HorsData.ModeTab = c.mode;
        // Mode 3 shows the figures of BilanSecours, modes 1 and 2 those of BilanData.
        if (c.mode == 3) {
            tgbt.BilanSecours.IAutoriseTabS = c.autorise;
            tgbt.BilanSecours.IDispoTabS = c.dispo;
            tgbt.BilanSecours.SigmaITabS = c.sigma;
            tgbt.BilanSecours.CosPhiTabS = c.cosPhi;
        } else {
            tgbt.BilanData.IAutoriseTab = c.autorise;
            tgbt.BilanData.IDispoTab = c.dispo;
            tgbt.BilanData.SigmaITab = c.sigma;
            tgbt.BilanData.CosPhiTab = c.cosPhi;
        }
        Add(tgbt);
        TFCalcGlobal dialog(*window, nullptr);
        dialog.bASuivre = true;
        dialog.BilanTableaux();
        const QString text = dialog.ResultsText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << qPrintable(text);
    }
}

TEST_F(BalanceText, BoardFedByNothingEndsTheBalance)
{
    // No circuit or source named PERSONNE is added here, so the board has no supply to be followed
    // from.
    Add(Board("TD9", "PERSONNE"));
    TFCalcGlobal dialog(*window, nullptr);
    EXPECT_FALSE(dialog.BilanTableaux());
    EXPECT_FALSE(dialog.ResultsText().contains("TD9"));
}

// In a French window the balance line's figures take the decimal comma.
TEST_F(BalanceText, TheBalanceLineTakesTheWindowsDecimalSeparator)
{
    // Declared before the dialog so that it still holds when the figures are turned into text.
    const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
    TRecTab tgbt = Board("TGBT", "SRC");
    tgbt.HorsData.ModeTab = 1;
    tgbt.BilanData.IAutoriseTab = 63.25f;
    tgbt.BilanData.IDispoTab = 0.125f;
    tgbt.BilanData.SigmaITab = 105.41f;
    tgbt.BilanData.CosPhiTab = 0.82f;
    Add(tgbt);
    TFCalcGlobal dialog(*window, nullptr);
    dialog.bASuivre = true;
    dialog.BilanTableaux();
    const QString text = dialog.ResultsText();
    EXPECT_TRUE(text.contains(
        QStringLiteral("I autorisé: 63,25A I disponible: 0,125A Σ I circuits: 105,41A Cos φ moyen: 0,82")))
        << qPrintable(text);
}

} // namespace
} // namespace fer::circuittest
