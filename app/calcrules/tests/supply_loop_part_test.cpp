// The supply's part of a fault loop below it, least and largest: a TN supply
// without protective conductor closes its faults through the neutral where it
// has one, else through the phases; every one that closes a least loop closes
// a largest one too.
#include "calcrules/supply_loop_part.h"

#include "calc_fixture.h"

#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

struct SupplyLoopPart : CalcFixture {};

TEST_F(SupplyLoopPart, ATnSupplyWithoutPeClosesBothLoopsWhereItHasConductors)
{
    using C = TContenu;
    // Loops told apart by their values (Ω); a single-phase supply has no
    // phase-to-phase loop.
    TSrce three{};
    three.R0PhPh = 2, three.X0PhPh = 4, three.R1PhPh = 6, three.XPhPh = 8;
    three.R0PhNe = 1, three.X0PhNe = 3, three.R1PhNe = 5, three.XPhNe = 7;
    TSrce single{};
    single.R0PhNe = 1, single.X0PhNe = 3, single.R1PhNe = 5, single.XPhNe = 7;
    const struct {
        const char* what;
        C contents;
        const TSrce& src;
        bool least;
        double g, h;
    } cases[] = {
        {"three phases and neutral, least: the neutral's", C::tc3PN, three, true, 5, 7},
        {"three phases and neutral, largest: one phase", C::tc3PN, three, false, 1, 2},
        {"three phases, least: the phases'", C::tc3P, three, true, 6, 8},
        {"three phases, largest: one phase", C::tc3P, three, false, 1, 2},
        {"phase and neutral, least: the neutral's", C::tcPN, single, true, 5, 7},
        {"phase and neutral, largest: the neutral's", C::tcPN, single, false, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopCase k{};
        k.aMin = c.least, k.normal = true, k.s = 3, k.ku = 1, k.m = MultiplicateurBoucleMin(3);
        k.natureAlim = c.contents;
        const SourcePart p = PartSource(*window, k, c.src);
        EXPECT_DOUBLE_EQ(p.g, c.g);
        EXPECT_DOUBLE_EQ(p.h, c.h);
    }
}

} // namespace
} // namespace fer::calctest
