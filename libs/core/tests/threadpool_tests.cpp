#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <qv/core/threadpool.h>

using namespace qv::core;
using namespace std::chrono_literals;

namespace {

// A gate that blocking tasks wait on until the test opens it.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void Wait()
    {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return open; });
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> l(m);
            open = true;
        }
        cv.notify_all();
    }
};

struct Task : QVPoolTask {
    Task(std::int32_t kind, Gate* gate, std::atomic<int>* running, std::atomic<int>* ran, std::atomic<int>* disposed)
        : QVPoolTask(kind), gate(gate), running(running), ran(ran), disposed(disposed)
    {}
    void Run(QVThreadPool&) override
    {
        ++*running;
        if (gate)
            gate->Wait();
        ++*ran;
    }
    void Dispose() override
    {
        ++*disposed;
        // The last the pool does with the task: once set, the task may be freed.
        done.store(true);
    }
    Gate* gate;
    std::atomic<int>* running;
    std::atomic<int>* ran;
    std::atomic<int>* disposed;
    std::atomic<bool> done{false};
    // Taken back from the queue by RemoveTask: the pool no longer holds it.
    bool givenBack = false;
};

// Waits until `cond` holds; the limit only ends a wait that would hang.
bool WaitFor(const std::function<bool()>& cond)
{
    auto end = std::chrono::steady_clock::now() + 30s;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct PoolTest : ::testing::Test {
    QVThreadPool& pool = GetThreadPool();
    Gate gate;
    std::atomic<int> running{0}, ran{0}, disposed{0};
    std::vector<std::unique_ptr<Task>> tasks;

    Task* Make(std::int32_t kind, Gate* g)
    {
        tasks.push_back(std::make_unique<Task>(kind, g, &running, &ran, &disposed));
        return tasks.back().get();
    }
    // Occupies every worker with a task that waits on the gate.
    void BlockWorkers()
    {
        int workers = pool.GetWorkerCount();
        for (int i = 0; i < workers; ++i)
            pool.AddTask(Make(0, &gate));
        ASSERT_TRUE(WaitFor([&] { return running.load() == workers; }));
    }
    void TearDown() override
    {
        gate.Open();
        pool.RemoveTasks(0);
        // Every task the pool still holds has run and been disposed before the tasks are freed.
        EXPECT_TRUE(WaitFor([&] {
            for (auto& t : tasks)
                if (!t->givenBack && !t->done.load())
                    return false;
            return true;
        }));
    }
};

} // namespace

TEST_F(PoolTest, HasOneWorkerFewerThanHardwareThreads)
{
    unsigned hw = std::thread::hardware_concurrency();
    EXPECT_EQ(pool.GetWorkerCount(), hw > 1 ? static_cast<int>(hw - 1) : 0);
}

TEST_F(PoolTest, BusyWorkersLeaveFurtherTasksQueued)
{
    if (pool.GetWorkerCount() == 0)
        GTEST_SKIP() << "one hardware thread";
    BlockWorkers();
    Task* waiting = Make(0, nullptr);
    EXPECT_EQ(pool.AddTask(waiting), 1);
    // Every worker is held in the gate: no worker can take the task.
    EXPECT_EQ(pool.GetTaskCount(), 1);
    EXPECT_EQ(running.load(), pool.GetWorkerCount());
    EXPECT_FALSE(waiting->done.load());
    gate.Open();
    EXPECT_TRUE(WaitFor([&] { return disposed.load() == pool.GetWorkerCount() + 1; }));
    EXPECT_EQ(ran.load(), pool.GetWorkerCount() + 1);
}

TEST_F(PoolTest, NullTaskOnlyReportsTheCount)
{
    EXPECT_EQ(pool.AddTask(nullptr), pool.GetTaskCount());
    EXPECT_FALSE(pool.RemoveTask(nullptr));
}

