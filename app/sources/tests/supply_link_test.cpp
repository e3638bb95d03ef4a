// The link from a supply to its main board sized as a circuit: its phase
// conductors by the current, a given link checked, its protective and
// equipotential conductors by the thermal stress at the terminals.
#include "sources/tests/source_calc_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "protection/device_file_slots.h"
#include "services/folders.h"

#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class SupplyLink : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsWith(shown, mrOk);
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    // The worked transformer's link left to the sizing.
    void Unforced()
    {
        TRecSource& r = src().FData;
        r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = false;
        r.NbPHG = r.NbNEG = r.NBTG = 1;
        r.SPHG = r.SNEG = r.STG = 1.5f;
    }
    // The main board headed by a moulded-case breaker of the shipped
    // catalogue (`edit` changes the board further), calculated with the
    // catalogue folder of the stage tree.
    template <class F>
    void CalculeAvecDisjoncteur(F edit)
    {
        const QString savedBase = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        TRecTab t = MainBoard();
        t.TabData.ProtTabN = 1;
        t.NSData.FicConstTN.setText("DiziBoitiers.dug");
        t.NSData.ModeChoixProtecN = 1;
        edit(t);
        window->EcritTabKan("TGBT", TTRec::from(t));
        Calcule();
        Folders().SetRepBase(savedBase);
    }
    QStringList shown;
};

TEST_F(SupplyLink, PhasesSizedByTheCurrentOfTheTransformer)
{
    Unforced();
    ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
    const TRecSource& r = src().FData;
    // 909 A on single-core XLPE copper in trefoil in free air (IEC 60364-5-52
    // Table B.52.12), chosen among the single-core cables of the family (up to
    // 630 mm²): one conductor is enough, 400 mm² carry 823 A, 500 mm² 946 A.
    EXPECT_EQ(r.NbPHG, 1);
    EXPECT_FLOAT_EQ(r.SPHG, 500);
    EXPECT_EQ(r.NbNEG, 1);
    EXPECT_FLOAT_EQ(r.SNEG, 500);
    // The PE by the fault current at the terminals for 200 ms:
    // 22 kA × √0.2 / 143 = 69 mm².
    EXPECT_EQ(r.NBTG, 1);
    EXPECT_FLOAT_EQ(r.STG, 70);
    EXPECT_FALSE(r.Cable.isEmpty());
    EXPECT_FALSE(r.ARecalculer);
    // The currents follow the chosen link: 10 m × 18.51 / 500.
    EXPECT_3SF(src().FR0PhPhC / 2, 10 * 18.51e-3 / 500);
    EXPECT_GT(r.ICCMaxG, 20e3);
    EXPECT_LT(r.ICCMaxG, 21.2e3);
}

TEST_F(SupplyLink, AGivenLinkTooThinIsReportedAndTheSupplyIsNotCalculated)
{
    TRecSource& r = src().FData;
    r.NbPHG = r.NbNEG = r.NBTG = 1;
    EXPECT_FALSE(Calcule());
    EXPECT_TRUE(r.ARecalculer);
    EXPECT_EQ(shown.filter("(C49)").size(), 1) << qPrintable(shown.join("\n"));
    EXPECT_EQ(r.NbPHG, 1) << "a given link keeps its conductors";
    EXPECT_FLOAT_EQ(r.SPHG, 240);
}

TEST_F(SupplyLink, ACableTypeWithoutSectionsStopsTheCalculation)
{
    src().FData.TypKanTr.setText("SANS-SECTIONS");
    EXPECT_FALSE(Calcule());
    EXPECT_EQ(can().IErrDon, 11);
    EXPECT_TRUE(src().FData.ARecalculer);
    EXPECT_EQ(src().FData.TypKanTr.text(), "SANS-SECTIONS");
}

TEST_F(SupplyLink, LinkSizedWithPartOfTheSupplysCurrentSaysSo)
{
    src().FData.RatioIn = 80;
    Calcule();
    const QStringList ratio = shown.filter("80.00% de In source");
    ASSERT_EQ(ratio.size(), 1) << qPrintable(shown.join("\n"));
    EXPECT_TRUE(ratio[0].contains(QString::number(double(src().FData.InConso), 'f', 2)));
}

