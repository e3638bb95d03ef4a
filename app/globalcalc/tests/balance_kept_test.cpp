// The boards' balance of a calculated project, as a designer opens it in the
// window and saves or prints it: the phase balancing these steps run writes no
// figure the calculation did not (available current, allowed, available and
// summed powers, the current and power without compensation).
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boards/board_list.h"
#include "calculation/power_rules.h"
#include "globalcalc/calc_global.h"
#include "circuits/list_circuits.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "studies/common/distribution_fields.h"

#include <QScopedValueRollback>

#include <cmath>
#include <cstring>

namespace fer::test {
namespace {

struct BalanceKept : SampleSizing {
    // Every board's balance blocks, both networks, byte for byte.
    QByteArray Balances(TProjectDocument& d)
    {
        QByteArray all;
        for (int i = 1; i <= d.Tableaux().Count(); ++i) {
            TRecTab t{};
            EXPECT_TRUE(d.LitTab(i, t));
            const auto add = [&all](const auto& block) {
                all.append(reinterpret_cast<const char*>(&block), qsizetype(sizeof block));
            };
            add(t.BilanData);
            add(t.BilanSecours);
            add(t.BilanPuissancePN);
            add(t.BilanPuissancePS);
        }
        return all;
    }
    TRecTab Board(TProjectDocument& d, const char* name)
    {
        TRecTab t{};
        EXPECT_TRUE(d.LitTab(d.Tableaux().NoItem(QString::fromLatin1(name)), t)) << name;
        return t;
    }
    // What a print runs first: the project's phases balanced again, silently.
    void PrintsBalancing()
    {
        doc->SetaEquilibrer(true);
        const QScopedValueRollback ignore(doc->FIgnorerAlerte, true);
        doc->EquilAffaire();
    }
};

TEST_F(BalanceKept, ASaveRightAfterOpeningACalculatedProjectKeepsEveryBoardsBalance)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const QByteArray calculated = Balances(*doc);
    // Opened in the window, the project is to be balanced again.
    doc->SetaEquilibrer(true);
    QString same;
    ASSERT_TRUE(doc->WriteFile(same));
    EXPECT_TRUE(Balances(*doc) == calculated) << "the save's balancing wrote a board's balance";
    // Read back from the file.
    OpenFile(project);
    EXPECT_TRUE(Balances(*doc) == calculated) << "the file holds another balance";
    const TRecTab tgbt = Board(*doc, "TGBT");
    const TTabBilanData b = tgbt.BilanData;
    EXPECT_FLOAT_EQ(b.IDispoTab, float(std::nearbyint(double(b.IAutoriseTab) - double(b.SigmaITab))))
        << "the allowed current less the consumption";
}

TEST_F(BalanceKept, APrintsBalancingKeepsEveryBoardsBalanceAndTheOneRuleOfTheCalculation)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const QByteArray calculated = Balances(*doc);
    PrintsBalancing();
    EXPECT_TRUE(Balances(*doc) == calculated);
    for (const char* name : {"TGBT", "TD1"}) {
        const TRecTab t = Board(*doc, name);
        const TTabBilanData b = t.BilanData;
        const TBilanPuissance p = t.BilanPuissancePN;
        const double power = CalculIPhaseEquil(*doc, t.TabData.UsTab, t.HorsData.ContenuTab, false, b.IAutoriseTab,
                                               b.CosPhiTab);
        EXPECT_NEAR(p.PAutorise, power, 1e-3 * std::max(1.0, power)) << name << ": in the balance unit, at the board's cos";
        EXPECT_NEAR(p.SigmaPTab,
                    CalculIPhaseEquil(*doc, t.TabData.UsTab, t.HorsData.ContenuTab, false, b.SigmaITab, b.CosPhiTab),
                    1e-2)
            << name;
    }
}

// Every board's and circuit's record as stored, byte for byte.
QByteArray Records(TProjectDocument& d)
{
    QByteArray all;
    for (int i = 1; i <= d.Tableaux().Count(); ++i) {
        TRecTab t{};
        EXPECT_TRUE(d.LitTab(i, t));
        all.append(reinterpret_cast<const char*>(&t), qsizetype(sizeof t));
    }
    for (int i = 1; i <= d.Circuits().Count(); ++i) {
        TRecCir c{};
        EXPECT_TRUE(d.LitCir(i, c));
        all.append(reinterpret_cast<const char*>(&c), qsizetype(sizeof c));
    }
    return all;
}

// A calculated project (the sample as shipped holds a mean installed power
// worked at its phases' power factor), then printed (the print balances the
// phases first), saved (so does the save) and read back. After the
// calculation the boards' mean installed power follows the board's power
// factor as the balancing works it, so the balancing finds nothing to write
// and no record changes (nor its modification date).
TEST_F(BalanceKept, APrintAndASaveAfterTheCalculationWriteNoByteOfAnyBoardOrCircuit)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const QByteArray calculated = Records(*doc);
    PrintsBalancing();
    EXPECT_TRUE(Records(*doc) == calculated) << "the print's balancing rewrote a record";
    doc->SetaEquilibrer(true);
    QString same;
    ASSERT_TRUE(doc->WriteFile(same));
    OpenFile(project);
    EXPECT_TRUE(Records(*doc) == calculated) << "the file holds other records";
    const TRecTab tgbt = Board(*doc, "TGBT");
    const TTabBilanData b = tgbt.BilanData;
    EXPECT_EQ(tgbt.PMoyInstalN, float(CalculIPhaseEquil(*doc, tgbt.TabData.UsTab, tgbt.HorsData.ContenuTab, false,
                                                        tgbt.IMoyInstalN, b.CosPhiTab)))
        << "the mean installed power at the board's power factor";
}

// A board whose feeder the designer asked to adjust (the power balance's
// "Ajuster", a reserve of 20 % left) has its feeder resized by the next
// balancing, a print's too, and its allowed current follows the feeder as
// resized: the balancing changed a current, so it is not one that keeps the
// figures of the calculation.
TEST_F(BalanceKept, ABoardAdjustedSinceTheCalculationTakesItsResizedFeedersCurrent)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const TRecTab before = Board(*doc, "TD1");
    const QString feeder = before.TabData.CircAmontN.text();
    ASSERT_FALSE(feeder.isEmpty());
    TRecCir fed{};
    ASSERT_TRUE(doc->LitCir(feeder, fed));
    const float calculated = fed.DataResult.IBC;
    TDistRec td1;
    ASSERT_TRUE(td1.Lit(*doc, QStringLiteral("TD1")));
    td1.SetAdjusted(true);
    td1.SetDisponibilite(20);
    td1.Ecrit(*doc);
    PrintsBalancing();
    ASSERT_TRUE(doc->LitCir(feeder, fed));
    EXPECT_NE(fed.DataResult.IBC, calculated) << "the feeder resized for the reserve asked";
    const TRecTab after = Board(*doc, "TD1");
    EXPECT_FLOAT_EQ(after.BilanData.IAutoriseTab, fed.DataResult.IBC) << "the board draws what its feeder now allows";
    EXPECT_NE(after.BilanData.IAutoriseTab, before.BilanData.IAutoriseTab);
}

} // namespace
} // namespace fer::test
