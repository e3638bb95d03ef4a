// The rows of the results window for a circuit: values, formats, limits and tips.
#include "projectwindow/result_rows.h"
#include "controls/fspread8.h"
#include "projectwindow/results_window.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fer;

namespace {

// The tests feed records with known figures to the row builders and check each row's text, style,
// tip and visibility, then check the window that puts those rows in a grid. Calcule gives the
// common circuit: Ib 25, Iz 40, tolerated setting 42, voltage drop 1.2 out of an allowed 5, all
// within limits. The TResultContext supplies what the record lacks, such as the state, the error
// text and the pick lists. Rows are found by position, so adding or moving one shifts the indices
// in these tests.
TRecCir Calcule()
{
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C1");
    rec.DataSais.TypRecepteur = 1;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 35;
    rec.DataSais.DUmax = 5;
    rec.IsCalcSI = true;
    rec.DataResult.Cable.setText("4G6");
    rec.DataResult.IBC = 25;
    rec.DataResult.IrthMax = 40;
    rec.CirConformite.InSurchToler = 42;
    rec.DataResult.DUTotal = 1.2f;
    return rec;
}

TEST(ResultRows, CurrentsInThreeTiers)
{
    // These three amounts each show three significant digits, with three, two or one decimals as
    // the current grows. The second argument is the decimal separator.
    EXPECT_EQ(CurrentText(0.5, QLatin1Char(',')), "0,500 A");
    EXPECT_EQ(CurrentText(5, QLatin1Char('.')), "5.00 A");
    EXPECT_EQ(CurrentText(25, QLatin1Char('.')), "25.0 A");
}

TEST(ResultRows, LimitsColourTheValues)
{
    TResultContext ctx;
    TRecCir rec = Calcule();
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    // Rows that do not apply are marked hidden and stay in the list, so the count and the indices
    // do not depend on the circuit.
    ASSERT_EQ(rows.size(), 36u);
    EXPECT_EQ(rows[0].label, "Câble");
    EXPECT_EQ(rows[0].value, "4G6");
    EXPECT_EQ(rows[6].value, "25.0 A");
    EXPECT_EQ(rows[6].style, 0);
    EXPECT_EQ(rows[13].value, "1.20 %");
    // Both values fall in the warning band, style 2: 41 is above Iz 40 but not above 42, and 4.6
    // is above 5 - 0.5 = 4.5 but not above 5.
    rec.DataResult.IBC = 41;
    rec.DataResult.DUTotal = 4.6f;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[6].style, 2) << "Ib above Iz";
    EXPECT_EQ(rows[13].style, 2) << "ΔU above the allowed drop less 0.5";
    // 43 passes the tolerated 42 and 5.2 passes the allowed 5, so both go from warning to red,
    // style 1.
    rec.DataResult.IBC = 43;
    rec.DataResult.DUTotal = 5.2f;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[6].style, 1) << "Ib above the tolerated overload setting";
    EXPECT_EQ(rows[13].style, 1);
}

TEST(ResultRows, ErroneousCircuitShowsItsErrorInRed)
{
    TRecCir rec = Calcule();
    rec.IErreurCir = 43;
    TResultContext ctx;
    ctx.etat = 16;
    ctx.errorText = "Câble introuvable";
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    EXPECT_FALSE(rows[35].hidden);
    EXPECT_EQ(rows[35].style, 1);
    EXPECT_EQ(rows[35].tip, "Câble introuvable");
    EXPECT_TRUE(rows[0].value.isEmpty()) << "no cable shown for an erroneous circuit";
    // The record still holds error 43; clearing the state in the context is enough to hide the
    // error row.
    ctx.etat = 0;
    EXPECT_TRUE(CircuitResultRows(rec, ctx)[35].hidden);
}

TEST(ResultRows, SinglePhaseLeavesThreePhaseCurrentsEmpty)
{
    TRecCir rec = Calcule();
    rec.DataSais.CabContenu = TContenu::tcPN;
    // The currents are filled in on purpose: the empty cells then come from the single-phase
    // arrangement and not from missing values.
    rec.CtrlX1.ICC3 = 5000;
    rec.Ik2Max = 4000;
    rec.CtrlX1.ICC1max = 3000;
    const std::vector<TResultRow> rows = CircuitResultRows(rec, TResultContext{});
    EXPECT_TRUE(rows[15].value.isEmpty());
    EXPECT_TRUE(rows[16].value.isEmpty());
    EXPECT_EQ(rows[17].value, "3000 A");
    EXPECT_TRUE(rows[7].hidden) << "no neutral current row";
    EXPECT_TRUE(rows[3].hidden) << "no earth network";
}

