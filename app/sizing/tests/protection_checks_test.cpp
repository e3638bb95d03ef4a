/*
 * Exercises the checks on a circuit's protective device: the current its curve lets through, the
 * upstream fault current in IT, the record of a retained switch, the contactor and relay tables
 * and the short-time pick-up. The tests fill the project options, the calculation state and small
 * device tables, then call one check and compare what it returned, wrote into the circuit record
 * and showed. Error numbers stay in the calculation state and reported errors in a set owned by
 * the test, so successive calls in one test clear them where a fresh answer is needed.
 */
#include "verification_fixture.h"

#include "catalogues/dta_cons.h"
#include "protection/contactor_relay.h"
#include "platform/dataset/real48.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "services/folders.h"
#include "sizing/protection_checks.h"

namespace fer::veriftest {
namespace {

using ProtectionChecks = VerificationFixture;

TEST_F(ProtectionChecks, CurrentLetThroughByTheLimitation)
{
    // A curve without a single point, for a device whose limitation is not known.
    TDataCourbe none{};
    TDataCourbe curve{};
    curve.Num = 7;
    curve.PtData.set(1, TPointCourbe{1, 1});    // 1 kA at 1 kA
    curve.PtData.set(2, TPointCourbe{10, 100}); // 10 kA at 100 kA
    struct Case {
        int kind;
        bool avecLim, limFus, force;
        const TDataCourbe* c;
        double expected;
        const char* why;
    };
    // The last two arguments are 25, the bound, and 20, the value kept when nothing limits. They
    // differ so that the result shows the path taken: a breaker without a curve gives back 20, a
    // fuse sent through its empty curve gives 25.
    const Case cases[] = {
        {1, false, false, false, &curve, 20, "limitation off"},
        {1, true, false, false, &none, 20, "a breaker without curve limits nothing, even with the option"},
        {1, false, false, true, &none, 20, "forced, still no curve"},
        {7, false, true, false, &none, 25, "a fuse always goes through its curve: none gives the bound"},
        {7, false, false, false, &none, 20, "fuse limitation off"},
    };
    for (const Case& c : cases) {
        window->FOptCalc.OptCalcProt.AvecLim = c.avecLim;
        window->FOptCalc.OptCalcProt.LimitationFus = c.limFus;
        EXPECT_DOUBLE_EQ(CorrigeCourantRecepteur(*window, c.kind, *c.c, c.force, 25, 20), c.expected) << c.why;
    }
    window->FOptCalc.OptCalcProt.AvecLim = true;
    // Both 20 and 25 kA fall between the two points of the curve, so the result has to be read
    // between them; the test sets bounds and no exact value.
    const double limited = CorrigeCourantRecepteur(*window, 1, curve, false, 25, 20);
    EXPECT_GT(limited, 1);
    EXPECT_LT(limited, 20) << "read on the curve";
}

TEST_F(ProtectionChecks, TwoPhaseCircuitInIT)
{
    TRecTab up = Board("TGBT", "");
    up.DebR.tRec = 26;
    up.HorsData.ContenuTab = TContenu::tc3PN;
    // The two sides of the board carry different currents, both above the circuit's own 9000 A, so
    // a result of 9000 means that the board was not used.
    up.NSData.ICCMaxTabTriN = 12000;
    up.NSData.ICCMaxTabTriS = 15000;
    window->FRecFer.Amont = TTRec::from(up);
    window->FAmont->FSchemaA = 2;
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 2, TContenu::tc2P, 9000), 9000) << "TT keeps the circuit's own";
    // From here on the scheme is IT, where a two-phase circuit takes the three-phase current of
    // the board: 12000 for side 1, the larger of 12000 and 15000 for side 2.
    window->FAmont->FSchemaA = 1;
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 1, TContenu::tc2P, 9000), 12000);
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 2, TContenu::tc2PT, 9000), 15000) << "the larger of both sides";
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 3, TContenu::tc2P, 9000), 15000);
    EXPECT_FLOAT_EQ(GetIccTriAmontIT(*window, 1, TContenu::tc3P, 9000), 9000) << "not a two-phase circuit";
}

