#pragma once
// The printing of a text document (a report, a journal): its pages laid out
// as the toolkit's own print lays them (2 cm margins, the page number at the
// bottom right), each page recorded in the document's own units and played
// on the device, as every other print.
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace fer {

// False when the device could not be painted on. `pages`, a list as the print
// dialog takes it ("1;3-8;20"; empty: every page), names the pages printed,
// in descending order with `descending`; a list naming none prints nothing.
// The pages a document takes on pages of `pageInches` (a device's printable area).
int TextDocumentPageCount(const QTextDocument& document, const QSizeF& pageInches);
bool PrintTextDocument(const QTextDocument& document, QPagedPaintDevice& device, const QString& pages = {},
                       bool descending = false);

} // namespace fer
