/*
 * Checks the factor that reduces a cable's current when circuits lie close together, read from a
 * table file by installation method and grouping. The tests fill a TCirParal, call
 * CalculCoefProximite directly or through the fixture's Kn, and compare the factor. The same
 * TCirParal is also an output: unset spacing, layers and duct counts are filled in, and the number
 * of circuits may be cut afterwards. A failed call is expected to leave the factor as it was,
 * which is why those tests start from 0.5.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/proximity_coefficient.h"
#include "services/folders.h"

#include <QFile>

namespace fer::calctest {
namespace {

const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

// Points the configuration folder at the staged tables before any calculation, once the base
// fixture is up.
class ProximityCoefficient : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        Folders().SetRepCFG(kConfig);
    }
    // The coefficient of the shipped tables for a method and a grouping.
    float Kn(const char* pose, TCirParal& p, int nbPh = 1, bool automatique = false,
             TModePol mode = TModePol::MULTI)
    {
        // Starting values that a successful call has to overwrite: -1 is no possible factor, and
        // `found` must turn true.
        float kn = -1;
        bool found = false;
        EXPECT_TRUE(CalculCoefProximite(automatique, kFile, pose, nbPh, kn, p, false, false, found, *window, mode));
        EXPECT_TRUE(found);
        return kn;
    }
    const QString kFile = kConfig + QStringLiteral("C1510002.dat");
};

TEST_F(ProximityCoefficient, CircuitsInContactOnTheMethodRow)
{
    // NbCirParal counts the neighbours, not the circuit itself: 2 stored plus this one makes the
    // three circuits behind 0.79.
    TCirParal p{};
    p.NbCirParal = 2;
    EXPECT_FLOAT_EQ(Kn("C", p), 0.79f) << "three circuits touching, single layer on a wall";
    EXPECT_EQ(p.EspacemtCir, 2) << "an unset spacing is touching";
    EXPECT_EQ(p.NbCouches, 1);
    // One neighbour plus the circuit's own two cables again makes three, hence the same 0.79. The
    // spacing of 2 written by the first call is still in `p`.
    p.NbCirParal = 1;
    EXPECT_FLOAT_EQ(Kn("C", p, 2), 0.79f) << "each cable of the circuit counts";
    // Spacing 1 means apart, so the factor is 1 whatever the count, and the three layers given are
    // brought back to 1.
    p.EspacemtCir = 1;
    p.NbCouches = 3;
    EXPECT_FLOAT_EQ(Kn("A1", p), 1.0f) << "spaced circuits: no reduction";
    EXPECT_EQ(p.NbCouches, 1) << "layers are not counted for these methods";
    p = TCirParal{};
    EXPECT_FLOAT_EQ(Kn("E", p), 1.0f) << "the circuit alone";
}

TEST_F(ProximityCoefficient, AutomaticModeGroupsOnlyTheCircuitsOwnCables)
{
    // In automatic mode just the circuit's own two cables are grouped, giving 0.80. The stored 3
    // is also reset to 0 in `p`, while the spacing is kept.
    TCirParal p{};
    p.NbCirParal = 3;
    p.EspacemtCir = 2;
    EXPECT_FLOAT_EQ(Kn("A1", p, 2, true), 0.80f) << "the stored three circuits are ignored";
    EXPECT_EQ(p.NbCirParal, 0);
    EXPECT_EQ(p.EspacemtCir, 2);
}

TEST_F(ProximityCoefficient, CircuitsInContactAreLimitedAfterTheCoefficient)
{
    // The cap depends on arrangement, method, spacing and disposition. For multicore on "C", 12
    // falls to 8 at spacing 2 and to 5 at spacing 3; UNI_Jointif and Cond_Isole keep the 12 and 30
    // they were given.
    const struct {
        TModePol mode;
        const char* pose;
        int spacing, disposition, nb, expected;
    } rows[] = {{TModePol::MULTI, "C", 2, 1, 12, 8},       {TModePol::MULTI, "C", 3, 1, 12, 5},
                {TModePol::UNI_Jointif, "C", 2, 1, 12, 12}, {TModePol::UNI_Separe, "31", 2, 1, 5, 2},
                {TModePol::UNI_Separe, "31", 2, 2, 5, 1},  {TModePol::UNI_Trefle, "31", 1, 2, 5, 1},
                {TModePol::UNI_Trefle, "C", 2, 1, 5, 2},   {TModePol::Cond_Isole, "C", 2, 1, 30, 30}};
    for (const auto& r : rows) {
        TCirParal p{};
        p.NbCirParal = int16_t(r.nb);
        p.EspacemtCir = uint8_t(r.spacing);
        p.Disposition = uint8_t(r.disposition);
        // The shipped tables hold no tray method "31": its limit is the rule's own.
        if (QLatin1String(r.pose) == QLatin1String("31")) {
            EXPECT_EQ(LimiteNbCirParal(r.mode, QLatin1String(r.pose), p), r.expected) << int(r.mode);
            continue;
        }
        // The returned factor is not compared; the call is made for the count it leaves in `p`.
        Kn(r.pose, p, 1, false, r.mode);
        EXPECT_EQ(p.NbCirParal, r.expected) << int(r.mode) << " " << r.pose;
    }
    TCirParal p{};
    // The order shows here: the factor is looked up for 12 + 1 = 13 circuits, and only then is the
    // count cut to 8. A caller reusing `p` for a second call therefore starts from 8, not 12.
    p.NbCirParal = 12;
    EXPECT_FLOAT_EQ(Kn("A1", p), 0.41f) << "the coefficient is that of the 13 circuits given (16 published)";
    EXPECT_EQ(p.NbCirParal, 8);
}

TEST_F(ProximityCoefficient, BuriedDuctsGroupTheConduitsAndTheCircuitsInEach)
{
    TCirParal p{};
    // 3 neighbours and the circuit make four, at one per duct, so four ducts are needed. With one
    // row (NbCondV 1) the width NbCondH is raised from 1 to 4, overwriting the value given.
    p.NbCirParal = 3;
    p.NbCirMaxParCond = 1;
    p.NbCondV = 1;
    p.NbCondH = 1;
    p.EspacemtCond = 2;
    EXPECT_FLOAT_EQ(Kn("D1", p), 0.70f) << "four circuits, one per duct: four ducts touching";
    EXPECT_EQ(p.NbCondH, 4);
    EXPECT_EQ(p.EspacemtCir, 2);
    p = TCirParal{};
    // Both circuits fit in the single duct, so no duct factor applies and 0.80 comes from the
    // bunching alone.
    p.NbCirParal = 1;
    p.NbCirMaxParCond = 2;
    p.EspacemtCond = 1;
    EXPECT_FLOAT_EQ(Kn("D1", p), 0.80f) << "two circuits bunched in one duct";
    // Five circuits at two a duct need three ducts (the last one holds one):
    // 0.75 for three ducts touching × 0.80 for two circuits in a duct.
    p = TCirParal{};
    p.NbCirParal = 4;
    p.NbCirMaxParCond = 2;
    p.NbCondV = 1;
    p.NbCondH = 1;
    p.EspacemtCond = 2;
    EXPECT_FLOAT_EQ(Kn("D1", p), 0.60f);
    EXPECT_EQ(p.NbCondH, 3);
}

TEST_F(ProximityCoefficient, MissingFileOrSkip)
{
    TCirParal p{};
    p.NbCirParal = 4;
    float kn = 0.5f;
    // Set to true so that the missing file has to turn it false.
    bool found = true;
    EXPECT_FALSE(CalculCoefProximite(false, kConfig + "AUCUNE.dat", "C", 1, kn, p, false, false, found, *window,
                                     TModePol::MULTI));
    EXPECT_FALSE(found);
    EXPECT_TRUE(shown.isEmpty()) << "reported only when shown";
    EXPECT_FALSE(CalculCoefProximite(false, kConfig + "AUCUNE.dat", "C", 1, kn, p, false, true, found, *window,
                                     TModePol::MULTI));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Fichier des coef. de proximité"));
    // Here the flag before the display flag is true: no factor is given, yet `found` is true,
    // since it speaks of the file and not of the factor. `kn` and `p` stay untouched.
    EXPECT_FALSE(CalculCoefProximite(false, kFile, "C", 1, kn, p, true, false, found, *window, TModePol::MULTI));
    EXPECT_TRUE(found);
    EXPECT_EQ(kn, 0.5f);
    EXPECT_EQ(p.NbCirParal, 4);
}

// A method code the file does not hold used to get the first row's factor;
// codes are matched whatever their letter case.
TEST_F(ProximityCoefficient, AnUnknownMethodGivesNoFactorAndALogLine)
{
    const struct {
        const char* pose;
        bool given;
        float kn;
    } rows[] = {{"c", true, 0.79f}, {"C", true, 0.79f}, {"a1", true, 0.70f}, {"Z9", false, 0.5f}, {"", false, 0.5f}};
    for (const auto& r : rows) {
        shown.clear();
        TCirParal p{};
        p.NbCirParal = 2;
        float kn = 0.5f;
        bool found = false;
        EXPECT_EQ(CalculCoefProximite(false, kFile, r.pose, 1, kn, p, false, false, found, *window, TModePol::MULTI),
                  r.given)
            << r.pose;
        EXPECT_FLOAT_EQ(kn, r.kn) << r.pose;
        // The display flag is false in these calls, yet an unknown or empty method still leaves
        // one line, unlike a missing file, which stays silent.
        EXPECT_EQ(shown.size(), r.given ? 0 : 1) << r.pose;
        if (!r.given) {
            EXPECT_EQ(p.NbCirParal, 2) << "the grouping is left as it was";
            EXPECT_TRUE(shown.value(0).contains("non calculé")) << shown.value(0).toStdString();
        }
    }
}

// A file whose reading stopped on a bad number holds only the tables read
// before it: no factor is taken from it.
TEST_F(ProximityCoefficient, AHalfReadFileGivesNoFactor)
{
    QFile shipped(kFile);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    const qsizetype at = bytes.indexOf("TAB52GK");
    // indexOf gives -1 when the marker is absent, and the insertion below needs a real place
    // inside the file.
    ASSERT_GT(at, 0);
    // "deux" stands where a number is expected, so reading stops just before the TAB52GK table.
    // Only the copy in the test folder receives the line.
    bytes.insert(at, QByteArray("TAB52GFGG1=1\tdeux\r\n"));
    const QString path = dir.filePath("C1510002.dat");
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    // Closing flushes the bytes to disk before the calculation opens the same path.
    copy.close();
    TCirParal p{};
    p.NbCirParal = 2;
    float kn = 0.5f;
    bool found = false;
    EXPECT_FALSE(CalculCoefProximite(false, path, "C", 1, kn, p, false, false, found, *window, TModePol::MULTI));
    // The file was there, so `found` is true even though the call refuses to give a factor.
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(kn, 0.5f);
    ASSERT_EQ(shown.size(), 2) << "the reading error, then the refusal";
    EXPECT_TRUE(shown[1].contains("incomplet")) << shown[1].toStdString();
}

} // namespace
} // namespace fer::calctest
