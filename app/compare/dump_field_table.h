#pragma once
// A section's value lines as a table made once: each line's key and the
// writer of its value, read from the record through the members named when
// the table is made (nothing is looked up while a record is written), and
// the version gates after which the lines come only for projects opened as
// that version or later. One writer runs every table over its record.
#include "compare/dump_section_lines.h"

#include <QByteArray>

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fer {

namespace dumpfields {

// The value at the end of a path of members, copied out of the packed record.
template <auto First, auto... Rest, class R>
auto ValueAt(const R& record)
{
    if constexpr (sizeof...(Rest) == 0) {
        // A packed member may stand at any byte: its bytes are copied, never
        // read through a pointer of its type.
        using M = std::remove_cvref_t<decltype(record.*First)>;
        if constexpr (std::is_trivially_copyable_v<M> && std::is_default_constructible_v<M>) {
            M value;
            std::memcpy(static_cast<void*>(&value), static_cast<const void*>(std::addressof(record.*First)),
                        sizeof value);
            return value;
        } else {
            return record.*First;
        }
    } else {
        return ValueAt<Rest...>(record.*First);
    }
}

// The part of a record at a path of members (packed parts are byte-aligned).
template <auto First, auto... Rest, class R>
const auto& PartAt(const R& record)
{
    if constexpr (sizeof...(Rest) == 0)
        return record.*First;
    else
        return PartAt<Rest...>(record.*First);
}

} // namespace dumpfields

template <class R>
class TDumpFields {
public:
    using TWrite = std::function<void(TSectionLines&, std::string_view, const R&)>;

    // The value of the member at the end of `Path` (a member of R, then its members).
    template <auto... Path>
    TDumpFields& Field(const char* key)
    {
        m_lines.push_back({QByteArray(key), [](TSectionLines& w, std::string_view k, const R& r) {
                               w.P(k, dumpfields::ValueAt<Path...>(r));
                           }});
        return *this;
    }
    // The lines of `part`, read from the part of the record at `Path`, under
    // their keys followed by `suffix`.
    template <auto... Path, class P>
    TDumpFields& Part(const TDumpFields<P>& part, std::string_view suffix = {})
    {
        for (const auto& line : part.m_lines) {
            if (!line.write) {
                m_lines.push_back(line.gate(*this));
                continue;
            }
            m_lines.push_back({line.key + QByteArray(suffix.data(), qsizetype(suffix.size())),
                               [write = line.write](TSectionLines& w, std::string_view k, const R& r) {
                                   write(w, k, dumpfields::PartAt<Path...>(r));
                               }});
        }
        return *this;
    }
    // The lines after this one only for projects opened as version.revision
    // (.index) or later.
    TDumpFields& Since(int version, int revision, int index = -1)
    {
        TLine gate;
        gate.version = version;
        gate.revision = revision;
        gate.index = index;
        m_lines.push_back(std::move(gate));
        return *this;
    }

    void Write(TSectionLines& w, const R& record) const
    {
        for (const TLine& line : m_lines) {
            if (line.write)
                line.write(w, std::string_view(line.key.constData(), std::size_t(line.key.size())), record);
            else if (line.index < 0 ? !w.FromVersion(line.version, line.revision)
                                    : !w.FromIndex(line.version, line.revision, line.index))
                return;
        }
    }

private:
    template <class>
    friend class TDumpFields;

    struct TLine {
        QByteArray key;
        // None: a version gate.
        TWrite write;
        int version = 0, revision = 0, index = -1;
        template <class Other>
        typename TDumpFields<Other>::TLine gate(const TDumpFields<Other>&) const
        {
            typename TDumpFields<Other>::TLine g;
            g.version = version;
            g.revision = revision;
            g.index = index;
            return g;
        }
    };
    std::vector<TLine> m_lines;
};

} // namespace fer
