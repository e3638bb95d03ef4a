/*
 * Runs the protection step on a prepared circuit with the shipped catalogues, and checks what it
 * leaves both in the circuit and in the window's calculation record. The order matters: the
 * upstream object, the board and the circuit are set up, the circuit's files are loaded, the step
 * chooses a device, and the results are then copied as the section sizing does. The tests alter
 * that ready circuit, its upstream board or the pending error code and run the step again. Others
 * call the advice on single-phase faults or the clearing times on the device chosen.
 */
#include "calcrules/tests/calc_fixture.h"

#include "catalogues/cable_results.h"
#include "calculation/c_amont.h"
#include "services/folders.h"
#include "sizing/device_files_check.h"
#include "sizing/protection_step.h"
#include "sizing/clearing_time.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"
#include "protection/choice_context.h"
#include "protection/magnetic_tolerances.h"
#include "protection/pole_arrangements.h"
#include "records/switch_record.h"

namespace fer::calctest {
namespace {

// A 50 A three-phase circuit on a modular breaker of the shipped catalogue,
// chosen by the protection step.
class ProtectionStepResults : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        // The upstream object has to exist before its fields are set, here and in the tests that
        // change its options.
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FOptCalc.OptCalcProt.AutomatProt = true;
        TRecTab td1 = TnBoard("TD1", "");
        fer().Amont = TTRec::from(td1);
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.DataSais.ProtUC = 1;
        rec.DataSais.Longueur = 50;
        rec.IsCalcSI = rec.IsCalcCI = rec.IsCalcCC = true;
        rec.IsVerifIcu = true;
        rec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = 4;
        rec.CirConformite.ColPdCIT = 4;
        rec.CirConformite.ColPdC1TN = 3;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.IkMaxChoixProt = 4.34f;
        // Loads the files for the kind and names set above, so a test that changes either must
        // call it again before the step. A failure here is fatal in SetUp and keeps the test body
        // from running.
        ASSERT_TRUE(MajFichiersProtCir(*window, rec));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    // The step, then the copy of the results the section sizing makes.
    void StepThenCopy()
    {
        // The arrangements and codes filled by the step are local to this helper; a test that
        // needs them calls the step itself. A failed assertion leaves the helper before the copy
        // but does not stop the calling test, whose own checks still run.
        TChampPoles poles{};
        std::bitset<256> codes;
        ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes))
            << "error " << window->FRecCan.IErrDon << " " << shown.join(" | ").toStdString();
        CopieResultatsCable(*window, rec);
    }
    QString saved;
    TRecCir rec{};
};

TEST_F(ProtectionStepResults, TheChosenDeviceSurvivesTheCopyOfTheResults)
{
    StepThenCopy();
    // The design current of 50 A leads to the 50 A device, with a thermal setting of 50 and a
    // short-circuit setting of 500, ten times the rating. These are read after the copy, which
    // must not replace them with stale or empty results.
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    EXPECT_DOUBLE_EQ(rec.DataForc.ProtCalibre, 50);
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 50);
    EXPECT_NEAR(rec.DataForc.INCC, 500, 1e-3);
    EXPECT_NEAR(window->FRecCan.protXCalibre, 50, 1e-9) << "the calculation record holds the chosen device";
}

TEST_F(ProtectionStepResults, AForcedDeviceKeepsItsOwn)
{
    StepThenCopy(); // the device chosen, then forced as it stands
    rec.DataForc.ProtecForce = true;
    // The first run's rating and setting are wiped from the calculation record, so the second run
    // cannot pass by finding them there. The forced circuit must still hold 50 for both.
    window->FRecCan.protXCalibre = 0;
    window->FRecCan.INSURX = 0;
    StepThenCopy();
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    EXPECT_DOUBLE_EQ(rec.DataForc.ProtCalibre, 50);
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 50);
    EXPECT_TRUE(rec.DataForc.ProtecForce);
}

