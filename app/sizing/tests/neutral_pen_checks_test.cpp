#include "verification_fixture.h"

#include "sizing/neutral_pen_checks.h"

namespace fer::veriftest {
namespace {

class NeutralPenChecks : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        // The member is read when the check is made, not here, so a test can set neutralHolds to
        // false halfway through.
        VerifServices().SurchargeNeutre = [this](TProjectDocument&, TRecCir&) { return neutralHolds; };
        VerifServices().NeutreDimensionnant = [](TProjectDocument&, const TRecCir&) { return true; };
        // Does nothing, so a change seen in the neutral section comes from the code under test.
        VerifServices().DimensionneNeutre = [](TProjectDocument&, TRecCir&) {};
    }
    bool neutralHolds = true;
};

TEST_F(NeutralPenChecks, ReducedNeutral)
{
    struct Case {
        int16_t nph;
        float sph;
        int16_t nn;
        float sn;
        bool reduced;
    };
    // True means that the neutral's total section is below the phases' total. Two phases of 50
    // against one neutral of 95 is 100 against 95, so it is reduced although the single neutral
    // conductor is thicker. Equal totals are not.
    for (const Case c : {Case{1, 95, 1, 95, false}, Case{2, 95, 1, 120, true}, Case{1, 95, 1, 50, true},
                         Case{2, 50, 1, 95, true}, Case{2, 50, 2, 50, false}}) {
        TRecCir rec{};
        rec.DataForc.NBCPH = c.nph;
        rec.DataForc.SPH = c.sph;
        rec.DataForc.NBCN = c.nn;
        rec.DataForc.SN = c.sn;
        EXPECT_EQ(NeutreSuperieurPhase(rec), c.reduced) << c.nph << " × " << c.sph << " / " << c.nn << " × " << c.sn;
    }
}

