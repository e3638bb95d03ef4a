// Loads the thread pool and the active file logger, queues tasks that log, and returns
// from main while tasks may still be running: process exit must drain and stop cleanly.
// With a third argument "crash" it ends with an invalid memory access instead.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <qv/core/logger.h>
#include <qv/core/threadpool.h>

using namespace qv::core;

namespace {

std::atomic<int> g_done{0};

struct LogTask : QVPoolTask {
    int lines;
    explicit LogTask(int lines) : lines(lines) {}
    void Run(QVThreadPool&) override
    {
        QVLogger* logger = QVLogger::GetActiveLogger(false);
        for (int i = 0; i < lines; ++i)
            logger->FormatLogString(QVLogger::eInfo, __FILE__, __LINE__, "task line %d", i);
        ++g_done;
    }
    void Dispose() override { delete this; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    int lines = std::atoi(argv[2]);
    QVLogger::SetActiveLogger(QVFileLogger::Create("Probe", argv[1]));
    QVThreadPool& pool = GetThreadPool();
    if (pool.GetWorkerCount() == 0) {
        // A one-thread machine runs no task: log the task lines here instead.
        for (int t = 0; t < 4; ++t)
            LogTask(lines).Run(pool);
    } else {
        for (int t = 0; t < 4; ++t)
            pool.AddTask(new LogTask(lines));
        // Wait until every task has been taken, so that none is dropped unrun.
        while (pool.GetTaskCount() > 0)
            std::this_thread::yield();
    }
    for (int i = 0; i < lines; ++i)
        QVLogger::GetActiveLogger(false)->FormatLogString(QVLogger::eInfo, __FILE__, __LINE__, "main line %d", i);
    if (argc > 3 && std::string(argv[3]) == "crash") {
        // The crash handler must still bring the queued lines and a FATAL line to the file.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    return 0;
}
