#pragma once
// The one opening of a SQLite database file. The path is looked at first,
// as every file the programs open (path_kind.h): a database is opened only
// where a regular file stands (or nothing, where one may be made), never a
// folder, a named pipe, a socket, a device or a link leading to one,
// nowhere or round in a loop, which SQLite's own opening would wait on or
// read without end. SQLite then opens it by a URI whose mode cannot make a
// file where none may be made ("ro", "rw"), and cannot follow a link where
// links are refused.
#include <QString>

struct sqlite3;

namespace platform {

enum class TDatabaseAccess {
    Read,      // an existing database, read only
    ReadWrite, // an existing database, read and written
    Create,    // read and written, made when missing
};

// Why the database at `path` may not be opened as asked, in French (what
// stands there, PathLookText's words; the missing-file text for one that
// may not be made); empty when it may. A regular file this user may read
// but not write may: SQLite then opens it read-only. Nothing is opened.
QString DatabaseFileRefusal(const QString& path, TDatabaseAccess access, bool followLinks = true);
// The URI SQLite opens `path` by: the absolute path, percent-encoded, and
// the mode that access asks for ("file:/x/a.fbt?mode=ro").
QString DatabaseFileUri(const QString& path, TDatabaseAccess access);
// Opens the database at `path` as asked, once the path is accepted: the
// handle, or nullptr with the reason in `why` and SQLite's result code in
// `code` (SQLITE_CANTOPEN for a path refused before any opening).
sqlite3* OpenDatabaseFile(const QString& path, TDatabaseAccess access, QString* why, int* code,
                          bool followLinks = true);

} // namespace platform
