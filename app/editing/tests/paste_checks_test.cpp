// Circuits pasted under a monitored-power utility connection: they enter a
// board only when their calculation kind matches the board's style filter.
#include "editing_fixture.h"

#include "circuits/circuit_clipboard.h"
#include "editing/array_checks.h"
#include "editing/network_types.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

namespace fer::edittest {
namespace {

// The derived class adds nothing to the fixture and only gives the suite its own name. Each case
// sets the supply and the style filter on the window, builds a one-circuit array, asks the check
// for its verdict, then pastes that same array and compares the board's count.
class PasteChecks : public EditFixture {};

TEST_F(PasteChecks, UnderAMonitoredPowerConnectionAPastedCircuitMustMatchTheStyleFilter)
{
    Sample();
    window->FNormale->FData.NatSource = kSourceBranchementSurveille;
    struct Case {
        uint8_t filter;
        TTypeCalcul kind;
        bool pasted;
    } cases[] = {
        {fs_C14100, TTypeCalcul::tc_Complet, false},
        {fs_C14100, TTypeCalcul::tc_AutreReferentiel, true},
        {fs_Aucun, TTypeCalcul::tc_AutreReferentiel, false},
        {fs_Aucun, TTypeCalcul::tc_Complet, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        window->FFiltreStyles = c.filter;
        // The counter makes the marks P1 to P4, so no case pastes a mark already used, and it
        // labels the failing case.
        TRecCir r = Cir(QStringLiteral("P%1").arg(++n), "TGBT", 3);
        r.CirCalcule = c.kind;
        TCirArray a;
        a.Add(TTRec::from(r));
        // Read again in each pass, because an accepted circuit stays for the cases after it.
        const int before = window->Circuits().Count();
        EXPECT_EQ(IsCircuitsAutorisesCauseTarifJaune(*window, a), c.pasted) << n;
        EXPECT_EQ(DoPasteCirArray(*window, a, 0, 1), c.pasted) << n;
        EXPECT_EQ(window->Circuits().Count(), before + (c.pasted ? 1 : 0)) << n;
    }
    // Another supply takes any kind.
    window->FNormale->FData.NatSource = 1;
    // The same filter and kind were refused in the first case, so only the supply explains the
    // acceptance here.
    window->FFiltreStyles = fs_C14100;
    TRecCir r = Cir("P9", "TGBT", 3);
    r.CirCalcule = TTypeCalcul::tc_Complet;
    TCirArray a;
    a.Add(TTRec::from(r));
    EXPECT_TRUE(DoPasteCirArray(*window, a, 0, 1));
}

} // namespace
} // namespace fer::edittest
