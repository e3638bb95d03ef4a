#include "calcrules/tests/calc_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "calculation/c_amont.h"
#include "services/folders.h"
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

TEST_F(Preparation, DeviceFileNamesAreJoinedToTheBaseFolderOnlyWhenPlain)
{
    const QString saved = Folders().RepBase();
    struct Restore {
        QString f;
        ~Restore() { Folders().SetRepBase(f); }
    } restore{saved};
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    const struct {
        const char* file;
        bool ok;
    } rows[] = {{"DiziModulaires.dmi", true},
                {"dizimodulaires.DMI", true}, // the catalogue's name in another letter case
                {"../B/DiziModulaires.dmi", false},
                {"/tmp/DiziModulaires.dmi", false},
                {"sub/DiziModulaires.dmi", false}};
    for (const auto& r : rows) {
        rec.CtrlX1.FicConst.setText(QString::fromUtf8(r.file));
        EXPECT_EQ(MajFichiersProtCir(*window, rec), r.ok) << r.file;
    }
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

TEST_F(Preparation, TheMethodMustBeOneOfTheStandards)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                      QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
    // A method the cable does not allow is replaced first, with its notice; one
    // the cable allows but the standard spells otherwise is refused (C80).
    const struct {
        const char* pose;
        bool ok, replaced;
    } rows[] = {{"C", true, false},  {"B1", true, false}, {"D2", true, false} /* buried */, {"c", false, false},
                {"B", true, true} /* part of B1 */, {"", true, true}, {"Z9", true, true}};
    for (const auto& r : rows) {
        rec.DataSais.Pose.setText(QString::fromUtf8(r.pose));
        shown.clear();
        Prepare();
        EXPECT_EQ(can().IErrDon == 80, !r.ok) << r.pose;
        EXPECT_EQ(rec.DataSais.Pose.text() != QString::fromUtf8(r.pose), r.replaced) << r.pose;
        EXPECT_EQ(!shown.filter("incohérent avec les données a dû être modifié").isEmpty(), r.replaced) << r.pose;
    }
    EXPECT_EQ(TexteErreurCircuit(*window, 80), "Mode de pose incorrect (C80)");
}

TEST_F(Preparation, TheSuppliesStandardIsLoadedWhenAnotherOneIs)
{
    const QString cfg = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");
    QString name = "CEI60364";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name, cfg));
    const QString savedCfg = Folders().GetRepCFG();
    struct Restore {
        QString f;
        ~Restore() { Folders().SetRepCFG(f); }
    } restore{savedCfg};
    Folders().SetRepCFG(cfg);
    window->FNormale->FData.NameNorme.setText("C1510002");
    rec.DataSais.Pose.setText("C");
    Prepare();
    EXPECT_EQ(can().NormeLoad, "C1510002");
    EXPECT_NE(can().IErrDon, 80);
    // A standard the standards file does not hold: the default one, said in the log.
    ASSERT_TRUE(ChargeTablesModesPose(*window, name, cfg));
    window->FNormale->FData.NameNorme.setText("ABSENTE");
    shown.clear();
    EXPECT_TRUE(Prepare());
    EXPECT_EQ(can().NormeLoad, QString::fromLatin1(kNormeDefaut));
    EXPECT_FALSE(shown.isEmpty());
    // A supply that names none takes the default standard's name.
    window->FNormale->FData.NameNorme.setText(QString());
    can().DefVar.CODE_NORME = 0;
    Prepare();
    EXPECT_EQ(window->FNormale->FData.NameNorme.text(), QString::fromLatin1(kNormeDefaut));
}

TEST_F(Preparation, ATapOffOfABusbarTrunking)
{
    rec.DataSais.ProtBase = 12; // a disconnector: no device file to load
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.RepKan.setText("KA1");
    const struct {
        uint8_t type;
        int16_t length, dist, eDist;
        float eK;
        int error;
    } rows[] = {
        {1, 50, -1, 50, 1.0f, 0}, // no position given: the end
        {1, 50, 0, 50, 1.0f, 0},  // at the origin of a type-1 trunking: the end
        {2, 50, 0, 0, 0.0f, 0},   // a type-2 trunking keeps the origin
        {2, 50, 20, 20, 0.4f, 0},
        {2, 50, 60, 60, 1.2f, 78}, // beyond the end
        {2, 0, 10, 10, 1.0f, 77},  // a trunking of length 0
    };
    for (const auto& r : rows) {
        k.KanData.TypDistrKan = r.type;
        k.KanData.LongKan = r.length;
        fer().Amont = TTRec::from(k);
        rec.DataSais.DistOrigine = r.dist;
        Prepare();
        EXPECT_EQ(rec.DataSais.DistOrigine, r.eDist) << int(r.type) << " " << r.dist;
        EXPECT_FLOAT_EQ(can().KLongCana, r.eK) << int(r.type) << " " << r.dist;
        const int e = can().IErrDon;
        EXPECT_EQ(e == 77 || e == 78 ? e : 0, r.error) << int(r.type) << " " << r.dist;
    }
}