TEST_F(ProtectionChecks, ASwitchRetainedWithoutAPositionKeepsItsDevice)
{
    TRecCir rec = Motor(16);
    // The device reference, breaking capacity and setting written here must survive, while the
    // residual-current delay of 50 must be cleared.
    rec.DataSais.ProtBase = 11;
    rec.DataForc.RefInterne.setText("INTER-1");
    rec.CtrlX1.PCProtection = 12;
    rec.DataForc.INCC = 80;
    rec.CtrlX1.zzIrDiff = 300;
    rec.CtrlX1.zzTempoDiff = 50;
    TParamDlg p;
    // No position in the device list. The families, rating, poles and protection of persons are
    // still copied from the dialog's values, but there is no device from which to renew the
    // reference or the breaking capacity.
    p.NumChoisDis = -1;
    p.RefCoup = "COUP";
    p.RefDec = "DEC";
    p.RefDDR = "DDR";
    p.Calibre = 63;
    p.PoleDisCir = 10;
    p.ProtUCCir = 5;
    p.LimCoordSelRenf = 4;
    window->FNormale->FData.NatSource = 8;
    VerifPouvoirCoupure(*window, rec, p, 0);
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "INTER-1");
    EXPECT_EQ(rec.CtrlX1.PCProtection, 12);
    EXPECT_FLOAT_EQ(rec.DataForc.INCC, 80);
    EXPECT_EQ(rec.DataForc.ProtFamille1.text(), "COUP");
    EXPECT_EQ(rec.DataForc.ProtFamille3.text(), "DDR");
    EXPECT_DOUBLE_EQ(rec.DataForc.ProtCalibre, 63);
    EXPECT_EQ(rec.CtrlX1.ProtNeutre, 10);
    EXPECT_EQ(rec.DataSais.ProtUC, 5);
    EXPECT_EQ(rec.CirConformite.TypeProtCC, 1);
    EXPECT_DOUBLE_EQ(can().LimFilSelRenfCir, 4);
    EXPECT_EQ(rec.CtrlX1.zzTempoDiff, 0) << "no delay range";
    EXPECT_EQ(Messages("Courant continu: Vérifier le pouvoir de coupure (Icu)."), 1) << "a battery supply";
}

TEST_F(ProtectionChecks, DeviceUnderCalculationAndItsRelay)
{
    TErreursSignalees deja;
    TRecCir rec = Motor(16);
    can().ProtFictiveCir = 6;
    // No breaker row has been chosen, which gives error 11.
    can().NumPRCC = 0;
    EXPECT_TRUE(VerifIntensiteProtection(*window, rec, true, deja));
    // The error is already in the set, so the message below is still counted once after two calls.
    EXPECT_FALSE(VerifIntensiteProtection(*window, rec, false, deja)) << "the caller's value, unchanged";
    EXPECT_EQ(can().IErrDon, 11);
    EXPECT_EQ(Messages("(C11)"), 1) << "reported once";

    // Both the error number and the set are cleared, so that the next failure is recorded under
    // its own number and its message is shown.
    can().IErrDon = 0;
    can().NumPRCC = 3;
    deja.reset();
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(can().IErrDon, 50) << "no contactor and relay table";
    EXPECT_EQ(Messages("Contacteur et relais thermique non trouvés dans la table (C50)"), 1);

    can().IErrDon = 0;
    can().ProtFictiveCir = 7;
    rec.DataForc.ProtFamille1.setText("gG");
    rec.DataForc.ProtCalibre = 40;
    // The fuse path works from the calculated values: the record's INCC receives this 40, and the
    // calculation state receives the family and rating of the record.
    can().INCCX = 40;
    can().INSURX = 40;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(can().ProtXfamille1, "gG");
    EXPECT_DOUBLE_EQ(can().protXCalibre, 40);
    EXPECT_FLOAT_EQ(rec.DataForc.INCC, 40);
    EXPECT_EQ(can().IErrDon, 0);

    // In this mode the call is expected to say that an out-of-catalogue device is not verified.
    rec.CtrlX1.ModeChoixProtec = 3;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(Messages("Aucune vérification n'est effectuée sur les caractéristiques d'une protection hors catalogue."),
              1);
}

