#pragma once
// The cable-route folio: the route network diagram of the project on one
// folio, drawn into the template's free area at the scale that fits it. The
// drawing is the one of the route view (studies/route_diagram.h); the view's
// page rectangle, scale and limits and the project's drawing origin are
// changed for the page only and put back afterwards, also when drawing fails.
#include "folios/fer_printer_out_folio.h"

#include <functional>
#include <memory>

namespace fer {

class TTraceChem;

// The diagram of the route view of a project, when the view keeps one; none
// otherwise (the folio then prepares a diagram of its own).
std::function<TTraceChem*(TProjectDocument&)>& RouteViewDiagram();

class TPrintGChem : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintGChem(QObject* owner, const TModeleDoc& model);
    ~TPrintGChem() override;
    // One page, named by the printer's title alone.
    void GetPageCount() override;
    // Draws the page (nothing while pages are counted).
    void GChemPrintClient(int page);

private:
    std::unique_ptr<TTraceChem> FOwnDiagram;
};

} // namespace fer
