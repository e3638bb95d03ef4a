#pragma once
// The cover page of a project's dossier: the project's title, file, reference
// and study office, the date of the print and its distributions. A dossier
// that no folio printer fills prints this one page.
#include "print/framework/printer_out.h"
#include "records/info_afr.h"

#include <functional>

namespace fer {

class TProjectDocument;

// What a dossier's cover names beyond the project: the dossier's study record
// (its designation lines), its distribution and its plan number.
struct TCoverStudy {
    TInfoAfr etude{};
    QString distribution;
    QString numeroPlan;
};

// Draws the cover in the page rectangle of a canvas whose units are `dpi` per inch.
void DrawDossierCover(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc);
// The cover of the dossier of one distribution.
void DrawDossierCover(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc,
                      const TCoverStudy& study);

using TDrawCover = std::function<void(TCanvas& canvas, const TPageRect& page, double dpi, TProjectDocument& doc)>;

// The printer-out of the cover: one page drawn by `draw` (the cover above when none).
class TDossierCoverPrinter : public TPrinterOut {
    Q_OBJECT
public:
    TDossierCoverPrinter(QObject* owner, TProjectDocument* doc, TDrawCover draw = {});
    TProjectDocument* Document() const;
    // The dossier of a distribution: its cover names it (the project's study otherwise).
    void SetStudy(const TCoverStudy& study) { m_study = study; m_hasStudy = true; }

private:
    TCoverStudy m_study;
    bool m_hasStudy = false;
    QPointer<QObject> m_doc;
    TDrawCover m_draw;
};

} // namespace fer
