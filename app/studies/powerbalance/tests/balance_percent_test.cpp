// The power balance's "Disponible (%)" is taken on the figures beside it: the
// currents in a balance in amperes, the powers in a balance kept in a power
// unit (it used to stay on the currents, 83.3 % beside 257.54 of 320 kW).
#include "sample_project_fixture.h"

#include "studies/powerbalance/power_balance_calc.h"

namespace fer::test {
namespace {

const TBilan* Line(const TCalBilanP& calc, const char* ref)
{
    for (const TBilan& b : calc.Lignes)
        if (b.Repere.text() == QLatin1String(ref))
            return &b;
    return nullptr;
}

TEST_F(SampleProjectTest, TheAvailablePercentageIsTakenOnTheFiguresTheWindowShows)
{
    // The option's choice from 0: "Ampère", "kW", "W", "kVA", "VA".
    const struct {
        uint8_t unit;
        bool currents;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        doc->FOptCalc.OptBilanPuis.UniteBilan = c.unit;
        TCalBilanP calc(*doc, false);
        for (const char* ref : {"TGBT", "TD1"}) {
            const TBilan* b = Line(calc, ref);
            ASSERT_NE(b, nullptr) << ref;
            const double autorise = c.currents ? b->IAutorise : b->PuisAutorise;
            const double dispo = c.currents ? b->IDispo : b->PuisDispo;
            ASSERT_GT(autorise, 0) << ref << " unit " << int(c.unit);
            const double expected = dispo > 0 ? 100 * dispo / autorise : 0;
            EXPECT_NEAR(b->Dispo, expected, 0.05) << ref << " unit " << int(c.unit);
        }
    }
}

} // namespace
} // namespace fer::test