TEST_F(Preparation, ACircuitOnABusbarTakesThePositionOfItsBusbar)
{
    // TD1 holds busbar item B1 (busbar "JB1", tapped at 30 m) and, on JB1,
    // busbar item B2 (busbar "JB2", 12 m): a circuit on JB2 sits where B1 taps.
    TRecCir b1 = Busbar("B1", "TD1", "JB1");
    b1.DataSais.DistOrigine = 30;
    Add(b1);
    TRecCir b2 = Busbar("B2", "TD1", "JB2", "JB1");
    b2.DataSais.DistOrigine = 12;
    Add(b2);
    rec.DataSais.JdbAmont.setText("JB2");
    EXPECT_EQ(DistOrigineDernierCirJdb(*window, rec, 99), 30);
    rec.DataSais.JdbAmont.setText("JB9");
    EXPECT_EQ(DistOrigineDernierCirJdb(*window, rec, 99), 99) << "no busbar item of that name";
    // A loop of busbars ends the walk.
    TRecCir b3 = Busbar("B3", "TD1", "JB3", "JB4");
    Add(b3);
    TRecCir b4 = Busbar("B4", "TD1", "JB4", "JB3");
    b4.DataSais.DistOrigine = 7;
    Add(b4);
    rec.DataSais.JdbAmont.setText("JB3");
    EXPECT_EQ(DistOrigineDernierCirJdb(*window, rec, 99), 7) << "B3 then B4, whose busbar is B3's: the walk ends";

    rec.DataSais.ProtBase = 12;
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.TypDistrKan = 2;
    k.KanData.LongKan = 60;
    fer().Amont = TTRec::from(k);
    rec.DataSais.JdbAmont.setText("JB2");
    rec.DataSais.DistOrigine = 5;
    Prepare();
    EXPECT_EQ(rec.DataSais.DistOrigine, 30);
    EXPECT_FLOAT_EQ(can().KLongCana, 0.5f);
    // A busbar name of blanks names none: the circuit keeps its own position.
    for (const QString& blank : {QStringLiteral(" \t "), QString(QChar(0x00A0))}) {
        rec.DataSais.JdbAmont.setText(blank);
        rec.DataSais.DistOrigine = 5;
        Prepare();
        EXPECT_EQ(rec.DataSais.DistOrigine, 5);
    }
}

// A locked circuit without forced phase cables stops before it takes its
// board's conductors: it keeps its own, even where the board cannot give them.
TEST_F(Preparation, ALockedCircuitStoppedBeforeItsConductorsKeepsThem)
{
    TRecTab td1 = TnBoard("TD1", "");
    Add(td1);
    fer().Amont = TTRec::from(td1);
    rec.DataSais.ProtBase = 12; // no device file to load
    window->FAmont->FData.PhaseA = TPhase::TriPh;
    window->FAmont->FData.ContenuA = TContenu::tc3PT;
    TRecCir r = rec;
    r.DataSais.RepCir.setText(QStringLiteral("V1"));
    r.DataSais.CabContenu = TContenu::tc3PNT;
    r.DataSais.Verrou = true;
    r.DataResult.EtatCir = 2; // never sized: its record is not kept whole
    r.DataForc.NBCPH = 0;
    Add(r);
    TModePol mode = r.DataSais.CabMode;
    EXPECT_FALSE(PrepareDimensionnementCir(*window, r, mode));
    EXPECT_EQ(r.DataSais.CabContenu, TContenu::tc3PNT);
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

// The nominal voltage of a circuit is its board's, phase to neutral for a
// single-phase circuit on a three-phase board; a circuit whose supply mode its
// board does not give takes the board's, and is told.
TEST_F(Preparation, TheVoltageAndSupplyModeComeFromTheBoard)
{
    TRecTab td1 = TnBoard("TD1", "");
    td1.HorsData.ModeTab = 1;
    Add(td1);
    fer().Amont = TTRec::from(td1);
    window->FAmont->FData.PhaseA = TPhase::TetraPh;
    rec.DataSais.ProtBase = 12; // no device file to load
    struct Case {
        TContenu contenu;
        uint8_t mode;
        int16_t voltage;
        bool changed;
    } const cases[] = {{TContenu::tc3PNT, 1, 400, false}, {TContenu::tcPNT, 1, 230, false},
                       {TContenu::tc3PNT, 3, 400, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.contenu));
        TRecCir r = rec;
        r.DataSais.RepCir.setText(QStringLiteral("P%1").arg(++n));
        r.DataSais.CabContenu = c.contenu;
        r.DataSais.ModeCir = c.mode;
        Add(r);
        shown.clear();
        TModePol mode = r.DataSais.CabMode;
        PrepareDimensionnementCir(*window, r, mode);
        EXPECT_EQ(can().UnCirNom, c.voltage);
        EXPECT_EQ(r.DataSais.ModeCir, 1);
        // The first line of the message is its instruction, the change its text.
        EXPECT_EQ(shown.join(QLatin1Char('\n')).contains("Changé en \"Normal\""), c.changed);
        EXPECT_EQ(!shown.filter("Mode d'alimentation du circuit incorrect.").isEmpty(), c.changed);
    }
}

