#pragma once
// Orderly end of core's background services at process exit: the thread pool stops
// first (its tasks may still log), then every file logger drains its queue.
namespace qv::core::detail {

void RegisterExitHandler();
void StopThreadPoolAtExit();
void FlushLoggersAtExit();

} // namespace qv::core::detail
