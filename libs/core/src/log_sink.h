#pragma once
// File sink of the file logger: the log file opened through the libraries'
// one opening (qv/core/open_file.h: a regular file or nothing, never waited
// on), lines formatted by spdlog, and a count of the lines written, so that
// a flush can wait until the asynchronous worker has caught up.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include <spdlog/common.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/sink.h>

#include <qv/core/open_file.h>

namespace qv::core::detail {

class CountingFileSink final : public spdlog::sinks::sink {
public:
    // Throws spdlog::spdlog_ex when the file cannot be opened (added to).
    explicit CountingFileSink(const std::string& fileName)
        : m_fileName(fileName), m_formatter(std::make_unique<spdlog::pattern_formatter>())
    {
        int error = 0;
        m_file = OpenRegularStream(fileName.c_str(), "ab", &error);
        if (!m_file)
            throw spdlog::spdlog_ex("Failed opening file " + fileName + " for writing", error);
    }
    ~CountingFileSink() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    CountingFileSink(const CountingFileSink&) = delete;
    CountingFileSink& operator=(const CountingFileSink&) = delete;

    void log(const spdlog::details::log_msg& msg) override
    {
        {
            std::lock_guard<std::mutex> lock(m_fileMutex);
            spdlog::memory_buf_t formatted;
            m_formatter->format(msg, formatted);
            std::fwrite(formatted.data(), 1, formatted.size(), m_file);
            if (msg.level >= spdlog::level::critical)
                std::fflush(m_file);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_written;
        }
        m_changed.notify_all();
    }

    void flush() override
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        std::fflush(m_file);
    }
    void set_pattern(const std::string& pattern) override
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        m_formatter = std::make_unique<spdlog::pattern_formatter>(pattern);
    }
    void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override
    {
        std::lock_guard<std::mutex> lock(m_fileMutex);
        m_formatter = std::move(formatter);
    }

    const std::string& filename() const { return m_fileName; }

    // Waits (at most timeoutMs) until count lines have been written.
    bool WaitWritten(std::uint64_t count, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_written >= count; });
    }

private:
    std::string m_fileName;
    std::FILE* m_file = nullptr;
    std::mutex m_fileMutex;
    std::unique_ptr<spdlog::formatter> m_formatter;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_written = 0;
};

} // namespace qv::core::detail
