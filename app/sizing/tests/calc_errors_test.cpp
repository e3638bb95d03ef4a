/*
 * Checks the texts and states in which a circuit's calculation errors end. Some tests go from an
 * error number to its text, its message or the reasons given for a failed circuit; others run the
 * checks on short-circuit detection, forced settings and overload, which yield a state of 0 when
 * they find nothing. Messages gather in shown and options stay in the fixture's window, so a test
 * that calls twice clears or resets them in between.
 */
#include "calcrules/tests/calc_fixture.h"

#include "sizing/calc_errors.h"

namespace fer::calctest {
namespace {

class CalcErrors : public CalcFixture {};

TEST_F(CalcErrors, EquivalentRatingOfAConventionalTrippingCurrent)
{
    const struct {
        int base;
        double i2, rating;
    } rows[] = {
        {7, 8.4, 4},        // 8.4 / 2.1
        {7, 10.5, 5.526},   // 10.5 / 2.1 = 5 is above 4: / 1.9
        {7, 40, 25},        // 40 / 1.9 = 21.05 is not below 16: / 1.6
        {9, 100.8, 63},     // a gG 63
        {2, 91.35, 63},     // a breaker: / 1.45
        {19, 40, 27.586},   // gR without a file after 2020: / 1.45
    };
    // The expected ratings are rounded to three decimals (10.5 / 1.9 = 5.5263, 40 / 1.45 =
    // 27.5862), hence the tolerance of 0.002.
    for (const auto& r : rows)
        EXPECT_NEAR(CalibreEquivalentI2(*window, r.base, r.i2), r.rating, 0.002) << r.base << " " << r.i2;
}

TEST_F(CalcErrors, FileErrorNamesTheFilesAndNeverShowsAPlaceholder)
{
    // Without a record there are no file names to insert, so the sentence is worded without them.
    EXPECT_EQ(TexteErreurCircuit(*window, 123), "Le fichier de protection n'a pu être chargé.\rCalcul impossible.");
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.DataSais.ProtBase = 7;
    rec.CtrlX1.FicConst.setText("GG.FUS");
    rec.CtrlX1.FicDTH.setText("INTER.INT");
    EXPECT_EQ(TexteErreurCircuit(*window, 123, &rec),
              "Le fichier de protection GG.FUS et/ou INTER.INT n'a pu être chargé.\rCalcul impossible.");
    // The sweep takes numbers with and without a message, so a text whose substitution mark stays
    // unfilled shows up whichever number it belongs to.
    for (int n = 0; n < 300; ++n)
        EXPECT_FALSE(TexteErreurCircuit(*window, n, &rec).contains("%")) << n;
    EXPECT_TRUE(TexteErreurCircuit(*window, 2).isEmpty());

    MessageErreurCalcul(*window, 123, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("GG.FUS et/ou INTER.INT")) << shown[0].toStdString();
    shown.clear();
    // One empty name of the two is enough to change the message from files that failed to load to
    // files that are absent or not selected.
    rec.CtrlX1.FicDTH.setText("");
    MessageErreurCalcul(*window, 123, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Les fichiers Inter et/ou Fusible du circuit sont absents ou ne sont pas sélectionnés");
    shown.clear();
    rec.CtrlX1.ModeChoixProtec = 3;
    MessageErreurCalcul(*window, 123, rec);
    EXPECT_TRUE(shown.isEmpty()) << "no message for a device entered out of catalogue";
    MessageErreurCalcul(*window, 16, rec);
    EXPECT_TRUE(shown.isEmpty()) << "a number without message";
    // The record is still in mode 3: that mode silences error 123, but not this one.
    MessageErreurCalcul(*window, 126, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "La puissance de l'ASI est nulle (T12)");
}

// The reasons a stopped run gives for a failed circuit: the errors noted while
// it was sized; a circuit that failed on a criterion the sizing only warns
// about (C16, C46: no section meets it) is told by its error number's text.
TEST_F(CalcErrors, AFailedCircuitsReasonsAreItsNotedErrorsElseItsErrorNumbersText)
{
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.IErreurCir = 46;
    EXPECT_EQ(RaisonsErreurCircuit(*window, rec), QStringList{"Hors calcul (court-circuit) (C46)"});
    rec.IErreurCir = 16;
    EXPECT_EQ(RaisonsErreurCircuit(*window, rec),
              QStringList{"Hors calcul (condition de protection des personnes) (C16)"});
    rec.IErreurCir = 0;
    EXPECT_TRUE(RaisonsErreurCircuit(*window, rec).isEmpty());
    // Reasons are noted while this flag is on and stay readable once it is off. The note is made
    // under "c1" and found again for "C1", so letter case does not separate circuits.
    window->FNoteRaisons = true;
    window->NoteRaisonErreur("c1", "La section forcée est trop faible (C49)", mtError);
    window->FNoteRaisons = false;
    rec.IErreurCir = 46;
    EXPECT_EQ(RaisonsErreurCircuit(*window, rec), QStringList{"La section forcée est trop faible (C49)"});
    // Drops the noted reason so that it does not outlive the test.
    window->OublieRaisonsErreur("C1");
}

TEST_F(CalcErrors, MinimumShortCircuitNotDetected)
{
    TRecCir rec = Circuit("C1", "TD1", 5);
    rec.IsCalcCC = rec.IsCalcSI = true;
    rec.DataSais.ProtBase = 2;
    rec.DataSais.ProtUC = 1;
    rec.DataForc.INSUR = 63;
    rec.CtrlX1.ICC1 = 500;
    // 40 lies under the overload setting of 63 and the 80 used at the end lies above it, so the
    // two values fall on either side of detection.
    rec.CtrlX1.ICC2Min = 40;
    VerifIccMinDetecte(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 8);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Le courant de court-circuit mini n'est pas détecté par la protection .");
    shown.clear();
    // The state is cleared so that the 4 below comes from the second call and is not compared with
    // the 8 of the first.
    rec.DataResult.EtatCir = 0;
    rec.DataSais.ProtBase = 15;
    VerifIccMinDetecte(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 4) << "an upstream protection";
    EXPECT_EQ(shown.value(0), "Le courant de court-circuit mini n'est pas détecté par la protection en amont.");
    shown.clear();
    rec.DataResult.EtatCir = 0;
    rec.CtrlX1.ICC2Min = 80;
    VerifIccMinDetecte(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CalcErrors, ForcedProtectionSettings)
{
    // With base 2, an Ib of 70 against a setting of 63 gives 8, and so does a setting of 0. Base
    // 10 has no setting here, so its 70 and 60 are judged against the rating of 63. Base 13 passes
    // with every rating at 0.
    const struct {
        int base;
        double ib, insur, incc, calibre, declasse;
        uint8_t etat;
    } rows[] = {
        {2, 50, 63, 630, 63, 63, 0},  {2, 70, 63, 630, 63, 63, 8}, {2, 50, 0, 630, 63, 63, 8},
        {1, 50, 50, 500, 63, 50, 0},  {10, 70, 0, 0, 63, 0, 8},    {10, 60, 0, 0, 63, 0, 0},
        {7, 50, 0, 63, 63, 0, 0},     {7, 70, 0, 63, 63, 0, 8},    {13, 500, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(VerifReglageProtForcee(*window, r.base, 0, 1, 1, r.ib, r.insur, r.incc, r.calibre, r.declasse, 0), r.etat)
            << r.base << " Ib " << r.ib;
    // These three calls repeat the row of 70 A against 63 A that gave 8, with one argument changed
    // in each.
    EXPECT_EQ(VerifReglageProtForcee(*window, 2, 0, 2, 1, 70, 63, 630, 63, 63, 0), 0) << "thermal upstream";
    EXPECT_EQ(VerifReglageProtForcee(*window, 2, 4, 1, 1, 70, 63, 630, 63, 63, 0), 4) << "a state already set";
    EXPECT_EQ(VerifReglageProtForcee(*window, 2, 0, 1, 1, 70, 63, 630, 63, 63, 3), 0) << "out of catalogue";
}

TEST_F(CalcErrors, OverloadSettingAgainstTheConductorsAndTheNeutralBlock)
{
    // A breaker set at 63 A on conductors that carry 60 A, with the tolerance of the options.
    auto circuit = [] {
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 16);
        rec.DataSais.ProtBase = 2;
        rec.DataSais.Longueur = 50;
        rec.IsCalcSI = true;
        rec.PosThermique = 1;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.DataForc.INSUR = 63;
        rec.DataForc.ProtCalibre = 63;
        rec.DataResult.IrthMax = 60;
        rec.KDeclFus = 1;
        rec.DataSais.TypeHarmoniq = 1;
        return rec;
    };
    can().VerifPENSurch = false;
    // At 5 % the limit is 60 × 1.05 = 63, which a setting of 63 just meets; at 0 % it fails.
    // Position 2 and an admissible current of 0 both leave the state alone.
    const struct {
        uint8_t tolerance;
        float irthMax;
        int position;
        uint8_t etat;
    } rows[] = {{0, 60, 1, 8}, {5, 60, 1, 0}, {0, 63, 1, 0}, {0, 60, 2, 0}, {0, 0, 1, 0}};
    for (const auto& r : rows) {
        TRecCir rec = circuit();
        window->FOptCalc.OptCalcCab.TolInSurch = r.tolerance;
        rec.DataResult.IrthMax = r.irthMax;
        rec.PosThermique = uint8_t(r.position);
        VerifReglageSurcharge(*window, rec);
        EXPECT_EQ(rec.DataResult.EtatCir, r.etat) << int(r.tolerance) << " % " << r.irthMax << " A pos " << r.position;
    }
    // With the tolerance back at 0, 63 A on 60 A would give 8 again, so the zeros below come from
    // the position and from IsCalcSI.
    window->FOptCalc.OptCalcCab.TolInSurch = 0;
    TRecCir rec = circuit();
    rec.PosThermique = 3;
    VerifReglageSurcharge(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 0) << "the fed board's device protects the overload";
    rec = circuit();
    rec.IsCalcSI = false;
    VerifReglageSurcharge(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 0) << "no overload computed";

    // Third-harmonic neutral protected by its own block: the block's rating against the neutral's I2.
    rec = circuit();
    // 80 A covers the phases' setting of 63 A, which leaves the neutral block as the cause of the
    // 8: its 63 A falls short of 80 A, while a block of 80 A passes.
    rec.DataResult.IrthMax = 80;
    rec.DataSais.TypeHarmoniq = 3;
    rec.CtrlX1.ProtNeutre = 4;
    rec.ConfHarmoV5.I2ProtNe = 116; // 80 A by the breaker's 1.45
    rec.ConfHarmoV5.CalBlocCoupure = 63;
    can().ProtFictiveCir = 2;
    VerifReglageSurcharge(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 8);
    rec.DataResult.EtatCir = 0;
    rec.ConfHarmoV5.CalBlocCoupure = 80;
    VerifReglageSurcharge(*window, rec);
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
}

} // namespace
} // namespace fer::calctest
