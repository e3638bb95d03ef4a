#pragma once
// The one place where the libraries open a file by its name (they do not
// link the platform, whose platform/files holds the same rule for the
// programs). The path is looked at first, without opening it; the file is
// then opened without waiting (non-blocking, no controlling terminal,
// closed on exec), looked at again, and refused unless it is a regular
// file: a named pipe, a socket, a device, a folder, a link leading nowhere
// or round in a loop is never waited on, never read without end and never
// written through. A file is emptied only once it is known to be regular.
// Whole reads are bounded by what the file may hold.
#include <cstddef>
#include <cstdio>
#include <string>

#include <sys/types.h>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

// Opens a regular file as open(2) would with `flags` (O_RDONLY, O_WRONLY or
// O_RDWR, with O_CREAT, O_TRUNC, O_APPEND, O_EXCL, O_NOFOLLOW as wanted):
// the descriptor (blocking, close on exec), or -1 with the system error in
// `*error` (ENXIO for a pipe, a socket or a device, EISDIR for a folder,
// ELOOP for a loop, ENOENT for a link leading nowhere).
QV_CORE_API int OpenRegularFile(const char* path, int flags, int* error, mode_t newMode = 0666);
// The same as a stream, with fopen's modes ("r", "rb", "w", "a+", ...).
QV_CORE_API std::FILE* OpenRegularStream(const char* path, const char* how, int* error);
// Reads a whole regular file of at most `maxBytes` into `out` (EFBIG for a
// longer one).
QV_CORE_API bool ReadRegularFile(const char* path, std::size_t maxBytes, std::string& out, int* error);

} // namespace qv::core
