#pragma once
// One line appended to a log file: "dd/mm/yyyy hh:nn:ss - text" (the user's
// date and time separators), CR LF, code page 1252. A file that has reached
// the size limit is first moved to a numbered copy (Base.001, Base.002 ...).
// Every failure is swallowed: the line is lost and the caller goes on.
#include "platform/rtl/date_time.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

inline constexpr int64_t kLogFileSizeLimit = 512000;

// The clock of the logs (replaced by tests).
using LogClock = std::function<platform::TDateTime()>;
void SetLogClock(LogClock clock);
platform::TDateTime LogNow();

// Appends one line; `sizeLimit` is the size from which the file is renamed first.
void WriteLogLineLimited(const QString& fileName, const QString& text, bool withDate, int64_t sizeLimit);
inline void WriteLogLine(const QString& fileName, const QString& text, bool withDate)
{
    WriteLogLineLimited(fileName, text, withDate, kLogFileSizeLimit);
}

// The next numbered copy's path of a log ("" when the folder cannot be read).
QString NextNumberedCopyName(const QString& fileName);

} // namespace fer
