#pragma once
// The one place where the programs open a file by its name, to read it or
// to write it in place. Each opening looks at the path first (path_kind.h:
// what stands there, where a link leads), then opens it without ever
// waiting (non-blocking, no controlling terminal, closed on exec), looks
// again at what it opened and refuses anything but a regular file, and only
// then makes the descriptor blocking again. A named pipe, a socket, a
// device, a folder, a link leading nowhere or round in a loop is refused
// with its reason in French (PathLookText's words), never waited on, never
// read without end and never written through. Whole reads are bounded by
// what the file may hold.
//
// Files a user gets whole (projects, exports, dumps) are written through
// durable_file.h; lock files through lock_file.h; databases through
// database_file.h. Everything else that opens a file opens it here.
#include "platform/files/path_kind.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

#include <functional>

class QTemporaryFile;

namespace platform {

// What a whole read may take at most where its caller names no bound: the
// largest data file the suite reads whole (a catalogue, a template).
inline constexpr qint64 kMaxWholeFileRead = 256LL * 1024 * 1024;

// --- reading ---------------------------------------------------------------

// Opens a regular file for reading without waiting: a named pipe, a device
// or a folder is refused (looked at again once opened), and so is a link
// when `followLinks` is false. The descriptor (blocking again, close on
// exec) or -1 with the reason in `why`.
int OpenRegularForReading(const QString& path, QString* why, bool followLinks = true);
// The same, into `file` (which then owns the descriptor; `mode` may add
// QIODevice::Text).
bool OpenRegularFile(const QString& path, QFile& file, QString* why, bool followLinks = true,
                     QIODevice::OpenMode mode = QIODevice::ReadOnly);
// Opens a regular file for reading as OpenRegularForReading does, links
// followed, and refuses it when the file opened does not lie inside
// `within`: its real place is asked of the opened file itself, so that a
// link, or a folder on the way, changed since the look leads nowhere else.
int OpenRegularForReadingWithin(const QString& path, const QString& within, QString* why);
// The same, into `file` (which then owns the descriptor).
bool OpenRegularFileWithin(const QString& path, const QString& within, QFile& file, QString* why);
// Reads a whole regular file of at most `maxBytes` (opened as above); a
// longer one is refused ("fichier trop volumineux"), so nothing reads
// without end.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* why,
                     bool followLinks = true);
// Reads the first `count` bytes of a regular file (fewer when it is
// shorter): a file's header, looked at before the whole is read.
bool ReadRegularFileStart(const QString& path, qint64 count, QByteArray* content, QString* why,
                          bool followLinks = true);

// --- writing in place ------------------------------------------------------

// Opens a regular file to write it in place (a log appended to, a working
// copy, a journal, a file read and written), as QFile::open would with
// `mode` (WriteOnly or ReadWrite, with Append, Truncate, NewOnly,
// ExistingOnly, Text; WriteOnly alone empties the file), but without
// waiting and never through anything but a regular file: a folder, a pipe,
// a socket or a device standing there, or a link leading to one, nowhere or
// round in a loop, is refused and left as it is. A link to a regular file
// is written through when `followLinks`, else refused. A new file takes
// `newMode` (less the umask). The file is emptied only once it is known to
// be a regular file. The descriptor (blocking, close on exec) or -1 with
// the reason in `why`.
int OpenRegularForWriting(const QString& path, QIODevice::OpenMode mode, QString* why, bool followLinks = true,
                          mode_t newMode = 0666);
// The same, into `file` (which then owns the descriptor).
bool OpenRegularFileForWriting(const QString& path, QIODevice::OpenMode mode, QFile& file, QString* why,
                               bool followLinks = true, mode_t newMode = 0666);

// The openers above set errno after a refusal to the system error that
// stands for it (ENOENT nothing there or a link leading nowhere, EISDIR a
// folder, ENXIO a pipe, a socket or a device, ELOOP a loop or a link not
// followed, EACCES access, EEXIST for NewOnly), for callers that tell
// errors apart by it.

// Opens a folder (to list it, to remove what it holds, to flush it) at
// `path`, relative to the folder `atFolder` (AT_FDCWD: the current one);
// anything but a folder is refused by the system before it is opened, and
// a link when `followLinks` is false. The descriptor (close on exec) or -1
// with errno set.
int OpenFolderDescriptor(const char* path, int atFolder, bool followLinks);

// Makes and opens the new private file `file` names by its template (a
// name of its own in its folder, made exclusively, mode 0600): nothing that
// stands in the folder is opened, waited on or written through. False with
// the reason in `why`.
bool OpenNewTempFile(QTemporaryFile& file, QString* why = nullptr);
// Opens `file` on a new file in memory (no path, never on the disk), read
// and written.
bool OpenMemoryFile(QFile& file, const char* name);

// What the readers do with a file they refused that stands under its name
// (a special file, a folder, a link leading nowhere or round, a file this
// user may not read; never a missing one): the handler, when one is set,
// is told its path and the reason, on whatever thread read it. A program
// sets one at its start to name the files of its own folders it could not
// read; none by default.
using TRefusedReadHandler = std::function<void(const QString& path, const QString& why)>;
void SetRefusedReadHandler(TRefusedReadHandler handler);
// Tells the handler of a refused read (the openers of platform/files call
// it; a reader that refuses a file by the path rule on its own calls it too).
void TellRefusedRead(const QString& path, const QString& why);

// --- either ----------------------------------------------------------------

// Opens `file` (named already) as `mode` asks, through the openers above:
// the drop-in for QFile::open. False with the reason in `why`; the openers
// into a QFile also give it the reason as its error (errorString()). A QFile
// opened on a descriptor answers an empty fileName() and cannot be removed or
// renamed through itself: keep the name and use QFile::remove(name) & co.
bool OpenFile(QFile& file, QIODevice::OpenMode mode, QString* why = nullptr, bool followLinks = true);

// Why the folder at `folder`, or the first folder on its way that exists,
// cannot hold the files asked for: the path that is no folder named, with
// what stands there ("« /x/y » : fichier spécial (tube nommé)"); empty when
// every part that exists is a folder (a link to one included) this user
// may list. Nothing is opened.
QString FolderOnTheWayRefusal(const QString& folder);

} // namespace platform
