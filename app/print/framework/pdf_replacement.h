#pragma once
// A print that would write over the PDF of another document: the title the
// existing file carries (the document printed into it) against the one the
// print writes.
#include <QString>

class QWidget;

namespace fer {

// The title of a PDF file; empty when there is no file or it has none.
QString PdfDocumentTitle(const QString& file);
// The file holds a document titled otherwise than `title`.
bool ReplacesOtherDocument(const QString& file, const QString& title);
// The question asked before such a file is written over.
QString ReplaceOtherDocumentQuestion(const QString& file, const QString& held, const QString& title);
// The rule of every print into the printer's PDF file: a file holding another
// document is written over only when the user answers "Oui"; true to print.
bool ConfirmPdfOutput(const QString& title, QWidget* parent);

} // namespace fer
