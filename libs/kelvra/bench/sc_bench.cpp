// Times ComputeShortCircuits at every node of a generated radial network of
// 5,000 nodes that starts with the worked example (goal 50 ms); prints the
// board's I''k3 and I''k1 first.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <time.h>

#include "kelvra/qve_calc_network.h"
#include "worked_example.h"

using namespace qv::elec;
using Clock = std::chrono::steady_clock;

namespace {
// CPU time of this thread in milliseconds: steadier than wall time on a busy machine.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
} // namespace

int main()
{
    testing::WorkedExample example;
    testing::TestModel& model = example.model;
    // Radial boards behind the worked example's board, each fed by 20 m of
    // 4 x 16 mm² copper from an earlier one.
    std::vector<uint32_t> boards{example.board};
    for (int i = 0; i < 1664; ++i) {
        const uint32_t parent = boards[boards.size() / 2];
        const uint32_t cable = model.Cable(20.0, 400);
        for (auto [offset, value] : {std::pair{40, 5u}, {44, 3u}, {48, 1u}, {52, 2u}, {68, 1u}})
            model.Set<uint32_t>(cable, offset, value);
        for (auto [offset, value] : {std::pair{96, 9}, {100, 1}, {104, 9}, {108, 1}, {112, 9}, {116, 1}})
            model.Set<int32_t>(cable, offset, value);
        const uint32_t board = model.Busbar(400);
        model.Link(parent, cable, testing::TestModel::Point(2, 1));
        model.Link(cable, board, testing::TestModel::Point(1, 1));
        boards.push_back(board);
    }
    IQVPowerElecCalcNetwork* network = IQVPowerElecCalcNetwork::Create(nullptr);
    if (network == nullptr || network->BuildFromModel(&model) != QVE_S_OK) {
        std::fprintf(stderr, "the network could not be built\n");
        return 1;
    }
    const int32_t boardNode = network->GetModelBinding()->FindNodeOfItemKey(example.board, 0);
    QVData* board = reinterpret_cast<QVData*>(network->GetGraph()->GetNodeValue(boardNode));
    std::vector<double> times, cpu;
    QVSCPointResultMap results;
    for (int run = 0; run < 7; ++run) {
        results.clear();
        const auto t0 = Clock::now();
        const double c0 = ThreadMs();
        const QVResult r = network->GetShortCircuitController()->ComputeShortCircuits(results, nullptr);
        cpu.push_back(ThreadMs() - c0);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (r != QVE_S_OK) {
            std::fprintf(stderr, "ComputeShortCircuits failed: %x\n", static_cast<unsigned>(r));
            return 1;
        }
    }
    const QVSCPointResult& p = results[board];
    std::printf("Board: I''k3 = %.1f kA, I''k1 = %.1f kA\n", std::abs(p.currents.Ik3SubTransientMax) / 1000.0,
                std::abs(p.currents.Ik1SubTransientMax) / 1000.0);
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("ComputeShortCircuits, %u nodes (%zu results): %.2f ms CPU, %.2f ms wall (goal 50 ms)\n",
                network->CountNodes(), results.size(), cpu[cpu.size() / 2], times[times.size() / 2]);
    network->Destroy();
    return 0;
}
