// The protection choice of a circuit on the shipped DIZI catalogues: the
// automatic breaker choice at the prospective current of the circuit, the
// forced breaker checked again, and what a failed choice leaves behind.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "association_fixture.h"
#include "device_file_fixture.h"
#include "records/device_records.h"
#include "catalogues/dta_cons.h"
#include "platform/dataset/real48.h"
#include "protection/choice_rounding.h"
#include "protection/protection_choice.h"
#include "protection/pole_arrangements.h"
#include "protection/selective_settings.h"
#include "protection/setting_steps_fit.h"
#include "services/folders.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

using namespace fer;

namespace {

class ProtectionChoice : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        board = Board("TD1", "");
        board.DebR.tRec = 26;
        board.TabData.UsTab = 400;
        board.TabData.TabNeutre = 3;
        board.HorsData.TabPhase = TPhase::TetraPh;
        board.HorsData.ContenuTab = TContenu::tc3PNT;
        window->FRecFer.Amont = TTRec::from(board);
        window->FOptCalc.OptCalcProt.AutomatProt = true;
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    // A 3PNT circuit of TD1 carrying `ib`, its breaker of `kind` to choose in `file`.
    TRecCir Feeder(int kind, const char* file, float ib)
    {
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = std::uint8_t(kind);
        rec.DataSais.ProtUC = 1;
        rec.CtrlX1.FicConst.setText(QString::fromLatin1(file));
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = 4;
        rec.CirConformite.ColPdCIT = 4;
        rec.CirConformite.ColPdC1TN = 3;
        rec.DataResult.IBC = ib;
        rec.DataHors.KSurC = 1;
        rec.IsVerifIcu = true;
        return rec;
    }
    TChoixProtArgs Args(int kind, double ikA)
    {
        TChoixProtArgs a;
        a.PolesPossibles.set(1, pc4P4D);
        a.PolesPossibles.set(2, pc4P3D);
        a.ProtBase = std::uint8_t(kind);
        a.IkMax = ikA;
        a.ModeReglages = 1;
        return a;
    }
    QString saved;
    TRecTab board{};
};

struct WorkedCase {
    int kind;
    const char* file;
    double ikA;
    const char* ref; // "" none
    double inSurch, incc, icu, pdf, tol;
    int ierr;
    const char* message; // a line the log must hold, "" none
};

} // namespace

TEST_F(ProtectionChoice, WorkedExampleOfA50AFeeder)
{
    const WorkedCase cases[] = {
        // A modular C-curve breaker at 4.34 kA: the first whose derated rating covers 50 A;
        // its making capacity 1.53 x 6 kA (IEC 60947-2 Table 2, 4.5 < Icn <= 6 kA).
        {2, "DiziModulaires.dmi", 4340, "DZC50", 50, 500, 6.00, 9.18, 1.00, 0, ""},
        // At 20.1 kA no modular breaker breaks the current and no association table helps.
        {2, "DiziModulaires.dmi", 20100, "", 0, 0, 0, 0, 0, 11,
         "Court-circuit présumé est trop élevé pour le type de protection (C11)"},
        // A moulded-case breaker at 20.1 kA: the thermal-magnetic unit of 50 A.
        {1, "DiziBoitiers.dug", 20100, "DZM50", 50, 250, 36.0, 75.6, 1.20, 0, ""},
        // The compact family carries 50 A at 36 kA.
        {1, "DiziCompacts.dug", 20100, "DZK50", 50, 250, 36.0, 75.6, 1.20, 0, ""},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.ikA));
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(c.kind, c.file, 50);
        TRecTab noBoard{};
        double tol = 0;
        const QString ref = ChoixProtection(*window, Args(c.kind, c.ikA), rec, noBoard, tol);
        EXPECT_EQ(ref, QString::fromLatin1(c.ref));
        EXPECT_EQ(can().IErrDon, c.ierr);
        if (*c.ref) {
            EXPECT_EQ(rec.DataForc.RefInterne.text(), QString::fromLatin1(c.ref));
            EXPECT_NEAR(rec.DataForc.INSUR, c.inSurch, 1e-3);
            EXPECT_NEAR(rec.DataForc.INCC, c.incc, 1e-3);
            EXPECT_NEAR(rec.CtrlX1.PCProtection, c.icu, 1e-3);
            EXPECT_NEAR(rec.CirEx.PdFDisj, c.pdf, 1e-3);
            EXPECT_NEAR(tol, c.tol, 1e-9);
            EXPECT_GT(can().NumPRCC, 0);
        }
        if (*c.message) {
            const QString joined = shown.join(QStringLiteral("\n"));
            EXPECT_TRUE(joined.contains(QString::fromUtf8(c.message))) << joined.toStdString();
        }
    }
}

