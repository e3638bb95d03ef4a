// A feeder's use factor other than 1 becomes the diversity factor of the
// distribution it feeds before a run sums its boards: the board it feeds as
// its normal or its backup feeder, or the trunking, found by the project's
// one name rule.
#include "circuits/tests/circuit_fixture.h"

#include "records/rec_kan.h"
#include "records/tt_rec.h"
#include "sizing/entry_currents.h"

using namespace fer;

namespace {

struct EntryFeeders : circuittest::CircuitFixture {
    float BoardFactor(const QString& rep)
    {
        TTRec t{};
        EXPECT_TRUE(window->LitTabKan(rep, t)) << qPrintable(rep);
        return t.recordType() == 27 ? float(t.Kan.KanData.KFoistK) : float(t.Tab.TabData.kFoistT);
    }
    float FeederUse(const QString& rep)
    {
        TRecCir r{};
        EXPECT_TRUE(window->LitCir(rep, r)) << qPrintable(rep);
        return r.DataSais.kUtil;
    }
    void AddFeeder(const QString& rep, const QString& tab, const QString& aval, float use, uint8_t kind = 6)
    {
        TRecCir f = Feeder(rep, tab, aval, kind);
        f.DataSais.kUtil = use;
        f.DataResult.EtatCir = 2;
        ASSERT_GT(Add(f), 0);
    }
};

TEST_F(EntryFeeders, TheDistributionAFeederFeedsTakesItsUseFactorHoweverItIsNamedThere)
{
    // (the board's or trunking's feeder field, the feeder's mark, the factor)
    const struct {
        const char* why;
        QString amontN, amontS, feeder;
        bool trunking;
        float use;
    } cases[] = {
        {"its normal feeder", "F1", "", "F1", false, 0.7f},
        {"its backup feeder only", "F0", "F2", "F2", false, 0.6f},
        {"a trunking's feeder", "F3", "", "F3", true, 0.5f},
        {"a mark whose upper case is longer (ß)", "STRASSE", "", "Straße", false, 0.4f},
        {"the board's field in another case with a space after it", "f5 ", "", "F5", false, 0.3f},
    };
    ASSERT_GT(Add(Board("TGBT", "SRC")), 0);
    int n = 0;
    for (const auto& c : cases) {
        const QString aval = QStringLiteral("D%1").arg(++n);
        if (c.trunking) {
            ASSERT_GT(AddKan(aval, c.amontN), 0);
        } else {
            TRecTab t = Board(aval, c.amontN);
            t.DebR.tRec = 26;
            t.TabData.CircAmontS.setText(c.amontS);
            t.TabData.kFoistT = 1;
            if (!c.amontS.isEmpty())
                t.HorsData.ModeTab = 2;
            ASSERT_GT(Add(t), 0);
        }
        AddFeeder(c.feeder, "TGBT", aval, c.use, c.trunking ? 7 : 6);
    }
    PrepareCourantsDesEntrees(*window);
    n = 0;
    for (const auto& c : cases) {
        const QString aval = QStringLiteral("D%1").arg(++n);
        EXPECT_FLOAT_EQ(BoardFactor(aval), c.use) << c.why;
        EXPECT_FLOAT_EQ(FeederUse(c.feeder), 1.0f) << c.why << ": the feeder's factor is carried, not doubled";
    }
}

TEST_F(EntryFeeders, AFeederOfAnotherMarkOrALockedSizedOneLeavesTheBoardsFactorAsItIs)
{
    ASSERT_GT(Add(Board("TGBT", "SRC")), 0);
    TRecTab t = Board("TD1", "F1");
    t.DebR.tRec = 26;
    t.TabData.kFoistT = 0.9f;
    ASSERT_GT(Add(t), 0);
    // A feeder whose mark only begins like the board's feeder field.
    AddFeeder("F10", "TGBT", "", 0.5f);
    // A locked feeder that was sized keeps its record.
    TRecCir locked = Feeder("F1", "TGBT", "TD1");
    locked.DataSais.kUtil = 0.2f;
    locked.DataSais.Verrou = true;
    locked.DataResult.EtatCir = 0;
    ASSERT_GT(Add(locked), 0);
    PrepareCourantsDesEntrees(*window);
    EXPECT_FLOAT_EQ(BoardFactor("TD1"), 0.9f);
    EXPECT_FLOAT_EQ(FeederUse("F1"), 0.2f);
}

} // namespace
