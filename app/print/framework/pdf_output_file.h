#pragma once
// The file a print into the PDF output writes, whichever window prints: the
// project's folder and name with ".pdf" ("Pravelo.pdf" in the user's
// documents for a project never saved, or for a print outside any project),
// as the dossier's print names it. Every print entry names it before its
// print dialog shows where the document goes.
#include <QString>

namespace fer {

class TProjectDocument;

QString ProjectPdfFile(const TProjectDocument* doc);
// Points the PDF output at the file of `doc`.
void NamePdfOutput(const TProjectDocument* doc);
// Points it at the file of the main window's active project (a print of a
// window that belongs to no project of its own: a grid, a catalogue).
void NamePdfOutputForActiveProject();

} // namespace fer
