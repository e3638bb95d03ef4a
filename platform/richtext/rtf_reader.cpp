/*
 * Reads RTF in one pass over the bytes and writes it into a QTextDocument through a cursor.
 * Control words change the current state, and text() sends characters by destination to the font
 * table, the colour table, nowhere, or a run of equal format. Braces save and restore the whole
 * state, so formatting and skipping end with their group. The run is written out when its format
 * changes, at a closing brace, at a paragraph and at the end, so the tables must precede the text
 * that uses them.
 */
#include "platform/richtext/rtf_reader.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>
#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Code page 1252 bytes 0x80-0x9F; the others are Latin-1.
QChar cp1252(unsigned char c)
{
    // Indexed by the byte less 0x80: 0x99 gives high[25], which is 0x2122.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (c >= 0x80 && c <= 0x9F)
        return QChar(high[c - 0x80]);
    return QChar(c);
}

// Copied whole onto the stack at an opening brace, so a field added here is scoped to its group
// without more code. Font -1 means none chosen.
struct TState {
    int font = -1;
    double size = 12; // points
    bool bold = false, italic = false, underline = false;
    int colour = 0;
    int skipAfterUnicode = 1;
    enum Dest { Text, FontTable, ColourTable, Skip } dest = Text;
};

class TRtfParser {
public:
    TRtfParser(const QByteArray& s, QTextDocument& d) : m_s(s), m_doc(d), m_cursor(&d) {}

    void run()
    {
        while (m_i < m_s.size()) {
            const char c = m_s[m_i];
            if (c == '{') {
                m_stack.append(m_st);
                ++m_i;
            } else if (c == '}') {
                closeGroup();
                ++m_i;
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                ++m_i;
            } else {
                text(QChar(uchar(c)));
                ++m_i;
            }
        }
        flush();
    }

private:
    // A font entry without a final semicolon ends with its group. It has to be stored before the
    // state is restored, as the old destination is what identifies it.
    void closeGroup()
    {
        if (m_st.dest == TState::FontTable)
            endFontEntry();
        flush();
        if (!m_stack.isEmpty())
            m_st = m_stack.takeLast();
    }

    void control()
    {
        ++m_i; // the backslash
        if (m_i >= m_s.size())
            return;
        const char c = m_s[m_i];
        if (!std::isalpha(uchar(c))) {
            ++m_i;
            switch (c) {
            case '\'': {
                const bool ok = m_i + 1 < m_s.size();
                const int v = ok ? QByteArray(m_s.constData() + m_i, 2).toInt(nullptr, 16) : 0;
                m_i += 2;
                if (m_pendingSkip > 0) {
                    --m_pendingSkip;
                    return;
                }
                text(cp1252(uchar(v)));
                return;
            }
            case '*': m_st.dest = TState::Skip; return;
            case '~': text(QChar(0xA0)); return;
            case '-': return;
            case '_': text(QChar(0x2011)); return;
            case '\r':
            case '\n': paragraph(); return;
            default: text(QChar(uchar(c))); return; // \\ \{ \}
            }
        }
        const qsizetype start = m_i;
        while (m_i < m_s.size() && std::isalpha(uchar(m_s[m_i])))
            ++m_i;
        const QByteArray word = m_s.mid(start, m_i - start);
        bool hasArg = false;
        int arg = 0;
        const qsizetype numStart = m_i;
        if (m_i < m_s.size() && (m_s[m_i] == '-' || std::isdigit(uchar(m_s[m_i])))) {
            ++m_i;
            while (m_i < m_s.size() && std::isdigit(uchar(m_s[m_i])))
                ++m_i;
            arg = m_s.mid(numStart, m_i - numStart).toInt();
            hasArg = true;
        }
        // One space after a control word is its delimiter and isn't text; a second space is.
        if (m_i < m_s.size() && m_s[m_i] == ' ')
            ++m_i;
        keyword(word, hasArg, arg);
    }

