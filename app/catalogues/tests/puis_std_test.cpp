// Design current of a circuit from its consumption, standard receivers.
#include "catalogues/catalogue_databases.h"
#include "catalogues/puis_std.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace fer {
namespace {

// FERLAN_STAGE_DIR comes from the build as a string literal, so the tests read the staged
// catalogue folder whatever directory they are run from.
QString StagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
}

// Builds a value-initialised circuit record holding just the inputs these tests vary. The
// simultaneity factor is 1, so it does not scale the current. The cable contents come before the
// receiver contents, and both have the same type, so swapping them still compiles.
TRecCir Circuit(const char* conso, TContenu cable, TContenu receivers, float cosPhi, uint8_t kind = 5, int16_t nb = 1)
{
    TRecCir rec{};
    rec.DataSais.Consommation.setText(QString::fromUtf8(conso));
    rec.DataSais.CabContenu = cable;
    rec.ContenuRecepteur = receivers;
    rec.DataSais.CosPhi = cosPhi;
    rec.DataSais.KFoison = 1;
    rec.DataSais.NbRecept = nb;
    rec.DataSais.TypRecepteur = kind;
    rec.DataSais.ModeCir = 1;
    return rec;
}

// One row of the design current table. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct IbCase {
    const char* name;
    const char* conso;
    TContenu cable, receivers;
    float cosPhi;
    uint8_t kind;
    // Copied into the record after Circuit() has built it, because the helper has no efficiency
    // parameter.
    float rendement;
    // Expected current in amperes, to four decimals.
    double ib;
};

// The parameterised cases run as Catalogues/DesignCurrent, which is a different suite name from
// the plain tests declared with TEST(DesignCurrent, ...) below. A run filter has to name both to
// cover them.
class DesignCurrent : public testing::TestWithParam<IbCase> {};

// A 400 V three-phase board (phase-to-neutral 231 V), simultaneity 1.
TEST_P(DesignCurrent, OfTheConsumptionOnA400VoltBoard)
{
    const IbCase& c = GetParam();
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit(c.conso, c.cable, c.receivers, c.cosPhi, c.kind);
    rec.Rendement = c.rendement;
    // SetIB reads the consumption text itself, so no UpdateConso or SetConso call is needed first.
    std.SetIB(rec, false);
    // The record's value is compared within half of the fourth decimal. GetIB is compared exactly,
    // so the expected figure is rounded in the same way to give the same double.
    EXPECT_NEAR(rec.DataResult.IBC, c.ib, 5e-5);
    EXPECT_EQ(std.GetIB(rec, 0), std::round(c.ib * 10000) / 10000);
}

// 30 kW gives 30000 / (√3 × 400 × 0.85) = 50.9427 A. The single-phase case expects 3000 / (400 /
// √3) = 12.9904 A: the phase voltage is worked out from 400 V, as the rounded 231 V would give
// 12.9870 A. The last two cases differ in receiver kind: kind 1 divides by the efficiency 0.9,
// while kind 5 ignores it and gives 12.7357 A.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, DesignCurrent,
    testing::Values(IbCase{"ThirtyKilowatts", "30kW", TContenu::tc3PNT, TContenu::tc3PN, 0.85f, 5, 1, 50.9427},
                    IbCase{"TenKilowatts", "10 kW", TContenu::tc3P, TContenu::tc3P, 0.8f, 5, 1, 18.0422},
                    IbCase{"SinglePhaseCable", "3kW", TContenu::tcPN, TContenu::tcPN, 1.0f, 5, 1, 12.9904},
                    // 14.150749 A: five decimals, then up to the four of the setting step
                    IbCase{"Motor", "7.5kW", TContenu::tc3PT, TContenu::tc3P, 0.85f, 1, 0.9f, 14.1508},
                    IbCase{"MotorEfficiencyOnlyForMotors", "7,5 kw", TContenu::tc3PT, TContenu::tc3P, 0.85f, 5, 0.9f,
                           12.7357}),
    [](const testing::TestParamInfo<IbCase>& i) { return std::string(i.param.name); });

