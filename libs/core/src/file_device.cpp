/*
 * Implements QVFile, an I/O device over one C stdio stream, which m_file holds and the object
 * owns. Open turns the mode bits into an fopen-style mode string and gets the stream; reading,
 * writing and cursor calls then work on it and return 0 while no file is open. Moving a QVFile
 * hands the stream over, and Close or the destructor ends it.
 */
#include <qv/core/iodevice.h>

#include <cerrno>
#include <cstring>

#include <qv/core/filesystem.h>
#include <qv/core/open_file.h>
#include <qv/core/path.h>
#include <qv/core/utf8.h>

namespace qv::core {

QVFile::QVFile() = default;

QVFile::QVFile(QVFile&& other) noexcept : m_file(other.m_file) { other.m_file = nullptr; }

QVFile& QVFile::operator=(QVFile&& other) noexcept
{
    if (this != &other) {
        // The stream held so far must be closed before its pointer is overwritten, or it would
        // leak.
        Close();
        m_file = other.m_file;
        other.m_file = nullptr;
    }
    return *this;
}

QVFile::~QVFile() { Close(); }

QVResult QVFile::Open(const char* path, std::uint32_t mode)
{
    if (m_file)
        return QV_E_ALREADYOPEN;
    if (!path || !*path || mode == 0)
        return QV_E_INVALIDARG;
    std::string how;
    // eAppend counts only together with eWrite. Reading and writing without it gives "w+", which
    // empties an existing file.
    if ((mode & eWrite) && (mode & eAppend))
        how = (mode & eRead) ? "a+" : "a";
    else if (mode & eWrite)
        how = (mode & eRead) ? "w+" : "w";
    else if (mode & eRead)
        how = "r";
    else
        return QV_E_INVALIDARG;
    // Linux streams make no line-end translation: text and binary modes read alike.
    how += (mode & eText) ? "" : "b";
    // A path that is not valid UTF-8 becomes an empty name and fails with the ENOENT result,
    // without an attempt to open it.
    std::string name = IsValidUTF8(path) ? std::string(path) : std::string();
    for (char& c : name)
        if (c == '\\')
            c = '/';
    int err = ENOENT;
    m_file = name.empty() ? nullptr : OpenRegularStream(name.c_str(), how.c_str(), &err);
    if (!m_file)
        return errnoToQVResult(err ? err : ENOENT);
    if ((mode & eText) && (mode & eSkipBOM) && GetSize() >= 3) {
        unsigned char bom[3];
        if (std::fread(bom, 1, 3, m_file) < 3)
            return QV_E_FAIL;
        // After a match the cursor stays behind the mark, so the first read starts with the text;
        // other files go back to the start.
        if (std::memcmp(bom, "\xEF\xBB\xBF", 3) != 0)
            std::fseek(m_file, 0, SEEK_SET);
    }
    return QV_SUCCESS;
}

QVResult QVFile::Open(const QVPath& path, std::uint32_t mode)
{
    // A mode without any of these bits needs a file that already exists.
    if (!(mode & (eWrite | eCreate | eAppend)) && path.GetType() != QVPath::eFile)
        return QV_E_NOFILETOREAD;
    if (path.IsEmpty())
        return QV_E_INVALIDARG;
    return Open(path.Get(), mode);
}

QVResult QVFile::Close()
{
    if (!m_file)
        return QV_NOTHING;
    int r = std::fclose(m_file);
    // Cleared even when fclose reports an error, since the stream is gone either way.
    m_file = nullptr;
    return r == 0 ? QV_SUCCESS : QV_E_FAIL;
}

std::uint32_t QVFile::GetSize() const
{
    if (!m_file)
        return 0;
    off_t here = ::ftello(m_file);
    if (here < 0)
        return 0;
    // The size is found by seeking to the end; the old position is restored afterwards, so callers
    // keep their place.
    if (::fseeko(m_file, 0, SEEK_END) != 0)
        return 0;
    off_t size = ::ftello(m_file);
    ::fseeko(m_file, here, SEEK_SET);
    return size < 0 ? 0 : static_cast<std::uint32_t>(size);
}

std::uint32_t QVFile::MoveCursor(std::int32_t offset, eRefPos from)
{
    if (!m_file)
        return 0;
    // A plain position query spares the seek, which would clear the end-of-file state.
    if (offset == 0 && from == eCurrent) {
        off_t here = ::ftello(m_file);
        return here < 0 ? 0 : static_cast<std::uint32_t>(here);
    }
    int whence = from == eBegin ? SEEK_SET : from == eCurrent ? SEEK_CUR : SEEK_END;
    if (::fseeko(m_file, static_cast<off_t>(offset), whence) != 0)
        return 0;
    off_t here = ::ftello(m_file);
    return here < 0 ? 0 : static_cast<std::uint32_t>(here);
}

std::uint32_t QVFile::ReadBytes(void* dst, std::uint32_t count)
{
    if (!m_file || !dst || count == 0)
        return 0;
    return static_cast<std::uint32_t>(std::fread(dst, 1, count, m_file));
}

std::uint32_t QVFile::WriteBytes(const void* src, std::uint32_t count)
{
    if (!m_file || !src || count == 0)
        return 0;
    return static_cast<std::uint32_t>(std::fwrite(src, 1, count, m_file));
}

std::uint32_t QVFile::ReadLine(char* buffer, std::uint32_t size)
{
    if (!m_file || !buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    // fgets keeps the line end, so an empty line has length 1, unlike the 0 at the end of the
    // file.
    if (!std::fgets(buffer, static_cast<int>(size), m_file))
        return 0;
    return static_cast<std::uint32_t>(std::strlen(buffer));
}

std::uint32_t QVFile::ReadLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return 0;
    // A line longer than 10239 bytes arrives in pieces over several calls; only the last piece has
    // the line end.
    char buffer[10240];
    if (!std::fgets(buffer, sizeof buffer, m_file))
        return 0;
    line = buffer;
    return static_cast<std::uint32_t>(line.size());
}

} // namespace qv::core
