#pragma once
// The cover page of a project's dossier: the project's title, file, reference
// and study office, the date of the print and its distributions. A dossier
// that no folio printer fills prints this one page.
#include "print/framework/printer_out.h"

#include <functional>

namespace fer {

class TProjectDocument;

// Draws the cover in the page rectangle of a canvas whose units are `dpi` per inch.
void DrawDossierCover(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc);

using TDrawCover = std::function<void(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc)>;

// The printer-out of the cover: one page drawn by `draw` (the cover above when none).
class TDossierCoverPrinter : public TPrinterOut {
    Q_OBJECT
public:
    TDossierCoverPrinter(QObject* owner, TProjectDocument* doc, TDrawCover draw = {});
    TProjectDocument* Document() const;

private:
    QPointer<QObject> m_doc;
    TDrawCover m_draw;
};

} // namespace fer
