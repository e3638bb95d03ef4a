#pragma once
// Runs a test's work as the files' permissions hold for an ordinary user,
// also when the tests run as the super-user (as CI runs them): on a thread
// of its own whose power to read, write and search any file is dropped.
// What it runs keeps the process's user, so the files it makes are the
// test's own; a program it starts gets the power back.
#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::test_support {

// False when the power could not be dropped (nothing ran).
inline bool WithoutPermissionOverride(const std::function<void()>& work)
{
    bool ran = false;
    std::thread worker([&] {
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            data[capability / 32].effective &= ~(1u << (capability % 32));
        if (::syscall(SYS_capset, &header, data) != 0)
            return;
        ran = true;
        work();
    });
    worker.join();
    return ran;
}

} // namespace platform::test_support