    // The order of tests matters. Destination words come first, then each table takes its own
    // words, so that \f inside the font table names an entry instead of changing the text font,
    // then skipped groups drop the rest. Words that match nothing are ignored.
    void keyword(const QByteArray& w, bool hasArg, int arg)
    {
        // Destinations.
        if (w == "fonttbl") {
            m_st.dest = TState::FontTable;
            return;
        }
        if (w == "colortbl") {
            m_st.dest = TState::ColourTable;
            return;
        }
        if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" || w == "object" ||
            w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "listtable" ||
            w == "listoverridetable" || w == "generator" || w == "xmlnstbl" || w == "rsidtbl" || w == "themedata" ||
            w == "colorschememapping" || w == "latentstyles" || w == "datastore") {
            m_st.dest = TState::Skip;
            return;
        }
        if (m_st.dest == TState::ColourTable) {
            if (w == "red")
                m_r = arg;
            else if (w == "green")
                m_g = arg;
            else if (w == "blue")
                m_b = arg;
            m_colourGiven = m_colourGiven || w == "red" || w == "green" || w == "blue";
            return;
        }
        if (m_st.dest == TState::FontTable) {
            if (w == "f") {
                endFontEntry();
                m_fontNo = arg;
            }
            return;
        }
        if (m_st.dest == TState::Skip)
            return;
        if (w == "par" || w == "sect") {
            paragraph();
        } else if (w == "line") {
            text(QChar::LineSeparator);
        } else if (w == "tab") {
            text(QLatin1Char('\t'));
        } else if (w == "pard") {
            // paragraph defaults: nothing to keep
        } else if (w == "plain") {
            m_st.bold = m_st.italic = m_st.underline = false;
            m_st.size = 12;
            m_st.colour = 0;
        } else if (w == "f") {
            m_st.font = arg;
        } else if (w == "fs") {
            // The argument is in half-points: 21 gives 10.5 points, hence the double. Zero, a
            // negative or no number falls back to 12.
            m_st.size = hasArg && arg > 0 ? arg / 2.0 : 12;
        } else if (w == "b") {
            m_st.bold = !hasArg || arg != 0;
        } else if (w == "i") {
            m_st.italic = !hasArg || arg != 0;
        } else if (w == "ul") {
            m_st.underline = !hasArg || arg != 0;
        } else if (w == "ulnone") {
            m_st.underline = false;
        } else if (w == "cf") {
            m_st.colour = arg;
        } else if (w == "uc") {
            m_st.skipAfterUnicode = std::max(arg, 0);
        } else if (w == "u") {
            // RTF writes the unit as a signed 16-bit number, so -3913 becomes 61623. The skip
            // count is set after text(), which would otherwise take this very character for a
            // substitute.
            text(QChar(char16_t(arg < 0 ? arg + 65536 : arg)));
            m_pendingSkip = m_st.skipAfterUnicode;
            return;
        } else if (w == "emdash") {
            text(QChar(0x2014));
        } else if (w == "endash") {
            text(QChar(0x2013));
        } else if (w == "bullet") {
            text(QChar(0x2022));
        } else if (w == "lquote") {
            text(QChar(0x2018));
        } else if (w == "rquote") {
            text(QChar(0x2019));
        } else if (w == "ldblquote") {
            text(QChar(0x201C));
        } else if (w == "rdblquote") {
            text(QChar(0x201D));
        }
    }

    void text(QChar c)
    {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        switch (m_st.dest) {
        case TState::FontTable:
            if (c != QLatin1Char(';'))
                m_fontName += c;
            else
                endFontEntry();
            return;
        case TState::ColourTable:
            // A semicolon closes an entry, and its position is the number \cf uses. In
            // \colortbl;\red255\green0\blue0; entry 0 is automatic and entry 1 is red.
            if (c == QLatin1Char(';')) {
                // An entry without colour words is the automatic colour.
                m_colours.append(m_colourGiven ? QColor(m_r, m_g, m_b) : QColor());
                m_r = m_g = m_b = 0;
                m_colourGiven = false;
            }
            return;
        case TState::Skip: return;
        case TState::Text: break;
        }
        // The pending run must go out before the new character joins it, since a run has a single
        // format, taken at its first character.
        if (!m_run.isEmpty() && !sameFormat())
            flush();
        if (m_run.isEmpty())
            m_runState = m_st;
        m_run += c;
    }

    // skipAfterUnicode and dest are left out: they don't affect the look, so a change in them
    // doesn't split the run.
    bool sameFormat() const
    {
        return m_runState.font == m_st.font && m_runState.size == m_st.size && m_runState.bold == m_st.bold &&
               m_runState.italic == m_st.italic && m_runState.underline == m_st.underline &&
               m_runState.colour == m_st.colour;
    }

    // Called at a semicolon, at a closing brace and at the next \f, so it can run twice for one
    // entry. Resetting the number to -1 makes the second call do nothing.
    void endFontEntry()
    {
        if (m_fontNo >= 0 && !m_fontName.trimmed().isEmpty())
            m_fonts.insert(m_fontNo, m_fontName.trimmed());
        m_fontName.clear();
        m_fontNo = -1;
    }

    // Uses m_runState, not m_st, which may already hold the next format. A font number missing
    // from the table sets no family, and an automatic or out-of-range colour sets no foreground,
    // so the document's defaults apply.
    void flush()
    {
        if (m_run.isEmpty())
            return;
        QTextCharFormat f;
        if (m_fonts.contains(m_runState.font))
            f.setFontFamilies({m_fonts.value(m_runState.font)});
        f.setFontPointSize(m_runState.size);
        f.setFontWeight(m_runState.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(m_runState.italic);
        f.setFontUnderline(m_runState.underline);
        if (m_runState.colour >= 0 && m_runState.colour < m_colours.size() && m_colours.at(m_runState.colour).isValid())
            f.setForeground(m_colours.at(m_runState.colour));
        m_cursor.insertText(m_run, f);
        m_run.clear();
    }

    void paragraph()
    {
        // Without this the pending text would land in the new paragraph.
        flush();
        m_cursor.insertBlock();
    }

    // Held by reference: the buffer and the document must outlive the parser.
    const QByteArray& m_s;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    qsizetype m_i = 0;
    TState m_st, m_runState;
    QVector<TState> m_stack;
    QString m_run;
    int m_pendingSkip = 0;
    QMap<int, QString> m_fonts;
    QString m_fontName;
    int m_fontNo = -1;
    QVector<QColor> m_colours;
    int m_r = 0, m_g = 0, m_b = 0;
    bool m_colourGiven = false;
};

} // namespace

bool ReadRtf(const QByteArray& rtf, QTextDocument& document, QString* error)
{
    // Emptied before the check, so a refused input also leaves an empty document.
    document.clear();
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        if (error)
            *error = QStringLiteral("Le texte n'est pas au format RTF");
        return false;
    }
    // From here on nothing is reported: unbalanced braces or a cut-off end are read as far as they
    // go, and the result is still true.
    TRtfParser(rtf, document).run();
    return true;
}

} // namespace platform
