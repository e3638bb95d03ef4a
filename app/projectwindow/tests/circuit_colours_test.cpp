// The colour of a circuit in the display themes other than the calculation
// state's: by sizing criterion, by non-compliant criterion, by selectivity.
#include "projectwindow/circuit_colours.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Starts from a zeroed record, so a case differs from the others only by the arguments it gives.
// ProtBase is set to 1 because the value 15, used at the end of the test, changes the selectivity
// colour.
TRecCir Circuit(const char* critere, const char* selectivite = "", uint8_t selTherm = 0, uint8_t selectDiff = 0)
{
    TRecCir r{};
    r.DataResult.Critere.setText(QString::fromLatin1(critere));
    r.DataResult.Selectivite.setText(QString::fromLatin1(selectivite));
    r.CtrlX1.SelTherm = selTherm;
    r.CtrlX1.SelectDiff = selectDiff;
    r.DataSais.ProtBase = 1;
    return r;
}

TEST(CircuitColours, EachThemeColoursByItsOwnRule)
{
    const TThemeColours c;
    // The colour handed in for the calculation state. It comes back only in the selectivity case
    // whose state is 2, so it must differ from the theme's own colours for that case to prove
    // anything.
    constexpr uint32_t etat = 0x123456;
    // The state can outrank the criterion: "#4" gives ColorDuOp in state 0, ColorNcalcOp in state
    // 2 and ColorNconfOp in state 8. Between two criteria the order counts too, since "#4#6" gives
    // the forced colour.
    struct Case {
        const char* what;
        TRecCir rec;
        uint8_t state;
        int theme;
        uint32_t expected;
    } cases[] = {
        {"sizing: no criterion", Circuit(""), 0, 1, c.ColorInOp},
        {"sizing: unsized", Circuit("-"), 0, 1, c.Color1Op},
        {"sizing: voltage drop", Circuit("#4"), 0, 1, c.ColorDuOp},
        {"sizing: forced before voltage drop", Circuit("#4#6"), 0, 1, c.ColorForcOp},
        {"sizing: non-compliant", Circuit("#4"), 8, 1, c.ColorNconfOp},
        {"sizing: to recalculate", Circuit("#4"), 2, 1, c.ColorNcalcOp},
        {"defects: indirect contacts", Circuit("#3"), 4, 2, c.ColorCI},
        {"defects: compliant", Circuit("#3"), 0, 2, c.ColorConfNC},
        {"defects: protection", Circuit(""), 8, 2, c.ColorProtNC},
        {"selectivity: total", Circuit("", "1", 1), 0, 3, c.ColorIKTHTotalOp},
        {"selectivity: none", Circuit("", "0"), 0, 3, c.ColorIKTHNullOp},
        {"selectivity: partial", Circuit("", "1", 2), 0, 3, c.ColorIKTHPartialOp},
        {"selectivity: not calculated", Circuit("", "1", 1), 2, 3, etat},
        {"residual current: total", Circuit("", "", 0, 4), 0, 4, c.ColorDifferentialTotalOp},
        {"residual current: partial", Circuit("", "", 0, 3), 0, 4, c.ColorDifferentialPartialOp},
        {"residual current: none", Circuit("", "", 0, 1), 0, 4, c.ColorDifferentialNullOp},
        {"residual current: not calculated is not applicable", Circuit("", "", 0, 0), 0, 4,
         c.ColorDifferentialNotapplicableOp},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ThemeCirColor(c, k.rec, k.state, k.theme, etat), k.expected) << k.what;
    // A circuit without its own device is totally selective.
    TRecCir sans = Circuit("", "0");
    // The text "0" with ProtBase 1 gave ColorIKTHNullOp in the table above, so this shows that
    // ProtBase 15 is looked at before the text.
    sans.DataSais.ProtBase = 15;
    EXPECT_EQ(ThemeCirColor(c, sans, 0, 3, etat), c.ColorIKTHTotalOp);
}

} // namespace