TEST_F(ProtectionStepResults, ASwitchCircuitTakesASwitch)
{
    rec.DataSais.ProtBase = 11;
    rec.CtrlX1.FicConst.setText("DiziInter.itr");
    // The reference is emptied so that the one found afterwards comes from the switch file. The
    // switch must carry at least the 50 A design current, and its rating is also written as that
    // of the breaking unit.
    rec.DataForc.RefInterne.setText(QString());
    ASSERT_TRUE(MajFichiersProtCir(*window, rec));
    StepThenCopy();
    EXPECT_FALSE(rec.DataForc.RefInterne.text().isEmpty());
    EXPECT_GE(rec.DataForc.ProtCalibre, 50) << rec.DataForc.RefInterne.text().toStdString();
    EXPECT_FLOAT_EQ(rec.ConfHarmoV5.CalBlocCoupure, float(rec.DataForc.ProtCalibre));
}

TEST_F(ProtectionStepResults, TheChoiceReadsTheUpstreamFaultCurrents)
{
    TRecTab td1 = TnBoard("TD1", "");
    // The board's currents are in amperes and the circuit's maximum in kA. The two values differ
    // so that the result shows which was read: 9000 gives 9.0 for this single-phase circuit, where
    // the three-phase one would give 12.
    TTabNSData ns = td1.NSData;
    ns.ICCMaxTabTriN = 12000;
    ns.ICCMaxTabMonoN = 9000;
    td1.NSData = ns;
    fer().Amont = TTRec::from(td1);
    rec.DataSais.CabContenu = TContenu::tcPNT;
    rec.DataResult.IBC = 16;
    rec.DataResult.ICCMaxAm = 0;
    StepThenCopy();
    EXPECT_NEAR(rec.DataResult.ICCMaxAm, 9.0, 0.01) << "the single-phase maximum at the origin of a single-phase circuit (kA)";
    window->FAmont->FData.IsAlimVariatA = true; // behind a drive nothing upstream counts
    // Given a value beforehand so that the zero below shows the step clearing it. The upstream
    // maximum still holds 9 from the run above and must be cleared as well.
    rec.IpAmont = 5;
    StepThenCopy();
    EXPECT_EQ(rec.DataResult.ICCMaxAm, 0);
    EXPECT_EQ(rec.IpAmont, 0);
}

TEST_F(ProtectionStepResults, TheArrangementsAndTolerancesOfTheChosenBreaker)
{
    TChampPoles poles{};
    std::bitset<256> codes;
    ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes)) << "error " << can().IErrDon;
    const TChoiceContext ctx(*window);
    // Reads the chosen breaker straight from the catalogue, with the circuit's own columns and
    // contents, to have values to compare with the step's results.
    const TDonDisjCir d = ctx.Breaker("DiziModulaires.dmi", 0, 2, rec.CirConformite.ColPdCNominal,
                                      rec.CirConformite.ColPdCIT, rec.CirConformite.ColPdC1TN, TTabOptions{},
                                      rec.DataSais.CabContenu, rec.DataForc.RefInterne.text(), false);
    ASSERT_GT(d.Calibre, 0) << rec.DataForc.RefInterne.text().toStdString();
    // The arrangements left are those of the allowed list the breaker offers.
    std::bitset<256> offered;
    // The pole flags are read from 1 to 8, while the function that turns a flag into an
    // arrangement code counts from 0.
    for (int i = 0; i < 8; ++i)
        if (d.Poles.at(i + 1))
            offered.set(PoleCodeOfFlag(i));
    std::bitset<256> expected;
    // A zero is an empty place in the allowed list and has no code. What remains is the codes both
    // allowed and offered.
    for (int i = 1; i <= 8; ++i)
        if (const uint8_t c = poles.at(i); c != 0 && offered.test(c))
            expected.set(c);
    EXPECT_EQ(codes, expected);
    EXPECT_TRUE(codes.test(rec.CtrlX1.ProtNeutre));
    EXPECT_DOUBLE_EQ(can().TolIDisj, GetCoefTolMagEx(can().DefVar, d.TolInst, d.Technologie));
    EXPECT_DOUBLE_EQ(can().TolCCDisj, GetCoefTolMagEx(can().DefVar, d.Tolerance_CC, d.Technologie));
    EXPECT_EQ(can().DataProtAmTabN.NoAssoAm, d.NoCDI);
    EXPECT_EQ(can().DataProtAmTabS.NoAssoAm, d.NoCDI);
    EXPECT_DOUBLE_EQ(rec.CtrlX1.Icn, double(d.Icn)) << "three-phase: the breaker's Icn";

    // A device taken as entered leaves the whole allowed list to the conductor sizing.
    rec.CtrlX1.ModeChoixProtec = 3;
    // A value put in by hand, so that the step would be caught replacing it with the breaker's
    // own.
    rec.CtrlX1.Icn = 1.5;
    ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    // This is the expected set from above without the test on what the breaker offers.
    std::bitset<256> all;
    for (int i = 1; i <= 8; ++i)
        if (const uint8_t c = poles.at(i); c != 0)
            all.set(c);
    EXPECT_EQ(codes, all);
    EXPECT_DOUBLE_EQ(rec.CtrlX1.Icn, 1.5) << "a hand-chosen device keeps its own";
}

