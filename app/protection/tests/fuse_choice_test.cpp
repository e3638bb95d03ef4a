// Fuse choice over a fuse file in memory, operating times on its segments,
// selectivity of two fuses and the power-factor correction.
#include "protection/fuse_selectivity.h"
#include "protection/fuse_choice.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace fer;

namespace {

// A gG fuse whose three segments pass through (I2 at 1 h), (5 In... ) points
// given in amperes and seconds: the time is Fact × I^Exp on each.
TTypgG GgFuse(double rating, std::uint8_t size = 0, double icu = 0)
{
    TTypgG f{};
    f.RefInterne.setText(QString("GG%1").arg(rating));
    f.Calibre = rating;
    // I2 is the same point as the first one of the law below, so a 63 A fuse takes 3600 s at 100.8
    // A.
    f.I2 = 1.6 * rating;
    f.Taille = size;
    // One capacity in all six columns, so the column a demand names does not change which fuse is
    // found.
    for (int c = 1; c <= 6; ++c)
        f.Icu.set(c, icu);
    // Through (1.6 In, 3600 s), (5.08 In, 5 s), (8.73 In, 0.4 s), (20 In, 0.01 s).
    const double pts[4][2] = {{1.6, 3600}, {320.0 / 63, 5}, {550.0 / 63, 0.4}, {20, 0.01}};
    // A straight line between two points in log-log scale. Second segment at 63 A: from 320 A and
    // 5 s to 550 A and 0.4 s, the exponent is ln(0.08) / ln(1.71875) = -4.663.
    for (int k = 1; k <= 3; ++k) {
        const double i1 = pts[k - 1][0] * rating, t1 = pts[k - 1][1];
        const double i2 = pts[k][0] * rating, t2 = pts[k][1];
        const double e = std::log(t2 / t1) / std::log(i2 / i1);
        f.Exp.set(k, float(e));
        // Computed with the exponent already rounded to float, as it is stored; with the double
        // exponent, the stored pair would drift off the starting point of the segment.
        f.Fact.set(k, float(t1 / std::pow(i1, double(float(e)))));
        // The upper end of the segment as a multiple of the rating, not in amperes: 320 / 63 =
        // 5.08 for the first one.
        f.Id_In.set(k, float(pts[k][0]));
    }
    return f;
}

// The eight capacities run from 51 to 58 and all differ, so a test can tell which column was read.
// IsInParal is set to show that it survives the copy into a gG record.
TTypaM AmFuse(double rating)
{
    TTypaM f{};
    f.RefInterne.setText(QString("AM%1").arg(rating));
    f.Calibre = rating;
    f.IsInParal = true;
    for (int c = 1; c <= 8; ++c)
        f.Icu.set(c, 50 + c);
    return f;
}

// Holds one gG file and one aM file in memory. The state lives through a whole test, so the record
// index and the remembered error of one call are seen by the next.
class FuseChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Record numbers count from 1 in this order, and the tests rely on them: 50 A is 10, 63 A
        // is 11, 250 A is 17 and 500 A is 20. A rating inserted here shifts them.
        std::vector<TTypgG> gg;
        for (double r : {2, 4, 6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630})
            gg.push_back(GgFuse(r));
        dta.Fus.Assign(std::move(gg));
        std::vector<TTypaM> am;
        for (double r : {16, 63, 100})
            am.push_back(AmFuse(r));
        dta.FusAM.Assign(std::move(am));
    }
    // The callback captures the fixture and gathers texts and help numbers, so a test can count
    // how often the user would be told.
    TFuseWarning Warn()
    {
        return [this](const QString&, const QString& text, int help) {
            messages << text;
            helps.push_back(help);
        };
    }

    TDtaCons dta;
    TFuseState state;
    QStringList messages;
    std::vector<int> helps;
};

} // namespace

