#pragma once
// The new file of a save, and the copy of the working copy that a thread
// makes into it ahead of the save's other steps (working_copy_ahead.h). The
// one owner of both: however the save ends, the copying thread has ended
// before the new file is closed or removed, and the window notes its writes
// for the copy only while the copy may still take them.
#include "document/working_copy_ahead.h"
#include "platform/files/durable_file.h"

#include <QString>

#include <optional>

namespace fer {

class TSaveOutput {
public:
    // `noting`: the copy the window notes its writes for (none outside a
    // save's copy made ahead); this owner sets it and clears it. `target`:
    // the file the save writes, named once for the whole save (the copy made
    // ahead and the new file are for it).
    TSaveOutput(TWorkingCopyAhead*& noting, const QString& target) : m_noting(noting), m_target(target) {}
    // Waits for the copying thread, then lets the new file go.
    ~TSaveOutput();
    TSaveOutput(const TSaveOutput&) = delete;
    TSaveOutput& operator=(const TSaveOutput&) = delete;

    // Opens the new file of the target and starts copying `workingCopy` into
    // it. False, with no file left open, when it cannot, or while the window
    // notes its writes for another save's copy (a save inside another).
    bool StartAhead(const QString& workingCopy);
    // The new file of the target open: the one the copy made ahead went
    // into, else a new one. False when it cannot be opened (File() tells why).
    bool Open();
    platform::TAtomicFile& File() { return *m_file; }
    // The copy made ahead into the open file, for the save's copy to finish
    // (TWorkingCopyAhead::Finish); none when no copy was started. The window
    // no longer notes its writes for it.
    TWorkingCopyAhead* TakeAhead();

private:
    void StopNoting();
    void EndAhead();

    TWorkingCopyAhead*& m_noting;
    const QString m_target;
    std::optional<platform::TAtomicFile> m_file;
    bool m_open = false;
    TWorkingCopyAhead m_ahead;
};

} // namespace fer
