// A board's upstream currents limited by the devices of its sides.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "protection/upstream_limitation.h"
#include "records/rec_cir.h"

namespace fer::calctest {
namespace {

TDataCourbe PeakCurve()
{
    TDataCourbe c{};
    c.fnc = 5;
    int i = 1;
    // The points are filled from index 1, and TPointCourbe takes the ordinate first: the pair
    // {10.0, 5.0} is 10 kA prospective giving a 5 kA peak.
    for (const auto& [x, y] : {std::pair{1.0, 1.5}, {10.0, 5.0}, {50.0, 12.0}})
        c.PtData.set(i++, TPointCourbe{y, x});
    return c;
}

class UpstreamLimitationTest : public CalcFixture {};

TEST_F(UpstreamLimitationTest, LimitedCurrentsOfBothSides)
{
    TUpstreamSideDevices normal, backup;
    normal.base = {7, PeakCurve()};
    normal.coordination = {13, PeakCurve()}; // a kind that does not limit
    backup.base = {0, PeakCurve()};
    backup.coordination = {1, PeakCurve()};
    window->FAmontS = std::make_unique<TCAmont>();
    SetIccAmontTab(*window, TRecCir{}, 100, 200, 4000, 40000, 10000, 10000,
                   UpstreamLimitation(normal, backup, false));
    // Both are references, so the expectation after the second call reads what that call leaves in
    // the same records.
    const TIkIcuIcm& n = can().GIkIcuIcmN;
    const TIkIcuIcm& s = can().GIkIcuIcmS;
    EXPECT_FLOAT_EQ(n.IkMax, 10);
    // Peak to rms is a division by 1.5 here: 5 / 1.5 = 3.333, and 4 / 1.5 = 2.667 for the bounded
    // backup reading.
    EXPECT_FLOAT_EQ(n.IkLim, 3.333f) << "5 kA peak read on the curve at 10 kA, as rms, to the ampere";
    EXPECT_FLOAT_EQ(n.IkLimCoord, 10) << "a device that does not limit leaves the prospective current";
    EXPECT_FLOAT_EQ(s.IkLim, 10);
    EXPECT_FLOAT_EQ(s.IkLimCoord, 2.667f) << "the reading is bounded by the side's own 4 kA peak";
    EXPECT_FLOAT_EQ(n.IpLim, n.IpMax);

    // Backup kind 0 gave 10 above, so 3.333 can come only from the normal side's result.
    window->FAmontS.reset();
    SetIccAmontTab(*window, TRecCir{}, 100, 200, 4000, 40000, 10000, 10000,
                   UpstreamLimitation(normal, backup, false));
    EXPECT_FLOAT_EQ(s.IkLim, 3.333f) << "without backup data the backup side copies the normal one";
}

TEST(UpstreamLimitationRounding, ToTheAmpereHalvesToEven)
{
    // The argument is in amperes and the result in thousands of them. 2500.5 and 2501.5 lie
    // halfway and go to the even neighbours 2500 and 2502.
    EXPECT_DOUBLE_EQ(ArrondiMilli(3333.3), 3.333);
    EXPECT_DOUBLE_EQ(ArrondiMilli(2500.5), 2.5);
    EXPECT_DOUBLE_EQ(ArrondiMilli(2501.5), 2.502);
}

} // namespace
} // namespace fer::calctest
