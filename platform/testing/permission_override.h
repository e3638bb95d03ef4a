#pragma once
// The permission cases of the tests: a test's work run as the files'
// permissions hold for an ordinary user, also when the tests run as the
// super-user (as CI runs them), on a thread of its own whose power to read,
// write and search any file is dropped. What it runs keeps the process's
// user, so the files it makes are the test's own; a program it starts gets
// the power back. And a file's mode changed for the length of a case.
#include <QFile>
#include <QString>

#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/stat.h>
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

// A file's or a folder's mode for the life of the object (0: no access for
// its owner), then 0755 again, for the test's temporary folders to be removed.
class ScopedMode {
public:
    ScopedMode(const QString& path, mode_t mode) : m_path(QFile::encodeName(path))
    {
        m_set = ::chmod(m_path.constData(), mode) == 0;
    }
    ~ScopedMode() { ::chmod(m_path.constData(), 0755); }
    ScopedMode(const ScopedMode&) = delete;
    ScopedMode& operator=(const ScopedMode&) = delete;
    bool Set() const { return m_set; }

private:
    QByteArray m_path;
    bool m_set = false;
};

} // namespace platform::test_support