TEST(ResultRows, CriteriaTip)
{
    // Each # and digit names one criterion, and two of them make the heading plural. The second
    // argument turns the heading from limitation to non-conformity. The closing "très défavorable"
    // line appears for #4!! alone, here and in the window test, but not when #2 precedes it.
    EXPECT_EQ(CriteriaTip("#2#4!!", false),
              QString("Critères de limitation:\r - Courant admissible\r - Chute de tension\r"
                      "Deux sections ou plus d'écart par rapport au critère précédent\r"));
    EXPECT_EQ(CriteriaTip("#4!!", true), QString("Critère de non conformité:\r - Chute de tension\r"
                                                 "Deux sections ou plus d'écart par rapport au critère précédent\r"
                                                 "Critère de calcul très défavorable\r"));
}

} // namespace

namespace {

// Gives the context the lists that turn the codes stored in a record into words. The position of
// an entry is its code, so the order of each list matters.
TResultContext WithLists()
{
    TResultContext ctx;
    ctx.typeCalcSel = {"Par tables", "Par courbes", "Par temporisation"};
    ctx.modeSelI = {"Sur Ik max", "Sur Ik min"};
    ctx.modeSelDDR = {"Sur temps de déclenchement"};
    ctx.selTherm = {"Totale", "Partielle", "Non déterminée"};
    ctx.selectDiff = {"-", "Nulle", "Partielle", "Totale"};
    ctx.selectivite = {"Nulle", "Totale", "Fonct.", "Par courbes"};
    ctx.ulMaxi = {"50", "25"};
    return ctx;
}

} // namespace

TEST(ResultRows, CodedValuesTakeTheirPickListEntry)
{
    const QStringList list{"a", "b"};
    EXPECT_EQ(PickEntry(list, 1), "a");
    EXPECT_EQ(PickEntry(list, 2), "b");
    EXPECT_EQ(PickEntry(list, 0), "") << "no code";
    EXPECT_EQ(PickEntry(list, 3), "") << "an entry outside the list writes nothing";
    const QStringList words{"Nulle", "Totale", "Fonct.", "Par courbes"};
    // Here the code counts from 0, so "1" is the second word, unlike PickEntry, where 1 is the
    // first entry. A text that is not a code passes through unchanged.
    EXPECT_EQ(DecodeSelectivite("1", words), "Totale");
    EXPECT_EQ(DecodeSelectivite("0", words), "Nulle");
    EXPECT_EQ(DecodeSelectivite("I<2.50kA+", words), "I<2.50kA+");
    EXPECT_EQ(DecodeSelectivite("", words), "");
}

TEST(ResultRows, SelectivityAndAssociationRows)
{
    TResultContext ctx = WithLists();
    TRecCir rec = Calcule();
    rec.DataSais.ProtBase = 2;
    rec.DataSais.ProtUC = 3;
    rec.CirConformite.TypeCalcSel = 2;
    rec.ModeSelI = 1;
    rec.ModeSelDDR = 1;
    rec.DataResult.Selectivite.setText("I<2.50kA+");
    // The stored text carries both facts of the tip: 2.50kA is the limit of selectivity and the
    // final + stands for reinforced selectivity.
    rec.CtrlX1.SelTherm = 1;
    rec.CtrlX1.SelectDiff = 2;
    // SelectDiff counts from 1 and its list opens with "-", so 2 gives "Nulle". That result is
    // styled as near a limit, as a partial selectivity is.
    rec.DataResult.Filiation = 1;
    rec.CirConformite.TypeProtCC = 1;
    // With TypeProtCC at 1 the 25 kA is shown in square brackets and the tip speaks of reinforced
    // association; at 0, further down, it is in round ones and the tip says simple.
    rec.CtrlX1.PCAssocie = 25;
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[26].value, "Par courbes");
    EXPECT_EQ(rows[27].value, "Sur Ik max");
    EXPECT_EQ(rows[28].value, "I<2.50kA+");
    EXPECT_EQ(rows[28].style, 2) << "a partial selectivity is near a limit";
    EXPECT_EQ(rows[28].tip, "Sélectivité partielle (limite de sélectivité: 2.50kA)\rSélectivité renforçée");
    EXPECT_EQ(rows[29].value, "Totale");
    EXPECT_EQ(rows[29].style, 0);
    EXPECT_EQ(rows[30].value, "Nulle");
    EXPECT_EQ(rows[30].style, 2);
    EXPECT_EQ(rows[30].tip, "Aucune sélectivité (les deux protections amont et aval déclenchent)");
    EXPECT_EQ(rows[31].value, "Sur temps de déclenchement");
    EXPECT_EQ(rows[32].value, "Totale [25 kA]");
    EXPECT_EQ(rows[32].tip, "Avec filiation renforçée jusqu'à 25 kA");
    // Without a protection the selectivity rows are emptied.
    rec.DataSais.ProtBase = 15;
    rows = CircuitResultRows(rec, ctx);
    // The indices count from 0 and the message adds 1 to give the row number as the grid counts
    // it.
    for (int n : {26, 28, 29, 30, 32})
        EXPECT_EQ(rows[size_t(n)].value, "") << "row " << n + 1;
    // Without a residual-current device there is no residual-current mode.
    rec.DataSais.ProtBase = 2;
    rec.DataSais.ProtUC = 1;
    rec.CirConformite.TypeProtCC = 0;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[31].value, "");
    EXPECT_EQ(rows[32].value, "Totale (25 kA)");
    EXPECT_EQ(rows[32].tip, "Avec filiation simple");
}

