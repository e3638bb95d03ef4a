/*
 * Tests the thermal and peak-current checks of a trunking against the fault currents of a circuit.
 * The fixture puts a trunking in the window's downstream record, and each test sets the withstands
 * there or in a catalogue. The checks write their results back into that record, into the
 * circuit's times and into the messages. Times on the circuit are in milliseconds, while the fake
 * clearing time is in seconds.
 */
#include "verification_fixture.h"

#include "catalogues/dta_cons.h"
#include <cstring>
#include "sizing/thermal_stress.h"
#include "sizing/trunking_withstand.h"

namespace fer::veriftest {
namespace {

class TrunkingWithstand : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        can().ProtFictiveCir = 1;
        can().TolCCDisj = 1.2;
        TRecKan kan{};
        kan.DebR.tRec = 27;
        kan.KanData.ContenuKan = TContenu::tc3PNT;
        window->FRecFer.Aval = TTRec::from(kan);
        window->FIgnorerAlerte = false;
    }
    // The checks work on the window's record, so withstands are set and results read through this
    // reference; the `kan` of SetUp is gone by then.
    TRecKan& Kan() { return window->FRecFer.Aval.Kan; }
    TRecCir Feeder()
    {
        TRecCir rec = Motor(95);
        rec.DataSais.TypRecepteur = 7;
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.CtrlX1.ICC1 = 500;
        rec.CtrlX1.ICC1max = 2000;
        rec.CtrlX1.ID = 500;
        rec.DataHors.IfMax = 2000;
        rec.DataResult.ICCMaxAv = 2;
        return rec;
    }
};

TEST_F(TrunkingWithstand, AdmissibleTimesOfTheBars)
{
    TRecCir rec = Feeder();
    TKanConformite& c = Kan().KanConformite;
    c.Io2toPH = c.Io2toNE = c.Io2toPE = 2e6;
    clearing = 0.010;
    // 2 × 10⁶ A²s at 500 A: 8 s, taken as 5 s; at 2 kA (the largest current) 0.5 s.
    EXPECT_EQ(VerifContrainteKan(*window, rec, kConducteurNeutre, 2, 0), 500);
    EXPECT_EQ(Messages("(K24)"), 0);
    rec.CtrlX1.ID = 0;
    EXPECT_EQ(VerifContrainteKan(*window, rec, kConducteurPE, 3, 0), 0) << "no earth-fault current: not computed";
    EXPECT_EQ(Messages("(K25)"), 0);
    // `c` refers to the window's record, so the cleared withstand reaches the next call, which
    // returns 0 and reports K26.
    c.Io2toPH = 0;
    EXPECT_EQ(VerifContrainteKan(*window, rec, kConducteurPhase, 1, 500), 0);
    EXPECT_EQ(Messages("Hors calcul : contrainte thermique Phase Canal. Pref. (K26)"), 1) << "no withstand given";
}

TEST_F(TrunkingWithstand, PeakCurrentAgainstThePeakWithstand)
{
    TRecCir rec = Feeder();
    rec.CtrlX1.ICCCrLimite = 30; // kA let through
    Kan().KanConformite.Io2toPH = 2e6;
    VerifCourantCrete(*window, rec, 1, 1, 10000, 1, 500);
    EXPECT_EQ(Kan().KanConformite.IpCEP, 0) << "no catalogue type: no withstand";
    EXPECT_FLOAT_EQ(Kan().KanConformite.IpCal, 17000) << "n = 1.7 up to 10 kA";
    EXPECT_EQ(Messages("(K32)"), 0) << "a peak withstand of 0 never raises K32";

    Kan().KanData.ContenuKan = TContenu::tcPN;
    VerifCourantCrete(*window, rec, 1, 1, 10000, 1, 500);
    EXPECT_EQ(Kan().KanConformite.IpCal, 0) << "single-phase contents";
    EXPECT_EQ(Kan().KanConformite.IpCEP, 0);
}

TEST_F(TrunkingWithstand, ShownTimesOnlyGetSmaller)
{
    auto dta = std::make_shared<TDtaCons>();
    TTypKan type{};
    const float i2t = 2, ip = 20; // kA²s, kA
    auto* bytes = reinterpret_cast<unsigned char*>(&type);
    // These offsets are not multiples of four, so the floats are copied in as bytes, not written
    // through a float pointer. The check converts the units: 2 kA²s becomes 2 × 10⁶ A²s and 20 kA
    // becomes 20000 A.
    for (int at : {86, 90, 94})
        std::memcpy(bytes + at, &i2t, 4);
    std::memcpy(bytes + 102, &ip, 4);
    dta->Kan.Assign({type});
    can().DtaCons = dta;
    clearing = 0.010;
    TRecCir rec = Feeder();
    rec.CtrlX1.ICCCrLimite = 30;
    // Both preset times are below the 500 ms worked out from the withstand, so they must survive;
    // tNE is not preset and takes the 500.
    rec.CtrlX1.tPH = 120;
    rec.CtrlX1.tMaxProt = 120;
    VerifCourantCrete(*window, rec, 1, 1, 10000, 1, 500);
    EXPECT_FLOAT_EQ(Kan().KanConformite.IpCEP, 20000);
    EXPECT_FLOAT_EQ(Kan().KanConformite.Io2toPH, 2e6f);
    EXPECT_EQ(Messages("Hors calcul : contraintes électrodynamiques (K32)"), 1) << "30 kA let through over 20 kA";
    EXPECT_EQ(rec.CtrlX1.tPH, 120) << "500 ms does not replace a smaller time";
    EXPECT_EQ(rec.CtrlX1.tNE, 500) << "(2 × 10⁶ / 2000²) s at the largest phase-neutral current";
    EXPECT_EQ(rec.CtrlX1.tMaxProt, 120);
}

} // namespace
} // namespace fer::veriftest
