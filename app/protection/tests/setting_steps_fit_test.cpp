// Settings of a chosen breaker fitted to its trip unit's steps.
#include "protection/device_files.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "records/device_records.h"
#include "records/rec_cir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

// A steps object without a steps file: every setting keeps its value.
TCrans NoSteps() { return TCrans(QStringLiteral("/nonexistent/Crans2014.cra"), "DIZI", "x.dug", TTypDIS{}); }

} // namespace

// Without a steps file nothing is rounded, so any change comes from the rule itself: 800 A lies
// below INCC = 1000 A and is raised to it.
TEST(SettingStepsFit, InstantaneousSettingIsRaisedToTheShortTimeCurrentFirst)
{
    TCrans crans = NoSteps();
    TReglagesCrans steps{};
    TSettingsToFit s;
    s.Calibre = 630;
    s.INSUR = 500;
    s.INCC = 1000;
    s.IInstant = 800;
    AjusteReglages(crans, false, true, 1, s, steps);
    EXPECT_FLOAT_EQ(s.IInstant, 1000);
    EXPECT_FLOAT_EQ(s.INSUR, 500);
    // The fit writes into s, so the setting is put back before each call. INCC is still 1000, yet
    // 0.1 and 0 are left alone, unlike 800.
    s.IInstant = 0.1f;
    AjusteReglages(crans, false, true, 1, s, steps);
    EXPECT_NEAR(s.IInstant, 0.1, 1e-7);
    s.IInstant = 0;
    AjusteReglages(crans, false, true, 1, s, steps);
    EXPECT_FLOAT_EQ(s.IInstant, 0);
}

TEST(SettingStepsFit, ConsoleSettingsAreKept)
{
    auto rec = std::make_unique<TRecCir>();
    // Must come before the assignments below, which it would otherwise wipe.
    std::memset(static_cast<void*>(rec.get()), 0, sizeof(TRecCir));
    rec->RegleParConsole = true;
    rec->DataForc.INSUR = 123.4f;
    rec->DataForc.INCC = 1000;
    // Below INCC = 1000, a value the previous test sees raised to 1000. That it is still 800 at
    // the end shows the whole fit is skipped for console settings.
    rec->CirEx.IInstant = 800;
    TReglagesCrans steps{};
    steps.NoCranPasLRiPrim = 7;
    rec->RegCrans = steps;
    std::unique_ptr<TCrans> crans;
    TProtFiles pf;
    EXPECT_FALSE(CransProtModifies(crans, pf, *rec));
    AjusteReglagesCrans(crans, pf, *rec, TTypDIS{});
    EXPECT_FLOAT_EQ(rec->DataForc.INSUR, 123.4f);
    EXPECT_FLOAT_EQ(rec->CirEx.IInstant, 800);
    EXPECT_EQ(rec->RegCrans.NoCranPasLRiPrim, 7);
}
