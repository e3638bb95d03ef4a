#include "helpers/page_list.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace fer {

namespace {

bool AsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Delphi's StrToInt on a page number: leading blanks and a sign are
// accepted, nothing after the digits. A number of ASCII digits too large
// for an integer is no error: it lies beyond every page (INT_MAX).
int PageNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    const QString digits = text.mid(i);
    bool ok = false;
    const int v = digits.toInt(&ok);
    if (ok && !digits.back().isSpace())
        return v;
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), AsciiDigit);
    if (allDigits)
        return std::numeric_limits<int>::max();
    throw std::invalid_argument(("'" + text + "' n'est pas une valeur entière correcte").toStdString());
}

} // namespace

bool ValidPageList(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    // A number of ASCII digits, not longer than a page number may be.
    const auto number = [](const QString& n) {
        return !n.isEmpty() && n.size() <= kMaxPageDigits && std::all_of(n.begin(), n.end(), AsciiDigit);
    };
    bool digit = false;
    for (const QString& group : s.split(QLatin1Char(';'))) {
        if (group.isEmpty())
            continue;
        // A page, or a range of two pages: every "-" stands between two numbers.
        const QStringList ends = group.split(QLatin1Char('-'));
        if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), number))
            return false;
        digit = true;
    }
    return digit;
}

QString InvalidPageListMessage() { return QStringLiteral("Le groupe de pages à imprimer n'est pas valide"); }

QVector<int> ParsePageList(const QString& list, int maxPage, bool descending)
{
    QVector<int> table;
    const auto offer = [&](int page) {
        if (page <= maxPage && !table.contains(page))
            table << page;
    };
    const QStringList lines = QString(list).replace(QLatin1Char(';'), QLatin1Char('\n')).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        if (raw.trimmed().isEmpty())
            continue;
        const int dash = int(raw.indexOf(QLatin1Char('-')));
        if (dash < 0) {
            offer(PageNumber(raw.trimmed()));
            continue;
        }
        int a = PageNumber(raw.left(dash));
        int b = PageNumber(raw.mid(dash + 1).remove(QLatin1Char('-')).trimmed());
        if (a > b)
            std::swap(a, b);
        // A range stops at the last page: the walk is never longer than the document.
        for (qint64 p = a, last = std::min(b, maxPage); p <= last; ++p)
            offer(int(p));
    }
    if (descending)
        std::sort(table.begin(), table.end(), std::greater<int>());
    else
        std::sort(table.begin(), table.end());
    return table;
}

} // namespace fer
