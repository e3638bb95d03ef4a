#pragma once
// The printing of a text document (a report, a journal): its pages laid out
// as the toolkit's own print lays them (2 cm margins, the page number at the
// bottom right), each page recorded in the document's own units and played
// on the device, as every other print.
class QPagedPaintDevice;
class QTextDocument;

namespace fer {

// False when the device could not be painted on.
bool PrintTextDocument(const QTextDocument& document, QPagedPaintDevice& device);

} // namespace fer