TEST(ResultRows, SelectivityTipOfALimitCheckedByTheMaker)
{
    // The first figure is the limit, the second the level beyond which the maker must be
    // consulted, as the question mark asks. The + adds no line about reinforcement in this form.
    EXPECT_EQ(SelectivityTip("I<4.00kA 6kA+?"),
              "Sélectivité partielle (limite de sélectivité: 4.00kA)\r"
              "Pour de courts-circuits au delà de 6kA consulter le constructeur de la protection");
    EXPECT_EQ(SelectivityTip("Totale"), "");
}

TEST(ResultRows, TouchVoltageWithItsConventionalLimit)
{
    TResultContext ctx = WithLists();
    ctx.earthNetwork = true;
    ctx.touchVoltage = true;
    TRecCir rec = Calcule();
    // ULMaxi is a code and not a voltage: 1 picks "50" from ulMaxi, which is joined to the
    // calculated 23 as 50/23 V.
    rec.CtrlX2.ULMaxi = 1;
    rec.UCCalc = 23;
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[24].value, "50/23 V");
    ctx.etat = 2;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[24].value, "") << "a circuit to recalculate shows no touch voltage";
}

namespace {

// Nearly every figure belongs to the normal supply, and each is different, so a value shown in the
// wrong row makes a test fail. ICCMaxTabTriS, 8000, is the one given for the backup supply.
TRecTab Board()
{
    TRecTab tab{};
    tab.TabData.RepTab.setText("TD1");
    tab.HorsData.ContenuTab = TContenu::tc3PNT;
    tab.NSData.DUamontTabN = 1.25f;
    tab.NSData.ICCMaxTabTriN = 11500;
    tab.TabEx.Ik2MaxN = 9930;
    tab.NSData.ICCMaxTabMonoN = 7220;
    tab.NSData.IDTabN = 5420;
    tab.Ik2MinN = 7950;
    tab.NSData.ICC1TabN = 5520;
    tab.IfMinN = 4020;
    tab.NSData.ICCMaxTabTriS = 8000;
    return tab;
}

} // namespace

TEST(ResultRows, BoardOfOneSupply)
{
    TResultContext ctx;
    const std::vector<TResultRow> rows = BoardResultRows(Board(), true, false, ctx);
    ASSERT_EQ(rows.size(), 9u);
    const char* values[] = {"1.25 %", "11500 A", "9930 A", "7220 A", "5420 A", "", "7950 A", "5520 A", "4020 A"};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].value, QString::fromUtf8(values[i])) << rows[i].label.toStdString();
    EXPECT_EQ(rows[0].label, "ΔU total");
    EXPECT_EQ(rows[5].style, 3) << "no UPS upstream: the UPS minimum is greyed";
}

TEST(ResultRows, BoardOfBothSuppliesHasAHeadingPerSupply)
{
    TResultContext ctx;
    const std::vector<TResultRow> rows = BoardResultRows(Board(), true, true, ctx);
    // Each supply takes one heading and nine values, 2 x 10 = 20 rows. The second heading is
    // therefore at index 10 and its three-phase current at 12.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].label, "Source normale");
    EXPECT_EQ(rows[0].style, -1);
    EXPECT_EQ(rows[10].label, "Source secours");
    EXPECT_EQ(rows[12].value, "8000 A");
}

