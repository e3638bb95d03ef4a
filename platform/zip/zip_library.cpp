/*
 * Defines libzip's own C functions, so code that includes zip.h calls these forwarders rather than
 * the library directly. Each forwarder finds its namesake with dlsym in a handle opened by dlopen,
 * keeps the pointer in a function-local static and passes its arguments through unchanged. The
 * handle and the pointers are settled once per process, so a failed load or lookup is remembered
 * and not tried again. With a null pointer, a forwarder gives a failure value, fills in a plain
 * state itself, or does nothing.
 */
#include "platform/zip/zip_library.h"

#include <zip.h>

#include <dlfcn.h>

#include <cstring>

#ifndef FERLAN_LIBZIP_SONAME
#error "FERLAN_LIBZIP_SONAME names the zip library to load"
#endif

namespace platform {

namespace {

// The static is initialised once even when threads race to the first call. The handle is never
// closed here, which keeps the function pointers held by the forwarders valid until the program
// ends.
void* ZipLibrary()
{
    // Local: its names stay out of the process's global scope.
    // file-open: a system library by its soname, found by the loader in the system's folders
    static void* const library = dlopen(FERLAN_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    return library;
}

// Null means either that the library did not load or that it lacks this name, so a forwarder needs
// one test for both. F must be the function's exact pointer type, as nothing checks the cast.
template <typename F>
F Real(const char* name)
{
    void* const library = ZipLibrary();
    // The lookup goes through the library's handle, because a search of the global scope could
    // find the forwarder of the same name and make it call itself.
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// Serves the functions that report through a zip_error_t; a null `error` is accepted. No message
// is allocated, so nothing has to be released later.
void SetUnavailable(zip_error_t* error)
{
    if (error) {
        error->zip_err = ZIP_ER_INTERNAL;
        error->sys_err = 0;
        error->str = nullptr;
    }
}

} // namespace

// True says the library was opened, not that every function was found in it; each forwarder still
// tests its own pointer.
bool ZipLibraryAvailable()
{
    return ZipLibrary() != nullptr;
}

} // namespace platform

// Each function takes the library's own once and calls it; `failed` is what
// the function gives while the library cannot be loaded.
#define FERLAN_ZIP_REAL(name) static const auto real = platform::Real<decltype(&::name)>(#name)

extern "C" {

int zip_close(zip_t* archive)
{
    // Expands to a static `real` of type decltype(&::zip_close), looked up as "zip_close", so the
    // signature follows the declaration in zip.h.
    FERLAN_ZIP_REAL(zip_close);
    return real ? real(archive) : -1;
}

void zip_discard(zip_t* archive)
{
    FERLAN_ZIP_REAL(zip_discard);
    if (real)
        real(archive);
}

void zip_error_init(zip_error_t* error)
{
    FERLAN_ZIP_REAL(zip_error_init);
    if (real) {
        real(error);
    } else {
        // Callers read these fields after other calls, so they must hold defined values even
        // without the library.
        error->zip_err = ZIP_ER_OK;
        error->sys_err = 0;
        error->str = nullptr;
    }
}

void zip_error_fini(zip_error_t* error)
{
    FERLAN_ZIP_REAL(zip_error_fini);
    if (real)
        real(error);
}

int zip_fclose(zip_file_t* file)
{
    FERLAN_ZIP_REAL(zip_fclose);
    return real ? real(file) : -1;
}

zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags)
{
    FERLAN_ZIP_REAL(zip_file_add);
    // libzip takes over the source only when the add succeeds, so after -1 the caller still has to
    // free it.
    return real ? real(archive, name, source, flags) : -1;
}

int zip_file_get_external_attributes(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t* system,
                                     zip_uint32_t* attributes)
{
    FERLAN_ZIP_REAL(zip_file_get_external_attributes);
    return real ? real(archive, index, flags, system, attributes) : -1;
}

int zip_file_set_external_attributes(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t system,
                                     zip_uint32_t attributes)
{
    FERLAN_ZIP_REAL(zip_file_set_external_attributes);
    return real ? real(archive, index, flags, system, attributes) : -1;
}

zip_file_t* zip_fopen(zip_t* archive, const char* name, zip_flags_t flags)
{
    FERLAN_ZIP_REAL(zip_fopen);
    return real ? real(archive, name, flags) : nullptr;
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    FERLAN_ZIP_REAL(zip_fopen_index);
    return real ? real(archive, index, flags) : nullptr;
}

zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t size)
{
    FERLAN_ZIP_REAL(zip_fread);
    // The failure value is -1 because 0 would read as the end of the entry.
    return real ? real(file, buffer, size) : -1;
}

const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    FERLAN_ZIP_REAL(zip_get_name);
    return real ? real(archive, index, flags) : nullptr;
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags)
{
    FERLAN_ZIP_REAL(zip_get_num_entries);
    // A result of 0 would pass for an empty archive, hence -1.
    return real ? real(archive, flags) : -1;
}