// A circuit's own device is chosen without reading or writing the board
// record handed with it: whatever it holds, the choice is the same and the
// record is left as it was.
TEST_F(ProtectionChoice, ACircuitsChoiceOwesNothingToTheBoardRecordHandedWithIt)
{
    const struct {
        int kind;
        const char* file;
        double ikA;
        bool forced;
        std::uint8_t poles; // the arrangement asked for
    } cases[] = {
        {2, "DiziModulaires.dmi", 4340, false, pc4P4D}, {2, "DiziModulaires.dmi", 20100, false, pc4P4D},
        {1, "DiziBoitiers.dug", 20100, false, pc4P4D},  {1, "DiziCompacts.dug", 20100, false, pc4P4D},
        {2, "DiziModulaires.dmi", 4340, true, pc4P4D},  {2, "DiziModulaires.dmi", 4340, false, pc4P3D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.ikA) + (c.forced ? " forced" : ""));
        struct {
            QString Ref;
            TRecCir Rec;
            double Tol = 0;
            std::int32_t Err = 0;
            QStringList Log;
        } got[3];
        // Cleared, bytes of noise, another board (IT, 230 V).
        for (int handedKind = 0; handedKind < 3; ++handedKind) {
            shown.clear();
            can().IErrDon = 0;
            TRecCir rec = Feeder(c.kind, c.file, 50);
            rec.CtrlX1.ProtNeutre = c.poles;
            if (c.forced) {
                rec.DataForc.ProtecForce = true;
                rec.DataForc.RefInterne.setText("DZC50");
            }
            auto handed = std::make_unique<TRecTab>();
            if (handedKind == 1)
                std::memset(static_cast<void*>(handed.get()), 0x5A, sizeof(TRecTab));
            if (handedKind == 2) {
                *handed = board;
                handed->TabData.TabNeutre = 4;
                handed->TabData.UsTab = 230;
            }
            const auto before = std::make_unique<TRecTab>(*handed);
            auto& out = got[handedKind];
            out.Ref = ChoixProtection(*window, Args(c.kind, c.ikA), rec, *handed, out.Tol);
            EXPECT_EQ(std::memcmp(handed.get(), before.get(), sizeof(TRecTab)), 0) << "the board record was written";
            out.Rec = rec;
            out.Err = can().IErrDon;
            out.Log = shown;
        }
        for (int k = 1; k < 3; ++k) {
            SCOPED_TRACE(k == 1 ? "noise" : "another board");
            EXPECT_EQ(got[k].Ref, got[0].Ref);
            EXPECT_EQ(std::memcmp(&got[k].Rec, &got[0].Rec, sizeof(TRecCir)), 0);
            EXPECT_EQ(got[k].Tol, got[0].Tol);
            EXPECT_EQ(got[k].Err, got[0].Err);
            EXPECT_EQ(got[k].Log, got[0].Log);
        }
    }
}

