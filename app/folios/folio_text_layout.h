#pragma once
// The paging of a rich text through the free rectangles of folio pages: the
// paragraphs of a QTextDocument broken into lines at blanks (a word wider
// than the line at characters), the lines measured and drawn with the
// canvas's own fonts, and the position where each page ends.
#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_types.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

class QTextDocument;

namespace fer {

// A text run of one format.
struct TTextRun {
    QString text;
    QFont font;
    QColor color;
};

class TTextPages {
public:
    // The paragraphs of the document; `plainFont` for the runs of a plain text.
    explicit TTextPages(const QTextDocument& document);
    // The paragraphs of a plain text in one font and colour.
    TTextPages(const QString& text, const QFont& font, const QColor& color);

    // Characters of the text, a paragraph end counting one.
    int Length() const { return m_length; }

    // Lays out (and with `draw` draws) one page from character `start` in
    // `rect`; the position of the first character that did not fit (Length()
    // when the text ends on the page). A page on which no character fits
    // answers `start`.
    int Page(platform::TCanvas& canvas, const platform::TRect& rect, int start, bool draw) const;

private:
    struct TParagraph {
        int start = 0; // position of its first character
        QVector<TTextRun> runs;
        QFont font;    // of an empty paragraph
        int length() const;
    };
    void addParagraph(TParagraph p);

    QVector<TParagraph> m_paragraphs;
    int m_length = 0;
};

} // namespace fer
