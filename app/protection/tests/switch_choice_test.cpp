// The switch choice of a circuit on the shipped switch file: the smallest
// switch whose derated rating carries the current, its short-time withstand,
// the residual-current device asked for, and what a failed choice reports.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "protection/device_file_slots.h"
#include "protection/pole_arrangements.h"
#include "protection/switch_choice.h"
#include "protection/switch_icw.h"
#include "services/folders.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// An upstream protection that clears every current in a given time.
class TFixedTimeAmont : public TCAmont {
public:
    explicit TFixedTimeAmont(double t) : FT(t) {}
    double GetTFonctProtAmont(int, double) override { return FT; }
    double FT;
};

class SwitchChoice : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        window->FOptCalc.OptCalcProt.AutomatProt = true;
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    TRecCir Feeder(float ib, std::uint8_t protUC = 1, double irDiff = 0)
    {
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 11;
        rec.DataSais.ProtUC = protUC;
        rec.CtrlX1.zzIrDiff = irDiff;
        rec.CtrlX1.FicConst.setText("DiziInter.itr");
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = 4;
        rec.DataResult.IBC = ib;
        rec.DataResult.ICCMaxAm = 10;
        rec.DataHors.KSurC = 1;
        return rec;
    }
    bool Choose(TRecCir& rec, QString& ref)
    {
        TSwitchChoiceArgs a;
        a.U = 400;
        a.Poles.set(1, pc4P4D);
        TRecTab noBoard{};
        return ChoixInterrupteur(*window, rec, noBoard, a, ref);
    }
    // A single-phase circuit (phase, neutral, protective conductor) at 230 V, offered
    // the arrangements such a circuit of a non-modular kind takes.
    bool ChooseSinglePhase(TRecCir& rec, QString& ref)
    {
        rec.DataSais.CabContenu = TContenu::tcPNT;
        rec.CtrlX1.ProtNeutre = pc2P2D;
        TSwitchChoiceArgs a;
        a.U = 230;
        a.Poles.set(1, pc1P1D);
        a.Poles.set(2, pc2P1D);
        a.Poles.set(3, pc2P2D);
        a.Poles.set(4, pc3P3D);
        TRecTab noBoard{};
        return ChoixInterrupteur(*window, rec, noBoard, a, ref);
    }
    QString saved;
};

} // namespace

TEST_F(SwitchChoice, TheSmallestSwitchThatCarriesTheCurrent)
{
    const struct {
        float ib;
        std::uint8_t protUC;
        double irDiff;
        const char* ref; // "" none
        double icwKA;
    } cases[] = {
        {50, 1, 0, "DZI63", 0.756},   // Icw 12 Ie for 1 s
        {40, 1, 0, "DZI40", 0.480},
        {50, 3, 30, "DZR3063", 0.756}, // 30 mA asked for: the residual-current breaker, Icw taken as 12 In
        {700, 1, 0, "", 0},            // above the file's largest rating
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ib);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(c.ib, c.protUC, c.irDiff);
        QString ref;
        EXPECT_EQ(Choose(rec, ref), *c.ref != 0) << shown.join("\n").toStdString();
        EXPECT_EQ(ref, QString::fromLatin1(c.ref));
        if (*c.ref) {
            EXPECT_EQ(rec.DataForc.RefInterne.text(), QString::fromLatin1(c.ref));
            EXPECT_NEAR(rec.CtrlX1.PCProtection, c.icwKA, 1e-4);
            EXPECT_EQ(can().IErrDon, 0);
        } else {
            EXPECT_EQ(can().IErrDon, 11);
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.join("\n").contains("Ib (700A) trop important")) << shown.join("\n").toStdString();
        }
    }
}

