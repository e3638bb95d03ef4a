// The sheet's UPS check button: shown and run only with the option and a UPS upstream.
#include "circuits/tests/circuit_fixture.h"

#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/ups_check.h"

#include <vector>

namespace fer::circuittest {
namespace {

// Model() keeps the sheet model in a member because it hands out a reference; a second call
// replaces that model, so a reference from an earlier call must not be used afterwards.
class UpsCheck : public CircuitFixture {
protected:
    TCirFormModel& Model(uint8_t modeCir)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ModeCir = modeCir;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 3, false);
        return *model;
    }
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(UpsCheck, TheButtonShowsWithTheOptionAUpsUpstreamAndACircuitNotFedBothWays)
{
    struct Case {
        bool option, normal, backup;
        uint8_t mode;
        bool shown;
    };
    // Each refusal has one cause: the third case has the option and a UPS on both sides but mode
    // 2, the fourth lacks the option, the fifth has no UPS on either side.
    const Case cases[] = {
        {true, true, false, 1, true},   {true, false, true, 3, true},  {true, true, true, 2, false},
        {false, true, false, 1, false}, {true, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.normal << c.backup << int(c.mode));
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FAsiTrouveN = c.normal;
        window->FAmont->FAsiTrouveS = c.backup;
        EXPECT_EQ(VerifASIVisible(Model(c.mode), c.option), c.shown);
    }
    // With no upstream data at all the answer must be false, not a null dereference.
    window->FAmont.reset();
    EXPECT_FALSE(VerifASIVisible(Model(1), true)) << "no upstream data";
}

TEST_F(UpsCheck, TheCheckCalculatesTheCircuitFirstAndShowsItAsCalculated)
{
    TCirFormModel& m = Model(1);
    std::vector<QString> steps;
    // The fake calculation writes 2 into the record, which the fake display reads back. A display
    // run first, or given a copy taken before the calculation, would not report that 2.
    const auto calculer = [&] {
        steps.push_back(QStringLiteral("calcul"));
        m.RecCir.DataResult.EtatCir = 0;
        m.RecCir.DataASI.SelectiviteASI = 2;
    };
    int selectivite = -1;
    const TAfficheVerifASI afficher = [&](TProjectDocument& doc, const TRecCir& rec, const TTRec&) {
        EXPECT_EQ(&doc, window.get());
        steps.push_back(QStringLiteral("verification"));
        selectivite = rec.DataASI.SelectiviteASI;
    };
    // Without a UPS upstream, or without the option, nothing runs.
    EXPECT_FALSE(VerifierASI(m, true, calculer, afficher));
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FAsiTrouveN = true;
    EXPECT_FALSE(VerifierASI(m, false, calculer, afficher));
    // Both refusals must come before the calculation, so neither callback may have left a step.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(VerifierASI(m, true, calculer, afficher));
    EXPECT_EQ(steps, (std::vector<QString>{"calcul", "verification"}));
    EXPECT_EQ(selectivite, 2);
}

} // namespace
} // namespace fer::circuittest
