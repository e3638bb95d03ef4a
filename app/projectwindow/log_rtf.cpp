#include "projectwindow/log_rtf.h"

#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cctype>
#include <charconv>
#include <cstring>

namespace fer {

namespace {

constexpr int kTwipsPerPoint = 20;

// Copies the leading characters of [from, stop) that the log writes as they
// are (ASCII from the space on, save the backslash and the braces) to `to`,
// one byte each; their number. Eight at a time where the processor can, so
// that up to eight bytes past that number may be written: the caller's
// buffer holds room for nine bytes a character.
std::size_t PlainRun(const char16_t* from, const char16_t* stop, char* to)
{
    const char16_t* const start = from;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i space = _mm_set1_epi16(32);
    const __m128i backslash = _mm_set1_epi16('\\');
    const __m128i open = _mm_set1_epi16('{');
    const __m128i close = _mm_set1_epi16('}');
    while (stop - from >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, nonAscii), _mm_setzero_si128());
        // Signed: a unit from 0x8000 on reads as below the space, and is no ASCII anyway.
        const __m128i control = _mm_cmplt_epi16(units, space);
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, backslash),
                                             _mm_or_si128(_mm_cmpeq_epi16(units, open), _mm_cmpeq_epi16(units, close)));
        const __m128i plain = _mm_andnot_si128(_mm_or_si128(control, special), ascii);
        const unsigned mask = unsigned(_mm_movemask_epi8(plain));
        // Each unit below 128 is its own byte.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(units, units));
        if (mask != 0xFFFF) {
            const int run = __builtin_ctz(~mask) / 2;
            return std::size_t(from - start) + std::size_t(run);
        }
        from += 8;
        to += 8;
    }
#endif
    for (; from != stop; ++from) {
        const char16_t u = *from;
        if (!(u >= 32 && u < 128 && u != '\\' && u != '{' && u != '}'))
            break;
        *to++ = char(u);
    }
    return std::size_t(from - start);
}

// Writes into a buffer sized beforehand for the worst case, so that no byte
// is appended through a call that checks the room left.
class TRtfWriter {
public:
    explicit TRtfWriter(char* at) : m_at(at) {}
    char* end() const { return m_at; }

    template <std::size_t N>
    void raw(const char (&text)[N])
    {
        std::memcpy(m_at, text, N - 1);
        m_at += N - 1;
    }
    void raw(const QByteArray& bytes)
    {
        std::memcpy(m_at, bytes.constData(), size_t(bytes.size()));
        m_at += bytes.size();
    }
    void put(char c) { *m_at++ = c; }
    void number(int value)
    {
        // The line types and colours have one digit.
        if (value >= 0 && value <= 9)
            *m_at++ = char('0' + value);
        else
            m_at = std::to_chars(m_at, m_at + kNumberRoom, value).ptr;
    }

    void tabStops(const std::vector<int>& points)
    {
        for (const int p : points) {
            raw("\\tx");
            number(p * kTwipsPerPoint);
        }
    }

    void escaped(const QString& text)
    {
        const char16_t* from = reinterpret_cast<const char16_t*>(text.utf16());
        const char16_t* const stop = from + text.size();
        // The position is kept in a local: a store through a char pointer
        // could otherwise change the member, which is then read again at
        // every character.
        char* at = m_at;
        while (from != stop) {
            // Most characters of a log are plain ASCII: copied by runs.
            const std::size_t plain = PlainRun(from, stop, at);
            from += plain;
            at += plain;
            if (from == stop)
                break;
            const char16_t u = *from++;
            if (u >= 32 && u < 128 && u != '\\' && u != '{' && u != '}') {
                *at++ = char(u);
            } else if (u == '\\' || u == '{' || u == '}') {
                *at++ = '\\';
                *at++ = char(u);
            } else if (u == '\t') {
                std::memcpy(at, "\\tab ", 5);
                at += 5;
            } else if (u >= 128) {
                *at++ = '\\';
                *at++ = 'u';
                at = std::to_chars(at, at + kNumberRoom, int(int16_t(u))).ptr;
                *at++ = '?';
            }
        }
        m_at = at;
    }

    // The most a number takes ("-2147483648"), and a character ("\\u-32768?").
    static constexpr int kNumberRoom = 11;
    static constexpr int kCharRoom = 3 + 6;

private:
    char* m_at;
};

// The log's own four tab stops, written the same for every line that has them.
const QByteArray& DefaultTabStops()
{
    static const QByteArray stops = [] {
        QByteArray out(qsizetype(DefaultLogTabs().size()) * (3 + TRtfWriter::kNumberRoom), Qt::Uninitialized);
        TRtfWriter w(out.data());
        w.tabStops(DefaultLogTabs());
        out.truncate(w.end() - out.constData());
        return out;
    }();
    return stops;
}

} // namespace

const std::vector<int>& DefaultLogTabs()
{
    static const std::vector<int> tabs{130, 200, 240, 400};
    return tabs;
}

