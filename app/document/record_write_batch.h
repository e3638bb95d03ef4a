#pragma once
// While a batch is open on a thread, the records a project window writes into
// its working copy are kept in memory (TRecordWriteBuffer) instead of written
// one by one, and read back as written; they go to the file once, when the
// outermost batch ends or FlushRecordWriteBatch is called (a run that waits
// for the user). A calculation run writes every circuit and board it sizes.
// A flush that fails keeps what it could not write, under the file's name,
// until a later flush succeeds: the owner is told (to report it), its reads
// still see those records, and a save that needs the file whole flushes first
// and fails with the reason rather than copy a file without them. A flush
// writes them all or none (kept_writes_journal.h): one that fails or is cut
// short leaves the file as it was.
#include "document/record_write_buffer.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

class TRecordWriteBatch {
public:
    TRecordWriteBatch();
    // A batch for a pass that rewrites many records once each (the style
    // check of an opening): whenever what it keeps for a file holds more than
    // `keptAtMost` bytes, the next write sends it to the file first (all or
    // none, as any flush), so that the pass holds a bounded part of the
    // records in memory, not all of them. Inside another batch it keeps
    // everything, as that one does.
    explicit TRecordWriteBatch(int64_t keptAtMost);
    ~TRecordWriteBatch();
    TRecordWriteBatch(const TRecordWriteBatch&) = delete;
    TRecordWriteBatch& operator=(const TRecordWriteBatch&) = delete;
};

bool RecordWriteBatchOpen();

// What is kept for one working copy.
struct TKeptRecordWrites {
    TRecordWriteBuffer Buffer;
    int64_t Size = 0;          // the file's size with the kept records in it
    bool InfosAfter = false;   // the owner writes its counters once all is written
    bool FailureTold = false;  // a failure was told since the last flush that succeeded
    // Told of a flush that failed (once until one succeeds), with its reason,
    // and of one that wrote everything when InfosAfter is set.
    std::function<void(bool written, const QString& error)> Flushed;
};

// Whether the open batch bounds what it keeps and `kept` holds more than
// that: the writer then flushes it before it keeps the next write.
bool RecordWriteBatchFull(const TKeptRecordWrites& kept);
// The writes kept for the file `path`; nullptr when none are.
TKeptRecordWrites* KeptRecordWrites(const QString& path);
// The same, made when there are none: `size` is the file's size now.
TKeptRecordWrites& KeepRecordWrites(const QString& path, int64_t size);
// What is kept for `path` written into it now (its entry goes once all is
// written); true when nothing is left kept, else false with the reason.
bool FlushKeptRecordWrites(const QString& path, QString* error = nullptr);
// Every file's kept writes written now.
void FlushRecordWriteBatch();
// The file went (its project window closed): what is kept for it goes too.
void DropKeptRecordWrites(const QString& path);

} // namespace fer