TEST_F(PoolTest, RemoveTaskGivesTheTaskBackUnrunAndUndisposed)
{
    if (pool.GetWorkerCount() == 0)
        GTEST_SKIP() << "one hardware thread";
    BlockWorkers();
    // The task taken back counts on its own.
    std::atomic<int> queuedRunning{0}, queuedRan{0}, queuedDisposed{0};
    tasks.push_back(std::make_unique<Task>(0, nullptr, &queuedRunning, &queuedRan, &queuedDisposed));
    Task* queued = tasks.back().get();
    pool.AddTask(queued);
    ASSERT_TRUE(pool.RemoveTask(queued));
    queued->givenBack = true;
    EXPECT_FALSE(pool.RemoveTask(queued));
    // A task queued after it: the queue runs in order, so once this one is
    // disposed, the task taken back would have been started had it stayed queued.
    Task* after = Make(0, nullptr);
    pool.AddTask(after);
    gate.Open();
    EXPECT_TRUE(WaitFor([&] { return after->done.load(); }));
    EXPECT_TRUE(WaitFor([&] { return disposed.load() == pool.GetWorkerCount() + 1; }));
    EXPECT_EQ(ran.load(), pool.GetWorkerCount() + 1);
    EXPECT_EQ(queuedRunning.load(), 0);
    EXPECT_EQ(queuedRan.load(), 0);
    EXPECT_EQ(queuedDisposed.load(), 0);
}

TEST_F(PoolTest, RemoveTasksDisposesQueuedTasksOfAKind)
{
    if (pool.GetWorkerCount() == 0)
        GTEST_SKIP() << "one hardware thread";
    std::int32_t kindA = pool.NewTaskKind();
    std::int32_t kindB = pool.NewTaskKind();
    EXPECT_EQ(kindB, kindA + 1);
    BlockWorkers();
    for (int i = 0; i < 3; ++i)
        pool.AddTask(Make(kindA, nullptr));
    for (int i = 0; i < 2; ++i)
        pool.AddTask(Make(kindB, nullptr));
    EXPECT_EQ(pool.GetTaskCountOfKind(kindA), 3);
    pool.RemoveTasks(kindA);
    EXPECT_EQ(disposed.load(), 3);
    EXPECT_EQ(pool.GetTaskCount(), 2);
    pool.RemoveTasks(0);
    EXPECT_EQ(disposed.load(), 5);
    EXPECT_EQ(pool.GetTaskCount(), 0);
    gate.Open(); // the running tasks finish and are disposed normally
    EXPECT_TRUE(WaitFor([&] { return disposed.load() == 5 + pool.GetWorkerCount(); }));
    EXPECT_EQ(ran.load(), pool.GetWorkerCount());
}

TEST_F(PoolTest, FreedWorkerTakesTheFrontOfTheQueue)
{
    if (pool.GetWorkerCount() == 0)
        GTEST_SKIP() << "one hardware thread";
    // Every worker waits on a gate of its own, so exactly one can be freed.
    int workers = pool.GetWorkerCount();
    std::vector<std::unique_ptr<Gate>> gates;
    for (int i = 0; i < workers; ++i) {
        gates.push_back(std::make_unique<Gate>());
        pool.AddTask(Make(0, gates.back().get()));
    }
    ASSERT_TRUE(WaitFor([&] { return running.load() == workers; }));
    std::int32_t first = pool.NewTaskKind(), second = pool.NewTaskKind();
    Gate held;
    pool.AddTask(Make(first, &held));
    pool.AddTask(Make(second, nullptr));
    gates[0]->Open();
    ASSERT_TRUE(WaitFor([&] { return running.load() == workers + 1; }));
    EXPECT_EQ(pool.GetTaskCountOfKind(first), 0);
    EXPECT_EQ(pool.GetTaskCountOfKind(second), 1);
    held.Open();
    for (auto& g : gates)
        g->Open();
    EXPECT_TRUE(WaitFor([&] { return disposed.load() == workers + 2; }));
}

TEST_F(PoolTest, IdlePoolStartsATaskPromptly)
{
    if (pool.GetWorkerCount() == 0)
        GTEST_SKIP() << "one hardware thread";
    Task* t = Make(0, nullptr);
    pool.AddTask(t);
    EXPECT_TRUE(WaitFor([&] { return disposed.load() == 1; }));
}
