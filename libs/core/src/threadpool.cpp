/*
 * Runs queued tasks on a fixed set of worker threads, oldest first. AddTask puts a task pointer
 * into the shared queue and wakes a worker; WorkerLoop takes it out under the mutex, runs it with
 * the mutex released and then disposes of it. GetThreadPool creates the pool on first use and
 * registers the exit handler, which later stops the workers through g_pool.
 */
#include <qv/core/threadpool.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <qv/core/logger.h>

#include "shutdown.h"

namespace qv::core {

namespace {

std::atomic<std::int32_t> g_kindCounter{0};

class ThreadPoolImpl final : public QVThreadPool {
public:
    explicit ThreadPoolImpl(unsigned workers)
    {
        // Threads start in the constructor body, after all members are initialised, because a
        // worker uses the mutex, the condition and the queue at once.
        try {
            for (unsigned i = 0; i < workers; ++i)
                m_threads.emplace_back([this] { WorkerLoop(); });
        } catch (const std::exception& e) {
            QV_LOG_FORMAT(QVLogger::eError, "thread pool: cannot start a worker: %s", e.what());
            m_stop = true;
        }
    }

    ~ThreadPoolImpl() override { Stop(); }

    // Counts waiting tasks only, since a worker takes its task out of the queue before running it.
    std::int32_t GetTaskCount() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<std::int32_t>(m_queue.size());
    }

    std::int32_t GetTaskCountOfKind(std::int32_t kind) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<std::int32_t>(
            std::count_if(m_queue.begin(), m_queue.end(), [kind](QVPoolTask* t) { return t->m_kind == kind; }));
    }

    // Returns the queue length just after the insertion. A null task adds nothing, so the call
    // then only reports the length.
    std::int32_t AddTask(QVPoolTask* task) override
    {
        std::int32_t count;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (task)
                m_queue.push_back(task);
            count = static_cast<std::int32_t>(m_queue.size());
        }
        // Notifying after the lock is released spares the woken worker from blocking on the mutex
        // at once.
        if (task)
            m_wake.notify_one();
        return count;
    }

    // Withdraws a task only while it is waiting; once a worker has taken it, the result is false.
    // The task is not disposed, so it stays the caller's to deal with.
    bool RemoveTask(QVPoolTask* task) override
    {
        if (!task)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_queue.begin(), m_queue.end(), task);
        if (it == m_queue.end())
            return false;
        m_queue.erase(it);
        return true;
    }

    void RemoveTasks(std::int32_t kind) override
    {
        std::vector<QVPoolTask*> removed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Kind 0 makes the predicate false for each task and so removes them all. The
            // partition is stable, so the remaining tasks keep their order: kinds 1, 2, 1, 3 with
            // kind 1 removed leave 2, 3.
            auto keep = std::stable_partition(m_queue.begin(), m_queue.end(),
                                              [kind](QVPoolTask* t) { return kind != 0 && t->m_kind != kind; });
            removed.assign(keep, m_queue.end());
            m_queue.erase(keep, m_queue.end());
        }
        // Disposed outside the lock: a task's Dispose may use the pool.
        for (QVPoolTask* t : removed)
            t->Dispose();
    }

    // The increment comes first, so numbering starts at 1 and does not begin with 0, which
    // RemoveTasks reads as every kind.
    std::int32_t NewTaskKind() override { return ++g_kindCounter; }

    std::int32_t GetWorkerCount() override { return static_cast<std::int32_t>(m_threads.size()); }

    // Stops the workers after their current task; queued tasks are dropped.
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) {
            if (!t.joinable())
                continue;
            if (t.get_id() == std::this_thread::get_id())
                t.detach(); // exit called from a task: this worker cannot join itself
            else
                t.join();
        }
        // With the list empty, a second Stop, for example from the destructor after the exit
        // handler, finds nothing to join.
        m_threads.clear();
    }

private:
    void WorkerLoop()
    {
        // Linux has no COM apartment to join: the worker starts working at once.
        for (;;) {
            QVPoolTask* task = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Waiting on the condition with the 100 ms poll interval as a bound.
                m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop || !m_queue.empty(); });
                if (m_stop)
                    return;
                // The wait can also end by its time limit with nothing queued; the loop then waits
                // again.
                if (m_queue.empty())
                    continue;
                task = m_queue.front();
                // Taking the task out under the same lock that read it keeps two workers from
                // running the same task.
                m_queue.pop_front();
            }
            task->m_running.exchange(true);
            // An exception that left the thread function would end the whole process through
            // std::terminate, so it is logged here and the worker goes on.
            try {
                task->Run(*this);
            } catch (const std::exception& e) {
                QV_LOG_FORMAT(QVLogger::eError, "thread pool: a task ended with an exception: %s", e.what());
            } catch (...) {
                QV_LOG_STRING(QVLogger::eError, "thread pool: a task ended with an unknown exception");
            }
            task->m_running.exchange(false);
            // Reached after a normal end and after an exception alike. The worker does not touch
            // the task after this call.
            task->Dispose();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::deque<QVPoolTask*> m_queue;
    std::vector<std::thread> m_threads;
};

// Lets the exit handler reach the pool without creating one; it stays null if GetThreadPool was
// never called.
ThreadPoolImpl* g_pool = nullptr;

} // namespace

QVPoolTask::QVPoolTask(std::int32_t kind) : m_kind(kind) {}
QVPoolTask::~QVPoolTask() = default;

QVThreadPool::QVThreadPool() = default;
QVThreadPool::QVThreadPool(const QVThreadPool&) {}
QVThreadPool& QVThreadPool::operator=(const QVThreadPool&) { return *this; }
QVThreadPool::~QVThreadPool() = default;

QVThreadPool& GetThreadPool()
{
    static ThreadPoolImpl* pool = [] {
        unsigned hw = std::thread::hardware_concurrency();
        // One hardware thread is left for the rest of the program: 8 gives 7 workers, while 1, or
        // 0 for an unknown count, gives none.
        auto* p = new ThreadPoolImpl(hw > 1 ? hw - 1 : 0);
        // Set before the handler is registered, so the handler finds the pool whenever it runs.
        g_pool = p;
        detail::RegisterExitHandler();
        return p;
    }();
    return *pool;
}

namespace detail {

void StopThreadPoolAtExit()
{
    if (g_pool)
        g_pool->Stop();
}

} // namespace detail

} // namespace qv::core
