// The folio printer of each document kind of a dossier.
#include "folios/fer_composite_printer.h"
#include "folios/print_list.h"
#include "folios/print_pdg.h"
#include "folios/print_tabs.h"
#include "folios/print_ugen.h"
#include "folios/print_unif_tab.h"

namespace fer {

TPrinterOut* CreateDoc(const TModeleDoc& model, TFerCompositePrinterOut* dossier)
{
    switch (model.ModelType) {
    case 1:
        return new TPrintPdG(dossier, model);
    case 2:
        return new TPrintList(dossier, model);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 25:
    case 31:
    case 34:
        return new TPrintTabs(dossier, model);
    case 9:
        return new TPrintUGen(dossier, model);
    case 10:
        return new TPrintUnifTab(dossier, model);
    case 17:
        // The route kinds print as tables; the route diagram (kind 3) has its own printer.
        return model.TypeChemin == 3 ? nullptr : new TPrintTabs(dossier, model);
    default:
        // The diagrams, curves, files and studies print through their own printers.
        return nullptr;
    }
}

} // namespace fer