TEST_F(ProtectionChecks, FuseWithThermalRelayTakesItsRow)
{
    // The device tables may not exist yet in a new calculation state; they are created only then,
    // so tables already there are kept.
    if (!can().DtaCons)
        can().DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& dta = *can().DtaCons;
    std::vector<TypaMTh> relays;
    for (const char* contact : {"LC1-D25", "LC1-D40"}) {
        TypaMTh r{};
        // Settings are stored in the table as six-byte reals, so a double has to be converted and
        // not assigned.
        platform::doubleToReal48(std::string(contact) == "LC1-D25" ? 25.0 : 40.0, r.Iemax.bytes);
        r.CONTACT.setText(QString::fromLatin1(contact));
        r.THERM.setText(QStringLiteral("TH-%1").arg(QString::fromLatin1(contact)));
        relays.push_back(r);
    }
    dta.AMt.Assign(std::move(relays));
    TErreursSignalees deja;
    TRecCir rec = Motor(16);
    can().ProtFictiveCir = 8;
    // A row number counted from 1: 2 is the LC1-D40 row, the one whose contactor and relay must
    // reach the record.
    can().NumPRSur = 2;
    can().INSURX = 33.3f;
    can().IErrDon = 0;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(rec.CtrlX1.Contacteur.text(), "LC1-D40");
    EXPECT_EQ(rec.CtrlX1.RelaisTh.text(), "TH-LC1-D40");
    EXPECT_FLOAT_EQ(can().INSURX, 34) << "rounded up to the whole amperes of the relay's setting";
    EXPECT_EQ(can().IErrDon, 0);
    // Row 0 means that no relay was chosen, which is error 11 and not a read of the first row.
    can().NumPRSur = 0;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(can().IErrDon, 11);
    EXPECT_EQ(Messages("(C11)"), 1);
}

TEST_F(ProtectionChecks, BreakerWithThermalRelayTakesTheRowOfItsCoordination)
{
    if (!can().DtaCons)
        can().DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& dta = *can().DtaCons;
    TTypDIS breaker{};
    // The relay must carry this same coordination code to be eligible for the breaker.
    breaker.NoCoordContact = 4;
    dta.Dma.Assign({breaker});
    struct Row {
        int code;
        double setting;
        const char* contact;
    };
    std::vector<TypDth> relays;
    // The rows are out of order on purpose. For code 4 and 30 A, 25 is too low, 32 has code 5, and
    // both 50 and 40 cover the current; 40 is the lesser, so row 4 wins although 50 comes first.
    for (const Row r : {Row{4, 25, "K25"}, Row{5, 32, "K32"}, Row{4, 50, "K50"}, Row{4, 40, "K40"}}) {
        TypDth d{};
        platform::doubleToReal48(r.setting, d.Iemax.bytes);
        d.noCoord = uint8_t(r.code);
        d.CONTACT.setText(QString::fromLatin1(r.contact));
        d.THERM.setText(QStringLiteral("TH") + QString::fromLatin1(r.contact));
        relays.push_back(d);
    }
    dta.Dth.Assign(std::move(relays));
    EXPECT_EQ(ChoixContacteurRelais(*window, 4, 30), 4) << "the least setting of code 4 that covers 30 A";
    // The one row of code 5 stops at 32 A, below the 40 A asked for; 0 says that no row fits.
    EXPECT_EQ(ChoixContacteurRelais(*window, 5, 40), 0);

    TErreursSignalees deja;
    TRecCir rec = Motor(16);
    rec.DataResult.IBC = 30;
    // With a factor of 1 the current to cover is simply IBC, 30 A.
    rec.DataHors.KSurC = 1;
    can().ProtFictiveCir = 6;
    can().NumPRCC = 1;
    can().IErrDon = 0;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(can().NumPRSur, 4);
    EXPECT_EQ(rec.CtrlX1.Contacteur.text(), "K40");
    EXPECT_EQ(rec.CtrlX1.RelaisTh.text(), "THK40");
    // The setting is kept a hair under the current, 29.9997 A for 30 A, hence the tolerance in the
    // comparison.
    EXPECT_NEAR(can().INSURX, 0.99999 * 30, 1e-4);
    EXPECT_EQ(can().IErrDon, 0);
    // Above 50 A, the highest setting with code 4, so the search comes back empty.
    rec.DataResult.IBC = 60;
    VerifIntensiteProtection(*window, rec, true, deja);
    EXPECT_EQ(can().IErrDon, 50) << "no relay of its coordination covers 60 A";
}