zip_t* zip_open(const char* path, int flags, int* error)
{
    FERLAN_ZIP_REAL(zip_open);
    if (real)
        return real(path, flags, error);
    if (error)
        *error = ZIP_ER_INTERNAL;
    return nullptr;
}

zip_t* zip_fdopen(int fd, int flags, int* error)
{
    FERLAN_ZIP_REAL(zip_fdopen);
    if (real)
        return real(fd, flags, error);
    // The code goes out through the int pointer, and the descriptor is left untouched: on this
    // path it stays open and belongs to the caller.
    if (error)
        *error = ZIP_ER_INTERNAL;
    return nullptr;
}

zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error)
{
    FERLAN_ZIP_REAL(zip_open_from_source);
    if (real)
        return real(source, flags, error);
    platform::SetUnavailable(error);
    return nullptr;
}

zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t size, int freeWhenDone)
{
    FERLAN_ZIP_REAL(zip_source_buffer);
    // On the null path `data` is not freed, even when freeWhenDone is set.
    return real ? real(archive, data, size, freeWhenDone) : nullptr;
}

zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t size, int freeWhenDone, zip_error_t* error)
{
    FERLAN_ZIP_REAL(zip_source_buffer_create);
    if (real)
        return real(data, size, freeWhenDone, error);
    platform::SetUnavailable(error);
    return nullptr;
}

int zip_source_close(zip_source_t* source)
{
    FERLAN_ZIP_REAL(zip_source_close);
    return real ? real(source) : -1;
}

void zip_source_free(zip_source_t* source)
{
    FERLAN_ZIP_REAL(zip_source_free);
    if (real)
        real(source);
}

void zip_source_keep(zip_source_t* source)
{
    FERLAN_ZIP_REAL(zip_source_keep);
    if (real)
        real(source);
}

int zip_source_open(zip_source_t* source)
{
    FERLAN_ZIP_REAL(zip_source_open);
    return real ? real(source) : -1;
}

zip_int64_t zip_source_read(zip_source_t* source, void* buffer, zip_uint64_t size)
{
    FERLAN_ZIP_REAL(zip_source_read);
    return real ? real(source, buffer, size) : -1;
}

int zip_source_seek(zip_source_t* source, zip_int64_t offset, int whence)
{
    FERLAN_ZIP_REAL(zip_source_seek);
    return real ? real(source, offset, whence) : -1;
}

zip_int64_t zip_source_tell(zip_source_t* source)
{
    FERLAN_ZIP_REAL(zip_source_tell);
    return real ? real(source) : -1;
}

int zip_stat(zip_t* archive, const char* name, zip_flags_t flags, zip_stat_t* stat)
{
    FERLAN_ZIP_REAL(zip_stat);
    return real ? real(archive, name, flags, stat) : -1;
}

int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat)
{
    FERLAN_ZIP_REAL(zip_stat_index);
    return real ? real(archive, index, flags, stat) : -1;
}

void zip_stat_init(zip_stat_t* stat)
{
    FERLAN_ZIP_REAL(zip_stat_init);
    // Zeroing also clears the `valid` mask, so no field counts as filled in.
    if (real)
        real(stat);
    else
        std::memset(stat, 0, sizeof *stat);
}

const char* zip_strerror(zip_t* archive)
{
    FERLAN_ZIP_REAL(zip_strerror);
    // The fallback text is a literal and `archive` is not looked at, so a null archive left by a
    // failed open is fine here.
    return real ? real(archive) : "Internal error";
}

} // extern "C"
