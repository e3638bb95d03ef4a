#include "document/working_copy_ahead.h"

#include "document/working_folder.h"
#include "platform/files/open_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fer {

namespace {

TWorkingCopyAheadHook& AheadHook()
{
    static TWorkingCopyAheadHook hook;
    return hook;
}

} // namespace

void SetWorkingCopyAheadHook(TWorkingCopyAheadHook hook) { AheadHook() = std::move(hook); }

TWorkingCopyAhead::~TWorkingCopyAhead()
{
    Join();
    Close();
}

bool TWorkingCopyAhead::Start(const QString& workingCopy, int target)
{
    if (Started() || target < 0)
        return false;
    m_in = platform::OpenRegularForReading(workingCopy, nullptr);
    struct stat in {}, out {};
    if (m_in < 0 || ::fstat(m_in, &in) != 0 || ::fstat(target, &out) != 0 || out.st_size != 0) {
        Close();
        return false;
    }
    m_path = workingCopy;
    m_out = target;
    m_copied = int64_t(in.st_size);
    // The disk starts writing each step while the next one is copied: the new
    // file is flushed shortly after.
    auto copy = [this, hook = AheadHook()] {
        m_ok = CopyFileRange(m_in, m_out, 0, 0, m_copied, true);
        m_errno = m_ok ? 0 : errno;
        if (hook)
            hook("copied", m_out);
    };
    try {
        m_thread = std::thread(copy);
    } catch (const std::system_error&) {
        Close(); // no thread to be had: the save copies the usual way
        return false;
    }
    if (const auto& hook = AheadHook())
        hook("started", m_out);
    return true;
}

void TWorkingCopyAhead::NoteWrite(int64_t offset, int64_t length)
{
    if (Started() && offset >= 0 && length > 0)
        m_written.emplace_back(offset, length);
}

void TWorkingCopyAhead::Join()
{
    if (!m_thread.joinable())
        return;
    if (const auto& hook = AheadHook())
        hook("waiting", m_out);
    m_thread.join();
}

void TWorkingCopyAhead::Abandon()
{
    Join();
    m_written.clear();
    Close();
}

bool TWorkingCopyAhead::Finish()
{
    if (!Started()) {
        errno = EINVAL;
        return false;
    }
    Join();
    bool ok = m_ok;
    int error = m_errno;
    struct stat st {};
    if (ok && ::fstat(m_in, &st) != 0) {
        ok = false;
        error = errno;
    }
    // Still the file that was copied: not replaced under its name meanwhile.
    struct stat named {};
    if (ok && (::stat(QFile::encodeName(m_path).constData(), &named) != 0 || named.st_ino != st.st_ino ||
               named.st_dev != st.st_dev)) {
        ok = false;
        error = EIO;
    }
    const int64_t length = ok ? int64_t(st.st_size) : 0;
    if (ok && length < m_copied) {
        ok = false; // the working copy never shrinks during a save: not the file that was copied
        error = EIO;
    }
    if (ok) {
        // What the working copy grew by, then each written range (joined
        // where they meet), copied again as the file now holds it.
        m_written.emplace_back(m_copied, length - m_copied);
        std::sort(m_written.begin(), m_written.end());
        int64_t from = -1, to = -1;
        auto copy = [&] {
            if (to > from && !CopyFileRange(m_in, m_out, from, from, to - from, false)) {
                ok = false;
                error = errno;
            }
        };
        for (const auto& [offset, size] : m_written) {
            const int64_t end = std::min(offset + size, length);
            if (offset >= end)
                continue;
            if (offset > to) {
                copy();
                from = offset;
            }
            to = std::max(to, end);
            if (!ok)
                break;
        }
        if (ok)
            copy();
    }
    if (ok && (::fstat(m_out, &st) != 0 || (int64_t(st.st_size) != length && ::ftruncate(m_out, length) != 0))) {
        ok = false;
        error = errno;
    }
    if (!ok && ::ftruncate(m_out, 0) != 0 && error == 0)
        error = errno;
    m_length = ok ? length : 0;
    m_written.clear();
    Close();
    errno = error;
    return ok;
}

void TWorkingCopyAhead::Close()
{
    if (m_in >= 0)
        ::close(m_in);
    m_in = -1;
    m_out = -1;
}

} // namespace fer