// Covers several single-phase receivers on one three-phase cable, where the total depends on
// whether the cable carries a neutral.
TEST(DesignCurrent, FourSingleReceiversShareThePhases)
{
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit("10A", TContenu::tc3PT, TContenu::tcPN, 1.0f, 2, 4);
    std.UpdateConso(rec, false);
    // Without a neutral the receivers' currents are added: 4 × 10 A = 40 A.
    EXPECT_EQ(std.GetIB(rec, 0), 40);
    EXPECT_EQ(std.IbParPhase(), 60);
    // The current of one receiver, before it is multiplied by their number.
    EXPECT_EQ(std.InRecepteur(), 10);
    // On a cable with neutral the single-phase receivers divide by three.
    TRecCir withNeutral = Circuit("10A", TContenu::tc3PN, TContenu::tcPN, 1.0f, 2, 3);
    // The same object takes a second circuit, so the results of the first must be replaced. Here 3
    // × 10 A / 3 phases = 10 A.
    std.UpdateConso(withNeutral, false);
    EXPECT_EQ(std.GetIB(withNeutral, 0), 10);
    EXPECT_EQ(std.IbParPhase(), 0); // three receivers: evenly shared
}

// 1500000 W is cut to 999999, and the limited figure is also written back to the record with its
// unit, so the circuit and the calculation agree. Comparing the whole message list checks that the
// limit is reported once.
TEST(DesignCurrent, TooHighConsumptionIsLimitedAndReported)
{
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit("1500000W", TContenu::tc3PNT, TContenu::tc3PN, 1.0f);
    std.UpdateConso(rec, false);
    EXPECT_EQ(std.ConsoElec(), 999999);
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("999999W"));
    EXPECT_EQ(std.Messages(), QStringList{QStringLiteral("Consommation trop élevée")});
}

// SetUpstream is left out on purpose, so there is no voltage to divide by. The result is then one
// step of the fourth decimal, neither zero nor infinite.
TEST(DesignCurrent, UpstreamWithoutVoltageGivesTheSmallestCurrent)
{
    TPuisStd std(nullptr, 1, 0);
    TRecCir rec = Circuit("30kW", TContenu::tc3PNT, TContenu::tc3PN, 0.85f);
    std.SetIB(rec, false);
    EXPECT_FLOAT_EQ(rec.DataResult.IBC, 0.0001f);
}

TEST(DesignCurrent, DirectCurrentSupplySkipsCosPhiAndRootThree)
{
    // The second constructor argument selects the supply: 3 is direct current here, where the
    // other tests pass 1.
    TPuisStd std(nullptr, 3, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit("10kVA", TContenu::tc3PNT, TContenu::tc3PN, 0.5f);
    std.SetIB(rec, false);
    EXPECT_EQ(std.TypeConso(), tcokW);
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("10kW"));
    EXPECT_NEAR(rec.DataResult.IBC, 25.0, 1e-6);
}

// The consumption text written back for a current (a feeder set by the
// phase balancing): its figure is in the unit its text names. A board of
// 9.6 kW at cos φ 0.8 on 400 V draws 9600 / (√3 × 400 × 0.8) = 17.32 A,
// that is 12 kVA. An empty consumption without a default unit reads in A,
// and so does its figure (not the 12000 VA of that current labelled "A").
TEST(DesignCurrent, TheConsumptionTextOfACurrentIsInItsOwnUnit)
{
    struct Case {
        const char* conso;
        // Default unit for a text that names none; 0 means that no default is set.
        uint8_t defaut;
        const char* text;
    } cases[] = {
        {"", 0, "17.3A"},      {"", tcoA, "17.3A"},      {"", tcokW, "9.6kW"}, {"", tcokVA, "12kVA"},
        {"30A", 0, "17.3A"},   {"30kW", 0, "9.6kW"},     {"5kVA", 0, "12kVA"}, {"9000W", 0, "9600W"},
        {"100VA", tcokW, "12000VA"},
    };
    // About 17.32 A. The expected texts are this one current in each unit: 17.3 A, 9.6 kW (9600 W)
    // or 12 kVA (12000 VA).
    const double ib = 9600 / (std::sqrt(3.0) * 400 * 0.8);
    for (const Case& c : cases) {
        TPuisStd std(nullptr, 1, 0);
        std.SetUpstream(400, 231, TContenu::tc3PNT);
        // The default has to be in place before SetConso reads the text. A unit written in the
        // text wins over it: "100VA" with a kW default still gives VA.
        std.SetUnits(c.defaut, 0);
        TRecCir rec = Circuit(c.conso, TContenu::tc3PNT, TContenu::tc3PN, 0.8f, 6);
        std.SetConso(rec);
        // The conversion to std::string makes this a comparison of characters; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(std.GetConsoText(rec, ib).toStdString(), c.text) << c.conso << " default " << int(c.defaut);
    }
}

