// The reduced-neutral decision of a circuit and the pole list it leads to.
#include "protection/reduced_neutral.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The record starts zeroed, so every flag not set here is off. The correction factors and KSurC
// are then set to 1, which leaves the current as given: a case that passes 171 is weighed as 171 A
// until it changes a factor itself.
TRecCir Circuit(TContenu contents, double ib)
{
    TRecCir rec{};
    rec.DataSais.CabContenu = contents;
    rec.DataSais.TypeHarmoniq = 1;
    rec.DataSais.KN = rec.DataSais.KT = rec.DataSais.KexP = 1;
    rec.DataResult.IBC = float(ib);
    rec.DataHors.KSurC = 1;
    return rec;
}

// Builds rules with fixed answers that also check what they are handed. The 0.8 from the first
// rule must reach the neutral check, and the theoretical section must be asked for at 1.45 × IBC ×
// KSurC, so 145 A for a 100 A circuit. These checks run only if the decision calls the rule. The
// answers are captured by value because the lambdas outlive this call.
TReducedNeutralRules Rules(double section, bool allowed, bool neutralTooSmall)
{
    TReducedNeutralRules r;
    r.CoefParalleles = [](const TRecCir&) { return 0.8; };
    r.SectionNeutreInsuffisante = [neutralTooSmall](const TRecCir&, double coef) {
        EXPECT_EQ(coef, 0.8);
        return neutralTooSmall;
    };
    r.SectionTheorique = [section](const TRecCir& rec, double current, double) {
        EXPECT_NEAR(current, 1.45 * rec.DataResult.IBC * rec.DataHors.KSurC, 1e-3);
        return section;
    };
    r.SectionReduiteAutorisee = [allowed](const TRecCir&, double) { return allowed; };
    return r;
}

} // namespace

TEST(ReducedNeutral, WhenACircuitMayTakeIt)
{
    // With no rule set, a case that still expects true must be settled by the record alone.
    const TReducedNeutralRules none;
    struct Case {
        const char* what;
        TRecCir rec;
        TReducedNeutralRules rules;
        bool possible;
    } cases[] = {
        {"no neutral", Circuit(TContenu::tc3PT, 100), Rules(35, true, true), false},
        {"third harmonics", [] { auto r = Circuit(TContenu::tc3PNT, 100); r.DataSais.TypeHarmoniq = 2; return r; }(),
         Rules(35, true, true), false},
        {"chosen by the user", [] { auto r = Circuit(TContenu::tc3PN, 10); r.CtrlX1.ModeChoixProtec = 2; return r; }(),
         none, true},
        {"forced protection", [] { auto r = Circuit(TContenu::tc3PN, 10); r.DataForc.ProtecForce = true; return r; }(),
         none, true},
        {"forced neutral too small",
         [] {
             // At 10 A the circuit is far below the 170 A limit, and the rules give no section and
             // no permission, so only the neutral being too small can make the answer true.
             auto r = Circuit(TContenu::tc3PN, 10);
             r.DataForc.NBCPHForce = r.DataForc.SPHForce = r.DataForc.SNForce = true;
             return r;
         }(),
         Rules(0, false, true), true},
        {"PEN", Circuit(TContenu::tc3PPEN, 10), none, true},
        {"above 170 A", Circuit(TContenu::tc3PNT, 171), none, true},
        {"170 A / k with k = 0.5", [] { auto r = Circuit(TContenu::tc3PNT, 200); r.DataSais.KexP = 0.5; return r; }(),
         none, false},
        {"fire safety leaves the grouping factor out",
         [] {
             // Same current and factor as the case before. With k = 0.5 the limit is 170 / 0.5 =
             // 340 A and 200 A stays under it; without the factor the limit is 170 A and 200 A
             // passes it.
             auto r = Circuit(TContenu::tc3PNT, 200);
             r.DataSais.KexP = 0.5;
             r.FireSafety = true;
             return r;
         }(),
         none, true},
        {"standard section allows it", Circuit(TContenu::tc3PN, 100), Rules(35, true, false), true},
        {"standard section refuses it", Circuit(TContenu::tc3PN, 100), Rules(35, false, false), false},
        {"no standard section", Circuit(TContenu::tc3PN, 100), Rules(0, true, false), false},
        {"no conductor rules", Circuit(TContenu::tc3PN, 100), none, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNeutreReduitPossible(c.rec, c.rules), c.possible) << c.what;
}

TEST(ReducedNeutral, TheHalfNeutralIsOfferedOnlyWithIt)
{
    TPolesInput base;
    base.SchemaN = 3;
    base.IsOptGenNeRed = true;
    TRecCir rec = Circuit(TContenu::tc3PN, 10);
    const TPoleList without = CalculINSurch(rec, 1, true, base, {});
    EXPECT_FALSE(IsInTab8(without, pc4P3DN2));
    EXPECT_TRUE(IsInTab8(without, pc4P3D));
    // The only change between the two calls. The record began with 0 here, and at 10 A without
    // rules nothing else grants the reduced neutral, so the added pole arrangement comes from this
    // choice.
    rec.CtrlX1.ModeChoixProtec = 1;
    const TPoleList with = CalculINSurch(rec, 1, true, base, {});
    EXPECT_TRUE(IsInTab8(with, pc4P3DN2));
    // A switch has no trip unit: its own arrangement first, then those of
    // the devices it goes with.
    const TPoleList sw = CalculINSurch(rec, 11, true, base, {});
    EXPECT_EQ(sw[0], pc4P);
    EXPECT_TRUE(IsInTab8(sw, pc4P3DN2));
}