TEST_F(NeutralPenChecks, ForcingsTheContentsDoNotUse)
{
    using C = TContenu;
    struct Case {
        C contents;
        int16_t nn, npe;
        bool keepsNeutral, keepsPE;
    };
    // A forcing survives only if the contents have that conductor and its count is not zero: 3PNT
    // with counts of 0 loses both. The PEN contents keep both, and tcNeant is treated like PN,
    // keeping the neutral and losing the PE.
    const Case cases[] = {
        {C::tc3P, 2, 1, false, false},  {C::tc3PNT, 2, 1, true, true},  {C::tcPN, 1, 1, true, false},
        {C::tc3PPEN, 1, 1, true, true}, {C::tcNeant, 1, 1, true, false}, {C::tc3PNT, 0, 0, false, false},
        {C::tc1PT, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        TCirResultForc f{};
        f.NBCN = c.nn;
        f.SN = 50;
        f.NBCNForce = true;
        f.SNForce = true;
        f.NBCPE = c.npe;
        f.SPE = 25;
        f.NBCPEForce = true;
        f.SPEForce = true;
        RazForcageNPE(f, c.contents);
        SCOPED_TRACE(int(c.contents));
        EXPECT_EQ(bool(f.SNForce), c.keepsNeutral);
        // Dropping a forcing also clears its value, so no forced section is left behind without
        // its flag.
        EXPECT_EQ(f.SN, c.keepsNeutral ? 50.0f : 0.0f);
        EXPECT_EQ(f.NBCN, c.keepsNeutral ? c.nn : 0);
        EXPECT_EQ(bool(f.NBCNForce), c.keepsNeutral);
        EXPECT_EQ(bool(f.SPEForce), c.keepsPE);
        EXPECT_EQ(f.SPE, c.keepsPE ? 25.0f : 0.0f);
        EXPECT_EQ(bool(f.NBCPEForce), c.keepsPE);
    }
}

TEST_F(NeutralPenChecks, ProximityFactorOfConductorsInParallel)
{
    can().KnParDef = 0.70f;
    struct Case {
        int16_t n;
        float kn;
        const char* pose;
        bool warns;
    };
    // The warning comes when KN is above the value for that number of conductors, and reaching it
    // exactly is accepted: 0.82 passes for three and 0.83 warns. From nine on, the limit tried is
    // KnParDef, 0.70. One conductor, or method "C", gives no warning.
    const Case cases[] = {
        {3, 0.82f, "13", false}, {3, 0.83f, "13", true},  {2, 0.88f, "13", false}, {2, 0.89f, "13", true},
        {7, 0.74f, "13", true},  {9, 0.70f, "13", false}, {9, 0.71f, "13", true},  {1, 1.0f, "13", false},
        {3, 0.9f, "C", false},
    };
    // Raised by one for each warning case, because Messages counts everything shown since the test
    // began.
    int expected = 0;
    for (const Case& c : cases) {
        TRecCir rec = Motor(95);
        rec.DataForc.NBCPH = c.n;
        rec.DataSais.KN = c.kn;
        rec.DataSais.Pose.setText(c.pose);
        VerifCoefProximite(*window, rec);
        expected += c.warns;
        EXPECT_EQ(Messages("(C87)"), expected) << c.n << " conductors, KN " << c.kn << ", method " << c.pose;
    }
}

TEST_F(NeutralPenChecks, PENBelowTheStandardsMinimumIsToldOnce)
{
    can().DefVar.CODE_NORME = 1;
    can().PENPresent = true;
    TErreursSignalees deja;
    struct Case {
        uint8_t ame;
        float spe;
        bool refused;
    };
    // For core 1, 10 mm² passes and 6 is refused; for core 2, 16 passes and 10 is refused. The
    // same 10 mm² is thus judged by the core material.
    for (const Case c : {Case{1, 10, false}, Case{1, 6, true}, Case{2, 16, false}, Case{2, 10, true}}) {
        TRecCir rec = Motor(16);
        rec.DataSais.CabContenu = TContenu::tc3PPEN;
        rec.DataSais.AmeCable = c.ame;
        rec.DataForc.SPEForce = true;
        rec.DataForc.SPE = c.spe;
        rec.DataForc.SPHForce = true;
        // The code and the reported set both have to be cleared for each circuit: a code 48 left
        // by the previous case would look like a refusal, and a set still filled would hide the
        // next message.
        can().IErrDon = 0;
        deja.reset();
        VerifSectionPENForcee(*window, rec, true, true, deja);
        // The second call on the same circuit must add no message, so two refused cases give two
        // messages in all.
        VerifSectionPENForcee(*window, rec, true, true, deja);
        EXPECT_EQ(can().IErrDon, c.refused ? 48 : 0) << int(c.ame) << " " << c.spe;
        // The neutral takes the PEN's section even when that section is refused.
        EXPECT_EQ(rec.DataForc.SN, c.spe) << "the PEN is the neutral";
    }
    EXPECT_EQ(Messages("La section forcée du PEN est inférieure"), 2) << "once per circuit";
}

TEST_F(NeutralPenChecks, ForcedNeutralTooSmall)
{
    can().NPresent = true;
    TErreursSignalees deja;
    TRecCir rec = Motor(16);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataForc.SPHForce = true;
    rec.DataForc.SNForce = true;
    rec.DataForc.SN = 16;
    rec.CtrlX1.ICC1 = 1000;
    Mirror(rec);
    EXPECT_TRUE(VerifSectionPENForcee(*window, rec, false, true, deja));
    EXPECT_EQ(Messages("(C48)"), 0);
    // From here the record stays the same and only the service's answer changes, so the refusal
    // comes from the overload check alone.
    neutralHolds = false;
    EXPECT_FALSE(VerifSectionPENForcee(*window, rec, false, true, deja));
    EXPECT_FALSE(VerifSectionPENForcee(*window, rec, false, true, deja));
    // Unlike the PEN message, this one is not held back by the set of reported errors: two failing
    // calls show it twice.
    EXPECT_EQ(Messages("La section forcée du neutre est trop faible (C48)"), 2) << "told at each run";
    EXPECT_EQ(can().IErrDon, 48);
    EXPECT_EQ(rec.DataForc.SN, 16) << "a forced section is never changed";
}

} // namespace
} // namespace fer::veriftest