// A circuit whose conductors its board cannot give takes the board's before
// anything reads them: its harmonic class, its neutral factor and its phase
// are those of a circuit given these conductors, so that its record prepared
// again comes back as it was.
TEST_F(Preparation, ConductorsTakenFromTheBoardBeforeTheyAreRead)
{
    TRecTab td1 = TnBoard("TD1", "");
    Add(td1);
    fer().Amont = TTRec::from(td1);
    rec.DataSais.ProtBase = 12; // no device file to load
    struct Case {
        TPhase board;
        TContenu boardContents;
        TContenu contenu;
        uint8_t harmonics;
        TContenu taken;
        uint8_t harmonicsTaken;
    } const cases[] = {
        {TPhase::TriPh, TContenu::tc3PT, TContenu::tc3PNT, 0, TContenu::tc3PT, 1},
        {TPhase::TriPh, TContenu::tc3PT, TContenu::tc3PNT, 2, TContenu::tc3PT, 1},
        {TPhase::TriPh, TContenu::tc3PT, TContenu::tcPNT, 1, TContenu::tc2PT, 1},
        {TPhase::MonoPh, TContenu::tcPNT, TContenu::tc3PNT, 2, TContenu::tcPNT, 1},
        // Conductors the board gives are left as they are.
        {TPhase::TetraPh, TContenu::tc3PNT, TContenu::tc3PNT, 2, TContenu::tc3PNT, 2},
        {TPhase::TetraPh, TContenu::tc3PNT, TContenu::tc3PNT, 0, TContenu::tc3PNT, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++n);
        window->FAmont->FData.PhaseA = c.board;
        window->FAmont->FData.ContenuA = c.boardContents;
        window->FAmont->FData.RepPhA = QStringLiteral("2");
        TRecCir r = rec;
        r.DataSais.RepCir.setText(QStringLiteral("H%1").arg(n));
        r.DataSais.CabContenu = c.contenu;
        r.DataSais.TypeHarmoniq = c.harmonics;
        r.DataSais.IsNeCharge = true;
        r.DataHors.RepPh.setText(QStringLiteral("1"));
        Add(r);
        TModePol mode = r.DataSais.CabMode;
        PrepareDimensionnementCir(*window, r, mode);
        EXPECT_EQ(r.DataSais.CabContenu, c.taken);
        EXPECT_EQ(r.DataSais.TypeHarmoniq, c.harmonicsTaken);
        const TRecCir first = r;
        PrepareDimensionnementCir(*window, r, mode);
        EXPECT_EQ(r.DataSais.CabContenu, first.DataSais.CabContenu);
        EXPECT_EQ(r.DataSais.TypeHarmoniq, first.DataSais.TypeHarmoniq);
        EXPECT_EQ(r.DataSais.IsNeCharge, first.DataSais.IsNeCharge);
        EXPECT_FLOAT_EQ(r.KNeuCharge, first.KNeuCharge);
        EXPECT_EQ(r.TauxHarmo, first.TauxHarmo);
        EXPECT_EQ(r.DataHors.RepPh.text(), first.DataHors.RepPh.text());
        EXPECT_EQ(std::memcmp(&r, &first, sizeof r), 0) << "the record prepared again comes back as it was";
    }
}

} // namespace
} // namespace fer::calctest