TEST_F(ProtectionStepResults, AHandChosenDeviceKeepsItsArrangementWhenTheListHoldsIt)
{
    StepThenCopy();
    TChampPoles poles{};
    std::bitset<256> codes;
    // Fills this test's own arrangement list, from which another choice is picked below.
    ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    // An arrangement of the list other than its first one.
    uint8_t other = 0;
    // Takes the first filled place that differs from place 1. The assertion after the loop stops
    // the test if the list has no second arrangement, since the case would then prove nothing.
    for (int i = 2; i <= 8 && other == 0; ++i)
        if (poles.at(i) != 0 && poles.at(i) != poles.at(1))
            other = poles.at(i);
    ASSERT_NE(other, 0);
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.CtrlX1.ProtNeutre = other;
    ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    EXPECT_EQ(rec.CtrlX1.ProtNeutre, other);
    // Chosen automatically, the circuit starts again from the list's first one.
    rec.CtrlX1.ModeChoixProtec = 0;
    // Zeroed so that the arrangement found afterwards has to come from the list.
    rec.CtrlX1.ProtNeutre = 0;
    ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    EXPECT_EQ(rec.CtrlX1.ProtNeutre, poles.at(1));
}

TEST_F(ProtectionStepResults, ACodeFiftyLeftBeforeTheChoiceStillLetsTheSizingGoOn)
{
    // Code 50 (a notice of the preparation) lets the step pass and is cleared.
    can().IErrDon = 50;
    TChampPoles poles{};
    std::bitset<256> codes;
    EXPECT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    EXPECT_EQ(can().IErrDon, 0);
    // A code of the preparation's failures stops it before any choice.
    can().IErrDon = 123;
    // Emptied so that any choice made after all would show as a reference. The code itself must
    // stay for the caller to read, unlike 50.
    rec.DataForc.RefInterne.setText(QString());
    EXPECT_FALSE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes));
    EXPECT_EQ(can().IErrDon, 123);
    EXPECT_TRUE(rec.DataForc.RefInterne.text().isEmpty());
}

// A step stopped before its choice (here a design current the consumption
// cannot give) leaves the circuit without the device a previous calculation
// chose: the stages after it read none. A forced device stays.
TEST_F(ProtectionStepResults, AStepStoppedBeforeItsChoiceLeavesNoDeviceOfAnEarlierRun)
{
    StepThenCopy();
    ASSERT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "chosen by the program");
        // Each pass works on its own copy, so clearing the device in the first pass leaves DZC50
        // for the forced one.
        TRecCir again = rec;
        again.DataForc.ProtecForce = forced;
        InitResultatsCir(*window, again); // the circuit's start
        can().IErrDon = 27;
        TChampPoles poles{};
        std::bitset<256> codes;
        EXPECT_FALSE(VerifDDRCoordination(*window, again, poles, 0, 1, codes));
        // The unforced circuit loses its reference, and its rating and settings go to 0. The
        // forced one keeps DZC50 with 50, 50 and 500. The calculation record names no device in
        // either pass.
        EXPECT_EQ(again.DataForc.RefInterne.text(), forced ? QStringLiteral("DZC50") : QString());
        EXPECT_DOUBLE_EQ(again.DataForc.ProtCalibre, forced ? 50 : 0);
        EXPECT_FLOAT_EQ(again.DataForc.INSUR, forced ? 50 : 0);
        EXPECT_NEAR(again.DataForc.INCC, forced ? 500 : 0, 1e-3);
        EXPECT_TRUE(window->FRecCan.ProtXRefInterne.isEmpty()) << "nor does the calculation record";
    }
}

