#pragma once
// A limit on the size of the files this process writes, for tests of writes
// that fail part-way whoever runs them (the limit binds root too).
#include <csignal>
#include <sys/resource.h>

namespace platform::test_support {

// Files may grow to `bytes` at most while it lives; a write past that fails
// (EFBIG) instead of ending the process.
struct TSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    explicit TSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    TSizeLimit(const TSizeLimit&) = delete;
    TSizeLimit& operator=(const TSizeLimit&) = delete;
};

} // namespace platform::test_support
