/*
 * Registers a single atexit handler, however many times or from however many threads registration
 * is requested.
 */
#include "shutdown.h"

#include <cstdlib>
#include <mutex>

namespace qv::core::detail {

namespace {
void AtExit()
{
    StopThreadPoolAtExit();
    FlushLoggersAtExit();
}
} // namespace

void RegisterExitHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(&AtExit); });
}

} // namespace qv::core::detail
