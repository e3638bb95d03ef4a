#pragma once
// An older record layout told as the spans of the current layout it holds, in
// file order: a field the older version lacks is a gap between two spans. A
// record of the older layout is expanded into a zeroed current record (the
// missing fields stay zero) and a current record is packed back into an older
// layout by the same spans.
#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fer {

struct TSpan {
    int at = 0;  // offset in the current layout; negative: bytes of the older layout only, carried nowhere
    int len = 0; // bytes
};

// An edit of a layout, at a byte offset of the layout edited: `len` bytes
// dropped there, `len` bytes inserted before that byte that the current
// layout has no field for (a wider spare area), or `len` bytes moved from
// there to before the byte at `to`.
struct TLayoutEdit {
    enum Kind { Drop, Pad, Move } kind = Drop;
    int at = 0;
    int len = 0;
    int to = 0;
};

class TLayout {
public:
    TLayout() = default;
    // The whole current record of `size` bytes.
    explicit TLayout(int size) : m_spans{{0, size}}, m_size(size), m_current(size) {}
    TLayout(std::initializer_list<TSpan> spans, int currentSize) : m_spans(spans), m_current(currentSize)
    {
        for (const TSpan& s : m_spans)
            m_size += s.len;
    }
    // The layout of an older version told by what it lacks (and pads) against this one.
    TLayout Edited(const std::vector<TLayoutEdit>& edits) const
    {
        std::vector<int> map; // current offset of each byte, -1 for a padding byte
        map.reserve(std::size_t(m_size));
        for (const TSpan& s : m_spans)
            for (int i = 0; i < s.len; ++i)
                map.push_back(s.at < 0 ? -1 : s.at + i);
        std::vector<int> out;
        out.reserve(map.size());
        for (int pos = 0; pos <= int(map.size()); ++pos) {
            bool dropped = false;
            for (const TLayoutEdit& e : edits) {
                if (e.kind == TLayoutEdit::Pad && e.at == pos)
                    out.insert(out.end(), std::size_t(e.len), -1);
                if (e.kind == TLayoutEdit::Move && e.to == pos)
                    out.insert(out.end(), map.begin() + e.at, map.begin() + e.at + e.len);
                dropped = dropped || (e.kind != TLayoutEdit::Pad && pos >= e.at && pos < e.at + e.len);
            }
            if (pos < int(map.size()) && !dropped)
                out.push_back(map[std::size_t(pos)]);
        }
        TLayout l;
        l.m_current = m_current;
        l.m_size = int(out.size());
        for (std::size_t i = 0; i < out.size();) {
            std::size_t j = i + 1;
            while (j < out.size() && (out[i] < 0 ? out[j] < 0 : out[j] == out[i] + int(j - i)))
                ++j;
            l.m_spans.push_back({out[i] < 0 ? -1 : out[i], int(j - i)});
            i = j;
        }
        return l;
    }
    int size() const { return m_size; }
    int currentSize() const { return m_current; }

    // `old` holds size() bytes (fewer: the rest reads as zero); `current` currentSize().
    void Expand(const QByteArray& old, void* current) const
    {
        auto* out = static_cast<std::uint8_t*>(current);
        std::memset(out, 0, std::size_t(m_current));
        int pos = 0;
        for (const TSpan& s : m_spans) {
            const int n = std::max(0, std::min(s.len, int(old.size()) - pos));
            if (n > 0 && s.at >= 0)
                std::memcpy(out + s.at, old.constData() + pos, std::size_t(n));
            pos += s.len;
        }
    }
    QByteArray Pack(const void* current) const
    {
        QByteArray out(m_size, '\0');
        const auto* in = static_cast<const std::uint8_t*>(current);
        int pos = 0;
        for (const TSpan& s : m_spans) {
            if (s.at >= 0)
                std::memcpy(out.data() + pos, in + s.at, std::size_t(s.len));
            pos += s.len;
        }
        return out;
    }

private:
    std::vector<TSpan> m_spans;
    int m_size = 0;
    int m_current = 0;
};

// The record layouts of one version of the project file.
struct TVersionLayout {
    TLayout infos, prefs, optCalc, source, hv, cir, tab, kan, chem, indice, asi;
    int recordSize31 = 0; // the size of the code that is never live
    // The record size of a type code (bit 7 cleared); 0 for a code of no record.
    int SizeRec(std::uint8_t code) const
    {
        code &= 0x7F;
        if (code >= 1 && code <= 12)
            return cir.size();
        switch (code) {
        case 26:
        case 28: return tab.size();
        case 27: return kan.size();
        case 31: return recordSize31;
        case 33: return chem.size();
        case 35: return indice.size();
        case 76: return asi.size();
        default: return 0;
        }
    }
};

// The layouts of the current version (5.15 records are laid out alike).
const TVersionLayout& CurrentLayout();

} // namespace fer
