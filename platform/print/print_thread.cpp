/*
 * Runs queued work on a single thread, started by the constructor and joined by the destructor.
 * One mutex guards the queue, the flags and the first error, and one condition variable serves all
 * waiters, so each rechecks its own condition when woken.
 */
#include "platform/print/print_thread.h"

#include "platform/gdi/text_widths.h"

#include <exception>

namespace platform {

// The thread is the last member declared, so run() finds the mutex, queue and flags already built.
TPrintThread::TPrintThread(int capacity)
    : m_capacity(size_t(capacity < 1 ? 1 : capacity)), m_thread([this] { run(); })
{
}

TPrintThread::~TPrintThread()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_work.empty() && !m_running; });
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void TPrintThread::Post(std::function<QString()> work, bool last)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // An error ends the wait too; the work is then discarded unless it is the last.
        m_changed.wait(lock, [this] { return m_work.size() < m_capacity || !m_error.isEmpty(); });
        if (!m_error.isEmpty() && !last)
            return;
        m_work.push_back({std::move(work), last});
    }
    m_changed.notify_all();
}

void TPrintThread::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_work.empty() && !m_running; });
}

void TPrintThread::Cancel()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    dropWaiting();
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_running; });
}

QString TPrintThread::Error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void TPrintThread::dropWaiting()
{
    std::deque<TWork> kept;
    for (TWork& w : m_work)
        if (w.last)
            kept.push_back(std::move(w));
    m_work.swap(kept);
}

void TPrintThread::run()
{
    // The widths of the texts played are measured once for the document.
    TextWidthScope widths;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_work.empty(); });
        // A stop takes effect only once the queue is empty.
        if (m_work.empty())
            return;
        TWork work = std::move(m_work.front());
        m_work.pop_front();
        m_running = true;
        lock.unlock();
        m_changed.notify_all();
        QString error;
        try {
            error = work.run();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("erreur inconnue");
        }
        // Frees what the work captured while m_running is still true, so pages and other captures
        // are gone by the time Wait() or Cancel() returns.
        work.run = nullptr;
        lock.lock();
        m_running = false;
        if (!error.isEmpty() && m_error.isEmpty()) {
            m_error = error;
            dropWaiting();
        }
        m_changed.notify_all();
    }
}

} // namespace platform
