#pragma once
// The program's data files (standards, coefficient tables, device curves,
// folio templates ...) that a reader refused as damaged during this run, each
// text once, in the order met: a run without a user ends with a failure
// status on them and names them.
#include <QString>
#include <QStringList>

namespace fer {

// Records `text` (it names the file and what is wrong with it).
void ReportDataFileFault(const QString& text);
// What was recorded since the start, or since the last clearing.
QStringList DataFileFaults();
void ClearDataFileFaults();

} // namespace fer
