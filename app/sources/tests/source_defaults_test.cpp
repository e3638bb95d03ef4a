/*
 * Checks the defaults and catalogue data that TSource gives to a normal and a backup supply,
 * against the standards and catalogue files of the stage tree. The fixture swaps in its own
 * services and configuration folder, then creates both supplies in the window. DefaultSource fills
 * a supply's FData, loads its catalogue into the window's FRecCan and copies the record out;
 * ChercheDonneesSource afterwards looks up the unit that matches FData. The normal supply has to
 * be set up first, since the backup takes its standard, scheme and voltage from it. Other tests
 * call the static calculations on hand-made records.
 */
#include "circuits/tests/circuit_fixture.h"

#include "helpers/fer_exceptions.h"
#include "helpers/misc_helpers.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "sources/source.h"
#include "sources/tests/stage_services.h"

#include <QDir>

namespace fer::circuittest {
namespace {

using sourcetest::StageServices;

class SourceDefaults : public CircuitFixture {
protected:
    // The services and the configuration folder are in place before the supplies are created, so
    // that nothing read from then on comes from the previous settings.
    void SetUp() override
    {
        CircuitFixture::SetUp();
        previous = MainWindowServices();
        SetMainWindowServices(&services);
        // The standards and their tables of the stage tree.
        previousCfg = Folders().GetRepCFG();
        Folders().SetRepCFG(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        window->FNormale = TSource::CreateNormale(window.get());
        window->FSecours = TSource::CreateSecours(window.get());
        // Starting values for the tests that load no standard; a normal supply's DefaultSource
        // overwrites both with those of the standard it loads.
        window->FRecCan.DefVar.NrmFrequence = 50;
        window->FRecCan.DefVar.CODE_NORME = 1;
    }
    // The services are a member of the fixture, so the global pointer has to go back before the
    // fixture is destroyed, or it would dangle.
    void TearDown() override
    {
        SetMainWindowServices(previous);
        Folders().SetRepCFG(previousCfg);
        CircuitFixture::TearDown();
    }
    // Looks the supply up in the window at each call, because a test may replace FNormale while it
    // runs.
    TSource& normale() { return *window->FNormale; }
    TSource& secours() { return *window->FSecours; }
    // Registered by address in SetUp, so a change a test makes to it, such as another base folder,
    // takes effect at once.
    StageServices services;
    TMainWindowServices* previous = nullptr;
    QString previousCfg;
};

TEST_F(SourceDefaults, NormalSupplyOfA50HzStandard)
{
    TRecSource rec{};
    normale().DefaultSource(1, 0, rec);
    const TRecSource& d = normale().FData;
    // Compares raw bytes, padding included, so a copy made member by member could fail here even
    // with equal fields.
    EXPECT_EQ(std::memcmp(&rec, &d, sizeof rec), 0) << "the record is copied out";
    EXPECT_EQ(d.NatSource, 1);
    EXPECT_EQ(d.Repere.text(), "SOURCE");
    EXPECT_EQ(d.Schema, 3);
    EXPECT_EQ(d.NatureAlim, TContenu::tc3PPEN);
    EXPECT_EQ(d.UTransfo, 400);
    EXPECT_EQ(d.PccHTMax, 433.0);
    EXPECT_EQ(d.PccHTMin, 125.0);
    EXPECT_EQ(d.LTRTGBT, 10);
    EXPECT_EQ(d.FichierSource.text(), "Transfos.ztr");
    EXPECT_EQ(d.CatalogueTransfo.text(), "Standard");
    EXPECT_EQ(d.TechnoTransfo, 1);
    EXPECT_EQ(d.NameNorme.text(), "C1510002");
    EXPECT_EQ(d.Frequence, 1);
    EXPECT_EQ(d.TypeGen, 1);
    EXPECT_EQ(d.CaractSource, 1);
    EXPECT_EQ(d.PSource, 50);
    // A starting value, not derived from the rating: 50 kVA at 400 V would give about 72 A.
    // ChercheDonneesSource computes the real current once a unit is found.
    EXPECT_EQ(d.INTransfo, 400.0f);
    EXPECT_EQ(d.InConso, 400.0f);
    EXPECT_EQ(d.TFoncHTMax, 200);
    EXPECT_EQ(d.LiaisonTrTGBT, TLiaison::tlCable);
    EXPECT_EQ(d.CabMode, TModePol::MULTI);
    EXPECT_EQ(d.KTG, 1.0f);
    EXPECT_EQ(d.SPHG, 1.5f);
    EXPECT_TRUE(d.ARecalculer);
    EXPECT_TRUE(d.IsCalcSI && d.IsCalcCC && d.IsCalcDU);
    EXPECT_GT(window->FRecCan.DtaCons2.NbTypTr, 0) << "the shipped transformers are loaded";
    EXPECT_NEAR(normale().FRecSelectiviteHT.IkHT, 0.0f, 1e-6f) << "no network voltage yet";
}

TEST_F(SourceDefaults, BackupSupplyFollowsTheNormalOne)
{
    TRecSource rec{};
    normale().DefaultSource(1, 0, rec, QStringLiteral("CEI60364"));
    // Scheme and voltage are moved away from the defaults of 3 and 400 after the normal supply is
    // filled, so the backup can only match them by copying.
    normale().FData.Schema = 2;
    normale().FData.UTransfo = 230;
    secours().DefaultSource(2, 0, rec);
    const TRecSource& d = secours().FData;
    EXPECT_EQ(d.NatSource, 2);
    EXPECT_EQ(d.Repere.text(), "SECOURS");
    EXPECT_EQ(d.NameNorme.text(), "CEI60364");
    EXPECT_EQ(d.Schema, 2);
    EXPECT_EQ(d.UTransfo, 230);
    EXPECT_EQ(d.FichierSource.text(), "Groupes.zge");
    EXPECT_TRUE(d.CatalogueTransfo.isEmpty());
    EXPECT_EQ(d.TypeGen, 2);
    EXPECT_GT(window->FRecCan.DtaCons2.NbTypGE, 0);
}

TEST_F(SourceDefaults, DirectCurrentStandardGivesABattery)
{
    // The frequency is the one of the standard the normal supply loads.
    TRecSource rec{};
    // Nature 1 is asked for but 8 comes back: the standard's frequency of 0 overrides the request.
    // SetUp put 50 there, so the 0 proves that the standard was loaded.
    normale().DefaultSource(1, 0, rec, QStringLiteral("CEI60364DC"));
    EXPECT_EQ(window->FRecCan.DefVar.NrmFrequence, 0);
    EXPECT_EQ(rec.NatSource, 8);
    EXPECT_EQ(rec.Frequence, 3);
    EXPECT_TRUE(rec.FichierSource.isEmpty());
}

TEST_F(SourceDefaults, NormalSupplyLoadsItsStandardsTables)
{
    struct Case {
        const char* asked;
        const char* kept;
        int code;
        int frequency;
        bool warned;
    };
    // An unknown standard gives the built-in default one (code 0) under the default name.
    for (const Case& c : {Case{"CEI60364", "CEI60364", 1, 50, false}, Case{"C1510002", "C1510002", 13, 50, false},
                          Case{"CEI60364DC", "CEI60364DC", 102, 0, false},
                          Case{"INCONNUE", "C1510002", 0, 50, true}}) {
        SCOPED_TRACE(c.asked);
        shown.clear();
        // The loaded name, the installation methods and the supply are reset on each pass, so a
        // result left by the previous standard cannot satisfy the checks.
        window->FRecCan.NormeLoad.clear();
        window->FRecCan.DtaCons2.nbTypPose = 0;
        window->FNormale = TSource::CreateNormale(window.get());
        TRecSource rec{};
        normale().DefaultSource(1, 0, rec, QString::fromLatin1(c.asked));
        EXPECT_EQ(rec.NameNorme.text(), c.kept) << "an unknown standard becomes the default one";
        EXPECT_EQ(window->FRecCan.NormeLoad, c.kept);
        EXPECT_EQ(window->FRecCan.DefVar.CODE_NORME, c.code);
        // The record holds a code, not hertz: 50 Hz gives 1 and direct current, 0 Hz, gives 3.
        EXPECT_EQ(rec.Frequence, FreqToCode(c.frequency));
        EXPECT_GT(window->FRecCan.DtaCons2.nbTypPose, 0) << "the installation methods are loaded";
        EXPECT_EQ(!shown.isEmpty(), c.warned) << shown.join(" | ").toStdString();
    }
}

TEST_F(SourceDefaults, BackupSupplyLoadsNoStandard)
{
    TRecSource rec{};
    normale().FData.NameNorme.setText("CEI60364");
    window->FRecCan.NormeLoad.clear();
    // The standard passed here differs from the normal supply's on purpose: the argument is
    // ignored, and the empty NormeLoad shows that no table was read.
    secours().DefaultSource(2, 0, rec, QStringLiteral("C1510002"));
    EXPECT_EQ(rec.NameNorme.text(), "CEI60364") << "the backup takes the normal supply's standard";
    EXPECT_TRUE(window->FRecCan.NormeLoad.isEmpty());
}

TEST_F(SourceDefaults, TransformerCatalogueNamesOneALine)
{
    TDtaCons2& t = window->FRecCan.DtaCons2;
    // Five entries make three names. The first spelling met is the one kept, hence "Sec" rather
    // than "sec" and "standard" rather than "Standard".
    const char* names[] = {" Sec ", "standard", "Standard ", "Immergé", "sec"};
    t.TabTR.assign(std::size(names), TTypTR{});
    for (std::size_t i = 0; i < std::size(names); ++i)
        t.TabTR[i].Catalogue.setText(names[i]);
    // The number of types is held apart from the table, so both have to be changed together.
    t.NbTypTr = int16_t(std::size(names));
    EXPECT_EQ(normale().GetListeFabricantsTransfo(), "Immergé\nSec\nstandard")
        << "trimmed, one of each whatever the case, sorted";
    t.TabTR.clear();
    t.NbTypTr = 0;
    EXPECT_TRUE(normale().GetListeFabricantsTransfo().isEmpty());
    // The shipped catalogue file.
    TRecSource rec{};
    normale().DefaultSource(1, 0, rec);
    EXPECT_EQ(normale().GetListeFabricantsTransfo(), "Standard");
    // Created without a window, hence with no FRecCan to read the catalogue from.
    TSource alone(nullptr, 1, QStringLiteral("SOURCE"));
    EXPECT_TRUE(alone.GetListeFabricantsTransfo().isEmpty()) << "no project, no catalogue";
}

struct PccCase {
    const char* name;
    uint8_t code, nature;
    double max, min;
};

class HighVoltagePowers : public SourceDefaults, public ::testing::WithParamInterface<PccCase> {};

TEST_P(HighVoltagePowers, DefaultShortCircuitPowers)
{
    window->FRecCan.DefVar.CODE_NORME = GetParam().code;
    TRecSource rec{};
    rec.NatSource = GetParam().nature;
    // Values that show what InitPccHT touches: codes 96 and 110 wipe the 250 to 0, the transformer
    // row keeps it and raises the minimum from 0 to 125, and natures 5 and 7 replace both by 500.
    rec.PccHTMax = 250;
    rec.PccHTMin = 0;
    normale().InitPccHT(rec);
    EXPECT_EQ(rec.PccHTMax, GetParam().max);
    EXPECT_EQ(rec.PccHTMin, GetParam().min);
}

INSTANTIATE_TEST_SUITE_P(Table, HighVoltagePowers,
                         ::testing::Values(PccCase{"code96", 96, 1, 0, 0}, PccCase{"code110", 110, 1, 0, 0},
                                           PccCase{"transformer_keeps_its_max", 1, 1, 250, 125},
                                           PccCase{"lv_utility_5", 1, 5, 500, 500},
                                           PccCase{"lv_utility_7", 1, 7, 500, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// DefaultSource loads the table first; power and voltages must then be set before the search,
// which returns 0 when a unit is found and 1 when none is.
TEST_F(SourceDefaults, ShippedTransformerOf630kVA)
{
    TRecSource rec{};
    normale().DefaultSource(1, 0, rec);
    TRecSource& d = normale().FData;
    d.PSource = 630;
    d.UTransfo = 400;
    normale().SetUnQ(20000);
    normale().SetPCCHTMax(500);
    EXPECT_EQ(normale().ChercheDonneesSource(1), 0);
    EXPECT_GT(normale().FNumTr, 0);
    EXPECT_FLOAT_EQ(d.UccOuXd, 4.0f);
    EXPECT_FLOAT_EQ(d.Pkrt, 4.6f);
    EXPECT_NEAR(d.Rt, 0.00195f, 0.000005f);
    EXPECT_NEAR(d.Xt, 0.01049f, 0.000005f);
    EXPECT_EQ(d.NomTransfo.text(), "Immergé 630 kVA");
    // 630 kVA / (√3 × 400 V) = 909.33 A. On the 20 kV side the same power gives 18.19 A, and 500
    // MVA / (√3 × 20 kV) gives 14.43 kA.
    EXPECT_NEAR(d.INTransfo, 909.33f, 0.005f);
    EXPECT_NEAR(normale().FRecSelectiviteHT.IbTrHT, 18.19f, 0.005f);
    EXPECT_NEAR(normale().FRecSelectiviteHT.IkHT, 14.43f, 0.005f);
    const TRecTransfoHT t = normale().FRecSelectiviteHT.TransfoHT;
    EXPECT_EQ(t.TeHT, 300.0f) << "inrush data from Orvo.tra";
    EXPECT_EQ(t.NeHT, 10.0f);
    // A dry unit of the same power.
    d.TechnoTransfo = 2;
    TRecTransfoHT cleared{};
    // Wipes the inrush data of the first unit, so the 9 below has to come from the second search.
    normale().FRecSelectiviteHT.TransfoHT = cleared;
    EXPECT_EQ(normale().ChercheDonneesSource(1), 0);
    EXPECT_FLOAT_EQ(d.UccOuXd, 6.0f);
    EXPECT_FLOAT_EQ(d.Pkrt, 7.1f);
    EXPECT_EQ(normale().FRecSelectiviteHT.TransfoHT.NeHT, 9.0f);
    // No unit of that power.
    d.PSource = 999;
    EXPECT_EQ(normale().ChercheDonneesSource(1), 1);
    // A failed search also resets the number of the unit, so 0 means none and the earlier one is
    // not kept.
    EXPECT_EQ(normale().FNumTr, 0);
}

TEST_F(SourceDefaults, ShippedGeneratorSets)
{
    TRecSource rec{};
    normale().DefaultSource(1, 0, rec);
    // The 400 V behind the 909.33 A below is copied from the normal supply.
    secours().DefaultSource(2, 0, rec);
    TRecSource& d = secours().FData;
    d.PSource = 630;
    EXPECT_EQ(secours().ChercheDonneesSource(2), 0);
    EXPECT_GT(secours().FNumGe, 0);
    EXPECT_EQ(d.UccOuXd, 20.0f);
    EXPECT_EQ(d.Xo, 5.0f);
    EXPECT_EQ(d.XSubt, 15.0f);
    EXPECT_NEAR(d.INTransfo, 909.33f, 0.005f);
    // The rating must match: 635 kVA is not rounded to the nearby 630 kVA set.
    d.PSource = 635;
    EXPECT_EQ(secours().ChercheDonneesSource(2), 1);
    // Without a voltage the nominal current is left as it was (no division by zero).
    d.PSource = 630;
    d.UTransfo = 0;
    d.INTransfo = 12;
    secours().ChercheDonneesSource(2);
    EXPECT_EQ(d.INTransfo, 12.0f);
}

TEST_F(SourceDefaults, TransformerMatch)
{
    TTypTR tr{};
    tr.Fichier = 1;
    tr.Fonction = 1;
    tr.Typ = 1;
    // The catalogue holds MVA and kV, the record V and the request kVA: 0.63 matches 630, 20
    // matches 20000 and 0.42 is 420 V. That lies above 400 V and under 1.07 × 400 = 428 V, so the
    // unit fits.
    tr.Srt = 0.63f;
    tr.Uht = 20;
    tr.Ubt = 0.42f;
    tr.Catalogue.setText(" Standard ");
    TRecSource rec{};
    rec.UTransfo = 400;
    rec.UnQ = 20000;
    // Differs from the unit's " Standard " in case and spaces, which the match ignores.
    rec.CatalogueTransfo.setText("standard");
    rec.TechnoTransfo = 1;
    EXPECT_TRUE(TSource::IsTransfoOk(tr, rec, false, 630));
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 500));
    rec.UTransfo = 390;
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630)) << "420 V is above 1.07 × 390 V";
    rec.UTransfo = 420;
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630)) << "the no-load voltage must be above the nominal";
    rec.UTransfo = 0;
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630));
    // With the flag set, the missing low voltage no longer rules the unit out.
    EXPECT_TRUE(TSource::IsTransfoOk(tr, rec, true, 630));
    rec.UTransfo = 400;
    rec.UnQ = 15000;
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630)) << "primary voltage beyond 1 %";
    // 150 V off 20000 V is 0.75 %, inside the 1 % allowed.
    rec.UnQ = 20150;
    EXPECT_TRUE(TSource::IsTransfoOk(tr, rec, false, 630));
    rec.TechnoTransfo = 2;
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630));
    rec.TechnoTransfo = 0;
    rec.CatalogueTransfo.setText("Autre");
    EXPECT_FALSE(TSource::IsTransfoOk(tr, rec, false, 630));
    // The copy into the record; forced inrush data stay.
    tr.Ukr = 4;
    tr.Rt = 1.95f;
    tr.Xt = 10.49f;
    tr.te = 300;
    tr.ne = 10;
    TRecSelectiviteHT sht{};
    TRecTransfoHT forced{};
    forced.TeNeHTForce = true;
    forced.TeHT = 1;
    sht.TransfoHT = forced;
    // The impedances go from milliohms to ohms, 1.95 becoming 0.00195. The catalogue name is
    // copied with its spaces, and the forced 1 is not replaced by the unit's 300.
    const TRecSource copy = TSource::GetDataTr(tr, rec, sht);
    EXPECT_NEAR(copy.Rt, 0.00195f, 1e-7f);
    EXPECT_EQ(copy.CatalogueTransfo.text(), " Standard ");
    EXPECT_EQ(sht.TransfoHT.TeHT, 1.0f);
}