// A single-phase circuit takes a two-pole switch, with its 30 mA residual-current
// breaker when one is asked for.
TEST_F(SwitchChoice, ASinglePhaseCircuitTakesATwoPoleSwitch)
{
    const struct {
        float ib;
        std::uint8_t protUC;
        double irDiff;
        const char* ref;
    } cases[] = {{30, 1, 0, "DZIPN40"}, {50, 1, 0, "DZIPN63"}, {30, 3, 30, "DZR30PN40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(c.ib, c.protUC, c.irDiff);
        QString ref;
        ASSERT_TRUE(ChooseSinglePhase(rec, ref)) << shown.join("\n").toStdString();
        EXPECT_EQ(ref, QString::fromLatin1(c.ref));
        EXPECT_EQ(rec.CtrlX1.ProtNeutre, pc2P2D);
        EXPECT_EQ(can().IErrDon, 0);
    }
}

TEST_F(SwitchChoice, ShortTimeWithstandAgainstTheUpstreamClearingTime)
{
    window->FOptCalc.OptCalcProt.VerIcw = true;
    const struct {
        double upstreamTime; // s, negative: no curve upstream
        bool chosen;
        const char* message;
    } cases[] = {
        {0.5, true, ""},
        {2.0, false, "Tenue Ik courte durée Icw insuffisant."},
        {-1, true, "Aucune vérification n'a été effectuée sur Icw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upstreamTime);
        shown.clear();
        window->FAmont = std::make_unique<TFixedTimeAmont>(c.upstreamTime);
        TRecCir rec = Feeder(50);
        QString ref;
        EXPECT_EQ(Choose(rec, ref), c.chosen);
        const QString joined = shown.join("\n");
        EXPECT_EQ(joined.isEmpty(), !*c.message) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QString::fromUtf8(c.message))) << joined.toStdString();
    }
}

TEST_F(SwitchChoice, AForcedSwitchMissingFromTheFile)
{
    TRecCir rec = Feeder(50);
    rec.DataForc.ProtecForce = true;
    rec.DataForc.RefInterne.setText("DZX1");
    QString ref;
    EXPECT_FALSE(Choose(rec, ref));
    EXPECT_EQ(can().IErrDon, 11);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("La protection forcée du circuit est incorrecte."));
}

TEST(SwitchTables, NamesByVoltage)
{
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 400), "diziinter380.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 230), "diziinter220.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 690), "diziinter660.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 1000), "diziinter");
}

namespace {

class FuseSwitchChoice : public SwitchChoice {
protected:
    TRecCir FuseFeeder(float ib)
    {
        TRecCir rec = Feeder(ib);
        rec.DataSais.ProtBase = 7;
        rec.CtrlX1.FicConst.setText("DiziGG.fsb");
        rec.CtrlX1.FicDTH.setText("DiziInter.itr");
        window->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
        MajFichiersProtCir(*window, rec);
        return rec;
    }
};

} // namespace

TEST_F(FuseSwitchChoice, TheSwitchTakesTheFusesOfTheCurrent)
{
    const struct {
        float ib;
        std::uint8_t mode; // 3: taken as entered
        float incc;        // the fuse entered
        const char* ref;   // "" none
        float fuse;
    } cases[] = {
        {50, 0, 0, "DZF63", 50},   // a plain switch-disconnector has no fuse bases
        {100, 0, 0, "DZF100", 100},
        {700, 0, 0, "", 0},        // above the largest fuse-switch
        {50, 3, 45, "DZF63", 50},  // as entered: the fuse of the file at or above 45 A
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ib);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = FuseFeeder(c.ib);
        rec.CtrlX1.ModeChoixProtec = c.mode;
        rec.DataForc.INCC = c.incc;
        if (c.mode == 3)
            rec.DataForc.RefInterne.setText(c.ref);
        QString ref;
        EXPECT_EQ(Choose(rec, ref), *c.ref != 0) << shown.join("\n").toStdString();
        if (!*c.ref) {
            EXPECT_EQ(can().IErrDon, 11);
            continue;
        }
        EXPECT_EQ(rec.DataForc.RefInterne.text(), QString::fromLatin1(c.ref));
        EXPECT_FLOAT_EQ(rec.DataForc.INCC, c.fuse);
        if (c.mode != 3) {
            EXPECT_FLOAT_EQ(rec.InFusNe, c.fuse) << "a protected neutral takes the phase fuse";
            EXPECT_EQ(rec.DataForc.ProtFamille2.text(), QString("gG %1 A").arg(c.fuse));
            EXPECT_GT(can().NumPRCC, 0);
        }
    }
}

// A single-phase circuit (phase, neutral, protective conductor) asks for a
// two-pole device: the switch file carries two-pole fuse-switches, which take
// the smallest gG fuse at or above the current in both poles.
TEST_F(FuseSwitchChoice, ASinglePhaseCircuitTakesATwoPoleFuseSwitch)
{
    const struct {
        float ib;
        const char* ref;
        float fuse;
    } cases[] = {{5.2f, "DZFPN32", 6}, {30, "DZFPN32", 32}, {45, "DZFPN50", 50}, {90, "DZFPN125", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ib);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = FuseFeeder(c.ib);
        QString ref;
        ASSERT_TRUE(ChooseSinglePhase(rec, ref)) << shown.join("\n").toStdString();
        EXPECT_EQ(can().IErrDon, 0);
        EXPECT_EQ(rec.DataForc.RefInterne.text(), QString::fromLatin1(c.ref));
        EXPECT_EQ(rec.CtrlX1.ProtNeutre, pc2P2D);
        EXPECT_FLOAT_EQ(rec.DataForc.INCC, c.fuse);
        EXPECT_GE(rec.DataForc.INCC, c.ib);
        EXPECT_FLOAT_EQ(rec.InFusNe, c.fuse) << "the neutral pole takes the phase fuse";
        EXPECT_EQ(rec.DataForc.ProtFamille2.text(), QString("gG %1 A").arg(c.fuse));
    }
}