TEST_F(ProtectionStepResults, SinglePhaseFaultAboveTheThreePhaseOne)
{
    // The %1 is completed by a full stop, or by the mention of the manufacturer's coordination
    // tables when that option is on.
    const QString breaker = QStringLiteral("Ik Mono est > à Ik Tri.\rVérifiez dans la fiche de la protection que Icu "
                                           "sous Uo est ≥ à Ik Mono%1\rSi cette condition n'est pas remplie, "
                                           "sélectionnez un autre disjoncteur dans la liste.");
    TDonDisjCir d{};
    d.PdcNomUo = 6;
    can().ProtXRefInterne = "DZC50";
    // The single-phase current is passed in amperes and compared with values in kA. 7000 is 7 kA,
    // above both the 5 of the three-phase fault and the 6 the breaker can break under Uo, so the
    // advice appears. 5500 exceeds 5 but not 6, and 4000 does not exceed 5, so both stay silent.
    rec.DataResult.ICCMaxAm = 5; // kA
    const struct {
        TContenu contents;
        double ik1; // A
        bool coord;
        QString text;
    } rows[] = {
        {TContenu::tc3PNT, 7000, false, breaker.arg(".")},
        {TContenu::tc3PNT, 7000, true, breaker.arg(", ou qu'il y a coordination dans les tables fabricant.")},
        {TContenu::tc3PNT, 5500, false, QString()}, // Icu under Uo covers it
        {TContenu::tc3PNT, 4000, false, QString()}, // not above the three-phase current
        {TContenu::tcPNT, 7000, false, QString()},  // a single-phase circuit
    };
    for (const auto& r : rows) {
        shown.clear();
        rec.DataSais.CabContenu = r.contents;
        window->FOptCalc.OptCalcProt.AvecCoord = r.coord;
        ConseilIkMonoTri(*window, rec, r.ik1, d);
        // A dialog shows the text's first line as its instruction line.
        EXPECT_EQ(shown.isEmpty() ? QString() : QString(shown.first()).replace("\r\n", "\r"), r.text) << r.ik1;
    }
    shown.clear();
    can().ProtXRefInterne.clear();
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    ConseilIkMonoTri(*window, rec, 7000, d);
    EXPECT_TRUE(shown.isEmpty()) << "no device chosen";
}