TEST_F(FuseChoice, FirstFittingRatingInFileOrder)
{
    struct Case {
        const char* name;
        int kind;
        double a, b;
        bool asIs;
        double in;
        double rating;
    } cases[] = {
        {"equal rating", 7, 63, 10, false, 0, 63},   {"just above", 7, 63.1, 0, false, 0, 80},
        {"larger of both", 7, 10, 70, false, 0, 80}, {"thermal relay kinds take b alone", 9, 300, 63, false, 0, 63},
        {"as is", 7, 300, 300, true, 25, 25},        {"aM file", 16, 0, 60, false, 0, 63},
    };
    // The demand is new for each case, but the state is shared; IErrDon is checked to be 0 every
    // time. In the "as is" case the two 300 A currents are ignored and In = 25 picks the 25 A
    // record.
    for (const Case& c : cases) {
        TFuseDemand d;
        d.Kind = c.kind;
        d.A = c.a;
        d.B = c.b;
        d.AsIs = c.asIs;
        d.In = c.in;
        d.Column = 1;
        TTypgG fuse;
        ChoixFusible(dta, state, Warn(), d, fuse);
        EXPECT_EQ(fuse.Calibre, c.rating) << c.name;
        EXPECT_EQ(state.IErrDon, 0) << c.name;
        EXPECT_EQ(state.NumPRCCNe, state.NumPRCC) << c.name;
    }
    // From an aM record: rating also as I2, its first six capacities, the rest cleared.
    TFuseDemand d;
    // 60 A falls between the aM ratings 16 and 63, so the second record is taken.
    d.Kind = 16;
    d.B = 60;
    TTypgG fuse;
    ChoixFusible(dta, state, Warn(), d, fuse);
    EXPECT_EQ(fuse.I2, 63);
    EXPECT_TRUE(fuse.IsInParal);
    // 50 + 6: the aM record has eight capacities and the gG record six, copied column by column.
    EXPECT_EQ(fuse.Icu.at(6), 56);
    EXPECT_EQ(fuse.Fact.at(1), 0);
    EXPECT_EQ(state.NumPRCC, 2);
    // Column 3 of the aM records holds 50 + 3. Column 0 and the non-fuse kind 11 give 100, a value
    // that no record of the file holds.
    EXPECT_EQ(GetIcuFusible(dta, state, 16, 3), 53);
    EXPECT_EQ(GetIcuFusible(dta, state, 16, 0), 100);
    EXPECT_EQ(GetIcuFusible(dta, state, 11, 3), 100);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FuseChoice, SizesAndBreakingCapacity)
{
    // Size 3 stands before size 2 on purpose: the record number then shows whether the size was
    // respected or the first 63 A fuse was taken.
    dta.Fus.Assign({GgFuse(63, 3, 0), GgFuse(63, 2, 0), GgFuse(80, 0, 10), GgFuse(100, 0, 50)});
    TFuseDemand d;
    d.A = 63;
    d.Column = 1;
    TTypgG fuse;
    struct Case {
        int size;
        double a, ik, il;
        int index;
    } cases[] = {
        {0, 63, 0, 0, 1},   // any size
        {1, 63, 0, 0, 2},   // size 2 wanted
        {2, 63, 0, 0, 1},   // size 3 wanted
        {3, 63, 0, 0, 3},   // size 4: none but the sizeless ones
        {3, 70, 20, 0, 3},  // without a limited peak u is 0: 10 kA passes
        {3, 70, 8, 0, 3},   // Ik within the capacity
        {3, 70, 20, 21, 4}, // limited peak 21 kA: u = 21000 / 2 = 10.5 kA, above 10 kA and below Ik
        {3, 70, 20, 20, 3}, // limited peak 20 kA: u = 10 kA
    };
    // The last four cases ask for 70 A, which rules out both 63 A records and leaves the 10 kA and
    // 50 kA fuses to be told apart by Ik and the limited peak alone.
    for (const Case& c : cases) {
        d.Size = c.size;
        d.A = c.a;
        d.Ik = c.ik;
        d.Il = c.il;
        ChoixFusible(dta, state, Warn(), d, fuse);
        EXPECT_EQ(state.NumPRCC, c.index) << c.size << " " << c.a << " " << c.ik;
    }
    // The gG file has two records of 63 A here, while the aM file of the fixture has each rating
    // once.
    EXPECT_TRUE(IsFicFusCalibresMultiples(dta, 7));
    EXPECT_FALSE(IsFicFusCalibresMultiples(dta, 16));
    EXPECT_FALSE(IsFicFusCalibresMultiples(dta, 1));
}