TEST_F(ProtectionChoice, AFailedChoiceKeepsTheGivenSettings)
{
    TRecCir rec = Feeder(2, "DiziModulaires.dmi", 50);
    rec.DataForc.INSUR = 40;
    rec.DataResult.Magnetique = 7;
    TRecTab noBoard{};
    double tol = 0;
    EXPECT_TRUE(ChoixProtection(*window, Args(2, 20100), rec, noBoard, tol).isEmpty());
    // Nothing of a rejected device leaks into the circuit.
    EXPECT_TRUE(rec.DataForc.RefInterne.text().isEmpty());
    EXPECT_EQ(rec.CtrlX1.PCProtection, 0);
    EXPECT_EQ(rec.DataResult.Magnetique, 7);
}

TEST_F(ProtectionChoice, AForcedBreakerIsCheckedAgain)
{
    // A forced device that no longer fits stays in the record, without a
    // device number, and the choice fails.
    struct Case {
        const char* ref;
        double ikA;
        bool fits;
        const char* message;
    } cases[] = {
        {"DZC40", 4340, false, "Calibre bloc de coupure"},    // 40 A no longer carries 50 A
        {"DZC63", 4340, true, ""},                             // fits
        {"DZC63", 20100, false, "pouvoir de coupure"},         // breaking capacity
        {"DZX63", 4340, false, "Erreur, protection inconnue (C51)"}, // families absent from the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(2, "DiziModulaires.dmi", 50);
        rec.DataForc.ProtecForce = true;
        rec.DataForc.RefInterne.setText(QString::fromLatin1(c.ref));
        rec.DataForc.ProtFamille1.setText(QString::fromLatin1(c.ref).left(3));
        rec.DataForc.ProtCalibre = QString::fromLatin1(c.ref).mid(3).toDouble();
        TRecTab noBoard{};
        double tol = 0;
        EXPECT_EQ(ChoixProtection(*window, Args(2, c.ikA), rec, noBoard, tol), QString::fromLatin1(c.ref));
        EXPECT_EQ(can().IErrDon, c.fits ? 0 : 51);
        EXPECT_EQ(can().NumPRCC > 0, c.fits);
        const QString joined = shown.join(QStringLiteral("\n"));
        EXPECT_EQ(joined.isEmpty(), c.fits) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QString::fromUtf8(c.message))) << joined.toStdString();
    }
}

TEST_F(ProtectionChoice, ZeroFuseDeratingIsAnErrorNotADivision)
{
    TRecCir rec = Feeder(7, "DiziGG.fsb", 50);
    TRecTab noBoard{};
    double tol = 0;
    TChoixProtArgs a = Args(7, 4340);
    a.OptionsTab.LocDeclasstFus = 0;
    ChoixProtection(*window, a, rec, noBoard, tol);
    EXPECT_EQ(can().IErrDon, 51);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(QStringLiteral("coefficient de déclassement en température")));
    EXPECT_TRUE(shown.front().contains(QStringLiteral("distribution amont TD1")));
}

TEST_F(ProtectionChoice, ModeThreeOnlyGivesTheMagneticCoefficient)
{
    TRecCir rec = Feeder(1, "DiziBoitiers.dug", 50);
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.DataResult.Filiation = 2;
    const TRecCir before = rec;
    TRecTab noBoard{};
    double tol = 0;
    EXPECT_TRUE(ChoixProtection(*window, Args(1, 4340), rec, noBoard, tol).isEmpty());
    EXPECT_NEAR(tol, 1.2, 1e-6); // the standard's breaker coefficient when none is set
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_EQ(can().MemErrFus, 0);
}

TEST(ChoiceRounding, MilliAndUpwards)
{
    EXPECT_DOUBLE_EQ(ArrondiMilli(1500.5f), 1.5);
    EXPECT_DOUBLE_EQ(ArrondiMilli(1501.5f), 1.502);
    const struct {
        int n;
        double x, expected;
    } up[] = {{0, 15.2, 16}, {1, 16.0, 16.0}, {1, 0.3, 0.3}, {1, 0.1 + 0.2, 0.4}, {7, 49.99999991, 50}, {7, 1.23456789, 1.2345679},
              {0, -15.2, -15}, {2, 0.004, 0.01}, {0, 0, 0}};
    for (const auto& c : up)
        EXPECT_DOUBLE_EQ(ArrondiSup(c.n, c.x), c.expected) << c.n << " " << c.x;
}

