#pragma once
// An older record layout told as the spans of the current layout it holds, in
// file order: a field the older version lacks is a gap between two spans. A
// record of the older layout is expanded into a zeroed current record (the
// missing fields stay zero) and a current record is packed back into an older
// layout by the same spans.
#include "platform/rtl/short_string.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fer {

struct TSpan {
    int at = 0;  // offset in the current layout; negative: bytes of the older layout only, carried nowhere
    int len = 0; // bytes
    // A text of the older layout carried into a UTF-16 field of `cap`
    // characters at `at`: a length byte and single-byte characters
    // (ShortText), or single-byte characters up to a zero (CharText).
    enum Kind : std::uint8_t { Bytes, ShortText, CharText } kind = Bytes;
    int cap = 0;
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
        const std::vector<int> map = ByteMap();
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
        return FromByteMap(out, m_spans, m_current);
    }
    // The current offset of each byte of this layout: -1 for a byte carried
    // nowhere, -2 - k for a byte of the text span k.
    std::vector<int> ByteMap() const
    {
        std::vector<int> map;
        map.reserve(std::size_t(m_size));
        for (std::size_t k = 0; k < m_spans.size(); ++k) {
            const TSpan& s = m_spans[k];
            for (int i = 0; i < s.len; ++i)
                map.push_back(s.kind != TSpan::Bytes ? -2 - int(k) : s.at < 0 ? -1 : s.at + i);
        }
        return map;
    }
    // A layout from a byte map of ByteMap's form whose text bytes refer to `texts`.
    static TLayout FromByteMap(const std::vector<int>& out, const std::vector<TSpan>& texts, int currentSize)
    {
        TLayout l;
        l.m_current = currentSize;
        l.m_size = int(out.size());
        for (std::size_t i = 0; i < out.size();) {
            std::size_t j = i + 1;
            if (out[i] <= -2) {
                while (j < out.size() && out[j] == out[i])
                    ++j;
                TSpan t = texts[std::size_t(-2 - out[i])];
                t.len = int(j - i);
                l.m_spans.push_back(t);
            } else {
                while (j < out.size() && (out[i] < 0 ? out[j] == -1 : out[j] == out[i] + int(j - i)))
                    ++j;
                l.m_spans.push_back({out[i] < 0 ? -1 : out[i], int(j - i)});
            }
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
            if (s.kind != TSpan::Bytes) {
                if (n == s.len)
                    PutText(out + s.at, s.cap,
                            s.kind == TSpan::ShortText ? platform::readShortString(old.constData() + pos, s.len - 1)
                                                       : platform::readCharArray(old.constData() + pos, s.len));
            } else if (n > 0 && s.at >= 0) {
                std::memcpy(out + s.at, old.constData() + pos, std::size_t(n));
            }
            pos += s.len;
        }
    }
    QByteArray Pack(const void* current) const
    {
        QByteArray out(m_size, '\0');
        const auto* in = static_cast<const std::uint8_t*>(current);
        int pos = 0;
        for (const TSpan& s : m_spans) {
            if (s.kind == TSpan::ShortText)
                platform::writeShortString(out.data() + pos, s.len - 1, GetText(in + s.at, s.cap));
            else if (s.kind == TSpan::CharText)
                platform::writeCharArray(out.data() + pos, s.len, GetText(in + s.at, s.cap));
            else if (s.at >= 0)
                std::memcpy(out.data() + pos, in + s.at, std::size_t(s.len));
            pos += s.len;
        }
        return out;
    }
    // The UTF-16 text of `cap` characters at `field`, up to its first zero.
    static QString GetText(const std::uint8_t* field, int cap)
    {
        QString t;
        for (int i = 0; i < cap; ++i) {
            const char16_t c = char16_t(field[2 * i] | (field[2 * i + 1] << 8));
            if (c == 0)
                break;
            t.append(QChar(c));
        }
        return t;
    }
    // At most `cap` characters of `text` at `field`, a zero behind them when
    // they are fewer; nothing is written behind the field.
    static void PutText(std::uint8_t* field, int cap, const QString& text)
    {
        const int n = std::min<int>(int(text.size()), cap);
        for (int i = 0; i < n; ++i) {
            const char16_t c = text.at(i).unicode();
            field[2 * i] = std::uint8_t(c & 0xFF);
            field[2 * i + 1] = std::uint8_t(c >> 8);
        }
        if (n < cap)
            field[2 * n] = field[2 * n + 1] = 0;
    }

private:
    std::vector<TSpan> m_spans;
    int m_size = 0;
    int m_current = 0;
};

// The record layouts of one version of the project file.
struct TVersionLayout {
    TLayout infos, prefs, optCalc, source, hv, cir, tab, kan, chem, indice, asi;
    TLayout print; // the print-parameters chunk; empty: laid out as today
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
