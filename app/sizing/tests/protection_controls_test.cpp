/*
 * Exercises the function that decides which protection settings a user may edit and see for a
 * circuit. It fills a set of control states from the kind of device, the choice mode and, for a
 * breaker, the ranges of its settings; it also clears flags of the circuit record that no longer
 * apply. The tests therefore check both the controls and the record after a call.
 */
#include "verification_fixture.h"

#include "sizing/protection_controls.h"

namespace fer::veriftest {
namespace {

using ProtectionControls = VerificationFixture;

// Each range leads to one control state: equal ends, as for the instantaneous current and the
// delay, leave nothing to adjust and disable the control, while 500 to 1000 or 1 to 16 enables it.
TDonDisjCir Breaker()
{
    TDonDisjCir d{};
    d.RefInterne.setText("NSX100");
    d.Calibre = 100;
    d.IrThMin = 40;
    d.IrmgMin = 500;
    d.IrmgMax = 1000;
    d.IInstMin = 1500;
    d.IInstMax = 1500;
    d.TempoMin_CR = 0;
    d.TempoMax_CR = 0;
    d.TLRMin = 1;
    d.TLRMax = 16;
    return d;
}

TEST_F(ProtectionControls, OutOfCatalogueEnablesEverySetting)
{
    TRecCir rec = Motor(16);
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.CtrlX1.IsCCRetarde = true;
    TProtectionControls c;
    // All start disabled, so that finding them enabled proves that the call did it and not their
    // initial state.
    for (TControlState* s : {&c.ProtCalibre, &c.INSUR, &c.INCC, &c.Tempo, &c.IrDiff, &c.TempoDiff})
        s->enabled = false;
    AfficheRetardCC(*window, rec, 1, c);
    for (const TControlState* s : {&c.ProtCalibre, &c.INSUR, &c.INCC, &c.Tempo, &c.IrDiff, &c.TempoDiff})
        EXPECT_TRUE(s->enabled);
    EXPECT_TRUE(c.TLongRetard.shown) << "kind 1";
    EXPECT_TRUE(rec.CtrlX1.IsCCRetarde) << "kind 1 keeps it";
}

TEST_F(ProtectionControls, BreakerRanges)
{
    TRecCir rec = Motor(16);
    rec.DataForc.ProtCalibre = 100;
    // Set beforehand to show that hiding the on/off control also clears the flag it stands for.
    rec.CirEx.IInstantOnOff = true;
    const TDonDisjCir d = Breaker();
    TProtectionControls c;
    AfficheRetardCC(*window, rec, 1, c, &d);
    EXPECT_FALSE(c.ProtCalibre.enabled);
    EXPECT_TRUE(c.INSUR.enabled) << "40 to 100 A";
    EXPECT_TRUE(c.INCC.enabled);
    EXPECT_FALSE(c.IInstant.enabled) << "a single instantaneous value";
    EXPECT_FALSE(c.Tempo.enabled) << "least and greatest delays equal";
    EXPECT_TRUE(c.TLongRetard.shown);
    EXPECT_TRUE(c.TLongRetard.enabled);
    EXPECT_FALSE(c.IInstantOnOff.shown) << "an instantaneous setting that cannot be switched off";
    EXPECT_FALSE(rec.CirEx.IInstantOnOff) << "cleared with its hidden control";
    EXPECT_TRUE(c.IInstant.shown);
    EXPECT_FALSE(c.I2TOnOff.shown);
}

TEST_F(ProtectionControls, OtherKindsNeverKeepTheDelayedFlag)
{
    for (uint8_t kind : {2, 7, 11, 15, 16}) {
        // A new record for each kind, since the call clears the very flag under test.
        TRecCir rec = Motor(16);
        rec.DataSais.ProtBase = kind;
        rec.DataForc.ProtCalibre = 32;
        rec.CtrlX1.IsCCRetarde = true;
        TProtectionControls c;
        AfficheRetardCC(*window, rec, 1, c);
        EXPECT_FALSE(rec.CtrlX1.IsCCRetarde) << int(kind);
        // The rating's state is not checked for kind 15; the other kinds listed must have it
        // disabled.
        if (kind != 15) {
            EXPECT_FALSE(c.ProtCalibre.enabled) << int(kind);
        }
        EXPECT_FALSE(c.InspRelaisTh.enabled);
        EXPECT_TRUE(c.RefProt.enabled);
    }
    TRecCir rec = Motor(16);
    rec.DataSais.ProtBase = 7;
    rec.DataForc.ProtCalibre = 32;
    TProtectionControls c;
    AfficheRetardCC(*window, rec, 1, c);
    EXPECT_TRUE(c.INCC.enabled) << "a fuse's rating";
}

} // namespace
} // namespace fer::veriftest