// The upward rounding gives, bit for bit, the reading of the decimal text of
// the rounded mantissa, for values of every magnitude and sign.
TEST(ChoiceRounding, UpwardsEqualsTheReadingOfItsDecimalText)
{
    const auto byText = [](int decimals, double x) {
        if (!std::isfinite(x) || x == 0)
            return x;
        char buf[64] = {};
        const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific);
        *res.ptr = '\0';
        const char* ePos = std::strchr(buf, 'e');
        std::uint64_t m = 0;
        int fraction = 0;
        bool afterPoint = false;
        for (const char* c = buf; c < ePos; ++c) {
            if (*c == '.') {
                afterPoint = true;
                continue;
            }
            m = m * 10 + std::uint64_t(*c - '0');
            fraction += afterPoint;
        }
        const int e = std::atoi(ePos + 1) - fraction;
        if (e >= -decimals)
            return x;
        const int drop = -decimals - e;
        std::uint64_t q = 0, p = 1;
        bool rest = true;
        if (drop <= 18) {
            for (int i = 0; i < drop; ++i)
                p *= 10;
            q = m / p;
            rest = m % p != 0;
        }
        if (rest && x > 0)
            ++q;
        char text[64];
        std::snprintf(text, sizeof text, "%s%llue%d", x < 0 ? "-" : "", static_cast<unsigned long long>(q), -decimals);
        return std::strtod(text, nullptr);
    };
    std::mt19937_64 random(55);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-9, 9), decimals(-3, 9);
    for (int i = 0; i < 200000; ++i) {
        // Half the values of any digits, half short decimals (as 0.3 or 49.99999991).
        const double magnitude = i % 4 < 2 ? mantissa(random) * std::pow(10.0, exponent(random))
                                           : double(random() % 100000000) / std::pow(10.0, double(random() % 9));
        const double x = (i % 2 ? -1 : 1) * magnitude;
        const int n = decimals(random);
        const double got = ArrondiSup(n, x), want = byText(n, x);
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << n << " " << x;
    }
}

TEST(SelectiveSettings, DelaysAndSensitivities)
{
    // 80 % of the upstream delay less 40 ms, within the device's range.
    EXPECT_EQ(TempoSelective(500, false, true, 0, 0, 300, false, false), 300);
    EXPECT_EQ(TempoSelective(300, false, true, 0, 0, 400, false, false), 200);
    EXPECT_EQ(TempoSelective(300, false, false, 0, 20, 400, false, false), 20);
    // Too short an upstream delay: the minimum, or with selectivity in a format-1 file the maximum.
    EXPECT_EQ(TempoSelective(40, false, true, 0, 0, 150, true, false), 150);
    EXPECT_EQ(TempoSelective(40, false, true, 0, 0, 150, false, false), 0);
    // A forced or separate device keeps its delay (within its range in a format-1 file).
    EXPECT_EQ(TempoSelective(500, true, false, 700, 0, 300, true, false), 300);
    EXPECT_EQ(TempoSelective(500, true, true, 700, 0, 300, true, false), 700);
    EXPECT_EQ(TempoSelective(500, false, true, 60, 0, 300, true, true), 60);
    // Half the upstream sensitivity for an adjustable device.
    EXPECT_DOUBLE_EQ(IrDiffRegle(5, false, false, 300, 0, 30, 300), 150);
    EXPECT_DOUBLE_EQ(IrDiffRegle(5, false, false, 0, 500, 30, 300), 300);
    EXPECT_DOUBLE_EQ(IrDiffRegle(5, false, true, 0, 500, 30, 300), 500);
    EXPECT_DOUBLE_EQ(IrDiffRegle(3, false, false, 300, 30, 30, 300), 30);
    EXPECT_DOUBLE_EQ(IrDiffRegle(5, true, false, 300, 100, 30, 300), 100);
}

