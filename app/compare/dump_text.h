#pragma once
// The bytes of a dump or difference file as they go to disk: code page 1252,
// built in one buffer (integers written as QString::number writes them, the
// texts encoded unit by unit, '?' for a unit without a cp1252 form), and
// written through a temporary file renamed over the target.
#include "records/text_fields.h"

#include <QString>
#include <QStringView>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace fer {

class TDumpText {
public:
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    // Empties the bytes and forgets the kept date text (the date format may
    // change before the next dump).
    void clear()
    {
        m_bytes.clear();
        m_hasDate = false;
    }

    void ascii(std::string_view text) { m_bytes.append(text); }
    void put(char c) { m_bytes.push_back(c); }
    void text(QStringView text);
    void number(long long value);
    // A real in the general format of 15 significant digits, "." as separator.
    void real(double value);
    // The same written from `to` (room for kRealRoom bytes): the end of its
    // text, or null for a value that takes the program's float text (a 16th
    // significant digit of 5, or not finite), which real() writes.
    static char* realAt(char* to, double value);
    static constexpr std::size_t kRealRoom = 24;
    // An integer written from `to` (room for 20 bytes); the end of its digits.
    static char* numberAt(char* to, long long value) { return std::to_chars(to, to + 20, value).ptr; }
    // A date and time as the program's date text writes it (the text of the
    // last one written is kept: the dates of a dump are mostly one).
    void dateTime(double value);
    // Drops what follows the first `size` bytes.
    void truncate(std::size_t size)
    {
        if (size < m_bytes.size())
            m_bytes.resize(size);
    }
    // A stored text up to its terminator, without building a QString.
    template <std::size_t N>
    void field(const WideText<N>& f)
    {
        char16_t units[N];
        std::memcpy(units, f.chars, sizeof units);
        text(QStringView(units, qsizetype(f.length())));
    }
    void endLine() { m_bytes.append("\r\n", 2); }

    // Lines written in place: `open` gives room for `bytes` more bytes at
    // the end, written through the pointer it returns; `close` keeps the
    // bytes written up to `end`.
    char* open(std::size_t bytes)
    {
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + bytes);
        return m_bytes.data() + at;
    }
    void close(const char* end) { m_bytes.resize(std::size_t(end - m_bytes.data())); }
    static char* asciiAt(char* to, std::string_view text)
    {
        std::memcpy(to, text.data(), text.size());
        return to + text.size();
    }
    // A stored text up to its terminator, at most N bytes.
    template <std::size_t N>
    static char* fieldAt(char* to, const WideText<N>& f)
    {
        char16_t units[N];
        std::memcpy(units, f.chars, sizeof units);
        for (std::size_t i = 0; i < N && units[i] != 0; ++i)
            *to++ = cp1252Byte(units[i]);
        return to;
    }
    // The byte of one unit, '?' for a unit without a cp1252 form.
    static char cp1252Byte(char16_t unit)
    {
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
            return char(unit);
        return otherCp1252Byte(unit);
    }

    const std::string& bytes() const { return m_bytes; }
    // False when the file could not be written (the target is then left as it was).
    bool writeTo(const QString& path) const { return writeTo(path, {}); }
    // The same with `tail` after the bytes (a text kept elsewhere, not copied).
    bool writeTo(const QString& path, std::string_view tail) const { return write(path, tail, false); }
    // The same for a file that a run writes again (a difference file): whole
    // or not at all, but nothing flushed to the disk.
    bool writeReplaceable(const QString& path, std::string_view tail = {}) const { return write(path, tail, true); }

private:
    bool write(const QString& path, std::string_view tail, bool replaceable) const;
    static char otherCp1252Byte(char16_t unit);
    std::string m_bytes;
    bool m_hasDate = false;
    double m_date = 0;
    std::string m_dateText;
};

} // namespace fer
