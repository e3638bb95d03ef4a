// The allowed-poles button of the protection's description.
#include "circuits/tests/circuit_fixture.h"

#include "calculation/c_amont.h"
#include "circuitsheet/allowed_poles_button.h"
#include "circuitsheet/circuit_form_model.h"

#include <cstring>

namespace fer::circuittest {
namespace {

// Adds nothing to CircuitFixture; it only gives these tests their own suite name.
class AllowedPolesButton : public CircuitFixture {};

TEST_F(AllowedPolesButton, TheViewShowsTheProjectsOptionAndOnlyAnOkWithAChangeWritesIt)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.DataSais.CabContenu = TContenu::tc3PNT;
    TPolesBytes stored{};
    // The stored bytes are 0x5A and the chosen ones 0x0F, so a zeroed option or a mix-up of the
    // two cannot pass the comparisons.
    std::memset(&stored, 0x5A, sizeof stored);
    TOptCalcul options = window->FOptCalc;
    options.OptCalcProt.PolesAutorises = stored;
    window->SetOptCalc(options);
    window->FAmont = std::make_unique<TCAmont>();
    // The view is expected to take its system from this upstream record, hence the 3 checked
    // below.
    window->FAmont->FSchemaA = 3;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    const TPolesAutorisesVue v = PolesAutorisesDe(m);
    EXPECT_EQ(std::memcmp(&v.Poles, &stored, sizeof stored), 0);
    EXPECT_EQ(v.Schema, 3);
    EXPECT_EQ(v.Contenu, TContenu::tc3PNT);
    EXPECT_EQ(v.Caption, "C3");
    EXPECT_FALSE(v.Verrouille);

    TPolesBytes chosen{};
    std::memset(&chosen, 0x0F, sizeof chosen);
    // Copies the option from the window at each call, so it shows what was really written and not
    // a value captured earlier.
    const auto current = [&] {
        const TPolesBytes p = window->FOptCalc.OptCalcProt.PolesAutorises;
        return std::memcmp(&p, &chosen, sizeof chosen) == 0;
    };
    // The first flag is the OK answer and the second says whether something changed; both must be
    // true for the write. The option is checked after the two refusals to prove that neither
    // touched it.
    EXPECT_FALSE(AppliquePolesAutorises(m, false, true, chosen)) << "cancelled";
    EXPECT_FALSE(AppliquePolesAutorises(m, true, false, chosen)) << "nothing changed";
    EXPECT_FALSE(current());
    EXPECT_TRUE(AppliquePolesAutorises(m, true, true, chosen));
    EXPECT_TRUE(current());
}

} // namespace
} // namespace fer::circuittest
