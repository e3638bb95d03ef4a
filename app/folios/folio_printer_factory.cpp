// The folio printer of each document kind of a dossier.
#include "folios/fer_composite_printer.h"
#include "folios/folio_bill.h"
#include "folios/folio_files.h"
#include "folios/folio_screen_pages.h"
#include "folios/folio_tree.h"
#include "folios/print_list.h"
#include "folios/print_pdg.h"
#include "folios/print_tabs.h"

#include <QFileInfo>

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
    case 8:
    case 22:
    case 33:
    case 254:
    case 255:
        return new TPrintEcran(dossier, model);
    case 11: {
        // A text, else a PDF file.
        const QString ext = QFileInfo(model.Fichier).suffix().toLower();
        if (ext == QLatin1String("rtf") || ext == QLatin1String("txt"))
            return new TPrintText(dossier, model);
        return new TPrintPDF(dossier, model);
    }
    case 12:
    case 26:
    case 27:
    case 28:
    case 29:
        return new TPrintGraphics(dossier, model);
    case 13:
        return new TPrintNom(dossier, model);
    case 16:
        return new TPrintGraph(dossier, model);
    case 17:
        // The route kinds print as tables; the route diagram (kind 3) has its own printer.
        return model.TypeChemin == 3 ? nullptr : new TPrintTabs(dossier, model);
    default:
        // The diagrams, curves, files and studies print through their own printers.
        return nullptr;
    }
}

} // namespace fer
