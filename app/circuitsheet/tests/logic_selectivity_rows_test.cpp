// The logic-selectivity rows of a circuit's breaker on the sheet.
#include "circuitsheet/logic_selectivity_rows.h"

#include "records/rec_cir.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Feeds a checked breaker and its upstream device to the rule for logic selectivity, then reads
// the rows it returns and the record it may rewrite. The breaker made here starts with the box
// checked and times of 40 and 80, so clearing can be seen. As the rule changes the record it is
// given, a new breaker is built before a case that relies on those values.
TRecCir Breaker()
{
    TRecCir r{};
    r.DataSais.ProtBase = 1;
    r.DataSais.ModeCir = 1;
    r.CtrlX1.FicConst.setText(QStringLiteral("Boitiers.dug"));
    r.IsSelLogic = true;
    r.T2Logic = 40;
    r.T3Logic = 80;
    return r;
}

// The default file differs from the breaker's "Boitiers.dug" in case and extension, and still has
// to count as the same file.
TSelLogiqueAmont Upstream(int32_t min, int32_t max, const char* file = "BOITIERS.dis")
{
    TSelLogiqueAmont a;
    a.Existe = true;
    a.ProtA = 1;
    a.TypeSelLogic = 1;
    a.TempoMin = min;
    a.TempoMax = max;
    a.FicProtA = QLatin1String(file);
    return a;
}

TEST(LogicSelectivityRows, TheBoxIsOpenUnderAnUpstreamBreakerOfTheSameFileReaching31Ms)
{
    struct Case {
        const char* name;
        TSelLogiqueAmont normal;
        uint8_t type;
        const char* maker;
        bool visible, enabled, times;
    };
    // The bound lies between 30 and 31 ms: with TempoMax at 30 the box shows but is closed, with
    // 300 it is open. Type 0 hides it altogether, and a maker other than SCH leaves the box open
    // but hides the times.
    const Case cases[] = {
        {"20 to 300 ms, SCH", Upstream(20, 300), 1, "SCH", true, true, true},
        {"at most 30 ms", Upstream(20, 30), 1, "SCH", true, false, true},
        {"another file", Upstream(20, 300, "Modulaires.dis"), 1, "SCH", true, false, true},
        {"another maker", Upstream(20, 300), 2, "DIZI", true, true, false},
        {"the breaker offers none", Upstream(20, 300), 0, "SCH", false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TRecCir r = Breaker();
        // The third argument is the backup upstream, left empty here because ModeCir 1 reads the
        // normal one.
        const TSelLogiqueRows rows = MajSelLogique(r, k.normal, {}, k.type, QLatin1String(k.maker));
        EXPECT_EQ(rows.BoxVisible, k.visible);
        EXPECT_EQ(rows.BoxEnabled, k.enabled);
        EXPECT_EQ(rows.TimesVisible, k.times);
        EXPECT_EQ(bool(r.IsSelLogic), k.enabled) << "a box that may not be checked is cleared";
        // The times stay only checked under the maker SCH.
        const bool kept = k.enabled && QLatin1String(k.maker) == QLatin1String("SCH");
        EXPECT_EQ(int(r.T2Logic), kept ? 40 : 0);
        EXPECT_EQ(int(r.T3Logic), kept ? 80 : 0);
    }
}

TEST(LogicSelectivityRows, ABackupFedCircuitReadsItsBackupUpstreamAndOtherDevicesHaveNoBox)
{
    TRecCir r = Breaker();
    r.DataSais.ModeCir = 3;
    TSelLogiqueAmont none;
    // There is no normal upstream device at all, so the open box can only come from the backup
    // one.
    EXPECT_TRUE(MajSelLogique(r, none, Upstream(20, 300), 1, QStringLiteral("SCH")).BoxEnabled);
    r = Breaker();
    r.DataSais.ModeCir = 3;
    // The roles are turned round: the normal side, reaching 300 ms, would open the box, but the
    // backup side stops at 30 and closes it.
    EXPECT_FALSE(MajSelLogique(r, Upstream(20, 300), Upstream(20, 30), 1, QStringLiteral("SCH")).BoxEnabled)
        << "fed from the backup side: its upstream decides";
    r = Breaker();
    // The upstream device qualifies here, so it is the circuit's own protection of code 7 that
    // hides box and times.
    r.DataSais.ProtBase = 7;
    const TSelLogiqueRows fuse = MajSelLogique(r, Upstream(20, 300), {}, 1, QStringLiteral("SCH"));
    EXPECT_FALSE(fuse.BoxVisible);
    EXPECT_FALSE(fuse.TimesVisible);
}

} // namespace
} // namespace fer