TEST_F(ProtectionChoice, CurrentACircuitMayCarry)
{
    can().KHarmo = 1.5;
    const struct {
        std::uint8_t mode, kind, poles;
        double rating, incc, bloc, expected;
    } cases[] = {
        {3, 1, 4, 100, 0, 160, 150},  // protected neutral, mode 3: the rating × KHarmo
        {0, 1, 4, 100, 0, 160, 160},  // otherwise the breaking block
        {0, 9, 3, 0, 63, 0, 95},      // fuse with relay: its setting × KHarmo, 94.5006 rounded
        {0, 12, 3, 40, 0, 0, 60},     // disconnector
        {0, 7, 3, 50, 63, 125, 125},  // a fuse alone keeps the block rating
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCourantTolere(*window, c.mode, c.kind, c.poles, c.rating, c.incc, c.bloc), c.expected)
            << int(c.kind);
}

TEST(SettingStepsGuide, EditionsThatPutAGeneratorBoardOnTheLowerStep)
{
    EXPECT_TRUE(IsGuideCransInf("C15 500 (2020)"));
    EXPECT_TRUE(IsGuideCransInf("C15 500 (2026)"));
    EXPECT_FALSE(IsGuideCransInf("C15 500 (2008)"));
    EXPECT_FALSE(IsGuideCransInf(""));
}

