/*
 * Checks the clearing time read from a protection's curves and the notices that the thermal stress
 * check draws from it. SetUp loads a breaker's curves into can(), where tests look at them or
 * blank some to stand for missing data. VerifContrainteThermiqueCond judges one conductor and
 * writes its notice into a text, while VerifContraintesThermiques judges the whole circuit and
 * warns through `shown`.
 */
#include "calcrules/tests/calc_fixture.h"

#include "services/folders.h"
#include "sizing/clearing_time.h"
#include "sizing/device_files_check.h"
#include "sizing/thermal_notices.h"

#include <cmath>
#include <vector>

namespace fer::calctest {
namespace {

// A C63 modular breaker of the shipped catalogue; its let-through curves
// taken away stand for a maker's breaker that comes without any.
class ThermalNotices : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.DataSais.AmeCable = 1;
        rec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
        rec.DataForc.RefInterne.setText("DZC63");
        rec.DataForc.ProtCalibre = 63;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        can().ProtFictiveCir = 2;
        // The device file, reference and ratings must be in the record before this call, and the
        // curves are loaded after it.
        ASSERT_TRUE(MajFichiersProtCir(*window, rec));
        ChargeCourbesProtCir(*window, rec);
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    // Blanks the energy and peak curves but leaves the time/current ones, so a clearing time can
    // still be read and only the limitation is missing.
    void SansCourbesDeLimitation()
    {
        can().DonCrbeI2t = TDataCourbe{};
        can().DonCrbeIp = TDataCourbe{};
    }
    QString saved;
    TRecCir rec{};
    // One entry for each complete run of reads, so that two runs can be compared whole.
    std::vector<std::vector<double>> times;
};

TEST_F(ThermalNotices, TheShippedCurveGivesTheClearingTime)
{
    double t = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 630, t));
    EXPECT_NEAR(t, 0.100, 0.0005) << "10 In on the C curve";
    EXPECT_NE(can().DonCrbeTCMax.Num, 0);
    EXPECT_GT(can().DonCrbeI2t.Num, 0) << "its let-through energy and peak curves ship";
    EXPECT_GT(can().DonCrbeIp.Num, 0);
}

TEST_F(ThermalNotices, EachProtectionReadsItsOwnCurves)
{
    double t63 = 0, t32 = 0, again = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 630, t63));
    // Same device file as the C63, so only the device changes. 630 A is 630 / 32 = 19.7 In here
    // against 10 In on the C63, hence the shorter time.
    TRecCir c32 = rec;
    c32.DataForc.RefInterne.setText("DZC32");
    c32.DataForc.ProtCalibre = 32;
    c32.DataForc.INSUR = 32;
    c32.DataForc.INCC = 320;
    ASSERT_TRUE(GetTempsCoupureArc(*window, c32, kTempsProtCircuit, false, 630, t32));
    EXPECT_LT(t32, t63) << "about 20 In on the 32 A breaker";
    // A fuse of another device file loads another curve file in between.
    TRecCir fuse = rec;
    fuse.DataSais.ProtBase = 7;
    fuse.CtrlX1.FicConst.setText("DiziGG.fsb");
    fuse.DataForc.RefInterne.setText(QString());
    fuse.DataForc.ProtCalibre = 63;
    fuse.DataForc.INCC = 63; // a fuse's rating
    ASSERT_TRUE(MajFichiersProtCir(*window, fuse));
    double tFuse = 0;
    EXPECT_TRUE(GetTempsCoupureArc(*window, fuse, kTempsProtCircuit, false, 630, tFuse));
    EXPECT_NE(tFuse, t63);
    // The C63 is read again after the C32 and the fuse. Exact equality shows that neither left its
    // curves behind for it.
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 630, again));
    EXPECT_DOUBLE_EQ(again, t63);
}

TEST_F(ThermalNotices, WhileTheLookUpsAreKeptEachDeviceStillReadsItsOwnCurves)
{
    // The same reads without and with the look-ups kept give the same times.
    TRecCir c32 = rec;
    c32.DataForc.RefInterne.setText("DZC32");
    c32.DataForc.ProtCalibre = 32;
    TRecCir fuse = rec;
    fuse.DataSais.ProtBase = 7;
    fuse.CtrlX1.FicConst.setText("DiziGG.fsb");
    fuse.DataForc.RefInterne.setText(QString());
    fuse.DataForc.ProtCalibre = 63;
    fuse.DataForc.INCC = 63;
    TRecCir fuse40 = fuse;
    // Only INCC differs from the other fuse, so a kept look-up that ignored it would return the 63
    // A time for the 40 A fuse.
    fuse40.DataForc.INCC = 40;
    const auto reads = [&] {
        std::vector<double> t;
        // The C63 comes before and after the C32. The list thus holds C63 at 0 to 2, C32 at 3 to
        // 5, C63 again at 6 to 8, then the two fuses at 9 and 10.
        for (TRecCir* r : {&rec, &c32, &rec}) {
            ASSERT_TRUE(MajFichiersProtCir(*window, *r));
            for (const double i : {200.0, 630.0, 2000.0}) {
                double s = 0;
                EXPECT_TRUE(GetTempsCoupureArc(*window, *r, kTempsProtCircuit, false, i, s));
                t.push_back(s);
            }
        }
        // Another device file loaded into memory in between.
        for (TRecCir* r : {&fuse, &fuse40}) {
            ASSERT_TRUE(MajFichiersProtCir(*window, *r));
            double s = 0;
            EXPECT_TRUE(GetTempsCoupureArc(*window, *r, kTempsProtCircuit, false, 630, s));
            t.push_back(s);
        }
        times.push_back(t);
    };
    reads();
    {
        // Look-ups are kept for as long as this object lives, so the block limits them to the
        // second run.
        const TTempsCoupureScope kept;
        reads();
    }
    // An ASSERT that fails inside the lambda leaves only the lambda, before its push_back. This
    // count then stops the test before times is indexed.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], times[1]);
    EXPECT_NE(times[0][0], times[0][3]) << "C63 and C32 at 200 A";
    EXPECT_NE(times[0][9], times[0][10]) << "a 63 A and a 40 A fuse";
}

