// The reduced-neutral decision answered by the project's section rules.
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/install_tables.h"
#include "protection/reduced_neutral_rules.h"
#include "records/rec_cir.h"

namespace fer::calctest {
namespace {

using ReducedNeutralRulesFixture = StandardTablesFixture;

TEST_F(ReducedNeutralRulesFixture, ReducedNeutralDecisionUsesTheSectionRules)
{
    // Forced three phases of 25 mm² with a forced neutral: too thin for its
    // I2 gives the reduced-neutral flag, a full one does not.
    TRecCir rec = NeutralCircuit(TContenu::tc3PN, 145, 10, 10);
    rec.DataForc.NBCPHForce = true;
    rec.DataForc.SPHForce = true;
    rec.DataForc.SNForce = true;
    rec.DataForc.NBCPH = 1;
    rec.DataForc.SPH = 25;
    rec.DataResult.IBC = 20;
    rec.DataHors.KSurC = 1;
    const TReducedNeutralRules rules = ReducedNeutralRules(*window);
    EXPECT_TRUE(IsNeutreReduitPossible(rec, rules));
    EXPECT_FALSE(IsNeutreReduitPossible(rec, {})) << "without the rules the full neutral is kept";
    rec.DataForc.SN = 25;
    EXPECT_FALSE(IsNeutreReduitPossible(rec, rules));
}

} // namespace
} // namespace fer::calctest