namespace {

// A forced single-pole-and-neutral breaker of a file of a given year, on a
// phase-and-neutral circuit of a TN network whose earth-fault current is 8 kA.
class OnePoleChoice : public ProtectionChoice {
protected:
    void SetUp() override
    {
        ProtectionChoice::SetUp();
        Folders().SetRepBase(folder.path() + "/");
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FAmont->FData.IfMaxA = 8000;
    }
    void TearDown() override
    {
        window->FAmont.reset();
        ProtectionChoice::TearDown();
    }
    void WriteFile(const QString& name, float icn, const char* year)
    {
        TTypDIS d = fer::testing::ModularBreaker("DZP16", "DZP", 16, 2, 10); // 2P1D
        d.Icn = icn;
        TEnTeteDis h = fer::testing::DeviceHeader(".dmi");
        h.Annee = year;
        ASSERT_TRUE(WriteCatalogueFile(folder.path() + "/" + name, h, fer::testing::RecordBytes<TTypDIS>({d})));
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(OnePoleChoice, TheRatedCapacityCoversTheEarthFaultOrTheFileIsOld)
{
    const struct {
        const char* file;
        float icn;
        const char* year;
        bool fits;
    } cases[] = {
        {"P6.dmi", 6, "2026", false},  // 6 kA under an 8 kA fault
        {"P10.dmi", 10, "2026", true},
        {"P0.dmi", 0, "2026", false},  // no Icn in a recent file
        {"Q0.dmi", 0, "2019", true},   // no Icn in an older file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(QString::fromLatin1(c.file), c.icn, c.year);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(2, c.file, 10);
        rec.DataSais.CabContenu = TContenu::tcPNT;
        rec.CtrlX1.ProtNeutre = pc2P1D;
        rec.DataForc.ProtecForce = true;
        rec.DataForc.RefInterne.setText("DZP16");
        rec.DataForc.ProtFamille1.setText("DZP");
        rec.DataForc.ProtCalibre = 16;
        TChoixProtArgs a = Args(2, 5000);
        a.PolesPossibles = TChampPoles{};
        a.PolesPossibles.set(1, pc2P1D);
        TRecTab noBoard{};
        double tol = 0;
        EXPECT_EQ(ChoixProtection(*window, a, rec, noBoard, tol), "DZP16");
        EXPECT_EQ(can().IErrDon, c.fits ? 0 : 51) << shown.join("\n").toStdString();
        EXPECT_EQ(shown.isEmpty(), c.fits) << shown.join("\n").toStdString();
    }
}

TEST_F(ProtectionChoice, ASingleCircuitOnATwoPoleBreakerAtThePhaseToPhaseVoltage)
{
    // At 230 V a DZC breaks 6 kA on two poles at 400 V, a DZCH 10 kA.
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FSchemaA = 3;
    const struct {
        float ifMaxA;
        const char* ref;
    } cases[] = {{5000, "DZC16"}, {8000, "DZCH16"}, {12000, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ifMaxA);
        window->FAmont->FData.IfMaxA = c.ifMaxA;
        can().IErrDon = 0;
        TRecCir rec = Feeder(2, "DiziModulaires.dmi", 16);
        rec.DataSais.CabContenu = TContenu::tcPNT;
        rec.CtrlX1.ProtNeutre = pc2P2D;
        rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 3;
        TChoixProtArgs a = Args(2, 4000);
        a.PolesPossibles = TChampPoles{};
        a.PolesPossibles.set(1, pc2P2D);
        TRecTab noBoard{};
        double tol = 0;
        EXPECT_EQ(ChoixProtection(*window, a, rec, noBoard, tol), QString::fromLatin1(c.ref));
        EXPECT_EQ(can().IErrDon, *c.ref ? 0 : 11);
    }
    window->FAmont.reset();
}

TEST_F(ProtectionChoice, ABoardSideTakesItsIncomingBreaker)
{
    // The normal side of TD1 fed by the project's main board, 200 A at 20.1 kA.
    TRecTab td1 = board;
    td1.TabData.ProtTabN = 1;
    td1.TabData.ProtUCN = 1;
    td1.NSData.FicConstTN.setText("DiziBoitiers.dug");
    td1.NSData.PolProtN = pc4P4D;
    td1.HorsData.ColPdCNominal_N = td1.HorsData.ColPdCIT_N = 4;
    td1.IsVerifIcu = true;
    TRecCir scratch{};
    scratch.DataSais.ProtBase = 1;
    scratch.DataResult.IBC = 200;
    scratch.DataHors.KSurC = 1;
    scratch.DataSais.CabContenu = TContenu::tc3PNT;
    TChoixProtArgs a = Args(1, 20100);
    a.IsTab = true;
    a.Normal = true;
    double tol = 0;
    EXPECT_EQ(ChoixProtection(*window, a, scratch, td1, tol), "DZM200");
    EXPECT_EQ(td1.NSData.RefInterneN.text(), "DZM200");
    EXPECT_EQ(td1.NSData.FamProtN1.text(), "DZM");
    EXPECT_NEAR(td1.HorsData.PdCNominal_N, 36, 1e-4);
    EXPECT_NEAR(td1.NSData.InSurchProtN, 200, 1e-3);
    EXPECT_TRUE(td1.NSData.RefInterneS.text().isEmpty()); // the backup side is left alone
    EXPECT_EQ(can().IErrDon, 0);
}

TEST_F(ProtectionChoice, NoProtectionFollowsTheUpstreamFuses)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FData.NumFusPhA = 7;
    window->FAmont->FData.NumFusNeA = 3;
    TRecCir rec = Feeder(15, "DiziBoitiers.dug", 50);
    rec.DataForc.ProtFamille1.setText("DZM");
    rec.DataForc.ProtCalibre = 100;
    TRecTab noBoard{};
    double tol = 0;
    EXPECT_TRUE(ChoixProtection(*window, Args(15, 4340), rec, noBoard, tol).isEmpty());
    EXPECT_TRUE(rec.DataForc.ProtFamille1.text().isEmpty());
    EXPECT_EQ(rec.DataForc.ProtCalibre, 0);
    EXPECT_EQ(can().NumPRCC, 7);
    EXPECT_EQ(can().NumPRCCNe, 3);
    window->FAmont.reset();
}

TEST(ProtectionVoltage, PhaseToNeutralOnAThreePhaseBoard)
{
    EXPECT_EQ(TensionProtection(true, 3, 400), 230);   // trunc(400 / √3)
    EXPECT_EQ(TensionProtection(true, 2, 400), 230);
    EXPECT_EQ(TensionProtection(false, 3, 400), 400);
    EXPECT_EQ(TensionProtection(true, 0, 230), 230);   // a single-phase board keeps its voltage
}

TEST_F(ProtectionChoice, ACircuitFeedingAChargingPoint)
{
    window->FAmont = std::make_unique<TCAmont>();
    const struct {
        std::uint8_t schema;
        const char* ref;
    } cases[] = {{3, "DZC50"}, {1, ""}}; // in IT such a circuit with indirect-contact checks refuses every breaker
    // (in TN a breaker-RCD of residual type 1 is refused for it: the 30 mA device stays separate)
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.schema));
        window->FAmont->FSchemaA = c.schema;
        can().IErrDon = 0;
        TRecCir rec = Feeder(2, "DiziModulaires.dmi", 50);
        rec.CirAttr1 = 10;
        rec.IsCalcCI = true;
        rec.DataSais.ProtUC = 3; // 30 mA, a residual-current device of its own
        rec.CtrlX1.zzIrDiff = 30;
        rec.BorneIRVE.IrveTypeDifferentiel = 1;
        TRecTab noBoard{};
        double tol = 0;
        EXPECT_EQ(ChoixProtection(*window, Args(2, 4340), rec, noBoard, tol), QString::fromLatin1(c.ref));
    }
    window->FAmont.reset();
}

