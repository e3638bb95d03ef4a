/*
 * Writes log messages to a file through an asynchronous spdlog logger with one worker thread, and
 * drains queued lines when the process exits or crashes. A message goes from LogString to Post,
 * which counts and queues it; the worker passes it to the sink, which counts it again, and a flush
 * waits for the two counts to meet. One logger can be the active one of the process, made on
 * demand. Opened file loggers also enter a shared set, which the exit and crash functions walk. A
 * shared mutex in each logger keeps shutdown apart from calls in progress.
 */
#include <qv/core/logger.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <shared_mutex>

#include <spdlog/async.h>
#include <spdlog/async_logger.h>

#include <qv/core/filesystem.h>

#include "crash_handler.h"
#include "log_sink.h"
#include "shutdown.h"

namespace qv::core {

namespace {

std::atomic<QVLogger*> g_activeLogger{nullptr};

const char* LevelName(QVLogger::eLevel level)
{
    switch (level) {
    case QVLogger::DEBUG: return "DEBUG";
    case QVLogger::INFO: return "INFO";
    case QVLogger::WARNING: return "WARNING";
    case QVLogger::FATAL: return "FATAL";
    }
    return "WARNING";
}

spdlog::level::level_enum SpdLevel(QVLogger::eLevel level)
{
    switch (level) {
    case QVLogger::DEBUG: return spdlog::level::debug;
    case QVLogger::INFO: return spdlog::level::info;
    case QVLogger::WARNING: return spdlog::level::warn;
    case QVLogger::FATAL: return spdlog::level::critical;
    }
    return spdlog::level::warn;
}

const char* BaseName(const char* file)
{
    const char* base = file;
    // Both separators count, so "src\net/a.cpp" gives "a.cpp"; a path ending in a separator gives
    // an empty name.
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

class FileLoggerImpl;

// Every live file logger, so that process exit can drain them all.
std::mutex g_liveMutex;
std::set<FileLoggerImpl*>& LiveLoggers()
{
    // Not deleted, so the set still exists when the exit functions run, whatever the order of
    // static destruction.
    static auto* live = new std::set<FileLoggerImpl*>();
    return *live;
}

// Process id and sequence number keep names apart when several loggers start within one second.
// Folder "/tmp", prefix "QV" and process 123 give "/tmp/QV.qvcore.", the time stamp, then
// ".123-0.log" for the first one.
std::string MakeFileName(const std::string& folder, const std::string& prefix)
{
    static std::atomic<unsigned> sequence{0};
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = prefix + ".qvcore." + stamp + "." + std::to_string(::getpid()) + "-" +
                       std::to_string(sequence.fetch_add(1)) + ".log";
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

class FileLoggerImpl final : public QVFileLogger {
public:
    bool Open(const std::string& prefix, const std::string& folder)
    {
        try {
            m_sink = std::make_shared<detail::CountingFileSink>(MakeFileName(folder, prefix));
            // Level and source position are not in the pattern, because Post has already put them
            // in front of the text.
            m_sink->set_pattern("%Y/%m/%d %H:%M:%S.%f %v");
            m_pool = std::make_shared<spdlog::details::thread_pool>(8192, 1);
            // With block, a caller waits when the 8192 places are taken instead of a line being
            // dropped. Dropped lines would also leave the sink's count behind m_posted, and Flush
            // would run into its time limit.
            m_logger =
                std::make_shared<spdlog::async_logger>("qvcore", m_sink, m_pool, spdlog::async_overflow_policy::block);
            m_logger->set_level(spdlog::level::trace);
            m_logger->set_error_handler(
                [](const std::string& msg) { std::fprintf(stderr, "core logger: %s\n", msg.c_str()); });
        } catch (const std::exception& e) {
            std::fprintf(stderr, "core logger: cannot create the log file in '%s': %s\n", folder.c_str(), e.what());
            m_logger.reset();
            m_pool.reset();
            m_sink.reset();
            return false;
        }
        // Needs no lock, as the logger is not yet in the live set or known to a caller.
        Post(INFO, "", 0, ("core log file created: " + m_sink->filename()).c_str());
        {
            std::lock_guard<std::mutex> lock(g_liveMutex);
            LiveLoggers().insert(this);
        }
        detail::InstallCrashHandler();
        detail::RegisterExitHandler();
        return true;
    }

    ~FileLoggerImpl() override
    {
        QVLogger* self = this;
        // Clears the active logger only if it is this one; another active logger stays in place.
        g_activeLogger.compare_exchange_strong(self, nullptr);
        {
            std::lock_guard<std::mutex> lock(g_liveMutex);
            // Leaves the set before shutting down, so the exit and crash functions do not meet a
            // half-destroyed logger.
            LiveLoggers().erase(this);
        }
        Shutdown();
    }

    QVResult LogString(const char* text, eCategory category, const char* file, std::int32_t line) override
    {
        if (!text)
            return QV_E_INVALIDARG;
        // Shared, so several threads can log at once while Shutdown waits for them to finish.
        std::shared_lock<std::shared_mutex> lock(m_state);
        if (!m_logger || !*text)
            return QV_E_FAIL;
        return Post(LevelOfCategory(category), file ? file : "", line, text);
    }

    QVResult FormatLogStringV(eCategory category, const char* file, std::int32_t line, const char* format,
                              va_list args) override
    {
        if (!format)
            return QV_E_INVALIDARG;
        {
            // Released before LogString locks again: one thread must not take a shared_mutex
            // twice. LogString repeats the check, because a shutdown may come in between.
            std::shared_lock<std::shared_mutex> lock(m_state);
            if (!m_logger)
                return QV_E_FAIL;
        }
        char buffer[1023];
        // Longer text is cut to 1022 characters and the final zero. A formatting error leaves an
        // empty string, which LogString refuses with QV_E_FAIL.
        if (std::vsnprintf(buffer, sizeof buffer, format, args) < 0)
            buffer[0] = '\0';
        return LogString(buffer, category, file, line);
    }

    QVResult EnableCategory(eCategory category, bool enable) override
    {
        // The remainder keeps the shift within 32 bits, so a category value of 33 would share bit
        // 1 with value 1.
        std::uint32_t bit = 1u << (static_cast<std::uint32_t>(category) % 32u);
        if (enable)
            m_mask |= bit;
        else
            m_mask &= ~bit;
        return QV_SUCCESS;
    }

    bool IsCategoryEnabled(eCategory category) override
    {
        return (m_mask & (1u << (static_cast<std::uint32_t>(category) % 32u))) != 0;
    }

    void SetUserValue(std::int32_t value) override { m_userValue = value; }
    std::int32_t GetUserValue() override { return m_userValue; }
    // The logger must come from new, and the pointer is dead after this call.
    void Destroy() override { delete this; }

    QVResult GetLogFileName(std::string& out) override
    {
        std::shared_lock<std::shared_mutex> lock(m_state);
        if (!m_sink)
            return QV_E_FAIL;
        out = m_sink->filename();
        return QV_SUCCESS;
    }

    void Flush() override
    {
        std::shared_lock<std::shared_mutex> lock(m_state);
        if (!m_logger)
            return;
        // Waits for the lines posted up to now, at most a minute; lines posted during the wait do
        // not prolong it. The shared lock is held meanwhile, so a shutdown has to wait as well.
        m_sink->WaitWritten(m_posted.load(), 60000);
        m_sink->flush();
    }

    // Crash path: write the fatal line and wait a little for the worker to write it.
    void CrashFlush(const char* text)
    {
        // Only tries the lock, because the crashed thread itself may hold it and waiting would
        // then hang the process.
        std::shared_lock<std::shared_mutex> lock(m_state, std::try_to_lock);
        if (!lock.owns_lock() || !m_logger)
            return;
        Post(FATAL, "", 0, text);
        m_sink->WaitWritten(m_posted.load(), 2000);
        m_sink->flush();
    }

    // Drains the queue into the file and stops the worker; later messages are refused.
    void Shutdown()
    {
        // Exclusive, so no caller is between its check of m_logger and its use in Post. A second
        // call finds both pointers empty and just flushes again. The sink is kept, so
        // GetLogFileName still answers afterwards.
        std::unique_lock<std::shared_mutex> lock(m_state);
        m_logger.reset(); // queued messages keep the logger alive until written
        m_pool.reset();   // joins the worker after it has written every queued message
        if (m_sink)
            m_sink->flush();
    }

private:
    // Expects m_logger to be set and, once the logger is shared, m_state to be held by the caller.
    // The level is padded to seven characters, the length of WARNING, so the brackets line up:
    // "INFO    [main.cpp->:12] ".
    QVResult Post(eLevel level, const char* file, std::int32_t line, const char* text)
    {
        char head[320];
        std::snprintf(head, sizeof head, "%-7s [%s->:%d] ", LevelName(level), BaseName(file), line);
        try {
            // Counted before it is queued, so the sink's count cannot run ahead of this one.
            ++m_posted;
            // The text is passed as an argument and not as the format, so braces in a message are
            // written as they are.
            m_logger->log(SpdLevel(level), "{}{}", head, text);
        } catch (...) {
            return QV_E_FAIL;
        }
        return QV_SUCCESS;
    }

    std::shared_mutex m_state;
    std::shared_ptr<detail::CountingFileSink> m_sink;
    std::shared_ptr<spdlog::details::thread_pool> m_pool;
    std::shared_ptr<spdlog::async_logger> m_logger;
    std::atomic<std::uint64_t> m_posted{0};
    std::uint32_t m_mask = 0;
    std::int32_t m_userValue = 4;
};

} // namespace

QVLogger::QVLogger() = default;
QVLogger::QVLogger(const QVLogger&) {}
QVLogger& QVLogger::operator=(const QVLogger&) { return *this; }
QVLogger::~QVLogger() = default;

QVFileLogger::QVFileLogger() = default;
QVFileLogger::QVFileLogger(const QVFileLogger& other) : QVLogger(other) {}
QVFileLogger& QVFileLogger::operator=(const QVFileLogger&) { return *this; }
QVFileLogger::~QVFileLogger() = default;

// Errors share the level of warnings. Only eFatal becomes critical, the level at which the sink
// flushes the file after the line.
QVLogger::eLevel QVLogger::LevelOfCategory(eCategory category)
{
    switch (category) {
    case eDebug: return DEBUG;
    case eInfo: return INFO;
    case eWarning:
    case eError: return WARNING;
    case eFatal: return FATAL;
    }
    return WARNING;
}

QVResult QVLogger::FormatLogString(eCategory category, const char* file, std::int32_t line, const char* format,
                                   ...) const
{
    va_list args;
    va_start(args, format);
    QVResult r = const_cast<QVLogger*>(this)->FormatLogStringV(category, file, line, format, args);
    va_end(args);
    return r;
}

// Returns the logger that was active before without destroying it, so it can be put back or
// destroyed by the caller.
QVLogger* QVLogger::SetActiveLogger(QVLogger* logger) { return g_activeLogger.exchange(logger); }

QVLogger* QVLogger::GetActiveLogger(bool create)
{
    QVLogger* active = g_activeLogger.load();
    if (active || !create)
        return active;
    static std::mutex creation;
    std::lock_guard<std::mutex> lock(creation);
    // Looked up again under the lock, since another thread may have created the logger while this
    // one waited.
    active = g_activeLogger.load();
    if (!active) {
        active = QVFileLogger::Create(nullptr, nullptr);
        if (active)
            g_activeLogger.store(active);
    }
    return active;
}

// Returns null only if the object cannot be allocated. A null folder means the temporary
// directory, and an empty one puts the file in the working directory.
QVFileLogger* QVFileLogger::Create(const char* prefix, const char* folder)
{
    std::string dir;
    if (folder)
        dir = folder;
    else if (GetTempDirectory(dir) != QV_SUCCESS)
        dir.clear();
    for (char& c : dir)
        if (c == '\\')
            c = '/';
    auto* logger = new (std::nothrow) FileLoggerImpl();
    if (!logger)
        return nullptr;
    if (!logger->Open(prefix ? prefix : "QV", dir)) {
        // A logger without sink: every message is refused with QV_E_FAIL.
        return logger;
    }
    return logger;
}

namespace detail {

// Shuts the loggers down without deleting them; they stay in the set and refuse later messages.
// Shutdown must not take g_liveMutex, which is held here.
void FlushLoggersAtExit()
{
    std::lock_guard<std::mutex> lock(g_liveMutex);
    for (FileLoggerImpl* logger : LiveLoggers())
        logger->Shutdown();
}

void FlushLoggersOnCrash(const char* text)
{
    // The crash may have happened while this mutex was held, so the lines are given up rather than
    // waited for.
    std::unique_lock<std::mutex> lock(g_liveMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (FileLoggerImpl* logger : LiveLoggers())
        logger->CrashFlush(text);
}

} // namespace detail

} // namespace qv::core