TEST_F(FuseChoice, NoFuseKeepsTheRequiredCurrentAndWarnsOnce)
{
    // The largest rating in the file is 630 A, so 700 A finds nothing and the fuse is given In as
    // its rating, with record number 0.
    TFuseDemand d;
    d.A = 700;
    d.In = 700;
    d.Name = "C1";
    TTypgG fuse;
    ChoixFusible(dta, state, Warn(), d, fuse);
    EXPECT_EQ(fuse.Calibre, 700);
    EXPECT_EQ(state.NumPRCC, 0);
    EXPECT_EQ(state.IErrDon, 11);
    EXPECT_EQ(state.MemErrFus, 11);
    // The same failure again: MemErrFus already holds 11, so no second message comes.
    ChoixFusible(dta, state, Warn(), d, fuse);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], FuseNotFoundText());
    EXPECT_EQ(helps[0], 211);
    // A choice that succeeds clears both the error and its memory.
    d.A = 10;
    ChoixFusible(dta, state, Warn(), d, fuse);
    EXPECT_EQ(state.IErrDon, 0);
    EXPECT_EQ(state.MemErrFus, 0);
    // The rating check and the look-up by rating.
    bool parallel = false;
    int index = 0;
    EXPECT_EQ(VerifCalibreFusible(dta, state, Warn(), 7, "C1", parallel, index, false, 50, 0, 0), 50);
    EXPECT_EQ(index, 10);
    // 63.005 is still read as the 63 A record; a strict "at least" test would move on to 80 A.
    EXPECT_EQ(VerifCalibreFusible(dta, state, Warn(), 9, "C1", parallel, index, false, 0, 63.005, 0), 63);
    // 900 A is above the whole file: the last argument comes back as the rating and a second
    // message is added.
    EXPECT_EQ(VerifCalibreFusible(dta, state, Warn(), 7, "C1", parallel, index, false, 0, 900, 1234), 1234);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(IndexFusibleParCalibre(dta, state, Warn(), 7, "C1", true, 63), 11);
    EXPECT_EQ(state.IErrDon, 0);
    // The look-up by rating wants the rating itself and does not go up to the next one: 64 gives 0
    // and a message, not the 80 A record.
    EXPECT_EQ(IndexFusibleParCalibre(dta, state, Warn(), 7, "C1", true, 64), 0);
    EXPECT_EQ(messages.last(), QString::fromUtf8("Le fusible n'a pas été trouvé dans le fichier."));
    EXPECT_EQ(IndexFusibleParCalibre(dta, state, Warn(), 7, "C1", true, 0), 0);
}

