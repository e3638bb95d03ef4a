// Times BuildFromModel over a generated radial model of 5,000 items and
// ComputeEquivalentImpedances over 5,000 radial nodes; prints the median of
// several runs against the goals (20 ms and 50 ms).
#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_equivalent_impedance_calculator.h"
#include "test_model.h"

using namespace qv::elec;

namespace {
// CPU time of this thread in milliseconds: steadier than wall time on a busy machine.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Both parts become milliseconds: 2 s and 500,000,000 ns give 2500.0. Only the difference
    // between two readings on the same thread is meaningful.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
} // namespace

namespace {

constexpr int kItems = 5000;
constexpr int kRuns = 7;

double Median(std::vector<double> v)
{
    // Sorts the by-value copy, so the caller's list keeps its run order.
    std::sort(v.begin(), v.end());
    // Seven runs give index 3, the fourth smallest. An even count would give the upper middle
    // value, and an empty list has no element to read.
    return v[v.size() / 2];
}

// Feeder, then busbars fed by cables, each busbar from an earlier one (a tree).
void FillRadialModel(testing::TestModel& model)
{
    const uint32_t feeder = model.Feeder(400);
    model.Set<double>(feeder, 32, 25000.0);
    std::vector<uint32_t> busbars{model.Busbar(400)};
    model.Link(feeder, busbars[0], testing::TestModel::Point(2, 1));
    while (model.GetItem(kItems - 1) == nullptr) {
        // The busbar at position n hangs from position n / 2 (1 from 0, 2 and 3 from 1, 4 and 5
        // from 2), so no busbar feeds more than two others and the depth grows only with the
        // logarithm of the count.
        const uint32_t parent = busbars[busbars.size() / 2];
        const uint32_t cable = model.Cable(25.0, 400);
        model.Set<int32_t>(cable, 96, 10);
        const uint32_t bus = model.Busbar(0.0);
        model.Link(parent, cable, testing::TestModel::Point(2, 1));
        model.Link(cable, bus, testing::TestModel::Point(1, 1));
        busbars.push_back(bus);
    }
}

} // namespace

int main()
{
    testing::TestModel model;
    model.installStandards = {1001};
    FillRadialModel(model);
    std::vector<double> build;
    uint32_t nodes = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new network for each run, so that no run starts with the nodes of the previous one.
        IQVPowerElecCalcNetwork* network = IQVPowerElecCalcNetwork::Create(nullptr);
        if (network == nullptr) {
            std::fprintf(stderr, "no graph plug-in\n");
            return 1;
        }
        const double c0 = ThreadMs();
        const QVResult r = network->BuildFromModel(&model);
        // The clock is read before counting and destroying, which keeps both out of the measured
        // time.
        build.push_back(ThreadMs() - c0);
        nodes = network->CountNodes();
        // Comes before the result check so that a failed build also releases its network, and
        // after CountNodes, which still needs it.
        network->Destroy();
        if (r != QVE_S_OK) {
            std::fprintf(stderr, "BuildFromModel failed: %x\n", static_cast<unsigned>(r));
            return 1;
        }
    }
    std::printf("BuildFromModel, %d items (%u nodes): %.2f ms CPU (goal 20 ms)\n", kItems, nodes, Median(build));

    QVEquivalentImpedanceCalculator* calc = QVEquivalentImpedanceCalculator::Create();
    std::vector<int32_t> ids;
    ids.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        ids.push_back(calc->AddNode(i + 1));
        // Node 0 is the root and has no parent. Node 10 hangs from node (10 - 1) / 3 = 3 with
        // impedance 0.04 + j0.002; the parent index is below i, so its id is already in the list.
        if (i > 0)
            calc->AddBranch(ids[(i - 1) / 3], ids[i], std::complex<double>(0.01 * (i % 7 + 1), 0.002 * (i % 5 + 1)));
    }
    std::vector<double> radial;
    size_t entries = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Declared inside the loop so that each run fills an empty map; it is destroyed after the
        // time has been taken.
        QVEquivalentImpedanceMap map;
        const double c0 = ThreadMs();
        const QVResult r = calc->ComputeEquivalentImpedances({ids[0]}, map);
        radial.push_back(ThreadMs() - c0);
        entries = map.size();
        if (r != QVE_S_OK) {
            std::fprintf(stderr, "ComputeEquivalentImpedances failed: %x\n", static_cast<unsigned>(r));
            return 1;
        }
    }
    calc->Destroy();
    std::printf("ComputeEquivalentImpedances, %d radial nodes (%zu results): %.2f ms CPU (goal 50 ms)\n", kItems,
                entries, Median(radial));
    return 0;
}
