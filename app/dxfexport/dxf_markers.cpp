/*
 * Keeps the instruction words in one shared list whose positions match TDxfMarker, and cuts the
 * text of a comment into its parameters. The page writer finds the word in the list, then hands
 * the whole text, word included, to SplitMarkerParams, which skips the word itself. The first CR
 * LF in the text decides between the line form and the word form.
 */
#include "dxfexport/dxf_markers.h"

#include "helpers/dxf_export_flag.h"
#include "platform/rtl/cp1252.h"

namespace fer {

const QStringList& MarkerList()
{
    // Built on the first call, then shared. Each word must stay at the position of its TDxfMarker
    // value, because TDxfPageWriter::marker switches on the index found here.
    static const QStringList markers = {
        QStringLiteral("BEGINBLOCK "),     QStringLiteral("ENDBLOCK "),         QStringLiteral("CHANGELAYER "),
        QStringLiteral("BEGINFOLIO "),     QStringLiteral("ENDFOLIO "),         QStringLiteral("BEGINADD2BLOCK "),
        QStringLiteral("ENDADD2BLOCK "),   QStringLiteral("BEGINTABLEAU "),     QStringLiteral("ENDTABLEAU "),
        QStringLiteral("BEGINDONOTHING "), QStringLiteral("ENDDONOTHING "),     QStringLiteral("BEGINTEXTINBLOCK "),
        QStringLiteral("ENDTEXTINBLOCK "), QStringLiteral("BEGINATTDEF "),      QStringLiteral("ENDATTDEF "),
        QStringLiteral("BEGINBLOCKATTRIB "), QStringLiteral("ENDBLOCKATTRIB "), QStringLiteral("BEGINDXF "),
        QStringLiteral("ENDDXF "),         QStringLiteral("BEGINLOGOREF "),     QStringLiteral("ENDLOGOREF "),
        QStringLiteral("DRAWTABLE "),      QStringLiteral("ENDDRAWTABLE "),
    };
    return markers;
}

namespace {

bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

QStringView trimmedControls(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlankOrControl(s[b]))
        ++b;
    while (e > b && isBlankOrControl(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

} // namespace

void SplitMarkerParams(QStringList& list, const QString& text)
{
    list.clear();
    const qsizetype crlf = text.indexOf(QLatin1String("\r\n"));
    if (crlf >= 0) {
        // Line form: every line after the first one, whole.
        QString rest = text.mid(crlf + 2);
        rest.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        rest.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (rest.endsWith(QLatin1Char('\n')))
            rest.chop(1);
        // A text that ends right after its first CR LF has no parameter, while "W\r\n\r\n" has one
        // empty parameter: only the last line end is dropped, and blank lines keep their position.
        if (rest.isEmpty() && crlf + 2 >= text.size())
            return;
        list = rest.split(QLatin1Char('\n'));
        return;
    }
    // The rest of the text read as a view of it: only the items are copied.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    QStringView rest = blank >= 0 ? QStringView(text).mid(blank + 1) : QStringView();
    while (!trimmedControls(rest).isEmpty()) {
        // "W \tMy block\t 10 20" gives "My block", "10" and "20": the blank inside the TABs does
        // not cut the first parameter.
        if (rest.startsWith(QLatin1Char('\t'))) {
            rest = rest.mid(1);
            const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
            list << (tab >= 0 ? rest.left(tab) : rest).toString();
            rest = tab >= 0 ? trimmedControls(rest.mid(tab + 1)) : QStringView();
            continue;
        }
        const qsizetype b = rest.indexOf(QLatin1Char(' '));
        if (b >= 0 && !rest.left(b).trimmed().isEmpty()) {
            list << rest.left(b).trimmed().toString();
            rest = trimmedControls(rest.mid(b + 1));
            continue;
        }
        list << rest.toString();
        break;
    }
}

QStringList SplitMarkerParams(const QString& text)
{
    QStringList list;
    SplitMarkerParams(list, text);
    return list;
}

QString CommentText(const QByteArray& data)
{
    // Without a zero byte the whole data is decoded.
    const qsizetype zero = data.indexOf('\0');
    return platform::fromCp1252(zero >= 0 ? data.left(zero) : data);
}

} // namespace fer
