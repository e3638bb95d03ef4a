#pragma once
// File-system questions and changes. Paths are UTF-8 with forward slashes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

struct FileEntity {
    void* userData;
    const char* path;    // full path with slashes; valid during the callback only
    std::uint32_t flags; // bit 0 directory, bit 1 hidden
    std::uint64_t size;  // 0 for a directory
};

enum eListFlags : std::uint32_t {
    eListFiles = 0x1,
    eListDirectories = 0x2,
    eListHiddenDirectories = 0x10,
    eListHiddenFiles = 0x20,
    eListRecursive = 0x400,
    eListAbsolute = 0x800,
};

using FileEntityCallback = std::function<bool(const FileEntity*)>;

QV_CORE_API QVResult GetProcessDirectory(std::string& out);
QV_CORE_API QVResult GetCoreDirectory(std::string& out);
QV_CORE_API QVResult GetTempDirectory(std::string& out);

QV_CORE_API QVResult FileExists(const char* path);
QV_CORE_API QVResult DirectoryExists(const char* path);
QV_CORE_API QVResult GetFileSize(const char* path, std::uint64_t& size);

QV_CORE_API QVResult CreateDirectories(const char* path);
QV_CORE_API QVResult DeleteDirectory(const char* path);
QV_CORE_API QVResult DeleteFileW(const char* path);
QV_CORE_API QVResult RenameFile(const char* from, const char* to);

QV_CORE_API std::uint32_t ListDirectory(const char* folder, const char* pattern, std::uint32_t flags,
                                        std::vector<std::string>* out);
QV_CORE_API std::uint32_t ScanDirectory(const char* folder, const char* pattern, std::uint32_t flags,
                                        const FileEntityCallback& callback, void* userData);

QV_CORE_API QVResult ReadUTF8File(const char* path, std::string& out);
QV_CORE_API QVResult WriteUTF8File(const char* path, const char* text, bool append);

} // namespace qv::core
