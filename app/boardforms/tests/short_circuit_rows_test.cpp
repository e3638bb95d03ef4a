/*
 * Checks IkRows, which turns the contents code, conductor flags, earth-fault current, DC flag and
 * transformer flag of a TIkRowsInput into a hash of rows keyed by inspector row name. The tests
 * fill a fresh input per case, call IkRows on it and look rows up by name, so they share no state.
 * QHash::value returns a default TIkRow for an unknown key, so a misspelt name is compared as a
 * default row and is not reported as missing.
 */
#include "boardforms/short_circuit_rows.h"

#include <gtest/gtest.h>

#include <limits>

namespace fer {
namespace {

TEST(ShortCircuitRows, TheConductorsDecideTheMeaningfulCurrents)
{
    // The flags three, mono, one and two are the expected states of the three-phase,
    // phase-to-neutral, Ik1 and Ik2 rows. A PEN counts as a neutral: contents 7 has n false, yet
    // mono and one are expected true.
    struct Case {
        int contents;
        bool n, t, pen;
        bool three, mono, one, two;
    };
    const Case cases[] = {
        {1, false, true, false, true, false, false, true}, // 3P+PE
        {2, true, true, false, true, true, true, true},    // 3P+N+PE
        {5, true, true, false, false, true, true, false},  // P+N+PE
        {7, false, false, true, true, true, true, true},   // 3P+PEN
        {8, false, false, false, false, false, false, true}, // 2P
    };
    for (const Case& c : cases) {
        TIkRowsInput in;
        in.Contents = uint8_t(c.contents);
        in.TabAvecN = c.n;
        in.TabAvecT = c.t;
        in.TabAvecPEN = c.pen;
        const QHash<QString, TIkRow> rows = IkRows(in);
        EXPECT_EQ(rows.value("dxInspICCMaxTabTri").Enabled, c.three) << c.contents;
        EXPECT_EQ(rows.value("dxInspIk3Min").Enabled, c.three) << c.contents;
        EXPECT_EQ(rows.value("dxInspICCMaxTabMono").Enabled, c.mono) << c.contents;
        EXPECT_EQ(rows.value("dxInspICC1Tab").Enabled, c.one) << c.contents;
        EXPECT_EQ(rows.value("dxInspICC2Tab").Enabled, c.two) << c.contents;
        EXPECT_EQ(rows.value("dxInspICCMaxTab2").Enabled, c.two) << c.contents;
    }
}

TEST(ShortCircuitRows, EarthFaultRowsNeedACurrentAndAPath)
{
    // The rows need a current and at least one path: a protective conductor, a PEN or the feeder's
    // earth network. A current of 1.2 without a path hides them, and so does a path with a current
    // of 0.
    struct Case {
        float id;
        bool t, pen, earth;
        bool shown;
    };
    for (const Case& c : {Case{1.2f, true, false, false, true}, Case{0, true, false, false, false},
                          Case{1.2f, false, false, false, false}, Case{1.2f, false, true, false, true},
                          Case{1.2f, false, false, true, true}}) {
        TIkRowsInput in;
        in.Contents = 1;
        in.IDTab = c.id;
        in.TabAvecT = c.t;
        in.TabAvecPEN = c.pen;
        in.FeederEarthNetwork = c.earth;
        const QHash<QString, TIkRow> rows = IkRows(in);
        for (const char* row : {"dxInspIDTab", "dxInspIDMinTab"})
            EXPECT_EQ(rows.value(row).Visible, c.shown) << row << " " << c.id << c.t << c.pen << c.earth;
        // The peak row follows the same condition but is greyed through Enabled, where the two
        // rows above are hidden through Visible.
        EXPECT_EQ(rows.value("dxInspIpPE").Enabled, c.shown);
    }
}

TEST(ShortCircuitRows, ADcNetworkShowsOnlyIkMaxIkMinAndTheFaultCurrents)
{
    TIkRowsInput in;
    in.DC = true;
    // DC reuses the keys of the AC three-phase maximum and Ik2 rows under new captions, so code
    // that looks rows up by key needs no DC variant.
    in.Contents = 8;
    in.IDTab = 0.5f;
    in.TabAvecT = true;
    const QHash<QString, TIkRow> rows = IkRows(in);
    EXPECT_EQ(rows.value("dxInspICCMaxTabTri").Caption, QStringLiteral("Ik Max"));
    EXPECT_EQ(rows.value("dxInspICC2Tab").Caption, QStringLiteral("Ik Min"));
    for (const char* hidden : {"dxInspIpTri", "dxInspICCMaxTabMono", "dxInspICC1Tab", "dxInspIk3Min", "dxInspIpPE"})
        EXPECT_FALSE(rows.value(hidden).Visible) << hidden;
    EXPECT_TRUE(rows.value("dxInspIDTab").Visible);
}

} // namespace
} // namespace fer

namespace fer {
namespace {

TEST(ShortCircuitRows, ATransformerGreysRowsWithoutHidingThem)
{
    struct Case {
        int contents;
        bool tri, one, two;
    };
    for (const Case& c : {Case{0, true, false, false}, Case{2, true, true, true}, Case{6, false, true, false},
                          Case{9, false, false, true}, Case{11, false, false, false}}) {
        TIkRowsInput in;
        in.Transformer = true;
        in.Contents = uint8_t(c.contents);
        const QHash<QString, TIkRow> rows = IkRows(in);
        EXPECT_EQ(rows.value("dxInspICCMaxTabTri").Enabled, c.tri) << c.contents;
        EXPECT_EQ(rows.value("dxInspICCMaxTabTri").Expanded, c.tri) << c.contents;
        EXPECT_EQ(rows.value("dxInspICC1Tab").Enabled, c.one) << c.contents;
        EXPECT_EQ(rows.value("dxInspICC2Tab").Enabled, c.two) << c.contents;
        // Walks the whole hash, so a row hidden under a key not named above is caught too.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            EXPECT_TRUE(it->Visible) << it.key().toStdString();
    }
}

TEST(ShortCircuitRows, AFaultCurrentThatIsNoNumberGreysItsRows)
{
    for (const bool transformer : {false, true}) {
        TIkRowsInput in;
        in.Transformer = transformer;
        in.Contents = 1;
        in.TabAvecT = true;
        // NaN compares unequal to zero, so a plain non-zero test would take it for a current. The
        // path is present here, which leaves the NaN as the reason for greying.
        in.IDTab = std::numeric_limits<float>::quiet_NaN();
        const QHash<QString, TIkRow> rows = IkRows(in);
        EXPECT_FALSE(rows.value("dxInspIDTab").Enabled) << transformer;
        EXPECT_FALSE(rows.value("dxInspIDMinTab").Enabled) << transformer;
    }
}

} // namespace
} // namespace fer
