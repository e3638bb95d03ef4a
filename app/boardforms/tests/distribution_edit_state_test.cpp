#include "boardforms/distribution_edit_state.h"
#include "boardforms/distribution_form_host.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

struct Host : IDistributionFormHost {
    int recalc = 0;
    void ReinitItemsPanel() override {}
    void EstARecalculer() override { ++recalc; }
};

TEST(DistributionEditState, LoadedValuesMarkNothingTypedOnesDo)
{
    TDistributionEditState state;
    state.SetListFieldsNoRecalc(BoardFieldsNoRecalc());
    uint8_t errone = 0;
    // Before the first initialisation has finished nothing is marked modified.
    state.NotifieChangement(QStringLiteral("kFoistT"), false, errone, false);
    EXPECT_FALSE(state.FModified);
    state.FInitialized = true;
    errone = 0;
    {
        TReloadGuard reload(state);
        state.SetModified(true);
        EXPECT_FALSE(state.FModified);
    }
    EXPECT_TRUE(state.FInitialized);
    state.SetModified(true);
    EXPECT_TRUE(state.FModified);
    EXPECT_TRUE(state.FRecalculArcFlash);
}

TEST(DistributionEditState, WhichEditsNeedARecalculation)
{
    struct Case {
        const char* field;
        bool readOnly;
        bool locked;
        bool forbidden;
        uint8_t before;
        uint8_t after;
    };
    const Case cases[] = {
        {"RepTab", false, false, false, 0, 0},  // the mark needs no recalculation
        {"reptab", false, false, false, 0, 0},  // whatever its case
        {"kFoistT", false, false, false, 0, 2}, // the diversity factor does
        {"", false, false, false, 0, 2},        // an editor without field counts as needing one
        {"kFoistT", true, false, false, 0, 0},  // read-only editor
        {"kFoistT", false, true, false, 0, 0},  // locked board
        {"kFoistT", false, false, true, 0, 0},  // project that may not be modified
        {"kFoistT", false, false, false, 1, 1}, // already in error: left as it is
    };
    for (const Case& c : cases) {
        TDistributionEditState state;
        state.SetListFieldsNoRecalc(BoardFieldsNoRecalc());
        state.FInitialized = true;
        state.Verrouille = c.locked;
        uint8_t errone = c.before;
        state.NotifieChangement(QString::fromLatin1(c.field), c.readOnly, errone, c.forbidden);
        EXPECT_EQ(errone, c.after) << c.field << " ro " << c.readOnly << " lock " << c.locked;
        EXPECT_TRUE(state.FModified);
    }
}

TEST(DistributionEditState, DockedFormTellsItsHostOnce)
{
    TDistributionEditState state;
    Host host;
    state.FInitialized = true;
    EXPECT_TRUE(state.DisplayState(true, &host));
    EXPECT_FALSE(state.DisplayState(true, &host));
    EXPECT_TRUE(state.DisplayState(false, &host));
    EXPECT_EQ(host.recalc, 1);
}

} // namespace
} // namespace fer