// These calls are static, so the voltage, current, contents and cos φ are all passed in and no
// upstream is set. At 400 V and 100 A the results are 55.43 kW at cos φ 0.8, and 69.28 kVA, where
// cos φ plays no part.
TEST(DesignCurrent, ConsumptionOfADistributionForThePowerBalance)
{
    const double s3 = std::sqrt(3.0);
    EXPECT_NEAR(
        TPuisStd::GetConsoElecBilanDistrib(nullptr, tcokW, 6, 400, 100, TContenu::tc3PNT, TContenu::tc3PN, 0.8, 1),
        400 * 100 * 0.8 * s3 / 1000, 1e-9);
    EXPECT_NEAR(
        TPuisStd::GetConsoElecBilanDistrib(nullptr, tcokVA, 6, 400, 100, TContenu::tc3PNT, TContenu::tc3PN, 0.8, 1),
        400 * 100 * s3 / 1000, 1e-9);
    // In amperes the current is returned as given, with neither voltage nor √3 applied.
    EXPECT_EQ(TPuisStd::GetConsoElecBilanDistrib(nullptr, tcoA, 6, 400, 100, TContenu::tc3PNT, TContenu::tc3PN, 0.8, 1),
              100);
    // A zero voltage gives a power of exactly 0.
    EXPECT_EQ(TPuisStd::GetConsoElecBilanDistrib(nullptr, tcokW, 6, 0, 100, TContenu::tc3PNT, TContenu::tc3PN, 0.8, 1),
              0);
    // A cos φ of 0 counts as 0.01, so the balance keeps a small power: 230 × 10 × 0.01 = 23 W. A
    // phase and neutral circuit has no √3.
    EXPECT_NEAR(TPuisStd::GetConsoElecBilanDistrib(nullptr, tcoW, 6, 230, 10, TContenu::tcPN, TContenu::tcPN, 0, 1),
                230 * 10 * 0.01, 1e-9);
}

TEST(ConsumptionTexts, NormalisedAndAnalysed)
{
    // Normalising turns the decimal comma into a point, drops trailing zeros and spaces, and puts
    // the unit in capitals.
    EXPECT_EQ(TPuisStd::ElimineZeroAndEspaces(QStringLiteral("10,50 kw")), QStringLiteral("10.5KW"));
    EXPECT_EQ(TPuisStd::ElimineZeroAndEspaces(QStringLiteral("3*32A + N")), QStringLiteral("3*32A+N"));
    EXPECT_EQ(TPuisStd::GetConso(QStringLiteral("12.0")), QStringLiteral("12"));
    // A blank text reads as "0", so the caller still gets a number to convert.
    EXPECT_EQ(TPuisStd::GetConso(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(TPuisStd::TypeConsoFromUnite(QStringLiteral("KVAR")), tcokVAR);
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit("10,50 kw", TContenu::tc3PNT, TContenu::tc3PN, 1.0f);
    std.UpdateConso(rec, false);
    EXPECT_EQ(std.TypeConso(), tcokW);
    EXPECT_EQ(std.ConsoElec(), 10.5);
    // The text written back has the unit's usual spelling, not the capitals used for the analysis.
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("10.5kW"));
    // A socket designation such as "3*32A+N" is not a consumption. It gives type tcoNone and a
    // figure of 0, which differs from a bare number, whose unit is filled in.
    TRecCir plusN = Circuit("3*32A+N", TContenu::tc3PNT, TContenu::tc3PN, 1.0f);
    std.UpdateConso(plusN, false);
    EXPECT_EQ(std.TypeConso(), tcoNone);
    EXPECT_EQ(std.ConsoElec(), 0);
    // A text without unit takes the default unit.
    TRecCir bare = Circuit("12", TContenu::tc3PNT, TContenu::tc3PN, 1.0f);
    std.UpdateConso(bare, false);
    EXPECT_EQ(std.TypeConso(), tcokW);
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("10.5kW"));
}