QByteArray LogLinesToRtf(const std::vector<TLogLine>& lines)
{
    static const char kHead[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n";
    // The fixed text of a line takes less than 100 bytes; its tab stops,
    // its type and its characters at most their room each.
    const QByteArray& defaultStops = DefaultTabStops();
    qsizetype size = qsizetype(sizeof kHead) + 4;
    for (const TLogLine& l : lines)
        size += 100 + TRtfWriter::kNumberRoom + qsizetype(l.tabs.size()) * (3 + TRtfWriter::kNumberRoom) +
                defaultStops.size() + l.text.size() * TRtfWriter::kCharRoom;
    QByteArray out(size, Qt::Uninitialized);
    TRtfWriter w(out.data());
    w.raw(kHead);
    for (const TLogLine& l : lines) {
        const bool bullet = l.type <= 3;
        const int colour = l.type == 0 ? 2 : l.type == 1 ? 3 : 1;
        const bool bold = l.type <= 1 || l.type >= 5;
        w.raw("\\pard");
        if (l.tabs.empty())
            w.raw(defaultStops);
        else
            w.tabStops(l.tabs);
        if (bullet)
            w.raw("\\fi-200\\li400");
        else
            w.raw("\\fi40");
        w.raw("{\\*\\ferlantype ");
        w.number(l.type);
        w.put('}');
        if (bullet)
            w.raw("{\\pntext\\'95\\tab}");
        w.raw("\\plain\\f0\\fs16\\cf");
        w.number(colour);
        if (bold)
            w.raw("\\b ");
        else
            w.put(' ');
        w.escaped(l.text);
        w.raw("\\par\r\n");
    }
    w.raw("}\r\n");
    out.truncate(w.end() - out.constData());
    return out;
}

std::vector<TLogLine> LogLinesFromRtf(const QByteArray& rtf)
{
    std::vector<TLogLine> lines;
    if (!rtf.startsWith("{\\rtf")) {
        // Plain text: one line a line.
        for (const QString& l : QString::fromUtf8(rtf).split(QStringLiteral("\n")))
            lines.push_back({QString(l).remove(QLatin1Char('\r')), 4});
        if (!lines.empty() && lines.back().text.isEmpty())
            lines.pop_back();
        return lines;
    }
    TLogLine cur;
    bool started = false;
    int depth = 0;
    int skipDepth = -1; // inside a group that holds no text
    int skipChars = 0;  // fallback characters after \uN
    QStringDecoder cp1252("windows-1252");
    const auto addChar = [&](QChar c) {
        if (skipChars > 0) {
            --skipChars;
            return;
        }
        cur.text += c;
        started = true;
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            if (skipDepth < 0)
                addChar(QLatin1Char(c));
            continue;
        }
        if (i + 1 >= rtf.size())
            break;
        const char n = rtf[i + 1];
        if (n == '\\' || n == '{' || n == '}') {
            if (skipDepth < 0)
                addChar(QLatin1Char(n));
            ++i;
            continue;
        }
        if (n == '*') {
            // An ignorable destination: ours carries the line's type.
            qsizetype j = i + 2;
            while (j < rtf.size() && (rtf[j] == ' ' || rtf[j] == '\\'))
                ++j;
            qsizetype k = j;
            while (k < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[k])))
                ++k;
            if (rtf.mid(j, k - j) == "ferlantype") {
                qsizetype d = k;
                while (d < rtf.size() && rtf[d] == ' ')
                    ++d;
                qsizetype e = d;
                while (e < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[e])))
                    ++e;
                cur.type = uint8_t(rtf.mid(d, e - d).toInt());
            }
            if (skipDepth < 0)
                skipDepth = depth;
            i = k - 1;
            continue;
        }
        if (n == '\'') {
            const char ch = char(rtf.mid(i + 2, 2).toInt(nullptr, 16));
            if (skipDepth < 0) {
                const QString decoded = cp1252.decode(QByteArray(1, ch));
                addChar(decoded.isEmpty() ? QChar(u'?') : decoded.front());
            }
            i += 3;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
            ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                ++k;
        }
        const int param = rtf.mid(j, k - j).toInt();
        if (k < rtf.size() && rtf[k] == ' ')
            ++k;
        i = k - 1;
        if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
            word == "pntext") {
            if (skipDepth < 0)
                skipDepth = depth;
        } else if (skipDepth >= 0) {
            continue;
        } else if (word == "pard") {
            cur.tabs.clear();
        } else if (word == "tx") {
            cur.tabs.push_back(param / kTwipsPerPoint);
        } else if (word == "par") {
            if (cur.tabs == DefaultLogTabs())
                cur.tabs.clear();
            lines.push_back(cur);
            cur = TLogLine{};
            started = false;
        } else if (word == "tab") {
            addChar(QLatin1Char('\t'));
        } else if (word == "u") {
            addChar(QChar(char16_t(int16_t(param))));
            skipChars = 1;
        }
    }
    if (started)
        lines.push_back(cur);
    return lines;
}

} // namespace fer
