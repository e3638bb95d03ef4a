#pragma once
// The working copy of a project file read as it is, filled on a thread of its
// own while the opening reads the project file: the fixed part is copied
// before the constructor returns, the record area after it meanwhile. Until
// Wait() has returned, nothing but the fixed part of the working copy may be
// read or written.
#include <QString>

#include <cstdint>
#include <functional>
#include <thread>

namespace fer {

// Test hook: told each step of a fill on the thread that takes it: "filling"
// (on the copying thread, before it copies the record area), "waiting" (on a
// thread about to wait for a copy not yet over). None by default.
using TWorkingCopyFillHook = std::function<void(const char* step)>;
void SetWorkingCopyFillHook(TWorkingCopyFillHook hook);

class TWorkingCopyFill {
public:
    // Copies the first `length` bytes of `source` into `workingCopy` (which
    // then holds just them), the first `headLength` of them at once. Started()
    // is false (Error() telling why) when the files cannot be opened or the
    // head cannot be copied.
    TWorkingCopyFill(const QString& source, const QString& workingCopy, int64_t headLength, int64_t length);
    // Waits for the copy.
    ~TWorkingCopyFill();
    TWorkingCopyFill(const TWorkingCopyFill&) = delete;
    TWorkingCopyFill& operator=(const TWorkingCopyFill&) = delete;

    bool Started() const { return m_started; }
    // Waits for the copy (at once when it is over); true when every byte is
    // in the working copy.
    bool Wait();
    const QString& Error() const { return m_error; }
    // Whether the copy, not yet waited for, is to hold the `size` bytes at
    // `offset` as they are in the source: they lie after the head, in the
    // copied length. Once Wait() has been called, false.
    bool CopiesFromSource(int64_t offset, int64_t size) const
    {
        return m_started && !m_done && offset >= m_head && size >= 0 && offset <= m_length - size;
    }

private:
    void Close();

    int m_in = -1;
    int m_out = -1;
    int64_t m_head = 0;
    int64_t m_length = 0;
    bool m_started = false;
    bool m_ok = false; // set by the copying thread, read once it has ended
    bool m_done = false;
    int m_errno = 0;
    QString m_error;
    TWorkingCopyFillHook m_hook; // the test hook set when the fill started
    std::thread m_thread;
};

} // namespace fer
