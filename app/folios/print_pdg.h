#pragma once
// The cover page of a dossier: one page that its folio template fills with
// the title block and the project's information.
#include "folios/fer_printer_out_folio.h"

namespace fer {

class TPrintPdG : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintPdG(QObject* owner, const TModeleDoc& model);

    // A drawing of the page's own over the template (every state, the page count included).
    std::function<void(TCanvas& canvas, const TPageRect& page, double dpi)> DrawPage;

    void DoBeforePage(int page);
    void DoAfterPage();
    void DoPrintClient(int page);
};

} // namespace fer