TEST_F(FuseSwitchChoice, AForcedFuseTooLargeForItsSwitchIsAnError)
{
    TRecCir rec = FuseFeeder(50);
    rec.DataForc.ProtecForce = true;
    rec.DataForc.RefInterne.setText("DZF63");
    rec.DataForc.INCC = 80;
    QString ref;
    EXPECT_FALSE(Choose(rec, ref));
    EXPECT_EQ(can().IErrDon, 51);
    EXPECT_TRUE(shown.join("\n").contains("Le calibre du fusible n'est pas compatible avec l'appareil"))
        << shown.join("\n").toStdString();
}

TEST_F(FuseSwitchChoice, NoFuseChosenBeforeMeansNoFuseSwitch)
{
    TRecCir rec = FuseFeeder(50);
    can().MemErrFus = 11;
    QString ref;
    EXPECT_FALSE(Choose(rec, ref));
    EXPECT_EQ(can().IErrDon, 11);
    can().MemErrFus = 0;
}

TEST_F(SwitchChoice, TheUsersListChoiceAndTheSeparateResidualCurrentDevice)
{
    TRecCir rec = Feeder(50, 3, 30);
    QString ref;
    ASSERT_TRUE(Choose(rec, ref)); // loads the file: DZR3063
    // The list offers the candidates; the user takes the first, made a separate device here.
    QStringList offered;
    SwitchChoiceListService() = [&](TProjectDocument&, const TSwitchListRequest& r) {
        offered = r.Refs;
        return 1;
    };
    TConsSlot<TTypInter>& switches = can().DtaCons->Int;
    for (int n = 1; n <= switches.nb; ++n)
        if (switches.At(n)->RefInterne.text() == "DZR3063")
            EditRecord(switches, n)->TypeDDR = 2;
    struct Case {
        int answer; // the confirmation
        bool chosen;
    } cases[] = {{mrOk, true}, {mrCancel, false}};
    for (const Case& c : cases) {
        QStringList asked;
        platform::AnswerDialogsWith(asked, c.answer);
        TRecCir r = Feeder(50, 3, 30);
        TSwitchChoiceArgs a;
        a.U = 400;
        a.Poles.set(1, pc4P4D);
        a.ShowList = true;
        TRecTab noBoard{};
        QString chosenRef;
        EXPECT_EQ(ChoixInterrupteur(*window, r, noBoard, a, chosenRef), c.chosen);
        EXPECT_EQ(asked.filter("Le choix du DDR séparé va entraîner le verrouillage de la protection.").size(), 1)
            << asked.join("\n").toStdString();
        EXPECT_EQ(bool(r.DataForc.ProtecForce), c.chosen) << "OK locks the protection; a cancel changes nothing";
        EXPECT_EQ(bool(r.ConfHarmoV5.DDRSepare), c.chosen);
        platform::DialogTestHook::reset();
    }
    EXPECT_TRUE(offered.contains("DZR3063"));
    // A cancelled list ends the choice.
    SwitchChoiceListService() = [](TProjectDocument&, const TSwitchListRequest&) { return 0; };
    TRecCir r = Feeder(50);
    TSwitchChoiceArgs a;
    a.U = 400;
    a.Poles.set(1, pc4P4D);
    a.ShowList = true;
    TRecTab noBoard{};
    EXPECT_FALSE(ChoixInterrupteur(*window, r, noBoard, a, ref));
    EXPECT_TRUE(r.DataForc.RefInterne.text().isEmpty()) << "nothing written";
    SwitchChoiceListService() = nullptr;
}

