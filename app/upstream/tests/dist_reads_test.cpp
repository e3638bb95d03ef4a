// The distribution and circuit records the upstream walk reads through its
// memo: each answers as the project's own read does, and a changed board is
// read again.
#include "upstream/tests/walk_fixture.h"
#include "upstream/upstream_common.h"

#include <cstring>
#include <gtest/gtest.h>

namespace fer::upstreamtest {
namespace {

using DistributionReads = WalkFixture;

// Compares whole records, padding included, so both sides must start from a cleared or fully
// overwritten record for the answer to mean anything.
bool SameBytes(const TTRec& a, const TTRec& b) { return std::memcmp(&a, &b, sizeof(TTRec)) == 0; }

TEST_F(DistributionReads, EveryDistributionReadAnswersAsTheProjectsOwnRead)
{
    const struct {
        const char* ref;
        // "td1" is expected to find TD1, since names are looked up without regard to case; an
        // unknown name and an empty one both read as missing.
        bool found;
    } cases[] = {{"TGBT", true}, {"TD1", true}, {"td1", true}, {"NONE", false}, {"", false}};
    for (int pass = 0; pass < 2; ++pass) // the second pass answers from the memo
        for (const auto& c : cases) {
            const QString ref = QString::fromLatin1(c.ref);
            TTRec direct{};
            const bool d = window->LitTabKan(ref, direct);
            TTRec kept;
            // Filled with a non-zero pattern so that a read which fails and leaves the record
            // untouched cannot pass for one that cleared it.
            std::memset(&kept, 0x5a, sizeof kept);
            const bool k = upstream::LitDist(*window, ref, kept);
            EXPECT_EQ(d, c.found) << c.ref;
            EXPECT_EQ(k, d) << c.ref << " pass " << pass;
            EXPECT_EQ(upstream::DistRef(*window, ref) != nullptr, d) << c.ref;
            if (d)
                EXPECT_TRUE(SameBytes(kept, direct)) << c.ref << " pass " << pass;
            else
                EXPECT_TRUE(SameBytes(kept, TTRec{})) << c.ref << " a missing distribution reads as a cleared record";
        }
}

TEST_F(DistributionReads, AChangedBoardIsReadAgainAndOneWithoutAKindTakesThatOfItsEntry)
{
    TTRec before{};
    // This first read puts TD1 in the memo; without it the read after the change would prove
    // nothing about a stale copy.
    ASSERT_TRUE(upstream::LitDist(*window, "TD1", before));
    EXPECT_EQ(before.Tab.TabData.UsTab, 400);
    ChangeTab("TD1", [](TRecTab& t) {
        t.TabData.UsTab = 230;
        // A stored kind of 0 makes the read fall back on the kind in the board's index entry: 28
        // when the entry says 28, otherwise 26.
        t.DebR.tRec = 0;
    });
    TTRec direct{}, kept{};
    ASSERT_TRUE(window->LitTabKan("TD1", direct));
    ASSERT_TRUE(upstream::LitDist(*window, "TD1", kept));
    EXPECT_EQ(kept.Tab.TabData.UsTab, 230) << "the memo forgot the board written since";
    const TIdx* e = upstream::TabIdx(*window, "TD1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(kept.recordType(), e->Recept == 28 ? 28 : 26);
    // The kind is levelled first, so the byte comparison covers the rest of the record.
    direct.DebR.tRec = kept.DebR.tRec;
    EXPECT_TRUE(SameBytes(kept, direct)) << "only the kind differs from the stored record";
}

TEST_F(DistributionReads, EveryCircuitReadAnswersAsTheCircuitListsOwnRead)
{
    const struct {
        const char* rep;
        bool found;
    } cases[] = {{"C5", true}, {"L1", true}, {"l2", true}, {"B1", true}, {"NONE", false}, {"", false}};
    for (int pass = 0; pass < 2; ++pass) // the second pass answers from the memo
        for (const auto& c : cases) {
            const QString rep = QString::fromLatin1(c.rep);
            TRecCir direct{};
            // Index 0 stands for not found, so a missing circuit leaves `direct` cleared, which is
            // what both reads must then return.
            const int i = rep.isEmpty() ? 0 : window->Circuits().IndexOf(rep);
            if (i > 0)
                window->Circuits().GetItems(i, direct);
            EXPECT_EQ(i > 0, c.found) << c.rep;
            // Way 0 reads by LitCirRep and way 1 by LitCirDirect; on the second pass both have
            // already been asked for the same name, missing names included.
            for (int way = 0; way < 2; ++way) {
                TRecCir got;
                std::memset(static_cast<void*>(&got), 0x5a, sizeof got);
                const bool r = way == 0 ? upstream::LitCirRep(*window, rep, got) : upstream::LitCirDirect(*window, rep, got);
                EXPECT_EQ(r, c.found) << c.rep << " pass " << pass << " way " << way;
                EXPECT_EQ(std::memcmp(&got, &direct, sizeof got), 0)
                    << c.rep << " pass " << pass << " way " << way << ": a missing circuit reads as a cleared record";
            }
            EXPECT_EQ(upstream::CirRef(*window, rep) != nullptr, c.found) << c.rep;
        }
}

} // namespace
} // namespace fer::upstreamtest