// The protective conductor of k = 100 for t = 1 s: S = Ik / 100 mm².
TEST_F(SupplyLink, ProtectiveConductorByTheThermalStress)
{
    ASSERT_TRUE(Calcule());
    const double l = can().DefVar.SECMAXUNI;
    ASSERT_GT(l, 0);
    can().MaxCondParalAuto = 8;
    can().MaxCondParalManu = 12;
    TFerCables& cables = *window->FerCables;
    struct Case {
        const char* name;
        double s;
        bool force;
        uint8_t count;
        uint8_t countAfter;
        double section; // per conductor, 0: none
        bool error;
    };
    const Case cases[] = {
        {"one conductor", 0.5 * l, false, 1, 1, cables.GetSection(0.5 * l), false},
        {"twice the largest", 1.5 * l, false, 1, 2, cables.GetSection(0.75 * l), false},
        {"beyond nine", 9.5 * l, false, 1, 1, 0, true},
        {"forced three", 0.9 * l, true, 3, 3, cables.GetSection(0.3 * l), false},
        {"forced beyond the largest", 1.5 * l, true, 3, 3, 0, false},
    };
    for (const Case& c : cases) {
        can().IErrDon = 0;
        shown.clear();
        float section = 1;
        uint8_t count = c.count;
        src().SectionPEContrainteThermique("SOURCE", TLiaison::tlCable, section, count, 100, c.s * 100, 3, 1000, 1,
                                           c.force);
        EXPECT_FLOAT_EQ(section, float(c.section)) << c.name;
        EXPECT_EQ(count, c.countAfter) << c.name;
        EXPECT_EQ(can().IErrDon, c.error ? 248 : 0) << c.name;
        EXPECT_EQ(shown.filter("Contrainte thermique PE ou PEN").size(), c.error ? 1 : 0) << c.name;
    }
    // More conductors than the project allows is no solution either.
    can().MaxCondParalAuto = 1;
    can().IErrDon = 0;
    float section = 1;
    uint8_t count = 1;
    src().SectionPEContrainteThermique("SOURCE", TLiaison::tlCable, section, count, 100, 1.5 * l * 100, 3, 1000, 1,
                                       false);
    EXPECT_EQ(section, 0);
    EXPECT_EQ(can().IErrDon, 248);
}

// The equipotential conductor of a copper (k 143) link for the maximum PE
// fault current at the terminals during t.
TEST_F(SupplyLink, EquipotentialConductorByTheThermalStress)
{
    ASSERT_TRUE(Calcule());
    TFerCables& cables = *window->FerCables;
    const double l = can().DefVar.SECMAXUNI;
    const double mini = cables.Constante(TFerCables::cteSpoMinCu);
    // t giving S = f × L with the fault current at the terminals.
    const auto tPour = [&](double f) {
        const double s = f * l;
        return 1000 * std::pow(s * 143 / src().FOldIkMaxPe, 2);
    };
    struct Case {
        const char* name;
        double f;
        bool force;
        uint8_t count, countAfter;
        double section;
        bool error;
    };
    const Case cases[] = {
        {"twice the largest", 1.5, false, 1, 2, std::max(cables.GetSection(0.75 * l), mini), false},
        {"beyond eight", 9.0, false, 1, 9, 0, true},
        {"forced three", 0.9, true, 3, 3, std::max(cables.GetSection(0.3 * l), cables.GetSection(mini)), false},
        {"forced beyond the catalogue", 1.0 + cables.SMaxFileReel() / l, true, 3, 3, 0, true},
    };
    for (const Case& c : cases) {
        can().IErrDon = 0;
        shown.clear();
        float section = 0;
        uint8_t count = c.count;
        src().CalculSpoContrainte("SOURCE", c.force, section, count, tPour(c.f), 1);
        EXPECT_NEAR(section, c.section, 1e-3) << c.name;
        EXPECT_EQ(count, c.countAfter) << c.name;
        EXPECT_EQ(can().IErrDon, c.error ? 248 : 0) << c.name;
        EXPECT_EQ(shown.filter("Contrainte thermique ᴘᴏ ou ʜᴛ").size(), c.error ? 1 : 0) << c.name;
    }
}

TEST_F(SupplyLink, KOfASeparateConductor)
{
    EXPECT_EQ(TSource::GetKPo(1), 143);
    EXPECT_EQ(TSource::GetKPo(2), 95);
}