TEST_F(ThermalNotices, LimitationMissingOnAConductorThatDoesNotWithstandTheEnergy)
{
    SansCourbesDeLimitation();
    window->FOptCalc.OptCalcProt.AvecLim = true;
    // E = 630² × 0.1 = 3.97e4 A²s; 1.5 mm² withstands (115 × 1.5)² = 2.98e4, 2.5 mm² 8.27e4.
    const struct {
        double section;
        bool notice;
    } rows[] = {{1.5, true}, {2.5, false}};
    for (const auto& r : rows) {
        QString text;
        VerifContrainteThermiqueCond(*window, rec, 1, text, kCondPhase, r.section, 630);
        EXPECT_EQ(text.isEmpty(), !r.notice) << r.section;
        if (r.notice) {
            EXPECT_EQ(text, "Contrainte thermique: La courbe de limitation est absente: Aucune limitation n'a été "
                            "appliquée.");
        }
    }
    // Starts filled, so that a call returning without touching the text would be seen.
    QString text = "stale";
    VerifContrainteThermiqueCond(*window, rec, 1, text, kCondPhase, 1.5, 0);
    EXPECT_TRUE(text.isEmpty()) << "no current: cleared";
}

TEST_F(ThermalNotices, ASectionSizedByTheShortCircuitCriterionIsNotedEvenWhenItWithstands)
{
    // With its let-through curve nothing is missing to note.
    window->FOptCalc.OptCalcProt.AvecLim = true;
    // The criterion alone brings no notice: a limitation curve must also be missing, and here both
    // are still loaded.
    rec.DataResult.Critere.setText(QStringLiteral("#1"));
    QString withCurve;
    VerifContrainteThermiqueCond(*window, rec, 1, withCurve, kCondPhase, 2.5, 630);
    EXPECT_TRUE(withCurve.isEmpty()) << withCurve.toStdString();
    SansCourbesDeLimitation();
    // 2.5 mm² withstands the 3.97e4 A²s; the criterion "#1" (short circuit) still asks for the notice.
    const struct {
        // The mark counts wherever "#1" stands without another digit after it: "#1!" and "#3-#1"
        // have it, "#12" and "#10" do not, and "#12#1" has it through its second part.
        const char* critere;
        bool notice;
    } rows[] = {{"", false}, {"#1", true}, {"#1!", true}, {"#3-#1", true}, {"#12", false}, {"#10", false},
                {"#2-#1", true}, {"#2", false}, {"#23#1", true}, {"#12#1", true}, {"1#1", true}, {"#", false}};
    for (const auto& r : rows) {
        rec.DataResult.Critere.setText(QString::fromUtf8(r.critere));
        QString text;
        VerifContrainteThermiqueCond(*window, rec, 1, text, kCondPhase, 2.5, 630);
        EXPECT_EQ(text.isEmpty(), !r.notice) << r.critere;
    }
}

TEST_F(ThermalNotices, AnUnreadableTimeTakesTheMissingCurveBranch)
{
    rec.DataForc.RefInterne.setText("NOPE");
    // Needed again after the change of reference, as SetUp loaded the curves of the C63.
    ChargeCourbesProtCir(*window, rec);
    window->FOptCalc.OptCalcProt.AvecLim = false;
    QString text;
    // 240 mm² would withstand (115 × 240)² = 7.6e8 A²s, far above the 3.97e4 of the C63 at this
    // current, so the notice comes from the missing time and not from the stress.
    VerifContrainteThermiqueCond(*window, rec, 1, text, kCondPhase, 240, 630);
    EXPECT_EQ(text, "Contrainte thermique: La courbe temps/courant est absente.") << "even a large section";
}

TEST_F(ThermalNotices, NoticesOfTheCircuitEndWithTheHelpWarning)
{
    SansCourbesDeLimitation();
    window->FOptCalc.OptCalcProt.AvecLim = true;
    rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
    rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 1.5;
    // The circuit check is given no current and takes it from the record. At the same 630 A, 1.5
    // mm² falls short and 2.5 mm² withstands, as in the single-conductor test.
    rec.CtrlX1.ICC3 = 630;
    VerifContraintesThermiques(*window, rec);
    EXPECT_TRUE(shown.contains("Vérifier le temps de fonctionnement ou la limitation du dispositif de protection."));
    shown.clear();
    rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 2.5;
    VerifContraintesThermiques(*window, rec);
    // No conductor has a notice, so the closing warning must not come alone.
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace fer::calctest