struct SectionCase {
    const char* name;
    uint8_t metal;
    int voltage, kva;
    float section;
};

class DefaultPoSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DefaultPoSection, Table)
{
    EXPECT_EQ(SectionPoParDefaut(GetParam().metal, GetParam().voltage, GetParam().kva), GetParam().section);
}

// The rows sit on the edges: 220 V and 219 V fall in different voltage ranges (95 against 120),
// 181 kVA is still in the 25 step, and powers beyond the table get its largest section. A voltage
// above 400 V or an unknown metal gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPoSection,
    ::testing::Values(SectionCase{"cu400_630", 1, 400, 630, 95}, SectionCase{"al400_630", 2, 400, 630, 120},
                      SectionCase{"cu400_bound", 1, 400, 181, 25}, SectionCase{"cu400_above", 1, 400, 5000, 400},
                      SectionCase{"cu220_630", 1, 220, 630, 95}, SectionCase{"cu219_630", 1, 219, 630, 120},
                      SectionCase{"al219_above", 2, 127, 3000, 800}, SectionCase{"above400", 1, 401, 630, 0},
                      SectionCase{"other_metal", 3, 400, 630, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SourceDefaults, CatalogueFileNamesArePlainNames)
{
    TRecSource rec{};
    struct Case {
        uint8_t nature;
        const char* given;
        const char* kept;
        bool changed;
    };
    // The result tells whether the name was changed. Transfos.ztr is also the default of nature 1,
    // so the rows with a path show that the path does not survive, not whether it was cut off or
    // the whole name replaced. A difference in case alone is accepted and kept as given.
    for (const Case& c :
         {Case{1, "Transfos.ztr", "Transfos.ztr", false}, Case{1, "TRANSFOS.ZTR", "TRANSFOS.ZTR", false},
          Case{1, "../Transfos.ztr", "Transfos.ztr", true}, Case{1, "C:Transfos.ztr", "Transfos.ztr", true},
          Case{1, "sub/Transfos.ztr", "Transfos.ztr", true}, Case{1, "Groupes.zge", "Transfos.ztr", true},
          Case{1, "Absent.ztr", "Transfos.ztr", true}, Case{2, "Transfos.ztr", "Groupes.zge", true},
          Case{3, "Transfos.ztr", "", true}}) {
        SCOPED_TRACE(c.given);
        rec.FichierSource.setText(c.given);
        EXPECT_EQ(normale().CtrlFicSource(c.nature, rec), c.changed);
        EXPECT_EQ(rec.FichierSource.text(), c.kept);
    }
}

TEST_F(SourceDefaults, MissingTransformerDatabaseIsAClearError)
{
    QTemporaryDir empty;
    // The temporary folder holds no database and must live until the end of the test, as the
    // forced case below still runs against it.
    services.base = empty.path();
    normale().FData.PSource = 630;
    normale().FData.TechnoTransfo = 1;
    try {
        normale().MajTeNeTransfo();
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const EFerError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Orvo.tra"));
    }
    TRecTransfoHT forced{};
    forced.TeNeHTForce = true;
    normale().FRecSelectiviteHT.TransfoHT = forced;
    EXPECT_FALSE(normale().MajTeNeTransfo()) << "forced data need no database";
}

TEST_F(SourceDefaults, TwoPhaseMaximumCurrent)
{
    TRecSource rec{};
    rec.ICCMaxG = 10;
    rec.NatureAlim = TContenu::tc2P;
    EXPECT_EQ(TSource::CalculIk2MaxG(rec), 10.0f);
    rec.NatureAlim = TContenu::tc3PNT;
    // A three-phase supply gives √3/2 of the maximum current, 10 × 0.8660254, while the two-phase
    // one above gives it unchanged.
    EXPECT_NEAR(TSource::CalculIk2MaxG(rec), 8.660254f, 1e-5f);
    rec.PSource = 630;
    rec.UnQ = 0;
    EXPECT_EQ(TSource::CalculIbTrHT(rec), 0.0f);
    // The power is not zero, so the 0 comes from the missing network voltage, which would
    // otherwise be a divisor.
    rec.PccHTMax = 500;
    EXPECT_EQ(TSource::CalculIkTrHT(rec), 0.0f);
}

} // namespace
} // namespace fer::circuittest