// The current of a fuse-switch's short-time withstand check: what its gG fuse
// lets flow for the withstand time (1 s), read on the fuse's law between its
// 5 s and 0.4 s currents (gG 50 A: 250 A and 470 A, 374 A in 1 s; gG 63 A:
// 320 A and 550 A, 452 A); the upstream current itself when the fuse takes
// longer there; none for a fuse-switch taken as entered. A board side keeps it.
TEST_F(FuseSwitchChoice, TheIcwCheckCurrentIsWhatTheFuseLetsFlowForTheWithstandTime)
{
    const struct {
        float ib;
        float iccMaxAm;    // kA upstream
        std::uint8_t mode; // 3: taken as entered
        float fuse;        // the fuse chosen, A
        double ikForIcw;   // kA
    } cases[] = {
        {50, 10, 0, 50, 0.374},
        {60, 10, 0, 63, 0.452},
        {50, 0.3f, 0, 50, 0.3}, // 300 A melts a 50 A fuse in more than 1 s
        {50, 10, 3, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ib << " A, " << c.iccMaxAm << " kA, mode " << int(c.mode));
        can().IErrDon = 0;
        TRecCir rec = FuseFeeder(c.ib);
        rec.DataResult.ICCMaxAm = c.iccMaxAm;
        rec.IkForIcw = 99;
        rec.TForIcw = 5;
        rec.CtrlX1.ModeChoixProtec = c.mode;
        if (c.mode == 3) {
            rec.DataForc.RefInterne.setText("DZF63");
            rec.DataForc.INCC = c.fuse;
        }
        QString ref;
        ASSERT_TRUE(Choose(rec, ref)) << shown.join("\n").toStdString();
        EXPECT_FLOAT_EQ(rec.DataForc.INCC, c.fuse);
        EXPECT_FLOAT_EQ(rec.TForIcw, 1) << "the withstand time of the switch's Icw";
        EXPECT_NEAR(rec.IkForIcw, c.ikForIcw, 0.002);
    }
    // The normal side of a board: its record takes the check's current.
    TRecCir feeder = FuseFeeder(50);
    TRecTab board = Board("TD1", "C1");
    board.TabData.ProtTabN = 7;
    board.NSData.FicConstTN.setText("DiziGG.fsb");
    board.TabEx.ConstrFusN.setText("DiziInter.itr");
    board.NSData.PolProtN = pc4P4D;
    board.HorsData.ColPdCNominal_N = 4;
    feeder.DataResult.ICCMaxAm = 10;
    TSwitchChoiceArgs a;
    a.U = 400;
    a.Poles.set(1, pc4P4D);
    a.IsTab = true;
    a.Courant = 50;
    QString ref;
    ASSERT_TRUE(ChoixInterrupteur(*window, feeder, board, a, ref)) << shown.join("\n").toStdString();
    EXPECT_FLOAT_EQ(board.NSData.INCCProtN, 50);
    EXPECT_NEAR(board.IkForIcwN, 0.374, 0.002);
    EXPECT_EQ(board.TForIcwN, 1);
}

// The check's current on the protection's characteristic, searched downwards
// from the upstream current: that current when the protection takes longer
// than the withstand time there, the rating when it is quicker even at the
// rating, the current of the withstand time in between; nothing to check
// for a device taken as entered, without an upstream current or without a time.
TEST(SwitchIcw, TheCheckCurrentOnAProtectionsCharacteristic)
{
    // A law of I^-2: 1 s at 1 kA, 4 s at 0.5 kA.
    const TIcwTimeAt law = [](double ka) { return 1 / (ka * ka); };
    const struct {
        const char* what;
        float iccMaxAm, tForIcw, rating;
        std::uint8_t mode;
        TIcwTimeAt timeAt;
        double expected;
    } cases[] = {
        {"1 s at 1 kA", 10, 1, 63, 0, law, 1.0},
        {"4 s at 0.5 kA", 10, 4, 63, 0, law, 0.5},
        {"a time below 1 s counts as 1 s", 10, 0.2f, 63, 0, law, 1.0},
        {"slower at the upstream current", 0.8f, 1, 63, 0, law, 0.8},
        {"quicker even at the rating", 10, 10000, 400, 0, law, 0.4},
        {"taken as entered", 10, 1, 63, 3, law, 0},
        {"no upstream current", 0, 1, 63, 0, law, 0},
        {"no time on the characteristic", 10, 1, 63, 0, [](double) { return -1.0; }, 0},
        {"no characteristic", 10, 1, 63, 0, TIcwTimeAt{}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRecCir w{};
        w.DataSais.ProtBase = 11;
        w.DataForc.ProtCalibre = c.rating;
        w.DataResult.ICCMaxAm = c.iccMaxAm;
        w.TForIcw = c.tForIcw;
        w.CtrlX1.ModeChoixProtec = c.mode;
        EXPECT_NEAR(GetIkForIcw(w, c.timeAt), c.expected, 0.002);
    }
}
