/*
 * These tests fix how nominal voltages become no-load voltages, and when two voltages count as
 * equal. The first two check the plain functions; the circuit ones use the fixture because the
 * standard's code and the no-load coefficient are read from its records.
 */
#include "calc_fixture.h"

#include "calcrules/tensions_vide.h"

namespace fer::calctest {
namespace {

TEST(Voltages, EqualWithinThreeTenthsOfAPercent)
{
    EXPECT_TRUE(TensionsEgales(400, 400));
    // 1 V in 400 is 0.25 % and passes, while 1 V in 230 is 0.43 % and does not.
    EXPECT_TRUE(TensionsEgales(400, 401));
    EXPECT_FALSE(TensionsEgales(230, 231));
    EXPECT_FALSE(TensionsEgales(0, 1));
    EXPECT_FALSE(TensionsEgales(-400, 400));
}

TEST(Voltages, NoLoadVoltageRoundsHalvesToEvenThenToTheTen)
{
    // A factor of 0 counts as 1.05. As a float 1.05 lies slightly below its decimal value, so 230
    // gives just under 241.5 and rounds to 241. Only the higher results go on to the ten: 399
    // becomes 400 and 724 becomes 720, but 241 and 315 stay.
    const struct {
        int16_t u;
        float factor;
        int16_t expected;
    } rows[] = {{400, 0, 420},     {400, 1.05f, 420}, {690, 1.05f, 720}, {230, 1.05f, 241}, {410, 1.05f, 430},
                {300, 1.05f, 315}, {380, 1.05f, 400}, {220, 1.0f, 220},  {0, 1.05f, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(CalculTensionVide(r.u, r.factor), r.expected) << r.u << " x " << r.factor;
}

using CircuitVoltages = CalcFixture;

TEST_F(CircuitVoltages, TransformerNoLoadVoltageByStandardCode)
{
    // With a coefficient of 1 the 420 V seen below can only come from the standard's code, not
    // from this setting.
    can().DefVar.COEF_U_VIDE = 1.0f;
    int16_t ua = 0, ut = 0;
    SetTensionsVide(*window, 400, ua, ut);
    EXPECT_EQ(ua, 400);
    EXPECT_EQ(ut, 400) << "code 13 keeps the same value";
    can().DefVar.CODE_NORME = 81;
    SetTensionsVide(*window, 400, ua, ut);
    EXPECT_EQ(ut, 420);
    can().DefVar.CODE_NORME = 221;
    SetTensionsVide(*window, 400, ua, ut);
    EXPECT_EQ(ut, 420);
    can().DefVar.CODE_NORME = 200;
    SetTensionsVide(*window, 400, ua, ut);
    EXPECT_EQ(ut, 400);
}

TEST_F(CircuitVoltages, SinglePhaseCircuitUnderAThreePhaseBoard)
{
    TRecTab up = Board("TGBT", "");
    up.DebR.tRec = 26;
    up.TabData.UsTab = 400;
    up.HorsData.TabPhase = TPhase::TetraPh;
    TRecCir rec = Feeder("C1", "TGBT", "TD1");
    int16_t ut = 0, u0 = 0, us = 0;
    GetTensionsCir(*window, rec, TContenu::tcPN, TTRec::from(up), ut, u0, us);
    // 400 / √3 is 230.9, rounded to 231. The no-load value starts from that rounded figure: 231 ×
    // 1.05 = 242.55 gives 243, where 420 / √3 would give 242.
    EXPECT_EQ(us, 231);
    EXPECT_EQ(u0, 243);
    GetTensionsCir(*window, rec, TContenu::tc3PNT, TTRec::from(up), ut, u0, us);
    EXPECT_EQ(us, 400);
    EXPECT_EQ(u0, 420);
    EXPECT_EQ(ut, 420);

    // An LV/LV transformer circuit sets the transformer's own voltages.
    rec.DataSais.TypRecepteur = 9;
    // The downstream record is the transformer's secondary board here, so its 230 V must come back
    // as 241 V no-load, written into that record and not into the output arguments.
    fer().Aval.Tab.TabData.UsTab = 230;
    can().DefVar.CODE_NORME = 100;
    GetTensionsCir(*window, rec, TContenu::tc3PNT, TTRec::from(up), ut, u0, us);
    EXPECT_EQ(fer().Aval.Tab.TabData.U0Tab, 241);
    EXPECT_EQ(fer().Aval.Tab.UVideTransfo, 241);
}

} // namespace
} // namespace fer::calctest
