#pragma once
// Core's crash handler: on a fatal signal the live file loggers write a FATAL line and
// flush, then the signal takes its default course.
namespace qv::core::detail {

void InstallCrashHandler();
void FlushLoggersOnCrash(const char* text);

} // namespace qv::core::detail
