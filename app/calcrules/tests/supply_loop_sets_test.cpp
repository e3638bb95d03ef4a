// The loops of a supply a distribution's fault loops start from, behind no
// LV/LV transformer: the phase-to-PE set chosen by the supply's conductors
// and earthing system, and the protective conductor's own reactances only
// where the fault returns through it (never in IT, where it closes through
// the neutral or the phases).
#include "calcrules/supply_loop_sets.h"

#include "records/rec_source.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// A supply whose three sets of loops are told apart by their values (Ω).
TRecSource Supply(uint8_t schema, TContenu contents)
{
    TRecSource g{};
    g.NatSource = 1;
    g.Schema = schema;
    g.NatureAlim = contents;
    g.R0PhPeG = 1, g.XPhPeMinG = 2, g.R1PhPeG = 3, g.XPhPeG = 4;  // to the PE
    g.R0PhNG = 5, g.XPhNGMin = 6, g.R1PhNG = 7, g.XPhNG = 8;      // to the neutral
    g.R0PhPhG = 9, g.XPhG = 10, g.R1PhPhG = 11, g.XPhPhG = 12;    // phase to phase
    return g;
}

TEST(SupplyLoopSets, TheLoopToThePeIsTheOneTheFaultClosesThrough)
{
    using C = TContenu;
    const struct {
        const char* what;
        uint8_t schema;
        C contents;
        float r0, x0, r1, x1; // R0PhPe, X0PhPe, R1PhPe, X1PhPe
    } cases[] = {
        {"TN-S: its PE", 3, C::tc3PNT, 1, 2, 3, 4},
        {"TT: its PE", 2, C::tc3PNT, 1, 2, 3, 4},
        {"TN-C: the PEN's resistances, the PE's reactances", 3, C::tc3PPEN, 5, 2, 7, 4},
        {"IT without neutral, with a PE", 1, C::tc3PT, 1, 2, 3, 4},
        {"IT without neutral, no PE: the phases", 1, C::tc3P, 9, 20, 11, 12},
        {"IT without neutral, conductors with a neutral: the neutral's, reactances too", 1, C::tc3PNT, 5, 6, 7, 8},
        {"IT without neutral, a PEN: the neutral's, reactances too", 1, C::tc3PPEN, 5, 6, 7, 8},
        {"IT with neutral: the neutral's, reactances too", 4, C::tc3PNT, 5, 6, 7, 8},
        {"IT with neutral, no PE: the neutral's", 4, C::tc3PN, 5, 6, 7, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TSrce s = BouclesSourceVues(Supply(c.schema, c.contents), false, TContenu::tcNeant, false);
        EXPECT_FLOAT_EQ(s.R0PhPe, c.r0);
        EXPECT_FLOAT_EQ(s.X0PhPe, c.x0);
        EXPECT_FLOAT_EQ(s.R1PhPe, c.r1);
        EXPECT_FLOAT_EQ(s.X1PhPe, c.x1);
    }
}

} // namespace
} // namespace fer
