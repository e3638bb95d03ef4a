// Voltage columns of a breaker's catalogue values for a circuit and its supply.
#include "protection/voltage_columns.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace fer;

namespace {

TSupplyVoltage Supply(double u, TPhase phase, std::uint8_t neutre = 3)
{
    TSupplyVoltage s;
    s.Mark = "TD1";
    s.U = u;
    s.Phase = phase;
    s.Neutre = neutre;
    s.Contenu = TContenu::tc3PNT;
    return s;
}

// The upstream-source answer is fixed to false, so a test using this environment gets a true
// single-phase flag only from something else it sets.
TVoltageColumnsEnv ThreePhaseEnv()
{
    TVoltageColumnsEnv env;
    env.SourceAmontSpecifique = [](const QString&, std::uint8_t, TContenu) { return false; };
    return env;
}

} // namespace

TEST(VoltageColumns, BoundsOfTheThreeTables)
{
    // Each row is a voltage with its expected column in the nominal, IT and one-pole TN tables.
    // The rows sit on both sides of a bound, which belongs to the lower column: 60 gives 1 and 61
    // gives 2. The tables part above 660: 700 is column 8 nominal but still 7 in IT, and 1001 has
    // no TN column, shown as 0.
    struct Case {
        float u;
        int nominal, it, tn;
    } cases[] = {
        {0, 1, 1, 1},     {60, 1, 1, 1},     {61, 2, 2, 2},     {230, 3, 3, 3},    {240, 3, 3, 3},
        {400, 4, 4, 4},   {415, 4, 4, 4},    {416, 5, 5, 5},    {500, 6, 6, 6},    {660, 7, 7, 7},
        {661, 7, 7, 8},   {690, 7, 7, 8},    {700, 8, 7, 8},    {719, 8, 7, 8},    {720, 8, 8, 8},
        {1000, 8, 8, 8},  {1001, 8, 8, 0},   {1145, 8, 8, 0},   {1146, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColonneTension(true, c.u), c.nominal) << c.u;
        EXPECT_EQ(ColonneTension(false, c.u), c.it) << c.u;
        EXPECT_EQ(ColonneTension1TN(c.u), c.tn) << c.u;
    }
}

TEST(VoltageColumns, UpperBoundAndNeighbours)
{
    EXPECT_EQ(TensionMaxColonne(3, false), 240);
    // The flag picks the table: column 7 ends at 690 in the nominal one and at 719 in the IT one.
    // Columns 0 and 9, outside the range, give the highest bound, 1145.
    EXPECT_EQ(TensionMaxColonne(7, true), 690);
    EXPECT_EQ(TensionMaxColonne(7, false), 719);
    EXPECT_EQ(TensionMaxColonne(0, true), 1145);
    EXPECT_EQ(TensionMaxColonne(9, false), 1145);
    // Indexed by the starting column, 0 to 9. The neighbours are not simply one more or one less:
    // going up from 4 lands on 8, and going down from 7 stays on 7.
    const int up[] = {1, 2, 3, 4, 8, 8, 8, 8, 8, 8};
    const int down[] = {7, 0, 1, 2, 3, 4, 5, 7, 7, 4};
    for (int c = 0; c <= 9; ++c) {
        EXPECT_EQ(ColonneTensionVoisine(c, true), up[c]) << c;
        EXPECT_EQ(ColonneTensionVoisine(c, false), down[c]) << c;
    }
}

TEST(VoltageColumns, ThreePhaseBoardInTN)
{
    const auto r = GetProtAmontTableau(ThreePhaseEnv(), Supply(400, TPhase::TetraPh), TContenu::tc3PNT, 3, 1);
    EXPECT_EQ(r.ColNom, 4);
    EXPECT_EQ(r.ColIT, 4);
    EXPECT_EQ(r.ColSqrt3, 1);
    EXPECT_FLOAT_EQ(r.U, 400);
    EXPECT_FALSE(r.IsResMonoBi);
    const auto tn = GetProtAmontCircuit(ThreePhaseEnv(), Supply(400, TPhase::TetraPh), TContenu::tc3PNT, 1);
    // 400 / √3 = 230.9, truncated to 230, which falls in column 3.
    EXPECT_FLOAT_EQ(tn.U1TN, 230);
    EXPECT_EQ(tn.Col1TN, 3);
}

