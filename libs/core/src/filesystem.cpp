/*
 * Answers questions about folders and files and changes them on Linux, behind calls that give back
 * QVResult codes or counts. A path handed in is checked for valid UTF-8 first, and its backslashes
 * become slashes before the system sees it. Both directory walks, the one that collects names and
 * the one that reports to a callback, run through the same recursive Lister, set up differently.
 * Text files are read and written through the regular-file openers of open_file.h. The functions
 * keep no state between calls.
 */
#include <qv/core/filesystem.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <qv/core/open_file.h>
#include <qv/core/utf8.h>

namespace fs = std::filesystem;

namespace qv::core {

namespace {

std::string Slashed(std::string text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// Gives a folder back without trailing slashes: "/tmp//" becomes "/tmp", while "/" stays, because
// the last remaining character is kept. An empty folder yields QV_NOTHING.
QVResult FolderResult(const std::string& folder, std::string& out)
{
    out = folder;
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out.empty() ? QV_NOTHING : QV_SUCCESS;
}

bool IsHidden(const char* name) { return name[0] == '.'; }

struct Lister {
    // Matched by fnmatch against the full path of files, not of folders, ignoring case. Without
    // FNM_PATHNAME a star also crosses slashes, so "*.txt" matches "/data/a/B.TXT" while "b.txt"
    // does not. Null or empty accepts every file.
    const char* pattern;
    std::uint32_t flags;
    // True reports to the callback and filters hidden entries by the flags; false appends to out
    // and lets hidden entries through.
    bool scan;
    std::vector<std::string>* out;
    const FileEntityCallback* callback;
    void* userData;

    // Walks one folder, calls itself for subfolders and returns the number of entries reported. A
    // folder that cannot be opened counts as 0, so it does not end the walk of its parent.
    std::uint32_t Run(const std::string& folder) const
    {
        if (folder.empty())
            return 0;
        std::string base = folder;
        if (base.back() != '/' && base.back() != '\\')
            base.push_back('/');
        DIR* dir = opendir(base.c_str());
        if (!dir)
            return 0;
        std::uint32_t count = 0;
        while (dirent* entry = readdir(dir)) {
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            std::string full = base + name;
            struct stat st {};
            // lstat steps in when stat fails, so a link whose target is gone is still listed, as a
            // non-directory.
            if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
                continue;
            bool isDir = S_ISDIR(st.st_mode);
            bool hidden = IsHidden(name);
            // A hidden folder skipped here is not descended into either, since the recursion comes
            // later in the same pass.
            if (scan && hidden && !(flags & (isDir ? eListHiddenDirectories : eListHiddenFiles)))
                continue;
            if (isDir) {
                if (flags & eListDirectories) {
                    // A stop leaves the loop before the entry is counted. The level above sees
                    // just a number, so its own walk goes on.
                    if (!Report(full, isDir, hidden, 0))
                        break;
                    ++count;
                }
                // The descent does not depend on eListDirectories, so a recursive listing of files
                // alone still reaches those in subfolders.
                if (flags & eListRecursive)
                    count += Run(full);
            } else if ((flags & eListFiles) &&
                       (!pattern || !*pattern || fnmatch(pattern, full.c_str(), FNM_CASEFOLD) == 0)) {
                if (!Report(full, isDir, hidden, static_cast<std::uint64_t>(st.st_size)))
                    break;
                ++count;
            }
        }
        // The stops above break out of the loop instead of returning, so the handle is closed in
        // that case too.
        closedir(dir);
        return count;
    }

    // False when the callback asks to stop this folder.
    bool Report(const std::string& full, bool isDir, bool hidden, std::uint64_t size) const
    {
        if (!scan) {
            if (out)
                out->push_back(Slashed(full));
            return true;
        }
        if (!callback || !*callback)
            return true;
        // The entity points into this string, so its path is valid only until the callback
        // returns. In its flags 1 marks a folder and 2 a hidden entry: a hidden folder carries 3,
        // with size 0.
        std::string path = Slashed(full);
        FileEntity entity{userData, path.c_str(), (isDir ? 1u : 0u) | (hidden && scan ? 2u : 0u), isDir ? 0 : size};
        return (*callback)(&entity);
    }
};

} // namespace

QVResult GetProcessDirectory(std::string& out)
{
    std::error_code ec;
    // The kernel's link names the running program, so the result does not depend on the working
    // directory or on how the program was started.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) {
        out.clear();
        return QV_E_FAIL;
    }
    return FolderResult(exe.parent_path().string(), out);
}

QVResult GetCoreDirectory(std::string& out)
{
    Dl_info info{};
    // Looks up the module that holds this very function, which is the shared library when the code
    // is linked as one and the program itself otherwise.
    if (dladdr(reinterpret_cast<void*>(&GetCoreDirectory), &info) == 0 || !info.dli_fname) {
        out.clear();
        return QV_E_FAIL;
    }
    std::error_code ec;
    fs::path lib = fs::canonical(info.dli_fname, ec);
    if (ec) {
        out.clear();
        return QV_E_FAIL;
    }
    return FolderResult(lib.parent_path().string(), out);
}

QVResult GetTempDirectory(std::string& out)
{
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) {
        out.clear();
        return QV_E_FAIL;
    }
    return FolderResult(Slashed(tmp.string()), out);
}

