#pragma once
// A save's copy of the working copy into its new file, started on a thread of
// its own before the steps that precede the copy (the phase balancing, the
// header records) and run beside them. Every write those steps make to the
// working copy is noted; once the thread is done, the noted ranges and what
// the working copy grew by are copied again, so that the new file then holds
// the working copy exactly as it stands.
#include <QString>

#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace fer {

// Test hook: told each step of a copy made ahead, on the thread that takes
// it, with the descriptor of the target: "started" (on the thread that
// starts it, once the copying thread is made), "copied" (on the copying
// thread, once it has copied), "waiting" (on a thread about to wait for the
// copying thread). None by default.
using TWorkingCopyAheadHook = std::function<void(const char* step, int target)>;
void SetWorkingCopyAheadHook(TWorkingCopyAheadHook hook);

class TWorkingCopyAhead {
public:
    TWorkingCopyAhead() = default;
    // Waits for the thread.
    ~TWorkingCopyAhead();
    TWorkingCopyAhead(const TWorkingCopyAhead&) = delete;
    TWorkingCopyAhead& operator=(const TWorkingCopyAhead&) = delete;

    // Starts copying `workingCopy` as it stands into the open, empty file
    // `target` (its descriptor, left open and its position alone); nothing
    // may write `target` until Finish(). False when it cannot start (the
    // save then copies the usual way).
    bool Start(const QString& workingCopy, int target);
    bool Started() const { return m_in >= 0; }
    // The bytes [offset, offset + length) of the working copy were written
    // since Start().
    void NoteWrite(int64_t offset, int64_t length);
    // Waits for the thread, then copies again what was noted and what the
    // working copy holds after the copied length. True when `target` now
    // holds the working copy whole (Length() bytes, nothing after them);
    // false (errno set) when it could not be made so, `target` then left
    // empty for the usual copy.
    bool Finish();
    int64_t Length() const { return m_length; }
    // Waits for the thread and lets go of the working copy without copying
    // anything again: the target holds what the thread left in it.
    void Abandon();

private:
    void Join();
    void Close();

    QString m_path;
    int m_in = -1;
    int m_out = -1;
    int64_t m_copied = 0; // the working copy's length at the start: what the thread copies
    int64_t m_length = 0; // what the target holds once finished
    bool m_ok = false;    // set by the thread, read once it has ended
    int m_errno = 0;
    std::vector<std::pair<int64_t, int64_t>> m_written; // offset, length
    std::thread m_thread;
};

} // namespace fer
