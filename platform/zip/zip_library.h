#pragma once
// The zip library is loaded when the program first reads or writes an archive
// (a project archive, a spreadsheet file), not at every start: with its
// compression and crypto libraries it is a good part of what the loader maps
// and relocates before the program runs, for work most runs never do. The
// library's functions the platform calls are defined in zip_library.cpp and
// forward to the library, loaded on the first call.
namespace platform {

// Whether the zip library could be loaded (loads it when it is not yet).
// While it cannot, every zip function fails as libzip fails (a null archive,
// source or file, -1, the error "ZIP_ER_INTERNAL").
bool ZipLibraryAvailable();

} // namespace platform
