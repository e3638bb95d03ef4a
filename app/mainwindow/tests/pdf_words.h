#pragma once
// The words of a PDF page with their boxes, as pdftotext lays them out.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fer::test_support {

struct TPdfWord {
    QRectF box; // points, from the page's top left corner
    QString text;
};

// The words of page `page` (from 1) of a PDF file.
inline QVector<TPdfWord> PdfWords(const QString& file, int page = 1)
{
    const QString n = QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QVector<TPdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return words;
}

// The words of page `page` of a PDF file that lie on or inside `box` (points).
inline QStringList PdfWordsIn(const QString& file, const QRectF& box, int page = 1)
{
    QStringList words;
    for (const TPdfWord& w : PdfWords(file, page))
        if (w.box.intersects(box))
            words << w.text;
    return words;
}

} // namespace fer::test_support
