/*
 * Checks the grouping factors that TModePose reads from a coefficient file, using shipped tables,
 * small files written by the tests and damaged ones. A test builds the object from a path and the
 * window, selects a method with GetLigModePose, then asks GetKn or GetCoefConJointif for a factor.
 * That selection is state kept in the object, so it has to come before the lookups that depend on
 * it. A refused file sets FErreurFatale and adds one message to the fixture's shown list, which
 * the tests count.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/mode_pose_table.h"
#include "services/folders.h"

#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>

#include <climits>

namespace fer::calctest {
namespace {

// The trailing slash matters: file names are appended to this string directly.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

class ModePoseTable : public CalcFixture {
protected:
    // A coefficient file of the given lines in the test's folder.
    QString Fichier(const QStringList& lines, const QString& name = QStringLiteral("T.dat"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // WriteOnly alone truncates, so a second file under the same name replaces the first. The
        // data is flushed when f is destroyed on return, before a caller can open the path.
        f.open(QIODevice::WriteOnly);
        f.write(lines.join(QStringLiteral("\r\n")).toUtf8());
        return path;
    }
    // Builds one method line of 19 tab-separated fields, of which the arguments fill the first,
    // the 13th, the 14th and the last two; the rest are fixed. ligne is the 1-based row of the
    // TAB52L table the method uses, and couches set to 1 makes the layer factor apply.
    static QString Methode(const QString& pose, int conduit, int enterre, int ligne, int couches)
    {
        return QStringLiteral("%1\t1\t2\t3\t4\t1\t2\t3\t4\t1\t0\t0\t%2\t%3\t0\t0\t0\t%4\t%5")
            .arg(pose)
            .arg(conduit)
            .arg(enterre)
            .arg(ligne)
            .arg(couches);
    }
};

TEST_F(ModePoseTable, ShippedTablesGiveThePublishedGroupingFactors)
{
    TModePose t(kConfig + "C1510002.dat", window.get());
    ASSERT_FALSE(t.FErreurFatale);
    QStringList codes;
    for (const TModeDePose& m : t.Modes())
        codes << m.Pose;
    EXPECT_EQ(codes.join(' '), "A1 A2 B1 B2 C D1 D2 E F G") << "the methods of the .pse, in order";
    // A1 expects 0.38 for both 20 and 40 circuits, so the factor levels off for large groups.
    // Spacing counts too: two D2 circuits go from 0.75 at spacing 2 to 0.80 at spacing 3.
    const struct {
        const char* pose;
        int circuits, spacing;
        double factor;
    } rows[] = {
        {"A1", 1, 2, 1.00},  {"A1", 3, 2, 0.70},  {"B2", 9, 2, 0.50},  {"A1", 10, 2, 0.45}, {"A1", 20, 2, 0.38},
        {"A1", 40, 2, 0.38}, {"C", 3, 2, 0.79},   {"C", 9, 2, 0.70},   {"C", 15, 2, 0.70},  {"E", 4, 2, 0.77},
        {"G", 30, 2, 0.72},  {"A1", 6, 1, 1.00},  {"D2", 2, 2, 0.75},  {"D2", 2, 3, 0.80},  {"D2", 4, 4, 0.75},
        {"D2", 20, 5, 0.66}, {"D2", 6, 6, 0.80},  {"D2", 30, 2, 0.29},
    };
    for (const auto& r : rows) {
        // Selects the row that GetKn reads next, since GetKn is not told the method.
        ASSERT_GE(t.GetLigModePose(r.pose), 0) << r.pose;
        // GetKn takes the number of other circuits, so a group of 3 is asked for as 2.
        EXPECT_DOUBLE_EQ(t.GetKn(r.circuits - 1, 1, r.spacing), r.factor)
            << r.pose << " " << r.circuits << " circuits, spacing " << r.spacing;
    }
    // Rows count from 0 in file order, which puts D1, the sixth method, at 5.
    ASSERT_EQ(t.GetLigModePose("D1"), 5);
    EXPECT_TRUE(t.IsSousConduit());
    EXPECT_EQ(t.TypePoseEnterre(), 2);
    // The factors of the two directions multiply: 2 x 2 ducts at spacing 2 give 0.85 * 0.85, while
    // a single duct in one direction leaves the other's factor as it is.
    const struct {
        int vertical, horizontal, spacing;
        double factor;
    } ducts[] = {{1, 4, 2, 0.70}, {1, 4, 3, 0.80}, {1, 12, 5, 0.85}, {2, 2, 2, 0.85 * 0.85}, {1, 20, 2, 0.45},
                 {1, 6, 1, 1.0}};
    for (const auto& d : ducts)
        EXPECT_NEAR(t.GetCoefConJointif(2, d.vertical, d.horizontal, d.spacing), d.factor, 1e-12)
            << d.vertical << " x " << d.horizontal << " ducts, spacing " << d.spacing;
}

TEST_F(ModePoseTable, LookupsOfTheReadingRules)
{
    const QString path = Fichier({"Norme=essai", "TAB52FG1=" + Methode("31", 0, 0, 1, 1),
                                  "TAB52FG2=" + Methode("13", 0, 0, 2, 0), "TAB52FG3=0\tfin",
                                  "TAB52FG4=" + Methode("99", 0, 0, 1, 0), "TAB52L1=1\t1\t0.8\t0.7\t0.6\t0.55",
                                  "TAB52L2=0", "TAB52M1=1", "TAB52M2=0,8", "TAB52M3=0.7"});
    TModePose t(path, window.get());
    // The standard's name comes from the file name T.dat, not from the Norme=essai line.
    EXPECT_EQ(t.Norme(), "T");
    EXPECT_EQ(t.Modes().size(), 2u) << "a method line starting with 0 ends the table";
    EXPECT_EQ(t.GetLigModePose("99"), -1);
    EXPECT_EQ(t.GetLigModePose("31"), 0);
    EXPECT_DOUBLE_EQ(t.GetKn(0, 1, 2), 1) << "one circuit: column 1";
    // Field n + 1 of the row, counted from 0, serves n other circuits: in 1, 1, 0.8, 0.7, 0.6,
    // 0.55, asking for 1 reads 0.8.
    EXPECT_DOUBLE_EQ(t.GetKn(1, 1, 2), 0.8);
    EXPECT_DOUBLE_EQ(t.GetKn(9, 1, 2), 0.6) << "a larger group reads the second-to-last value";
    EXPECT_DOUBLE_EQ(t.GetKn(-3, 1, 2), 1) << "a negative count is none";
    EXPECT_DOUBLE_EQ(t.GetCoeffCouches(1), 1) << "one layer never reads the table";
    EXPECT_DOUBLE_EQ(t.GetCoeffCouches(2), 0.8) << "decimal comma";
    EXPECT_DOUBLE_EQ(t.GetCoeffCouches(9), 0.7);
    // The circuit factor 0.8 is multiplied by the factor for three layers, 0.7, because method 31
    // has its layer field set.
    EXPECT_DOUBLE_EQ(t.GetKn(1, 3, 2), 0.8 * 0.7);
    EXPECT_EQ(t.GetLigModePose("31 "), -1) << "codes match exactly";
    EXPECT_EQ(t.GetLigModePose("13"), 1);
    EXPECT_DOUBLE_EQ(t.GetKn(2, 3, 2), 1) << "an empty row of TAB52L gives 1, and no layers for this method";
    EXPECT_EQ(t.GetLigModePose("XX"), -1);
    EXPECT_FALSE(t.IsSousConduit());
    // Method 13, selected before the failed search for XX, has no layers. True here shows that a
    // failed search drops the earlier selection and the properties then come from row 0.
    EXPECT_TRUE(t.GetAvecCouche()) << "row 0's properties";
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ModePoseTable, BrokenAndMissingFiles)
{
    // The other hand-written files start with a filler line such as x=1 for this reason.
    TModePose first(Fichier({"TAB52FG1=" + Methode("31", 0, 0, 1, 0), "TAB52L1=1\t0.8"}), window.get());
    EXPECT_FALSE(first.HasModes()) << "a method table on the file's first line is not read";
    EXPECT_EQ(first.GetLigModePose("31"), -1);
    // With no method selected the factor is a neutral 1, so a product using it is unchanged.
    EXPECT_DOUBLE_EQ(first.GetKn(3, 1, 2), 1);

    TModePose bad(Fichier({"x=1", "TAB52FG1=" + Methode("31", 0, 0, 1, 0), "TAB52L1=1\t0.9\t0.8\t0.7",
                           "TAB52GK1=1\tabc"},
                          "B.dat"),
                  window.get());
    EXPECT_TRUE(bad.FErreurFatale);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("abc"));
    EXPECT_EQ(bad.Table(TTableProx::L).size(), 1u) << "tables read before the error stay";
    EXPECT_TRUE(bad.Table(TTableProx::GK).empty());

    TModePose missing(dir.filePath("absent.dat"), window.get());
    // Messages add up over the test: the first is from B.dat, the second from the absent file.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("Fichier des coef. de proximité"));
    EXPECT_EQ(missing.GetLigModePose("31"), -1);
    EXPECT_DOUBLE_EQ(missing.GetCoefConJointif(1, 2, 2, 2), 1);
}

// A negative grouping factor was read and returned by GetKn: a factor
// outside (0, 1.5] stops the load with a message naming the file.
TEST_F(ModePoseTable, GroupingFactorsOutsideTheirRangeAreRefused)
{
    const QString path = QStringLiteral(FERLAN_TEST_DATA_DIR "/S10_dat_negative_factor.dat");
    TModePose t(path, window.get());
    EXPECT_TRUE(t.FErreurFatale);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(path))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("-5")) << shown[0].toStdString();
    // The refused load may leave rows behind, and those must not hold the bad value.
    for (const auto& row : t.Table(TTableProx::L))
        for (double v : row)
            EXPECT_GT(v, 0);
    ASSERT_GE(t.GetLigModePose("A1"), 0);
    for (int n = 0; n < 25; ++n) {
        EXPECT_GT(t.GetKn(n, 1, 2), 0) << n;
        EXPECT_LE(t.GetKn(n, 1, 2), 1.5) << n;
    }
    // The limits apply to the L, M and GK tables alike. NaN needs its own case because comparisons
    // such as v <= 0 and v > 1.5 are both false for it.
    for (const char* line : {"TAB52L1=1\t0.8\t1.6", "TAB52L1=1\t0.8\tnan", "TAB52M1=-0.5", "TAB52GK1=1\t0.8\t-0.1"}) {
        shown.clear();
        TModePose bad(Fichier({"x=1", "TAB52FG1=" + Methode("31", 0, 0, 1, 0), QString::fromLatin1(line)}),
                      window.get());
        EXPECT_TRUE(bad.FErreurFatale) << line;
        EXPECT_EQ(shown.size(), 1) << line;
    }
    shown.clear();
    // The upper limit 1.5 is itself allowed, and so is a small positive value such as 0.01.
    TModePose edge(Fichier({"x=1", "TAB52FG1=" + Methode("31", 0, 0, 1, 0), "TAB52L1=1\t1.5\t0.01\t0.5"}),
                   window.get());
    EXPECT_FALSE(edge.FErreurFatale);
    EXPECT_TRUE(shown.isEmpty());
}

// LiCoefJoint = INT_MIN made `k - 1` overflow: the row is bounded first.
TEST_F(ModePoseTable, AnyMethodRowNumberIsBoundedBeforeUse)
{
    TModePose t(QStringLiteral(FERLAN_TEST_DATA_DIR "/L1_dat_licoefjoint_intmin.dat"), window.get());
    ASSERT_GE(t.GetLigModePose("A1"), 0);
    // The number is stored as read, so the bounding has to happen at lookup.
    EXPECT_EQ(t.Modes()[std::size_t(t.GetLigModePose("A1"))].LiCoefJoint, INT_MIN);
    const double kn = t.GetKn(2, 1, 2);
    EXPECT_GT(kn, 0);
    EXPECT_LE(kn, 1);
    // TAB52L has only row 1 here, so all five row numbers fall outside it; a lookup must still
    // give a positive factor.
    for (int row : {INT_MAX, INT_MIN, -1, 0, 99}) {
        TModePose u(Fichier({"x=1", "TAB52FG1=" + Methode("31", 0, 0, row, 0), "TAB52L1=1\t0.9\t0.8\t0.7"}),
                    window.get());
        ASSERT_GE(u.GetLigModePose("31"), 0) << row;
        EXPECT_GT(u.GetKn(1, 1, 2), 0) << row;
    }
}

// Random bytes are no coefficient file: refused naming the file.
TEST_F(ModePoseTable, RandomBytesAreRefusedNamingTheFile)
{
    const QString path = dir.filePath("R.dat");
    ASSERT_TRUE(platform::test_support::WriteFileBytes(path, platform::test_support::RandomBytes(2048, 7)));
    TModePose t(path, window.get());
    EXPECT_TRUE(t.FErreurFatale);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QDir::toNativeSeparators(path)));
}

// Damaged copies of the shipped file: every factor read is in range and
// every look-up gives one, whatever the damage.
TEST_F(ModePoseTable, MutatedShippedFilesNeverGiveAFactorOutOfRange)
{
    QFile shipped(kConfig + "C1510002.dat");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray seed = shipped.readAll();
    const QString path = dir.filePath("M.dat");
    int refused = 0;
    for (const QByteArray& file : platform::test_support::MutatedFiles({seed}, 2000)) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
        // Closing flushes the buffered bytes, so the load below reads the whole damaged file.
        f.close();
        shown.clear();
        TModePose t(path, window.get());
        refused += t.FErreurFatale;
        EXPECT_LE(shown.size(), 1);
        // Refused files are walked too, since tables read before the error stay in the object.
        for (int m = 0; m < int(t.Modes().size()); ++m) {
            if (t.GetLigModePose(t.Modes()[std::size_t(m)].Pose) < 0)
                continue;
            for (int n : {0, 3, 30})
                for (int esp : {2, 3, 5}) {
                    const double kn = t.GetKn(n, 2, esp);
                    // Two factors of at most 1.5 each are multiplied, which makes the bound 2.25
                    // rather than 1.5.
                    EXPECT_TRUE(kn > 0 && kn <= 1.5 * 1.5) << kn;
                    const double kt = t.GetKn(n, 2, esp, 1, 2, "31", TModePol::MULTI, false, false, false);
                    EXPECT_TRUE(kt > 0 && kt <= 1.5 * 1.5) << kt;
                    const double kc = t.GetCoefConJointif(1, 3, 2, esp);
                    EXPECT_TRUE(kc > 0 && kc <= 1.5 * 1.5) << kc;
                }
        }
    }
    // Guards the test itself: without a single refusal, the damage would not have exercised the
    // error path.
    EXPECT_GT(refused, 0);
}

TEST_F(ModePoseTable, OneTablePerWindowAndStandard)
{
    // FichierCoefProximite is given a bare standard name below, so the folder to search has to be
    // set first.
    Folders().SetRepCFG(kConfig);
    TModePose* a = TabModePose(*window, kConfig + "C1510002.dat");
    EXPECT_EQ(TabModePose(*window, kConfig + "c1510002.dat"), a) << "the same standard, letter case aside";
    TModePose* b = TabModePose(*window, kConfig + "CEI60364.dat");
    EXPECT_EQ(b->Norme(), "CEI60364");
    // The table is a child of the window, and only one remains after the change of standard, so
    // the pointer a should not be used past that change.
    EXPECT_EQ(window->findChildren<TModePose*>().size(), 1);
    EXPECT_FALSE(FichierCoefProximite("c1510002").isEmpty()) << "found whatever the letter case";
    EXPECT_TRUE(FichierCoefProximite("AUCUNE").isEmpty());
}

} // namespace
} // namespace fer::calctest
