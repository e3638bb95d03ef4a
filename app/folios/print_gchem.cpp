/*
 * Prints the route diagram on a single folio. The page count is fixed without drawing;
 * GChemPrintClient then takes the diagram of the route view, or one of its own, gives it the route
 * colours and draws it into the page's free area.
 */
#include "folios/print_gchem.h"

#include "folios/folio_printer_shared.h"
#include "helpers/busy_cursor.h"
#include "print/folio/folio.h"
#include "services/route_colours.h"
#include "studies/routes/route_diagram.h"

#include "platform/gdi/canvas.h"

namespace fer {

std::function<TTraceChem*(TProjectDocument&)>& RouteViewDiagram()
{
    static std::function<TTraceChem*(TProjectDocument&)> f;
    return f;
}

TPrintGChem::TPrintGChem(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    ResizeNecessitePageCount = true;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { InitCartouche(page); };
    OnAfterPage = [](TCustomPrinterOut*, int) { CloseDataset("CA"); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { GChemPrintClient(page); };
}

TPrintGChem::~TPrintGChem() = default;

void TPrintGChem::GetPageCount()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    // The destructor does the counting, so it also happens if the scope is left by an exception.
    // Locals are destroyed in reverse order: the psCalcPage scope ends first, then PageCount
    // becomes 1 and ComputePageRange works from it.
    struct TCount {
        TPrintGChem& p;
        ~TCount()
        {
            p.Documents.clear();
            p.Documents << p.Title;
            p.PageCount = 1;
            p.ComputePageRange();
        }
    } count{*this};
    const TStateScope state(*this, psCalcPage);
}

void TPrintGChem::GChemPrintClient(int)
{
    TProjectDocument* doc = DocAff();
    TCanvas* canvas = Canvas();
    if (State == psCalcPage || !doc || !canvas)
        return;
    // Without a usable folio the whole drawing rectangle serves as the area.
    const TPageRect a = Folio() && FolioExists() ? Folio()->MapRect(Folio()->FreeRect(), false) : RectDraw;
    if (a.Width() <= 0 || a.Height() <= 0)
        return;
    BeginBusyCursor();
    // Pairs the busy cursor's end with its beginning even when the drawing throws.
    struct TBusy {
        ~TBusy() { EndBusyCursor(); }
    } busy;
    TTraceChem* diagram = RouteViewDiagram() ? RouteViewDiagram()(*doc) : nullptr;
    // Reached when no hook is installed or when it returns null. The printer's own diagram is
    // created once and reused for later pages.
    if (!diagram) {
        if (!FOwnDiagram)
            FOwnDiagram = std::make_unique<TTraceChem>();
        diagram = FOwnDiagram.get();
    }
    const TRouteColours colours = RouteColours();
    diagram->ColorChem = colours.ColorChem;
    diagram->ColorItin = colours.ColorItin;
    diagram->PrintColorSchema = colours.PrintColorSchema;
    DrawRouteDiagramInto(*diagram, *doc, *canvas, a.toQRect(), State == psPrinting);
}

} // namespace fer
