#pragma once
#include <QString>

namespace fer {

class TMainFerlan5;
class TMDIChild;

// Once a print, a preview or an export is over, however it ended, the status
// line no longer shows the texts of its run and shows no bar; it shows
// `outcome` (what the run wrote, and where) when one is given.
void EndRunProgress(TMainFerlan5& main, TMDIChild& child, const QString& outcome = QString());

// The status line's text after a dossier was printed: the PDF file written
// (its full name), else the printer it went to.
QString PrintedOutcome(bool toPdf, const QString& pdfFile, const QString& printer);

} // namespace fer
