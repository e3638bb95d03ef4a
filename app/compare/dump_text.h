#pragma once
// The bytes of a dump or difference file as they go to disk: code page 1252,
// built in one buffer (integers written as QString::number writes them, the
// texts encoded unit by unit, '?' for a unit without a cp1252 form), and
// written through a temporary file renamed over the target.
#include "records/text_fields.h"

#include <QString>
#include <QStringView>
#include <cstring>
#include <string>
#include <string_view>

namespace fer {

class TDumpText {
public:
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    void clear() { m_bytes.clear(); }

    void ascii(std::string_view text) { m_bytes.append(text); }
    void put(char c) { m_bytes.push_back(c); }
    void text(QStringView text);
    void number(long long value);
    // A stored text up to its terminator, without building a QString.
    template <std::size_t N>
    void field(const WideText<N>& f)
    {
        char16_t units[N];
        std::memcpy(units, f.chars, sizeof units);
        text(QStringView(units, qsizetype(f.length())));
    }
    void endLine() { m_bytes.append("\r\n", 2); }

    const std::string& bytes() const { return m_bytes; }
    // False when the file could not be written (the target is then left as it was).
    bool writeTo(const QString& path) const;

private:
    std::string m_bytes;
};

} // namespace fer