// The pole values are codes, not numbers of conductors: 3 is three phases with neutral, 2 three
// phases without, 1 single-phase and 0 nothing.
TEST(ConsumptionTexts, ContentsAndPoles)
{
    EXPECT_EQ(TPuisStd::GetPoles(TContenu::tc3PNT), 3);
    EXPECT_EQ(TPuisStd::GetPoles(TContenu::tc3P), 2);
    EXPECT_EQ(TPuisStd::GetPoles(TContenu::tcPN), 1);
    EXPECT_EQ(TPuisStd::GetPoles(TContenu::tcNeant), 0);
    // Empty contents give code 3 here, where GetPoles gives 0.
    EXPECT_EQ(TPuisStd::GetPolesAutor(TContenu::tcNeant), 3);
    // Code 1 takes phase and neutral if the contents have a neutral, and two phases otherwise.
    EXPECT_EQ(TPuisStd::GetDefaultContenuWithPoles(TContenu::tc3P, 1), TContenu::tc2P);
    EXPECT_EQ(TPuisStd::GetDefaultContenuWithPoles(TContenu::tc3PNT, 1), TContenu::tcPN);
    EXPECT_EQ(TPuisStd::ElimineTerre(TContenu::tc3PNT), TContenu::tc3PN);
    // The designation decides the contents: "+N" keeps the neutral, and "2*16A" reduces a
    // three-phase cable to two phases. With no designation, as in the third call, the earth is
    // simply dropped.
    EXPECT_EQ(TPuisStd::ConvertContenu(2, TContenu::tc3PNT, QStringLiteral("3*32A+N")), TContenu::tc3PN);
    EXPECT_EQ(TPuisStd::ConvertContenu(2, TContenu::tc3P, QStringLiteral("2*16A")), TContenu::tc2P);
    EXPECT_EQ(TPuisStd::ConvertContenu(4, TContenu::tcPNT, QString()), TContenu::tcPN);
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3P);
    // UpdateContenuRec returns the adjusted contents and also sets the voltage that URecepteur
    // reports. A phase and neutral receiver cannot be fed from a cable without neutral, so it
    // becomes 2P at 400 V.
    EXPECT_EQ(std.UpdateContenuRec(2, TContenu::tc3P, 2, TContenu::tcPN), TContenu::tc2P);
    EXPECT_EQ(std.URecepteur(), 400);
    EXPECT_EQ(std.UpdateContenuRec(2, TContenu::tc3PNT, 0, TContenu::tcPNT), TContenu::tcPN);
    EXPECT_EQ(std.URecepteur(), 231);
}

// Tests that read the standard receiver tables use this fixture. The catalogue folder is shared
// state set by a free function, so each test selects it again, and closing the databases
// afterwards keeps connections from passing to the next test.
class StandardReceivers : public testing::Test {
protected:
    void SetUp() override { SetCatalogueDatabasesFolder(StagedConfig()); }
    void TearDown() override { CloseCatalogueDatabases(); }
};

// Follows a motor through the usual order: TestTable, SetUpstream, SetConso to find its row, then
// SetIB to work out the current.
TEST_F(StandardReceivers, MotorOfTheTableSetsTheCircuit)
{
    TPuisStd std(nullptr, 1, 0);
    std.TestTable();
    EXPECT_EQ(std.FileName(), QStringLiteral("Pravelo"));
    EXPECT_TRUE(std.Messages().isEmpty());
    std.SetUpstream(400, 231, TContenu::tc3PT);
    TRecCir rec = Circuit("7.5kW", TContenu::tc3PT, TContenu::tc3P, 1.0f, 1);
    // Asks for the consumption to be looked up among the standard receivers.
    rec.UsePStd = true;
    std.SetConso(rec);
    ASSERT_GT(rec.IDPuisStd, 0);
    EXPECT_EQ(rec.NomRecepteur.text(), QStringLiteral("Moteur 7,5 kW"));
    std.SetIB(rec, true);
    EXPECT_GT(rec.DataSais.CosPhi, 0.5f);
    EXPECT_LT(rec.Rendement, 1.0f);
    // The table power already holds the efficiency.
    const double expected = 7500.0 / rec.Rendement / 400 / rec.DataSais.CosPhi / std::sqrt(3.0);
    EXPECT_NEAR(rec.DataResult.IBC, expected, 2e-3);
}

