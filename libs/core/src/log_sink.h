#pragma once
// File sink of the file logger: spdlog's basic file sink plus a count of the lines
// written, so that a flush can wait until the asynchronous worker has caught up.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/sink.h>

namespace qv::core::detail {

class CountingFileSink final : public spdlog::sinks::sink {
public:
    explicit CountingFileSink(const std::string& fileName)
        : m_file(std::make_shared<spdlog::sinks::basic_file_sink_mt>(fileName, false))
    {}

    void log(const spdlog::details::log_msg& msg) override
    {
        m_file->log(msg);
        if (msg.level >= spdlog::level::critical)
            m_file->flush();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_written;
        }
        m_changed.notify_all();
    }

    void flush() override { m_file->flush(); }
    void set_pattern(const std::string& pattern) override { m_file->set_pattern(pattern); }
    void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override
    {
        m_file->set_formatter(std::move(formatter));
    }

    const std::string& filename() const { return m_file->filename(); }

    // Waits (at most timeoutMs) until count lines have been written.
    bool WaitWritten(std::uint64_t count, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_written >= count; });
    }

private:
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_written = 0;
};

} // namespace qv::core::detail