// Whatever is not a directory counts as a file, devices and pipes included. stat follows links, so
// a link to a folder is not a file and a link without a target is not found.
QVResult FileExists(const char* path)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    struct stat st {};
    if (*path && stat(Slashed(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        return QV_YES;
    return QV_E_NOTFOUND;
}

QVResult DirectoryExists(const char* path)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    struct stat st {};
    if (*path && stat(Slashed(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return QV_YES;
    return QV_E_NOTADIRECTORY;
}

// Stricter than FileExists, as a regular file is required. On failure size keeps its former value.
QVResult GetFileSize(const char* path, std::uint64_t& size)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    struct stat st {};
    if (*path && stat(Slashed(path).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        size = static_cast<std::uint64_t>(st.st_size);
        return QV_SUCCESS;
    }
    return QV_E_NOTFOUND;
}

QVResult CreateDirectories(const char* path)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    if (DirectoryExists(path) == QV_YES)
        return QV_NOTHING;
    std::error_code ec;
    fs::create_directories(Slashed(path), ec);
    // The folder is looked up again, so success means that it is really there and not just that no
    // error was reported.
    return ec || DirectoryExists(path) != QV_YES ? QV_E_FAIL : QV_SUCCESS;
}

QVResult DeleteDirectory(const char* path)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    std::string p = Slashed(path);
    std::error_code ec;
    if (p.empty() || !fs::exists(fs::symlink_status(p, ec)))
        return QV_E_NOTADIRECTORY;
    // remove_all removes links themselves and does not follow them, so a folder linked from inside
    // the tree keeps its contents.
    fs::remove_all(p, ec);
    if (!ec)
        return QV_SUCCESS;
    switch (ec.value()) {
    case ENOENT:
    case ENOTDIR: return QV_E_NOTADIRECTORY;
    case EACCES:
    case EPERM:
    case EBUSY:
    case ENOTEMPTY: return QV_E_DIRINUSE;
    case ENOMEM: return QV_E_OUTOFMEMORY;
    case EINVAL: return QV_E_INVALIDARG;
    default: return QV_E_FAIL;
    }
}

// A path that FileExists does not accept gives QV_NOTHING, so deleting a file twice is no error.
QVResult DeleteFileW(const char* path)
{
    if (FileExists(path) != QV_YES)
        return QV_NOTHING;
    return ::unlink(Slashed(path).c_str()) == 0 ? QV_SUCCESS : QV_E_DELETEFAILED;
}

namespace {

// Copies a regular file over a regular file or nothing (both opened through
// the one opening: no special file is read or written through).
bool CopyRegularFile(const std::string& from, const std::string& to)
{
    int error = 0;
    const int in = OpenRegularFile(from.c_str(), O_RDONLY, &error);
    if (in < 0)
        return false;
    const int out = OpenRegularFile(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, &error);
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // write may take less than it was given. If it takes 4096 of 65536 bytes, done becomes
        // 4096 and the next round offers the remaining 61440.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    ::close(in);
    // Some file systems report a failed write only on close, so its result decides too.
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    return ok;
}

// What a text file read whole may hold at most (the libraries' texts are a
// few kilobytes: a locale's table, a settings text).
constexpr std::size_t kMaxTextFile = 64u * 1024 * 1024;

} // namespace

QVResult RenameFile(const char* from, const char* to)
{
    if (FileExists(from) != QV_YES)
        return QV_E_NOTFOUND;
    if (!IsValidUTF8(to) || !*to)
        return QV_E_INVALIDUTF8;
    std::string src = Slashed(from), dst = Slashed(to);
    if (std::rename(src.c_str(), dst.c_str()) == 0)
        return QV_SUCCESS;
    // errno still belongs to rename here; a call put in between could overwrite it.
    if (errno != EXDEV)
        return QV_E_FAIL;
    // Across file systems: copy, then remove the source.
    if (!CopyRegularFile(src, dst))
        return QV_E_FAIL;
    std::error_code ec;
    // The source goes last, so a failed copy leaves it in place.
    fs::remove(src, ec);
    return ec ? QV_E_FAIL : QV_SUCCESS;
}

std::uint32_t ListDirectory(const char* folder, const char* pattern, std::uint32_t flags, std::vector<std::string>* out)
{
    if (!IsValidUTF8(folder) || (pattern && !IsValidUTF8(pattern)))
        return 0;
    Lister lister{pattern, flags, false, out, nullptr, nullptr};
    return lister.Run(Slashed(folder));
}

std::uint32_t ScanDirectory(const char* folder, const char* pattern, std::uint32_t flags,
                            const FileEntityCallback& callback, void* userData)
{
    if (!IsValidUTF8(folder) || (pattern && !IsValidUTF8(pattern)))
        return 0;
    std::string start = Slashed(folder);
    if (start.empty())
        return 0;
    // Done before the walk, because the reported paths are built by appending names to this start
    // folder.
    if (flags & eListAbsolute) {
        std::error_code ec;
        fs::path abs = fs::absolute(start, ec);
        if (ec)
            return 0;
        start = Slashed(abs.string());
    }
    Lister lister{pattern, flags, true, nullptr, &callback, userData};
    return lister.Run(start);
}

QVResult ReadUTF8File(const char* path, std::string& out)
{
    if (!IsValidUTF8(path))
        return QV_E_INVALIDUTF8;
    if (FileExists(path) != QV_YES)
        return QV_E_NOTFOUND;
    std::string content;
    int error = 0;
    if (!ReadRegularFile(Slashed(path).c_str(), kMaxTextFile, content, &error)) {
        out.clear();
        return errnoToQVResult(error);
    }
    if (content.empty()) {
        out.clear();
        return QV_NOTHING;
    }
    // The byte order mark that WriteUTF8File puts in front is not part of the text. A file holding
    // nothing else ends as empty, with QV_NOTHING.
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0)
        content.erase(0, 3);
    out = std::move(content);
    if (out.empty())
        return QV_NOTHING;
    // On QV_E_INVALIDUTF8 out still holds the bytes read, so the result must be checked before the
    // text is used.
    return IsValidUTF8(std::string_view(out)) ? QV_SUCCESS : QV_E_INVALIDUTF8;
}

QVResult WriteUTF8File(const char* path, const char* text, bool append)
{
    if (!IsValidUTF8(path) || !IsValidUTF8(text))
        return QV_E_INVALIDUTF8;
    if (!*path)
        return QV_E_INVALIDARG;
    int error = 0;
    std::FILE* file = OpenRegularStream(Slashed(path).c_str(), append ? "ab" : "wb", &error);
    if (!file)
        return errnoToQVResult(error);
    QVResult result = QV_SUCCESS;
    std::size_t len = std::strlen(text);
    // The mark belongs at the start of a file, so appended text goes without it, even when the
    // append creates the file.
    if (!append && std::fwrite("\xEF\xBB\xBF", 1, 3, file) != 3)
        result = QV_E_FAIL;
    if (result == QV_SUCCESS && len && std::fwrite(text, 1, len, file) != len)
        result = QV_E_FAIL;
    // Buffered bytes may reach the file only now, so a full disk can first show up here.
    if (std::fclose(file) != 0 && result == QV_SUCCESS)
        result = QV_E_FAIL;
    return result;
}

} // namespace qv::core
