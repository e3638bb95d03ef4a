#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "sizing/circuit_preparation.h"
#include "records/rec_kan.h"
#include "sizing/calc_errors.h"
#include "sizing/device_files_check.h"

#include <cstring>

namespace fer::calctest {
namespace {

class Preparation : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.ProtBase = 2;
        rec.DataSais.AmeCable = 1;
        rec.DataSais.Longueur = 100;
    }
    bool Prepare()
    {
        TModePol mode = rec.DataSais.CabMode;
        return PrepareDimensionnementCir(*window, rec, mode);
    }
    TRecCir rec{};
};

TEST_F(Preparation, ALockedSizedCircuitComesBackByteForByte)
{
    rec.DataSais.Verrou = true;
    rec.DataResult.EtatCir = 0;
    rec.DataSais.AmeCable = 0;
    rec.DataSais.TypeHarmoniq = 3;
    rec.DataSais.CabContenu = TContenu::tc3P;
    rec.DataForc.NBCPH = 2;
    rec.DataForc.NBCPHForce = true;
    rec.CirConformite.IrthForce = 63;
    const TRecCir before = rec;
    Prepare();
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
    EXPECT_TRUE(shown.isEmpty()) << "no finding on a kept circuit";

    rec.DataResult.EtatCir = 16;
    Prepare();
    EXPECT_EQ(rec.DataSais.TypeHarmoniq, 1) << "a locked circuit in state 16 is prepared";
    EXPECT_FLOAT_EQ(rec.CirConformite.IrthForce, 0);

    rec.DataForc.NBCPH = 0;
    EXPECT_FALSE(Prepare()) << "locked without phase conductors";
}

TEST_F(Preparation, ForcedParallelCablesOfAMultiCoreCable)
{
    const struct {
        TModePol mode;
        bool deux;
        int16_t ph, n, pe, ePh, eN, ePe;
    } rows[] = {{TModePol::MULTI, false, 2, 3, 1, 3, 3, 3},
                {TModePol::MULTI_et_T, false, 2, 3, 1, 3, 3, 1},
                {TModePol::MULTI, true, 2, 3, 1, 2, 3, 1}};
    for (const auto& r : rows) {
        rec.DataSais.CabMode = r.mode;
        rec.IsDeuxConParPole = r.deux;
        rec.DataForc.NBCPHForce = true;
        rec.DataForc.NBCPH = r.ph;
        rec.DataForc.NBCN = r.n;
        rec.DataForc.NBCPE = r.pe;
        Prepare();
        EXPECT_EQ(rec.DataForc.NBCPH, r.ePh) << int(r.mode) << r.deux;
        EXPECT_EQ(rec.DataForc.NBCN, r.eN) << int(r.mode) << r.deux;
        EXPECT_EQ(rec.DataForc.NBCPE, r.ePe) << int(r.mode) << r.deux;
    }
}

TEST_F(Preparation, LoopCircuitsAndFuseDeratingStopThePreparation)
{
    rec.CirBoucle = true;
    rec.DataSais.Dist1erRecep = 60;
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(shown.value(0), "La distance du 1ier récepteur doit être inférieure à la demi longueur de la boucle.");
    rec.DataSais.Dist1erRecep = 50;
    EXPECT_TRUE(Prepare());
    rec.CirBoucle = false;

    rec.DataSais.ProtBase = 18;
    rec.KDeclFus = 0.004f;
    EXPECT_FALSE(Prepare());
    EXPECT_EQ(rec.DataResult.EtatCir, 16);
    rec.KDeclFus = 0.006f;
    rec.DataResult.EtatCir = 0;
    EXPECT_TRUE(Prepare());
}

TEST_F(Preparation, UnknownProtectionAndMissingFiles)
{
    rec.DataSais.ProtBase = 0;
    Prepare();
    EXPECT_EQ(can().IErrDon, 51);
    EXPECT_TRUE(shown.contains("Erreur, protection inconnue (C51)"));
    rec.DataSais.ProtBase = 2;
    rec.CtrlX1.FicConst.setText("../../etc/x.dmi");
    Prepare();
    EXPECT_EQ(can().IErrDon, 123) << "a name with a folder part is never read";
}

TEST(DeviceFiles, ExtensionsByProtectionBase)
{
    const struct {
        int base;
        const char* file;
        bool inter, ok;
    } rows[] = {{1, "GEN.DUG", false, true},  {2, "mod.dmd", false, true},  {2, "mod.dug", false, false},
                {7, "gg.fsb", false, true},   {7, "gg.fsb", true, false},   {7, "inter.itr", true, true},
                {15, "any.xyz", false, true}, {19, "gr.fgr", false, true},  {6, "dma.dst", false, true}};
    for (const auto& r : rows)
        EXPECT_EQ(VerifExtensionFichierProt(r.base, r.file, r.inter), r.ok) << r.base << " " << r.file;
}

TEST_F(Preparation, DeviceFilesOfACircuit)
{
    if (!can().DtaCons)
        can().DtaCons = std::make_shared<TDtaCons>();
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.CtrlX1.FicConst.setText("../x.dmi");
    EXPECT_TRUE(MajFichiersProtCir(*window, rec)) << "out of catalogue: nothing loaded";
    rec.CtrlX1.ModeChoixProtec = 0;
    EXPECT_FALSE(MajFichiersProtCir(*window, rec));
    EXPECT_EQ(can().DtaCons->Pdj.nb, 0);
    rec.DataSais.ProtBase = 12;
    EXPECT_TRUE(MajFichiersProtCir(*window, rec)) << "a disconnector loads nothing";
}

TEST_F(Preparation, ATrunkingOfLengthZeroIsNotChosen)
{
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.LongKan = 0;
    fer().Aval = TTRec::from(k);
    can().IErrDon = 0;
    bool done = true;
    EXPECT_EQ(PrepareChoixCana(*window, rec, done), 0);
    EXPECT_FALSE(done);
    EXPECT_EQ(can().IErrDon, 77);
    EXPECT_EQ(TexteErreurCircuit(*window, 77), "La longueur de la canalisation préfabriquée est nulle ! (K4)");
}

} // namespace
} // namespace fer::calctest
