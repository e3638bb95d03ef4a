// A board's feeder set by the phase balancing draws what the calculation sums
// for the board, and the power balance shows the same figures on both sides:
// a consumption in VA or kVA is composed with its circuit's power factor, as
// the calculation's sum does, and the feeder's allowed power is its
// calculated current, not the one read back from its rounded consumption text.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boards/board_list.h"
#include "globalcalc/calc_global.h"
#include "platform/sql/schema_upgrade.h"
#include "projectwindow/mdi_child.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/powerbalance/power_balance_calc.h"

namespace fer::test {
namespace {

struct FeederBalance : SampleSizing {
    TRecTab TD1()
    {
        TRecTab t{};
        EXPECT_TRUE(doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), t));
        return t;
    }
    void Write(const TRecCir& rec)
    {
        ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(rec.DataSais.RepCir.text()), rec, false, nullptr));
    }
};

TEST_F(FeederBalance, TheFeederTheBalancingSetsDrawsWhatTheCalculationSumsForItsBoard)
{
    Open("Exemple");
    platform::UpgradeSchemaFromModel(*doc->CfgConnection(), QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    // C6 of TD1 (cos φ 0.85) given in each unit; C5 feeds TD1.
    // 2.47 kW: a draw the feeder's consumption text, to a tenth of a kW, rounds.
    for (const char* conso : {"2.5kW", "2.47kW", "3kVA", "3000VA"}) {
        SCOPED_TRACE(conso);
        TRecCir c6 = Read("C6");
        c6.DataSais.Consommation.setText(QString::fromLatin1(conso));
        Write(c6);
        CalculGlobalAffaire(*doc, false, false);
        // The feeder without a current of its own takes its board's draw.
        TRecCir c5 = Read("C5");
        c5.DataResult.IBC = 0;
        Write(c5);
        EquilibrerPhases(doc.get(), false, true, false);
        doc->Tableaux().SigmaIComplet();
        const TRecTab td1 = TD1();
        c5 = Read("C5");
        ASSERT_GT(td1.BilanData.SigmaITab, 1);
        EXPECT_NEAR(c5.DataResult.IBC, td1.BilanData.SigmaITab, 1e-3 * td1.BilanData.SigmaITab);
        EXPECT_NEAR(td1.BilanData.IAutoriseTab, td1.BilanData.SigmaITab, 1e-3 * td1.BilanData.SigmaITab);
        // The power balance's line of TD1: allowed what it draws, in current
        // and in the balance's kW, the board's own figures; nothing available.
        TCalBilanP calc(*doc, false);
        const TBilan* line = nullptr;
        for (const TBilan& b : calc.Lignes)
            if (b.Repere.text() == QLatin1String("TD1"))
                line = &b;
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->KSommeIB, td1.BilanData.SigmaITab, 1e-3 * line->KSommeIB);
        EXPECT_NEAR(line->IAutorise, line->KSommeIB, 1e-3 * line->KSommeIB);
        EXPECT_NEAR(line->KSommePuis, td1.BilanPuissancePN.SigmaPTab, 1e-3 * line->KSommePuis);
        EXPECT_NEAR(line->PuisAutorise, line->KSommePuis, 1e-3 * line->KSommePuis);
        EXPECT_NEAR(line->PuisDispo, 0, 0.005);
        EXPECT_EQ(line->Dispo, 0);
    }
}

} // namespace
} // namespace fer::test
