#include "calc_fixture.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"

namespace fer::calctest {
namespace {

class OverloadPosition : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FAmont->FData.ProtA = 1;
        window->FAmont->FData.ProtSurchA = 1;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtUC = 1;
    }
    TDonAmont& amont() { return window->FAmont->FData; }
    TRecCir rec{};
};

TEST_F(OverloadPosition, UpstreamOverloadProtection)
{
    EXPECT_TRUE(ChercheProtSurchargeAmont(*window, rec, false, true));
    amont().ProtA = 11;
    amont().ProtSurchA = 11;
    EXPECT_FALSE(ChercheProtSurchargeAmont(*window, rec, false, true));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Aucune protection contre les surcharges"));
    EXPECT_FALSE(ChercheProtSurchargeAmont(*window, rec, false, false));
    EXPECT_EQ(shown.size(), 1) << "neither dialog nor log";
}

TEST_F(OverloadPosition, DefaultPositionsByBaseAndReceiver)
{
    rec.DataSais.ProtBase = 1;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 1);
    EXPECT_TRUE(shown.isEmpty());
    rec.DataSais.ProtBase = 11;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 2) << "a switch: upstream";
    rec.DataSais.ProtBase = 15;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 3) << "integrated in the receiver";
    rec.DataSais.TypRecepteur = 6;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 2);
    amont().ProtA = 12;
    amont().ProtSurchA = 12;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 3);
    EXPECT_TRUE(shown.last().contains("sera assurée par la protection thermique en Aval"));
    rec.CirVariateur = true;
    amont().IsAlimVariatA = true;
    rec.IsCalcCC = true;
    rec.DataSais.ProtBase = 18;
    rec.KDeclFusForc = true;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 5);
    EXPECT_FALSE(rec.IsCalcCC);
    EXPECT_FALSE(rec.KDeclFusForc);
}

TEST_F(OverloadPosition, ImpossiblePositionsAreCorrected)
{
    std::bitset<256> s;
    rec.DataSais.ProtBase = 1;
    rec.PosThermique = 0;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 1);
    EXPECT_TRUE(s.test(2) && s.test(4) && s.test(5) && s.test(0) && s.test(6) && !s.test(1) && !s.test(3));
    rec.PosThermique = 4;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 1);

    rec.DataSais.ProtBase = 15;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 2) << "an upstream device with overload protection";
    EXPECT_FALSE(s.test(2));
    amont().ProtSurchA = 12;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 3);
    rec.DataSais.ProtBase = 10;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 4);
    rec.StyleSpec = 2;
    rec.PosThermique = 5;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5) << "style 2 may take the drive position";
    amont().PosTherVariatA = 3;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5);
    rec.PosThermique = 2;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5) << "2 is the drive's here: 5 instead";
}

TEST_F(OverloadPosition, UpstreamDriveCurrentTakenAsOverloadSetting)
{
    rec.DataSais.ProtBase = 15;
    rec.StyleSpec = 2;
    rec.PosThermique = 2;
    amont().IBVariatA = 42;
    amont().InSurSurchA = 63;
    amont().PosTherVariatA = 3;
    EXPECT_TRUE(ProtThermiqueAmontApplicable(*window, rec));
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 42);
    amont().PosTherVariatA = 1;
    EXPECT_TRUE(ProtThermiqueAmontApplicable(*window, rec));
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 63);
    rec.DataSais.ProtBase = 1;
    EXPECT_FALSE(ProtThermiqueAmontApplicable(*window, rec));
}

TEST_F(OverloadPosition, LeastFaultCurrent)
{
    const struct {
        float icc1, icc2, id, expected;
    } rows[] = {{0, 500, 0, 500},     {400, 500, 0, 400}, {400, 0, 0, 400}, {400, 500, 300, 300},
                {400, 500, 600, 400}, {0, 0, 0, 0},       {0, 0, 250, 250}};
    for (const auto& r : rows) {
        rec.CtrlX1.ICC1 = r.icc1, rec.CtrlX1.ICC2Min = r.icc2, rec.CtrlX1.ID = r.id;
        EXPECT_EQ(GetIccMinCir(*window, rec), r.expected) << r.icc1 << " " << r.icc2 << " " << r.id;
    }
}

TEST_F(OverloadPosition, ConductorChecksAgainstTheEarthingSystem)
{
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    window->FAmont->FSchemaA = 2;
    VerifConducteursCir(*window, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(C25)"));
    EXPECT_EQ(can().IErrDon, 25);

    shown.clear();
    window->FAmont->FSchemaA = 1;
    rec.DataSais.CabContenu = TContenu::tc3PN;
    rec.DataSais.CabMode = TModePol::MULTI_et_T;
    rec.DataForc.SPE = 16;
    rec.DataForc.SPEForce = true;
    VerifConducteursCir(*window, rec);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains("(C22)"));
    EXPECT_TRUE(shown[1].contains("(C24)"));
    EXPECT_EQ(rec.DataForc.SPE, 0);
    EXPECT_FALSE(rec.DataForc.SPEForce);
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::MULTI);

    shown.clear();
    window->FAmont->FAsiTrouveN = true;
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    VerifConducteursCir(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "an earth network and a UPS upstream";
}

} // namespace
} // namespace fer::calctest