TEST_F(FuseChoice, OperatingTimeOnTheSegments)
{
    const TTypgG* fuses = dta.Fus.Data();
    const int count = dta.Fus.nb;
    const int g63 = 11;
    struct Case {
        double current;
        bool limit;
        double time, tolerance;
    } cases[] = {
        {100.8, false, 3600, 1},     {200, false, 72.7, 0.05}, {320, false, 5.00, 0.005}, {400, false, 1.77, 0.005},
        {550, false, 0.400, 0.0005}, {63 * 16, true, 0, 0},    {0, false, 0, 0},          {-5, false, 0, 0},
    };
    // 400 A lies on the second segment: 5 × (400 / 320)^-4.663 = 1.77 s. The next to last pair of
    // checks covers currents of 0 and below, which give 0 rather than a power of a non-positive
    // number. With the limit on, 16 In is past the end of the curve and gives 0.
    for (const Case& c : cases)
        EXPECT_NEAR(GetTempsFusible(fuses, count, g63, c.limit, c.current, 63), c.time, c.tolerance) << c.current;
    // Limits of the curve: 15 In up to 400 A, 20 In above.
    EXPECT_EQ(GetTempsFusible(fuses, count, 17, true, 250 * 16, 250), 0);
    // The same 4000 A without the limit is read on the law. At 500 A, 16 In stays under the 20 In
    // limit, so a time comes back even with the limit on.
    EXPECT_GT(GetTempsFusible(fuses, count, 17, false, 250 * 16, 250), 0);
    EXPECT_GT(GetTempsFusible(fuses, count, 20, true, 500 * 16, 500), 0);
    // Record numbers outside 1 to count, and a rating of 0, give 0 instead of reading outside the
    // array or dividing by zero.
    EXPECT_EQ(GetTempsFusible(fuses, count, 0, false, 100, 63), 0);
    EXPECT_EQ(GetTempsFusible(fuses, count, 99, false, 100, 63), 0);
    EXPECT_EQ(GetTempsFusible(fuses, count, g63, false, 100, 0), 0);
    // An I⁴t fuse.
    TTypgG i4t{};
    // An exponent of -4 has its own reading of Fact. The plain law would give 1000 × 100^-4 =
    // 0.00001 s; the expected 10000 is (1000 / 100)^4.
    i4t.Id_In.set(1, 1000);
    i4t.Exp.set(1, -4);
    i4t.Fact.set(1, 1000);
    EXPECT_DOUBLE_EQ(GetTempsFusible(&i4t, 1, 1, false, 100, 10), 10000);
    // Fuses in parallel: half the current on the first fuse of half the rating.
    std::vector<TTypgG> par{GgFuse(32), GgFuse(63)};
    // Half of 63 A is 31.5 A, so the 32 A record carries the law, read at 100 A instead of 200 A.
    par[1].IsInParal = true;
    EXPECT_NEAR(GetTempsFusible(par.data(), 2, 2, false, 200, 63), GetTempsFusible(par.data(), 2, 1, false, 100, 32),
                1e-9);
}

TEST(FuseSelectivityRules, TablesThenRatios)
{
    // Without tables, the upstream rating over the downstream one is compared with a threshold
    // that depends on the two kinds. A downstream rating of 0 is not selective.
    struct Case {
        int amont, aval;
        double ratingAval, ratingAmont;
        bool selective;
    } cases[] = {
        {7, 7, 63, 100, true},                           // 1.587 >= 1.56
        {7, 16, 50, 100, false},                         // 2 < 2.5
        {7, 16, 40, 100, true},  {16, 7, 63, 100, true}, // 1.587 >= 1.57
        {16, 8, 64, 100, true},                          // 1.5625
        {16, 8, 65, 100, false}, {7, 1, 10, 100, false}, // a breaker downstream
        {7, 7, 0, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCalibreFusibleStd(nullptr, c.amont, c.aval, c.ratingAval, c.ratingAmont), c.selective)
            << c.amont << ">" << c.aval << " " << c.ratingAmont << "/" << c.ratingAval;
    TFuseSelectivity tables;
    // One row: under 100 A, up to 80 A of gG and 40 A of aM. The 80 A check passes although 100 /
    // 80 = 1.25 is below the 1.56 ratio, which shows that the table goes before the ratios.
    tables.gGAmont[0] = {100, 80, 40};
    EXPECT_TRUE(IsCalibreFusibleStd(&tables, 7, 7, 80, 100));
    EXPECT_FALSE(IsCalibreFusibleStd(&tables, 7, 7, 90, 100));
}

TEST(FuseSelectivityRules, PowerFactorCorrection)
{
    // The factor applies to kinds 18 to 20 up to a power factor of 0.50; at 0.51, and for kind 7,
    // it is 1.0.
    struct Case {
        int kind;
        double cosPhi, factor;
    } cases[] = {{18, 0.05, 1.04}, {19, 0.10, 1.04}, {20, 0.125, 1.02}, {18, 0.30, 0.90},
                 {18, 0.50, 0.81}, {18, 0.51, 1.0},  {7, 0.2, 1.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(GetCoefTempFusible(c.kind, c.cosPhi), c.factor, 1e-12) << c.kind << " " << c.cosPhi;
}