TEST(ResultRows, BoardValuesFollowTheFeederStateAndArrangement)
{
    TResultContext ctx;
    ctx.etat = 2;
    std::vector<TResultRow> rows = BoardResultRows(Board(), true, false, ctx);
    for (const TResultRow& r : rows)
        EXPECT_EQ(r.value, "") << "a feeder to recalculate shows nothing: " << r.label.toStdString();
    ctx.etat = 0;
    TRecTab single = Board();
    single.HorsData.ContenuTab = TContenu::tcPNT;
    // A result that is not a number must be shown as NAN in red, and not left empty like a value
    // that does not apply.
    single.NSData.IDTabN = std::nanf("");
    rows = BoardResultRows(single, true, false, ctx);
    EXPECT_EQ(rows[1].value, "") << "no three-phase current on a single-phase board";
    EXPECT_EQ(rows[3].value, "7220 A");
    EXPECT_EQ(rows[4].value, "NAN");
    EXPECT_EQ(rows[4].style, 1);
}

TEST(ResultRows, TransformerAndBusbarTrunking)
{
    TResultContext ctx;
    ctx.neutres = {"IT sans N", "TT", "TN", "IT avec N"};
    TRecTab tr = Board();
    tr.BilanData.PTrBT = 100;
    tr.BilanData.UccTrBT = 4;
    // Codes count from 1 in the neutres list, so 3 is "TN".
    tr.TabData.TabNeutre = 3;
    tr.TabData.UsTab = 230;
    std::vector<TResultRow> rows = TransformerResultRows(tr, TRecCir{}, true, false, ctx);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].value, "100.00 kVA");
    EXPECT_EQ(rows[1].value, "4.00 %");
    EXPECT_EQ(rows[2].value, "TN");
    EXPECT_EQ(rows[3].value, "230 V");
    EXPECT_EQ(rows[4].value, "11500 A");

    TRecKan kan{};
    kan.KanData.ContenuKan = TContenu::tc3PNT;
    kan.HorsData.ModeKan = 2;
    TResultKan r{};
    r.ICCMTeteTriKan = 20000;
    r.INKan = 250;
    kan.ResultKan = r;
    // The two supplies get different currents so that the choice shows: the larger of 9000 and
    // 12000 for the maximum, the smaller of 6000 and 4000 for the minimum.
    kan.Ik2MinKN = 6000;
    kan.Ik2MinKS = 4000;
    kan.IfMaxTeteKN = 9000;
    kan.IfMaxTeteKS = 12000;
    rows = BusbarResultRows(kan, ctx);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0].value, "20000 A");
    EXPECT_EQ(rows[6].value, "12000 A") << "fed by both supplies: the larger maximum";
    EXPECT_EQ(rows[9].value, "4000 A") << "and the smaller minimum";
    EXPECT_EQ(rows[14].value, "250.00 A");
}

TEST(ResultRows, SourceLinkTakesTheCircuitRulesAndItsOwnRows)
{
    TResultContext ctx;
    ctx.criteria = {"Court-circuit", "Courant admissible", "Contacts indirects", "Chute de tension"};
    ctx.magnetique = {"Magnétique", "Magnéto-thermique", "Electronique"};
    TRecCir link = Calcule();
    link.IsCalcCC = true;
    // 3 is the third entry of magnetique, "Electronique".
    link.DataResult.Magnetique = 3;
    link.CirConformite.IrthForce = 910;
    link.CtrlX1.ICC3 = 22700;
    std::vector<TResultRow> rows = SourceResultRows(link, ctx);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].value, "4G6");
    EXPECT_EQ(rows[4].value, "Courant admissible");
    EXPECT_EQ(rows[5].value, "910.0 A");
    EXPECT_EQ(rows[6].value, "25.0 A");
    EXPECT_EQ(rows[11].value, "22700 A");
    EXPECT_EQ(rows[20].value, "Electronique");
    EXPECT_TRUE(rows[21].hidden) << "no prices shown";
    ctx.etat = 4;
    rows = SourceResultRows(link, ctx);
    EXPECT_EQ(rows[0].style, 1) << "a cable not conforming is red whatever the kind";
}

