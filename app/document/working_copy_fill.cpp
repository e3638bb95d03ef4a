/*
 * Copies a project file into its working copy in two parts, the head in the constructor and the
 * rest on a thread. The thread leaves its outcome in m_ok and m_errno, which Wait() reads after
 * the join and before both descriptors are closed. A further Wait() only gives the same result
 * again.
 */
#include "document/working_copy_fill.h"

#include "document/working_folder.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace fer {

namespace {

QString ErrorText(int error) { return platform::SystemErrorText(error); }

TWorkingCopyFillHook& FillHook()
{
    static TWorkingCopyFillHook hook;
    return hook;
}

} // namespace

void SetWorkingCopyFillHook(TWorkingCopyFillHook hook) { FillHook() = std::move(hook); }

// A head of 500 with a length of 300 becomes a head of 300 and an empty rest; a negative length
// counts as 0.
TWorkingCopyFill::TWorkingCopyFill(const QString& source, const QString& workingCopy, int64_t headLength,
                                   int64_t length)
    : m_head(std::clamp<int64_t>(headLength, 0, std::max<int64_t>(length, 0))), m_length(std::max<int64_t>(length, 0))
{
    m_in = platform::OpenRegularForReading(source, nullptr);
    if (m_in >= 0)
        m_out = platform::OpenRegularForWriting(workingCopy, QIODevice::ReadWrite, nullptr, false, 0600);
    if (m_out >= 0)
        if (const int injected = InjectedWorkingFileError(workingCopy)) {
            Close();
            // Set after Close(), whose system calls may change errno; the descriptors, now -1,
            // lead into the failure branch below.
            errno = injected;
        }
    if (m_in < 0 || m_out < 0 || !CopyFileRange(m_in, m_out, 0, m_head)) {
        m_error = ErrorText(errno);
        Close();
        m_done = true;
        return;
    }
    m_started = true;
    m_hook = FillHook();
    auto copyRest = [this] {
        if (m_hook)
            m_hook("filling");
        // The file holds the copied bytes and nothing after them.
        m_ok = CopyFileRange(m_in, m_out, m_head, m_length - m_head) && ::ftruncate(m_out, m_length) == 0;
        m_errno = m_ok ? 0 : errno;
    };
    try {
        // The thread runs its own copy of the lambda, so copyRest can still be called below when
        // no thread is made.
        m_thread = std::thread(copyRest);
    } catch (const std::system_error&) {
        copyRest(); // no thread to be had: the copy is made at once
    }
}

TWorkingCopyFill::~TWorkingCopyFill() { Wait(); }

bool TWorkingCopyFill::Wait()
{
    if (!m_done) {
        if (m_thread.joinable()) {
            if (m_hook)
                m_hook("waiting");
            m_thread.join();
        }
        m_done = true;
        if (!m_ok)
            m_error = ErrorText(m_errno);
        // This may still turn m_ok false, so the result is read only afterwards.
        Close();
    }
    return m_started && m_ok;
}

void TWorkingCopyFill::Close()
{
    if (m_in >= 0)
        ::close(m_in);
    // Closing can report a write that failed late; it counts only after a successful copy, so that
    // an earlier error text is kept.
    if (m_out >= 0 && ::close(m_out) != 0 && m_ok) {
        m_ok = false;
        m_error = ErrorText(errno);
    }
    m_in = m_out = -1;
}

} // namespace fer