// Moulded-case breakers of the shipped catalogue: an electronic unit whose
// short-time pick-up takes steps of 1.5 to 10 × Ir, a thermal-magnetic one without steps.
class ShortTimeSetting : public VerificationFixture {
protected:
    void SetUp() override
    {
        VerificationFixture::SetUp();
        // The base folder is shared by the whole program, so its value is kept here and put back
        // in TearDown for the tests that follow.
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        VerificationFixture::TearDown();
    }
    TRecCir Breaker(const char* ref, float rating, float ir) const
    {
        TRecCir rec = Motor(95);
        rec.DataSais.ProtBase = 1;
        rec.CtrlX1.FicConst.setText("DiziBoitiers.dug");
        rec.DataForc.RefInterne.setText(QString::fromLatin1(ref));
        rec.DataForc.ProtCalibre = rating;
        rec.DataForc.INSUR = ir;
        // No short-time setting yet, so the value read after the check is the one it worked out.
        rec.DataForc.INCC = 0;
        return rec;
    }
    QString saved;
};

TEST_F(ShortTimeSetting, AnElectronicUnitTakesItsStepsAndRecordsThem)
{
    can().ProtFictiveCir = 1;
    TRecCir rec = Breaker("DZE250", 250, 200);
    // A marker: the electronic unit must overwrite it with its step, and the thermal-magnetic one
    // further down must leave it.
    rec.RegCrans.NoCranPasCRiPrim = 9;
    TTypDIS dis{};
    TEnTeteDis header;
    TChoiceContext ctx(*window);
    // A position above 0 means that the reference was found and dis filled; without it the checks
    // below would run on an empty device.
    ASSERT_GT(GetTypDisByRef(ctx.Files, "DiziBoitiers.dug", 1, false, dis, header, "DZE250"), 0);
    ASSERT_EQ(dis.ReglInIr, 2) << "its pick-up in multiples of Ir";
    // With Ir at 200 A, the lowest step of 1.5 gives 1.5 × 200 = 300 A.
    const double r = VerifDeclenchementDemarrage(*window, rec, dis, false);
    EXPECT_DOUBLE_EQ(r, 300) << "the lowest step, 1.5 × Ir";
    EXPECT_FLOAT_EQ(can().INCCX, 300);
    EXPECT_DOUBLE_EQ(rec.RegCrans.NoCranPasCRiPrim, 1.5) << "the step the setting stands on";

    TRecCir tm = Breaker("DZM100", 100, 100);
    tm.RegCrans.NoCranPasCRiPrim = 9;
    const double rtm = VerifDeclenchementDemarrage(*window, tm, dis, false);
    EXPECT_GT(rtm, 0);
    EXPECT_DOUBLE_EQ(tm.RegCrans.NoCranPasCRiPrim, 9) << "no steps: the record keeps what it holds";
}

} // namespace
} // namespace fer::veriftest
