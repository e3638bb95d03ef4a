#pragma once
// The lines of one dump section as they are appended: "key=value", each value
// in the form its field's type gives (integers and enumerations as decimal
// numbers, Booleans as 0 or 1, Single and Double in the general format of 15
// significant digits with ".", wide texts up to their terminator). In keys-only
// mode, lines before `from` are skipped and the rest are written as "key=":
// so a section cut short by a failure keeps the line count of its partner.
#include "compare/dump_text.h"
#include "records/certify.h"
#include "records/packed_types.h"
#include "records/text_fields.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace fer {

class TSectionLines {
public:
    TSectionLines(TDumpText& out, const TCertify& version)
        : m_out(out), m_version(version), m_completedEnd(out.bytes().size())
    {
    }

    // The keys of the lines from `from` on, without values.
    void KeysOnlyFrom(int from)
    {
        m_keysOnly = true;
        m_from = from;
        m_line = 0;
    }
    bool KeysOnly() const { return m_keysOnly; }
    // Lines completed so far, and the end of the last completed one: a
    // failure inside a line cuts the dump back to it.
    int Completed() const { return m_completed; }
    std::size_t CompletedEnd() const { return m_completedEnd; }

    // The project's version as opened is X.Y or later / X.Y.Z or later.
    bool FromVersion(int version, int revision) const
    {
        return m_version.Version > version || (m_version.Version == version && m_version.Revision >= revision);
    }
    bool FromIndex(int version, int revision, int index) const
    {
        return m_version.Version > version || (m_version.Version == version && m_version.Revision > revision) ||
               (m_version.Version == version && m_version.Revision == revision && m_version.Indice >= index);
    }

    template <class T>
    void P(std::string_view key, const T& value)
    {
        // A number's line is made whole, then appended at once.
        if constexpr (std::is_same_v<T, Bool8> || std::is_floating_point_v<T> || std::is_enum_v<T> ||
                      std::is_integral_v<T>) {
            char line[96];
            if (!m_keysOnly && key.size() + 1 + TDumpText::kRealRoom + 2 <= sizeof line) {
                char* const start = line;
                char* to = TDumpText::asciiAt(start, key);
                *to++ = '=';
                if constexpr (std::is_same_v<T, Bool8>)
                    *to++ = value ? '1' : '0';
                else if constexpr (std::is_floating_point_v<T>)
                    to = TDumpText::realAt(to, double(value));
                else if constexpr (std::is_enum_v<T>)
                    to = TDumpText::numberAt(to, static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
                else
                    to = TDumpText::numberAt(to, static_cast<long long>(value));
                if (to) {
                    *to++ = '\r';
                    *to++ = '\n';
                    m_out.ascii(std::string_view(start, std::size_t(to - start)));
                    ++m_completed;
                    m_completedEnd = m_out.bytes().size();
                    return;
                }
                // A real that takes the program's float text: written below.
            }
        }
        if (!Begin(key))
            return;
        if constexpr (std::is_same_v<T, Bool8>)
            m_out.put(value ? '1' : '0');
        else if constexpr (std::is_floating_point_v<T>)
            m_out.real(double(value));
        else if constexpr (std::is_enum_v<T>)
            m_out.number(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
        else if constexpr (std::is_integral_v<T>)
            m_out.number(static_cast<long long>(value));
        else
            m_out.field(value);
        End();
    }
    void Text(std::string_view key, std::string_view ascii)
    {
        if (!Begin(key))
            return;
        m_out.ascii(ascii);
        End();
    }
    // A line whose value is written by `write` (given the dump text).
    template <class F>
    void Custom(std::string_view key, F&& write)
    {
        if (!Begin(key))
            return;
        write(m_out);
        End();
    }

private:
    // False when the line is skipped or carries no value.
    bool Begin(std::string_view key)
    {
        if (m_keysOnly && m_line++ < m_from)
            return false;
        m_out.ascii(key);
        m_out.put('=');
        if (m_keysOnly) {
            m_out.endLine();
            return false;
        }
        return true;
    }
    void End()
    {
        m_out.endLine();
        ++m_completed;
        m_completedEnd = m_out.bytes().size();
    }

    TDumpText& m_out;
    const TCertify& m_version;
    bool m_keysOnly = false;
    int m_from = 0;
    int m_line = 0;
    int m_completed = 0;
    std::size_t m_completedEnd;
};

} // namespace fer
