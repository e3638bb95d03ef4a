// Conductors a new circuit takes from its upstream arrangement.
#include "editing/new_circuit_polarity.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using C = TContenu;

// Runs the adaptation on a blank record that holds only `present` and returns the conductors it
// leaves. The defaults mean no PEN upstream and a supply with every field zero.
C Adapted(TPhase ph, C present, bool pen = false, TNormalSupplyKind normale = {})
{
    TRecCir c{};
    c.DataSais.CabContenu = present;
    AffectPolNwCir(c, ph, 0, false, pen, normale);
    return c.DataSais.CabContenu;
}

TEST(NewCircuitPolarity, EachArrangementGivesTheConductorsItCanFeed)
{
    // Each row reads: upstream arrangement, conductors present, conductors expected. An empty
    // content takes the full set with earth; otherwise what cannot be fed is dropped or swapped.
    // Under TriPh, PNT becomes 2PT: the neutral gives way to a second phase and the earth stays.
    const struct {
        TPhase ph;
        C present, expected;
    } rows[] = {
        {TPhase::MonoPh, C::tcNeant, C::tcPNT},  {TPhase::MonoPh, C::tc3PN, C::tcPN},
        {TPhase::MonoPh, C::tcPN, C::tcPN},      {TPhase::MonoPh, C::tc2P, C::tcPN},
        {TPhase::BiPh, C::tc3PNT, C::tc2PT},     {TPhase::BiPh, C::tcPN, C::tc2P},
        {TPhase::BiPh, C::tc2PT, C::tc2PT},      {TPhase::BiPh, C::tc1P, C::tc2P},
        {TPhase::TriPh, C::tcNeant, C::tc3PT},   {TPhase::TriPh, C::tc3PN, C::tc3P},
        {TPhase::TriPh, C::tc3PPEN, C::tc3PT},   {TPhase::TriPh, C::tcPNT, C::tc2PT},
        {TPhase::TetraPh, C::tcNeant, C::tc3PNT}, {TPhase::TetraPh, C::tc3PN, C::tc3PN},
        {TPhase::TetraPh, C::tc3PPEN, C::tc3PNT}, {TPhase::TetraPh, C::tc1PT, C::tcPNT},
        {TPhase::MonoDC, C::tc3PNT, C::tc1PT},   {TPhase::MonoDC, C::tc3P, C::tc1P},
        {TPhase::MonoDC, C::tc2P, C::tc1P},      {TPhase::MonoDC, C::tc1PT, C::tc1PT},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.ph) << " " << int(r.present));
        EXPECT_EQ(Adapted(r.ph, r.present), r.expected);
    }
}

TEST(NewCircuitPolarity, PenUpstreamAndBatterySuppliesKeepTheirCases)
{
    // The same content without a PEN upstream becomes 3PNT in the table above.
    EXPECT_EQ(Adapted(TPhase::TetraPh, C::tc3PPEN, true), C::tc3PPEN);
    // Supply kind, mid-point flag and earthing code. With these values 1P stays under BiPh, where
    // the table gives 2P.
    TNormalSupplyKind battery{8, false, 3};
    EXPECT_EQ(Adapted(TPhase::BiPh, C::tc1P, false, battery), C::tc1P);
    EXPECT_EQ(Adapted(TPhase::MonoDC, C::tc2PT, false, battery), C::tc2PT);
    // a battery with a mid-point, or earthing code 1, follows the table
    EXPECT_EQ(Adapted(TPhase::BiPh, C::tc1P, false, {8, true, 3}), C::tc2P);
    EXPECT_EQ(Adapted(TPhase::BiPh, C::tc1PT, false, {8, false, 1}), C::tc2PT);
    // Another supply kind with the same earthing code gets no exception.
    EXPECT_EQ(Adapted(TPhase::MonoDC, C::tc2PT, false, {1, false, 3}), C::tc1PT);
}

TEST(NewCircuitPolarity, TheBusbarArrangementComesFromItsFeedersConductors)
{
    // Both variables start at values the first call must change, so the checks cannot pass on what
    // was already there.
    TPhase ph = TPhase::BiPh;
    bool pen = true;
    PolariteJdbAval(C::tc3PPEN, ph, pen);
    EXPECT_EQ(ph, TPhase::TetraPh);
    EXPECT_TRUE(pen);
    PolariteJdbAval(C::tc3PT, ph, pen);
    EXPECT_EQ(ph, TPhase::TriPh);
    EXPECT_FALSE(pen);
    // A feeder without conductors says nothing about the arrangement, so the caller's value has to
    // survive the call.
    ph = TPhase::MonoPh;
    PolariteJdbAval(C::tcNeant, ph, pen);
    EXPECT_EQ(ph, TPhase::MonoPh);
}

} // namespace
} // namespace fer
