/*
 * Greys, folds and searches the rows of a comparison grid by their indexes. Row 0 is the header,
 * which greying and search skip. Only ToggleGrey changes the rows, and it returns those it
 * changed.
 */
#include "compare/diff_rows.h"

namespace fer {

bool IsTitleRow(const TDiffRow& row) { return row[0].isEmpty() && row[1].isEmpty() && !row[2].isEmpty(); }

QList<int> ToggleGrey(QList<TDiffRow>& rows, int row, bool sameField)
{
    QList<int> changed;
    if (row < 1 || row >= rows.size() || rows[row][1].isEmpty())
        return changed;
    // The new mark comes from the chosen row alone, so rows of the field that were greyed
    // differently all end up alike.
    const QString mark = rows[row][4].isEmpty() ? QStringLiteral("1") : QString();
    const QString field = rows[row][1];
    for (int r = 1; r < rows.size(); ++r) {
        if (r != row && !(sameField && rows[r][1] == field))
            continue;
        if (rows[r][4] != mark) {
            rows[r][4] = mark;
            changed << r;
        }
    }
    return changed;
}

QList<int> FoldedBy(const QList<TDiffRow>& rows, int titleRow)
{
    QList<int> out;
    if (titleRow < 0 || titleRow >= rows.size() || !IsTitleRow(rows[titleRow]))
        return out;
    for (int r = titleRow + 1; r < rows.size() && !IsTitleRow(rows[r]); ++r)
        out << r;
    return out;
}

int FindRow(const QList<TDiffRow>& rows, int from, const QString& text, bool exact)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return -1;
    bool number = false;
    wanted.toDouble(&number);
    const QList<int> columns = number ? QList<int>{0, 1, 2} : QList<int>{1, 2};
    // Columns are the outer loop: a match in column 1 far down is returned before one in column 2
    // just after `from`. The search does not wrap round to the top.
    for (const int c : columns)
        for (int r = std::max(from + 1, 1); r < rows.size(); ++r) {
            const QString& cell = rows[r][c];
            if (exact ? cell.compare(wanted, Qt::CaseInsensitive) == 0 : cell.contains(wanted, Qt::CaseInsensitive))
                return r;
        }
    return -1;
}

} // namespace fer
