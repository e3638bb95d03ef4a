/*
 * Covers the correction factors of a cable's installation: the grouping factor KN read from the
 * standard's coefficient files, the cable arrangement and the overload factor KSurC of capacitor
 * banks. The standard's name in FNormale selects the file, so naming one that has none drives the
 * failure path. There the factor keeps its value and a warning is shown, unless the project is
 * read-only.
 */
#include "calc_fixture.h"

#include "calcrules/cable_corrections.h"
#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "services/folders.h"

#include <cstring>

namespace fer::calctest {
namespace {

// Tests read the real coefficient files of the staged installation, so the expected factors depend
// on that folder's contents.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

class CableCorrections : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        Folders().SetRepCFG(kConfig);
        window->FNormale->FData.NameNorme.setText("C1510002");
        rec = Circuit("C1", "TD1", 5);
        // KN starts at 0.5, a value none of the expected results share, so a factor that was never
        // written shows up. The grouping describes a real layout that the lookup must leave alone.
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Pose.setText("C");
        rec.DataSais.KN = 0.5f;
        rec.CoefProx.NbCirParal = 2;
        rec.CoefProx.EspacemtCir = 1;
        rec.CoefProx.NbCouches = 3;
        rec.CoefProx.NbCirMaxParCond = 4;
    }
    TRecCir rec{};
};

TEST_F(CableCorrections, MethodCoefficientOnDefaultGroupingKeepsTheCircuitsGrouping)
{
    // A byte copy of the grouping, compared after each lookup: the default grouping used for the
    // search must not leak into the circuit.
    const TCirParal stored = rec.CoefProx;
    const struct {
        const char* pose;
        float kn;
    } rows[] = {{"C", 0.70f}, {"A1", 0.38f}, {"E", 0.72f}, {"D2", 0.29f}, {"D1", 0.38f}};
    for (const auto& r : rows) {
        rec.DataSais.Pose.setText(r.pose);
        ChargeCoefModePose(*window, rec);
        EXPECT_FLOAT_EQ(rec.DataSais.KN, r.kn) << r.pose << ": fifty circuits touching";
        EXPECT_EQ(std::memcmp(&rec.CoefProx, &stored, sizeof stored), 0) << r.pose;
    }
    float kn = 0;
    ChargeCoefModePoseStyle(*window, "C", kn);
    EXPECT_FLOAT_EQ(kn, 0.70f);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CableCorrections, WithoutTheCoefficientFileTheFactorStays)
{
    window->FNormale->FData.NameNorme.setText("AUCUNE");
    ChargeCoefModePose(*window, rec);
    EXPECT_FLOAT_EQ(rec.DataSais.KN, 0.5f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Adaptez les coefficents au mode de pose choisi"));
    float kn = 0.9f;
    ChargeCoefModePoseStyle(*window, "C", kn);
    EXPECT_FLOAT_EQ(kn, 0.9f);
    EXPECT_EQ(shown.size(), 2);
    // Read-only silences the warning, so the count stays at the two already shown.
    window->FLectureSeule = true;
    ChargeCoefModePose(*window, rec);
    EXPECT_EQ(shown.size(), 2) << "a project whose modifications are forbidden is not warned";
}

TEST_F(CableCorrections, AnEvLinksProximityComesFromTheStandardsFileInAutomaticMode)
{
    float kn = 0.5f;
    CoefProxiPoseKana(*window, "C", kn);
    // Only the valid range of a factor is checked, plus the fact that 0.5 was replaced.
    EXPECT_GT(kn, 0.0f);
    EXPECT_LE(kn, 1.0f);
    EXPECT_NE(kn, 0.5f) << "the link's own cables alone";
    EXPECT_TRUE(shown.isEmpty());
    window->FNormale->FData.NameNorme.setText("AUCUNE");
    float kept = 0.6f;
    CoefProxiPoseKana(*window, "C", kept);
    EXPECT_FLOAT_EQ(kept, 0.6f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Adaptez les coefficents au mode de pose choisi"));
    window->FLectureSeule = true;
    CoefProxiPoseKana(*window, "C", kept);
    EXPECT_EQ(shown.size(), 1) << "a project whose modifications are forbidden is not warned";
}

TEST_F(CableCorrections, LookingUpTheMethodSetsItsCoefficient)
{
    QString name = "C1510002";
    // The method tables have to be loaded before InitModePoseCir can find the circuit's method in
    // them.
    ChargeTablesModesPose(*window, name, kConfig);
    // An impossible value, so that the 1 found afterwards must have been written by the lookup.
    rec.K52G = -1;
    EXPECT_TRUE(InitModePoseCir(*window, rec, 0, false));
    EXPECT_FLOAT_EQ(rec.K52G, 1);
    EXPECT_FLOAT_EQ(rec.DataSais.KN, 0.70f);
}

TEST_F(CableCorrections, ArrangementFromTheCable)
{
    EXPECT_EQ(GetCabModeCir(*window, rec), TModePol::MULTI);
    rec.DataSais.CabMode = TModePol::UNI_Jointif;
    EXPECT_EQ(GetCabModeCir(*window, rec), TModePol::UNI_Jointif);
    // With no arrangement given, the choice falls to AmeCable: 4 gives a multicore cable with
    // separate earth, 1 a plain multicore.
    rec.DataSais.CabMode = TModePol::Rien2;
    rec.DataSais.AmeCable = 4;
    EXPECT_EQ(GetCabModeCir(*window, rec), TModePol::MULTI_et_T);
    rec.DataSais.AmeCable = 1;
    EXPECT_EQ(GetCabModeCir(*window, rec), TModePol::MULTI);
}

TEST_F(CableCorrections, CapacitorBankOverloadCoefficient)
{
    // The factor falls at 25, 50 and 100 kvar, each limit belonging to the higher band: 24.9 gives
    // 2.0 and 25 gives 1.8. A comma decimal and a missing space are read too, and an empty text
    // counts as the smallest bank. Base 9 gives 2.0 even at 100 kvar.
    const struct {
        const char* conso;
        int base;
        bool forced, locked;
        int kind;
        float expected;
    } rows[] = {{"24.9 kvar", 1, false, false, 8, 2.0f}, {"25 kvar", 1, false, false, 8, 1.8f},
                {"49,9kvar", 7, false, false, 8, 1.8f},  {"50 kvar", 1, false, false, 8, 1.7f},
                {"100 kvar", 1, false, false, 8, 1.5f},  {"", 1, false, false, 8, 2.0f},
                {" ", 1, false, false, 8, 2.0f},         {"100 kvar", 9, false, false, 8, 2.0f},
                {"100 kvar", 12, false, false, 8, 0.3f}, {"100 kvar", 18, false, false, 8, 0.3f},
                {"100 kvar", 1, true, false, 8, 0.3f},   {"100 kvar", 1, false, true, 8, 0.3f},
                {"100 kvar", 1, false, false, 5, 0.3f}};
    for (const auto& r : rows) {
        rec.DataSais.Consommation.setText(r.conso);
        rec.DataSais.ProtBase = uint8_t(r.base);
        rec.DataHors.KSurCForce = r.forced;
        rec.DataSais.Verrou = r.locked;
        rec.DataSais.TypRecepteur = uint8_t(r.kind);
        // Reset for each row, so an expected 0.3 means that the factor was left untouched: forced,
        // locked, another receiver kind, or protection base 12 or 18.
        rec.DataHors.KSurC = 0.3f;
        InitKSurCCondensateur(rec);
        EXPECT_FLOAT_EQ(rec.DataHors.KSurC, r.expected) << r.conso << " base " << r.base;
    }
}

} // namespace
} // namespace fer::calctest
