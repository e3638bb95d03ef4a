#pragma once
// The thread that paints a document's pages on the printer's painter while
// the next pages are drawn: the work given to it runs there in the order
// given, one at a time. At most `capacity` pieces of work wait: Post waits
// for a place, so the pages waiting (and the memory they hold) stay few.
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class TPrintThread {
public:
    explicit TPrintThread(int capacity = 4);
    // Waits for the work given, then ends the thread.
    ~TPrintThread();
    TPrintThread(const TPrintThread&) = delete;
    TPrintThread& operator=(const TPrintThread&) = delete;

    // Queues `work`; waits while `capacity` pieces wait already. The work
    // answers an error text, empty when it went well; after an error the
    // work still waiting is dropped and no more is run, but for the work
    // posted as `last` (what ends the document), which runs whatever came before.
    void Post(std::function<QString()> work, bool last = false);
    // Waits until every piece of work given has run.
    void Wait();
    // Drops the work not started yet (but for the last), waits for the one running.
    void Cancel();
    // The first error a piece of work answered (or the exception it raised).
    QString Error() const;

private:
    void run();
    void dropWaiting();

    const size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    struct TWork {
        std::function<QString()> run;
        bool last = false;
    };
    std::deque<TWork> m_work;
    bool m_running = false;
    bool m_stop = false;
    QString m_error;
    std::thread m_thread;
};

} // namespace platform
