/*
 * Checks what the closing verification of a sized circuit leaves in its record and which messages
 * it raises. The fixture swaps the calculation services for fixed formulas, so expected values can
 * be worked out by hand. A test fills a TRecCir, sets the flags it needs on can() or on the
 * upstream record, then calls Run, which mirrors the record and verifies it. The update of the
 * upstream circuit names is tested apart, by a direct call to AffecteCircAmontAval.
 */
#include "verification_fixture.h"

#include "sizing/final_results.h"

namespace fer::veriftest {
namespace {

class FinalResults : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        TVerifServices& s = VerifServices();
        // Gives 6 A per mm² and per conductor: one conductor of 16 mm² carries 96 A, the figure
        // expected for both phase and neutral below.
        s.IzSection = [](TProjectDocument&, const TRecCir&, int n, double section) { return 6.0 * n * section; };
        s.KDesequilibre = [](TProjectDocument&, const TRecCir&) { return 1.0f; };
        s.VerifSectionNeutre = [](TProjectDocument&, TRecCir&, TErreursSignalees&) { return true; };
        // The 5000 returned here is read back as ICCMaxAv 5, so the result is stored in thousands.
        s.CalculIccMaxCir = [](TProjectDocument&, TRecCir&, int32_t& code) {
            code = 1;
            return 5000.0f;
        };
        can().ProtFictiveCir = 1;
        // A percentage: 96 A becomes 96 × 1.10 = 105.6 A in InSurchToler.
        window->FOptCalc.OptCalcCab.TolInSurch = 10;
    }
    // Errors already reported, kind and imin start afresh at each call, so a second Run on the
    // same record can raise its messages again.
    void Run(TRecCir& rec)
    {
        TErreursSignalees neutre;
        int32_t kind = 0;
        double imin = 0;
        Mirror(rec);
        VerifNeutreEtDDR(*window, rec, neutre, kind, imin, {}, nullptr);
    }
};

TEST_F(FinalResults, CircuitOfTheFedDistribution)
{
    struct Case {
        uint8_t kind, mode;
        const char *n, *s, *newN, *newS;
    };
    // Mode 1 writes the circuit in N and removes it from S, mode 3 does the reverse, and mode 2
    // writes both. A name is removed only if it is this circuit's, whatever its case: "c1" goes
    // but "X" stays. Kind 5 leaves both names alone.
    const Case cases[] = {
        {6, 1, "", "C1", "C1", ""},       {9, 1, "C1", "c1", "C1", ""},   {6, 2, "", "", "C1", "C1"},
        {9, 3, "C1", "", "", "C1"},       {9, 3, "X", "", "X", "C1"},     {5, 1, "X", "Y", "X", "Y"},
    };
    for (const Case& c : cases) {
        TRecTab aval{};
        aval.TabData.CircAmontN.setText(c.n);
        aval.TabData.CircAmontS.setText(c.s);
        TRecCir rec = Circuit("C1", "TGBT", c.kind);
        rec.DataSais.ModeCir = c.mode;
        AffecteCircAmontAval(aval, rec);
        EXPECT_EQ(aval.TabData.CircAmontN.text(), c.newN) << int(c.kind) << " mode " << int(c.mode);
        EXPECT_EQ(aval.TabData.CircAmontS.text(), c.newS) << int(c.kind) << " mode " << int(c.mode);
    }
}

TEST_F(FinalResults, NothingRunsWithoutTheConductorsTheContentsNeed)
{
    TRecCir rec = Motor(16);
    // Without a PE section the verification stops early. The two results set below act as markers:
    // had it gone on, they would have been recalculated.
    rec.DataForc.SPE = 0;
    rec.DataResult.DUTotal = 9.5f;
    rec.DataResult.IrthMax = 7;
    Run(rec);
    EXPECT_FLOAT_EQ(rec.DataResult.DUTotal, 9.5f);
    EXPECT_FLOAT_EQ(rec.DataResult.IrthMax, 7);
}

TEST_F(FinalResults, AdmissibleCurrentsAndTheirTolerance)
{
    TRecCir rec = Motor(16);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataForc.NBCN = 1;
    rec.DataForc.SN = 16;
    rec.DataResult.IBC = 40;
    can().NPresent = true;
    can().KHarmo = 1;
    Run(rec);
    EXPECT_FLOAT_EQ(rec.DataResult.IrthMax, 96);
    EXPECT_FLOAT_EQ(rec.CirConformite.InSurchToler, 105.6f);
    EXPECT_FLOAT_EQ(rec.DataHarmoV5.IBNeutre, 40);
    EXPECT_FLOAT_EQ(rec.ConfHarmoV5.IzNeAvecTol, 96);
    EXPECT_FLOAT_EQ(rec.DataResult.ICCMaxAv, 5);
    EXPECT_TRUE(rec.DataResult.Selectivite.text().isEmpty());

    // With this neutral protection the neutral current is halved, 40 A to 20 A; the harmonic
    // factor of 1 plays no part.
    rec.CtrlX1.ProtNeutre = 6;
    Run(rec);
    EXPECT_FLOAT_EQ(rec.DataHarmoV5.IBNeutre, 20) << "a half-rated neutral pole";
}

TEST_F(FinalResults, ACircuitFedByADriveHasNoShortCircuitResults)
{
    // All the values below start non-zero, so the zeros expected after Run prove that they are
    // cleared. The service would otherwise give ICCMaxAv 5.
    window->FAmont->FData.IsAlimVariatA = true;
    TRecCir rec = Motor(16);
    rec.CtrlX1.ID = 900;
    rec.CtrlX1.ICC1 = 1100;
    rec.CtrlX1.ICC2Min = 1000;
    rec.DataHors.IfMax = 1500;
    rec.IkLimMaxExt = 3;
    Run(rec);
    EXPECT_EQ(rec.DataResult.ICCMaxAv, 0);
    EXPECT_EQ(rec.DataResult.ICCMaxAm, 0);
    EXPECT_EQ(rec.CtrlX1.ICC3, 0);
    EXPECT_EQ(rec.CtrlX1.ICC2Min, 0);
    EXPECT_EQ(rec.CtrlX1.ICC1, 0);
    EXPECT_EQ(rec.CtrlX1.ID, 0);
    EXPECT_EQ(rec.DataHors.IfMax, 0);
    EXPECT_EQ(rec.IkLimMaxExt, 0);
}

TEST_F(FinalResults, RCDRequiredInTT)
{
    window->FAmont->FSchemaA = 2;
    TRecCir rec = Motor(16);
    Run(rec);
    // The two spaces after "source" belong to the text: with ModeCir 2 the words in brackets stand
    // between them.
    EXPECT_EQ(Messages("Réseau TT: Un DDR est obligatoire mais aucun DDR n'a été trouvé entre la source  et le circuit."),
              1);
    rec.DataSais.ModeCir = 2;
    Run(rec);
    EXPECT_EQ(Messages("entre la source (Normal et/ou Secours) et le circuit."), 1);
    window->FAmont->FDDRTrouve = true;
    Run(rec);
    // Either condition is enough to silence the message. It is tried with only the RCD found
    // upstream, then with only ProtUC on the circuit, so the total stays at the two messages
    // already raised.
    rec.DataSais.ProtUC = 2;
    window->FAmont->FDDRTrouve = false;
    Run(rec);
    EXPECT_EQ(Messages("Réseau TT: Un DDR est obligatoire"), 2) << "an RCD upstream or on the circuit";
}

} // namespace
} // namespace fer::veriftest
