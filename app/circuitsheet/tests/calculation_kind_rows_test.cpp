// The calculation kind of a circuit as the sheet shows and keeps it.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/calculation_kind_rows.h"
#include "circuitsheet/circuit_form_model.h"

namespace fer::circuittest {
namespace {

// Checks how a circuit's calculation kind is titled, chosen and kept in step with its check flags.
// The plain tests compare the French text returned for given values; the fixture tests load a
// record into a TCirFormModel with FirstInit, call a setter, then read the outcome from m.RecCir.
// A drive, on the circuit or upstream, is the recurring case, since it turns a complete
// calculation into a partial one.
TEST(CalculationKindRows, TheTitleTellsTheKindAndAReason)
{
    struct Case {
        TTypeCalcul kind;
        const char* motif;
        const char* title;
    };
    // A reason made of blanks counts as none: "existant" gives a title ending in a colon, "  " one
    // without. A complete calculation has no title even with a reason.
    const Case cases[] = {
        {TTypeCalcul::tc_Complet, "raison", ""},
        {TTypeCalcul::tc_Partiel, "", "Liaison partiellement calculée"},
        {TTypeCalcul::tc_Protection, "existant", "Calcul protection:"},
        {TTypeCalcul::tc_HorsEtude, "  ", "Liaison hors étude"},
        {TTypeCalcul::tc_AutreReferentiel, "autre norme", "Liaison non calculée:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitreCirCalcule(c.kind, QString::fromUtf8(c.motif)), QString::fromUtf8(c.title)) << int(c.kind);
}

class CalculationKindFields : public CircuitFixture {
protected:
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        // The five checks start on and the state at 0, so that a flag cleared or a recalculation
        // asked for shows up.
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = c.IsVerifIcu = true;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(CalculationKindFields, TheReasonAndTheReceiverMarkAreCutAndCorrected)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    SetMotifNonCalcul(m, QString(60, QLatin1Char('x')));
    EXPECT_EQ(m.RecCir.MotifNonCalcul.text(), QString(50, QLatin1Char('x')));
    // Letters ahead of the first digit go to capitals; the b of "moteur12b" and the m of "3m" stay
    // as typed.
    EXPECT_EQ(SetCirRepere(m, QStringLiteral("moteur12b")), "MOTEUR12b");
    EXPECT_EQ(SetCirRepere(m, QStringLiteral("3m")), "3m");
    EXPECT_EQ(SetCirRepere(m, QStringLiteral("pompe")), "POMPE");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "neither needs a calculation";
}

TEST_F(CalculationKindFields, ACircuitBehindADriveIsCalculatedPartially)
{
    struct Case {
        bool amont, variateur;
        uint8_t style;
        bool changed, icu;
    };
    // A drive upstream is enough by itself. The circuit's own drive counts only together with
    // style 2, so the last two rows, each with half of that pair, change nothing.
    for (const Case& c : {Case{true, false, 0, true, false}, Case{false, true, 2, true, true},
                          Case{false, true, 0, false, true}, Case{false, false, 2, false, true}}) {
        TRecCir rec = Cir();
        rec.CirVariateur = c.variateur;
        rec.StyleSpec = c.style;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        EXPECT_EQ(VerifCirVariateur(m, c.amont), c.changed) << c.amont << c.variateur << int(c.style);
        if (c.changed) {
            EXPECT_EQ(m.RecCir.CirCalcule, TTypeCalcul::tc_Partiel);
            EXPECT_TRUE(m.RecCir.IsCalcDU);
            EXPECT_FALSE(m.RecCir.IsCalcCI);
            EXPECT_FALSE(m.RecCir.IsCalcCC);
        }
        // Checked for the unchanged rows too: the Icu check goes with a drive upstream but stays
        // with the circuit's own.
        EXPECT_EQ(bool(m.RecCir.IsVerifIcu), c.icu);
    }
}

TEST(CalculationKindRows, TheWarningListsTheChecksLeftOutOfTheCircuit)
{
    struct Case {
        bool si, icu, cc, ci, du;
        const char* text;
    };
    // In the last row IsVerifIcu is still on, yet the text says that nothing is done: Icu alone
    // does not count as a remaining check.
    const Case cases[] = {
        {true, true, true, true, true, ""},
        {false, true, true, true, true,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification  ne seront pas effectués pour le critère  - "
         "Surcharges\r\n"},
        {true, false, false, true, false,
         "Hors Avis Technique\r\nLe dimensionnement et la vérification  ne seront pas effectués pour les critères "
         "suivants: \r\n - Chute de tension\r\n - Courts-circuits\r\n - Icu et Icm"},
        {false, true, false, false, false,
         "Hors Avis Technique\r\nAucun dimensionnement ni aucune vérification  ne seront effectués."},
    };
    for (const Case& c : cases) {
        TRecCir rec{};
        rec.IsCalcSI = c.si;
        rec.IsVerifIcu = c.icu;
        rec.IsCalcCC = c.cc;
        rec.IsCalcCI = c.ci;
        rec.IsCalcDU = c.du;
        EXPECT_EQ(AvisCriteres(rec), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST_F(CalculationKindFields, AKindChosenClearsTheReasonAndTheOtherReferenceIsNotChosenByHand)
{
    TRecCir rec = Cir();
    rec.MotifNonCalcul.setText(QStringLiteral("existant"));
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    // A refused kind leaves the reason in place as well, whereas the accepted one below clears it.
    EXPECT_TRUE(SetCirCalcule(m, TTypeCalcul::tc_AutreReferentiel, false).isEmpty());
    EXPECT_EQ(m.RecCir.CirCalcule, rec.CirCalcule);
    EXPECT_EQ(m.RecCir.MotifNonCalcul.text(), "existant");
    SetCirCalcule(m, TTypeCalcul::tc_HorsEtude, false);
    EXPECT_EQ(m.RecCir.CirCalcule, TTypeCalcul::tc_HorsEtude);
    EXPECT_TRUE(m.RecCir.MotifNonCalcul.isEmpty());
    EXPECT_TRUE(m.FModified);
    // Behind a drive upstream the circuit stays partially calculated.
    SetCirCalcule(m, TTypeCalcul::tc_Complet, true);
    // The third argument, true here, overrides the tc_Complet asked for and leaves the flags as
    // VerifCirVariateur does for a drive upstream.
    EXPECT_EQ(m.RecCir.CirCalcule, TTypeCalcul::tc_Partiel);
    EXPECT_FALSE(m.RecCir.IsCalcCC);
    EXPECT_FALSE(m.RecCir.IsVerifIcu);
    EXPECT_TRUE(m.RecCir.IsCalcDU);
}

TEST_F(CalculationKindFields, AMotorOfTheDrivesStyleTakesTheDrivesAttributesAndGivesThemBack)
{
    TRecCir rec = Cir();
    rec.DataSais.TypRecepteur = 1;
    rec.StyleSpec = 2;
    rec.IsCalcSI = rec.IsCalcDU = rec.IsCalcCI = rec.IsCalcCC = true;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetCirVariateur(m, true);
    EXPECT_TRUE(m.RecCir.CirVariateur);
    EXPECT_FALSE(m.RecCir.IsCalcCI);
    EXPECT_FALSE(m.RecCir.IsCalcCC);
    EXPECT_TRUE(m.RecCir.IsCalcDU);
    EXPECT_EQ(m.RecCir.CirAttr1, 6);
    EXPECT_EQ(m.RecCir.CirAttr2, 2);
    // Works on what the first call left: the two checks it switched off come back and both
    // attributes go to 0.
    SetCirVariateur(m, false);
    EXPECT_TRUE(m.RecCir.IsCalcCI);
    EXPECT_TRUE(m.RecCir.IsCalcCC);
    EXPECT_EQ(m.RecCir.CirAttr1, 0);
    EXPECT_EQ(m.RecCir.CirAttr2, 0);
}

} // namespace
} // namespace fer::circuittest
