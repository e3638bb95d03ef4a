// Without the graph plug-in no network or calculator can be made.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_calc_network_tools.h"
#include "kelvra/qve_equivalent_impedance_calculator.h"

namespace qv::elec {
namespace {

class CountingLogger final : public ICalcEngineClient {
public:
    intptr_t Request(ClientRequest*) override { return 0; }
};

TEST(NoGraphPlugin, NetworkAndCalculatorAreNotCreated)
{
    ::setenv("FERLAN_PLUGIN_DIR", KELVRA_EMPTY_PLUGIN_DIR, 1);
    EXPECT_EQ(GetGraphPlugin(), nullptr);
    CountingLogger host;
    EXPECT_EQ(IQVPowerElecCalcNetwork::Create(&host), nullptr);
    EXPECT_EQ(IQVPowerElecCalcNetwork::Create(nullptr), nullptr);
    EXPECT_EQ(QVEquivalentImpedanceCalculator::Create(), nullptr);
    EXPECT_FALSE(CreateGraphOfKind(1));
    // Asked again, the plug-in is looked for again and found once its folder has it.
    ::unsetenv("FERLAN_PLUGIN_DIR");
    EXPECT_NE(GetGraphPlugin(), nullptr);
    auto* network = IQVPowerElecCalcNetwork::Create(nullptr);
    ASSERT_NE(network, nullptr);
    network->Destroy();
}

} // namespace
} // namespace qv::elec
