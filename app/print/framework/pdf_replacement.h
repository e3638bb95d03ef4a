#pragma once
// A print that would write over the PDF of another document: the title the
// existing file carries (the document printed into it) against the one the
// print writes.
#include <QString>

#include <functional>

class QWidget;

namespace fer {

class TCustomPrinterOut;

// The title of a PDF file; empty when there is no file or it has none.
QString PdfDocumentTitle(const QString& file);
// The file holds a document titled otherwise than `title`.
bool ReplacesOtherDocument(const QString& file, const QString& title);
// The question asked before such a file is written over.
QString ReplaceOtherDocumentQuestion(const QString& file, const QString& held, const QString& title);
// The rule of every print into the printer's PDF file: a file holding another
// document is written over only when the user answers "Oui"; true to print.
bool ConfirmPdfOutput(const QString& title, QWidget* parent);

// The question a folio printed from a window (a supply's, a circuit's sheet)
// asks before its file is written, its title given: the main window installs
// the rule above; none (batch, tests of a dialog alone): nothing is asked.
std::function<bool(const QString& title)>& WindowPrintConfirmation();
// Makes `folio` ask that question under the title it prints with, once its
// dialog is passed and before a page is drawn.
void AskBeforeReplacingOutput(TCustomPrinterOut& folio);

} // namespace fer
