/*
 * Turns keys typed in a choice list into a search on the text of an edit. The key handler changes
 * the edit, looks its text up in the list and moves the active row; the creation handler opens a
 * list on the row found last. Both work through g_search and g_row, which outlive any single list.
 */
#include "controls/liste_choix_type_ahead.h"

#include "controls/fspread8.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace fer {

namespace {

// What the last key searched for and the row it found.
QString g_search;
int g_row = 0;

QStringList ListLines(const QString& liste)
{
    // Empty lines are dropped before the rows are numbered, so a row number counts the remaining
    // lines.
    QStringList lines = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

} // namespace

int TypeAheadRow(const QStringList& lines, const QString& search)
{
    if (search.isEmpty())
        return 0;
    std::vector<QStringList> rows;
    rows.reserve(size_t(lines.size()));
    qsizetype columns = 0;
    for (const QString& l : lines) {
        rows.push_back(l.split(QLatin1Char('\t')));
        columns = std::max(columns, rows.back().size());
    }
    // Columns form the outer loop: for the rows (1, Ash, Birch) and (2, Birch, Elm), "bi" gives 2.
    // A row too short for the column yields an empty field, which cannot match.
    for (qsizetype col = 1; col < columns; ++col)
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].value(col).startsWith(search, Qt::CaseInsensitive))
                return int(r) + 1;
    return 0;
}

TListeChoix::KeyPressFn TypeAheadInto(QLineEdit* edit, const QString& liste)
{
    // The edit can be destroyed while the handler still exists; the pointer then becomes null.
    const QPointer<QLineEdit> target(edit);
    const QStringList lines = ListLines(liste);
    return [target, lines](TListeChoix* list, QChar& key) {
        if (!target) {
            key = QChar();
            return;
        }
        if (g_search.isEmpty())
            target->clear();
        if (key == QChar(u'\b')) {
            target->backspace();
        } else if (key.category() == QChar::Other_Control) {
            g_search.clear();
            key = QChar();
            return;
        } else {
            target->insert(QString(key));
        }
        g_search = target->text();
        g_row = TypeAheadRow(lines, g_search);
        // Without a match the search ends but the edit keeps its text until the next key clears
        // it.
        if (g_row > 0 && list && list->FSpread71)
            list->FSpread71->SetActiveRow(g_row);
        else
            g_search.clear();
        key = QChar();
    };
}

TListeChoix::AfterCreateFn HideIdsAndShowLastRow()
{
    return [](TListeChoix* list) {
        TFSpread8* grid = list ? list->FSpread71 : nullptr;
        if (!grid)
            return;
        grid->ShowCol(1, false);
        int width = 20;
        for (int32_t c = 2; c <= grid->MaxCols(); ++c)
            if (!grid->IsColHidden(c))
                width += grid->GetColWidthInPixels(c);
        list->resize(width, list->height());
        // The row may have been found in a longer list, hence the upper limit.
        if (g_row >= 1 && g_row <= list->FMaxRowsActive)
            grid->SetActiveRow(g_row);
    };
}

} // namespace fer