TEST(VoltageColumns, PhaseNeutralCircuitOnThreePhaseBoard)
{
    const auto tn = GetProtAmontTableau(ThreePhaseEnv(), Supply(400, TPhase::TetraPh), TContenu::tcPN, 3, 1);
    EXPECT_FLOAT_EQ(tn.U, 230);
    EXPECT_EQ(tn.ColNom, 3);
    EXPECT_EQ(tn.ColIT, 3);
    // The fourth argument is the sole difference from the call above: with 1 instead of 3 the IT
    // column is looked up at the phase-to-phase voltage.
    const auto it = GetProtAmontTableau(ThreePhaseEnv(), Supply(400, TPhase::TetraPh), TContenu::tcPN, 1, 1);
    EXPECT_FLOAT_EQ(it.U, 230);
    EXPECT_EQ(it.ColNom, 3);
    EXPECT_EQ(it.ColIT, 4); // 230 × √3 = 398.4, truncated
    EXPECT_EQ(it.ColSqrt3, 3);
}

TEST(VoltageColumns, SinglePhaseBoardKeepsItsVoltageForTheOnePoleTNColumn)
{
    const auto tn = GetProtAmontCircuit(ThreePhaseEnv(), Supply(230, TPhase::MonoPh), TContenu::tcPN, 1);
    EXPECT_FLOAT_EQ(tn.U1TN, 230);
    EXPECT_EQ(tn.Col1TN, 3);
    const auto three = GetProtAmontCircuit(ThreePhaseEnv(), Supply(230, TPhase::MonoPh), TContenu::tc3PN, 1);
    // The same 230 V supply is divided by √3 for this content: 132.8, truncated to 132, hence
    // column 2.
    EXPECT_FLOAT_EQ(three.U1TN, 132);
    EXPECT_EQ(three.Col1TN, 2);
}

TEST(VoltageColumns, BatterySupplySetsTheSinglePhaseFlag)
{
    TVoltageColumnsEnv env = ThreePhaseEnv();
    // The board is three-phase and the source callback answers false, so the flag can come only
    // from the battery setting.
    env.NormalIsBattery = true;
    const auto r = GetProtAmontTableau(env, Supply(400, TPhase::TetraPh), TContenu::tcPN, 3, 1);
    EXPECT_TRUE(r.IsResMonoBi);
    EXPECT_EQ(r.ColSqrt3, 1);
}

TEST(VoltageColumns, SinglePhaseNetworkComesFromTheUpstreamSource)
{
    TVoltageColumnsEnv env;
    QString asked;
    env.SourceAmontSpecifique = [&](const QString& mark, std::uint8_t, TContenu) {
        asked = mark;
        return true;
    };
    EXPECT_TRUE(GetProtAmontTableau(env, Supply(230, TPhase::BiPh), TContenu::tcPN, 3, 1).IsResMonoBi);
    EXPECT_EQ(asked, "TD1");
    // Emptied so that the last expectation proves the callback is not called at all for a
    // three-phase supply.
    asked.clear();
    EXPECT_FALSE(GetProtAmontTableau(env, Supply(400, TPhase::TriPh), TContenu::tc3P, 3, 1).IsResMonoBi);
    EXPECT_TRUE(asked.isEmpty());
}

TEST(VoltageColumns, AMissingUpstreamSourceServiceIsLoggedNotTakenAsAnswer)
{
    // SourceAmontSpecifique is left unset: the call must fall back to false and log one message
    // naming the board.
    TVoltageColumnsEnv env;
    QStringList log;
    env.LogError = [&](const QString& text) { log << text; };
    EXPECT_FALSE(GetProtAmontTableau(env, Supply(230, TPhase::MonoPh), TContenu::tcPN, 3, 1).IsResMonoBi);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("TD1"));
}