TEST_F(StandardReceivers, PowerIsFoundWithinAMillionth)
{
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PT);
    // FindIDPuisStd receives a power and a kind but no voltage, so the upstream and the receiver
    // contents are set on the object beforehand.
    std.UpdateContenuRec(9, TContenu::tc3PT, 0, TContenu::tc3P);
    QString label;
    float rendement = 1, kUtil = 0;
    // The power is in VA. An excess of 0.1 VA on 250 kVA still matches the row, while the 2.5 VA
    // tried below does not and returns 0.
    EXPECT_GT(std.FindIDPuisStd(250000 * (1 + 4e-7), 9, 2, label, rendement, kUtil), 0);
    EXPECT_EQ(label, QStringLiteral("250kVA"));
    EXPECT_EQ(kUtil, 1.0f);
    EXPECT_EQ(std.FindIDPuisStd(250000 * (1 + 1e-5), 9, 2, label, rendement, kUtil), 0);
}

TEST_F(StandardReceivers, ListsOfStandardReceiversAndTransformers)
{
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    // A single-phase supply allows single-phase receivers (pole code 1) of 231 V.
    std.UpdateContenuRec(2, TContenu::tcPN, 0, TContenu::tcPN);
    int idx = 0;
    // Each line ends with CR LF, hence the skipping of empty parts. Its tab-separated columns are
    // the row number, consumption text, name, poles and voltage range.
    const QStringList sockets =
        std.GetListeRecepts(2, TContenu::tcPN, 1, idx).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(sockets.size(), 3);
    const QStringList first = sockets.front().split(QLatin1Char('\t'));
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first[3], QStringLiteral("2P"));
    EXPECT_EQ(first[4], QStringLiteral("230 V à 240 V"));
    // The index works both ways: it goes in as a receiver's row number and comes back as its
    // position in the list, counted from 1.
    idx = first[0].toInt() + 1;
    std.GetListeRecepts(2, TContenu::tcPN, 1, idx);
    EXPECT_EQ(idx, 2); // the second line holds that receiver
    std.UpdateContenuRec(9, TContenu::tc3PT, 0, TContenu::tc3P);
    const QString transfos = std.GetListeTransfos(9, TContenu::tc3PT, 1);
    EXPECT_TRUE(transfos.startsWith(QStringLiteral("25kVA\r\n50kVA\r\n")));
    TRecCir rec{};
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    // This static form fills a record straight from a list line. The "2P" of the poles column
    // becomes phase and neutral on this cable, which has a neutral.
    TPuisStd::ListeToValues(first, rec);
    EXPECT_EQ(rec.IDPuisStd, first[0].toInt());
    EXPECT_EQ(rec.ContenuRecepteur, TContenu::tcPN);
    EXPECT_EQ(rec.NomRecepteur.text(), first[2]);
}

// The test changes the table, so it works on copies and leaves the staged catalogue as it was for
// the other tests.
TEST_F(StandardReceivers, MissingProductKeyFallsBackThenWarns)
{
    QTemporaryDir dir;
    for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
        ASSERT_TRUE(QFile::copy(QDir(StagedConfig()).filePath(QLatin1String(f)), dir.filePath(QLatin1String(f))));
    // The folder must be switched before PuisStdDataBase() is called, or the statements below
    // would run on the staged files.
    SetCatalogueDatabasesFolder(dir.path());
    PuisStdDataBase().execute(QStringLiteral("UPDATE PuisStandard SET Fichier='Ferlan'"));
    TPuisStd std(nullptr, 1, 0);
    std.TestTable();
    EXPECT_EQ(std.FileName(), QStringLiteral("Ferlan"));
    EXPECT_TRUE(std.Messages().isEmpty());
    PuisStdDataBase().execute(QStringLiteral("DELETE FROM PuisStandard"));
    // A new object starts with no file name and no messages, so the warning can come from the
    // emptied table alone.
    TPuisStd none(nullptr, 1, 0);
    none.TestTable();
    EXPECT_EQ(none.Messages(), QStringList{QStringLiteral("Fichier des puissances standard Ferlan non trouvé")});
}

