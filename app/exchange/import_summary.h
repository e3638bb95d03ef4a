#pragma once
// What the box that ends an import in the window says: the records written
// back and created, by kind and reference, what the import refused or left
// out (its report's lines, the first of them in full), and where the whole
// report is read.
#include "exchange/import_marks.h"

#include <QString>
#include <QStringList>

namespace fer {

// The way to the import's report, as the box names it.
QString ImportReportWay();

// The box's text: its first line the outcome, then the records by kind and
// the refusals (at most `shownRefusals` of them, the number of the others).
QString ImportEndText(const TMarkList& marks, const QStringList& refusals, int deleted, int shownRefusals = 10);

} // namespace fer
