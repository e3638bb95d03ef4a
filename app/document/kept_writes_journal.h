#pragma once
// The record writes kept in memory go into their file all or not at all.
// They go in parts, and before a part's first byte is written the bytes it
// changes in the file (found by comparing: most of a record written again
// is as it was) go to a journal beside it ("<file>.jnl"), which holds the
// file's size before the flush too: a write that fails puts them back, and a
// flush that was cut short (the program killed while it wrote) leaves the
// journal behind, which RollBackKeptWrites plays back before the file is
// read again. A journal cut short while it was written gives back the parts
// before its last one (that one had not reached the file); one cut short
// before the file was touched is dropped. A part that changes nothing in
// the file is not written. Like the working copy, the journal is not
// flushed to the disk: it guards against the program's end, not the system's.
#include <QString>

namespace fer {

class TRecordWriteBuffer;

// The journal's name beside `path`.
QString KeptWritesJournalName(const QString& path);

// The kept bytes written into the file `fd` (opened for reading and
// writing) at `path`, the journal written first; true once all are, the
// journal gone. False with the reason when they could not be: the file is
// then as it was (its bytes and size), unless even that failed, in which
// case the journal stays for RollBackKeptWrites. The buffer is left as it is.
bool WriteKeptWritesWhole(int fd, const QString& path, const TRecordWriteBuffer& buffer, QString& error);

// A journal left beside `path` played back: the replaced bytes and the
// size put back, the journal removed. True when no journal is left (none
// was there, or it was played back or dropped as not whole).
bool RollBackKeptWrites(const QString& path, QString* error = nullptr);

} // namespace fer