TEST_F(StandardReceivers, EnteredTextOfAStandardReceiverTakesItsRow)
{
    TPuisStd std(nullptr, 1, 0);
    std.TestTable();
    std.SetUpstream(400, 231, TContenu::tc3PT);
    TRecCir rec = Circuit("3.3kW", TContenu::tc3PT, TContenu::tc3P, 0.8f, 1);
    rec.UsePStd = true;
    std.SetConso(rec);
    // No row has 3.3 kW, so the circuit starts without a standard receiver and the row found next
    // must come from UpdatePStd.
    EXPECT_EQ(rec.IDPuisStd, 0);
    // The entered text may be in quotation marks; they are gone from the consumption stored in the
    // record. UpdatePStd also works out the current, as no SetIB call follows.
    std.UpdatePStd(rec, QStringLiteral("\"7.5kW\""));
    ASSERT_GT(rec.IDPuisStd, 0);
    EXPECT_EQ(rec.NomRecepteur.text(), QStringLiteral("Moteur 7,5 kW"));
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("7.5kW"));
    EXPECT_GT(rec.DataResult.IBC, 10.0); // the design current of the motor, from its row
    // A text of no standard receiver: the circuit keeps its text and loses the receiver.
    std.UpdatePStd(rec, QStringLiteral("12kW"));
    EXPECT_EQ(rec.IDPuisStd, 0);
    EXPECT_TRUE(rec.NomRecepteur.isEmpty());
    EXPECT_EQ(rec.DataSais.Consommation.text(), QStringLiteral("12kW"));
    // The motor's cos φ and efficiency stay the circuit's.
    EXPECT_NEAR(rec.DataResult.IBC, 12000 / 400.0 / rec.DataSais.CosPhi / std::sqrt(3.0) / rec.Rendement, 1e-3);
}

TEST_F(StandardReceivers, PickedListRowIsAppliedToTheCircuit)
{
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    TRecCir rec = Circuit("10A", TContenu::tcPN, TContenu::tcPN, 1.0f, 2);
    rec.UsePStd = true;
    std.SetConso(rec);
    int idx = 0;
    const QStringList line = std.GetListeRecepts(2, TContenu::tcPN, 1, idx)
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                                 .front()
                                 .split(QLatin1Char('\t'));
    // This form is given no record, so the picked line stays in the object until UpdatePStd
    // applies it to the circuit. The two calls must keep this order.
    std.ListeToValues(line, TContenu::tcPN);
    std.UpdatePStd(rec, line[1]);
    EXPECT_EQ(rec.IDPuisStd, line[0].toInt());
    EXPECT_EQ(rec.NomRecepteur.text(), line[2]);
    EXPECT_EQ(rec.DataSais.Consommation.text(), line[1]);
    EXPECT_EQ(rec.ContenuRecepteur, TContenu::tcPN);
}

struct UnitCase {
    const char* name;
    const char* conso;
    uint8_t kind;
    // True when the unit must raise the C27 message for that receiver kind.
    bool refused;
};

class ConsumptionUnit : public testing::TestWithParam<UnitCase> {};

// UsePStd is not set in these circuits, so the test needs no catalogue folder. SetIB reports the
// refused unit as a message, and other messages may stand beside it.
TEST_P(ConsumptionUnit, AllowedForTheReceiverKind)
{
    const UnitCase& c = GetParam();
    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PT);
    TRecCir rec = Circuit(c.conso, TContenu::tc3PT, TContenu::tc3P, 0.9f, c.kind);
    std.SetIB(rec, false);
    const QString c27 = QStringLiteral("Unité de consommation interdite pour ce type de récepteur (C27)");
    EXPECT_EQ(std.Messages().contains(c27), c.refused) << std.Messages().join(QLatin1Char('|')).toStdString();
}

