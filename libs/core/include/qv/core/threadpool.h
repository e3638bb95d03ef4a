#pragma once
// The process-wide pool of worker threads running queued tasks in queue order.
#include <atomic>
#include <cstdint>

#include <qv/core/export.h>

namespace qv::core {

class QVThreadPool;

// A task of the client. The pool calls Run on a worker, then Dispose once it is done
// with the task (after it ran, or when it is cancelled by RemoveTasks).
class QV_CORE_API QVPoolTask {
public:
    explicit QVPoolTask(std::int32_t kind = 0);
    virtual ~QVPoolTask();
    virtual void Run(QVThreadPool& pool) = 0;
    virtual void Dispose() = 0;

    std::int32_t GetKind() const { return m_kind; }
    bool IsRunning() const { return m_running.load(); }

    std::atomic<bool> m_running{false};
    std::int32_t m_kind;
};

class QV_CORE_API QVThreadPool {
public:
    virtual std::int32_t GetTaskCount() = 0;
    virtual std::int32_t GetTaskCountOfKind(std::int32_t kind) = 0;
    // Appends the task; returns the number of queued tasks afterwards.
    virtual std::int32_t AddTask(QVPoolTask* task) = 0;
    // Takes a queued task back without running or disposing it.
    virtual bool RemoveTask(QVPoolTask* task) = 0;
    // Disposes the queued tasks of a kind (0: all of them).
    virtual void RemoveTasks(std::int32_t kind) = 0;
    virtual std::int32_t NewTaskKind() = 0;
    virtual ~QVThreadPool();

    // Number of worker threads (hardware threads - 1).
    virtual std::int32_t GetWorkerCount() = 0;

protected:
    QVThreadPool();
    QVThreadPool(const QVThreadPool&);
    QVThreadPool& operator=(const QVThreadPool&);
};

// The pool of the process, created on the first call.
QV_CORE_API QVThreadPool& GetThreadPool();

} // namespace qv::core
