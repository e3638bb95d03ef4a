#include "calcrules/tests/calc_fixture.h"

#include "catalogues/cable_results.h"
#include "calculation/c_amont.h"
#include "services/folders.h"
#include "sizing/device_files_check.h"
#include "sizing/protection_step.h"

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
        TChampPoles poles{};
        std::bitset<256> codes;
        ASSERT_TRUE(VerifDDRCoordination(*window, rec, poles, 0, 1, codes)) << "error " << window->FRecCan.IErrDon;
        CopieResultatsCable(*window, rec);
    }
    QString saved;
    TRecCir rec{};
};

TEST_F(ProtectionStepResults, TheChosenDeviceSurvivesTheCopyOfTheResults)
{
    StepThenCopy();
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
    rec.IpAmont = 5;
    StepThenCopy();
    EXPECT_EQ(rec.DataResult.ICCMaxAm, 0);
    EXPECT_EQ(rec.IpAmont, 0);
}

} // namespace
} // namespace fer::calctest
