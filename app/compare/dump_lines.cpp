#include "compare/dump_lines.h"

#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/text_encoding.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fer {

namespace {

// Whether the bytes begin with a byte-order mark, which readTextFile's
// decoding follows.
bool byteOrderMark(std::string_view bytes)
{
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    return starts("\xEF\xBB\xBF") || starts("\xFF\xFE") || starts("\xFE\xFF");
}

// Whether the first byte from 0x80 on of `bytes` cannot begin a UTF-8
// sequence (1), can (0), or `bytes` have none (-1).
int firstHighByteIsNoUtf8(std::string_view bytes)
{
    for (const char b : bytes) {
        const unsigned char c = static_cast<unsigned char>(b);
        if (c < 0x80)
            continue;
        const bool lead = ((c & 0xE0) == 0xC0 && c >= 0xC2) || (c & 0xF0) == 0xE0 || ((c & 0xF8) == 0xF0 && c <= 0xF4);
        return lead ? 0 : 1;
    }
    return -1;
}

// Whether readTextFile's decoding gives these bytes as code page 1252,
// told without reading them all: no byte-order mark, and the first byte
// from 0x80 on (if any) cannot begin a UTF-8 sequence, so that the bytes
// are no valid UTF-8. False also when that is not sure (the caller then
// decodes the file the general way). ASCII only is valid UTF-8 without a
// character of two bytes or more: true.
bool surelyCp1252(std::string_view bytes)
{
    return !byteOrderMark(bytes) && firstHighByteIsNoUtf8(bytes) != 0;
}

// Splits the decoded text of a file into its lines.
QStringList splitDecoded(const QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const stop = begin + text.size();
    QStringList lines;
    lines.reserve(text.size() / 16 + 1);
    for (const QChar* from = begin;;) {
        const QChar* end = from;
        while (end != stop && *end != u'\n')
            ++end;
        const qsizetype length = end - from - (end != from && end[-1] == u'\r' ? 1 : 0);
        lines << QString(from, length);
        if (end == stop)
            break;
        from = end + 1;
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Whether the code page 1252 bytes read as `text`.
bool sameCp1252(const char* from, std::size_t length, const QString& text)
{
    if (std::size_t(text.size()) != length)
        return false;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    std::size_t i = 0;
#if defined(__SSE2__)
    // Eight ASCII bytes at a time against eight units.
    for (; i + 8 <= length; i += 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(bytes) != 0)
            break;
        const __m128i read = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
        const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(read, held)) != 0xFFFF)
            return false;
    }
#endif
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(from[i]);
        if (units[i] != (c < 0x80 ? char16_t(c) : platform::cp1252ToUnicode(c)))
            return false;
    }
    return true;
}

// One line of code page 1252 bytes as text.
QString cp1252Line(const char* from, std::size_t length)
{
    QString line(qsizetype(length), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(line.data());
    std::size_t i = 0;
#if defined(__SSE2__)
    // Eight ASCII bytes at a time, each its own unit.
    for (; i + 8 <= length; i += 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(bytes) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    }
#endif
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(from[i]);
        to[i] = c < 0x80 ? char16_t(c) : platform::cp1252ToUnicode(c);
    }
    return line;
}

// The lines of the bytes; a line that reads as the line of `like` at the
// same place shares its text.
QStringList splitCp1252(std::string_view bytes, const QStringList* like)
{
    QStringList lines;
    lines.reserve(like ? like->size() : qsizetype(bytes.size() / 16 + 1));
    const char* const stop = bytes.data() + bytes.size();
    for (const char* from = bytes.data();;) {
        const void* found = from == stop ? nullptr : std::memchr(from, '\n', std::size_t(stop - from));
        const char* const end = found ? static_cast<const char*>(found) : stop;
        const std::size_t length = std::size_t(end - from) - (end != from && end[-1] == '\r' ? 1 : 0);
        const qsizetype at = lines.size();
        if (like && at < like->size() && sameCp1252(from, length, like->at(at)))
            lines << like->at(at);
        else
            lines << cp1252Line(from, length);
        if (end == stop)
            break;
        from = end + 1;
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The length of a line of `length` bytes without its final "\r".
std::size_t withoutReturn(const char* from, std::size_t length)
{
    return length != 0 && from[length - 1] == '\r' ? length - 1 : length;
}

// Blocks of this size are read from a file.
constexpr qint64 kBlock = qint64(1) << 20;

} // namespace

QString Cp1252Line(std::string_view bytes) { return cp1252Line(bytes.data(), bytes.size()); }

QStringList ReadDumpLines(const QString& path, bool& read, const QStringList* like)
{
    read = false;
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return {};
    read = true;
    const QByteArray content = f.readAll();
    const std::string_view bytes(content.constData(), std::size_t(content.size()));
    if (surelyCp1252(bytes))
        return splitCp1252(bytes, like);
    return splitDecoded(platform::decodeText(content));
}

bool TDumpLineReader::Open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!platform::OpenFile(m_file, QIODevice::ReadOnly))
        return false;
    // The file's encoding from its start and its first byte from 0x80 on,
    // read block by block and let go.
    int verdict = -1;
    bool first = true;
    for (std::string block; verdict < 0;) {
        block.resize(std::size_t(kBlock));
        const qint64 got = m_file.read(block.data(), kBlock);
        if (got <= 0)
            break;
        block.resize(std::size_t(got));
        if (first && byteOrderMark(block)) {
            verdict = 0;
            break;
        }
        first = false;
        verdict = firstHighByteIsNoUtf8(block);
    }
    if (verdict == 0) {
        bool read = false;
        m_file.close();
        m_lines = ReadDumpLines(path, read);
        m_whole = true;
        return read;
    }
    return m_file.seek(0);
}

bool TDumpLineReader::fill()
{
    if (m_end)
        return false;
    m_block.erase(0, m_at);
    m_at = 0;
    const std::size_t kept = m_block.size();
    m_block.resize(kept + std::size_t(kBlock));
    const qint64 got = m_file.read(m_block.data() + kept, kBlock);
    m_block.resize(kept + std::size_t(std::max<qint64>(got, 0)));
    m_end = got <= 0;
    return !m_end;
}

bool TDumpLineReader::Next(QString& line)
{
    if (m_whole) {
        if (m_next >= m_lines.size())
            return false;
        line = m_lines.at(m_next++);
        return true;
    }
    std::string_view bytes;
    if (!NextBytes(bytes))
        return false;
    line = cp1252Line(bytes.data(), bytes.size());
    return true;
}

bool TDumpLineReader::NextBytes(std::string_view& line)
{
    if (m_whole)
        return false;
    for (;;) {
        const char* const from = m_block.data() + m_at;
        const std::size_t left = m_block.size() - m_at;
        if (const void* found = left == 0 ? nullptr : std::memchr(from, '\n', left)) {
            const std::size_t length = std::size_t(static_cast<const char*>(found) - from);
            line = std::string_view(from, withoutReturn(from, length));
            m_at += length + 1;
            return true;
        }
        if (fill())
            continue;
        // The text after the last "\n", unless empty.
        const char* const rest = m_block.data() + m_at;
        const std::size_t length = withoutReturn(rest, m_block.size() - m_at);
        m_at = m_block.size();
        if (length == 0)
            return false;
        line = std::string_view(rest, length);
        return true;
    }
}

} // namespace fer