// A fault closing through a measured earth network of 0.5 Ω: the loop is the
// network's impedance at c min and c max of the 242.5 V phase voltage; the
// contact voltage is the largest fault current across the CP conductor.
TEST_F(SupplyLink, FaultThroughAMeasuredEarthNetwork)
{
    TRecSource& r = src().FData;
    TResTerre t{};
    t.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    t.ZteMesure = 0.5f;
    t.CP.Long = 20;
    t.CP.Nbre = 1;
    t.CP.SectionCu = 25;
    t.CP.XTeParM = 0.08f;
    r.ReseauTerre = t;
    ASSERT_TRUE(Calcule()) << qPrintable(shown.join("\n"));
    EXPECT_3SF(r.IDG, 242.5 * 0.95 / 0.5);
    EXPECT_3SF(r.IfMaxG, 242.5 * 1.05 / 0.5);
    // CP: 20 m of 25 mm² copper, 18.51 mΩ·mm²/m: 14.8 mΩ and 1.6 mΩ.
    const double zcp = std::hypot(20 * 18.51e-3 / 25, 20 * 0.08e-3);
    EXPECT_EQ(r.UCCalc, int(std::lround(r.IfMaxG * zcp)));
    // Without a measured impedance the network counts as bare copper: the
    // loop closes through its runs.
    r = Transformer630();
    t.ZteMesure = 0;
    r.ReseauTerre = t;
    ASSERT_TRUE(Calcule());
    EXPECT_GT(r.IfMaxG, 0);
    EXPECT_GE(r.IfMaxG, r.IDG);
    EXPECT_GT(r.UCCalc, 0);
}

// The main board headed by a moulded-case breaker of the shipped catalogue:
// chosen for the transformer's 909 A, its short-circuit setting the one the
// smallest fault current at the board still trips within the tolerance.
TEST_F(SupplyLink, MainBoardBreakerChosenAndSetForTheSmallestFaultCurrent)
{
    CalculeAvecDisjoncteur([](TRecTab&) {});
    const TRecTab t = MainBoard();
    const TRecSource& r = src().FData;
    ASSERT_FALSE(t.NSData.RefInterneN.isEmpty()) << qPrintable(shown.join("\n"));
    EXPECT_GE(t.NSData.InSurchProtN, r.InConso);
    const double iMin = TSource::MinNonNul4(r.Ik3MinG, r.Ik2MinG, r.IDG, r.ICCMonoG);
    EXPECT_GT(t.NSData.INCCProtN, 0);
    EXPECT_LE(t.NSData.INCCProtN, iMin / 1.0) << "the setting trips on the smallest fault current";
}

// The main board's breaker checked on its breaking capacity against what one
// incomer must break: the other transformers and the network through it, the
// network once. 630 kVA transformers with their links of 5.437 + j16.201 mΩ
// under 500 MVA: one of two breaks 14,609.8 A (the current one source gives
// alone), one of three 28,661.8 A, both within the 65 kA of the catalogue's
// breaker for 909 A (counting the others' loops twice gave 27.6 and 75.8 kA,
// and refused it with three); one of six breaks 1.05 × 242.5 V /
// |1.1051 + j3.5912 mΩ| = 67.8 kA, above it: refused.
TEST_F(SupplyLink, TheMainBoardsBreakerIsCheckedOnWhatOneIncomerBreaks)
{
    const struct {
        int sources;
        double icu; // A
        bool refused;
    } cases[] = {{1, 14609.8, false}, {2, 14609.8, false}, {3, 28661.8, false}, {6, 67763.3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sources << " transformer(s)");
        TRecSource& r = src().FData;
        r = Transformer630();
        r.CaractSource = 5;
        r.Rt = 5.437116e-3f;
        r.Xt = 16.200744e-3f;
        r.LTRTGBT = 0;
        r.NbSourceMax = r.NbSources = int16_t(c.sources);
        r.NbSourceMin = 1;
        shown.clear();
        CalculeAvecDisjoncteur([](TRecTab& t) { t.IsVerifIcu = true; });
        EXPECT_NEAR(r.IkForIcu, c.icu, c.icu * 1e-4);
        const bool refused = !shown.filter(QStringLiteral("(C11)")).isEmpty();
        EXPECT_EQ(refused, c.refused) << qPrintable(shown.join("\n"));
        if (!c.refused) {
            EXPECT_EQ(MainBoard().NSData.RefInterneN.text(), QStringLiteral("DZA1000"));
        }
    }
}

