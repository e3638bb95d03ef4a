#pragma once
// Loggers of core: the abstract QVLogger, the asynchronous file logger QVFileLogger and
// the process-wide active logger.
#include <cstdarg>
#include <cstdint>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

class QV_CORE_API QVLogger {
public:
    // Category of a message; it selects the level written in the log.
    enum eCategory : std::int32_t {
        eDebug = 0,   // DEBUG
        eInfo = 1,    // INFO
        eWarning = 2, // WARNING
        eError = 3,   // WARNING
        eFatal = 4,   // FATAL
    };

    // Levels of the log lines.
    enum eLevel : std::int32_t {
        DEBUG = 0,
        INFO = 100,
        WARNING = 500,
        FATAL = 1000,
    };

    virtual QVResult LogString(const char* text, eCategory category, const char* file, std::int32_t line) = 0;
    virtual QVResult FormatLogStringV(eCategory category, const char* file, std::int32_t line, const char* format,
                                      va_list args) = 0;
    virtual QVResult EnableCategory(eCategory category, bool enable) = 0;
    virtual bool IsCategoryEnabled(eCategory category) = 0;
    virtual void SetUserValue(std::int32_t value) = 0;
    virtual std::int32_t GetUserValue() = 0;
    virtual void Destroy() = 0;
    virtual ~QVLogger();

    QVResult FormatLogString(eCategory category, const char* file, std::int32_t line, const char* format, ...) const
        __attribute__((format(printf, 5, 6)));

    // The level of a category (categories outside 0..4 give WARNING).
    static eLevel LevelOfCategory(eCategory category);

    // Makes logger the active one and returns the previous one.
    static QVLogger* SetActiveLogger(QVLogger* logger);
    // The active logger; with create, a default file logger is made when there is none.
    static QVLogger* GetActiveLogger(bool create);

protected:
    QVLogger();
    QVLogger(const QVLogger&);
    QVLogger& operator=(const QVLogger&);
};

class QV_CORE_API QVFileLogger : public QVLogger {
public:
    virtual QVResult GetLogFileName(std::string& out) = 0;

    // A new file logger writing "<prefix>...log" into folder (null prefix: "QV";
    // null folder: the temporary-files folder). Null when it cannot be made.
    static QVFileLogger* Create(const char* prefix, const char* folder);

    // Waits until every message queued so far is in the file.
    virtual void Flush() = 0;

protected:
    QVFileLogger();
    QVFileLogger(const QVFileLogger&);
    QVFileLogger& operator=(const QVFileLogger&);
    ~QVFileLogger() override;
};

} // namespace qv::core

// Convenience: log through the active logger (if any) with the caller's file and line.
#define QV_LOG_STRING(category, text) \
    do { \
        if (::qv::core::QVLogger* qvLogger_ = ::qv::core::QVLogger::GetActiveLogger(false)) \
            qvLogger_->LogString((text), (category), __FILE__, __LINE__); \
    } while (0)

#define QV_LOG_FORMAT(category, ...) \
    do { \
        if (::qv::core::QVLogger* qvLogger_ = ::qv::core::QVLogger::GetActiveLogger(false)) \
            qvLogger_->FormatLogString((category), __FILE__, __LINE__, __VA_ARGS__); \
    } while (0)
