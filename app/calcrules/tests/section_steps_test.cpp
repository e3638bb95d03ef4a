/*
 * Checks how sizing moves to a bigger conductor: first the next section in the list, then, from
 * the largest one, one more conductor in parallel restarting at a smaller section.
 * IncrementeNbParallele updates section, count and position together through its arguments, and
 * its result says whether a step was possible.
 */
#include "sizing_fixture.h"

#include "calcrules/temperature_factors.h"

namespace fer::calctest {
namespace {

class SectionSteps : public SizingFixture {
protected:
    void SetUp() override
    {
        SizingFixture::SetUp();
        // Positions in the cable list count from 1, so the count itself is the position of the
        // last and largest section.
        largest = cables().GetSectionIdx(cables().GetCount());
        can().SecMax = float(largest);
    }
    double largest = 0;
};

TEST_F(SectionSteps, NextSectionThenOneMoreConductorFromTheSwitchingSection)
{
    const int p16 = cables().GetNumSection(16);
    ASSERT_GT(p16, 0);
    double section = 16;
    int n = 1, position = p16;
    EXPECT_TRUE(IncrementeNbParallele(*window, section, n, position, 4));
    EXPECT_EQ(position, p16 + 1);
    EXPECT_EQ(section, cables().GetSectionIdx(p16 + 1));
    EXPECT_EQ(n, 1);

    const double bascule = cables().Constante(TFerCables::cteSBasculeNPhEnParal);
    const struct {
        double section;
        const char* why;
    } rows[] = {{largest, "the largest section"}, {largest - 0.4, "0.4 mm² below the largest counts as it"}};
    // Adding a second conductor restarts at the first listed section at or above the switching
    // constant, so `position` must move back with `section`.
    for (const auto& r : rows) {
        section = r.section;
        n = 1;
        position = cables().GetCount();
        EXPECT_TRUE(IncrementeNbParallele(*window, section, n, position, 4)) << r.why;
        EXPECT_EQ(n, 2) << r.why;
        EXPECT_EQ(position, cables().GetNumSectionSupEgale(bascule)) << r.why;
        EXPECT_EQ(section, cables().GetSectionIdx(position)) << r.why;
        EXPECT_GE(section, bascule - 0.01) << r.why;
    }
}

TEST_F(SectionSteps, AtTheParallelLimitNothingChanges)
{
    double section = largest;
    int n = 4, position = cables().GetCount();
    EXPECT_FALSE(IncrementeNbParallele(*window, section, n, position, 4));
    EXPECT_EQ(section, largest);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(position, cables().GetCount());
}

TEST_F(SectionSteps, BeyondThreeConductorsTheLargestSectionIsTheListsOwn)
{
    // SecMax is set above anything listed to show that the call replaces it with the list's own
    // maximum; without that, the largest section would not count as the limit.
    can().SecMax = 1000;
    double section = largest;
    int n = 4, position = cables().GetCount();
    EXPECT_TRUE(IncrementeNbParallele(*window, section, n, position, 5));
    EXPECT_EQ(can().SecMax, float(cables().SMaxFileReel()));
    EXPECT_EQ(n, 5);
}

} // namespace
} // namespace fer::calctest
