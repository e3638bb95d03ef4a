#include <atomic>
#include <vector>

#include <benchmark/benchmark.h>

#include <qv/core/compressor.h>
#include <qv/core/threadpool.h>

using namespace qv::core;

static void CompressRoundTrip(benchmark::State& state)
{
    std::vector<std::uint8_t> data(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 31 % 97);
    std::vector<std::uint8_t> packed, back;
    for (auto _ : state) {
        QVCompressor::Compress(data, packed);
        QVCompressor::Uncompress(packed, back);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(CompressRoundTrip)->Arg(1024)->Arg(64 * 1024)->Arg(1024 * 1024);

namespace {
struct CountTask : QVPoolTask {
    std::atomic<int>* done = nullptr;
    void Run(QVThreadPool&) override {}
    // Counted on Dispose, the pool's last use of the task.
    void Dispose() override { ++*done; }
};
} // namespace

// Queue throughput: many tiny tasks through every worker.
static void PoolThroughput(benchmark::State& state)
{
    QVThreadPool& pool = GetThreadPool();
    std::vector<CountTask> tasks(1000);
    for (auto _ : state) {
        std::atomic<int> done{0};
        for (auto& t : tasks) {
            t.done = &done;
            pool.AddTask(&t);
        }
        while (done.load() < static_cast<int>(tasks.size()))
            ;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(PoolThroughput)->UseRealTime();
