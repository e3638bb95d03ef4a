// The conductor sizing of a link by all its criteria.
#include "link_fixture.h"
#include "sizing_fakes.h"

#include "calcrules/temperature_factors.h"
#include "calculation/c_amont.h"
#include "records/rec_cir.h"
#include "sizing/link_sizing.h"

#include <cmath>

namespace fer::sizingtest {
namespace {

// The circuit has a 63 A protection, whose I2 is 1.45 × 63 = 91.35 A, and a voltage drop limit of
// 8. Tests tighten or relax one of these to choose which criterion governs.
class LinkSizing : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        rec.PosThermique = 1;
        rec.DataSais.ProtUC = 2;
        rec.IsCalcCC = true;
        rec.DataSais.DUmax = 8;
        rec.CirConformite.I2Prot = float(1.45 * 63);
        InitEtatCalculCir(*window, rec);
        can().ProtFictiveCir = 1;
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
    }
    // Liaison 0 is the ordinary circuit and 1 the supply link. The choice flag, reported errors
    // and criterion are members, so they carry over if a test calls this twice.
    bool Run(int liaison = 0)
    {
        return CalculSectionsLiaison(*window, rec, choix, deja, critere, liaison, 0);
    }
    FakeRules rules;
    bool choix = false;
    TErreursSignalees deja;
    uint8_t critere = 0;
};

TEST_F(LinkSizing, ASupplyLinkRunsOnlyTheCurrentCriterion)
{
    rules.clearing = 100; // would need a huge section for the short circuit
    // Together with the long clearing time, this limit would push the section far up if the
    // voltage drop or short circuit were looked at. Success with criterion 1 and no stress call
    // shows that they are skipped.
    rec.DataSais.DUmax = 0.01f;
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(critere, 1);
    EXPECT_EQ(rules.stressCalls, 0);
    EXPECT_EQ(can().SPHX, can().SI);
    EXPECT_EQ(can().SNX, can().SI);
    EXPECT_EQ(can().NBCPHX, can().NBCI);
    EXPECT_EQ(rec.DataForc.SPH, can().SI);
}

TEST_F(LinkSizing, PenCircuitsTakeAtLeastTheirMinimumSectionForTheSizingOnly)
{
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    // The calculation state was set up for the former contents, so it has to be built again once
    // CabContenu changes.
    InitEtatCalculCir(*window, rec);
    // A 5 A load, a 6 A protection and a very short clearing time leave the other criteria asking
    // for little. The 10 mm² can then only come from the PEN rule, since the record's own minimum
    // is 6.
    rec.DataResult.IBC = 5;
    rec.DataForc.INSUR = 6;
    rec.CirConformite.I2Prot = float(1.45 * 6);
    rec.DataHors.SectionMin = 6;
    rules.clearing = 0.0001;
    ASSERT_TRUE(Run());
    EXPECT_GE(can().SPHX, 10);
    EXPECT_EQ(rec.DataHors.SectionMin, 6) << "the saved minimum section comes back";
}

TEST_F(LinkSizing, OptionsComeBackAfterTheSizing)
{
    const TOptCalcul before = window->FOptCalc;
    rec.DataSais.AmeCable = 3;
    rec.DataSais.CabMode = TModePol::MIXTE;
    window->FOptCalc.OptCalcCab.SMinAlu = 1;
    window->FOptCalc.OptCalcCab.SMaxMulti = 1;
    // The copy is taken after the test's own changes and just before Run. The sizing may alter
    // these limits while it works, but must put them back; whether it finds a section does not
    // matter here.
    const TOptCalcul set = window->FOptCalc;
    Run();
    EXPECT_EQ(window->FOptCalc.OptCalcCab.SMinAlu, set.OptCalcCab.SMinAlu);
    EXPECT_EQ(window->FOptCalc.OptCalcCab.SMaxMulti, set.OptCalcCab.SMaxMulti);
    window->FOptCalc = before;
}

TEST_F(LinkSizing, AmbientTemperatureOutsideTheCablesRange)
{
    const TCableDB& db = cables().DataDB();
    ASSERT_GT(db.TempAmbMax, 0) << "the shipped family gives a range of use";
    // 5 °C above the range: a factor the formula gives without its floor of
    // 10 °C under the conductor's temperature, as a designer may enter it.
    const int hot = db.TempAmbMax + 5;
    const double tmax = TempMaxIsolant(*window, rec.DataSais.TypCable.text());
    // The sizing works the ambient temperature back from KT, so this factor is the formula
    // inverted. With a 90 °C conductor, 30 °C reference air and 65 °C ambient, KT = √(25 / 60) ≈
    // 0.645.
    rec.DataSais.KT = float(std::sqrt((tmax - hot) / (tmax - std::nearbyint(can().DefVar.T_AIR))));
    EXPECT_FALSE(Run());
    EXPECT_EQ(can().IErrDon, 250);
    // One message only, although the sizing goes through several criteria. It must name the
    // temperature recovered from KT, not a value typed in by the user.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette "
                                                 "de températures d'usage (%2 à %3 °C)")
                                      .arg(hot)
                                      .arg(db.TempAmbMin)
                                      .arg(db.TempAmbMax)))
        << shown[0].toStdString();
}

} // namespace
} // namespace fer::sizingtest
