#include "verification_fixture.h"

#include "sizing/protection_checks.h"

namespace fer::veriftest {
namespace {

using ProtectionChecks = VerificationFixture;

TEST_F(ProtectionChecks, CurrentLetThroughByTheLimitation)
{
    TDataCourbe none{};
    TDataCourbe curve{};
    curve.Num = 7;
    curve.PtData.set(1, TPointCourbe{1, 1});    // 1 kA at 1 kA
    curve.PtData.set(2, TPointCourbe{10, 100}); // 10 kA at 100 kA
    struct Case {
        int kind;
        bool avecLim, limFus, force;
        const TDataCourbe* c;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {1, false, false, false, &curve, 20, "limitation off"},
        {1, true, false, false, &none, 20, "a breaker without curve limits nothing, even with the option"},
        {1, false, false, true, &none, 20, "forced, still no curve"},
        {7, false, true, false, &none, 25, "a fuse always goes through its curve: none gives the bound"},
        {7, false, false, false, &none, 20, "fuse limitation off"},
    };
    for (const Case& c : cases) {
        window->FOptCalc.OptCalcProt.AvecLim = c.avecLim;
        window->FOptCalc.OptCalcProt.LimitationFus = c.limFus;
        EXPECT_DOUBLE_EQ(CorrigeCourantRecepteur(*window, c.kind, *c.c, c.force, 25, 20), c.expected) << c.why;
    }
    window->FOptCalc.OptCalcProt.AvecLim = true;
    const double limited = CorrigeCourantRecepteur(*window, 1, curve, false, 25, 20);
    EXPECT_GT(limited, 1);
    EXPECT_LT(limited, 20) << "read on the curve";
}

TEST_F(ProtectionChecks, TwoPhaseCircuitInIT)
{
    TRecTab up = Board("TGBT", "");
    up.DebR.tRec = 26;
    up.HorsData.ContenuTab = TContenu::tc3PN;
    up.NSData.ICCMaxTabTriN = 12000;
    up.NSData.ICCMaxTabTriS = 15000;
    window->FRecFer.Amont = TTRec::from(up);
    window->FAmont->FSchemaA = 2;
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 2, TContenu::tc2P, 9000), 9000) << "TT keeps the circuit's own";
    window->FAmont->FSchemaA = 1;
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 1, TContenu::tc2P, 9000), 12000);
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 2, TContenu::tc2PT, 9000), 15000) << "the larger of both sides";
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 3, TContenu::tc2P, 9000), 15000);
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 1, TContenu::tc3P, 9000), 9000) << "not a two-phase circuit";
}

} // namespace
} // namespace fer::veriftest
