#pragma once
// The cover page of a project's dossier: the project's title, file, reference
// and study office, the date of the print and its distributions. The printing
// commands print it while no folio of the dossier is drawn by the program.
class QPainter;
class QPrinter;

namespace fer {

class TProjectDocument;

// Draws the cover on the printer's current page; the number of pages drawn (1).
int DrawDossierCover(QPrinter& printer, QPainter& painter, TProjectDocument& doc);

} // namespace fer