// The same unit is tried on two kinds: 10kVAR is refused on kind 4 and accepted on kind 8, and
// 10kVA is refused on kind 1 and accepted on kind 3.
INSTANTIATE_TEST_SUITE_P(Units, ConsumptionUnit,
                         testing::Values(UnitCase{"ReactivePowerOnHeating", "10kVAR", 4, true},
                                         UnitCase{"ReactivePowerOnACapacitorBank", "10kVAR", 8, false},
                                         UnitCase{"ApparentPowerOnAMotor", "10kVA", 1, true},
                                         UnitCase{"VoltAmperesOnAMotor", "900VA", 1, true},
                                         UnitCase{"ActivePowerOnAMotor", "10kW", 1, false},
                                         UnitCase{"CurrentOnAMotor", "16A", 1, false},
                                         UnitCase{"ApparentPowerOnLighting", "10kVA", 3, false}),
                         [](const testing::TestParamInfo<UnitCase>& i) { return std::string(i.param.name); });

TEST_F(StandardReceivers, ProjectDatabaseWithoutTheTablesLeavesTheProgramsToAnswer)
{
    platform::test_support::app();
    QTemporaryDir dir;
    // Opening a file that does not exist creates a database without any table. TestTable must get
    // over that and take the name from the catalogue folder.
    TCatalogueConnection empty(dir.filePath(QStringLiteral("afrcfg.cfg")));
    empty.setCreateIfMissing(true);
    empty.open();
    TMDIChild child;
    child.DB_CFG = &empty;
    TPuisStd std(&child, 1, 0);
    EXPECT_NO_THROW(std.TestTable());
    EXPECT_EQ(std.FileName(), QStringLiteral("Pravelo"));
    // The connection is a local of this test, so the pointer is cleared before the child is
    // destroyed.
    child.DB_CFG = nullptr;
}

// A circuit's standard receiver found when its design current is worked out
// at the voltage the circuit feeds it at, whatever circuit the object read
// before (none, a 230 V one, a 400 V one): a fresh row's motor of efficiency
// 0 takes its row and the row's efficiency.
TEST_F(StandardReceivers, TheDesignCurrentFindsTheReceiverAtItsOwnCircuitsVoltage)
{
    // The two 2.2 kW motors have the same power but different rows, 53 at 231 V and 60 at 400 V,
    // so a voltage left over from another circuit would pick the wrong one. The row numbers are
    // those of the staged table and change with it.
    const struct {
        const char* conso;
        TContenu cable;
        int16_t id;        // the table's row
        float rendement;   // the row's efficiency
    } motors[] = {
        {"15kW", TContenu::tc3PT, 12, 0.91f},   // three-phase, 400 V
        {"2.2kW", TContenu::tcPNT, 53, 0.76f},  // single-phase, 231 V
        {"2.2kW", TContenu::tc2PT, 60, 0.76f},  // single-phase between phases, 400 V
    };
    const struct {
        const char* what;
        const char* conso; // "" none
        TContenu cable;
    } before[] = {{"nothing read before", "", TContenu::tcNeant},
                  {"a 230 V circuit read before", "2kW", TContenu::tcPNT},
                  {"a 400 V circuit read before", "30kW", TContenu::tc3PT}};
    // Every earlier circuit is combined with every motor, nine runs in all. Each has its own
    // object, so the circuit read before is the one thing that can carry over.
    for (const auto& b : before)
        for (const auto& m : motors) {
            SCOPED_TRACE(testing::Message() << b.what << ", " << m.conso << " on " << int(m.cable));
            TPuisStd std(nullptr, 1, 0);
            std.TestTable();
            std.SetUpstream(400, 231, TContenu::tc3PNT);
            if (*b.conso) {
                TRecCir other = Circuit(b.conso, b.cable, TContenu::tcNeant, 0.9f, 1);
                other.UsePStd = true;
                std.SetConso(other);
            }
            TRecCir rec = Circuit(m.conso, m.cable, TContenu::tcNeant, 0.86f, 1);
            rec.UsePStd = true;
            rec.Rendement = 0;
            // SetIB is called without SetConso for this circuit, so it has to find the voltage and
            // the row itself. The efficiency of 0 must be replaced by the row's.
            std.SetIB(rec, false);
            EXPECT_EQ(rec.IDPuisStd, m.id);
            EXPECT_FLOAT_EQ(rec.Rendement, m.rendement);
        }
}

} // namespace
} // namespace fer
