#pragma once
// The folio template of a document's printer checked as a dossier is built:
// a template that is missing or cannot be read leaves the document's folios
// out (no page is printed on a frame that is not there); one whose frame
// drawing is missing or damaged prints its folios without their frame. Both
// are told, naming the file and the folios.
#include <QString>

namespace fer {

class TPrinterOut;

struct TTemplateProblem {
    QString text;         // empty when the template is sound (or the printer has none)
    bool leftOut = false; // the document's folios cannot be printed
};

// `folios` names the document's folios in the text ("Fiches circuits").
TTemplateProblem FolioTemplateProblem(const TPrinterOut& printer, const QString& folios);

} // namespace fer
