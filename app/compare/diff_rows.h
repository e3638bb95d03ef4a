#pragma once
// What the comparison window does with the rows of its grids, kept apart from
// the window: greying a difference row (with Shift, every row of its field),
// the rows a title row folds, and the search.
#include "compare/dump_comparison.h"

#include <QList>
#include <QString>

namespace fer {

// A title row: no line number and no field name, a title value.
bool IsTitleRow(const TDiffRow& row);
// Toggles the greyed mark of `row` (a difference row); with `sameField`,
// every row of the same field name takes the row's new mark. The rows whose
// mark changed.
QList<int> ToggleGrey(QList<TDiffRow>& rows, int row, bool sameField);
// The rows a title row folds: those after it up to the next title row.
QList<int> FoldedBy(const QList<TDiffRow>& rows, int titleRow);
// The first row after `from` whose searched columns hold `text` (letter case
// ignored; with `exact` equal to it): columns 0 to 2 when the text is a
// number, else 1 and 2, one column after the other; -1 when none.
int FindRow(const QList<TDiffRow>& rows, int from, const QString& text, bool exact);

} // namespace fer