// The main board's breaker set for its smallest fault current, here the one
// to a PE of one 35 mm² conductor: |12.83 + j14.65 mΩ| (the transformer, the
// link's phase and PE out and back, the network's homopolar share once) at
// 0.95 x 242.5 V, 11.83 kA. Each of the calculation's two passes takes the
// device's 20 % tolerance off the current it starts from (the fault current,
// then the first pass's setting).
TEST_F(SupplyLink, MainBoardBreakerSetForTheFaultToAThinPe)
{
    TRecSource& r = src().FData;
    r.NBTG = 1;
    r.STG = 35;
    CalculeAvecDisjoncteur([](TRecTab&) {});
    const TRecTab t = MainBoard();
    ASSERT_FALSE(t.NSData.RefInterneN.isEmpty()) << qPrintable(shown.join("\n"));
    EXPECT_3SF(r.IDG, 11.83e3);
    EXPECT_LT(r.IDG, TSource::MinNonNul4(r.Ik3MinG, r.Ik2MinG, 0, r.ICCMonoG));
    EXPECT_FLOAT_EQ(t.IfMinN, r.IDG);
    EXPECT_3SF(t.NSData.INCCProtN, 11.83e3 / 1.2 / 1.2);
}

// The trip class of the main board's breaker from the board's cos φ (a
// starting current ratio of 1); a forced device keeps its class.
TEST_F(SupplyLink, MainBoardBreakerTakesTheTripClassOfTheBoardsCosPhi)
{
    struct Case {
        float cosPhi;
        bool force;
        uint8_t classe;
    } cases[] = {{0.97f, false, 2}, {0.8f, false, 4}, {0.97f, true, 9}};
    for (const Case& c : cases) {
        src().FData.ARecalculer = true;
        CalculeAvecDisjoncteur([&c](TRecTab& t) {
            t.NSData.ProtecForceN = c.force;
            t.BilanData.CosPhiTab = c.cosPhi;
            t.CategorieN = 9;
        });
        EXPECT_EQ(MainBoard().CategorieN, c.classe) << c.cosPhi << " forced " << c.force;
    }
}

// The main board's device asks to be chosen again on a pass that ends with a
// data error (here its UPS without reference), which keeps the device from
// being kept for the next pass: the calculation still ends after its second.
TEST_F(SupplyLink, TheCalculationEndsAfterItsSecondPass)
{
    CalculeAvecDisjoncteur([](TRecTab& t) {
        t.HorsData.ASI_Oui = true;
        t.IsVerifIcu = false;
    });
    // One choice of the device a pass: the first answers "choose again" with
    // the data error, the second again, and the calculation stops there.
    EXPECT_EQ(shown.filter("Aucune vérification sur Icu et Icm").size(), 2) << qPrintable(shown.join("\n"));
}

// The conventional tripping current of the main board's fuse: 1.1 × 1.45 ×
// the rating of the first fuse of its file that carries the consumption current.
TEST_F(SupplyLink, MainBoardFuseGivesTheConventionalCurrentOfItsRating)
{
    const QString savedBase = Folders().RepBase();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    src().FData.InConso = 380;
    TRecTab t = MainBoard();
    t.TabData.ProtTabN = 7;
    src().FTabAval = t;
    can().NumPRCC = 3;
    EXPECT_FLOAT_EQ(src().CalculI2ProtTGBT(), float(1.1 * 1.45 * 380)) << "no fuse file loaded: the current itself";
    EXPECT_EQ(can().NumPRSur, 3);
    t.NSData.FicConstTN.setText("DiziGG.fsb");
    ASSERT_TRUE(MajFichiersProtTab(*window, t, false));
    src().FTabAval = t;
    EXPECT_FLOAT_EQ(src().CalculI2ProtTGBT(), float(1.1 * 1.45 * 400)) << "the 400 A fuse";
    // A forced fuse keeps its own rating.
    src().FTabAval.NSData.ProtecForceN = true;
    src().FTabAval.NSData.INCCProtN = 500;
    EXPECT_FLOAT_EQ(src().CalculI2ProtTGBT(), float(1.1 * 1.45 * 500));
    Folders().SetRepBase(savedBase);
}

TEST_F(SupplyLink, FreshRecordForANature)
{
    ASSERT_TRUE(Calcule());
    src().InitGen(2, "C1510002");
    EXPECT_EQ(src().FData.NatSource, 2);
    EXPECT_EQ(src().FData.TypeGen, 1);
    EXPECT_EQ(src().NBPHGX, 1);
    EXPECT_EQ(src().SPHGX, 0);
    EXPECT_EQ(src().KNGX, 1);
    EXPECT_EQ(src().FR0PhPhCum, 0);
    EXPECT_FALSE(src().FData.IsHTEnParallele);
    EXPECT_TRUE(src().FData.ARecalculer);
}

} // namespace
} // namespace fer::calctest