TEST_F(ProtectionChoice, AFuseWithThermalRelay)
{
    // gG fuses 40, 63, 80 A and the relays of the gG + relay file (highest settings 32, 50, 70 A).
    can().DtaCons = std::make_shared<TDtaCons>();
    TDtaCons& dta = *can().DtaCons;
    std::vector<TTypgG> fuses;
    for (double in : {40.0, 63.0, 80.0}) {
        TTypgG f{};
        f.Calibre = in;
        f.I2 = 1.6 * in;
        f.Nom.setText(QStringLiteral("gG%1").arg(in));
        fuses.push_back(f);
    }
    dta.Fus.Assign(std::move(fuses));
    std::vector<TypaMTh> relays;
    for (double iemax : {32.0, 50.0, 70.0}) {
        TypaMTh r{};
        platform::doubleToReal48(iemax, r.Iemax.bytes);
        relays.push_back(r);
    }
    dta.G1t.Assign(std::move(relays));
    const struct {
        float ib;
        float thDerating;
        int relay, ierr;
        double fuse;
    } cases[] = {
        {45, 1, 2, 0, 63},    // the 50 A relay, the first fuse above 45 A
        {45, 0.8f, 3, 0, 63}, // 45 / 0.8 = 56.25 A: the 70 A relay
        {75, 1, 0, 50, 80},   // no relay reaches 75 A
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ib);
        can().IErrDon = 0;
        TRecCir rec = Feeder(9, "", c.ib);
        TChoixProtArgs a = Args(9, 4340);
        a.OptionsTab.LocDeclasstFus = 1;
        a.OptionsTab.LocDeclasstTh = c.thDerating;
        TRecTab noBoard{};
        double tol = 0;
        ChoixProtection(*window, a, rec, noBoard, tol);
        EXPECT_EQ(can().IErrDon, c.ierr);
        EXPECT_EQ(can().NumPRSur, c.relay);
        EXPECT_EQ(rec.DataForc.INCC, c.fuse);
        EXPECT_EQ(rec.DataForc.ProtFamille2.text(), QStringLiteral("gG%1").arg(c.fuse));
        if (c.relay) {
            EXPECT_FLOAT_EQ(rec.CalibreDeclasse, c.ib); // the overload setting, whole amperes upwards
            EXPECT_FLOAT_EQ(rec.DataForc.INSUR, c.ib);
        }
    }
}