TEST_F(ProtectionStepResults, ASwitchsMakingCapacityAgainstTheSinglePhasePeak)
{
    rec.DataSais.ProtBase = 11;
    rec.CtrlX1.FicConst.setText("DiziInter.itr");
    rec.DataForc.RefInterne.setText(QString());
    ASSERT_TRUE(MajFichiersProtCir(*window, rec));
    StepThenCopy();
    ASSERT_FALSE(rec.DataForc.RefInterne.text().isEmpty());
    TDtaCons& dta = *can().DtaCons;
    TTypInter* s = nullptr;
    // Finds the switch by its trimmed reference, counting from 1, and takes an editable record so
    // that each row below can give it another making capacity.
    for (int n = 1; n <= dta.Int.nb; ++n)
        if (dta.Int.At(n)->RefInterne.text().trimmed() == rec.DataForc.RefInterne.text().trimmed())
            s = EditRecord(dta.Int, n);
    ASSERT_NE(s, nullptr);
    window->FOptCalc.OptCalcProt.VerifPdFInter = true;
    can().ProtXRefInterne = rec.DataForc.RefInterne.text();
    rec.DataResult.ICCMaxAm = 5;
    rec.CirConformite.ColPdCNominal = 4; // 400 V: the third value, under 240 V
    const struct {
        double icm240, peakKA;
        bool warned;
    } rows[] = {{10, 9, false}, {10, 11, true}, {0, 1, true} /* not given */, {254, 1, true} /* not given */};
    // A making capacity of 10 kA covers a peak of 9 but not one of 11. With 0 or 254 the capacity
    // counts as not given, and a peak of just 1 kA is enough for the warning.
    for (const auto& r : rows) {
        // The array is copied out, changed at one place and assigned back whole, so the other
        // voltages keep the catalogue's values.
        RangeArray<double, 1, 8> icm = s->Icm;
        icm.set(3, r.icm240);
        s->Icm = icm;
        TRecTab td1 = TnBoard("TD1", "");
        TICrete c = td1.ICrete;
        c.IpMonoN = float(r.peakKA * 1000);
        td1.ICrete = c;
        fer().Amont = TTRec::from(td1);
        shown.clear();
        // The breaker data is empty. The first row still stays silent with 7 kA, so a switch is
        // judged on its making capacity and not on a breaking capacity.
        ConseilIkMonoTri(*window, rec, 7000, TDonDisjCir{});
        EXPECT_EQ(!shown.isEmpty(), r.warned) << r.icm240 << " " << r.peakKA;
        if (r.warned && !shown.isEmpty()) {
            EXPECT_TRUE(shown.first().startsWith("Ip Mono est > à Ip Tri.")) << shown.first().toStdString();
        }
    }
}

TEST_F(ProtectionStepResults, AFuseSwitchKeepsItsFuseAndTakesASwitch)
{
    rec.DataSais.ProtBase = 7;
    rec.CtrlX1.FicConst.setText("DiziGG.fsb");
    // A fuse switch needs two catalogues: the fuse comes from the file set above and the switch
    // from this one. Both are named before the files are loaded.
    rec.CtrlX1.FicDTH.setText("DiziInter.itr");
    rec.DataForc.RefInterne.setText(QString());
    rec.DataResult.IBC = 40;
    TTabOptions o = window->FAmont->FOptionsDistr;
    o.LocDeclasstFus = 1;
    window->FAmont->FOptionsDistr = o;
    ASSERT_TRUE(MajFichiersProtCir(*window, rec));
    StepThenCopy();
    // The fuse, chosen with its switch, is the short-circuit setting; the
    // switch is the circuit's device and carries it.
    const double fuse = rec.DataForc.INCC;
    EXPECT_GE(fuse, 40);
    const QString sw = rec.DataForc.RefInterne.text().trimmed();
    ASSERT_FALSE(sw.isEmpty());
    const TDtaCons& dta = *can().DtaCons;
    const TTypInter* s = nullptr;
    // Stops at the first switch with the chosen reference. Its rating must be the circuit's and
    // must be no lower than the fuse's.
    for (int i = 1; i <= dta.Int.nb && !s; ++i)
        if (dta.Int.At(i)->RefInterne.text().trimmed() == sw)
            s = dta.Int.At(i);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(rec.DataForc.ProtCalibre, s->Calibre);
    EXPECT_GE(s->Calibre, fuse);
    // Its clearing times are those of the fuse, not of a fuse of the switch's rating.
    TRecCir fuseAlone = rec;
    // The copy differs from the circuit in its rating alone, which becomes the fuse's. Both times
    // are taken at ten times the fuse rating; equal results show that the clearing time follows
    // the fuse held in the short-circuit setting, whatever the rating of the switch.
    fuseAlone.DataForc.ProtCalibre = fuse;
    double tSwitch = 0, tFuse = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 10 * fuse, tSwitch));
    ASSERT_TRUE(GetTempsCoupureArc(*window, fuseAlone, kTempsProtCircuit, false, 10 * fuse, tFuse));
    EXPECT_DOUBLE_EQ(tSwitch, tFuse);
}

} // namespace
} // namespace fer::calctest
