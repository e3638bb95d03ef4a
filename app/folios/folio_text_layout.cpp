/*
 * Splits a text once into paragraphs of formatted runs, then lays it out page by page from a
 * character position. Both constructors feed addParagraph, which gives each paragraph its place in
 * one count of characters. Page turns such a position back into a paragraph and an offset, builds
 * lines word by word, and answers the position that continues the text when passed as the next
 * `start`. Page keeps nothing between calls.
 */
#include "folios/folio_text_layout.h"

#include "platform/metafile/gdi_constants.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace fer {

namespace gdi = platform::gdi;

int TTextPages::TParagraph::length() const
{
    int n = 0;
    for (const TTextRun& r : runs)
        n += int(r.text.size());
    return n;
}

void TTextPages::addParagraph(TParagraph p)
{
    // Each paragraph end takes one position: "ab" and "cd" start at 0 and 3, and m_length reaches
    // 6 before the constructor takes the last end off.
    p.start = m_length;
    m_length += p.length() + 1;
    m_paragraphs.append(std::move(p));
}

TTextPages::TTextPages(const QTextDocument& document)
{
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        TParagraph p;
        p.font = b.charFormat().font();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat cf = f.charFormat();
            QColor colour = cf.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : cf.foreground().color();
            QString text = f.text();
            // One character replaces one, so positions hold; Page ends the line at it without
            // starting a new paragraph.
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            p.runs.append(TTextRun{text, cf.font(), colour});
        }
        if (!p.runs.isEmpty())
            p.font = p.runs.first().font;
        addParagraph(std::move(p));
    }
    if (m_length > 0)
        --m_length; // no end after the last paragraph
}

TTextPages::TTextPages(const QString& text, const QFont& font, const QColor& color)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : t.split(QLatin1Char('\n'))) {
        TParagraph p;
        p.font = font;
        // An empty line stays a paragraph without runs, which Page turns into a blank line of this
        // font's height.
        if (!line.isEmpty())
            p.runs.append(TTextRun{line, font, color});
        addParagraph(std::move(p));
    }
    if (m_length > 0)
        --m_length;
}

namespace {

// A piece of a line: characters of one run.
struct TPiece {
    int run = 0, from = 0, count = 0;
    double width = 0;
};

} // namespace

int TTextPages::Page(platform::TCanvas& canvas, const platform::TRect& rect, int start, bool draw) const
{
    if (start >= m_length || m_paragraphs.isEmpty())
        return m_length;
    const double width = std::max(1, rect.Width());
    double y = rect.Top;
    // The paragraph holding `start`.
    int p = 0;
    // Stops at the last paragraph that starts at or before `start`: with starts 0 and 3, position
    // 4 gives the second one at offset 1.
    while (p + 1 < m_paragraphs.size() && m_paragraphs[p + 1].start <= start)
        ++p;
    int offset = start - m_paragraphs[p].start;
    canvas.SaveDC();
    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_BASELINE);
    // Undoes the SaveDC on every way out, the early returns for a full page included.
    struct TRestore {
        platform::TCanvas& c;
        ~TRestore() { c.RestoreDC(); }
    } restore{canvas};
    for (; p < m_paragraphs.size(); ++p, offset = 0) {
        const TParagraph& para = m_paragraphs[p];
        // The characters of the paragraph from `offset`, as (run, index) pairs.
        int total = para.length();
        if (total == 0) {
            canvas.SetFont(para.font);
            const QFontMetricsF fm = canvas.Metrics();
            if (y + fm.height() > rect.Bottom)
                return para.start;
            y += fm.height();
            continue;
        }
        int pos = offset; // position within the paragraph
        while (pos < total) {
            // One line: pieces of words until the width is full.
            QVector<TPiece> line;
            double x = 0, ascent = 0, descent = 0;
            int linePos = pos;
            int consumed = 0;
            bool full = false;
            while (!full && linePos < total) {
                // The run and the index of linePos.
                int r = 0, at = linePos;
                // linePos stays below total, so the run holding it is found before the list ends;
                // empty runs are stepped over.
                while (at >= para.runs[r].text.size()) {
                    at -= int(para.runs[r].text.size());
                    ++r;
                }
                const TTextRun& run = para.runs[r];
                // The break is consumed but makes no piece; its font still counts, so a line
                // holding nothing else keeps a height.
                if (run.text[at] == QLatin1Char('\n')) {
                    ++linePos;
                    ++consumed;
                    canvas.SetFont(run.font);
                    ascent = std::max(ascent, canvas.Metrics().ascent());
                    descent = std::max(descent, canvas.Metrics().descent());
                    break;
                }
                // The word from `at`: up to and with its blanks, within the run.
                int end = at;
                // A word ends at the end of its run too, so a change of format is another place
                // where the line may break.
                while (end < run.text.size() && run.text[end] != QLatin1Char(' ') && run.text[end] != QLatin1Char('\n'))
                    ++end;
                while (end < run.text.size() && run.text[end] == QLatin1Char(' '))
                    ++end;
                canvas.SetFont(run.font);
                const QFontMetricsF fm = canvas.Metrics();
                QString word = run.text.mid(at, end - at);
                double w = fm.horizontalAdvance(word);
                qsizetype letters = word.size();
                while (letters > 0 && word[letters - 1] == QLatin1Char(' '))
                    --letters;
                // Only the letters must fit; the blanks after them may pass the right edge. At x
                // 60 in a width of 100, a word of 38, or 43 with its blank, is kept and x becomes
                // 103.
                const double trimmed = fm.horizontalAdvance(word.left(letters));
                if (x + trimmed > width) {
                    if (!line.isEmpty()) {
                        full = true;
                        break;
                    }
                    // A word wider than the line: as many characters as fit, one at least.
                    int n = 0;
                    while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= width)
                        ++n;
                    // Without this, a rectangle narrower than one character would never advance.
                    n = std::max(n, 1);
                    word = word.left(n);
                    w = fm.horizontalAdvance(word);
                    full = true;
                }
                line.append(TPiece{r, at, int(word.size()), w});
                ascent = std::max(ascent, fm.ascent());
                descent = std::max(descent, fm.descent());
                x += w;
                linePos += int(word.size());
                consumed += int(word.size());
            }
            const double height = ascent + descent;
            // Checked before anything of the line is drawn, so the whole line moves to the next
            // page and the answer is the same with or without `draw`.
            if (y + height > rect.Bottom)
                return para.start + pos;
            if (draw) {
                double dx = rect.Left;
                for (const TPiece& piece : line) {
                    const TTextRun& run = para.runs[piece.run];
                    const QString text = run.text.mid(piece.from, piece.count).trimmed().isEmpty()
                                             ? QString()
                                             : run.text.mid(piece.from, piece.count);
                    canvas.SetFont(run.font);
                    canvas.SetTextColor(run.color);
                    // A piece made of blanks only is not drawn, but its width still moves dx.
                    if (!text.isEmpty())
                        canvas.TextOut(int(std::lround(dx)), int(std::lround(y + ascent)), text);
                    dx += piece.width;
                }
            }
            y += height;
            pos += std::max(consumed, 1);
        }
    }
    return m_length;
}

} // namespace fer