TEST(ResultsWindow, AValueShowsItsTipAndTheKindFollowsTheRecord)
{
    platform::test_support::app();
    TResultDial dial;
    TRecCir rec = Calcule();
    rec.DataResult.Critere.setText("#4!!");
    // The window asks this callback for the context of the record it shows, so a test changes the
    // state or kind by replacing it.
    dial.Context = [](const TRecCir&) { return TResultContext{}; };
    // trNone leaves the kind to the window, which takes it from the record and its context: a
    // circuit here, a source link further down.
    dial.UpdateResults(&rec, TResultats::trNone, false);
    EXPECT_EQ(dial.CurResType(), TResultats::trCir);
    EXPECT_EQ(dial.NameText(), "Circuit : C1");
    // The arguments are column then row, both from 1: column 3 is the value, 2 the label, and
    // column 1 has no tip. Against CriteriaTip, the \r become \n and the last break is dropped.
    EXPECT_EQ(dial.ValueTip(3, 5).toStdString(),
              "Critère de limitation:\n - Chute de tension\n"
              "Deux sections ou plus d'écart par rapport au critère précédent\n"
              "Critère de calcul très défavorable");
    EXPECT_EQ(dial.ValueTip(2, 5), "Critère de calcul de la section phase") << "a label says what its row is";
    EXPECT_EQ(dial.ValueTip(2, 16), "Intensité de court-circuit triphasée maximale");
    EXPECT_EQ(dial.ValueTip(1, 5), "");
    const int rebuilds = dial.Rebuilds();
    dial.UpdateResults(&rec, TResultats::trNone, false);
    EXPECT_EQ(dial.Rebuilds(), rebuilds) << "the same record does not rebuild the grid";
    // The main link of a supply is shown as a distribution.
    dial.Context = [](const TRecCir&) {
        TResultContext ctx;
        ctx.sourceLink = true;
        return ctx;
    };
    // The record is the one already shown, so without this call the update would be skipped and
    // the new context not seen.
    dial.ForceUpdate();
    dial.UpdateResults(&rec, TResultats::trNone, false);
    EXPECT_EQ(dial.CurResType(), TResultats::trSrc);
    EXPECT_EQ(dial.NameText(), "Distribution : C1");
    EXPECT_EQ(dial.Rows().size(), 22u);
}

TEST(ResultsWindow, TheColumnsFitTheirTextsInANarrowWindowAndFillAWideOne)
{
    platform::test_support::app();
    TResultDial dial;
    TRecCir rec = Calcule();
    rec.DataResult.Critere.setText("#4!!");
    dial.Context = [](const TRecCir&) { return TResultContext{}; };
    // A label width kept from an earlier session, narrower than the labels.
    dial.SetLabelColumnWidth(40);
    dial.show();
    for (const int width : {180, 900}) {
        dial.resize(width, 500);
        // The record does not change between the two widths, so the rebuild has to be forced.
        dial.ForceUpdate();
        dial.UpdateResults(&rec, TResultats::trCir, false);
        TFSpread8& grid = *dial.Sheet();
        for (size_t i = 0; i < dial.Rows().size(); ++i) {
            const TResultRow& r = dial.Rows()[i];
            // A hidden row takes no part in the fit, so its texts may be wider than the columns.
            if (r.hidden)
                continue;
            EXPECT_GE(grid.GetColWidthInPixels(2), grid.TextWidthPixels(r.label, grid.FontCells()))
                << width << " " << r.label.toStdString();
            EXPECT_GE(grid.GetColWidthInPixels(3), grid.TextWidthPixels(r.value, grid.FontCells()))
                << width << " " << r.value.toStdString();
            // The cells hold the whole texts.
            EXPECT_EQ(grid.GetData(2, int32_t(i + 1)), r.label);
            EXPECT_EQ(grid.GetData(3, int32_t(i + 1)), r.value);
        }
        if (width == 900) {
            EXPECT_GE(grid.GetColWidthInPixels(2) + grid.GetColWidthInPixels(3), grid.width() - 40)
                << "the values fill the window";
        }
    }
    // Wider again: the value column follows the window.
    TFSpread8& grid = *dial.Sheet();
    const int before = grid.GetColWidthInPixels(3);
    dial.resize(1200, 500);
    // No update is called after the resize: the resize alone must widen the value column.
    EXPECT_GT(grid.GetColWidthInPixels(3), before);
}

TEST(ResultRows, ACircuitToRecalculateShowsNoCheckedValues)
{
    TRecCir rec = Calcule();
    rec.DataResult.SINR_ = 2.5f;
    TResultContext ctx;
    std::vector<TResultRow> rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[8].value, "2.5 mm²");
    EXPECT_EQ(rows[10].value, "40.0 A");
    ctx.etat = 2;
    // Ib 25 against an Iz of 0 would look like an overload. The state must suppress the comparison
    // as well as the empty Iz, so row 6 keeps its value and its plain style.
    rec.DataResult.IrthMax = 0;
    rows = CircuitResultRows(rec, ctx);
    EXPECT_EQ(rows[8].value, "") << "no theoretical section before the calculation";
    EXPECT_EQ(rows[10].value, "") << "no Iz before the calculation";
    EXPECT_EQ(rows[10].style, 0);
    EXPECT_EQ(rows[6].value, "25.0 A") << "the design current is known from the consumption";
    EXPECT_EQ(rows[6].style, 0) << "and not compared with an Iz not calculated yet";
}
