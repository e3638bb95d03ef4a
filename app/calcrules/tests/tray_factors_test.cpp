/*
 * Builds a small table file whose factors spell out their own table, row and column, then checks
 * which cell the tray lookup picks. The fixture writes the file and sets standard code 122 before
 * each test. One test asks TModePose for the factor directly; the other goes through
 * CalculCoefProximite, which also changes fields of the grouping it is given. No cell holds
 * exactly 1, so an expected 1 means that no table value was applied.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/mode_pose_table.h"
#include "calcrules/proximity_coefficient.h"

#include <QFile>

namespace fer::calctest {
namespace {

// Tray tables whose values tell where they were read, within the factors' range
// (0, 1.5]: table number / 10 + row / 100 + column / 1000.
class TrayFactors : public CalcFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, which therefore has to be called explicitly.
        CalcFixture::SetUp();
        can().DefVar.CODE_NORME = 122;
        QStringList lines{"Norme=essai"};
        // Numbers the method lines from 1: TAB52FG1 is for 31, TAB52FG2 for 32 and TAB52FG3 for
        // 34.
        int i = 1;
        for (const char* pose : {"31", "32", "34"})
            lines << QStringLiteral("TAB52FG%1=%2\t1\t2\t3\t4\t1\t2\t3\t4\t1\t0\t0\t0\t0\t0\t0\t0\t1\t1")
                         .arg(i++)
                         .arg(pose);
        lines << "TAB52L1=1\t1\t0.8\t0.7\t0.6\t0.5";
        // Layer factors fall by 0.05 a layer: 1 for one layer, 0.9 for three, 0.75 for six.
        for (int n = 1; n <= 6; ++n)
            lines << QStringLiteral("TAB52M%1=%2").arg(n).arg(1 - 0.05 * (n - 1));
        // The order gives each table its number, counted from 1, so moving a tag changes the
        // expected values in both tests.
        const char* tags[] = {"TAB52FMHJ",      "TAB52FMHNJ",    "TAB52FMVJ",        "TAB52FMVNJ",
                              "TAB52FMJ",       "TAB52FMNJ",     "TAB52FMONO31HJ",   "TAB52FMONOVJ",
                              "TAB52FMONOHJ",   "TAB52FMONO31HNJT", "TAB52FMONO31VNJT", "TAB52FMONONJT"};
        // The row counts from 0 and the column from 1: table 4, second row, column 2 holds 0.4 +
        // 0.01 + 0.002 = 0.412. The largest value, 1.229, stays within the range.
        for (int t = 0; t < 12; ++t) {
            // Tables 7 to 9 get two rows and the others three; the case of four touching
            // single-core circuits on three trays depends on this difference.
            const int rows = QString(tags[t]).startsWith("TAB52FMONO") && t < 9 ? 2 : 3;
            for (int r = 0; r < rows; ++r) {
                // This leading field comes before the nine factor columns and is not column 1.
                QStringList values{"1"};
                for (int c = 1; c <= 9; ++c)
                    values << QString::number((t + 1) / 10.0 + r / 100.0 + c / 1000.0, 'f', 3);
                lines << QStringLiteral("%1%2=%3").arg(tags[t]).arg(r + 1).arg(values.join('\t'));
            }
        }
        path = dir.filePath("R.dat");
        // The file is closed when f goes out of scope, so its contents are written out before a
        // test opens it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(lines.join("\n").toUtf8());
    }
    // The table, row and column a factor was read from (table number from 1).
    static QString Lu(double k) { return std::abs(k - 1) < 1e-9 ? QStringLiteral("1") : QString::number(k, 'f', 3); }
    // Set anew by SetUp for each test, and handed to the code under test as the table file.
    QString path;
};

TEST_F(TrayFactors, TableByCableModeMethodSpacingAndArrangement)
{
    TModePose t(path, window.get());
    ASSERT_FALSE(t.FErreurFatale);
    t.GetLigModePose("31");
    const struct {
        const char* pose;
        TModePol mode;
        int circuits, spacing, disposition, trays;
        bool interTab;
        const char* read;
    } rows[] = {
        {"31", TModePol::MULTI, 2, 2, 1, 1, true, "0.102"},  // horizontal touching, 2 circuits
        {"31", TModePol::MULTI, 2, 3, 2, 2, true, "0.412"},  // vertical not touching, second tray
        {"34", TModePol::MULTI, 4, 2, 1, 3, false, "0.504"}, // first row whatever the tray count
        {"34", TModePol::MULTI, 4, 2, 1, 3, true, "0.524"},
        {"32", TModePol::MULTI, 4, 3, 1, 2, true, "0.614"},
        {"31", TModePol::UNI_Jointif, 3, 2, 1, 1, true, "0.703"}, // up to 3 circuits: single-core table
        {"31", TModePol::UNI_Jointif, 4, 2, 1, 1, true, "0.104"}, // 4 circuits: the multicore table
        {"31", TModePol::UNI_Jointif, 4, 2, 1, 3, true, "1"},     // row checked against the single-core table
        {"31", TModePol::UNI_Separe, 4, 3, 1, 1, true, "1"},      // not touching
        {"32", TModePol::UNI_Jointif, 2, 2, 1, 1, true, "0.902"},
        {"32", TModePol::UNI_Jointif, 5, 2, 1, 2, true, "0.515"},
        {"32", TModePol::UNI_Jointif, 2, 2, 2, 1, true, "1"}, // vertical
        {"31", TModePol::UNI_Trefle, 2, 3, 1, 1, true, "1.002"},
        {"31", TModePol::UNI_Trefle, 2, 3, 2, 1, true, "1.102"},
        {"31", TModePol::UNI_Trefle, 2, 2, 2, 1, true, "1.002"}, // touching, outside 123 and 235
        {"34", TModePol::UNI_Trefle, 2, 3, 1, 1, true, "1.202"},
        {"31", TModePol::MULTI, 20, 2, 1, 1, true, "0.109"}, // column capped at the first row's last
        {"31", TModePol::MULTI, 2, 2, 1, 4, true, "1"},      // beyond the last row
        {"31", TModePol::MULTI, 2, 1, 1, 1, true, "1"},      // spacing 1
        {"31", TModePol::Cond_Isole, 2, 2, 1, 1, true, "1"},
    };
    // GetKn takes the number of other circuits, hence the minus one: two circuits pass 1 and read
    // column 2.
    for (const auto& r : rows)
        EXPECT_EQ(Lu(t.GetKn(r.circuits - 1, 1, r.spacing, r.disposition, r.trays, r.pose, r.mode, r.interTab, true,
                             false)),
                  r.read)
            << r.pose << " mode " << int(r.mode) << " " << r.circuits << " circuits, spacing " << r.spacing
            << ", arrangement " << r.disposition << ", " << r.trays << " trays";
    // Two circuits in three layers: cell 0.102 times the third layer factor, 0.9.
    EXPECT_NEAR(t.GetKn(1, 3, 2, 1, 1, "31", TModePol::MULTI, true, true, false), 0.102 * 0.9, 1e-12)
        << "times the layer factor";
    // The table object built under 122 is kept; the lookup follows the code in force at each call,
    // so touching vertical trefoil now reads table 3.
    can().DefVar.CODE_NORME = 123;
    EXPECT_EQ(Lu(t.GetKn(1, 1, 2, 2, 1, "31", TModePol::UNI_Trefle, true, true, false)), "0.302");
    EXPECT_EQ(Lu(t.GetKn(1, 1, 3, 1, 1, "31", TModePol::UNI_Trefle, true, true, false)), "1")
        << "trefoil under 123: only the first two spacings are read";
    EXPECT_EQ(Lu(t.GetKn(1, 1, 1, 1, 1, "32", TModePol::UNI_Trefle, true, true, false)), "1.202")
        << "trefoil under 123, spaced: the trefoil table";
    // Same call with spacing 2 instead of 1: the factor comes from table 5, no longer from table
    // 12.
    EXPECT_EQ(Lu(t.GetKn(1, 1, 2, 1, 1, "32", TModePol::UNI_Trefle, true, true, false)), "0.502");
}

TEST_F(TrayFactors, CoefficientOfCircuitsOnTrays)
{
    float kn = 0;
    bool found = false;
    TCirParal p{};
    // Three other circuits make four, so column 4. The layers add up to 2 + 4 = 6, whose factor is
    // 0.75, and the first row is read despite three trays: 0.504 × 0.75 = 0.378.
    p.NbCirParal = 3;
    p.EspacemtCir = 2;
    p.NbCouches = 2;
    p.NbTablettes = 3;
    p.NbCouchesComplementaires = 4;
    p.Disposition = 2;
    ASSERT_TRUE(CalculCoefProximite(false, path, "34", 1, kn, p, false, false, found, *window, TModePol::MULTI));
    EXPECT_FLOAT_EQ(kn, float(0.504 * 0.75)) << "trays too close: one tray of six layers";
    EXPECT_EQ(p.NbTablettes, 3) << "the grouping keeps its trays";
    EXPECT_EQ(p.NbCouches, 2);
    EXPECT_EQ(p.Disposition, 1) << "one arrangement for 32 and 34";

    // Starts from a zeroed grouping, because the call above has changed Disposition.
    p = TCirParal{};
    p.NbCirParal = 1;
    p.EspacemtCir = 2;
    ASSERT_TRUE(CalculCoefProximite(false, path, "31", 1, kn, p, false, false, found, *window, TModePol::UNI_Trefle));
    // Under 122 touching trefoil reads 1.002 as well, so the factor alone would not show that the
    // spacing was changed.
    EXPECT_EQ(p.EspacemtCir, 3) << "trefoil groups count as not touching";
    EXPECT_FLOAT_EQ(kn, 1.002f);
}

} // namespace
} // namespace fer::calctest
